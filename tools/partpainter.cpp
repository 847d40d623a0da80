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

constexpr double kDipPitch = 13.0;
constexpr double kDipPadOffset = 5.0;

QLinearGradient diagonal(const QRectF &rect, QColor light, QColor dark)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
    gradient.setColorAt(0, light);
    gradient.setColorAt(1, dark);
    return gradient;
}

} // namespace

PartPainter::PartPainter(QPainter &painter)
    : m_painter(painter)
{
}

QList<QPointF> PartPainter::dipPads(const QRectF &body)
{
    const bool wide = body.width() >= body.height();
    const double length = wide ? body.width() : body.height();
    const int perSide = std::max(1, int(std::lround(length / kDipPitch)));
    const double first = (length - (perSide - 1) * kDipPitch) / 2;
    QList<QPointF> pads;
    for (int index = 0; index < perSide; ++index) {
        const double along = first + index * kDipPitch;
        pads << (wide ? QPointF(body.left() + along, body.bottom() + kDipPadOffset)
                      : QPointF(body.left() - kDipPadOffset, body.top() + along));
    }
    for (int index = perSide - 1; index >= 0; --index) {
        const double along = first + index * kDipPitch;
        pads << (wide ? QPointF(body.left() + along, body.top() - kDipPadOffset)
                      : QPointF(body.right() + kDipPadOffset, body.top() + along));
    }
    return pads;
}

void PartPainter::boxHeader(const QRectF &shroud, int rows, double pitch, Qt::Edge keySide) const
{
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(diagonal(shroud, QColor(66, 66, 70), QColor(24, 24, 26)));
    m_painter.drawRoundedRect(shroud, 2.5, 2.5);

    // Top face of the walls, a shade lighter than their outer flanks.
    const QRectF rim = shroud.adjusted(1.6, 1.6, -1.6, -1.6);
    m_painter.setBrush(diagonal(rim, QColor(52, 52, 55), QColor(34, 34, 36)));
    m_painter.drawRoundedRect(rim, 1.5, 1.5);

    const double wall = (shroud.width() - 2 * pitch) / 2 - 1.0;
    const QRectF cavity = shroud.adjusted(wall, wall + 2, -wall, -wall - 2);
    const double slotLength = pitch * 4.2;
    const QRectF slot(keySide == Qt::LeftEdge ? shroud.left() : cavity.right() - 0.5,
                      cavity.center().y() - slotLength / 2, wall + 0.5, slotLength);
    m_painter.setBrush(QColor(17, 17, 18));
    m_painter.drawRect(cavity);
    m_painter.drawRect(slot);
    // Inner walls: the far ones catch the light, the near ones are in shade.
    m_painter.setBrush(QColor(58, 58, 62));
    m_painter.drawRect(QRectF(cavity.right() - 1.8, cavity.top(), 1.8, cavity.height()));
    m_painter.drawRect(QRectF(cavity.left(), cavity.bottom() - 1.8, cavity.width(), 1.8));
    m_painter.setBrush(QColor(8, 8, 9));
    m_painter.drawRect(QRectF(cavity.left(), cavity.top(), 2.2, cavity.height()));
    m_painter.drawRect(QRectF(cavity.left(), cavity.top(), cavity.width(), 2.2));
    m_painter.drawRect(QRectF(slot.left(), slot.top(), slot.width(), 2.0));

    // Glint along the upper and left outer edges.
    m_painter.setPen(QPen(QColor(150, 150, 156, 150), 0.9));
    m_painter.drawLine(shroud.topLeft() + QPointF(2.5, 0.8), shroud.topRight() + QPointF(-2.5, 0.8));
    m_painter.drawLine(shroud.topLeft() + QPointF(0.8, 2.5), shroud.bottomLeft() + QPointF(0.8, -2.5));
    m_painter.setPen(Qt::NoPen);

    // Pin 1 arrow moulded into the top wall.
    const QPointF tip(cavity.left() - wall / 2, cavity.top() + 5);
    m_painter.setBrush(QColor(84, 84, 88));
    m_painter.drawPolygon(QPolygonF{tip + QPointF(-2.2, -2.5), tip + QPointF(2.2, 0),
                                    tip + QPointF(-2.2, 2.5)});

    const double first = cavity.center().y() - (rows - 1) * pitch / 2;
    for (int row = 0; row < rows; ++row) {
        pin(QPointF(cavity.center().x() - pitch / 2, first + row * pitch), 4.6);
        pin(QPointF(cavity.center().x() + pitch / 2, first + row * pitch), 4.6);
    }
    m_painter.restore();
}

