/*
 * Holds the drawing options, the picture and the recorded layout position of the board panel, and
 * exposes them as Qt properties. Setters that alter the drawing are defined elsewhere because they
 * also refresh the panel; the simple ones here just store a value for later use. The menu and the
 * first highlight are guarded pointers, so the panel does not own them and must expect them to
 * become null.
 */
#pragma once

#include "boardhighlight.h"
#include "tmainmenu.h"
#include "tpicture.h"

#include "tcustompanel.h"

#include <QPointer>

/// Shows the card photograph and carries the highlight markers as children.
/// It keeps itself centred on its window and remembers where the layout put it,
/// so popups can be placed relative to the card.
///
/// OnClick, OnDblClick, OnMouseDown, OnMouseMove and OnMouseUp come from TControl.
class TBoardImage : public TCustomPanel
{
    Q_OBJECT
    Q_PROPERTY(TBoardHighlight *First READ First WRITE SetFirst)
    Q_PROPERTY(TMainMenu *Menu READ Menu WRITE SetMenu)
    Q_PROPERTY(bool CenterOnForm READ CenterOnForm WRITE SetCenterOnForm)
    Q_PROPERTY(bool Scale READ Scale WRITE SetScale)
    Q_PROPERTY(ControlTypes::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(TAnchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(TSizeConstraints Constraints READ Constraints WRITE SetConstraints)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(TPicture *Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(QMenu *PopupMenu READ PopupMenu WRITE SetPopupMenu)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)

public:
    explicit TBoardImage(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TBoardImage)

    TBoardHighlight *First() const { return FFirst; }
    // Stored without taking ownership; it is read when the first-highlight event arrives.
    void SetFirst(TBoardHighlight *first) { FFirst = first; }
    TMainMenu *Menu() const { return FMenu; }
    void SetMenu(TMainMenu *menu) { FMenu = menu; }
    bool CenterOnForm() const { return FCenterOnForm; }
    // Nothing moves at once: the flag is consulted at the next show, paint or parent resize.
    void SetCenterOnForm(bool center) { FCenterOnForm = center; }
    bool Scale() const { return FScale; }
    void SetScale(bool scale);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    bool Center() const { return FCenter; }
    void SetCenter(bool center);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool stretch);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);

    // The picture belongs to the panel, so the pointer is valid only as long as the panel lives.
    TPicture *Picture() { return &FPicture; }
    /// Copies `picture` into the image's own picture; none empties it.
    void SetPicture(const TPicture *picture);

    // Height divided by width, so 640 by 480 gives 0.75.
    double AspectRatio() const { return FAspectRatio; }
    bool Painting() const { return FPainting; }
    bool LayoutTaken() const { return FLayoutTaken; }
    // Stays 0 until LayoutTaken is true, then keeps the position from before any centring.
    int LayoutLeft() const { return FLayoutLeft; }
    int LayoutTop() const { return FLayoutTop; }

    // In the panel's own coordinates; it may start below zero or reach past the edges when the
    // picture is larger.
    QRect DrawingRect() const;
    // The arguments are both input and output: pass the current size, as it may come back
    // unchanged.
    bool CanAutoSize(int &newWidth, int &newHeight) const;
    unsigned GetPalette() const;
    /// What the image shows in `area` (its own coordinates), children left out.
    QImage Snapshot(const QRect &area, qreal ratio = 1.0) const;

    void HandlePictureChange();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool RealizePicturePalette();
    bool CenterOnParent();
    void TakeLayout();
    QSize ParentOuterSize() const;
    void ShowFirstHighlight(int wParam);
    void DrawPicture(QPainter &painter);

    TPicture FPicture;
    bool FStretch = false;
    bool FCenter = false;
    bool FTransparent = false;
    // True only while DrawPicture runs.
    bool FPainting = false;
    // Stays 1.0 until a picture with positive width and height arrives.
    double FAspectRatio = 1.0;
    bool FScale = true;
    QPointer<TMainMenu> FMenu;
    bool FCenterOnForm = true;
    bool FLayoutTaken = false;
    QPointer<TBoardHighlight> FFirst;
    int FLayoutLeft = 0;
    int FLayoutTop = 0;
    // On by default, so a new picture sets the panel's size unless this is switched off first.
    bool FAutoSize = true;
};
