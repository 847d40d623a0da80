/*
 * Feeds RTF bytes to RtfReader::Read and checks the QTextDocument it fills: text, run formats,
 * code pages, skipped groups, tables and font names. EscapeText is tested on its own and by
 * reading its result back. Most tests take their rows from a function ending in _data, which pairs
 * an input with the expected outcome. The helpers at the top build the help page, find the format
 * of a run, and turn a document with its nested tables into a single line of text that can be
 * compared.
 */
#include "rtfreader.h"
#include "rtftablebuilder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTest>

#include <optional>

namespace {

// Source line breaks are no text in RTF, but they end a control word. Without one, the \par before
// "Mouse over" would be read as the unknown word \parMouse.
constexpr char CrLf[] = "\r\n";

struct HelpSettings
{
    QString company;
    QString card;
    bool series = false;
    bool multiPort = false;
    bool cardList = false;
};

// The instruction page as the Help window assembles it.
QByteArray HelpDocument(const HelpSettings &settings)
{
    const QByteArray company = RtfReader::EscapeText(settings.company).toLatin1();
    const QByteArray card = RtfReader::EscapeText(settings.card).toLatin1();
    QByteArray rtf;
    // The colour table has no leading semicolon, so entry 0 is the grey and \cf0 selects it rather
    // than an automatic colour. Entries 1, 2 and 3 are yellow, blue and red. Sizes count half
    // points: \fs32 is 16 points.
    rtf += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
           "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
           "\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0";
    rtf += CrLf;
    // Bold ends with this group, but the 16 points were set outside it and last until the \fs24
    // after the title, which gives the body 12 points.
    rtf += "{\\b ";
    rtf += company + " " + card;
    if (settings.series)
        rtf += " Series";
    rtf += " Settings Program}\\par\\par\\fs24";
    rtf += CrLf;
    rtf += "This program will help you configure the option jumpers and settings associated with this "
           "product. You should have the product in-hand when first using this program.\\par\\par";
    rtf += CrLf;
    rtf += "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par";
    rtf += CrLf;
    rtf += "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard "
           "and optional features of the product family.\\par\\par";
    rtf += CrLf;
    rtf += "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually "
           "controlling the hardware device. Run this settings program again once the card is installed. ";
    rtf += "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then "
           "perform the {\\cf3 calibration circles}.\\par\\par";
    rtf += CrLf;
    rtf += "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
           "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain "
           "on-screen. ";
    rtf += "You can have all or as many of these popups onscreen at the same time as you desire.\\par\\par";
    rtf += CrLf;
    if (settings.multiPort) {
        // The first of the two blanks after \emdash only ends the control word. The second one is
        // text and separates the dash from "the".
        rtf += "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
               "configuration options for each port are handled identically; ";
        rtf += "this program only shows the setup once, but you need to perform this setup for each group "
               "of options on your device.\\par\\par";
        rtf += CrLf;
    }
    if (settings.cardList) {
        rtf += "To see a list of " + card + " cards installed, click \"Display " + card
               + " Cards Installed\" under the File menu.\\par\\par";
        rtf += CrLf;
    }
    rtf += "}";
    return rtf;
}

// The format of the fragment that is exactly text, else of the first that
// holds all of it: a run split across formats is not found.
std::optional<QTextCharFormat> FormatOf(const QTextDocument &document, const QString &text)
{
    std::optional<QTextCharFormat> holder;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // An exact run wins even over a holder found earlier. "features" first occurs inside
            // the grey sentence about optional features, yet the blue run that is just this word
            // must be returned.
            if (fragment.text() == text)
                return fragment.charFormat();
            if (!holder && fragment.text().contains(text))
                holder = fragment.charFormat();
        }
    }
    return holder;
}

// toPlainText() turns paragraph and line separators into \n and no-break spaces into blanks. Tests
// that must tell these apart use toRawText() instead.
QString PlainText(const QByteArray &rtf)
{
    QTextDocument document;
    RtfReader::Read(rtf, &document);
    return document.toPlainText();
}

// Declared ahead because the two layout functions call each other: a frame may hold tables, and
// each cell is walked as a frame again.
QString FrameLayout(QTextFrame::iterator it);

QString TableLayout(QTextTable *table)
{
    QStringList rows;
    for (int row = 0; row < table->rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columns(); ++column)
            cells << FrameLayout(table->cellAt(row, column).begin());
        // An empty cell adds an empty string, so it still shows between its bars: "a |  | b" has
        // three cells.
        rows << cells.join(" | ");
    }
    return "[" + rows.join(" / ") + "]";
}

// Paragraphs joined by " ¶ ", blanks collapsed, empty ones left out; a table
// as [cell | cell / next row], nested tables within their cells.
QString FrameLayout(QTextFrame::iterator it)
{
    QStringList parts;
    for (; !it.atEnd(); ++it) {
        // At a child frame the iterator has no valid block, and at a block it has no frame. A
        // child frame that is not a table therefore yields empty text and is left out.
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame())) {
            parts << TableLayout(table);
        } else if (const QString text = it.currentBlock().text().simplified(); !text.isEmpty()) {
            parts << text;
        }
    }
    return parts.join(" \u00b6 ");
}

QString Layout(const QByteArray &rtf)
{
    QTextDocument document;
    RtfReader::Read(rtf, &document);
    return FrameLayout(document.rootFrame()->begin());
}

