/*
 * Draws electronic parts as seen from straight above, building them from flat shapes and gradients
 * through one shared painter. The shading assumes a single lamp at the upper left: top and left
 * edges are light, bottom and right ones dark, and a new part has to follow that to look right
 * beside the others. Painting runs from the bottom up, with solder and leads before the body that
 * hides their roots, and markings last. Part methods restore the painter state they change, so a
 * pen or brush does not leak into the next part; dipLeg is the exception and leans on its caller.
 */
#include "partpainter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double DipPitch = 13.0;
// Distance from the body's edge to a pad's centre. dipLeg draws the metal that bridges this gap,
// so its proportions depend on it.
constexpr double DipPadOffset = 5.0;

// The basic shading for flat faces: light at the top left corner, dark at the bottom right. The
// gradient is tied to the given rectangle, so a shape needs one made from its own bounds to show
// the full range.
QLinearGradient diagonal(const QRectF &rect, QColor light, QColor dark)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
    gradient.setColorAt(0, light);
    gradient.setColorAt(1, dark);
    return gradient;
}

} // namespace

// Keeps a reference to the caller's painter, which must stay active for as long as this object
// draws. The reference is also what lets the const methods paint.
PartPainter::PartPainter(QPainter &painter)
    : FPainter(painter)
{
}

// Works out pad centres from the body's size alone, so code that needs the pads and dipChip, which
// draws them, agree on the positions. The leads sit along the longer sides; a square body counts
// as wide.
QList<QPointF> PartPainter::dipPads(const QRectF &body)
{
    const bool wide = body.width() >= body.height();
    const double length = wide ? body.width() : body.height();
    // A length of 104 gives 104 / 13 = 8 leads per side. A body shorter than half a pitch would
    // round to 0, so at least one is kept.
    const int perSide = std::max(1, int(std::lround(length / DipPitch)));
    // Splits the leftover length evenly between both ends: for 104 with 8 leads, (104 - 7 * 13) /
    // 2 = 6.5.
    const double first = (length - (perSide - 1) * DipPitch) / 2;
    QList<QPointF> pads;
    for (int index = 0; index < perSide; ++index) {
        const double along = first + index * DipPitch;
        pads << (wide ? QPointF(body.left() + along, body.bottom() + DipPadOffset)
                      : QPointF(body.left() - DipPadOffset, body.top() + along));
    }
    // The second side runs backwards, so the list goes round the body counter-clockwise, as DIP
    // pins are numbered. It starts at the bottom left of a wide body and at the top left of a tall
    // one, beside the end where notch draws its mark.
    for (int index = perSide - 1; index >= 0; --index) {
        const double along = first + index * DipPitch;
        pads << (wide ? QPointF(body.left() + along, body.top() - DipPadOffset)
                      : QPointF(body.right() + DipPadOffset, body.top() + along));
    }
    return pads;
}

