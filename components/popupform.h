#pragma once

#include "boardhighlight.h"
#include "tform.h"

#include <QPointer>

#include <functional>

class QStatusBar;

/// The always-on-top tool window in which a highlight shows its radio panel.
/// Closing only hides it, so it comes back as the user left it.
class TPopupForm : public TForm
{
    Q_OBJECT

public:
    explicit TPopupForm(TBoardHighlight *highlight);
    Q_DISABLE_COPY_MOVE(TPopupForm)

    QStatusBar *PopupStatus = nullptr;

    /// Run once, when the window manager has told the real frame after the
    /// first showing; placing the window before that could only assume one.
    std::function<void()> OnFrameKnown;

    TBoardHighlight *Highlight() const { return FHighlight; }
    bool CloseOnLeave() const { return FCloseOnLeave; }
    void SetCloseOnLeave(bool close) { FCloseOnLeave = close; }

protected:
    void ActiveChanged(bool active) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void CheckFrameKnown();
    void CloseIfLeft();

    QPointer<TBoardHighlight> FHighlight;
    bool FCloseOnLeave = false;
};
