/*
 * Builds the main form and checks its six settings panels against fixed expectations: place, text,
 * child order, captions, jumper states and handlers. Most checks are table driven: a function
 * ending in _data fills rows, and Qt Test runs the slot of the same name once per row, with QFETCH
 * reading the columns. Every test constructs its own TMainForm, so no state passes from one to the
 * next and their order does not matter. Tests that only read properties leave the form unshown,
 * while those about focus or painting put a panel on screen through PanelHost first.
 */
#include "component.h"
#include "panelhost.h"
#include "radiopanel.h"
#include "systemcolors.h"
#include "tcheckbox.h"
#include "tcombobox.h"
#include "tedit.h"
#include "template.h"
#include "testmain.h"
#include "tlabel.h"
#include "twojumper.h"

namespace {

// "Class:Name" of each child, in child order.
QStringList ChildList(const QWidget *panel)
{
    // Takes direct children only, but of any QObject kind, so an added layout or unnamed helper
    // object would also appear in the list and fail the comparison.
    QStringList list;
    for (const QObject *child : panel->children())
        list << QStringLiteral("%1:%2").arg(child->metaObject()->className(), child->objectName());
    return list;
}

// Both ends are included: "TTwoJumper", "BaseJumper", 3, 9 gives seven entries, from
// "TTwoJumper:BaseJumper3" to "TTwoJumper:BaseJumper9". The two-argument arg() fills %1 and %2
// together, which leaves %3 for the number.
QStringList Numbered(const QString &className, const QString &stem, int first, int last)
{
    QStringList list;
    for (int i = first; i <= last; ++i)
        list << QStringLiteral("%1:%2%3").arg(className, stem).arg(i);
    return list;
}

// For names that do not form an unbroken run, such as the IRQ labels, which skip 8 and 13.
QStringList Prefixed(const QString &className, const QStringList &names)
{
    QStringList list;
    for (const QString &name : names)
        list << className + u':' + name;
    return list;
}

// Shared tail of both filter panels' text. It is appended to each panel's own first entry, so
// those panels are expected to have four lines.
const QStringList FilterNotes{
    "",
    "Filters must be selected for AC inputs. They are also valuable with slow DC inputs in a noisy environment.",
    ""};

} // namespace

// The test slots are found by name through the meta-object, so a _data slot must keep the exact
// name of the test it feeds.
class TestSettingsPanels : public QObject
{
    Q_OBJECT

private slots:
    void panelsHiddenAfterStart();
    void panels_data();
    void panels();
    void panelChildren_data();
    void panelChildren();
    void bounds_data();
    void bounds();
    void labels_data();
    void labels();
    void jumperStates();
    void controlsAsLaidOut();
    void tabVisitsSwappedFilterRows_data();
    void tabVisitsSwappedFilterRows();
    void standingJumpersKeepTheirSizeWhenShown();
};

void TestSettingsPanels::panelsHiddenAfterStart()
{
    TMainForm form;
    form.show();
    // show() returns before the window system has put the window up, so the geometry and focus
    // checks below have to wait for it.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Listed in child order. The comparison below therefore fails on a changed order as well as on
    // a missing or extra panel.
    const QStringList names{"IRQPanel", "Filter1Panel", "Filter2Panel", "InputPanel", "IOPanel", "BasePanel"};
    QStringList panels;
    for (const QObject *child : form.centralWidget()->children()) {
        if (Component::IsClass(child, "TRadioPanel"))
            panels << child->objectName();
    }
    QCOMPARE(panels, names);
    // A mismatch above has already ended the test, so this loop runs only when each name was found
    // among the central widget's children.
    for (const QString &name : names) {
        const auto *panel = form.findChild<TRadioPanel *>(name);
        // isHidden() is about the panel's own state. A negated isVisible() would also pass for a
        // panel that merely sits in a window not yet shown.
        QVERIFY2(panel->isHidden(), qPrintable(name));
    }
    // The maximised window does not move the hidden panels from their places.
    QCOMPARE(form.BasePanel->geometry(), QRect(640, 424, 201, 121));
    QCOMPARE(form.IRQPanel->geometry(), QRect(-1, 450, 218, 135));
    // Nothing in a hidden panel took the focus, so no panel was entered.
    QCOMPARE(form.IRQBox->ItemIndex(), -1);
}

