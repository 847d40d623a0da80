/*
 * Paints the status bar's message itself so that it can be elided. ShownMessage() cuts the text to
 * the width of MessageRect(), the same rectangle paintEvent() draws in; an empty message is left
 * to Qt's own painting.
 */
#include "tstatusbar.h"

#include <QPainter>
#include <QStyleOption>

TStatusBar::TStatusBar(QWidget *parent)
    : QStatusBar(parent)
{
}

QRect TStatusBar::MessageRect() const
{
    // As QStatusBar places its message: 6 pixels in, 12 from the right end.
    return QRect(6, 0, width() - 18, height());
}

QString TStatusBar::ShownMessage() const
{
    // A bar 300 pixels wide leaves 282 for the text.
    return fontMetrics().elidedText(currentMessage(), Qt::ElideRight, MessageRect().width());
}

void TStatusBar::paintEvent(QPaintEvent *event)
{
    if (currentMessage().isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    painter.setPen(palette().windowText().color());
    painter.drawText(MessageRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, ShownMessage());
}
