#pragma once

#include "SetupAdvisor.h"
#include "SetupCtrls.h"

#include <QMainWindow>

// The setup screen of a made-up 16-relay output card: its base address is set
// in 16-port steps (000-3F0) by switches, its interrupt level by a jumper.
class RelayForm : public QMainWindow
{
public:
    explicit RelayForm(QWidget *parent = nullptr);
    ~RelayForm() override;
    Q_DISABLE_COPY_MOVE(RelayForm)

    TBoardImage *Board = nullptr;
    TRadioPanel *AddressPanel = nullptr;
    TEdit *AddressEdit = nullptr;
    TComboBox *IRQBox = nullptr;
    TMainMenu *Menu = nullptr;
    TMenuItem *HelpItem = nullptr;
    TMenuItem *SupportItem = nullptr;
    TSetupSupporter *Supporter = nullptr;

    /// The hints the popup's status bar follows.
    QString AddressHint() const;
    QString InterruptHint() const;

private:
    void CreateAddressPanel();
    void CreateMenu();

    std::shared_ptr<ConflictHints> FHints = std::make_shared<ConflictHints>();
};
