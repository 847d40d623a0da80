/*
 * Tests the texts that tell a user which ports and interrupt line a card takes, whether a standard
 * PC uses them and what holds them on this computer. The first group asks ConflictHints directly,
 * with listing files chosen by each test and a clock that moves only when the test moves it. One
 * test feeds interrupt listings straight to HostResources::ParseInterrupts. The popup tests then
 * drive real forms by typing, clicking and hovering, and read the hint from the popup's status
 * bar. There the order matters: the popup must be open and active before its status bar can be
 * read.
 */
#include "analogform.h"
#include "boardhighlight.h"
#include "conflicthints.h"
#include "hexaddress.h"
#include "popupform.h"
#include "popuphint.h"
#include "tcombobox.h"
#include "tedit.h"
#include "template.h"
#include "testmain.h"
#include "twojumper.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

// Listings under tests/fixtures/proc: a desktop PC's (ports and interrupts
// from two machines of the IO-APIC-edge era), this project's virtual
// machine's, the same machine's ports as an unprivileged user reads them, an
// empty file, and files cut off in mid-line.
QString Listing(const QString &name)
{
    // An empty name gives a null path instead of the fixture folder itself. QFINDTESTDATA also
    // gives an empty string when it finds no such fixture, so a misspelt name shows up as a hint
    // without any user rather than as an error here.
    return name.isEmpty() ? QString() : QFINDTESTDATA(QStringLiteral("fixtures/proc/") + name);
}

// Hints from these listings with a clock that only the test moves.
struct HintsFrom
{
    // Milliseconds, declared before hints so that it is initialised by the time the clock can
    // first be called. Members are built in declaration order, whatever the constructor's list
    // says.
    qint64 now = 0;
    ConflictHints hints;

    // The clock captures this, so an object must stay where it was built: a copy's hints would go
    // on reading the now of the original. The tests therefore keep it as a local variable and
    // change now in place.
    HintsFrom(const QString &ioports, const QString &interrupts)
        : hints(HostResources(ioports, interrupts, [this] { return now; }))
    {
    }
};

// A path that cannot be opened. Hints built on it come from the standard PC table alone, which
// keeps the expected texts the same on every machine that runs the tests.
const QString Missing = QStringLiteral("/nonexistent/proc/listing");

// Joins numbered copies of the pattern, counting from 0. Every % in a copy becomes its number, so
// " 3%: dev%" yields " 30: dev0", " 31: dev1" and so on. A pattern without % is simply repeated.
QByteArray Repeat(const QByteArray &pattern, int times)
{
    // replace() changes its object in place, hence the fresh copy for each round: otherwise the
    // first round would use up the % and all lines would be numbered 0.
    QByteArray text;
    for (int i = 0; i < times; ++i)
        text += QByteArray(pattern).replace("%", QByteArray::number(i));
    return text;
}

// Replaces the whole content, so writing an empty array empties an existing file. A partial write
// counts as failure. The file is closed on return, which flushes it before the caller asks for a
// hint.
bool Write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Hovers the marker and waits for its popup to take the keyboard.
QStatusBar *HoverStatus(TBoardHighlight *highlight)
{
    // Without an active window, key presses sent later could miss their control. Null comes back
    // when there is no popup or it does not become active in time, so callers check the result
    // before they use it.
    highlight->MouseEnter(0);
    TPopupForm *popup = highlight->Popup();
    return popup && QTest::qWaitForWindowActive(popup) ? popup->PopupStatus : nullptr;
}


} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the slot of the same name without that ending, which then runs once for each row.
class TestConflictHints : public QObject
{
    Q_OBJECT

private slots:
    void addressOnAStandardPc_data();
    void addressOnAStandardPc();
    void interruptOnAStandardPc_data();
    void interruptOnAStandardPc();
    void typedAndChosen_data();
    void typedAndChosen();
    void blockFollowsDecodedBits_data();
    void blockFollowsDecodedBits();
    void thisComputer_data();
    void thisComputer();
    void interruptLines_data();
    void interruptLines();
    void readAtMostOnceASecond();
    void megabyteListings();
    void addressPopupStatus();
    void interruptPopupStatus();
    void exampleScreenHints();
    void followNeedsARadioPanel();
};

