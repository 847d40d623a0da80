#pragma once

#include "SetupCtrls.h"
#include "tbutton.h"

#include <QMainWindow>

class QListWidget;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TMenuItem;

// The setup screen of the DQ-4400-AI, a made-up four-channel analogue-input
// card: its input range is set by jumpers, its trimmers are calibrated
// against live readings. Built from the component set as another card
// maker's screen would be.
class TAnalogForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TAnalogForm(QWidget *parent = nullptr);
    ~TAnalogForm() override;
    Q_DISABLE_COPY_MOVE(TAnalogForm)

    TBoardImage *Board = nullptr;
    TRadioPanel *RangePanel = nullptr;
    TRadioPanel *AddressPanel = nullptr;
    TEdit *AddressEdit = nullptr;
    TComboBox *IRQBox = nullptr;
    TRadioPanel *ConnectorPanel = nullptr;
    TRadioPanel *CalibPanel = nullptr;
    TButton *CalibButton = nullptr;
    QListWidget *CalibList = nullptr;
    TLabel *CalibAdvice = nullptr;
    TCheckBox *CardAnswers = nullptr;
    TMainMenu *Menu = nullptr;
    TSetupSupporter *Supporter = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateBoard();
    void CreateRangePanel();
    void CreateAddressPanel();
    void CreateConnectorPanel();
    void CreateCalibPanel();
    void CreateMenu();
    void CreateSupporter();
    TBoardHighlight *AddMarker(const QRect &bounds, THighlightType type, const QString &title, TRadioPanel *panel);
    TRadioPanel *AddPanel(const QString &name, const QRect &bounds, const QStringList &lines);

    QString CardString(QObject *sender, qint32 cardIndex);
    QString CalibString(QObject *sender, quint8 channel, bool &itsAllBad);
    void StartClick(QObject *sender);
    void StopClick(QObject *sender);

    int FPass = 0;
};
