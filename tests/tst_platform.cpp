/*
 * Checks how the component layer behaves on top of Qt: names, menus, mouse events, docking,
 * anchors, panels, embedded forms and fonts, and with them the idle handler, the heap setting and
 * the exit after an early bus connection. The tests build small widgets of their own but share one
 * application object and its fonts. A test that sets a main form, an idle handler, a placement
 * override or the fonts therefore undoes that itself, through a scope guard or a handler that
 * clears itself. Slots ending in _data supply the rows for the test of the same name.
 */
#include "accessibilitybus.h"
#include "anchors.h"
#include "component.h"
#include "exceptions.h"
#include "heaptuning.h"
#include "testmain.h"
#include "tcustompanel.h"
#include "tform.h"
#include "tgraphiccontrol.h"
#include "tlabel.h"
#include "tmainmenu.h"
#include "tmenuitem.h"
#include "windowsystem.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

using namespace MessageBoxFlags;

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    // As the program's start does: image-sized blocks then never settle in
    // the heap, whichever test ran before the heap's own.
    void initTestCase() { ReturnLargeBlocksToTheSystem(); }
    // Qt Test runs the slots in the order declared here, not in the order of their definitions
    // below.
    void formPlacedWhereWindowsCannotBeIsInsideTheMainWindow();
    void mouseEventsAroundClick();
    void doubleClickRaisesDblClickAndNoClick();
    void alignDocksInOrder();
    void showHintFollowsParentUntilSet();
    void panelEnterAndExit();
    void panelResizeEvents();
    // Runs after every test and data row, failed ones too. A responder may refer to locals of the
    // test that set it, so it must not outlive that test.
    void cleanup() { TApplication::SetMessageBoxResponder(nullptr); }
    void uniqueNamesIgnoreCase_data();
    void uniqueNamesIgnoreCase();
    void setNameRefusesBadOrTakenNames();
    void classNameIsExact();
    void menuKeepsOrderAndInsertsAtIndex();
    void choosingAnItemLeavesItsCheckMark_data();
    void choosingAnItemLeavesItsCheckMark();
    void destroyedItemLeavesItsMenu();
    void handlerExceptionIsReportedAndLoopGoesOn();
    void idleHandlerRunsUntilCleared();
    void idleWaitsForTheMainFormOnScreen();
    void idleComesBeforeTheFirstFramesFollowUp();
    void anchorsFollowParent_data();
    void anchorsFollowParent();
    void clientAreaIsBelowTheMenuBar();
    void uiFontHasTheLayoutsSize_data();
    void uiFontHasTheLayoutsSize();
    void layoutFacesAreRegisteredWhereMissing();
    void largeFreedBlocksGoBackToTheSystem();
    void exitAfterTheEarlyBusConnectionEndsCleanly_data();
    void exitAfterTheEarlyBusConnectionEndsCleanly();
};

void TestPlatform::uniqueNamesIgnoreCase_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none taken") << QStringList{} << "Settings1";
    QTest::newRow("first taken") << QStringList{"Settings1"} << "Settings2";
    QTest::newRow("other case taken") << QStringList{"settings1"} << "Settings2";
    // The number 2 is free between 1 and 3, and the lowest free number wins over counting on to 4.
    QTest::newRow("gap is reused") << QStringList{"Settings1", "SETTINGS3"} << "Settings2";
}

void TestPlatform::uniqueNamesIgnoreCase()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, expected);
    QObject owner;
    // The taken names sit one level further down, below the holder, so the search has to cover
    // more than the owner's direct children.
    QObject holder(&owner);
    for (const QString &name : taken)
        (new QObject(&holder))->setObjectName(name);
    QCOMPARE(Component::UniqueName(&owner, QStringLiteral("Settings")), expected);
}