// The expected text is built from the table, so each row needs only the first port of its block
// and the use. A null use marks a free block.
void TestConflictHints::addressOnAStandardPc_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QString>("hint");
    const QString free = QStringLiteral("free on a standard PC");
    struct Row
    {
        // First port of an 8-port block, so a multiple of 8: the expected range below is this
        // value to this value plus 7.
        quint32 Address;
        const char *Use;
    };
    // Every block of the table and the free blocks on either side of it.
    const Row rows[] = {
        {0x000, "reserved for the main board"},
        {0x0F8, "reserved for the main board"},
        {0x100, nullptr},
        {0x168, nullptr},
        {0x170, "second hard disk controller (IDE)"},
        {0x178, nullptr},
        {0x1E8, nullptr},
        {0x1F0, "first hard disk controller (IDE)"},
        {0x1F8, nullptr},
        {0x200, "game port"},
        {0x208, nullptr},
        {0x218, nullptr},
        {0x220, "sound card"},
        {0x228, "sound card"},
        {0x230, nullptr},
        {0x270, nullptr},
        {0x278, "second parallel port (LPT2)"},
        {0x280, nullptr},
        {0x2E0, nullptr},
        {0x2E8, "fourth serial port (COM4)"},
        {0x2F0, nullptr},
        {0x2F8, "second serial port (COM2)"},
        {0x300, nullptr},
        {0x328, nullptr},
        {0x330, "MIDI interface"},
        {0x338, nullptr},
        {0x368, nullptr},
        {0x370, "second hard disk controller (IDE)"},
        {0x378, "first parallel port (LPT1)"},
        {0x380, nullptr},
        {0x3A8, nullptr},
        {0x3B0, "display adapter"},
        {0x3D8, "display adapter"},
        {0x3E0, nullptr},
        {0x3E8, "third serial port (COM3)"},
        {0x3F0, "floppy disk controller and first hard disk controller (IDE)"},
        {0x3F8, "first serial port (COM1)"},
    };
    // Three endings are possible. A free block has its own text, a block below 100 (hex) is
    // reserved and carries no "on a standard PC", and the other used blocks do carry it.
    for (const Row &row : rows) {
        const QString use = !row.Use ? free
                            : row.Address < 0x100 ? QString::fromLatin1(row.Use)
                                                  : QString::fromLatin1(row.Use) + QStringLiteral(" on a standard PC");
        // Upper case and no leading zeros: 0x0F8 gives "F8-FF", although the row's own name is
        // padded to "0F8".
        const QString block = QStringLiteral("%1-%2").arg(row.Address, 0, 16).arg(row.Address + 7, 0, 16).toUpper();
        QTest::addRow("%03X", row.Address) << row.Address << QStringLiteral("Uses %1 (hex): %2").arg(block, use);
    }
    // The examples as the user reads them; any address names its block.
    QTest::newRow("300 as shown") << 0x300u << "Uses 300-307 (hex): free on a standard PC";
    // These rows spell the text out in full, so they also catch a mistake that the building of
    // texts above would share with the code under test.
    QTest::newRow("2F8 as shown") << 0x2F8u << "Uses 2F8-2FF (hex): second serial port (COM2) on a standard PC";
    QTest::newRow("0 as shown") << 0u << "Uses 0-7 (hex): reserved for the main board";
    // An address in mid-block is rounded down to a multiple of 8: 2FB becomes 2F8, and the range
    // ends at 2FF.
    QTest::newRow("inside a block") << 0x2FBu << "Uses 2F8-2FF (hex): second serial port (COM2) on a standard PC";
}

void TestConflictHints::addressOnAStandardPc()
{
    QFETCH(quint32, address);
    QFETCH(QString, hint);
    // With neither listing readable, the hint must end after the standard use, with no "in use
    // here by" part.
    HintsFrom standard(Missing, Missing);
    QCOMPARE(standard.hints.AddressHint(address), hint);
}

void TestConflictHints::interruptOnAStandardPc_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("hint");
    // Indexed by interrupt number, so the order is the meaning: entry 3 is IRQ 3.
    const char *const uses[16] = {"system timer",
                                  "keyboard",
                                  "cascade from the second interrupt controller",
                                  "second serial port (COM2)",
                                  "first serial port (COM1)",
                                  "second parallel port (LPT2)",
                                  "floppy disk controller",
                                  "first parallel port (LPT1)",
                                  "real-time clock",
                                  "free",
                                  "free",
                                  "free",
                                  "PS/2 mouse",
                                  "math coprocessor",
                                  "first hard disk controller (IDE)",
                                  "second hard disk controller (IDE)"};
    for (int line = 0; line < 16; ++line) {
        QTest::addRow("IRQ %d", line) << line
                                      << QStringLiteral("IRQ %1: %2 on a standard PC").arg(line).arg(uses[line]);
    }
    // The column holds plain integers, so -1 stands for "no interrupt" and the test turns it into
    // an empty optional. 16 is the first number past the sixteen lines of the table.
    QTest::newRow("none") << -1 << "No interrupt: the card raises none";
    QTest::newRow("beyond the legacy lines") << 16 << "IRQ 16: no interrupt line of a standard PC";
}

void TestConflictHints::interruptOnAStandardPc()
{
    QFETCH(int, line);
    QFETCH(QString, hint);
    HintsFrom standard(Missing, Missing);
    // Any negative number becomes nullopt; 0 is a real line, the system timer, and must not be
    // taken for "none".
    QCOMPARE(standard.hints.InterruptHint(line < 0 ? std::nullopt : std::optional(line)), hint);
}

