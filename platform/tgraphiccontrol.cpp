#include "tgraphiccontrol.h"

#include "tapplication.h"

#include <QMouseEvent>

TGraphicControl::TGraphicControl(QWidget *parent)
    : QWidget(parent)
{
}

void TGraphicControl::mousePressEvent(QMouseEvent *event)
{
    FPressed = event->button() == Qt::LeftButton;
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    FPressed = false;
    if (!click)
        return;
    // Reported here: an exception unwinding through Qt's event delivery
    // would leak the event copies Qt made on the way.
    try {
        Click();
    } catch (...) {
        TApplication::HandleException(this);
    }
}

void TGraphicControl::mouseDoubleClickEvent(QMouseEvent *)
{
    FPressed = false;
}
