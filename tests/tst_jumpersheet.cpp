// The jumper sheet on paper and the command line: the PDF's text and the
// jumpers on its rendered page, the printer path, the File menu's commands
// and the program's arguments with what it answers.
#include "hostresources.h"
#include "jumpersheet.h"
#include "sheetpdf.h"
#include "sheetprinting.h"
#include "tapplication.h"
#include "template.h"
#include "programrun.h"
#include "testmain.h"
#include "tmenuitem.h"

#include <QAction>
#include <QCryptographicHash>
#include <QFileDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Position i in an IRQ pattern is entry i here, so level 9 is position 5. Levels 8 and 13 and
// those below 3 have no jumper.
const QList<int> IRQLevelsInOrder{3, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15};

// What a test changes about the program's run: variables set (an empty
// value removes one), and a step in the child before it starts the program.
struct RunSetting
{
    // Applied after RunProgram's own changes, so an entry here overrides them: an empty LC_ALL,
    // for instance, takes out the C.UTF-8 that would otherwise decide in place of LC_PAPER and
    // LANG.
    QMap<QString, QString> Environment;
    // Runs in the forked child, so the limits, signals and descriptors it changes leave the test
    // process as it is.
    std::function<void()> InChild;
    // Empty means that the output is captured; with a file set, QProcess hands none of it to the
    // test.
    QString StandardOutputFile;
};

// The program as a script runs it: no display, no platform asked for.
ProgramRun RunProgram(const QStringList &arguments, const QString &runtimeFolder, const RunSetting &setting = {})
{
    // Starting from the caller's environment keeps PATH and library paths working. Taken out is
    // what would make the result depend on the machine: a display, a platform plugin and the
    // locale.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LC_PAPER"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Without one Qt may warn on standard error, which the messages are checked on.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    for (auto it = setting.Environment.begin(); it != setting.Environment.end(); ++it) {
        if (it.value().isEmpty())
            environment.remove(it.key());
        else
            environment.insert(it.key(), it.value());
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    if (setting.InChild)
        process.setChildProcessModifier(setting.InChild);
    if (!setting.StandardOutputFile.isEmpty())
        process.setStandardOutputFile(setting.StandardOutputFile);
    return RunToEnd(process, arguments);
}

// Gives the tool's standard output. A tool that is not installed, fails or takes over a minute
// gives an empty string, the same as one with nothing to say; callers notice it through a missing
// text or a null image.
QString Tool(const QString &name, const QStringList &arguments)
{
    QProcess process;
    process.start(name, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page rendered at 72 dots per inch: one pixel a point.
QImage RenderedPage(const QString &pdf, bool gray = false)
{
    // The suffix keeps the gray and the colour picture of one PDF apart. With -singlefile,
    // pdftoppm adds the extension and no page number, so the name to read back is known.
    const QString prefix = pdf + (gray ? QStringLiteral("-gray") : QStringLiteral("-colour"));
    QStringList arguments{QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                          QStringLiteral("-singlefile")};
    if (gray)
        arguments << QStringLiteral("-gray");
    Tool(QStringLiteral("pdftoppm"), arguments << pdf << prefix);
    // If the tool failed there is no file and the image is null, which the conversion keeps null.
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The page at `dpi` dots per inch in pure black and white (dithered), as a
// 1-bit printer gets it.
QImage MonoPage(const QString &pdf, int dpi)
{
    const QString prefix = pdf + QStringLiteral("-mono");
    Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-mono"),
                                      QStringLiteral("-singlefile"), pdf, prefix});
    // With -mono the tool writes a PBM file, not a PNG. The conversion to RGB32 lets DarkShare
    // read its pixels like those of a colour page.
    return QImage(prefix + QStringLiteral(".pbm")).convertToFormat(QImage::Format_RGB32);
}

QImage ColourPage(const QString &pdf, int dpi)
{
    // The resolution is part of the name, so pages of one PDF at different resolutions do not
    // overwrite each other.
    const QString prefix = pdf + QStringLiteral("-%1dpi").arg(dpi);
    Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                      QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// A point is 1/72 inch: at 150 dpi a length of 36 points becomes 75 pixels.
QRectF Scaled(const QRectF &points, int dpi)
{
    const qreal scale = dpi / 72.0;
    return QRectF(points.topLeft() * scale, points.size() * scale);
}

// The share of black pixels in `box` of a 1-bit page.
qreal DarkShare(const QImage &page, const QRect &box)
{
    // QRect's bottom and right still belong to the rectangle, hence <= in the loops, and the
    // pixels visited number width times height. The box must not be empty and has to lie inside
    // the page.
    int dark = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            dark += qGray(page.pixel(x, y)) < 128;
    }
    return qreal(dark) / (box.width() * box.height());
}

struct PdfWord
{
    QRectF Box;
    QString Text;
};

// The page's words with their boxes, in points from the page's top left.
QList<PdfWord> PdfWords(const QString &pdf)
{
    const QString html =
        Tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // The pattern relies on the order in which pdftotext writes the attributes. Output that is
    // missing or of another form gives an empty list, which the caller catches by counting the
    // titles it finds. The words are taken as they stand in the HTML, with entities left
    // undecoded.
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfWord> words;
    for (const QRegularExpressionMatch &match : word.globalMatch(html)) {
        const QPointF from(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF to(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.append({QRectF(from, to), match.captured(5)});
    }
    return words;
}

// "0-3, 7" as the numbers 0, 1, 2, 3, 7.
QList<int> ExpandedRanges(const QString &text)
{
    QList<int> numbers;
    for (const QString &item : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = item.trimmed().split(QLatin1Char('-'));
        // A single number is both first and last, so the loop runs once. The ends must rise, since
        // "3-0" gives nothing, and text that is not a number reads as 0, so a block with no
        // filters on does not belong here.
        for (int n = ends.first().toInt(); n <= ends.last().toInt(); ++n)
            numbers.append(n);
    }
    return numbers;
}

QString PdfText(const QString &pdf)
{
    // Lines joined, so that words split over layout lines still match.
    return Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).simplified();
}

// White, gray and black fail this test, since their three channels are equal.
bool LooksClosed(QRgb colour)
{
    // The shunt is maroon.
    return qRed(colour) > qGreen(colour) + 50 && qRed(colour) > qBlue(colour) + 50;
}

// A pixel that passes neither test, a mid gray for example, becomes "?" in PatternOnPage.
bool LooksOpen(QRgb colour)
{
    // Between the pins, the bare header is white on paper.
    return qGray(colour) > 200;
}

// The jumper boxes of each block on the PDF's page, in points from the
// page's top left.
QList<QList<QRectF>> JumperBoxesOnPage(const JumperSheet &sheet, int blocks)
{
    // The sheet is laid out in the coordinates of the paint area, whose origin is the inner corner
    // of the margins. The boxes are therefore computed from (0, 0) and then moved by the paint
    // area's top left to get positions on the page.
    const QRectF paint = SheetPdfPageLayout().paintRect(QPageLayout::Point);
    QList<QList<QRectF>> boxes;
    for (int block = 0; block < blocks; ++block) {
        QList<QRectF> inPaint = sheet.JumperBoxes(block, QRectF(QPointF(), paint.size()));
        for (QRectF &box : inPaint)
            box.translate(paint.topLeft());
        boxes.append(inPaint);
    }
    return boxes;
}

// "C" closed, "O" open, "?" neither, jumper by jumper.
QString PatternOnPage(const QImage &page, const QList<QRectF> &boxes)
{
    QString pattern;
    for (const QRectF &box : boxes) {
        // A position in points is used directly as a pixel, so the page must be one rendered at 72
        // dpi. The centre lies between the two pins, where a shunt shows maroon and an open jumper
        // bare white.
        const QRgb centre = page.pixel(box.center().toPoint());
        pattern += LooksClosed(centre) ? u'C' : LooksOpen(centre) ? u'O' : u'?';
    }
    return pattern;
}

// A set bit is an open jumper: 0x2A0 gives CCOCOCO. The caller passes the address after decoding,
// written out by hand in the row, so the program's own decoding is checked against it.
QString AddressPattern(quint32 usable)
{
    QString pattern;
    for (int bit = 3; bit <= 9; ++bit)
        pattern += (usable >> bit & 1) ? u'O' : u'C';
    return pattern;
}

// Level 0 stands for none: it matches no entry, so all eleven are O. Level 5 gives OOCOOOOOOOO.
QString IRQPattern(int level)
{
    QString pattern;
    for (const int offered : IRQLevelsInOrder)
        pattern += offered == level ? u'C' : u'O';
    return pattern;
}

// With filters 3 and 20 on, first = 0 closes position 3 and first = 16 closes position 4.
QString FilterPattern(const QList<int> &on, int first)
{
    QString pattern;
    for (int n = first; n < first + 16; ++n)
        pattern += on.contains(n) ? u'C' : u'O';
    return pattern;
}

// An empty value leaves its option out altogether, so the program keeps its starting setting. That
// differs from passing an empty value, which --address rejects.
QStringList SettingsArguments(const QString &address, const QString &irq, const QString &filters)
{
    QStringList arguments;
    if (!address.isEmpty())
        arguments << QStringLiteral("--address") << address;
    if (!irq.isEmpty())
        arguments << QStringLiteral("--irq") << irq;
    if (!filters.isEmpty())
        arguments << QStringLiteral("--filters") << filters;
    return arguments;
}

// A separator is listed with its caption "-", so the place of the dividing line is compared as
// well.
QStringList Captions(const TMenuItem *menu)
{
    QStringList captions;
    for (int i = 0; i < menu->Count(); ++i)
        captions << menu->Items(i)->Caption();
    return captions;
}

} // namespace

// Two ways to the sheet meet here. Some tests start the program as a process and judge its exit
// code, output and PDF; others build a TMainForm in the test process and write, print or save its
// sheet from there. PDFs are read back with pdftotext, pdftoppm and their relatives, so the checks
// look at the page itself and not at the drawing calls. Files go to one temporary folder, and
// message boxes are answered by the responder that initTestCase installs.
class TestJumperSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void commandLine_data();
    void commandLine();
    void sheetShowsTheSettings_data();
    void sheetShowsTheSettings();
    void closedAndOpenDifferInGray();
    void jumpersAreVectorShapes();
    void printerPathGivesTheSamePage();
    void fileMenuHasTheSheetCommands();
    void saveDialogWritesThePdf();
    void nameWithoutPdfIsAskedAboutOnce();
    void printPreviewOpensAndCancels();
    void failedWriteKeepsTheOldSheet_data();
    void failedWriteKeepsTheOldSheet();
    void windowReportsAFailedSave();
    void failedStandardOutputIsAnError_data();
    void failedStandardOutputIsAnError();
    void filterWordsStayInTheirBlock_data();
    void filterWordsStayInTheirBlock();
    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
    void noRuntimeFolderNoWarning_data();
    void noRuntimeFolderNoWarning();
    void sheetCarriesHintsAndFillInLines();
    void jumpersOnPaper();

private:
    // The arguments must hold "--sheet" followed by the file name. An empty result means that the
    // run failed or the file could not be read.
    QByteArray WriteOldSheet(const QStringList &arguments);

    // Shared by all tests and removed with the object. File names differ from test to test, often
    // by the row's tag, because files of earlier tests are still there.
    QTemporaryDir FFolder;
    QString FRuntime;
    // The boxes asked for since the last cleanup(). The code under test gets FBoxAnswer back at
    // once, so no box waits for a person.
    QList<TMessageBoxRequest> FBoxes;
    // cleanup() does not put this back, so a test that depends on the answer sets it first.
    int FBoxAnswer = MessageBoxFlags::IDNO;
};

