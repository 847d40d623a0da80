/*
 * Drives board markers and their popups on a screen built in memory and compares what comes out
 * with exact numbers. A test fills a fixture with panels and highlights, calls Show(), then moves
 * the pointer, clicks or triggers menu items and reads back the popup, the menu item and the light
 * of the marker. Pointer moves go through the window system's event queue and are followed by a
 * short wait, because a popup decides late whether it has been left. Show() has to come before the
 * actions, and a popup does not exist until something opens it.
 */
#include "boardfixture.h"
#include "component.h"
#include "popupform.h"
#include "tbutton.h"
#include "testmain.h"
#include "tmemo.h"
#include "twojumper.h"
#include "windowsystem.h"

#include <QAction>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEventLoop>
#include <QMenu>
#include <QScopeGuard>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QStatusBar>
#include <qpa/qwindowsysteminterface.h>

#include <optional>

namespace {

// Near the bottom left of the 800 by 800 screen, well off the marker; the cursor is parked here.
const QPoint Elsewhere(20, 780);

// The empty middle line is deliberate: the memo must give back three lines, not two.
const QStringList BaseLines{"Enter the base address.", "", "Jumpers follow."};

// The card screen's base-address marker with its panel.
struct BaseScreen : BoardFixture
{
    // Members are initialised in the order they are declared, so the panel has to stand before the
    // highlight that takes it.
    TRadioPanel *panel = AddPanel("BasePanel", QRect(640, 424, 201, 121), BaseLines);
    TBoardHighlight *highlight = AddHighlight("BaseBoardHighlight", "&Base Address", htSettings, panel);

    // Index 0 is enough because this screen adds a single settings marker; a linked twin shares
    // the same item.
    TMenuItem *Item() const { return Group("&Settings")->Items(0); }
    // Null until this highlight has built a popup. It also stays null when a linked highlight
    // built the shared one.
    TPopupForm *Popup() const { return highlight->Popup(); }
};

// The pointer moved onto `at` of `target` as a window system tells it: an
// enter and a leave when the window changes, then the move, delivered at once.
void DeliverPointer(QWidget *target, QPoint at)
{
    // Kept across calls and across tests. The QPointer turns null when a test's window is
    // destroyed, so a new window at the same address is not mistaken for the old one and still
    // gets its enter.
    static QPointer<QWindow> under;
    // A popup inside the main window shares that window's handle. Moving between marker and popup
    // then sends no window enter or leave, and the widgets learn of it from the move alone.
    QWindow *window = target->window()->windowHandle();
    const QPoint local = target->mapTo(target->window(), at);
    const QPoint global = window->mapToGlobal(local);
    if (window != under) {
        // The event is queued, so the flush has to follow at once. Otherwise the move below would
        // arrive before the enter and the leave. On the first call there is no window to leave and
        // `under` is null.
        QWindowSystemInterface::handleEnterLeaveEvent(window, under, local, global);
        QWindowSystemInterface::flushWindowSystemEvents();
        under = window;
    }
    // The timestamp is raised before use, so each event is later than the one before it.
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::NoButton, QEvent::MouseMove, Qt::NoModifier,
                        ++QTest::lastMouseTimestamp);
}

