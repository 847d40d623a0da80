#include "llqldevdrv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <array>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cstring>
#endif

namespace LLQLDEVDRV {

TGetNumCards GetNumCards = nullptr;
void* QueryCardInfo = nullptr;
void* QueryBARBase = nullptr;
void* WaitForIRQ = nullptr;
void* COSWaitForIRQ = nullptr;
void* WDGHandleIRQ = nullptr;
void* AbortRequest = nullptr;
void* CloseCard = nullptr;
void* WDGInit = nullptr;
void* WDGSetTimeout = nullptr;
void* WDGSetResetDuration = nullptr;
void* WDGPet = nullptr;
void* WDGReadTemp = nullptr;
void* WDGReadStatus = nullptr;
void* WDGStart = nullptr;
void* WDGStop = nullptr;
void* EmergencyReboot = nullptr;
void* InPortB = nullptr;
void* OutPortB = nullptr;
void* InPort = nullptr;
void* OutPort = nullptr;
void* InPortL = nullptr;
void* OutPortL = nullptr;
void* InPortDWord = nullptr;
void* OutPortDWord = nullptr;
void* RelInPortB = nullptr;
void* RelOutPortB = nullptr;
void* RelInPort = nullptr;
void* RelOutPort = nullptr;
void* RelInPortL = nullptr;
void* RelOutPortL = nullptr;
void* RelInPortDWord = nullptr;
void* RelOutPortDWord = nullptr;

namespace {

// GetNumCards, the one typed slot, is resolved first, then these in order.
const std::array<std::pair<const char*, void**>, 32> kUntypedSlots = {{
    {"QueryCardInfo", &QueryCardInfo},
    {"QueryBARBase", &QueryBARBase},
    {"WaitForIRQ", &WaitForIRQ},
    {"COSWaitForIRQ", &COSWaitForIRQ},
    {"WDGHandleIRQ", &WDGHandleIRQ},
    {"AbortRequest", &AbortRequest},
    {"CloseCard", &CloseCard},
    {"WDGInit", &WDGInit},
    {"WDGSetTimeout", &WDGSetTimeout},
    {"WDGSetResetDuration", &WDGSetResetDuration},
    {"WDGPet", &WDGPet},
    {"WDGReadTemp", &WDGReadTemp},
    {"WDGReadStatus", &WDGReadStatus},
    {"WDGStart", &WDGStart},
    {"WDGStop", &WDGStop},
    {"EmergencyReboot", &EmergencyReboot},
    {"InPortB", &InPortB},
    {"OutPortB", &OutPortB},
    {"InPort", &InPort},
    {"OutPort", &OutPort},
    {"InPortL", &InPortL},
    {"OutPortL", &OutPortL},
    {"InPortDWord", &InPortDWord},
    {"OutPortDWord", &OutPortDWord},
    {"RelInPortB", &RelInPortB},
    {"RelOutPortB", &RelOutPortB},
    {"RelInPort", &RelInPort},
    {"RelOutPort", &RelOutPort},
    {"RelInPortL", &RelInPortL},
    {"RelOutPortL", &RelOutPortL},
    {"RelInPortDWord", &RelInPortDWord},
    {"RelOutPortDWord", &RelOutPortDWord},
}};

constexpr int kEntryPointCount = 1 + int(kUntypedSlots.size());

bool ready = false;
QString libraryPathOverride;
int loadCount = 0;
int lookupCount = 0;

#ifdef Q_OS_WIN

using LibraryHandle = HMODULE;

// The default directories are the program's folder and the system's; unlike a
// plain LoadLibrary they leave out the current directory and PATH, so a
// library planted there is never picked up.
LibraryHandle OpenLibrary()
{
    if (!libraryPathOverride.isEmpty()) {
        if (!QDir::isAbsolutePath(libraryPathOverride))
            return nullptr;
        const QString path = QDir::toNativeSeparators(libraryPathOverride);
        return LoadLibraryExW(reinterpret_cast<LPCWSTR>(path.utf16()), nullptr,
                              LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    }
    return LoadLibraryExA("QLDEVDRV.dll", nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}

void* Lookup(LibraryHandle library, const char* name)
{
    ++lookupCount;
    return reinterpret_cast<void*>(GetProcAddress(library, name));
}

#else

using LibraryHandle = void*;

constexpr char kLibraryName[] = "libQLDEVDRV.so";

// The loader maps a library's segments without checking them against the
// file's size; touching a page past the end of a truncated file then kills the
// process (SIGBUS). A file whose loadable segments are not all there is refused.
bool HasCompleteSegments(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const quint64 size = quint64(file.size());
    ElfW(Ehdr) header;
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header)
        || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32)
        || header.e_phentsize != sizeof(ElfW(Phdr)))
        return false;
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        if (!file.seek(qint64(header.e_phoff + i * sizeof segment))
            || file.read(reinterpret_cast<char*>(&segment), sizeof segment) != qint64(sizeof segment))
            return false;
        if (segment.p_type == PT_LOAD
            && (segment.p_offset > size || segment.p_filesz > size - segment.p_offset))
            return false;
    }
    return true;
}

// RTLD_NOW: a library with unresolved symbols fails here rather than at a call.
LibraryHandle OpenFile(const QString& absolutePath)
{
    if (!QDir::isAbsolutePath(absolutePath) || !HasCompleteSegments(absolutePath))
        return nullptr;
    return dlopen(QFile::encodeName(absolutePath).constData(), RTLD_NOW | RTLD_LOCAL);
}

// The program's folder first, then the loader's own search by bare name, which
// never looks in the current directory (unless LD_LIBRARY_PATH says so).
LibraryHandle OpenLibrary()
{
    if (!libraryPathOverride.isEmpty())
        return OpenFile(libraryPathOverride);
    if (QCoreApplication::instance()) {
        const QString folder = QCoreApplication::applicationDirPath();
        if (QDir::isAbsolutePath(folder)) {
            if (LibraryHandle library = OpenFile(folder + QLatin1Char('/') + QLatin1String(kLibraryName)))
                return library;
        }
    }
    return dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
}

void* Lookup(LibraryHandle library, const char* name)
{
    ++lookupCount;
    return dlsym(library, name);
}

#endif

} // namespace

void LoadDriverLibrary()
{
    if (ready)
        return;
    ++loadCount;
    // The handle is dropped on purpose: the library stays loaded for good.
    const LibraryHandle library = OpenLibrary();
    if (!library)
        return;

    int found = 0;
    GetNumCards = reinterpret_cast<TGetNumCards>(Lookup(library, "GetNumCards"));
    if (GetNumCards)
        ++found;
    for (const auto& [name, slot] : kUntypedSlots) {
        *slot = Lookup(library, name);
        if (*slot)
            ++found;
    }
    ready = found == kEntryPointCount;
}

bool DriverReady()
{
    return ready;
}

void SetDriverLibraryPath(const QString& path)
{
    libraryPathOverride = path;
}

void ResetDriverBinding()
{
    GetNumCards = nullptr;
    for (const auto& entry : kUntypedSlots)
        *entry.second = nullptr;
    ready = false;
    loadCount = 0;
    lookupCount = 0;
}

int DriverLoadCount()
{
    return loadCount;
}

int DriverLookupCount()
{
    return lookupCount;
}

} // namespace LLQLDEVDRV
