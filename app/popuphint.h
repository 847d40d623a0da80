#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QStatusBar;

// Keeps a hint in the status bar of the popup that hosts a radio panel, also
// as the bar's accessible name and tool tip. It is written again whenever the popup shows
// the panel, the first showing included, when the bar has just been built.
class PopupHint : public QObject
{
    Q_OBJECT

public:
    // The text empty: keep what the bar shows.
    using Text = std::function<QString()>;

    PopupHint(QWidget *panel, Text text, QObject *parent);
    Q_DISABLE_COPY_MOVE(PopupHint)

    // Writes the current text when the panel is in its popup.
    void Refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStatusBar *StatusBar() const;

    QPointer<QWidget> FPanel;
    Text FText;
};
