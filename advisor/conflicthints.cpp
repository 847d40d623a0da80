/*
 * Builds the hint texts for an address block and an interrupt line by joining two sources: the
 * fixed map of a standard PC and the users that HostResources reports for this computer. The typed
 * and chosen variants turn the popup's text into a number and hand it to AddressHint or
 * InterruptHint, which do the wording. Text that is no address yields an empty hint, while an item
 * without a number means no interrupt.
 */
#include "conflicthints.h"

#include "hexaddress.h"
#include "standardpc.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const quint32 SmallestBlock = 8;

// A card answers at every port whose decoded bits match, so the undecoded bits
// below the lowest decoded one span its block.
quint32 BlockSize(quint32 decodedBits)
{
    // Isolates the lowest set bit: 0x3E0 gives 0x20, a block of 32 ports. With no bit set the
    // result is 0, which the minimum below raises to 8.
    const quint32 lowestDecoded = decodedBits & (~decodedBits + 1);
    return std::max(lowestDecoded, SmallestBlock);
}

// The decimal digits that end the text, as a number.
std::optional<int> TrailingNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype start = trimmed.size();
    while (start > 0 && trimmed.at(start - 1).unicode() >= u'0' && trimmed.at(start - 1).unicode() <= u'9')
        --start;
    bool ok = false;
    const int number = trimmed.sliced(start).toInt(&ok);
    // "IRQ10" leaves "10"; "None" leaves an empty slice, which toInt refuses.
    return ok ? std::optional(number) : std::nullopt;
}

QString InUseHere(const QStringList &names)
{
    if (names.isEmpty())
        return QString();
    return QCoreApplication::translate("ConflictHints", "; in use here by %1").arg(names.join(QStringLiteral(", ")));
}

} // namespace

ConflictHints::ConflictHints(HostResources host)
    : FHost(std::move(host))
{
}

QString ConflictHints::AddressHint(quint32 address, quint32 decodedBits)
{
    const quint32 size = BlockSize(decodedBits);
    // The size is a power of two, so this mask aligns the block: 0x2A5 with bits 0x3F8 gives
    // 2A0-2A7.
    const quint32 first = address & decodedBits & ~(size - 1);
    const quint32 last = first + size - 1;
    return QCoreApplication::translate("ConflictHints", "Uses %1-%2 (hex): %3")
               .arg(FormatHex(first), FormatHex(last), StandardPc::PortUse(first, last))
           + InUseHere(FHost.PortUsers(first, last));
}

QString ConflictHints::InterruptHint(std::optional<int> line)
{
    if (!line)
        return QCoreApplication::translate("ConflictHints", "No interrupt: the card raises none");
    const QString use = StandardPc::InterruptUse(*line);
    if (use.isEmpty())
        return QCoreApplication::translate("ConflictHints", "IRQ %1: no interrupt line of a standard PC").arg(*line);
    return QCoreApplication::translate("ConflictHints", "IRQ %1: %2").arg(*line).arg(use)
           + InUseHere(FHost.InterruptUsers(*line));
}

QString ConflictHints::TypedAddressHint(const QString &text, quint32 decodedBits)
{
    const std::optional<quint32> address = ParseHexAddress(text);
    return address ? AddressHint(*address, decodedBits) : QString();
}

QString ConflictHints::ChosenInterruptHint(const QString &item)
{
    return InterruptHint(TrailingNumber(item));
}
