#include "rtfreader.h"

#include "rtftablebuilder.h"
#include "rtftextdecoder.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Deeper groups are counted but share the state of the deepest saved one.
constexpr std::size_t MaxGroupDepth = 1000;
constexpr int MaxWordLength = 32;
constexpr qint64 MaxParameter = 1'000'000'000;
constexpr int MinHalfPoints = 2;
constexpr int MaxHalfPoints = 3276;
constexpr int MaxUnicodeSkip = 16;
constexpr int WindowsCodePage = 1252; // what \ansi and documents without a code page mean
constexpr int MacCodePage = 10000;

bool IsControlCharacter(char16_t u)
{
    return u < 0x20 || (u >= 0x7F && u < 0xA0);
}

bool IsRtfLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsRtfDigit(char c)
{
    return c >= '0' && c <= '9';
}

int RtfHexValue(char c)
{
    if (IsRtfDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Destinations whose text is not part of the page even without \*: tables,
// document data, pictures, what only the printed page or the index shows,
// and the stand-ins that writers add for readers without nested tables.
bool IsIgnoredDestination(QByteArrayView word)
{
    static constexpr QByteArrayView Ignored[] = {
        "stylesheet", "info",       "pict",       "object",    "header",    "headerl",   "headerr",
        "headerf",    "footer",     "footerl",    "footerr",   "footerf",   "footnote",  "fldinst",
        "listtable",  "listoverridetable",        "filetbl",   "revtbl",    "rsidtbl",   "themedata",
        "colorschememapping",       "latentstyles",            "datastore", "xmlnstbl",  "tc",
        "tcf",        "xe",         "txe",        "rxe",       "bxe",       "nonesttables",
        "nonshppict", "pn",         "pntxta",     "pntxtb",    "pnseclvl",  "ftnsep",    "ftnsepc",
        "ftncn",      "aftnsep",    "aftnsepc",   "aftncn",    "annotation", "atnid",    "atnauthor",
        "template",   "private",    "userprops",  "docvar",    "shpinst",   "do",        "objdata",
        "pgdsctbl",   "mmath",      "formfield",  "datafield", "bkmkstart", "bkmkend",   "comment"};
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
    static constexpr Special Specials[] = {
        {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022}, {"lquote", 0x2018},  {"rquote", 0x2019},
        {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"tab", u'\t'}, {"line", 0x2028}, {"enspace", 0x2002},
        {"emspace", 0x2003}, {"qmspace", 0x2005}, {"zwj", 0x200D}, {"zwnj", 0x200C}, {"zwbo", 0x200B}};
    for (const Special &special : Specials) {
        if (special.Word == word)
            return QChar(special.Character);
    }
    return QChar();
}

// One pass over one document. Text bytes wait in a buffer until anything
// else comes, so that a double-byte character split over escapes is decoded
// whole, in the code page of the font it was written in.
class RtfParser
{
public:
    RtfParser(QByteArrayView rtf, QTextDocument *document);
    Q_DISABLE_COPY_MOVE(RtfParser)

    void Parse();

private:
    enum class DestinationKind { Text, FontTable, ColorTable, TableProperties, Skip };

    // The character formatting that a group saves and restores.
    struct TextLook
    {
        bool Bold = false;
        bool Italic = false;
        bool Underline = false;
        bool Hidden = false;
        int HalfPoints = 24;
        int Font = -1; // -1: the document's default font
        int Color = -1; // -1: the reader's default text colour
        bool operator==(const TextLook &) const = default;
    };

    // Where the paragraph stands in tables: \intbl, \itapN.
    struct TablePlace
    {
        bool InTable = false;
        int Nesting = -1; // -1: not given
    };

    // What \loch, \hich and \dbch say the text that follows is.
    enum class CharacterClass { Low, High, DoubleByte };

    struct GroupState
    {
        DestinationKind Destination = DestinationKind::Text;
        CharacterClass Class = CharacterClass::Low;
        int DoubleByteFont = -1; // the font given after \dbch; -1: none
        TextLook Look;
        TablePlace Place;
        int UnicodeSkip = 1; // fallback characters that follow a \u
        std::optional<DestinationKind> StarredFrom; // a \* waits for its word
        std::optional<DestinationKind> UprOuter; // in \upr: where its \ud part goes
    };

    struct FontEntry
    {
        QString Name;
        int Charset = -1; // -1: not given
        int CodePage = 0; // \cpg; 0: not given
        int PictureCodePage = 0; // Symbol or Wingdings; 0: a font of letters
    };

    void OpenGroup();
    void CloseGroup();
    void ReadControl();
    std::optional<int> ReadParameter();
    int ReadHexByte();
    void ControlSymbol(char symbol);
    void ControlWord(QByteArrayView word, std::optional<int> parameter);
    bool DestinationWord(QByteArrayView word);
    void FontTableWord(QByteArrayView word, std::optional<int> parameter);
    void ColorTableWord(QByteArrayView word, std::optional<int> parameter);
    bool DocumentWord(QByteArrayView word, std::optional<int> parameter);
    bool TextControlWord(QByteArrayView word, std::optional<int> parameter);
    bool TableWord(QByteArrayView word, std::optional<int> parameter);
    void UnicodeCharacter(int code);
    void TextByte(uchar byte);
    void BufferByte(uchar byte, int codePage);
    void DecodeBytes();
    void FallbackCharacter(QChar ch);
    void Character(QChar ch);
    void CommitFont();
    void CommitColor();
    void Paragraph();
    void Flush();
    int ParagraphDepth() const;
    void PlainText();
    void SetFont(int font);
    void SetAssociatedFont(int font);
    int CodePageInForce();
    int FontCodePage(const FontEntry &font) const;
    RtfTableBuilder::RowGeometry &RowGeometry();
    QTextCharFormat CharFormat(const TextLook &look) const;
    void EndFallback()
    {
        FSkipPending = 0;
        FSkipTrail = false;
    }
    GroupState &Current() { return FStates.back(); }
    const GroupState &Current() const { return FStates.back(); }

    QByteArrayView FRtf;
    qsizetype FPos = 0;
    QTextCursor FCursor;
    RtfTableBuilder FTables{FCursor};
    RtfTableBuilder::RowGeometry FRows[RtfTableBuilder::MaxDepth + 1]; // by depth
    std::vector<GroupState> FStates{GroupState{}};
    int FOverflowDepth = 0; // groups opened beyond the stack's limit
    int FSkipPending = 0; // fallback characters still to drop after a \u
    bool FSkipTrail = false; // a skipped fallback's trail byte comes next

    RtfTextDecoder FDecoder;
    QByteArray FBytes; // text bytes not yet decoded, all in FBytesCodePage
    int FBytesCodePage = WindowsCodePage;
    int FAnsiCodePage = WindowsCodePage;

    QString FPending; // text not yet inserted, all in FPendingLook at FPendingDepth
    TextLook FPendingLook;
    int FPendingDepth = 0;

    QHash<int, FontEntry> FFonts;
    bool FFontsNameCharsets = false; // some font names a national charset
    int FDefaultFont = 0;
    int FFontNumber = 0;
    bool FFontOpen = false; // a \f entry is being read
    FontEntry FFont;
    int FCachedFont = -2; // the code page of this font is FCachedCodePage
    int FCachedCodePage = WindowsCodePage;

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
    // Loading is no edit to undo; and one edit block spares the layout of
    // every line as it is inserted.
    const bool undoRedo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->clear();
    QTextCursor edit(document);
    edit.beginEditBlock();
    RtfParser(rtf, document).Parse();
    edit.endEditBlock();
    document->setUndoRedoEnabled(undoRedo);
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
        } else if (const int byte = RtfTextDecoder::Cp1252Byte(u); byte >= 0) {
            escaped += QStringLiteral("\\'%1").arg(byte, 2, 16, QLatin1Char('0'));
        } else if (!IsControlCharacter(u)) {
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
        default: TextByte(uchar(c)); break;
        }
    }
    DecodeBytes();
    Flush();
    FTables.Finish();
}

