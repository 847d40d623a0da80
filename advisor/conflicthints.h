#pragma once

#include "hostresources.h"

#include <QString>

#include <optional>

/// The advisory texts of the address and interrupt popups: what a standard PC
/// keeps at the card's choice and, where this computer tells, what holds it
/// here. They block nothing.
class ConflictHints
{
public:
    explicit ConflictHints(HostResources host = HostResources());

    /// The block of ports that the card answers at `address`, of which it
    /// decodes the bits of `decodedBits`: the bits below the lowest decoded one
    /// span the block (0x3F8: 8 ports, 0x3F0: 16, 0x3E0: 32), never less than
    /// the 8 ports the standard map is counted in.
    QString AddressHint(quint32 address, quint32 decodedBits = 0xFFFFFFFF);
    /// The interrupt line, or none.
    QString InterruptHint(std::optional<int> line);

    /// The hint for an address as typed in hexadecimal (see ParseHexAddress),
    /// of which the card decodes the bits of `decodedBits` (see AddressHint);
    /// empty while the text does not convert.
    QString TypedAddressHint(const QString &text, quint32 decodedBits = 0xFFFFFFFF);
    /// The hint for a chosen item of an interrupt list: its number at the end
    /// ("IRQ5", "IRQ 5", "5"); an item without one ("None"), or no item,
    /// chooses no interrupt.
    QString ChosenInterruptHint(const QString &item);

private:
    HostResources FHost;
};
