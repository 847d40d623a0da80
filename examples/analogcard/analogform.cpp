/*
 * Builds the setup screen of an analogue-input card and supplies simulated readings for its
 * calibration. The constructor makes the white client area first, because the board and the panels
 * are its children, then the board with its panels and markers, then the menu, and the supporter
 * last. The supporter gets card names and channel readings through the callbacks CardString and
 * CalibString. The calibration panel's button and the supporter's start event both go through
 * StartClick, so either one starts the same calibration.
 */
#include "analogform.h"

#include "boardpicture.h"
#include "conflicthints.h"
#include "tapplication.h"
#include "tcheckbox.h"
#include "tcombobox.h"
#include "tedit.h"
#include "tlabel.h"
#include "tmenuitem.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QMenuBar>

#include <cmath>
#include <memory>

namespace {

const char CardName[] = "DQ-4400-AI";
// Sets both the number of rows in CalibList and the channel count given to the supporter, so the
// two stay in step.
const int ChannelCount = 4;
const QSize FormSize(800, 600);
// The card decodes an 8-byte block: address bits 3 to 9.
const quint32 DecodedAddressBits = 0x3F8;

} // namespace

TAnalogForm::TAnalogForm(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("DQ-4400-AI Setup"));
    auto *client = new QWidget(this);
    // A plain child widget does not paint its own background by default; without this the white
    // palette below would not show.
    client->setAutoFillBackground(true);
    QPalette colours = client->palette();
    colours.setColor(QPalette::Window, Qt::white);
    client->setPalette(colours);
    setCentralWidget(client);
    resize(FormSize);

    CreateBoard();
    CreateMenu();
    CreateSupporter();
}

// The controls go while the form is whole: focus changes during their
// destruction still reach the panels' handlers.
TAnalogForm::~TAnalogForm()
{
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
}

// The panel becomes a child of the central widget, so that must be set before the first call. The
// bounds are in its coordinates, not the board's.
TRadioPanel *TAnalogForm::AddPanel(const QString &name, const QRect &bounds, const QStringList &lines)
{
    auto *panel = new TRadioPanel(centralWidget());
    panel->setObjectName(name);
    panel->setGeometry(bounds);
    panel->SetLines(lines);
    return panel;
}

// The marker is a child of Board, so its bounds are in picture coordinates and the BoardParts
// rectangles can be used as they are. With Board at (160, 60), the range jumpers at (150, 196)
// appear at (310, 256) in the client area.
TBoardHighlight *TAnalogForm::AddMarker(const QRect &bounds, THighlightType type, const QString &title,
    TRadioPanel *panel)
{
    auto *marker = new TBoardHighlight(Board);
    marker->setGeometry(bounds);
    marker->SetHighlightType(type);
    marker->SetTitle(title);
    marker->SetRadioPanel(panel);
    return marker;
}

void TAnalogForm::CreateBoard()
{
    Board = new TBoardImage(centralWidget());
    Board->setObjectName(QStringLiteral("Board"));
    Board->move(160, 60);
    TPicture picture;
    picture.SetImage(BoardPicture());
    Board->SetPicture(&picture);

    // The panels come before the markers, since AddMarker hands each panel's pointer on and would
    // otherwise pass null.
    CreateRangePanel();
    CreateAddressPanel();
    CreateConnectorPanel();
    CreateCalibPanel();
    TBoardHighlight *range = AddMarker(BoardParts::RangeJumpers, htSettings, QStringLiteral("Input &Range"), RangePanel);
    AddMarker(BoardParts::AddressSwitches, htSettings, QStringLiteral("&Address and Interrupt"), AddressPanel);
    AddMarker(BoardParts::Connector, htOptions, QStringLiteral("&Connector"), ConnectorPanel);
    AddMarker(BoardParts::Trimmers, htCalibration, QStringLiteral("&Calibrate"), CalibPanel);
    Board->SetFirst(range);
}

void TAnalogForm::CreateRangePanel()
{
    RangePanel = AddPanel(QStringLiteral("RangePanel"), QRect(0, 40, 150, 90),
        {QStringLiteral("Close one jumper to choose the input range of all four channels.")});
    RangePanel->SetRadioEnabled(true);
    const QStringList ranges{QStringLiteral("-10 to 10 V"), QStringLiteral("-5 to 5 V"), QStringLiteral("0 to 10 V")};
    // The rows lie 26 pixels apart, at y = 8, 34 and 60, with each label 2 pixels lower than its
    // jumper. Only the first jumper starts closed, which selects -10 to 10 V.
    for (int i = 0; i < ranges.size(); ++i) {
        auto *jumper = new TTwoJumper(RangePanel);
        jumper->move(8, 8 + i * 26);
        jumper->SetClosed(i == 0);
        auto *label = new TLabel(RangePanel);
        label->move(50, 10 + i * 26);
        label->setText(ranges[i]);
    }
}

