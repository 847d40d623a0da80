/*
 * Checks that TSetupSupporter builds its support windows once, on an application idle pass, and
 * fills them from its properties and from the strings its card event returns. Host supplies a main
 * window, a menu and a ProbeSupporter, which counts timer starts and ticks and can make either
 * fail. Most cases choose a driver library, create a Host, set properties and handlers, and only
 * then build, because the build reads them. The idle handler, message box responder and driver
 * library path outlive a single test, so init and cleanup reset them; message box texts collect in
 * FReports.
 */
#include "component.h"
#include "helpform.h"
#include "llqldevdrv.h"
#include "pciform.h"
#include "setupsupporter.h"
#include "tbutton.h"
#include "techform.h"
#include "publishedproperties.h"
#include "testmain.h"
#include "tmainmenu.h"
#include "tmemo.h"
#include "tmenuitem.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextEdit>

#include <memory>
#include <stdexcept>

namespace {

// A path with no library behind it. init installs it, so a test that needs cards must choose a
// fixture library before its build.
constexpr char NoLibrary[] = "/nonexistent/libQLDEVDRV.so";

// Keeps menu order and the & marks, so a comparison checks where an item was inserted as well as
// whether it exists.
QStringList Captions(const TMenuItem *item)
{
    QStringList captions;
    for (int i = 0; i < item->Count(); ++i)
        captions << item->Items(i)->Caption();
    return captions;
}

// The title is the first text block of the help document. A QTextDocument has at least one block
// even when empty, so begin() can be read without a check.
QString TitleLine(const THelpForm *help)
{
    return help->HelpRich->document()->begin().text();
}

} // namespace

// A supporter whose timer can be refused and whose ticks can be counted or
// made to fail.
class ProbeSupporter : public TSetupSupporter
{
    Q_OBJECT

public:
    using TSetupSupporter::TSetupSupporter;

    // Set this before the build, since that is when the timer is requested.
    bool RefuseTimers = false;
    // Counts requests, refused ones included.
    int TimerStarts = 0;
    int Ticks = 0;
    // How many of the coming ticks throw. With 2, the first two ticks fail and the third runs
    // normally.
    int FailingTicks = 0;

protected:
    int StartSystemTimer(int intervalMs) override
    {
        ++TimerStarts;
        // A result of 0 means that no timer was started. The base class is not called in that
        // case, so no tick can follow.
        return RefuseTimers ? 0 : TSetupSupporter::StartSystemTimer(intervalMs);
    }

    void TimerTick() override
    {
        ++Ticks;
        if (FailingTicks > 0) {
            // Counted down before the throw, which leaves the function; otherwise each later tick
            // would fail as well.
            --FailingTicks;
            throw std::runtime_error("tick failed");
        }
        // Reached only by a tick that does not fail, so a failing tick neither shows the Help
        // window nor stops the timer.
        TSetupSupporter::TimerTick();
    }
};

// A main window like the program's: a client area, "&File" with "E&xit" and
// "&Help", and a supporter with the card's names.
struct Host
{
    // The caption can be varied to give a File item that the supporter does not recognise. Without
    // a menu, `file` stays null and the caption is unused.
    explicit Host(const QString &fileCaption = QStringLiteral("&File"), bool withMenu = true)
    {
        // The window takes ownership of this widget. It is the client area that must hold the
        // header label, so it has to exist before the build.
        window.setCentralWidget(new QWidget);
        window.resize(700, 500);
        if (withMenu) {
            auto *menu = new TMainMenu(&window);
            menu->AttachTo(window.menuBar());
            file = new TMenuItem(&window);
            file->SetCaption(fileCaption);
            menu->Items()->Add(file);
            auto *exit = new TMenuItem(&window);
            exit->SetCaption(QStringLiteral("E&xit"));
            file->Add(exit);
            auto *help = new TMenuItem(&window);
            help->SetCaption(QStringLiteral("&Help"));
            menu->Items()->Add(help);
        }
        supporter = new ProbeSupporter(&window);
        // These values reappear in the expected headers, titles and texts. A test that needs
        // others must set them before it builds.
        supporter->SetCompanyName(QStringLiteral("QUENLOR"));
        supporter->SetCardNameA(QStringLiteral("DQ-8800-RL"));
        supporter->SetCallHow(QStringLiteral("at (555) 555-0142"));
    }