QByteArray Fixture(const QString &name)
{
    // RTF_FIXTURES is a string literal supplied from outside this code, joined to the slash when
    // compiled. A file that cannot be opened gives empty bytes, which corpus() reports as a
    // missing fixture.
    QFile file(QStringLiteral(RTF_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A font table that names the fonts the code-page cases use.
constexpr char kFonts[] =
    "{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fnil\\fcharset2 Symbol;}"
    "{\\f2\\fnil\\fcharset2 Wingdings;}{\\f3\\fswiss\\fcharset0 Symbol;}{\\f4\\fcharset204 Arial CYR;}"
    "{\\f5\\fcharset238 Arial CE;}{\\f6\\fcharset161 Arial Greek;}{\\f7\\fcharset222 Tahoma;}"
    "{\\f8\\fcharset134 SimSun;}{\\f9\\fcharset128 MS Mincho;}{\\f10\\fcharset129 Batang;}"
    "{\\f11\\fcharset136 MingLiU;}{\\f12\\fcharset162 Arial TUR;}{\\f13\\fcharset177 David;}"
    "{\\f14\\fcharset178 Arial;}{\\f15\\fcharset186 Arial Baltic;}{\\f16\\fcharset77 Times;}"
    "{\\f17\\fcharset0\\cpg1250 Arial;}}";

const QColor kDefaultColor; // no colour of its own
// These four repeat the colour table in HelpDocument() in its order, index 0 to 3. A change there
// must be made here as well.
const QColor kGrey(64, 64, 64);
const QColor kYellow(255, 255, 64);
const QColor kBlue(64, 64, 255);
const QColor kRed(255, 64, 64);

} // namespace

class TestRtfReader : public QObject
{
    Q_OBJECT

private slots:
    void helpDocument_data();
    void helpDocument();
    void helpDocumentFormats_data();
    void helpDocumentFormats();
    void formats_data();
    void formats();
    void escapes_data();
    void escapes();
    void malformed_data();
    void malformed();
    void escapeText_data();
    void escapeText();
    void corpus_data();
    void corpus();
    void codePages_data();
    void codePages();
    void hiddenAndSkipped_data();
    void hiddenAndSkipped();
    void tables_data();
    void tables();
    void columnWidths();
    void tableLimit();
    void fontFamilies_data();
    void fontFamilies();
    void largeDocument();

private:
    // Kept out of the slots section, since Qt Test would otherwise run these helpers as tests of
    // their own.
    void addFormatColumns();
    void checkFormat(const QByteArray &rtf);
};

void TestRtfReader::helpDocument_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("paragraphs");

    const QString intro = "This program will help you configure the option jumpers and settings associated "
                          "with this product. You should have the product in-hand when first using this program.";
    const QString yellow = "Yellow circles provide information on configuring jumpers and switches.";
    const QString blue = "Blue circles are informational only. They provide information on standard and "
                         "optional features of the product family.";
    const QString red = "Red circles handle calibration and types of configuration that require actually "
                        "controlling the hardware device. Run this settings program again once the card is "
                        "installed. Repeat the setup circles (using the same settings) to configure this "
                        "program, then perform the calibration circles.";
    const QString mouse = "Mouse over the highlight circles to see configuration or information popups for "
                          "setup, features, and calibration. Click a highlight circle to make its popup remain "
                          "on-screen. You can have all or as many of these popups onscreen at the same time as "
                          "you desire.";
    const QString note = QString::fromUtf8(
        "Note: Make sure to set the jumpers for each option group \u2014 the configuration options for "
        "each port are handled identically; this program only shows the setup once, but you need to "
        "perform this setup for each group of options on your device.");

    // The flags stand for series, multiPort and cardList in that order: this row has " Series" in
    // its title but neither the note nor the card list paragraph.
    QTest::newRow("this card") << HelpDocument({"QUENLOR", "DQ-8800-RL", true, false, false})
                               << QStringList{
                                      "QUENLOR DQ-8800-RL Series Settings Program", intro, yellow, blue, red, mouse};
    // The names hold braces, a backslash, a Latin letter and a trademark sign. They must come out
    // of Read() just as they went in.
    QTest::newRow("multi-port, card list, special names")
        << HelpDocument({QString::fromUtf8("S\u00f6hne {A\\B}"), QString::fromUtf8("X\u2122-1"), false, true, true})
        << QStringList{QString::fromUtf8("S\u00f6hne {A\\B} X\u2122-1 Settings Program"),
                       intro,
                       yellow,
                       blue,
                       red,
                       mouse,
                       note,
                       QString::fromUtf8("To see a list of X\u2122-1 cards installed, click \"Display X\u2122-1 "
                                         "Cards Installed\" under the File menu.")};
}

// Each paragraph is followed by an empty one, as the page's \par\par has it.
void TestRtfReader::helpDocument()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, paragraphs);

    QTextDocument document;
    RtfReader::Read(rtf, &document);
    // Six paragraphs with two \par each make 12 breaks and so 13 blocks, the last one empty. The
    // text ends in two line feeds for the same reason.
    QCOMPARE(document.blockCount(), 2 * paragraphs.size() + 1);
    QCOMPARE(document.toPlainText(), paragraphs.join("\n\n") + "\n\n");
}

void TestRtfReader::addFormatColumns()
{
    // Rows must stream their values in the order of these columns. formats_data() adds its own rtf
    // column before this call, so there the bytes come first.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QColor>("color");
}

void TestRtfReader::checkFormat(const QByteArray &rtf)
{
    // QFETCH reads the current row of whichever test is calling, so that test's data function must
    // have added these columns.
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(qreal, points);
    QFETCH(QColor, color);

    QTextDocument document;
    RtfReader::Read(rtf, &document);
    // The run is looked up by its text, so a row's text has to lie within one format or nothing is
    // found.
    const std::optional<QTextCharFormat> format = FormatOf(document, text);
    QVERIFY2(format, qPrintable("no run holds: " + text));
    QCOMPARE(format->fontWeight(), bold ? QFont::Bold : QFont::Normal);
    QCOMPARE(format->fontPointSize(), points);
    // An invalid colour in the row means that the reader must set no foreground at all, not that
    // it should set black.
    if (color.isValid())
        QCOMPARE(format->foreground().color(), color);
    else
        QCOMPARE(format->foreground().style(), Qt::NoBrush);
}

void TestRtfReader::helpDocumentFormats_data()
{
    addFormatColumns();
    QTest::newRow("title") << "QUENLOR DQ-8800-RL Series Settings Program" << true << 16.0 << kGrey;
    QTest::newRow("body") << "This program will help" << false << 12.0 << kGrey;
    QTest::newRow("yellow lead") << "Yellow circles" << true << 12.0 << kYellow;
    // The blank after a closing brace is text and belongs to the grey run, whereas the one after
    // \b in the group is a delimiter and vanishes.
    QTest::newRow("after yellow lead") << " provide information" << false << 12.0 << kGrey;
    QTest::newRow("blue lead") << "Blue circles" << true << 12.0 << kBlue;
    QTest::newRow("red lead") << "Red circles" << true << 12.0 << kRed;
    QTest::newRow("setup circles") << "setup circles" << false << 12.0 << kYellow;
    QTest::newRow("calibration circles") << "calibration circles" << false << 12.0 << kRed;
    QTest::newRow("features") << "features" << false << 12.0 << kBlue;
    // The note raises the size to 16 points inside its own group, so the row after it expects 12
    // again.
    QTest::newRow("note lead") << "Note:" << true << 16.0 << kGrey;
    QTest::newRow("after note lead") << " Make sure" << false << 12.0 << kGrey;
}

