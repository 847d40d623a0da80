/*
 * Drives the main form's address, IRQ and filter panels as a user would, with keys, mouse clicks
 * and pastes, and checks that edit box, combo box, check boxes and jumpers agree afterwards. A
 * typical test builds a fresh form, gets one panel on show through a PanelHost declared after the
 * form, acts on one control and reads the others back. The helpers turn a row of jumpers into a
 * string of C and O, so one comparison covers a whole block. In the address block a bit of 0 is a
 * closed jumper and a bit of 1 an open one. Two tests call the hexadecimal functions directly,
 * without a form.
 */
#include "hexaddress.h"
#include "panelhost.h"
#include "systemcolors.h"
#include "tcheckbox.h"
#include "tcombobox.h"
#include "tedit.h"
#include "testmain.h"
#include "tlabel.h"
#include "twojumper.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

namespace {

// C for closed, O for open, jumper by jumper.
QString Pattern(const TMainForm &form, const QString &stem, int first, int last)
{
    QString pattern;
    for (int i = first; i <= last; ++i) {
        // Jumpers are looked up by object name. One that is not found gives '?', which matches no
        // expected string, so a missing jumper fails the comparison instead of crashing the test.
        const auto *jumper = form.findChild<TTwoJumper *>(stem + QString::number(i));
        pattern += !jumper ? u'?' : jumper->Closed() ? u'C' : u'O';
    }
    return pattern;
}

// Position i is address bit i + 3. 0x2A0 has bits 5, 7 and 9 set and so reads CCOCOCO.
QString AddressJumpers(const TMainForm &form)
{
    return Pattern(form, QStringLiteral("BaseJumper"), 3, 9);
}

// The number in the name is a position, not an IRQ level: IRQ0 belongs to level 3, IRQ2 to level 5
// and IRQ10 to level 15.
QString IRQJumpers(const TMainForm &form)
{
    return Pattern(form, QStringLiteral("IRQ"), 0, 10);
}

TTwoJumper *Jumper(const TMainForm &form, const QString &name)
{
    return form.findChild<TTwoJumper *>(name);
}

// Empties the edit box as a user does: select everything, then Delete.
void ClearByKeyboard(TEdit *edit)
{
    // Deleting the whole selection is a single change from "300" to "", so no shorter address such
    // as "30" is converted in between, and the earlier feedback and jumpers stay. Ctrl+A would not
    // do for the selection, as the box swallows it.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
}

// Pastes through the edit box's own context menu, over the whole text.
bool PasteFromContextMenu(TEdit *edit, const QString &text)
{
    // The clipboard is filled before the menu opens, because Qt decides at that point whether
    // Paste is enabled.
    QGuiApplication::clipboard()->setText(text);
    edit->selectAll();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    // sendEvent delivers at once and QLineEdit's menu pops up without blocking, so the menu is the
    // active popup when this returns.
    QApplication::sendEvent(edit, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    const QList<QAction *> actions = menu->actions();
    // The start of the label is enough, since Qt may put a tab and the shortcut after it.
    const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
        return action->text().startsWith(QStringLiteral("&Paste"));
    });
    if (paste == actions.end() || !(*paste)->isEnabled())
        return false;
    (*paste)->trigger();
    menu->close();
    return true;
}

// A failed conversion shows as the box taking its panel's colour. This and ShowsWindowColour are
// not exact opposites: a box with ParentColor off and some third colour satisfies neither, so
// typedAddress checks both.
bool ShowsFailure(const TMainForm &form)
{
    return form.BaseEdit->ParentColor() && form.BaseEdit->Color() == form.BasePanel->Color();
}

bool ShowsWindowColour(const TMainForm &form)
{
    return !form.BaseEdit->ParentColor() && form.BaseEdit->Color() == SystemColors::Window();
}

