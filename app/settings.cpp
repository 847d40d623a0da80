#include "programicon.h"
#include "setupaccessibility.h"
#include "tapplication.h"
#include "template.h"

#include <QFontDatabase>

#include <thread>

namespace {

// Reads the system's font list on the other core while the main window is
// built and the card photograph decoded: the window's first text waits for
// that list, and fontconfig takes as long to give it as the decode takes.
class FontListLoader
{
public:
    FontListLoader()
        : FThread([] { QFontDatabase::families(); })
    {
    }
    ~FontListLoader() { FThread.join(); }
    Q_DISABLE_COPY_MOVE(FontListLoader)

private:
    std::thread FThread;
};

} // namespace

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    const FontListLoader fontList;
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
