// Drives the real main window with many random actions and checks after each
// one that what the window shows still agrees with itself. A failure prints
// the seed and the action; MONKEY_SEED=<seed> replays the same run, and
// MONKEY_ACTIONS=<n> sets how many actions it takes.
#include "boardhighlight.h"
#include "boardimage.h"
#include "component.h"
#include "helpform.h"
#include "hexaddress.h"
#include "mainformfixture.h"
#include "popupform.h"
#include "radiopanel.h"
#include "setupsupporter.h"
#include "tcheckbox.h"
#include "techform.h"
#include "tedit.h"
#include "template.h"
#include "testmain.h"
#include "tmainmenu.h"
#include "tmenuitem.h"
#include "twojumper.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMenu>
#include <QRandomGenerator>
#include <QScreen>
#include <QSet>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

namespace {

const int DefaultActionCount = 20000;
const int IRQJumperCount = 11;
const int FilterCount = 32;
// Bits 3 to 9, both included, each have a jumper, so FAddressJumpers holds seven and the jumper of
// a bit sits at index bit minus FirstAddressBit: bit 9 is at index 6.
const int FirstAddressBit = 3;
const int LastAddressBit = 9;
// The bits from FirstAddressBit to LastAddressBit, set: 8 + 16 + 32 + 64 + 128 + 256 + 512 =
// 0x3F8. It has to change together with those two constants.
const quint32 UsableAddressBits = 0x3F8;

// Set by initTestCase when it installs QuietHandler, which hands on to it whatever it does not
// drop, and installed again by cleanupTestCase.
QtMessageHandler PreviousHandler = nullptr;

// A run stuck in one action, or slowed to a crawl, would otherwise end at the
// test runner's time limit without a word: this one prints the seed and the
// last actions first, so that the run can be replayed.
class Watchdog
{
public:
    // The thread gets the limit and the seed by value, because the constructor's parameters are
    // gone soon after the thread starts.
    Watchdog(std::chrono::seconds limit, quint32 seed)
        : FThread([this, limit, seed] { Watch(limit, seed); })
    {
    }
    // Ends the wait early. The flag changes under the lock, so the thread cannot find it unset and
    // then miss the wake-up; the join keeps the members alive until the thread has stopped using
    // them.
    ~Watchdog()
    {
        {
            std::lock_guard lock(FMutex);
            FFinished = true;
        }
        FEnded.notify_one();
        FThread.join();
    }
    // The thread holds a pointer to this very object, so a copied or moved one would leave it
    // watching the wrong members.
    Q_DISABLE_COPY_MOVE(Watchdog)

    // Kept as given; written out only if the run never ends.
    void Note(int done, const QStringList &recent)
    {
        // The watching thread reads both fields when the limit passes, so they change together
        // under the lock.
        std::lock_guard lock(FMutex);
        FDone = done;
        FRecent = recent;
    }

private:
    void Watch(std::chrono::seconds limit, quint32 seed)
    {
        std::unique_lock lock(FMutex);
        // Waiting releases the lock, so Note is not held up meanwhile. The predicate makes a stray
        // wake-up go back to waiting; a false result means that the limit passed with FFinished
        // still unset, and the lock is then held for reading the notes.
        if (FEnded.wait_for(lock, limit, [this] { return FFinished; }))
            return;
        std::fprintf(stderr, "FAIL: seed %u still running after %lld s, %d actions done, the last:\n  %s\n", seed,
                     static_cast<long long>(limit.count()), FDone, qPrintable(FRecent.join(u"\n  ")));
        std::fflush(stderr);
        // Ends the process at once with a failing status, running no destructors: the main thread
        // is still in the middle of an action, and an orderly exit could hang on it too. Streams
        // need not be flushed this way, hence the flush before.
        std::_Exit(3);
    }

    std::mutex FMutex;
    std::condition_variable FEnded;
    bool FFinished = false;
    int FDone = 0;
    QStringList FRecent;
    std::thread FThread; // last: starts once the members above exist
};

// The offscreen platform warns at every raise; thousands of those would bury
// the seed and hit the test's warning limit.
void QuietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Both the type and the start of the text must match, so other warnings still reach the
    // earlier handler and count there.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    PreviousHandler(type, context, message);
}

