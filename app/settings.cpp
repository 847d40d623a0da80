#include "accessibilitybus.h"
#include "cardphotograph.h"
#include "fontcachewarmup.h"
#include "heaptuning.h"
#include "programicon.h"
#include "setupaccessibility.h"
#include "tapplication.h"
#include "template.h"

// As soon as the application object can read images and reach the bus: the
// photograph takes longer to decode than the rest of the start-up takes to
// reach it, and the screen-reader bridge would wait for its bus on the main
// thread.
static void StartTheSlowInputs()
{
    PreloadCardPhotograph();
    ConnectAccessibilityBusEarly();
}
Q_COREAPP_STARTUP_FUNCTION(StartTheSlowInputs)

int main(int argc, char *argv[])
{
    ReturnLargeBlocksToTheSystem();
    // Before the application object: its start takes as long as the warm-up.
    const FontCacheWarmUp fontCache;
    TApplication application(argc, argv);
    TApplication::setApplicationName(QStringLiteral("DQ-8800-RL Setup"));
    // Lets Wayland and the task bar match the window to the installed desktop entry.
    TApplication::setDesktopFileName(QString::fromLatin1(DesktopFileName));
    InstallSetupAccessibility();

    TMainForm mainForm;
    MainForm = &mainForm;
    application.SetMainForm(&mainForm);
    mainForm.show();
    SetProgramIconAfterFirstFrame(&mainForm);
    const int exitCode = application.exec();
    MainForm = nullptr;
    return exitCode;
}
