#include "boardhighlight.h"
#include "boardimage.h"
#include "popupform.h"
#include "radiopanel.h"
#include "setupaccessibility.h"
#include "tcheckbox.h"
#include "template.h"
#include "testmain.h"
#include "tlabel.h"
#include "twojumper.h"

#include <QAccessible>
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
    qDeleteAll(QTestAccessibility::events());
    QTestAccessibility::clearEvents();
}

QAccessibleInterface *Accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The caption of the panel label drawn nearest to the jumper.
QString NearestLabel(const TTwoJumper *jumper)
{
    const QPointF centre = QRectF(jumper->geometry()).center();
    QString caption;
    double best = INFINITY;
    for (const TLabel *label : jumper->parentWidget()->findChildren<TLabel *>(Qt::FindDirectChildrenOnly)) {
        const QPointF offset = QRectF(label->geometry()).center() - centre;
        const double distance = std::hypot(offset.x(), offset.y());
        if (distance < best) {
            best = distance;
            caption = label->Caption();
        }
    }
    return caption;
}

int StateChangesOf(QObject *object)
{
    int count = 0;
    for (const QAccessibleEvent *event : QTestAccessibility::events())
        count += event->type() == QAccessible::StateChanged && event->object() == object;
    return count;
}

bool RaisedClosedChange(QObject *jumper)
{
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent expected(jumper, checked);
    return QTestAccessibility::containsEvent(&expected);
}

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
};

void TestAccessibility::initTestCase()
{
    InstallSetupAccessibility();
    InstallSetupAccessibility(); // twice must not register the factory twice
    QTestAccessibility::initialize();
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform)
        QSKIP("This platform has no accessibility");
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void TestAccessibility::cleanup()
{
    ClearEvents();
}

void TestAccessibility::cleanupTestCase()
{
    ClearEvents();
    QTestAccessibility::cleanup();
}

void TestAccessibility::jumpersAreNamedCheckBoxes()
{
    TMainForm form;
    const QList<TTwoJumper *> jumpers = form.findChildren<TTwoJumper *>();
    QCOMPARE(jumpers.size(), 11 + 32 + 7);
    QSet<QString> names;
    for (TTwoJumper *jumper : jumpers) {
        const QByteArray where = jumper->objectName().toUtf8();
        QAccessibleInterface *iface = Accessible(jumper);
        QVERIFY2(iface, where);
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        const QString name = iface->text(QAccessible::Name);
        QVERIFY2(!names.contains(name), where);
        names.insert(name);
        // Named as the label drawn with it says.
        const QString label = NearestLabel(jumper);
        QVERIFY2(!label.isEmpty(), where);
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
    QTest::newRow("IRQ0") << "IRQ0" << "IRQ 3" << irq << false;
    QTest::newRow("IRQ4") << "IRQ4" << "IRQ 7" << irq << false;
    QTest::newRow("IRQ5") << "IRQ5" << "IRQ 9" << irq << false;
    QTest::newRow("IRQ10") << "IRQ10" << "IRQ 15" << irq << false;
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
    TTwoJumper jumper;
    jumper.setAccessibleName(QStringLiteral("J1"));
    QAccessibleInterface *iface = Accessible(&jumper);
    ClearEvents();

    for (bool closed : {true, false}) {
        if (byClick)
            jumper.Click();
        else
            jumper.SetClosed(closed);
        QCOMPARE(jumper.Closed(), closed);
        QCOMPARE(bool(iface->state().checked), closed);
        QVERIFY(RaisedClosedChange(&jumper));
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
    auto *irq7 = form.findChild<TTwoJumper *>(QStringLiteral("IRQ4"));
    auto *irq5 = form.findChild<TTwoJumper *>(QStringLiteral("IRQ2"));
    irq5->Click();
    QVERIFY(irq5->Closed());
    ClearEvents();

    irq7->Click();
    QVERIFY(irq7->Closed());
    QVERIFY(!irq5->Closed());
    QVERIFY(RaisedClosedChange(irq7));
    QVERIFY(RaisedClosedChange(irq5));
    QVERIFY(!Accessible(irq5)->state().checked);
}

void TestAccessibility::toggleActionClicks()
{
    TMainForm form;
    form.Filter1PanelEnter(form.Filter1Panel);
    auto *jumper = form.findChild<TTwoJumper *>(QStringLiteral("FilterJumper12"));
    int clicks = 0;
    const auto handler = jumper->OnClick;
    jumper->OnClick = [&](QObject *sender) { ++clicks; handler(sender); };
    QAccessibleActionInterface *actions = Accessible(jumper)->actionInterface();

    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(jumper->Closed());
    QCOMPARE(clicks, 1);
    QVERIFY(RaisedClosedChange(jumper));
    // The jumper logic follows as it does for the mouse.
    QVERIFY(form.findChild<TCheckBox *>(QStringLiteral("FilterCheck12"))->Checked());

    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!jumper->Closed());
    QCOMPARE(clicks, 2);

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
    QVERIFY(!marker->Popup() || !marker->Popup()->isVisible());

    Accessible(marker)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(marker->Popup());
    QTRY_VERIFY(marker->Popup()->isVisible());
    QVERIFY(marker->Pinned());
    QCOMPARE(form.BasePanel->window(), marker->Popup());
}

SETUP_TEST_MAIN(TestAccessibility)

#include "tst_accessibility.moc"
