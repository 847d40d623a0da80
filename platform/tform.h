#pragma once

#include "events.h"

#include <QPointer>
#include <QWidget>

class TFormFrame;

/// A top-level window of the program other than the main window: owned by a
/// component (its QObject parent), hidden rather than destroyed when closed,
/// with activation and close events. Where the window system places top-level
/// windows itself (Wayland), a form that the program places is shown inside
/// its owner's main window, in a frame of its own, at the place asked for.
class TForm : public QWidget
{
    Q_OBJECT

public:
    /// Borders and caption of a sizeable tool window, assumed before mapping.
    static constexpr QSize AssumedFrame{8, 27};

    explicit TForm(QWidget *owner, Qt::WindowFlags flags = Qt::Window);
    ~TForm() override;
    Q_DISABLE_COPY_MOVE(TForm)

    /// Outer frame on the screen, title bar and border included.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left) { MoveTo(left, Top()); }
    void SetTop(int top) { MoveTo(Left(), top); }
    /// Places the outer frame's top left on the screen.
    void MoveTo(int left, int top);
    void SetBounds(int left, int top, int width, int height);
    void SetOuterSize(int width, int height);
    void SetClientSize(int width, int height);

    void SetStayOnTop(bool onTop);
    /// Shrinks the window so its visible children just fit, moving them so the
    /// top-left one sits at 0, 0.
    void FitToControls();

    /// Shows the form in front of the program's other windows, with the keyboard.
    void BringToFront();
    /// Brings the form in front without the keyboard.
    void Raise();
    /// Whether the pointer is over the form or its frame, as the enter and
    /// leave events tell.
    bool PointerInside() const;
    /// Shown inside its owner's main window rather than as a window of its own.
    bool Embedded() const { return !FFrame.isNull(); }

    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    /// Called when the window becomes active (true) or inactive (false).
    virtual void ActiveChanged(bool active);

    QSize FrameExtra() const;

private:
    void EmbedInOwnerWindow();
    void FollowFocus(QWidget *now);
    void FocusInside();

    QPointer<TFormFrame> FFrame;
    QMetaObject::Connection FFocusFollowing;
    QPointer<QWidget> FLastFocus;
    bool FEmbeddedActive = false;
};
