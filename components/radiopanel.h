#pragma once

#include "anchors.h"
#include "events.h"
#include "setuptypes.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class TTwoJumper;

// The container of one explanation page of a setup screen: the controls of one
// part of the card and the text that explains it. Hidden until a popup takes
// it in; its jumper pictures can act as a radio group.
class TRadioPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool RadioEnabled READ RadioEnabled WRITE SetRadioEnabled)
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
    Q_PROPERTY(int MemoHeight READ MemoHeight WRITE SetMemoHeight)
    Q_PROPERTY(TAnchors FinalAnchors READ FinalAnchors WRITE SetFinalAnchors)
    Q_PROPERTY(SetupTypes::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(SetupTypes::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)

public:
    explicit TRadioPanel(QWidget *parent = nullptr);
    ~TRadioPanel() override;
    Q_DISABLE_COPY_MOVE(TRadioPanel)

    bool RadioEnabled() const { return FRadioEnabled; }
    void SetRadioEnabled(bool enabled) { FRadioEnabled = enabled; }
    QStringList Lines() const { return FLines; }
    // Takes a copy: later changes of the caller's list do not show here.
    void SetLines(const QStringList &lines) { FLines = lines; }
    int MemoHeight() const { return FMemoHeight; }
    void SetMemoHeight(int height) { FMemoHeight = height; }
    TAnchors FinalAnchors() const { return FFinalAnchors; }
    // Applies at once only after a popup has taken the panel in.
    void SetFinalAnchors(TAnchors anchors);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut bevel);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut bevel);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int width);
    QColor Color() const { return FColor; }
    void SetColor(const QColor &color);

    // Set once by the popup that takes the panel in.
    bool InPopup() const { return FInPopup; }
    void SetInPopup() { FInPopup = true; }

    // The radio pass: closes `jumper` and opens every other jumper child.
    void SelectJumper(TTwoJumper *jumper);

    TNotifyEvent OnRadioChange;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    // Raised when the input focus moves into the panel from another control of
    // its window; a window merely becoming active again does not count.
    TNotifyEvent OnEnter;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void FocusChanged(QWidget *old, QWidget *now);
    bool Contains(const QWidget *widget) const;
    void DrawBevel(QPainter &painter, QRect &rect, TBevelCut cut) const;

    bool FRadioEnabled = false;
    QStringList FLines;
    int FMemoHeight = 58;
    bool FDesignHidden = false;
    TAnchors FFinalAnchors = akLeft | akTop;
    bool FInPopup = false;
    QColor FColor;
    TBevelCut FBevelOuter = bvNone;
    TBevelCut FBevelInner = bvNone;
    int FBevelWidth = 1;
    // The control of the panel's window that had the focus last.
    QPointer<QWidget> FLastFocus;
};
