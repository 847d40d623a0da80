#pragma once

#include <QAccessibleWidget>

class QComboBox;

// Qt's own combo box interface names the box by its current text on Linux,
// so a screen reader hears "IRQ5" where it should hear what the box is for.
// This one keeps the accessible name as the name and the current text as the
// value; its children (the list, and the edit of an editable box) and its
// actions are Qt's.
class TComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit TComboBoxAccessible(QComboBox *combo);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QComboBox *ComboBox() const;
    QList<QWidget *> Children() const;
};