void TestSettingsPanels::panels_data()
{
    // Columns must be declared before the first row, and each row has to stream its values in this
    // order and with these types.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("hasEnter");
    // Adjacent literals without a comma join into one entry, so this text is a single line in the
    // expected list. A comma added or lost between literals changes the number of lines.
    QTest::newRow("IRQPanel")
        << "IRQPanel" << QRect(-1, 450, 218, 135)
        << QStringList{"Set these jumpers to specify what IRQ the card generates interrupts on. If set to \"None\", "
                       "no interrupts will be generated."}
        << true;
    // The + binds tighter than <<, so the notes are joined to the list before it is streamed as
    // one value.
    QTest::newRow("Filter1Panel") << "Filter1Panel" << QRect(0, 72, 193, 305)
                                  << QStringList{"Select which manual filters to enable, then set the card's filter "
                                                 "jumpers to match the jumper block on the left."} + FilterNotes
                                  << true;
    QTest::newRow("Filter2Panel") << "Filter2Panel" << QRect(656, 72, 193, 305)
                                  << QStringList{"Select which manual filters to enable, then set the card's filter "
                                                 "jumpers to match the jumper block on the right."} + FilterNotes
                                  << true;
    QTest::newRow("InputPanel") << "InputPanel" << QRect(0, 384, 194, 9)
                                << QStringList{"This connector is the card's inputs."} << false;
    QTest::newRow("IOPanel") << "IOPanel" << QRect(656, 400, 193, 9)
                             << QStringList{"This connector is the card's I/O.", "Pins 1-12 are relay outputs.",
                                            "Pins 13 and 16 are Ground.", "Pins 14 and 15 are 5V power.",
                                            "Pins 17-50 are inputs."}
                             << false;
    QTest::newRow("BasePanel")
        << "BasePanel" << QRect(640, 424, 201, 121)
        << QStringList{"Enter the base address (in hex) below, then set the card's base address jumpers to match "
                       "the ones on the right.",
                       "",
                       "If the card can't be set to that address, a similar address the card can be set to will "
                       "appear below the invalid one, and the jumpers will be displayed for that address."}
        << false;
}

// The row supplies what differs between panels. The remaining checks hold one set of values that
// all six panels must share.
void TestSettingsPanels::panels()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(QStringList, lines);
    QFETCH(bool, hasEnter);
    TMainForm form;
    const auto *panel = form.findChild<TRadioPanel *>(name);
    QVERIFY(panel);
    QCOMPARE(panel->parentWidget(), form.centralWidget());
    QCOMPARE(panel->geometry(), bounds);
    QCOMPARE(panel->Lines(), lines);
    QCOMPARE(panel->BevelOuter(), bvNone);
    QCOMPARE(panel->MemoHeight(), 58);
    QCOMPARE(panel->RadioEnabled(), false);
    QCOMPARE(panel->FinalAnchors(), akLeft | akTop);
    QCOMPARE(panel->Color(), SystemColors::BtnFace());
    // The cast reduces the handler to set or not set, so it is not called here.
    QCOMPARE(bool(panel->OnEnter), hasEnter);
}

void TestSettingsPanels::panelChildren_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("children");
    // Jumpers are numbered by position and labels by interrupt: IRQ0 to IRQ10 are eleven jumpers
    // for eleven labels, and IRQ2, for example, sits under IRQLabel5.
    QTest::newRow("IRQPanel") << "IRQPanel"
                              << Numbered("TTwoJumper", "IRQ", 0, 10)
                                     + Prefixed("TLabel", {"IRQLabel3", "IRQLabel4", "IRQLabel5", "IRQLabel6",
                                                           "IRQLabel7", "IRQLabel9", "IRQLabel10", "IRQLabel11",
                                                           "IRQLabel12", "IRQLabel14", "IRQLabel15"})
                                     + QStringList{"TComboBox:IRQBox"};
    // Numbering runs on across the two filter panels, 0 to 15 here and 16 to 31 in the next row,
    // with 48 children in each panel.
    QTest::newRow("Filter1Panel") << "Filter1Panel"
                                  << Numbered("TTwoJumper", "FilterJumper", 0, 15)
                                         + Numbered("TLabel", "FilterLabel", 0, 15)
                                         + Numbered("TCheckBox", "FilterCheck", 0, 15);
    QTest::newRow("Filter2Panel") << "Filter2Panel"
                                  << Numbered("TTwoJumper", "FilterJumper", 16, 31)
                                         + Numbered("TLabel", "FilterLabel", 16, 31)
                                         + Numbered("TCheckBox", "FilterCheck", 16, 31);
    // An empty list is a real expectation: the panel must have no child objects at all.
    QTest::newRow("InputPanel") << "InputPanel" << QStringList{};
    QTest::newRow("IOPanel") << "IOPanel" << QStringList{};
    // Label2 comes before Label1, and both precede BaseLabel5. They carry the captions A3 and A4,
    // so this order follows the address lines and not the names.
    QTest::newRow("BasePanel") << "BasePanel"
                               << Numbered("TTwoJumper", "BaseJumper", 3, 9)
                                      + Prefixed("TLabel", {"Label2", "Label1", "BaseLabel5", "BaseLabel6",
                                                            "BaseLabel7", "BaseLabel8", "BaseLabel9",
                                                            "BaseLabelFeedback"})
                                      + QStringList{"TEdit:BaseEdit"};
}

