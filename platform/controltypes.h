#pragma once

#include <QObject>

/// Enumerations and small value types of the controls' published properties.
namespace ControlTypes {
Q_NAMESPACE

/// Where a control docks in its parent; alNone leaves it where code puts it.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

} // namespace ControlTypes

using ControlTypes::TAlign;
using enum ControlTypes::TAlign;

/// The smallest and largest size a control may take; 0 means no limit.
struct TSizeConstraints
{
    Q_GADGET
    Q_PROPERTY(int MinWidth MEMBER MinWidth)
    Q_PROPERTY(int MinHeight MEMBER MinHeight)
    Q_PROPERTY(int MaxWidth MEMBER MaxWidth)
    Q_PROPERTY(int MaxHeight MEMBER MaxHeight)

public:
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;

    friend bool operator==(const TSizeConstraints &, const TSizeConstraints &) = default;
};
