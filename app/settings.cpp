#include "tapplication.h"
#include "template.h"

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    TApplication::setApplicationName(QStringLiteral("DQ-8800-RL Setup"));

    TMainForm mainForm;
    MainForm = &mainForm;
    application.SetMainForm(&mainForm);
    mainForm.show();
    const int exitCode = application.exec();
    MainForm = nullptr;
    return exitCode;
}