    // Describes the cards with `lines`, one a card, and records each request.
    void DescribeCards(const QStringList &lines)
    {
        // `lines` is copied into the handler, but `this` is captured by pointer, so the handler
        // must not be called once the Host is gone.
        supporter->OnGetCardString = [this, lines](QObject *sender, qint32 cardIndex) {
            // A failed check throws because the handler must return a string. The exception would
            // end the build and show up in FReports.
            if (sender != supporter)
                throw std::logic_error("wrong sender");
            requested << cardIndex;
            // An index at or past the end gives an empty string, which adds no line to the card
            // list. With one line, index 1 would give an empty string.
            return cardIndex < lines.size() ? lines[cardIndex] : QString();
        };
    }

    // Builds as the program does: from the application's idle event.
    [[nodiscard]] bool BuildOnIdle()
    {
        // The handler refers to this Host and stays installed until the idle pass removes it or
        // cleanup clears it.
        TApplication::Instance()->SetOnIdle([this](QObject *sender, bool &done) { supporter->AppIdle(sender, done); });
        // Waiting runs the event loop until the idle handler has been removed, and gives false on
        // a timeout. The label test then tells a build from a mere removal. A true result does not
        // prove that the build finished: the label also exists after a card string handler has
        // thrown.
        return QTest::qWaitFor([] { return !TApplication::Instance()->OnIdle(); }) && supporter->HeaderLabel();
    }

    // Call this only after a build, because the label pointer is null until then.
    QString Header() const { return supporter->HeaderLabel()->text(); }

    // Held by value, so the window and its children go when the Host leaves scope. Host itself
    // deletes none of the objects it points to.
    QMainWindow window;
    TMenuItem *file = nullptr;
    ProbeSupporter *supporter;
    // Card indices in the order they were asked for, so a comparison also catches repeated,
    // skipped or reordered requests.
    QList<qint32> requested;
};

// Qt Test runs the private slots in the order declared. A slot ending in _data supplies the rows
// for the slot it is named after, and init and cleanup run around each row.
class TestSetupSupporter : public QObject
{
    Q_OBJECT

private slots:
    void publishedDefaults_data();
    void publishedDefaults();
    void init();
    void cleanup();

    void propertiesStartAsPublished();
    void buildsNothingBeforeTheIdlePass();
    void withoutCardStringEvent();
    void headerLabelSpansTheClientArea();
    void techWindow();
    void closeButtonsAndEscOnlyHide();
    void windowsOpenWithFocusOnClose();
    void cardList_data();
    void cardList();
    void installedCardsWindowAndMenuItem();
    void cardNameAndSeries_data();
    void cardNameAndSeries();
    void noFileItemToExtend_data();
    void noFileItemToExtend();
    void cardStringExceptionEndsTheBuild();
    void buildsOnceHoweverManyIdlePasses();
    void designingBuildsNothing();
    void firstTickShowsHelpAndStopsTheTimer();
    void refusedTimerIsReportedAfterTheBuild();
    void failingTickIsReportedAndTicksGoOn();
    void assigningOnBeginCalibRearmsThePendingTimer();

private:
    // Also used to prove silence: an empty list means that no message box was raised since init.
    QStringList FReports;
};

void TestSetupSupporter::publishedDefaults_data()
{
    // Channels is wrapped as a quint8 because a plain 8 would make an int variant, which is not
    // the type of the property.
    PublishedRows({
        {"CompanyName", QString()},
        {"CardNameA", QString()},
        {"CardNameB", QString()},
        {"UseCardNameB", false},
        {"CallHow", QString()},
        {"MultiPort", false},
        {"Channels", QVariant::fromValue<quint8>(8)},
        {"ChangeButtons", true},
        {"bSeries", true},
    });
}

void TestSetupSupporter::publishedDefaults()
{
    // Declared before the supporter so that it is destroyed after it. A parent that went first
    // would delete a child living on the stack.
    QObject owner;
    const TSetupSupporter supporter(&owner);
    CheckPublished(supporter);
}

void TestSetupSupporter::init()
{
    FReports.clear();
    // Answers each message box at once and keeps its text, so that no test waits for a click.
    TApplication::SetMessageBoxResponder([this](const TMessageBoxRequest &request) {
        FReports << request.Text;
        return MessageBoxFlags::IDOK;
    });
    // The old binding is dropped before the new path is set, so a library used by an earlier test
    // cannot answer for this one.
    LLQLDEVDRV::ResetDriverBinding();
    LLQLDEVDRV::SetDriverLibraryPath(NoLibrary);
}

