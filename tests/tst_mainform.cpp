/*
 * Checks the main window's start-up look and size, the captions and names of its menu, and that
 * both ways of closing it end the event loop. Each test builds its own form. The closing test runs
 * the real event loop, with the action queued beforehand and a timer as a time limit.
 */
#include "boardfixture.h"
#include "template.h"
#include "testmain.h"
#include "tmainmenu.h"
#include "tmenuitem.h"

#include <QScreen>
#include <QTimer>

class TestMainForm : public QObject
{
    Q_OBJECT

private slots:
    void windowProperties();
    void mainMenuAsLaidOut();
    void endsTheLoop_data();
    void endsTheLoop();
};

void TestMainForm::windowProperties()
{
    TMainForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Setup"));
    QCOMPARE(form.objectName(), QStringLiteral("MainForm"));
    QVERIFY(form.windowState() & Qt::WindowMaximized);
    QCOMPARE(form.centralWidget()->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(form.font().pixelSize(), 11);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The frame must add something to the size, or the check below could not tell the outer size
    // from the inner one.
    QVERIFY(form.frameGeometry().size() != form.size());
    // Un-maximised: 879 by 635 outside, frame included, centred on the screen.
    form.showNormal();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Whole-number division drops the half pixel: on a screen of 1920 by 1080 the corner is at
    // 520, 222.
    const QPoint centred((screen.width() - 879) / 2, (screen.height() - 635) / 2);
    QTRY_COMPARE(form.frameGeometry(), QRect(centred, QSize(879, 635)));
    // A size the user gives it later stays through maximising and back.
    form.resize(500, 400);
    form.showMaximized();
    form.showNormal();
    // Gives any resize that is still queued time to arrive, so that a late return to the starting
    // size would be noticed.
    QTest::qWait(20);
    QCOMPARE(form.size(), QSize(500, 400));
}

void TestMainForm::mainMenuAsLaidOut()
{
    TMainForm form;
    QCOMPARE(ItemCaptions(form.MainMenu1->Items()), (QStringList{"&File", "&Help"}));
    QCOMPARE(ItemCaptions(form.File1),
             (QStringList{"&Print Jumper Sheet...", "&Save Jumper Sheet as PDF...", "-", "E&xit"}));
    QCOMPARE(ItemCaptions(form.Help1), (QStringList{"H&ow to use this program", "&Technical Support"}));
    const QStringList names{"File1",        "PrintJumperSheet1",    "SaveJumperSheet1", "N1", "Exit2",
                            "Help1",        "Howtousethisprogram1", "TechnicalSupport1"};
    // The items are looked up by object name, so renaming one fails here even if its caption stays
    // the same.
    for (const QString &name : names)
        QVERIFY2(form.findChild<TMenuItem *>(name), qPrintable(name));
    QCOMPARE(form.MainMenu1->Owner(), &form);
}

void TestMainForm::endsTheLoop_data()
{
    QTest::addColumn<bool>("viaMenu");
    QTest::newRow("E&xit") << true;
    QTest::newRow("close box") << false;
}

void TestMainForm::endsTheLoop()
{
    QFETCH(bool, viaMenu);
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The zero timer fires once the loop is running. Closing the form before exec would leave
    // nothing to end the loop.
    QTimer::singleShot(0, &form, [&] {
        if (viaMenu)
            form.Exit2->Click();
        else
            form.close();
    });
    // A watchdog so a broken exit fails instead of hanging.
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        // The code 1 sets a timeout apart from a normal end, which returns 0.
        QCoreApplication::exit(1);
    });
    watchdog.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!timedOut);
    QVERIFY(!form.isVisible());
}

SETUP_TEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
