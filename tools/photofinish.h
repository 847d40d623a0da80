#pragma once

#include <QImage>
#include <QRandomGenerator>

// What the camera adds to the drawn card: uneven lamp light, a vignette,
// a lens that is not quite sharp, a warm white balance and sensor noise.
class PhotoFinish
{
public:
    explicit PhotoFinish(quint32 seed);
    Q_DISABLE_COPY_MOVE(PhotoFinish)

    void apply(QImage &image);

private:
    void dust(QImage &image);
    void soften(QImage &image) const;
    void light(QImage &image) const;
    void grain(QImage &image);
    double gaussian();

    QRandomGenerator FRandom;
};
