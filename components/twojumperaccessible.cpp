/*
 * Presents a jumper to assistive technology as a check box, adding a fallback name, the checked
 * state and two actions to what the base class supplies. It keeps no state of its own: each query
 * reads the jumper, and an action goes through the jumper's Click().
 */
#include "twojumperaccessible.h"

#include "twojumper.h"

TTwoJumperAccessible::TTwoJumperAccessible(TTwoJumper *jumper)
    : QAccessibleWidget(jumper, QAccessible::CheckBox)
{
}

TTwoJumper *TTwoJumperAccessible::Jumper() const
{
    // The cast holds because the constructor accepts nothing but a TTwoJumper.
    return static_cast<TTwoJumper *>(widget());
}

QString TTwoJumperAccessible::text(QAccessible::Text t) const
{
    QString value = QAccessibleWidget::text(t);
    // A nameless jumper still says what it is.
    if (t == QAccessible::Name && value.isEmpty())
        value = TTwoJumper::tr("Jumper");
    return value;
}

QAccessible::State TTwoJumperAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Jumper()->Closed();
    return state;
}

QStringList TTwoJumperAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames()
        << QAccessibleActionInterface::toggleAction() << QAccessibleActionInterface::pressAction();
}

void TTwoJumperAccessible::doAction(const QString &actionName)
{
    // Both names lead to one Click(), so either also runs a parent panel's radio pass and raises
    // OnClick, as the mouse does.
    const bool toggles = actionName == QAccessibleActionInterface::toggleAction()
                         || actionName == QAccessibleActionInterface::pressAction();
    if (!toggles) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // A disabled jumper ignores the mouse, so it ignores a screen reader too.
    if (widget()->isEnabled())
        Jumper()->Click();
}
