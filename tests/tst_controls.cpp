/*
 * Drives the edit, combo box, button, check box and label controls with simulated input and checks
 * what they report back. Handlers such as OnKeyPress, OnChange and OnClick are set to lambdas that
 * log or alter what they are given, and the tests then compare both the log and the control's
 * final state. The two helpers above the class supply a sample key filter and a way to type
 * arbitrary text. Each test builds its own widgets, so apart from the clipboard the tests share no
 * state.
 */
#include "systemcolors.h"
#include "tbutton.h"
#include "tcheckbox.h"
#include "tcombobox.h"
#include "tedit.h"
#include "testmain.h"
#include "tlabel.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>

namespace {

// The card's kind of filter: digits pass, a letter is upper-cased, "x" is
// turned into "0", everything else (control characters included) is dropped.
void DigitFilter(QObject *, QChar &key)
{
    // Returning early leaves the key as it was, which admits it. Code 8 is Backspace and must get
    // through, or a field with this filter could not be corrected.
    if (key.unicode() == 8 || key.isDigit())
        return;
    // Tested before the letter branch, because "x" is itself a letter and would otherwise become
    // "X". The comparison is case-sensitive, so a typed "X" stays "X".
    if (key == u'x')
        key = u'0';
    else if (key.isLetter())
        key = key.toUpper();
    else
        key = QChar(0);
}

// Types `text` key by key; characters beyond Latin-1 come as the window system
// reports a key of another keyboard layout.
void Type(QWidget *widget, const QString &text)
{
    // The split is at 0x80, so "ä" (0xE4) already takes the second branch. There the character
    // travels only as the event's text, with no usable key code, so the control has to read the
    // text to see it.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

// QTest runs the private slots as tests, in the order declared. A slot ending in _data is not a
// test: it fills the table of rows for the slot of the same name, which then runs once per row.
class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void editKeyFilter_data();
    void editKeyFilter();
    void editKeysThatTypeNothingBypassFilter();
    void editFilterSeesControlCodes();
    void editSwallowedPasteShortcutPastesNothing();
    void editInputMethodTextPassesFilter();
    void editChangeAlsoFromCode();
    void editColourFollowsParent();
    void comboTypingSelectsNoItem();
    void comboItemIndexFromCodeIsSilent();
    void comboPickRaisesChange_data();
    void comboPickRaisesChange();
    void comboEnterAddsNoItem();
    void comboBuildsItsListAtFirstOpening();
    void checkBoxClickFollowsState();
    void buttonEnterPressesTheFocusedButton_data();
    void buttonEnterPressesTheFocusedButton();
    void labelAlignment_data();
    void labelAlignment();
    void labelAutoSize();
};

void TestControls::editKeyFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("digits pass") << "123" << "123";
    QTest::newRow("letters replaced") << "ab" << "AB";
    // "x" has to come out as "0" at its own place between the other digits, so a replaced
    // character is inserted like a typed one.
    QTest::newRow("replaced by another character") << "1x2" << "102";
    QTest::newRow("blank and signs swallowed") << "1 +-.2" << "12";
    QTest::newRow("non-Latin letter replaced, symbol swallowed") << QString::fromUtf8("ä€") << QString::fromUtf8("Ä");
}

void TestControls::editKeyFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    // The parent is declared before the control in these tests so that it is destroyed after it.
    // The control has then already left the parent's child list and is not deleted a second time.
    QWidget parent;
    TEdit edit(&parent);
    QStringList seen;
    // The key comes by reference: what the handler leaves in it is what gets typed, and a null
    // character means nothing is. A QCOMPARE that fails in here leaves only the lambda, but the
    // test is still marked as failed.
    edit.OnKeyPress = [&](QObject *sender, QChar &key) {
        QCOMPARE(sender, &edit);
        seen << QString(key);
        DigitFilter(sender, key);
    };
    Type(&edit, typed);
    QCOMPARE(edit.Text(), expected);
    // The log was taken before filtering, so this shows that the handler saw every typed character
    // once and in order, the swallowed ones too.
    QCOMPARE(seen.join(QString()), typed);
}

void TestControls::editKeysThatTypeNothingBypassFilter()
{
    QWidget parent;
    TEdit edit(&parent);
    edit.SetText(QStringLiteral("1234"));
    int calls = 0;
    // Swallows whatever reaches it, so a navigation key wrongly sent through the filter would show
    // in the text as well as in the count.
    edit.OnKeyPress = [&](QObject *, QChar &key) {
        ++calls;
        key = QChar(0);
    };
    // From position 4, two steps left give 2, where Delete removes "3" and leaves "124". Home and
    // Delete then remove "1", which leaves "24".
    edit.setCursorPosition(4);
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QCOMPARE(edit.Text(), QStringLiteral("24"));
    QCOMPARE(calls, 0);
    // Backspace types code 8, so this filter swallows it.
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.Text(), QStringLiteral("24"));
    // End adds nothing to the count, so the single call belongs to Backspace.
    QCOMPARE(calls, 1);
}

