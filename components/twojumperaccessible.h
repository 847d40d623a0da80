#pragma once

#include <QAccessibleWidget>

class TTwoJumper;

// Lets a screen reader treat a jumper picture as a check box: checked while
// the jumper is closed, toggled by its press or toggle action.
class TTwoJumperAccessible : public QAccessibleWidget
{
public:
    explicit TTwoJumperAccessible(TTwoJumper *jumper);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    TTwoJumper *Jumper() const;
};
