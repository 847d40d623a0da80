/*
 * Describes a combo box to assistive technology by asking the live widget on every call, with no
 * state of its own. Children() is the one list behind childCount, child and indexOfChild, which
 * keeps their numbering consistent.
 */
#include "tcomboboxaccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

TComboBoxAccessible::TComboBoxAccessible(QComboBox *combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox)
{
}

QComboBox *TComboBoxAccessible::ComboBox() const
{
    return static_cast<QComboBox *>(widget());
}

// A box named "Port" that shows "IRQ5" answers "Port" for Name and "IRQ5" for Value.
QString TComboBoxAccessible::text(QAccessible::Text t) const
{
    const QString value = ComboBox()->currentText();
    if (t == QAccessible::Value)
        return value;
    const QString own = QAccessibleWidget::text(t);
    // Without a name of its own the box is still known by what it shows.
    return t == QAccessible::Name && own.isEmpty() ? value : own;
}

QAccessible::State TComboBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = ComboBox()->view() && ComboBox()->view()->isVisible();
    state.editable = ComboBox()->isEditable();
    return state;
}

// The order sets the child indexes: with both present, the list is 0 and the edit field is 1.
QList<QWidget *> TComboBoxAccessible::Children() const
{
    QList<QWidget *> children;
    if (ComboBox()->view())
        children << ComboBox()->view();
    if (ComboBox()->lineEdit())
        children << ComboBox()->lineEdit();
    return children;
}

int TComboBoxAccessible::childCount() const
{
    return int(Children().size());
}

QAccessibleInterface *TComboBoxAccessible::child(int index) const
{
    const QList<QWidget *> children = Children();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
}

int TComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // A null interface, or one whose object is not a child listed above, gives -1.
    return child ? int(Children().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
}

QStringList TComboBoxAccessible::actionNames() const
{
    return {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()};
}

void TComboBoxAccessible::doAction(const QString &actionName)
{
    const bool opens = actionName == QAccessibleActionInterface::showMenuAction()
                       || actionName == QAccessibleActionInterface::pressAction();
    if (!opens) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Both action names toggle: they close a list that is already open.
    if (ComboBox()->view()->isVisible())
        ComboBox()->hidePopup();
    else
        ComboBox()->showPopup();
}
