#include "tform.h"

#include "anchors.h"
#include "windowsystem.h"

#include <QCloseEvent>

TForm::TForm(QWidget *owner, Qt::WindowFlags flags)
    : QWidget(owner, flags | Qt::Window)
{
    // A new window's face is the interface face at 8 points, the one the
    // layout's panels are drawn for; a panel moved in takes it on.
    setFont(UiFont(QStringLiteral("MS Sans Serif"), 11));
}

QSize TForm::FrameExtra() const
{
    // The window manager's frame is known only once the window is mapped;
    // until then assume a small tool-window frame.
    if (testAttribute(Qt::WA_WState_Created) && isVisible())
        return frameGeometry().size() - geometry().size();
    return AssumedFrame;
}

int TForm::Width() const
{
    return width() + FrameExtra().width();
}

int TForm::Height() const
{
    return height() + FrameExtra().height();
}

void TForm::SetOuterSize(int width, int height)
{
    const QSize extra = FrameExtra();
    SetClientSize(qMax(0, width - extra.width()), qMax(0, height - extra.height()));
}

void TForm::SetClientSize(int width, int height)
{
    resize(width, height);
    Anchors::Realign(this);
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    SetOuterSize(width, height);
    move(left, top);
}

void TForm::SetStayOnTop(bool onTop)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
}

void TForm::FitToControls()
{
    QRect bounds;
    const auto children = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget *child : children) {
        if (!child->isHidden() && !child->isWindow())
            bounds = bounds.isNull() ? child->geometry() : bounds.united(child->geometry());
    }
    if (bounds.isNull())
        return;
    for (QWidget *child : children) {
        if (!child->isHidden() && !child->isWindow())
            child->move(child->pos() - bounds.topLeft());
    }
    resize(bounds.size());
}

void TForm::closeEvent(QCloseEvent *event)
{
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caNone) {
        event->ignore();
        return;
    }
    if (action == caMinimize) {
        event->ignore();
        showMinimized();
        return;
    }
    event->accept();
}

void TForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        ActiveChanged(isActiveWindow());
}

void TForm::ActiveChanged(bool active)
{
    const TNotifyEvent &handler = active ? OnActivate : OnDeactivate;
    if (handler)
        handler(this);
}