void TestSettingsPanels::panelChildren()
{
    QFETCH(QString, panel);
    QFETCH(QStringList, children);
    TMainForm form;
    QCOMPARE(ChildList(form.findChild<TRadioPanel *>(panel)), children);
}

void TestSettingsPanels::bounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    // Jumpers in this row are 18 pixels apart, so IRQn starts at 8 + 18 * n: IRQ10 is at 188.
    QTest::newRow("IRQ0") << "IRQ0" << QRect(8, 24, 18, 34);
    QTest::newRow("IRQ1") << "IRQ1" << QRect(26, 24, 18, 34);
    QTest::newRow("IRQ10") << "IRQ10" << QRect(188, 24, 18, 34);
    // The row title is free text for the test report. The control is looked up by the name column.
    QTest::newRow("IRQLabel3 over IRQ0") << "IRQLabel3" << QRect(8, 8, 18, 18);
    QTest::newRow("IRQLabel4 two left of IRQ1") << "IRQLabel4" << QRect(24, 8, 18, 18);
    QTest::newRow("IRQLabel5 over IRQ2") << "IRQLabel5" << QRect(44, 8, 18, 18);
    QTest::newRow("IRQLabel15 over IRQ10") << "IRQLabel15" << QRect(188, 8, 18, 18);
    QTest::newRow("IRQBox") << "IRQBox" << QRect(57, 88, 105, 21);
    // Rows are 18 pixels apart, giving y = 8 + 18 * n: FilterJumper15 is at 278. The x values of
    // 136 and 135 differ by one pixel on purpose of the comparison, which is exact, so evening
    // them out in the form fails these rows.
    QTest::newRow("FilterJumper0") << "FilterJumper0" << QRect(136, 8, 34, 18);
    QTest::newRow("FilterJumper1") << "FilterJumper1" << QRect(136, 26, 34, 18);
    QTest::newRow("FilterJumper2") << "FilterJumper2" << QRect(135, 44, 34, 18);
    QTest::newRow("FilterJumper15") << "FilterJumper15" << QRect(135, 278, 34, 18);
    // Positions are relative to the parent panel, so FilterJumper16 has the same bounds as
    // FilterJumper0.
    QTest::newRow("FilterJumper16") << "FilterJumper16" << QRect(136, 8, 34, 18);
    QTest::newRow("FilterJumper17") << "FilterJumper17" << QRect(136, 26, 34, 18);
    QTest::newRow("FilterJumper18") << "FilterJumper18" << QRect(135, 44, 34, 18);
    QTest::newRow("FilterJumper31") << "FilterJumper31" << QRect(135, 278, 34, 18);
    QTest::newRow("FilterLabel6") << "FilterLabel6" << QRect(112, 116, 18, 18);
    QTest::newRow("FilterLabel7") << "FilterLabel7" << QRect(111, 134, 18, 18);
    QTest::newRow("FilterLabel22") << "FilterLabel22" << QRect(112, 116, 18, 18);
    QTest::newRow("FilterLabel23") << "FilterLabel23" << QRect(111, 134, 18, 18);
    QTest::newRow("FilterCheck0") << "FilterCheck0" << QRect(24, 8, 73, 17);
    QTest::newRow("FilterCheck31") << "FilterCheck31" << QRect(24, 278, 73, 17);
    // Here the number starts at 3, so x = 40 + 18 * (k - 3): BaseJumper5 is at 76 and BaseJumper9
    // at 148.
    QTest::newRow("BaseJumper3") << "BaseJumper3" << QRect(40, 40, 18, 34);
    QTest::newRow("BaseJumper5") << "BaseJumper5" << QRect(76, 40, 18, 34);
    QTest::newRow("BaseJumper9") << "BaseJumper9" << QRect(148, 40, 18, 34);
    QTest::newRow("Label2") << "Label2" << QRect(40, 16, 18, 18);
    QTest::newRow("Label1") << "Label1" << QRect(58, 16, 18, 18);
    QTest::newRow("BaseLabel5 one right of BaseJumper5") << "BaseLabel5" << QRect(77, 16, 18, 18);
    QTest::newRow("BaseLabel9") << "BaseLabel9" << QRect(148, 16, 18, 18);
    QTest::newRow("BaseLabelFeedback") << "BaseLabelFeedback" << QRect(104, 88, 65, 17);
    QTest::newRow("BaseEdit") << "BaseEdit" << QRect(40, 88, 57, 21);
}

