#pragma once

#include "calibentry.h"
#include "events.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QTimerEvent;
class THelpForm;
class TPCIForm;
class TTechForm;

/// Builds what every card-setup utility shares (a header line on the main
/// window, the Help, Technical Support and installed-cards windows) on the
/// first idle pass, and runs the 100 ms timer that opens the Help window
/// shortly after start-up.
///
/// The same timer drives a calibration run for hosts that read a card's
/// channels: while Running, every tick calls OnBeginCalib, asks
/// OnGetCalibString for channels 0 to Channels - 1 and writes each answer as
/// "Channel n<TAB>text" into line n of every entry's list.
/// - A host registers its controls with AddCalibEntry(TCalibEntry(...)), which
///   answers the entry's number (0 to 255) and throws EComponentError once 256
///   entries exist, adding nothing.
/// - StartCalibration() begins a run: with ChangeButtons the run buttons get
///   OnStopButtonClick and the caption "Stop", then SetRunning(true).
///   StopCalibration() is its counterpart ("Start", OnStartButtonClick). With
///   ChangeButtons false neither touches the buttons.
/// - The lists are QListWidgets that already hold a line for every channel;
///   lines are replaced through item(n), and the TAB shows as spacing up to the
///   next tab stop. A missing line throws std::out_of_range naming the channel,
///   which ends the pass; the timer's guard reports it and the run goes on.
/// - With Channels 0 a pass reads nothing, so there is nothing to judge: no
///   failure box, and the run goes on calling OnBeginCalib.
/// - No tick starts while an earlier one is still inside a message box or a
///   handler's own event loop.
class TSetupSupporter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString CompanyName READ CompanyName WRITE SetCompanyName)
    Q_PROPERTY(QString CardNameA READ CardNameA WRITE SetCardNameA)
    Q_PROPERTY(QString CardNameB READ CardNameB WRITE SetCardNameB)
    Q_PROPERTY(bool UseCardNameB READ UseCardNameB WRITE SetUseCardNameB)
    Q_PROPERTY(QString CallHow READ CallHow WRITE SetCallHow)
    Q_PROPERTY(bool MultiPort READ MultiPort WRITE SetMultiPort)
    Q_PROPERTY(quint8 Channels READ Channels WRITE SetChannels)
    Q_PROPERTY(bool ChangeButtons READ ChangeButtons WRITE SetChangeButtons)
    Q_PROPERTY(bool bSeries READ bSeries WRITE SetbSeries)

public:
    using TPCIEvent = std::function<QString(QObject *sender, qint32 cardIndex)>;
    using TCalibEvent = std::function<QString(QObject *sender, quint8 channel, bool &itsAllBad)>;

    explicit TSetupSupporter(QObject *owner);
    ~TSetupSupporter() override;
    Q_DISABLE_COPY_MOVE(TSetupSupporter)

    QString CompanyName() const { return FCompanyName; }
    void SetCompanyName(const QString &value) { FCompanyName = value; }
    QString CardNameA() const { return FCardNameA; }
    void SetCardNameA(const QString &value) { FCardNameA = value; }
    QString CardNameB() const { return FCardNameB; }
    void SetCardNameB(const QString &value) { FCardNameB = value; }
    bool UseCardNameB() const { return FUseCardNameB; }
    void SetUseCardNameB(bool value) { FUseCardNameB = value; }
    QString CallHow() const { return FCallHow; }
    void SetCallHow(const QString &value) { FCallHow = value; }
    bool MultiPort() const { return FMultiPort; }
    void SetMultiPort(bool value) { FMultiPort = value; }
    quint8 Channels() const { return FChannels; }
    void SetChannels(quint8 value) { FChannels = value; }
    bool ChangeButtons() const { return FChangeButtons; }
    void SetChangeButtons(bool value) { FChangeButtons = value; }
    /// The card names a family: " Series" follows the card name in the header
    /// line and the Help text. On by default; clear it for a single card.
    bool bSeries() const { return FbSeries; }
    void SetbSeries(bool value) { FbSeries = value; }

    const TNotifyEvent &OnBeginCalib() const { return FOnBeginCalib; }
    /// Also re-arms the timer, so the next pass comes a full period later.
    void SetOnBeginCalib(TNotifyEvent handler);
    TPCIEvent OnGetCardString;
    TCalibEvent OnGetCalibString;
    TNotifyEvent OnStopButtonClick;
    TNotifyEvent OnStartButtonClick;

    /// The card name of the build: CardNameB or CardNameA, taken when it starts.
    QString CardName() const { return FCardName; }

    /// What the build made; empty before it (PCIForm also without OnGetCardString).
    QLabel *HeaderLabel() const;
    TPCIForm *PCIForm() const;
    THelpForm *HelpForm() const;
    TTechForm *TechForm() const;

    /// The application's idle handler until the build is done.
    void AppIdle(QObject *sender, bool &done);
    void BuildSupportWindows();
    /// Runs the timer while the Help window is pending or a calibration runs.
    void UpdateTimer();

    bool Running() const { return FRunning; }
    void SetRunning(bool value);
    int AddCalibEntry(const TCalibEntry &entry);
    const QList<TCalibEntry> &CalibEntries() const { return FCalibEntries; }
    void StartCalibration();
    void StopCalibration();
    /// Replaces line `channel` of every entry's list.
    void ShowChannelLine(quint8 channel, const QString &text);

    void CloseButtonClick(QObject *sender);
    void DisplayPCIClick(QObject *sender);

protected:
    void timerEvent(QTimerEvent *event) override;
    virtual void TimerTick();
    /// Starts the system timer; answers its id, or 0 when the system refuses one.
    virtual int StartSystemTimer(int intervalMs);

private:
    QWidget *MainWindow() const;
    void BuildHeaderLabel(QWidget *mainWindow);
    void BuildHelpWindow(QWidget *mainWindow);
    void BuildTechWindow(QWidget *mainWindow);
    void InsertDisplayPCIItem(QWidget *mainWindow);
    void BuildPCIWindow(QWidget *mainWindow);
    bool ListInstalledCards();
    void SetHeaderText(bool found);
    void CalibrationPass();
    void ReportTotalFailure();
    void GiveRunButtons(const TNotifyEvent &onClick, const QString &caption);

    QString FCompanyName;
    QString FCardNameA;
    QString FCardNameB;
    bool FUseCardNameB = false;
    QString FCallHow;
    bool FMultiPort = false;
    quint8 FChannels = 8;
    bool FChangeButtons = true;
    bool FbSeries = true;

    bool FHelpPending = false;
    bool FRunning = false;
    int FTimerId = 0;
    bool FInTick = false;
    TNotifyEvent FOnBeginCalib;

    bool FBuilt = false;
    QString FCardName;
    QPointer<QLabel> FHeaderLabel;
    QPointer<TPCIForm> FPCIForm;
    QPointer<THelpForm> FHelpForm;
    QPointer<TTechForm> FTechForm;
    QList<TCalibEntry> FCalibEntries;
};
