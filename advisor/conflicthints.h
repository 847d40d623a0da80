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

    /// The 8-byte block that the card decodes at a usable address.
    QString AddressHint(quint32 address);
    /// The interrupt line, or none.
    QString InterruptHint(std::optional<int> line);

    /// The hint for an address as typed in hexadecimal (see ParseHexAddress),
    /// of which the card decodes the bits of `decodedBits`; empty while the
    /// text does not convert.
    QString TypedAddressHint(const QString &text, quint32 decodedBits = 0xFFFFFFFF);
    /// The hint for a chosen item of an interrupt list: its number at the end
    /// ("IRQ5", "IRQ 5", "5"); an item without one ("None"), or no item,
    /// chooses no interrupt.
    QString ChosenInterruptHint(const QString &item);

private:
    HostResources FHost;
};