void TestRtfReader::helpDocumentFormats()
{
    // multiPort is on so that the page contains the note, which two of the rows look for.
    const QByteArray rtf = HelpDocument({"QUENLOR", "DQ-8800-RL", true, true, false});
    checkFormat(rtf);
    // A failed check returns only from checkFormat(). Going on would dereference an empty optional
    // when the run was not found.
    if (QTest::currentTestFailed())
        return;

    QTextDocument document;
    RtfReader::Read(rtf, &document);
    QFETCH(QString, text);
    QCOMPARE(FormatOf(document, text)->fontFamilies().toStringList(), QStringList{"Verdana"});
}

void TestRtfReader::formats_data()
{
    QTest::addColumn<QByteArray>("rtf");
    addFormatColumns();

    // The leading semicolon makes entry 0 the automatic colour. Entry 1 is (1, 2, 3), and entry 2
    // has components out of range that must be clamped, 999 to 255 and -5 to 0.
    const QByteArray colors = "{\\colortbl;\\red1\\green2\\blue3;\\red999\\green-5\\blue7;}";
    QTest::newRow("defaults") << QByteArray("{\\rtf1 x}") << "x" << false << 12.0 << kDefaultColor;
    // The inner group sets bold, 20 points and a colour. After its brace, "c" must have the 10
    // points of the outer \fs20 and nothing else.
    QTest::newRow("group restores") << QByteArray("{\\rtf1" + colors + "\\fs20 a{\\b\\fs40\\cf1 b}c}") << "c" << false
                                    << 10.0 << kDefaultColor;
    QTest::newRow("inner group") << QByteArray("{\\rtf1" + colors + "\\fs20 a{\\b\\fs40\\cf1 b}c}") << "b" << true
                                 << 20.0 << QColor(1, 2, 3);
    QTest::newRow("components clamped") << QByteArray("{\\rtf1" + colors + "\\cf2 x}") << "x" << false << 12.0
                                        << QColor(255, 0, 7);
    QTest::newRow("auto colour entry") << QByteArray("{\\rtf1" + colors + "\\cf0 x}") << "x" << false << 12.0
                                       << kDefaultColor;
    // An index past the table must drop the colour set by \cf1 just before, not keep it.
    QTest::newRow("colour beyond table") << QByteArray("{\\rtf1" + colors + "\\cf1\\cf77 x}") << "x" << false << 12.0
                                         << kDefaultColor;
    // \plain goes back to 12 points, normal weight and no colour, whatever was set before in the
    // group.
    QTest::newRow("plain") << QByteArray("{\\rtf1" + colors + "\\b\\fs40\\cf1\\plain x}") << "x" << false << 12.0
                           << kDefaultColor;
    // A number of 5000 digits must not overflow: the size stops at 1638 points.
    QTest::newRow("huge size") << QByteArray("{\\rtf1\\fs" + QByteArray(5000, '9') + " x}") << "x" << false << 1638.0
                               << kDefaultColor;
    // Zero is raised to 1 point, since Qt takes no font size of zero.
    QTest::newRow("zero size") << QByteArray("{\\rtf1\\fs0 x}") << "x" << false << 1.0 << kDefaultColor;
    QTest::newRow("b with parameter") << QByteArray("{\\rtf1\\b1 x\\b0 y}") << "x" << true << 12.0 << kDefaultColor;
    // The 5000 groups each save and restore a format, and the text after them must be back at the
    // outer 10 points.
    QTest::newRow("restored after deep nesting")
        << QByteArray("{\\rtf1\\fs20 " + QByteArray(5000, '{') + "\\b\\fs60 deep" + QByteArray(5000, '}') + "x}") << "x"
        << false << 10.0 << kDefaultColor;
}

void TestRtfReader::formats()
{
    QFETCH(QByteArray, rtf);
    checkFormat(rtf);
}

