#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Reads RTF as word processors write it into a QTextDocument: the text in the
// code page of its font or document, Unicode escapes, paragraphs, tables
// (nested too), bold, italic, underline, font sizes, colours. Hidden text and
// what only the printed page or an index shows are left out; so is anything
// the reader does not know. Qt renders rich text but reads no RTF. Malformed
// input gives what could be read, never a crash or a hang: groups live on an
// explicit stack, numbers and nesting are clamped.
namespace RtfReader {

// Replaces the document's content.
void Read(const QByteArray &rtf, QTextDocument *document);

// Makes plain text safe to insert into an RTF document. The result is
// ASCII: backslash and braces are escaped, other characters become \'hh
// (code page 1252) or \uN? escapes, control characters are dropped.
QString EscapeText(const QString &text);

} // namespace RtfReader
