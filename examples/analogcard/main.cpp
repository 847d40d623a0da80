/*
 * Creates the application before the form, which needs it, then runs the event loop.
 */
#include "analogform.h"

#include "tapplication.h"

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    TApplication::setApplicationName(QStringLiteral("DQ-4400-AI Setup"));
    TAnalogForm form;
    application.SetMainForm(&form);
    form.show();
    return application.exec();
}
