/*
 * Checks what a screen reader learns from the setup program: the roles, names, descriptions,
 * states and actions of its windows and controls, and the events raised when these change. A test
 * builds the form or control it needs and asks Qt for its accessible interface. Where a change
 * matters, it clears the recorded events, acts, and reads what was recorded since, so the order of
 * these three steps carries the meaning of the test. The helpers at the top filter that one shared
 * record by object, event type or role. initTestCase has to prepare the recording first, and
 * without platform accessibility it skips the whole run.
 */
#include "accessiblenotice.h"
#include "boardhighlight.h"
#include "boardimage.h"
#include "helpform.h"
#include "pciform.h"
#include "popuphint.h"
#include "popupform.h"
#include "radiopanel.h"
#include "setupaccessibility.h"
#include "setupsupporter.h"
#include "tbutton.h"
#include "tcheckbox.h"
#include "tcombobox.h"
#include "techform.h"
#include "tedit.h"
#include "template.h"
#include "testmain.h"
#include "tlabel.h"
#include "tmenuitem.h"
#include "twojumper.h"

#include <QAccessible>
#include <QAction>
#include <QStatusBar>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest/qtestaccessible.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <cmath>

namespace {

// The test support copies every event and, on clearing, forgets the copies
// without freeing them.
void ClearEvents()
{
    // Freeing comes first, because the pointers are lost once the list is emptied.
    qDeleteAll(QTestAccessibility::events());
    QTestAccessibility::clearEvents();
}

// Qt creates the interface on demand and keeps it in its cache, so callers must not delete it.
QAccessibleInterface *Accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The caption of the panel label drawn nearest to the jumper.
QString NearestLabel(const TTwoJumper *jumper)
{
    // Jumper and labels share a parent, so their geometries are in the same coordinates and the
    // centres can be compared directly.
    const QPointF centre = QRectF(jumper->geometry()).center();
    QString caption;
    double best = INFINITY;
    for (const TLabel *label : jumper->parentWidget()->findChildren<TLabel *>(Qt::FindDirectChildrenOnly)) {
        const QPointF offset = QRectF(label->geometry()).center() - centre;
        const double distance = std::hypot(offset.x(), offset.y());
        // The infinite start value lets the first label in; of two equally distant labels the one
        // found first stays. A panel without labels leaves the caption empty, which the caller
        // checks for.
        if (distance < best) {
            best = distance;
            caption = label->Caption();
        }
    }
    return caption;
}

// Counts state changes whichever bit they concern. Looking for an expected event shows only that
// it was raised; the count also shows that it was not raised twice.
int StateChangesOf(QObject *object)
{
    int count = 0;
    for (const QAccessibleEvent *event : QTestAccessibility::events())
        count += event->type() == QAccessible::StateChanged && event->object() == object;
    return count;
}

bool RaisedClosedChange(QObject *jumper)
{
    // A state change event says which bits flipped, not what they became. The set bit here
    // therefore means "checked has changed", and the same expectation serves for closing and for
    // opening a jumper.
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent expected(jumper, checked);
    return QTestAccessibility::containsEvent(&expected);
}

int DescriptionChangesOf(QObject *object)
{
    int count = 0;
    for (const QAccessibleEvent *event : QTestAccessibility::events())
        count += event->type() == QAccessible::DescriptionChanged && event->object() == object;
    return count;
}

// The expanded and checked bits of every state change the object reported.
QAccessible::State ReportedChanges(QObject *object)
{
    // Starts with no bit set and collects flips over all events. A bit that flips and flips back
    // still counts as reported, so a popup that closed and reopened within one step would show up
    // here.
    QAccessible::State changed;
    for (QAccessibleEvent *event : QTestAccessibility::events()) {
        if (event->type() != QAccessible::StateChanged || event->object() != object)
            continue;
        const QAccessible::State bits = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
        changed.expanded |= bits.expanded;
        changed.checked |= bits.checked;
    }
    return changed;
}

// The notifications shown since the last clearing, by their names as they
// are now: the texts that a screen reader speaks unasked.
QStringList Announcements()
{
    QStringList texts;
    for (QAccessibleEvent *event : QTestAccessibility::events()) {
        if (event->type() != QAccessible::ObjectShow)
            continue;
        // The interface is looked up now, not when the event was raised, and may be null. The name
        // is current as well: after "one" and then "two" from the same notice, both entries would
        // read "two", which is why tests clear between announcements.
        QAccessibleInterface *iface = event->accessibleInterface();
        if (iface && iface->role() == QAccessible::Notification)
            texts << iface->text(QAccessible::Name);
    }
    return texts;
}

// Pins the marker's popup open, as its menu item does, and gives it the keyboard.
QStatusBar *OpenPopup(TBoardHighlight *marker)
{
    // Call this with the popup closed, since markerExpandedAndChecked expects a second menu choice
    // to close it again. The popup is fetched only after the click, which may be what creates it.
    // Null means there is no popup or that it did not become active in time.
    marker->MenuItemClick(nullptr);
    TPopupForm *popup = marker->Popup();
    return popup && QTest::qWaitForWindowActive(popup) ? popup->PopupStatus : nullptr;
}

// The main window with every window the program can show: the Base Address
// and IRQ Level popups, and the supporter's windows, the installed-cards one
// included.
struct AllWindows
{
    TMainForm form;

