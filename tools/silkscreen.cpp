/*
 * Draws legend text and outlines in one near-white colour through a borrowed QPainter, which must
 * outlive the object. Each drawing call restores the painter's state before returning.
 */
#include "silkscreen.h"

#include <QFont>
#include <QPainterPath>
#include <QTransform>

namespace {

const QColor Silk(238, 240, 230, 235);

} // namespace

SilkScreen::SilkScreen(QPainter &painter)
    : FPainter(painter)
{
}

void SilkScreen::text(QPointF anchor, const QString &text, double pixelSize, Qt::Alignment alignment, bool bold,
                      double angle)
{
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    // Drawn large and scaled down: pixel sizes are whole numbers only.
    constexpr int DrawnSize = 100;
    font.setPixelSize(DrawnSize);
    font.setBold(bold);
    font.setStretch(bold ? QFont::SemiCondensed : QFont::Unstretched);

    QPainterPath drawn;
    drawn.addText(0, 0, font, text);
    // Scaling the outline keeps fractional sizes: 7.5 gives a factor of 0.075.
    const QPainterPath path = QTransform::fromScale(pixelSize / DrawnSize, pixelSize / DrawnSize).map(drawn);
    const QRectF ink = path.boundingRect();
    // Offsets come from the glyphs' ink, not font metrics; without a left or right flag the text
    // is centred.
    double dx = -ink.center().x();
    if (alignment & Qt::AlignLeft)
        dx = -ink.left();
    else if (alignment & Qt::AlignRight)
        dx = -ink.right();
    double dy = -ink.center().y();
    if (alignment & Qt::AlignTop)
        dy = -ink.top();
    else if (alignment & Qt::AlignBottom)
        dy = -ink.bottom();

    FPainter.save();
    // Painter transforms apply in reverse: the path is first shifted by its alignment offset, then
    // rotated, so it turns about the anchor.
    FPainter.translate(anchor);
    FPainter.rotate(angle);
    FPainter.translate(dx, dy);
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(Silk);
    FPainter.drawPath(path);
    FPainter.restore();
}

void SilkScreen::box(const QRectF &rect, double width)
{
    FPainter.save();
    FPainter.setPen(pen(width));
    FPainter.setBrush(Qt::NoBrush);
    // The stroke straddles the rectangle's edge, so a width of 1.2 reaches 0.6 outside it.
    FPainter.drawRect(rect);
    FPainter.restore();
}

QPen SilkScreen::pen(double width) const
{
    return QPen(Silk, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}