// Waits out the time a leave waits for the enter that tells where the pointer
// went. Timers fire in the order of their deadlines, so the leave's has fired
// when this one does, however slow the machine.
void SettleLeaving()
{
    // The order of deadlines helps only while 150 ms is no shorter than the popup's own delay;
    // lengthen both together. A precise timer is used because a coarse one may fire somewhat
    // early.
    QEventLoop loop;
    QTimer::singleShot(150, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    // What the decision posted.
    QCoreApplication::processEvents();
}

// The pointer moved onto `at` of `target`, then the leave it caused decided.
void MovePointer(QWidget *target, QPoint at)
{
    // Use DeliverPointer alone when a second move has to come before the leave is decided, as "out
    // and straight back" does.
    DeliverPointer(target, at);
    SettleLeaving();
}

void MovePointerOnto(QWidget *target)
{
    MovePointer(target, target->rect().center());
}

// Performs one named step on the screen. Steps build on each other: those that use the popup
// dereference it, so a "hover" or "menu" has to come first.
void Act(BaseScreen &screen, const QString &action)
{
    TBoardHighlight *highlight = screen.highlight;
    if (action == "hover") {
        MovePointerOnto(highlight);
    } else if (action == "leave out") {
        // The same point serves "leave popup" below. Where the pointer was before decides which of
        // the two is left.
        MovePointer(screen.client, QPoint(10, 10));
    } else if (action == "leave into popup") {
        // The memo is a child of the popup, so this enters the popup itself by way of one of its
        // controls.
        MovePointerOnto(screen.Popup()->findChild<TMemo *>("StatusMemo"));
    } else if (action == "leave popup") {
        MovePointer(screen.client, QPoint(10, 10));
    } else if (action == "out and straight back") {
        // Both before any timer can run: the pointer back within the time.
        DeliverPointer(screen.client, QPoint(10, 10));
        MovePointerOnto(highlight);
    } else if (action == "caption bar") {
        // This needs the popup inside the main window, where the widget around it carries the
        // caption bar. As a window of its own, the popup has the marker as its parent.
        MovePointer(screen.Popup()->parentWidget(), QPoint(20, 10));
    } else if (action == "click") {
        // Calls the handler directly, with no mouse event, so the pointer stays where the last
        // step put it.
        highlight->Click();
    } else if (action == "done") {
        screen.Popup()->findChild<TButton *>("DoneButton")->click();
    } else if (action == "close box") {
        screen.Popup()->close();
    } else if (action == "menu") {
        // Triggers the action without opening the menu, so no menu grabs the pointer on the way.
        screen.Item()->Action()->trigger();
    } else if (action == "next") {
        screen.Popup()->findChild<TButton *>("NextButton")->click();
    } else {
        // QFAIL returns from this function only. The test is marked as failed, but its caller goes
        // on with the next step.
        QFAIL(qPrintable("unknown action " + action));
    }
}

// Counts hidden windows too, so a popup that was closed but not destroyed still shows up in the
// number.
int TopLevelCount()
{
    return int(QApplication::topLevelWidgets().size());
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot ending in _data
// first, to fill the table for its namesake. Each test builds its own screen on the stack. What
// outlives a test is the cursor, the window remembered by DeliverPointer and the window placement
// override; tests that change the cursor or the override restore them with a scope guard.
class TestPopup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void basePopupLayout();
    void thinPanelPopup();
    void popupWithoutPanel();
    void placementFollowsTheBoard_data();
    void placementFollowsTheBoard();
    void stateTable_data();
    void stateTable();
    void reshowBringsBackTheSameWindow();
    void panelEnterRunsAtFirstShowing();
    void jumperPicturesAreDrawnBeforeTheFirstShowing();
    void pinningAgainFocusesTheLastControl_data();
    void pinningAgainFocusesTheLastControl();
    void activationBrightensTheLinkGroup();
    void linkedHighlightsShareOnePopup_data();
    void linkedHighlightsShareOnePopup();
    void formWithSameCaptionAndTagStopsTheBuild();
    void onlyFormsStopTheBuild();
    void menuGrabIsNoLeaving_data();
    void menuGrabIsNoLeaving();
    void menuBarOfTheCardScreen();
    void groupPlacement_data();
    void groupPlacement();
    void menuItemOpensPinsAndCloses();
    void previousAndNextWrap();
    void previousInSingleItemGroupReopens();
    void linkedHighlightsShareOneItem();
    void emptyTitleGivesEmptyGroup();
    void takenGroupNameIsSkipped();
    void noWindowOrItemLeaks();
};

// A failure here skips all the other tests, which is wanted: the expected positions further down
// are worked out for this screen size.
void TestPopup::initTestCase()
{
    // The offscreen platform's screen.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
}

void TestPopup::basePopupLayout()
{
    BaseScreen screen;
    QVERIFY(screen.Show());
    // Calls the handler directly instead of moving the pointer. The popup is built and shown
    // before the call returns, so there is nothing to wait for.
    screen.highlight->MouseEnter(0);
    TPopupForm *popup = screen.Popup();
    QVERIFY(popup);
    // The popup is as wide as its panel and 109 taller: 121 + 109 = 230. The 109 are a gap of 1,
    // the memo's 58, a gap of 6, the buttons' 25 and the status bar's 19.
    QCOMPARE(popup->size(), QSize(201, 230));
    QCOMPARE(popup->minimumSize(), QSize(201, 230));
    // The window title is the highlight's caption without the ampersand that marks the menu
    // shortcut.
    QCOMPARE(popup->windowTitle(), QStringLiteral("Base Address"));
    // The tag differs by type: 1 for this settings marker, 0 for the options marker in
    // thinPanelPopup. Title and tag together identify a popup.
    QCOMPARE(Component::Tag(popup), 1);
    QVERIFY(popup->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(popup->windowType(), Qt::Tool);
    QCOMPARE(popup->parent(), screen.highlight);

    // The panel itself is moved into the popup, not copied. It keeps its size but gives up its
    // place on the board for 0,0.
    QCOMPARE(screen.panel->parent(), popup);
    QCOMPARE(screen.panel->geometry(), QRect(0, 0, 201, 121));
    QVERIFY(screen.panel->isVisible());
    QVERIFY(screen.panel->InPopup());

    auto *memo = popup->findChild<TMemo *>("StatusMemo");
    QCOMPARE(memo->geometry(), QRect(6, 122, 189, 58));
    QCOMPARE(memo->Lines(), BaseLines);
    QVERIFY(memo->isReadOnly());
    // Margins are 6 on both sides: the first button starts at 6 and the last ends at 137 + 58 =
    // 195 of 201.
    const QList<std::pair<QString, QRect>> buttons{{"PreviousButton", QRect(6, 186, 58, 25)},
                                                   {"NextButton", QRect(71, 186, 58, 25)},
                                                   {"DoneButton", QRect(137, 186, 58, 25)}};
    for (const auto &[name, bounds] : buttons)
        QCOMPARE(popup->findChild<TButton *>(name)->geometry(), bounds);
    QCOMPARE(popup->PopupStatus->objectName(), QStringLiteral("PopupStatus"));
    QCOMPARE(popup->PopupStatus->geometry(), QRect(0, 211, 201, 19));

    // Anchors: growing the popup stretches the memo and keeps Done at the right.
    popup->SetClientSize(301, 330);
    // Both sides grew by 100. The memo takes it up as size, 189 to 289 and 58 to 158, while Done
    // keeps its size and moves from 137,186 to 237,286.
    QCOMPARE(memo->geometry(), QRect(6, 122, 289, 158));
    QCOMPARE(popup->findChild<TButton *>("DoneButton")->geometry(), QRect(237, 286, 58, 25));
}

void TestPopup::thinPanelPopup()
{
    BoardFixture screen;
    const QStringList lines{"This connector is the card's I/O.", "Pins 1-12 are relay outputs."};
    auto *panel = screen.AddPanel("IOPanel", QRect(656, 400, 193, 9), lines);
    auto *highlight = screen.AddHighlight("IOBoardHighlight", "&I/O", htOptions, panel);
    QVERIFY(screen.Show());
    highlight->MouseEnter(0);
    // The same sum as for the base panel: 9 + 109 = 118, with the panel's width of 193.
    QCOMPARE(highlight->Popup()->size(), QSize(193, 118));
    QCOMPARE(Component::Tag(highlight->Popup()), 0);
    QCOMPARE(highlight->Popup()->findChild<TMemo *>("StatusMemo")->Lines(), lines);
}

void TestPopup::popupWithoutPanel()
{
    BoardFixture screen;
    auto *highlight = screen.AddHighlight("Marker", "&I/O", htOptions);
    QVERIFY(screen.Show());
    // Moved after Show() and before the popup is built, so the place checked below has to come
    // from where the board is now.
    screen.board->move(100, 50);
    highlight->MouseEnter(0);
    TPopupForm *popup = highlight->Popup();
    // 194 by 141 outside, less the frame assumed before the window is mapped.
    QCOMPARE(popup->size(), QSize(194, 141) - TForm::AssumedFrame);
    QCOMPARE(popup->findChild<TMemo *>("StatusMemo")->toPlainText(), QString());
    // With no panel to take a place from, the popup lines up with the board's left edge and opens
    // 438 below its top: 50 + 438 = 488.
    QCOMPARE(popup->pos(), QPoint(100, 50 + 400 + 38));
    // With no panel to take the focus, Done gets it. Focus arrives only after the window is
    // activated, hence the retrying compare.
    QTRY_COMPARE(QApplication::focusWidget(), popup->findChild<TButton *>("DoneButton"));
}

// Each expected place is the panel's place plus how far the board has moved from its layout place,
// then limited to the screen.
void TestPopup::placementFollowsTheBoard_data()
{
    QTest::addColumn<QPoint>("boardAt");
    QTest::addColumn<QPoint>("expected");
    // Laid out at 195,53 with the panel at 640,424: the popup moves with the board,
    // then is kept on the 800 by 800 screen (the popup is 201 by 230 inside,
    // 205 by 234 with the offscreen platform's real frame, which replaces the
    // one assumed before the window is shown).
    QTest::newRow("board at its layout place: pulled back left") << QPoint(195, 53) << QPoint(595, 424);
    // The board moved by -195,-53, so 640,424 becomes 445,371, which fits and is left alone. In
    // the row above nothing moved, but 640 + 205 passes 800, so the left edge becomes 800 - 205 =
    // 595.
    QTest::newRow("board moved up left") << QPoint(0, 0) << QPoint(445, 371);
    // The top would be 424 + 300 - 53 = 671, and 671 + 234 passes 800, so it becomes 800 - 234 =
    // 566.
    QTest::newRow("far down: pulled back up") << QPoint(0, 300) << QPoint(445, 566);
    // The sums give 145,-129 here and -255,271 in the next row; the negative part becomes 0 and
    // the other is kept.
    QTest::newRow("far up left: top 0") << QPoint(-300, -500) << QPoint(145, 0);
    QTest::newRow("far left: left 0") << QPoint(-700, -100) << QPoint(0, 271);
}

void TestPopup::placementFollowsTheBoard()
{
    QFETCH(QPoint, boardAt);
    QFETCH(QPoint, expected);
    BaseScreen screen;
    QVERIFY(screen.Show());
    // The expected values are worked out from this layout place, which must still be known after
    // the board has moved.
    QCOMPARE(QPoint(screen.board->LayoutLeft(), screen.board->LayoutTop()), QPoint(195, 53));
    screen.board->move(boardAt);
    screen.highlight->MouseEnter(0);
    TPopupForm *popup = screen.Popup();
    // Makes sure the case means something: if the real frame were equal to the assumed one, the
    // later correction could not be seen.
    QVERIFY(popup->frameGeometry().size() - popup->size() != TForm::AssumedFrame);
    // The handler is empty once the real frame has been dealt with. Before that the position may
    // still change.
    QTRY_VERIFY(!popup->OnFrameKnown);
    QCOMPARE(popup->pos(), expected);
    // Moved by the user afterwards, it stays where it is put.
    popup->move(700, 100);
    // Leaves time for a late correction to run, which would pull the popup back from 700.
    QTest::qWait(20);
    QCOMPARE(popup->pos(), QPoint(700, 100));
}

void TestPopup::stateTable_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("pinned");
    QTest::addColumn<bool>("closeOnLeave");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("lit");
    QTest::addColumn<bool>("inMainWindow");

    struct Row
    {
        const char *Name;
        QStringList Actions;
        // Pinned outlasts hiding: a popup closed while pinned still reports true until the next
        // hover clears it. CloseOnLeave tells a popup entered with the pointer from one pinned by
        // a click or the menu. In every row Checked equals Visible and Pinned together, and Lit
        // equals Visible.
        bool Visible, Pinned, CloseOnLeave, Checked, Lit;
    };
    const Row rows[] = {
        {"hover-shown", {"hover"}, true, false, false, false, true},
        {"leave elsewhere: hidden", {"hover", "leave out"}, false, false, false, false, false},
        {"leave into popup: entered", {"hover", "leave into popup"}, true, true, true, true, true},
        {"entered, leave popup: hidden", {"hover", "leave into popup", "leave popup"}, false, true, false, false,
         false},
        {"entered, done", {"hover", "leave into popup", "done"}, false, true, false, false, false},
        {"back on the marker before the leave is decided", {"hover", "out and straight back"}, true, false, false,
         false, true},
        {"click: pinned", {"hover", "click"}, true, true, false, true, true},
        {"pinned survives leaving", {"hover", "click", "leave out"}, true, true, false, true, true},
        {"pinned, leave popup keeps it", {"hover", "click", "leave into popup", "leave popup"}, true, true, false, true,
         true},
        {"pinned, done", {"hover", "click", "done"}, false, true, false, false, false},
        {"pinned, close box", {"hover", "click", "close box"}, false, true, false, false, false},
        {"pinned, checked menu item", {"hover", "click", "menu"}, false, true, false, false, false},
        {"hover-shown, menu pins", {"hover", "menu"}, true, true, false, true, true},
        {"menu builds and pins", {"menu"}, true, true, false, true, true},
        {"hidden, hover again: unpinned", {"hover", "click", "done", "leave out", "hover"}, true, false, false, false,
         true},
        {"next in a single-item group reopens pinned", {"hover", "next"}, true, true, false, true, true},
    };
    // Each as a window of its own (X11) and inside the main window (Wayland).
    for (const bool inMainWindow : {false, true}) {
        // Each row is added once for either placement, with the same expected values. The values
        // have to be streamed in the order of the addColumn calls above.
        for (const Row &row : rows) {
            QTest::addRow("%s%s", row.Name, inMainWindow ? " (in the main window)" : "")
                << row.Actions << row.Visible << row.Pinned << row.CloseOnLeave << row.Checked << row.Lit
                << inMainWindow;
        }
    }
    // These two rows exist only for the main window, where the caption bar is a widget that the
    // pointer can be moved onto. Reaching it counts as entering the popup.
    QTest::newRow("entered by its caption bar, leave it: hidden (in the main window)")
        << QStringList{"hover", "caption bar", "leave popup"} << false << true << false << false << false << true;
    QTest::newRow("entered by its caption bar: entered (in the main window)")
        << QStringList{"hover", "caption bar"} << true << true << true << true << true << true;
}

void TestPopup::stateTable()
{
    QFETCH(QStringList, actions);
    QFETCH(bool, visible);
    QFETCH(bool, pinned);
    QFETCH(bool, closeOnLeave);
    QFETCH(bool, checked);
    QFETCH(bool, lit);
    QFETCH(bool, inMainWindow);
    OverrideWindowPlacement(!inMainWindow);
    // The checks below return early when they fail, so the override is undone by a guard. It is
    // declared before the screen and therefore runs after the screen is gone. An empty optional
    // drops the override.
    const auto ownPlacement = qScopeGuard([] { OverrideWindowPlacement(std::nullopt); });
    BaseScreen screen;
    QVERIFY(screen.Show());
    for (const QString &action : actions)
        Act(screen, action);
    // Checked first because the lines below dereference the popup.
    QVERIFY(screen.Popup());
    QCOMPARE(screen.Popup()->isVisible(), visible);
    QCOMPARE(screen.highlight->Pinned(), pinned);
    QCOMPARE(screen.Popup()->CloseOnLeave(), closeOnLeave);
    QCOMPARE(screen.Item()->Checked(), checked);
    QCOMPARE(screen.highlight->Lit(), lit);
}

void TestPopup::reshowBringsBackTheSameWindow()
{
    BaseScreen screen;
    QVERIFY(screen.Show());
    Act(screen, "hover");
    TPopupForm *first = screen.Popup();
    // Larger than the minimum of 201 by 230, so the size is taken as given and can be told from a
    // fresh popup's.
    first->SetClientSize(260, 300);
    first->move(100, 100);
    Act(screen, "click");
    Act(screen, "done");
    // The pointer is still on the marker after Done. Without moving off first, the next "hover"
    // would cause no enter and the popup would stay hidden.
    Act(screen, "leave out");
    Act(screen, "hover");
    QCOMPARE(screen.Popup(), first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->pos(), QPoint(100, 100));
    QCOMPARE(first->size(), QSize(260, 300));
    QCOMPARE(first->findChild<TMemo *>("StatusMemo")->Lines(), BaseLines);
    QVERIFY(!screen.highlight->Pinned());
}

void TestPopup::panelEnterRunsAtFirstShowing()
{
    BaseScreen screen;
    int enters = 0;
    // Set before the screen is shown, so that the very first focus is counted too.
    screen.panel->OnEnter = [&](QObject *sender) {
        QCOMPARE(sender, screen.panel);
        ++enters;
    };
    QVERIFY(screen.Show());
    Act(screen, "hover");
    QTRY_COMPARE(enters, 1);
    QTRY_COMPARE(QApplication::focusWidget(), screen.panel);
    // Showing a hidden popup again moves no focus into the panel from outside.
    Act(screen, "leave out");
    Act(screen, "hover");
    // Nothing can be waited for when nothing should happen, so a short fixed wait gives a wrong
    // second enter time to show up.
    QTest::qWait(20);
    QCOMPARE(enters, 1);
}

void TestPopup::jumperPicturesAreDrawnBeforeTheFirstShowing()
{
    BaseScreen screen;
    // Both jumpers belong to the panel, which deletes them. They move into the popup with it.
    auto *open = new TTwoJumper(screen.panel);
    auto *closed = new TTwoJumper(screen.panel);
    closed->move(0, 40);
    closed->SetClosed(true);
    QVERIFY(screen.Show());
    // The pictures are made from the event loop after Show(), with no popup built yet, so this has
    // to wait for them.
    QTRY_VERIFY(!open->ShowBitmap().isNull() && !closed->ShowBitmap().isNull());
    // A cache key changes whenever an image is modified or replaced, so equal keys later mean that
    // nothing was drawn again.
    const qint64 drawn[] = {open->ShowBitmap().cacheKey(), closed->ShowBitmap().cacheKey()};

    Act(screen, "hover");
    QVERIFY(QTest::qWaitForWindowExposed(screen.Popup()));
    // Shown as drawn ahead, and what the popup shows is each jumper's picture.
    QCOMPARE(open->ShowBitmap().cacheKey(), drawn[0]);
    QCOMPARE(closed->ShowBitmap().cacheKey(), drawn[1]);
    // Both sides are converted to one format, so that only pixels count in the comparison.
    const QImage popup = screen.Popup()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const TTwoJumper *jumper : {open, closed}) {
        const QRect place(jumper->mapTo(screen.Popup(), QPoint(0, 0)), jumper->size());
        QCOMPARE(popup.copy(place), jumper->ShowBitmap().convertToFormat(QImage::Format_RGB32));
    }
}