void PartPainter::jumper(QPointF pin1, QPointF pin2, bool shunted) const
{
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    constexpr double kBase = 12.6;
    for (const QPointF &centre : {pin1, pin2}) {
        const QRectF base(centre.x() - kBase / 2, centre.y() - kBase / 2, kBase, kBase);
        m_painter.setBrush(diagonal(base, QColor(64, 64, 68), QColor(18, 18, 20)));
        m_painter.drawRoundedRect(base, 1.2, 1.2);
        const QRectF face = base.adjusted(1.5, 1.5, -1.5, -1.5);
        m_painter.setBrush(diagonal(face, QColor(44, 44, 47), QColor(27, 27, 29)));
        m_painter.drawRect(face);
    }
    if (!shunted) {
        pin(pin1, 4.4);
        pin(pin2, 4.4);
        m_painter.restore();
        return;
    }

    // A closed jumper: the shunt hides both pins.
    const QRectF span = QRectF(pin1, pin2).normalized();
    const bool acrossX = span.width() > span.height();
    const QRectF shunt = span.adjusted(acrossX ? -6.8 : -6.0, acrossX ? -6.0 : -6.8,
                                       acrossX ? 6.8 : 6.0, acrossX ? 6.0 : 6.8);
    m_painter.setBrush(diagonal(shunt, QColor(78, 78, 84), QColor(10, 10, 12)));
    m_painter.drawRoundedRect(shunt, 2.2, 2.2);
    const QRectF top = shunt.adjusted(1.8, 1.8, -1.8, -1.8);
    m_painter.setBrush(diagonal(top, QColor(50, 50, 55), QColor(22, 22, 25)));
    m_painter.drawRoundedRect(top, 1.4, 1.4);
    // Contact openings on top of the shunt.
    for (const QPointF &centre : {pin1, pin2}) {
        m_painter.setBrush(QColor(6, 6, 7));
        m_painter.drawRect(QRectF(centre.x() - 2.0, centre.y() - 2.0, 4.0, 4.0));
        m_painter.setBrush(QColor(150, 120, 60, 150));
        m_painter.drawRect(QRectF(centre.x() - 0.6, centre.y() - 0.6, 1.6, 1.6));
    }
    // Gloss on the moulding's upper-left edge.
    m_painter.setPen(QPen(QColor(170, 170, 180, 120), 0.9));
    m_painter.drawLine(shunt.topLeft() + QPointF(2.2, 0.9), shunt.topRight() + QPointF(-2.2, 0.9));
    m_painter.drawLine(shunt.topLeft() + QPointF(0.9, 2.2), shunt.bottomLeft() + QPointF(0.9, -2.2));
    m_painter.restore();
}

void PartPainter::dipChip(const QRectF &body, const QStringList &marking) const
{
    const QList<QPointF> pads = dipPads(body);
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    for (const QPointF &centre : pads)
        pad(centre, 3.3);
    for (const QPointF &centre : pads)
        dipLeg(centre, body);

    m_painter.setBrush(diagonal(body, QColor(62, 62, 66), QColor(14, 14, 16)));
    m_painter.drawRoundedRect(body, 1.4, 1.4);
    const QRectF face = body.adjusted(2.2, 2.2, -2.2, -2.2);
    m_painter.setBrush(diagonal(face, QColor(44, 44, 47), QColor(25, 25, 27)));
    m_painter.drawRect(face);
    m_painter.setPen(QPen(QColor(130, 130, 136, 110), 0.8));
    m_painter.drawLine(body.topLeft() + QPointF(1.5, 0.7), body.topRight() + QPointF(-1.5, 0.7));
    m_painter.drawLine(body.topLeft() + QPointF(0.7, 1.5), body.bottomLeft() + QPointF(0.7, -1.5));
    m_painter.setPen(Qt::NoPen);

    notch(body);
    const bool wide = body.width() >= body.height();
    const QPointF dimple = wide ? QPointF(face.left() + 6, face.bottom() - 6)
                                : QPointF(face.left() + 6, face.top() + 9);
    m_painter.setBrush(QColor(14, 14, 15));
    m_painter.drawEllipse(dimple, 2.3, 2.3);
    m_painter.setPen(QPen(QColor(90, 90, 95, 160), 0.7));
    m_painter.drawArc(QRectF(dimple - QPointF(2.3, 2.3), QSizeF(4.6, 4.6)), 200 * 16, 180 * 16);
    m_painter.setPen(Qt::NoPen);

    const QPointF textCentre = face.center() + (wide ? QPointF(4, 0) : QPointF(0, 4));
    print(textCentre, marking, QColor(168, 168, 162, 215), 7.0, wide ? 0 : -90);
    m_painter.restore();
}