void TAnalogForm::CreateAddressPanel()
{
    AddressPanel = AddPanel(QStringLiteral("AddressPanel"), QRect(600, 40, 190, 70),
        {QStringLiteral("Set the switches to the base address (hexadecimal) and the interrupt level below."),
            QStringLiteral("The status bar says what else may use them.")});
    auto *addressLabel = new TLabel(AddressPanel);
    addressLabel->setGeometry(8, 10, 80, 16);
    addressLabel->setText(QStringLiteral("Base address:"));
    AddressEdit = new TEdit(AddressPanel);
    AddressEdit->setObjectName(QStringLiteral("AddressEdit"));
    AddressEdit->setGeometry(96, 8, 60, 21);
    AddressEdit->setAccessibleName(QStringLiteral("Base address (hexadecimal)"));
    // Read as hexadecimal, 0x300 has none of its low three bits set, so it is the start of an
    // 8-byte block, 0x300 to 0x307.
    AddressEdit->SetText(QStringLiteral("300"));
    auto *irqLabel = new TLabel(AddressPanel);
    irqLabel->setGeometry(8, 40, 80, 16);
    irqLabel->setText(QStringLiteral("Interrupt:"));
    IRQBox = new TComboBox(AddressPanel);
    IRQBox->setObjectName(QStringLiteral("IRQBox"));
    IRQBox->setGeometry(96, 38, 80, 21);
    IRQBox->setAccessibleName(QStringLiteral("Interrupt level"));
    IRQBox->SetItems({QStringLiteral("None"), QStringLiteral("IRQ3"), QStringLiteral("IRQ5"), QStringLiteral("IRQ7"),
        QStringLiteral("IRQ10"), QStringLiteral("IRQ11")});
    IRQBox->SetItemIndex(0);

    // The conflict advisor's hints in the popup's status bar.
    auto hints = std::make_shared<ConflictHints>();
    // Both handlers hold a copy of the shared pointer, so the hints object outlives this function
    // and lasts as long as either handler does.
    PopupHint::Follow(AddressEdit, [hints](const QString &text) { return hints->TypedAddressHint(text, DecodedAddressBits); });
    PopupHint::Follow(IRQBox, [hints](const QString &item) { return hints->ChosenInterruptHint(item); });
}

void TAnalogForm::CreateConnectorPanel()
{
    ConnectorPanel = AddPanel(QStringLiteral("ConnectorPanel"), QRect(0, 400, 194, 9),
        {QStringLiteral("The 37-pin input connector: channels 0 to 3 with their returns, and analogue ground."),
            QStringLiteral("Nothing to set here.")});
}

void TAnalogForm::CreateCalibPanel()
{
    CalibPanel = AddPanel(QStringLiteral("CalibPanel"), QRect(600, 330, 190, 150),
        {QStringLiteral("Press Start, then turn each trimmer until its channel reads 0.0000 V.")});
    CalibButton = new TButton(CalibPanel);
    CalibButton->setObjectName(QStringLiteral("CalibButton"));
    CalibButton->setGeometry(8, 8, 75, 25);
    CalibButton->setText(QStringLiteral("Start"));
    CalibButton->OnClick = Bind(this, &TAnalogForm::StartClick);
    CardAnswers = new TCheckBox(CalibPanel);
    CardAnswers->setObjectName(QStringLiteral("CardAnswers"));
    CardAnswers->setGeometry(88, 8, 102, 25);
    CardAnswers->setText(QStringLiteral("Card answers"));
    CardAnswers->setChecked(true);
    CalibList = new QListWidget(CalibPanel);
    CalibList->setObjectName(QStringLiteral("CalibList"));
    CalibList->setGeometry(8, 40, 174, 80);
    // Rows are added in channel order, so row 0 is channel 0. The tab separates the channel's name
    // from its reading.
    for (int channel = 0; channel < ChannelCount; ++channel)
        CalibList->addItem(QStringLiteral("Channel %1\tnot read").arg(channel));
    CalibAdvice = new TLabel(CalibPanel);
    CalibAdvice->setGeometry(8, 124, 174, 20);
    CalibAdvice->setText(QStringLiteral("Zero the inputs first."));
}

