/*
 * Each hint is one string: the StandardPc text for the block or line, then the names FHost lists
 * for it, if any.
 */
#include "conflicthints.h"

#include "hexaddress.h"
#include "standardpc.h"

namespace {

const quint32 BlockSize = 8;

QString InUseHere(const QStringList &names)
{
    if (names.isEmpty())
        return QString();
    return QStringLiteral("; in use here by ") + names.join(QStringLiteral(", "));
}

} // namespace

ConflictHints::ConflictHints(HostResources host)
    : FHost(std::move(host))
{
}

QString ConflictHints::AddressHint(quint32 address)
{
    // The mask needs BlockSize to be a power of two: 0x225 & ~7 gives 0x220, so the block ends at
    // 0x227.
    const quint32 first = address & ~(BlockSize - 1);
    const quint32 last = first + BlockSize - 1;
    return QStringLiteral("Uses %1-%2 (hex): %3").arg(FormatHex(first), FormatHex(last), StandardPc::PortUse(first, last))
        + InUseHere(FHost.PortUsers(first, last));
}

QString ConflictHints::InterruptHint(std::optional<int> line)
{
    // Must come first, since both lookups below dereference the optional.
    if (!line)
        return QStringLiteral("No interrupt: the card raises none");
    return QStringLiteral("IRQ %1: %2").arg(*line).arg(StandardPc::InterruptUse(*line))
        + InUseHere(FHost.InterruptUsers(*line));
}