quint32 SeedFromEnvironment()
{
    bool ok = false;
    // Base 0 takes the base from the prefix: "0x10" gives 16 and "16" gives 16 as well. An unset
    // variable or text that is no 32-bit number leaves ok false, and a fresh seed is made.
    const quint32 seed = qEnvironmentVariable("MONKEY_SEED").toUInt(&ok, 0);
    if (ok)
        return seed;
    return quint32(QDateTime::currentMSecsSinceEpoch()) ^ QRandomGenerator::system()->generate();
}

int ActionCountFromEnvironment()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("MONKEY_ACTIONS", &ok);
    // Unset, unreadable, zero and negative values fall back to the default, so a run cannot pass
    // by doing nothing.
    return ok && count > 0 ? count : DefaultActionCount;
}

// Popups and tooltips are left out of the duplicate check in CheckNoDuplicates; other window types
// count.
bool IsOrdinaryWindow(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    return type != Qt::Popup && type != Qt::ToolTip;
}

// Every item below `item`, depth first.
void CollectItems(TMenuItem *item, QList<TMenuItem *> &items)
{
    for (int i = 0; i < item->Count(); ++i) {
        // The starting item itself is not added; a caller that needs it, as CheckNoDuplicates
        // does, puts it into the list first.
        items << item->Items(i);
        CollectItems(item->Items(i), items);
    }
}

} // namespace

// Holds one main form at a time, the pointers to its controls, and the random generator. Act picks
// and performs one action and describes it in words; BrokenInvariant then compares the controls
// with each other. Both work on the form that CreateForm made last.
class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomActionsKeepTheWindowConsistent();

private:
    [[nodiscard]] bool CreateForm();
    void ResolveControls();

    // Answers 0 to bound - 1, so the bound must be above zero. The random choices of the run are
    // drawn through here, which lets the seed fix their sequence; a draw added or removed anywhere
    // shifts what an old seed does from there on.
    int Number(int bound) { return int(FRandom.bounded(bound)); }
    // Chance(5) is true for the draws 0 to 4, five in a hundred.
    bool Chance(int percent) { return Number(100) < percent; }
    template <typename T>
    T Pick(const QList<T> &list)
    {
        return list.at(Number(int(list.size())));
    }

    QString RandomText();
    QPoint RandomScreenPoint();
    QList<QWidget *> VisibleWindows() const;
    QList<QWidget *> VisibleWidgets() const;
    [[nodiscard]] bool Activate(QWidget *window);

    // One random action; answers what it did, for the failure report.
    QString Act();
    QString Hover();
    QString Leave();
    QString ClickWidget();
    QString PressKey();
    QString TypeText();
    QString Paste();
    QString ChooseMenuCommand();
    QString PressPopupButton();
    QString CloseWindow();
    QString UseSupportWindow();

    // Empty when every rule holds, else the first broken one.
    QString BrokenInvariant() const;
    QString CheckBaseAddress() const;
    QString CheckIRQ() const;
    QString CheckFilters() const;
    QString CheckMenuChecks() const;
    QString CheckNoDuplicates() const;

    quint32 FSeed = 0;
    QRandomGenerator FRandom;
    std::unique_ptr<TMainForm> FForm;
    // This list and the four after it point to controls that belong to FForm. They are stale once
    // the form is destroyed, so CreateForm has ResolveControls fill them again.
    QList<TBoardHighlight *> FHighlights;
    QList<TTwoJumper *> FAddressJumpers;
    QList<TTwoJumper *> FIRQJumpers;
    QList<TTwoJumper *> FFilterJumpers;
    QList<TCheckBox *> FFilterChecks;
    int FMessageBoxes = 0;
    int FRecreations = 0;
};

