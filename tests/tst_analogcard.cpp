/*
 * Opens the example form as the application's main form, finds the Help menu by its caption and
 * triggers its second item, then checks that the technical support form changes from hidden to
 * visible.
 */
#include "analogform.h"
#include "testmain.h"
#include "tmenuitem.h"

#include <QAction>

// The example card screen as its user meets it.
class TestAnalogCard : public QObject
{
    Q_OBJECT

private slots:
    void technicalSupportFromTheHelpMenu();
};

void TestAnalogCard::technicalSupportFromTheHelpMenu()
{
    TAnalogForm form;
    TApplication::Instance()->SetMainForm(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Waits with the event loop running until the support form exists, since the visibility checks
    // below dereference it.
    QTRY_VERIFY(form.Supporter->TechForm());
    TMenuItem *help = nullptr;
    for (int i = 0; i < form.Menu->Items()->Count(); ++i) {
        if (form.Menu->Items()->Items(i)->Caption() == QStringLiteral("&Help"))
            help = form.Menu->Items()->Items(i);
    }
    QVERIFY(help);
    QCOMPARE(help->Count(), 2);
    QCOMPARE(help->Items(1)->Caption(), QStringLiteral("&Technical Support"));
    QVERIFY(!form.Supporter->TechForm()->isVisible());
    help->Items(1)->Action()->trigger();
    QTRY_VERIFY(form.Supporter->TechForm()->isVisible());
    TApplication::Instance()->SetMainForm(nullptr);
}

SETUP_TEST_MAIN(TestAnalogCard)
#include "tst_analogcard.moc"
