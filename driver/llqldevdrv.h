#pragma once

#include "entrypoints.h"

#include <cstdint>
#include <string>

/// Run-time binding of the card maker's driver library. The library is optional:
/// it is loaded only when a feature asks for it, and a missing or incomplete
/// library is no error. The names live in a namespace so that they can never be
/// mistaken for the library's own exported symbols of the same names.
namespace LLQLDEVDRV {

using TGetNumCards = int32_t (*)();

/// The entry-point table. A slot stays empty when the library lacks its name.
/// Call an entry point only when DriverReady() is true.
#define LLQLDEVDRV_DECLARE_SLOT(type, name) extern type name;
LLQLDEVDRV_ENTRY_POINTS(LLQLDEVDRV_DECLARE_SLOT)
#undef LLQLDEVDRV_DECLARE_SLOT

/// Loads the library and fills the table, unless an earlier call already found
/// every entry point. Shows and throws nothing; read DriverReady() afterwards.
/// The library stays loaded until the process ends.
void LoadDriverLibrary();

/// True once the library is loaded and all 33 slots hold an entry point.
bool DriverReady();

/// For tests only: load this absolute file instead of searching for the
/// library; an empty path restores the normal search.
void SetDriverLibraryPath(const std::string &path);

/// For tests only: empties the table, clears DriverReady() and the counters.
/// Libraries loaded before stay loaded.
void ResetDriverBinding();

/// For tests only: how often LoadDriverLibrary() went past its guard to load the
/// library, and how many names it has looked up, since the last reset.
int DriverLoadCount();
int DriverLookupCount();

} // namespace LLQLDEVDRV
