// The main window's part of the setup supporter: its settings, the idle hook
// that lets it build once the window is up, and the Help menu's commands.
#include "template.h"

#include "helpform.h"
#include "setupsupporter.h"
#include "tapplication.h"
#include "techform.h"
#include "windowsystem.h"

#include <QPointer>

void TMainForm::CreateSupporter()
{
    SetSup = new TSetupSupporter(this);
    SetSup->setObjectName(QStringLiteral("SetSup"));
    SetSup->SetCompanyName(QStringLiteral("QUENLOR"));
    SetSup->SetCardNameA(QStringLiteral("DQ-8800-RL"));
    SetSup->SetCallHow(tr("Monday through Friday between 8:00 AM and 5:00 PM Pacific Time at (555) 555-0142"));
    SetSup->SetChangeButtons(true);
}

void TMainForm::FormCreate(QObject *)
{
    TApplication *application = TApplication::Instance();
    if (!application)
        return;
    // Guarded: a window closed before the first idle pass leaves no dangling handler.
    application->SetOnIdle([supporter = QPointer<TSetupSupporter>(SetSup)](QObject *sender, bool &done) {
        if (supporter)
            supporter->AppIdle(sender, done);
        else
            TApplication::Instance()->SetOnIdle(nullptr);
    });
}

void TMainForm::Howtousethisprogram1Click(QObject *)
{
    ShowInFront(SetSup->HelpForm());
}

void TMainForm::TechnicalSupport1Click(QObject *)
{
    ShowInFront(SetSup->TechForm());
}