void TestSetupSupporter::cleanup()
{
    // If a test fails before its idle pass, the handler still points to a Host that no longer
    // exists. Clearing it here keeps the next event loop from calling it.
    TApplication::Instance()->SetOnIdle(nullptr);
    TApplication::SetMessageBoxResponder(nullptr);
    LLQLDEVDRV::SetDriverLibraryPath({});
    LLQLDEVDRV::ResetDriverBinding();
}

void TestSetupSupporter::propertiesStartAsPublished()
{
    TSetupSupporter supporter(nullptr);
    const QMetaObject *meta = supporter.metaObject();
    QStringList names;
    // Starting at propertyOffset leaves out inherited properties such as objectName. This needs a
    // plain TSetupSupporter: ProbeSupporter has its own meta-object, whose offset lies beyond
    // these nine.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names << meta->property(i).name();
    QCOMPARE(names, (QStringList{"CompanyName", "CardNameA", "CardNameB", "UseCardNameB", "CallHow", "MultiPort",
                                 "Channels", "ChangeButtons", "bSeries"}));
    QCOMPARE(supporter.CompanyName(), QString());
    QCOMPARE(supporter.UseCardNameB(), false);
    QCOMPARE(supporter.MultiPort(), false);
    QCOMPARE(supporter.Channels(), quint8(8));
    QCOMPARE(supporter.ChangeButtons(), true);
    QCOMPARE(supporter.bSeries(), true);
    // OnBeginCalib is read through a getter, unlike the other events, because assigning it can
    // restart the timer.
    QVERIFY(!supporter.OnBeginCalib() && !supporter.OnGetCardString && !supporter.OnGetCalibString
            && !supporter.OnStartButtonClick && !supporter.OnStopButtonClick);
    // setProperty gives true only for a declared property that accepts the value, so this also
    // shows that the int 12 converts to quint8.
    QVERIFY(supporter.setProperty("Channels", 12));
    QCOMPARE(supporter.Channels(), quint8(12));
}

void TestSetupSupporter::buildsNothingBeforeTheIdlePass()
{
    Host host;
    host.window.show();
    // Waiting for exposure processes events, so the checks below show that a visible window and a
    // running event loop do not start a build on their own.
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QVERIFY(!host.supporter->HeaderLabel());
    QVERIFY(!host.supporter->HelpForm());
    QVERIFY(!host.supporter->TechForm());
    QVERIFY(!host.window.findChild<QLabel *>(QStringLiteral("HeaderLabel")));
}

void TestSetupSupporter::withoutCardStringEvent()
{
    Host host;
    QVERIFY(host.BuildOnIdle());
    // With no card event the header uses the same wording as when cards are found, although
    // nothing was looked up.
    QCOMPARE(host.Header(), QStringLiteral("DQ-8800-RL Series Settings Program"));
    QVERIFY(!host.supporter->PCIForm());
    QVERIFY(!host.window.findChild<TPCIForm *>());
    QCOMPARE(Captions(host.file), QStringList{"E&xit"});
    // The driver is not even loaded when nobody can describe its cards.
    QCOMPARE(LLQLDEVDRV::DriverLoadCount(), 0);

    THelpForm *help = host.supporter->HelpForm();
    QVERIFY(help);
    QCOMPARE(help->parentWidget(), &host.window);
    QCOMPARE(TitleLine(help), QStringLiteral("QUENLOR DQ-8800-RL Series Settings Program"));
    QVERIFY(!help->HelpRich->toPlainText().contains("Cards Installed"));
    QVERIFY(host.supporter->TechForm());
    QCOMPARE(host.supporter->TechForm()->parentWidget(), &host.window);
    QVERIFY(FReports.isEmpty());
}