void TAnalogForm::CreateMenu()
{
    Menu = new TMainMenu(this);
    Menu->AttachTo(menuBar());
    // Each item is owned by the form and added to its container; the answer lets the caller attach
    // a handler or add items below it.
    auto addItem = [this](TMenuItem *container, const QString &caption) {
        auto *item = new TMenuItem(this);
        item->SetCaption(caption);
        container->Add(item);
        return item;
    };
    TMenuItem *file = addItem(Menu->Items(), QStringLiteral("&File"));
    // Leaving through the menu closes the window, so it passes through closeEvent just as the
    // window's own close button does.
    addItem(file, QStringLiteral("E&xit"))->OnClick = [this](QObject *) { close(); };
    TMenuItem *help = addItem(Menu->Items(), QStringLiteral("&Help"));
    // Supporter is still null while the menu is built. The handler captures the form and reads the
    // member only when clicked, after CreateSupporter has run.
    addItem(help, QStringLiteral("&How to use this program"))->OnClick = [this](QObject *) {
        if (Supporter->HelpForm())
            Supporter->HelpForm()->show();
    };
    // The supporter builds the Technical Support window; the host gives the way to it.
    addItem(help, QStringLiteral("&Technical Support"))->OnClick = [this](QObject *) {
        ShowInFront(Supporter->TechForm());
    };
    // Board must exist by now, which is why the constructor calls CreateBoard before CreateMenu.
    Board->SetMenu(Menu);
}

void TAnalogForm::CreateSupporter()
{
    Supporter = new TSetupSupporter(this);
    Supporter->SetCompanyName(QStringLiteral("QUENLOR"));
    Supporter->SetCardNameA(QString::fromLatin1(CardName));
    Supporter->SetCallHow(QStringLiteral("on weekdays from 8 AM to 5 PM at (555) 555-0142"));
    Supporter->SetChannels(ChannelCount);
    Supporter->OnGetCardString = [this](QObject *sender, qint32 cardIndex) { return CardString(sender, cardIndex); };
    Supporter->OnGetCalibString = [this](QObject *sender, quint8 channel, bool &itsAllBad) {
        return CalibString(sender, channel, itsAllBad);
    };
    Supporter->OnStartButtonClick = Bind(this, &TAnalogForm::StartClick);
    Supporter->OnStopButtonClick = Bind(this, &TAnalogForm::StopClick);
    // The list, button and advice label are null until CreateCalibPanel has run, so the board must
    // be built before the supporter.
    Supporter->AddCalibEntry(TCalibEntry(TCalibEntry::At(CalibList), TCalibEntry::At(CalibButton),
        TCalibEntry::At(CalibAdvice)));
    // The supporter builds its windows on the first idle pass, once this
    // window is up.
    TApplication::Instance()->SetOnIdle(Bind(Supporter, &TSetupSupporter::AppIdle));
}

// The driver counts the cards; each one is described by its place in the count.
QString TAnalogForm::CardString(QObject *, qint32 cardIndex)
{
    // The index counts from zero and the text from one: index 0 gives "DQ-4400-AI number 1".
    return QStringLiteral("%1 number %2").arg(QString::fromLatin1(CardName)).arg(cardIndex + 1);
}

// Simulated readings: a slow drift around zero, different on each channel;
// a card that does not answer gives nothing usable on any channel.
QString TAnalogForm::CalibString(QObject *, quint8 channel, bool &itsAllBad)
{
    // Only channel 0 advances the pass, so the channels read after it share one point in time of
    // the drift.
    if (channel == 0)
        ++FPass;
    // The flag is left as the caller set it; a single channel that does answer clears it below.
    if (!CardAnswers->isChecked())
        return QStringLiteral("no answer");
    itsAllBad = false;
    // The sine swings by 0.02 V, and each channel has its own phase and a fixed offset of 0.001 V
    // per channel number. On the first pass channel 0 gives 0.02 * sin(0.3), shown as "0.0059 V",
    // and channel 1 gives "0.0203 V".
    const double volts = 0.02 * std::sin(FPass * 0.3 + channel) + 0.001 * channel;
    return QStringLiteral("%1 V").arg(volts, 0, 'f', 4);
}

void TAnalogForm::StartClick(QObject *)
{
    Supporter->StartCalibration();
}

void TAnalogForm::StopClick(QObject *)
{
    Supporter->StopCalibration();
}

void TAnalogForm::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // The base class decides first, and a refused close must leave the program running. Qt by
    // itself quits only when the last window closes, so another open window would keep the program
    // alive without this call.
    if (event->isAccepted())
        QCoreApplication::quit();
}

// Compiled here, with the rest of this file, rather than on its own.
#include "moc_analogform.cpp"
