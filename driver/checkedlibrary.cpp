#include "checkedlibrary.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace LLQLDEVDRV {

namespace {

bool ReadAt(int descriptor, void *buffer, size_t size, off_t offset)
{
    return pread(descriptor, buffer, size, offset) == ssize_t(size);
}

bool IsElfForThisProcess(const ElfW(Ehdr) &header)
{
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0
           && header.e_ident[EI_CLASS] == (sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32)
           && header.e_phentsize == sizeof(ElfW(Phdr));
}

// The loader maps a library's segments without checking them against the
// file's size; touching a page past the end of a truncated file then kills the
// process (SIGBUS). So every loadable segment must lie inside the file.
bool HasCompleteSegments(int descriptor, off_t fileSize)
{
    const auto size = static_cast<ElfW(Off)>(fileSize);
    ElfW(Ehdr) header;
    if (!ReadAt(descriptor, &header, sizeof header, 0) || !IsElfForThisProcess(header))
        return false;
    for (ElfW(Half) i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        const ElfW(Off) offset = header.e_phoff + ElfW(Off)(i) * sizeof segment;
        if (offset > size || !ReadAt(descriptor, &segment, sizeof segment, off_t(offset)))
            return false;
        if (segment.p_type == PT_LOAD && (segment.p_offset > size || segment.p_filesz > size - segment.p_offset))
            return false;
    }
    return true;
}

bool IsCompleteLibraryFile(int descriptor)
{
    struct stat status;
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)
           && HasCompleteSegments(descriptor, status.st_size);
}

// RTLD_NOW: a library with unresolved symbols fails here rather than at a call.
void *LoadThroughDescriptor(int descriptor)
{
    const std::string path = "/proc/self/fd/" + std::to_string(descriptor);
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

} // namespace

void *LoadCheckedLibrary(const std::string &path)
{
    if (path.empty() || path.front() != '/')
        return nullptr;
    // Non-blocking, so that a FIFO planted under the library's name cannot
    // hold the search up.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return nullptr;
    void *library = IsCompleteLibraryFile(descriptor) ? LoadThroughDescriptor(descriptor) : nullptr;
    // After a load the descriptor stays open for good, like the library: the
    // loader now knows the library by the name /proc/self/fd/N, also when it
    // was loaded before under another number, and would hand it out again
    // for a later file opened under the same number.
    if (!library)
        close(descriptor);
    return library;
}

} // namespace LLQLDEVDRV
