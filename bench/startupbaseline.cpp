// The toolkit's floor for start-up: a maximised main window that shows the
// card photograph scaled and, 100 ms after the first idle pass, a second
// window with text, as the Help window comes. Reports the same moments as the
// program's benchmark build. With "--menu" the main window also has a menu
// bar, the first text on screen: it shows what loading the fonts costs. With
// "--idle-on-screen" the first idle pass comes only after the photograph's
// first paint, the order the program keeps.
#include "benchclock.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

class PhotoView : public QWidget
{
public:
    explicit PhotoView(QWidget *parent)
        : QWidget(parent)
        , FPhoto(QStringLiteral(":/card.jpg"))
    {
    }

    bool FirstPaint = true;
    // Queued at the first paint, when set.
    std::function<void()> AfterFirstPaint;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(QRect(QPoint(0, 0), FPhotoSize), FPhoto);
        if (FirstPaint) {
            ReportMoment("paint");
            FirstPaint = false;
            if (AfterFirstPaint)
                QTimer::singleShot(0, this, AfterFirstPaint);
        }
    }

private:
    QImage FPhoto;
    const QSize FPhotoSize{433, 400};
};

class ExposeWatcher : public QObject
{
public:
    explicit ExposeWatcher(QWidget *window)
        : QObject(window)
        , FWindow(window)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched == FWindow->windowHandle() && FWindow->windowHandle()->isExposed()) {
            ReportMoment("help");
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    QWidget *FWindow;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Setup"));
    auto *client = new QWidget(&window);
    window.setCentralWidget(client);
    auto *view = new PhotoView(client);
    view->setGeometry(195, 53, 433, 400);
    window.resize(879, 635);
    window.setWindowState(Qt::WindowMaximized);

    if (application.arguments().contains(QStringLiteral("--menu"))) {
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
        window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("H&ow to use this program"));
    }

    // Built with nothing else to do, as the program does: the first idle pass
    // builds it and 100 ms later it shows.
    const auto buildHelp = [&window] {
        auto *help = new QWidget(&window, Qt::Window);
        help->setWindowTitle(QStringLiteral("Help"));
        auto *text = new QTextEdit(help);
        text->setHtml(QStringLiteral("<h1>Help</h1><p>How to set the jumpers of the card.</p>"));
        text->setGeometry(0, 0, 400, 300);
        help->resize(400, 300);
        qApp->installEventFilter(new ExposeWatcher(help));
        QTimer::singleShot(100, help, [help] { help->show(); });
    };
    if (application.arguments().contains(QStringLiteral("--idle-on-screen")))
        view->AfterFirstPaint = buildHelp;
    else
        QTimer::singleShot(0, &window, buildHelp);
    window.show();
    QTimer::singleShot(30000, &application, [] { QCoreApplication::exit(3); });
    return application.exec();
}
