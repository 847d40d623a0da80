#include "accessiblenotice.h"

AccessibleNotice::AccessibleNotice(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessibleNotice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(0, 0);
    hide();
}

void AccessibleNotice::Announce(const QString &text)
{
    // A reader learns of a notification from its showing, so it is hidden first.
    hide();
    setAccessibleName(text);
    show();
}
