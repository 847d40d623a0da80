#pragma once

#include <QChar>
#include <Qt>

#include <functional>
#include <utility>

class QObject;

/// The events of the controls: plain assignable handlers, "assigned" when not empty.
using TNotifyEvent = std::function<void(QObject *sender)>;
using TKeyPressEvent = std::function<void(QObject *sender, QChar &key)>;
using TIdleEvent = std::function<void(QObject *sender, bool &done)>;
/// x and y in the control's own coordinates.
using TMouseEvent =
    std::function<void(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(QObject *sender, Qt::KeyboardModifiers shift, int x, int y)>;
/// May change the proposed size, or refuse the resize by clearing `resize`.
using TCanResizeEvent = std::function<void(QObject *sender, int &newWidth, int &newHeight, bool &resize)>;
/// May change the size limits that apply to this resize.
using TConstrainedResizeEvent =
    std::function<void(QObject *sender, int &minWidth, int &minHeight, int &maxWidth, int &maxHeight)>;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(QObject *sender, TCloseAction &action)>;

/// A handler that calls `method` of `receiver`; empty for no method.
template <typename Receiver, typename... Args>
std::function<void(QObject *, Args...)> Bind(Receiver *receiver, void (Receiver::*method)(QObject *, Args...))
{
    if (!method)
        return {};
    return
        [receiver, method](QObject *sender, Args... args) { (receiver->*method)(sender, std::forward<Args>(args)...); };
}