void TestJumperSheet::initTestCase()
{
    QVERIFY(FFolder.isValid());
    FRuntime = FFolder.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(FRuntime));
    // Qt wants this folder to be accessible to its owner alone and warns on standard error
    // otherwise, which would fail the tests that expect standard error to be empty.
    QFile::setPermissions(FRuntime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The paper follows the locale's variables; the program runs under C, and
    // the pages laid out here must be its pages.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LC_PAPER");
    qunsetenv("LANG");
    TApplication::SetMessageBoxResponder([this](const TMessageBoxRequest &request) {
        FBoxes.append(request);
        return FBoxAnswer;
    });
}

void TestJumperSheet::cleanup()
{
    // Runs after each row too, so the number of boxes a test counts belongs to that run alone.
    FBoxes.clear();
}

void TestJumperSheet::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Lines that standard output must hold; for exit code 2, the words the
    // one line on standard error must hold.
    QTest::addColumn<QStringList>("expected");

    // A printed line has three parts: title, setting and jumpers. An expected entry is compared
    // with the start of a line, so the rows that end in "| " say nothing about the jumpers.
    const QString address300 = QStringLiteral(
        "Base Address | Base address 300 (hex) | A3 closed, A4 closed, A5 closed, A6 closed, A7 closed, A8 open, A9 open");
    QTest::newRow("the start's settings") << QStringList{"--jumpers"} << 0
                                          << QStringList{address300,
                                                         "IRQ Level | None | IRQ 3 open, IRQ 4 open, IRQ 5 open, IRQ 6 "
                                                         "open, IRQ 7 open, IRQ 9 open, IRQ 10 open, IRQ 11 open, IRQ "
                                                         "12 open, IRQ 14 open, IRQ 15 open"};
    QTest::newRow("lower-case address") << QStringList{"--jumpers", "--address", "2a0"} << 0
                                        << QStringList{"Base Address | Base address 2A0 (hex) | A3 closed, A4 closed, "
                                                       "A5 open, A6 closed, A7 open, A8 closed, A9 open"};
    // The words keep the address as entered, while the jumpers follow 0x1301 AND 0x3F8 = 0x300.
    QTest::newRow("decoded address") << QStringList{"--jumpers", "--address", "1301"} << 0
                                     << QStringList{"Base Address | Base address 1301 (hex), Actual: 300 | A3 closed, "
                                                    "A4 closed, A5 closed, A6 closed, A7 closed, A8 open, A9 open"};
    QTest::newRow("irq 15") << QStringList{"--irq", "15", "--jumpers"} << 0
                            << QStringList{"IRQ Level | IRQ 15 | IRQ 3 open, IRQ 4 open, IRQ 5 open, IRQ 6 open, IRQ 7 "
                                           "open, IRQ 9 open, IRQ 10 open, IRQ 11 open, IRQ 12 open, IRQ 14 open, IRQ "
                                           "15 closed"};
    // The word is accepted in either case. A level, though, takes no "IRQ" in front, as a row
    // further down shows.
    QTest::newRow("irq none") << QStringList{"--jumpers", "--irq", "NONE"} << 0 << QStringList{"IRQ Level | None | "};
    // --filters may be given more than once and the lists add up: 0-2 and 16 from the first, 31
    // from the second. The output then splits them by block.
    QTest::newRow("filter ranges")
        << QStringList{"--jumpers", "--filters", "0-2,16", "--filters", "31"} << 0
        << QStringList{"Manual Filter Selection Chs 0-15 | Filters on: 0-2 | F0 closed, F1 closed, F2 closed, F3 "
                       "open, F4 open, F5 open, F6 open, F7 open, F8 open, F9 open, F10 open, F11 open, F12 open, F13 "
                       "open, F14 open, F15 open",
                       "Manual Filter Selection Chs 16-31 | Filters on: 16, 31 | F16 closed, F17 open, F18 open, F19 "
                       "open, F20 open, F21 open, F22 open, F23 open, F24 open, F25 open, F26 open, F27 open, F28 "
                       "open, F29 open, F30 open, F31 closed"};
    // Neighbours are joined on output however they were entered: 25,26 comes back as 25-26, while
    // 19 stays single.
    QTest::newRow("filters as ranges")
        << QStringList{"--jumpers", "--filters", "0-15,19,21-23,25,26"} << 0
        << QStringList{"Manual Filter Selection Chs 0-15 | Filters on: 0-15 | ",
                       "Manual Filter Selection Chs 16-31 | Filters on: 19, 21-23, 25-26 | "};
    // The ends of a range may come in either order; the output lists them rising.
    QTest::newRow("reversed range") << QStringList{"--jumpers", "--filters", "20-16"} << 0
                                    << QStringList{"Manual Filter Selection Chs 16-31 | Filters on: 16-20 | "};
    QTest::newRow("reversed whole range") << QStringList{"--jumpers", "--filters", "31-0"} << 0
                                          << QStringList{"Manual Filter Selection Chs 0-15 | Filters on: 0-15 | ",
                                                         "Manual Filter Selection Chs 16-31 | Filters on: 16-31 | "};
    // An empty list is a valid way to say no filters, unlike the empty address below.
    QTest::newRow("empty filter list") << QStringList{"--jumpers", "--filters", ""} << 0
                                       << QStringList{"Manual Filter Selection Chs 0-15 | Filters on: none | "};
    QTest::newRow("version") << QStringList{"--version"} << 0 << QStringList{"DQ-8800-RL Setup 1.0.0"};
    QTest::newRow("help") << QStringList{"--help"} << 0
                          << QStringList{"  --address <HEX>", "  --irq <N|none>", "  --filters <LIST>", "  --jumpers",
                                         "  --sheet <FILE.pdf>"};

    QTest::newRow("bad address") << QStringList{"--jumpers", "--address", "2G0"} << 2
                                 << QStringList{"--address 2G0: 'G' is not a hexadecimal digit"};
    QTest::newRow("address too long") << QStringList{"--jumpers", "--address", "100000000"} << 2
                                      << QStringList{"--address 100000000: more than 8 digits", "1 to 8 hexadecimal digits"};
    // Neither --jumpers nor --sheet is given, so a good value would lead on to the window. The
    // error has to come before that, as the run has no display.
    QTest::newRow("level not offered, window mode") << QStringList{"--irq", "8"} << 2
                                                    << QStringList{"--irq 8: the card has no IRQ 8",
                                                                  "none, 3, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15"};
    QTest::newRow("level not a number") << QStringList{"--jumpers", "--irq", "IRQ5"} << 2 << QStringList{"--irq IRQ5: not a level"};
    QTest::newRow("filter out of range") << QStringList{"--jumpers", "--filters", "40"} << 2
                                         << QStringList{"--filters 40", "no filter 40", "0 to 31"};
    // Both ends are checked: 20 exists and 32 does not, and the message names the one that is out
    // of range.
    QTest::newRow("range end out of range") << QStringList{"--jumpers", "--filters", "20-32"} << 2
                                            << QStringList{"--filters 20-32", "no filter 32"};
    QTest::newRow("filter not a number") << QStringList{"--jumpers", "--filters", "3,x"} << 2
                                         << QStringList{"--filters 3,x", "'x' is not a number"};
    QTest::newRow("empty filter item") << QStringList{"--jumpers", "--filters", "3,,4"} << 2
                                       << QStringList{"--filters 3,,4", "empty item"};
    QTest::newRow("range of three ends") << QStringList{"--jumpers", "--filters", "1-2-3"} << 2
                                         << QStringList{"--filters 1-2-3", "'1-2-3' is not a range"};
    QTest::newRow("range without an end") << QStringList{"--jumpers", "--filters", "5-"} << 2
                                          << QStringList{"--filters 5-: '5-' is not a range"};
    QTest::newRow("empty address") << QStringList{"--jumpers", "--address", ""} << 2
                                   << QStringList{"--address '': the value is empty"};
    QTest::newRow("unknown option") << QStringList{"--jumpers", "--bogus"} << 2 << QStringList{"bogus"};
    QTest::newRow("missing value") << QStringList{"--jumpers", "--address"} << 2 << QStringList{"--address"};
    QTest::newRow("stray argument") << QStringList{"--jumpers", "300"} << 2 << QStringList{"'300'"};
    // The argument itself is well formed; the failure comes from writing, as the folder does not
    // exist.
    QTest::newRow("unwritable sheet") << QStringList{"--sheet", "/nonexistent-folder/sheet.pdf"} << 2
                                      << QStringList{"--sheet /nonexistent-folder/sheet.pdf"};
    // The level is refused and no sheet may be left behind: commandLine() looks for never.pdf
    // afterwards and must not find it.
    QTest::newRow("sheet with a bad level")
        << QStringList{"--sheet", FFolder.filePath(QStringLiteral("never.pdf")), "--irq", "2"} << 2
        << QStringList{"--irq 2"};
}