void TestMonkey::initTestCase()
{
    PreviousHandler = qInstallMessageHandler(QuietHandler);
    FSeed = SeedFromEnvironment();
    FRandom.seed(FSeed);
    // Written before the first action, so that the seed is in the output even if the run crashes.
    qInfo("Monkey seed %u (replay with MONKEY_SEED=%u)", FSeed, FSeed);
    // Never a real modal loop: every box is answered at once.
    TApplication::SetMessageBoxResponder([this](const TMessageBoxRequest &) {
        ++FMessageBoxes;
        return MessageBoxFlags::IDOK;
    });
    QVERIFY(CreateForm());
}

void TestMonkey::cleanupTestCase()
{
    // The form goes while QuietHandler is still installed, so that warnings raised during its
    // destruction are filtered as well.
    FForm.reset();
    ForgetMainForm();
    qInstallMessageHandler(PreviousHandler);
}

bool TestMonkey::CreateForm()
{
    // Destroys the old form before the new one is built. The assignment below alone would
    // construct the second form while the first still exists.
    FForm.reset();
    FForm = std::make_unique<TMainForm>();
    // Must come before the wait, whose condition walks FHighlights.
    ResolveControls();
    // The supporter builds on the first idle pass; the markers register their
    // menu items at their first paint.
    return StartMainForm(*FForm, [this] {
        if (!FForm->SetSup->HelpForm())
            return false;
        for (const TBoardHighlight *highlight : std::as_const(FHighlights)) {
            if (!highlight->BitmapsReady())
                return false;
        }
        return true;
    });
}

// Finds the controls by object name and rebuilds the lists from empty, as the old entries belong
// to a form that is gone. The position in a list stands for the number in the name. The checks use
// the entries without testing for null, so a control renamed in the form needs its new name here.
void TestMonkey::ResolveControls()
{
    FHighlights = FForm->BoardImage1->findChildren<TBoardHighlight *>();
    FAddressJumpers.clear();
    for (int bit = FirstAddressBit; bit <= LastAddressBit; ++bit)
        FAddressJumpers << FForm->findChild<TTwoJumper *>(QStringLiteral("BaseJumper%1").arg(bit));
    FIRQJumpers.clear();
    for (int i = 0; i < IRQJumperCount; ++i)
        FIRQJumpers << FForm->findChild<TTwoJumper *>(QStringLiteral("IRQ%1").arg(i));
    FFilterJumpers.clear();
    FFilterChecks.clear();
    // The two lists run in parallel: index n holds the jumper and the check box of the same
    // filter, which CheckFilters compares.
    for (int n = 0; n < FilterCount; ++n) {
        FFilterJumpers << FForm->findChild<TTwoJumper *>(QStringLiteral("FilterJumper%1").arg(n));
        FFilterChecks << FForm->findChild<TCheckBox *>(QStringLiteral("FilterCheck%1").arg(n));
    }
}

QString TestMonkey::RandomText()
{
    // Hexadecimal digits most often, then other scripts, marks, controls and
    // characters outside the basic plane.
    static const QList<QPair<char32_t, char32_t>> ranges = {
        {U'0', U'9'},     {U'A', U'F'},     {U'a', U'f'},   {U' ', U'~'},       {0xA0, 0xFF},
        {0x391, 0x3C9},   {0x410, 0x44F},   {0x5D0, 0x5EA}, {0x627, 0x64A},     {0x300, 0x36F},
        {0x4E00, 0x9FFF}, {0xFF10, 0xFF19}, {0x1, 0x1F},    {0x1F600, 0x1F64F}, {0x10000, 0x1000F},
    };
    // One text in twenty is long, 200 to 4199 units; the others have 1 to 10.
    const int length = Chance(5) ? 200 + Number(4000) : 1 + Number(10);
    QString text;
    // The size counts UTF-16 units, and a character outside the basic plane adds two, so the text
    // can end one unit longer than asked.
    while (text.size() < length) {
        // Half of the draws take one of the first three ranges outright. The other half choose
        // among all fifteen, three of which are those same ones, so about 60 in 100 characters
        // come from the digit ranges.
        const auto &range = ranges.at(Chance(50) ? Number(3) : Number(int(ranges.size())));
        // Both ends of a range belong to it, hence the + 1: '0' to '9' gives Number(10), an offset
        // of 0 to 9.
        const char32_t c = range.first + char32_t(Number(int(range.second - range.first) + 1));
        text += QString::fromUcs4(&c, 1);
    }
    return text;
}