void PartPainter::plccChip(const QRectF &body, int leadsPerSide, const QStringList &marking) const
{
    constexpr double kLeadPitch = 6.5;
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    const double first = -(leadsPerSide - 1) * kLeadPitch / 2;
    const QPointF centre = body.center();
    for (int index = 0; index < leadsPerSide; ++index) {
        const double along = first + index * kLeadPitch;
        const QRectF leads[] = {
            QRectF(centre.x() + along - 1.6, body.top() - 3.6, 3.2, 4.6),
            QRectF(centre.x() + along - 1.6, body.bottom() - 1.0, 3.2, 4.6),
            QRectF(body.left() - 3.6, centre.y() + along - 1.6, 4.6, 3.2),
            QRectF(body.right() - 1.0, centre.y() + along - 1.6, 4.6, 3.2),
        };
        for (const QRectF &lead : leads) {
            m_painter.setBrush(diagonal(lead, QColor(238, 238, 234), QColor(128, 128, 126)));
            m_painter.drawRect(lead);
        }
    }

    auto chamfered = [](const QRectF &rect, double cut) {
        return QPolygonF{rect.topLeft() + QPointF(cut, 0), rect.topRight(), rect.bottomRight(),
                         rect.bottomLeft(), rect.topLeft() + QPointF(0, cut)};
    };
    m_painter.setBrush(diagonal(body, QColor(62, 62, 66), QColor(14, 14, 16)));
    m_painter.drawPolygon(chamfered(body, 6.0));
    const QRectF face = body.adjusted(3.0, 3.0, -3.0, -3.0);
    m_painter.setBrush(diagonal(face, QColor(44, 44, 47), QColor(24, 24, 26)));
    m_painter.drawPolygon(chamfered(face, 4.5));
    m_painter.setPen(QPen(QColor(130, 130, 136, 110), 0.8));
    m_painter.drawLine(body.topLeft() + QPointF(6.5, 0.7), body.topRight() + QPointF(-1.0, 0.7));
    m_painter.drawLine(body.topLeft() + QPointF(0.7, 6.5), body.bottomLeft() + QPointF(0.7, -1.0));
    m_painter.setPen(Qt::NoPen);

    const QPointF dimple(centre.x(), face.top() + 7);
    m_painter.setBrush(QColor(14, 14, 15));
    m_painter.drawEllipse(dimple, 2.6, 2.6);
    print(centre + QPointF(0, 5), marking, QColor(168, 168, 162, 215), 7.5);
    m_painter.restore();
}

