#pragma once

#include <QtGlobal>

// Keeps Qt's warning about an unset XDG_RUNTIME_DIR off standard error. Qt
// looks for its runtime folder while it starts, and falls back to one of its
// own; the program keeps nothing there, and a run from cron, ssh or a root
// shell should print only what was asked for. Other messages pass on.
class RuntimeFolderWarning
{
public:
    RuntimeFolderWarning();
    ~RuntimeFolderWarning();
    Q_DISABLE_COPY_MOVE(RuntimeFolderWarning)

private:
    QtMessageHandler FPrevious = nullptr;
    bool FInstalled = false;
};
