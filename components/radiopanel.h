#pragma once

#include "events.h"
#include "setuptypes.h"
#include "tcustompanel.h"

#include <QColor>
#include <QStringList>

class TTwoJumper;

/// The container of one explanation page of a setup screen: the controls of one
/// part of the card and the text that explains it. Hidden until a popup takes
/// it in; its jumper pictures can act as a radio group.
///
/// OnClick, OnDblClick, OnMouseDown, OnMouseMove, OnMouseUp (TControl) and
/// OnEnter, OnExit, OnResize, OnCanResize, OnConstrainedResize (TCustomPanel)
/// are its platform events. Ctl3D, ParentCtl3D, BiDiMode and ParentBiDiMode
/// have no counterpart on Qt and are left out.
class TRadioPanel : public TCustomPanel
{
    Q_OBJECT
    Q_PROPERTY(bool RadioEnabled READ RadioEnabled WRITE SetRadioEnabled)
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
    Q_PROPERTY(int MemoHeight READ MemoHeight WRITE SetMemoHeight)
    Q_PROPERTY(TAnchors FinalAnchors READ FinalAnchors WRITE SetFinalAnchors)
    Q_PROPERTY(ControlTypes::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(TAnchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(SetupTypes::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(SetupTypes::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(SetupTypes::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TSizeConstraints Constraints READ Constraints WRITE SetConstraints)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool FullRepaint READ FullRepaint WRITE SetFullRepaint)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(QMenu *PopupMenu READ PopupMenu WRITE SetPopupMenu)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)

public:
    explicit TRadioPanel(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TRadioPanel)

    bool RadioEnabled() const { return FRadioEnabled; }
    void SetRadioEnabled(bool enabled) { FRadioEnabled = enabled; }
    QStringList Lines() const { return FLines; }
    /// Takes a copy: later changes of the caller's list do not show here.
    void SetLines(const QStringList &lines) { FLines = lines; }
    int MemoHeight() const { return FMemoHeight; }
    void SetMemoHeight(int height) { FMemoHeight = height; }
    TAnchors FinalAnchors() const { return FFinalAnchors; }
    /// Applies at once only after a popup has taken the panel in.
    void SetFinalAnchors(TAnchors anchors);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut bevel);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut bevel);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int width);
    /// Blank space between the outer and the inner bevel.
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int width);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);
    QColor Color() const { return FColor; }
    /// Also stops following the parent's colour.
    void SetColor(const QColor &color);
    /// False lets a resize repaint only the uncovered part.
    bool FullRepaint() const { return !testAttribute(Qt::WA_StaticContents); }
    void SetFullRepaint(bool full) { setAttribute(Qt::WA_StaticContents, !full); }
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool follow);
    bool ParentFont() const { return !testAttribute(Qt::WA_SetFont); }
    void SetParentFont(bool follow);
    /// The place among the sibling panels when tabbing; -1 until one is given.
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int order);
    bool TabStop() const { return focusPolicy() & Qt::TabFocus; }
    void SetTabStop(bool stop);

    /// Set once by the popup that takes the panel in.
    bool InPopup() const { return FInPopup; }
    void SetInPopup() { FInPopup = true; }

    /// The radio pass: closes `jumper` and opens every other jumper child.
    void SelectJumper(TTwoJumper *jumper);
    /// Draws the jumper children's pictures ahead of their first paint.
    void PrepareJumperPictures();

    TNotifyEvent OnRadioChange;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void DrawBevel(QPainter &painter, QRect &rect, TBevelCut cut) const;
    void ApplyColor(const QColor &color);
    /// Keeps aligned children inside the border and the bevels.
    void UpdateMargins();

    bool FRadioEnabled = false;
    QStringList FLines;
    int FMemoHeight = 58;
    bool FDesignHidden = false;
    TAnchors FFinalAnchors = akLeft | akTop;
    bool FInPopup = false;
    QColor FColor;
    bool FParentColor = false;
    TBevelCut FBevelOuter = bvNone;
    TBevelCut FBevelInner = bvNone;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
    int FTabOrder = -1;
};
