#include "setupsupporter.h"

#include "anchors.h"
#include "component.h"
#include "exceptions.h"
#include "helpform.h"
#include "llqldevdrv.h"
#include "pciform.h"
#include "tapplication.h"
#include "tbutton.h"
#include "techform.h"
#include "tmainmenu.h"
#include "tmemo.h"
#include "tmenuitem.h"
#include "windowsystem.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QTimerEvent>

#include <stdexcept>

#include <algorithm>

namespace {

constexpr int TimerPeriodMs = 100;
// Entry numbers fit in a byte.
constexpr int MaxCalibEntries = 256;

using namespace MessageBoxFlags;

// The driver's count is taken with care: a broken library may answer two
// billion, and asking for each card would freeze the program. No machine holds
// more cards than this.
constexpr qint32 MaxListedCards = 256;

} // namespace

TSetupSupporter::TSetupSupporter(QObject *owner)
    : QObject(owner)
{
}

TSetupSupporter::~TSetupSupporter()
{
    FRunning = false;
    if (FTimerId)
        killTimer(FTimerId);
}

void TSetupSupporter::SetOnBeginCalib(TNotifyEvent handler)
{
    FOnBeginCalib = std::move(handler);
    UpdateTimer();
}

QLabel *TSetupSupporter::HeaderLabel() const
{
    return FHeaderLabel;
}

TPCIForm *TSetupSupporter::PCIForm() const
{
    return FPCIForm;
}

THelpForm *TSetupSupporter::HelpForm() const
{
    return FHelpForm;
}

TTechForm *TSetupSupporter::TechForm() const
{
    return FTechForm;
}

void TSetupSupporter::AppIdle(QObject *, bool &)
{
    // First, so that the build runs once even if it fails.
    if (TApplication *application = TApplication::Instance())
        application->SetOnIdle(nullptr);
    BuildSupportWindows();
}

QWidget *TSetupSupporter::MainWindow() const
{
    if (const TApplication *application = TApplication::Instance()) {
        if (QWidget *mainForm = application->MainForm())
            return mainForm;
    }
    auto *owner = qobject_cast<QWidget *>(parent());
    return owner ? owner->window() : nullptr;
}

void TSetupSupporter::BuildSupportWindows()
{
    if (FBuilt || Component::Designing(this))
        return;
    QWidget *mainWindow = MainWindow();
    if (!mainWindow)
        return;
    FBuilt = true;
    FCardName = FUseCardNameB ? FCardNameB : FCardNameA;

    BuildHeaderLabel(mainWindow);
    BuildHelpWindow(mainWindow);
    BuildTechWindow(mainWindow);
    bool found = true;
    if (OnGetCardString) {
        InsertDisplayPCIItem(mainWindow);
        BuildPCIWindow(mainWindow);
        found = ListInstalledCards();
    }
    SetHeaderText(found);

    FHelpPending = true;
    UpdateTimer();
}

void TSetupSupporter::BuildHeaderLabel(QWidget *mainWindow)
{
    QWidget *client = ClientArea(mainWindow);
    auto *label = new QLabel(client);
    label->setObjectName(QStringLiteral("HeaderLabel"));
    // 18 points at 96 dots per inch.
    label->setFont(UiFont(QStringLiteral("Tahoma"), 24, QFont::Bold));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A caption over the board: the markers under it still get the mouse.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setGeometry(0, 0, client->width(), label->fontMetrics().height());
    Anchors::Set(label, akLeft | akTop | akRight);
    label->show();
    FHeaderLabel = label;
}

void TSetupSupporter::BuildHelpWindow(QWidget *mainWindow)
{
    FHelpForm = new THelpForm(mainWindow);
    FHelpForm->SetDocument(
        THelpForm::InstructionsRtf(FCompanyName, FCardName, FbSeries, FMultiPort, bool(OnGetCardString)));
    // While the timer runs, not before it starts.
    QTimer::singleShot(0, FHelpForm, &THelpForm::PrepareShowing);
}

