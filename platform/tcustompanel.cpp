#include "tcustompanel.h"

#include <QApplication>
#include <QResizeEvent>

TCustomPanel::TCustomPanel(QWidget *parent)
    : TControl(parent)
{
    connect(qApp, &QApplication::focusChanged, this, &TCustomPanel::FocusChanged);
}

// The application's focus signal outlives the panel's own part: a focus change
// while the base destructors run would reach a half-destroyed panel.
TCustomPanel::~TCustomPanel()
{
    disconnect(qApp, nullptr, this, nullptr);
}

bool TCustomPanel::Contains(const QWidget *widget) const
{
    return widget && (widget == this || isAncestorOf(widget));
}

void TCustomPanel::FocusChanged(QWidget *, QWidget *now)
{
    // Compared with the last focus of the same window rather than with `old`:
    // when a window is activated again, `old` lies in another window (or is
    // none) although the focus inside this window never moved.
    if (!now || now->window() != window())
        return;
    const bool wasInside = FLastFocus && FLastFocus->window() == now->window() && Contains(FLastFocus);
    FLastFocus = now;
    const bool isInside = Contains(now);
    if (isInside && !wasInside && OnEnter)
        OnEnter(this);
    if (wasInside && !isInside && OnExit)
        OnExit(this);
}

QSize TCustomPanel::AllowedSize(QSize wanted, QSize old)
{
    int width = wanted.width();
    int height = wanted.height();
    bool resize = true;
    if (OnCanResize)
        OnCanResize(this, width, height, resize);
    if (!resize && old.isValid())
        return old;
    const TSizeConstraints limits = Constraints();
    int minWidth = limits.MinWidth, minHeight = limits.MinHeight;
    int maxWidth = limits.MaxWidth, maxHeight = limits.MaxHeight;
    if (OnConstrainedResize)
        OnConstrainedResize(this, minWidth, minHeight, maxWidth, maxHeight);
    if (maxWidth > 0)
        width = std::min(width, maxWidth);
    if (maxHeight > 0)
        height = std::min(height, maxHeight);
    return QSize(std::max(width, minWidth), std::max(height, minHeight));
}

void TCustomPanel::resizeEvent(QResizeEvent *event)
{
    if (!FResizing && (OnCanResize || OnConstrainedResize)) {
        const QSize allowed = AllowedSize(event->size(), event->oldSize());
        if (allowed != size()) {
            FResizing = true;
            resize(allowed);
            FResizing = false;
            return;
        }
    }
    if (OnResize)
        OnResize(this);
}