// Draws a shrouded two-column header, from the outer walls inwards. The cavity is sized from the
// pitch, so the shroud has to be clearly wider than two pitches for the walls to have any
// thickness.
void PartPainter::boxHeader(const QRectF &shroud, int rows, double pitch, Qt::Edge keySide) const
{
    FPainter.save();
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(diagonal(shroud, QColor(66, 66, 70), QColor(24, 24, 26)));
    FPainter.drawRoundedRect(shroud, 2.5, 2.5);

    // Top face of the walls, a shade lighter than their outer flanks.
    const QRectF rim = shroud.adjusted(1.6, 1.6, -1.6, -1.6);
    FPainter.setBrush(diagonal(rim, QColor(52, 52, 55), QColor(34, 34, 36)));
    FPainter.drawRoundedRect(rim, 1.5, 1.5);

    // The cavity is two pitches plus 2 wide, and the walls take the rest. A shroud 40 wide with a
    // pitch of 13 gives walls of (40 - 26) / 2 - 1 = 6 and a cavity of 28.
    const double wall = (shroud.width() - 2 * pitch) / 2 - 1.0;
    const QRectF cavity = shroud.adjusted(wall, wall + 2, -wall, -wall - 2);
    const double slotLength = pitch * 4.2;
    // The key slot cuts through one side wall, from the outer edge to 0.5 inside the cavity; the
    // overlap avoids a visible seam between the two fills. Any keySide other than LeftEdge puts it
    // on the right.
    const QRectF slot(keySide == Qt::LeftEdge ? shroud.left() : cavity.right() - 0.5,
                      cavity.center().y() - slotLength / 2, wall + 0.5, slotLength);
    FPainter.setBrush(QColor(17, 17, 18));
    FPainter.drawRect(cavity);
    FPainter.drawRect(slot);
    // Inner walls: the far ones catch the light, the near ones are in shade.
    FPainter.setBrush(QColor(58, 58, 62));
    FPainter.drawRect(QRectF(cavity.right() - 1.8, cavity.top(), 1.8, cavity.height()));
    FPainter.drawRect(QRectF(cavity.left(), cavity.bottom() - 1.8, cavity.width(), 1.8));
    // The shaded strips come after the lit ones, so they win where the two meet in the corners.
    FPainter.setBrush(QColor(8, 8, 9));
    FPainter.drawRect(QRectF(cavity.left(), cavity.top(), 2.2, cavity.height()));
    FPainter.drawRect(QRectF(cavity.left(), cavity.top(), cavity.width(), 2.2));
    FPainter.drawRect(QRectF(slot.left(), slot.top(), slot.width(), 2.0));

    // Glint along the upper and left outer edges.
    FPainter.setPen(QPen(QColor(150, 150, 156, 150), 0.9));
    FPainter.drawLine(shroud.topLeft() + QPointF(2.5, 0.8), shroud.topRight() + QPointF(-2.5, 0.8));
    FPainter.drawLine(shroud.topLeft() + QPointF(0.8, 2.5), shroud.bottomLeft() + QPointF(0.8, -2.5));
    FPainter.setPen(Qt::NoPen);

    // Pin 1 arrow moulded into the top wall.
    const QPointF tip(cavity.left() - wall / 2, cavity.top() + 5);
    FPainter.setBrush(QColor(84, 84, 88));
    FPainter.drawPolygon(QPolygonF{tip + QPointF(-2.2, -2.5), tip + QPointF(2.2, 0), tip + QPointF(-2.2, 2.5)});

    // Centres the rows on the cavity: 5 rows at a pitch of 13 start 26 above the middle and end 26
    // below it. With 0 rows the header stays empty.
    const double first = cavity.center().y() - (rows - 1) * pitch / 2;
    for (int row = 0; row < rows; ++row) {
        pin(QPointF(cavity.center().x() - pitch / 2, first + row * pitch), 4.6);
        pin(QPointF(cavity.center().x() + pitch / 2, first + row * pitch), 4.6);
    }
    FPainter.restore();
}

// Draws a two-pin jumper, open or closed. Both forms share the square plastic bases; the open one
// then shows its pins, while the closed one covers them with the shunt.
void PartPainter::jumper(QPointF pin1, QPointF pin2, bool shunted) const
{
    FPainter.save();
    FPainter.setPen(Qt::NoPen);
    constexpr double Base = 12.6;
    for (const QPointF &centre : {pin1, pin2}) {
        const QRectF base(centre.x() - Base / 2, centre.y() - Base / 2, Base, Base);
        FPainter.setBrush(diagonal(base, QColor(64, 64, 68), QColor(18, 18, 20)));
        FPainter.drawRoundedRect(base, 1.2, 1.2);
        const QRectF face = base.adjusted(1.5, 1.5, -1.5, -1.5);
        FPainter.setBrush(diagonal(face, QColor(44, 44, 47), QColor(27, 27, 29)));
        FPainter.drawRect(face);
    }
    if (!shunted) {
        pin(pin1, 4.4);
        pin(pin2, 4.4);
        // This early exit needs its own restore to balance the save above.
        FPainter.restore();
        return;
    }

    // A closed jumper: the shunt hides both pins.
    const QRectF span = QRectF(pin1, pin2).normalized();
    const bool acrossX = span.width() > span.height();
    const QRectF shunt =
        span.adjusted(acrossX ? -6.8 : -6.0, acrossX ? -6.0 : -6.8, acrossX ? 6.8 : 6.0, acrossX ? 6.0 : 6.8);
    FPainter.setBrush(diagonal(shunt, QColor(78, 78, 84), QColor(10, 10, 12)));
    FPainter.drawRoundedRect(shunt, 2.2, 2.2);
    const QRectF top = shunt.adjusted(1.8, 1.8, -1.8, -1.8);
    FPainter.setBrush(diagonal(top, QColor(50, 50, 55), QColor(22, 22, 25)));
    FPainter.drawRoundedRect(top, 1.4, 1.4);
    // Contact openings on top of the shunt.
    for (const QPointF &centre : {pin1, pin2}) {
        FPainter.setBrush(QColor(6, 6, 7));
        FPainter.drawRect(QRectF(centre.x() - 2.0, centre.y() - 2.0, 4.0, 4.0));
        FPainter.setBrush(QColor(150, 120, 60, 150));
        FPainter.drawRect(QRectF(centre.x() - 0.6, centre.y() - 0.6, 1.6, 1.6));
    }
    // Gloss on the moulding's upper-left edge.
    FPainter.setPen(QPen(QColor(170, 170, 180, 120), 0.9));
    FPainter.drawLine(shunt.topLeft() + QPointF(2.2, 0.9), shunt.topRight() + QPointF(-2.2, 0.9));
    FPainter.drawLine(shunt.topLeft() + QPointF(0.9, 2.2), shunt.bottomLeft() + QPointF(0.9, -2.2));
    FPainter.restore();
}