QPoint TestMonkey::RandomScreenPoint()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {screen.x() + Number(screen.width()), screen.y() + Number(screen.height())};
}

QList<QWidget *> TestMonkey::VisibleWindows() const
{
    QList<QWidget *> windows;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget *window : all) {
        if (window->isVisible())
            windows << window;
    }
    return windows;
}

QList<QWidget *> TestMonkey::VisibleWidgets() const
{
    QList<QWidget *> widgets;
    for (QWidget *window : VisibleWindows()) {
        widgets << window;
        const QList<QWidget *> children = window->findChildren<QWidget *>();
        for (QWidget *child : children) {
            // The search for children also goes down into windows owned by this one. Comparing
            // window() leaves their widgets to their own turn, so a widget is not listed twice.
            // Empty widgets are dropped because ClickWidget needs a point inside.
            if (child->isVisible() && child->window() == window && !child->size().isEmpty())
                widgets << child;
        }
    }
    return widgets;
}

// As a window manager does before the window gets a click: a click never
// reaches a window that is not active.
bool TestMonkey::Activate(QWidget *window)
{
    if (window->windowType() == Qt::Popup || QApplication::activeWindow() == window)
        return true;
    window->activateWindow();
    // Waits up to 200 ms. On false the callers skip the click and say so in their report, which
    // does not count as a failure.
    return QTest::qWaitForWindowActive(window, 200);
}

QString TestMonkey::Act()
{
    // Twenty equal shares: clicks take five, hovering three, closing a window one, and the default
    // stands for the draw 19. A different split changes what existing seeds replay.
    switch (Number(20)) {
    case 0:
    case 1:
    case 2: return Hover();
    case 3:
    case 4: return Leave();
    case 5:
    case 6:
    case 7:
    case 8:
    case 9: return ClickWidget();
    case 10:
    case 11: return PressKey();
    case 12: return TypeText();
    case 13: return Paste();
    case 14:
    case 15: return ChooseMenuCommand();
    case 16:
    case 17: return PressPopupButton();
    case 18: return CloseWindow();
    default: return UseSupportWindow();
    }
}

QString TestMonkey::Hover()
{
    TBoardHighlight *highlight = Pick(FHighlights);
    QCursor::setPos(RandomScreenPoint());
    // The marker is told directly that the mouse came in, whatever lies under the cursor, whose
    // place on the screen is random.
    highlight->MouseEnter(0);
    return QStringLiteral("enter %1 at %2,%3")
        .arg(highlight->objectName())
        .arg(QCursor::pos().x())
        .arg(QCursor::pos().y());
}

QString TestMonkey::Leave()
{
    TBoardHighlight *highlight = Pick(FHighlights);
    QPoint place = RandomScreenPoint();
    // Often onto the marker's own popup, which pins it.
    if (highlight->Popup() && highlight->Popup()->isVisible() && Chance(40)) {
        const QRect frame = highlight->Popup()->frameGeometry();
        // The offset runs from 0 to width - 1 and height - 1, so the point lies inside the frame.
        // Frame and cursor are both in screen coordinates.
        place = frame.topLeft() + QPoint(Number(frame.width()), Number(frame.height()));
    }
    QCursor::setPos(place);
    highlight->MouseLeave(0);
    return QStringLiteral("leave %1 to %2,%3").arg(highlight->objectName()).arg(place.x()).arg(place.y());
}

QString TestMonkey::ClickWidget()
{
    const QList<QWidget *> widgets = VisibleWidgets();
    if (widgets.isEmpty())
        return QStringLiteral("click: nothing visible");
    QWidget *target = Pick(widgets);
    const QPoint at(Number(target->width()), Number(target->height()));
    // Put together before the click, which may close or destroy the target and its window.
    const QString what = QStringLiteral("click %1 (%2 in %3) at %4,%5")
                             .arg(target->objectName(), QString::fromLatin1(target->metaObject()->className()),
                                  target->window()->windowTitle())
                             .arg(at.x())
                             .arg(at.y());
    if (!Activate(target->window()))
        return what + QStringLiteral(": window not activated");
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    return what;
}