void TSetupSupporter::BuildTechWindow(QWidget *mainWindow)
{
    FTechForm = new TTechForm(mainWindow);
    const QString reachUs =
        tr("There are several ways to get technical support. First and fastest is to skim the relevant sections of "
           "the manual. However, some questions require personal assistance, and %1 stands ready to provide that "
           "help. You can call us %2 for any of your product questions.")
            .arg(FCompanyName, FCallHow);
    const QString beReady =
        tr("In order to provide the best and fastest support possible, we ask that you be at your computer when you "
           "call, and have the %1 product manual and Software Master CD at hand.")
            .arg(FCompanyName);
    FTechForm->TechMemo->SetLines({reachUs, QString(), beReady});
    FTechForm->CloseButton->OnClick = Bind(this, &TSetupSupporter::CloseButtonClick);
}

void TSetupSupporter::InsertDisplayPCIItem(QWidget *mainWindow)
{
    const auto *menu = mainWindow->findChild<TMainMenu *>(QString(), Qt::FindDirectChildrenOnly);
    if (!menu)
        return;
    TMenuItem *bar = menu->Items();
    for (int i = 0; i < bar->Count(); ++i) {
        TMenuItem *fileItem = bar->Items(i);
        if (fileItem->Caption() != tr("&File"))
            continue;
        auto *item = new TMenuItem(fileItem);
        item->setObjectName(QStringLiteral("DisplayPCI"));
        item->SetCaption(tr("Display %1 Cards Installed").arg(FCardName));
        item->OnClick = Bind(this, &TSetupSupporter::DisplayPCIClick);
        fileItem->Insert(0, item);
        return;
    }
}

void TSetupSupporter::BuildPCIWindow(QWidget *mainWindow)
{
    FPCIForm = new TPCIForm(mainWindow);
    FPCIForm->setWindowTitle(tr("%1 Cards installed").arg(FCardName));
    FPCIForm->CloseButton->OnClick = Bind(this, &TSetupSupporter::CloseButtonClick);
    // On screen from the build on.
    FPCIForm->show();
}

bool TSetupSupporter::ListInstalledCards()
{
    LLQLDEVDRV::LoadDriverLibrary();
    const qint32 count = LLQLDEVDRV::DriverReady() ? std::min(LLQLDEVDRV::GetNumCards(), MaxListedCards) : 0;
    TMemo *memo = FPCIForm->PCIMemo;
    if (count > 0)
        memo->clear();
    // Line by line, so the lines before a failing card stay in the memo.
    bool found = false;
    for (qint32 cardIndex = 0; cardIndex < count; ++cardIndex) {
        const QString line = OnGetCardString(this, cardIndex);
        if (line.isEmpty())
            continue;
        memo->appendPlainText(line);
        found = true;
    }
    if (!found)
        memo->SetLines({tr("No Card Found")});
    return found;
}

void TSetupSupporter::SetHeaderText(bool found)
{
    QString text;
    if (found)
        text = FbSeries ? tr("%1 Series Settings Program") : tr("%1 Settings Program");
    else
        text = FbSeries ? tr("No %1 Series Card Found") : tr("No %1 Found");
    text = text.arg(FCardName);
    FHeaderLabel->setText(text);
}

void TSetupSupporter::UpdateTimer()
{
    if (FTimerId) {
        killTimer(FTimerId);
        FTimerId = 0;
    }
    if (!FRunning && !FHelpPending)
        return;
    FTimerId = StartSystemTimer(TimerPeriodMs);
    if (!FTimerId)
        throw EOutOfResources("Not enough timers available");
}

int TSetupSupporter::StartSystemTimer(int intervalMs)
{
    // The system's window timers never fire before their period; Qt's coarse
    // default may, by up to 5 %, which cut a pass's wait after a box short.
    return startTimer(intervalMs, Qt::PreciseTimer);
}

void TSetupSupporter::timerEvent(QTimerEvent *)
{
    // A box or a handler's own event loop lets timer events through; a pass
    // must not start inside the one before it.
    if (FInTick)
        return;
    FInTick = true;
    // A failing tick is reported and the message loop goes on.
    try {
        TimerTick();
    } catch (...) {
        TApplication::HandleException(this);
    }
    FInTick = false;
}

