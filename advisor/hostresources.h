#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

/// What this computer says holds the legacy I/O ports and interrupt lines, from
/// the kernel's listings (/proc/ioports, /proc/interrupts on Linux). A listing
/// is read when asked and at most once a second. A missing or unreadable
/// listing, and the all-zero port listing that unprivileged readers get, tell
/// nothing.
class HostResources
{
public:
    /// Milliseconds on a steady clock.
    using Clock = std::function<qint64()>;

    HostResources();
    /// Other listings and another clock, for tests.
    HostResources(QString ioportsPath, QString interruptsPath, Clock clock);

    /// The first few names that hold any of the ports first to last.
    QStringList PortUsers(quint32 first, quint32 last);
    /// The first few names on a legacy interrupt line (0 to 15).
    QStringList InterruptUsers(int line);

    struct PortRange
    {
        quint32 First = 0;
        quint32 Last = 0;
        QString Name;
    };
    static const int LegacyLines = 16;
    using LineUsers = std::array<QStringList, LegacyLines>;

    /// The innermost ranges below 400 (hex); none from an all-zero listing.
    static QList<PortRange> ParseIoports(const QByteArray &listing);
    /// The users of each legacy line: XT-PIC numbers and the IO-APIC pins of
    /// edge-triggered lines.
    static LineUsers ParseInterrupts(const QByteArray &listing);

private:
    struct Listing
    {
        QString Path;
        std::optional<qint64> ReadAt;
    };
    /// The listing's text when it is due for a read, else nothing.
    std::optional<QByteArray> ReadIfDue(Listing &listing);

    Listing FIoports;
    Listing FInterrupts;
    Clock FClock;
    QList<PortRange> FPorts;
    LineUsers FLines;
};
