#include "tform.h"

#include "anchors.h"
#include "tformframe.h"
#include "windowsystem.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>

namespace {

// A form inside the main window is still a window to a screen reader, named
// by its caption, as it is where it has a window of its own.
class EmbeddedFormAccessible : public QAccessibleWidget
{
public:
    explicit EmbeddedFormAccessible(QWidget *form)
        : QAccessibleWidget(form, QAccessible::Window)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *EmbeddedFormFactory(const QString &, QObject *object)
{
    auto *form = qobject_cast<TForm *>(object);
    return form && form->Embedded() ? new EmbeddedFormAccessible(form) : nullptr;
}

void InstallEmbeddedFormAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(EmbeddedFormFactory);
    installed = true;
}

} // namespace

TForm::TForm(QWidget *owner, Qt::WindowFlags flags)
    : QWidget(owner, flags | Qt::Window)
{
    // A new window's face is the interface face at 8 points, the one the
    // layout's panels are drawn for; a panel moved in takes it on.
    setFont(UiFont(QStringLiteral("MS Sans Serif"), 11));
}

int TForm::Left() const
{
    return FFrame ? FFrame->x() : frameGeometry().x();
}

int TForm::Top() const
{
    return FFrame ? FFrame->y() : frameGeometry().y();
}

// Its controls go after it, and the keyboard moves as they go: no longer its business.
TForm::~TForm()
{
    disconnect(FFocusFollowing);
}

QSize TForm::FrameExtra() const
{
    if (FFrame)
        return TFormFrame::Extra();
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
    MoveTo(left, top);
}

void TForm::MoveTo(int left, int top)
{
    if (!FFrame && isWindow() && !WindowSystemPlacesWindows())
        EmbedInOwnerWindow();
    if (FFrame)
        FFrame->Place({left, top});
    else
        move(left, top);
}

void TForm::EmbedInOwnerWindow()
{
    QWidget *owner = parentWidget();
    QWidget *mainWindow = owner ? owner->window() : nullptr;
    if (!mainWindow || mainWindow == this)
        return;
    InstallEmbeddedFormAccessibility();
    const bool shown = !isHidden();
    FFrame = new TFormFrame(this, mainWindow);
    // It goes with its owner, as a window that the owner owns does; later,
    // as whoever is deleting the owner may hold a list with the frame in it.
    connect(owner, &QObject::destroyed, FFrame, [frame = FFrame.data()] {
        frame->hide();
        frame->deleteLater();
    });
    // Activation is the main window's: the form is active while it holds the keyboard.
    FFocusFollowing = connect(qApp, &QApplication::focusChanged, this,
                              [this](QWidget *, QWidget *now) { FollowFocus(now); });
    if (shown)
        show();
}

void TForm::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (!FFrame)
        return;
    FFrame->setVisible(visible);
    if (visible)
        FFrame->raise();
}

void TForm::BringToFront()
{
    show();
    Raise();
    if (!FFrame) {
        activateWindow();
        return;
    }
    window()->activateWindow();
    if (!FEmbeddedActive)
        FocusInside();
}

void TForm::Raise()
{
    if (FFrame)
        FFrame->raise();
    else
        raise();
}

bool TForm::PointerInside() const
{
    return FFrame ? FFrame->underMouse() : underMouse();
}

void TForm::FollowFocus(QWidget *now)
{
    const bool active = now && (now == this || isAncestorOf(now));
    if (active)
        FLastFocus = now;
    if (active == FEmbeddedActive)
        return;
    FEmbeddedActive = active;
    FFrame->SetActive(active);
    ActiveChanged(active);
}

// As a window's activation gives the keyboard back where it was.
void TForm::FocusInside()
{
    if (FLastFocus && isAncestorOf(FLastFocus) && FLastFocus->isVisible()) {
        FLastFocus->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    for (QWidget *next = nextInFocusChain(); next && next != this; next = next->nextInFocusChain()) {
        if (isAncestorOf(next) && next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
    setFocus(Qt::ActiveWindowFocusReason);
}

void TForm::SetStayOnTop(bool onTop)
{
    // Inside the main window a form is above its content anyway.
    if (FFrame)
        return;
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    // The hint alone is lost on a tiling desktop and on Wayland; a window
    // that names its parent to the window manager stays above it everywhere,
    // and Qt names it only for dialogs and tool windows.
    if (onTop && windowType() == Qt::Window)
        flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
    setWindowFlags(flags);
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
    // Inside the main window, activation follows the keyboard instead.
    if (event->type() == QEvent::ActivationChange && !FFrame)
        ActiveChanged(isActiveWindow());
}

void TForm::ActiveChanged(bool active)
{
    const TNotifyEvent &handler = active ? OnActivate : OnDeactivate;
    if (handler)
        handler(this);
}
