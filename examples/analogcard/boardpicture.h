#pragma once

#include <QImage>

// The picture of the DQ-4400-AI: a plain drawing of the board, its input
// connector, range jumpers and calibration trimmers, made at start.
QImage BoardPicture();

// Where the parts lie in the picture, so the markers sit on them.
namespace BoardParts {
inline constexpr QRect Connector(16, 40, 56, 200);
inline constexpr QRect RangeJumpers(150, 196, 96, 40);
inline constexpr QRect AddressSwitches(96, 40, 120, 44);
inline constexpr QRect Trimmers(300, 60, 130, 56);
inline constexpr QSize Size(480, 300);
} // namespace BoardParts
