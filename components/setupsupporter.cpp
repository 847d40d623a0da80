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

#include <QLabel>
#include <QMainWindow>
#include <QTimerEvent>

#include <algorithm>

namespace {

constexpr int TimerPeriodMs = 100;

// The driver's count is taken with care: a broken library may answer two
// billion, and asking for each card would freeze the program. No machine holds
// more cards than this.
constexpr qint32 MaxListedCards = 256;

// Modeless and in front.
void ShowInFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

TSetupSupporter::TSetupSupporter(QObject *owner)
    : QObject(owner)
{
}

TSetupSupporter::~TSetupSupporter()
{
    Running = false;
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

    HelpPending = true;
    UpdateTimer();
}

void TSetupSupporter::BuildHeaderLabel(QWidget *mainWindow)
{
    // The main window's controls live in its client area.
    auto *asMainWindow = qobject_cast<QMainWindow *>(mainWindow);
    QWidget *client = asMainWindow && asMainWindow->centralWidget() ? asMainWindow->centralWidget() : mainWindow;

    auto *label = new QLabel(client);
    label->setObjectName(QStringLiteral("HeaderLabel"));
    label->setFont(QFont(QStringLiteral("Tahoma"), 18, QFont::Bold));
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
    FHelpForm->SetDocument(THelpForm::InstructionsRtf(FCompanyName, FCardName, FbSeries, FMultiPort,
                                                      bool(OnGetCardString)));
}

void TSetupSupporter::BuildTechWindow(QWidget *mainWindow)
{
    FTechForm = new TTechForm(mainWindow);
    const QString text =
        QStringLiteral("There are several ways to get technical support. First and fastest is to skim the relevant "
                       "sections of the manual. However, some questions require personal assistance, and ")
        + FCompanyName + QStringLiteral(" stands ready to provide that help. You can call us ") + FCallHow
        + QStringLiteral(" for any of your product questions.\r\n\r\n"
                         "In order to provide the best and fastest support possible, we ask that you be at your "
                         "computer when you call, and have the ")
        + FCompanyName + QStringLiteral(" product manual and Software Master CD at hand.");
    FTechForm->TechMemo->SetLines(text.split(QStringLiteral("\r\n")));
    FTechForm->CloseButton->OnClick = [this](QObject *sender) { CloseButtonClick(sender); };
}

void TSetupSupporter::InsertDisplayPCIItem(QWidget *mainWindow)
{
    const auto *menu = mainWindow->findChild<TMainMenu *>(QString(), Qt::FindDirectChildrenOnly);
    if (!menu)
        return;
    TMenuItem *bar = menu->Items();
    for (int i = 0; i < bar->Count(); ++i) {
        TMenuItem *fileItem = bar->Items(i);
        if (fileItem->Caption() != QLatin1String("&File"))
            continue;
        auto *item = new TMenuItem(fileItem);
        item->setObjectName(QStringLiteral("DisplayPCI"));
        item->SetCaption(QStringLiteral("Display ") + FCardName + QStringLiteral(" Cards Installed"));
        item->OnClick = [this](QObject *sender) { DisplayPCIClick(sender); };
        fileItem->Insert(0, item);
        return;
    }
}

void TSetupSupporter::BuildPCIWindow(QWidget *mainWindow)
{
    FPCIForm = new TPCIForm(mainWindow);
    FPCIForm->setWindowTitle(FCardName + QStringLiteral(" Cards installed"));
    FPCIForm->CloseButton->OnClick = [this](QObject *sender) { CloseButtonClick(sender); };
    // On screen from the build on.
    FPCIForm->show();
}

bool TSetupSupporter::ListInstalledCards()
{
    LLQLDEVDRV::LoadDriverLibrary();
    const qint32 count = LLQLDEVDRV::DriverReady() ? std::min(LLQLDEVDRV::GetNumCards(), MaxListedCards) : 0;
    QStringList lines;
    for (qint32 cardIndex = 0; cardIndex < count; ++cardIndex) {
        const QString line = OnGetCardString(this, cardIndex);
        if (!line.isEmpty())
            lines << line;
    }
    const bool found = !lines.isEmpty();
    FPCIForm->PCIMemo->SetLines(found ? lines : QStringList{QStringLiteral("No Card Found")});
    return found;
}

void TSetupSupporter::SetHeaderText(bool found)
{
    QString text;
    if (found)
        text = FCardName + (FbSeries ? QStringLiteral(" Series") : QString()) + QStringLiteral(" Settings Program");
    else
        text = QStringLiteral("No ") + FCardName + (FbSeries ? QStringLiteral(" Series Card") : QString())
               + QStringLiteral(" Found");
    FHeaderLabel->setText(text);
}

void TSetupSupporter::UpdateTimer()
{
    if (FTimerId) {
        killTimer(FTimerId);
        FTimerId = 0;
    }
    if (!Running && !HelpPending)
        return;
    FTimerId = StartSystemTimer(TimerPeriodMs);
    if (!FTimerId)
        throw EOutOfResources("Not enough timers available");
}

int TSetupSupporter::StartSystemTimer(int intervalMs)
{
    return startTimer(intervalMs);
}

void TSetupSupporter::timerEvent(QTimerEvent *)
{
    // A failing tick is reported and the message loop goes on.
    try {
        TimerTick();
    } catch (...) {
        TApplication::HandleException(this);
    }
}

void TSetupSupporter::TimerTick()
{
    if (HelpPending) {
        if (FHelpForm)
            ShowInFront(FHelpForm);
        HelpPending = false;
        UpdateTimer();
    }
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