// An empty name means that the user focused nothing, and the panel, which got the focus at first,
// is expected to get it back.
void TestPopup::pinningAgainFocusesTheLastControl_data()
{
    QTest::addColumn<QString>("focused"); // what the user focused before Done
    QTest::addColumn<QString>("pin");     // how the popup is pinned again
    QTest::newRow("nothing, menu") << "" << "menu";
    QTest::newRow("nothing, marker") << "" << "marker";
    QTest::newRow("panel's edit, menu") << "BaseEdit" << "menu";
    QTest::newRow("panel's edit, marker") << "BaseEdit" << "marker";
    QTest::newRow("memo, menu") << "StatusMemo" << "menu";
}

void TestPopup::pinningAgainFocusesTheLastControl()
{
    QFETCH(QString, focused);
    QFETCH(QString, pin);
    BaseScreen screen;
    // A child of the panel, so it ends up inside the popup and can be found there by name.
    auto *edit = new QLineEdit(screen.panel);
    edit->setObjectName("BaseEdit");
    edit->setGeometry(40, 88, 57, 21);
    QVERIFY(screen.Show());
    Act(screen, "menu");
    TPopupForm *popup = screen.Popup();
    QTRY_COMPARE(QApplication::focusWidget(), screen.panel);
    QWidget *expected = screen.panel;
    if (!focused.isEmpty()) {
        expected = popup->findChild<QWidget *>(focused);
        expected->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), expected);
    }
    Act(screen, "done");
    // The main window has to be active in between. Otherwise the popup might never have lost
    // activation and the checks at the end would pass without proving anything.
    screen.window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &screen.window);

    if (pin == "menu") {
        Act(screen, "menu");
    } else {
        Act(screen, "hover");
        Act(screen, "click");
    }
    // Activation is checked before focus, because a window's focus widget becomes the
    // application's only once that window is active.
    QTRY_COMPARE(QApplication::activeWindow(), popup);
    QTRY_COMPARE(QApplication::focusWidget(), expected);
}