void TestSettingsPanels::bounds()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    TMainForm form;
    // The search goes through all levels below the form, so the control is found by name whichever
    // panel holds it.
    const auto *control = form.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), bounds);
}

void TestSettingsPanels::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // The layout travels as an int, so labels() has to cast Layout() the same way before
    // comparing.
    QTest::addColumn<int>("layout");
    // The filter labels are sampled at the ends of each panel's range: 0 and 15, then 16 and 31.
    const QList<std::pair<QString, QString>> captions{
        {"IRQLabel3", "3"},   {"IRQLabel4", "4"},   {"IRQLabel5", "5"},     {"IRQLabel6", "6"},
        {"IRQLabel7", "7"},   {"IRQLabel9", "9"},   {"IRQLabel10", "10"},   {"IRQLabel11", "11"},
        {"IRQLabel12", "12"}, {"IRQLabel14", "14"}, {"IRQLabel15", "15"},   {"FilterLabel0", "F0"},
        {"FilterLabel15", "F15"}, {"FilterLabel16", "F16"}, {"FilterLabel31", "F31"}, {"Label2", "A3"},
        {"Label1", "A4"},     {"BaseLabel5", "A5"}, {"BaseLabel6", "A6"},   {"BaseLabel7", "A7"},
        {"BaseLabel8", "A8"}, {"BaseLabel9", "A9"}};
    for (const auto &[name, caption] : captions)
        QTest::newRow(qPrintable(name)) << name << caption << int(tlCenter);
    QTest::newRow("BaseLabelFeedback") << "BaseLabelFeedback" << QString() << int(tlTop);
}

void TestSettingsPanels::labels()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, layout);
    TMainForm form;
    const auto *label = form.findChild<TLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->Caption(), caption);
    QCOMPARE(label->Alignment(), taCenter);
    QCOMPARE(int(label->Layout()), layout);
    QCOMPARE(label->AutoSize(), false);
}

// In 300 hexadecimal, bits 8 and 9 are set and bits 3 to 7 are clear. The test expects base
// jumpers 8 and 9 open and 3 to 7 closed, so a closed jumper stands for a 0 bit.
void TestSettingsPanels::jumperStates()
{
    TMainForm form;
    // A failed QVERIFY2 returns from the lambda only. The test is marked as failed, yet the loops
    // go on to the next jumper, and a jumper that was not found is not dereferenced.
    auto check = [&](const QString &name, TOrientationType orientation, bool closed) {
        const auto *jumper = form.findChild<TTwoJumper *>(name);
        QVERIFY2(jumper, qPrintable(name));
        QVERIFY2(jumper->Orientation() == orientation, qPrintable(name));
        QVERIFY2(jumper->Closed() == closed, qPrintable(name));
        QVERIFY2(jumper->OnClick, qPrintable(name));
    };
    for (int i = 0; i <= 10; ++i)
        check(QStringLiteral("IRQ%1").arg(i), otLeft, false);
    for (int n = 0; n <= 31; ++n)
        check(QStringLiteral("FilterJumper%1").arg(n), otUp, false);
    // The pattern of 300 hexadecimal.
    for (int k = 3; k <= 9; ++k)
        check(QStringLiteral("BaseJumper%1").arg(k), otLeft, k <= 7);
}