void TestSetupSupporter::headerLabelSpansTheClientArea()
{
    Host host;
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QVERIFY(host.BuildOnIdle());
    QLabel *header = host.supporter->HeaderLabel();
    QWidget *client = host.window.centralWidget();
    QCOMPARE(header->objectName(), QStringLiteral("HeaderLabel"));
    QCOMPARE(header->parentWidget(), client);
    QVERIFY(header->isVisible());
    // QFontInfo reports the font really in use, whereas font().family() would only repeat the name
    // that was asked for.
    QCOMPARE(QFontInfo(header->font()).family(), QStringLiteral("Tahoma"));
    QCOMPARE(header->font().pixelSize(), 24); // 18 points at 96 dots per inch
    QVERIFY(header->font().bold());
    QCOMPARE(header->palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(header->alignment() & Qt::AlignHCenter);
    QCOMPARE(header->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(header->width(), client->width());
    QVERIFY(header->height() >= header->fontMetrics().height());

    host.window.resize(900, 650);
    // The client area follows the window once the event loop has handled the resize, so the
    // header's geometry is read only after this wait.
    QTRY_COMPARE(client->width(), host.window.width());
    QCOMPARE(header->geometry(), QRect(0, 0, client->width(), header->height()));
}

void TestSetupSupporter::techWindow()
{
    Host host;
    // Replaces Host's values before the build. The company name must then appear twice in the memo
    // and the call phrase once.
    host.supporter->SetCompanyName(QStringLiteral("Acme"));
    host.supporter->SetCallHow(QStringLiteral("weekdays at (555) 555-0100"));
    QVERIFY(host.BuildOnIdle());
    TTechForm *tech = host.supporter->TechForm();
    QCOMPARE(tech->objectName(), QStringLiteral("TechForm"));
    QCOMPARE(tech->windowTitle(), QStringLiteral("Technical Support"));
    QVERIFY(tech->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!tech->isVisible());
    QCOMPARE(tech->TechMemo->Lines(),
             (QStringList{"There are several ways to get technical support. First and fastest is to skim the relevant "
                          "sections of the manual. However, some questions require personal assistance, and Acme "
                          "stands ready to provide that help. You can call us weekdays at (555) 555-0100 for any of "
                          "your product questions.",
                          "",
                          "In order to provide the best and fastest support possible, we ask that you be at your "
                          "computer when you call, and have the Acme product manual and Software Master CD at "
                          "hand."}));
    QVERIFY(tech->TechMemo->isReadOnly());
    QCOMPARE(tech->TechMemo->objectName(), QStringLiteral("TechMemo"));
    QCOMPARE(tech->CloseButton->objectName(), QStringLiteral("CloseButton"));
    QCOMPARE(tech->CloseButton->text(), QStringLiteral("Close"));
    QVERIFY(tech->CloseButton->Cancel());
    // No face of its own: the window's, the interface face at 8 points.
    for (const QWidget *control : {static_cast<QWidget *>(tech->TechMemo), static_cast<QWidget *>(tech->CloseButton)}) {
        QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(control->font().pixelSize(), 11);
    }

    // The memo ends at 89 and the button starts at 97, a gap of 8. The button is 25 high, so it
    // ends at 122, the bottom edge.
    QCOMPARE(tech->size(), QSize(305, 122));
    QCOMPARE(tech->TechMemo->geometry(), QRect(0, 0, 305, 89));
    QCOMPARE(tech->CloseButton->geometry(), QRect(116, 97, 73, 25));
    // Grown: the text follows every edge, Close the bottom and the middle.
    tech->SetClientSize(405, 222);
    // The window grew by 100 each way: the memo goes from 305 by 89 to 405 by 189, and the
    // button's top from 97 to 197.
    QCOMPARE(tech->TechMemo->geometry(), QRect(0, 0, 405, 189));
    QCOMPARE(tech->CloseButton->y(), 197);
    // Half of the extra 100 moves the button's left edge from 116 to 166, and its centre lies 36
    // further, at 202. One pixel is allowed for rounding.
    QVERIFY(qAbs(tech->CloseButton->geometry().center().x() - 202) <= 1);
}

void TestSetupSupporter::closeButtonsAndEscOnlyHide()
{
    Host host;
    host.DescribeCards({QStringLiteral("Card 0")});
    QVERIFY(host.BuildOnIdle());
    // A QPointer turns null when its object is deleted, so the later checks can tell a hidden
    // window from a destroyed one.
    const QPointer<TTechForm> tech = host.supporter->TechForm();
    tech->show();
    // A window is not active as soon as show returns, so the key press waits for activation.
    QTRY_COMPARE(QApplication::activeWindow(), tech.data());
    QTest::keyClick(tech, Qt::Key_Escape);
    QTRY_VERIFY(!tech->isVisible());
    tech->show();
    tech->CloseButton->click();
    QVERIFY(!tech->isVisible());
    QVERIFY(tech);

    const QPointer<TPCIForm> cards = host.supporter->PCIForm();
    // The card window opens even here, where init's missing library leaves no card to list.
    QVERIFY(cards->isVisible());
    cards->CloseButton->click();
    QVERIFY(!cards->isVisible());
    QVERIFY(cards);
}

void TestSetupSupporter::windowsOpenWithFocusOnClose()
{
    LLQLDEVDRV::SetDriverLibraryPath(DRIVER_FIXTURE_COMPLETE);
    Host host;
    host.DescribeCards({QStringLiteral("Card 0")});
    QVERIFY(host.BuildOnIdle());
    TPCIForm *cards = host.supporter->PCIForm();
    // Activation arrives through the event loop, and focusWidget refers to the active window, so
    // the focus check has to come after this wait.
    QTRY_COMPARE(QApplication::activeWindow(), cards);
    QCOMPARE(QApplication::focusWidget(), cards->CloseButton);

    TTechForm *tech = host.supporter->TechForm();
    tech->show();
    tech->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), tech);
    QCOMPARE(QApplication::focusWidget(), tech->CloseButton);
}