QString TestMonkey::PressKey()
{
    // A and Z stand in the list twice, which raises the odds of Ctrl+A and Ctrl+Z in a text field.
    // The modifiers below are weighted the same way: three entries in six are none.
    static const QList<Qt::Key> keys = {
        Qt::Key_0,       Qt::Key_3,      Qt::Key_8,         Qt::Key_A,      Qt::Key_F,        Qt::Key_G,
        Qt::Key_Z,       Qt::Key_Space,  Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,     Qt::Key_Right,
        Qt::Key_Home,    Qt::Key_End,    Qt::Key_Up,        Qt::Key_Down,   Qt::Key_PageDown, Qt::Key_Tab,
        Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Escape,    Qt::Key_Z,      Qt::Key_A,
    };
    static const QList<Qt::KeyboardModifiers> modifiers = {
        Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
    };
    QWidget *focus = QApplication::focusWidget();
    // Without a focused widget the key goes to the active window itself.
    QWidget *target = focus ? focus : QApplication::activeWindow();
    if (!target)
        return QStringLiteral("key: no active window");
    const Qt::Key key = Pick(keys);
    const Qt::KeyboardModifiers modifier = Pick(modifiers);
    QTest::keyClick(target, key, modifier);
    return QStringLiteral("key %1 modifiers %2 to %3").arg(key).arg(modifier.toInt()).arg(target->objectName());
}

QString TestMonkey::TypeText()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("type: no focus");
    // Typed characters come one key at a time; a lone half of a surrogate
    // pair is no key.
    QString text = RandomText().left(40);
    // Removes whole pairs too, along with a half left by the cut at 40, so a text of nothing but
    // such characters types nothing and reports 0. Paste is the way they get into a field.
    text.removeIf([](QChar c) { return c.isSurrogate(); });
    for (const QChar c : std::as_const(text)) {
        // Qt's key codes for printable ASCII equal the capital's code: 'a' is 97, its capital 65,
        // which is Qt::Key_A. Other characters have no such code and travel as the event's text.
        const Qt::Key key = c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, focus, key, QString(c), Qt::NoModifier);
    }
    return QStringLiteral("type %1 chars into %2").arg(text.size()).arg(focus->objectName());
}

QString TestMonkey::Paste()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("paste: no focus");
    const QString text = RandomText();
    // Unlike typing, this hands over the full text in one go, long ones and characters outside the
    // basic plane included.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
    return QStringLiteral("paste %1 chars into %2").arg(text.size()).arg(focus->objectName());
}

QString TestMonkey::ChooseMenuCommand()
{
    QList<TMenuItem *> items;
    CollectItems(FForm->MainMenu1->Items(), items);
    // Commands ending in "..." open the system's print and file dialogs,
    // which the monkey does not drive.
    items.removeIf([](const TMenuItem *item) {
        // Items with items below them only open a submenu, so the leaves remain as commands.
        return item->Count() > 0 || item->Caption().endsWith(QLatin1String("..."));
    });
    TMenuItem *item = Pick(items);
    // E&xit ends the program; it is chosen rarely.
    if (item == FForm->Exit2 && !Chance(5))
        return QStringLiteral("menu: spared E&xit");
    const QString what = QStringLiteral("menu %1").arg(item->Caption());
    // Triggers the action itself, with no menu opened on the screen.
    item->Action()->trigger();
    return what;
}

QString TestMonkey::PressPopupButton()
{
    QList<TPopupForm *> popups;
    for (QWidget *window : VisibleWindows()) {
        if (auto *popup = qobject_cast<TPopupForm *>(window))
            popups << popup;
    }
    if (popups.isEmpty())
        return Hover();
    // With no popup showing, the turn above went to Hover instead, which may bring one up for a
    // later turn.
    TPopupForm *popup = Pick(popups);
    static const QStringList names{"PreviousButton", "NextButton", "DoneButton"};
    const QString name = Pick(names);
    auto *button = popup->findChild<QAbstractButton *>(name);
    if (!Activate(popup))
        return QStringLiteral("popup not activated");
    QTest::mouseClick(button, Qt::LeftButton);
    return QStringLiteral("%1 of %2").arg(name, popup->windowTitle());
}

