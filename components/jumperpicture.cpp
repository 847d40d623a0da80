/*
 * Describes a jumper as an ordered list of filled, outlined shapes and draws that list in two
 * ways. Shapes computes it anew from the size, state and look; Rasterise snaps it to device pixels
 * in an image, while Paint turns and stretches it through a painter transform. The body comes
 * before the pins, and both drawing methods keep that order, so the pins end up on top.
 */
#include "jumperpicture.h"

#include "pixelshapes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Rounds to the nearest integer, halves to the even neighbour.
int NearestPixel(double value)
{
    return int(std::nearbyint(value));
}

// Maps the lying picture's w x h onto a w x h (or h x w) box turned as the
// control turns its picture.
QTransform Turning(TOrientationType orientation, qreal w, qreal h)
{
    switch (orientation) {
    case otUp: return QTransform();
    case otDown: return QTransform(-1, 0, 0, -1, w, h);
    // A quarter turn anticlockwise: x' = y and y' = w - x, so the lying picture's left end becomes
    // the bottom. otRight turns the other way.
    case otLeft: return QTransform(0, -1, 1, 0, 0, w);
    case otRight: return QTransform(0, 1, -1, 0, h, 0);
    }
    return QTransform();
}

QPainterPath ShapePath(const QRectF &box, qreal rx, qreal ry)
{
    QPainterPath path;
    // Insetting a box by one pixel a side can use it up; the empty path then fills nothing. Square
    // corners arrive here with a radius of -1 after the inset and take the rectangle branch.
    if (box.isEmpty())
        return path;
    if (rx <= 0 || ry <= 0)
        path.addRect(box);
    else
        path.addRoundedRect(box, std::min(rx, box.width() / 2), std::min(ry, box.height() / 2));
    return path;
}

} // namespace

JumperPicture::JumperPicture(const QSize &lyingSize, bool closed, const Look &look)
    : FSize(lyingSize)
    , FClosed(closed)
    , FLook(look)
{
}

std::vector<JumperPicture::Shape> JumperPicture::Shapes() const
{
    const int w = FSize.width();
    const int h = FSize.height();
    const QColor fill = FClosed ? FLook.Jumper : FLook.Base;
    // Without a border the outline takes the fill colour and so disappears.
    const QColor pen = FLook.Border == bsSingle ? QColor(Qt::black) : fill;
    std::vector<Shape> shapes;
    if (FClosed)
        shapes.push_back({QRect(0, 0, w, h), Corners::Square, 0, pen, fill});
    else
        shapes.push_back({QRect(1, 1, w - 2, h - 2), Corners::Rounded, h / 2, pen, fill});

    if (FClosed && FLook.ShuntHidesPins)
        return shapes;
    // For a 28 x 12 jumper a is 8 and r is min(2, 3) = 2, so the pins start at 7 and 17, are 4
    // wide, and leave 7 pixels at either end.
    const int a = NearestPixel(w / 3.5);
    const int r = std::min(a / 3, NearestPixel(h / 4.0));
    const int cx = a + 1;
    const int cy = h / 2;
    for (const int left : {cx - r, w - cx - r})
        shapes.push_back({QRect(left, cy - r, 2 * r, 2 * r), Corners::Round, 0, FLook.Pin, FLook.Pin});
    return shapes;
}

QImage JumperPicture::Rasterise(qreal ratio, const QColor &background) const
{
    // The 1x shapes placed on the device-pixel grid: sharp edges and
    // one-pixel outlines on a high-density screen, the same picture at 1x.
    const auto device = [ratio](double value) { return NearestPixel(value * ratio); };
    QImage image(device(FSize.width()), device(FSize.height()), QImage::Format_RGB32);
    image.fill(background);
    for (const Shape &shape : Shapes()) {
        const QRect &b = shape.Box;
        // Edges are rounded, not widths, so shapes that touch at 1x still touch when scaled. At a
        // ratio of 1.5, left 1 and width 5 give pixels 2 to 8, and a neighbour starting at 6
        // begins at 9.
        const QRect box(QPoint(device(b.left()), device(b.top())),
                        QPoint(device(b.left() + b.width()) - 1, device(b.top() + b.height()) - 1));
        QSize corner;
        if (shape.Kind == Corners::Rounded)
            corner = QSize(device(shape.Corner), device(shape.Corner));
        else if (shape.Kind == Corners::Round)
            corner = box.size();
        PixelShapes::FillRoundRect(image, box, corner, shape.Pen, shape.Brush);
    }
    return image;
}

void JumperPicture::Paint(QPainter &painter, const QRectF &target, TOrientationType orientation) const
{
    const qreal w = FSize.width();
    const qreal h = FSize.height();
    const bool standing = orientation == otLeft || orientation == otRight;
    const QSizeF turned = standing ? QSizeF(h, w) : QSizeF(w, h);
    // The order matters: turn first, then scale by the turned size, in which a standing picture
    // has swapped sides, then move to the target.
    QTransform toTarget = Turning(orientation, w, h);
    toTarget *= QTransform::fromScale(target.width() / turned.width(), target.height() / turned.height());
    toTarget *= QTransform::fromTranslate(target.left(), target.top());

    painter.save();
    painter.setTransform(toTarget, true);
    painter.setPen(Qt::NoPen);
    for (const Shape &shape : Shapes()) {
        const QRectF box(shape.Box);
        const qreal radius = shape.Kind == Corners::Rounded ? shape.Corner / 2.0
                             : shape.Kind == Corners::Round ? box.width() / 2.0
                                                            : 0.0;
        // As on screen: the outermost pixel's width in the pen, the rest in the brush.
        painter.fillPath(ShapePath(box, radius, radius), shape.Pen);
        if (shape.Pen != shape.Brush)
            painter.fillPath(ShapePath(box.adjusted(1, 1, -1, -1), radius - 1, radius - 1), shape.Brush);
    }
    painter.restore();
}