void TestPlatform::setNameRefusesBadOrTakenNames()
{
    QObject owner;
    auto *first = new QObject(&owner);
    Component::SetName(first, &owner, QStringLiteral("IRQLevel1"));
    auto *second = new QObject(&owner);
    // Differs from the first name in case alone, which still counts as taken. The two names after
    // it are refused for their form: one starts with a digit, the other has a hyphen.
    QVERIFY_THROWS_EXCEPTION(EComponentError, Component::SetName(second, &owner, QStringLiteral("irqlevel1")));
    QVERIFY_THROWS_EXCEPTION(EComponentError, Component::SetName(second, &owner, QStringLiteral("1")));
    QVERIFY_THROWS_EXCEPTION(EComponentError, Component::SetName(second, &owner, QStringLiteral("A-B")));
    // Giving a component the name it already has must not clash with itself.
    Component::SetName(first, &owner, QStringLiteral("IRQLevel1"));
    QCOMPARE(first->objectName(), QStringLiteral("IRQLevel1"));
}

void TestPlatform::classNameIsExact()
{
    class Derived : public TLabel
    {
    public:
        using TLabel::TLabel;
    };
    TLabel label(nullptr);
    Derived derived(nullptr);
    QVERIFY(Component::IsClass(&label, "TLabel"));
    // Without Q_OBJECT a subclass still reports its base's name: the check is on
    // the meta-object, which every component class declares.
    QVERIFY(Component::IsClass(&derived, "TLabel"));
    QVERIFY(!Component::IsClass(&label, "QLabel"));
    QVERIFY(!Component::IsClass(&label, "TEdit"));
    // A null object belongs to no class: the answer is false, not a crash.
    QVERIFY(!Component::IsClass(nullptr, "TLabel"));
}

void TestPlatform::menuKeepsOrderAndInsertsAtIndex()
{
    QWidget owner;
    QMenuBar bar;
    TMainMenu menu(&owner);
    // Attached while the menu is still empty, so the inserts below have to reach the bar one by
    // one.
    menu.AttachTo(&bar);
    auto add = [&](int index, const QString &caption) {
        auto *item = new TMenuItem(&owner);
        item->SetCaption(caption);
        menu.Items()->Insert(index, item);
        return item;
    };
    add(0, "&File");
    add(1, "&Help");
    // Inserting moves what stood there further back: File, Help becomes File, Settings, Help, and
    // Options at 2 then lands before Help.
    add(1, "&Settings");
    add(2, "&Options");
    QStringList captions;
    // The order is read from the bar's own actions, which are what the user sees, and compared
    // with the item list afterwards.
    for (QAction *action : bar.actions())
        captions << action->text();
    QCOMPARE(captions, (QStringList{"&File", "&Settings", "&Options", "&Help"}));
    QCOMPARE(menu.Items()->Count(), 4);
    QCOMPARE(menu.Items()->Items(3)->Caption(), QStringLiteral("&Help"));
    QCOMPARE(menu.Owner(), &owner);
}

void TestPlatform::choosingAnItemLeavesItsCheckMark_data()
{
    QTest::addColumn<bool>("checked");
    QTest::newRow("unchecked") << false;
    QTest::newRow("checked") << true;
}

// A checkable QAction flips its mark when it is triggered. Here the mark belongs to the program:
// choosing the item runs its handler once and leaves the mark, in the item and in its action,
// until SetChecked changes it.
void TestPlatform::choosingAnItemLeavesItsCheckMark()
{
    QFETCH(bool, checked);
    QObject owner;
    TMenuItem group(&owner);
    auto *item = new TMenuItem(&owner);
    group.Add(item);
    item->SetChecked(checked);
    int clicks = 0;
    item->OnClick = [&](QObject *sender) {
        QCOMPARE(sender, item);
        ++clicks;
    };
    item->Action()->trigger();
    QCOMPARE(clicks, 1);
    QCOMPARE(item->Checked(), checked);
    QCOMPARE(item->Action()->isChecked(), checked);
    item->SetChecked(!checked);
    QCOMPARE(item->Action()->isChecked(), !checked);
}

