#include "commandline.h"

#include "cardfacts.h"
#include "hexaddress.h"
#include "jumpersheet.h"
#include "languages.h"
#include "programname.h"
#include "sheetpdf.h"
#include "tapplication.h"
#include "template.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

const char CommandLineDescription[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Shows the QUENLOR DQ-8800-RL I/O card and the jumpers to set on it.\n"
    "\n"
    "With --address, --irq or --filters the settings start entered, as if typed\n"
    "into the popups. With --jumpers or --sheet the program opens no window and\n"
    "needs no display: it writes what was asked for and ends.\n"
    "\n"
    "Exit status: 0 on success, 2 on a bad argument or a file that cannot be\n"
    "written (a message on standard error names it).");

// A value as a message may show it: one line, nothing that steers a terminal.
QString Shown(const QString &value)
{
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

// "3", "0-7" or a list of them ("0-7,16"); "none" for no filter.
std::optional<QList<int>> ParseFilterList(const QString &text)
{
    if (text.trimmed().compare(QStringLiteral("none"), Qt::CaseInsensitive) == 0)
        return QList<int>();
    QList<int> numbers;
    for (const QString &item : text.split(QLatin1Char(','))) {
        const QStringList ends = item.trimmed().split(QLatin1Char('-'));
        if (ends.size() > 2)
            return std::nullopt;
        bool firstOk = false;
        bool lastOk = false;
        const int first = ends.first().toInt(&firstOk);
        const int last = ends.last().toInt(&lastOk);
        if (!firstOk || !lastOk || first < 0 || last >= CardFacts::FilterCount || first > last)
            return std::nullopt;
        for (int n = first; n <= last; ++n)
            numbers.append(n);
    }
    return numbers;
}

void WriteLine(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

int ReportBadInput(const QString &message)
{
    WriteLine(stderr, QStringLiteral("dq8800-setup: %1\n").arg(message));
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
               tr("Filters to enable, 0 to 31: numbers and ranges, e.g. 3,20 or 0-7,16; none for none."),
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
    FParser.addOptions({FAddress, FIRQ, FFilters, FJumpers, FSheet, FHelp, FVersion});
}

bool CommandLine::WantsNoWindow(int argc, char **argv)
{
    QStringList arguments;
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

bool CommandLine::Fail(const QString &message)
{
    FError = message;
    return false;
}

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
    return ReadAddress() && ReadIRQ() && ReadFilters();
}

bool CommandLine::ReadIRQ()
{
    if (!FParser.isSet(FIRQ))
        return true;
    const QString text = FParser.value(FIRQ);
    const QString level = text.trimmed();
    if (level.compare(QStringLiteral("none"), Qt::CaseInsensitive) == 0) {
        FIRQItem = TMainForm::NoIRQItem();
        return true;
    }
    bool number = false;
    const int line = level.toInt(&number);
    if (!number || !std::ranges::count(CardFacts::IRQLevels, line))
        return Fail(tr("--irq %1: the card offers %2").arg(Shown(text), OfferedIRQLevels()));
    FIRQItem = QStringLiteral("IRQ%1").arg(line);
    return true;
}

bool CommandLine::ReadAddress()
{
    if (!FParser.isSet(FAddress))
        return true;
    const QString text = FParser.value(FAddress);
    if (!ParseHexAddress(text))
        return Fail(tr("--address %1: not an address; give 1 to 8 hexadecimal digits, e.g. 2A0")
                        .arg(Shown(text)));
    FAddressText = text;
    return true;
}

bool CommandLine::ReadFilters()
{
    for (const QString &text : FParser.values(FFilters)) {
        const std::optional<QList<int>> numbers = ParseFilterList(text);
        if (!numbers)
            return Fail(tr("--filters %1: filters are 0 to %2, as a list such as 3,20 or 0-7,16")
                            .arg(Shown(text))
                            .arg(CardFacts::FilterCount - 1));
        FFilterNumbers.append(*numbers);
    }
    return true;
}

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

int RunWithoutWindow(int &argc, char **argv)
{
    // Nothing is shown, so no display is needed, whatever the session says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    TApplication::setApplicationName(QString::fromLatin1(ProgramName));
    TApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
    Languages::Install();

    CommandLine commandLine;
    if (!commandLine.Parse(TApplication::arguments()))
        return ReportBadInput(commandLine.Error());
    if (commandLine.HelpAsked()) {
        WriteLine(stdout, commandLine.HelpText());
        return 0;
    }
    if (commandLine.VersionAsked()) {
        WriteLine(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(ProgramName), QLatin1String(ProgramVersion)));
        return 0;
    }
    TMainForm form;
    if (!commandLine.EnterSettings(form))
        return ReportBadInput(commandLine.Error());
    const JumperSheet sheet(form.JumperSheetContent());
    if (commandLine.SheetAsked()) {
        QString error;
        if (!WriteSheetPdf(sheet, commandLine.SheetPath(), &error))
            return ReportBadInput(
                CommandLine::tr("--sheet %1: cannot write it: %2").arg(Shown(commandLine.SheetPath()), error));
    }
    if (commandLine.JumpersAsked())
        WriteLine(stdout, sheet.PatternText());
    return 0;
}