void TestRtfReader::escapes_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");

    QTest::newRow("backslash") << QByteArray("a\\\\b") << "a\\b";
    QTest::newRow("braces") << QByteArray("\\{x\\}") << "{x}";
    QTest::newRow("latin hex") << QByteArray("caf\\'e9 caf\\'E9") << QString::fromUtf8("caf\u00e9 caf\u00e9");
    // These bytes are where Windows-1252 differs from Latin-1: 0x80 is the euro sign there and a
    // control character in Latin-1. With no \ansicpg given, 1252 is expected.
    QTest::newRow("cp1252 hex") << QByteArray("\\'80 \\'93q\\'94\\'85")
                                << QString::fromUtf8("\u20ac \u201cq\u201d\u2026");
    QTest::newRow("hex then digit") << QByteArray("\\'e91") << QString::fromUtf8("\u00e91");
    QTest::newRow("raw cp1252 byte") << QByteArray("caf\xe9 \x97") << QString::fromUtf8("caf\u00e9 \u2014");
    QTest::newRow("em dash") << QByteArray("a\\emdash b") << QString::fromUtf8("a\u2014b");
    QTest::newRow("em dash, two blanks") << QByteArray("a\\emdash  b") << QString::fromUtf8("a\u2014 b");
    // One blank after \b0 is consumed as its delimiter and the other stays as the space before x.
    QTest::newRow("delimiting blank") << QByteArray("\\b bold\\b0  x") << "bold x";
    QTest::newRow("parameter ends at a letter") << QByteArray("\\b0x") << "x";
    QTest::newRow("source line breaks") << QByteArray("a\r\nb\nc\rd") << "abcd";
    // A backslash before the line break turns it into a paragraph end, and the CR LF pair counts
    // as one.
    QTest::newRow("escaped line break") << QByteArray("a\\\r\nb") << "a\nb";
    QTest::newRow("unicode") << QByteArray("\\u8364?5") << QString::fromUtf8("\u20ac5");
    // Numbers above 32767 are written as negative. Adding 65536 gives 0xD83D and 0xDE00, a
    // surrogate pair that makes one character.
    QTest::newRow("unicode negative") << QByteArray("\\u-10179?\\u-8704?") << QString::fromUtf8("\U0001F600");
    QTest::newRow("unicode, no fallback") << QByteArray("\\uc0\\u8364 5") << QString::fromUtf8("\u20ac5");
    // A hex escape counts as a single fallback character, not as four.
    QTest::newRow("unicode, hex fallback") << QByteArray("\\u8364\\'80x") << QString::fromUtf8("\u20acx");
    // The first blank ends the control word and is not counted. Skipping two characters removes
    // "ab" and leaves " c".
    QTest::newRow("unicode, two fallbacks") << QByteArray("\\uc2\\u8364 ab c") << QString::fromUtf8("\u20ac c");
    // Three characters are to be skipped but the group holds only one. The closing brace ends the
    // skipping, so "bc" survives.
    QTest::newRow("fallback ends at group") << QByteArray("{\\uc3\\u8364 a}bc") << QString::fromUtf8("\u20acbc");
    QTest::newRow("tab") << QByteArray("a\\tab b") << "a\tb";
    QTest::newRow("starred destination") << QByteArray("{\\*\\generator Foo 1.0;}text") << "text";
    QTest::newRow("ignored destination") << QByteArray("{\\info{\\title T}}text") << "text";
    // The three bytes after the delimiter are raw data. Read as syntax, their two closing braces
    // would shut the opened group and the outer one.
    QTest::newRow("binary data") << QByteArray("a\\bin3 {}}b") << "ab";
    QTest::newRow("font table") << QByteArray("{\\fonttbl{\\f0 Arial;}{\\f1 Courier}}text") << "text";
    QTest::newRow("colour table") << QByteArray("{\\colortbl;\\red1;}text") << "text";
}

void TestRtfReader::escapes()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QCOMPARE(PlainText("{\\rtf1 " + body + "}"), text);
}

void TestRtfReader::malformed_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("no group") << QByteArray("plain words") << "plain words";
    QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 {\\b Hello") << "Hello";
    // A closing brace with no open group is ignored, and the text after it is still read.
    QTest::newRow("surplus closing braces") << QByteArray("{\\rtf1 Hello}}} world}") << "Hello world";
    QTest::newRow("only closing braces") << QByteArray("}}}}") << "";
    QTest::newRow("unknown words") << QByteArray("{\\rtf1\\foo12 \\barbaz Hello\\qux-3 \\-}") << "Hello";
    QTest::newRow("trailing backslash") << QByteArray("{\\rtf1 Hello\\") << "Hello";
    QTest::newRow("trailing quote escape") << QByteArray("{\\rtf1 Hello\\'") << "Hello";
    QTest::newRow("truncated hex at end") << QByteArray("{\\rtf1 Hello\\'4") << "Hello";
    // With only one valid digit the escape yields nothing, and the character that broke it is kept
    // as text.
    QTest::newRow("bad hex digit") << QByteArray("{\\rtf1 Hello\\'4x}") << "Hellox";
    QTest::newRow("trailing unicode word") << QByteArray("{\\rtf1 Hello\\u") << "Hello";
    // A minus sign is part of a number only if a digit follows. Here it remains as text.
    QTest::newRow("minus without digits") << QByteArray("{\\rtf1 Hello\\fs-") << "Hello-";
    // A reader that called itself for each group could run out of stack on 100000 of them.
    QTest::newRow("deep nesting") << QByteArray(100000, '{') + "deep"
                                  << "deep";
    QTest::newRow("deep nesting, closed") << QByteArray(100000, '{') + "deep" + QByteArray(100000, '}') + "after"
                                          << "deepafter";
    QTest::newRow("very long number") << "{\\rtf1\\fs" + QByteArray(100000, '9') + " big}"
                                      << "big";
    QTest::newRow("huge numbers") << QByteArray("{\\rtf1\\cf-99999999999999 x\\f99999999999\\uc99999999999 \\u65 abc}")
                                  << "xA";
    // Numbers out of range go to a bound instead of wrapping to an arbitrary character: U+FFFF for
    // the high one, and U+8000, which is -32768 in 16 bits, for the low one.
    QTest::newRow("huge unicode") << QByteArray("{\\rtf1\\u99999999999?x\\u-99999999999?y}")
                                  << QString(QChar(0xFFFF)) + "x" + QChar(0x8000) + "y";
    // A length beyond the end of the input takes everything that is left, closing brace included.
    // A negative one, in the next row, takes nothing.
    QTest::newRow("huge binary length") << QByteArray("{\\rtf1 x\\bin99999999999 abc}") << "x";
    QTest::newRow("negative binary length") << QByteArray("{\\rtf1 x\\bin-5 abc}") << "xabc";
    QTest::newRow("very long word") << "{\\rtf1 x\\" + QByteArray(100000, 'a') + " y}"
                                    << "xy";
    // The word begins like \emdash but is a different, unknown one. Cutting it to a shorter length
    // before the lookup must not produce a dash.
    QTest::newRow("overlong known word") << QByteArray("{\\rtf1 x\\emdashemdashemdashemdashemdashemdash y}") << "xy";
    // The literal is split after \x01 because the c that follows is a hex digit and would become
    // part of the escape.
    const char controls[] = "{\\rtf1 a\0b\x01"
                            "c\\'00\\'07d}";
    // The array contains a zero byte, so the length is passed explicitly, less the terminator.
    // Without it the input would stop after the a.
    QTest::newRow("control bytes") << QByteArray(controls, sizeof(controls) - 1) << "abcd";
    // The first two numbers are U+FDD0 and U+FDD1, which QTextDocument uses to mark frame borders
    // in its own text, so they must be dropped. The third, U+2029, separates blocks there and
    // comes out as a line separator.
    QTest::newRow("frame characters") << QByteArray("{\\rtf1 a\\u-560?\\u-559?\\u8233?b}")
                                      << QString("a") + QChar(QChar::LineSeparator) + "b";
    QTest::newRow("unclosed font table") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Verdana") << "";
    QTest::newRow("unclosed starred group") << QByteArray("{\\rtf1 a{\\*\\x b") << "a";
}