void TestJumperSheet::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, expected);

    const ProgramRun run = RunProgram(arguments, FRuntime);
    QCOMPARE(run.ExitCode, exitCode);
    if (exitCode == 0) {
        QVERIFY2(run.Err.isEmpty(), qPrintable(run.Err));
        const QStringList lines = run.Out.split(QLatin1Char('\n'));
        for (const QString &line : expected) {
            const bool found = std::any_of(lines.begin(), lines.end(),
                                           [&line](const QString &out) { return out.startsWith(line); });
            QVERIFY2(found, qPrintable(QStringLiteral("no line \"%1\" in:\n%2").arg(line, run.Out)));
        }
        if (arguments.contains(QStringLiteral("--jumpers")))
            QCOMPARE(lines.size(), 5); // four blocks and the final newline
    } else {
        // An error leaves standard output empty and fills exactly one line of standard error, so a
        // script cannot take it for a result.
        QVERIFY2(run.Out.isEmpty(), qPrintable(run.Out));
        QCOMPARE(run.Err.count(QLatin1Char('\n')), 1);
        QVERIFY(run.Err.startsWith(QStringLiteral("dq8800-setup: ")));
        for (const QString &words : expected)
            QVERIFY2(run.Err.contains(words), qPrintable(run.Err));
        // No sheet, not even part of one, and no temporary file left beside it.
        const qsizetype sheet = arguments.indexOf(QStringLiteral("--sheet"));
        if (sheet >= 0) {
            // The listing is skipped for the row whose folder does not exist. Elsewhere the
            // wildcard after the name also finds temporary files named after the sheet, such as
            // never.pdf.AbC123.
            const QFileInfo file(arguments.value(sheet + 1));
            QVERIFY(!file.exists());
            if (file.dir().exists())
                QCOMPARE(file.dir().entryList({file.fileName() + QLatin1Char('*')}, QDir::Files), QStringList());
        }
    }
}

