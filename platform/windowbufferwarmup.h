#pragma once

#include <QObject>
#include <QSize>

#include <future>

class QWidget;

// Under X a window is drawn into memory it shares with the X server, and the
// kernel hands that memory out page by page as the first frame is drawn: for
// a maximised window several milliseconds before anything shows. This sizes
// the window's buffer before the window is shown and touches its pages on
// another thread, while the window is still being built and the window
// manager frames it; the buffer is kept as long as the window fits in it.
// On other window systems the buffer follows the compositor's size, and
// nothing is done.
class WindowBufferWarmUp : public QObject
{
public:
    WindowBufferWarmUp() = default;
    // Waits for the warm-up: destroy it before the window.
    ~WindowBufferWarmUp() override;
    WindowBufferWarmUp(const WindowBufferWarmUp &) = delete;
    WindowBufferWarmUp &operator=(const WindowBufferWarmUp &) = delete;

    // Warms the buffer of the top-level `window` for a frame of at most
    // `largestSize`, its window frame taken off.
    void Start(QWidget *window, const QSize &largestSize);
    // Waits until the pages are in; the window's first expose calls it, before
    // the first frame is drawn.
    void Finish();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::future<void> FTouching;
};
