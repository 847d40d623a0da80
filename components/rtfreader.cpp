#include "rtfreader.h"

#include <QTextBlockFormat>
#include <QTextDocument>

#include <algorithm>

namespace {

// Deeper groups are counted but share the state of the deepest saved one.
constexpr std::size_t kMaxDepth = 1000;
constexpr int kMaxWordLength = 32;
constexpr qint64 kMaxParameter = 1'000'000'000;
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 3276;
constexpr int kMaxUnicodeSkip = 16;

// Code page 1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned
// bytes keep their value.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar FromCp1252(uchar byte)
{
    return byte >= 0x80 && byte < 0xA0 ? QChar(kCp1252High[byte - 0x80]) : QChar(byte);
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
    const auto* found = std::find(std::begin(kCp1252High), std::end(kCp1252High), u);
    return found == std::end(kCp1252High) ? -1 : 0x80 + int(found - std::begin(kCp1252High));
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
    static constexpr QByteArrayView kIgnored[] = {
        "stylesheet", "info", "pict", "object", "header", "headerl", "headerr",
        "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "fldinst",
        "listtable", "listoverridetable", "filetbl", "revtbl", "rsidtbl", "themedata",
        "colorschememapping", "latentstyles", "datastore", "xmlnstbl"};
    return std::find(std::begin(kIgnored), std::end(kIgnored), word) != std::end(kIgnored);
}

// Control words that stand for one character.
QChar SpecialCharacter(QByteArrayView word)
{
    struct Special
    {
        QByteArrayView word;
        char16_t character;
    };
    static constexpr Special kSpecials[] = {
        {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022},
        {"lquote", 0x2018}, {"rquote", 0x2019}, {"ldblquote", 0x201C},
        {"rdblquote", 0x201D}, {"tab", u'\t'}, {"line", 0x2028}};
    for (const Special& special : kSpecials) {
        if (special.word == word)
            return QChar(special.character);
    }
    return QChar();
}

} // namespace

void RtfReader::Read(const QByteArray& rtf, QTextDocument* document)
{
    if (!document)
        return;
    document->clear();
    RtfReader reader(rtf, document);
    reader.parse();
}

QString RtfReader::EscapeText(const QString& text)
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

RtfReader::RtfReader(QByteArrayView rtf, QTextDocument* document)
    : m_rtf(rtf)
    , m_cursor(document)
{
}

void RtfReader::parse()
{
    while (m_pos < m_rtf.size()) {
        const char c = m_rtf[m_pos++];
        switch (c) {
        case '\r':
        case '\n':
            break; // line breaks in the source carry no meaning
        case '{':
            openGroup();
            break;
        case '}':
            closeGroup();
            break;
        case '\\':
            readControl();
            break;
        default:
            fallbackCharacter(FromCp1252(uchar(c)));
            break;
        }
    }
    flush();
}

void RtfReader::openGroup()
{
    m_skipPending = 0;
    if (m_states.size() >= kMaxDepth) {
        ++m_overflowDepth;
        return;
    }
    m_states.push_back(state());
}

void RtfReader::closeGroup()
{
    m_skipPending = 0;
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return;
    }
    if (m_states.size() == 1)
        return; // a surplus closing brace
    if (state().destination == Destination::FontTable)
        commitFontName(); // an entry may lack its closing semicolon
    m_states.pop_back();
}

void RtfReader::readControl()
{
    if (m_pos >= m_rtf.size())
        return; // a lone backslash at the end
    if (!IsLetter(m_rtf[m_pos])) {
        controlSymbol(m_rtf[m_pos++]);
        return;
    }
    const qsizetype start = m_pos;
    while (m_pos < m_rtf.size() && IsLetter(m_rtf[m_pos]))
        ++m_pos;
    // A word longer than RTF allows is cut one letter past the limit, so that
    // it stays unknown instead of passing for a known word.
    const QByteArrayView word = m_rtf.sliced(start, std::min<qsizetype>(m_pos - start, kMaxWordLength + 1));
    const std::optional<int> parameter = readParameter();
    if (m_pos < m_rtf.size() && m_rtf[m_pos] == ' ')
        ++m_pos; // the delimiting blank belongs to the word
    m_skipPending = 0;
    controlWord(word, parameter);
}

std::optional<int> RtfReader::readParameter()
{
    const bool negative = m_pos + 1 < m_rtf.size() && m_rtf[m_pos] == '-' && IsDigit(m_rtf[m_pos + 1]);
    if (negative)
        ++m_pos;
    if (m_pos >= m_rtf.size() || !IsDigit(m_rtf[m_pos]))
        return std::nullopt;
    qint64 value = 0;
    for (; m_pos < m_rtf.size() && IsDigit(m_rtf[m_pos]); ++m_pos)
        value = std::min(value * 10 + (m_rtf[m_pos] - '0'), kMaxParameter);
    return int(negative ? -value : value);
}

// -1 when the two hex digits are not there.
int RtfReader::readHexByte()
{
    int value = 0;
    for (int digits = 0; digits < 2; ++digits) {
        const int digit = m_pos < m_rtf.size() ? HexValue(m_rtf[m_pos]) : -1;
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
        ++m_pos;
    }
    return value;
}

