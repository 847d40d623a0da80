#include "template.h"

#include "component.h"
#include "tmainmenu.h"
#include "tmenuitem.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

TMainForm *MainForm = nullptr;

// The resources live in a static library, which the linker would drop unasked.
static void InitAssets()
{
    Q_INIT_RESOURCE(assets);
}

namespace {
const QSize NormalSize(879, 635);
} // namespace

TMainForm::TMainForm(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    InitAssets();
    CreateLayout();
}

// The controls and windows go while the form is whole: focus and state
// changes during their destruction still call the form's handlers.
TMainForm::~TMainForm()
{
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
}

void TMainForm::CreateLayout()
{
    Component::SetLoading(this, true);
    SetWindowProperties();
    CreateBoard();
    CreateSettingsPanels();
    CreateHints();
    CreateMainMenu();
    CreateSupporter();
    ResolveBoardReferences();
    Component::SetLoading(this, false);
    FormCreate(this);
}

void TMainForm::SetWindowProperties()
{
    setWindowTitle(QStringLiteral("Setup"));
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setAutoFillBackground(true);
    QPalette colours = client->palette();
    colours.setColor(QPalette::Window, Qt::white);
    client->setPalette(colours);
    setCentralWidget(client);

    // 8 points at 96 dots per inch. Where that face does not exist the
    // platform's own interface face is the closest; naming the missing one
    // would send fontconfig on a slow search at every start.
#ifdef Q_OS_WIN
    QFont font(QStringLiteral("MS Sans Serif"));
#else
    QFont font = QApplication::font();
#endif
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    setFont(font);

    // Centred on the screen at its normal size, then opened maximised.
    resize(NormalSize);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setWindowState(Qt::WindowMaximized);
}

TMenuItem *TMainForm::AddMenuItem(TMenuItem *container, const QString &name, const QString &caption)
{
    auto *item = new TMenuItem(this);
    item->setObjectName(name);
    item->SetCaption(caption);
    container->Add(item);
    return item;
}

void TMainForm::CreateMainMenu()
{
    MainMenu1 = new TMainMenu(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->AttachTo(menuBar());
    TMenuItem *bar = MainMenu1->Items();
    File1 = AddMenuItem(bar, QStringLiteral("File1"), QStringLiteral("&File"));
    Exit2 = AddMenuItem(File1, QStringLiteral("Exit2"), QStringLiteral("E&xit"));
    Exit2->OnClick = [this](QObject *sender) { Exit2Click(sender); };
    Help1 = AddMenuItem(bar, QStringLiteral("Help1"), QStringLiteral("&Help"));
    Howtousethisprogram1 = AddMenuItem(Help1, QStringLiteral("Howtousethisprogram1"), QStringLiteral("H&ow to use this program"));
    Howtousethisprogram1->OnClick = [this](QObject *sender) { Howtousethisprogram1Click(sender); };
    TechnicalSupport1 = AddMenuItem(Help1, QStringLiteral("TechnicalSupport1"), QStringLiteral("&Technical Support"));
    TechnicalSupport1->OnClick = [this](QObject *sender) { TechnicalSupport1Click(sender); };
}

void TMainForm::Exit2Click(QObject *)
{
    close();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // Closing the main window ends the program, whatever else is open.
    if (event->isAccepted())
        QCoreApplication::quit();
}