    AllWindows()
    {
        // Set before the windows are built, so that a card query made during the building already
        // finds the handler and gets an empty string.
        form.SetSup->OnGetCardString = [](QObject *, int) { return QString(); };
        form.SetSup->BuildSupportWindows();
        for (TBoardHighlight *marker : {form.BaseBoardHighlight, form.IRQBoardHighlight})
            marker->MenuItemClick(nullptr);
    }

    QWidget *Find(const QString &what) const
    {
        // Built anew at each call, so it holds the popups and supporter windows as they are at
        // that moment. The const_cast is needed because the table stores non-const pointers.
        const QHash<QString, QWidget *> windows{
            {"main", const_cast<TMainForm *>(&form)},
            {"base popup", form.BaseBoardHighlight->Popup()},
            {"IRQ popup", form.IRQBoardHighlight->Popup()},
            {"help", form.SetSup->HelpForm()},
            {"tech", form.SetSup->TechForm()},
            {"cards", form.SetSup->PCIForm()},
        };
        // "base popup/StatusMemo" means the child named StatusMemo inside the base popup; a name
        // without a slash means the window itself. An unknown window or child gives null, and
        // parts after the second are ignored.
        const QStringList path = what.split(QLatin1Char('/'));
        QWidget *widget = windows.value(path[0]);
        if (widget && path.size() > 1)
            widget = widget->findChild<QWidget *>(path[1]);
        return widget;
    }
};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void jumpersAreNamedCheckBoxes();
    void jumperNamesAndPanels_data();
    void jumperNamesAndPanels();
    void markersAreButtons();
    void boardImageIsTheCardGraphic();
    void closedChangesRaiseEvents_data();
    void closedChangesRaiseEvents();
    void radioPassRaisesForEveryJumper();
    void toggleActionClicks();
    void pressActionOpensAndPinsPopup();
    void windowsAndTextsAreNamed_data();
    void windowsAndTextsAreNamed();
    void interruptBoxValueIsTheItem_data();
    void interruptBoxValueIsTheItem();
    void addressDescriptionFollowsFeedback_data();
    void addressDescriptionFollowsFeedback();
    void markerExpandedAndChecked();
    void noticeIsANotification();
    void interruptHintSpokenAtEachLevel();
    void addressHintSpokenWhenComplete_data();
    void addressHintSpokenWhenComplete();
};

