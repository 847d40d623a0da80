#pragma once

#include "events.h"

#include <QWidget>

/// A top-level window of the program other than the main window: owned by a
/// component (its QObject parent), hidden rather than destroyed when closed,
/// with activation and close events.
class TForm : public QWidget
{
    Q_OBJECT

public:
    /// Borders and caption of a sizeable tool window, assumed before mapping.
    static constexpr QSize AssumedFrame{8, 27};

    explicit TForm(QWidget *owner, Qt::WindowFlags flags = Qt::Window);
    Q_DISABLE_COPY_MOVE(TForm)

    /// Outer frame on the screen, title bar and border included.
    int Left() const { return frameGeometry().x(); }
    int Top() const { return frameGeometry().y(); }
    int Width() const;
    int Height() const;
    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }
    void SetBounds(int left, int top, int width, int height);
    void SetOuterSize(int width, int height);
    void SetClientSize(int width, int height);

    void SetStayOnTop(bool onTop);
    /// Shrinks the window so its visible children just fit, moving them so the
    /// top-left one sits at 0, 0.
    void FitToControls();

    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    /// Called when the window becomes active (true) or inactive (false).
    virtual void ActiveChanged(bool active);

    QSize FrameExtra() const;

private:
};
