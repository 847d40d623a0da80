#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class AccessibleNotice;
class QComboBox;
class QLineEdit;
class QStatusBar;

/// Keeps a hint in the status bar of the popup that hosts a radio panel, also
/// as the bar's accessible name and tool tip. It is written again whenever the
/// popup shows the panel, the first showing included, and whenever the host
/// calls Refresh. The text comes from the host: the component set knows
/// nothing of what a hint says (the conflict advisor writes the usual ones).
/// A changed hint can also be spoken: screen readers do not watch the bar, so
/// it is announced as the bar's notification.
class PopupHint : public QObject
{
    Q_OBJECT

public:
    /// The hint's text; an empty text keeps what the bar shows.
    using Text = std::function<QString()>;
    /// The hint for what an edit box shows: its text.
    using EditText = std::function<QString(const QString &text)>;
    /// The hint for what a drop-down list shows: the chosen item's text, empty
    /// when no item is chosen (typed text).
    using ChosenItem = std::function<QString(const QString &item)>;

    /// A hint for `panel`, owned by `parent`.
    PopupHint(QWidget *panel, Text text, QObject *parent);
    Q_DISABLE_COPY_MOVE(PopupHint)

    /// A hint that follows every change of `edit`'s text, in the popup of the
    /// radio panel that holds the edit box. Owned by the edit box; none when
    /// the edit box is on no radio panel. A changed hint is spoken once the
    /// text is complete: `completeLength` characters long, or after a pause
    /// in typing (SettleTime), so a person typing hears one hint, not one a key.
    static PopupHint *Follow(QLineEdit *edit, EditText hint, int completeLength = 0);
    /// A hint that follows every change of `box`'s chosen item, in the popup
    /// of the radio panel that holds the box, and is spoken when it changes.
    /// Owned by the box; none when the box is on no radio panel.
    static PopupHint *Follow(QComboBox *box, ChosenItem hint);

    /// Writes the current text when the panel is in its popup.
    void Refresh();
    /// Refreshes, and has screen readers speak the text when it is not the
    /// one spoken last and the popup is on screen.
    void Announce();
    /// Refreshes, and has screen readers speak the text when it differs from
    /// what the bar showed and the popup is on screen.
    void AnnounceChange();
    /// Refreshes now and announces once nothing called this for SettleTime.
    void AnnounceWhenSettled();

    static constexpr int SettleTime = 1500; ///< milliseconds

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