void TestSetupSupporter::cardList_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QStringList>("cardLines");
    // The indices the supporter must ask for, in order. They depend on the library's card count,
    // not on how many lines the row supplies.
    QTest::addColumn<QList<qint32>>("requested");
    QTest::addColumn<QStringList>("memo");
    QTest::addColumn<QString>("header");
    const QString found = QStringLiteral("DQ-8800-RL Series Settings Program");
    const QString notFound = QStringLiteral("No DQ-8800-RL Series Card Found");
    const QStringList none{QStringLiteral("No Card Found")};
    // Card 1 answers with an empty string: it is still asked for, but leaves no blank line in the
    // memo.
    QTest::newRow("three cards, one empty")
        << DRIVER_FIXTURE_THREE << QStringList{"First card", "", "Third card"} << QList<qint32>{0, 1, 2}
        << QStringList{"First card", "Third card"} << found;
    // The driver reports three cards, yet the header says none was found. What decides is whether
    // any line was collected, not the count.
    QTest::newRow("every string empty") << DRIVER_FIXTURE_THREE << QStringList{"", "", ""} << QList<qint32>{0, 1, 2}
                                        << none << notFound;
    QTest::newRow("one card") << DRIVER_FIXTURE_COMPLETE << QStringList{"Only card"} << QList<qint32>{0}
                              << QStringList{"Only card"} << found;
    // The handler would return a line if asked, so a stray request would show in both the index
    // list and the memo.
    QTest::newRow("count 0") << DRIVER_FIXTURE_ZERO << QStringList{"x"} << QList<qint32>{} << none << notFound;
    QTest::newRow("negative count") << DRIVER_FIXTURE_NEGATIVE << QStringList{"x"} << QList<qint32>{} << none
                                    << notFound;
    QTest::newRow("no library") << NoLibrary << QStringList{"x"} << QList<qint32>{} << none << notFound;
    QTest::newRow("incomplete library") << DRIVER_FIXTURE_LACKING << QStringList{"x"} << QList<qint32>{} << none
                                        << notFound;
}

void TestSetupSupporter::cardList()
{
    QFETCH(QString, library);
    QFETCH(QStringList, cardLines);
    QFETCH(QList<qint32>, requested);
    QFETCH(QStringList, memo);
    QFETCH(QString, header);
    LLQLDEVDRV::SetDriverLibraryPath(library.toStdString());
    Host host;
    host.DescribeCards(cardLines);
    QVERIFY(host.BuildOnIdle());
    QCOMPARE(host.requested, requested);
    QCOMPARE(host.supporter->PCIForm()->PCIMemo->Lines(), memo);
    QCOMPARE(host.Header(), header);
    // A library that is absent or incomplete must count as having no cards, without a message box.
    QVERIFY(FReports.isEmpty());
}

