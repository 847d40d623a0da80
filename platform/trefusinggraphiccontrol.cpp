/*
 * Passes property writes that the base class has not used up to WriteOwnProperty, and turns a
 * refusal into a failed write.
 */
#include "trefusinggraphiccontrol.h"

int TRefusingGraphicControl::qt_metacall(QMetaObject::Call call, int id, void **arguments)
{
    id = TGraphicControl::qt_metacall(call, id, arguments);
    // A negative id means the base class has already handled the call.
    if (id < 0 || call != QMetaObject::WriteProperty)
        return id;
    const std::optional<bool> taken = WriteOwnProperty(id, arguments[0]);
    if (!taken)
        return id;
    // QMetaProperty::write hands its answer over in the third argument.
    if (!*taken && arguments[2])
        *static_cast<int *>(arguments[2]) = 0;
    return -1;
}

std::optional<bool> TRefusingGraphicControl::WriteOwnProperty(int, void *)
{
    return std::nullopt;
}