void TestPlatform::destroyedItemLeavesItsMenu()
{
    QObject owner;
    TMenuItem group(&owner);
    auto *item = new TMenuItem(&owner);
    group.Add(item);
    QCOMPARE(group.Menu()->actions().size(), 1);
    // Deleted directly, not through the group, so the item has to take itself out of the group's
    // list and its action out of the menu.
    delete item;
    QCOMPARE(group.Count(), 0);
    QCOMPARE(group.Menu()->actions().size(), 0);
}

void TestPlatform::handlerExceptionIsReportedAndLoopGoesOn()
{
    QList<TMessageBoxRequest> boxes;
    TApplication::SetMessageBoxResponder([&](const TMessageBoxRequest &request) {
        boxes.append(request);
        return IDOK;
    });
    // A control whose click runs a handler, as the jumpers' does.
    class ClickTarget : public TGraphicControl
    {
    public:
        using TGraphicControl::TGraphicControl;
        void Click() override
        {
            // Counted before the handler runs, so the click whose handler throws is in the total
            // of 2 as well.
            ++Clicks;
            if (OnClick)
                OnClick(this);
        }
        TNotifyEvent OnClick;
        int Clicks = 0;
    };
    QWidget parent;
    ClickTarget control(&parent);
    control.resize(18, 34);
    // Qt does not carry exceptions through its event delivery, so this one has to be caught on the
    // way and shown as a message box with its text.
    control.OnClick = [](QObject *) { throw std::runtime_error("Jumper handler failed"); };
    QTest::mouseClick(&control, Qt::LeftButton);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, QStringLiteral("Jumper handler failed"));
    QCOMPARE(boxes[0].Flags & MB_ICONMASK, MB_ICONWARNING);
    QVERIFY(boxes[0].Flags & MB_TOPMOST);

    // The program goes on: the next click is handled normally.
    control.OnClick = nullptr;
    QTest::mouseClick(&control, Qt::LeftButton);
    QCOMPARE(control.Clicks, 2);
    // Still the one box from before: the second click added none.
    QCOMPARE(boxes.size(), 1);
}

void TestPlatform::idleWaitsForTheMainFormOnScreen()
{
    auto *application = TApplication::Instance();
    QWidget form;
    application->SetMainForm(&form);
    // Declared after the form, so it runs first on leaving: the application lets go of the pointer
    // before the form is destroyed, also when a check fails.
    auto forget = qScopeGuard([application] { application->SetMainForm(nullptr); });
    // Empty until the handler has run, which keeps "has not run yet" apart from "ran before the
    // expose".
    std::optional<bool> exposedAtIdle;
    application->SetOnIdle([&](QObject *, bool &) {
        exposedAtIdle = form.windowHandle()->isExposed();
        // Clears itself after one call, since it refers to locals of this test.
        application->SetOnIdle(nullptr);
    });
    // The window system reports the expose after the queue first drains.
    form.show();
    QTRY_VERIFY(exposedAtIdle.has_value());
    QVERIFY(*exposedAtIdle);
}

namespace {

// Its first paint queues follow-up work, as a marker's first paint does.
class FollowedUpWidget : public QWidget
{
public:
    QStringList *Order = nullptr;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Sets the flag and answers its old value, so later paints queue nothing and the order
        // list gets a single "follow-up".
        if (std::exchange(FPainted, true))
            return;
        // Queued, so it runs from the event loop after the paint is over. With the widget as
        // context the call is dropped if the widget is destroyed first.
        QMetaObject::invokeMethod(this, [this] { Order->append(QStringLiteral("follow-up")); }, Qt::QueuedConnection);
    }

private:
    bool FPainted = false;
};

} // namespace