void PartPainter::relay(const QRectF &body, const QStringList &marking) const
{
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(diagonal(body, QColor(86, 136, 222), QColor(16, 46, 122)));
    m_painter.drawRoundedRect(body, 3.0, 3.0);
    const QRectF face = body.adjusted(2.6, 2.6, -2.6, -2.6);
    m_painter.setBrush(diagonal(face, QColor(60, 110, 202), QColor(32, 74, 164)));
    m_painter.drawRoundedRect(face, 2.0, 2.0);
    // Broad reflection of the lamp on the glossy top.
    QLinearGradient sheen(face.topLeft(), face.bottomLeft());
    sheen.setColorAt(0, QColor(255, 255, 255, 46));
    sheen.setColorAt(0.35, QColor(255, 255, 255, 8));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    m_painter.setBrush(sheen);
    m_painter.drawRoundedRect(face, 2.0, 2.0);
    m_painter.setPen(QPen(QColor(190, 215, 255, 150), 0.9));
    m_painter.drawLine(body.topLeft() + QPointF(3, 0.8), body.topRight() + QPointF(-3, 0.8));
    m_painter.drawLine(body.topLeft() + QPointF(0.8, 3), body.bottomLeft() + QPointF(0.8, -3));

    const QColor ink(232, 238, 250, 225);
    print(QPointF(face.center().x(), face.top() + face.height() * 0.3), marking, ink, 6.6);
    // Printed coil and contact symbol.
    const QPointF symbol(face.center().x(), face.top() + face.height() * 0.74);
    m_painter.setPen(QPen(ink, 0.8));
    m_painter.setBrush(Qt::NoBrush);
    const QRectF coil(symbol.x() - 12, symbol.y() - 4, 8, 8);
    m_painter.drawRect(coil);
    m_painter.drawLine(coil.topLeft(), coil.bottomRight());
    m_painter.drawLine(QPointF(symbol.x() + 3, symbol.y() + 4), QPointF(symbol.x() + 3, symbol.y() + 1));
    m_painter.drawLine(QPointF(symbol.x() + 3, symbol.y() + 1), QPointF(symbol.x() + 9, symbol.y() - 3));
    m_painter.drawLine(QPointF(symbol.x() + 10, symbol.y() + 4), QPointF(symbol.x() + 10, symbol.y()));
    m_painter.restore();
}

void PartPainter::resistor(QPointF from, QPointF to, const QList<QColor> &bands) const
{
    QList<QPair<double, QColor>> stripes;
    const double positions[] = {0.22, 0.36, 0.50, 0.78};
    for (int index = 0; index < bands.size() && index < 4; ++index)
        stripes.append({positions[index], bands[index]});
    pad(from, 3.4);
    pad(to, 3.4);
    axialBody(from, to, 19.0, 6.6, QColor(214, 190, 146), stripes);
}

void PartPainter::diode(QPointF from, QPointF to) const
{
    pad(from, 3.2);
    pad(to, 3.2);
    axialBody(from, to, 13.0, 5.4, QColor(30, 30, 32), {{0.82, QColor(200, 200, 196)}});
}

void PartPainter::ceramicCap(QPointF centre, Qt::Orientation orientation) const
{
    const bool across = orientation == Qt::Horizontal;
    const QPointF offset = across ? QPointF(5.2, 0) : QPointF(0, 5.2);
    pad(centre - offset, 3.0);
    pad(centre + offset, 3.0);
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    const QSizeF size = across ? QSizeF(14.0, 6.4) : QSizeF(6.4, 14.0);
    const QRectF disc(centre - QPointF(size.width() / 2, size.height() / 2), size);
    m_painter.setBrush(diagonal(disc, QColor(246, 178, 76), QColor(140, 72, 18)));
    m_painter.drawRoundedRect(disc, 3.2, 3.2);
    m_painter.setBrush(QColor(255, 236, 190, 110));
    m_painter.drawEllipse(QRectF(disc.left() + 2, disc.top() + 1.2, size.width() * 0.35,
                                 size.height() * 0.35));
    m_painter.restore();
}

