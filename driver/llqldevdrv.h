#pragma once

#include <QString>

#include <cstdint>

// Run-time binding of the card maker's driver library. The library is optional:
// it is loaded only when a feature asks for it, and a missing or incomplete
// library is no error. The names live in a namespace so that they can never be
// mistaken for the library's own exported symbols of the same names.
namespace LLQLDEVDRV {

using TGetNumCards = int32_t (*)();

// The entry-point table, resolved in this order. A slot stays empty when the
// library lacks its name. Call an entry point only when DriverReady() is true.
extern TGetNumCards GetNumCards;
extern void* QueryCardInfo;
extern void* QueryBARBase;
extern void* WaitForIRQ;
extern void* COSWaitForIRQ;
extern void* WDGHandleIRQ;
extern void* AbortRequest;
extern void* CloseCard;
extern void* WDGInit;
extern void* WDGSetTimeout;
extern void* WDGSetResetDuration;
extern void* WDGPet;
extern void* WDGReadTemp;
extern void* WDGReadStatus;
extern void* WDGStart;
extern void* WDGStop;
extern void* EmergencyReboot;
extern void* InPortB;
extern void* OutPortB;
extern void* InPort;
extern void* OutPort;
extern void* InPortL;
extern void* OutPortL;
extern void* InPortDWord;
extern void* OutPortDWord;
extern void* RelInPortB;
extern void* RelOutPortB;
extern void* RelInPort;
extern void* RelOutPort;
extern void* RelInPortL;
extern void* RelOutPortL;
extern void* RelInPortDWord;
extern void* RelOutPortDWord;

// Loads the library and fills the table, unless an earlier call already found
// every entry point. Shows and throws nothing; read DriverReady() afterwards.
// The library stays loaded until the process ends.
void LoadDriverLibrary();

// True once the library is loaded and all 33 slots hold an entry point.
bool DriverReady();

// For tests only: load this absolute file instead of searching for the
// library; an empty path restores the normal search.
void SetDriverLibraryPath(const QString& path);

// For tests only: empties the table, clears DriverReady() and the counters.
// Libraries loaded before stay loaded.
void ResetDriverBinding();

// For tests only: how often LoadDriverLibrary() went past its guard to load the
// library, and how many names it has looked up, since the last reset.
int DriverLoadCount();
int DriverLookupCount();

} // namespace LLQLDEVDRV
