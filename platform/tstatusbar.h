#pragma once

#include <QStatusBar>

/// A status bar whose message, where wider than the bar, ends in an ellipsis
/// instead of a letter cut in half. The message itself stays whole
/// (currentMessage()), for the tool tip and the accessible name. For bars
/// that hold no widgets.
class TStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit TStatusBar(QWidget *parent);
    Q_DISABLE_COPY_MOVE(TStatusBar)

    /// The message as drawn: whole where it fits, else cut short with "…".
    QString ShownMessage() const;
    /// Where the message is drawn: Qt's own margins for a bar without widgets.
    QRect MessageRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
