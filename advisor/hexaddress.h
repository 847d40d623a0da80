#pragma once

#include <QString>

#include <optional>

/// The card's address notation: hexadecimal digits of either case, any number of
/// leading zeros, at most eight significant digits. Nothing else converts: no
/// blanks, no prefix, no sign, no empty text.
std::optional<quint32> ParseHexAddress(const QString &text);

/// Upper-case hexadecimal digits without prefix or leading zeros ("0" for zero).
QString FormatHex(quint32 value);
