#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TMainForm;

// The program's command line: settings to enter (--address, --irq,
// --filters) and the modes that only write (--jumpers, --sheet), which open
// no window and need no display.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    CommandLine();
    Q_DISABLE_COPY_MOVE(CommandLine)

    // Whether the raw arguments ask for something that opens no window: a
    // writing mode, help or version. Looked at before the application object
    // exists, to choose a platform that needs no display.
    static bool WantsNoWindow(int argc, char **argv);

    // Reads the arguments that Qt left. False, with Error() set, on bad input.
    bool Parse(const QStringList &arguments);
    // Enters the settings as a user would in the popups. False, with Error()
    // set, when the window refuses one.
    bool EnterSettings(TMainForm &form);

    bool HelpAsked() const { return FParser.isSet(FHelp); }
    bool VersionAsked() const { return FParser.isSet(FVersion); }
    bool JumpersAsked() const { return FParser.isSet(FJumpers); }
    QString SheetPath() const { return FParser.value(FSheet); }
    bool SheetAsked() const { return FParser.isSet(FSheet); }
    QString HelpText() const;
    QString Error() const { return FError; }

private:
    bool ReadValues();
    bool ReadAddress();
    bool ReadIRQ();
    bool ReadFilters();
    bool Fail(const QString &message);

    QCommandLineParser FParser;
    QCommandLineOption FAddress;
    QCommandLineOption FIRQ;
    QCommandLineOption FFilters;
    QCommandLineOption FJumpers;
    QCommandLineOption FSheet;
    QCommandLineOption FHelp;
    QCommandLineOption FVersion;
    std::optional<QString> FAddressText;
    std::optional<QString> FIRQItem;
    QList<int> FFilterNumbers;
    QString FError;
};

// Runs the modes that open no window (and help, version and bad input) on a
// platform that needs no display; the exit status.
int RunWithoutWindow(int &argc, char **argv);

// Says on standard error what was wrong, in one line; the exit status for it.
int ReportBadInput(const QString &message);
