// Feeds arbitrary text to the base address conversion and checks each answer
// against the notation's rules, worked out a different way.
#include "hexaddress.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool IsHexDigit(QChar c)
{
    return c.unicode() < 128 && std::strchr("0123456789abcdefABCDEF", char(c.unicode())) && c.unicode() != 0;
}

// Leading zeros stripped, then at most eight digits: the value fits 32 bits.
std::optional<quint32> Expected(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : text) {
        if (!IsHexDigit(c))
            return std::nullopt;
    }
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == u'0')
        ++first;
    const QString significant = text.mid(first);
    if (significant.size() > 8)
        return std::nullopt;
    bool ok = true;
    const quint32 value = significant.isEmpty() ? 0 : significant.toUInt(&ok, 16);
    if (!ok)
        std::abort();
    return value;
}

void Check(const QString& text)
{
    const std::optional<quint32> value = ParseHexAddress(text);
    if (value != Expected(text))
        std::abort();
    // What is shown for a value reads back as the same value.
    if (value && ParseHexAddress(FormatHex(*value)) != value)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto* bytes = reinterpret_cast<const char*>(data);
    Check(QString::fromUtf8(bytes, qsizetype(size)));
    Check(QString::fromLatin1(bytes, qsizetype(size)));
    Check(QString(reinterpret_cast<const QChar*>(data), qsizetype(size / 2)));
    return 0;
}
