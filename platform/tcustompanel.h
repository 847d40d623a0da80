#pragma once

#include "tcontrol.h"

/// A control that holds other controls: it knows when the input focus enters
/// and leaves it, and lets its host watch and limit its resizing.
class TCustomPanel : public TControl
{
    Q_OBJECT

public:
    explicit TCustomPanel(QWidget *parent = nullptr);
    ~TCustomPanel() override;
    Q_DISABLE_COPY_MOVE(TCustomPanel)

    /// Raised when the input focus moves into the panel from another control of
    /// its window, or out of it to another one; a window merely becoming active
    /// again does not count.
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TCanResizeEvent OnCanResize;
    TConstrainedResizeEvent OnConstrainedResize;
    TNotifyEvent OnResize;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void FocusChanged(QWidget *old, QWidget *now);
    bool Contains(const QWidget *widget) const;
    /// The size the resize events allow instead of `wanted`.
    QSize AllowedSize(QSize wanted, QSize old);

    /// The control of the panel's window that had the focus last.
    QPointer<QWidget> FLastFocus;
    bool FResizing = false;
};
