#include "windowbufferwarmup.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <system_error>

namespace {

// A window manager's title bar and borders take less: the rows below may lie
// outside the window, and are left to the first paint.
const int FrameAllowance = 64;
// One write a page, for any page size from this up.
const qsizetype PageStride = 4096;

struct Pages
{
    uchar *First = nullptr;
    qsizetype Length = 0;
};

// The X platform keeps a window's shared buffer while the window's size
// stays above half of it.
bool KeepsBufferWhileWindowFits()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The rows of the buffer that the window's frame surely covers.
Pages CoveredRows(QBackingStore *store, const QSize &size)
{
    Pages pages;
    store->beginPaint(QRect(QPoint(), size));
    QPaintDevice *device = store->paintDevice();
    if (device && device->devType() == QInternal::Image) {
        const auto *image = static_cast<const QImage *>(device);
        const int rows = image->height() - qCeil(FrameAllowance * image->devicePixelRatio());
        // constBits: never a detached copy, the buffer itself.
        pages.First = const_cast<uchar *>(image->constBits());
        pages.Length = image->bytesPerLine() * qsizetype(qMax(0, rows));
    }
    store->endPaint();
    return pages;
}

void TouchPages(Pages pages)
{
    for (qsizetype offset = 0; offset < pages.Length; offset += PageStride)
        pages.First[offset] = 0;
}

} // namespace

WindowBufferWarmUp::~WindowBufferWarmUp()
{
    Finish();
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
    store->resize(largestSize);
    const Pages pages = CoveredRows(store, largestSize);
    if (pages.Length <= 0)
        return;
    try {
        FTouching = std::async(std::launch::async, TouchPages, pages);
    } catch (const std::system_error &) {
        return; // the first paint brings the pages in
    }
    handle->installEventFilter(this);
}

void WindowBufferWarmUp::Finish()
{
    if (FTouching.valid())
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
