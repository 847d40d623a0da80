/*
 * Drives a TRadioPanel through its setters, real mouse clicks and focus changes, and checks what
 * it reports, paints and signals. The handlers put into OnClick, OnRadioChange and OnEnter write
 * to local lists, so the tests can compare the order and number of calls as well as the end state.
 * Cases that depend on painting, activation or anchoring show a window and wait for it before they
 * go on.
 */
#include "component.h"
#include "radiopanel.h"
#include "systemcolors.h"
#include "publishedproperties.h"
#include "testmain.h"
#include "twojumper.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// A jumper of another class name: the radio pass must leave it alone.
class TOtherJumper : public TTwoJumper
{
    Q_OBJECT

public:
    using TTwoJumper::TTwoJumper;
};

// Gives one letter per jumper in list order, C for closed and O for open: of three jumpers with
// only the first closed it makes "COO". The rows of selectJumper_data() use the same notation.
QString States(const QList<TTwoJumper *> &jumpers)
{
    QString states;
    for (const TTwoJumper *jumper : jumpers)
        states += jumper->Closed() ? u'C' : u'O';
    return states;
}

} // namespace

class TestRadioPanel : public QObject
{
    Q_OBJECT

private slots:
    void publishedDefaults_data();
    void publishedDefaults();
    void defaults();
    void hiddenPanelKeepsItsBoundsWhenParentResizes();
    void linesAreCopied();
    void finalAnchorsApplyOnlyInPopup();
    void selectJumper_data();
    void selectJumper();
    void designStateFirstPaintHidesPanel_data();
    void designStateFirstPaintHidesPanel();
    void enterFiresWhenFocusComesFromOutside();
};

void TestRadioPanel::publishedDefaults_data()
{
    PublishedRows({
        {"RadioEnabled", false},
        {"Lines", QStringList()},
        {"MemoHeight", 58},
        {"FinalAnchors", QVariant::fromValue(TAnchors(akLeft | akTop))},
        {"Align", QVariant::fromValue(alNone)},
        {"Anchors", QVariant::fromValue(TAnchors(akLeft | akTop))},
        {"BevelInner", QVariant::fromValue(bvNone)},
        {"BevelOuter", QVariant::fromValue(bvNone)},
        {"BevelWidth", 1},
        {"BorderWidth", 0},
        {"BorderStyle", QVariant::fromValue(bsNone)},
        {"Color", SystemColors::BtnFace()},
        {"Constraints", QVariant::fromValue(TSizeConstraints())},
        {"Enabled", true},
        {"FullRepaint", true},
        {"ParentColor", false},
        {"ParentFont", true},
        {"ParentShowHint", true},
        {"PopupMenu", QVariant::fromValue<QMenu *>(nullptr)},
        {"ShowHint", false},
        {"Hint", QString()},
        {"TabOrder", -1},
        {"TabStop", false},
        {"Visible", false},
    });
}

void TestRadioPanel::publishedDefaults()
{
    // The panel gets a parent that stays unshown, so the values are those of a freshly built child
    // before any layout or paint.
    QWidget parent;
    const TRadioPanel panel(&parent);
    CheckPublished(panel);
}

void TestRadioPanel::defaults()
{
    QWidget parent;
    TRadioPanel panel(&parent);
    // Showing a parent also shows each child that was not explicitly hidden. Only after this does
    // isHidden() prove that the panel keeps itself hidden.
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QVERIFY(panel.isHidden());
    QCOMPARE(panel.size(), QSize(194, 100));
    QCOMPARE(panel.BevelOuter(), bvNone);
    QCOMPARE(panel.BevelInner(), bvNone);
    QCOMPARE(panel.BevelWidth(), 1);
    QCOMPARE(panel.MemoHeight(), 58);
    QCOMPARE(panel.RadioEnabled(), false);
    QVERIFY(panel.Lines().isEmpty());
    QCOMPARE(panel.FinalAnchors(), akLeft | akTop);
    QCOMPARE(Anchors::Get(&panel), akLeft | akTop);
    QCOMPARE(panel.Color(), SystemColors::BtnFace());
    QCOMPARE(panel.InPopup(), false);
    QCOMPARE(panel.focusPolicy(), Qt::NoFocus);
    // The published properties carry the panel's own names.
    QCOMPARE(panel.property("FinalAnchors").value<TAnchors>(), akLeft | akTop);
    QCOMPARE(panel.property("BevelOuter").value<TBevelCut>(), bvNone);
}

