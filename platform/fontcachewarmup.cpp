#include "fontcachewarmup.h"

#include <system_error>

#ifdef SETUP_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

#ifdef SETUP_HAVE_FONTCONFIG
// The same list the toolkit asks for when it builds its font database, so
// its request finds the configuration parsed and the caches mapped. fontconfig
// initialises its configuration atomically: a second caller is safe.
void ListSystemFonts()
{
    if (!FcInit())
        return;
    FcPattern *pattern = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, static_cast<char *>(nullptr));
    if (pattern && objects) {
        if (FcFontSet *fonts = FcFontList(nullptr, pattern, objects))
            FcFontSetDestroy(fonts);
    }
    if (objects)
        FcObjectSetDestroy(objects);
    if (pattern)
        FcPatternDestroy(pattern);
}
#endif

} // namespace

FontCacheWarmUp::FontCacheWarmUp()
{
#ifdef SETUP_HAVE_FONTCONFIG
    try {
        FThread = std::thread(ListSystemFonts);
    } catch (const std::system_error &) {
        // Without a second thread the toolkit loads the fonts itself, later.
    }
#endif
}

FontCacheWarmUp::~FontCacheWarmUp()
{
    if (FThread.joinable())
        FThread.join();
}
