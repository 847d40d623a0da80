// Linked into the benchmark build of the program, beside its unchanged entry
// point: reports the first paint of the card photograph and the Help window
// on screen, then quits. The shipped program has none of this.
#include "benchclock.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

class StartupWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!FPainted && event->type() == QEvent::Paint && IsClass(watched, "TBoardImage"))
            return PaintBoard(static_cast<QWidget *>(watched), event);
        if (FPainted && event->type() == QEvent::Expose && IsHelpWindow(watched)) {
            ReportMoment("help");
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    static bool IsClass(const QObject *object, const char *name)
    {
        return qstrcmp(object->metaObject()->className(), name) == 0;
    }

    // Paints now, so the moment taken is the end of the paint; a paint that
    // only centres the image on its window draws nothing and does not count.
    bool PaintBoard(QWidget *board, QEvent *event)
    {
        const QPoint before = board->pos();
        static_cast<QObject *>(board)->event(event);
        if (board->pos() == before) {
            FPainted = true;
            ReportMoment("paint");
        }
        return true;
    }

    static bool IsHelpWindow(QObject *watched)
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (!window || !window->isExposed())
            return false;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == window && IsClass(widget, "THelpForm"))
                return true;
        }
        return false;
    }

    bool FPainted = false;
};

void InstallStartupWatcher()
{
    qApp->installEventFilter(new StartupWatcher(qApp));
    // A run that never gets there must not hang the benchmark.
    QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(3); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallStartupWatcher)
