/*
 * Paints a picture of a circuit card from above, in layers from the mat up to the photographic
 * finish. The constructor lays the card out: place() stores each part's footprint, height and
 * drawing callback in FParts, and the solder points of some parts gather in FPads. render() then
 * paints board, copper and print, darkens the image with the shadows of the parts, draws the parts
 * over that and finishes the result. Placing, tracing and lettering take pin positions from the
 * same helpers, so a part moved through its constants takes its traces and row labels along, while
 * many other labels and trace ends are fixed coordinates. Positions are in picture pixels, y
 * downwards.
 */
#include "cardphotograph.h"

#include "copperlayer.h"
#include "partpainter.h"
#include "pcbsurface.h"
#include "photofinish.h"
#include "shadowlayer.h"
#include "silkscreen.h"

#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr QSize PhotoSize(600, 554);
constexpr int DotsPerMeter = 2835; // 72 dots per inch

// The board fills the frame; only the bus edge and its tab reach the mat below.
constexpr double BoardBottom = 520;
// Starts 20 above the board's lower edge, so the two overlap, and ends at 570, past the frame's
// 554. The tab therefore looks cut off by the picture, and so do the fingers, which end at 566.
const QRectF Tab(36, 500, 336, 70);
const QRectF Fingers(36, 526, 336, 40);
constexpr int FingerCount = 32;
constexpr double FingerPitch = 10;

// The main window's highlights are drawn over the two connectors and the
// four jumper blocks at fixed picture coordinates: these parts must stay
// inside those areas, and everything else out of them.
constexpr double HeaderPitch = 13.5;
// 17 rows span 16 * 13.5 = 216, which leaves 19 at either end of the 254 high shroud. The other
// connector keeps the same margin: 24 * 13.5 = 324 of 362. A changed row count needs a new height.
const QRectF InputShroud(12.5, 73, 54, 254);
constexpr int InputRows = 17;
const QRectF IoShroud(533.5, 74.5, 54, 362);
constexpr int IoRows = 25;

constexpr double PinPitch = 13;
constexpr double FilterPitch = 16.5;
constexpr double FilterMiddleY = 194.5;
constexpr std::array<double, 2> FilterColumnX{256, 344};
constexpr int FiltersPerColumn = 16;
constexpr double AddressPitch = 17;
constexpr double AddressMiddleX = 156;
constexpr double AddressY = 366;
constexpr int FirstAddressBit = 3;
constexpr int LastAddressBit = 9;
// Bits 3 to 7 are shunted and read as 0, bits 8 and 9 stay open and read as 1: 0x100 + 0x200 =
// 0x300.
constexpr int LastClosedAddressBit = 7; // factory setting: base address 300 hex
constexpr double IrqPitch = 15.5;
constexpr double IrqMiddleX = 133.5;
constexpr double IrqY = 466;
// The number of names sets the number of jumpers, and irqFingers in traceCopper() must hold a
// finger for each, in the same order.
const std::array<const char *, 11> IrqNames{"3", "4", "5", "6", "7", "9", "10", "11", "12", "14", "15"};

const QRectF ChipU1(122, 74, 34, 104);
const QRectF ChipU2(122, 212, 34, 104);
const QRectF ChipU3(238, 352, 130, 34);
const QRectF ChipU4(245, 410, 117, 34);
const QRectF ChipU5(414, 68, 84, 84);
constexpr int PlccLeadsPerSide = 11;
constexpr double PlccLeadPitch = 6.5;
const QRectF ChipU6(414, 172, 34, 130);
const QRectF ChipU7(468, 208, 34, 91);
const QRectF Oscillator(466, 168, 34, 24);
// The height follows from the pins: 9 * 13 = 117, with half a pitch left over at each end.
// networkPin() relies on that.
const std::array<QRectF, 2> Networks{QRectF(88, 78, 11, 117), QRectF(88, 208, 11, 117)};
const QRectF PullUps(101, 400, 104, 10);
constexpr int NetworkPins = 9;
const QRectF Sticker(294, 462, 70, 34);
constexpr QSizeF RelaySize(42, 50);
constexpr std::array<double, 3> RelayX{379, 426, 473};
constexpr std::array<double, 2> RelayY{398, 458};
const std::array<QPointF, 2> MountingHoles{QPointF(20, 22), QPointF(580, 22)};
const std::array<QPointF, 2> LowerHoles{QPointF(18, 500), QPointF(584, 506)};
constexpr double MountingHoleRadius = 9;

// Centres the rows on FilterMiddleY: row 0 lies at 194.5 - 7.5 * 16.5 = 70.75 and row 15 at
// 318.25. The division by 2.0 keeps the half row that an even count needs.
double filterRowY(int row)
{
    return FilterMiddleY + (row - (FiltersPerColumn - 1) / 2.0) * FilterPitch;
}

