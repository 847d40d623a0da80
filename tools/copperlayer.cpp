#include "copperlayer.h"

#include <QImage>

namespace {

const QColor kCopperUnderMask(42, 124, 66);
constexpr double kClearance = 1.6;
constexpr double kViaRadius = 3.0;
constexpr double kPadClearanceRadius = 5.6;
constexpr double kPourOpacity = 0.7;
constexpr double kTraceOpacity = 0.75;

} // namespace

void CopperLayer::addTrace(const QPolygonF &path, double width)
{
    m_traces.append({path, width});
}

void CopperLayer::addVia(QPointF centre)
{
    m_vias.append(centre);
}

void CopperLayer::addPad(QPointF centre)
{
    m_pads.append(centre);
}

void CopperLayer::addPads(const QList<QPointF> &centres)
{
    m_pads.append(centres);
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
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter copper(&layer);
        copper.setRenderHint(QPainter::Antialiasing);
        copper.fillPath(pour, kCopperUnderMask);
        copper.setCompositionMode(QPainter::CompositionMode_Clear);
        copper.setBrush(Qt::NoBrush);
        for (const Trace &trace : m_traces) {
            copper.setPen(QPen(Qt::black, trace.width + 2 * kClearance, Qt::SolidLine, Qt::RoundCap,
                               Qt::RoundJoin));
            copper.drawPolyline(trace.path);
        }
        copper.setPen(Qt::NoPen);
        copper.setBrush(Qt::black);
        for (const QPointF &via : m_vias)
            copper.drawEllipse(via, kViaRadius + kClearance, kViaRadius + kClearance);
        for (const QPointF &pad : m_pads)
            copper.drawEllipse(pad, kPadClearanceRadius, kPadClearanceRadius);
    }
    painter.save();
    painter.setOpacity(kPourOpacity);
    painter.drawImage(0, 0, layer);
    painter.restore();
}

void CopperLayer::paintTraces(QPainter &painter) const
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setOpacity(kTraceOpacity);
    for (const Trace &trace : m_traces) {
        painter.setPen(QPen(kCopperUnderMask, trace.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(trace.path);
    }
    painter.setOpacity(1.0);
    // Mask thins over the copper's upper edge and catches the light there.
    for (const Trace &trace : m_traces) {
        painter.setPen(QPen(QColor(130, 200, 130, 36), trace.width * 0.4, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawPolyline(trace.path.translated(-trace.width * 0.25, -trace.width * 0.25));
    }
    painter.restore();
}

void CopperLayer::paintVias(QPainter &painter) const
{
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const QPointF &via : m_vias) {
        painter.setBrush(QColor(58, 146, 74, 220));
        painter.drawEllipse(via, kViaRadius, kViaRadius);
        painter.setBrush(QColor(10, 36, 20));
        painter.drawEllipse(via, 1.3, 1.3);
    }
    painter.restore();
}
