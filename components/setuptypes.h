#pragma once

#include <QObject>

/// Enumerations shared by the setup controls.
namespace SetupTypes {
Q_NAMESPACE

enum TOrientationType { otUp, otDown, otLeft, otRight };
Q_ENUM_NS(TOrientationType)

enum TBorderStyle { bsNone, bsSingle };
Q_ENUM_NS(TBorderStyle)

/// The ordinal is also the tag of the marker's popup window.
enum THighlightType { htOptions = 0, htSettings = 1, htCalibration = 2 };
Q_ENUM_NS(THighlightType)

enum TBevelCut { bvNone, bvLowered, bvRaised };
Q_ENUM_NS(TBevelCut)

} // namespace SetupTypes

/// The layout names these types and values without their namespace, which
/// exists only for Qt's meta-object system.
using SetupTypes::TBevelCut;
using SetupTypes::TBorderStyle;
using SetupTypes::THighlightType;
using SetupTypes::TOrientationType;
using enum SetupTypes::TBevelCut;
using enum SetupTypes::TBorderStyle;
using enum SetupTypes::THighlightType;
using enum SetupTypes::TOrientationType;