// What a host's address edit and interrupt box hand over.
void TestConflictHints::typedAndChosen_data()
{
    // Each row carries two unrelated checks: typed text with its decoded bits for the address, and
    // a box item for the interrupt. An empty addressHint means that no hint is to be shown for the
    // text.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<quint32>("decodedBits");
    QTest::addColumn<QString>("addressHint");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("interruptHint");
    const QString com2 = QStringLiteral("Uses 2F8-2FF (hex): second serial port (COM2) on a standard PC");
    const QString none = QStringLiteral("No interrupt: the card raises none");
    QTest::newRow("as typed") << "2f8" << 0xFFFFFFFFu << com2 << "IRQ5"
                              << "IRQ 5: second parallel port (LPT2) on a standard PC";
    // What the card cannot decode does not count: 12FB decodes as 2F8.
    QTest::newRow("decoded bits") << "12FB" << 0x3F8u << com2 << "IRQ 10" << "IRQ 10: free on a standard PC";
    // Leading zeros in the address do no harm, and an item may be just a number with spaces around
    // it.
    QTest::newRow("a bare number") << "002F8" << 0x3F8u << com2 << " 3 " << "IRQ 3: second serial port (COM2) on a standard PC";
    // Text that does not convert leaves the bar as it is.
    QTest::newRow("not hexadecimal") << "2G8" << 0x3F8u << QString() << "None" << none;
    QTest::newRow("empty") << "" << 0x3F8u << QString() << "" << none;
    // Nine digits do not fit in 32 bits. Dropping the top digit would leave 2F8 and a believable
    // but wrong COM2 hint, so the text must be refused as a whole.
    QTest::newRow("nine digits") << "1000002F8" << 0x3F8u << QString() << "IRQ" << none;
    // Text after the number makes the item no interrupt at all; it is not read as IRQ 5. An
    // address of blanks alone is handled like an empty one.
    QTest::newRow("a number inside") << " " << 0x3F8u << QString() << "IRQ5 (shared)" << none;
    // The "0x" prefix is not accepted in an address. The interrupt number is too big for a 32-bit
    // integer and must give "none", not a wrapped-around line.
    QTest::newRow("too large to count") << "0x2F8" << 0x3F8u << QString() << "IRQ99999999999" << none;
    QTest::newRow("no line of a PC") << "300" << 0x3F8u << "Uses 300-307 (hex): free on a standard PC" << "IRQ23"
                                     << "IRQ 23: no interrupt line of a standard PC";
}

void TestConflictHints::typedAndChosen()
{
    QFETCH(QString, typed);
    QFETCH(quint32, decodedBits);
    QFETCH(QString, addressHint);
    QFETCH(QString, item);
    QFETCH(QString, interruptHint);
    HintsFrom standard(Missing, Missing);
    // QCOMPARE treats a null and an empty QString as equal, so the rows with QString() accept
    // either.
    QCOMPARE(standard.hints.TypedAddressHint(typed, decodedBits), addressHint);
    QCOMPARE(standard.hints.ChosenInterruptHint(item), interruptHint);
}

// A card answers at every port whose decoded bits match: 8-, 16- and 32-port
// cards, typed anywhere inside their block.
void TestConflictHints::blockFollowsDecodedBits_data()
{
    // The expected blocks follow from the lowest decoded bit, which sets the size, and from the
    // address masked with the bits, which sets the start. With 3F0 the lowest bit is 10 (hex), so
    // 2F8 starts at 2F0 and ends at 2FF.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<quint32>("decodedBits");
    QTest::addColumn<QString>("hint");
    // The uses of 3F0-3F7 and 3F8-3FF joined. "on a standard PC" comes once, after the last use,
    // which lets the 32-port row put COM3 in front of the same text.
    const QString com1Block = QStringLiteral(
        "floppy disk controller and first hard disk controller (IDE) and first serial port (COM1) on a standard PC");
    QTest::newRow("8 ports at 2FB") << "2FB" << 0x3F8u << "Uses 2F8-2FF (hex): second serial port (COM2) on a standard PC";
    QTest::newRow("8 ports at 2F0") << "2F0" << 0x3F8u << "Uses 2F0-2F7 (hex): free on a standard PC";
    // The lower half, 2F0-2F7, is free and the upper half is COM2. Only the used part is named;
    // "free" appears when the whole block is.
    QTest::newRow("16 ports at 2F8") << "2F8" << 0x3F0u << "Uses 2F0-2FF (hex): second serial port (COM2) on a standard PC";
    QTest::newRow("16 ports at 300") << "300" << 0x3F0u << "Uses 300-30F (hex): free on a standard PC";
    // Masking drops bits above the decoded ones: 13F8 with 3F0 gives 3F0.
    QTest::newRow("16 ports beyond the bits") << "13F8" << 0x3F0u << "Uses 3F0-3FF (hex): " + com1Block;
    QTest::newRow("32 ports at 3F8") << "3F8" << 0x3E0u << "Uses 3E0-3FF (hex): third serial port (COM3) and " + com1Block;
    QTest::newRow("32 ports at 2E8") << "2E8" << 0x3E0u
                                     << "Uses 2E0-2FF (hex): fourth serial port (COM4) and second serial port (COM2) on a standard PC";
    // 11F with 3E0 gives 100, so even the last port of the block leads back to its start.
    QTest::newRow("32 ports at 100") << "11F" << 0x3E0u << "Uses 100-11F (hex): free on a standard PC";
    // Four 8-port blocks share the one use "reserved for the main board", and the text names it
    // once.
    QTest::newRow("32 ports at 0") << "0" << 0x3E0u << "Uses 0-1F (hex): reserved for the main board";
    // Never less than the 8-port blocks the standard map is counted in.
    QTest::newRow("every bit") << "2FB" << 0xFFFFFFFFu << "Uses 2F8-2FF (hex): second serial port (COM2) on a standard PC";
    // With no decoded bit every address masks to 0 and there is no lowest bit to give a size, so
    // the 8-port minimum applies: 0-7.
    QTest::newRow("no bit") << "2FB" << 0u << "Uses 0-7 (hex): reserved for the main board";
    // The largest block, half the 32-bit range. Its last port is FFFFFFFF; one past it would no
    // longer fit in 32 bits, so a range kept as start and end-plus-one would wrap to 0.
    QTest::newRow("the top bit alone") << "FFFFFFFF" << 0x80000000u << "Uses 80000000-FFFFFFFF (hex): free on a standard PC";
}

