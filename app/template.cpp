#include "template.h"

#include "boardimage.h"
#include "component.h"
#include "tmainmenu.h"
#include "tmenuitem.h"
#include "windowsystem.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

TMainForm *MainForm = nullptr;

// The resources live in a static library, which the linker would drop unasked.
void InitProgramResources()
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
    InitProgramResources();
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
    // Drawn without a window (a grab), the board asks for the photograph itself.
    BoardImage1->installEventFilter(this);
    Component::SetLoading(this, false);
    FormCreate(this);
}

void TMainForm::SetWindowProperties()
{
    setWindowTitle(tr("Setup"));
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setAutoFillBackground(true);
    QPalette colours = client->palette();
    colours.setColor(QPalette::Window, Qt::white);
    client->setPalette(colours);
    setCentralWidget(client);

    // 8 points at 96 dots per inch.
    setFont(UiFont(QStringLiteral("MS Sans Serif"), 11));

    // Centred on the screen at its normal size, then opened maximised.
    ApplyNormalBounds();
    setWindowState(Qt::WindowMaximized);
    // Maximised, the first frame is at most the screen's free area.
    if (const QScreen *shownOn = screen())
        FFirstFrame.Start(this, shownOn->availableGeometry().size());
}

// The normal size is the outer frame's, centred on the whole screen.
QRect TMainForm::NormalBounds() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect display = screen ? screen->geometry() : QRect(QPoint(), NormalSize);
    return QRect(display.x() + (display.width() - NormalSize.width()) / 2,
                 display.y() + (display.height() - NormalSize.height()) / 2, NormalSize.width(),
                 NormalSize.height());
}

void TMainForm::ApplyNormalBounds()
{
    const QRect bounds = NormalBounds();
    resize(bounds.size() - (frameGeometry().size() - size()));
    move(bounds.topLeft());
}

// Opened maximised, the window gets its normal bounds with the real frame
// when it first leaves that state: the window manager tells the frame only
// then, and restores its own idea of the bounds first, in either order.
void TMainForm::FollowNormalBounds()
{
    const Qt::WindowStates sized = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
    if (FNormalBoundsTries == 0 || (windowState() & sized))
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen && frameGeometry() == screen->availableGeometry())
        return;
    if (frameGeometry().size() == NormalSize) {
        FNormalBoundsTries = 0;
        return;
    }
    --FNormalBoundsTries;
    QTimer::singleShot(0, this, &TMainForm::ApplyNormalBounds);
}

void TMainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        FollowNormalBounds();
}

void TMainForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FollowNormalBounds();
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
    File1 = AddMenuItem(bar, QStringLiteral("File1"), tr("&File"));
    PrintJumperSheet1 =
        AddMenuItem(File1, QStringLiteral("PrintJumperSheet1"), tr("&Print Jumper Sheet..."));
    PrintJumperSheet1->Action()->setShortcut(QKeySequence::Print);
    PrintJumperSheet1->OnClick = Bind(this, &TMainForm::PrintJumperSheet1Click);
    SaveJumperSheet1 =
        AddMenuItem(File1, QStringLiteral("SaveJumperSheet1"), tr("&Save Jumper Sheet as PDF..."));
    SaveJumperSheet1->OnClick = Bind(this, &TMainForm::SaveJumperSheet1Click);
    N1 = AddMenuItem(File1, QStringLiteral("N1"), QStringLiteral("-"));
    Exit2 = AddMenuItem(File1, QStringLiteral("Exit2"), tr("E&xit"));
    Exit2->OnClick = Bind(this, &TMainForm::Exit2Click);
    Help1 = AddMenuItem(bar, QStringLiteral("Help1"), tr("&Help"));
    Howtousethisprogram1 =
        AddMenuItem(Help1, QStringLiteral("Howtousethisprogram1"), tr("H&ow to use this program"));
    Howtousethisprogram1->OnClick = Bind(this, &TMainForm::Howtousethisprogram1Click);
    TechnicalSupport1 = AddMenuItem(Help1, QStringLiteral("TechnicalSupport1"), tr("&Technical Support"));
    TechnicalSupport1->OnClick = Bind(this, &TMainForm::TechnicalSupport1Click);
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

bool TMainForm::event(QEvent *event)
{
    // The window exists from the first show on, and is exposed before
    // anything in it is drawn.
    if (event->type() == QEvent::Show && FPhotograph.valid() && windowHandle())
        windowHandle()->installEventFilter(this);
    return QMainWindow::event(event);
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (FPhotograph.valid() && DrawsBoardFirst(watched, event))
        ShowPhotograph();
    return QMainWindow::eventFilter(watched, event);
}
