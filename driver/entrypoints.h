#pragma once

/// The driver library's entry points, in the order they are resolved, as
/// X(type, name). The declarations, the slots, the lookups and the tests all
/// expand this one list. Only GetNumCards is ever called; the others need only
/// to exist.
#define LLQLDEVDRV_ENTRY_POINTS(X)        \
    X(TGetNumCards, GetNumCards)          \
    X(void *, QueryCardInfo)              \
    X(void *, QueryBARBase)               \
    X(void *, WaitForIRQ)                 \
    X(void *, COSWaitForIRQ)              \
    X(void *, WDGHandleIRQ)               \
    X(void *, AbortRequest)               \
    X(void *, CloseCard)                  \
    X(void *, WDGInit)                    \
    X(void *, WDGSetTimeout)              \
    X(void *, WDGSetResetDuration)        \
    X(void *, WDGPet)                     \
    X(void *, WDGReadTemp)                \
    X(void *, WDGReadStatus)              \
    X(void *, WDGStart)                   \
    X(void *, WDGStop)                    \
    X(void *, EmergencyReboot)            \
    X(void *, InPortB)                    \
    X(void *, OutPortB)                   \
    X(void *, InPort)                     \
    X(void *, OutPort)                    \
    X(void *, InPortL)                    \
    X(void *, OutPortL)                   \
    X(void *, InPortDWord)                \
    X(void *, OutPortDWord)               \
    X(void *, RelInPortB)                 \
    X(void *, RelOutPortB)                \
    X(void *, RelInPort)                  \
    X(void *, RelOutPort)                 \
    X(void *, RelInPortL)                 \
    X(void *, RelOutPortL)                \
    X(void *, RelInPortDWord)             \
    X(void *, RelOutPortDWord)