void TestConflictHints::blockFollowsDecodedBits()
{
    QFETCH(QString, typed);
    QFETCH(quint32, decodedBits);
    QFETCH(QString, hint);
    HintsFrom standard(Missing, Missing);
    QCOMPARE(standard.hints.TypedAddressHint(typed, decodedBits), hint);
    // Text and number must lead to the same hint. The optional is dereferenced unchecked, so each
    // typed value in this table has to be valid hexadecimal; text that does not convert belongs in
    // typedAndChosen_data.
    QCOMPARE(standard.hints.AddressHint(*ParseHexAddress(typed), decodedBits), hint);
}

// The first two columns name fixtures, and an empty name selects the path that does not exist. The
// expected hints are the standard text, followed by "; in use here by" and the users where the
// listing shows some.
void TestConflictHints::thisComputer_data()
{
    QTest::addColumn<QString>("ioports");
    QTest::addColumn<QString>("interrupts");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QString>("addressHint");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("interruptHint");

    QTest::newRow("PC: serial port, parallel port")
        << "pc-ioports" << "pc-interrupts" << 0x3F8u
        << "Uses 3F8-3FF (hex): first serial port (COM1) on a standard PC; in use here by serial" << 7
        << "IRQ 7: first parallel port (LPT1) on a standard PC; in use here by parport0";
    // The device entries above the drivers name no user.
    QTest::newRow("PC: drivers, not their devices")
        << "pc-ioports" << "pc-interrupts" << 0x3F0u
        << "Uses 3F0-3F7 (hex): floppy disk controller and first hard disk controller (IDE) on a standard PC; "
           "in use here by floppy, ata_piix"
        << 14 << "IRQ 14: first hard disk controller (IDE) on a standard PC; in use here by ide0";
    // A level-triggered line is no legacy line.
    QTest::newRow("PC: free block, ACPI's line")
        << "pc-ioports" << "pc-interrupts" << 0x300u << "Uses 300-307 (hex): free on a standard PC" << 9
        << "IRQ 9: free on a standard PC";
    // The standard map and the listing are independent: a block can be free on a standard PC and
    // still be taken here, and IRQ 5 has a standard use but no user on this machine.
    QTest::newRow("PC: a plug-and-play range")
        << "pc-ioports" << "pc-interrupts" << 0x290u << "Uses 290-297 (hex): free on a standard PC; in use here by pnp 00:01"
        << 5 << "IRQ 5: second parallel port (LPT2) on a standard PC";
    // The kernel numbers the serial port's line 26 here; its pin is 4.
    QTest::newRow("VM: serial port on pin 4")
        << "vm-ioports" << "vm-interrupts" << 0x3F8u
        << "Uses 3F8-3FF (hex): first serial port (COM1) on a standard PC; in use here by serial" << 4
        << "IRQ 4: first serial port (COM1) on a standard PC; in use here by ttyS0";
    // The bus around every legacy port holds nothing itself.
    QTest::newRow("VM: under the PCI bus")
        << "vm-ioports" << "vm-interrupts" << 0x2F8u
        << "Uses 2F8-2FF (hex): second serial port (COM2) on a standard PC" << 5
        << "IRQ 5: second parallel port (LPT2) on a standard PC; in use here by ACPI:Ged";
    // The kernel shows unprivileged readers every range as zeros. Taken literally, all devices
    // would sit at port 0, so this row asks for block 0 and expects no user there.
    QTest::newRow("unprivileged: all zero")
        << "unprivileged-ioports" << "vm-interrupts" << 0u << "Uses 0-7 (hex): reserved for the main board" << 3
        << "IRQ 3: second serial port (COM2) on a standard PC";
    // The same listing at the serial port's real address: its entry cannot be placed, so the hint
    // falls back to the standard use.
    QTest::newRow("unprivileged: serial port")
        << "unprivileged-ioports" << "empty" << 0x3F8u << "Uses 3F8-3FF (hex): first serial port (COM1) on a standard PC"
        << 4 << "IRQ 4: first serial port (COM1) on a standard PC";
    // An empty file and a missing one, in the next row, must give the same texts: neither is
    // reported to the user as an error.
    QTest::newRow("empty") << "empty" << "empty" << 0x3F8u
                           << "Uses 3F8-3FF (hex): first serial port (COM1) on a standard PC" << 4
                           << "IRQ 4: first serial port (COM1) on a standard PC";
    QTest::newRow("missing") << "" << "" << 0x3F8u << "Uses 3F8-3FF (hex): first serial port (COM1) on a standard PC"
                             << 4 << "IRQ 4: first serial port (COM1) on a standard PC";
    // What came before the cut counts; the cut line does not.
    QTest::newRow("truncated") << "truncated-ioports" << "truncated-interrupts" << 0x170u
                               << "Uses 170-177 (hex): second hard disk controller (IDE) on a standard PC; "
                                  "in use here by ata_piix"
                               << 4 << "IRQ 4: first serial port (COM1) on a standard PC; in use here by ttyS0";
}