void TestRtfReader::malformed()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);

    QTextDocument document;
    RtfReader::Read(rtf, &document);
    // The raw text keeps line separators and unusual characters as they are, which the rows for
    // huge Unicode numbers and frame characters need.
    QCOMPARE(document.toRawText(), text);
}

void TestRtfReader::escapeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("rtf specials") << "A\\B{C}"
                                  << "A\\\\B\\{C\\}"
                                  << "A\\B{C}";
    QTest::newRow("plain ascii") << "DQ-8800-RL"
                                 << "DQ-8800-RL"
                                 << "DQ-8800-RL";
    QTest::newRow("latin") << QString::fromUtf8("S\u00f6hne") << "S\\'f6hne" << QString::fromUtf8("S\u00f6hne");
    // In "\'805" the escape ends after two digits, so the 5 needs no delimiter.
    QTest::newRow("cp1252 only") << QString::fromUtf8("\u20ac5\u2122") << "\\'805\\'99"
                                 << QString::fromUtf8("\u20ac5\u2122");
    // A character that Windows-1252 lacks is written as its decimal code, 0x65E5 being 26085, with
    // a question mark as the single fallback character.
    QTest::newRow("outside cp1252") << QString::fromUtf8("\u65e5a") << "\\u26085?a" << QString::fromUtf8("\u65e5a");
    // The parameter is a signed 16-bit number, so 0xFF21 = 65313 is written as 65313 - 65536 =
    // -223.
    QTest::newRow("above 32767") << QString::fromUtf8("\uff21") << "\\u-223?" << QString::fromUtf8("\uff21");
    QTest::newRow("surrogate pair") << QString::fromUtf8("\U0001F600") << "\\u-10179?\\u-8704?"
                                    << QString::fromUtf8("\U0001F600");
    // The blank after \tab is needed: without it the b would join the word and make \tabb.
    QTest::newRow("tab") << "a\tb"
                         << "a\\tab b"
                         << "a\tb";
    // \line breaks the line within the paragraph, so the text reads back with a line separator and
    // not as two blocks.
    QTest::newRow("line break") << "a\nb"
                                << "a\\line b" << QString("a") + QChar(QChar::LineSeparator) + "b";
    QTest::newRow("controls dropped") << QString("a\rb") + QChar(0x7) + QChar(0x85) << "ab"
                                      << "ab";
    QTest::newRow("looks like a word") << "\\par x"
                                       << "\\\\par x"
                                       << "\\par x";
}

void TestRtfReader::escapeText()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QFETCH(QString, readBack);

    const QString result = RtfReader::EscapeText(text);
    QCOMPARE(result, escaped);

    QTextDocument document;
    RtfReader::Read("{\\rtf1\\uc1 " + result.toLatin1() + "}", &document);
    QCOMPARE(document.toRawText(), readBack);
}

// Files that word processors wrote from the sources beside them; the
// expected text is the source's own, one paragraph or cell a line.
void TestRtfReader::corpus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tables");

    // The nested table fills the last cell alone. The layout shows no empty paragraph beside it,
    // because FrameLayout() leaves those out.
    QTest::newRow("LibreOffice, nested table last in its cell")
        << "lo-tables" << "[Cell one | Cell two / Cell three \u00b6 Second line | [Inner A | Inner B]]";
    // An empty second value means that the document must contain no table at its top level.
    QTest::newRow("LibreOffice, scripts") << "lo-scripts" << "";
    QTest::newRow("LibreOffice, hidden, marks, Symbol") << "lo-marks" << "";
    QTest::newRow("AbiWord, nested table, scripts, list") << "abiword" << "[Cell one | Cell two / Cell three | [Inner A | Inner B]]";
    QTest::newRow("pandoc, table, scripts, list") << "pandoc" << "[Name | Value / Port | 0x300 / IRQ | \u041f\u0440\u0435\u0440\u044b\u0432\u0430\u043d\u0438\u0435 5]";
}

void TestRtfReader::corpus()
{
    QFETCH(QString, name);
    QFETCH(QString, tables);

    const QByteArray rtf = Fixture(name + ".rtf");
    const QByteArray expected = Fixture(name + ".txt");
    QVERIFY2(!rtf.isEmpty() && !expected.isEmpty(), qPrintable("missing fixture " + name));

    QTextDocument document;
    RtfReader::Read(rtf, &document);
    QStringList lines;
    // Cells come out of toPlainText() as lines of their own. Blank lines and runs of blanks differ
    // between the writing programs, so they are dropped before the comparison.
    for (const QString &line : document.toPlainText().split(QLatin1Char('\n'))) {
        if (const QString simple = line.simplified(); !simple.isEmpty())
            lines << simple;
    }
    QCOMPARE(lines, QString::fromUtf8(expected).split(QLatin1Char('\n'), Qt::SkipEmptyParts));

    QStringList layouts;
    // Only tables directly in the root frame are listed here. Nested ones show up inside the cells
    // of their parent through TableLayout().
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            layouts << TableLayout(table);
    }
    QCOMPARE(layouts.join(' '), tables);
}