void TestControls::editFilterSeesControlCodes()
{
    QWidget parent;
    TEdit edit(&parent);
    QList<int> codes;
    edit.OnKeyPress = [&](QObject *, QChar &key) { codes << key.unicode(); };
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Escape);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    // Backspace, Return and Escape arrive as 8, 13 and 27. Ctrl with a letter gives the letter's
    // place in the alphabet: A is 1, V is 22.
    QCOMPARE(codes, (QList<int>{8, 13, 27, 1, 22}));
}

void TestControls::editSwallowedPasteShortcutPastesNothing()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    QWidget parent;
    TEdit edit(&parent);
    edit.SetText(QStringLiteral("1"));
    // With the cursor behind the "1", pasting "99" gives "199".
    edit.setCursorPosition(1);
    // Admitted: the usual Ctrl+V.
    edit.OnKeyPress = [](QObject *, QChar &) {};
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.Text(), QStringLiteral("199"));
    // Swallowed, as the card's filter does with code 22.
    edit.OnKeyPress = DigitFilter;
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    // Had the second paste gone through, the text would have grown to "19999".
    QCOMPARE(edit.Text(), QStringLiteral("199"));
}

void TestControls::editInputMethodTextPassesFilter()
{
    QWidget parent;
    TEdit edit(&parent);
    edit.OnKeyPress = DigitFilter;
    // An input method delivers a finished string without any key press, so the control has to pass
    // the string through the filter one character at a time. Of "1a 2", the "a" becomes "A" and
    // the blank is dropped.
    QInputMethodEvent event;
    event.setCommitString(QStringLiteral("1a 2"));
    QApplication::sendEvent(&edit, &event);
    QCOMPARE(edit.Text(), QStringLiteral("1A2"));
}

void TestControls::editChangeAlsoFromCode()
{
    QWidget parent;
    TEdit edit(&parent);
    int changes = 0;
    edit.OnChange = [&](QObject *sender) {
        QCOMPARE(sender, &edit);
        ++changes;
    };
    edit.SetText(QStringLiteral("12"));
    QCOMPARE(changes, 1);
    // Setting the text it already has is no change, so the count stays at 1. The two keys typed
    // next bring it to 3 and Backspace to 4.
    edit.SetText(QStringLiteral("12"));
    QCOMPARE(changes, 1);
    QTest::keyClicks(&edit, QStringLiteral("34"));
    QCOMPARE(changes, 3);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(changes, 4);
    QCOMPARE(edit.Text(), QStringLiteral("123"));
}

void TestControls::editColourFollowsParent()
{
    const QColor panelColour(200, 120, 40);
    QWidget parent;
    // A modified copy of the palette, kept because the same copy is changed and set again further
    // down.
    QPalette colours = parent.palette();
    colours.setColor(QPalette::Window, panelColour);
    parent.setPalette(colours);
    TEdit edit(&parent);
    edit.resize(60, 21);
    // A new edit has the system window colour of its own and ignores the parent's until told to
    // follow it.
    QCOMPARE(edit.Color(), SystemColors::Window());
    QVERIFY(!edit.ParentColor());

    edit.SetParentColor(true);
    QCOMPARE(edit.Color(), panelColour);
    // Inside the frame, right of any text: the field's background is drawn.
    const QPoint inside(edit.width() - 5, edit.height() / 2);
    // Checks the drawn pixel, not just what Color() claims; grab() renders the widget although it
    // was never shown. With a size of 60 x 21 the point is (55, 10).
    QCOMPARE(edit.grab().toImage().pixelColor(inside), panelColour);

    const QColor otherPanel(10, 90, 160);
    // The parent is recoloured while the edit is following it, so the colour must be tracked and
    // not merely copied once.
    colours.setColor(QPalette::Window, otherPanel);
    parent.setPalette(colours);
    QCOMPARE(edit.Color(), otherPanel);

    // Giving the edit a colour explicitly ends the following, without a call to
    // SetParentColor(false).
    edit.SetColor(SystemColors::Window());
    QVERIFY(!edit.ParentColor());
    QCOMPARE(edit.grab().toImage().pixelColor(inside), SystemColors::Window());
}

