/*
 * Shows and lists the program's windows, tells whether they can be placed, and chooses their
 * fonts. UiFont() goes through FontOfFace(), which falls back to the application's font when the
 * interface face is missing. That check is cached; fonts added by RegisterLayoutFaces() make Qt
 * signal a font change, which drops the cached answer, so later calls to UiFont() can find the new
 * face.
 */
#include "windowsystem.h"

#include "tform.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMainWindow>
#include <QPointer>

namespace {

// While empty, the platform's name decides.
std::optional<bool> PlacementOverride;

const char WindowsInterfaceFace[] = "MS Sans Serif";

struct FaceFile
{
    const char *Family;
    const char *File;
};

// One row for each file, so a family with separate regular and bold files appears twice.
constexpr FaceFile LayoutFaceFiles[] = {
    {WindowsInterfaceFace, "ms_sans_serif.ttf"},
    {"Tahoma", "tahoma.ttf"},
    {"Tahoma", "tahomabd.ttf"},
};

// Asked at every new window, and each asking runs fontconfig's substitution
// rules (about a tenth of a millisecond): the answer is kept until the
// application's fonts change.
bool HasInterfaceFace()
{
    static std::optional<bool> known;
    static QPointer<QGuiApplication> watched;
    // Without an application object there is no signal to end a cached answer, so nothing is
    // cached.
    if (!qGuiApp)
        return QFontDatabase::hasFamily(QLatin1String(WindowsInterfaceFace));
    // The QPointer turns null when the application object is destroyed, so a later one gets its
    // own connection and a fresh answer.
    if (watched != qGuiApp) {
        watched = qGuiApp;
        known.reset();
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] { known.reset(); });
    }
    if (!known)
        known = QFontDatabase::hasFamily(QLatin1String(WindowsInterfaceFace));
    return *known;
}

QFont FontOfFace(const QString &face)
{
    // Naming it where it is missing would send fontconfig on a slow search for
    // a fallback at every start.
    if (face == QLatin1String(WindowsInterfaceFace) && !HasInterfaceFace())
        return QApplication::font();
    return QFont(face);
}

} // namespace

void ShowInFront(QWidget *window)
{
    // The cast yields null for a null window too, so the null check can come after it.
    if (auto *form = qobject_cast<TForm *>(window)) {
        form->BringToFront();
        return;
    }
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

QList<QWidget *> ProgramWindows()
{
    const QWidgetList topLevel = QApplication::topLevelWidgets();
    // A second list, because appending to the one being iterated could invalidate the loop's
    // iterators.
    QWidgetList windows = topLevel;
    for (const QWidget *window : topLevel) {
        // Searches the children at every depth, not just the direct ones.
        const auto forms = window->findChildren<TForm *>();
        for (TForm *form : forms) {
            if (form->Embedded())
                windows << form;
        }
    }
    return windows;
}

bool WindowSystemPlacesWindows()
{
    if (PlacementOverride)
        return *PlacementOverride;
    // Compares the prefix so that variants such as "wayland-egl" count as well.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void OverrideWindowPlacement(std::optional<bool> places)
{
    PlacementOverride = places;
}

QWidget *ClientArea(QWidget *window)
{
    auto *mainWindow = qobject_cast<QMainWindow *>(window);
    return mainWindow && mainWindow->centralWidget() ? mainWindow->centralWidget() : window;
}

QFont UiFont(const QString &face, int pixelSize, QFont::Weight weight)
{
    QFont font = FontOfFace(face);
    // Steers the font matching towards a sans serif face when the named one is not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QStringList RegisterLayoutFaces(const QString &folder)
{
    // Decided before the first file goes in: a family's regular file would
    // otherwise hide that its bold one is still missing.
    QStringList missing;
    for (const FaceFile &face : LayoutFaceFiles) {
        const QString family = QString::fromLatin1(face.Family);
        if (!missing.contains(family) && !QFontDatabase::hasFamily(family))
            missing << family;
    }
    QStringList registered;
    const QDir dir(folder);
    for (const FaceFile &face : LayoutFaceFiles) {
        const QString family = QString::fromLatin1(face.Family);
        const QString path = dir.filePath(QString::fromLatin1(face.File));
        if (!missing.contains(family) || !QFileInfo(path).isFile())
            continue;
        // A file that cannot be loaded gives the id -1, for which Qt returns no families, so it is
        // not counted.
        const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
        // A family is reported only if the file really provides it, and once even when both Tahoma
        // files load.
        if (families.contains(family) && !registered.contains(family))
            registered << family;
    }
    return registered;
}
