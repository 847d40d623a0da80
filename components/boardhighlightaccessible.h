#pragma once

#include <QAccessibleWidget>

class TBoardHighlight;

// Lets a screen reader treat a marker as a button named by its caption; its
// press opens and pins the popup as pointing at it and clicking would. It is
// expanded while the popup is shown and checked while it is pinned.
class TBoardHighlightAccessible : public QAccessibleWidget
{
public:
    explicit TBoardHighlightAccessible(TBoardHighlight *highlight);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    TBoardHighlight *Highlight() const;
};
