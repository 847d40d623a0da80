#include "accessibilitybus.h"

#ifdef SETUP_HAVE_QTDBUS
#include <QCoreApplication>
#include <QDBusConnection>

#include <system_error>
#include <thread>

namespace {

// Joined at the latest when the program ends: the toolkit's exit(1) on a
// lost display skips the post routine, and a thread object destroyed while
// joinable would abort the program instead.
struct ConnectingThread
{
    std::thread Thread;
    ~ConnectingThread()
    {
        if (Thread.joinable())
            Thread.join();
    }
};

std::thread &Connecting()
{
    static ConnectingThread connecting;
    return connecting.Thread;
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
    if (!QCoreApplication::instance())
        return;
    // An exit destroys statics in the reverse order of their making. The
    // toolkit keeps its bus connections in one, made at its first use: made
    // here, before the thread's record below, it goes only after the thread
    // is joined. Made by the thread, an exit while it connects (the toolkit's
    // exit(1) on a lost display) tore it down under the thread.
    QDBusConnection(QStringLiteral("setup-bus-before-thread")).isConnected();
    if (Connecting().joinable())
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