void TestPlatform::idleComesBeforeTheFirstFramesFollowUp()
{
    auto *application = TApplication::Instance();
    FollowedUpWidget form;
    QStringList order;
    form.Order = &order;
    application->SetMainForm(&form);
    auto forget = qScopeGuard([application] { application->SetMainForm(nullptr); });
    application->SetOnIdle([&](QObject *, bool &) {
        order.append(QStringLiteral("idle"));
        application->SetOnIdle(nullptr);
    });
    form.show();
    // Waits for both entries before comparing. Were the follow-up first, the list would have the
    // same size but the other order.
    QTRY_COMPARE(order.size(), 2);
    QCOMPARE(order, QStringList({QStringLiteral("idle"), QStringLiteral("follow-up")}));
}

void TestPlatform::idleHandlerRunsUntilCleared()
{
    auto *application = TApplication::Instance();
    QVERIFY(application);
    int calls = 0;
    application->SetOnIdle([&](QObject *sender, bool &) {
        QCOMPARE(sender, application);
        // The handler clears itself from inside its own third call, so the layer must cope with
        // being changed while it is calling.
        if (++calls == 3)
            application->SetOnIdle(nullptr);
    });
    QTRY_COMPARE(calls, 3);
    // Gives a fourth call the time to show up, if clearing had not worked.
    QTest::qWait(30);
    QCOMPARE(calls, 3);
}

void TestPlatform::anchorsFollowParent_data()
{
    QTest::addColumn<int>("anchors");
    QTest::addColumn<QRect>("expected");
    // Child at 10,20 sized 30x40 in a 100x100 parent that grows to 200x150.
    QTest::newRow("left top") << int(akLeft | akTop) << QRect(10, 20, 30, 40);
    // The parent grows by 100 and 50. Held on both sides, the child takes that up itself: 30 + 100
    // wide and 40 + 50 high.
    QTest::newRow("all sides stretch") << int(akLeft | akTop | akRight | akBottom) << QRect(10, 20, 130, 90);
    // Held at the far sides, it keeps its size and moves by the growth: 10 + 100 and 20 + 50.
    QTest::newRow("right bottom keep distance") << int(akRight | akBottom) << QRect(110, 70, 30, 40);
    // Centre 25 of 100 stays at a quarter: 50 of 200.
    QTest::newRow("bottom only") << int(akBottom) << QRect(35, 70, 30, 40);
}

void TestPlatform::anchorsFollowParent()
{
    QFETCH(int, anchors);
    QFETCH(QRect, expected);
    QWidget parent;
    parent.resize(100, 100);
    QWidget child(&parent);
    child.setGeometry(10, 20, 30, 40);
    Anchors::Set(&child, TAnchors(anchors));
    parent.resize(200, 150);
    // Qt holds back the resize event of a widget that is not shown, so the realignment is called
    // by hand.
    Anchors::Realign(&parent);
    QCOMPARE(child.geometry(), expected);
    QCOMPARE(int(Anchors::Get(&child)), anchors);
}

namespace {

// A control whose mouse and click events write one letter each into a log.
struct TLoggedControl : TGraphicControl
{
    explicit TLoggedControl(QWidget *parent)
        : TGraphicControl(parent)
    {
        OnMouseDown = [this](QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            Log += QStringLiteral("D%1,%2 ").arg(x).arg(y);
        };
        OnMouseUp = [this](QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { Log += "U "; };
        OnClick = [this](QObject *) { Log += "C "; };
        OnDblClick = [this](QObject *) { Log += "2 "; };
    }
    QString Log;
};

} // namespace

void TestPlatform::mouseEventsAroundClick()
{
    QWidget form;
    TLoggedControl control(&form);
    control.resize(20, 20);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(5, 7));
    // The click comes between down and up, so a handler for the mouse coming up can rely on the
    // click being done.
    QCOMPARE(control.Log, QString("D5,7 C U "));
    // Released outside: no click, as on the platform.
    control.Log.clear();
    QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(5, 7));
    // The control is 20 wide, so x = 50 lies outside it. It still hears of the release, because
    // the press was its own.
    QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(50, 7));
    QCOMPARE(control.Log, QString("D5,7 U "));
}

