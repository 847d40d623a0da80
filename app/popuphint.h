#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class AccessibleNotice;
class QStatusBar;

// Keeps a hint in the status bar of the popup that hosts a radio panel, also
// as the bar's accessible name and tool tip. It is written again whenever the popup shows
// the panel, the first showing included, when the bar has just been built.
// A changed hint can also be spoken: screen readers do not watch the bar, so
// it is announced as the bar's notification.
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
    // Refreshes, and has screen readers speak the text when it is not the
    // one spoken last and the popup is on screen.
    void Announce();
    // Refreshes, and has screen readers speak the text when it differs from
    // what the bar showed and the popup is on screen.
    void AnnounceChange();
    // Refreshes now and announces once nothing called this for SettleTime, so
    // a person typing hears the hint of what they stopped at.
    void AnnounceWhenSettled();

    static constexpr int SettleTime = 1500; // ms

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStatusBar *StatusBar() const;
    // The text written, empty when there is no bar or no text.
    QString WriteBar(QStatusBar *bar);
    void Speak(QStatusBar *bar, const QString &text);

    QPointer<QWidget> FPanel;
    Text FText;
    QTimer FSettle;
    QString FSpoken;
    QPointer<AccessibleNotice> FNotice;
};
