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
            // A timer rather than a posted call: it fires after the expose
            // has painted the frame and after the idle pass that the expose
            // releases, which starts the Help window's wait.
            auto *timer = new QTimer(qApp);
            timer->setSingleShot(true);
            connect(timer, &QTimer::timeout, timer, [timer] {
                QApplication::setWindowIcon(ProgramIcon());
                timer->deleteLater();
            });
            timer->start(0);
            deleteLater();
        }
        return false;
    }
};

} // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {128, 64, 48, 32, 24, 16})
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
