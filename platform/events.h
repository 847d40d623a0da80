#pragma once

#include <QChar>

#include <functional>
#include <utility>

class QObject;

// The events of the controls: plain assignable handlers, "assigned" when not empty.
using TNotifyEvent = std::function<void(QObject *sender)>;
using TKeyPressEvent = std::function<void(QObject *sender, QChar &key)>;
using TIdleEvent = std::function<void(QObject *sender, bool &done)>;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(QObject *sender, TCloseAction &action)>;

// A handler that calls `method` of `receiver`; empty for no method.
template <typename Receiver, typename... Args>
std::function<void(QObject *, Args...)> Bind(Receiver *receiver, void (Receiver::*method)(QObject *, Args...))
{
    if (!method)
        return {};
    return
        [receiver, method](QObject *sender, Args... args) { (receiver->*method)(sender, std::forward<Args>(args)...); };
}