void TestAccessibility::initTestCase()
{
    InstallSetupAccessibility();
    InstallSetupAccessibility(); // twice must not register the factory twice
    QTestAccessibility::initialize();
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    // A skip in initTestCase skips every test of the class, so the tests need not ask for platform
    // accessibility themselves.
    if (!platform)
        QSKIP("This platform has no accessibility");
    // Qt may leave accessibility off while no assistive program is running; switching it on makes
    // the result independent of the machine.
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

// Qt Test calls this after each data row too, and also after a failed one, so events left by an
// early return do not reach the next run.
void TestAccessibility::cleanup()
{
    ClearEvents();
}

void TestAccessibility::cleanupTestCase()
{
    // The copies must be freed while the test support still holds its list.
    ClearEvents();
    QTestAccessibility::cleanup();
}

void TestAccessibility::jumpersAreNamedCheckBoxes()
{
    TMainForm form;
    const QList<TTwoJumper *> jumpers = form.findChildren<TTwoJumper *>();
    // Eleven interrupt jumpers (IRQ0 to IRQ10), 32 filter jumpers (0 to 31) and seven base address
    // jumpers (A3 to A9), 50 in all.
    QCOMPARE(jumpers.size(), 11 + 32 + 7);
    QSet<QString> names;
    for (TTwoJumper *jumper : jumpers) {
        const QByteArray where = jumper->objectName().toUtf8();
        QAccessibleInterface *iface = Accessible(jumper);
        QVERIFY2(iface, where);
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        const QString name = iface->text(QAccessible::Name);
        // Names must be unique over the whole form, not just within a panel, since a reader may
        // list all check boxes together.
        QVERIFY2(!names.contains(name), where);
        names.insert(name);
        // Named as the label drawn with it says.
        const QString label = NearestLabel(jumper);
        QVERIFY2(!label.isEmpty(), where);
        // Labels on the interrupt panel are bare numbers, so the name needs a prefix: the label 7
        // becomes "IRQ 7". Elsewhere a label such as A5 is used unchanged.
        QCOMPARE(name, jumper->parent() == form.IRQPanel ? QStringLiteral("IRQ ") + label : label);
        QVERIFY2(iface->text(QAccessible::Description).endsWith(QStringLiteral(" jumpers")), where);
        QVERIFY2(iface->state().checkable, where);
        QCOMPARE(bool(iface->state().checked), jumper->Closed());
        QVERIFY(iface->actionInterface());
    }
}

void TestAccessibility::jumperNamesAndPanels_data()
{
    QTest::addColumn<QString>("jumper");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("checked");
    const QString base = QStringLiteral("Base Address jumpers");
    const QString irq = QStringLiteral("IRQ Level jumpers");
    QTest::newRow("BaseJumper3") << "BaseJumper3" << "A3" << base << true;
    QTest::newRow("BaseJumper5") << "BaseJumper5" << "A5" << base << true;
    QTest::newRow("BaseJumper9") << "BaseJumper9" << "A9" << base << false;
    // The object name is a position, not a level: IRQ0 is level 3, IRQ4 is level 7, and IRQ5 is
    // already level 9, because level 8 has no jumper.
    QTest::newRow("IRQ0") << "IRQ0" << "IRQ 3" << irq << false;
    QTest::newRow("IRQ4") << "IRQ4" << "IRQ 7" << irq << false;
    QTest::newRow("IRQ5") << "IRQ5" << "IRQ 9" << irq << false;
    QTest::newRow("IRQ10") << "IRQ10" << "IRQ 15" << irq << false;
    // The filter jumpers are spread over two panels, and the description must name the right one:
    // 0 and 12 belong to the first, 31 to the second.
    QTest::newRow("FilterJumper0") << "FilterJumper0" << "F0" << "Manual Filter Selection Chs 0-15 jumpers"
                                   << false;
    QTest::newRow("FilterJumper12") << "FilterJumper12" << "F12" << "Manual Filter Selection Chs 0-15 jumpers"
                                    << false;
    QTest::newRow("FilterJumper31") << "FilterJumper31" << "F31" << "Manual Filter Selection Chs 16-31 jumpers"
                                    << false;
}

void TestAccessibility::jumperNamesAndPanels()
{
    QFETCH(QString, jumper);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(bool, checked);
    TMainForm form;
    auto *widget = form.findChild<TTwoJumper *>(jumper);
    QVERIFY(widget);
    QAccessibleInterface *iface = Accessible(widget);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(bool(iface->state().checked), checked);
}

void TestAccessibility::markersAreButtons()
{
    TMainForm form;
    const QList<TBoardHighlight *> markers = form.BoardImage1->findChildren<TBoardHighlight *>();
    QCOMPARE(markers.size(), 6);
    for (TBoardHighlight *marker : markers) {
        QAccessibleInterface *iface = Accessible(marker);
        QCOMPARE(iface->role(), QAccessible::Button);
        QVERIFY(!iface->text(QAccessible::Name).contains(QLatin1Char('&')));
        // CaptionText is the title without its mnemonic mark, which would otherwise be read out as
        // part of the name.
        QCOMPARE(iface->text(QAccessible::Name), marker->CaptionText());
        QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    QCOMPARE(Accessible(form.BaseBoardHighlight)->text(QAccessible::Name), QStringLiteral("Base Address"));
    QCOMPARE(Accessible(form.IRQBoardHighlight)->text(QAccessible::Name), QStringLiteral("IRQ Level"));

}

void TestAccessibility::boardImageIsTheCardGraphic()
{
    TMainForm form;
    QAccessibleInterface *iface = Accessible(form.BoardImage1);
    QCOMPARE(iface->role(), QAccessible::Graphic);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("DQ-8800-RL card"));
    // The markers stay reachable below the picture.
    QCOMPARE(iface->childCount(), 6);
    QVERIFY(iface->indexOfChild(Accessible(form.BaseBoardHighlight)) >= 0);
}

void TestAccessibility::closedChangesRaiseEvents_data()
{
    QTest::addColumn<bool>("byClick");
    QTest::newRow("setter") << false;
    QTest::newRow("click") << true;
}

void TestAccessibility::closedChangesRaiseEvents()
{
    QFETCH(bool, byClick);
    // A jumper without form or panel, so the events counted below come from the control itself and
    // not from panel logic.
    TTwoJumper jumper;
    jumper.setAccessibleName(QStringLiteral("J1"));
    QAccessibleInterface *iface = Accessible(&jumper);
    ClearEvents();

    // Closed has to come first: a new jumper is open, so setting true is a real change and a click
    // leads to the same state. The second pass then opens it again.
    for (bool closed : {true, false}) {
        if (byClick)
            jumper.Click();
        else
            jumper.SetClosed(closed);
        QCOMPARE(jumper.Closed(), closed);
        QCOMPARE(bool(iface->state().checked), closed);
        QVERIFY(RaisedClosedChange(&jumper));
        // Exactly one event per change, on both paths; a reader would speak a second one as
        // another change.
        QCOMPARE(StateChangesOf(&jumper), 1);
        ClearEvents();
    }
    // Setting the value it already has changes nothing, so it tells nothing.
    jumper.SetClosed(false);
    QCOMPARE(StateChangesOf(&jumper), 0);
}

void TestAccessibility::radioPassRaisesForEveryJumper()
{
    TMainForm form;
    form.IRQPanelEnter(form.IRQPanel); // as the focus entering the panel would
    // The variables are named after the level, the objects after their position: IRQ4 is level 7
    // and IRQ2 is level 5.
    auto *irq7 = form.findChild<TTwoJumper *>(QStringLiteral("IRQ4"));
    auto *irq5 = form.findChild<TTwoJumper *>(QStringLiteral("IRQ2"));
    irq5->Click();
    QVERIFY(irq5->Closed());
    ClearEvents();

    irq7->Click();
    QVERIFY(irq7->Closed());
    QVERIFY(!irq5->Closed());
    QVERIFY(RaisedClosedChange(irq7));
    // This jumper was not clicked; the panel opened it because another one was closed. Without an
    // event of its own a reader would go on calling it checked.
    QVERIFY(RaisedClosedChange(irq5));
    QVERIFY(!Accessible(irq5)->state().checked);
}

void TestAccessibility::toggleActionClicks()
{
    TMainForm form;
    // Called directly in place of the focus entering the panel, before the jumper is used.
    form.Filter1PanelEnter(form.Filter1Panel);
    auto *jumper = form.findChild<TTwoJumper *>(QStringLiteral("FilterJumper12"));
    int clicks = 0;
    // The form's own handler is kept and called from the counting one. Replacing it outright would
    // cut off the logic that ticks FilterCheck12, which is checked below.
    const auto handler = jumper->OnClick;
    jumper->OnClick = [&](QObject *sender) { ++clicks; handler(sender); };
    QAccessibleActionInterface *actions = Accessible(jumper)->actionInterface();

    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(jumper->Closed());
    QCOMPARE(clicks, 1);
    QVERIFY(RaisedClosedChange(jumper));
    // The jumper logic follows as it does for the mouse.
    QVERIFY(form.findChild<TCheckBox *>(QStringLiteral("FilterCheck12"))->Checked());

    // Press does the same as toggle on a jumper: it goes through a click, so the count rises to 2
    // and the jumper opens again.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!jumper->Closed());
    QCOMPARE(clicks, 2);

    // A disabled jumper must ignore the action altogether: neither its state nor the click count
    // may move.
    jumper->setEnabled(false);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!jumper->Closed());
    QCOMPARE(clicks, 2);
}