// Picks an item from the open drop-down list with the mouse.
void PickFromList(TComboBox *combo, int index)
{
    // The list must be on screen before its items have usable positions, and visualRect gives
    // viewport coordinates, so the click goes to the viewport. The second wait lets the pick
    // finish before the caller reads the jumpers. A failed QVERIFY returns from this helper alone:
    // the test is marked as failed, but the caller's next statements still run.
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    QVERIFY(QTest::qWaitFor([&] { return list->isVisible(); }));
    const QRect item = list->visualRect(combo->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QVERIFY(QTest::qWaitFor([&] { return !list->isVisible(); }));
}

// 0x300 has bits 8 and 9 set, so A3 to A7 are closed and A8 and A9 open. A new form starts with
// this address.
const QString Of300 = QStringLiteral("CCCCCOO");

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot of the same name without that ending, which then runs once for each row.
class TestJumperLogic : public QObject
{
    Q_OBJECT

private slots:
    void parseHexAddress_data();
    void parseHexAddress();
    void formatHex();
    void typedAddress_data();
    void typedAddress();
    void failureKeepsWhatWasShown();
    void controlKeysAreSwallowed();
    void pastedText_data();
    void pastedText();
    void addressJumperClicks();
    void irqBoxAndJumpersFollowEachOther();
    void typedIRQTextSelectsNoLevel();
    void reenteringIRQPanelShowsNone();
    void filtersFollowEachOther();
    void handlersBeforeAnyPanelWasEntered();
};

void TestJumperLogic::parseHexAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<quint32>("value");
    QTest::newRow("300") << "300" << true << 0x300u;
    QTest::newRow("either case") << "aBc" << true << 0xABCu;
    // The limit is eight digits after the leading zeros, which fills 32 bits. Sixteen characters
    // with three significant digits therefore pass, as do ten with eight, while "100000000" would
    // need a 33rd bit and fails.
    QTest::newRow("leading zeros") << "0000000000000300" << true << 0x300u;
    QTest::newRow("only zeros") << "000" << true << 0u;
    QTest::newRow("eight digits") << "FFFFFFFF" << true << 0xFFFFFFFFu;
    QTest::newRow("eight after zeros") << "0012345678" << true << 0x12345678u;
    QTest::newRow("nine digits") << "100000000" << false << 0u;
    QTest::newRow("empty") << "" << false << 0u;
    QTest::newRow("blank inside") << "3 0" << false << 0u;
    QTest::newRow("leading blank") << " 300" << false << 0u;
    QTest::newRow("trailing blank") << "300 " << false << 0u;
    QTest::newRow("prefix") << "0x300" << false << 0u;
    QTest::newRow("dollar prefix") << "$300" << false << 0u;
    QTest::newRow("sign") << "-300" << false << 0u;
    QTest::newRow("letter past F") << "3G0" << false << 0u;
    // Unicode counts these as decimal digits too, so a check with QChar::isDigit would accept
    // them. The mathematical digits two rows on lie beyond U+FFFF and take two QChars apiece.
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("٣٠٠") << false << 0u;
    QTest::newRow("full-width digits") << QString::fromUtf8("３００") << false << 0u;
    QTest::newRow("mathematical digits") << QString::fromUtf8("𝟑𝟎𝟎") << false << 0u;
    // The length of 3 is given because fromUtf16 would otherwise stop at the null and yield "3",
    // which converts.
    QTest::newRow("embedded null") << QString::fromUtf16(u"3\u00000", 3) << false << 0u;
}

void TestJumperLogic::parseHexAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(quint32, value);
    const std::optional<quint32> parsed = ParseHexAddress(text);
    // A mismatch ends the row here, so an empty optional is not dereferenced below.
    QCOMPARE(parsed.has_value(), converts);
    if (converts)
        QCOMPARE(*parsed, value);
}

void TestJumperLogic::formatHex()
{
    QCOMPARE(FormatHex(0), QStringLiteral("0"));
    QCOMPARE(FormatHex(0x3F8), QStringLiteral("3F8"));
    QCOMPARE(FormatHex(0x100), QStringLiteral("100"));
    QCOMPARE(FormatHex(0xFFFFFFFFu), QStringLiteral("FFFFFFFF"));
}