void PartPainter::electrolytic(QPointF centre, double radius) const
{
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    QRadialGradient sleeve(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.6);
    sleeve.setColorAt(0, QColor(60, 72, 130));
    sleeve.setColorAt(1, QColor(10, 14, 38));
    m_painter.setBrush(sleeve);
    m_painter.drawEllipse(centre, radius, radius);
    // The printed negative stripe on the sleeve.
    const QRectF outer(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    m_painter.setBrush(QColor(170, 178, 205));
    m_painter.drawPie(outer, 200 * 16, 50 * 16);

    const double top = radius * 0.8;
    QRadialGradient can(centre - QPointF(top * 0.45, top * 0.45), top * 1.7);
    can.setColorAt(0, QColor(250, 250, 252));
    can.setColorAt(0.45, QColor(196, 198, 206));
    can.setColorAt(1, QColor(104, 106, 116));
    m_painter.setBrush(can);
    m_painter.drawEllipse(centre, top, top);
    // Scored safety vent.
    m_painter.setPen(QPen(QColor(110, 112, 120), 1.0));
    const double vent = top * 0.62;
    m_painter.drawLine(centre + QPointF(-vent, 0), centre + QPointF(vent, 0));
    m_painter.drawLine(centre + QPointF(0, -vent), centre + QPointF(0, vent));
    m_painter.setPen(QPen(QColor(255, 255, 255, 110), 0.7));
    m_painter.drawLine(centre + QPointF(-vent, -0.9), centre + QPointF(vent, -0.9));
    m_painter.drawLine(centre + QPointF(-0.9, -vent), centre + QPointF(-0.9, vent));
    m_painter.restore();
}

void PartPainter::smdCap(const QRectF &body) const
{
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    const bool wide = body.width() >= body.height();
    const double end = (wide ? body.width() : body.height()) * 0.26;
    const QRectF ends[] = {
        wide ? QRectF(body.left(), body.top(), end, body.height())
             : QRectF(body.left(), body.top(), body.width(), end),
        wide ? QRectF(body.right() - end, body.top(), end, body.height())
             : QRectF(body.left(), body.bottom() - end, body.width(), end),
    };
    m_painter.setBrush(diagonal(body, QColor(206, 160, 104), QColor(132, 92, 52)));
    m_painter.drawRect(body);
    for (const QRectF &terminal : ends) {
        m_painter.setBrush(diagonal(terminal, QColor(240, 240, 236), QColor(140, 140, 138)));
        m_painter.drawRect(terminal);
    }
    m_painter.restore();
}

void PartPainter::resistorNetwork(const QRectF &body) const
{
    const bool wide = body.width() >= body.height();
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(diagonal(body, QColor(204, 178, 104), QColor(128, 100, 44)));
    m_painter.drawRoundedRect(body, 3.0, 3.0);
    // The coated top edge is rounded: lit on the lamp's side.
    QLinearGradient flank(body.topLeft(), wide ? body.bottomLeft() : body.topRight());
    flank.setColorAt(0, QColor(255, 255, 255, 60));
    flank.setColorAt(0.4, QColor(255, 255, 255, 0));
    flank.setColorAt(1, QColor(0, 0, 0, 60));
    m_painter.setBrush(flank);
    m_painter.drawRoundedRect(body, 3.0, 3.0);
    m_painter.setBrush(QColor(60, 40, 10, 160));
    m_painter.drawEllipse(wide ? QPointF(body.left() + 5, body.center().y())
                               : QPointF(body.center().x(), body.top() + 5),
                          1.4, 1.4);
    m_painter.restore();
}

void PartPainter::oscillator(const QRectF &body, const QStringList &marking) const
{
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(diagonal(body, QColor(238, 238, 240), QColor(120, 120, 126)));
    m_painter.drawRoundedRect(body, 3.0, 3.0);
    const QRectF face = body.adjusted(1.8, 1.8, -1.8, -1.8);
    m_painter.setBrush(diagonal(face, QColor(220, 220, 224), QColor(164, 164, 170)));
    m_painter.drawRoundedRect(face, 2.2, 2.2);
    // Brushed metal.
    m_painter.setPen(QPen(QColor(255, 255, 255, 30), 0.6));
    for (double y = face.top() + 2; y < face.bottom() - 1; y += 1.7)
        m_painter.drawLine(QPointF(face.left() + 1, y), QPointF(face.right() - 1, y));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(60, 60, 64));
    m_painter.drawEllipse(QPointF(face.left() + 3.5, face.bottom() - 3.5), 1.2, 1.2);
    print(face.center(), marking, QColor(40, 40, 46, 220), 6.6);
    m_painter.restore();
}

