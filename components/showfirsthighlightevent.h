#pragma once

#include <QEvent>

// Asks a board image to demonstrate its first highlight, as the Help window's
// Start button does.
class TShowFirstHighlightEvent : public QEvent
{
public:
    static constexpr QEvent::Type WM_SHOWFIRSTHIGHLIGHT = QEvent::Type(0x4A2);

    explicit TShowFirstHighlightEvent(int wParam = 0, long lParam = 0)
        : QEvent(WM_SHOWFIRSTHIGHLIGHT)
        , WParam(wParam)
        , LParam(lParam)
    {
    }

    int WParam;
    long LParam;
};