// Side 0 is the left pin, any other value the right one. Filter jumpers lie across, so the sides
// differ in x: 249.5 and 262.5 in the first column.
QPointF filterPin(int column, int row, int side)
{
    return {FilterColumnX[column] + (side == 0 ? -PinPitch / 2 : PinPitch / 2), filterRowY(row)};
}

// Takes the bit number itself, not an index from 0. Bit 6 sits in the middle at x = 156, bit 3 at
// 105 and bit 9 at 207. Side 0 is the upper pin, as in irqPin().
QPointF addressPin(int bit, int side)
{
    const double middleBit = (FirstAddressBit + LastAddressBit) / 2.0;
    return {AddressMiddleX + (bit - middleBit) * AddressPitch, AddressY + (side == 0 ? -PinPitch / 2 : PinPitch / 2)};
}

QPointF irqPin(int index, int side)
{
    const double middle = (int(IrqNames.size()) - 1) / 2.0;
    return {IrqMiddleX + (index - middle) * IrqPitch, IrqY + (side == 0 ? -PinPitch / 2 : PinPitch / 2)};
}

// Column 0 is on the left and row 0 at the top. For the input connector the first row lies at 200
// - 8 * 13.5 = 92.
QPointF headerPin(const QRectF &shroud, int rows, int row, int column)
{
    const double firstY = shroud.center().y() - (rows - 1) * HeaderPitch / 2;
    return {shroud.center().x() + (column == 0 ? -HeaderPitch / 2 : HeaderPitch / 2), firstY + row * HeaderPitch};
}

double fingerX(int index)
{
    // The fingers run from 204 - 15.5 * 10 = 49 to 359, inside the strip from 36 to 372.
    return Fingers.center().x() + (index - (FingerCount - 1) / 2.0) * FingerPitch;
}

// Odd fingers get their via 7 higher, at 505 instead of 512, so neighbouring vias are staggered
// and not side by side at the 10 pixel pitch.
QPointF fingerVia(int index)
{
    return {fingerX(index), 512.0 - (index % 2) * 7.0};
}

// Sides go clockwise from the top: 0 top, 1 right, 2 bottom, 3 left. The index does not go round
// with them; it runs left to right or top to bottom on every side, with 5 in the middle. The point
// lies 2 outside the body, so a trace ends at the lead and not under the chip.
QPointF plccLead(int side, int index)
{
    const QPointF centre = ChipU5.center();
    const double along = (index - (PlccLeadsPerSide - 1) / 2.0) * PlccLeadPitch;
    switch (side) {
    case 0: return {centre.x() + along, ChipU5.top() - 2};
    case 1: return {ChipU5.right() + 2, centre.y() + along};
    case 2: return {centre.x() + along, ChipU5.bottom() + 2};
    default: return {ChipU5.left() - 2, centre.y() + along};
    }
}

// The index must stay below NetworkPins; pin 0 sits half a pitch inside the upper end.
QPointF networkPin(int network, int index)
{
    const QRectF &body = Networks[network];
    return {body.center().x(), body.top() + 6.5 + index * PinPitch};
}

QRectF relayBody(int column, int row)
{
    return {QPointF(RelayX[column], RelayY[row]), RelaySize};
}

// Is its own inverse, which lets route() use it both to swap the axes and to swap them back.
QPointF transposed(QPointF point)
{
    return {point.y(), point.x()};
}

// Copper runs straight with one 45 degree jog, as a router lays it out.
// bend: where along the straight stretch the jog sits, 0 at the start.
QPolygonF route(QPointF from, QPointF to, bool horizontalFirst, double bend = 0.5)
{
    // A path that starts vertically is the horizontal one with x and y exchanged. The inner call
    // passes true, so this recurses just once.
    if (!horizontalFirst) {
        QPolygonF path = route(transposed(from), transposed(to), true, bend);
        std::transform(path.begin(), path.end(), path.begin(), transposed);
        return path;
    }
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    // The diagonal covers the shorter distance completely; what remains of the longer one is the
    // straight part that bend divides.
    const double jog = std::min(std::abs(dx), std::abs(dy));
    // From (0, 0) to (30, 10) with bend 0.5 the jog is 10 and the run (30 - 10) * 0.5 = 10, so the
    // path goes by (10, 0) and (20, 10). A bend of 1 would move the jog to the far end; values
    // outside 0 to 1 would make the trace double back.
    const double run = (std::abs(dx) - jog) * bend;
    const double stepX = dx >= 0 ? 1 : -1;
    const double stepY = dy >= 0 ? 1 : -1;
    const QPointF start(from.x() + stepX * run, from.y());
    const QPointF end(start.x() + stepX * jog, from.y() + stepY * jog);
    // There are five points whatever the direction. If x is the longer way, the fourth equals the
    // target; if y is, the run is 0, the diagonal starts at once and the last stretch goes
    // vertically. Repeated points merely add stretches of no length.
    return {from, start, end, QPointF(to.x(), end.y()), to};
}