void TestPlatform::doubleClickRaisesDblClickAndNoClick()
{
    QWidget form;
    TLoggedControl control(&form);
    control.resize(20, 20);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseDClick(&control, Qt::LeftButton, {}, QPoint(1, 1));
    // Only the two letters in question are counted; how many downs and ups a double click brings
    // is left open.
    QCOMPARE(control.Log.count(u'C'), 0);
    QCOMPARE(control.Log.count(u'2'), 1);
}

void TestPlatform::alignDocksInOrder()
{
    QWidget form;
    form.resize(200, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Created, and aligned below, with the client first. The result must not depend on that: top
    // is placed first, then left, and the client gets what remains.
    TGraphicControl client(&form), top(&form), left(&form);
    top.resize(50, 10);
    left.resize(30, 50);
    client.SetAlign(alClient);
    top.SetAlign(alTop);
    left.SetAlign(alLeft);
    QCOMPARE(top.geometry(), QRect(0, 0, 200, 10));
    // Top takes the full width and 10 of the height, which leaves 90 for left, starting at y = 10.
    // The client then has 200 - 30 by 100 - 10.
    QCOMPARE(left.geometry(), QRect(0, 10, 30, 90));
    QCOMPARE(client.geometry(), QRect(30, 10, 170, 90));
    form.resize(300, 150);
    // Lets pending events through before the new size is read: 300 - 30 by 150 - 10.
    QTest::qWait(0);
    QCOMPARE(client.geometry(), QRect(30, 10, 270, 140));
}

void TestPlatform::showHintFollowsParentUntilSet()
{
    TCustomPanel panel;
    TGraphicControl control(&panel);
    QCOMPARE(control.ShowHint(), false);
    panel.SetShowHint(true);
    QCOMPARE(control.ShowHint(), true);
    // Setting a value of its own cuts the control off from the panel, which still says true, so
    // the false below is the control's own.
    control.SetShowHint(false);
    QCOMPARE(control.ParentShowHint(), false);
    QCOMPARE(control.ShowHint(), false);
}

void TestPlatform::panelEnterAndExit()
{
    QWidget form;
    TCustomPanel panel(&form);
    QLineEdit inside(&panel), outside(&form);
    outside.move(0, 50);
    QString log;
    panel.OnEnter = [&](QObject *) { log += "E"; };
    panel.OnExit = [&](QObject *) { log += "X"; };
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    outside.setFocus();
    // Showing the form may have moved the focus already; what counts is one move in and one move
    // out.
    log.clear();
    inside.setFocus();
    outside.setFocus();
    QCOMPARE(log, QString("EX"));
}

void TestPlatform::panelResizeEvents()
{
    QWidget form;
    TCustomPanel panel(&form);
    int resizes = 0;
    panel.OnResize = [&](QObject *) { ++resizes; };
    panel.OnCanResize = [](QObject *, int &width, int &, bool &resize) {
        // Wider than 300 is refused as a whole: the request for 400 leaves the panel at 100 by 50
        // and does not trim it to 300.
        resize = width <= 300;
    };
    // Raises the smallest width to 40 and leaves the other limits, so a request for 10 by 60 gives
    // 40 by 60.
    panel.OnConstrainedResize = [](QObject *, int &minWidth, int &, int &, int &) { minWidth = 40; };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    panel.resize(100, 50);
    QCOMPARE(panel.size(), QSize(100, 50));
    panel.resize(400, 50);
    QCOMPARE(panel.size(), QSize(100, 50));
    panel.resize(10, 60);
    QCOMPARE(panel.size(), QSize(40, 60));
    // Two requests changed the size, to 100 by 50 and to 40 by 60. Showing the form may add more
    // events, hence no exact number.
    QVERIFY(resizes >= 2);
}

void TestPlatform::largeFreedBlocksGoBackToTheSystem()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("The address checker keeps a heap of its own.");
#elif defined(__GLIBC__) && defined(M_MMAP_THRESHOLD)
    ReturnLargeBlocksToTheSystem();
    // Freeing a block this large would otherwise lift the threshold above the
    // image-sized block that follows, which would then stay in the heap.
    auto *large = static_cast<volatile char *>(std::malloc(8 * 1024 * 1024));
    QVERIFY(large);
    large[0] = 1; // kept, not optimised away with its free
    std::free(const_cast<char *>(large));
    // Counts the blocks that have a memory mapping of their own. Such a block goes back to the
    // system on free, whereas one inside the heap would leave this count alone.
    const auto mappedBefore = mallinfo2().hblks;
    // An image of 433 by 400 pixels at 4 bytes each: 692,800 bytes, far below the 8 MiB block
    // freed before it.
    auto *image = static_cast<volatile char *>(std::malloc(433 * 400 * 4));
    QVERIFY(image);
    image[0] = 1;
    const auto mappedWhileHeld = mallinfo2().hblks;
    std::free(const_cast<char *>(image));
    QCOMPARE(mappedWhileHeld, mappedBefore + 1);
    QCOMPARE(mallinfo2().hblks, mappedBefore);
#else
    QSKIP("The C library has no such setting here.");
#endif
}