void TestAccessibility::pressActionOpensAndPinsPopup()
{
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TBoardHighlight *marker = form.BaseBoardHighlight;
    // Before its first opening a marker may have no popup at all, or a hidden one; both count as
    // closed.
    QVERIFY(!marker->Popup() || !marker->Popup()->isVisible());

    Accessible(marker)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(marker->Popup());
    QTRY_VERIFY(marker->Popup()->isVisible());
    QVERIFY(marker->Pinned());
    // Opening moves the panel out of the main window and into the popup, so its top-level window
    // is now the popup.
    QCOMPARE(form.BasePanel->window(), marker->Popup());
}

void TestAccessibility::windowsAndTextsAreNamed_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    const int window = QAccessible::Window;
    const int text = QAccessible::EditableText;
    QTest::newRow("address box") << "main/BaseEdit" << text << "Base address (hexadecimal)";
    QTest::newRow("interrupt box") << "main/IRQBox" << int(QAccessible::ComboBox) << "Interrupt level";
    QTest::newRow("Base Address popup") << "base popup" << window << "Base Address";
    // Both popups have a child called StatusMemo, so the accessible name must say which setting
    // the explanation belongs to.
    QTest::newRow("its explanation, Base Address") << "base popup/StatusMemo" << text << "Base Address explanation";
    QTest::newRow("IRQ Level popup") << "IRQ popup" << window << "IRQ Level";
    QTest::newRow("its explanation, IRQ Level") << "IRQ popup/StatusMemo" << text << "IRQ Level explanation";
    QTest::newRow("its Done button, IRQ Level") << "IRQ popup/DoneButton" << int(QAccessible::Button) << "Done";
    QTest::newRow("Help") << "help" << window << "Instructions for Settings utility";
    QTest::newRow("Help page") << "help/HelpRich" << text << "Instructions";
    QTest::newRow("Technical Support") << "tech" << window << "Technical Support";
    QTest::newRow("installed cards") << "cards" << window << "DQ-8800-RL Cards installed";
}