void TestRadioPanel::hiddenPanelKeepsItsBoundsWhenParentResizes()
{
    // A hidden widget gets no move or resize events, yet its laid-out bounds
    // must survive the window's resizing (a maximised main window).
    QWidget form;
    TRadioPanel panel(&form);
    // The right edge is at 841 and the bottom at 545, so the panel lies well inside both window
    // sizes. With left and top anchors, growing by 200 by 100 has no reason to move or stretch it.
    panel.setGeometry(640, 424, 201, 121);
    form.resize(1000, 700);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(1200, 800);
    QCOMPARE(panel.geometry(), QRect(640, 424, 201, 121));
}

void TestRadioPanel::linesAreCopied()
{
    TRadioPanel panel;
    // The empty middle line must survive too. QStringList shares its data until one side writes,
    // so the two changes below detach this list and leave the panel's three lines as they were.
    QStringList text{"First line", "", "Third line"};
    panel.SetLines(text);
    text[0] = QStringLiteral("Changed");
    text.append(QStringLiteral("Appended"));
    QCOMPARE(panel.Lines(), (QStringList{"First line", "", "Third line"}));

    // Changing what the getter gave back does not reach the panel either.
    QStringList given = panel.Lines();
    given.clear();
    QCOMPARE(panel.Lines().size(), 3);
}

void TestRadioPanel::finalAnchorsApplyOnlyInPopup()
{
    QWidget host;
    TRadioPanel panel(&host);
    panel.SetFinalAnchors(akLeft | akTop | akRight | akBottom);
    // Outside a popup the setter only stores the value: FinalAnchors() returns all four sides
    // while the anchors in force stay left and top.
    QCOMPARE(Anchors::Get(&panel), akLeft | akTop);
    QCOMPARE(panel.FinalAnchors(), akLeft | akTop | akRight | akBottom);

    // Entering the popup state does not apply the anchors stored before. They take effect at the
    // next SetFinalAnchors() call, here with right and bottom.
    panel.SetInPopup();
    QCOMPARE(Anchors::Get(&panel), akLeft | akTop);
    panel.SetFinalAnchors(akRight | akBottom);
    QCOMPARE(Anchors::Get(&panel), akRight | akBottom);

    // The new anchors are really in force: the panel keeps its distance to the
    // right and bottom edges.
    host.resize(300, 200);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // In the 300 by 200 host this leaves 190 pixels to the right edge and 140 below. At 400 by 260
    // the same distances give x = 400 - 190 - 100 = 110 and y = 260 - 140 - 50 = 70.
    panel.setGeometry(10, 10, 100, 50);
    host.resize(400, 260);
    QCOMPARE(panel.geometry(), QRect(110, 70, 100, 50));
}

void TestRadioPanel::selectJumper_data()
{
    QTest::addColumn<bool>("radioEnabled");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("raised");
    // With the radio pass on, the clicked jumper ends closed and the other two open. The raised
    // column is true when some jumper was closed before the click, even the clicked one itself,
    // and false when none was.
    QTest::newRow("another closed") << true << "COO" << 1 << "OCO" << true;
    QTest::newRow("clicked one closed") << true << "OCO" << 1 << "OCO" << true;
    QTest::newRow("none closed") << true << "OOO" << 1 << "OCO" << false;
    // Without the radio pass a click flips just the clicked jumper, so two may be closed at once,
    // and OnRadioChange stays silent.
    QTest::newRow("radio off only toggles") << false << "COO" << 1 << "CCO" << false;
    QTest::newRow("radio off opens closed one") << false << "OCC" << 2 << "OCO" << false;
}

