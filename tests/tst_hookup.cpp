/*
 * Runs the real main window, TMainForm, and checks how its setup supporter, SetSup, is set up and
 * connected: the stored settings, the header and Help window at start-up, and the Help menu items
 * that bring windows back. The supporter builds its windows on the first idle pass, so tests that
 * need them go through ShowAndBuild. The Help window appears some time after that and is polled
 * for before a test acts on it. Message boxes are answered by the responder set in init and
 * collected in FReports.
 */
#include "helpform.h"
#include "mainformfixture.h"
#include "setupsupporter.h"
#include "tbutton.h"
#include "techform.h"
#include "template.h"
#include "testmain.h"
#include "tmainmenu.h"
#include "tmemo.h"
#include "tmenuitem.h"

#include <QAction>
#include <QLabel>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>

namespace {

QStringList BodyParagraphs(const QTextDocument *page)
{
    QStringList paragraphs;
    // Starts at the second block, since the first holds the title. A document has at least one
    // block, and next() on the last one gives an invalid block, which ends the loop.
    for (QTextBlock block = page->begin().next(); block.isValid(); block = block.next()) {
        if (!block.text().isEmpty())
            paragraphs << block.text();
    }
    return paragraphs;
}

} // namespace

class TestHookup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void supporterSettings();
    void startUpShowsHeaderThenHelp();
    void startHidesTheHelpWindow();
    void helpMenuShowsTheSameWindowsAgain();

private:
    // The program's main window, shown, with the supporter's build done.
    [[nodiscard]] bool ShowAndBuild(TMainForm &form);

    QStringList FReports;
};

void TestHookup::init()
{
    FReports.clear();
    TApplication::SetMessageBoxResponder([this](const TMessageBoxRequest &request) {
        FReports << request.Text;
        return MessageBoxFlags::IDOK;
    });
}

void TestHookup::cleanup()
{
    // Runs when the test's form, a local variable, has already been destroyed.
    ForgetMainForm();
}

bool TestHookup::ShowAndBuild(TMainForm &form)
{
    // HelpForm() is null until the supporter has built its windows, so it serves as the sign that
    // the build is done.
    return StartMainForm(form, [&] { return form.SetSup->HelpForm(); });
}

void TestHookup::supporterSettings()
{
    TMainForm form;
    TSetupSupporter *supporter = form.SetSup;
    // Stops the test here if there is no supporter, before the pointer is used.
    QVERIFY(supporter);
    QCOMPARE(supporter->objectName(), QStringLiteral("SetSup"));
    QCOMPARE(supporter->parent(), &form);
    // The last component of the layout.
    QVERIFY(form.children().indexOf(supporter) > form.children().indexOf(form.MainMenu1));
    QCOMPARE(supporter->CompanyName(), QStringLiteral("QUENLOR"));
    QCOMPARE(supporter->CardNameA(), QStringLiteral("DQ-8800-RL"));
    QVERIFY(supporter->ChangeButtons());
    // Hours, time zone and a number from the range kept for fiction.
    const QString callHow = supporter->CallHow();
    // Wants an opening hour in the AM, a closing hour in the PM and a named zone, as in "8:00 AM
    // to 5:00 PM Central Time". The second pattern ties the phone number to the end of the text.
    QVERIFY2(callHow.contains(QRegularExpression(R"(\d:\d\d AM .* \d:\d\d PM \w+ Time)")), qPrintable(callHow));
    QVERIFY2(callHow.contains(QRegularExpression(R"(\(555\) 555-01\d\d$)")), qPrintable(callHow));

    QCOMPARE(supporter->CardNameB(), QString());
    QVERIFY(!supporter->UseCardNameB());
    QVERIFY(!supporter->MultiPort());
    QCOMPARE(supporter->Channels(), quint8(8));
    QVERIFY(supporter->bSeries());
    // No event is connected in this program. The missing card-string handler is why
    // startUpShowsHeaderThenHelp finds no cards window.
    QVERIFY(!supporter->OnGetCardString && !supporter->OnBeginCalib() && !supporter->OnGetCalibString
            && !supporter->OnStartButtonClick && !supporter->OnStopButtonClick);
    // Nothing is built before the first idle pass, which FormCreate arranged.
    QVERIFY(!supporter->HelpForm());
    QVERIFY(TApplication::Instance()->OnIdle());
}

