#include "tbutton.h"

#include <QKeyEvent>
#include <QShortcut>

namespace {

bool IsEnter(const QKeyEvent *event)
{
    const bool enterKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    return enterKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

TButton::TButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        // A copy: the handler may give the button another one (Start becomes Stop).
        if (const auto handler = OnClick)
            handler(this);
    });
}

bool TButton::event(QEvent *event)
{
    // The focused button keeps Enter from the window's Default button.
    if (event->type() == QEvent::ShortcutOverride && IsEnter(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QPushButton::event(event);
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    // Qt presses only default buttons on Enter; here, as on the platform the
    // windows come from, Enter presses the focused button just like Space.
    if (IsEnter(event)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QShortcut *TButton::MakeShortcut(const QList<QKeySequence> &keys)
{
    auto *shortcut = new QShortcut(window());
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
        if (isVisible() && isEnabled())
            click();
    });
    return shortcut;
}

void TButton::SetDefault(bool isDefault)
{
    if (isDefault == Default())
        return;
    delete FDefault;
    FDefault = isDefault ? MakeShortcut({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) : nullptr;
    setDefault(isDefault);
}

void TButton::SetCancel(bool isCancel)
{
    if (isCancel == Cancel())
        return;
    delete FCancel;
    FCancel = isCancel ? MakeShortcut({QKeySequence(Qt::Key_Escape)}) : nullptr;
}
