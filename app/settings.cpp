#include "cardphotograph.h"
#include "fontcachewarmup.h"
#include "heaptuning.h"
#include "programicon.h"
#include "setupaccessibility.h"
#include "tapplication.h"
#include "template.h"

// The photograph takes longer to decode than the application object takes to
// finish starting once it can read images, and than the window takes to build.
static void StartDecodingThePhotograph()
{
    PreloadCardPhotograph();
}
Q_COREAPP_STARTUP_FUNCTION(StartDecodingThePhotograph)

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
