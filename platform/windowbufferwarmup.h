#pragma once

#include <QObject>
#include <QSize>

#include <atomic>
#include <future>

class QWidget;

// Under X a window is drawn into memory it shares with the X server, and the
// kernel hands that memory out page by page as the first frame is drawn: for
// a maximised window several milliseconds before anything shows. This sizes
// the window's buffer before the window is shown and touches its pages on a
// thread of the lowest priority, which runs while the processors would idle
// (the window manager framing the window, the X server answering); what it
// has not reached by the first expose, the window's own thread touches then.
// The buffer is kept as long as the window fits in it. On other window
// systems the buffer follows the compositor's size, and nothing is done.
class WindowBufferWarmUp : public QObject
{
public:
    WindowBufferWarmUp() = default;
    // Stops the warm-up after the thread's current claim: destroy it before
    // the window.
    ~WindowBufferWarmUp() override;
    WindowBufferWarmUp(const WindowBufferWarmUp &) = delete;
    WindowBufferWarmUp &operator=(const WindowBufferWarmUp &) = delete;

    // Warms the buffer of the top-level `window` for a frame of at most
    // `largestSize`, its window frame taken off. Once the warm-up before has
    // finished, it may start again for another window.
    void Start(QWidget *window, const QSize &largestSize);
    // Touches the pages left and waits for the thread; the window's first
    // expose calls it, before the first frame is drawn.
    void Finish();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Claims the next pages in turn with the other thread until none are left.
    void TouchRemainingPages();

    uchar *FFirst = nullptr;
    qsizetype FLength = 0;
    std::atomic<qsizetype> FNextOffset{0};
    std::future<void> FTouching;
};