void TestPopup::activationBrightensTheLinkGroup()
{
    BaseScreen screen;
    QObject *activatedBy = nullptr;
    screen.panel->OnActivate = [&](QObject *sender) { activatedBy = sender; };
    QVERIFY(screen.Show());
    Act(screen, "hover");
    QTRY_VERIFY(screen.highlight->PopupActive());
    // The handler belongs to the panel, but the sender it receives is the popup.
    QCOMPARE(activatedBy, screen.Popup());
    screen.window.activateWindow();
    // Active and lit are separate states: another window taking over ends the first, while the
    // marker stays lit as long as its popup is visible.
    QTRY_VERIFY(!screen.highlight->PopupActive());
    QVERIFY(screen.highlight->Lit());
}

void TestPopup::linkedHighlightsShareOnePopup_data()
{
    QTest::addColumn<bool>("inMainWindow");
    QTest::newRow("own window") << false;
    QTest::newRow("in the main window") << true;
}

void TestPopup::linkedHighlightsShareOnePopup()
{
    QFETCH(bool, inMainWindow);
    OverrideWindowPlacement(!inMainWindow);
    const auto ownPlacement = qScopeGuard([] { OverrideWindowPlacement(std::nullopt); });
    BaseScreen screen;
    // The same caption and type link this highlight to the first one, though it sits elsewhere on
    // the board. Both are given the same panel.
    auto *twin = screen.AddHighlight("Twin", "&Base Address", htSettings, screen.panel, QRect(10, 10, 40, 40));
    QVERIFY(screen.Show());
    twin->MouseEnter(0);
    QVERIFY(twin->Popup());
    // Only the highlight that was entered holds the popup; the other one is lit with it but has no
    // pointer to it.
    QCOMPARE(screen.highlight->Popup(), nullptr);
    QVERIFY(screen.highlight->Lit());
    // The one item closes the popup, whichever highlight built it.
    twin->Click();
    QVERIFY(screen.Item()->Checked());
    screen.Item()->Action()->trigger();
    QVERIFY(!twin->Popup()->isVisible());
    QVERIFY(!screen.highlight->Lit() && !twin->Lit());
}

