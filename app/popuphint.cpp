/*
 * Shows a panel's hint in its popup's status bar and passes it to screen readers. Refresh writes
 * the bar; Announce does so too and then speaks the text unless it was the last one spoken.
 * AnnounceWhenSettled restarts a single-shot timer that ends in Announce.
 */
#include "popuphint.h"

#include "accessiblenotice.h"
#include "boardhighlight.h"
#include "popupform.h"

#include <QEvent>
#include <QStatusBar>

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

void PopupHint::Refresh()
{
    QStatusBar *bar = StatusBar();
    if (!bar)
        return;
    const QString text = FText();
    if (text.isEmpty())
        return;
    bar->showMessage(text);
    bar->setAccessibleName(text);
    // Most hints are wider than the popup: the whole text on hover.
    bar->setToolTip(text);
}

void PopupHint::Announce()
{
    // A pending timer would only announce the same hint again.
    FSettle.stop();
    Refresh();
    QStatusBar *bar = StatusBar();
    if (!bar || !bar->isVisible())
        return;
    const QString text = FText();
    if (text.isEmpty() || text == FSpoken)
        return;
    if (!FNotice)
        FNotice = new AccessibleNotice(bar);
    FNotice->Announce(text);
    FSpoken = text;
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
    // Nothing is spoken for a popup that closed.
    if (watched == FPanel && event->type() == QEvent::Hide)
        FSettle.stop();
    // The events are only observed: the panel still receives them.
    return QObject::eventFilter(watched, event);
}

QStatusBar *PopupHint::StatusBar() const
{
    // The panel must sit directly in a popup; anywhere else there is no bar, and callers do
    // nothing.
    const auto *popup = FPanel ? qobject_cast<const TPopupForm *>(FPanel->parentWidget()) : nullptr;
    return popup ? popup->PopupStatus : nullptr;
}