// Text in the code page of its font or document, as Word, WordPad, TextEdit
// and older writers give it.
void TestRtfReader::codePages_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    const QByteArray fonts(kFonts);
    // Wraps a body in a 1252 document with the shared font table and \f0 as default, so a row that
    // expects other characters proves that the font's code page was used.
    auto add = [&](const char *name, const QByteArray &body, const char *text) {
        QTest::newRow(name) << QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0" + fonts + body + "}") << QString::fromUtf8(text);
    };
    QTest::newRow("document code page") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'d3\\'d5\\'c2\\'c0\\'cb\\'c0}")
                                        << QString::fromUtf8("\u0423\u0425\u0412\u0410\u041b\u0410");
    // With an unsupported number, both bytes must still decode, 0x80 to the euro sign as 1252 has
    // it.
    QTest::newRow("unknown code page reads as 1252") << QByteArray("{\\rtf1\\ansi\\ansicpg99999 caf\\'e9 \\'80}")
                                                     << QString::fromUtf8("caf\u00e9 \u20ac");
    QTest::newRow("mac") << QByteArray("{\\rtf1\\mac caf\\'8e}") << QString::fromUtf8("caf\u00e9");
    QTest::newRow("pc") << QByteArray("{\\rtf1\\pc caf\\'82}") << QString::fromUtf8("caf\u00e9");
    QTest::newRow("pca") << QByteArray("{\\rtf1\\pca \\'9d}") << QString::fromUtf8("\u00d8");
    add("Cyrillic font in a 1252 document", "\\f4 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2 \\f0 caf\\'e9",
        "\u041f\u0440\u0438\u0432\u0435\u0442 caf\u00e9");
    add("Polish, 238", "\\f5 \\'af\\'f3\\'b3\\'e6", "\u017b\u00f3\u0142\u0107");
    // Font 17 names charset 0 and also \cpg1250. The explicit code page must win over the charset.
    add("Czech through \\cpg", "\\f17 P\\'f8\\'edli\\'9a", "P\u0159\u00edli\u0161");
    add("Greek, 161", "\\f6 \\'d3\\'f8\\'ec\\'e2\\'ef\\'eb", "\u03a3\u03c8\u03bc\u03b2\u03bf\u03bb");
    add("Thai, 222", "\\f7 \\'a1\\'a2", "\u0e01\u0e02");
    add("Chinese, 134", "\\f8 \\'d6\\'d0\\'ce\\'c4", "\u4e2d\u6587");
    // The second byte of a pair may equal an RTF symbol: 0x7B is a brace and 0x5C a backslash.
    // Written escaped, each must complete the lead byte before it and not become a character of
    // its own.
    add("Japanese, trail bytes escaped as symbols", "\\f9 \\'93\\'fa\\'96\\{\\'95\\\\", "\u65e5\u672c\u8868");
    // The escape ends after "83", and the letter A, 0x41, is the raw trail byte of the pair 0x83
    // 0x41.
    add("Japanese, lead escaped, trail raw", "\\f9 \\'83A\\'83C", "\u30a2\u30a4");
    add("Korean, 129", "\\f10 \\'c7\\'d1\\'b1\\'db", "\ud55c\uae00");
    add("Traditional Chinese, 136", "\\f11 \\'a4\\'a4\\'a4\\'e5", "\u4e2d\u6587");
    add("Turkish, 162", "\\f12 \\'de\\'f0", "\u015e\u011f");
    add("Hebrew, 177", "\\f13 \\'f9\\'ec\\'e5\\'ed", "\u05e9\u05dc\u05d5\u05dd");
    add("Arabic, 178", "\\f14 \\'d3\\'e1\\'c7\\'e3", "\u0633\u0644\u0627\u0645");
    add("Baltic, 186", "\\f15 \\'e0\\'f0", "\u0105\u0161");
    add("Mac, 77", "\\f16 caf\\'8e", "caf\u00e9");
    add("font ends with its group", "{\\f4 \\'cf}\\'cf", "\u041f\u00cf");
    // \plain also selects the font named by \deff0, so the same byte 0xCF is Cyrillic before it
    // and Latin after.
    add("plain returns to the default font", "\\f4 \\'cf\\plain\\'cf", "\u041f\u00cf");
    // The font after \dbch serves byte pairs even while \f0 is current for the rest. In the inner
    // group \hich selects single bytes again, so 0xE9 is a letter and not a lead byte.
    add("double-byte font after dbch", "\\hich\\af0\\dbch\\af8\\loch\\f0 a\\'d6\\'d0{\\hich\\f0 \\'e9}", "a\u4e2d\u00e9");
    add("double-byte font given by f", "\\loch\\af0\\hich\\af0\\dbch\\f8 \\'d6\\'d0", "\u4e2d");
    add("plain forgets the double-byte font", "\\dbch\\af8\\plain\\'d6", "\u00d6");
    add("uc0", "\\uc0\\u1059\\u1061 x", "\u0423\u0425x");
    add("uc2, double-byte fallback", "\\f8\\uc2\\u20013\\'d6\\'d0\\u25991\\'ce\\'c4", "\u4e2d\u6587");
    add("uc1, double-byte fallback counted as one", "\\f8\\uc1\\u20013\\'d6\\'d0\\u25991\\'ce\\'c4!", "\u4e2d\u6587!");
    // Symbol fonts give Greek letters for Latin codes: S, y, m, b, o and l become the six letters
    // expected here.
    add("Symbol font", "\\f1 Symbol", "\u03a3\u03c8\u03bc\u03b2\u03bf\u03bb");
    // Font 3 is called Symbol but declares charset 0. The name alone must be enough to use the
    // Symbol mapping.
    add("Symbol face with ANSI charset", "\\f3 \\'b7 \\'a3\\'b3\\'b9\\'a5", "\u2022 \u2264\u2265\u2260\u221e");
    // -3913 is 0xF0B7 and -3999 is 0xF061. The low byte is the code in the Symbol font: 0xB7 is
    // the bullet and 0x61, the letter a, is alpha.
    add("Symbol, as Word writes it in Unicode", "\\f1 \\u-3913\\'b7\\u-3999?", "\u2022\u03b1");
    // 179 is 0xB3, a superscript three in Latin-1 but the greater-or-equal sign in Symbol. In this
    // font the number is taken as a font code, and the \'b3 after it is only the fallback.
    add("Symbol, Latin-1 code of its byte", "\\f1 a+b\\u179\\'b3g", "\u03b1+\u03b2\u2265\u03b3");
    add("Symbol range outside a Symbol font", "\\u-3913?", "\u2022");
    add("Wingdings bullets", "\\f2 \\'a7\\'d8\\'fcx", "\u25aa\u27a2\u2713");
    add("list number in a Symbol font", "{\\pntext\\pard\\plain\\f1\\fs20 \\'b7\\tab}Item", "\u2022\tItem");
    // The starred instruction is skipped and the field's result supplies the bullet, so it appears
    // once and not twice.
    add("SYMBOL field", "{\\field{\\*\\fldinst SYMBOL 183 \\\\f \"Symbol\"}{\\fldrslt\\f1 \\'b7}}", "\u2022");

    // TextEdit names no charset: the document's code page is meant. Word
    // names them: ANSI is 1252 then.
    QTest::newRow("no charsets named")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl\\f0\\fswiss\\fcharset0 Helvetica;}\\f0 \\'cf\\'f0}")
        << QString::fromUtf8("\u041f\u0440");
    // Font 0 has charset 0 as in the row above, but this table also gives charset 204 to a second
    // font. The byte 0xE9 must then be read as 1252 despite \ansicpg1251.
    QTest::newRow("charsets named")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 Times;}{\\f1\\fcharset204 Times;}}\\f0 caf\\'e9}")
        << QString::fromUtf8("caf\u00e9");
    // No \f occurs in the text, so the charset has to come from font 1, which \deff1 names before
    // the table defines it.
    QTest::newRow("default font's charset")
        << QByteArray("{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial;}}\\'cf\\'f0}")
        << QString::fromUtf8("\u041f\u0440");
}

