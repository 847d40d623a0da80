#pragma once

#include <QWidget>

// An object of no size that screen readers take for a notification: each
// Announce shows it anew with the text as its name, and a reader speaks it
// wherever the focus is (Orca presents a notification when it is shown). Put
// inside a status bar, it is the bar's news. Hide it when its window closes:
// shown again with the window, it would be spoken again. Its role comes from
// the setup accessibility factory.
class AccessibleNotice : public QWidget
{
    Q_OBJECT

public:
    explicit AccessibleNotice(QWidget *parent);
    Q_DISABLE_COPY_MOVE(AccessibleNotice)

    void Announce(const QString &text);
};