// Layers a DIP package: solder, legs, body, then the marks on its face. The legs start 1 inside
// the body's edge, so the body has to be painted after them to hide the joint.
void PartPainter::dipChip(const QRectF &body, const QStringList &marking) const
{
    const QList<QPointF> pads = dipPads(body);
    FPainter.save();
    // dipLeg and the dark disc in notch rely on this: neither of them clears the pen, so without
    // it they would be drawn with an outline.
    FPainter.setPen(Qt::NoPen);
    for (const QPointF &centre : pads)
        pad(centre, 3.3);
    for (const QPointF &centre : pads)
        dipLeg(centre, body);

    FPainter.setBrush(diagonal(body, QColor(62, 62, 66), QColor(14, 14, 16)));
    FPainter.drawRoundedRect(body, 1.4, 1.4);
    const QRectF face = body.adjusted(2.2, 2.2, -2.2, -2.2);
    FPainter.setBrush(diagonal(face, QColor(44, 44, 47), QColor(25, 25, 27)));
    FPainter.drawRect(face);
    FPainter.setPen(QPen(QColor(130, 130, 136, 110), 0.8));
    FPainter.drawLine(body.topLeft() + QPointF(1.5, 0.7), body.topRight() + QPointF(-1.5, 0.7));
    FPainter.drawLine(body.topLeft() + QPointF(0.7, 1.5), body.bottomLeft() + QPointF(0.7, -1.5));
    FPainter.setPen(Qt::NoPen);

    notch(body);
    const bool wide = body.width() >= body.height();
    // The dimple goes in the corner of the first pad from dipPads: lower left on a wide body,
    // upper left on a tall one, where it sits further in.
    const QPointF dimple =
        wide ? QPointF(face.left() + 6, face.bottom() - 6) : QPointF(face.left() + 6, face.top() + 9);
    FPainter.setBrush(QColor(14, 14, 15));
    FPainter.drawEllipse(dimple, 2.3, 2.3);
    FPainter.setPen(QPen(QColor(90, 90, 95, 160), 0.7));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. From
    // 200 over 180 degrees is the lower rim, the side of the hollow that faces the lamp.
    FPainter.drawArc(QRectF(dimple - QPointF(2.3, 2.3), QSizeF(4.6, 4.6)), 200 * 16, 180 * 16);
    FPainter.setPen(Qt::NoPen);

    // Shifts the text 4 away from the notched end. On a tall body it is also turned to read from
    // bottom to top.
    const QPointF textCentre = face.center() + (wide ? QPointF(4, 0) : QPointF(0, 4));
    print(textCentre, marking, QColor(168, 168, 162, 215), 7.0, wide ? 0 : -90);
    FPainter.restore();
}

// Draws a square-style package with leads on four sides and a cut top left corner. leadsPerSide
// counts one side, so 11 gives 44 leads; the body's size does not adapt to it, and the caller has
// to pass one long enough.
void PartPainter::plccChip(const QRectF &body, int leadsPerSide, const QStringList &marking) const
{
    constexpr double LeadPitch = 6.5;
    FPainter.save();
    FPainter.setPen(Qt::NoPen);
    // Offsets run symmetrically about the body's centre: 11 leads go from -32.5 to 32.5 in steps
    // of 6.5.
    const double first = -(leadsPerSide - 1) * LeadPitch / 2;
    const QPointF centre = body.center();
    for (int index = 0; index < leadsPerSide; ++index) {
        const double along = first + index * LeadPitch;
        // Each lead is 4.6 long, with 3.6 showing outside and 1.0 tucked under the body that is
        // painted next.
        const QRectF leads[] = {
            QRectF(centre.x() + along - 1.6, body.top() - 3.6, 3.2, 4.6),
            QRectF(centre.x() + along - 1.6, body.bottom() - 1.0, 3.2, 4.6),
            QRectF(body.left() - 3.6, centre.y() + along - 1.6, 4.6, 3.2),
            QRectF(body.right() - 1.0, centre.y() + along - 1.6, 4.6, 3.2),
        };
        for (const QRectF &lead : leads) {
            FPainter.setBrush(diagonal(lead, QColor(238, 238, 234), QColor(128, 128, 126)));
            FPainter.drawRect(lead);
        }
    }

    auto chamfered = [](const QRectF &rect, double cut) {
        return QPolygonF{rect.topLeft() + QPointF(cut, 0), rect.topRight(), rect.bottomRight(), rect.bottomLeft(),
                         rect.topLeft() + QPointF(0, cut)};
    };
    FPainter.setBrush(diagonal(body, QColor(62, 62, 66), QColor(14, 14, 16)));
    FPainter.drawPolygon(chamfered(body, 6.0));
    const QRectF face = body.adjusted(3.0, 3.0, -3.0, -3.0);
    FPainter.setBrush(diagonal(face, QColor(44, 44, 47), QColor(24, 24, 26)));
    // The smaller cut keeps the bevel even: with a 3.0 inset, a cut of 4.5 leaves about 3.2
    // between the two diagonals, close to the 3.0 on the straight sides.
    FPainter.drawPolygon(chamfered(face, 4.5));
    FPainter.setPen(QPen(QColor(130, 130, 136, 110), 0.8));
    // The edge highlights begin 6.5 from the corner, just past the 6.0 cut, so they stay on the
    // body.
    FPainter.drawLine(body.topLeft() + QPointF(6.5, 0.7), body.topRight() + QPointF(-1.0, 0.7));
    FPainter.drawLine(body.topLeft() + QPointF(0.7, 6.5), body.bottomLeft() + QPointF(0.7, -1.0));
    FPainter.setPen(Qt::NoPen);

    const QPointF dimple(centre.x(), face.top() + 7);
    FPainter.setBrush(QColor(14, 14, 15));
    FPainter.drawEllipse(dimple, 2.6, 2.6);
    // Lowered by 5 to make room for the dimple at the top.
    print(centre + QPointF(0, 5), marking, QColor(168, 168, 162, 215), 7.5);
    FPainter.restore();
}