void TestJumperLogic::typedAddress_data()
{
    // Every row starts from "300", empties the box and types the entry.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("jumpers"); // BaseJumper3 ... BaseJumper9
    QTest::addColumn<bool>("failure");
    // Bits 3 to 9 reach the jumpers, so the usable address is the entry AND 0x3F8: 0x301 and
    // 0x1300 both give 0x300, 0x3FF gives 0x3F8, and 7 gives 0. "Actual:" appears when that value
    // differs from the number typed, not from its spelling, which is why "0300" gets no feedback.
    QTest::newRow("300") << "300" << "300" << "" << Of300 << false;
    QTest::newRow("301") << "301" << "301" << "Actual: 300" << Of300 << false;
    QTest::newRow("1300") << "1300" << "1300" << "Actual: 300" << Of300 << false;
    QTest::newRow("0300") << "0300" << "0300" << "" << Of300 << false;
    QTest::newRow("3F8") << "3F8" << "3F8" << "" << "OOOOOOO" << false;
    QTest::newRow("3FF") << "3FF" << "3FF" << "Actual: 3F8" << "OOOOOOO" << false;
    QTest::newRow("0") << "0" << "0" << "" << "CCCCCCC" << false;
    QTest::newRow("000") << "000" << "000" << "" << "CCCCCCC" << false;
    QTest::newRow("7") << "7" << "7" << "Actual: 0" << "CCCCCCC" << false;
    QTest::newRow("FFFFFFFF") << "FFFFFFFF" << "FFFFFFFF" << "Actual: 3F8" << "OOOOOOO" << false;
    // The ninth digit fails; what "10000000" showed stays.
    QTest::newRow("100000000") << "100000000" << "100000000" << "Actual: 0" << "CCCCCCC" << true;
    // Deleting everything fails; what "300" showed stays.
    QTest::newRow("empty") << "" << "" << "" << Of300 << true;
    QTest::newRow("2A0 after empty") << "2A0" << "2A0" << "" << "CCOCOCO" << false;
    QTest::newRow("lower case upper-cased") << "2a0" << "2A0" << "" << "CCOCOCO" << false;
    // 0xABC is 1010 1011 1100 in binary. Bits 3 to 9 leave 0x2B8, with A6 and A8 closed.
    QTest::newRow("abc upper-cased") << "abc" << "ABC" << "Actual: 2B8" << "OOOCOCO" << false;
    QTest::newRow("g and blanks swallowed") << "3g 0 g0" << "300" << "" << Of300 << false;
    // The keys 1, 3, F and 8 get through, and 0x13F8 loses bit 12 to give 3F8.
    QTest::newRow("other characters swallowed") << "1x+3.F-8,!" << "13F8" << "Actual: 3F8" << "OOOOOOO" << false;
}

void TestJumperLogic::typedAddress()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, feedback);
    QFETCH(QString, jumpers);
    QFETCH(bool, failure);
    TMainForm form;
    PanelHost host(form, form.BasePanel);
    QVERIFY(host.Shown);
    ClearByKeyboard(form.BaseEdit);
    // Confirms the start: the box is empty and failed, so a window colour seen later must come
    // from the typed text.
    QVERIFY(ShowsFailure(form));
    QTest::keyClicks(form.BaseEdit, typed);
    QCOMPARE(form.BaseEdit->Text(), text);
    QCOMPARE(form.BaseLabelFeedback->Caption(), feedback);
    QCOMPARE(AddressJumpers(form), jumpers);
    QCOMPARE(ShowsFailure(form), failure);
    QCOMPARE(ShowsWindowColour(form), !failure);
}

