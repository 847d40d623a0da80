#include "boardfixture.h"
#include "helpform.h"
#include "mainformfixture.h"
#include "popupform.h"
#include "setupsupporter.h"
#include "tbutton.h"
#include "tedit.h"
#include "template.h"
#include "testmain.h"
#include "tlabel.h"
#include "tmainmenu.h"
#include "tmenuitem.h"
#include "twojumper.h"

#include <QAction>

namespace {

// Closed state of BaseJumper3 to BaseJumper9 as a string of C and O.
QString AddressJumpers(const TMainForm &form)
{
    QString pattern;
    for (int k = 3; k <= 9; ++k)
        pattern += form.findChild<TTwoJumper *>(QString("BaseJumper%1").arg(k))->Closed() ? 'C' : 'O';
    return pattern;
}

} // namespace

// The program's own screen, end to end: layout, board, popups, menus, Help.
class TestCardScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuBarOfTheRunningProgram();
    void noPanelShowsOnTheMainWindow();
    void basePopupShowsTheStartingAddress();
    void typingInThePopupMovesTheJumpers();
    void helpStartOpensBaseAddressPinned();
    void markersAreYellowAndBlue();

private:
    [[nodiscard]] bool Start(TMainForm &form);
};

void TestCardScreen::init()
{
    TApplication::SetMessageBoxResponder([](const TMessageBoxRequest &request) {
        qWarning("unexpected box: %s", qPrintable(request.Text));
        return MessageBoxFlags::IDOK;
    });
}

void TestCardScreen::cleanup()
{
    ForgetMainForm();
}

bool TestCardScreen::Start(TMainForm &form)
{
    return StartMainForm(form, [&] { return form.BaseBoardHighlight->BitmapsReady() && form.SetSup->HelpForm(); });
}

void TestCardScreen::menuBarOfTheRunningProgram()
{
    TMainForm form;
    QVERIFY(Start(form));
    const TMenuItem *bar = form.MainMenu1->Items();
    QCOMPARE(ItemCaptions(bar), (QStringList{"&File", "&Settings", "&Options", "&Help"}));
    QCOMPARE(ItemCaptions(bar->Items(1)), (QStringList{"&IRQ Level", "Manual &Filter Selection Chs 0-15",
                                                       "Manual &Filter Selection Chs 16-31", "&Base Address"}));
    QCOMPARE(ItemCaptions(bar->Items(2)), (QStringList{"&I/O", "I&nput"}));
    QCOMPARE(ItemCaptions(form.File1), QStringList{"E&xit"});
    const QStringList names{
        "Settings1",    "Options1", "IRQLevel1", "ManualFilterSelectionChs0151", "ManualFilterSelectionChs16311",
        "BaseAddress1", "IO1",      "Input1"};
    for (const QString &name : names)
        QVERIFY2(form.findChild<TMenuItem *>(name), qPrintable(name));
}

void TestCardScreen::noPanelShowsOnTheMainWindow()
{
    TMainForm form;
    QVERIFY(Start(form));
    const auto panels = form.centralWidget()->findChildren<TRadioPanel *>();
    QCOMPARE(panels.size(), 6);
    for (const TRadioPanel *panel : panels)
        QVERIFY2(!panel->isVisible(), qPrintable(panel->objectName()));
    QVERIFY(form.BoardImage1->isVisible());
    QCOMPARE(form.BoardImage1->Picture()->Width(), 600);
    QCOMPARE(form.BoardImage1->Picture()->Height(), 554);
}

void TestCardScreen::basePopupShowsTheStartingAddress()
{
    TMainForm form;
    QVERIFY(Start(form));
    form.BaseBoardHighlight->MouseEnter(0);
    TPopupForm *popup = form.BaseBoardHighlight->Popup();
    QVERIFY(popup && popup->isVisible());
    QCOMPARE(popup->windowTitle(), QStringLiteral("Base Address"));
    QCOMPARE(form.BasePanel->parent(), popup);
    QCOMPARE(form.BaseEdit->text(), QStringLiteral("300"));
    QCOMPARE(AddressJumpers(form), QStringLiteral("CCCCCOO"));
    QCOMPARE(form.BaseLabelFeedback->text(), QString());
    QStringList labels;
    for (const char *name : {"Label2", "Label1", "BaseLabel5", "BaseLabel6", "BaseLabel7", "BaseLabel8", "BaseLabel9"})
        labels << popup->findChild<TLabel *>(name)->text();
    QCOMPARE(labels, (QStringList{"A3", "A4", "A5", "A6", "A7", "A8", "A9"}));
}

void TestCardScreen::typingInThePopupMovesTheJumpers()
{
    TMainForm form;
    QVERIFY(Start(form));
    form.BaseBoardHighlight->MenuItemClick(nullptr);
    TPopupForm *popup = form.BaseBoardHighlight->Popup();
    QTRY_VERIFY(popup->isActiveWindow());
    form.BaseEdit->setFocus();
    form.BaseEdit->selectAll();
    QTest::keyClicks(form.BaseEdit, "2a0");
    QCOMPARE(form.BaseEdit->text(), QStringLiteral("2A0"));
    QCOMPARE(AddressJumpers(form), QStringLiteral("CCOCOCO"));
    QTest::keyClicks(form.BaseEdit, "7");
    QCOMPARE(form.BaseLabelFeedback->text(), QStringLiteral("Actual: 200"));
    // The window comes back as the user left it.
    popup->findChild<TButton *>("DoneButton")->click();
    QVERIFY(!popup->isVisible());
    form.BaseBoardHighlight->MouseEnter(0);
    QCOMPARE(form.BaseBoardHighlight->Popup(), popup);
    QCOMPARE(form.BaseEdit->text(), QStringLiteral("2A07"));
}

void TestCardScreen::helpStartOpensBaseAddressPinned()
{
    TMainForm form;
    QVERIFY(Start(form));
    THelpForm *help = form.SetSup->HelpForm();
    QTRY_VERIFY(help->isVisible());
    help->StartButton->click();
    QVERIFY(!help->isVisible());
    TPopupForm *popup = form.BaseBoardHighlight->Popup();
    QVERIFY(popup && popup->isVisible());
    QVERIFY(form.BaseBoardHighlight->Pinned());
    QVERIFY(form.findChild<TMenuItem *>("BaseAddress1")->Checked());
}

void TestCardScreen::markersAreYellowAndBlue()
{
    TMainForm form;
    QVERIFY(Start(form));
    const QList<std::pair<TBoardHighlight *, QColor>> markers{
        {form.IRQBoardHighlight, Qt::yellow},     {form.Filter1BoardHighlight, Qt::yellow},
        {form.Filter2BoardHighlight, Qt::yellow}, {form.BaseBoardHighlight, Qt::yellow},
        {form.IOBoardHighlight, Qt::blue},        {form.InputBoardHighlight, Qt::blue}};
    for (const auto &[marker, colour] : markers)
        QCOMPARE(marker->MarkerColor(), colour);
}

SETUP_TEST_MAIN(TestCardScreen)
#include "tst_cardscreen.moc"