// Draws a glossy blue relay case. The marking is centred 30% down the face and the symbol 74%
// down, both relative to its height, so they spread with a taller case but keep their own sizes.
void PartPainter::relay(const QRectF &body, const QStringList &marking) const
{
    FPainter.save();
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(diagonal(body, QColor(86, 136, 222), QColor(16, 46, 122)));
    FPainter.drawRoundedRect(body, 3.0, 3.0);
    const QRectF face = body.adjusted(2.6, 2.6, -2.6, -2.6);
    FPainter.setBrush(diagonal(face, QColor(60, 110, 202), QColor(32, 74, 164)));
    FPainter.drawRoundedRect(face, 2.0, 2.0);
    // Broad reflection of the lamp on the glossy top.
    QLinearGradient sheen(face.topLeft(), face.bottomLeft());
    sheen.setColorAt(0, QColor(255, 255, 255, 46));
    sheen.setColorAt(0.35, QColor(255, 255, 255, 8));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    FPainter.setBrush(sheen);
    FPainter.drawRoundedRect(face, 2.0, 2.0);
    FPainter.setPen(QPen(QColor(190, 215, 255, 150), 0.9));
    FPainter.drawLine(body.topLeft() + QPointF(3, 0.8), body.topRight() + QPointF(-3, 0.8));
    FPainter.drawLine(body.topLeft() + QPointF(0.8, 3), body.bottomLeft() + QPointF(0.8, -3));

    const QColor ink(232, 238, 250, 225);
    print(QPointF(face.center().x(), face.top() + face.height() * 0.3), marking, ink, 6.6);
    // Printed coil and contact symbol.
    const QPointF symbol(face.center().x(), face.top() + face.height() * 0.74);
    FPainter.setPen(QPen(ink, 0.8));
    FPainter.setBrush(Qt::NoBrush);
    // The symbol is laid out around its centre: the coil box from -12 to -4, the contact from 3 to
    // 10. The slanted blade ends at x 9 and the fixed contact stands at x 10, so the contact is
    // drawn open.
    const QRectF coil(symbol.x() - 12, symbol.y() - 4, 8, 8);
    FPainter.drawRect(coil);
    FPainter.drawLine(coil.topLeft(), coil.bottomRight());
    FPainter.drawLine(QPointF(symbol.x() + 3, symbol.y() + 4), QPointF(symbol.x() + 3, symbol.y() + 1));
    FPainter.drawLine(QPointF(symbol.x() + 3, symbol.y() + 1), QPointF(symbol.x() + 9, symbol.y() - 3));
    FPainter.drawLine(QPointF(symbol.x() + 10, symbol.y() + 4), QPointF(symbol.x() + 10, symbol.y()));
    FPainter.restore();
}

// The bands are read from the end at from, so swapping the two ends turns the colour code round.
// Fewer than four bands are fine; further ones are ignored.
void PartPainter::resistor(QPointF from, QPointF to, const QList<QColor> &bands) const
{
    QList<QPair<double, QColor>> stripes;
    // Band centres as fractions of the body length. The last stands apart, 0.28 after the third
    // against 0.14 between the others, which shows the direction of reading.
    const double positions[] = {0.22, 0.36, 0.50, 0.78};
    for (int index = 0; index < bands.size() && index < 4; ++index)
        stripes.append({positions[index], bands[index]});
    pad(from, 3.4);
    pad(to, 3.4);
    axialBody(from, to, 19.0, 6.6, QColor(214, 190, 146), stripes);
}

