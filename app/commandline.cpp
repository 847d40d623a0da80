/*
 * Reads the program's options, checks their values and either enters them in a form or carries out
 * a run without a window. Parse stores the checked values and EnterSettings applies them later, so
 * parsing needs no form. WantsNoWindow does a tolerant first pass on the raw arguments with an
 * object of its own, and RunWithoutWindow parses again strictly. Failures travel as false with a
 * message in the object, and RunWithoutWindow turns them into an exit status. The form computes
 * the jumpers, so even a run without a window builds one.
 */
#include "commandline.h"

#include "cardfacts.h"
#include "hexaddress.h"
#include "jumpersheet.h"
#include "languages.h"
#include "programname.h"
#include "runtimefolderwarning.h"
#include "sheetpdf.h"
#include "tapplication.h"
#include "template.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Marked for translation here and translated in the constructor, under the CommandLine context.
const char CommandLineDescription[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Shows the QUENLOR DQ-8800-RL I/O card and the jumpers to set on it.\n"
    "\n"
    "With --address, --irq or --filters the settings start entered, as if typed\n"
    "into the popups. With --jumpers or --sheet the program opens no window and\n"
    "needs no display: it writes what was asked for and ends.\n"
    "\n"
    "Exit status: 0 on success, 2 on a bad argument, a sheet that cannot be\n"
    "written or output that cannot be written (a message on standard error\n"
    "names it). A sheet is written whole or not at all: on failure an earlier\n"
    "file of that name is left as it was.");

// A value as a message may show it: one line, nothing that steers a
// terminal, and an empty one visible.
QString Shown(const QString &value)
{
    // The quotes stand in for an empty value only; other values come back without quotes, and the
    // message adds its own where it wants them.
    if (value.isEmpty())
        return QStringLiteral("''");
    QString shown = value;
    for (QChar &c : shown) {
        if (!c.isPrint())
            c = QLatin1Char('?');
    }
    return shown;
}

// "none, 3, 4, ... 15": what --irq takes.
QString OfferedIRQLevels()
{
    QStringList offered{QStringLiteral("none")};
    for (const int level : CardFacts::IRQLevels)
        offered.append(QString::number(level));
    return offered.join(QStringLiteral(", "));
}

// Why ParseHexAddress refuses `text`.
QString WhatIsWrongWithAddress(const QString &text)
{
    // Call this only with text that ParseHexAddress has refused. Its checks cover the empty text
    // and foreign characters, so what remains is too many digits; for valid text that last answer
    // would be false.
    if (text.isEmpty())
        return CommandLine::tr("the value is empty");
    for (const QChar c : text) {
        if (!QStringLiteral("0123456789abcdefABCDEF").contains(c))
            return CommandLine::tr("'%1' is not a hexadecimal digit").arg(Shown(QString(c)));
    }
    return CommandLine::tr("more than 8 digits after the leading zeros");
}

// A filter number of a list item; what is wrong with it otherwise.
std::optional<int> ParseFilterNumber(const QString &text, QString *wrong)
{
    // Sets the message only on failure. ParseFilterList splits at the minus sign first, so "-3"
    // never gets here as a negative number: it is refused there as a range with a blank end.
    bool isNumber = false;
    const int number = text.trimmed().toInt(&isNumber);
    if (!isNumber)
        *wrong = CommandLine::tr("'%1' is not a number").arg(Shown(text.trimmed()));
    else if (number < 0 || number >= CardFacts::FilterCount)
        *wrong = CommandLine::tr("there is no filter %1; the filters are 0 to %2")
                     .arg(number)
                     .arg(CardFacts::FilterCount - 1);
    else
        return number;
    return std::nullopt;
}

// "3", "0-7", "7-0" or a list of them ("0-7,16"); "none" or nothing for no
// filter. What is wrong with the text otherwise.
std::optional<QList<int>> ParseFilterList(const QString &text, QString *wrong)
{
    const QString trimmed = text.trimmed();
    // "none" counts only when it is the whole text; in "none,3" it is an item and fails as not a
    // number.
    if (trimmed.isEmpty() || trimmed.compare(QStringLiteral("none"), Qt::CaseInsensitive) == 0)
        return QList<int>();
    QList<int> numbers;
    for (const QString &item : trimmed.split(QLatin1Char(','))) {
        if (item.trimmed().isEmpty()) {
            *wrong = CommandLine::tr("an empty item in the list; give numbers and ranges such as 3,20 or 0-7,16");
            return std::nullopt;
        }
        const QStringList ends = item.split(QLatin1Char('-'));
        const auto blank = [](const QString &end) { return end.trimmed().isEmpty(); };
        // "5" splits into one part and "0-7" into two. "1-2-3" has three parts and "3-" a blank
        // one, so both are refused.
        if (ends.size() > 2 || std::ranges::any_of(ends, blank)) {
            *wrong = CommandLine::tr("'%1' is not a range; give a range as 0-7").arg(Shown(item.trimmed()));
            return std::nullopt;
        }
        // For a single number first and last are the same part, so "5" runs as the range 5 to 5.
        const std::optional<int> first = ParseFilterNumber(ends.first(), wrong);
        // The second end is not parsed after a failure of the first, which keeps the first message
        // in place.
        const std::optional<int> last = first ? ParseFilterNumber(ends.last(), wrong) : std::nullopt;
        if (!last)
            return std::nullopt;
        // A range given high to low means the same filters.
        for (int n = std::min(*first, *last); n <= std::max(*first, *last); ++n)
            numbers.append(n);
    }
    // Overlapping items leave repeats: "0-2,2" gives 0, 1, 2, 2.
    return numbers;
}

