#include "popupform.h"

#include "boardhighlight.h"

#include <QTimer>

TPopupForm::TPopupForm(TBoardHighlight *highlight)
    : TForm(highlight, Qt::Tool)
    , FHighlight(highlight)
{
    // Let go before the highlight is half gone: a form kept inside the main
    // window is hidden when its owner goes, and hiding reports to the owner.
    connect(highlight, &QObject::destroyed, this, [this] { FHighlight = nullptr; });
}

void TPopupForm::ActiveChanged(bool active)
{
    if (FHighlight)
        FHighlight->SetPopupActive(active, true);
    TForm::ActiveChanged(active);
}

void TPopupForm::hideEvent(QHideEvent *event)
{
    TForm::hideEvent(event);
    if (FHighlight)
        FHighlight->ReportPopupState();
}

void TPopupForm::leaveEvent(QEvent *event)
{
    TForm::leaveEvent(event);
    // Leaving towards one of its own controls or its frame is no leaving:
    // decided once the enter event of where the pointer went has come.
    if (FCloseOnLeave)
        QTimer::singleShot(0, this, &TPopupForm::CloseIfLeft);
}

void TPopupForm::CloseIfLeft()
{
    if (FCloseOnLeave && isVisible() && !PointerInside())
        close();
}

void TPopupForm::showEvent(QShowEvent *event)
{
    TForm::showEvent(event);
    if (FHighlight)
        FHighlight->ReportPopupState();
    // The show event comes before the window is on the screen. Once the frame
    // is known, a later showing has nothing to wait for.
    if (OnFrameKnown)
        QTimer::singleShot(0, this, &TPopupForm::CheckFrameKnown);
}

void TPopupForm::moveEvent(QMoveEvent *event)
{
    TForm::moveEvent(event);
    CheckFrameKnown();
}

void TPopupForm::resizeEvent(QResizeEvent *event)
{
    TForm::resizeEvent(event);
    CheckFrameKnown();
}

void TPopupForm::CheckFrameKnown()
{
    if (!OnFrameKnown || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - size();
    // Not framed yet: a window manager tells the frame after mapping, and
    // on the way the window system may report a frame smaller than the window.
    if (frame.isNull() || !frame.isValid())
        return;
    const auto handler = std::move(OnFrameKnown);
    OnFrameKnown = nullptr;
    if (frame != AssumedFrame)
        handler();
}