void TestRadioPanel::selectJumper()
{
    QFETCH(bool, radioEnabled);
    QFETCH(QString, before);
    QFETCH(int, clicked);
    QFETCH(QString, after);
    QFETCH(bool, raised);

    TRadioPanel panel;
    panel.SetRadioEnabled(radioEnabled);
    QList<TTwoJumper *> jumpers;
    for (int i = 0; i < 3; ++i)
        jumpers << new TTwoJumper(&panel);
    // Other children: a jumper of another class and a check box, both "on".
    auto *other = new TOtherJumper(&panel);
    other->SetClosed(true);
    auto *check = new QCheckBox(&panel);
    check->setChecked(true);
    for (int i = 0; i < 3; ++i)
        jumpers[i]->SetClosed(before[i] == u'C');

    // Handlers are attached after the start states are set, so the list holds only what the click
    // causes.
    QStringList events;
    panel.OnRadioChange = [&](QObject *sender) {
        // A failed QCOMPARE returns from the lambda alone. The event is then not recorded, and the
        // failure still counts for the test.
        QCOMPARE(sender, jumpers[clicked]);
        events << QStringLiteral("radio change");
    };
    // The states are read while the handler runs, not after the click, which is how the test
    // learns what OnClick can see.
    jumpers[clicked]->OnClick = [&](QObject *) { events << QStringLiteral("click ") + States(jumpers); };
    QTest::mouseClick(jumpers[clicked], Qt::LeftButton);

    QCOMPARE(States(jumpers), after);
    // OnClick sees the state after the radio pass, and OnRadioChange came first.
    QStringList expected;
    if (raised)
        expected << QStringLiteral("radio change");
    expected << QStringLiteral("click ") + after;
    QCOMPARE(events, expected);
    QVERIFY(other->Closed());
    QVERIFY(check->isChecked());
}

void TestRadioPanel::designStateFirstPaintHidesPanel_data()
{
    QTest::addColumn<bool>("designing");
    QTest::newRow("designer") << true;
    QTest::newRow("running") << false;
}

void TestRadioPanel::designStateFirstPaintHidesPanel()
{
    QFETCH(bool, designing);
    QWidget form;
    form.resize(300, 200);
    TRadioPanel panel(&form);
    // The designing state must be in place before the window appears, since the first paint acts
    // on it.
    Component::SetDesigning(&panel, designing);
    panel.SetColor(QColor(0, 128, 255));
    // The panel is hidden by default, so showing the form would not bring it up. It needs its own
    // call.
    panel.show();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (designing) {
        // The hiding follows from a paint event, so the macro keeps the event loop running until
        // it has happened.
        QTRY_VERIFY(panel.isHidden());
        // Shown again in the designer, it stays: only the first paint hides it.
        panel.show();
        QTest::qWait(50);
        QVERIFY(panel.isVisible());
    } else {
        // That nothing happens cannot be waited for. The 50 ms let pending paints run before the
        // check.
        QTest::qWait(50);
        QVERIFY(panel.isVisible());
    }
    // In both cases the panel is visible by now, and a pixel near its corner must show the colour
    // given above.
    QCOMPARE(panel.grab().toImage().pixelColor(5, 5), QColor(0, 128, 255));
}

void TestRadioPanel::enterFiresWhenFocusComesFromOutside()
{
    QWidget window;
    auto *outside = new QPushButton(QStringLiteral("Done"), &window);
    auto *panel = new TRadioPanel(&window);
    panel->move(0, 40);
    auto *first = new QCheckBox(panel);
    auto *second = new QCheckBox(panel);
    second->move(0, 20);
    panel->show();
    QList<QObject *> senders;
    panel->OnEnter = [&](QObject *sender) { senders << sender; };
    window.show();
    // Focus events reach widgets only in the active window, so without this wait OnEnter might not
    // fire.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    outside->setFocus();
    QCOMPARE(senders.size(), 0);
    // The popup's first focus goes to the panel itself.
    panel->setFocus();
    QCOMPARE(senders, QList<QObject *>{panel});
    // Both moves stay within the panel, from itself to one child and on to the other, so the count
    // remains 1.
    first->setFocus();
    second->setFocus();
    QCOMPARE(senders.size(), 1);
    // Leaving for the button and coming back to a child is a new entry: the count goes from 1 to
    // 2.
    outside->setFocus();
    first->setFocus();
    QCOMPARE(senders.size(), 2);

    // Another window takes the activation and gives it back: the focus inside
    // this window never moved, so the panel was not entered.
    QWidget other;
    auto *otherButton = new QPushButton(&other);
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    otherButton->setFocus();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus returns to the child some time after the activation, hence the retrying compare. The
    // count is read only once that has happened.
    QTRY_COMPARE(QApplication::focusWidget(), first);
    QCOMPARE(senders.size(), 2);
}

SETUP_TEST_MAIN(TestRadioPanel)
#include "tst_radiopanel.moc"
