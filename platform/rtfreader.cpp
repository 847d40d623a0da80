#include "rtfreader.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Deeper groups are counted but share the state of the deepest saved one.
constexpr std::size_t MaxDepth = 1000;
constexpr int MaxWordLength = 32;
constexpr qint64 MaxParameter = 1'000'000'000;
constexpr int MinHalfPoints = 2;
constexpr int MaxHalfPoints = 3276;
constexpr int MaxUnicodeSkip = 16;

// Code page 1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned
// bytes keep their value.
constexpr char16_t Cp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar FromCp1252(uchar byte)
{
    return byte >= 0x80 && byte < 0xA0 ? QChar(Cp1252High[byte - 0x80]) : QChar(byte);
}

bool IsControl(char16_t u)
{
    return u < 0x20 || (u >= 0x7F && u < 0xA0);
}

// The byte for a printable character, or -1 when code page 1252 lacks it.
int ToCp1252(char16_t u)
{
    if (IsControl(u))
        return -1;
    if (u <= 0xFF)
        return u;
    const auto *found = std::find(std::begin(Cp1252High), std::end(Cp1252High), u);
    return found == std::end(Cp1252High) ? -1 : 0x80 + int(found - std::begin(Cp1252High));
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Destinations whose text is not part of the page even without \*.
bool IsIgnoredDestination(QByteArrayView word)
{
    static constexpr QByteArrayView Ignored[] = {"stylesheet",
                                                 "info",
                                                 "pict",
                                                 "object",
                                                 "header",
                                                 "headerl",
                                                 "headerr",
                                                 "headerf",
                                                 "footer",
                                                 "footerl",
                                                 "footerr",
                                                 "footerf",
                                                 "footnote",
                                                 "fldinst",
                                                 "listtable",
                                                 "listoverridetable",
                                                 "filetbl",
                                                 "revtbl",
                                                 "rsidtbl",
                                                 "themedata",
                                                 "colorschememapping",
                                                 "latentstyles",
                                                 "datastore",
                                                 "xmlnstbl"};
    return std::find(std::begin(Ignored), std::end(Ignored), word) != std::end(Ignored);
}

// Control words that stand for one character.
QChar SpecialCharacter(QByteArrayView word)
{
    struct Special
    {
        QByteArrayView Word;
        char16_t Character;
    };
    static constexpr Special Specials[] = {{"emdash", 0x2014},    {"endash", 0x2013}, {"bullet", 0x2022},
                                           {"lquote", 0x2018},    {"rquote", 0x2019}, {"ldblquote", 0x201C},
                                           {"rdblquote", 0x201D}, {"tab", u'\t'},     {"line", 0x2028}};
    for (const Special &special : Specials) {
        if (special.Word == word)
            return QChar(special.Character);
    }
    return QChar();
}

// One pass over one document.
class RtfParser
{
public:
    RtfParser(QByteArrayView rtf, QTextDocument *document);
    Q_DISABLE_COPY_MOVE(RtfParser)

    void Parse();

private:
    enum class DestinationKind { Text, FontTable, ColorTable, Skip };

    // The character formatting that a group saves and restores.
    struct TextLook
    {
        bool Bold = false;
        int HalfPoints = 24;
        int Font = -1; // -1: the document's default font
        int Color = -1; // -1: the reader's default text colour
        bool operator==(const TextLook &) const = default;
    };

    struct GroupState
    {
        DestinationKind Destination = DestinationKind::Text;
        TextLook Look;
        int UnicodeSkip = 1; // fallback characters that follow a \u
    };

    void OpenGroup();
    void CloseGroup();
    void ReadControl();
    std::optional<int> ReadParameter();
    int ReadHexByte();
    void ControlSymbol(char symbol);
    void ControlWord(QByteArrayView word, std::optional<int> parameter);
    bool TextControlWord(QByteArrayView word, std::optional<int> parameter);
    void FallbackCharacter(QChar ch);
    void Character(QChar ch);
    void CommitFontName();
    void Paragraph();
    void Flush();
    QTextCharFormat CharFormat(const TextLook &look) const;
    GroupState &Current() { return FStates.back(); }

    QByteArrayView FRtf;
    qsizetype FPos = 0;
    QTextCursor FCursor;
    std::vector<GroupState> FStates{GroupState{}};
    int FOverflowDepth = 0; // groups opened beyond the stack's limit
    int FSkipPending = 0; // fallback characters still to drop after a \u

    QString FPending; // text not yet inserted, all in FPendingLook
    TextLook FPendingLook;

    QHash<int, QString> FFonts;
    int FDefaultFont = 0;
    int FFontNumber = 0;
    QString FFontName;

    QList<QColor> FColors; // invalid entries stand for the default colour
    int FRed = 0;
    int FGreen = 0;
    int FBlue = 0;
    bool FColorGiven = false;
};

} // namespace