void TestPopup::formWithSameCaptionAndTagStopsTheBuild()
{
    BaseScreen screen;
    // Never shown, so a hidden form with this title and tag is enough to stop the build. The title
    // is compared without the ampersand.
    TForm stranger(nullptr);
    stranger.setWindowTitle("Base Address");
    Component::SetTag(&stranger, 1);
    QVERIFY(screen.Show());
    screen.highlight->MouseEnter(0);
    QCOMPARE(screen.Popup(), nullptr);
}

void TestPopup::onlyFormsStopTheBuild()
{
    // The menus' drop-downs and a combo box's list are top-level windows
    // with an empty caption and tag 0, like this marker's popup would be.
    BoardFixture screen;
    // Gives the main window a caption, so that it is not one more window with an empty one.
    screen.window.setWindowTitle("Setup");
    auto *highlight = screen.AddHighlight("Untitled", "", htOptions);
    QComboBox combo(screen.client);
    combo.addItem("1");
    QVERIFY(screen.Show());
    // Opening the list once makes sure its window exists; hiding it leaves it among the top-level
    // windows.
    combo.showPopup();
    combo.hidePopup();
    QWidget *list = combo.view()->window();
    // Confirms that the list really looks like this marker's popup by caption and tag. If it did
    // not, the test would prove nothing.
    QVERIFY(list != &screen.window && list->windowTitle().isEmpty() && Component::Tag(list) == 0);
    highlight->MouseEnter(0);
    QVERIFY(highlight->Popup());
    QVERIFY(highlight->Popup()->isVisible());
}

