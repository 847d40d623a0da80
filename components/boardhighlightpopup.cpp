// The popup window of a highlight: built at the first showing, then only
// shown and hidden.
#include "boardhighlight.h"

#include "boardimage.h"
#include "component.h"
#include "popupform.h"
#include "radiopanel.h"
#include "tbutton.h"
#include "tmemo.h"
#include "tstatusbar.h"
#include "windowsystem.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>

namespace {
const int DefaultMemoHeight = 58;
const int ButtonWidth = 58;
const int ButtonHeight = 25;
const int StatusHeight = 19;

// The application's forms: not the menus' drop-downs, combo lists or tips,
// which are top-level windows too, with an empty caption and tag 0.
bool IsForm(const QWidget *window)
{
    return qobject_cast<const TForm *>(window) || qobject_cast<const QMainWindow *>(window);
}
} // namespace

void TBoardHighlight::ShowPopup()
{
    if (FPopup) {
        // A pin from an earlier showing must not carry over to a hidden popup; one still on screen
        // keeps its pin.
        if (FPopup->isHidden())
            FPinned = false;
        FPopup->show();
        FPopup->Raise();
        return;
    }
    const QWidgetList windows = ProgramWindows();
    for (const QWidget *window : windows) {
        // Caption and tag together identify a popup already built for the same subject, perhaps by
        // another highlight. FPopup then stays null, and GroupPopup looks for the window among the
        // linked highlights.
        if (IsForm(window) && window->windowTitle() == FCaptionText && Component::Tag(window) == int(FHighlightType))
            return;
    }
    BuildPopup();
}

// The order matters: the window gets its final size before its children are laid out from it, and
// the panel's old position is saved before the panel moves into the popup.
void TBoardHighlight::BuildPopup()
{
    FPopup = new TPopupForm(this);
    FPopup->setObjectName(QStringLiteral("PopupForm"));
    FPinned = false;

    int memoHeight = DefaultMemoHeight;
    int panelLeft = 0;
    int panelTop = 0;
    if (TRadioPanel *panel = FRadioPanel) {
        memoHeight = panel->MemoHeight();
        FPopup->OnActivate = panel->OnActivate;
        FPopup->OnDeactivate = panel->OnDeactivate;
        panelLeft = panel->x();
        panelTop = panel->y();
        panel->move(0, 0);
        panel->setParent(FPopup);
        // QWidget::setParent hides the widget it moves, so the panel must be shown again.
        panel->setVisible(true);
        // The 51 pixels place the memo just below the panel. With a panel 100 high and a memo of
        // 58, the client height is 209, the buttons start at 165 and the memo at 165 - 6 - 58 =
        // 101.
        FPopup->SetClientSize(panel->width(), panel->height() + memoHeight + 51);
        Anchors::Set(panel, panel->FinalAnchors());
        panel->SetInPopup();
    } else {
        FPopup->SetOuterSize(194, DefaultMemoHeight + 64 + StatusHeight);
    }

    FPopup->setWindowTitle(FCaptionText);
    FPopup->SetOuterSize(std::max(194, FPopup->Width()), std::max(122, FPopup->Height()));
    // The size as built becomes the lower limit, so resizing cannot squeeze the children into each
    // other.
    FPopup->setMinimumSize(FPopup->size());
    Component::SetTag(FPopup, int(FHighlightType));
    FPopup->SetStayOnTop(true);
    PlacePopup(panelLeft, panelTop);
    FPopup->OnClose = Bind(this, &TBoardHighlight::PopupClose);
    CreatePopupChildren(memoHeight);
    KeepPopupOnScreen();
    // Placed again with the real frame once the window manager tells it.
    FPopup->OnFrameKnown = [this, panelLeft, panelTop] {
        // The saved panel offsets are captured by value, because the panel itself now sits at 0,
        // 0. Moving comes first, since the screen check works on the resulting position.
        PlacePopup(panelLeft, panelTop);
        KeepPopupOnScreen();
    };

    FPopup->BringToFront();
    if (FRadioPanel)
        FRadioPanel->setFocus(Qt::OtherFocusReason);
    else if (auto *done = FPopup->findChild<TButton *>(QStringLiteral("DoneButton")))
        done->setFocus(Qt::OtherFocusReason);
}

void TBoardHighlight::PlacePopup(int panelLeft, int panelTop)
{
    QWidget *owner = parentWidget();
    if (!owner)
        return;
    int shiftX = 0;
    int shiftY = 0;
    if (ParentIsBoardImage()) {
        const auto *board = static_cast<const TBoardImage *>(owner);
        // Subtracting this shift opens the popup where the panel was laid out, moved by as much as
        // the board has moved since. For a board laid out at 20 and now at 120, with the panel at
        // 300, the left edge is 120 - (20 - 300) = 400.
        shiftX = board->LayoutLeft() - panelLeft;
        shiftY = board->LayoutTop() - panelTop;
    }
    if (!FRadioPanel) {
        shiftX = 0;
        // The negative shift puts a popup without a panel below its owner: an owner at 10 with
        // height 400 gives 10 + 438 = 448.
        shiftY = -(owner->height() + 38);
    }
    // The board's own left and top serve directly as screen coordinates.
    FPopup->MoveTo(owner->x() - shiftX, owner->y() - shiftY);
}