namespace RtfReader {

void Read(const QByteArray &rtf, QTextDocument *document)
{
    if (!document)
        return;
    document->clear();
    RtfParser(rtf, document).Parse();
}

QString EscapeText(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    // A character beyond the BMP is a surrogate pair: two \u escapes, as RTF has it.
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            escaped += QLatin1Char('\\');
            escaped += ch;
        } else if (u == u'\t') {
            escaped += QLatin1String("\\tab ");
        } else if (u == u'\n' || u == QChar::LineSeparator || u == QChar::ParagraphSeparator) {
            escaped += QLatin1String("\\line ");
        } else if (u >= 0x20 && u < 0x7F) {
            escaped += ch;
        } else if (const int byte = ToCp1252(u); byte >= 0) {
            escaped += QStringLiteral("\\'%1").arg(byte, 2, 16, QLatin1Char('0'));
        } else if (!IsControl(u)) {
            escaped += QStringLiteral("\\u%1?").arg(int(qint16(u)));
        }
    }
    return escaped;
}

} // namespace RtfReader

RtfParser::RtfParser(QByteArrayView rtf, QTextDocument *document)
    : FRtf(rtf)
    , FCursor(document)
{
}

void RtfParser::Parse()
{
    while (FPos < FRtf.size()) {
        const char c = FRtf[FPos++];
        switch (c) {
        case '\r':
        case '\n': break; // line breaks in the source carry no meaning
        case '{': OpenGroup(); break;
        case '}': CloseGroup(); break;
        case '\\': ReadControl(); break;
        default: FallbackCharacter(FromCp1252(uchar(c))); break;
        }
    }
    Flush();
}

void RtfParser::OpenGroup()
{
    FSkipPending = 0;
    if (FStates.size() >= MaxDepth) {
        ++FOverflowDepth;
        return;
    }
    FStates.push_back(Current());
}

void RtfParser::CloseGroup()
{
    FSkipPending = 0;
    if (FOverflowDepth > 0) {
        --FOverflowDepth;
        return;
    }
    if (FStates.size() == 1)
        return; // a surplus closing brace
    if (Current().Destination == DestinationKind::FontTable)
        CommitFontName(); // an entry may lack its closing semicolon
    FStates.pop_back();
}

void RtfParser::ReadControl()
{
    if (FPos >= FRtf.size())
        return; // a lone backslash at the end
    if (!IsLetter(FRtf[FPos])) {
        ControlSymbol(FRtf[FPos++]);
        return;
    }
    const qsizetype start = FPos;
    while (FPos < FRtf.size() && IsLetter(FRtf[FPos]))
        ++FPos;
    // A word longer than RTF allows is cut one letter past the limit, so that
    // it stays unknown instead of passing for a known word.
    const QByteArrayView word = FRtf.sliced(start, std::min<qsizetype>(FPos - start, MaxWordLength + 1));
    const std::optional<int> parameter = ReadParameter();
    if (FPos < FRtf.size() && FRtf[FPos] == ' ')
        ++FPos; // the delimiting blank belongs to the word
    FSkipPending = 0;
    ControlWord(word, parameter);
}

std::optional<int> RtfParser::ReadParameter()
{
    const bool negative = FPos + 1 < FRtf.size() && FRtf[FPos] == '-' && IsDigit(FRtf[FPos + 1]);
    if (negative)
        ++FPos;
    if (FPos >= FRtf.size() || !IsDigit(FRtf[FPos]))
        return std::nullopt;
    qint64 value = 0;
    for (; FPos < FRtf.size() && IsDigit(FRtf[FPos]); ++FPos)
        value = std::min(value * 10 + (FRtf[FPos] - '0'), MaxParameter);
    return int(negative ? -value : value);
}

// -1 when the two hex digits are not there.
int RtfParser::ReadHexByte()
{
    int value = 0;
    for (int digits = 0; digits < 2; ++digits) {
        const int digit = FPos < FRtf.size() ? HexValue(FRtf[FPos]) : -1;
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
        ++FPos;
    }
    return value;
}

void RtfParser::ControlSymbol(char symbol)
{
    switch (symbol) {
    case '\\':
    case '{':
    case '}': FallbackCharacter(QChar::fromLatin1(symbol)); break;
    case '\'':
        if (const int byte = ReadHexByte(); byte >= 0)
            FallbackCharacter(FromCp1252(uchar(byte)));
        break;
    case '~': FallbackCharacter(QChar(QChar::Nbsp)); break;
    case '_': FallbackCharacter(QChar(0x2011)); break;
    case '*':
        FSkipPending = 0;
        Current().Destination = DestinationKind::Skip; // no starred destination is read here
        break;
    case '\r':
    case '\n':
        FSkipPending = 0;
        Paragraph();
        break;
    default: break; // \- (optional hyphen) and unknown symbols
    }
}