void TestPopup::menuGrabIsNoLeaving_data()
{
    QTest::addColumn<bool>("pinned");
    QTest::addColumn<bool>("chooseItem");
    QTest::addColumn<bool>("pointerMoves");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("checked");
    // The enter that follows the closing menu must not bring back the popup that the chosen item
    // has just closed.
    QTest::newRow("pinned, its checked item chosen: stays closed") << true << true << false << false << false;
    QTest::newRow("hover-shown: stays open") << false << false << false << true << false;
    QTest::newRow("hover-shown, pointer moved off meanwhile: closes") << false << false << true << false << false;
}

// The pointer rests on the marker while a menu opened by keyboard grabs it:
// the grab sends the marker a leave, and an enter when the menu closes.
void TestPopup::menuGrabIsNoLeaving()
{
    QFETCH(bool, pinned);
    QFETCH(bool, chooseItem);
    QFETCH(bool, pointerMoves);
    QFETCH(bool, visible);
    QFETCH(bool, checked);
    BaseScreen screen;
    QVERIFY(screen.Show());
    // The cursor belongs to the whole process. Left here, it could hover over the marker of the
    // next test's screen.
    const auto awayAfterwards = qScopeGuard([] { QCursor::setPos(Elsewhere); });
    TBoardHighlight *marker = screen.highlight;
    const QPoint onMarker = marker->mapToGlobal(marker->rect().center());
    // Moves the platform's cursor instead of sending events, so code that asks for the cursor
    // position gets a matching answer.
    QCursor::setPos(onMarker);
    QTRY_VERIFY(screen.Popup() && screen.Popup()->isVisible());
    if (pinned)
        Act(screen, "click");

    QMenu *menu = screen.Group("&Settings")->Menu();
    // popup() returns at once, where exec() would block the test until the menu closed.
    menu->popup(screen.window.mapToGlobal(QPoint(40, 0)));
    QTRY_COMPARE(QApplication::activePopupWidget(), menu);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(marker, &leave);
    // The leave was delivered directly, so the popup has already had its chance to react; it must
    // stay open while the menu is up.
    QCOMPARE(screen.Popup()->isVisible(), true);
    if (chooseItem)
        Act(screen, "menu");
    if (pointerMoves)
        QCursor::setPos(Elsewhere);
    menu->hide();
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    // An enter is due only if the pointer is still on the marker. When it moved away, the popup
    // has to notice that without one.
    if (!pointerMoves) {
        QEnterEvent enter(marker->rect().center(), marker->rect().center(), onMarker);
        QCoreApplication::sendEvent(marker, &enter);
    }
    QTRY_COMPARE(screen.Popup()->isVisible(), visible);
    // The first compare passes at once if the popup is already in the expected state. Waiting and
    // comparing again catches a change that comes late.
    QTest::qWait(20);
    QCOMPARE(screen.Popup()->isVisible(), visible);
    QCOMPARE(screen.Item()->Checked(), checked);
    QCOMPARE(marker->Lit(), visible);
}

