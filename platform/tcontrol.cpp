/*
 * Turns Qt's event handlers into assignable callbacks and docks controls along the edges of their
 * parent. A left press sets FPressed, and the release consumes it and goes through RunClick to the
 * virtual Click, which raises OnClick. For docking, an aligned control installs itself as an event
 * filter on its parent; when the parent resizes, AlignChildren lays out the aligned siblings
 * together, not just the control that saw the event.
 */
#include "tcontrol.h"

#include "tapplication.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

TControl::TControl(QWidget *parent)
    : QWidget(parent)
{
    // OnMouseMove is raised without a button held, as the platform does.
    setMouseTracking(true);
}

void TControl::SetAlign(TAlign align)
{
    if (align == FAlign)
        return;
    FAlign = align;
    if (QWidget *host = parentWidget()) {
        // The old filter goes first, so alNone leaves none behind. The layout runs even then,
        // because the remaining siblings may take over the space this control gave up.
        host->removeEventFilter(this);
        if (align != alNone)
            host->installEventFilter(this);
        AlignChildren(host);
    }
}

void TControl::SetConstraints(const TSizeConstraints &constraints)
{
    FConstraints = constraints;
    setMinimumSize(constraints.MinWidth, constraints.MinHeight);
    // A maximum of 0 means no limit; handed to Qt unchanged, it would hold the control at size
    // zero.
    setMaximumSize(constraints.MaxWidth > 0 ? constraints.MaxWidth : QWIDGETSIZE_MAX,
        constraints.MaxHeight > 0 ? constraints.MaxHeight : QWIDGETSIZE_MAX);
}

bool TControl::ShowHint() const
{
    if (!FParentShowHint)
        return FShowHint;
    // The question climbs from parent to parent until a control has its own setting; a parent that
    // is not a TControl ends the climb with false.
    const auto *host = qobject_cast<const TControl *>(parentWidget());
    return host && host->ShowHint();
}

void TControl::SetShowHint(bool show)
{
    FShowHint = show;
    // An explicit value stops the control from following its parent, otherwise ShowHint() would
    // ignore it.
    FParentShowHint = false;
}

bool TControl::Visible() const
{
    return parentWidget() ? isVisibleTo(parentWidget()) : !isHidden();
}

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
}

bool TControl::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (ShowHint() && !FHint.isEmpty())
            QToolTip::showText(help->globalPos(), FHint, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

bool TControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        AlignChildren(parentWidget());
    return QWidget::eventFilter(watched, event);
}

// Each docked control takes its strip from what the earlier ones left. In a 200 by 100 parent, a
// top control 20 high gets rows 0 to 19, a right one 50 wide then gets columns 150 to 199, and a
// client gets the remaining 150 by 80. The ones added and subtracted are there because QRect's
// right() and bottom() are the last pixel inside. Client controls do not shrink the free area, so
// several would overlap.
void TControl::AlignChildren(QWidget *parent)
{
    QRect free = parent->contentsRect();
    const auto children = parent->findChildren<TControl *>(Qt::FindDirectChildrenOnly);
    for (TAlign side : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl *child : children) {
            // Only a control hidden on purpose gives up its place: one that was simply never shown
            // yet also counts as hidden, but must be docked before its window appears.
            if (child->FAlign != side || (child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide)))
                continue;
            QRect place = free;
            switch (side) {
            case alTop:
                place.setHeight(child->height());
                free.setTop(place.bottom() + 1);
                break;
            case alBottom:
                place.setTop(free.bottom() + 1 - child->height());
                free.setBottom(place.top() - 1);
                break;
            case alLeft:
                place.setWidth(child->width());
                free.setLeft(place.right() + 1);
                break;
            case alRight:
                place.setLeft(free.right() + 1 - child->width());
                free.setRight(place.left() - 1);
                break;
            default:
                break;
            }
            child->setGeometry(place);
        }
    }
}

void TControl::mousePressEvent(QMouseEvent *event)
{
    FPressed = event->button() == Qt::LeftButton;
    if (OnMouseDown)
        OnMouseDown(this, event->button(), event->modifiers(), event->position().toPoint().x(), event->position().toPoint().y());
}

void TControl::mouseMoveEvent(QMouseEvent *event)
{
    if (OnMouseMove)
        OnMouseMove(this, event->modifiers(), event->position().toPoint().x(), event->position().toPoint().y());
}

void TControl::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the handler runs, so code that re-enters the event loop from OnClick finds no
    // press pending. OnMouseUp follows the click.
    FPressed = false;
    if (click)
        RunClick();
    if (OnMouseUp)
        OnMouseUp(this, event->button(), event->modifiers(), event->position().toPoint().x(), event->position().toPoint().y());
}

void TControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers the second press here instead of to mousePressEvent, so the release that follows
    // must find no press to turn into another click.
    FPressed = false;
    if (OnMouseDown)
        OnMouseDown(this, event->button(), event->modifiers(), event->position().toPoint().x(), event->position().toPoint().y());
    if (event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this);
}

void TControl::contextMenuEvent(QContextMenuEvent *event)
{
    if (!FPopupMenu) {
        // An ignored event moves on to the parent, whose own menu can then open.
        event->ignore();
        return;
    }
    FPopupMenu->popup(event->globalPos());
}

void TControl::RunClick()
{
    // Reported here: an exception unwinding through Qt's event delivery
    // would leak the event copies Qt made on the way.
    try {
        Click();
    } catch (...) {
        TApplication::HandleException(this);
    }
}
