#pragma once

#include "jumpersheet.h"
#include "tpicture.h"
#include "windowbufferwarmup.h"

#include <QMainWindow>

#include <future>
#include <optional>

class TBoardHighlight;
class TBoardImage;
class TComboBox;
class TEdit;
class TLabel;
class TMainMenu;
class TMenuItem;
class PopupHint;
class TRadioPanel;
class TSetupSupporter;

// The card's screen: the main window with its stored layout and the card's
// jumper logic.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;
    Q_DISABLE_COPY_MOVE(TMainForm)

    // Published components of the layout.
    TBoardImage *BoardImage1 = nullptr;
    TBoardHighlight *IRQBoardHighlight = nullptr;
    TBoardHighlight *IOBoardHighlight = nullptr;
    TBoardHighlight *InputBoardHighlight = nullptr;
    TBoardHighlight *Filter1BoardHighlight = nullptr;
    TBoardHighlight *Filter2BoardHighlight = nullptr;
    TBoardHighlight *BaseBoardHighlight = nullptr;
    // Published components of the layout; the other controls of the panels
    // are found by their names.
    TRadioPanel *IRQPanel = nullptr;
    TRadioPanel *Filter1Panel = nullptr;
    TRadioPanel *Filter2Panel = nullptr;
    TRadioPanel *InputPanel = nullptr;
    TRadioPanel *IOPanel = nullptr;
    TRadioPanel *BasePanel = nullptr;
    TComboBox *IRQBox = nullptr;
    TEdit *BaseEdit = nullptr;
    TLabel *BaseLabelFeedback = nullptr;
    TMainMenu *MainMenu1 = nullptr;
    TMenuItem *File1 = nullptr;
    TMenuItem *PrintJumperSheet1 = nullptr;
    TMenuItem *SaveJumperSheet1 = nullptr;
    TMenuItem *N1 = nullptr;
    TMenuItem *Exit2 = nullptr;
    TMenuItem *Help1 = nullptr;
    TMenuItem *Howtousethisprogram1 = nullptr;
    TMenuItem *TechnicalSupport1 = nullptr;
    TSetupSupporter *SetSup = nullptr;

    // Published handlers, bound by the layout.
    void IRQBoxChange(QObject *sender);
    void IRQJumperClick(QObject *sender);
    void FilterJumperClick(QObject *sender);
    void FilterCheckClick(QObject *sender);
    void FormCreate(QObject *sender);
    void Howtousethisprogram1Click(QObject *sender);
    void Exit2Click(QObject *sender);
    void TechnicalSupport1Click(QObject *sender);
    void Filter1PanelEnter(QObject *sender);
    void Filter2PanelEnter(QObject *sender);
    void IRQPanelEnter(QObject *sender);
    void BaseEditChange(QObject *sender);
    void BaseEditKeyPress(QObject *sender, QChar &key);
    void BaseJumperClick(QObject *sender);

    // The jumper sheet's commands in the File menu. Each opens its dialog
    // window-modal and returns; the dialog does the rest.
    void PrintJumperSheet1Click(QObject *sender);
    void SaveJumperSheet1Click(QObject *sender);
    // The jumper sheet of what the panels show now.
    SheetContent JumperSheetContent() const;

    // Settings entered as a user enters them in the popups: each runs the
    // handlers that typing, picking or ticking runs.
    void TypeBaseAddress(const QString &text);
    // Picks the IRQ box's item with that text; false when there is none.
    bool PickIRQLevel(const QString &item);
    // The IRQ box's first item, in the user's language.
    static QString NoIRQItem() { return tr("None"); }
    void TickFilter(int number);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateLayout();
    void SetWindowProperties();
    QRect NormalBounds() const;
    void ApplyNormalBounds();
    void FollowNormalBounds();
    void CreateBoard();
    // Waits for the photograph that `CreateBoard` set decoding and gives it to
    // the board. Left until the board is first drawn, so that the decoding
    // goes on while the window is shown and mapped.
    void ShowPhotograph();
    bool DrawsBoardFirst(QObject *watched, QEvent *event) const;
    void ResolveBoardReferences();
    void CreateSettingsPanels();
    void CreateMainMenu();
    void CreateSupporter();
    // Fills the filter tables for filters first to last and tags their controls.
    void EnterFilters(int first, int last);
    TMenuItem *AddMenuItem(TMenuItem *container, const QString &name, const QString &caption);

    std::future<TPicture::DecodedFile> FPhotograph;
    // Ends before the window goes, as a member.
    WindowBufferWarmUp FFirstFrame;
    // Corrections left until the window manager shows the normal bounds.
    int FNormalBoundsTries = 3;
    // The conflict hints in the status bars of the address and interrupt popups.
    void CreateHints();
    // The interrupt line the IRQ jumpers select; none when all are open.
    std::optional<int> JumperedIRQ() const;
    PopupHint *FIRQHint = nullptr;
    // Gives the address box the feedback as its accessible description.
    void DescribeAddressFeedback();
    // The jumper sheet's parts taken from the screen.
    SheetBlock SheetBlockOf(const TBoardHighlight *highlight, const QStringList &words) const;
    quint32 JumperedAddress() const;
    QStringList BaseAddressWords() const;
    // The conflict hints as the popups show them, for the sheet.
    QStringList AddressSheetHints(quint32 address) const;
    QStringList InterruptSheetHints(std::optional<int> line) const;
    QStringList FilterWords(const TRadioPanel *panel) const;
    void SaveJumperSheet(const QString &path);
};

// The single instance, owned by the application.
extern TMainForm *MainForm;

// Registers the program's resources (the photograph, the icons); the form does
// it as it is made, and a second call changes nothing.
void InitProgramResources();
