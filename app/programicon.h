#pragma once

#include <QIcon>

class QWidget;

// The id under which the desktop knows the program: its desktop entry, icon
// and AppStream component carry this name.
inline constexpr char DesktopFileName[] = "com.quenlor.DQ8800Setup";

// The program icon in every size the desktop integration installs.
QIcon ProgramIcon();

// Makes ProgramIcon() the icon of every window once `mainWindow`, already
// shown, has painted its first frame and the first idle pass has run:
// decoding and sending the seven sizes would otherwise hold them back.
void SetProgramIconAfterFirstFrame(QWidget *mainWindow);
