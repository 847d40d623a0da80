/*
 * Binds the driver library at run time by filling one global pointer slot for each name in the
 * entry-point list. LoadDriverLibrary() opens the library and has ResolveEntryPoints() look up the
 * names; only a full count makes the binding ready, so after a failed or partial load the next
 * call tries again. The slots and the Binding record are shared by all functions here.
 */
#include "llqldevdrv.h"

#include "libraryloader.h"

namespace LLQLDEVDRV {

#define LLQLDEVDRV_DEFINE_SLOT(type, name) type name = nullptr;
LLQLDEVDRV_ENTRY_POINTS(LLQLDEVDRV_DEFINE_SLOT)
#undef LLQLDEVDRV_DEFINE_SLOT

namespace {

#define LLQLDEVDRV_COUNT_ONE(type, name) +1
// Expands to 0 +1 +1 and so on, so the 33 listed names give 33 and a name added to the list raises
// the count by itself.
constexpr int EntryPointCount = 0 LLQLDEVDRV_ENTRY_POINTS(LLQLDEVDRV_COUNT_ONE);
#undef LLQLDEVDRV_COUNT_ONE

struct TBindingState
{
    bool FReady = false;
    std::string FLibraryPath;
    int FLoadCount = 0;
    int FLookupCount = 0;
};

TBindingState Binding;

// Every name is looked up, in order, even after one is missing. Answers how
// many were found.
int ResolveEntryPoints(void *library)
{
    int found = 0;
#define LLQLDEVDRV_RESOLVE(type, name)                                \
    name = reinterpret_cast<type>(LookupEntryPoint(library, #name)); \
    ++Binding.FLookupCount;                                           \
    found += name != nullptr;
    LLQLDEVDRV_ENTRY_POINTS(LLQLDEVDRV_RESOLVE)
#undef LLQLDEVDRV_RESOLVE
    return found;
}

} // namespace

void LoadDriverLibrary()
{
    if (Binding.FReady)
        return;
    ++Binding.FLoadCount;
    // The handle is dropped on purpose: the library stays loaded for good.
    void *library = OpenDriverLibrary(Binding.FLibraryPath);
    if (library)
        Binding.FReady = ResolveEntryPoints(library) == EntryPointCount;
}

bool DriverReady()
{
    return Binding.FReady;
}

void SetDriverLibraryPath(const std::string &path)
{
    // Takes effect at the next load, so a binding that is already ready must be reset first.
    // ResetDriverBinding() keeps this path.
    Binding.FLibraryPath = path;
}

void ResetDriverBinding()
{
#define LLQLDEVDRV_CLEAR_SLOT(type, name) name = nullptr;
    LLQLDEVDRV_ENTRY_POINTS(LLQLDEVDRV_CLEAR_SLOT)
#undef LLQLDEVDRV_CLEAR_SLOT
    Binding.FReady = false;
    Binding.FLoadCount = 0;
    Binding.FLookupCount = 0;
}

int DriverLoadCount()
{
    return Binding.FLoadCount;
}

int DriverLookupCount()
{
    return Binding.FLookupCount;
}

} // namespace LLQLDEVDRV
