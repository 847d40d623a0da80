#pragma once

#include <cstdio>
#include <ctime>

// Prints "what nanoseconds" on CLOCK_MONOTONIC, the launcher's clock, at once.
inline void ReportMoment(const char *what)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%s %lld\n", what, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}
