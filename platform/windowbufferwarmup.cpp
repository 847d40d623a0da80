#include "windowbufferwarmup.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <system_error>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

namespace {

// A window manager's title bar and borders take less: the rows below may lie
// outside the window, and are left to the first paint.
const int FrameAllowance = 64;
// One write a page, for any page size from this up.
const qsizetype PageStride = 4096;
// What a thread claims at a time: the expose waits for at most this much of
// the other thread's work.
const qsizetype ClaimLength = 16 * PageStride;

// The X platform keeps a window's shared buffer while the window's size
// stays above half of it.
bool KeepsBufferWhileWindowFits()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void RunOnlyWhenIdle()
{
#ifdef Q_OS_LINUX
    // On Linux the nice value belongs to the calling thread.
    setpriority(PRIO_PROCESS, 0, 19);
#endif
}

} // namespace

WindowBufferWarmUp::~WindowBufferWarmUp()
{
    // A window that goes unseen needs none of its pages.
    FNextOffset = FLength;
    if (FTouching.valid())
        FTouching.get();
}

void WindowBufferWarmUp::Start(QWidget *window, const QSize &largestSize)
{
    if (FTouching.valid() || !window || !window->isWindow() || largestSize.isEmpty()
        || !KeepsBufferWhileWindowFits())
        return;
    // Creates the native window, as showing it would.
    window->winId();
    QBackingStore *store = window->backingStore();
    QWindow *handle = window->windowHandle();
    if (!store || !handle)
        return;
    // Each start is afresh: nothing of an earlier window's buffer is kept.
    FFirst = nullptr;
    FLength = 0;
    FNextOffset = 0;
    store->resize(largestSize);
    store->beginPaint(QRect(QPoint(), largestSize));
    QPaintDevice *device = store->paintDevice();
    if (device && device->devType() == QInternal::Image) {
        const auto *image = static_cast<const QImage *>(device);
        // The rows that the window surely covers, frame taken off.
        const int rows = image->height() - qCeil(FrameAllowance * image->devicePixelRatio());
        // constBits: never a detached copy, the buffer itself.
        FFirst = const_cast<uchar *>(image->constBits());
        FLength = image->bytesPerLine() * qsizetype(qMax(0, rows));
    }
    store->endPaint();
    if (FLength <= 0)
        return;
    try {
        FTouching = std::async(std::launch::async, [this] {
            RunOnlyWhenIdle();
            TouchRemainingPages();
        });
    } catch (const std::system_error &) {
        return; // the first paint brings the pages in
    }
    handle->installEventFilter(this);
}

void WindowBufferWarmUp::TouchRemainingPages()
{
    for (qsizetype begin = FNextOffset.fetch_add(ClaimLength); begin < FLength;
         begin = FNextOffset.fetch_add(ClaimLength)) {
        const qsizetype end = qMin(begin + ClaimLength, FLength);
        for (qsizetype offset = begin; offset < end; offset += PageStride)
            FFirst[offset] = 0;
    }
}

void WindowBufferWarmUp::Finish()
{
    if (!FTouching.valid())
        return;
    TouchRemainingPages();
    FTouching.get();
}

bool WindowBufferWarmUp::eventFilter(QObject *watched, QEvent *event)
{
    // Nothing is drawn into the buffer before the first expose.
    if (event->type() == QEvent::Expose) {
        watched->removeEventFilter(this);
        Finish();
    }
    return false;
}
