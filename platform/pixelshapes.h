#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

// The canvas's filled shapes, set pixel by pixel so that small shapes come
// out as the window system draws them: four equal corners, mirror-symmetric,
// covering their whole box. Qt's rasteriser rounds small corners unevenly.
namespace PixelShapes {

// Fills `box` with rounded corners (corner ellipses `corner` wide and high;
// an empty size gives a rectangle, the box's own size an ellipse): its
// outermost pixels in `pen`, the rest in `brush`. Pass the brush as the pen
// for a shape without outline. `image` is 32 bits per pixel.
void FillRoundRect(QImage &image, const QRect &box, const QSize &corner, const QColor &pen, const QColor &brush);

} // namespace PixelShapes