QPainterPath roundedPath(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QRectF around(QPointF from, QPointF to, double halfWidth)
{
    // normalized() allows the two points in either order. The margin gives the rectangle an area
    // even when the points share an x or y, as the pins of a jumper do.
    return QRectF(from, to).normalized().adjusted(-halfWidth, -halfWidth, halfWidth, halfWidth);
}

// The body of an axial part lying between two pads in a row or a column.
QRectF axialBody(QPointF from, QPointF to, double length, double diameter)
{
    // The direction with the larger distance decides how the part lies. Pads at (184, 86) and
    // (184, 120) with length 19 and diameter 7 give a body 7 wide and 19 high around (184, 103).
    const bool level = std::abs(to.x() - from.x()) >= std::abs(to.y() - from.y());
    const QSizeF size = level ? QSizeF(length, diameter) : QSizeF(diameter, length);
    const QPointF centre = (from + to) / 2;
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

} // namespace

CardPhotograph::CardPhotograph(quint32 seed)
    : FSeed(seed)
{
    // Parts are drawn in the order they are placed, so where two overlap the later one lies on
    // top. FParts and FPads must be filled before render(), which is const and reads them.
    placeConnectors();
    placeJumpers();
    placeChips();
    placePassives();
    placeRelays();
}

QImage CardPhotograph::render() const
{
    // Local and seeded anew, so a second call does not carry on from the random numbers of the
    // first.
    QRandomGenerator random(FSeed);
    QImage image(PhotoSize, QImage::Format_RGB32);
    {
        // The inner block ends this painter before the shadows change the image itself; QPainter
        // must not be active on an image that is altered behind its back.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        PcbSurface surface(painter, random);
        drawBoard(surface);
        CopperLayer copper;
        // Pads and traces are first collected, then painted together, bounded by the pour area. A
        // trace added after paint() would be missing from the picture.
        copper.addPads(FPads);
        traceCopper(copper);
        copper.paint(painter, pourArea());
        // The lettering goes over the copper but under the parts drawn later, so text inside a
        // part's footprint disappears.
        SilkScreen silk(painter);
        drawLegend(silk);
    }

    // The shadows of all parts darken the bare board before any part is drawn. Casting and drawing
    // part by part would lay shadows over neighbours already painted.
    ShadowLayer shadows(PhotoSize);
    for (const Part &part : FParts)
        shadows.cast(part.footprint, part.height);
    shadows.darken(image);

    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const PartPainter parts(painter);
        for (const Part &part : FParts)
            part.draw(parts);
    }

    // Takes the seed, not the generator above, so its result does not depend on how many random
    // numbers the board used up.
    PhotoFinish finish(FSeed);
    finish.apply(image);
    // Changes just the resolution stored with the image, not its pixels.
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    return image;
}

// The callback runs later, in render(), when the placing function's locals are gone. Callers must
// therefore capture by value, and none of the ones here keeps a pointer to this object.
void CardPhotograph::place(const QPainterPath &footprint, double height, std::function<void(const PartPainter &)> draw)
{
    FParts.push_back(Part{footprint, height, std::move(draw)});
}

void CardPhotograph::place(const QRectF &footprint, double height, std::function<void(const PartPainter &)> draw)
{
    // The corner radius of 2 rounds the shape that casts the shadow; the callback alone decides
    // how the part itself looks.
    place(roundedPath(footprint, 2), height, std::move(draw));
}

void CardPhotograph::placeConnectors()
{
    place(InputShroud, 14,
          [](const PartPainter &parts) { parts.boxHeader(InputShroud, InputRows, HeaderPitch, Qt::LeftEdge); });
    place(IoShroud, 14,
          [](const PartPainter &parts) { parts.boxHeader(IoShroud, IoRows, HeaderPitch, Qt::RightEdge); });
}

void CardPhotograph::placeJumpers()
{
    auto jumper = [this](QPointF pin1, QPointF pin2, bool shunted) {
        // 6.3 around the pins makes the footprint 12.6 wide, which leaves a gap even at the
        // smallest jumper pitch of 15.5. A shunt stands higher than bare pins and so casts from 10
        // instead of 7.
        place(around(pin1, pin2, 6.3), shunted ? 10 : 7,
              [=](const PartPainter &parts) { parts.jumper(pin1, pin2, shunted); });
    };
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < FiltersPerColumn; ++row)
            jumper(filterPin(column, row, 0), filterPin(column, row, 1), false);
    }
    for (int bit = FirstAddressBit; bit <= LastAddressBit; ++bit)
        jumper(addressPin(bit, 0), addressPin(bit, 1), bit <= LastClosedAddressBit);
    for (int index = 0; index < int(IrqNames.size()); ++index)
        jumper(irqPin(index, 0), irqPin(index, 1), false);
}

