#pragma once

#include <QColor>

/// The window system's named colours, taken from the application palette.
namespace SystemColors {
QColor BtnFace();
QColor Window();
QColor WindowText();
} // namespace SystemColors