void PartPainter::sticker(const QRectF &body, const QStringList &lines, quint32 barcodeSeed) const
{
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(diagonal(body, QColor(250, 250, 244), QColor(214, 214, 204)));
    m_painter.drawRect(body);
    print(QPointF(body.center().x(), body.top() + 3 + lines.size() * 3.6), lines,
          QColor(30, 30, 30, 230), 6.4, 0, true);
    QRandomGenerator bars(barcodeSeed);
    const QRectF code(body.left() + 4, body.bottom() - 10, body.width() - 8, 7);
    m_painter.setBrush(QColor(20, 20, 20, 225));
    for (double x = code.left(); x < code.right() - 3;) {
        const double width = 0.8 + bars.bounded(3) * 0.7;
        m_painter.drawRect(QRectF(x, code.top(), width, code.height()));
        x += width + 0.8 + bars.bounded(3) * 0.7;
    }
    m_painter.restore();
}

void PartPainter::pin(QPointF centre, double size) const
{
    const double half = size / 2;
    const double tip = size * 0.2;
    const QPointF a = centre + QPointF(-half, -half), b = centre + QPointF(half, -half);
    const QPointF c = centre + QPointF(half, half), d = centre + QPointF(-half, half);
    const QPointF ta = centre + QPointF(-tip, -tip), tb = centre + QPointF(tip, -tip);
    const QPointF tc = centre + QPointF(tip, tip), td = centre + QPointF(-tip, tip);
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    // A square post with a pyramid point, gold-plated.
    m_painter.setBrush(QColor(255, 238, 170));
    m_painter.drawPolygon(QPolygonF{a, b, tb, ta});
    m_painter.setBrush(QColor(236, 198, 108));
    m_painter.drawPolygon(QPolygonF{a, ta, td, d});
    m_painter.setBrush(QColor(166, 120, 44));
    m_painter.drawPolygon(QPolygonF{b, c, tc, tb});
    m_painter.setBrush(QColor(128, 92, 30));
    m_painter.drawPolygon(QPolygonF{d, td, tc, c});
    m_painter.setBrush(QColor(230, 190, 100));
    m_painter.drawRect(QRectF(ta, tc));
    m_painter.restore();
}

void PartPainter::pad(QPointF centre, double radius) const
{
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    // A dull solder fillet, brightest where it faces the lamp.
    QRadialGradient solder(centre - QPointF(radius * 0.45, radius * 0.45), radius * 1.5);
    solder.setColorAt(0, QColor(206, 206, 200));
    solder.setColorAt(0.35, QColor(150, 152, 148));
    solder.setColorAt(1, QColor(80, 84, 82));
    m_painter.setBrush(solder);
    m_painter.drawEllipse(centre, radius, radius);
    m_painter.restore();
}

void PartPainter::dipLeg(QPointF pad, const QRectF &body) const
{
    // Seen from above: the broad shoulder leaving the body, then the narrow
    // tip going down into its hole.
    constexpr double kShoulder = 5.6;
    constexpr double kTip = 2.4;
    const bool wide = body.width() >= body.height();
    const QPointF outward = wide ? QPointF(0, pad.y() > body.center().y() ? 1 : -1)
                                 : QPointF(pad.x() > body.center().x() ? 1 : -1, 0);
    const QPointF across(std::abs(outward.y()), std::abs(outward.x()));
    const QPointF root = wide ? QPointF(pad.x(), outward.y() > 0 ? body.bottom() - 1 : body.top() + 1)
                              : QPointF(outward.x() > 0 ? body.right() - 1 : body.left() + 1, pad.y());
    const QPointF knee = pad - outward * 1.2;
    const QPointF end = pad + outward * 0.8;
    const QPolygonF leg{root - across * (kShoulder / 2), knee - across * (kShoulder / 2),
                        knee - across * (kTip / 2), end - across * (kTip / 2),
                        end + across * (kTip / 2), knee + across * (kTip / 2),
                        knee + across * (kShoulder / 2), root + across * (kShoulder / 2)};
    const QPointF side = across * (kShoulder / 2);
    QLinearGradient metal(pad - side, pad + side);
    metal.setColorAt(0, QColor(246, 246, 244));
    metal.setColorAt(0.45, QColor(200, 200, 198));
    metal.setColorAt(1, QColor(110, 110, 112));
    m_painter.setBrush(metal);
    m_painter.drawPolygon(leg);
}

