#pragma once

#include <string>

namespace LLQLDEVDRV {

// Loads the library file at an absolute path only when it is a regular file
// whose loadable segments are all there, and loads the very file that was
// checked. Answers the loader's handle, or nullptr without a word.
void *LoadCheckedLibrary(const std::string &path);

} // namespace LLQLDEVDRV