void TestAccessibility::windowsAndTextsAreNamed()
{
    QFETCH(QString, what);
    QFETCH(int, role);
    QFETCH(QString, name);
    AllWindows all;
    QWidget *widget = all.Find(what);
    QVERIFY(widget);
    QAccessibleInterface *iface = Accessible(widget);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

void TestAccessibility::interruptBoxValueIsTheItem_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("value");
    // Index -1 means no selection and gives an empty value, which differs from choosing the item
    // None at index 0. The levels follow from index 1, so IRQ5 is at 3 and IRQ15, the eleventh
    // level, at 11.
    QTest::newRow("none chosen") << -1 << "";
    QTest::newRow("None") << 0 << "None";
    QTest::newRow("IRQ5") << 3 << "IRQ5";
    QTest::newRow("IRQ15") << 11 << "IRQ15";
}

void TestAccessibility::interruptBoxValueIsTheItem()
{
    QFETCH(int, index);
    QFETCH(QString, value);
    TMainForm form;
    form.IRQBox->SetItemIndex(index);
    QAccessibleInterface *iface = Accessible(form.IRQBox);
    QCOMPARE(iface->text(QAccessible::Value), value);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Interrupt level"));
}

void TestAccessibility::addressDescriptionFollowsFeedback_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("events");
    const QString decoded = QStringLiteral("The card decodes this address");
    // The expected texts follow from keeping bits 3 to 9, the mask 3F8: 2A0 stays 2A0, 301 becomes
    // 300, 7FF becomes 3F8, and 7 leaves 0. An event is expected only where the description
    // differs from the one the form starts with.
    QTest::newRow("usable, as before") << "2A0" << decoded << 0;
    QTest::newRow("bit 0 set") << "301" << "Actual: 300" << 1;
    QTest::newRow("beyond the card's bits") << "7FF" << "Actual: 3F8" << 1;
    QTest::newRow("nothing usable") << "7" << "Actual: 0" << 1;
    // Empty text holds no address to judge, so the description stays as it was and no event is
    // raised.
    QTest::newRow("empty keeps the last") << "" << decoded << 0;
}