void CardPhotograph::placeChips()
{
    // Stores the part and its solder pads together. traceCopper() calls dipPads() again with the
    // same body, so its traces end on the pads added here.
    auto dip = [this](const QRectF &body, QStringList marking) {
        // Capturing the reference parameter by value copies the rectangle, so the callback stays
        // valid after dip() returns.
        place(body, 6, [=](const PartPainter &parts) { parts.dipChip(body, marking); });
        FPads.append(PartPainter::dipPads(body));
    };
    dip(ChipU1, {QStringLiteral("74HC4050N"), QStringLiteral("9731")});
    dip(ChipU2, {QStringLiteral("74HC4050N"), QStringLiteral("9731")});
    dip(ChipU3, {QStringLiteral("74HC688N"), QStringLiteral("9726  TAIWAN")});
    dip(ChipU4, {QStringLiteral("ULN2803A"), QStringLiteral("9735")});
    dip(ChipU6, {QStringLiteral("74HC541N"), QStringLiteral("9734")});
    dip(ChipU7, {QStringLiteral("74HC00N"), QStringLiteral("9722")});
    // Adds nothing to FPads; its traces end at the points given by plccLead().
    place(ChipU5, 6, [](const PartPainter &parts) {
        parts.plccChip(ChipU5, PlccLeadsPerSide,
                       {QStringLiteral("QUENLOR"), QStringLiteral("QL8800A"), QStringLiteral("9729 C")});
    });
    place(Oscillator, 8, [](const PartPainter &parts) {
        parts.oscillator(Oscillator, {QStringLiteral("8.000"), QStringLiteral("MHz")});
    });
    for (const QRectF &network : {Networks[0], Networks[1], PullUps})
        place(network, 14, [=](const PartPainter &parts) { parts.resistorNetwork(network); });
}

void CardPhotograph::placePassives()
{
    // One filter capacitor beside each filter jumper, either side of a ground run.
    for (int row = 0; row < FiltersPerColumn; ++row) {
        for (const double x : {290.0, 310.0}) {
            // The bodies reach from 284.5 to 295.5 and from 304.5 to 315.5. The traces in
            // traceCopper() stop at 285 and 295, and at 305 and 315, just inside the ends, so
            // moving a capacitor means changing those numbers too.
            const QRectF body(x - 5.5, filterRowY(row) - 3, 11, 6);
            place(body, 1.5, [=](const PartPainter &parts) { parts.smdCap(body); });
        }
    }

    const QList<QColor> brown{QColor(120, 70, 30), QColor(20, 20, 20), QColor(230, 120, 30), QColor(200, 160, 60)};
    const QList<QColor> red{QColor(190, 40, 30), QColor(190, 40, 30), QColor(120, 70, 30), QColor(200, 160, 60)};
    const QList<QColor> yellow{QColor(230, 200, 40), QColor(140, 60, 160), QColor(190, 40, 30), QColor(200, 160, 60)};
    auto resistor = [this](QPointF from, QPointF to, QList<QColor> bands) {
        // The body is 19 long while the pads lie 34 or 36 apart, so a stretch of wire shows at
        // either end.
        place(axialBody(from, to, 19, 7), 4, [=](const PartPainter &parts) { parts.resistor(from, to, bands); });
        FPads << from << to;
    };
    resistor({184, 86}, {184, 120}, brown);
    resistor({200, 86}, {200, 120}, brown);
    resistor({184, 226}, {184, 260}, red);
    resistor({200, 226}, {200, 260}, red);
    resistor({244, 470}, {280, 470}, yellow);
    resistor({244, 488}, {280, 488}, yellow);
    resistor({462, 318}, {498, 318}, brown);
    resistor({462, 334}, {498, 334}, red);

    // Four diodes side by side at x = 532, 546, 560 and 574. Their label in drawLegend() is
    // centred on 553, the middle of that row.
    for (int index = 0; index < 4; ++index) {
        const QPointF from(532 + index * 14.0, 458);
        const QPointF to(532 + index * 14.0, 490);
        place(axialBody(from, to, 13, 5.4), 4, [=](const PartPainter &parts) { parts.diode(from, to); });
        FPads << from << to;
    }

    auto ceramic = [this](QPointF centre, Qt::Orientation orientation) {
        const QSizeF size = orientation == Qt::Horizontal ? QSizeF(14, 6.4) : QSizeF(6.4, 14);
        place(roundedPath(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), 3), 7,
              [=](const PartPainter &parts) { parts.ceramicCap(centre, orientation); });
        // 5.2 is less than half the body length of 7, so both pads lie under the body.
        const QPointF lead = orientation == Qt::Horizontal ? QPointF(5.2, 0) : QPointF(0, 5.2);
        FPads << centre - lead << centre + lead;
    };
    ceramic({139, 195}, Qt::Horizontal);
    ceramic({139, 62}, Qt::Horizontal);
    ceramic({406, 162}, Qt::Vertical);
    ceramic({228, 402}, Qt::Horizontal);
    ceramic({485, 200}, Qt::Horizontal);

    auto electrolytic = [this](QPointF centre, double radius) {
        // A round footprint, so that the shadow is round as well; the overload for rectangles
        // would give it corners.
        QPainterPath circle;
        circle.addEllipse(centre, radius, radius);
        place(circle, 13, [=](const PartPainter &parts) { parts.electrolytic(centre, radius); });
    };
    electrolytic({428, 352}, 15);
    electrolytic({196, 296}, 10);
    electrolytic({24, 410}, 14);

    // Copies the seed into the callback instead of capturing this, so the part does not depend on
    // the object's address.
    place(Sticker, 0.8, [seed = FSeed](const PartPainter &parts) {
        parts.sticker(Sticker, {QStringLiteral("S/N 0871-2206"), QStringLiteral("QC  PASSED")}, seed);
    });
}