void TestPopup::menuBarOfTheCardScreen()
{
    BoardFixture screen;
    screen.AddHighlight("IRQBoardHighlight", "&IRQ Level", htSettings);
    screen.AddHighlight("IOBoardHighlight", "&I/O", htOptions);
    screen.AddHighlight("InputBoardHighlight", "I&nput", htOptions);
    screen.AddHighlight("Filter1BoardHighlight", "Manual &Filter Selection Chs 0-15", htSettings);
    screen.AddHighlight("Filter2BoardHighlight", "Manual &Filter Selection Chs 16-31", htSettings);
    screen.AddHighlight("BaseBoardHighlight", "&Base Address", htSettings);
    QVERIFY(screen.Show());
    // Settings and Options are put before Help. There is no Calibration group because no highlight
    // here has that type.
    QCOMPARE(screen.BarCaptions(), (QStringList{"&File", "&Settings", "&Options", "&Help"}));
    QStringList names;
    QStringList captions;
    // The names are collected in two passes, so that both groups come first and the items after
    // them.
    for (const char *group : {"&Settings", "&Options"}) {
        TMenuItem *item = screen.Group(group);
        names << item->objectName();
        for (int i = 0; i < item->Count(); ++i)
            captions << item->Items(i)->Caption();
    }
    for (const char *group : {"&Settings", "&Options"}) {
        TMenuItem *item = screen.Group(group);
        for (int i = 0; i < item->Count(); ++i)
            names << item->Items(i)->objectName();
    }
    QCOMPARE(captions, (QStringList{"&IRQ Level", "Manual &Filter Selection Chs 0-15",
                                    "Manual &Filter Selection Chs 16-31", "&Base Address", "&I/O", "I&nput"}));
    // A name is the caption with ampersands, spaces and signs dropped and a number added: "0-15"
    // ends as "015" plus "1", giving "0151".
    QCOMPARE(names, (QStringList{"Settings1", "Options1", "IRQLevel1", "ManualFilterSelectionChs0151",
                                 "ManualFilterSelectionChs16311", "BaseAddress1", "IO1", "Input1"}));
}

void TestPopup::groupPlacement_data()
{
    QTest::addColumn<QStringList>("layoutMenu");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QStringList>("bar");
    QTest::newRow("no Help: to the end") << QStringList{"&File"} << QList<int>{htOptions}
                                         << QStringList{"&File", "&Options"};
    // Options is already there when Calibration is added, yet Calibration goes in front of it. The
    // order on the bar is fixed and does not follow the order of adding.
    QTest::newRow("calibration before existing options")
        << QStringList{"&File"} << QList<int>{htOptions, htCalibration}
        << QStringList{"&File", "&Calibration", "&Options"};
    // Added in exactly the reverse of the order expected on the bar.
    QTest::newRow("all three before Help") << QStringList{"&File", "&Help"}
                                           << QList<int>{htOptions, htCalibration, htSettings}
                                           << QStringList{"&File", "&Settings", "&Calibration", "&Options", "&Help"};
}

void TestPopup::groupPlacement()
{
    QFETCH(QStringList, layoutMenu);
    QFETCH(QList<int>, types);
    QFETCH(QStringList, bar);
    BoardFixture screen(layoutMenu);
    int number = 0;
    for (int type : types) {
        ++number;
        auto *highlight = screen.AddHighlight(QString("H%1").arg(number), QString("Marker %1").arg(number),
                                              THighlightType(type));
        // No popup is wanted here; Show() still makes the group and its item.
        highlight->SetCreatePopup(false);
    }
    QVERIFY(screen.Show());
    QCOMPARE(screen.BarCaptions(), bar);
}

void TestPopup::menuItemOpensPinsAndCloses()
{
    BaseScreen screen;
    QVERIFY(screen.Show());
    screen.Item()->Action()->trigger();
    QVERIFY(screen.Popup()->isVisible());
    QVERIFY(screen.Item()->Checked());
    screen.Item()->Action()->trigger();
    QVERIFY(!screen.Popup()->isVisible());
    QVERIFY(!screen.Item()->Checked());
}

