#pragma once

#include <QIcon>

// The id under which the desktop knows the program: its desktop entry, icon
// and AppStream component carry this name.
inline constexpr char DesktopFileName[] = "com.quenlor.DQ8800Setup";

// The program icon in every size the desktop integration installs.
QIcon ProgramIcon();
