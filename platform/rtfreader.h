#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Reads the small part of RTF that the setup windows use into a QTextDocument:
// font and colour tables, paragraphs, bold, font sizes, colours and the usual
// escapes. Qt renders rich text but reads no RTF. Malformed input gives what
// could be read, never a crash or a hang: groups live on an explicit stack and
// numbers are clamped.
namespace RtfReader {

// Replaces the document's content. Bytes are taken as code page 1252.
void Read(const QByteArray &rtf, QTextDocument *document);

// Makes plain text safe to insert into an RTF document. The result is
// ASCII: backslash and braces are escaped, other characters become \'hh
// (code page 1252) or \uN? escapes, control characters are dropped.
QString EscapeText(const QString &text);

} // namespace RtfReader