void TestControls::comboTypingSelectsNoItem()
{
    QWidget parent;
    TComboBox combo(&parent);
    combo.SetItems({"None", "IRQ3", "IRQ4"});
    QCOMPARE(combo.ItemIndex(), -1);
    // Starts with an item selected, so that the first key has a selection to clear. The handler is
    // attached afterwards and logs only the typing.
    combo.SetItemIndex(2);
    QList<int> seen;
    combo.OnChange = [&](QObject *sender) {
        QCOMPARE(sender, &combo);
        seen << combo.ItemIndex();
    };
    // With everything selected, the first key replaces "IRQ4" instead of adding to it.
    combo.lineEdit()->selectAll();
    // Even the text of an item selects nothing while the user types.
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("IRQ3"));
    // One call per key, and the index already reads -1 inside the first of them: it must be
    // cleared before OnChange is raised.
    QCOMPARE(seen, (QList<int>{-1, -1, -1, -1}));
    QCOMPARE(combo.Text(), QStringLiteral("IRQ3"));
    QCOMPARE(combo.ItemIndex(), -1);
    // Clearing the index must not disturb the cursor, which belongs behind the fourth character.
    QCOMPARE(combo.lineEdit()->cursorPosition(), 4);
}

void TestControls::comboItemIndexFromCodeIsSilent()
{
    QWidget parent;
    TComboBox combo(&parent);
    combo.SetItems({"None", "IRQ3", "IRQ4"});
    int changes = 0;
    combo.OnChange = [&](QObject *) { ++changes; };
    combo.SetItemIndex(1);
    QCOMPARE(combo.Text(), QStringLiteral("IRQ3"));
    combo.SetItemIndex(0);
    combo.SetItemIndex(-1);
    // Index -1 means no item, and selecting it from code also empties the text field.
    QCOMPARE(combo.Text(), QString());
    QCOMPARE(changes, 0);
}

void TestControls::comboPickRaisesChange_data()
{
    QTest::addColumn<bool>("fromList");
    QTest::newRow("arrow key") << false;
    QTest::newRow("drop-down list") << true;
}

void TestControls::comboPickRaisesChange()
{
    QFETCH(bool, fromList);
    QWidget window;
    TComboBox combo(&window);
    combo.SetItems({"None", "IRQ3", "IRQ4"});
    combo.SetItemIndex(0);
    // Opening the list and giving the box keyboard focus need a window that is really on screen.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<int> seen;
    combo.OnChange = [&](QObject *) { seen << combo.ItemIndex(); };
    if (fromList) {
        combo.showPopup();
        QAbstractItemView *list = combo.view();
        QTRY_VERIFY(list->isVisible());
        // The rectangle is in viewport coordinates and the viewport is what receives the mouse, so
        // the click goes there and not to the view itself.
        const QRect item = list->visualRect(combo.model()->index(2, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QTRY_VERIFY(!list->isVisible());
        // A pick from the list raises one change, with the new index already in place. By arrow
        // key each step counts, so going from 0 to 2 logs 1 and then 2.
        QCOMPARE(seen, QList<int>{2});
    } else {
        combo.setFocus();
        QTest::keyClick(&combo, Qt::Key_Down);
        QTest::keyClick(&combo, Qt::Key_Down);
        QCOMPARE(seen, (QList<int>{1, 2}));
    }
    QCOMPARE(combo.Text(), QStringLiteral("IRQ4"));
}

void TestControls::comboEnterAddsNoItem()
{
    QWidget parent;
    TComboBox combo(&parent);
    combo.SetItems({"None", "IRQ3"});
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("IRQ"));
    // No inline completion: exactly what was typed.
    QCOMPARE(combo.Text(), QStringLiteral("IRQ"));
    // An editable QComboBox by default adds unknown text to its items when Return is pressed. Here
    // the list must stay at two items and the text stay as typed.
    QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.ItemIndex(), -1);
    QCOMPARE(combo.Text(), QStringLiteral("IRQ"));
}

void TestControls::comboBuildsItsListAtFirstOpening()
{
    QWidget window;
    TComboBox combo(&window);
    combo.SetItems({"None", "IRQ3", "IRQ4"});
    // Most drop-down lists are never opened: the list view waits until one is.
    QVERIFY(combo.findChildren<QAbstractItemView *>().isEmpty());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    combo.showPopup();
    QAbstractItemView *list = combo.view();
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->model()->rowCount(), 3);
    // An editable box drops its list below the text field, all of it in view.
    QVERIFY(list->window()->geometry().top() >= combo.mapToGlobal(QPoint(0, combo.height())).y() - 1);
    // The bottom of the last row lies within the viewport, so no scrolling is needed to reach it.
    QVERIFY(list->visualRect(combo.model()->index(2, 0)).bottom() < list->viewport()->height());
    combo.hidePopup();
}

