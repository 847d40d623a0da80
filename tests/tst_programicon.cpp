/*
 * Checks the icon from ProgramIcon(): its sizes, two pixels of its 64 by 64 image, and its arrival
 * at the form and the application. Each test builds a TMainForm before it asks for the icon,
 * because the form loads the resources.
 */
#include "programicon.h"
#include "template.h"
#include "testmain.h"

#include <QApplication>

#include <algorithm>

class TestProgramIcon : public QObject
{
    Q_OBJECT

private slots:
    void everyWindowSize();
    void showsTheGreenCard();
    void givenToTheWindowsOnceOnScreen();
};

void TestProgramIcon::everyWindowSize()
{
    TMainForm form; // loads the program's resources
    const QIcon icon = ProgramIcon();
    const QList<QSize> expected{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    QList<QSize> sizes = icon.availableSizes();
    // The comparison below depends on order, so the sizes are sorted by width first.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(sizes, expected);
    for (const QSize &size : expected)
        QCOMPARE(icon.pixmap(size).size(), size);
}

void TestProgramIcon::showsTheGreenCard()
{
    TMainForm form;
    const QImage image = ProgramIcon().pixmap(QSize(64, 64)).toImage();
    // Below the chip and beside the jumper: bare board.
    const QColor board = image.pixelColor(32, 36);
    QVERIFY2(board.green() > 2 * board.red() && board.green() > 2 * board.blue(), qPrintable(board.name()));
    // The corners lie outside the card.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
}

void TestProgramIcon::givenToTheWindowsOnceOnScreen()
{
    TMainForm form;
    // A form without an icon of its own reports the application's. Clearing that one first keeps
    // the wait below from passing on an icon set earlier.
    QApplication::setWindowIcon(QIcon());
    form.show();
    SetProgramIconAfterFirstFrame(&form);
    QTRY_VERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.windowIcon().availableSizes(), ProgramIcon().availableSizes());
    QCOMPARE(QApplication::windowIcon().availableSizes(), ProgramIcon().availableSizes());
}

SETUP_TEST_MAIN(TestProgramIcon)

#include "tst_programicon.moc"
