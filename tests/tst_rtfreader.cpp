#include "rtfreader.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <optional>

namespace {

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
    rtf += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
           "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
           "\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0";
    rtf += CrLf;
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
            if (fragment.text() == text)
                return fragment.charFormat();
            if (!holder && fragment.text().contains(text))
                holder = fragment.charFormat();
        }
    }
    return holder;
}

QString PlainText(const QByteArray &rtf)
{
    QTextDocument document;
    RtfReader::Read(rtf, &document);
    return document.toPlainText();
}

const QColor kDefaultColor; // no colour of its own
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

private:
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

    QTest::newRow("this card") << HelpDocument({"QUENLOR", "DQ-8800-RL", true, false, false})
                               << QStringList{
                                      "QUENLOR DQ-8800-RL Series Settings Program", intro, yellow, blue, red, mouse};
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
    QCOMPARE(document.blockCount(), 2 * paragraphs.size() + 1);
    QCOMPARE(document.toPlainText(), paragraphs.join("\n\n") + "\n\n");
}

void TestRtfReader::addFormatColumns()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QColor>("color");
}

void TestRtfReader::checkFormat(const QByteArray &rtf)
{
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(qreal, points);
    QFETCH(QColor, color);

    QTextDocument document;
    RtfReader::Read(rtf, &document);
    const std::optional<QTextCharFormat> format = FormatOf(document, text);
    QVERIFY2(format, qPrintable("no run holds: " + text));
    QCOMPARE(format->fontWeight(), bold ? QFont::Bold : QFont::Normal);
    QCOMPARE(format->fontPointSize(), points);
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
    QTest::newRow("after yellow lead") << " provide information" << false << 12.0 << kGrey;
    QTest::newRow("blue lead") << "Blue circles" << true << 12.0 << kBlue;
    QTest::newRow("red lead") << "Red circles" << true << 12.0 << kRed;
    QTest::newRow("setup circles") << "setup circles" << false << 12.0 << kYellow;
    QTest::newRow("calibration circles") << "calibration circles" << false << 12.0 << kRed;
    QTest::newRow("features") << "features" << false << 12.0 << kBlue;
    QTest::newRow("note lead") << "Note:" << true << 16.0 << kGrey;
    QTest::newRow("after note lead") << " Make sure" << false << 12.0 << kGrey;
}