void TestControls::buttonEnterPressesTheFocusedButton_data()
{
    // The "focus" column names the widget that gets the key; the last two columns say how often
    // each button's OnClick must then have run.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("plainClicks");
    QTest::addColumn<int>("defaultClicks");
    QTest::newRow("Return on a button") << "plain" << int(Qt::Key_Return) << 1 << 0;
    QTest::newRow("keypad Enter on a button") << "plain" << int(Qt::Key_Enter) << 1 << 0;
    QTest::newRow("Return on the Default button, once") << "default" << int(Qt::Key_Return) << 0 << 1;
    QTest::newRow("Return on a check box goes to Default") << "check" << int(Qt::Key_Return) << 0 << 1;
    QTest::newRow("Space on a button") << "plain" << int(Qt::Key_Space) << 1 << 0;
}

void TestControls::buttonEnterPressesTheFocusedButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, plainClicks);
    QFETCH(int, defaultClicks);
    QWidget window;
    // Created on the heap with the window as parent, which deletes them.
    auto *plain = new TButton(&window);
    auto *byDefault = new TButton(&window);
    auto *check = new TCheckBox(&window);
    byDefault->SetDefault(true);
    int plainCount = 0;
    int defaultCount = 0;
    plain->OnClick = [&](QObject *) { ++plainCount; };
    byDefault->OnClick = [&](QObject *) { ++defaultCount; };
    window.show();
    // Keyboard focus is only given within the active window, so being exposed is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget *target = focus == "plain" ? static_cast<QWidget *>(plain)
                      : focus == "default" ? static_cast<QWidget *>(byDefault)
                                           : static_cast<QWidget *>(check);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);

    // Both counters are checked after one key. This catches a Return that presses the Default
    // button in addition to the focused one, and a focused Default button that is pressed twice.
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(plainCount, plainClicks);
    QCOMPARE(defaultCount, defaultClicks);
}

void TestControls::checkBoxClickFollowsState()
{
    QWidget parent;
    TCheckBox check(&parent);
    check.SetCaption(QStringLiteral("Filter 3"));
    check.resize(73, 17);
    QList<bool> seen;
    check.OnClick = [&](QObject *sender) {
        QCOMPARE(sender, &check);
        seen << check.Checked();
    };
    check.SetChecked(true);
    // The second call changes nothing and must not raise OnClick again, though the first, also
    // made from code, did.
    check.SetChecked(true);
    QCOMPARE(seen, QList<bool>{true});
    QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(seen, (QList<bool>{true, false}));
    // The mouse click has already cleared the box, so this is again no change and the log stays at
    // two entries.
    check.SetChecked(false);
    QCOMPARE(seen.size(), 2);
}

void TestControls::labelAlignment_data()
{
    // The enumerations travel as int, which QTest can store without a metatype declaration, and
    // are cast back in the test.
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("expected");
    QTest::newRow("defaults") << int(taLeftJustify) << int(tlTop) << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("centre, centre") << int(taCenter) << int(tlCenter) << int(Qt::AlignHCenter | Qt::AlignVCenter);
    QTest::newRow("centre, top") << int(taCenter) << int(tlTop) << int(Qt::AlignHCenter | Qt::AlignTop);
    QTest::newRow("right, bottom") << int(taRightJustify) << int(tlBottom) << int(Qt::AlignRight | Qt::AlignBottom);
}

void TestControls::labelAlignment()
{
    QFETCH(int, alignment);
    QFETCH(int, layout);
    QFETCH(int, expected);
    QWidget parent;
    TLabel label(&parent);
    label.SetAlignment(TAlignment(alignment));
    // Both settings end up in the one Qt alignment value, so setting the layout must leave the
    // horizontal part intact.
    label.SetLayout(TTextLayout(layout));
    QCOMPARE(int(label.alignment()), expected);
}

void TestControls::labelAutoSize()
{
    QWidget parent;
    TLabel label(&parent);
    QVERIFY(label.AutoSize());
    label.SetCaption(QStringLiteral("Actual: 3F8"));
    QCOMPARE(label.size(), label.sizeHint());

    TLabel fixed(&parent);
    // Switched off before the caption is set, since the caption is what would resize the label.
    // The text needs more than 18 pixels, yet the size has to stay.
    fixed.SetAutoSize(false);
    fixed.setGeometry(0, 0, 18, 18);
    fixed.SetCaption(QStringLiteral("Actual: 3F8"));
    QCOMPARE(fixed.size(), QSize(18, 18));
    // Plain text keeps a caption that looks like markup from being rendered as such.
    QCOMPARE(fixed.textFormat(), Qt::PlainText);
}

SETUP_TEST_MAIN(TestControls)
#include "tst_controls.moc"
