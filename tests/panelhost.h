#pragma once

#include "radiopanel.h"
#include "template.h"
#include "tform.h"
#include "tmemo.h"

#include <QTest>

// Stands in for a highlight's popup: a window owned by the main window takes
// the radio panel in, with a memo below it, is shown, and puts the focus on
// the panel, which raises the panel's OnEnter.
class PanelHost
{
public:
    PanelHost(TMainForm &form, TRadioPanel *panel, bool focusPanel = true)
        : Window(new TForm(&form))
        , Panel(panel)
    {
        panel->move(0, 0);
        panel->setParent(Window);
        panel->show();
        Memo = new TMemo(Window);
        Memo->setObjectName(QStringLiteral("StatusMemo"));
        Memo->setGeometry(6, panel->height() + 1, panel->width() - 12, 58);
        Window->SetClientSize(panel->width(), panel->height() + 60);
        Window->show();
        Window->activateWindow();
        Shown = QTest::qWaitForWindowActive(Window) && QTest::qWaitFor([this] { return Window->isActiveWindow(); });
        if (focusPanel)
            panel->setFocus();
    }

    TForm *Window;
    TRadioPanel *Panel;
    TMemo *Memo = nullptr;
    bool Shown = false;
};
