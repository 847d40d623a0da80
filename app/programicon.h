#pragma once

#include <QIcon>

class QWidget;

// The id under which the desktop knows the program: its desktop entry, icon
// and AppStream component carry this name.
inline constexpr char DesktopFileName[] = "com.quenlor.DQ8800Setup";

// The program icon as its windows carry it, 16 to 128 pixels: what taskbars
// and window switchers draw, at twice their size on a dense screen. Larger
// pictures come from the icons the package installs in the desktop's theme;
// converting and sending a 256-pixel one too raised the start-up's peak
// resident memory by about 0.3 MiB.
QIcon ProgramIcon();

// Makes ProgramIcon() the icon of every window once `mainWindow`, already
// shown, has painted its first frame and the first idle pass has run:
// decoding and sending the six sizes would otherwise hold them back.
void SetProgramIconAfterFirstFrame(QWidget *mainWindow);