namespace {

// A session bus that takes connections and, until it is closed, answers none.
int SilentBus(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its closing zero as well, which the zeroed structure supplies. A
    // longer path would be cut short, so it is refused.
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return -1;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int bus = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Listening is enough for a client to connect: the system completes the connection and queues
    // it before anyone accepts it. The caller owns the descriptor returned and closes it.
    if (bus >= 0 && bind(bus, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 && listen(bus, 1) == 0)
        return bus;
    if (bus >= 0)
        close(bus);
    return -1;
}

} // namespace

void TestPlatform::exitAfterTheEarlyBusConnectionEndsCleanly_data()
{
    QTest::addColumn<bool>("busAnswersLate");
    QTest::newRow("no bus there") << false;
    QTest::newRow("the bus has not answered yet") << true;
}

void TestPlatform::exitAfterTheEarlyBusConnectionEndsCleanly()
{
    QFETCH(bool, busAnswersLate);
    // The toolkit ends the program with exit(1) when it loses its display:
    // that must be an exit with status 1, not an abort over the helper
    // thread that opened the bus connection, nor a crash in the toolkit's
    // bus code that the exit tears down while that thread is still in it.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray busPath = QFile::encodeName(folder.filePath(QStringLiteral("bus")));
    // Set up before the fork, so that the address exists by the time the child connects.
    const int bus = busAnswersLate ? SilentBus(busPath) : -1;
    QVERIFY(!busAnswersLate || bus >= 0);
    int connected[2];
    QVERIFY(pipe(connected) == 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        std::signal(SIGABRT, SIG_DFL); // not the test runner's crash report
        // Changes the child's environment alone; the test runner keeps its own bus address.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (busAnswersLate ? busPath : QByteArray("/nonexistent/bus")));
        ConnectAccessibilityBusEarly();
        char byte = 0;
        // Holds the child back until the parent has seen the connection. Status 2 sets a failed
        // wait apart from the expected 1.
        if (busAnswersLate && read(connected[0], &byte, 1) != 1)
            std::_Exit(2);
        std::exit(1);
    }
    if (busAnswersLate) {
        // Once the bus has the connection, the helper thread is inside the
        // toolkit's bus code, waiting for an answer: the exit starts then.
        pollfd waiting{bus, POLLIN, 0};
        // Becomes readable when a connection is queued. The limit of 10 s makes a child that never
        // connects a failure and not a hang.
        QVERIFY(poll(&waiting, 1, 10000) == 1);
        const int connection = accept(bus, nullptr, nullptr);
        QVERIFY(connection >= 0);
        // Releases the child while the connection is open and unanswered, which is the state to be
        // tested.
        QVERIFY(write(connected[1], "x", 1) == 1);
        // Leaves the exit time to run into the silent connection before closing it ends the helper
        // thread's wait.
        QTest::qWait(200);
        close(connection);
        close(bus);
    }
    close(connected[0]);
    close(connected[1]);
    int status = 0;
    QElapsedTimer waited;
    waited.start();
    pid_t ended = 0;
    // Polls without blocking, for at most 20 s. If the child is still running then, ended stays 0
    // and the comparison below fails.
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 && waited.elapsed() < 20000)
        QTest::qWait(20);
    QCOMPARE(ended, child);
    // False when a signal ended the child, as an abort would; the exit status is meaningful only
    // after this holds.
    QVERIFY2(WIFEXITED(status), qPrintable(QStringLiteral("ended by signal %1").arg(WTERMSIG(status))));
#if defined(__SANITIZE_ADDRESS__)
    // The leak check at the child's exit answers for what the test runner
    // holds, with a status of its own.
    QVERIFY(WEXITSTATUS(status) == 1 || WEXITSTATUS(status) == 23);
#else
    QCOMPARE(WEXITSTATUS(status), 1);
#endif
}

