#include "setupaccessibility.h"

#include "accessiblenotice.h"
#include "boardhighlight.h"
#include "boardhighlightaccessible.h"
#include "boardimage.h"
#include "tcombobox.h"
#include "tcomboboxaccessible.h"
#include "tform.h"
#include "twojumper.h"
#include "twojumperaccessible.h"

#include <QAccessibleWidget>

namespace {

// Qt asks once per class of the object's ancestry, most derived first.
QAccessibleInterface *SetupAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TTwoJumper"))
        return new TTwoJumperAccessible(static_cast<TTwoJumper *>(object));
    if (className == QLatin1String("TBoardHighlight"))
        return new TBoardHighlightAccessible(static_cast<TBoardHighlight *>(object));
    // The photograph is a picture; its markers stay its children.
    if (className == QLatin1String("TBoardImage"))
        return new QAccessibleWidget(static_cast<TBoardImage *>(object), QAccessible::Graphic);
    if (className == QLatin1String("TComboBox"))
        return new TComboBoxAccessible(static_cast<TComboBox *>(object));
    // Qt takes a plain top-level widget for a filler; named by its caption.
    if (className == QLatin1String("TForm"))
        return new QAccessibleWidget(static_cast<TForm *>(object), QAccessible::Window);
    if (className == QLatin1String("AccessibleNotice"))
        return new QAccessibleWidget(static_cast<AccessibleNotice *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstallSetupAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(SetupAccessibleFactory);
}