void CardPhotograph::placeRelays()
{
    for (int row = 0; row < int(RelayY.size()); ++row) {
        for (int column = 0; column < int(RelayX.size()); ++column) {
            const QRectF body = relayBody(column, row);
            place(body, 16, [=](const PartPainter &parts) {
                parts.relay(body, {QStringLiteral("DC 5V"), QStringLiteral("1A 120VAC")});
            });
        }
    }
}

QPainterPath CardPhotograph::pourArea() const
{
    // Copper stops short of the board edge and keeps clear of the screw holes.
    QPainterPath pour;
    // Goes down to -10 + 524 = 514, which is 6 above the board's lower edge, and keeps 6 free on
    // the left and right. The top starts outside the frame, so no border shows there.
    pour.addRect(QRectF(6, -10, PhotoSize.width() - 12, BoardBottom - 6 + 10));
    // Holes are cut with radius 9 + 5 = 14, which leaves a ring of 5 without copper around each
    // screw hole.
    QPainterPath holes;
    for (const QPointF &hole : MountingHoles)
        holes.addEllipse(hole, MountingHoleRadius + 5, MountingHoleRadius + 5);
    for (const QPointF &hole : LowerHoles)
        holes.addEllipse(hole, MountingHoleRadius + 5, MountingHoleRadius + 5);
    return pour.subtracted(holes);
}

QPainterPath CardPhotograph::boardOutline() const
{
    QPainterPath outline;
    // Reaches 10 past the frame on the left, right and top, which keeps those edges and their
    // shadows out of the picture. The lower edge at 520 is the one that shows.
    outline.addRect(QRectF(-10, -10, PhotoSize.width() + 20, BoardBottom + 10));
    outline.addRoundedRect(Tab, 3, 3);
    return outline.simplified();
}

void CardPhotograph::drawBoard(PcbSurface &surface) const
{
    const QPainterPath outline = boardOutline();
    // A new QImage has undefined pixels, so the first step has to cover the whole frame. The later
    // steps paint over it: edge shadow, board, fingers and at last the holes.
    surface.backdrop(QRectF(QPointF(0, 0), PhotoSize));
    surface.edgeShadow(outline);
    surface.mask(outline);
    surface.edgeFingers(Fingers, FingerCount, FingerPitch);
    for (const QPointF &hole : MountingHoles)
        surface.mountingHole(hole, MountingHoleRadius);
    for (const QPointF &hole : LowerHoles)
        surface.mountingHole(hole, MountingHoleRadius);
}