void TestJumperSheet::sheetShowsTheSettings_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("irq");
    QTest::addColumn<QString>("filters");
    // What the page must show, given by hand: the address after decoding, the level with 0 for
    // none, the filters as single numbers, and texts to look for.
    QTest::addColumn<quint32>("usable");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("on");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("as started") << QString() << QString() << QString() << 0x300u << 0 << QList<int>{}
                                << QStringList{"Base address 300 (hex)", "None", "Filters on: none"};
    QTest::newRow("2A0, IRQ 5, filters 3 and 20")
        << "2A0" << "5" << "3,20" << 0x2A0u << 5 << QList<int>{3, 20}
        << QStringList{"Base address 2A0 (hex)", "IRQ 5", "Filters on: 3", "Filters on: 20"};
    // 301 is printed as typed with "Actual: 300" beside it, and filters 0-7 and 16 fall into
    // different blocks.
    QTest::newRow("decoded address") << "301" << "15" << "0-7,16" << 0x300u << 15
                                     << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 16}
                                     << QStringList{"Base address 301 (hex)", "Actual: 300", "IRQ 15",
                                                    "Filters on: 0-7", "Filters on: 16"};
    // 0x3FF has bits 3 to 9 set, so all seven address jumpers stand open and the usable address is
    // 0x3F8.
    QTest::newRow("all address jumpers open") << "3ff" << "3" << "31" << 0x3F8u << 3 << QList<int>{31}
                                              << QStringList{"Base address 3FF (hex)", "Actual: 3F8", "IRQ 3"};
}

void TestJumperSheet::sheetShowsTheSettings()
{
    QFETCH(QString, address);
    QFETCH(QString, irq);
    QFETCH(QString, filters);
    QFETCH(quint32, usable);
    QFETCH(int, level);
    QFETCH(QList<int>, on);
    QFETCH(QStringList, words);

    const QString pdf = FFolder.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    const ProgramRun run = RunProgram(QStringList{"--sheet", pdf} + SettingsArguments(address, irq, filters), FRuntime);
    QCOMPARE(run.ExitCode, 0);
    QVERIFY2(run.Err.isEmpty(), qPrintable(run.Err));

    const QString text = PdfText(pdf);
    const QStringList always{"QUENLOR DQ-8800-RL", QDate::currentDate().toString(Qt::ISODate), "Base Address",
                             "IRQ Level", "Manual Filter Selection Chs 0-15", "Manual Filter Selection Chs 16-31",
                             "DQ-8800-RL Setup 1.0.0"};
    for (const QString &expected : always + words)
        QVERIFY2(text.contains(expected), qPrintable(QStringLiteral("\"%1\" not in: %2").arg(expected, text)));
    // The starting address loses nothing in decoding, so "Actual" must be absent. The test for an
    // empty address is needed because the row with 301 also has 0x300 as its usable address, and
    // there the word belongs on the page.
    if (usable == 0x300u && address.isEmpty())
        QVERIFY(!text.contains(QStringLiteral("Actual")));

    // The same settings entered here give the layout to look at.
    TMainForm form;
    if (!address.isEmpty())
        form.TypeBaseAddress(address);
    // Level 0 needs no pick, as the form starts at "None".
    if (level)
        QVERIFY(form.PickIRQLevel(QStringLiteral("IRQ%1").arg(level)));
    for (const int n : std::as_const(on))
        form.TickFilter(n);
    const JumperSheet sheet(form.JumperSheetContent());
    // The blocks come in the order address, IRQ, filters 0-15, filters 16-31. The form serves for
    // the positions alone: the pixels come from the program's PDF and the expected patterns from
    // the row.
    const QList<QList<QRectF>> boxes = JumperBoxesOnPage(sheet, 4);
    const QImage page = RenderedPage(pdf);
    QVERIFY(!page.isNull());
    QCOMPARE(PatternOnPage(page, boxes[0]), AddressPattern(usable));
    QCOMPARE(PatternOnPage(page, boxes[1]), IRQPattern(level));
    QCOMPARE(PatternOnPage(page, boxes[2]), FilterPattern(on, 0));
    QCOMPARE(PatternOnPage(page, boxes[3]), FilterPattern(on, 16));
}

// A black-and-white printer sees lightness alone: a closed jumper's body must
// be clearly darker than an open one's.
void TestJumperSheet::closedAndOpenDifferInGray()
{
    TMainForm form;
    form.TickFilter(0);
    const JumperSheet sheet(form.JumperSheetContent());
    const QString pdf = FFolder.filePath(QStringLiteral("gray.pdf"));
    QString error;
    QVERIFY2(WriteSheetPdf(sheet, pdf, &error), qPrintable(error));
    const QImage page = RenderedPage(pdf, true);
    // Filter 0 is closed and its neighbour in the same block open, so the two boxes differ in
    // their state and little else.
    const QList<QRectF> filters = JumperBoxesOnPage(sheet, 4)[2];
    const int closed = qGray(page.pixel(filters[0].center().toPoint()));
    const int open = qGray(page.pixel(filters[1].center().toPoint()));
    // Gray runs from 0 for black to 255 for white, so the step asked for is about a fifth of the
    // scale.
    QVERIFY2(open - closed >= 50, qPrintable(QStringLiteral("closed %1, open %2").arg(closed).arg(open)));
}

// The page holds one picture, the photograph: the jumpers are paths, drawn
// at whatever resolution the page is printed or shown.
void TestJumperSheet::jumpersAreVectorShapes()
{
    TMainForm form;
    const QString pdf = FFolder.filePath(QStringLiteral("vector.pdf"));
    QString error;
    QVERIFY2(WriteSheetPdf(JumperSheet(form.JumperSheetContent()), pdf, &error), qPrintable(error));
    const QStringList images =
        Tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A header of two lines, then one line an image: page, number, type, width, height ...
    QCOMPARE(images.size(), 3);
    // simplified() turns the padding between columns into single blanks, so fields 2, 3 and 4 are
    // type, width and height.
    const QStringList photograph = images.at(2).simplified().split(QLatin1Char(' '));
    QCOMPARE(photograph.mid(2, 3), (QStringList{"image", "600", "554"}));
}

