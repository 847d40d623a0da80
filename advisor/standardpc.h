#pragma once

#include <QString>

/// What a standard PC keeps at an I/O port block and on an interrupt line, as
/// the phrase a hint shows ("second serial port (COM2) on a standard PC").
namespace StandardPc {

/// Ports first to last (hexadecimal notation is the caller's).
QString PortUse(quint32 first, quint32 last);

/// Interrupt line 0 to 15; nothing for any other.
QString InterruptUse(int line);

} // namespace StandardPc