// Writes all of `text` or says why not.
bool WriteAll(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    // Output is buffered, so a full disk may show only at the flush. The flush stands first in the
    // condition so that it runs even after a short fwrite.
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

// Writes what was asked for on standard output. A failed or short write is
// reported as such, as the standard tools do, so a script can tell.
int WriteOutput(const QString &text)
{
    if (WriteAll(stdout, text))
        return 0;
    // Saved at once, because translating and writing the message can change errno.
    const int error = errno;
    WriteAll(stderr, CommandLine::tr("dq8800-setup: write error: %1\n").arg(QString::fromLocal8Bit(std::strerror(error))));
    return 2;
}

} // namespace

// Returns the exit status for a bad argument, so a caller can report and return in one statement.
int ReportBadInput(const QString &message)
{
    WriteAll(stderr, QStringLiteral("dq8800-setup: %1\n").arg(message));
    return 2;
}

CommandLine::CommandLine()
    : FAddress(QStringLiteral("address"),
               tr("Base address in hexadecimal (1 to 8 digits, e.g. 2A0). An address the card cannot "
                  "be set to gives the one it decodes."),
               tr("HEX"))
    , FIRQ(QStringLiteral("irq"),
           tr("Interrupt level, one of: %1.").arg(OfferedIRQLevels()), QStringLiteral("N|none"))
    , FFilters(QStringLiteral("filters"),
               tr("Filters to enable, 0 to 31: numbers and ranges, e.g. 3,20 or 0-7,16; none (or an "
                  "empty list) for none."),
               tr("LIST"))
    , FJumpers(QStringLiteral("jumpers"),
               tr("Print the jumper pattern as text, one block a line, and exit without a window."))
    , FSheet(QStringLiteral("sheet"), tr("Write the jumper sheet as PDF and exit without a window."),
             tr("FILE.pdf"))
    , FHelp(QStringList{QStringLiteral("h"), QStringLiteral("help")}, CommandLine::tr("Show this help and exit."))
    , FVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")},
               CommandLine::tr("Show the program's version and exit."))
{
    FParser.setApplicationDescription(tr(CommandLineDescription));
    // Qt's own options are single-dash words (-platform, -stylesheet): read
    // as letters, they would hold an -h or a -v.
    FParser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Help and version are ordinary options here, so the parser does not print or exit by itself;
    // the caller decides when to act on them.
    FParser.addOptions({FAddress, FIRQ, FFilters, FJumpers, FSheet, FHelp, FVersion});
}

// Needs no application object, so the kind of run can be chosen before one is built. The values
// read here go away with the local object.
bool CommandLine::WantsNoWindow(int argc, char **argv)
{
    QStringList arguments;
    // The program name at index 0 is included, since QCommandLineParser::parse skips the first
    // entry.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    CommandLine commandLine;
    // Qt's own options are still among them and count as errors here; the
    // options found are what matters.
    commandLine.FParser.parse(arguments);
    // A bad value ends the run with a message before any window could open.
    return commandLine.HelpAsked() || commandLine.VersionAsked() || commandLine.JumpersAsked()
           || commandLine.SheetAsked() || !commandLine.ReadValues();
}

// Returning false lets a reader store its message and leave in a single return statement.
bool CommandLine::Fail(const QString &message)
{
    FError = message;
    return false;
}

// The order decides which message the user gets: unknown or incomplete options first, then stray
// arguments, then bad values.
bool CommandLine::Parse(const QStringList &arguments)
{
    if (!FParser.parse(arguments))
        return Fail(tr("%1 See --help.").arg(FParser.errorText()));
    if (!FParser.positionalArguments().isEmpty())
        return Fail(tr("unexpected argument '%1'. See --help.")
                        .arg(Shown(FParser.positionalArguments().constFirst())));
    return ReadValues();
}

bool CommandLine::ReadValues()
{
    // Stops at the first bad value, so Error() holds one message. Run it once per object, because
    // ReadFilters appends and a second pass would double the filter list.
    return ReadAddress() && ReadIRQ() && ReadFilters();
}