void TBoardHighlight::KeepPopupOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Only the display's width and height are used, with 0 as the near edge. On a display 1024
    // wide, a popup 194 wide at 900 would end at 1094, so it moves back to 830.
    const QRect display = screen->geometry();
    int left = FPopup->Left();
    int top = FPopup->Top();
    if (left < 0)
        left = 0;
    else if (left + FPopup->Width() > display.width())
        left = display.width() - FPopup->Width();
    if (top < 0)
        top = 0;
    else if (top + FPopup->Height() > display.height())
        top = display.height() - FPopup->Height();
    FPopup->MoveTo(left, top);
}

void TBoardHighlight::CreatePopupChildren(int memoHeight)
{
    // QWidget's width() and height() leave out the window frame, as child coordinates need.
    const int clientWidth = FPopup->width();
    const int clientHeight = FPopup->height();
    // 44 is the button height plus the status bar height, 25 + 19, so the buttons end exactly
    // where the status bar begins.
    const int buttonTop = clientHeight - 44;

    auto *status = new TStatusBar(FPopup);
    status->setObjectName(QStringLiteral("PopupStatus"));
    status->setSizeGripEnabled(false);
    status->setGeometry(0, clientHeight - StatusHeight, clientWidth, StatusHeight);
    Anchors::Set(status, akLeft | akRight | akBottom);
    FPopup->PopupStatus = status;

    auto addButton = [&](const QString &name, const QString &caption, int left, TAnchors anchors,
                         TNotifyEvent handler) {
        auto *button = new TButton(FPopup);
        button->setObjectName(name);
        button->setText(caption);
        button->setGeometry(left, buttonTop, ButtonWidth, ButtonHeight);
        Anchors::Set(button, anchors);
        button->OnClick = std::move(handler);
        return button;
    };
    addButton(QStringLiteral("PreviousButton"), tr("Previous"), 6, akLeft | akBottom,
              Bind(this, &TBoardHighlight::PreviousClick));
    addButton(QStringLiteral("NextButton"), tr("Next"), (clientWidth - ButtonWidth) / 2, akBottom,
              Bind(this, &TBoardHighlight::NextClick));
    // 64 is the button width plus a margin of 6, matching the Previous button's margin on the
    // left.
    addButton(QStringLiteral("DoneButton"), tr("Done"), clientWidth - 64, akRight | akBottom,
              Bind(this, &TBoardHighlight::DoneClick));

    auto *memo = new TMemo(FPopup);
    memo->setObjectName(QStringLiteral("StatusMemo"));
    memo->setAccessibleName(tr("%1 explanation").arg(FCaptionText));
    memo->setGeometry(6, buttonTop - 6 - memoHeight, clientWidth - 12, memoHeight);
    Anchors::Set(memo, akLeft | akTop | akRight | akBottom);
    memo->setReadOnly(true);
    memo->clear();
    if (FRadioPanel)
        memo->SetLines(FRadioPanel->Lines());
}

// Clears the group's visible traces of the popup: the menu check, the close-on-leave setting and
// the light on this highlight and its linked ones. The close action is left as it came.
void TBoardHighlight::PopupClose(QObject *, TCloseAction &)
{
    CheckMenuItem(false);
    if (FPopup)
        FPopup->SetCloseOnLeave(false);
    Unlight();
    for (TBoardHighlight *linked : LinkedHighlights())
        linked->Unlight();
}

void TBoardHighlight::DoneClick(QObject *)
{
    if (FPopup)
        FPopup->close();
}

// This highlight's own popup takes precedence, then the first one found among the linked
// highlights; null means that none has been built.
TPopupForm *TBoardHighlight::GroupPopup() const
{
    if (FPopup)
        return FPopup;
    for (const TBoardHighlight *linked : LinkedHighlights()) {
        if (linked->Popup())
            return linked->Popup();
    }
    return nullptr;
}

bool TBoardHighlight::PopupShown() const
{
    const TPopupForm *popup = GroupPopup();
    return popup && popup->isVisible();
}

bool TBoardHighlight::PopupPinned() const
{
    const TPopupForm *popup = GroupPopup();
    // PopupShown comes first because it also rules out a null popup. A hidden popup never counts
    // as pinned, and the pin is read from the highlight the popup belongs to, not from this one.
    return PopupShown() && popup->Highlight() && popup->Highlight()->Pinned();
}

void TBoardHighlight::ReportPopupState()
{
    const QList<TBoardHighlight *> group = LinkedHighlights();
    if (group.isEmpty())
        ReportOwnPopupState();
    for (TBoardHighlight *member : group)
        member->ReportOwnPopupState();
}

void TBoardHighlight::ReportOwnPopupState()
{
    QAccessible::State expanded;
    // In a state change event a set bit means that the state changed, not that it is now on. A
    // popup opening already pinned sets both bits and sends two events; a repeated report sets
    // none.
    expanded.expanded = PopupShown() != FReportedShown;
    QAccessible::State checked;
    checked.checked = PopupPinned() != FReportedPinned;
    // Remembered even while accessibility is inactive, so a screen reader started later is not
    // told of old changes.
    FReportedShown = PopupShown();
    FReportedPinned = PopupPinned();
    if (!QAccessible::isActive())
        return;
    // One event a state: Qt's bridge to the Linux accessibility bus tells only
    // one change of each event.
    for (const QAccessible::State &changed : {expanded, checked}) {
        if (changed.expanded || changed.checked) {
            QAccessibleStateChangeEvent event(this, changed);
            QAccessible::updateAccessibility(&event);
        }
    }
}
