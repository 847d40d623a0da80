#pragma once

#include <QFont>
#include <QStringList>

#include <optional>

class QWidget;

/// The window-system notions that several windows share.

/// Shows a modeless window in front of the others, with the keyboard; nothing
/// without a window.
void ShowInFront(QWidget *window);

/// The program's windows: the top-level ones and the forms shown inside a
/// main window.
QList<QWidget *> ProgramWindows();

/// Whether the window system lets the program place its top-level windows.
/// A Wayland compositor places them itself.
bool WindowSystemPlacesWindows();
/// For tests: answers `places` from now on (nothing: the window system's answer).
void OverrideWindowPlacement(std::optional<bool> places);

/// Where a window's controls live: below the menu bar of a main window (its
/// central widget, once it has one), else the whole window.
QWidget *ClientArea(QWidget *window);

/// The layout's face at a size in pixels of the design resolution. The Windows
/// interface face stands for whatever face the platform's interface uses.
QFont UiFont(const QString &face, int pixelSize, QFont::Weight weight = QFont::Normal);

/// Registers, for this run, the faces the layout is drawn for ("MS Sans Serif",
/// "Tahoma") from the files in `folder` where the system lacks those families;
/// Debian's fonts-wine puts metric-compatible ones there. Returns the families
/// registered; a missing folder or file registers nothing.
QStringList RegisterLayoutFaces(const QString &folder = QStringLiteral("/usr/share/wine/fonts"));