void RtfParser::ControlWord(QByteArrayView word, std::optional<int> parameter)
{
    GroupState &current = Current();
    if (word == "bin") {
        // Binary data may hold any byte, braces included: step over it unread.
        const qint64 length = std::max(0, parameter.value_or(0));
        FPos = std::min<qint64>(FRtf.size(), FPos + length);
        return;
    }
    switch (current.Destination) {
    case DestinationKind::Skip: return;
    case DestinationKind::FontTable:
        if (word == "f")
            FFontNumber = std::max(0, parameter.value_or(0));
        return;
    case DestinationKind::ColorTable: {
        const int component = std::clamp(parameter.value_or(0), 0, 255);
        if (word == "red")
            FRed = component;
        else if (word == "green")
            FGreen = component;
        else if (word == "blue")
            FBlue = component;
        else
            return;
        FColorGiven = true;
        return;
    }
    case DestinationKind::Text: break;
    }

    if (word == "fonttbl") {
        current.Destination = DestinationKind::FontTable;
    } else if (word == "colortbl") {
        current.Destination = DestinationKind::ColorTable;
    } else if (IsIgnoredDestination(word)) {
        current.Destination = DestinationKind::Skip;
    } else if (word == "u") {
        if (parameter) {
            // Negative values are how RTF writes code units above 32767.
            const int code = std::clamp(*parameter, -32768, 65535);
            Character(QChar(char16_t(code < 0 ? code + 65536 : code)));
            FSkipPending = current.UnicodeSkip;
        }
    } else if (word == "uc") {
        current.UnicodeSkip = std::clamp(parameter.value_or(1), 0, MaxUnicodeSkip);
    } else if (!TextControlWord(word, parameter)) {
        if (const QChar special = SpecialCharacter(word); !special.isNull())
            Character(special);
        // Anything else is a word this reader does not need.
    }
}

// Formatting and paragraph words; false when the word is none of them.
bool RtfParser::TextControlWord(QByteArrayView word, std::optional<int> parameter)
{
    TextLook &look = Current().Look;
    if (word == "par")
        Paragraph();
    else if (word == "plain")
        look = TextLook{};
    else if (word == "b")
        look.Bold = parameter.value_or(1) != 0;
    else if (word == "f")
        look.Font = std::max(0, parameter.value_or(0));
    else if (word == "fs")
        look.HalfPoints = std::clamp(parameter.value_or(24), MinHalfPoints, MaxHalfPoints);
    else if (word == "cf")
        look.Color = std::max(0, parameter.value_or(0));
    else if (word == "deff")
        FDefaultFont = std::max(0, parameter.value_or(0));
    else
        return false;
    return true;
}

// Text that a preceding \u may ask to drop as its fallback.
void RtfParser::FallbackCharacter(QChar ch)
{
    if (FSkipPending > 0) {
        --FSkipPending;
        return;
    }
    Character(ch);
}

void RtfParser::Character(QChar ch)
{
    switch (Current().Destination) {
    case DestinationKind::Skip: return;
    case DestinationKind::FontTable:
        if (ch == QLatin1Char(';'))
            CommitFontName();
        else
            FFontName += ch;
        return;
    case DestinationKind::ColorTable:
        if (ch == QLatin1Char(';')) {
            FColors.append(FColorGiven ? QColor(FRed, FGreen, FBlue) : QColor());
            FRed = FGreen = FBlue = 0;
            FColorGiven = false;
        }
        return;
    case DestinationKind::Text: break;
    }

    char16_t u = ch.unicode();
    // QTextCursor would turn these into paragraphs or frames of its own.
    if (u == QChar::ParagraphSeparator)
        u = QChar::LineSeparator;
    if ((IsControl(u) && u != u'\t') || u == 0xFDD0 || u == 0xFDD1)
        return;
    const TextLook &look = Current().Look;
    if (!FPending.isEmpty() && FPendingLook != look)
        Flush();
    FPendingLook = look;
    FPending += QChar(u);
}

void RtfParser::CommitFontName()
{
    const QString name = FFontName.trimmed();
    if (!name.isEmpty())
        FFonts.insert(FFontNumber, name);
    FFontName.clear();
}

void RtfParser::Paragraph()
{
    if (Current().Destination != DestinationKind::Text)
        return;
    Flush();
    // The new block's character format gives an empty line its height.
    FCursor.insertBlock(QTextBlockFormat(), CharFormat(Current().Look));
}

void RtfParser::Flush()
{
    if (FPending.isEmpty())
        return;
    FCursor.insertText(FPending, CharFormat(FPendingLook));
    FPending.clear();
}

QTextCharFormat RtfParser::CharFormat(const TextLook &look) const
{
    QTextCharFormat format;
    format.setFontWeight(look.Bold ? QFont::Bold : QFont::Normal);
    format.setFontPointSize(look.HalfPoints / 2.0);
    const int font = look.Font >= 0 ? look.Font : FDefaultFont;
    if (const auto name = FFonts.constFind(font); name != FFonts.constEnd())
        format.setFontFamilies(QStringList{*name});
    if (look.Color >= 0 && look.Color < FColors.size() && FColors.at(look.Color).isValid())
        format.setForeground(FColors.at(look.Color));
    return format;
}
