#pragma once

#include <QObject>

// Enumerations shared by the setup controls.
namespace SetupTypes {
Q_NAMESPACE

enum TOrientationType { otUp, otDown, otLeft, otRight };
Q_ENUM_NS(TOrientationType)

enum TBorderStyle { bsNone, bsSingle };
Q_ENUM_NS(TBorderStyle)

// The ordinal is also the tag of the marker's popup window.
enum THighlightType { htOptions = 0, htSettings = 1, htCalibration = 2 };
Q_ENUM_NS(THighlightType)

enum TBevelCut { bvNone, bvLowered, bvRaised };
Q_ENUM_NS(TBevelCut)

} // namespace SetupTypes

using namespace SetupTypes;
