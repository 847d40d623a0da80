/*
 * Collects traces, vias and pads, then paints over whatever the painter already holds: first the
 * pour with gaps cut around those shapes, then the traces, then the vias. The add calls just store
 * geometry, so they have to come before paint. Pads get no drawing of their own here; they only
 * push the pour back. Painting leaves the lists untouched, so the same layer can be painted again.
 */
#include "copperlayer.h"

#include <QImage>

namespace {

const QColor CopperUnderMask(42, 124, 66);
constexpr double Clearance = 1.6;
constexpr double ViaRadius = 3.0;
// A full radius, not a margin: a via is cleared to 3.0 + 1.6 = 4.6, while pads get no Clearance on
// top of this.
constexpr double PadClearanceRadius = 5.6;
constexpr double PourOpacity = 0.7;
constexpr double TraceOpacity = 0.75;

} // namespace

void CopperLayer::addTrace(const QPolygonF &path, double width)
{
    FTraces.append({path, width});
}

void CopperLayer::addVia(QPointF centre)
{
    FVias.append(centre);
}

void CopperLayer::addPad(QPointF centre)
{
    FPads.append(centre);
}

void CopperLayer::addPads(const QList<QPointF> &centres)
{
    FPads.append(centres);
}

void CopperLayer::paint(QPainter &painter, const QPainterPath &pour) const
{
    paintPour(painter, pour);
    paintTraces(painter);
    paintVias(painter);
}

void CopperLayer::paintPour(QPainter &painter, const QPainterPath &pour) const
{
    const QSize size(painter.device()->width(), painter.device()->height());
    // The gaps are erased with Clear, which wipes whatever lies under the stroke, so the pour is
    // built on its own transparent image. Done straight on the target, it would erase the picture
    // there too.
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter copper(&layer);
        copper.setRenderHint(QPainter::Antialiasing);
        copper.fillPath(pour, CopperUnderMask);
        copper.setCompositionMode(QPainter::CompositionMode_Clear);
        copper.setBrush(Qt::NoBrush);
        for (const Trace &trace : FTraces) {
            // The margin applies on both sides of the stroke: a 2.0 wide trace clears a band 5.2
            // wide.
            copper.setPen(QPen(Qt::black, trace.width + 2 * Clearance, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            copper.drawPolyline(trace.path);
        }
        copper.setPen(Qt::NoPen);
        copper.setBrush(Qt::black);
        for (const QPointF &via : FVias)
            copper.drawEllipse(via, ViaRadius + Clearance, ViaRadius + Clearance);
        for (const QPointF &pad : FPads)
            copper.drawEllipse(pad, PadClearanceRadius, PadClearanceRadius);
    }
    painter.save();
    painter.setOpacity(PourOpacity);
    painter.drawImage(0, 0, layer);
    painter.restore();
}

void CopperLayer::paintTraces(QPainter &painter) const
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setOpacity(TraceOpacity);
    for (const Trace &trace : FTraces) {
        painter.setPen(QPen(CopperUnderMask, trace.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(trace.path);
    }
    // Back to full opacity, so that the highlight's strength comes from its own alpha alone.
    painter.setOpacity(1.0);
    // Mask thins over the copper's upper edge and catches the light there.
    for (const Trace &trace : FTraces) {
        painter.setPen(QPen(QColor(130, 200, 130, 36), trace.width * 0.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(trace.path.translated(-trace.width * 0.25, -trace.width * 0.25));
    }
    painter.restore();
}

void CopperLayer::paintVias(QPainter &painter) const
{
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const QPointF &via : FVias) {
        painter.setBrush(QColor(58, 146, 74, 220));
        painter.drawEllipse(via, ViaRadius, ViaRadius);
        painter.setBrush(QColor(10, 36, 20));
        painter.drawEllipse(via, 1.3, 1.3);
    }
    painter.restore();
}
