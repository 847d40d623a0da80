#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include <optional>
#include <vector>

class QTextDocument;

// Reads the small part of RTF that the setup windows use into a QTextDocument:
// font and colour tables, paragraphs, bold, font sizes, colours and the usual
// escapes. Qt renders rich text but reads no RTF. Malformed input gives what
// could be read, never a crash or a hang: groups live on an explicit stack and
// numbers are clamped.
class RtfReader
{
public:
    // Replaces the document's content. Bytes are taken as code page 1252.
    static void Read(const QByteArray& rtf, QTextDocument* document);

    // Makes plain text safe to insert into an RTF document. The result is
    // ASCII: backslash and braces are escaped, other characters become \'hh
    // (code page 1252) or \uN? escapes, control characters are dropped.
    static QString EscapeText(const QString& text);

private:
    enum class Destination { Text, FontTable, ColorTable, Skip };

    // The character formatting that a group saves and restores.
    struct Look
    {
        bool bold = false;
        int halfPoints = 24;
        int font = -1; // -1: the document's default font
        int color = -1; // -1: the reader's default text colour
        bool operator==(const Look&) const = default;
    };

    struct State
    {
        Destination destination = Destination::Text;
        Look look;
        int unicodeSkip = 1; // fallback characters that follow a \u
    };

    RtfReader(QByteArrayView rtf, QTextDocument* document);
    Q_DISABLE_COPY_MOVE(RtfReader)

    void parse();
    void openGroup();
    void closeGroup();
    void readControl();
    std::optional<int> readParameter();
    int readHexByte();
    void controlSymbol(char symbol);
    void controlWord(QByteArrayView word, std::optional<int> parameter);
    bool textControlWord(QByteArrayView word, std::optional<int> parameter);
    void fallbackCharacter(QChar ch);
    void character(QChar ch);
    void commitFontName();
    void paragraph();
    void flush();
    QTextCharFormat charFormat(const Look& look) const;
    State& state() { return m_states.back(); }

    QByteArrayView m_rtf;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    std::vector<State> m_states{State{}};
    int m_overflowDepth = 0; // groups opened beyond the stack's limit
    int m_skipPending = 0; // fallback characters still to drop after a \u

    QString m_pending; // text not yet inserted, all in m_pendingLook
    Look m_pendingLook;

    QHash<int, QString> m_fonts;
    int m_defaultFont = 0;
    int m_fontNumber = 0;
    QString m_fontName;

    QList<QColor> m_colors; // invalid entries stand for the default colour
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_colorGiven = false;
};