void TestRtfReader::codePages()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(PlainText(rtf), text);
}

void TestRtfReader::hiddenAndSkipped_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");

    QTest::newRow("hidden group") << QByteArray("a{\\v hidden}b") << "ab";
    QTest::newRow("hidden switched off") << QByteArray("a\\v hidden\\v0 b") << "ab";
    QTest::newRow("hidden, plain") << QByteArray("a\\v hidden\\plain b") << "ab";
    // A hidden \par must not break the paragraph, so both words end up in one.
    QTest::newRow("hidden paragraph mark") << QByteArray("one{\\v\\par}two") << "onetwo";
    QTest::newRow("contents entry") << QByteArray("Heading{\\tc \\v Heading entry}") << "Heading";
    QTest::newRow("contents entry by field") << QByteArray("Heading{\\tcf67 \\tcl2 Entry}") << "Heading";
    QTest::newRow("index entry") << QByteArray("Port{\\xe {\\v port}}{\\xe\\v address{\\txe see port}}") << "Port";
    QTest::newRow("upr shows its Unicode part")
        << QByteArray("{\\upr{\\fs20 Fallback}{\\*\\ud{\\fs20 \\u1059\\'3f}}}x") << QString::fromUtf8("\u0423x");
    QTest::newRow("upr in a skipped destination") << QByteArray("{\\info{\\upr{\\title A}{\\*\\ud{\\title B}}}}x") << "x";
    QTest::newRow("stand-in for nested tables") << QByteArray("{\\nonesttables stand-in}x") << "x";
    QTest::newRow("unknown starred destination") << QByteArray("{\\*\\nesttableprops2 a}{\\*\\unknown b}x") << "x";
    // The number that was written out as text is kept, while the definition in the next row only
    // describes a list and gives no text.
    QTest::newRow("list numbers stay") << QByteArray("{\\listtext 1.\\tab}Item") << "1.\tItem";
    QTest::newRow("old-style list definition") << QByteArray("{\\pn\\pnlvlblt{\\pntxtb \\'b7}}Item") << "Item";
    QTest::newRow("field result stays") << QByteArray("{\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}") << "3";
}

void TestRtfReader::hiddenAndSkipped()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QCOMPARE(PlainText("{\\rtf1 " + body + "}"), text);
}

void TestRtfReader::tables_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("layout");

    // \cell closes a cell and \row the row. The \pard without \intbl then leaves the table, so
    // "After" is a paragraph below it.
    QTest::newRow("cells, row, text after")
        << QByteArray("\\trowd\\cellx1440\\cellx2880\\pard\\intbl Cell one\\cell Cell two\\cell\\row\\pard After\\par")
        << "[Cell one | Cell two] \u00b6 After";
    // The row's definition may follow its cells, so text and cells must be kept before the column
    // edges are known.
    QTest::newRow("row defined after its cells, empty cell")
        << QByteArray("\\pard\\intbl a\\cell\\cell b\\cell\\trowd\\cellx1\\cellx2\\cellx3\\row") << "[a |  | b]";
    QTest::newRow("paragraphs in a cell") << QByteArray("\\pard\\intbl one\\par two\\cell\\row") << "[one \u00b6 two]";
    // A later row can widen the table. The first row then has an empty second cell.
    QTest::newRow("second row longer than the first")
        << QByteArray("\\pard\\intbl a\\cell\\row\\pard\\intbl b\\cell c\\cell\\row") << "[a |  / b | c]";
    QTest::newRow("two tables") << QByteArray("\\pard\\intbl a\\cell\\row\\pard x\\par\\pard\\intbl b\\cell\\row")
                                << "[a] \u00b6 x \u00b6 [b]";
    // Nested cells end with \nestcell, and the row definition with \nestrow comes in a starred
    // group that must be read, not skipped. The \par in \nonesttables is for readers without
    // nesting and must add nothing.
    QTest::newRow("nested, as Word writes it")
        << QByteArray("\\pard\\intbl Outer\\cell\\pard\\intbl\\itap2 In A\\nestcell In B\\nestcell"
                      "{\\*\\nesttableprops\\trowd\\cellx720\\cellx1440\\nestrow}{\\nonesttables\\par}"
                      "\\pard\\intbl\\itap1 \\cell\\trowd\\cellx1440\\cellx2880\\row")
        << "[Outer | [In A | In B]]";
    QTest::newRow("nested row ended in the text")
        << QByteArray("\\pard\\intbl\\itap2 a\\nestcell\\nestrow b\\nestcell\\nestrow\\pard\\intbl after\\cell\\row")
        << "[[a / b] \u00b6 after]";
    // Input that stops inside a row must not lose the text read so far: "b" becomes a last cell.
    QTest::newRow("table not ended") << QByteArray("\\pard\\intbl a\\cell b") << "[a | b]";
    QTest::newRow("row without cells") << QByteArray("x\\row\\nestrow y") << "xy";
    // With two cells more than the limit, the first MaxColumns - 1 columns get one x each and the
    // last column collects the remaining three as paragraphs.
    QTest::newRow("cells past the column limit share the last")
        << QByteArray("\\pard\\intbl " + QByteArray("x\\cell ").repeated(RtfTableBuilder::MaxColumns + 2) + "\\row")
        << "[" + QStringList(RtfTableBuilder::MaxColumns - 1, "x").join(" | ") + " | x \u00b6 x \u00b6 x]";
}

