#pragma once

#include "anchors.h"
#include "controltypes.h"
#include "events.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

/// What every control of the setup screens offers its host: docking, anchors,
/// size limits, hints, a context menu, and the click and mouse events. A
/// left press and a release inside make one Click; the second press of a double
/// click raises OnDblClick and no Click. The classes publish these members as
/// Q_PROPERTYs of their own, in the order of their own lists.
class TControl : public QWidget
{
    Q_OBJECT

public:
    explicit TControl(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TControl)

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return Anchors::Get(this); }
    void SetAnchors(TAnchors anchors) { Anchors::Set(this, anchors); }
    TSizeConstraints Constraints() const { return FConstraints; }
    void SetConstraints(const TSizeConstraints &constraints);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    QString Hint() const { return FHint; }
    void SetHint(const QString &hint) { FHint = hint; }
    /// While ParentShowHint is set, ShowHint follows the parent's.
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool follow) { FParentShowHint = follow; }
    bool ShowHint() const;
    void SetShowHint(bool show);
    QMenu *PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu *menu) { FPopupMenu = menu; }
    /// The control's own flag: a visible control in a hidden window still says true.
    bool Visible() const;
    void SetVisible(bool visible) { setVisible(visible); }

    /// Raises OnClick; controls that react to a click do so first.
    virtual void Click();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    /// Docks the aligned controls of `parent`: top, bottom, left, right, then client.
    static void AlignChildren(QWidget *parent);
    void RunClick();

    TAlign FAlign = alNone;
    TSizeConstraints FConstraints;
    QString FHint;
    bool FParentShowHint = true;
    bool FShowHint = false;
    QPointer<QMenu> FPopupMenu;
    bool FPressed = false;
};