void CardPhotograph::traceCopper(CopperLayer &copper) const
{
    // Inputs: connector, resistor networks, buffers, filter jumpers.
    for (int row = 0; row < InputRows; ++row) {
        // Rows 0 to 8 go to the first network and rows 9 to 16 to pins 0 to 7 of the second, whose
        // last pin gets no input.
        const int network = row < NetworkPins ? 0 : 1;
        const QPointF target = networkPin(network, row % NetworkPins);
        copper.addTrace(route(headerPin(InputShroud, InputRows, row, 1), target, true, 0.7));
    }
    // The indices below rely on the order of dipPads(): 0 to 7 down the left side, then up the
    // right, so that 15 is opposite 0. Both chips need 16 pads.
    const QList<QPointF> u1 = PartPainter::dipPads(ChipU1);
    const QList<QPointF> u2 = PartPainter::dipPads(ChipU2);
    for (int index = 0; index < 8; ++index) {
        copper.addTrace(route(networkPin(0, index), u1[index], true));
        copper.addTrace(route(networkPin(1, index), u2[index], true));
        const int fromTop = 15 - index; // right-hand pads, from the top down
        // The bend grows from 0.15 to 0.78 with the index, so the jogs of neighbouring traces are
        // spread out and do not lie one above the other.
        copper.addTrace(route(u1[fromTop], filterPin(0, index, 0), true, 0.15 + 0.09 * index));
        copper.addTrace(route(u2[fromTop], filterPin(0, index + 8, 0), true, 0.15 + 0.09 * index));
    }

    // Filter capacitors and their ground run.
    for (int row = 0; row < FiltersPerColumn; ++row) {
        const double y = filterRowY(row);
        copper.addTrace({filterPin(0, row, 1), QPointF(285, y)});
        copper.addTrace({QPointF(295, y), QPointF(300, y)});
        copper.addTrace({filterPin(1, row, 0), QPointF(315, y)});
        copper.addTrace({QPointF(305, y), QPointF(300, y)});
    }
    // Runs past the first and last filter row (70.75 and 318.25), so every capacitor trace ending
    // at x = 300 meets it. The greater width sets it apart from the signals.
    copper.addTrace({QPointF(300, 58), QPointF(300, 332)}, 3.2);
    copper.addVia({300, 56});
    copper.addVia({300, 334});

    // Right filter column to the interface chip and the input buffer.
    const QList<QPointF> u6 = PartPainter::dipPads(ChipU6);
    for (int row = 0; row < FiltersPerColumn; ++row) {
        // The first six rows take every second lead on the chip's left side, 0 to 10. The other
        // ten take pads 0 to 9 of the second chip.
        const QPointF target = row < 6 ? plccLead(3, row * 2) : u6[row - 6];
        copper.addTrace(route(filterPin(1, row, 1), target, true, 0.3 + 0.03 * row));
    }

    // I/O connector to the interface chip, the gate and the relays.
    const QList<QPointF> u7 = PartPainter::dipPads(ChipU7);
    for (int row = 0; row < IoRows; ++row) {
        const QPointF pin = headerPin(IoShroud, IoRows, row, 0);
        if (row < PlccLeadsPerSide) {
            copper.addTrace(route(pin, plccLead(1, row), true, 0.6));
        } else if (row < 18) {
            // Rows 11 to 17 map to pads 7 to 13. The 11 matches PlccLeadsPerSide in the branch
            // above, so the two have to change together.
            copper.addTrace(route(pin, u7[7 + (row - 11)], true, 0.5));
        } else {
            // Two rows share a relay, counted from the right: row 21 gives relay 1, column 1, and
            // with the odd row's extra 10 the contact is at (468 - 18, 406) = (450, 406). Row 24
            // is relay 3, which % 3 brings back to the rightmost column.
            const int relay = (row - 18) / 2;
            const QRectF body = relayBody(2 - relay % 3, 0);
            const QPointF contact(body.right() - 8 - (row % 2) * 10, body.top() + 8);
            copper.addTrace(route(pin, contact, true, 0.2));
        }
    }
    // The pads count up on one chip and down on the other: 11 to 17 meet 6 to 0.
    for (int index = 0; index < 7; ++index)
        copper.addTrace(route(u6[10 + index + 1], u7[6 - index], true));
    for (int index = 0; index < 4; ++index)
        copper.addTrace(route(plccLead(2, index), u6[19 - index], false, 0.3));

    // Bus edge: every finger reaches a via; the interrupt lines go on to their jumpers.
    for (int index = 0; index < FingerCount; ++index) {
        copper.addTrace({QPointF(fingerX(index), Fingers.top() + 2), fingerVia(index)}, 2.4);
        copper.addVia(fingerVia(index));
    }
    // Entry i is the finger for IrqNames[i]. Values must stay below FingerCount, and the length
    // must match the names, as the loop below indexes both.
    const std::array<int, 11> irqFingers{1, 2, 4, 5, 7, 8, 10, 12, 13, 15, 16};
    for (int index = 0; index < int(IrqNames.size()); ++index) {
        // Comes up from the bus edge and so joins the lower pin; the upper pin goes to the common
        // line at y = 448.
        copper.addTrace(route(fingerVia(irqFingers[index]), irqPin(index, 1), false, 0.4));
        copper.addTrace({irqPin(index, 0), QPointF(irqPin(index, 0).x(), 448)});
    }
    // Starts at the leftmost jumper, x = 56, and runs past the last one at 211, so it joins every
    // stub drawn above before turning off at 45 degrees.
    copper.addTrace({QPointF(irqPin(0, 0).x(), 448), QPointF(226, 448), QPointF(234, 440)});
    copper.addVia({234, 440});
    const QList<QPointF> u4 = PartPainter::dipPads(ChipU4);
    for (int index = 0; index < 9; ++index)
        copper.addTrace(route(fingerVia(20 + index), u4[index], false, 0.2));

    // Address jumpers: one side to ground, the other through to the comparator underneath.
    for (int bit = FirstAddressBit; bit <= LastAddressBit; ++bit) {
        const QPointF top = addressPin(bit, 0);
        copper.addTrace({top, top - QPointF(0, 9)});
        // The via sits 10 above the pin, one further than the trace goes, so the trace ends inside
        // it.
        copper.addVia(top - QPointF(0, 10));
        copper.addTrace({addressPin(bit, 1), QPointF(addressPin(bit, 1).x(), 384)});
    }
    copper.addTrace({QPointF(addressPin(FirstAddressBit, 1).x(), 384), QPointF(226, 384), QPointF(232, 390)}, 2.6);
    copper.addVia({232, 390});

    // Relay driver outputs.
    const QList<QPointF> u3 = PartPainter::dipPads(ChipU3);
    for (int index = 0; index < 3; ++index) {
        const QPointF from = u4[17 - index];
        // The runs lie at 401, 397.8 and 394.6, in the gap between the two chips (386 to 410).
        // They end inside the first relay's footprint, so the relay hides their ends.
        const double y = 401 - index * 3.2;
        copper.addTrace(
            {from, QPointF(from.x(), y), QPointF(376, y), relayBody(0, 0).topLeft() + QPointF(8, 6 + index * 4.0)});
    }
    // Short stubs that end 12 higher, shifted sideways by -8 for the first to +7 for the last.
    for (int index = 0; index < 6; ++index)
        copper.addTrace(route(u3[10 + index], u3[10 + index] - QPointF(8 - index * 3.0, 12), false));

    // A bus from the interface chip over the filters to the input buffers.
    for (int index = 0; index < 4; ++index) {
        // Uses leads 2, 4, 6 and 8 of the top side. The further right the lead, the higher its
        // line and the further left its end, so the four nest without crossing. The first goes
        // from (436.5, 66) up to 59, over to (433.5, 56), left to 170 and down to (164, 62).
        const QPointF lead = plccLead(0, 2 + index * 2);
        const double y = 56 - index * 3.4;
        copper.addTrace({lead, QPointF(lead.x(), y + 3), QPointF(lead.x() - 3, y), QPointF(170 - index * 8, y),
                         QPointF(164 - index * 8, y + 6)});
        copper.addVia(QPointF(164 - index * 8, y + 7));
    }

    // Stray vias of the inner layers.
    for (const QPointF via : {QPointF(110, 196), QPointF(172, 196), QPointF(214, 66), QPointF(392, 160),
                              QPointF(460, 308), QPointF(370, 452), QPointF(520, 300), QPointF(40, 350),
                              QPointF(66, 430), QPointF(385, 360), QPointF(516, 60), QPointF(230, 430)})
        copper.addVia(via);
}