void TestSetupSupporter::installedCardsWindowAndMenuItem()
{
    LLQLDEVDRV::SetDriverLibraryPath(DRIVER_FIXTURE_THREE);
    Host host;
    host.DescribeCards({"A", "B", "C"});
    QVERIFY(host.BuildOnIdle());

    // The new item goes in front of Exit, which makes it Items(0) below.
    QCOMPARE(Captions(host.file), (QStringList{"Display DQ-8800-RL Cards Installed", "E&xit"}));
    TMenuItem *item = host.file->Items(0);
    QCOMPARE(item->objectName(), QStringLiteral("DisplayPCI"));
    QCOMPARE(item->parent(), host.file);
    // Compares the real Qt menu with the TMenuItem tree, so the action must sit at the same place
    // in both. File was added first and is therefore menu 0.
    QCOMPARE(host.window.menuBar()->actions().at(0)->menu()->actions().at(0), item->Action());

    TPCIForm *cards = host.supporter->PCIForm();
    QCOMPARE(cards->objectName(), QStringLiteral("PCIForm"));
    QCOMPARE(cards->parentWidget(), &host.window);
    QCOMPARE(cards->windowTitle(), QStringLiteral("DQ-8800-RL Cards installed"));
    QVERIFY(cards->windowFlags() & Qt::WindowStaysOnTopHint);
    // On screen at once; the Help window follows with the first tick.
    QVERIFY(cards->isVisible());
    QVERIFY(!host.supporter->HelpForm()->isVisible());
    QVERIFY(host.supporter->HelpForm()->HelpRich->toPlainText().contains(
        "To see a list of DQ-8800-RL cards installed, click \"Display DQ-8800-RL Cards Installed\""));

    QCOMPARE(cards->size(), QSize(305, 122));
    QCOMPARE(cards->PCIMemo->geometry(), QRect(0, 0, 305, 89));
    // The left edge is 115 here but 116 in the Technical Support window, so the two expected
    // rectangles cannot be shared.
    QCOMPARE(cards->CloseButton->geometry(), QRect(115, 97, 73, 25));
    QCOMPARE(QFontInfo(cards->PCIMemo->font()).family(), QStringLiteral("Tahoma"));
    QCOMPARE(cards->PCIMemo->font().pixelSize(), 13); // 10 points at 96 dots per inch
    QVERIFY(cards->PCIMemo->font().bold());
    QVERIFY(cards->PCIMemo->isReadOnly());
    QVERIFY(cards->CloseButton->Cancel());

    // Closed, then shown again by the menu item with its lines unchanged.
    cards->close();
    QVERIFY(!cards->isVisible());
    item->Action()->trigger();
    QVERIFY(cards->isVisible());
    QCOMPARE(cards->PCIMemo->Lines(), (QStringList{"A", "B", "C"}));
    // A single window shows that the menu item brings back the one already built instead of making
    // another.
    QCOMPARE(host.window.findChildren<TPCIForm *>().size(), 1);
}

void TestSetupSupporter::cardNameAndSeries_data()
{
    QTest::addColumn<bool>("useCardNameB");
    QTest::addColumn<bool>("series");
    // Selects the library in the test. It changes the header but not the help title, which reads
    // the same whether or not a card is found.
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shownName");
    QTest::newRow("name B, found") << true << true << true << "DQ-8800-B Series Settings Program"
                                   << "QUENLOR DQ-8800-B Series Settings Program"
                                   << "DQ-8800-B";
    QTest::newRow("name B, none found") << true << true << false << "No DQ-8800-B Series Card Found"
                                        << "QUENLOR DQ-8800-B Series Settings Program"
                                        << "DQ-8800-B";
    QTest::newRow("no series, found") << false << false << true << "DQ-8800-RL Settings Program"
                                      << "QUENLOR DQ-8800-RL Settings Program"
                                      << "DQ-8800-RL";
    // Without the series wording the header also loses the word "Card": "No DQ-8800-RL Found"
    // against "No DQ-8800-RL Series Card Found".
    QTest::newRow("no series, none found") << false << false << false << "No DQ-8800-RL Found"
                                           << "QUENLOR DQ-8800-RL Settings Program"
                                           << "DQ-8800-RL";
}

