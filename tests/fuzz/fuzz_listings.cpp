// Feeds arbitrary text to the readers of /proc/ioports and /proc/interrupts
// and checks what they make of it against the promises of their header.
#include "hostresources.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

const int MaxNames = 4;
const int MaxNameLength = 40;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// A name as the hint shows it: one line, no blanks at its ends, not too long.
void CheckName(const QString &name)
{
    Require(!name.isEmpty() && name.size() <= MaxNameLength);
    Require(name == name.simplified() || name.size() == MaxNameLength);
}

void CheckPorts(const QByteArray &listing)
{
    const QList<HostResources::PortRange> ranges = HostResources::ParseIoports(listing);
    for (const HostResources::PortRange &range : ranges) {
        Require(range.First <= range.Last);
        Require(range.Name.size() <= MaxNameLength);
        Require(!range.Name.contains(u'\n'));
    }
    // An all-zero listing (an unprivileged reader's) tells nothing: some range
    // must have had a digit other than 0.
    if (!ranges.isEmpty()) {
        Require(std::any_of(listing.begin(), listing.end(), [](char c) {
            return (c >= '1' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        }));
    }
}

void CheckInterrupts(const QByteArray &listing)
{
    const HostResources::LineUsers lines = HostResources::ParseInterrupts(listing);
    for (const QStringList &users : lines) {
        Require(users.size() <= MaxNames);
        QStringList unique = users;
        Require(unique.removeDuplicates() == 0);
        for (const QString &user : users)
            CheckName(user);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray listing(reinterpret_cast<const char *>(data), qsizetype(size));
    CheckPorts(listing);
    CheckInterrupts(listing);
    return 0;
}
