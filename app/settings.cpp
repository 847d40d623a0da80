#include "programicon.h"
#include "setupaccessibility.h"
#include "tapplication.h"
#include "template.h"

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    TApplication::setApplicationName(QStringLiteral("DQ-8800-RL Setup"));
    // Lets Wayland and the task bar match the window to the installed desktop entry.
    TApplication::setDesktopFileName(QString::fromLatin1(DesktopFileName));
    InstallSetupAccessibility();

    TMainForm mainForm;
    MainForm = &mainForm;
    TApplication::setWindowIcon(ProgramIcon());
    application.SetMainForm(&mainForm);
    mainForm.show();
    const int exitCode = application.exec();
    MainForm = nullptr;
    return exitCode;
}
