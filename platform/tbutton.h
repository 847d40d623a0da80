#pragma once

#include "events.h"

#include <QPushButton>

class QShortcut;

/// A push button whose OnClick is an assignable event, pressed by Enter when it
/// has the focus or is the window's Default button, and by Esc when it is its
/// Cancel button.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TButton(QWidget *parent);
    Q_DISABLE_COPY_MOVE(TButton)

    bool Default() const { return FDefault != nullptr; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return FCancel != nullptr; }
    void SetCancel(bool isCancel);

    TNotifyEvent OnClick;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QShortcut *MakeShortcut(const QList<QKeySequence> &keys);

    QShortcut *FDefault = nullptr;
    QShortcut *FCancel = nullptr;
};
