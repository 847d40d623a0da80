#include "standardpc.h"

#include <QStringList>

namespace {

struct PortRow
{
    quint32 First;
    quint32 Last;
    const char *Use;
};

// The PC/AT's documented I/O port map, with the assignments its compatibles
// made common (second disk channel, sound and MIDI ports). Below 100 (hex)
// everything belongs to the main board.
const quint32 MainBoardEnd = 0x0FF;
const PortRow Ports[] = {
    {0x170, 0x177, "second hard disk controller (IDE)"},
    {0x1F0, 0x1F7, "first hard disk controller (IDE)"},
    {0x200, 0x207, "game port"},
    {0x220, 0x22F, "sound card"},
    {0x278, 0x27F, "second parallel port (LPT2)"},
    {0x2E8, 0x2EF, "fourth serial port (COM4)"},
    {0x2F8, 0x2FF, "second serial port (COM2)"},
    {0x330, 0x331, "MIDI interface"},
    {0x376, 0x376, "second hard disk controller (IDE)"},
    {0x378, 0x37F, "first parallel port (LPT1)"},
    {0x3B0, 0x3DF, "display adapter"},
    {0x3E8, 0x3EF, "third serial port (COM3)"},
    {0x3F0, 0x3F5, "floppy disk controller"},
    {0x3F6, 0x3F6, "first hard disk controller (IDE)"},
    {0x3F7, 0x3F7, "floppy disk controller"},
    {0x3F8, 0x3FF, "first serial port (COM1)"},
};

// The PC/AT's documented interrupt map, likewise; an empty entry is free.
const char *const Interrupts[16] = {
    "system timer",
    "keyboard",
    "cascade from the second interrupt controller",
    "second serial port (COM2)",
    "first serial port (COM1)",
    "second parallel port (LPT2)",
    "floppy disk controller",
    "first parallel port (LPT1)",
    "real-time clock",
    "",
    "",
    "",
    "PS/2 mouse",
    "math coprocessor",
    "first hard disk controller (IDE)",
    "second hard disk controller (IDE)",
};

const QString OnStandardPc = QStringLiteral(" on a standard PC");
const QString Free = QStringLiteral("free");

QString OnAStandardPc(const QString &use)
{
    return (use.isEmpty() ? Free : use) + OnStandardPc;
}

} // namespace

QString StandardPc::PortUse(quint32 first, quint32 last)
{
    if (first <= MainBoardEnd)
        return QStringLiteral("reserved for the main board");
    QStringList uses;
    for (const PortRow &row : Ports) {
        const QString use = QString::fromLatin1(row.Use);
        if (row.First <= last && first <= row.Last && !uses.contains(use))
            uses << use;
    }
    return OnAStandardPc(uses.join(QStringLiteral(" and ")));
}

QString StandardPc::InterruptUse(int line)
{
    if (line < 0 || line >= int(std::size(Interrupts)))
        return QString();
    return OnAStandardPc(QString::fromLatin1(Interrupts[line]));
}
