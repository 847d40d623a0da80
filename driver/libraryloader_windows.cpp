#include "libraryloader.h"

#include <windows.h>

namespace LLQLDEVDRV {

namespace {

constexpr char LibraryName[] = "QLDEVDRV.dll";

// The program's folder and System32 only: never the current directory or
// PATH, where anyone could have left a library of that name.
constexpr DWORD SafeSearch = LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32;

} // namespace

void *OpenDriverLibrary(const std::string &path)
{
    // A broken file must not bring up the system's error box.
    DWORD previousMode = 0;
    const bool quiet = SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
    HMODULE library = path.empty()
        ? LoadLibraryExA(LibraryName, nullptr, SafeSearch)
        : LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (quiet)
        SetThreadErrorMode(previousMode, nullptr);
    return library;
}

void *LookupEntryPoint(void *library, const char *name)
{
    return reinterpret_cast<void *>(GetProcAddress(static_cast<HMODULE>(library), name));
}

} // namespace LLQLDEVDRV
