#pragma once

#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

// The top copper seen through the mask: a ground pour with clearance gaps
// around every trace, via and pad, which is what makes tracks show on a
// real board.
class CopperLayer
{
public:
    CopperLayer() = default;
    Q_DISABLE_COPY_MOVE(CopperLayer)

    void addTrace(const QPolygonF &path, double width = 2.0);
    void addVia(QPointF centre);
    void addPad(QPointF centre);
    void addPads(const QList<QPointF> &centres);

    void paint(QPainter &painter, const QPainterPath &pour) const;

private:
    struct Trace
    {
        QPolygonF path;
        double width = 2.0;
    };

    void paintPour(QPainter &painter, const QPainterPath &pour) const;
    void paintTraces(QPainter &painter) const;
    void paintVias(QPainter &painter) const;

    QList<Trace> FTraces;
    QList<QPointF> FVias;
    QList<QPointF> FPads;
};