// The single stripe lies at 0.82 of the body, so it marks the end at to. On the 13.0 long body its
// centre is 4.16 past the middle.
void PartPainter::diode(QPointF from, QPointF to) const
{
    pad(from, 3.2);
    pad(to, 3.2);
    axialBody(from, to, 13.0, 5.4, QColor(30, 30, 32), {{0.82, QColor(200, 200, 196)}});
}

// The pads sit 5.2 either side of the centre with a radius of 3.0, reaching 8.2, while the body
// reaches 7.0. Painted over them, it leaves 1.2 of solder showing at each end.
void PartPainter::ceramicCap(QPointF centre, Qt::Orientation orientation) const
{
    const bool across = orientation == Qt::Horizontal;
    const QPointF offset = across ? QPointF(5.2, 0) : QPointF(0, 5.2);
    pad(centre - offset, 3.0);
    pad(centre + offset, 3.0);
    FPainter.save();
    FPainter.setPen(Qt::NoPen);
    const QSizeF size = across ? QSizeF(14.0, 6.4) : QSizeF(6.4, 14.0);
    const QRectF disc(centre - QPointF(size.width() / 2, size.height() / 2), size);
    FPainter.setBrush(diagonal(disc, QColor(246, 178, 76), QColor(140, 72, 18)));
    FPainter.drawRoundedRect(disc, 3.2, 3.2);
    FPainter.setBrush(QColor(255, 236, 190, 110));
    FPainter.drawEllipse(QRectF(disc.left() + 2, disc.top() + 1.2, size.width() * 0.35, size.height() * 0.35));
    FPainter.restore();
}

