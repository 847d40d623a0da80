#include "silkscreen.h"

#include <QFont>
#include <QPainterPath>
#include <QTransform>

namespace {

const QColor kSilk(238, 240, 230, 235);

} // namespace

SilkScreen::SilkScreen(QPainter &painter)
    : m_painter(painter)
{
}

void SilkScreen::text(QPointF anchor, const QString &text, double pixelSize,
                      Qt::Alignment alignment, bool bold, double angle)
{
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    // Drawn large and scaled down: pixel sizes are whole numbers only.
    constexpr int kDrawnSize = 100;
    font.setPixelSize(kDrawnSize);
    font.setBold(bold);
    font.setStretch(bold ? QFont::SemiCondensed : QFont::Unstretched);

    QPainterPath drawn;
    drawn.addText(0, 0, font, text);
    const QPainterPath path = QTransform::fromScale(pixelSize / kDrawnSize, pixelSize / kDrawnSize)
                                  .map(drawn);
    const QRectF ink = path.boundingRect();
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

    m_painter.save();
    m_painter.translate(anchor);
    m_painter.rotate(angle);
    m_painter.translate(dx, dy);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(kSilk);
    m_painter.drawPath(path);
    m_painter.restore();
}

void SilkScreen::box(const QRectF &rect, double width)
{
    m_painter.save();
    m_painter.setPen(pen(width));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(rect);
    m_painter.restore();
}

QPen SilkScreen::pen(double width) const
{
    return QPen(kSilk, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}
