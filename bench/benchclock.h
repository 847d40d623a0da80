#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include <malloc.h>

// With BENCH_SMAPS_DIR set, copies /proc/self/smaps to DIR/WHAT.smaps: where
// the memory of that moment lies, mapping by mapping.
inline void SaveMemoryMap(const char *what)
{
    const char *folder = std::getenv("BENCH_SMAPS_DIR");
    if (!folder)
        return;
    FILE *in = std::fopen("/proc/self/smaps", "rb");
    FILE *out = std::fopen((std::string(folder) + "/" + what + ".smaps").c_str(), "wb");
    char buffer[65536];
    size_t got = 0;
    while (in && out && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        std::fwrite(buffer, 1, got, out);
    if (out) {
        // The C library's heap: what is in use and what lies free in it.
        const struct mallinfo2 heap = mallinfo2();
        std::fprintf(out, "heap-in-use %zu\nheap-free %zu\n", heap.uordblks, heap.fordblks);
        std::fclose(out);
    }
    if (in)
        std::fclose(in);
}

// Prints "what nanoseconds" on CLOCK_MONOTONIC, the launcher's clock, at once.
inline void ReportMoment(const char *what)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%s %lld\n", what, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    SaveMemoryMap(what);
}