QString TestMonkey::CloseWindow()
{
    const QList<QWidget *> windows = VisibleWindows();
    // Pick needs a window to choose. The test's loop replaces the main form once it is no longer
    // visible, before the next action is taken.
    QWidget *window = Pick(windows);
    // The main window ends the program; it is closed rarely.
    if (window == FForm.get() && !Chance(5))
        return QStringLiteral("close: spared the main window");
    const QString what = QStringLiteral("close box of %1").arg(window->windowTitle());
    window->close();
    return what;
}

QString TestMonkey::UseSupportWindow()
{
    TSetupSupporter *supporter = FForm->SetSup;
    // A quarter of the draws each open one of the two windows through its menu command; the
    // remaining half press a button in one of them, if it is shown.
    switch (Number(4)) {
    case 0: FForm->Howtousethisprogram1->Action()->trigger(); return QStringLiteral("menu Help window");
    case 1: FForm->TechnicalSupport1->Action()->trigger(); return QStringLiteral("menu support window");
    default: break;
    }
    // The two forms have different types, so both are cast to their common base for the
    // conditional to have one type.
    QWidget *window =
        Chance(50) ? static_cast<QWidget *>(supporter->HelpForm()) : static_cast<QWidget *>(supporter->TechForm());
    if (!window || !window->isVisible())
        return QStringLiteral("support window not shown");
    const auto buttons = window->findChildren<QAbstractButton *>();
    QAbstractButton *button = Pick(buttons);
    if (!Activate(window))
        return QStringLiteral("support window not activated");
    QTest::mouseClick(button, Qt::LeftButton);
    return QStringLiteral("button %1 of %2").arg(button->text(), window->windowTitle());
}

QString TestMonkey::CheckBaseAddress() const
{
    const std::optional<quint32> value = ParseHexAddress(FForm->BaseEdit->Text());
    // Text that does not read as an address, as in the middle of typing, puts no demand on the
    // jumpers.
    if (!value)
        return {};
    for (int bit = FirstAddressBit; bit <= LastAddressBit; ++bit) {
        const bool closed = FAddressJumpers.at(bit - FirstAddressBit)->Closed();
        // A closed jumper stands for a 0 bit. For 300 hexadecimal, bits 8 and 9 are set: jumpers 8
        // and 9 must be open and 3 to 7 closed. Bits outside the mask, such as bit 0 of 301, are
        // not compared.
        if (closed != ((*value & UsableAddressBits & (1u << bit)) == 0))
            return QStringLiteral("address %1: jumper %2 is %3")
                .arg(FForm->BaseEdit->Text())
                .arg(bit)
                .arg(closed ? "closed" : "open");
    }
    return {};
}

QString TestMonkey::CheckIRQ() const
{
    QStringList closed;
    for (const TTwoJumper *jumper : FIRQJumpers) {
        if (jumper->Closed())
            closed << jumper->objectName();
    }
    // No closed jumper at all is valid, as is a single one; from two on, the message names them
    // all.
    return closed.size() > 1 ? QStringLiteral("IRQ jumpers closed: ") + closed.join(QLatin1Char(' ')) : QString();
}

QString TestMonkey::CheckFilters() const
{
    for (int n = 0; n < FilterCount; ++n) {
        if (FFilterChecks.at(n)->Checked() != FFilterJumpers.at(n)->Closed())
            return QStringLiteral("filter %1: box %2, jumper %3")
                .arg(n)
                .arg(FFilterChecks.at(n)->Checked() ? "checked" : "clear",
                     FFilterJumpers.at(n)->Closed() ? "closed" : "open");
    }
    return {};
}