void TestHookup::startUpShowsHeaderThenHelp()
{
    TMainForm form;
    QVERIFY(ShowAndBuild(form));
    // The idle handler that supporterSettings finds on a new form is gone after the build, so
    // later idle passes do not build again.
    QVERIFY(!TApplication::Instance()->OnIdle());
    const auto *header = form.findChild<QLabel *>(QStringLiteral("HeaderLabel"));
    QVERIFY(header);
    QCOMPARE(header->text(), QStringLiteral("DQ-8800-RL Series Settings Program"));
    QCOMPARE(header->parentWidget(), form.centralWidget());

    THelpForm *help = form.SetSup->HelpForm();
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Instructions for Settings utility"));
    QCOMPARE(help->HelpRich->document()->begin().text(), QStringLiteral("QUENLOR DQ-8800-RL Series Settings Program"));
    // Five paragraphs after the title mean that neither the multi-port note nor the card list hint
    // was added.
    QCOMPARE(BodyParagraphs(help->HelpRich->document()).size(), 5);
    QVERIFY(help->frameGeometry().intersects(form.frameGeometry()));

    // No card-string event: File keeps its own items, the jumper sheet's
    // and E&xit, and no cards window exists.
    QCOMPARE(form.File1->Count(), 4);
    QCOMPARE(form.File1->Items(0), form.PrintJumperSheet1);
    QCOMPARE(form.File1->Items(3), form.Exit2);
    QVERIFY(!form.SetSup->PCIForm());
    QVERIFY(FReports.isEmpty());
}

void TestHookup::startHidesTheHelpWindow()
{
    TMainForm form;
    QVERIFY(ShowAndBuild(form));
    THelpForm *help = form.SetSup->HelpForm();
    QTRY_VERIFY(help->isVisible());
    help->StartButton->click();
    QVERIFY(!help->isVisible());
    QVERIFY(form.isVisible());
}

void TestHookup::helpMenuShowsTheSameWindowsAgain()
{
    TMainForm form;
    QVERIFY(ShowAndBuild(form));
    THelpForm *help = form.SetSup->HelpForm();
    TTechForm *tech = form.SetSup->TechForm();
    QTRY_VERIFY(help->isVisible());
    // Both texts are kept from before the reopening and compared at the end, so text that was
    // added again or lost would show.
    const QString page = help->HelpRich->toPlainText();
    const QStringList supportText = tech->TechMemo->Lines();

    // Chosen while open: nothing changes.
    form.Howtousethisprogram1->Action()->trigger();
    QVERIFY(help->isVisible());
    // Several rounds, because a window destroyed on closing, or a menu item that works once, would
    // pass a single one.
    for (int round = 0; round < 3; ++round) {
        help->close();
        QVERIFY(!help->isVisible());
        form.Howtousethisprogram1->Action()->trigger();
        QVERIFY(help->isVisible());

        form.TechnicalSupport1->Action()->trigger();
        QVERIFY(tech->isVisible());
        // Esc is typed only once the window is active, and its hiding is then polled for.
        QTRY_COMPARE(QApplication::activeWindow(), tech);
        QTest::keyClick(tech, Qt::Key_Escape);
        QTRY_VERIFY(!tech->isVisible());
    }
    form.TechnicalSupport1->Action()->trigger();
    // Chosen a second time while the window is open: it must stay open, and the counts below show
    // that no second one was made.
    form.TechnicalSupport1->Action()->trigger();
    QVERIFY(tech->isVisible());
    QCOMPARE(form.findChildren<THelpForm *>().size(), 1);
    QCOMPARE(form.findChildren<TTechForm *>().size(), 1);
    QCOMPARE(help->HelpRich->toPlainText(), page);
    QCOMPARE(tech->TechMemo->Lines(), supportText);
    QCOMPARE(tech->size(), QSize(305, 122));
    QCOMPARE(tech->CloseButton->x(), 116);
    // The company name and the calling hours from the supporter's settings must have been filled
    // into the support text.
    QVERIFY(tech->TechMemo->Lines().at(0).contains(" QUENLOR stands ready "));
    QVERIFY(tech->TechMemo->Lines().at(0).contains(" call us " + form.SetSup->CallHow() + " for any "));
}

SETUP_TEST_MAIN(TestHookup)
#include "tst_hookup.moc"
