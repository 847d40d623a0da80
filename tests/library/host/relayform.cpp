/*
 * Assembles a card setup screen from the library's controls and ties it to the conflict hints and
 * the supporter. The constructor creates the board first, then the address panel, the marker that
 * shows that panel, the menu and last the supporter. The status bar hints and the two public hint
 * functions ask the same hints object with the same address mask, so a caller can read the text
 * for the current input without opening the popup.
 */
#include "relayform.h"

#include <QMenuBar>

namespace {

// Address bits 4 to 9: a block of 16 ports.
const quint32 DecodedAddressBits = 0x3F0;

} // namespace

RelayForm::RelayForm(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("RL-16 Setup"));
    setCentralWidget(new QWidget(this));
    resize(640, 480);

    Board = new TBoardImage(centralWidget());
    QImage card(400, 300, QImage::Format_RGB32);
    card.fill(Qt::darkGreen);
    TPicture picture;
    picture.SetImage(card);
    Board->SetPicture(&picture);

    // Needs centralWidget, set above, and must run before SetRadioPanel below takes the panel it
    // creates.
    CreateAddressPanel();
    auto *marker = new TBoardHighlight(Board);
    marker->setGeometry(40, 40, 60, 30);
    marker->SetHighlightType(htSettings);
    marker->SetTitle(QStringLiteral("&Base Address"));
    marker->SetRadioPanel(AddressPanel);
    Board->SetFirst(marker);

    CreateMenu();
    Supporter = new TSetupSupporter(this);
    Supporter->SetCompanyName(QStringLiteral("Example Relays"));
    Supporter->SetCardNameA(QStringLiteral("RL-16"));
    Supporter->SetCallHow(QStringLiteral("by mail"));
    Supporter->SetbSeries(false);
    TApplication::Instance()->SetOnIdle(Bind(Supporter, &TSetupSupporter::AppIdle));
}

RelayForm::~RelayForm()
{
    // Deletes the child widgets while the form's members still exist; the base class would delete
    // them only after FHints and the other members are gone.
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
}

void RelayForm::CreateAddressPanel()
{
    AddressPanel = new TRadioPanel(centralWidget());
    AddressPanel->setObjectName(QStringLiteral("AddressPanel"));
    AddressPanel->setGeometry(450, 40, 180, 70);
    AddressPanel->SetLines({QStringLiteral("Set the switches to the base address.")});
    auto *label = new TLabel(AddressPanel);
    label->setText(QStringLiteral("Address:"));
    AddressEdit = new TEdit(AddressPanel);
    AddressEdit->move(80, 8);
    // The mask leaves bit 3 out: 2F8 and 3F0 give 2F0, so the starting text is not itself the
    // start of a 16-port block.
    AddressEdit->SetText(QStringLiteral("2F8"));
    IRQBox = new TComboBox(AddressPanel);
    IRQBox->move(80, 38);
    IRQBox->SetItems({QStringLiteral("None"), QStringLiteral("IRQ5"), QStringLiteral("IRQ7")});
    IRQBox->SetItemIndex(1);
    // Each follower captures a copy of the shared pointer instead of the form, so the hints object
    // lives as long as the last of them.
    PopupHint::Follow(AddressEdit, [hints = FHints](const QString &text) {
        return hints->TypedAddressHint(text, DecodedAddressBits);
    });
    PopupHint::Follow(IRQBox, [hints = FHints](const QString &item) { return hints->ChosenInterruptHint(item); });
}

void RelayForm::CreateMenu()
{
    Menu = new TMainMenu(this);
    Menu->AttachTo(menuBar());
    auto *help = new TMenuItem(this);
    help->SetCaption(QStringLiteral("&Help"));
    Menu->Items()->Add(help);
    HelpItem = new TMenuItem(this);
    HelpItem->SetCaption(QStringLiteral("&How to use this program"));
    // Supporter is still null when this runs; the handler reads the member at the click, when the
    // constructor has long set it.
    HelpItem->OnClick = [this](QObject *) { ShowInFront(Supporter->HelpForm()); };
    help->Add(HelpItem);
    SupportItem = new TMenuItem(this);
    SupportItem->SetCaption(QStringLiteral("&Technical Support"));
    SupportItem->OnClick = [this](QObject *) { ShowInFront(Supporter->TechForm()); };
    help->Add(SupportItem);
    Board->SetMenu(Menu);
}

QString RelayForm::AddressHint() const
{
    return FHints->TypedAddressHint(AddressEdit->Text(), DecodedAddressBits);
}

QString RelayForm::InterruptHint() const
{
    return FHints->ChosenInterruptHint(IRQBox->Text());
}
