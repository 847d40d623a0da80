#include "accessibilitybus.h"
#include "cardphotograph.h"
#include "commandline.h"
#include "heaptuning.h"
#include "languages.h"
#include "programicon.h"
#include "programname.h"
#include "runtimefolderwarning.h"
#include "setupaccessibility.h"
#include "tapplication.h"
#include "template.h"

#include <csignal>

// Set when the run opens no window: then no screen reader can listen.
static bool RunsWithoutWindow = false;

// As soon as the application object can read images and reach the bus: the
// photograph takes longer to decode than the rest of the start-up takes to
// reach it, and the screen-reader bridge would wait for its bus on the main
// thread.
static void StartTheSlowInputs()
{
    PreloadCardPhotograph();
    if (!RunsWithoutWindow)
        ConnectAccessibilityBusEarly();
}
Q_COREAPP_STARTUP_FUNCTION(StartTheSlowInputs)

int main(int argc, char *argv[])
{
    ReturnLargeBlocksToTheSystem();
    // Past a file-size limit a write then fails and is reported, instead of
    // the signal ending the run with a temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    if (CommandLine::WantsNoWindow(argc, argv)) {
        RunsWithoutWindow = true;
        return RunWithoutWindow(argc, argv);
    }
    const RuntimeFolderWarning runtimeFolderWarning;
    TApplication application(argc, argv);
    TApplication::setApplicationName(QString::fromLatin1(ProgramName));
    TApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
    // Lets Wayland and the task bar match the window to the installed desktop entry.
    TApplication::setDesktopFileName(QString::fromLatin1(DesktopFileName));
    Languages::Install();
    InstallSetupAccessibility();

    CommandLine commandLine;
    if (!commandLine.Parse(TApplication::arguments()))
        return ReportBadInput(commandLine.Error());

    TMainForm mainForm;
    if (!commandLine.EnterSettings(mainForm))
        return ReportBadInput(commandLine.Error());
    MainForm = &mainForm;
    application.SetMainForm(&mainForm);
    mainForm.show();
    SetProgramIconAfterFirstFrame(&mainForm);
    const int exitCode = application.exec();
    MainForm = nullptr;
    return exitCode;
}
