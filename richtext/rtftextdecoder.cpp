#include "rtftextdecoder.h"

#include <algorithm>
#include <iterator>

namespace {

struct CharsetCodePage
{
    int Charset;
    int CodePage;
};

// Windows' \fcharset numbers; the Mac ones (77 and up) as Word for the Mac
// writes them. The double-byte Mac code pages read as their Windows kin.
constexpr CharsetCodePage CharsetCodePages[] = {
    {2, RtfTextDecoder::SymbolCodePage},
    {77, 10000},
    {78, 932},
    {79, 949},
    {80, 936},
    {81, 950},
    {83, 1255},
    {84, 1256},
    {85, 10006},
    {86, 10081},
    {87, 874},
    {88, 10029},
    {89, 10007},
    {128, 932},
    {129, 949},
    {134, 936},
    {136, 950},
    {161, 1253},
    {162, 1254},
    {163, 1258},
    {177, 1255},
    {178, 1256},
    {179, 1256},
    {180, 1256},
    {181, 1255},
    {186, 1257},
    {204, 1251},
    {222, 874},
    {238, 1250},
    {254, 437},
    {255, 850},
};

// Code pages that have no converter of their own but a close Windows kin.
constexpr CharsetCodePage CodePageKin[] = {{10001, 932}, {10002, 950}, {10003, 949}, {10008, 936}, {10021, 874}};

// Adobe's Symbol encoding from 0x20 on; 0 where it has no character. Greek
// letters and the micro sign map to Greek, not to the look-alike symbols.
constexpr char16_t SymbolHigh[] = {
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B, // 0x20
    0x002C, 0x2212, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, // 0x2C
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x2245, 0x0391, 0x0392, 0x03A7, // 0x38
    0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F, // 0x44
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B, // 0x50
    0x2234, 0x005D, 0x22A5, 0x005F, 0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, // 0x5C
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, // 0x68
    0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0x0000, // 0x74
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, // 0x80
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, // 0x8C
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x20AC, 0x03D2, 0x2032, 0x2264, // 0x98
    0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193, // 0xA4
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248, // 0xB0
    0x2026, 0x23D0, 0x23AF, 0x21B5, 0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, // 0xBC
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209, 0x2220, 0x2207, 0x00AE, 0x00A9, // 0xC8
    0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3, // 0xD4
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3, // 0xE0
    0x23A7, 0x23A8, 0x23A9, 0x23AA, 0x0000, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, // 0xEC
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0x0000, // 0xF8
};
static_assert(std::size(SymbolHigh) == 0x100 - 0x20);

struct WingdingsCharacter
{
    uchar Byte;
    char16_t Character;
};

// The Wingdings characters that word processors offer as list bullets.
constexpr WingdingsCharacter WingdingsBullets[] = {
    {0x6C, 0x25CF}, {0x6E, 0x25A0}, {0x6F, 0x25A1}, {0x71, 0x2751}, {0x75, 0x25C6}, {0x76, 0x2756},
    {0x77, 0x2B25}, {0xA7, 0x25AA}, {0xA8, 0x25FB}, {0xD8, 0x27A2}, {0xE8, 0x2794}, {0xF0, 0x21E8},
    {0xFB, 0x2717}, {0xFC, 0x2713}, {0xFD, 0x2612}, {0xFE, 0x2611},
};

// Code page 1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned
// bytes keep their value.
constexpr char16_t Cp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int KinOf(int codePage)
{
    for (const CharsetCodePage &kin : CodePageKin) {
        if (kin.Charset == codePage)
            return kin.CodePage;
    }
    return codePage;
}

QStringDecoder ConverterFor(int codePage)
{
    // The toolkit's converters know Windows, Mac and DOS code pages under one
    // of these names.
    for (const char *prefix : {"windows-", "cp"}) {
        const QByteArray name = prefix + QByteArray::number(codePage);
        QStringDecoder decoder(name.constData());
        if (decoder.isValid())
            return decoder;
    }
    return QStringDecoder();
}

} // namespace

int RtfTextDecoder::CodePageOfCharset(int charset)
{
    for (const CharsetCodePage &entry : CharsetCodePages) {
        if (entry.Charset == charset)
            return entry.CodePage;
    }
    return 0;
}

QString RtfTextDecoder::Decode(int codePage, QByteArrayView bytes)
{
    if (codePage == SymbolCodePage || codePage == WingdingsCodePage) {
        QString text;
        text.reserve(bytes.size());
        for (const char byte : bytes) {
            if (const QChar ch = PictureFontCharacter(codePage, uchar(byte)); !ch.isNull())
                text += ch;
        }
        return text;
    }
    if (codePage != FLastCodePage)
        Reset();
    FLastCodePage = codePage;
    // 1252, the usual code page and what an unknown one reads as, by its own
    // table: the toolkit's converter for it would load a megabyte of ICU.
    if (KinOf(codePage) != 1252) {
        if (QStringDecoder *decoder = DecoderFor(codePage))
            return decoder->decode(bytes);
    }
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text += Cp1252Character(uchar(byte));
    return text;
}

bool RtfTextDecoder::IsDoubleByte(int codePage)
{
    const int kin = KinOf(codePage);
    return kin == 932 || kin == 936 || kin == 949 || kin == 950;
}

bool RtfTextDecoder::IsLeadByte(int codePage, uchar byte)
{
    switch (KinOf(codePage)) {
    case 932: return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950: return byte >= 0x81 && byte <= 0xFE;
    default: return false;
    }
}

void RtfTextDecoder::Reset()
{
    if (const auto last = FDecoders.find(FLastCodePage); last != FDecoders.end())
        last->second.resetState();
}

QChar RtfTextDecoder::PictureFontCharacter(int codePage, uchar byte)
{
    if (codePage == SymbolCodePage)
        return byte < 0x20 ? QChar() : QChar(SymbolHigh[byte - 0x20]);
    for (const WingdingsCharacter &bullet : WingdingsBullets) {
        if (bullet.Byte == byte)
            return QChar(bullet.Character);
    }
    return QChar(); // a picture that has no character of its own
}

QChar RtfTextDecoder::Cp1252Character(uchar byte)
{
    return byte >= 0x80 && byte < 0xA0 ? QChar(Cp1252High[byte - 0x80]) : QChar(byte);
}

int RtfTextDecoder::Cp1252Byte(char16_t u)
{
    if (u < 0x20 || (u >= 0x7F && u < 0xA0))
        return -1;
    if (u <= 0xFF)
        return u;
    const auto *found = std::find(std::begin(Cp1252High), std::end(Cp1252High), u);
    return found == std::end(Cp1252High) ? -1 : 0x80 + int(found - std::begin(Cp1252High));
}

QStringDecoder *RtfTextDecoder::DecoderFor(int codePage)
{
    auto found = FDecoders.find(codePage);
    if (found == FDecoders.end()) {
        QStringDecoder decoder = ConverterFor(KinOf(codePage));
        found = FDecoders.emplace(codePage, std::move(decoder)).first;
    }
    return found->second.isValid() ? &found->second : nullptr;
}