void TestPopup::previousAndNextWrap()
{
    BoardFixture screen;
    const QStringList titles{"&IRQ Level", "Manual &Filter Selection Chs 0-15", "Manual &Filter Selection Chs 16-31",
                             "&Base Address"};
    QList<TBoardHighlight *> highlights;
    for (const QString &title : titles)
        highlights << screen.AddHighlight(TBoardHighlight::MakeNameStem(title), title, htSettings);
    QVERIFY(screen.Show());
    // True when the popup at `index` is visible and pinned and no other one is visible. A
    // highlight that has not built its popup yet counts as not shown.
    auto open = [&](int index) {
        for (int i = 0; i < highlights.size(); ++i) {
            const bool shown = highlights[i]->Popup() && highlights[i]->Popup()->isVisible();
            if (shown != (i == index) || (i == index && !highlights[i]->Pinned()))
                return false;
        }
        return true;
    };
    highlights[0]->MenuItemClick(nullptr);
    QVERIFY(open(0));
    // Starting from 0, the last step goes from 3 back to 0.
    const QList<int> forward{1, 2, 3, 0};
    for (int expected : forward) {
        // Finds the one popup that is open. The check before each round guarantees that there is
        // one, so the iterator can be dereferenced.
        auto current = std::find_if(highlights.begin(), highlights.end(),
                                     [](TBoardHighlight *h) { return h->Popup() && h->Popup()->isVisible(); });
        (*current)->Popup()->findChild<TButton *>("NextButton")->click();
        QVERIFY2(open(expected), qPrintable(QString("after Next: %1").arg(expected)));
        // Items stand in the menu in the order the highlights were added, so one index serves both
        // lists.
        QVERIFY(screen.Group("&Settings")->Items(expected)->Checked());
    }
    // Wraps the other way, from the first to the last.
    highlights[0]->Popup()->findChild<TButton *>("PreviousButton")->click();
    QVERIFY(open(3));
}

void TestPopup::previousInSingleItemGroupReopens()
{
    BaseScreen screen;
    QVERIFY(screen.Show());
    Act(screen, "menu");
    // The group's only item is its own predecessor, so the popup must end up open and pinned, not
    // closed.
    screen.Popup()->findChild<TButton *>("PreviousButton")->click();
    QVERIFY(screen.Popup()->isVisible());
    QVERIFY(screen.highlight->Pinned());
    QVERIFY(screen.Item()->Checked());
}

void TestPopup::linkedHighlightsShareOneItem()
{
    BoardFixture screen;
    screen.AddHighlight("A", "&Base Address", htSettings)->SetCreatePopup(false);
    screen.AddHighlight("B", "&Base Address", htSettings)->SetCreatePopup(false);
    // The same caption under another type is not linked: it gets an item of its own in Options.
    screen.AddHighlight("C", "&Base Address", htOptions)->SetCreatePopup(false);
    QVERIFY(screen.Show());
    QCOMPARE(screen.Group("&Settings")->Count(), 1);
    QCOMPARE(screen.Group("&Options")->Count(), 1);
}

void TestPopup::emptyTitleGivesEmptyGroup()
{
    BoardFixture screen;
    screen.AddHighlight("A", "", htOptions)->SetCreatePopup(false);
    QVERIFY(screen.Show());
    QVERIFY(screen.Group("&Options"));
    // The type alone is enough to create the group; with no title there is nothing to put in it.
    QCOMPARE(screen.Group("&Options")->Count(), 0);
}

void TestPopup::takenGroupNameIsSkipped()
{
    BoardFixture screen;
    (new QObject(&screen.window))->setObjectName("settings1");
    auto *highlight = screen.AddHighlight("A", "1-2", htSettings);
    highlight->SetCreatePopup(false);
    QVERIFY(screen.Show());
    // "settings1" blocks "Settings1" although the case differs, so the number goes up to 2.
    QCOMPARE(screen.Group("&Settings")->objectName(), QStringLiteral("Settings2"));
    // A title without a letter still gives its item a valid name.
    QCOMPARE(screen.Group("&Settings")->Items(0)->objectName(), QStringLiteral("MenuItem1"));
}

void TestPopup::noWindowOrItemLeaks()
{
    BoardFixture screen;
    QList<TBoardHighlight *> highlights;
    for (int i = 0; i < 3; ++i) {
        auto *panel = screen.AddPanel(QString("Panel%1").arg(i), QRect(10 * i, 10, 150, 60));
        highlights << screen.AddHighlight(QString("H%1").arg(i), QString("Marker %1").arg(i), htSettings, panel,
                                          QRect(20 + 70 * i, 20, 60, 30));
    }
    QVERIFY(screen.Show());
    highlights[0]->MenuItemClick(nullptr);
    // Counted after the first popup is built. The other two are built in the loop, which is why 2
    // is added at the end.
    const int windows = TopLevelCount();
    const int actions = int(screen.window.findChildren<QAction *>().size());
    for (int round = 0; round < 300; ++round) {
        // The three highlights take turns, and closing alternates with Next. As 3 and 2 share no
        // factor, each highlight goes through both.
        TBoardHighlight *highlight = highlights[round % 3];
        highlight->MouseEnter(0);
        highlight->Click();
        if (round % 2)
            highlight->Popup()->findChild<TButton *>("NextButton")->click();
        else
            highlight->Popup()->close();
    }
    // Opens every popup once more, so all three surely exist when the windows are counted.
    for (TBoardHighlight *highlight : highlights)
        highlight->MouseEnter(0);
    QCOMPARE(TopLevelCount(), windows + 2);
    // The actions were all made by Show(), so the number must not change at all.
    QCOMPARE(int(screen.window.findChildren<QAction *>().size()), actions);
}

// The test class is declared in a source file, so the meta-object code generated for it has to be
// included below.
SETUP_TEST_MAIN(TestPopup)
#include "tst_popup.moc"