void RtfReader::controlSymbol(char symbol)
{
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        fallbackCharacter(QChar::fromLatin1(symbol));
        break;
    case '\'':
        if (const int byte = readHexByte(); byte >= 0)
            fallbackCharacter(FromCp1252(uchar(byte)));
        break;
    case '~':
        fallbackCharacter(QChar(QChar::Nbsp));
        break;
    case '_':
        fallbackCharacter(QChar(0x2011));
        break;
    case '*':
        m_skipPending = 0;
        state().destination = Destination::Skip; // no starred destination is read here
        break;
    case '\r':
    case '\n':
        m_skipPending = 0;
        paragraph();
        break;
    default:
        break; // \- (optional hyphen) and unknown symbols
    }
}

void RtfReader::controlWord(QByteArrayView word, std::optional<int> parameter)
{
    State& current = state();
    if (word == "bin") {
        // Binary data may hold any byte, braces included: step over it unread.
        const qint64 length = std::max(0, parameter.value_or(0));
        m_pos = std::min<qint64>(m_rtf.size(), m_pos + length);
        return;
    }
    switch (current.destination) {
    case Destination::Skip:
        return;
    case Destination::FontTable:
        if (word == "f")
            m_fontNumber = std::max(0, parameter.value_or(0));
        return;
    case Destination::ColorTable: {
        const int component = std::clamp(parameter.value_or(0), 0, 255);
        if (word == "red")
            m_red = component;
        else if (word == "green")
            m_green = component;
        else if (word == "blue")
            m_blue = component;
        else
            return;
        m_colorGiven = true;
        return;
    }
    case Destination::Text:
        break;
    }

    if (word == "fonttbl") {
        current.destination = Destination::FontTable;
    } else if (word == "colortbl") {
        current.destination = Destination::ColorTable;
    } else if (IsIgnoredDestination(word)) {
        current.destination = Destination::Skip;
    } else if (word == "u") {
        if (parameter) {
            // Negative values are how RTF writes code units above 32767.
            const int code = std::clamp(*parameter, -32768, 65535);
            character(QChar(char16_t(code < 0 ? code + 65536 : code)));
            m_skipPending = current.unicodeSkip;
        }
    } else if (word == "uc") {
        current.unicodeSkip = std::clamp(parameter.value_or(1), 0, kMaxUnicodeSkip);
    } else if (!textControlWord(word, parameter)) {
        if (const QChar special = SpecialCharacter(word); !special.isNull())
            character(special);
        // Anything else is a word this reader does not need.
    }
}

// Formatting and paragraph words; false when the word is none of them.
bool RtfReader::textControlWord(QByteArrayView word, std::optional<int> parameter)
{
    Look& look = state().look;
    if (word == "par")
        paragraph();
    else if (word == "plain")
        look = Look{};
    else if (word == "b")
        look.bold = parameter.value_or(1) != 0;
    else if (word == "f")
        look.font = std::max(0, parameter.value_or(0));
    else if (word == "fs")
        look.halfPoints = std::clamp(parameter.value_or(24), kMinHalfPoints, kMaxHalfPoints);
    else if (word == "cf")
        look.color = std::max(0, parameter.value_or(0));
    else if (word == "deff")
        m_defaultFont = std::max(0, parameter.value_or(0));
    else
        return false;
    return true;
}

// Text that a preceding \u may ask to drop as its fallback.
void RtfReader::fallbackCharacter(QChar ch)
{
    if (m_skipPending > 0) {
        --m_skipPending;
        return;
    }
    character(ch);
}

void RtfReader::character(QChar ch)
{
    switch (state().destination) {
    case Destination::Skip:
        return;
    case Destination::FontTable:
        if (ch == QLatin1Char(';'))
            commitFontName();
        else
            m_fontName += ch;
        return;
    case Destination::ColorTable:
        if (ch == QLatin1Char(';')) {
            m_colors.append(m_colorGiven ? QColor(m_red, m_green, m_blue) : QColor());
            m_red = m_green = m_blue = 0;
            m_colorGiven = false;
        }
        return;
    case Destination::Text:
        break;
    }

    char16_t u = ch.unicode();
    // QTextCursor would turn these into paragraphs or frames of its own.
    if (u == QChar::ParagraphSeparator)
        u = QChar::LineSeparator;
    if ((IsControl(u) && u != u'\t') || u == 0xFDD0 || u == 0xFDD1)
        return;
    const Look& look = state().look;
    if (!m_pending.isEmpty() && m_pendingLook != look)
        flush();
    m_pendingLook = look;
    m_pending += QChar(u);
}

void RtfReader::commitFontName()
{
    const QString name = m_fontName.trimmed();
    if (!name.isEmpty())
        m_fonts.insert(m_fontNumber, name);
    m_fontName.clear();
}

void RtfReader::paragraph()
{
    if (state().destination != Destination::Text)
        return;
    flush();
    // The new block's character format gives an empty line its height.
    m_cursor.insertBlock(QTextBlockFormat(), charFormat(state().look));
}

void RtfReader::flush()
{
    if (m_pending.isEmpty())
        return;
    m_cursor.insertText(m_pending, charFormat(m_pendingLook));
    m_pending.clear();
}

QTextCharFormat RtfReader::charFormat(const Look& look) const
{
    QTextCharFormat format;
    format.setFontWeight(look.bold ? QFont::Bold : QFont::Normal);
    format.setFontPointSize(look.halfPoints / 2.0);
    const int font = look.font >= 0 ? look.font : m_defaultFont;
    if (const auto name = m_fonts.constFind(font); name != m_fonts.constEnd())
        format.setFontFamilies(QStringList{*name});
    if (look.color >= 0 && look.color < m_colors.size() && m_colors.at(look.color).isValid())
        format.setForeground(m_colors.at(look.color));
    return format;
}