// Draws an upright can capacitor as nested discs scaled from radius. Only the sleeve's outer fifth
// stays visible as a ring around the metal top.
void PartPainter::electrolytic(QPointF centre, double radius) const
{
    FPainter.save();
    FPainter.setPen(Qt::NoPen);
    QRadialGradient sleeve(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.6);
    sleeve.setColorAt(0, QColor(60, 72, 130));
    sleeve.setColorAt(1, QColor(10, 14, 38));
    FPainter.setBrush(sleeve);
    FPainter.drawEllipse(centre, radius, radius);
    // The printed negative stripe on the sleeve.
    const QRectF outer(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    FPainter.setBrush(QColor(170, 178, 205));
    // Covers 200 to 250 degrees, the lower left. The wedge reaches the centre, so it has to come
    // before the can, which hides all but its outer part: for a radius of 20, a band 4 wide.
    FPainter.drawPie(outer, 200 * 16, 50 * 16);

    const double top = radius * 0.8;
    QRadialGradient can(centre - QPointF(top * 0.45, top * 0.45), top * 1.7);
    can.setColorAt(0, QColor(250, 250, 252));
    can.setColorAt(0.45, QColor(196, 198, 206));
    can.setColorAt(1, QColor(104, 106, 116));
    FPainter.setBrush(can);
    FPainter.drawEllipse(centre, top, top);
    // Scored safety vent.
    FPainter.setPen(QPen(QColor(110, 112, 120), 1.0));
    const double vent = top * 0.62;
    FPainter.drawLine(centre + QPointF(-vent, 0), centre + QPointF(vent, 0));
    FPainter.drawLine(centre + QPointF(0, -vent), centre + QPointF(0, vent));
    FPainter.setPen(QPen(QColor(255, 255, 255, 110), 0.7));
    FPainter.drawLine(centre + QPointF(-vent, -0.9), centre + QPointF(vent, -0.9));
    FPainter.drawLine(centre + QPointF(-0.9, -vent), centre + QPointF(-0.9, vent));
    FPainter.restore();
}

// Draws a chip capacitor with metal ends across its longer axis. The body is painted whole first
// and the ends cover it.
void PartPainter::smdCap(const QRectF &body) const
{
    FPainter.save();
    FPainter.setPen(Qt::NoPen);
    const bool wide = body.width() >= body.height();
    // The ends take 26% each: a body 20 long gets two of 5.2, with 9.6 of ceramic between them.
    const double end = (wide ? body.width() : body.height()) * 0.26;
    const QRectF ends[] = {
        wide ? QRectF(body.left(), body.top(), end, body.height()) : QRectF(body.left(), body.top(), body.width(), end),
        wide ? QRectF(body.right() - end, body.top(), end, body.height())
             : QRectF(body.left(), body.bottom() - end, body.width(), end),
    };
    FPainter.setBrush(diagonal(body, QColor(206, 160, 104), QColor(132, 92, 52)));
    FPainter.drawRect(body);
    for (const QRectF &terminal : ends) {
        FPainter.setBrush(diagonal(terminal, QColor(240, 240, 236), QColor(140, 140, 138)));
        FPainter.drawRect(terminal);
    }
    FPainter.restore();
}

void PartPainter::resistorNetwork(const QRectF &body) const
{
    const bool wide = body.width() >= body.height();
    FPainter.save();
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(diagonal(body, QColor(204, 178, 104), QColor(128, 100, 44)));
    FPainter.drawRoundedRect(body, 3.0, 3.0);
    // The coated top edge is rounded: lit on the lamp's side.
    QLinearGradient flank(body.topLeft(), wide ? body.bottomLeft() : body.topRight());
    flank.setColorAt(0, QColor(255, 255, 255, 60));
    flank.setColorAt(0.4, QColor(255, 255, 255, 0));
    flank.setColorAt(1, QColor(0, 0, 0, 60));
    FPainter.setBrush(flank);
    FPainter.drawRoundedRect(body, 3.0, 3.0);
    FPainter.setBrush(QColor(60, 40, 10, 160));
    // The dot marks one end: the left of a wide body, the top of a tall one.
    FPainter.drawEllipse(
        wide ? QPointF(body.left() + 5, body.center().y()) : QPointF(body.center().x(), body.top() + 5), 1.4, 1.4);
    FPainter.restore();
}

void PartPainter::oscillator(const QRectF &body, const QStringList &marking) const
{
    FPainter.save();
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(diagonal(body, QColor(238, 238, 240), QColor(120, 120, 126)));
    FPainter.drawRoundedRect(body, 3.0, 3.0);
    const QRectF face = body.adjusted(1.8, 1.8, -1.8, -1.8);
    FPainter.setBrush(diagonal(face, QColor(220, 220, 224), QColor(164, 164, 170)));
    FPainter.drawRoundedRect(face, 2.2, 2.2);
    // Brushed metal.
    FPainter.setPen(QPen(QColor(255, 255, 255, 30), 0.6));
    // Hairlines at a fixed spacing of 1.7, kept inside the face. A taller can gets more lines, not
    // wider gaps.
    for (double y = face.top() + 2; y < face.bottom() - 1; y += 1.7)
        FPainter.drawLine(QPointF(face.left() + 1, y), QPointF(face.right() - 1, y));
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(QColor(60, 60, 64));
    FPainter.drawEllipse(QPointF(face.left() + 3.5, face.bottom() - 3.5), 1.2, 1.2);
    print(face.center(), marking, QColor(40, 40, 46, 220), 6.6);
    FPainter.restore();
}

// Draws a paper label with bold text at the top and a bar pattern at the bottom. The bars come
// from the seed and do not encode the text.
void PartPainter::sticker(const QRectF &body, const QStringList &lines, quint32 barcodeSeed) const
{
    FPainter.save();
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(diagonal(body, QColor(250, 250, 244), QColor(214, 214, 204)));
    FPainter.drawRect(body);
    // print centres the block on this point, so the point moves down with the number of lines: two
    // lines are centred 10.2 below the top edge.
    print(QPointF(body.center().x(), body.top() + 3 + lines.size() * 3.6), lines, QColor(30, 30, 30, 230), 6.4, 0,
          true);
    QRandomGenerator bars(barcodeSeed);
    const QRectF code(body.left() + 4, body.bottom() - 10, body.width() - 8, 7);
    FPainter.setBrush(QColor(20, 20, 20, 225));
    // Bars and gaps are 0.8, 1.5 or 2.2 wide. Stopping 3 before the right edge keeps even the
    // widest bar inside, and a label too narrow for that gets none. The two draws per bar must
    // keep their order, or the same seed gives another pattern.
    for (double x = code.left(); x < code.right() - 3;) {
        const double width = 0.8 + bars.bounded(3) * 0.7;
        FPainter.drawRect(QRectF(x, code.top(), width, code.height()));
        x += width + 0.8 + bars.bounded(3) * 0.7;
    }
    FPainter.restore();
}

// Draws a pin as four sloping faces around a small flat tip. The outer square has the given size
// and the tip 40% of it: 4.6 gives a tip of 1.84. Top and left faces are light, right and bottom
// ones dark.
void PartPainter::pin(QPointF centre, double size) const
{
    const double half = size / 2;
    const double tip = size * 0.2;
    const QPointF a = centre + QPointF(-half, -half), b = centre + QPointF(half, -half);
    const QPointF c = centre + QPointF(half, half), d = centre + QPointF(-half, half);
    const QPointF ta = centre + QPointF(-tip, -tip), tb = centre + QPointF(tip, -tip);
    const QPointF tc = centre + QPointF(tip, tip), td = centre + QPointF(-tip, tip);
    FPainter.save();
    FPainter.setPen(Qt::NoPen);
    // A square post with a pyramid point, gold-plated.
    FPainter.setBrush(QColor(255, 238, 170));
    FPainter.drawPolygon(QPolygonF{a, b, tb, ta});
    FPainter.setBrush(QColor(236, 198, 108));
    FPainter.drawPolygon(QPolygonF{a, ta, td, d});
    FPainter.setBrush(QColor(166, 120, 44));
    FPainter.drawPolygon(QPolygonF{b, c, tc, tb});
    FPainter.setBrush(QColor(128, 92, 30));
    FPainter.drawPolygon(QPolygonF{d, td, tc, c});
    FPainter.setBrush(QColor(230, 190, 100));
    FPainter.drawRect(QRectF(ta, tc));
    FPainter.restore();
}

void PartPainter::pad(QPointF centre, double radius) const
{
    FPainter.save();
    FPainter.setPen(Qt::NoPen);
    // A dull solder fillet, brightest where it faces the lamp.
    QRadialGradient solder(centre - QPointF(radius * 0.45, radius * 0.45), radius * 1.5);
    solder.setColorAt(0, QColor(206, 206, 200));
    solder.setColorAt(0.35, QColor(150, 152, 148));
    solder.setColorAt(1, QColor(80, 84, 82));
    FPainter.setBrush(solder);
    FPainter.drawEllipse(centre, radius, radius);
    FPainter.restore();
}

// Paints one leg from under the body to its pad. It changes the brush without saving it and
// expects the caller to have switched the pen off. The parameter pad is a centre point and hides
// the method of that name here.
void PartPainter::dipLeg(QPointF pad, const QRectF &body) const
{
    // Seen from above: the broad shoulder leaving the body, then the narrow
    // tip going down into its hole.
    constexpr double Shoulder = 5.6;
    constexpr double Tip = 2.4;
    const bool wide = body.width() >= body.height();
    // A unit vector away from the body, chosen by which side of the body's centre the pad lies on.
    const QPointF outward =
        wide ? QPointF(0, pad.y() > body.center().y() ? 1 : -1) : QPointF(pad.x() > body.center().x() ? 1 : -1, 0);
    // The absolute values keep this pointing right or down on both sides of the chip. The gradient
    // below runs along it, so opposite legs are lit from the same direction instead of mirrored.
    const QPointF across(std::abs(outward.y()), std::abs(outward.x()));
    const QPointF root = wide ? QPointF(pad.x(), outward.y() > 0 ? body.bottom() - 1 : body.top() + 1)
                              : QPointF(outward.x() > 0 ? body.right() - 1 : body.left() + 1, pad.y());
    // For a pad 5.0 below a wide body, the root is 1 inside the edge, the knee 3.8 outside it and
    // the end 5.8 outside it.
    const QPointF knee = pad - outward * 1.2;
    const QPointF end = pad + outward * 0.8;
    const QPolygonF leg{root - across * (Shoulder / 2), knee - across * (Shoulder / 2), knee - across * (Tip / 2),
                        end - across * (Tip / 2),       end + across * (Tip / 2),       knee + across * (Tip / 2),
                        knee + across * (Shoulder / 2), root + across * (Shoulder / 2)};
    const QPointF side = across * (Shoulder / 2);
    QLinearGradient metal(pad - side, pad + side);
    metal.setColorAt(0, QColor(246, 246, 244));
    metal.setColorAt(0.45, QColor(200, 200, 198));
    metal.setColorAt(1, QColor(110, 110, 112));
    FPainter.setBrush(metal);
    FPainter.drawPolygon(leg);
}

// Marks the first-pin end: the left of a wide body, the top of a tall one.
void PartPainter::notch(const QRectF &body) const
{
    const bool wide = body.width() >= body.height();
    const double radius = std::min(body.width(), body.height()) * 0.15;
    const QPointF centre = wide ? QPointF(body.left(), body.center().y()) : QPointF(body.center().x(), body.top());
    FPainter.save();
    // The circle is centred on the body's edge, so clipping leaves the half inside. The clip ends
    // with the restore below.
    FPainter.setClipRect(body);
    FPainter.setBrush(QColor(9, 9, 10));
    FPainter.drawEllipse(centre, radius, radius);
    // The notch's far wall faces the lamp.
    FPainter.setPen(QPen(QColor(96, 96, 102, 170), 0.9));
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawArc(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
                     wide ? -80 * 16 : 190 * 16, 90 * 16);
    FPainter.restore();
}

// Draws a part lying between two holes: wire, body, bands, then shading. It works in a local frame
// with the origin midway and x running from from to to, so the rest of the code can ignore the
// direction. The body keeps its length however far apart the holes are.
void PartPainter::axialBody(QPointF from, QPointF to, double length, double diameter, QColor colour,
                            const QList<QPair<double, QColor>> &bands) const
{
    const QPointF axis = to - from;
    const double distance = std::hypot(axis.x(), axis.y());
    const double angle = std::atan2(axis.y(), axis.x()) * 180.0 / std::numbers::pi;
    // Local +y is the normal (-axis.y, axis.x) in photograph space; light comes from the upper left.
    const bool lightOnTop = (-axis.y() + axis.x()) > 0;

    FPainter.save();
    FPainter.translate((from + to) / 2);
    FPainter.rotate(angle);
    FPainter.setPen(QPen(QColor(196, 196, 192), 1.7, Qt::SolidLine, Qt::RoundCap));
    FPainter.drawLine(QPointF(-distance / 2, 0), QPointF(distance / 2, 0));
    FPainter.setPen(Qt::NoPen);

    const double radius = diameter / 2;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(-length / 2, -radius, length, diameter), radius, radius);
    // Lightness picks the shape: the resistor's (214, 190, 146) has 180 and gets bulges, the
    // diode's (30, 30, 32) has 31 and stays a plain cylinder. A new body colour can therefore
    // change the outline.
    if (colour.lightness() > 100) {
        // Carbon film bodies bulge at their end caps.
        shape.addEllipse(QPointF(-length / 2 + radius * 1.1, 0), radius * 1.2, radius * 1.12);
        shape.addEllipse(QPointF(length / 2 - radius * 1.1, 0), radius * 1.2, radius * 1.12);
    }
    // The bulges overlap the cylinder; with the default odd-even rule the overlaps would be left
    // as holes.
    shape.setFillRule(Qt::WindingFill);
    FPainter.setBrush(colour);
    FPainter.drawPath(shape);
    FPainter.save();
    // The bands are drawn much taller than the body and cut to its outline, so they follow the
    // bulges. The inner save and restore confine the clip to them.
    FPainter.setClipPath(shape);
    for (const auto &[position, bandColour] : bands) {
        FPainter.setBrush(bandColour);
        FPainter.drawRect(
            QRectF(-length / 2 + length * position - length * 0.045, -diameter, length * 0.09, 2 * diameter));
    }
    FPainter.restore();

    // Reaches 1.15 radii to each side to cover the bulges, which reach 1.12. Painted last, it
    // shades the bands together with the body.
    QLinearGradient roundness(0, lightOnTop ? -radius * 1.15 : radius * 1.15, 0,
                              lightOnTop ? radius * 1.15 : -radius * 1.15);
    roundness.setColorAt(0, QColor(0, 0, 0, 40));
    roundness.setColorAt(0.28, QColor(255, 255, 255, 120));
    roundness.setColorAt(0.45, QColor(255, 255, 255, 0));
    roundness.setColorAt(1, QColor(0, 0, 0, 150));
    FPainter.setBrush(roundness);
    FPainter.drawPath(shape);
    FPainter.restore();
}