void RtfParser::OpenGroup()
{
    DecodeBytes();
    EndFallback();
    if (FStates.size() >= MaxGroupDepth) {
        ++FOverflowDepth;
        return;
    }
    FStates.push_back(Current());
    Current().StarredFrom.reset();
}

void RtfParser::CloseGroup()
{
    DecodeBytes();
    EndFallback();
    if (FOverflowDepth > 0) {
        --FOverflowDepth;
        return;
    }
    if (FStates.size() == 1)
        return; // a surplus closing brace
    if (Current().Destination == DestinationKind::FontTable)
        CommitFont(); // an entry may lack its closing semicolon
    FStates.pop_back();
}

void RtfParser::ReadControl()
{
    if (FPos >= FRtf.size())
        return; // a lone backslash at the end
    if (!IsRtfLetter(FRtf[FPos])) {
        ControlSymbol(FRtf[FPos++]);
        return;
    }
    const qsizetype start = FPos;
    while (FPos < FRtf.size() && IsRtfLetter(FRtf[FPos]))
        ++FPos;
    // A word longer than RTF allows is cut one letter past the limit, so that
    // it stays unknown instead of passing for a known word.
    const QByteArrayView word = FRtf.sliced(start, std::min<qsizetype>(FPos - start, MaxWordLength + 1));
    const std::optional<int> parameter = ReadParameter();
    if (FPos < FRtf.size() && FRtf[FPos] == ' ')
        ++FPos; // the delimiting blank belongs to the word
    DecodeBytes();
    EndFallback();
    ControlWord(word, parameter);
}