SETUP_TEST_MAIN(TestPlatform)
// As on Wayland: the form lies at its place in the main window, kept inside
// it, framed, above the content, with the keyboard when brought to the front,
// and still a window named by its caption to a screen reader.
void TestPlatform::formPlacedWhereWindowsCannotBeIsInsideTheMainWindow()
{
    // Makes the layer act as if windows could not be placed, whatever platform the test runs on;
    // the guard lifts that again.
    OverrideWindowPlacement(false);
    const auto ownPlacement = qScopeGuard([] { OverrideWindowPlacement(std::nullopt); });
    QMainWindow window;
    auto *content = new QLineEdit;
    window.setCentralWidget(content);
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *owner = new QWidget(content);
    auto *form = new TForm(owner, Qt::Tool);
    form->setWindowTitle("Base Address");
    auto *edit = new QLineEdit(form);
    form->SetClientSize(200, 100);
    form->MoveTo(100, 50);
    QVERIFY(form->Embedded());
    QVERIFY(!form->isWindow());
    QCOMPARE(form->window(), &window);
    QCOMPARE(QPoint(form->Left(), form->Top()), QPoint(100, 50));
    // Outer size is the client size plus the frame: 200 + 8 by 100 + 27, which gives the 208 and
    // 127 used below.
    QCOMPARE(QSize(form->Width(), form->Height()), QSize(200, 100) + TForm::AssumedFrame);
    // Left and Top name the frame's corner, while the form's own origin is the client area, 4 to
    // the right and 23 down inside the frame.
    QCOMPARE(form->mapTo(&window, QPoint()), QPoint(100, 50) + QPoint(4, 23));

    form->MoveTo(500, 390);
    // At 500 the form would reach to 708 and at 390 to 517, beyond the 600 by 400 window. It is
    // pushed back until it just fits, at 392 and 273.
    QCOMPARE(QPoint(form->Left(), form->Top()), QPoint(600 - 208, 400 - 127));
    window.resize(500, 300);
    // Shrinking the window moves the form along without another MoveTo, to 292 and 173.
    QCOMPARE(QPoint(form->Left(), form->Top()), QPoint(500 - 208, 300 - 127));

    // Puts the keyboard in the content first, so that finding it in the form's field afterwards is
    // the work of ShowInFront.
    content->setFocus();
    ShowInFront(form);
    QVERIFY(form->isVisible());
    QCOMPARE(QApplication::focusWidget(), edit);
    // The point lies over the content as well, so getting the form's field shows that the form is
    // on top.
    QCOMPARE(window.childAt(form->mapTo(&window, QPoint(10, 10))), edit);

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(form);
    QCOMPARE(accessible->role(), QAccessible::Window);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Base Address"));

    form->close();
    // The widget the form sits in has to go too, or it would stay on the window without its
    // content.
    QVERIFY(!form->parentWidget()->isVisible());
    // It goes with its owner.
    delete owner;
    // Retries, as the form may be destroyed through the event loop and not at once with its owner.
    QTRY_VERIFY(window.findChildren<TForm *>().isEmpty());
}

