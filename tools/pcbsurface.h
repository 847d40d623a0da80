#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

// The bare board: the mat under it, laminate under green solder mask,
// plated holes and the gold edge fingers.
class PcbSurface
{
public:
    PcbSurface(QPainter &painter, QRandomGenerator &random);
    Q_DISABLE_COPY_MOVE(PcbSurface)

    void backdrop(const QRectF &area);
    void mask(const QPainterPath &outline);
    void edgeShadow(const QPainterPath &outline);
    void mountingHole(QPointF centre, double radius);
    void edgeFingers(const QRectF &area, int count, double pitch);

private:
    // Smooth random blotches that break up flat colour like real mask does.
    void mottle(const QRectF &area, QColor colour, int spread, double opacity);
    void weave(const QRectF &area);

    QPainter &FPainter;
    QRandomGenerator &FRandom;
};