void TestAccessibility::addressDescriptionFollowsFeedback()
{
    QFETCH(QString, typed);
    QFETCH(QString, description);
    QFETCH(int, events);
    TMainForm form;
    QAccessibleInterface *iface = Accessible(form.BaseEdit);
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("The card decodes this address"));
    // Drops what building the form recorded, so that only the typing is counted.
    ClearEvents();

    form.BaseEdit->SetText(typed);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(DescriptionChangesOf(form.BaseEdit), events);
    // The words are the feedback's own, whatever it shows.
    const QString feedback = form.findChild<TLabel *>(QStringLiteral("BaseLabelFeedback"))->Caption();
    // The label is blank where there is nothing to correct, and the description then has its own
    // standing sentence. Whenever the label shows text, the two must agree.
    if (!feedback.isEmpty())
        QCOMPARE(description, feedback);
}

void TestAccessibility::markerExpandedAndChecked()
{
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TBoardHighlight *marker = form.BaseBoardHighlight;
    QTRY_VERIFY(marker->BitmapsReady()); // its menu item is made at its first paint
    const QList<TMenuItem *> items = form.findChildren<TMenuItem *>();
    // Compares with Title and not CaptionText, because the menu caption keeps the mnemonic mark
    // that the accessible name drops.
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const TMenuItem *item) { return item->Caption() == marker->Title(); });
    QVERIFY(found != items.end());
    TMenuItem *item = *found;
    QAccessibleInterface *iface = Accessible(marker);
    QVERIFY(iface->state().expandable);
    QVERIFY(iface->state().checkable);
    QVERIFY(!iface->state().expanded);
    QVERIFY(!iface->state().checked);
    ClearEvents();

    // In each step, expanded stands for the popup being shown and checked for its being pinned.
    // Hovering shows it without pinning; a click, the menu or the press action does both.
    struct Step
    {
        const char *action;
        bool expanded;
        bool checked;
    };
    // The steps form one walk: each starts from the state the one before left, so they cannot be
    // reordered or dropped singly. The menu item, for example, opens and pins the popup the first
    // time and closes it the second.
    const Step steps[] = {
        {"hover", true, false}, {"click", true, true},  {"done", false, false},   {"menu", true, true},
        {"menu", false, false}, {"hover", true, false}, {"leave out", false, false}, {"press", true, true},
    };
    bool expanded = false;
    bool checked = false;
    for (const Step &step : steps) {
        const QByteArray action(step.action);
        if (action == "hover") {
            marker->MouseEnter(0);
        } else if (action == "leave out") {
            // Moves the real cursor to the screen corner first, so that it does not rest over the
            // marker or its popup when the leave is handled.
            QCursor::setPos(0, 0);
            marker->MouseLeave(0);
        } else if (action == "click") {
            marker->Click();
        } else if (action == "done") {
            marker->Popup()->findChild<TButton *>(QStringLiteral("DoneButton"))->click();
        } else if (action == "menu") {
            item->Action()->trigger();
        } else {
            iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QVERIFY2(bool(iface->state().expanded) == step.expanded, step.action);
        QVERIFY2(bool(iface->state().checked) == step.checked, step.action);
        const QAccessible::State changed = ReportedChanges(marker);
        // A bit must be reported exactly when it differs from the previous step. From "hover" to
        // "click" the popup stays shown and becomes pinned, so checked must be reported and
        // expanded must not; "done" then flips both.
        QVERIFY2(bool(changed.expanded) == (expanded != step.expanded), step.action);
        QVERIFY2(bool(changed.checked) == (checked != step.checked), step.action);
        expanded = step.expanded;
        checked = step.checked;
        ClearEvents();
    }
}

