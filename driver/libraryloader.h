#pragma once

#include <string>

// The platform's half of the binding: finding, loading and looking into the
// driver library. Failures answer nullptr and show nothing.
namespace LLQLDEVDRV {

// Loads the driver library through the safe search, or the given absolute file
// when `path` is not empty. A loaded library is never unloaded.
void *OpenDriverLibrary(const std::string &path);

void *LookupEntryPoint(void *library, const char *name);

} // namespace LLQLDEVDRV
