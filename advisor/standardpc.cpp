/*
 * Looks up what a standard PC keeps at a port block or on an interrupt line and words it as a
 * translated phrase. Both lookups read constant tables of untranslated text, translate the entries
 * they hit and pass the result to OnAStandardPc, where an empty text becomes "free". No state is
 * kept, so the phrase follows the translation in force at the call.
 */
#include "standardpc.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

struct PortRow
{
    // Both bounds belong to the range, so a single port has First equal to Last.
    quint32 First;
    quint32 Last;
    const char *Use;
};

// The PC/AT's documented I/O port map, with the assignments its compatibles
// made common (second disk channel, sound and MIDI ports). Below 100 (hex)
// everything belongs to the main board.
const quint32 MainBoardEnd = 0x0FF;
// PortUse lists its hits in row order, so the order here is the order in the phrase. A device with
// separate ranges repeats the same text in each row, which lets PortUse name it once.
const PortRow Ports[] = {
    {0x170, 0x177, QT_TRANSLATE_NOOP("StandardPc", "second hard disk controller (IDE)")},
    {0x1F0, 0x1F7, QT_TRANSLATE_NOOP("StandardPc", "first hard disk controller (IDE)")},
    {0x200, 0x207, QT_TRANSLATE_NOOP("StandardPc", "game port")},
    {0x220, 0x22F, QT_TRANSLATE_NOOP("StandardPc", "sound card")},
    {0x278, 0x27F, QT_TRANSLATE_NOOP("StandardPc", "second parallel port (LPT2)")},
    {0x2E8, 0x2EF, QT_TRANSLATE_NOOP("StandardPc", "fourth serial port (COM4)")},
    {0x2F8, 0x2FF, QT_TRANSLATE_NOOP("StandardPc", "second serial port (COM2)")},
    {0x330, 0x331, QT_TRANSLATE_NOOP("StandardPc", "MIDI interface")},
    {0x376, 0x376, QT_TRANSLATE_NOOP("StandardPc", "second hard disk controller (IDE)")},
    {0x378, 0x37F, QT_TRANSLATE_NOOP("StandardPc", "first parallel port (LPT1)")},
    {0x3B0, 0x3DF, QT_TRANSLATE_NOOP("StandardPc", "display adapter")},
    {0x3E8, 0x3EF, QT_TRANSLATE_NOOP("StandardPc", "third serial port (COM3)")},
    {0x3F0, 0x3F5, QT_TRANSLATE_NOOP("StandardPc", "floppy disk controller")},
    {0x3F6, 0x3F6, QT_TRANSLATE_NOOP("StandardPc", "first hard disk controller (IDE)")},
    {0x3F7, 0x3F7, QT_TRANSLATE_NOOP("StandardPc", "floppy disk controller")},
    {0x3F8, 0x3FF, QT_TRANSLATE_NOOP("StandardPc", "first serial port (COM1)")},
};

// The PC/AT's documented interrupt map, likewise; an empty entry is free.
const char *const Interrupts[16] = {
    QT_TRANSLATE_NOOP("StandardPc", "system timer"),
    QT_TRANSLATE_NOOP("StandardPc", "keyboard"),
    QT_TRANSLATE_NOOP("StandardPc", "cascade from the second interrupt controller"),
    QT_TRANSLATE_NOOP("StandardPc", "second serial port (COM2)"),
    QT_TRANSLATE_NOOP("StandardPc", "first serial port (COM1)"),
    QT_TRANSLATE_NOOP("StandardPc", "second parallel port (LPT2)"),
    QT_TRANSLATE_NOOP("StandardPc", "floppy disk controller"),
    QT_TRANSLATE_NOOP("StandardPc", "first parallel port (LPT1)"),
    QT_TRANSLATE_NOOP("StandardPc", "real-time clock"),
    "",
    "",
    "",
    QT_TRANSLATE_NOOP("StandardPc", "PS/2 mouse"),
    QT_TRANSLATE_NOOP("StandardPc", "math coprocessor"),
    QT_TRANSLATE_NOOP("StandardPc", "first hard disk controller (IDE)"),
    QT_TRANSLATE_NOOP("StandardPc", "second hard disk controller (IDE)"),
};

// The context must match the one in the tables' QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation.
QString Translated(const char *text)
{
    return QCoreApplication::translate("StandardPc", text);
}

QString OnAStandardPc(const QString &use)
{
    return QCoreApplication::translate("StandardPc", "%1 on a standard PC")
        .arg(use.isEmpty() ? QCoreApplication::translate("StandardPc", "free") : use);
}

} // namespace

QString StandardPc::PortUse(quint32 first, quint32 last)
{
    // The start of the block alone decides here; the table is not consulted for such a block.
    if (first <= MainBoardEnd)
        return QCoreApplication::translate("StandardPc", "reserved for the main board");
    QStringList uses;
    for (const PortRow &row : Ports) {
        const QString use = Translated(row.Use);
        // Two inclusive ranges overlap when each starts no later than the other ends. For 3F0-3FF
        // this hits four rows, but the floppy controller's second row is dropped as a repeat,
        // leaving the floppy, first hard disk and first serial port texts.
        if (row.First <= last && first <= row.Last && !uses.contains(use))
            uses << use;
    }
    QString joined;
    for (const QString &use : std::as_const(uses))
        joined = joined.isEmpty() ? use : QCoreApplication::translate("StandardPc", "%1 and %2").arg(joined, use);
    // Without a hit the joined text is still empty and the block reads as free.
    return OnAStandardPc(joined);
}

QString StandardPc::InterruptUse(int line)
{
    // An empty result means there is no such line, which ConflictHints::InterruptHint words
    // differently from a free one.
    if (line < 0 || line >= int(std::size(Interrupts)))
        return QString();
    return OnAStandardPc(*Interrupts[line] ? Translated(Interrupts[line]) : QString());
}
