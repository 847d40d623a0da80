#include "windowsystem.h"

#include <QApplication>
#include <QMainWindow>

namespace {

// Naming it where it is missing would send fontconfig on a slow search for a
// fallback at every start.
const char WindowsInterfaceFace[] = "MS Sans Serif";

QFont FontOfFace(const QString &face)
{
#ifdef Q_OS_WIN
    return QFont(face);
#else
    return face == QLatin1String(WindowsInterfaceFace) ? QApplication::font() : QFont(face);
#endif
}

} // namespace

void ShowInFront(QWidget *window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

QWidget *ClientArea(QWidget *window)
{
    auto *mainWindow = qobject_cast<QMainWindow *>(window);
    return mainWindow && mainWindow->centralWidget() ? mainWindow->centralWidget() : window;
}

QFont UiFont(const QString &face, int pixelSize, QFont::Weight weight)
{
    QFont font = FontOfFace(face);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}
