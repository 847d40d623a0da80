#include "tbutton.h"

#include <QShortcut>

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
