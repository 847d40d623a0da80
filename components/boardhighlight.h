#pragma once

#include "events.h"
#include "radiopanel.h"
#include "setuptypes.h"
#include "tform.h"
#include "tmainmenu.h"
#include "trefusinggraphiccontrol.h"

#include <QBasicTimer>
#include <QColor>
#include <QImage>
#include <QPointer>

class TMenuItem;
class TPopupForm;

/// A coloured elliptical ring over one part of the card photograph. Hovering it
/// lights it and shows its popup; clicking it pins the popup; it also has an
/// entry in the main menu. Highlights with equal Title and type are linked and
/// act as one marker.
class TBoardHighlight : public TRefusingGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(bool CreatePopup READ CreatePopup WRITE SetCreatePopup)
    Q_PROPERTY(SetupTypes::THighlightType HighlightType READ HighlightType WRITE SetHighlightType)
    Q_PROPERTY(TRadioPanel *RadioPanel READ RadioPanel WRITE SetRadioPanel)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(ControlTypes::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(TAnchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TSizeConstraints Constraints READ Constraints WRITE SetConstraints)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)

public:
    explicit TBoardHighlight(QWidget *parent = nullptr);
    ~TBoardHighlight() override;
    Q_DISABLE_COPY_MOVE(TBoardHighlight)

    bool CreatePopup() const { return FCreatePopup; }
    void SetCreatePopup(bool create) { FCreatePopup = create; }
    THighlightType HighlightType() const { return FHighlightType; }
    void SetHighlightType(THighlightType type);
    TRadioPanel *RadioPanel() const { return FRadioPanel; }
    /// Answers whether `panel` is the marker's panel now. A panel that another,
    /// unlinked marker of the same parent holds is refused: RadioPanel keeps its
    /// value, a warning (an error box in design state) says so, and
    /// setProperty("RadioPanel", ...) answers false.
    bool SetRadioPanel(TRadioPanel *panel);
    QString Title() const { return FTitle; }
    /// After the first paint the marker's menu entry follows the new title.
    void SetTitle(const QString &title);
    /// A translated title whose menu item is still named after the program's
    /// own (English) one, so that component names do not change with the language.
    void SetTitle(const QString &title, const QString &untranslatedTitle);

    QString CaptionText() const { return FCaptionText; }
    QString NameStem() const { return FNameStem; }
    bool Lit() const { return FLit; }
    /// The marker's own pin flag, which closing the popup leaves set; whether
    /// the popup is pinned is PopupPinned().
    bool Pinned() const { return FPinned; }
    bool PopupActive() const { return FPopupActive; }
    bool BitmapsReady() const { return FBitmapsReady; }
    TPopupForm *Popup() const { return FPopup; }
    TMainMenu *LinkedMenu() const { return FLinkedMenu; }
    QColor MarkerColor() const { return FMarkerColor; }
    float DimStrength() const { return FDimStrength; }
    float MediumStrength() const { return FMediumStrength; }
    float BrightStrength() const { return FBrightStrength; }
    const QImage &DimBitmap() const { return FDimBitmap; }
    /// Drawn at the first asking: a marker that is never pointed at never
    /// holds them.
    const QImage &MediumBitmap() const;
    const QImage &BrightBitmap() const;

    static QString StripAmpersands(const QString &text);
    static QString MakeNameStem(const QString &title);
    static void PaintMarkerRing(QImage &image, int xMax, int yMax, float strength, const QColor &color, bool bright);

    /// Mouse reactions; `fromLinked` is 1 when a linked highlight passes them on.
    void MouseEnter(int fromLinked);
    void MouseLeave(int fromLinked);
    void Click() override;
    void Pin();
    void SetPopupActive(bool active, bool propagate);
    void Unlight();
    void LinkRadioPanel(TRadioPanel *panel) { FRadioPanel = panel; }
    void BuildStateBitmaps();

    /// The popup window.
    void ShowPopup();
    void PopupClose(QObject *sender, TCloseAction &action);
    void DoneClick(QObject *sender);
    /// The link group's popup as a screen reader hears of it: shown
    /// (expanded), and pinned while shown (checked, like the menu item).
    bool PopupShown() const;
    bool PopupPinned() const;
    /// Raises a state-change event on every member of the link group whose
    /// shown or pinned state changed since it last told.
    void ReportPopupState();

    /// The main-menu entry.
    void RegisterMenuItem();
    void CheckMenuItem(bool checked);
    void MenuItemClick(QObject *sender);
    void PreviousClick(QObject *sender);
    void NextClick(QObject *sender);

protected:
    std::optional<bool> WriteOwnProperty(int index, void *value) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    /// How long a leave waits for the enter event of where the pointer went.
    static constexpr int LeaveDecisionDelay = 100;

    void StartLeaving();
    void FollowPointerAfterMenu();
    bool ParentIsBoardImage() const;
    QList<TBoardHighlight *> LinkedHighlights() const;
    bool IsLinkedTo(const TBoardHighlight *other) const;
    void PinAndFocus();
    QImage CaptureUnder(qreal ratio) const;
    const QImage &StateBitmap() const;
    void BuildPopup();
    void PlacePopup(int panelLeft, int panelTop);
    void KeepPopupOnScreen();
    void CreatePopupChildren(int memoHeight);
    TPopupForm *GroupPopup() const;
    void ReportOwnPopupState();
    QString GroupCaption() const;
    TMenuItem *FindGroupItem(int *index = nullptr, int *count = nullptr) const;
    TMenuItem *CreateHighlightItem(QObject *owner);
    /// Caption, component name and click handler of this marker's item.
    void NameHighlightItem(TMenuItem *item, QObject *owner);
    void RetitleMenuItem(const QString &oldTitle);
    void StepTo(int offset);

    QImage RingedCapture(float strength, bool bright) const;
    /// The picture, drawn at the first asking once the dim one exists.
    const QImage &DrawnOnce(QImage &picture, float strength, bool bright) const;

    QImage FDimBitmap;
    mutable QImage FBrightBitmap;
    mutable QImage FMediumBitmap;
    float FDimStrength = 0;
    float FBrightStrength = 0;
    float FMediumStrength = 0;
    QColor FMarkerColor;
    THighlightType FHighlightType = htOptions;
    bool FLit = false;
    TPopupForm *FPopup = nullptr;
    QString FTitle;
    QString FCaptionText;
    QString FNameStem;
    QPointer<TMainMenu> FLinkedMenu;
    bool FBitmapsReady = false;
    bool FCreatePopup = true;
    bool FPinned = false;
    QPointer<TRadioPanel> FRadioPanel;
    bool FPopupActive = false;
    /// Where the pointer really is, which a menu's pointer grab hides from the
    /// enter and leave events.
    bool FPointerInside = false;
    QBasicTimer FLeaveTimer;
    bool FReportedShown = false;
    bool FReportedPinned = false;
};