void TSetupSupporter::TimerTick()
{
    if (FHelpPending) {
        if (FHelpForm)
            ShowInFront(FHelpForm);
        FHelpPending = false;
        UpdateTimer();
    } else if (FRunning) {
        CalibrationPass();
    }
}

void TSetupSupporter::SetRunning(bool value)
{
    if (value == FRunning)
        return;
    FRunning = value;
    UpdateTimer();
}

int TSetupSupporter::AddCalibEntry(const TCalibEntry &entry)
{
    if (FCalibEntries.size() >= MaxCalibEntries)
        throw EComponentError("Too many calibration entries: at most 256 can be added.");
    FCalibEntries.append(entry);
    return int(FCalibEntries.size()) - 1;
}

void TSetupSupporter::StartCalibration()
{
    if (FChangeButtons)
        GiveRunButtons(OnStopButtonClick, tr("Stop"));
    SetRunning(true);
}

void TSetupSupporter::StopCalibration()
{
    if (FChangeButtons)
        GiveRunButtons(OnStartButtonClick, tr("Start"));
    SetRunning(false);
}

void TSetupSupporter::GiveRunButtons(const TNotifyEvent &onClick, const QString &caption)
{
    // By index: a handler may add entries while we go.
    for (qsizetype i = 0; i < FCalibEntries.size(); ++i) {
        if (TButton *button = FCalibEntries[i].RunButton()) {
            button->OnClick = onClick;
            button->setText(caption);
        }
    }
}

void TSetupSupporter::ShowChannelLine(quint8 channel, const QString &text)
{
    const QString line = tr("Channel %1").arg(int(channel)) + QLatin1Char('\t') + text;
    for (qsizetype i = 0; i < FCalibEntries.size(); ++i) {
        QListWidget *list = FCalibEntries[i].ChannelList();
        QListWidgetItem *item = list ? list->item(channel) : nullptr;
        if (!item)
            throw std::out_of_range(
                QStringLiteral("The channel list of calibration entry %1 has no line for channel %2.")
                    .arg(i)
                    .arg(channel)
                    .toStdString());
        item->setText(line);
    }
}

void TSetupSupporter::CalibrationPass()
{
    // Copies: a handler may reassign its own event.
    if (const TNotifyEvent beginCalib = FOnBeginCalib)
        beginCalib(this);
    const TCalibEvent getCalibString = OnGetCalibString;
    if (!getCalibString) {
        // Stopped first: the box would let the timer's ticks through.
        SetRunning(false);
        TApplication::MessageBox(tr("Error: calibration begun, but OnGetCalibString isn't assigned."),
                                 tr("OnGetCalibString Not Assigned"),
                                 MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST);
        StopCalibration();
        return;
    }
    for (qsizetype i = 0; i < FCalibEntries.size(); ++i) {
        if (QWidget *control = FCalibEntries[i].HideControl())
            control->hide();
    }
    // One flag for the whole pass: any usable channel clears it.
    bool itsAllBad = true;
    const int channels = FChannels;
    for (int channel = 0; channel < channels; ++channel)
        ShowChannelLine(quint8(channel), getCalibString(this, quint8(channel), itsAllBad));
    // No channel read, nothing to judge.
    if (itsAllBad && channels > 0)
        ReportTotalFailure();
}

void TSetupSupporter::ReportTotalFailure()
{
    // Stopped while the box is open; Retry starts a fresh period once it closes.
    SetRunning(false);
    const int answer = TApplication::MessageBox(
        tr("Total A/D failure. The card may not be installed, or it may be installed at a different base address."),
        tr("Total A/D failure"),
        MB_RETRYCANCEL | MB_ICONWARNING | MB_DEFBUTTON2 | MB_SETFOREGROUND | MB_TOPMOST);
    if (answer == IDRETRY)
        SetRunning(true);
    else
        StopCalibration();
}

void TSetupSupporter::CloseButtonClick(QObject *sender)
{
    const auto *control = qobject_cast<QWidget *>(sender);
    if (QWidget *window = control ? control->parentWidget() : nullptr)
        window->hide();
}

void TSetupSupporter::DisplayPCIClick(QObject *)
{
    if (FPCIForm)
        ShowInFront(FPCIForm);
}
