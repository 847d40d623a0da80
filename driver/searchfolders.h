#pragma once

#include <string>
#include <vector>

// Where the driver library may be looked for on Linux. Only absolute folders
// are answered: an empty or relative entry would mean the current directory.
namespace LLQLDEVDRV {

// The absolute entries of a colon-separated list such as LD_LIBRARY_PATH.
std::vector<std::string> AbsolutePathEntries(const char *pathList);

// The folders that the loader's configuration file names, following its
// include lines.
std::vector<std::string> LoaderConfigFolders(const std::string &configFile);

// In search order, without repeats: the program's folder, LD_LIBRARY_PATH,
// the loader's configuration, the multiarch and plain system library folders.
std::vector<std::string> DriverSearchFolders();

} // namespace LLQLDEVDRV