#include "tst_platform.moc"

// Forms lay out their controls in the area answered here: the central widget of a main window, or
// the widget itself if it is a plain one or has no central widget yet.
void TestPlatform::clientAreaIsBelowTheMenuBar()
{
    QMainWindow mainWindow;
    QCOMPARE(ClientArea(&mainWindow), &mainWindow);
    auto *central = new QWidget;
    mainWindow.setCentralWidget(central);
    QCOMPARE(ClientArea(&mainWindow), central);
    QWidget plain;
    QCOMPARE(ClientArea(&plain), &plain);
}

void TestPlatform::uiFontHasTheLayoutsSize_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("weight");
    QTest::newRow("interface face") << "MS Sans Serif"
                                    << "MS Sans Serif" << int(QFont::Normal);
    QTest::newRow("named face") << "Tahoma"
                                << "Tahoma" << int(QFont::Bold);
}

// The face drawn is the one named (fonts-wine supplies it here), not a substitute.
void TestPlatform::uiFontHasTheLayoutsSize()
{
    QFETCH(QString, face);
    QFETCH(QString, family);
    QFETCH(int, weight);
    const QFont font = UiFont(face, 13, QFont::Weight(weight));
    // QFontInfo tells which font the system really found, QFont what was asked for. The family is
    // checked on the former, so a silent substitute fails the test.
    QCOMPARE(QFontInfo(font).family(), family);
    QCOMPARE(QFontInfo(font).bold(), weight == QFont::Bold);
    QCOMPARE(font.pixelSize(), 13);
    QCOMPARE(font.weight(), weight);
    QCOMPARE(font.styleHint(), QFont::SansSerif);
}

void TestPlatform::layoutFacesAreRegisteredWhereMissing()
{
    // The application object registered them at start; the system has them now.
    QCOMPARE(RegisterLayoutFaces(), QStringList());

    QCOMPARE(QFontInfo(UiFont("MS Sans Serif", 11)).family(), QStringLiteral("MS Sans Serif"));

    // A machine without fonts-wine: the interface face is the platform's own,
    // at once, although the face was there when the last window asked for it.
    QFontDatabase::removeAllApplicationFonts();
    // Puts the faces back even if a check below fails, as the font database is shared with the
    // other tests.
    auto restore = qScopeGuard([] { RegisterLayoutFaces(); });
    QCOMPARE(UiFont("MS Sans Serif", 11).family(), QApplication::font().family());
    // A folder that does not exist registers nothing and raises no error, and the interface face
    // stays the application's own.
    QCOMPARE(RegisterLayoutFaces(QDir::temp().filePath("no-such-font-folder")), QStringList());
    QCOMPARE(QFontInfo(UiFont("MS Sans Serif", 11)).family(), QFontInfo(QApplication::font()).family());

    // With the fonts gone from the database, both faces count as missing and are registered again,
    // in this order.
    QCOMPARE(RegisterLayoutFaces(), (QStringList{"MS Sans Serif", "Tahoma"}));
    QCOMPARE(QFontInfo(UiFont("MS Sans Serif", 11)).family(), QStringLiteral("MS Sans Serif"));
    // The bold cut has to come with the face, or bold text would be drawn from a thickened regular
    // one.
    QVERIFY(QFontDatabase::styles("Tahoma").contains("Bold"));
}