void TestJumperLogic::failureKeepsWhatWasShown()
{
    TMainForm form;
    PanelHost host(form, form.BasePanel);
    QVERIFY(host.Shown);
    ClearByKeyboard(form.BaseEdit);
    QTest::keyClicks(form.BaseEdit, QStringLiteral("3FF"));
    QCOMPARE(form.BaseLabelFeedback->Caption(), QStringLiteral("Actual: 3F8"));
    // A point near the right edge, clear of the three digits, so the pixel is background.
    const QPoint inside(form.BaseEdit->width() - 5, form.BaseEdit->height() / 2);
    QCOMPARE(form.BaseEdit->grab().toImage().pixelColor(inside), SystemColors::Window());

    ClearByKeyboard(form.BaseEdit);
    QCOMPARE(form.BaseLabelFeedback->Caption(), QStringLiteral("Actual: 3F8"));
    QCOMPARE(AddressJumpers(form), QStringLiteral("OOOOOOO"));
    // The box really shows the panel's colour, not the window colour.
    QVERIFY(SystemColors::BtnFace() != SystemColors::Window());
    // ParentColor and Color could be right while the box paints something else; the grabbed pixel
    // settles it.
    QCOMPARE(form.BaseEdit->grab().toImage().pixelColor(inside), form.BasePanel->Color());
}

