#include "libraryloader.h"

#include "checkedlibrary.h"
#include "searchfolders.h"

#include <dlfcn.h>

namespace LLQLDEVDRV {

namespace {

constexpr char LibraryName[] = "libQLDEVDRV.so";

} // namespace

// The loader is never given a bare name: its own search would take an empty
// LD_LIBRARY_PATH entry for the current directory. The first candidate that
// loads wins; one that fails is skipped.
void *OpenDriverLibrary(const std::string &path)
{
    if (!path.empty())
        return LoadCheckedLibrary(path);
    for (const std::string &folder : DriverSearchFolders()) {
        if (void *library = LoadCheckedLibrary(folder + '/' + LibraryName))
            return library;
    }
    return nullptr;
}

void *LookupEntryPoint(void *library, const char *name)
{
    return dlsym(library, name);
}

} // namespace LLQLDEVDRV