void TestSetupSupporter::cardNameAndSeries()
{
    QFETCH(bool, useCardNameB);
    QFETCH(bool, series);
    QFETCH(bool, found);
    QFETCH(QString, header);
    QFETCH(QString, title);
    QFETCH(QString, shownName);
    LLQLDEVDRV::SetDriverLibraryPath(found ? DRIVER_FIXTURE_COMPLETE : NoLibrary);
    Host host;
    // Both names are set so that the result depends on UseCardNameB alone.
    host.supporter->SetCardNameB(QStringLiteral("DQ-8800-B"));
    host.supporter->SetUseCardNameB(useCardNameB);
    host.supporter->SetbSeries(series);
    host.DescribeCards({QStringLiteral("card")});
    QVERIFY(host.BuildOnIdle());
    // The name is taken when the build starts; later changes do not reach it.
    host.supporter->SetUseCardNameB(!useCardNameB);
    QCOMPARE(host.supporter->CardName(), shownName);
    QCOMPARE(host.Header(), header);
    QCOMPARE(TitleLine(host.supporter->HelpForm()), title);
    QCOMPARE(host.file->Items(0)->Caption(), "Display " + shownName + " Cards Installed");
    QCOMPARE(host.supporter->PCIForm()->windowTitle(), shownName + " Cards installed");
}

void TestSetupSupporter::noFileItemToExtend_data()
{
    QTest::addColumn<QString>("fileCaption");
    QTest::addColumn<bool>("withMenu");
    // The File item is matched by its exact caption, so a missing & or a different case leaves the
    // menu as it was.
    QTest::newRow("File without &") << "File" << true;
    QTest::newRow("&file in lower case") << "&file" << true;
    QTest::newRow("no main menu") << "" << false;
}

void TestSetupSupporter::noFileItemToExtend()
{
    QFETCH(QString, fileCaption);
    QFETCH(bool, withMenu);
    LLQLDEVDRV::SetDriverLibraryPath(DRIVER_FIXTURE_COMPLETE);
    Host host(fileCaption, withMenu);
    host.DescribeCards({QStringLiteral("card")});
    QVERIFY(host.BuildOnIdle());
    if (host.file)
        QCOMPARE(Captions(host.file), QStringList{"E&xit"});
    // Searches the whole window by object name, in case the item was added somewhere other than
    // under File.
    QVERIFY(!host.window.findChild<TMenuItem *>(QStringLiteral("DisplayPCI")));
    QVERIFY(host.supporter->PCIForm()->isVisible());
    QCOMPARE(host.supporter->PCIForm()->PCIMemo->Lines(), QStringList{"card"});
    QCOMPARE(host.Header(), QStringLiteral("DQ-8800-RL Series Settings Program"));
    // The build carries on without the menu item: the timer still starts and its tick opens the
    // Help window.
    QTRY_VERIFY(host.supporter->HelpForm()->isVisible());
}

void TestSetupSupporter::cardStringExceptionEndsTheBuild()
{
    LLQLDEVDRV::SetDriverLibraryPath(DRIVER_FIXTURE_THREE);
    Host host;
    // With three cards, index 0 returns a line, index 1 throws and index 2 is never reached.
    host.supporter->OnGetCardString = [](QObject *, qint32 cardIndex) -> QString {
        if (cardIndex == 1)
            throw std::runtime_error("Card 1 does not answer");
        return QStringLiteral("card");
    };
    QVERIFY(host.BuildOnIdle());
    QCOMPARE(FReports, QStringList{"Card 1 does not answer"});
    // The label is created before the cards are asked for and gets its text afterwards, so the
    // failure leaves it present but empty. That is also why BuildOnIdle succeeds.
    QCOMPARE(host.Header(), QString());
    // The line collected before the failure stays.
    QCOMPARE(host.supporter->PCIForm()->PCIMemo->Lines(), QStringList{"card"});
    QVERIFY(host.supporter->PCIForm()->isVisible());
    // No timer runs, so the Help window stays closed.
    QTest::qWait(300);
    QCOMPARE(host.supporter->TimerStarts, 0);
    QVERIFY(!host.supporter->HelpForm()->isVisible());
}

void TestSetupSupporter::buildsOnceHoweverManyIdlePasses()
{
    Host host;
    QVERIFY(host.BuildOnIdle());
    // Leaves time for further idle passes, any of which could build again if the handler were
    // still installed.
    QTest::qWait(50);
    bool done = true;
    // The handler is gone by now, so both entry points are called directly to show that a repeated
    // call adds nothing.
    host.supporter->AppIdle(TApplication::Instance(), done);
    host.supporter->BuildSupportWindows();
    QCOMPARE(host.window.findChildren<THelpForm *>().size(), 1);
    QCOMPARE(host.window.findChildren<TTechForm *>().size(), 1);
    QCOMPARE(host.window.findChildren<QLabel *>(QStringLiteral("HeaderLabel")).size(), 1);
    // It went in as true, so this shows that AppIdle did not ask for more idle passes.
    QVERIFY(done);
    QVERIFY(!TApplication::Instance()->OnIdle());
}