void CardPhotograph::drawLegend(SilkScreen &silk) const
{
    constexpr double LabelSize = 8.0;
    for (int row = 0; row < FiltersPerColumn; ++row) {
        silk.text({230, filterRowY(row)}, QStringLiteral("F%1").arg(row), LabelSize, Qt::AlignRight | Qt::AlignVCenter,
                  true);
        // The right column continues the numbering: row 0 is F16 and row 15 is F31.
        silk.text({370, filterRowY(row)}, QStringLiteral("F%1").arg(row + FiltersPerColumn), LabelSize,
                  Qt::AlignLeft | Qt::AlignVCenter, true);
    }
    silk.text({300, 46}, QStringLiteral("FILTERS"), 7.5, Qt::AlignCenter, true);

    for (int bit = FirstAddressBit; bit <= LastAddressBit; ++bit)
        silk.text({addressPin(bit, 0).x(), 341}, QStringLiteral("A%1").arg(bit), LabelSize,
                  Qt::AlignHCenter | Qt::AlignBottom, true);
    silk.text({86, AddressY}, QStringLiteral("ADDR"), LabelSize, Qt::AlignRight | Qt::AlignVCenter, true);

    for (int index = 0; index < int(IrqNames.size()); ++index)
        silk.text({irqPin(index, 0).x(), 441}, QString::fromLatin1(IrqNames[index]), LabelSize,
                  Qt::AlignHCenter | Qt::AlignBottom, true);
    silk.text({41, IrqY}, QStringLiteral("IRQ"), LabelSize, Qt::AlignRight | Qt::AlignVCenter, true);

    silk.text({39.5, 60}, QStringLiteral("J1  INPUT"), 7.5, Qt::AlignCenter, true);
    silk.text({560.5, 60}, QStringLiteral("J2  I/O"), 7.5, Qt::AlignCenter, true);

    // Maker and card name along the top.
    silk.box(QRectF(92, 14, 82, 22), 1.4);
    silk.text({133, 25}, QStringLiteral("QUENLOR"), 12.5, Qt::AlignCenter, true);
    silk.text({300, 25}, QStringLiteral("DQ-8800-RL"), 18, Qt::AlignCenter, true);
    silk.text({392, 25}, QStringLiteral("REV C"), 8, Qt::AlignLeft | Qt::AlignVCenter, true);
    silk.text({470, 25}, QStringLiteral("32 IN / 6 RLY"), 7, Qt::AlignCenter, false);

    // Outlines of the chips show past their ends, with the notch mark.
    for (const QRectF &chip : {ChipU1, ChipU2, ChipU3, ChipU4, ChipU6, ChipU7}) {
        const bool wide = chip.width() >= chip.height();
        // Stretches the outline by 4 at both ends and pulls it in by 2 along the sides. As the
        // chip is drawn later, it covers the long lines and leaves just the ends visible.
        const QRectF outline = wide ? chip.adjusted(-4, 2, 4, -2) : chip.adjusted(2, -4, -2, 4);
        silk.box(outline);
    }
    // 6 on every side clears the leads, whose trace points lie 2 outside the body.
    silk.box(ChipU5.adjusted(-6, -6, 6, 6));
    silk.box(Oscillator.adjusted(-3, -3, 3, 3));
    for (const QRectF &network : {Networks[0], Networks[1], PullUps})
        silk.box(network.adjusted(-2.5, -2.5, 2.5, 2.5));
    silk.text({153, 419}, QStringLiteral("RN3"), 7, Qt::AlignCenter, true);

    // Turned by 90 degrees to fit the narrow strip between network and chip (99 to 122). Its y is
    // the middle of the network: 78 + 117 / 2 = 136.5.
    silk.text({107, 136.5}, QStringLiteral("RN1"), 7, Qt::AlignCenter, true, -90);
    silk.text({107, 266.5}, QStringLiteral("RN2"), 7, Qt::AlignCenter, true, -90);
    silk.text({167, 195}, QStringLiteral("C1"), 7, Qt::AlignLeft | Qt::AlignVCenter, true);
    silk.text({139, 322}, QStringLiteral("U2"), 7, Qt::AlignCenter, true);
    silk.text({112, 62}, QStringLiteral("U1"), 7, Qt::AlignCenter, true);
    silk.text({456, 58}, QStringLiteral("U5"), 7, Qt::AlignCenter, true);
    silk.text({431, 311}, QStringLiteral("U6"), 7, Qt::AlignCenter, true);
    silk.text({485, 308}, QStringLiteral("U7"), 7, Qt::AlignCenter, true);
    silk.text({508, 180}, QStringLiteral("Y1"), 7, Qt::AlignCenter, true);
    silk.text({374, 369}, QStringLiteral("U3"), 7, Qt::AlignLeft | Qt::AlignVCenter, true);
    silk.text({366, 427}, QStringLiteral("U4"), 7, Qt::AlignLeft | Qt::AlignVCenter, true);
    for (int column = 0; column < int(RelayX.size()); ++column) {
        const double x = relayBody(column, 0).center().x();
        // The upper relays end at 448 and the lower ones begin at 458, so this label sits midway
        // between them. The lower row's label goes beneath its relays, which end at 508.
        silk.text({x, 453}, QStringLiteral("K%1").arg(column + 1), 6.5, Qt::AlignCenter, true);
        silk.text({x, 514}, QStringLiteral("K%1").arg(column + 4), 6.5, Qt::AlignCenter, true);
    }
    silk.text({553, 499}, QStringLiteral("D1-D4"), 6.5, Qt::AlignCenter, true);
    silk.text({262, 458}, QStringLiteral("R5 R6"), 6.5, Qt::AlignCenter, true);
    silk.text({192, 72}, QStringLiteral("R1 R2"), 6.5, Qt::AlignCenter, true);
    silk.text({192, 272}, QStringLiteral("R3 R4"), 6.5, Qt::AlignCenter, true);
    silk.text({480, 345}, QStringLiteral("R7 R8"), 6.5, Qt::AlignCenter, true);

    // Polarity marks of the electrolytics.
    silk.text({408, 338}, QStringLiteral("+"), 9, Qt::AlignCenter, true);
    // The marks must stay outside the round footprints, since the parts are drawn over the print.
    // This one is about 18 from a centre whose radius is 10.
    silk.text({181, 286}, QStringLiteral("+"), 8, Qt::AlignCenter, true);
    silk.text({6, 394}, QStringLiteral("+"), 8, Qt::AlignCenter, true);
    silk.text({24, 432}, QStringLiteral("C2"), 7, Qt::AlignCenter, true);
}