void TestSettingsPanels::controlsAsLaidOut()
{
    TMainForm form;
    // The extra parentheses keep the commas inside the braces from being read as macro arguments.
    // "None" takes index 0, so each interrupt's index is one above its jumper's number: IRQ5 is
    // item 3 and jumper IRQ2.
    QCOMPARE(form.IRQBox->Items(), (QStringList{"None", "IRQ3", "IRQ4", "IRQ5", "IRQ6", "IRQ7", "IRQ9", "IRQ10",
                                                "IRQ11", "IRQ12", "IRQ14", "IRQ15"}));
    // -1 means that nothing is selected, which differs from "None" at index 0.
    QCOMPARE(form.IRQBox->ItemIndex(), -1);
    QCOMPARE(form.IRQBox->Text(), QString());
    QVERIFY(form.IRQBox->isEditable());
    QVERIFY(form.IRQBox->OnChange);

    for (int n = 0; n <= 31; ++n) {
        const auto *check = form.findChild<TCheckBox *>(QStringLiteral("FilterCheck%1").arg(n));
        QVERIFY(check);
        QCOMPARE(check->Caption(), QStringLiteral("Filter %1").arg(n));
        QCOMPARE(check->Checked(), false);
        // Tags repeat every eight filters: check boxes 3, 11, 19 and 27 all carry tag 3, so a tag
        // alone does not identify a filter.
        QCOMPARE(Component::Tag(check), n % 8);
        QVERIFY(check->OnClick);
    }

    // This text has to agree with the base jumper pattern expected in jumperStates().
    QCOMPARE(form.BaseEdit->Text(), QStringLiteral("300"));
    QCOMPARE(form.BaseEdit->Color(), SystemColors::Window());
    QVERIFY(form.BaseEdit->OnChange);
    QVERIFY(form.BaseEdit->OnKeyPress);
    QCOMPARE(form.BaseLabelFeedback->Caption(), QString());
    // Confirms that the form's member points to the very label that a search by name finds.
    QCOMPARE(form.findChild<TLabel *>(QStringLiteral("BaseLabelFeedback")), form.BaseLabelFeedback);
}

void TestSettingsPanels::tabVisitsSwappedFilterRows_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QList<int>>("order");
    // In each group of four the last two boxes are swapped, so Tab goes 0, 1, 3, 2 and then on to
    // 4. The second panel follows the same pattern with 16 added.
    QTest::newRow("Filter1Panel") << "Filter1Panel"
                                  << QList<int>{0, 1, 3, 2, 4, 5, 7, 6, 8, 9, 11, 10, 12, 13, 15, 14};
    QTest::newRow("Filter2Panel") << "Filter2Panel"
                                  << QList<int>{16, 17, 19, 18, 20, 21, 23, 22, 24, 25, 27, 26, 28, 29, 31, 30};
}

void TestSettingsPanels::tabVisitsSwappedFilterRows()
{
    QFETCH(QString, panel);
    QFETCH(QList<int>, order);
    TMainForm form;
    // The form starts with its panels hidden, and a hidden check box cannot take the focus. The
    // host is declared after the form, so it is destroyed before the form it refers to.
    PanelHost host(form, form.findChild<TRadioPanel *>(panel));
    QVERIFY(host.Shown);
    auto *first = form.findChild<TCheckBox *>(QStringLiteral("FilterCheck%1").arg(order.first()));
    first->setFocus();
    QList<int> visited{order.first()};
    // The first box is already recorded, so 15 Tab presses cover the 16 boxes.
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget *now = QApplication::focusWidget();
        QVERIFY(now);
        // Must come before the number is read: toInt() gives 0 for text that is not a number, so a
        // stray control could pass for FilterCheck0.
        QVERIFY2(now->objectName().startsWith(QStringLiteral("FilterCheck")), qPrintable(now->objectName()));
        // Cuts off the 11 characters of the prefix, so "FilterCheck17" gives 17.
        visited << now->objectName().mid(int(qstrlen("FilterCheck"))).toInt();
    }
    QCOMPARE(visited, order);
}

void TestSettingsPanels::standingJumpersKeepTheirSizeWhenShown()
{
    TMainForm form;
    PanelHost host(form, form.BasePanel);
    QVERIFY(host.Shown);
    auto *jumper = form.findChild<TTwoJumper *>(QStringLiteral("BaseJumper3"));
    // The bitmap may not exist as soon as the panel is shown, so this keeps processing events
    // until it does or the wait times out.
    QTRY_VERIFY(!jumper->ShowBitmap().isNull());
    QCOMPARE(jumper->ShowBitmap().size(), QSize(18, 34));
    // Lets pending events run, so that a resize arriving after the bitmap is also caught by the
    // last comparison.
    QTest::qWait(20);
    QCOMPARE(jumper->size(), QSize(18, 34));
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file.
// Without it the class's meta-object code would be missing at link time.
SETUP_TEST_MAIN(TestSettingsPanels)
#include "tst_settingspanels.moc"