void PartPainter::notch(const QRectF &body) const
{
    const bool wide = body.width() >= body.height();
    const double radius = std::min(body.width(), body.height()) * 0.15;
    const QPointF centre = wide ? QPointF(body.left(), body.center().y())
                                : QPointF(body.center().x(), body.top());
    m_painter.save();
    m_painter.setClipRect(body);
    m_painter.setBrush(QColor(9, 9, 10));
    m_painter.drawEllipse(centre, radius, radius);
    // The notch's far wall faces the lamp.
    m_painter.setPen(QPen(QColor(96, 96, 102, 170), 0.9));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawArc(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
                      wide ? -80 * 16 : 190 * 16, 90 * 16);
    m_painter.restore();
}

void PartPainter::axialBody(QPointF from, QPointF to, double length, double diameter, QColor colour,
                            const QList<QPair<double, QColor>> &bands) const
{
    const QPointF axis = to - from;
    const double distance = std::hypot(axis.x(), axis.y());
    const double angle = std::atan2(axis.y(), axis.x()) * 180.0 / std::numbers::pi;
    // Local +y is the normal (-axis.y, axis.x) in photograph space; light comes from the upper left.
    const bool lightOnTop = (-axis.y() + axis.x()) > 0;

    m_painter.save();
    m_painter.translate((from + to) / 2);
    m_painter.rotate(angle);
    m_painter.setPen(QPen(QColor(196, 196, 192), 1.7, Qt::SolidLine, Qt::RoundCap));
    m_painter.drawLine(QPointF(-distance / 2, 0), QPointF(distance / 2, 0));
    m_painter.setPen(Qt::NoPen);

    const double radius = diameter / 2;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(-length / 2, -radius, length, diameter), radius, radius);
    if (colour.lightness() > 100) {
        // Carbon film bodies bulge at their end caps.
        shape.addEllipse(QPointF(-length / 2 + radius * 1.1, 0), radius * 1.2, radius * 1.12);
        shape.addEllipse(QPointF(length / 2 - radius * 1.1, 0), radius * 1.2, radius * 1.12);
    }
    shape.setFillRule(Qt::WindingFill);
    m_painter.setBrush(colour);
    m_painter.drawPath(shape);
    m_painter.save();
    m_painter.setClipPath(shape);
    for (const auto &[position, bandColour] : bands) {
        m_painter.setBrush(bandColour);
        m_painter.drawRect(QRectF(-length / 2 + length * position - length * 0.045, -diameter,
                                  length * 0.09, 2 * diameter));
    }
    m_painter.restore();

    QLinearGradient roundness(0, lightOnTop ? -radius * 1.15 : radius * 1.15, 0,
                              lightOnTop ? radius * 1.15 : -radius * 1.15);
    roundness.setColorAt(0, QColor(0, 0, 0, 40));
    roundness.setColorAt(0.28, QColor(255, 255, 255, 120));
    roundness.setColorAt(0.45, QColor(255, 255, 255, 0));
    roundness.setColorAt(1, QColor(0, 0, 0, 150));
    m_painter.setBrush(roundness);
    m_painter.drawPath(shape);
    m_painter.restore();
}

void PartPainter::print(QPointF centre, const QStringList &lines, QColor colour, double pixelSize,
                        double angle, bool bold) const
{
    constexpr int kDrawnSize = 100;
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(kDrawnSize);
    font.setBold(bold);
    const double scale = pixelSize / kDrawnSize;
    const double lineHeight = pixelSize * 1.25;

    m_painter.save();
    m_painter.translate(centre);
    m_painter.rotate(angle);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(colour);
    for (int index = 0; index < lines.size(); ++index) {
        QPainterPath drawn;
        drawn.addText(0, 0, font, lines[index]);
        const QPainterPath path = QTransform::fromScale(scale, scale).map(drawn);
        const QRectF ink = path.boundingRect();
        const double baseline = (index - (lines.size() - 1) / 2.0) * lineHeight + pixelSize * 0.36;
        m_painter.drawPath(path.translated(-ink.center().x(), baseline));
    }
    m_painter.restore();
}