void TestConflictHints::thisComputer()
{
    QFETCH(QString, ioports);
    QFETCH(QString, interrupts);
    QFETCH(quint32, address);
    QFETCH(QString, addressHint);
    QFETCH(int, line);
    QFETCH(QString, interruptHint);
    // An empty name is caught here, before Listing, so that "missing" tests a path that fails to
    // open and not an empty path.
    HintsFrom from(ioports.isEmpty() ? Missing : Listing(ioports), interrupts.isEmpty() ? Missing : Listing(interrupts));
    QCOMPARE(from.hints.AddressHint(address), addressHint);
    QCOMPARE(from.hints.InterruptHint(line), interruptHint);
}

// Each row is a listing of one entry and the legacy line it should be filed under. An empty list
// of users means that the entry must be ignored altogether.
void TestConflictHints::interruptLines_data()
{
    QTest::addColumn<QString>("listing");
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("users");
    // Two processor columns. Some rows below leave the header out or have a single count, so the
    // parser cannot rely on a fixed number of columns.
    const QString header = QStringLiteral("           CPU0       CPU1\n");
    QTest::newRow("pin and trigger") << header + "  4:   0   284   IO-APIC   4-edge      ttyS0\n" << 4
                                     << QStringList{"ttyS0"};
    QTest::newRow("interrupt remapping")
        << header + "  6:   6     0 IR-IO-APIC   6-edge      floppy\n" << 6 << QStringList{"floppy"};
    // The timer's line 0 arrives on pin 2.
    QTest::newRow("the pin, not the number")
        << header + "  5:   0     1   IO-APIC   8-edge      rtc0\n" << 8 << QStringList{"rtc0"};
    QTest::newRow("the timer on pin 2") << header + "  0:  45     0   IO-APIC   2-edge      timer\n" << 2
                                        << QStringList{"timer"};
    QTest::newRow("shared line") << header + " 11:  3  0   IO-APIC  11-edge      eth0, uhci_hcd:usb1\n" << 11
                                 << QStringList{"eth0", "uhci_hcd:usb1"};
    // This form has a trigger but no pin, so the number before the colon is the only source for
    // the line.
    QTest::newRow("older kernels") << "  7:          0   IO-APIC-edge      parport0\n" << 7 << QStringList{"parport0"};
    QTest::newRow("XT-PIC") << "           CPU0\n  2:          0    XT-PIC      cascade\n" << 2
                            << QStringList{"cascade"};
    QTest::newRow("XT-PIC with its handler") << "  0:     133    XT-PIC-XT-PIC   timer\n" << 0 << QStringList{"timer"};
    // "fasteoi" marks a level-triggered line. The pin, 9, is within range, so it is the trigger
    // alone that rules the entry out.
    QTest::newRow("level-triggered") << header + "  9:  0  0   IO-APIC   9-fasteoi   acpi\n" << 9 << QStringList();
    QTest::newRow("older level-triggered") << "  9:  7417565   IO-APIC-fasteoi   acpi\n" << 9 << QStringList();
    // "4-edge" looks just like a pin and trigger, but the controller is PCI-MSI and the 4 is no
    // legacy line. The controller's name has to be checked before the pin is believed.
    QTest::newRow("message-signalled") << header + " 24:  0  0   PCI-MSI 4-edge      ahci\n" << 4 << QStringList();
    QTest::newRow("no handler") << "  4:          8   IO-APIC-edge    \n" << 4 << QStringList();
    // Nothing at all follows the colon, so the parser must not reach for columns that are not
    // there.
    QTest::newRow("no counts, no name") << "  4:\n" << 4 << QStringList();
    QTest::newRow("pin beyond the legacy lines")
        << header + "  3:  0  0   IO-APIC  20-edge      gpio\n" << 3 << QStringList();
    // Xen guests: the legacy lines as physical interrupts, numbered as the lines.
    QTest::newRow("Xen") << header + "  4:  0   37  xen-pirq    -ioapic-edge  ttyS0\n" << 4 << QStringList{"ttyS0"};
    QTest::newRow("Xen, older kernels")
        << header + " 12:  144   0  xen-pirq-ioapic-edge  i8042\n" << 12 << QStringList{"i8042"};
    QTest::newRow("Xen level-triggered") << header + "  9:  0  0  xen-pirq    -ioapic-level  acpi\n" << 9
                                         << QStringList();
    QTest::newRow("Xen older level-triggered")
        << header + "  9:  0  0  xen-pirq-ioapic-level  acpi\n" << 9 << QStringList();
    // Line number 5 is within the legacy range, yet the entry is not a physical interrupt and must
    // not be filed under IRQ 5.
    QTest::newRow("Xen event channel") << header + "  5:  0  0  xen-percpu-virq   timer0\n" << 5 << QStringList();
    QTest::newRow("Xen message-signalled")
        << header + "  7:  0  0  xen-pirq    -msi       ahci\n" << 7 << QStringList();
    // Apart from its label the entry would pass for pin 4; a label that is not a number excludes
    // it.
    QTest::newRow("not a number") << "NMI:  0  0   IO-APIC 4-edge  Non-maskable\n" << 4 << QStringList();
}

