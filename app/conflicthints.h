#pragma once

#include "hostresources.h"

#include <QString>

#include <optional>

// The advisory texts of the address and interrupt popups: what a standard PC
// keeps at the card's choice and, where this computer tells, what holds it
// here. They block nothing.
class ConflictHints
{
public:
    explicit ConflictHints(HostResources host = HostResources());

    // The 8-byte block that the card decodes at a usable address.
    QString AddressHint(quint32 address);
    // The interrupt line, or none.
    QString InterruptHint(std::optional<int> line);

private:
    HostResources FHost;
};
