// Loads the driver library as the program does and prints what it found, for
// the tests that run it in a prepared folder or under wine. Plain C++, so that
// it builds for Windows as well. An argument names an absolute library file to
// load instead of searching.
#include "llqldevdrv.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc > 1)
        LLQLDEVDRV::SetDriverLibraryPath(argv[1]);
    LLQLDEVDRV::LoadDriverLibrary();

    int filled = 0;
#define COUNT_FILLED(type, name) filled += LLQLDEVDRV::name != nullptr;
    LLQLDEVDRV_ENTRY_POINTS(COUNT_FILLED)
#undef COUNT_FILLED
    if (LLQLDEVDRV::DriverReady())
        std::printf("slots=%d cards=%d\n", filled, int(LLQLDEVDRV::GetNumCards()));
    else
        std::printf("slots=%d\n", filled);
    return 0;
}
