#include "popuphint.h"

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
}

PopupHint *PopupHint::Follow(QLineEdit *edit, EditText hint)
{
    TRadioPanel *panel = HoldingRadioPanel(edit);
    if (!panel || !hint)
        return nullptr;
    auto *popupHint = new PopupHint(panel, [edit, hint] { return hint(edit->text()); }, edit);
    connect(edit, &QLineEdit::textChanged, popupHint, &PopupHint::Refresh);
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
    connect(box, &QComboBox::currentIndexChanged, popupHint, &PopupHint::Refresh);
    return popupHint;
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
