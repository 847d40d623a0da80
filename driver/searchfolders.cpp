/*
 * Collects the folders in which the driver library may be looked for, in order of precedence.
 * DriverSearchFolders() gathers the program's folder, the environment's list, the loader's
 * configuration and the system folders, and passes each group through AppendAbsolute(), which
 * drops relative, empty and repeated entries. The helpers can therefore answer an empty string or
 * an empty list on failure without harming the result.
 */
#include "searchfolders.h"

#include <glob.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace LLQLDEVDRV {

namespace {

// Include lines could name each other; real configurations nest one level.
constexpr int MaxIncludeDepth = 8;

bool IsAbsolute(const std::string &path)
{
    return !path.empty() && path.front() == '/';
}

std::string ParentFolder(const std::string &path)
{
    const auto slash = path.rfind('/');
    // At least one character is kept, so "/app" gives "/" and not an empty string; "/opt/app"
    // gives "/opt". A path without a slash has no folder to answer.
    return slash == std::string::npos ? std::string() : path.substr(0, std::max<size_t>(slash, 1));
}

void AppendAbsolute(std::vector<std::string> &folders, const std::vector<std::string> &more)
{
    for (const std::string &folder : more) {
        // The first occurrence keeps its place, so a folder named by two sources is searched at
        // the earlier one's rank.
        if (IsAbsolute(folder) && std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
}

std::vector<std::string> Split(const std::string &text, const char *separators)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further separator the end is clamped to the text's size, and the next start
        // lies past it and ends the loop. "a::b" gives "a", "" and "b".
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> GlobFiles(const std::string &pattern)
{
    std::vector<std::string> files;
    glob_t matches{};
    if (glob(pattern.c_str(), 0, nullptr, &matches) == 0) {
        for (size_t i = 0; i < matches.gl_pathc; ++i)
            files.emplace_back(matches.gl_pathv[i]);
    }
    globfree(&matches);
    return files;
}

void ReadLoaderConfig(const std::string &file, int depth, std::vector<std::string> &folders)
{
    std::ifstream config(file);
    std::string line;
    // The file itself is depth 0, so files that include each other stop being read at depth 9. A
    // file that cannot be opened yields no lines and adds nothing.
    while (depth <= MaxIncludeDepth && std::getline(config, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first == "hwcap")
            continue;
        if (first != "include") {
            // For "/opt/x=libc6" the split gives "/opt/x" and "libc6"; the second is not absolute
            // and is dropped.
            AppendAbsolute(folders, Split(line, " \t:,="));
            continue;
        }
        std::string pattern;
        while (words >> pattern) {
            // A relative pattern counts from the folder of the file that names it, not from the
            // current directory.
            if (!IsAbsolute(pattern))
                pattern = ParentFolder(file) + '/' + pattern;
            for (const std::string &included : GlobFiles(pattern))
                ReadLoaderConfig(included, depth + 1, folders);
        }
    }
}

std::string ProgramFolder()
{
    char path[PATH_MAX];
    // readlink() writes no terminating zero, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? ParentFolder(std::string(path, size_t(length))) : std::string();
}

std::vector<std::string> SystemLibraryFolders()
{
    std::vector<std::string> folders;
#ifdef LLQLDEVDRV_MULTIARCH
    folders = {"/lib/" LLQLDEVDRV_MULTIARCH, "/usr/lib/" LLQLDEVDRV_MULTIARCH};
#endif
    if constexpr (sizeof(void *) == 8)
        folders.insert(folders.end(), {"/lib64", "/usr/lib64"});
    folders.insert(folders.end(), {"/lib", "/usr/lib"});
    return folders;
}

} // namespace

std::vector<std::string> AbsolutePathEntries(const char *pathList)
{
    std::vector<std::string> folders;
    if (pathList)
        AppendAbsolute(folders, Split(pathList, ":"));
    return folders;
}

std::vector<std::string> LoaderConfigFolders(const std::string &configFile)
{
    std::vector<std::string> folders;
    ReadLoaderConfig(configFile, 0, folders);
    return folders;
}

std::vector<std::string> DriverSearchFolders()
{
    std::vector<std::string> folders;
    AppendAbsolute(folders, {ProgramFolder()});
    AppendAbsolute(folders, AbsolutePathEntries(std::getenv("LD_LIBRARY_PATH")));
    AppendAbsolute(folders, LoaderConfigFolders("/etc/ld.so.conf"));
    AppendAbsolute(folders, SystemLibraryFolders());
    return folders;
}

} // namespace LLQLDEVDRV
