#include "relayform.h"

#include <QTimer>

#include <cstdio>

// Shows the screen, waits for the supporter's windows, opens Technical Support
// from the Help menu and prints what a user would read; fails when a piece is
// missing.
int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    RelayForm form;
    application.SetMainForm(&form);
    form.show();
    int status = 1;
    auto *poll = new QTimer(&application);
    QObject::connect(poll, &QTimer::timeout, [&] {
        if (!form.Supporter->TechForm())
            return;
        poll->stop();
        form.SupportItem->Click();
        std::printf("%s\n%s\n", qPrintable(form.AddressHint()), qPrintable(form.InterruptHint()));
        status = form.Supporter->TechForm()->isVisible() ? 0 : 2;
        application.quit();
    });
    poll->start(10);
    QTimer::singleShot(20000, &application, &QCoreApplication::quit);
    application.exec();
    return status;
}
