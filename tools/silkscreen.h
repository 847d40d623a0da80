#pragma once

#include <QPainter>
#include <QString>

// White component-side legend: labels, part outlines and reference names.
class SilkScreen
{
public:
    explicit SilkScreen(QPainter &painter);
    Q_DISABLE_COPY_MOVE(SilkScreen)

    // anchor is the point that alignment refers to, on the text's ink box.
    void text(QPointF anchor, const QString &text, double pixelSize, Qt::Alignment alignment = Qt::AlignCenter,
              bool bold = false, double angle = 0);
    void box(const QRectF &rect, double width = 1.2);

private:
    QPen pen(double width) const;

    QPainter &FPainter;
};
