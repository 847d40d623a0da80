/*
 * Writes a hint to the popup's status bar and decides separately whether to speak it. An event
 * filter on the panel rewrites the hint on showing and cancels pending speech on hiding. Text
 * edits go through a restartable timer, whereas a chosen list item is announced directly. Both
 * Follow versions make the followed control the hint's parent, so the control pointers their
 * functions capture stay valid as long as the hint does.
 */
#include "popuphint.h"

#include "accessiblenotice.h"
#include "boardhighlight.h"
#include "popupform.h"
#include "radiopanel.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QStatusBar>

namespace {

TRadioPanel *HoldingRadioPanel(QWidget *control)
{
    for (QWidget *widget = control ? control->parentWidget() : nullptr; widget; widget = widget->parentWidget()) {
        if (auto *panel = qobject_cast<TRadioPanel *>(widget))
            return panel;
    }
    return nullptr;
}

} // namespace

PopupHint::PopupHint(QWidget *panel, Text text, QObject *parent)
    : QObject(parent)
    , FPanel(panel)
    , FText(std::move(text))
{
    if (panel)
        panel->installEventFilter(this);
    FSettle.setSingleShot(true);
    FSettle.setInterval(SettleTime);
    connect(&FSettle, &QTimer::timeout, this, &PopupHint::Announce);
}

PopupHint *PopupHint::Follow(QLineEdit *edit, EditText hint, int completeLength)
{
    TRadioPanel *panel = HoldingRadioPanel(edit);
    if (!panel || !hint)
        return nullptr;
    auto *popupHint = new PopupHint(panel, [edit, hint] { return hint(edit->text()); }, edit);
    connect(edit, &QLineEdit::textChanged, popupHint, [popupHint, completeLength](const QString &text) {
        // With a completeLength of 3, "30" waits for the pause and "300" is announced at once; 0
        // makes every change wait.
        if (completeLength > 0 && text.size() >= completeLength)
            popupHint->Announce();
        else
            popupHint->AnnounceWhenSettled();
    });
    return popupHint;
}

PopupHint *PopupHint::Follow(QComboBox *box, ChosenItem hint)
{
    TRadioPanel *panel = HoldingRadioPanel(box);
    if (!panel || !hint)
        return nullptr;
    auto text = [box, hint] {
        const int index = box->currentIndex();
        return hint(index < 0 ? QString() : box->itemText(index));
    };
    auto *popupHint = new PopupHint(panel, std::move(text), box);
    connect(box, &QComboBox::currentIndexChanged, popupHint, &PopupHint::AnnounceChange);
    return popupHint;
}

void PopupHint::Refresh()
{
    WriteBar(StatusBar());
}

void PopupHint::Announce()
{
    // Announcing now makes a pending timeout pointless, so it is cancelled.
    FSettle.stop();
    QStatusBar *bar = StatusBar();
    const QString text = WriteBar(bar);
    if (text != FSpoken)
        Speak(bar, text);
}

void PopupHint::AnnounceChange()
{
    // The old text has to be read before WriteBar replaces it. Comparing with the bar, not with
    // FSpoken, means a return to an earlier item is spoken again.
    QStatusBar *bar = StatusBar();
    // The accessible name: a status tip may have wiped the shown message.
    const QString before = bar ? bar->accessibleName() : QString();
    const QString text = WriteBar(bar);
    if (text != before)
        Speak(bar, text);
}

void PopupHint::AnnounceWhenSettled()
{
    Refresh();
    FSettle.start();
}

bool PopupHint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FPanel && event->type() == QEvent::Show)
        Refresh();
    // Nothing is spoken for a popup that closed, nor again when it reopens.
    if (watched == FPanel && event->type() == QEvent::Hide) {
        FSettle.stop();
        if (FNotice)
            FNotice->hide();
    }
    return QObject::eventFilter(watched, event);
}

QString PopupHint::WriteBar(QStatusBar *bar)
{
    if (!bar)
        return QString();
    const QString text = FText();
    if (text.isEmpty())
        return QString();
    bar->showMessage(text);
    bar->setAccessibleName(text);
    // Most hints are wider than the popup: the whole text on hover.
    bar->setToolTip(text);
    return text;
}

void PopupHint::Speak(QStatusBar *bar, const QString &text)
{
    if (!bar || !bar->isVisible() || text.isEmpty())
        return;
    if (!FNotice)
        FNotice = new AccessibleNotice(bar);
    FNotice->Announce(text);
    // Recorded after the visibility check, so a text written while the popup was hidden still
    // counts as unspoken for Announce.
    FSpoken = text;
}

QStatusBar *PopupHint::StatusBar() const
{
    // The panel must be a direct child of the popup; under any other parent there is no bar, and
    // writing and speaking do nothing.
    const auto *popup = FPanel ? qobject_cast<const TPopupForm *>(FPanel->parentWidget()) : nullptr;
    return popup ? popup->PopupStatus : nullptr;
}
