#pragma once

#include <thread>

// Loads the system's font configuration and font list on another thread while
// the application object starts. The first text waits for them otherwise, and
// they need nothing of the application. Where the toolkit does not use
// fontconfig there is nothing to warm and no thread is started.
class FontCacheWarmUp
{
public:
    FontCacheWarmUp();
    // Waits for the warm-up to end.
    ~FontCacheWarmUp();
    FontCacheWarmUp(const FontCacheWarmUp &) = delete;
    FontCacheWarmUp &operator=(const FontCacheWarmUp &) = delete;

private:
    std::thread FThread;
};