std::optional<int> RtfParser::ReadParameter()
{
    const bool negative = FPos + 1 < FRtf.size() && FRtf[FPos] == '-' && IsRtfDigit(FRtf[FPos + 1]);
    if (negative)
        ++FPos;
    if (FPos >= FRtf.size() || !IsRtfDigit(FRtf[FPos]))
        return std::nullopt;
    qint64 value = 0;
    for (; FPos < FRtf.size() && IsRtfDigit(FRtf[FPos]); ++FPos)
        value = std::min(value * 10 + (FRtf[FPos] - '0'), MaxParameter);
    return int(negative ? -value : value);
}

// -1 when the two hex digits are not there.
int RtfParser::ReadHexByte()
{
    int value = 0;
    for (int digits = 0; digits < 2; ++digits) {
        const int digit = FPos < FRtf.size() ? RtfHexValue(FRtf[FPos]) : -1;
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
        ++FPos;
    }
    return value;
}

void RtfParser::ControlSymbol(char symbol)
{
    // Escaped bytes are text bytes: the trail byte of a double-byte
    // character may come as any of them.
    switch (symbol) {
    case '\\':
    case '{':
    case '}': TextByte(uchar(symbol)); return;
    case '\'':
        if (const int byte = ReadHexByte(); byte >= 0)
            TextByte(uchar(byte));
        return;
    default: break;
    }
    DecodeBytes();
    switch (symbol) {
    case '~': FallbackCharacter(QChar(QChar::Nbsp)); break;
    case '_': FallbackCharacter(QChar(0x2011)); break;
    case '*':
        EndFallback();
        // Only the word that follows tells whether this reader knows the destination.
        Current().StarredFrom = Current().Destination;
        Current().Destination = DestinationKind::Skip;
        break;
    case '\r':
    case '\n':
        EndFallback();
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
    const std::optional<DestinationKind> starredFrom = std::exchange(current.StarredFrom, std::nullopt);
    if (word == "ud" && current.UprOuter) {
        // The Unicode half of \upr stands where the \upr stands.
        current.Destination = *std::exchange(current.UprOuter, std::nullopt);
        return;
    }
    if (starredFrom) {
        if (word == "nesttableprops" && *starredFrom == DestinationKind::Text)
            current.Destination = DestinationKind::TableProperties;
        return; // other starred destinations stay skipped
    }
    switch (current.Destination) {
    case DestinationKind::Skip: return;
    case DestinationKind::FontTable: FontTableWord(word, parameter); return;
    case DestinationKind::ColorTable: ColorTableWord(word, parameter); return;
    case DestinationKind::TableProperties: TableWord(word, parameter); return;
    case DestinationKind::Text: break;
    }

    if (DestinationWord(word))
        return;
    if (word == "u") {
        if (parameter)
            UnicodeCharacter(*parameter);
    } else if (word == "uc") {
        current.UnicodeSkip = std::clamp(parameter.value_or(1), 0, MaxUnicodeSkip);
    } else if (!DocumentWord(word, parameter) && !TextControlWord(word, parameter) && !TableWord(word, parameter)) {
        if (const QChar special = SpecialCharacter(word); !special.isNull())
            Character(special);
        // Anything else is a word this reader does not need.
    }
}

// Words that open a destination in text; false when the word is none of them.
bool RtfParser::DestinationWord(QByteArrayView word)
{
    GroupState &current = Current();
    if (word == "fonttbl") {
        current.Destination = DestinationKind::FontTable;
    } else if (word == "colortbl") {
        current.Destination = DestinationKind::ColorTable;
    } else if (word == "upr") {
        // The ANSI half is for readers without Unicode; the \ud half follows.
        current.UprOuter = current.Destination;
        current.Destination = DestinationKind::Skip;
    } else if (IsIgnoredDestination(word)) {
        current.Destination = DestinationKind::Skip;
    } else {
        return false;
    }
    return true;
}

void RtfParser::FontTableWord(QByteArrayView word, std::optional<int> parameter)
{
    if (word == "f") {
        CommitFont(); // the entries of a table without groups end at the next \f
        FFontNumber = std::max(0, parameter.value_or(0));
        FFontOpen = true;
    } else if (word == "fcharset") {
        FFont.Charset = std::max(0, parameter.value_or(0));
    } else if (word == "cpg") {
        FFont.CodePage = std::max(0, parameter.value_or(0));
    } else if (word == "u" && parameter) {
        UnicodeCharacter(*parameter);
    }
}

void RtfParser::ColorTableWord(QByteArrayView word, std::optional<int> parameter)
{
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
}

// Code pages and the default font; false when the word is none of them.
bool RtfParser::DocumentWord(QByteArrayView word, std::optional<int> parameter)
{
    if (word == "ansi")
        FAnsiCodePage = WindowsCodePage;
    else if (word == "ansicpg")
        FAnsiCodePage = parameter.value_or(0) > 0 ? *parameter : WindowsCodePage;
    else if (word == "mac")
        FAnsiCodePage = MacCodePage;
    else if (word == "pc")
        FAnsiCodePage = 437;
    else if (word == "pca")
        FAnsiCodePage = 850;
    else if (word == "deff")
        FDefaultFont = std::max(0, parameter.value_or(0));
    else
        return false;
    FCachedFont = -2;
    return true;
}

// Formatting and paragraph words; false when the word is none of them.
bool RtfParser::TextControlWord(QByteArrayView word, std::optional<int> parameter)
{
    GroupState &current = Current();
    TextLook &look = current.Look;
    const bool on = parameter.value_or(1) != 0;
    if (word == "par")
        Paragraph();
    else if (word == "pard")
        current.Place = TablePlace{};
    else if (word == "intbl")
        current.Place.InTable = true;
    else if (word == "itap")
        current.Place.Nesting = std::clamp(parameter.value_or(1), 0, RtfTableBuilder::MaxDepth);
    else if (word == "plain")
        PlainText();
    else if (word == "loch")
        current.Class = CharacterClass::Low;
    else if (word == "hich")
        current.Class = CharacterClass::High;
    else if (word == "dbch")
        current.Class = CharacterClass::DoubleByte;
    else if (word == "af")
        SetAssociatedFont(parameter.value_or(0));
    else if (word == "b")
        look.Bold = on;
    else if (word == "i")
        look.Italic = on;
    else if (word.startsWith("ul") && word != "ulc") // \ulc is the underline's colour
        look.Underline = on && word != "ulnone";
    else if (word == "v")
        look.Hidden = on;
    else if (word == "f")
        SetFont(std::max(0, parameter.value_or(0)));
    else if (word == "fs")
        look.HalfPoints = std::clamp(parameter.value_or(24), MinHalfPoints, MaxHalfPoints);
    else if (word == "cf")
        look.Color = std::max(0, parameter.value_or(0));
    else
        return false;
    return true;
}

// Row definitions, cell and row ends; false when the word is none of them.
// Nested rows are defined and ended in \*\nesttableprops.
bool RtfParser::TableWord(QByteArrayView word, std::optional<int> parameter)
{
    const bool nested = Current().Destination == DestinationKind::TableProperties;
    if (word == "trowd") {
        RowGeometry() = {};
    } else if (word == "trleft") {
        RowGeometry().Left = parameter.value_or(0);
    } else if (word == "cellx") {
        if (RowGeometry().Edges.size() < RtfTableBuilder::MaxColumns)
            RowGeometry().Edges.append(parameter.value_or(0));
    } else if (word == "nestrow") {
        Flush();
        FTables.EndRow(std::max(2, ParagraphDepth()), RowGeometry());
    } else if (nested) {
        return false;
    } else if (word == "cell" || word == "nestcell") {
        Flush();
        FTables.EndCell(word == "cell" ? 1 : std::max(2, ParagraphDepth()));
    } else if (word == "row") {
        Flush();
        FTables.EndRow(1, RowGeometry());
    } else {
        return false;
    }
    return true;
}

void RtfParser::UnicodeCharacter(int code)
{
    // Negative values are how RTF writes code units above 32767.
    code = std::clamp(code, -32768, 65535);
    const char16_t u = char16_t(code < 0 ? code + 65536 : code);
    FSkipPending = Current().UnicodeSkip;
    // Writers give the characters of picture fonts as their bytes, or in the
    // private range that Windows maps these fonts to; that range is the
    // Symbol font's wherever it stands.
    const int codePage = Current().Destination == DestinationKind::Text ? CodePageInForce() : 0;
    const bool pictureFont =
        codePage == RtfTextDecoder::SymbolCodePage || codePage == RtfTextDecoder::WingdingsCodePage;
    if ((pictureFont && u <= 0xFF) || (u >= 0xF020 && u <= 0xF0FF)) {
        const QChar ch = RtfTextDecoder::PictureFontCharacter(
            pictureFont ? codePage : RtfTextDecoder::SymbolCodePage, uchar(u & 0xFF));
        if (!ch.isNull())
            Character(ch);
        return;
    }
    Character(QChar(u));
}

void RtfParser::TextByte(uchar byte)
{
    if (FSkipPending > 0 || FSkipTrail) {
        // The fallback of a \u, counted in bytes; some writers count a
        // double-byte fallback as one, so a trail byte always goes with its lead.
        if (FSkipPending > 0)
            --FSkipPending;
        FSkipTrail = !FSkipTrail && Current().Destination == DestinationKind::Text
                     && RtfTextDecoder::IsLeadByte(CodePageInForce(), byte);
        return;
    }
    GroupState &current = Current();
    current.StarredFrom.reset();
    switch (current.Destination) {
    case DestinationKind::Skip:
    case DestinationKind::TableProperties: return;
    case DestinationKind::ColorTable:
        if (byte == ';')
            CommitColor();
        return;
    case DestinationKind::FontTable:
        if (byte == ';') {
            DecodeBytes();
            CommitFont();
        } else if (FFont.CodePage > 0) {
            BufferByte(byte, FFont.CodePage);
        } else {
            const int codePage = RtfTextDecoder::CodePageOfCharset(FFont.Charset);
            BufferByte(byte, codePage > 0 && codePage != RtfTextDecoder::SymbolCodePage ? codePage : FAnsiCodePage);
        }
        return;
    case DestinationKind::Text:
        if (!current.Look.Hidden)
            BufferByte(byte, CodePageInForce());
        return;
    }
}

void RtfParser::BufferByte(uchar byte, int codePage)
{
    if (codePage != FBytesCodePage)
        DecodeBytes();
    FBytesCodePage = codePage;
    FBytes += char(byte);
}

void RtfParser::DecodeBytes()
{
    if (FBytes.isEmpty())
        return;
    const QString text = FDecoder.Decode(FBytesCodePage, FBytes);
    FBytes.clear();
    for (const QChar ch : text)
        Character(ch);
}

// Text that a preceding \u may ask to drop as its fallback.
void RtfParser::FallbackCharacter(QChar ch)
{
    if (FSkipPending > 0) {
        --FSkipPending;
        return;
    }
    EndFallback();
    Character(ch);
}

void RtfParser::Character(QChar ch)
{
    switch (Current().Destination) {
    case DestinationKind::Skip:
    case DestinationKind::ColorTable:
    case DestinationKind::TableProperties: return;
    case DestinationKind::FontTable: FFont.Name += ch; return;
    case DestinationKind::Text: break;
    }

    char16_t u = ch.unicode();
    // QTextCursor would turn these into paragraphs or frames of its own.
    if (u == QChar::ParagraphSeparator)
        u = QChar::LineSeparator;
    if ((IsControlCharacter(u) && u != u'\t') || u == 0xFDD0 || u == 0xFDD1)
        return;
    const TextLook &look = Current().Look;
    if (look.Hidden)
        return;
    const int depth = ParagraphDepth();
    if (!FPending.isEmpty() && (FPendingLook != look || FPendingDepth != depth))
        Flush();
    FPendingLook = look;
    FPendingDepth = depth;
    FPending += QChar(u);
}

void RtfParser::CommitFont()
{
    if (!std::exchange(FFontOpen, false))
        return;
    FontEntry font = std::exchange(FFont, FontEntry{});
    font.Name = font.Name.trimmed();
    if (font.Name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0 || font.Charset == 2)
        font.PictureCodePage = RtfTextDecoder::SymbolCodePage;
    if (font.Name.startsWith(QLatin1String("Wingdings"), Qt::CaseInsensitive))
        font.PictureCodePage = RtfTextDecoder::WingdingsCodePage;
    const int charsetCodePage = RtfTextDecoder::CodePageOfCharset(font.Charset);
    if (charsetCodePage > 0 && charsetCodePage != RtfTextDecoder::SymbolCodePage)
        FFontsNameCharsets = true;
    FFonts.insert(FFontNumber, font);
    FCachedFont = -2;
}

void RtfParser::CommitColor()
{
    FColors.append(FColorGiven ? QColor(FRed, FGreen, FBlue) : QColor());
    FRed = FGreen = FBlue = 0;
    FColorGiven = false;
}

void RtfParser::Paragraph()
{
    const GroupState &current = Current();
    // A hidden paragraph mark joins its paragraph to the next.
    if (current.Destination != DestinationKind::Text || current.Look.Hidden)
        return;
    Flush();
    FTables.Enter(ParagraphDepth());
    // The new block's character format gives an empty line its height.
    FCursor.insertBlock(QTextBlockFormat(), CharFormat(current.Look));
}

void RtfParser::Flush()
{
    if (FPending.isEmpty())
        return;
    FTables.Enter(FPendingDepth);
    FCursor.insertText(FPending, CharFormat(FPendingLook));
    FPending.clear();
}

int RtfParser::ParagraphDepth() const
{
    const TablePlace &place = Current().Place;
    if (place.InTable)
        return std::max(place.Nesting, 1);
    return std::max(place.Nesting, 0);
}

void RtfParser::PlainText()
{
    GroupState &current = Current();
    current.Look = TextLook{};
    current.Class = CharacterClass::Low;
    current.DoubleByteFont = -1;
}

void RtfParser::SetFont(int font)
{
    GroupState &current = Current();
    current.Look.Font = font;
    if (current.Class == CharacterClass::DoubleByte)
        current.DoubleByteFont = font;
}

// Word names the font of double-byte text apart, after \dbch.
void RtfParser::SetAssociatedFont(int font)
{
    GroupState &current = Current();
    if (current.Class == CharacterClass::DoubleByte)
        current.DoubleByteFont = std::max(0, font);
}

int RtfParser::CodePageInForce()
{
    const GroupState &current = Current();
    // Bytes that are not marked high-ANSI may be double-byte text.
    if (current.DoubleByteFont >= 0 && current.Class != CharacterClass::High) {
        const auto entry = FFonts.constFind(current.DoubleByteFont);
        if (entry != FFonts.constEnd()) {
            if (const int codePage = FontCodePage(*entry); RtfTextDecoder::IsDoubleByte(codePage))
                return codePage;
        }
    }
    const int font = current.Look.Font >= 0 ? current.Look.Font : FDefaultFont;
    if (font != FCachedFont) {
        const auto entry = FFonts.constFind(font);
        FCachedCodePage = entry == FFonts.constEnd() ? FAnsiCodePage : FontCodePage(*entry);
        FCachedFont = font;
    }
    return FCachedCodePage;
}

int RtfParser::FontCodePage(const FontEntry &font) const
{
    if (font.PictureCodePage > 0)
        return font.PictureCodePage;
    if (font.CodePage > 0)
        return font.CodePage;
    if (const int codePage = RtfTextDecoder::CodePageOfCharset(font.Charset); codePage > 0)
        return codePage;
    // Writers that name charsets mean Windows' own by the ANSI one; writers
    // that name none leave the code page to the document.
    if (font.Charset == 0 && FFontsNameCharsets && FAnsiCodePage != MacCodePage)
        return WindowsCodePage;
    return FAnsiCodePage;
}

RtfTableBuilder::RowGeometry &RtfParser::RowGeometry()
{
    const bool nested = Current().Destination == DestinationKind::TableProperties;
    return FRows[nested ? std::clamp(ParagraphDepth(), 2, RtfTableBuilder::MaxDepth) : 1];
}

QTextCharFormat RtfParser::CharFormat(const TextLook &look) const
{
    QTextCharFormat format;
    format.setFontWeight(look.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(look.Italic);
    format.setFontUnderline(look.Underline);
    format.setFontPointSize(look.HalfPoints / 2.0);
    const int font = look.Font >= 0 ? look.Font : FDefaultFont;
    if (const auto entry = FFonts.constFind(font); entry != FFonts.constEnd() && !entry->Name.isEmpty())
        format.setFontFamilies(QStringList{entry->Name});
    if (look.Color >= 0 && look.Color < FColors.size() && FColors.at(look.Color).isValid())
        format.setForeground(FColors.at(look.Color));
    return format;
}
