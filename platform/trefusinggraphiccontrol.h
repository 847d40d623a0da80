#pragma once

#include "tgraphiccontrol.h"

#include <optional>

/// A graphic control whose published properties may refuse a value. Qt's
/// property system ignores what a setter answers, so QObject::setProperty
/// would report a refused value as written; a class that derives from this
/// one in place of TGraphicControl answers for its own properties in
/// WriteOwnProperty, and a refused write makes setProperty answer false.
/// It declares no Q_OBJECT: it only stands in the meta-call chain.
class TRefusingGraphicControl : public TGraphicControl
{
public:
    using TGraphicControl::TGraphicControl;

    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

protected:
    /// A write to the deriving class's property `index` (counted from its
    /// first): nothing lets Qt write it as usual, else whether the value,
    /// of the property's type, was taken.
    virtual std::optional<bool> WriteOwnProperty(int index, void *value);
};