void TestJumperSheet::printerPathGivesTheSamePage()
{
    TMainForm form;
    form.TypeBaseAddress(QStringLiteral("2A0"));
    QVERIFY(form.PickIRQLevel(QStringLiteral("IRQ5")));
    form.TickFilter(20);
    const JumperSheet sheet(form.JumperSheetContent());

    const QString written = FFolder.filePath(QStringLiteral("written.pdf"));
    QString error;
    QVERIFY2(WriteSheetPdf(sheet, written, &error), qPrintable(error));
    // The printing code is a module loaded at run time from the folder named by the build. A null
    // pointer means that it did not load, and error then says why.
    SheetPrinting *printing = LoadSheetPrintingFrom(QStringLiteral(PRINT_MODULE_FOLDER), &error);
    QVERIFY2(printing, qPrintable(error));
    const QString printed = FFolder.filePath(QStringLiteral("printed.pdf"));
    // The module supplies the device and the sheet does the drawing on it, with the same page
    // layout that the written PDF has. The lambda holds the sheet by reference, which is fine as
    // the sheet outlives the call.
    QVERIFY(printing->PrintToPdf(printed, SheetPdfPageLayout(),
                                 [&sheet](QPagedPaintDevice &printer) { return sheet.Print(printer); }));

    const QImage writtenPage = RenderedPage(written);
    const QImage printedPage = RenderedPage(printed);
    QVERIFY(!writtenPage.isNull());
    // Equal sizes are checked first, since the loops read both pages at the first one's
    // coordinates.
    QCOMPARE(printedPage.size(), writtenPage.size());
    int differing = 0;
    for (int y = 0; y < writtenPage.height(); ++y) {
        for (int x = 0; x < writtenPage.width(); ++x) {
            const QRgb a = writtenPage.pixel(x, y);
            const QRgb b = printedPage.pixel(x, y);
            // Summed over the three channels the difference can reach 765, and up to 24 passes as
            // the same colour. Fewer than 50 pixels may go beyond that, out of about half a
            // million on an A4 page at 72 dpi.
            if (qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) > 24)
                ++differing;
        }
    }
    QVERIFY2(differing < 50, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
    QCOMPARE(PdfText(printed), PdfText(written));
}

