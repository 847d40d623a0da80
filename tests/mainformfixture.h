#pragma once

#include "tapplication.h"
#include "template.h"

#include <QTest>

#include <functional>

// The program's main window as the program starts it: the application's main
// form, shown, on screen, and then whatever `ready` waits for (the supporter's
// build, say).
[[nodiscard]] inline bool StartMainForm(TMainForm &form, const std::function<bool()> &ready)
{
    MainForm = &form;
    TApplication::Instance()->SetMainForm(&form);
    form.show();
    return QTest::qWaitForWindowExposed(&form) && QTest::qWaitFor(ready);
}

// What a main-window test leaves in the application object goes: the idle
// handler, the main form and the test's message-box responder.
inline void ForgetMainForm()
{
    TApplication::Instance()->SetOnIdle(nullptr);
    TApplication::Instance()->SetMainForm(nullptr);
    TApplication::SetMessageBoxResponder(nullptr);
    MainForm = nullptr;
}
