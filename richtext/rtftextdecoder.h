#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <unordered_map>

// Turns the bytes of an RTF document's text into Unicode by the code page in
// force: Windows, Mac and DOS code pages, double-byte ones included, through
// the toolkit's converters; the Symbol font and Wingdings' bullets through
// tables of their own.
class RtfTextDecoder
{
public:
    // Stand for the fonts of pictures, which have no code page.
    static constexpr int SymbolCodePage = 42;
    static constexpr int WingdingsCodePage = 43;

    RtfTextDecoder() = default;
    Q_DISABLE_COPY_MOVE(RtfTextDecoder)

    // The code page of a font's \fcharset; 0 where the charset says "the
    // document's own" (ANSI, default) or is unknown.
    static int CodePageOfCharset(int charset);

    // A double-byte lead left over from one call is joined with the next
    // call's first byte, as long as the code page stays the same.
    QString Decode(int codePage, QByteArrayView bytes);

    // Whether characters of this code page may take two bytes.
    static bool IsDoubleByte(int codePage);
    // Whether the byte opens a two-byte character in this code page.
    static bool IsLeadByte(int codePage, uchar byte);

    // Drops a lead byte still waiting for its trail.
    void Reset();

    // The Unicode character of a byte in the Symbol or Wingdings font; null
    // where there is none.
    static QChar PictureFontCharacter(int codePage, uchar byte);

    // Code page 1252 without the toolkit: the writer's usual code page, and
    // the one this program writes. The byte is -1 where 1252 lacks the
    // character or it is a control character.
    static QChar Cp1252Character(uchar byte);
    static int Cp1252Byte(char16_t u);

private:
    QStringDecoder *DecoderFor(int codePage);

    std::unordered_map<int, QStringDecoder> FDecoders; // invalid entries: no converter
    int FLastCodePage = 0;
};
