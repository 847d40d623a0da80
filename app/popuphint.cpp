#include "popuphint.h"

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

bool PopupHint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FPanel && event->type() == QEvent::Show)
        Refresh();
    return QObject::eventFilter(watched, event);
}

QStatusBar *PopupHint::StatusBar() const
{
    const auto *popup = FPanel ? qobject_cast<const TPopupForm *>(FPanel->parentWidget()) : nullptr;
    return popup ? popup->PopupStatus : nullptr;
}