void TestJumperSheet::fileMenuHasTheSheetCommands()
{
    TMainForm form;
    QCOMPARE(Captions(form.File1),
             (QStringList{"&Print Jumper Sheet...", "&Save Jumper Sheet as PDF...", "-", "E&xit"}));
    QCOMPARE(form.PrintJumperSheet1->Action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QVERIFY(form.N1->Action()->isSeparator());
    QVERIFY(!form.PrintJumperSheet1->Action()->isSeparator());
}

void TestJumperSheet::saveDialogWritesThePdf()
{
    TMainForm form;
    form.TypeBaseAddress(QStringLiteral("301"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Click() returns with the dialog still open, so the test can find it by object name and work
    // it from outside.
    form.SaveJumperSheet1->Click();
    auto *dialog = form.findChild<QFileDialog *>(QStringLiteral("SaveJumperSheetDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    // A name without a suffix gets ".pdf".
    dialog->setDirectory(FFolder.path());
    dialog->selectFile(FFolder.filePath(QStringLiteral("from-menu")));
    // accept() is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(dialog, "accept");
    const QString pdf = FFolder.filePath(QStringLiteral("from-menu.pdf"));
    QTRY_VERIFY(QFile::exists(pdf));
    QVERIFY(PdfText(pdf).contains(QStringLiteral("Actual: 300")));
    // An empty list means that there was neither a question about replacing a file nor an error.
    QVERIFY(FBoxes.isEmpty());
}

// A name with another suffix gets ".pdf" too, and that name is asked about
// before anything is overwritten.
void TestJumperSheet::nameWithoutPdfIsAskedAboutOnce()
{
    const QString taken = FFolder.filePath(QStringLiteral("notes.txt.pdf"));
    QFile file(taken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The content is no PDF, so a write that went ahead would show in the comparison at the end.
    file.write("keep me");
    file.close();

    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.SaveJumperSheet1->Click();
    auto *dialog = form.findChild<QFileDialog *>(QStringLiteral("SaveJumperSheetDialog"));
    QVERIFY(dialog);
    FBoxAnswer = MessageBoxFlags::IDNO;
    dialog->setDirectory(FFolder.path());
    dialog->selectFile(FFolder.filePath(QStringLiteral("notes.txt")));
    QMetaObject::invokeMethod(dialog, "accept");
    QTRY_COMPARE(FBoxes.size(), 1);
    // The question names notes.txt.pdf, the file that would be replaced, and not notes.txt, the
    // name that was chosen. After the answer No neither file may be written.
    QVERIFY(FBoxes.first().Text.contains(taken));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep me"));
    QVERIFY(!QFile::exists(FFolder.filePath(QStringLiteral("notes.txt"))));
}

void TestJumperSheet::printPreviewOpensAndCancels()
{
    QString error;
    // A module that does not load fails here with its own error text, before the window is
    // involved.
    QVERIFY2(LoadSheetPrintingFrom(QStringLiteral(PRINT_MODULE_FOLDER), &error), qPrintable(error));
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.PrintJumperSheet1->Action()->trigger();
    QWidget *preview = nullptr;
    // The preview is looked up again at each try, as it may appear some time after the trigger.
    // The assignment inside the condition keeps the pointer for the checks that follow.
    QTRY_VERIFY((preview = form.findChild<QWidget *>(QStringLiteral("PrintPreview"))) && preview->isVisible());
    QCOMPARE(preview->windowTitle(), QStringLiteral("Print Jumper Sheet"));
    QCOMPARE(preview->windowModality(), Qt::WindowModal);
    QVERIFY(FBoxes.isEmpty());
    QMetaObject::invokeMethod(preview, "reject");
    // Cancelling has to remove the dialog and not just hide it: the form must no longer have a
    // child of that name.
    QTRY_VERIFY(!form.findChild<QWidget *>(QStringLiteral("PrintPreview")));
}

// A valid sheet written by a run with `arguments`; its bytes.
QByteArray TestJumperSheet::WriteOldSheet(const QStringList &arguments)
{
    const ProgramRun run = RunProgram(arguments, FRuntime);
    QFile file(arguments.at(arguments.indexOf(QStringLiteral("--sheet")) + 1));
    if (run.ExitCode != 0 || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void TestJumperSheet::failedWriteKeepsTheOldSheet_data()
{
    // Free space on a small disk, in pages of the sheet's size: none, or
    // all but the last page, so that only the last writes fail.
    QTest::addColumn<int>("pagesShort");
    // pagesShort picks the kind of failure: -1 is a file-size limit, 0 a disk without a free page,
    // 1 a disk one page too small. signalIgnored matters for the limit alone.
    QTest::addColumn<bool>("signalIgnored");
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends a process by default. With the signal
    // ignored the write fails with EFBIG instead, and the program can report it.
    QTest::newRow("file-size limit, signal ignored") << -1 << true;
    // The program ignores the signal itself: it reports the failure.
    QTest::newRow("file-size limit, signal as is") << -1 << false;
    QTest::newRow("full disk") << 0 << false;
    QTest::newRow("full disk at the last page") << 1 << false;
}

// Over an existing sheet: the write fails at the size limit or on a full
// disk; the old sheet stays byte for byte, no temporary file is left, and
// the run says so with exit status 2.
void TestJumperSheet::failedWriteKeepsTheOldSheet()
{
    QFETCH(int, pagesShort);
    QFETCH(bool, signalIgnored);
    const bool fullDisk = pagesShort >= 0;
    const QString folder = FFolder.filePath(QStringLiteral("failing-%1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray folderName = QFile::encodeName(folder);
    // Puts a disk of 512 KiB over this row's folder. Without the rights to mount, the disk rows
    // are skipped; the limit rows make no attempt, as fullDisk is tested first.
    if (fullDisk && ::mount("tmpfs", folderName.constData(), "tmpfs", 0, "size=512k") != 0)
        QSKIP("a small tmpfs needs root and mount");
    // Set up once the mount has worked and ahead of the QFile objects below. Those are destroyed
    // first and so are closed when the unmount runs; an open file would keep the disk busy.
    const auto unmount = qScopeGuard([&] {
        if (fullDisk)
            ::umount(folderName.constData());
    });
    const QString sheet = QDir(folder).filePath(QStringLiteral("card sheet.pdf"));
    const QStringList arguments{QStringLiteral("--sheet"), sheet, QStringLiteral("--irq"), QStringLiteral("7")};
    // The arguments are used twice: here without any limit to make the old sheet, later under the
    // failure to write over it.
    const QByteArray old = WriteOldSheet(arguments);
    QVERIFY(!old.isEmpty());
    QStringList leftAlone{QStringLiteral("card sheet.pdf")};
    if (fullDisk) {
        QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
        // Unbuffered, so a full disk shows in the very write that meets it, and the loop ends at
        // the first block that does not fit.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const int page = 4096;
        const QByteArray block(page, 'x');
        while (filler.write(block) == block.size()) {
        }
        // The same sheet again takes as many pages as the old one.
        const qint64 pages = (old.size() + page - 1) / page;
        // The page count is rounded up: 40000 bytes take 10 pages. With pagesShort = 1 the filler
        // gives back 9 of them, so the new sheet runs out of room at its last page. With 0 nothing
        // is given back and the disk stays full.
        if (pagesShort > 0)
            QVERIFY(filler.resize(filler.size() - (pages - pagesShort) * page));
        leftAlone.append(QStringLiteral("filler"));
    }

    RunSetting setting;
    if (!fullDisk) {
        // The 16 KiB limit binds the program alone, since this runs in the child. The old sheet
        // has been written without it.
        setting.InChild = [signalIgnored] {
            const rlimit limit{16 * 1024, 16 * 1024};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // Set explicitly in both cases: an ignored signal stays ignored across exec, so the
            // test's own state could otherwise decide the outcome.
            std::signal(SIGXFSZ, signalIgnored ? SIG_IGN : SIG_DFL);
        };
    }
    const ProgramRun run = RunProgram(arguments, FRuntime, setting);
    QCOMPARE(run.ExitCode, 2);
    QCOMPARE(run.Err.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.Err.startsWith(QStringLiteral("dq8800-setup: --sheet %1: ").arg(sheet)), qPrintable(run.Err));
    QFile file(sheet);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == old);
    // Hidden files are listed too, since the name of a temporary file may start with a dot. Both
    // lists are sorted, as their order says nothing here.
    QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    entries.sort();
    leftAlone.sort();
    QCOMPARE(entries, leftAlone);
}

// File > Save Jumper Sheet as PDF over an existing sheet, past a file-size
// limit: a message box, and the old sheet as it was.
void TestJumperSheet::windowReportsAFailedSave()
{
    const QString sheet = FFolder.filePath(QStringLiteral("window-old.pdf"));
    // Made by a separate run, before this process puts a limit on itself.
    const QByteArray old = WriteOldSheet({QStringLiteral("--sheet"), sheet});
    QVERIFY(!old.isEmpty());
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.SaveJumperSheet1->Click();
    auto *dialog = form.findChild<QFileDialog *>(QStringLiteral("SaveJumperSheetDialog"));
    QVERIFY(dialog);

    rlimit was{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &was) == 0);
    const auto restore = qScopeGuard([&] { ::setrlimit(RLIMIT_FSIZE, &was); });
    // The form saves in this very process, so limit and signal act on the test itself. The signal
    // is ignored before the limit falls, or the first write past it would end the test. The guards
    // put both back, also when a check returns early.
    const auto signalWas = std::signal(SIGXFSZ, SIG_IGN);
    const auto restoreSignal = qScopeGuard([&] { std::signal(SIGXFSZ, signalWas); });
    // The soft limit alone is lowered. The hard one keeps its value, because a process without
    // privileges could not raise it again afterwards.
    const rlimit limit{16 * 1024, was.rlim_max};
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
    // As the dialog does once the person has agreed to replace the file.
    emit dialog->fileSelected(sheet);
    // There is no waiting here: the save must have failed and its box been recorded by the time
    // the emit returns.
    QCOMPARE(FBoxes.size(), 1);
    QVERIFY2(FBoxes.first().Text.contains(QStringLiteral("could not be saved as %1").arg(sheet)),
             qPrintable(FBoxes.first().Text));
    QFile file(sheet);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == old);
    QCOMPARE(QDir(FFolder.path()).entryList({QStringLiteral("window-old.pdf*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("window-old.pdf")});
}

void TestJumperSheet::failedStandardOutputIsAnError_data()
{
    QTest::addColumn<QStringList>("arguments");
    // closed starts the program without a descriptor 1. The other rows send its output to
    // /dev/full, where writes fail with ENOSPC as on a full disk.
    QTest::addColumn<bool>("closed");
    QTest::newRow("pattern, full") << QStringList{"--jumpers"} << false;
    QTest::newRow("version, full") << QStringList{"--version"} << false;
    QTest::newRow("help, full") << QStringList{"--help"} << false;
    QTest::newRow("pattern, closed") << QStringList{"--jumpers"} << true;
}

// Output that cannot be written is a failure a script can see.
void TestJumperSheet::failedStandardOutputIsAnError()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, closed);
    RunSetting setting;
    if (closed)
        setting.InChild = [] { ::close(STDOUT_FILENO); };
    else
        setting.StandardOutputFile = QStringLiteral("/dev/full");
    const ProgramRun run = RunProgram(arguments, FRuntime, setting);
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.Err.startsWith(QStringLiteral("dq8800-setup: write error: ")), qPrintable(run.Err));
    QCOMPARE(run.Err.count(QLatin1Char('\n')), 1);
}

void TestJumperSheet::filterWordsStayInTheirBlock_data()
{
    QTest::addColumn<QList<int>>("on");
    QList<int> all;
    QList<int> evens;
    QList<int> odds;
    for (int n = 0; n < 32; ++n) {
        all.append(n);
        (n % 2 ? odds : evens).append(n);
    }
    QTest::newRow("all 32") << all;
    // With every second filter on there is nothing to join into ranges, so a block has to fit
    // eight single numbers.
    QTest::newRow("every other, from 0") << evens;
    QTest::newRow("every other, from 1") << odds;
}

// Each filter block's words, measured on the PDF's page, lie between its
// title and its first jumper and inside its column, and name its filters.
void TestJumperSheet::filterWordsStayInTheirBlock()
{
    QFETCH(QList<int>, on);
    QStringList numbers;
    for (const int n : std::as_const(on))
        numbers.append(QString::number(n));
    const QString pdf = FFolder.filePath(QStringLiteral("filters %1.pdf").arg(QTest::currentDataTag()));
    const ProgramRun run = RunProgram({QStringLiteral("--sheet"), pdf, QStringLiteral("--filters"), numbers.join(u',')}, FRuntime);
    QCOMPARE(run.ExitCode, 0);
    const QList<PdfWord> words = PdfWords(pdf);
    const auto find = [&words](const QString &text) {
        QList<PdfWord> found;
        for (const PdfWord &word : words) {
            if (word.Text == text)
                found.append(word);
        }
        return found;
    };
    const QList<PdfWord> titles = find(QStringLiteral("Manual"));
    QCOMPARE(titles.size(), 2);
    // The right edge of the usable width: the page's width less 15 mm, which is about 42.5 points.
    const qreal pageRight = SheetPdfPageLayout().fullRect(QPageLayout::Point).width() - 15 / 25.4 * 72;
    // The titles may be listed in either order, so the smaller left edge is taken for the first
    // column. The 20 points leave room for words that begin left of their title.
    const qreal columnLefts[] = {std::min(titles[0].Box.left(), titles[1].Box.left()) - 20,
                                 std::max(titles[0].Box.left(), titles[1].Box.left()) - 20};
    // The first column ends where the second begins, and the second ends at the margin, with one
    // point of tolerance.
    const qreal columnRights[] = {columnLefts[1] + 1, pageRight + 1};
    const QString firstLabels[] = {QStringLiteral("F0"), QStringLiteral("F16")};
    for (int column = 0; column < 2; ++column) {
        const QList<PdfWord> label = find(firstLabels[column]);
        QCOMPARE(label.size(), 1);
        // One title serves for both columns, as the two filter blocks stand side by side.
        const qreal titleBottom = titles[0].Box.bottom();
        QList<PdfWord> inBlock;
        for (const PdfWord &word : words) {
            // Takes the words from the title's lower edge down to the top of the first jumper's
            // label, give or take a point. The title itself lies higher and drops out.
            const bool below = word.Box.top() >= titleBottom - 1 && word.Box.bottom() <= label[0].Box.top() + 1;
            const bool inColumn = word.Box.left() >= columnLefts[column] && word.Box.left() < columnRights[column];
            if (below && inColumn) {
                // A word belongs to the column in which it starts, and its right edge has to stay
                // there too. Text that runs into the neighbouring block or the margin fails here.
                QVERIFY2(word.Box.right() <= columnRights[column],
                         qPrintable(QStringLiteral("\"%1\" runs to %2, past %3")
                                        .arg(word.Text)
                                        .arg(word.Box.right())
                                        .arg(columnRights[column])));
                inBlock.append(word);
            }
        }
        // Puts the words into reading order. Tops that differ by 2 points or less count as one
        // line, and within a line the left edge decides.
        std::ranges::stable_sort(inBlock, [](const PdfWord &a, const PdfWord &b) {
            return qAbs(a.Box.top() - b.Box.top()) > 2 ? a.Box.top() < b.Box.top() : a.Box.left() < b.Box.left();
        });
        QStringList text;
        for (const PdfWord &word : std::as_const(inBlock))
            text.append(word.Text);
        const QString joined = text.join(u' ');
        QVERIFY2(joined.startsWith(QStringLiteral("Filters on: ")), qPrintable(joined));
        QList<int> expected;
        for (const int n : std::as_const(on)) {
            // Integer division: 0 to 15 give column 0 and 16 to 31 give column 1.
            if (n / 16 == column)
                expected.append(n);
        }
        // 12 is the length of "Filters on: ", so what is left is the list, such as "0-15", and it
        // must name this block's filters in rising order with none missing.
        QCOMPARE(ExpandedRanges(joined.mid(12)), expected);
    }
}

void TestJumperSheet::paperFollowsTheLocale_data()
{
    // An empty value takes the variable out of the run's environment. LC_ALL decides where it is
    // set, then LC_PAPER, then LANG; with none of them the paper is A4.
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcPaper");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("paper");
    QTest::newRow("British, American paper") << "" << "en_US.UTF-8" << "en_GB.UTF-8" << "letter";
    QTest::newRow("American, British paper") << "" << "en_GB.UTF-8" << "en_US.UTF-8" << "A4";
    QTest::newRow("American") << "" << "" << "en_US.UTF-8" << "letter";
    QTest::newRow("Canadian French") << "" << "" << "fr_CA.UTF-8" << "letter";
    QTest::newRow("Mexican") << "" << "" << "es_MX.UTF-8" << "letter";
    QTest::newRow("Chilean, with a modifier") << "" << "" << "es_CL.UTF-8@euro" << "letter";
    QTest::newRow("Philippine") << "" << "" << "fil_PH" << "letter";
    QTest::newRow("German") << "" << "" << "de_DE.UTF-8" << "A4";
    // The territory decides and not the language: both values are Spanish, and the US one, coming
    // from LC_PAPER, gives letter.
    QTest::newRow("Spain, US paper") << "" << "es_US.UTF-8" << "es_ES.UTF-8" << "letter";
    QTest::newRow("C") << "" << "" << "C" << "A4";
    QTest::newRow("nothing set") << "" << "" << "" << "A4";
    // As the C library resolves a category: LC_ALL over the rest.
    QTest::newRow("all categories British") << "en_GB.UTF-8" << "en_US.UTF-8" << "" << "A4";
    QTest::newRow("all categories American") << "en_US.UTF-8" << "" << "de_DE.UTF-8" << "letter";
}

void TestJumperSheet::paperFollowsTheLocale()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcPaper);
    QFETCH(QString, lang);
    QFETCH(QString, paper);
    const QString pdf = FFolder.filePath(QStringLiteral("paper %1.pdf").arg(QTest::currentDataTag()));
    RunSetting setting;
    // LC_ALL has to be in the map even when empty, since RunProgram sets it to C.UTF-8 and the
    // other two would then have no effect.
    setting.Environment = {{QStringLiteral("LC_ALL"), lcAll},
                           {QStringLiteral("LC_PAPER"), lcPaper},
                           {QStringLiteral("LANG"), lang}};
    const ProgramRun run = RunProgram({QStringLiteral("--sheet"), pdf}, FRuntime, setting);
    QCOMPARE(run.ExitCode, 0);
    const QString info = Tool(QStringLiteral("pdfinfo"), {pdf});
    // pdfinfo puts the name of a standard paper size in brackets after the page's measures, as in
    // "(A4)".
    QVERIFY2(info.contains(QStringLiteral("(%1)").arg(paper)), qPrintable(info));
}

void TestJumperSheet::noRuntimeFolderNoWarning_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("help") << QStringList{"--help"};
    QTest::newRow("version") << QStringList{"--version"};
    QTest::newRow("pattern") << QStringList{"--jumpers"};
    QTest::newRow("sheet") << QStringList{"--sheet", FFolder.filePath(QStringLiteral("no runtime folder.pdf"))};
}

// As from cron, ssh or a root shell: nothing on standard error.
void TestJumperSheet::noRuntimeFolderNoWarning()
{
    QFETCH(QStringList, arguments);
    RunSetting setting;
    // The empty value removes the variable again that RunProgram has just set from FRuntime.
    setting.Environment = {{QStringLiteral("XDG_RUNTIME_DIR"), QString()}};
    const ProgramRun run = RunProgram(arguments, FRuntime, setting);
    QCOMPARE(run.ExitCode, 0);
    QVERIFY2(run.Err.isEmpty(), qPrintable(run.Err));
}

// The sheet for 2F8 and IRQ 3 says what the popups say of them, with this
// computer's listings under its host name, and has lines to fill in.
void TestJumperSheet::sheetCarriesHintsAndFillInLines()
{
    const QString pdf = FFolder.filePath(QStringLiteral("hints.pdf"));
    const ProgramRun run = RunProgram({QStringLiteral("--sheet"), pdf, QStringLiteral("--address"), QStringLiteral("2f8"),
                                QStringLiteral("--irq"), QStringLiteral("3")},
                               FRuntime);
    QCOMPARE(run.ExitCode, 0);
    const QString text = PdfText(pdf);
    // The three low address bits have no jumper, so an address stands for eight in a row: 2F8 to
    // 2FF.
    QStringList expected{"Uses 2F8-2FF (hex): second serial port (COM2) on a standard PC",
                         "IRQ 3: second serial port (COM2) on a standard PC",
                         "Computer:", "Slot:", "Serial number:", "Set by:", "Date:"};
    HostResources host;
    const QString hostName = QSysInfo::machineHostName();
    const QStringList portUsers = host.PortUsers(0x2F8, 0x2FF);
    if (!portUsers.isEmpty())
        expected.append(QStringLiteral("In use on %1 by %2").arg(hostName, portUsers.join(QStringLiteral(", "))));
    const QStringList lineUsers = host.InterruptUsers(3);
    if (!lineUsers.isEmpty())
        expected.append(QStringLiteral("In use on %1 by %2").arg(hostName, lineUsers.join(QStringLiteral(", "))));
    for (const QString &words : std::as_const(expected))
        QVERIFY2(text.contains(words), qPrintable(QStringLiteral("\"%1\" not in: %2").arg(words, text)));
    // A printed sheet may be read away from the computer it describes, so it has to name the host
    // and not say "here".
    QVERIFY(!text.contains(QStringLiteral("in use here")));
}

// The jumpers as the legend says and a 1-bit printer can show them: a closed
// one is a shunt that hides both pins, mostly black when dithered; an open
// one mostly white; neighbours never touch.
void TestJumperSheet::jumpersOnPaper()
{
    const int dpi = 150;
    TMainForm form; // 300: A3 to A7 closed side by side
    QVERIFY(form.PickIRQLevel(QStringLiteral("IRQ4")));
    form.TickFilter(0);
    const JumperSheet sheet(form.JumperSheetContent());
    const QString pdf = FFolder.filePath(QStringLiteral("paper jumpers.pdf"));
    QString error;
    QVERIFY2(WriteSheetPdf(sheet, pdf, &error), qPrintable(error));
    const QList<QList<QRectF>> boxes = JumperBoxesOnPage(sheet, 4);
    const QImage mono = MonoPage(pdf, dpi);
    const QImage colour = ColourPage(pdf, dpi);
    QVERIFY(!mono.isNull() && !colour.isNull());

    // A closed and an open jumper from each of three blocks: A3 and A9, IRQ 4 and IRQ 3, filters 0
    // and 1.
    const QList<QPair<QRectF, bool>> jumpers{{boxes[0][0], true}, {boxes[0][6], false}, {boxes[1][1], true},
                                             {boxes[1][0], false}, {boxes[2][0], true}, {boxes[2][1], false}};
    // Both start at the far end of the range, so the first jumpers measured replace them.
    qreal closedLeast = 1;
    qreal openMost = 0;
    for (const auto &[box, closed] : jumpers) {
        // Inside the paper left around each jumper.
        const QRectF scaled = Scaled(box, dpi);
        // 15 % of the shorter side comes off at every edge; toAlignedRect() then rounds outward to
        // whole pixels.
        const qreal margin = 0.15 * std::min(scaled.width(), scaled.height());
        const QRect inside = scaled.adjusted(margin, margin, -margin, -margin).toAlignedRect();
        const qreal dark = DarkShare(mono, inside);
        (closed ? closedLeast : openMost) = closed ? std::min(closedLeast, dark) : std::max(openMost, dark);
        if (closed) {
            // The shunt alone: no pin shows through it.
            const QRect middle = Scaled(box, dpi).toAlignedRect().marginsRemoved(QMargins(
                inside.width() / 4, inside.height() / 4, inside.width() / 4, inside.height() / 4));
            // The middle is tested pixel by pixel on the colour page, where a pin showing through
            // the shunt would have another colour. The dithered page could not tell the two apart.
            for (int y = middle.top(); y <= middle.bottom(); ++y) {
                for (int x = middle.left(); x <= middle.right(); ++x)
                    QVERIFY2(LooksClosed(colour.pixel(x, y)), qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
            }
        }
    }
    qInfo("closed jumpers at least %.2f dark, open ones at most %.2f", closedLeast, openMost);
    // Sets the lightest closed jumper against the darkest open one, so a single poor jumper is
    // enough to fail. Shares of 0.75 and 0.2, for example, are 0.55 apart and pass.
    QVERIFY2(closedLeast - openMost >= 0.5,
             qPrintable(QStringLiteral("closed %1 dark, open %2 dark").arg(closedLeast).arg(openMost)));

    // Between neighbouring closed jumpers, the paper shows.
    for (int i = 0; i + 1 < 5; ++i) {
        // The five closed jumpers A3 to A7 make four pairs; i = 0 compares A3 with A4.
        const QRectF a = Scaled(boxes[0][i], dpi);
        const QRectF b = Scaled(boxes[0][i + 1], dpi);
        const QPointF between = (a.center() + b.center()) / 2;
        // Nine pixels in a column, 0.06 inch at 150 dpi, have to be light, so shunts that touch
        // slightly above or below the midpoint are found as well.
        for (int dy = -4; dy <= 4; ++dy) {
            const QRgb paper = colour.pixel(between.toPoint() + QPoint(0, dy));
            QVERIFY2(qGray(paper) > 200, qPrintable(QStringLiteral("A%1 and A%2 touch").arg(i + 3).arg(i + 4)));
        }
    }
}

SETUP_TEST_MAIN(TestJumperSheet)
#include "tst_jumpersheet.moc"
