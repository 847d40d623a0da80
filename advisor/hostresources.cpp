#include "hostresources.h"

#include <QFile>

#include <algorithm>
#include <chrono>

namespace {

// Enough for the listings of a large server; a longer file is read this far.
const qint64 MaxListingBytes = 1 << 20;
const qint64 ReadInterval = 1000;
// The legacy ports end at 3FF (hex).
const quint32 LastLegacyPort = 0x3FF;
// A listing may name thousands of users of one range: the first few tell enough.
const int MaxNames = 4;
const int MaxNameLength = 40;

qint64 SteadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Calls visit with each line of the text, without its line break.
template <typename Visit>
void ForEachLine(QByteArrayView text, Visit visit)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        if (!visit(text.sliced(start, end - start)))
            return;
        start = end + 1;
    }
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The next blank-separated word from pos on; pos moves past it.
QByteArrayView NextWord(QByteArrayView text, qsizetype &pos)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    const qsizetype start = pos;
    while (pos < text.size() && !IsBlank(text[pos]))
        ++pos;
    return text.sliced(start, pos - start);
}

bool IsNumber(QByteArrayView word)
{
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

QString Name(QByteArrayView text)
{
    return QString::fromUtf8(text).simplified().left(MaxNameLength);
}

void AddOnce(QStringList &names, const QString &name)
{
    if (names.size() < MaxNames && !name.isEmpty() && !names.contains(name))
        names << name;
}

} // namespace

HostResources::HostResources()
    : HostResources(QStringLiteral("/proc/ioports"), QStringLiteral("/proc/interrupts"), SteadyMilliseconds)
{
}

HostResources::HostResources(QString ioportsPath, QString interruptsPath, Clock clock)
    : FIoports{std::move(ioportsPath), {}}
    , FInterrupts{std::move(interruptsPath), {}}
    , FClock(std::move(clock))
{
}

std::optional<QByteArray> HostResources::ReadIfDue(Listing &listing)
{
    const qint64 now = FClock();
    if (listing.ReadAt && now - *listing.ReadAt < ReadInterval)
        return std::nullopt;
    listing.ReadAt = now;
    QFile file(listing.Path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(MaxListingBytes);
}

QStringList HostResources::PortUsers(quint32 first, quint32 last)
{
    if (std::optional<QByteArray> listing = ReadIfDue(FIoports))
        FPorts = ParseIoports(*listing);
    QStringList names;
    for (const PortRange &range : std::as_const(FPorts)) {
        if (range.First <= last && first <= range.Last)
            AddOnce(names, range.Name);
    }
    return names;
}

QStringList HostResources::InterruptUsers(int line)
{
    if (std::optional<QByteArray> listing = ReadIfDue(FInterrupts))
        FLines = ParseInterrupts(*listing);
    return line >= 0 && line < LegacyLines ? FLines[line] : QStringList();
}

QList<HostResources::PortRange> HostResources::ParseIoports(const QByteArray &listing)
{
    // "  03f8-03ff : serial": nesting by indent, a range in hexadecimal, a name.
    struct Entry
    {
        qsizetype Depth;
        PortRange Range;
    };
    QList<Entry> entries;
    bool anyNonZero = false;
    ForEachLine(listing, [&](QByteArrayView line) {
        qsizetype depth = 0;
        while (depth < line.size() && line[depth] == ' ')
            ++depth;
        const qsizetype colon = line.indexOf(" : ", depth);
        const qsizetype dash = line.indexOf('-', depth);
        if (colon < 0 || dash < 0 || dash > colon)
            return true;
        bool firstOk = false;
        bool lastOk = false;
        const quint32 first = line.sliced(depth, dash - depth).toUInt(&firstOk, 16);
        const quint32 last = line.sliced(dash + 1, colon - dash - 1).toUInt(&lastOk, 16);
        if (!firstOk || !lastOk || last < first)
            return true;
        // The kernel lists ranges in order: nothing legacy follows.
        if (depth == 0 && first > LastLegacyPort)
            return false;
        anyNonZero = anyNonZero || last != 0;
        entries.append({depth, {first, last, Name(line.sliced(colon + 3))}});
        return true;
    });
    // Unprivileged readers see every range as 0000-0000.
    if (!anyNonZero)
        return {};
    // A bus or a device with drivers under it says less than its innermost entries.
    QList<PortRange> innermost;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i + 1 == entries.size() || entries[i + 1].Depth <= entries[i].Depth)
            innermost.append(entries[i].Range);
    }
    return innermost;
}

HostResources::LineUsers HostResources::ParseInterrupts(const QByteArray &listing)
{
    // "  4:   284   0   IO-APIC   4-edge      ttyS0, serial": the kernel's
    // number, a count for each processor, the controller, its pin with the
    // trigger, the names. Older kernels join controller and trigger
    // ("IO-APIC-edge") and show no pin; the XT-PIC's lines are numbered as
    // the legacy lines. Xen guests route the legacy lines as physical
    // interrupts numbered as the lines ("xen-pirq   -ioapic-edge", joined
    // on older kernels).
    LineUsers users;
    ForEachLine(listing, [&](QByteArrayView line) {
        if (!line.contains("IO-APIC") && !line.contains("XT-PIC") && !line.contains("xen-pirq"))
            return true;
        const qsizetype colon = line.indexOf(':');
        bool numbered = false;
        const int number = colon < 0 ? -1 : int(line.first(colon).trimmed().toUInt(&numbered));
        if (!numbered)
            return true;
        qsizetype pos = colon + 1;
        QByteArrayView chip = NextWord(line, pos);
        while (IsNumber(chip))
            chip = NextWord(line, pos);
        // The pin with the trigger ("4-edge"), or just the trigger ("-XT").
        qsizetype namesAt = pos;
        const QByteArrayView pinAndTrigger = NextWord(line, pos);
        const qsizetype dash = pinAndTrigger.indexOf('-');
        const bool hasTrigger = dash >= 0 && (dash == 0 || IsNumber(pinAndTrigger.first(dash)));
        if (hasTrigger)
            namesAt = pos;
        const bool edgePin = hasTrigger && dash > 0 && pinAndTrigger.sliced(dash + 1) == "edge";

        int legacy = -1;
        if (chip.startsWith("XT-PIC"))
            legacy = number;
        else if (chip.contains("IO-APIC") && edgePin)
            legacy = int(pinAndTrigger.first(dash).toUInt());
        else if (chip.endsWith("IO-APIC-edge") && !hasTrigger)
            legacy = number;
        else if (chip == "xen-pirq-ioapic-edge" && !hasTrigger)
            legacy = number;
        else if (chip == "xen-pirq" && pinAndTrigger == "-ioapic-edge")
            legacy = number;
        if (legacy < 0 || legacy >= LegacyLines)
            return true;
        for (const QByteArray &name : line.sliced(namesAt).toByteArray().split(','))
            AddOnce(users[legacy], Name(name));
        return true;
    });
    return users;
}
