#pragma once

#include <QEvent>
#include <QtGlobal>

// Asks a board image to open its first highlight's popup and keep it open, as
// if the mouse had entered, clicked and left that highlight. Sent
// synchronously (QCoreApplication::sendEvent) by the Help window's Start button.
class TShowFirstHighlightEvent : public QEvent
{
public:
    // The number the component set has always used for this message.
    static constexpr QEvent::Type WM_SHOWFIRSTHIGHLIGHT = QEvent::Type(0x4A2);

    explicit TShowFirstHighlightEvent(quintptr wParam = 0, qintptr lParam = 0)
        : QEvent(WM_SHOWFIRSTHIGHLIGHT)
        , WParam(wParam)
        , LParam(lParam)
    {
    }

    quintptr WParam;
    qintptr LParam;
};
