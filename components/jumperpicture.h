#pragma once

#include "setuptypes.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include <vector>

class QPainter;
class QRectF;

// The shapes of a two-pin jumper's picture, lying (pins side by side), in the
// control's own pixels: the body (a square-cornered shunt when closed, a
// rounded header when open) and its two pins. One description serves the
// screen, which sets the shapes pixel by pixel, and paper, which gets them as
// vector paths.
class JumperPicture
{
public:
    struct Look
    {
        QColor Base{128, 128, 128};
        QColor Jumper{128, 0, 0};
        QColor Pin{255, 255, 0};
        TBorderStyle Border = bsSingle;
        // Whether a closed jumper's shunt covers its pins, as a real one
        // does (paper); the screen shows the pins through it.
        bool ShuntHidesPins = false;
    };

    JumperPicture(const QSize &lyingSize, bool closed, const Look &look);

    // The lying picture on a grid of `ratio` device pixels per control pixel,
    // shapes placed on whole device pixels, on `background`.
    QImage Rasterise(qreal ratio, const QColor &background) const;
    // The same shapes as vector paths, turned to `orientation` and stretched
    // over `target`; nothing is drawn outside them.
    void Paint(QPainter &painter, const QRectF &target, TOrientationType orientation) const;

private:
    enum class Corners { Square, Rounded, Round };
    struct Shape
    {
        // Edges in control pixels: the shape covers Box.left() to
        // Box.left() + Box.width(), and so on down.
        QRect Box;
        Corners Kind = Corners::Square;
        // The corner ellipses' width and height, for Rounded.
        int Corner = 0;
        QColor Pen;
        QColor Brush;
    };

    std::vector<Shape> Shapes() const;

    QSize FSize;
    bool FClosed;
    Look FLook;
};