void TestSetupSupporter::designingBuildsNothing()
{
    Host host;
    // The flag is set before the build, which is called directly, so only the flag can be what
    // prevents it.
    Component::SetDesigning(host.supporter, true);
    host.supporter->BuildSupportWindows();
    QVERIFY(!host.supporter->HeaderLabel());
    QVERIFY(!host.supporter->HelpForm());
    QCOMPARE(host.supporter->TimerStarts, 0);
}

void TestSetupSupporter::firstTickShowsHelpAndStopsTheTimer()
{
    Host host;
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QElapsedTimer sinceBuild;
    host.supporter->BuildSupportWindows();
    // Started after the build, so that the time spent creating windows cannot make a short timer
    // interval look long enough.
    sinceBuild.start();
    THelpForm *help = host.supporter->HelpForm();
    QVERIFY(!help->isVisible());
    QTRY_VERIFY(help->isVisible());
    // Coarse timers may fire up to 5 % early.
    QVERIFY2(sinceBuild.elapsed() >= 95, qPrintable(QString::number(sinceBuild.elapsed())));
    QTRY_COMPARE(QApplication::activeWindow(), help);
    QCOMPARE(host.supporter->Ticks, 1);
    // Hidden so that a second tick would be noticed by showing the window again. The 350 ms wait
    // covers about three more intervals.
    help->hide();
    QTest::qWait(350);
    QCOMPARE(host.supporter->Ticks, 1);
    QVERIFY(!help->isVisible());
    QCOMPARE(host.supporter->TimerStarts, 1);
}

void TestSetupSupporter::refusedTimerIsReportedAfterTheBuild()
{
    Host host;
    host.supporter->RefuseTimers = true;
    QVERIFY(host.BuildOnIdle());
    QCOMPARE(FReports, QStringList{"Not enough timers available"});
    QVERIFY(host.supporter->HelpForm());
    QVERIFY(host.supporter->TechForm());
    // The finished header shows that the refusal is reported without cutting the build short,
    // unlike an exception from the card event.
    QCOMPARE(host.Header(), QStringLiteral("DQ-8800-RL Series Settings Program"));
    QTest::qWait(300);
    QCOMPARE(host.supporter->Ticks, 0);
    QVERIFY(!host.supporter->HelpForm()->isVisible());
}

void TestSetupSupporter::failingTickIsReportedAndTicksGoOn()
{
    Host host;
    host.supporter->FailingTicks = 2;
    QVERIFY(host.BuildOnIdle());
    QTRY_VERIFY(host.supporter->HelpForm()->isVisible());
    // Two failing ticks and the one that opened the window make three. An exception is reported
    // and leaves the timer running.
    QCOMPARE(host.supporter->Ticks, 3);
    QCOMPARE(FReports, (QStringList{"tick failed", "tick failed"}));
}

void TestSetupSupporter::assigningOnBeginCalibRearmsThePendingTimer()
{
    Host host;
    host.supporter->SetOnBeginCalib([](QObject *) {});
    // Before the build there is no pending timer, so assigning the event starts none.
    QCOMPARE(host.supporter->TimerStarts, 0);
    host.supporter->BuildSupportWindows();
    QCOMPARE(host.supporter->TimerStarts, 1);
    host.supporter->SetOnBeginCalib(nullptr);
    // While the first tick is still due, an assignment requests the timer anew, even when the new
    // handler is null.
    QCOMPARE(host.supporter->TimerStarts, 2);
    QTRY_VERIFY(host.supporter->HelpForm()->isVisible());
    host.supporter->SetOnBeginCalib([](QObject *) {});
    // The tick has stopped the timer, so this assignment leaves the count at 2. One tick in total
    // shows that the second timer replaced the first and did not run beside it.
    QCOMPARE(host.supporter->TimerStarts, 2);
    QCOMPARE(host.supporter->Ticks, 1);
}

// The .moc include has to follow the classes, because Q_OBJECT classes defined in a .cpp file need
// their generated code compiled into the same file.
SETUP_TEST_MAIN(TestSetupSupporter)
#include "tst_setupsupporter.moc"
