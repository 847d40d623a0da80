// A window's first frame under X, on a private display with a window manager
// (run by realwindow/underx.py): its buffer warmed before the window shows.
#include "testmain.h"
#include "windowbufferwarmup.h"

#include <QBackingStore>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

const QColor Fill(10, 200, 30);
// However busy the machine: the window manager answers at last or never.
const int PatienceMs = 60000;

struct BufferRows
{
    const uchar *First = nullptr;
    qsizetype BytesPerRow = 0;
    int Rows = 0;
};

// Where the window's buffer lies in memory now.
BufferRows BackBuffer(QWidget &window)
{
    QBackingStore *store = window.backingStore();
    BufferRows rows;
    if (!store)
        return rows;
    store->beginPaint(QRect(QPoint(), store->size()));
    if (auto *image = dynamic_cast<QImage *>(store->paintDevice()))
        rows = {image->constBits(), image->bytesPerLine(), image->height()};
    store->endPaint();
    return rows;
}

// The share of the pages of the first `rows` rows that are in memory.
double ResidentShare(const BufferRows &buffer, int rows)
{
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<uintptr_t>(buffer.First) & ~(page - 1);
    const auto end = reinterpret_cast<uintptr_t>(buffer.First) + uintptr_t(buffer.BytesPerRow) * rows;
    std::vector<unsigned char> present((end - begin + page - 1) / page);
    if (present.empty() || mincore(reinterpret_cast<void *>(begin), end - begin, present.data()) != 0)
        return -1;
    return double(std::count_if(present.begin(), present.end(), [](unsigned char p) { return p & 1; }))
           / present.size();
}

std::unique_ptr<QWidget> MaximisedWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("warmed window"));
    window->setAutoFillBackground(true);
    QPalette colours = window->palette();
    colours.setColor(QPalette::Window, Fill);
    window->setPalette(colours);
    window->setWindowState(Qt::WindowMaximized);
    return window;
}

QSize LargestFrame(const QWidget &window)
{
    return window.screen()->availableGeometry().size();
}

} // namespace

class TestWindowBuffer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display");
    }

    void warmBeforeTheWindowShows()
    {
        const auto warmed = MaximisedWindow();
        WindowBufferWarmUp warmUp;
        warmUp.Start(warmed.get(), LargestFrame(*warmed));
        warmUp.Finish();
        const BufferRows buffer = BackBuffer(*warmed);
        QCOMPARE(buffer.Rows, LargestFrame(*warmed).height());
        // Above any window frame every page is there.
        QCOMPARE(ResidentShare(buffer, buffer.Rows / 2), 1.0);

        // The same buffer left to the first paint is not: the measure sees the difference.
        const auto cold = MaximisedWindow();
        cold->backingStore()->resize(LargestFrame(*cold));
        QCOMPARE(ResidentShare(BackBuffer(*cold), buffer.Rows / 2), 0.0);
    }

    void warmUpStartedAgainWarmsTheNextWindow()
    {
        WindowBufferWarmUp warmUp;
        const auto first = MaximisedWindow();
        warmUp.Start(first.get(), LargestFrame(*first));
        warmUp.Finish();
        const auto second = MaximisedWindow();
        warmUp.Start(second.get(), LargestFrame(*second));
        warmUp.Finish();
        const BufferRows buffer = BackBuffer(*second);
        QCOMPARE(ResidentShare(buffer, buffer.Rows / 2), 1.0);
    }

    void firstFrameIsDrawnIntoTheWarmedBuffer()
    {
        const auto window = MaximisedWindow();
        WindowBufferWarmUp warmUp;
        warmUp.Start(window.get(), LargestFrame(*window));
        const uchar *warmed = BackBuffer(*window).First;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), PatienceMs));
        // Framed and maximised, the window is smaller than the warmed buffer
        // but keeps it: the work was not thrown away.
        QVERIFY(window->height() < LargestFrame(*window).height());
        QCOMPARE(BackBuffer(*window).First, warmed);
        // And the frame shows what the window drew.
        QTRY_COMPARE_WITH_TIMEOUT(window->screen()->grabWindow(window->winId()).toImage().pixelColor(20, 20), Fill,
                                  PatienceMs);
    }

    void windowGoesWhileItsBufferIsWarmed()
    {
        // The warm-up is destroyed first and waits: the buffer goes only then.
        auto window = MaximisedWindow();
        auto warmUp = std::make_unique<WindowBufferWarmUp>();
        warmUp->Start(window.get(), LargestFrame(*window));
        warmUp.reset();
        window.reset();
    }
};

SETUP_TEST_MAIN(TestWindowBuffer)
#include "tst_windowbuffer.moc"