bool CommandLine::ReadIRQ()
{
    // An absent option leaves FIRQItem unset, and EnterSettings then does not touch the form's
    // level. That differs from "none", which picks an item.
    if (!FParser.isSet(FIRQ))
        return true;
    // When the option is repeated, value() gives the last one.
    const QString text = FParser.value(FIRQ);
    const QString level = text.trimmed();
    if (level.compare(QStringLiteral("none"), Qt::CaseInsensitive) == 0) {
        FIRQItem = TMainForm::NoIRQItem();
        return true;
    }
    bool number = false;
    const int line = level.toInt(&number);
    if (!number)
        return Fail(tr("--irq %1: not a level; the card offers %2").arg(Shown(text), OfferedIRQLevels()));
    // A number alone is not enough: 8 converts but is not among the card's levels.
    if (!std::ranges::count(CardFacts::IRQLevels, line))
        return Fail(
            tr("--irq %1: the card has no IRQ %2; it offers %3").arg(Shown(text)).arg(line).arg(OfferedIRQLevels()));
    // Built from the number, not the text, so "05" also becomes "IRQ5".
    FIRQItem = QStringLiteral("IRQ%1").arg(line);
    return true;
}

bool CommandLine::ReadAddress()
{
    if (!FParser.isSet(FAddress))
        return true;
    const QString text = FParser.value(FAddress);
    // Only the check matters here; the text itself is kept because the form takes the address as
    // typed.
    if (!ParseHexAddress(text))
        return Fail(tr("--address %1: %2; give 1 to 8 hexadecimal digits, e.g. 2A0")
                        .arg(Shown(text), WhatIsWrongWithAddress(text)));
    FAddressText = text;
    return true;
}

bool CommandLine::ReadFilters()
{
    // Unlike the other options, repeated --filters add up: "0-3" and then "20" give five filters.
    // Without the option the loop does not run.
    for (const QString &text : FParser.values(FFilters)) {
        QString wrong;
        const std::optional<QList<int>> numbers = ParseFilterList(text, &wrong);
        if (!numbers)
            return Fail(tr("--filters %1: %2").arg(Shown(text), wrong));
        FFilterNumbers.append(*numbers);
    }
    return true;
}

// Call it after a successful Parse. The address is entered first, so a refused level leaves the
// form partly filled; RunWithoutWindow then ends without using it.
bool CommandLine::EnterSettings(TMainForm &form)
{
    if (FAddressText)
        form.TypeBaseAddress(*FAddressText);
    // The items of the IRQ box: "None", "IRQ3" ... "IRQ15".
    if (FIRQItem && !form.PickIRQLevel(*FIRQItem))
        return Fail(tr("--irq %1: the window offers no such level").arg(Shown(FParser.value(FIRQ))));
    for (const int number : std::as_const(FFilterNumbers))
        form.TickFilter(number);
    return true;
}

QString CommandLine::HelpText() const
{
    return FParser.helpText();
}

// argc is taken by reference because Qt's application classes keep a reference to it for as long
// as they live.
int RunWithoutWindow(int &argc, char **argv)
{
    // Nothing is shown, so no display is needed, whatever the session says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const RuntimeFolderWarning runtimeFolderWarning;
    // Qt picks its platform plugin while the application is constructed, so the environment
    // variable must be set before this line.
    TApplication application(argc, argv);
    TApplication::setApplicationName(QString::fromLatin1(ProgramName));
    TApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
    Languages::Install();

    // The constructor translates the option texts as it runs, so translators have to be in place
    // before this object is built.
    CommandLine commandLine;
    // Values are checked before help or version is considered, so "--help --irq 8" reports the
    // level and exits with 2.
    if (!commandLine.Parse(TApplication::arguments()))
        return ReportBadInput(commandLine.Error());
    if (commandLine.HelpAsked())
        return WriteOutput(commandLine.HelpText());
    if (commandLine.VersionAsked())
        return WriteOutput(QStringLiteral("%1 %2\n").arg(QLatin1String(ProgramName), QLatin1String(ProgramVersion)));
    TMainForm form;
    if (!commandLine.EnterSettings(form))
        return ReportBadInput(commandLine.Error());
    // Taken after EnterSettings, so that the sheet shows the settings from the command line.
    const JumperSheet sheet(form.JumperSheetContent());
    // With both --sheet and --jumpers the file is written first; if that fails, no pattern is
    // printed and the status is 2.
    if (commandLine.SheetAsked()) {
        QString error;
        if (!WriteSheetPdf(sheet, commandLine.SheetPath(), &error))
            return ReportBadInput(
                CommandLine::tr("--sheet %1: cannot write it: %2").arg(Shown(commandLine.SheetPath()), error));
    }
    if (commandLine.JumpersAsked())
        return WriteOutput(sheet.PatternText());
    // Reached after a successful --sheet without --jumpers, which prints nothing.
    return 0;
}