QString TestMonkey::CheckMenuChecks() const
{
    QList<TMenuItem *> items;
    CollectItems(FForm->MainMenu1->Items(), items);
    for (const TBoardHighlight *highlight : FHighlights) {
        bool shownPinned = false;
        for (const TBoardHighlight *other : FHighlights) {
            // Markers that share title and type count as one: a pinned, visible popup on one of
            // them is enough for the menu item to be checked.
            const bool linked =
                other->Title() == highlight->Title() && other->HighlightType() == highlight->HighlightType();
            if (linked && other->Popup() && other->Pinned() && other->Popup()->isVisible())
                shownPinned = true;
        }
        for (const TMenuItem *item : std::as_const(items)) {
            // Items are matched to markers by caption. A marker without an item in the menu passes
            // unnoticed here.
            if (item->Caption() == highlight->Title() && item->Checked() != shownPinned)
                return QStringLiteral("menu item %1 is %2 while its popup is %3")
                    .arg(item->Caption(), item->Checked() ? "checked" : "clear",
                         shownPinned ? "pinned and shown" : "not pinned and shown");
        }
    }
    return {};
}

QString TestMonkey::CheckNoDuplicates() const
{
    QSet<QString> seen;
    for (const QWidget *window : VisibleWindows()) {
        if (!IsOrdinaryWindow(window))
            continue;
        // Windows may share a title if their tags differ: "Base#1" and "Base#2" are two windows, a
        // second "Base#1" is an error.
        const QString key = window->windowTitle() + QLatin1Char('#') + QString::number(Component::Tag(window));
        if (seen.contains(key))
            return QStringLiteral("window shown twice: ") + key;
        seen.insert(key);
    }
    // The top item joins the list, so that the captions in the menu bar are compared too. The set
    // below starts anew for each group: the same caption may stand in two different menus.
    QList<TMenuItem *> groups{FForm->MainMenu1->Items()};
    CollectItems(FForm->MainMenu1->Items(), groups);
    for (const TMenuItem *group : std::as_const(groups)) {
        QSet<QString> captions;
        for (int i = 0; i < group->Count(); ++i) {
            if (captions.contains(group->Items(i)->Caption()))
                return QStringLiteral("menu caption twice: ") + group->Items(i)->Caption();
            captions.insert(group->Items(i)->Caption());
        }
    }
    return {};
}

QString TestMonkey::BrokenInvariant() const
{
    for (const QString &broken :
         {CheckBaseAddress(), CheckIRQ(), CheckFilters(), CheckMenuChecks(), CheckNoDuplicates()}) {
        if (!broken.isEmpty())
            return broken;
    }
    return {};
}

void TestMonkey::randomActionsKeepTheWindowConsistent()
{
    const int count = ActionCountFromEnvironment();
    QElapsedTimer clock;
    clock.start();
    // Well inside the runner's 300 s; a run takes 7 to 30 s, under load too.
    Watchdog watchdog(std::chrono::seconds(240), FSeed);
    QStringList recent;
    for (int index = 0; index < count; ++index) {
        const QString action = Act();
        // Lets queued work run before the checks, since a control may catch up with another
        // through a posted event.
        QCoreApplication::processEvents();
        recent << action;
        if (recent.size() > 8)
            recent.removeFirst();
        // Called after the action and its events are through. When the run hangs, the action it is
        // stuck in is therefore not in the list yet: it comes after the last one shown.
        watchdog.Note(index + 1, recent);
        // Closing the main window ends the program; the next one starts afresh.
        if (!FForm->isVisible()) {
            ++FRecreations;
            QVERIFY2(CreateForm(), qPrintable(QStringLiteral("seed %1: no new main window").arg(FSeed)));
            // The checks are skipped for this round; the new form meets them after its first
            // action.
            continue;
        }
        const QString broken = BrokenInvariant();
        if (!broken.isEmpty()) {
            // Returns from the test, which also ends the watchdog. The index counts from 0, so
            // "action 7" is the eighth one, while the watchdog gives the number done.
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2 (%3): %4\nlast actions:\n  %5")
                                 .arg(FSeed)
                                 .arg(index)
                                 .arg(action, broken, recent.join(QStringLiteral("\n  ")))));
        }
    }
    qInfo("%d actions in %lld ms, %d message boxes answered, %d restarts", count, clock.elapsed(), FMessageBoxes,
          FRecreations);
}

SETUP_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