void TestRtfReader::tables()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, layout);
    QCOMPARE(Layout("{\\rtf1 " + body + "}"), layout);
}

void TestRtfReader::columnWidths()
{
    QTextDocument document;
    // The first row runs from -100 to 1400 and on to 4400, which gives 1500 and 3000. The nested
    // row starts at 0, having no \trleft, so its edge at -50 would be a negative width.
    RtfReader::Read("{\\rtf1\\trowd\\trleft-100\\cellx1400\\cellx4400\\pard\\intbl a\\cell b\\cell\\row"
                    "\\trowd\\cellx10\\cellx20\\pard\\intbl c\\cell d\\cell\\row"
                    "\\pard\\intbl\\itap2 e\\nestcell{\\*\\nesttableprops\\trowd\\cellx-50\\nestrow}"
                    "\\pard\\intbl\\cell\\row}",
                    &document);
    const QList<QTextFrame *> frames = document.rootFrame()->childFrames();
    QCOMPARE(frames.size(), 1);
    // The cast gives null for a frame that is not a table, and value(0) below gives null for an
    // empty list. The checks after them stop the test before such a pointer is used.
    auto *table = qobject_cast<QTextTable *>(frames.first());
    QVERIFY(table);
    // 1500 and 3000 twips at 15 twips a pixel; later rows change nothing.
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    QCOMPARE(widths, (QList<QTextLength>{QTextLength(QTextLength::FixedLength, 100),
                                         QTextLength(QTextLength::FixedLength, 200)}));
    // An edge left of the row's own gives no widths.
    auto *nested = qobject_cast<QTextTable *>(table->childFrames().value(0));
    QVERIFY(nested);
    QVERIFY(nested->format().columnWidthConstraints().isEmpty());
}

// Every table costs Qt a walk over the tables before it: a hostile document
// of many tiny tables gets no more than the limit, and keeps its text.
void TestRtfReader::tableLimit()
{
    const int count = RtfTableBuilder::MaxTables + 5;
    QTextDocument document;
    // The \pard\par after each row puts a paragraph outside the table, so that the next row starts
    // a new table and does not extend the last.
    RtfReader::Read("{\\rtf1 " + QByteArray("\\pard\\intbl a\\cell\\row\\pard\\par ").repeated(count) + "}", &document);
    QCOMPARE(document.rootFrame()->childFrames().size(), RtfTableBuilder::MaxTables);
    // The five tables over the limit are not built, but the letter in each must still be in the
    // text.
    QCOMPARE(document.toPlainText().count('a'), count);
}

void TestRtfReader::fontFamilies_data()
{
    QTest::addColumn<QByteArray>("fonts");
    QTest::addColumn<QString>("family");

    // The bytes of the name are decoded with the charset of the very entry that contains them.
    QTest::newRow("name in its charset's code page") << QByteArray("{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}")
                                                     << QString::fromUtf8("\u5b8b\u4f53");
    QTest::newRow("name in Unicode") << QByteArray("{\\f0\\fnil \\uc1\\u23435?\\u20307?;}") << QString::fromUtf8("\u5b8b\u4f53");
    QTest::newRow("alternative names skipped") << QByteArray("{\\f0\\froman{\\*\\panose 02020603}{\\*\\falt Tms}Times New Roman;}")
                                               << "Times New Roman";
    // Font 1 stands first in the table, but \deff0 asks for font 0. The number must decide and not
    // the position.
    QTest::newRow("entries without groups") << QByteArray("\\f1\\fswiss\\fcharset0 Helvetica;\\f0\\fnil Courier;") << "Courier";
    QTest::newRow("entry without semicolon") << QByteArray("{\\f0 Verdana}") << "Verdana";
}

void TestRtfReader::fontFamilies()
{
    QFETCH(QByteArray, fonts);
    QFETCH(QString, family);

    QTextDocument document;
    // The text has no \f word, so "x" takes the family of the default font.
    RtfReader::Read("{\\rtf1\\ansi\\deff0{\\fonttbl" + fonts + "}x}", &document);
    const std::optional<QTextCharFormat> format = FormatOf(document, "x");
    QVERIFY(format);
    QCOMPARE(format->fontFamilies().toStringList(), QStringList{family});
}

// A help text of 200 KB: tables, code pages, Unicode, formatting. The bound
// is loose, for sanitizer builds on a busy machine; it catches work that
// grows faster than the text.
void TestRtfReader::largeDocument()
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0" + QByteArray(kFonts);
    // Each chunk has one two-cell table and closes with a paragraph outside it, so the number of
    // tables equals the number of chunks.
    const QByteArray chunk = "\\pard{\\b Jumper} {\\f4 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2} {\\f8 \\'d6\\'d0\\'ce\\'c4} \\u1059? "
                             "{\\i text} {\\v hidden} more words in a line of help text.\\par"
                             "\\trowd\\cellx2000\\cellx4000\\pard\\intbl Port\\cell 0x300\\cell\\row\\pard\\par\r\n";
    // The loop stops at the first size of at least 204800 bytes, so whole chunks are added and
    // none is cut inside a word or group.
    while (rtf.size() < 200 * 1024)
        rtf += chunk;
    rtf += "}";

    QTextDocument document;
    QElapsedTimer timer;
    // Only Read() is timed. Building the input and the checks below stay outside the measurement.
    timer.start();
    RtfReader::Read(rtf, &document);
    const qint64 elapsed = timer.elapsed();
    qInfo("200 KB read in %lld ms", elapsed);
    // The expected words come from three runs with different fonts and encodings, and the blanks
    // between the groups must be kept.
    QVERIFY(document.toPlainText().contains(QString::fromUtf8("\u041f\u0440\u0438\u0432\u0435\u0442 \u4e2d\u6587 \u0423")));
    // Searching for "\row" does not hit "\trowd", so this counts finished rows, one per table. It
    // also means that MaxTables has to lie above the number of chunks, or the comparison would
    // fail.
    QCOMPARE(document.rootFrame()->childFrames().size(), rtf.count("\\row"));
    QVERIFY2(elapsed < 2000, qPrintable(QString::number(elapsed)));
}

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