void TestConflictHints::interruptLines()
{
    QFETCH(QString, listing);
    QFETCH(int, line);
    QFETCH(QStringList, users);
    const HostResources::LineUsers parsed = HostResources::ParseInterrupts(listing.toUtf8());
    QCOMPARE(parsed[line], users);
    // Looks at the remaining lines too, so that an entry filed twice fails: "5: ... 8-edge" must
    // appear under 8 and not under 5 as well. The message gives the number of the wrong line.
    for (int other = 0; other < HostResources::LegacyLines; ++other) {
        if (other != line)
            QVERIFY2(parsed[other].isEmpty(), qPrintable(QString::number(other)));
    }
}

// Walks the clock to both sides of the one-second limit. Reads fall at 50000, 51000 and 52000 ms;
// at 50999 and 51999 the previous result must still stand although the file has changed.
void TestConflictHints::readAtMostOnceASecond()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString ioports = folder.filePath(QStringLiteral("ioports"));
    const QString interrupts = folder.filePath(QStringLiteral("interrupts"));
    const QString unread = QStringLiteral("Uses 3F8-3FF (hex): first serial port (COM1) on a standard PC");
    const QString serial = unread + QStringLiteral("; in use here by serial");
    // Neither file exists yet: the folder is new and empty.
    HintsFrom from(ioports, interrupts);
    from.now = 50'000;
    // Not there at the first hint: read again a second later, not before.
    QCOMPARE(from.hints.AddressHint(0x3F8), unread);
    QVERIFY(QFile::copy(Listing(QStringLiteral("vm-ioports")), ioports));
    QVERIFY(QFile::copy(Listing(QStringLiteral("vm-interrupts")), interrupts));
    // 999 ms after the failed read. A failure holds for the full second just as a success does, so
    // the copied file must not be noticed yet.
    from.now += 999;
    QCOMPARE(from.hints.AddressHint(0x3F8), unread);
    from.now += 1;
    QCOMPARE(from.hints.AddressHint(0x3F8), serial);
    // Each listing keeps its own second: the interrupts are read at their first hint.
    QCOMPARE(from.hints.InterruptHint(4), QStringLiteral("IRQ 4: first serial port (COM1) on a standard PC; in use here by ttyS0"));
    // Emptied 0 ms after the last read of the ports, so the old user has to stay for another 999
    // ms.
    QVERIFY(Write(ioports, QByteArray()));
    from.now += 999;
    QCOMPARE(from.hints.AddressHint(0x3F8), serial);
    from.now += 1;
    QCOMPARE(from.hints.AddressHint(0x3F8), unread);
}

