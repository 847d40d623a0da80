#include "accessibilitybus.h"

#ifdef SETUP_HAVE_QTDBUS
#include <QCoreApplication>
#include <QDBusConnection>

#include <system_error>
#include <thread>

namespace {

std::thread &Connecting()
{
    static std::thread thread;
    return thread;
}

// Before the application object and its bus connections go.
void WaitForTheConnection()
{
    if (Connecting().joinable())
        Connecting().join();
}

} // namespace

void ConnectAccessibilityBusEarly()
{
    if (!QCoreApplication::instance() || Connecting().joinable())
        return;
    try {
        Connecting() = std::thread([] { QDBusConnection::sessionBus(); });
    } catch (const std::system_error &) {
        return; // the bridge connects by itself, later
    }
    qAddPostRoutine(WaitForTheConnection);
}
#else
void ConnectAccessibilityBusEarly()
{
}
#endif
