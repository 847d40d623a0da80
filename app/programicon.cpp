#include "programicon.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

class IconAfterExpose : public QObject
{
public:
    explicit IconAfterExpose(QWindow *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // Queued: the expose paints the frame first.
            QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(ProgramIcon()); });
            deleteLater();
        }
        return false;
    }
};

} // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

void SetProgramIconAfterFirstFrame(QWidget *mainWindow)
{
    QWindow *window = mainWindow->windowHandle();
    if (!window || window->isExposed()) {
        QApplication::setWindowIcon(ProgramIcon());
        return;
    }
    new IconAfterExpose(window);
}
