#pragma once

#include "tform.h"

#include <QPointer>

class QStatusBar;
class TBoardHighlight;

// The always-on-top tool window in which a highlight shows its radio panel.
// Closing only hides it, so it comes back as the user left it.
class TPopupForm : public TForm
{
    Q_OBJECT

public:
    explicit TPopupForm(TBoardHighlight *highlight);
    Q_DISABLE_COPY_MOVE(TPopupForm)

    QStatusBar *PopupStatus = nullptr;

    TBoardHighlight *Highlight() const { return FHighlight; }
    bool CloseOnLeave() const { return FCloseOnLeave; }
    void SetCloseOnLeave(bool close) { FCloseOnLeave = close; }

protected:
    void ActiveChanged(bool active) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<TBoardHighlight> FHighlight;
    bool FCloseOnLeave = false;
};
