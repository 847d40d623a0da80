#include "accessibledescription.h"

#include <QAccessible>
#include <QWidget>

#ifdef SETUP_HAVE_QTDBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

namespace {

// The connection Qt's bridge opens to the accessibility bus: an event must
// come from the application's own bus name to be taken as its object's.
const QString BridgeConnectionName = QStringLiteral("a11y");

QString AtSpiPathOf(QAccessibleInterface *iface)
{
    return QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(iface));
}

void SendDescriptionChange(QWidget *widget, const QString &description)
{
    if (!QAccessible::isActive())
        return;
    QDBusConnection bus(BridgeConnectionName);
    if (!bus.isConnected())
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface)
        return;
    QDBusMessage event = QDBusMessage::createSignal(AtSpiPathOf(iface), QStringLiteral("org.a11y.atspi.Event.Object"),
                                                    QStringLiteral("PropertyChange"));
    // kind, detail1, detail2, data, properties ("siiva{sv}")
    event << QStringLiteral("accessible-description") << 0 << 0 << QVariant::fromValue(QDBusVariant(description))
          << QVariant::fromValue(QVariantMap());
    bus.send(event);
}

} // namespace
#endif

void SetAccessibleDescription(QWidget *widget, const QString &description)
{
    // Qt reports every setting, also of the same text.
    if (!widget || widget->accessibleDescription() == description)
        return;
    widget->setAccessibleDescription(description);
#ifdef SETUP_HAVE_QTDBUS
    SendDescriptionChange(widget, description); // after Qt's own, so that readers keep this text
#endif
}
