/*
 * Converts between the card's hexadecimal notation and a number, refusing text it cannot represent
 * exactly instead of cutting it short.
 */
#include "hexaddress.h"

namespace {

// Only the ASCII digits and letters count: other scripts' digits do not.
int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

const int MaxSignificantDigits = 8;

} // namespace

std::optional<quint32> ParseHexAddress(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    quint32 value = 0;
    int significant = 0;
    for (const QChar c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        // A zero value means no significant digit has come yet, so "0" still returns 0.
        if (value == 0 && digit == 0)
            continue; // a leading zero
        // Eight digits of four bits fill a quint32; a ninth would push the top digit out in the
        // shift below.
        if (++significant > MaxSignificantDigits)
            return std::nullopt;
        value = value << 4 | quint32(digit);
    }
    return value;
}

QString FormatHex(quint32 value)
{
    return QString::number(value, 16).toUpper();
}