// Prints lines of text centred on a point as filled outlines, turned by angle in degrees about
// that point. An empty list draws nothing, and an empty line still takes up its height.
void PartPainter::print(QPointF centre, const QStringList &lines, QColor colour, double pixelSize, double angle,
                        bool bold) const
{
    constexpr int DrawnSize = 100;
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(DrawnSize);
    font.setBold(bold);
    // setPixelSize takes whole pixels, so sizes like 6.4 are reached by laying the text out at 100
    // and scaling its outline, here by 0.064. This also keeps letter shapes and spacing in
    // proportion at small sizes.
    const double scale = pixelSize / DrawnSize;
    const double lineHeight = pixelSize * 1.25;

    FPainter.save();
    FPainter.translate(centre);
    FPainter.rotate(angle);
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(colour);
    for (int index = 0; index < lines.size(); ++index) {
        QPainterPath drawn;
        drawn.addText(0, 0, font, lines[index]);
        const QPainterPath path = QTransform::fromScale(scale, scale).map(drawn);
        const QRectF ink = path.boundingRect();
        // Spreads the baselines evenly about the centre, then lowers them by about half a
        // capital's height so the letters look centred. Two lines at size 7.0 are 8.75 apart, with
        // baselines at -1.855 and 6.895.
        const double baseline = (index - (lines.size() - 1) / 2.0) * lineHeight + pixelSize * 0.36;
        // Each line is centred by the extent of its ink, not its advance width, so side bearings
        // do not push it off centre.
        FPainter.drawPath(path.translated(-ink.center().x(), baseline));
    }
    FPainter.restore();
}