void TestJumperLogic::controlKeysAreSwallowed()
{
    TMainForm form;
    PanelHost host(form, form.BasePanel);
    QVERIFY(host.Shown);
    int changes = 0;
    // The form's own handler is kept and called from the counting one, so the form still reacts to
    // changes.
    const auto bound = form.BaseEdit->OnChange;
    form.BaseEdit->OnChange = [&](QObject *sender) {
        ++changes;
        bound(sender);
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("1"));
    form.BaseEdit->setFocus();
    form.BaseEdit->setCursorPosition(3);
    // A key that got through would show: Ctrl+V at the end gives "3001", and Ctrl+A followed by
    // Ctrl+X empties the box.
    QTest::keyClick(form.BaseEdit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(form.BaseEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form.BaseEdit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(form.BaseEdit, Qt::Key_Return);
    QTest::keyClick(form.BaseEdit, Qt::Key_Escape);
    QTest::keyClick(form.BaseEdit, Qt::Key_Space);
    QCOMPARE(form.BaseEdit->Text(), QStringLiteral("300"));
    QCOMPARE(changes, 0);
    // Backspace passes, and the keys that type nothing still edit.
    QTest::keyClick(form.BaseEdit, Qt::Key_Backspace);
    // Backspace has left "30"; Home and Delete then take the 3, which leaves "0". That makes two
    // changes, as Home moves the cursor without editing.
    QTest::keyClick(form.BaseEdit, Qt::Key_Home);
    QTest::keyClick(form.BaseEdit, Qt::Key_Delete);
    QCOMPARE(form.BaseEdit->Text(), QStringLiteral("0"));
    QCOMPARE(changes, 2);
    // Ctrl+H types code 8 too, and deletes like Backspace.
    form.BaseEdit->SetText(QStringLiteral("35"));
    QTest::keyClick(form.BaseEdit, Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(form.BaseEdit->Text(), QStringLiteral("3"));
}

void TestJumperLogic::pastedText_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("jumpers");
    // A paste is one change, so a failing row still shows what "300" showed at the start: no
    // feedback and the jumpers of 300. The pasted text itself stays in the box.
    QTest::newRow("letter past F") << "12G4" << false << "" << Of300;
    QTest::newRow("blank") << "3 F8" << false << "" << Of300;
    QTest::newRow("prefix") << "0x3F8" << false << "" << Of300;
    QTest::newRow("nine digits") << "123456789" << false << "" << Of300;
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("٣٨٠") << false << "" << Of300;
    QTest::newRow("CJK and emoji") << QString::fromUtf8("三百🙂") << false << "" << Of300;
    QTest::newRow("long letters") << QString(5000, u'F') << false << "" << Of300;
    QTest::newRow("long mixed text") << QString::fromUtf8("Ωß∑😀").repeated(3000) << false << "" << Of300;
    // Pasting bypasses the key filter: lower case stays and converts.
    QTest::newRow("lower case") << "2a0" << true << "" << "CCOCOCO";
    // 3003 characters, but three significant digits: 0x3FF, decoded as 0x3F8.
    QTest::newRow("many leading zeros") << QString(3000, u'0') + "3ff" << true << "Actual: 3F8" << "OOOOOOO";
}

void TestJumperLogic::pastedText()
{
    QFETCH(QString, pasted);
    QFETCH(bool, converts);
    QFETCH(QString, feedback);
    QFETCH(QString, jumpers);
    TMainForm form;
    PanelHost host(form, form.BasePanel);
    QVERIFY(host.Shown);
    QVERIFY(PasteFromContextMenu(form.BaseEdit, pasted));
    QCOMPARE(form.BaseEdit->Text(), pasted);
    QCOMPARE(form.BaseLabelFeedback->Caption(), feedback);
    QCOMPARE(AddressJumpers(form), jumpers);
    QCOMPARE(ShowsFailure(form), !converts);

    // The next good entry clears the failure.
    ClearByKeyboard(form.BaseEdit);
    QTest::keyClicks(form.BaseEdit, QStringLiteral("3F8"));
    QVERIFY(ShowsWindowColour(form));
    QCOMPARE(AddressJumpers(form), QStringLiteral("OOOOOOO"));
}

void TestJumperLogic::addressJumperClicks()
{
    TMainForm form;
    PanelHost host(form, form.BasePanel);
    QVERIFY(host.Shown);
    // The click closes A9 and so clears bit 9: 0x300 becomes 0x100.
    QTest::mouseClick(Jumper(form, "BaseJumper9"), Qt::LeftButton);
    QCOMPARE(form.BaseEdit->Text(), QStringLiteral("100"));
    QCOMPARE(AddressJumpers(form), QStringLiteral("CCCCCOC"));
    QCOMPARE(form.BaseLabelFeedback->Caption(), QString());

    // A click writes the usable address back and clears the feedback.
    ClearByKeyboard(form.BaseEdit);
    QTest::keyClicks(form.BaseEdit, QStringLiteral("3FF"));
    QCOMPARE(form.BaseLabelFeedback->Caption(), QStringLiteral("Actual: 3F8"));
    QStringList texts;
    for (int k = 3; k <= 9; ++k) {
        QTest::mouseClick(Jumper(form, QStringLiteral("BaseJumper%1").arg(k)), Qt::LeftButton);
        texts << form.BaseEdit->Text();
    }
    // From all open, 0x3F8, the clicks close A3 to A9 in turn and take away 8, 10, 20, 40, 80, 100
    // and 200 (hex).
    QCOMPARE(texts, (QStringList{"3F0", "3E0", "3C0", "380", "300", "200", "0"}));
    QCOMPARE(AddressJumpers(form), QStringLiteral("CCCCCCC"));
    QCOMPARE(form.BaseLabelFeedback->Caption(), QString());
    QVERIFY(ShowsWindowColour(form));

    // From a failure the jumpers give a good address again.
    ClearByKeyboard(form.BaseEdit);
    QTest::mouseClick(Jumper(form, "BaseJumper4"), Qt::LeftButton);
    // The jumpers were left all closed and the empty text plays no part, so opening A4 gives bit 4
    // alone, 0x10.
    QCOMPARE(form.BaseEdit->Text(), QStringLiteral("10"));
    QVERIFY(ShowsWindowColour(form));
}

void TestJumperLogic::irqBoxAndJumpersFollowEachOther()
{
    TMainForm form;
    PanelHost host(form, form.IRQPanel);
    QVERIFY(host.Shown);
    QCOMPARE(form.IRQBox->Text(), QStringLiteral("None"));
    QCOMPARE(IRQJumpers(form), QStringLiteral("OOOOOOOOOOO"));

    // "IRQ5" with the arrow keys, passing IRQ3 and IRQ4 on the way.
    form.IRQBox->setFocus();
    // Item 0 is "None", so three steps down reach item 3, IRQ5, whose jumper stands at position 2.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(form.IRQBox, Qt::Key_Down);
    QCOMPARE(form.IRQBox->Text(), QStringLiteral("IRQ5"));
    QCOMPARE(IRQJumpers(form), QStringLiteral("OOCOOOOOOOO"));

    QTest::mouseClick(Jumper(form, "IRQ2"), Qt::LeftButton);
    QCOMPARE(IRQJumpers(form), QStringLiteral("OOOOOOOOOOO"));
    QCOMPARE(form.IRQBox->ItemIndex(), 0);
    QCOMPARE(form.IRQBox->Text(), QStringLiteral("None"));

    QTest::mouseClick(Jumper(form, "IRQ10"), Qt::LeftButton);
    QCOMPARE(form.IRQBox->Text(), QStringLiteral("IRQ15"));
    QCOMPARE(IRQJumpers(form), QStringLiteral("OOOOOOOOOOC"));
    // At most one level is set: closing IRQ0 opens IRQ10.
    QTest::mouseClick(Jumper(form, "IRQ0"), Qt::LeftButton);
    QCOMPARE(form.IRQBox->Text(), QStringLiteral("IRQ3"));
    QCOMPARE(IRQJumpers(form), QStringLiteral("COOOOOOOOOO"));

    // From the drop-down list, and back to "None".
    PickFromList(form.IRQBox, 9);
    // Item 9 belongs to jumper IRQ8, one less because of "None", and that is level 12.
    QCOMPARE(form.IRQBox->Text(), QStringLiteral("IRQ12"));
    QCOMPARE(IRQJumpers(form), QStringLiteral("OOOOOOOOCOO"));
    PickFromList(form.IRQBox, 0);
    QCOMPARE(IRQJumpers(form), QStringLiteral("OOOOOOOOOOO"));
}

void TestJumperLogic::typedIRQTextSelectsNoLevel()
{
    TMainForm form;
    PanelHost host(form, form.IRQPanel);
    QVERIFY(host.Shown);
    PickFromList(form.IRQBox, 3);
    QCOMPARE(IRQJumpers(form), QStringLiteral("OOCOOOOOOOO"));
    form.IRQBox->setFocus();
    form.IRQBox->lineEdit()->selectAll();
    QTest::keyClicks(form.IRQBox->lineEdit(), QStringLiteral("IRQ9"));
    QCOMPARE(form.IRQBox->Text(), QStringLiteral("IRQ9"));
    // Typed text is not a pick, even when it equals an item's caption: the index becomes -1 and
    // the jumpers open.
    QCOMPARE(form.IRQBox->ItemIndex(), -1);
    QCOMPARE(IRQJumpers(form), QStringLiteral("OOOOOOOOOOO"));
}

void TestJumperLogic::reenteringIRQPanelShowsNone()
{
    TMainForm form;
    PanelHost host(form, form.IRQPanel);
    QVERIFY(host.Shown);
    PickFromList(form.IRQBox, 5);
    QCOMPARE(form.IRQBox->Text(), QStringLiteral("IRQ7"));
    QCOMPARE(IRQJumpers(form), QStringLiteral("OOOOCOOOOOO"));

    // Moving the focus out of the panel and back enters it again. The box then goes to "None"
    // while the jumper keeps level 7, so the two differ here, and the test pins that down.
    host.Memo->setFocus();
    QCOMPARE(QApplication::focusWidget(), host.Memo);
    form.IRQBox->setFocus();
    QCOMPARE(form.IRQBox->Text(), QStringLiteral("None"));
    QCOMPARE(form.IRQBox->ItemIndex(), 0);
    QCOMPARE(IRQJumpers(form), QStringLiteral("OOOOCOOOOOO"));
}

void TestJumperLogic::filtersFollowEachOther()
{
    TMainForm form;
    PanelHost second(form, form.Filter2Panel);
    QVERIFY(second.Shown);
    auto *check20 = form.findChild<TCheckBox *>(QStringLiteral("FilterCheck20"));
    QTest::mouseClick(check20, Qt::LeftButton, {}, QPoint(8, check20->height() / 2));
    QVERIFY(check20->Checked());
    QCOMPARE(Pattern(form, "FilterJumper", 16, 31), QStringLiteral("OOOOCOOOOOOOOOOO"));
    // Its stored Tag (4) no longer leads to filter 4.
    QCOMPARE(Pattern(form, "FilterJumper", 0, 15), QString(16, u'O'));

    // Both panels belong to the same form, so work in this one could disturb the other; the last
    // comparison rules that out.
    PanelHost first(form, form.Filter1Panel);
    QVERIFY(first.Shown);
    auto *check3 = form.findChild<TCheckBox *>(QStringLiteral("FilterCheck3"));
    QTest::mouseClick(Jumper(form, "FilterJumper3"), Qt::LeftButton);
    QVERIFY(check3->Checked());
    QCOMPARE(Pattern(form, "FilterJumper", 0, 15), QStringLiteral("OOOCOOOOOOOOOOOO"));
    QTest::mouseClick(Jumper(form, "FilterJumper3"), Qt::LeftButton);
    QVERIFY(!check3->Checked());
    QCOMPARE(Pattern(form, "FilterJumper", 0, 15), QString(16, u'O'));

    // The keyboard works on a check box as well.
    check3->setFocus();
    QTest::keyClick(check3, Qt::Key_Space);
    QVERIFY(Jumper(form, "FilterJumper3")->Closed());
    // Filter 20 kept its state through all of this.
    QCOMPARE(Pattern(form, "FilterJumper", 16, 31), QStringLiteral("OOOOCOOOOOOOOOOO"));
}

void TestJumperLogic::handlersBeforeAnyPanelWasEntered()
{
    // The popups usually enter a panel first; should a click come earlier, the
    // jumper or box registers its panel so that the controls stay in step, and
    // handlers called with no control do nothing.
    TMainForm form;
    QTest::mouseClick(Jumper(form, "IRQ3"), Qt::LeftButton);
    QCOMPARE(IRQJumpers(form), QStringLiteral("OOOCOOOOOOO"));
    QCOMPARE(form.IRQBox->ItemIndex(), 4);
    QTest::mouseClick(Jumper(form, "IRQ5"), Qt::LeftButton);
    QCOMPARE(IRQJumpers(form), QStringLiteral("OOOOOCOOOOO"));
    auto *check5 = form.findChild<TCheckBox *>(QStringLiteral("FilterCheck5"));
    check5->SetChecked(true);
    QTest::mouseClick(Jumper(form, "FilterJumper7"), Qt::LeftButton);
    // Position 5 comes from the check box set by code, position 7 from the clicked jumper.
    QCOMPARE(Pattern(form, "FilterJumper", 0, 7), QStringLiteral("OOOOOCOC"));
    QVERIFY(form.findChild<TCheckBox *>(QStringLiteral("FilterCheck7"))->Checked());
    QTest::mouseClick(Jumper(form, "FilterJumper20"), Qt::LeftButton);
    QVERIFY(form.findChild<TCheckBox *>(QStringLiteral("FilterCheck20"))->Checked());
    form.IRQBoxChange(form.IRQBox);
    form.FilterCheckClick(check5);
    form.FilterJumperClick(nullptr);
    form.IRQJumperClick(nullptr);
    // The call with the real box repeats the level already set and the one with null is ignored,
    // so the pattern is unchanged.
    QCOMPARE(IRQJumpers(form), QStringLiteral("OOOOOCOOOOO"));
}

SETUP_TEST_MAIN(TestJumperLogic)
#include "tst_jumperlogic.moc"