void TestAccessibility::noticeIsANotification()
{
    QWidget window;
    auto *notice = new AccessibleNotice(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Showing a window also shows its children unless they were hidden explicitly. The notice must
    // stay hidden, since its being shown is the event that makes a reader speak.
    QVERIFY(notice->isHidden());
    QCOMPARE(Accessible(notice)->role(), QAccessible::Notification);
    ClearEvents();

    // Each text is a showing of its own, also the same text again.
    for (const QString &text : {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("two")}) {
        notice->Announce(text);
        QCOMPARE(Announcements(), QStringList{text});
        ClearEvents();
    }
    // Even after announcing, the notice covers no area, so sighted users see nothing of it.
    QVERIFY(notice->size().isEmpty());
}

void TestAccessibility::interruptHintSpokenAtEachLevel()
{
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ClearEvents();
    QStatusBar *status = OpenPopup(form.IRQBoardHighlight);
    QVERIFY(status);
    // Opening writes the bar; the reader speaks the window, not the hint.
    QCOMPARE(status->accessibleName(), QStringLiteral("No interrupt: the card raises none"));
    QCOMPARE(Announcements(), QStringList());

    form.IRQBox->setFocus();
    // The starting point must be settled before keys are sent: from None one Down reaches level 3
    // and the next level 4.
    QTRY_COMPARE(form.IRQBox->Text(), QStringLiteral("None"));
    for (const char *level : {"IRQ 3:", "IRQ 4:"}) {
        ClearEvents();
        QTest::keyClick(form.IRQBox, Qt::Key_Down);
        const QStringList spoken = Announcements();
        // One key, one announcement: the item change and the hint update together must not speak
        // twice.
        QCOMPARE(spoken.size(), 1);
        QVERIFY2(spoken[0].startsWith(QLatin1String(level)), qPrintable(spoken[0]));
        QCOMPARE(spoken[0], status->accessibleName());
    }
    // The same level again is no news, not even after the popup opened anew.
    ClearEvents();
    // Calls the change handler while the item stays at level 4, first with the popup open and then
    // again after closing and reopening it.
    form.IRQBoxChange(form.IRQBox);
    form.IRQBoardHighlight->Popup()->close();
    QVERIFY(OpenPopup(form.IRQBoardHighlight));
    form.IRQBoxChange(form.IRQBox);
    QCOMPARE(Announcements(), QStringList());

    // Nothing is spoken for a closed popup.
    form.IRQBoardHighlight->Popup()->close();
    // IRQ10 is level 15, not the level 4 spoken last, so the silence is due to the closed popup
    // and not to a repeated hint.
    QTest::mouseClick(form.findChild<TTwoJumper *>(QStringLiteral("IRQ10")), Qt::LeftButton);
    QCOMPARE(Announcements(), QStringList());
}

void TestAccessibility::addressHintSpokenWhenComplete_data()
{
    // A hint is expected in one of two places. The third digit completes an address and is
    // answered at once; with fewer digits more could follow, so the hint waits for a pause. Both
    // columns are empty where the hint equals the one spoken last. The ranges span eight ports:
    // 301 is reduced to 300 and gives 300-307.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hint"); // what is spoken at the last key, "" for nothing
    QTest::addColumn<QString>("settled"); // what is spoken once the typing stops
    QTest::newRow("three digits, at the third") << "2A0" << "Uses 2A0-2A7 (hex)" << "";
    QTest::newRow("usable part of 301") << "301" << "Uses 300-307 (hex)" << "";
    QTest::newRow("two digits, after a pause") << "A0" << "" << "Uses A0-A7 (hex)";
    QTest::newRow("the hint spoken last") << "2F8" << "" << "";
}

void TestAccessibility::addressHintSpokenWhenComplete()
{
    QFETCH(QString, typed);
    QFETCH(QString, hint);
    QFETCH(QString, settled);
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStatusBar *status = OpenPopup(form.BaseBoardHighlight);
    QVERIFY(status);
    form.BaseEdit->setFocus();
    form.BaseEdit->selectAll();
    // Makes 2F8 the hint spoken last, whatever the form started with; the last row depends on
    // this. The announcements are joined because the list may still be empty while waiting, and
    // indexing it would then fail.
    QTest::keyClicks(form.BaseEdit, QStringLiteral("2F8"));
    QTRY_VERIFY(Announcements().join(QString()).startsWith(QStringLiteral("Uses 2F8-2FF (hex)")));
    ClearEvents();

    // With everything selected, the first key replaces the old text instead of adding to it.
    form.BaseEdit->selectAll();
    for (int i = 0; i < typed.size(); ++i) {
        QTest::keyClick(form.BaseEdit, typed[i].toLatin1());
        const QStringList spoken = Announcements();
        // Until the last key nothing may be spoken, and in rows without an immediate hint not even
        // then: for A0 both "A" and "A0" must stay silent.
        if (i + 1 < typed.size() || hint.isEmpty()) {
            QVERIFY2(spoken.isEmpty(), qPrintable(typed.left(i + 1) + ": " + spoken.join(" | ")));
        } else {
            QCOMPARE(spoken.size(), 1);
            QVERIFY2(spoken[0].startsWith(hint), qPrintable(spoken[0]));
            QCOMPARE(spoken[0], status->accessibleName());
        }
    }
    ClearEvents();
    if (!hint.isEmpty())
        return; // spoken at once, nothing is left pending
    if (settled.isEmpty()) {
        // Silence can be proved only by waiting longer than the settling time; the extra 200 ms
        // leave room for a late timer.
        QTest::qWait(PopupHint::SettleTime + 200);
        QCOMPARE(Announcements(), QStringList());
    } else {
        // Returns as soon as the delayed hint arrives and allows a second beyond the settling time
        // on a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(Announcements().size(), 1, PopupHint::SettleTime + 1000);
        QVERIFY2(Announcements()[0].startsWith(settled), qPrintable(Announcements()[0]));
    }
}

SETUP_TEST_MAIN(TestAccessibility)

#include "tst_accessibility.moc"
