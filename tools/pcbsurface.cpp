/*
 * Paints the bare board and the mat beneath it, each method laying colour over what the painter
 * already shows. Call order therefore matters: backdrop, edge shadow, mask over the shadow's inner
 * part, then holes and fingers. Painter and generator are borrowed and must outlive the object.
 * Mottling and finger scratches both advance the shared generator, so changing one call alters the
 * random details of later ones.
 */
#include "pcbsurface.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

const QColor Mask(22, 90, 54);

} // namespace

PcbSurface::PcbSurface(QPainter &painter, QRandomGenerator &random)
    : FPainter(painter)
    , FRandom(random)
{
}

void PcbSurface::backdrop(const QRectF &area)
{
    // A grey anti-static mat.
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0, QColor(74, 76, 82));
    gradient.setColorAt(1, QColor(52, 54, 60));
    FPainter.fillRect(area, gradient);
    mottle(area, QColor(66, 68, 74), 10, 0.5);
}

void PcbSurface::mask(const QPainterPath &outline)
{
    FPainter.save();
    // Fill, weave and mottle cover the whole bounding rectangle; this clip keeps them inside the
    // outline.
    FPainter.setClipPath(outline);
    const QRectF area = outline.boundingRect();
    FPainter.fillRect(area, Mask);
    weave(area);
    mottle(area, Mask, 12, 0.6);
    FPainter.restore();
}

void PcbSurface::edgeShadow(const QPainterPath &outline)
{
    // The board stands a little above the mat; its edge throws a short shadow.
    FPainter.save();
    FPainter.setPen(Qt::NoPen);
    // Six copies, shifted from 0.8, 1.1 to 4.8, 6.6 pixels, overlap most near the board, so the
    // shadow fades outward.
    for (int step = 6; step >= 1; --step) {
        FPainter.setBrush(QColor(0, 0, 0, 22));
        FPainter.drawPath(outline.translated(step * 0.8, step * 1.1));
    }
    FPainter.restore();
}

void PcbSurface::mountingHole(QPointF centre, double radius)
{
    FPainter.save();
    FPainter.setPen(Qt::NoPen);
    // Plated ring with the mat seen through the hole.
    QRadialGradient ring(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
    ring.setColorAt(0, QColor(236, 236, 230));
    ring.setColorAt(0.6, QColor(190, 190, 184));
    ring.setColorAt(1, QColor(120, 120, 116));
    FPainter.setBrush(ring);
    FPainter.drawEllipse(centre, radius, radius);
    // With radius 10 the opening is 5.8 and the ring 4.2 wide. The opening's gradient shifts down
    // and right, opposite to the ring's, so it looks sunken.
    const double hole = radius * 0.58;
    QRadialGradient inside(centre + QPointF(hole * 0.3, hole * 0.3), hole * 1.2);
    inside.setColorAt(0, QColor(40, 41, 45));
    inside.setColorAt(1, QColor(10, 10, 12));
    FPainter.setBrush(inside);
    FPainter.drawEllipse(centre, hole, hole);
    FPainter.restore();
}

void PcbSurface::edgeFingers(const QRectF &area, int count, double pitch)
{
    FPainter.save();
    FPainter.setPen(Qt::NoPen);
    const double width = pitch * 0.7;
    // Centres the row: 5 fingers at pitch 10 around x = 100 sit at 80 to 120, whatever the area's
    // width.
    const double first = area.center().x() - (count - 1) * pitch / 2;
    for (int index = 0; index < count; ++index) {
        const double x = first + index * pitch;
        const QRectF finger(x - width / 2, area.top(), width, area.height());
        QLinearGradient gold(finger.topLeft(), finger.bottomLeft());
        gold.setColorAt(0, QColor(238, 204, 116));
        gold.setColorAt(0.25, QColor(214, 170, 72));
        gold.setColorAt(0.6, QColor(246, 216, 130));
        gold.setColorAt(1, QColor(190, 146, 58));
        FPainter.setBrush(gold);
        FPainter.drawRoundedRect(finger, width * 0.4, width * 0.4);
        // Wear from insertion: faint vertical scuffs.
        FPainter.setBrush(QColor(255, 244, 200, 60));
        FPainter.drawRect(QRectF(x - width * 0.15, area.top() + 6, width * 0.18, area.height()));
        if (FRandom.bounded(3) == 0) {
            FPainter.setBrush(QColor(120, 90, 40, 70));
            // The bound is positive only for an area at least 11 high; at 40 the scratch starts 8
            // to 37 pixels below the top.
            const double at = area.top() + 8 + FRandom.bounded(int(area.height() - 10));
            FPainter.drawRect(QRectF(x - width / 2, at, width, 1.0));
        }
    }
    FPainter.restore();
}

void PcbSurface::mottle(const QRectF &area, QColor colour, int spread, double opacity)
{
    // One cell per 22 pixels, so 440 by 220 gives 20 by 10; smooth enlargement turns them into
    // soft blotches. The floor of 2 keeps narrow areas from making an empty image.
    const QSize cells(std::max(2, int(area.width() / 22)), std::max(2, int(area.height() / 22)));
    QImage blotches(cells, QImage::Format_RGB32);
    for (int y = 0; y < cells.height(); ++y) {
        for (int x = 0; x < cells.width(); ++x) {
            // A spread of 10 gives shifts of -10 to 10, applied to blue at half strength.
            const int shift = int(FRandom.bounded(2 * spread + 1)) - spread;
            blotches.setPixel(x, y,
                              qRgb(std::clamp(colour.red() + shift, 0, 255), std::clamp(colour.green() + shift, 0, 255),
                                   std::clamp(colour.blue() + shift / 2, 0, 255)));
        }
    }
    FPainter.save();
    FPainter.setOpacity(opacity);
    FPainter.setRenderHint(QPainter::SmoothPixmapTransform);
    FPainter.drawImage(area, blotches.scaled(area.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    FPainter.restore();
}

void PcbSurface::weave(const QRectF &area)
{
    // The glass weave of the laminate shows faintly through the mask.
    FPainter.save();
    FPainter.setPen(QPen(QColor(0, 30, 10, 16), 1.0));
    // The lines span the full rectangle and rely on the caller's clip.
    for (double x = area.left(); x < area.right(); x += 3.0)
        FPainter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    FPainter.setPen(QPen(QColor(120, 200, 140, 10), 1.0));
    for (double y = area.top(); y < area.bottom(); y += 3.0)
        FPainter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    FPainter.restore();
}
