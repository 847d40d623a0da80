#include "popupform.h"

#include "boardhighlight.h"

#include <QCursor>

TPopupForm::TPopupForm(TBoardHighlight *highlight)
    : TForm(highlight, Qt::Tool)
    , FHighlight(highlight)
{
}

void TPopupForm::ActiveChanged(bool active)
{
    if (FHighlight)
        FHighlight->SetPopupActive(active, true);
    TForm::ActiveChanged(active);
}

void TPopupForm::showEvent(QShowEvent *event)
{
    TForm::showEvent(event);
    if (FHighlight)
        FHighlight->ReportPopupState();
}

void TPopupForm::hideEvent(QHideEvent *event)
{
    TForm::hideEvent(event);
    if (FHighlight)
        FHighlight->ReportPopupState();
}

void TPopupForm::leaveEvent(QEvent *event)
{
    // Leaving towards one of its own controls or its frame is no leaving.
    if (FCloseOnLeave && !frameGeometry().contains(QCursor::pos())) {
        close();
        return;
    }
    TForm::leaveEvent(event);
}