void TestRtfReader::helpDocumentFormats()
{
    const QByteArray rtf = HelpDocument({"QUENLOR", "DQ-8800-RL", true, true, false});
    checkFormat(rtf);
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

    const QByteArray colors = "{\\colortbl;\\red1\\green2\\blue3;\\red999\\green-5\\blue7;}";
    QTest::newRow("defaults") << QByteArray("{\\rtf1 x}") << "x" << false << 12.0 << kDefaultColor;
    QTest::newRow("group restores") << QByteArray("{\\rtf1" + colors + "\\fs20 a{\\b\\fs40\\cf1 b}c}") << "c" << false
                                    << 10.0 << kDefaultColor;
    QTest::newRow("inner group") << QByteArray("{\\rtf1" + colors + "\\fs20 a{\\b\\fs40\\cf1 b}c}") << "b" << true
                                 << 20.0 << QColor(1, 2, 3);
    QTest::newRow("components clamped") << QByteArray("{\\rtf1" + colors + "\\cf2 x}") << "x" << false << 12.0
                                        << QColor(255, 0, 7);
    QTest::newRow("auto colour entry") << QByteArray("{\\rtf1" + colors + "\\cf0 x}") << "x" << false << 12.0
                                       << kDefaultColor;
    QTest::newRow("colour beyond table") << QByteArray("{\\rtf1" + colors + "\\cf1\\cf77 x}") << "x" << false << 12.0
                                         << kDefaultColor;
    QTest::newRow("plain") << QByteArray("{\\rtf1" + colors + "\\b\\fs40\\cf1\\plain x}") << "x" << false << 12.0
                           << kDefaultColor;
    QTest::newRow("huge size") << QByteArray("{\\rtf1\\fs" + QByteArray(5000, '9') + " x}") << "x" << false << 1638.0
                               << kDefaultColor;
    QTest::newRow("zero size") << QByteArray("{\\rtf1\\fs0 x}") << "x" << false << 1.0 << kDefaultColor;
    QTest::newRow("b with parameter") << QByteArray("{\\rtf1\\b1 x\\b0 y}") << "x" << true << 12.0 << kDefaultColor;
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
    QTest::newRow("cp1252 hex") << QByteArray("\\'80 \\'93q\\'94\\'85")
                                << QString::fromUtf8("\u20ac \u201cq\u201d\u2026");
    QTest::newRow("hex then digit") << QByteArray("\\'e91") << QString::fromUtf8("\u00e91");
    QTest::newRow("raw cp1252 byte") << QByteArray("caf\xe9 \x97") << QString::fromUtf8("caf\u00e9 \u2014");
    QTest::newRow("em dash") << QByteArray("a\\emdash b") << QString::fromUtf8("a\u2014b");
    QTest::newRow("em dash, two blanks") << QByteArray("a\\emdash  b") << QString::fromUtf8("a\u2014 b");
    QTest::newRow("delimiting blank") << QByteArray("\\b bold\\b0  x") << "bold x";
    QTest::newRow("parameter ends at a letter") << QByteArray("\\b0x") << "x";
    QTest::newRow("source line breaks") << QByteArray("a\r\nb\nc\rd") << "abcd";
    QTest::newRow("escaped line break") << QByteArray("a\\\r\nb") << "a\nb";
    QTest::newRow("unicode") << QByteArray("\\u8364?5") << QString::fromUtf8("\u20ac5");
    QTest::newRow("unicode negative") << QByteArray("\\u-10179?\\u-8704?") << QString::fromUtf8("\U0001F600");
    QTest::newRow("unicode, no fallback") << QByteArray("\\uc0\\u8364 5") << QString::fromUtf8("\u20ac5");
    QTest::newRow("unicode, hex fallback") << QByteArray("\\u8364\\'80x") << QString::fromUtf8("\u20acx");
    QTest::newRow("unicode, two fallbacks") << QByteArray("\\uc2\\u8364 ab c") << QString::fromUtf8("\u20ac c");
    QTest::newRow("fallback ends at group") << QByteArray("{\\uc3\\u8364 a}bc") << QString::fromUtf8("\u20acbc");
    QTest::newRow("tab") << QByteArray("a\\tab b") << "a\tb";
    QTest::newRow("starred destination") << QByteArray("{\\*\\generator Foo 1.0;}text") << "text";
    QTest::newRow("ignored destination") << QByteArray("{\\info{\\title T}}text") << "text";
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
    QTest::newRow("surplus closing braces") << QByteArray("{\\rtf1 Hello}}} world}") << "Hello world";
    QTest::newRow("only closing braces") << QByteArray("}}}}") << "";
    QTest::newRow("unknown words") << QByteArray("{\\rtf1\\foo12 \\barbaz Hello\\qux-3 \\-}") << "Hello";
    QTest::newRow("trailing backslash") << QByteArray("{\\rtf1 Hello\\") << "Hello";
    QTest::newRow("trailing quote escape") << QByteArray("{\\rtf1 Hello\\'") << "Hello";
    QTest::newRow("truncated hex at end") << QByteArray("{\\rtf1 Hello\\'4") << "Hello";
    QTest::newRow("bad hex digit") << QByteArray("{\\rtf1 Hello\\'4x}") << "Hellox";
    QTest::newRow("trailing unicode word") << QByteArray("{\\rtf1 Hello\\u") << "Hello";
    QTest::newRow("minus without digits") << QByteArray("{\\rtf1 Hello\\fs-") << "Hello-";
    QTest::newRow("deep nesting") << QByteArray(100000, '{') + "deep"
                                  << "deep";
    QTest::newRow("deep nesting, closed") << QByteArray(100000, '{') + "deep" + QByteArray(100000, '}') + "after"
                                          << "deepafter";
    QTest::newRow("very long number") << "{\\rtf1\\fs" + QByteArray(100000, '9') + " big}"
                                      << "big";
    QTest::newRow("huge numbers") << QByteArray("{\\rtf1\\cf-99999999999999 x\\f99999999999\\uc99999999999 \\u65 abc}")
                                  << "xA";
    QTest::newRow("huge unicode") << QByteArray("{\\rtf1\\u99999999999?x\\u-99999999999?y}")
                                  << QString(QChar(0xFFFF)) + "x" + QChar(0x8000) + "y";
    QTest::newRow("huge binary length") << QByteArray("{\\rtf1 x\\bin99999999999 abc}") << "x";
    QTest::newRow("negative binary length") << QByteArray("{\\rtf1 x\\bin-5 abc}") << "xabc";
    QTest::newRow("very long word") << "{\\rtf1 x\\" + QByteArray(100000, 'a') + " y}"
                                    << "xy";
    QTest::newRow("overlong known word") << QByteArray("{\\rtf1 x\\emdashemdashemdashemdashemdashemdash y}") << "xy";
    const char controls[] = "{\\rtf1 a\0b\x01"
                            "c\\'00\\'07d}";
    QTest::newRow("control bytes") << QByteArray(controls, sizeof(controls) - 1) << "abcd";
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
    QTest::newRow("cp1252 only") << QString::fromUtf8("\u20ac5\u2122") << "\\'805\\'99"
                                 << QString::fromUtf8("\u20ac5\u2122");
    QTest::newRow("outside cp1252") << QString::fromUtf8("\u65e5a") << "\\u26085?a" << QString::fromUtf8("\u65e5a");
    QTest::newRow("above 32767") << QString::fromUtf8("\uff21") << "\\u-223?" << QString::fromUtf8("\uff21");
    QTest::newRow("surrogate pair") << QString::fromUtf8("\U0001F600") << "\\u-10179?\\u-8704?"
                                    << QString::fromUtf8("\U0001F600");
    QTest::newRow("tab") << "a\tb"
                         << "a\\tab b"
                         << "a\tb";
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

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