// Checks that large listings are read to their end, that long lists of users are cut short in the
// hint, and that a huge line without any structure gives no user.
void TestConflictHints::megabyteListings()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString ioports = folder.filePath(QStringLiteral("ioports"));
    const QString interrupts = folder.filePath(QStringLiteral("interrupts"));
    // About a megabyte of entries at 100 (hex), and at the end the serial port.
    QVERIFY(Write(ioports, "0000-0cf7 : PCI Bus 0000:00\n" + Repeat("  0100-0107 : filler%\n", 40'000)
                               + "  03f8-03ff : serial\n0cf8-0cff : PCI conf1\n"));
    // The numbers before the colon run from 30 to 324999, but all entries are on pin 5 and so
    // count for IRQ 5. After them come a million digits without colon or line break, which must
    // add nothing.
    QVERIFY(Write(interrupts, "           CPU0\n" + Repeat(" 3%:  0   IO-APIC   5-edge      dev%\n", 25'000)
                                  + Repeat(QByteArray(1000, '7'), 1000)));
    // Guards the test itself: if the patterns were shortened, the listings might no longer be
    // large and the checks below would prove little.
    QVERIFY(QFileInfo(ioports).size() > 900'000 && QFileInfo(interrupts).size() > 1'000'000);
    HintsFrom from(ioports, interrupts);
    QCOMPARE(from.hints.AddressHint(0x3F8),
             QStringLiteral("Uses 3F8-3FF (hex): first serial port (COM1) on a standard PC; in use here by serial"));
    // Thousands of users: the first few are named.
    QCOMPARE(from.hints.AddressHint(0x100),
             QStringLiteral("Uses 100-107 (hex): free on a standard PC; in use here by filler0, filler1, filler2, filler3"));
    QCOMPARE(from.hints.InterruptHint(5), QStringLiteral("IRQ 5: second parallel port (LPT2) on a standard PC; "
                                                         "in use here by dev0, dev1, dev2, dev3"));
    // One line of a megabyte, no line break.
    QVERIFY(Write(ioports, QByteArray(1 << 20, 'f')));
    // The listing was read at the present time, so without a full second's step the hint would
    // still come from the earlier content and name "serial".
    from.now += 1000;
    QCOMPARE(from.hints.AddressHint(0x3F8),
             QStringLiteral("Uses 3F8-3FF (hex): first serial port (COM1) on a standard PC"));
}

// Follows the address hint through typing, a failed conversion, reopening the popup and a jumper
// click. The status bar pointer is kept throughout, so the popup has to survive close() and be
// shown again, not built anew.
void TestConflictHints::addressPopupStatus()
{
    TMainForm form;
    // Set before the popup exists: the first showing describes it.
    form.BaseEdit->SetText(QStringLiteral("2FB"));
    QStatusBar *status = HoverStatus(form.BaseBoardHighlight);
    QVERIFY(status);
    const QString com2 = QStringLiteral("Uses 2F8-2FF (hex): second serial port (COM2) on a standard PC");
    // Only the start is compared, here and in the other popup tests, so a tail such as "; in use
    // here by serial" may follow. The accessible name and the tool tip must match the whole
    // message, tail included.
    QVERIFY2(status->currentMessage().startsWith(com2), qPrintable(status->currentMessage()));
    QCOMPARE(status->accessibleName(), status->currentMessage());
    QCOMPARE(status->toolTip(), status->currentMessage());

    form.BaseEdit->SetText(QStringLiteral("300"));
    QVERIFY2(status->currentMessage().startsWith(QStringLiteral("Uses 300-307 (hex): free on a standard PC")),
             qPrintable(status->currentMessage()));
    QCOMPARE(status->accessibleName(), status->currentMessage());

    // A conversion failure leaves the last hint, also when the popup shows again.
    const QString last = status->currentMessage();
    // G is no hexadecimal digit. The message is compared in full, so neither an empty bar nor a
    // hint for the leading "30" would pass.
    form.BaseEdit->SetText(QStringLiteral("30G"));
    QCOMPARE(status->currentMessage(), last);
    form.BaseBoardHighlight->Popup()->close();
    form.BaseBoardHighlight->MouseEnter(0);
    QCOMPARE(status->currentMessage(), last);

    // A jumper click writes the address back, and the hint follows.
    form.BaseEdit->SetText(QStringLiteral("3F8"));
    // The jumper is found by its object name. It toggles bit 9, worth 200 (hex), so 3F8 becomes
    // 1F8.
    QTest::mouseClick(form.findChild<TTwoJumper *>(QStringLiteral("BaseJumper9")), Qt::LeftButton);
    QCOMPARE(form.BaseEdit->Text(), QStringLiteral("1F8"));
    QVERIFY2(status->currentMessage().startsWith(QStringLiteral("Uses 1F8-1FF (hex): free on a standard PC")),
             qPrintable(status->currentMessage()));
}

// The hint follows the interrupt level set by the jumpers, which the box can set but does not
// always show. The steps choose from the box, click a jumper, enter the box again and type free
// text.
void TestConflictHints::interruptPopupStatus()
{
    TMainForm form;
    QStatusBar *status = HoverStatus(form.IRQBoardHighlight);
    QVERIFY(status);
    QCOMPARE(status->currentMessage(), QStringLiteral("No interrupt: the card raises none"));
    QCOMPARE(status->accessibleName(), status->currentMessage());

    // "None", then "IRQ3", then "IRQ4", as the arrow keys pick them.
    form.IRQBox->setFocus();
    QTest::keyClick(form.IRQBox, Qt::Key_Down);
    QTest::keyClick(form.IRQBox, Qt::Key_Down);
    QCOMPARE(form.IRQBox->Text(), QStringLiteral("IRQ4"));
    const QString com1 = QStringLiteral("IRQ 4: first serial port (COM1) on a standard PC");
    QVERIFY2(status->currentMessage().startsWith(com1), qPrintable(status->currentMessage()));
    QCOMPARE(status->accessibleName(), status->currentMessage());

    // The object's name is not the resulting level: clicked while level 4 is set, this jumper
    // leads to 15.
    QTest::mouseClick(form.findChild<TTwoJumper *>(QStringLiteral("IRQ10")), Qt::LeftButton);
    QVERIFY2(status->currentMessage().startsWith(
                 QStringLiteral("IRQ 15: second hard disk controller (IDE) on a standard PC")),
             qPrintable(status->currentMessage()));
    // Entering the panel again shows "None" in the box; the jumpers, and so
    // the hint, keep level 15.
    form.IRQBoardHighlight->Popup()->findChild<QWidget *>(QStringLiteral("StatusMemo"))->setFocus();
    // Focus went to another widget just before, because only a fresh entry resets the box to
    // "None".
    form.IRQBox->setFocus();
    QCOMPARE(form.IRQBox->Text(), QStringLiteral("None"));
    // Showing the popup again recomputes or keeps the hint; either way it must be that of level
    // 15. A hint taken from the box's text would now read "No interrupt".
    form.IRQBoardHighlight->Popup()->close();
    form.IRQBoardHighlight->MouseEnter(0);
    QVERIFY2(status->currentMessage().startsWith(QStringLiteral("IRQ 15:")), qPrintable(status->currentMessage()));

    // Typed text selects no level: all jumpers open.
    form.IRQBox->setFocus();
    // Goes to the box's inner line edit, since typing there is what leaves the text matching no
    // item and the index at -1.
    QTest::keyClicks(form.IRQBox->lineEdit(), QStringLiteral("x"));
    QCOMPARE(form.IRQBox->ItemIndex(), -1);
    QCOMPARE(status->currentMessage(), QStringLiteral("No interrupt: the card raises none"));
}

// The example card screen attaches the advisor to its own edit and box.
void TestConflictHints::exampleScreenHints()
{
    TAnalogForm form;
    TBoardHighlight *marker = nullptr;
    // The marker is recognised by the panel it opens. The address panel is enough for both parts
    // of the test, as its popup shows the interrupt hint too.
    for (TBoardHighlight *highlight : form.Board->findChildren<TBoardHighlight *>()) {
        if (highlight->RadioPanel() == form.AddressPanel)
            marker = highlight;
    }
    QVERIFY(marker);
    form.AddressEdit->SetText(QStringLiteral("2FA"));
    QStatusBar *status = HoverStatus(marker);
    QVERIFY(status);
    QVERIFY2(status->currentMessage().startsWith(QStringLiteral("Uses 2F8-2FF (hex): second serial port (COM2)")),
             qPrintable(status->currentMessage()));
    QCOMPARE(status->accessibleName(), status->currentMessage());

    form.AddressEdit->SetText(QStringLiteral("1F0"));
    QVERIFY2(status->currentMessage().startsWith(QStringLiteral("Uses 1F0-1F7 (hex): first hard disk controller")),
             qPrintable(status->currentMessage()));
    // The text starts with a digit but does not convert as a whole, so the hint for 1F0 stays.
    form.AddressEdit->SetText(QStringLiteral("1X"));
    QVERIFY(status->currentMessage().startsWith(QStringLiteral("Uses 1F0-1F7 (hex)")));

    // Picked with the arrow keys, as a user does: "None", then "IRQ3".
    form.IRQBox->setFocus();
    QTest::keyClick(form.IRQBox, Qt::Key_Down);
    QCOMPARE(form.IRQBox->Text(), QStringLiteral("IRQ3"));
    QVERIFY2(status->currentMessage().startsWith(QStringLiteral("IRQ 3: second serial port (COM2) on a standard PC")),
             qPrintable(status->currentMessage()));
    // Typed text chooses no item.
    QTest::keyClicks(form.IRQBox->lineEdit(), QStringLiteral("7"));
    // The index decides, not the text. ChosenInterruptHint accepts a bare number, so passing it a
    // typed "7" would give IRQ 7 instead of "No interrupt".
    QCOMPARE(form.IRQBox->ItemIndex(), -1);
    QCOMPARE(status->currentMessage(), QStringLiteral("No interrupt: the card raises none"));
}

// Follow has to return null both for an edit that sits in no radio panel and for a null edit, so a
// caller can tell that no hint is attached.
void TestConflictHints::followNeedsARadioPanel()
{
    QWidget window;
    auto *edit = new QLineEdit(&window);
    QCOMPARE(PopupHint::Follow(edit, [](const QString &text) { return text; }), nullptr);
    // The cast tells Follow which kind of control is meant, which a bare nullptr cannot.
    QCOMPARE(PopupHint::Follow(static_cast<QLineEdit *>(nullptr), [](const QString &text) { return text; }), nullptr);
    // A refused call must not leave a PopupHint behind in the window either.
    QVERIFY(window.findChildren<PopupHint *>().isEmpty());
}

// The class with Q_OBJECT is defined in a .cpp and not in a header, so the generated moc code has
// to be included after it, at the end.
SETUP_TEST_MAIN(TestConflictHints)
#include "tst_conflicthints.moc"
