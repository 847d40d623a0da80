#pragma once

#include <QImage>
#include <QPainterPath>

// Soft shadows that the parts cast on the board under a lamp at the upper left.
class ShadowLayer
{
public:
    explicit ShadowLayer(QSize size);
    Q_DISABLE_COPY_MOVE(ShadowLayer)

    // height: how far the part stands above the board, in pixels.
    void cast(const QPainterPath &footprint, double height);
    void darken(QImage &image) const;

private:
    static QImage blurred(const QImage &mask, int radius);
    static void blurRows(QImage &image, int radius);
    static void blurColumns(QImage &image, int radius);

    // A tight dark contact shadow and a wide faint cast shadow.
    QImage FContact;
    QImage FCast;
};
