/*
 * Runs calibrations against a small host window and checks what each pass reads, writes and
 * reports. A test registers the host's controls as an entry, installs a reading handler, builds
 * the support windows and starts the run, whose passes wait until the Help window has been shown.
 * The handlers append to one log, so its order proves the order of passes and channels. Message
 * boxes go to a responder that records each one with the state of the run at that moment and
 * answers from a queue.
 */
#include "calibentry.h"
#include "exceptions.h"
#include "helpform.h"
#include "setupsupporter.h"
#include "tbutton.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>

#include <memory>
#include <stdexcept>

using namespace MessageBoxFlags;

namespace {

// Expected row once the handler from Read has answered for a channel. Both markers take the same
// number: channel 3 gives "Channel 3", a TAB and "reading 3".
QString Line(int channel)
{
    return QStringLiteral("Channel %1\treading %1").arg(channel);
}

QStringList Lines(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// Rows as they stand before a pass. Their text differs from Line for every channel, so a row that
// was not written can be told from one that was.
QStringList WaitingLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("waiting %1").arg(i);
    return lines;
}

// The log of one pass: its start, then each channel asked with the shared flag
// as the handler found it.
QStringList PassLog(int channels, int goodChannel)
{
    QStringList log{QStringLiteral("begin")};
    // The flag is the one found before the handler answers, so the good channel itself still logs
    // "bad": with goodChannel 3, channels 0 to 3 are bad and 4 to 7 ok. With -1 all are bad. Eight
    // channels make nine entries, the number the tests slice by.
    for (int channel = 0; channel < channels; ++channel)
        log << QStringLiteral("get %1 %2").arg(channel).arg(goodChannel >= 0 && channel > goodChannel ? "ok" : "bad");
    return log;
}

// A message box as the responder saw it. The last two fields are taken as the box opens, because
// the answer may change both.
struct Box
{
    QString Text;
    QString Caption;
    unsigned Flags;
    // Tells the two kinds of box apart: false when the run has been stopped before asking, true
    // when a failed pass is merely reported and the run goes on.
    bool Running;
    int Passes;
};

// Records whether the button that swapped its own handler was still alive.
std::weak_ptr<int> SwapWatch;
// Kept outside the handler, like SwapWatch, so that both can still be reached if replacing OnClick
// destroyed the closure together with its captures.
bool SwapHandlerAlive = false;

} // namespace

// A host screen that shows a card's channels: a list with a line per channel,
// a run button and a note that each pass hides, all kept in members.
struct CalibHost
{
    // `lines` is the number of rows in the list, and a pass writes channel n to row n. The
    // constructor doesn't show the window, so the tests ask the note isHidden, which is about the
    // note itself, and not isVisible, which also depends on its parents.
    explicit CalibHost(int lines = 8)
    {
        window.setCentralWidget(new QWidget);
        window.resize(600, 400);
        QWidget *client = window.centralWidget();
        List = new QListWidget(client);
        List->addItems(WaitingLines(lines));
        Button = new TButton(client);
        Button->setText(QStringLiteral("Start"));
        Hide = new QLabel(QStringLiteral("Not calibrated yet"), client);
        supporter = new TSetupSupporter(&window);
        supporter->OnStartButtonClick = [this](QObject *) {
            ++startClicks;
            supporter->StartCalibration();
        };
        supporter->OnStopButtonClick = [this](QObject *) {
            ++stopClicks;
            supporter->StopCalibration();
        };
        // The button gets the start handler by hand here. After that the supporter exchanges it:
        // starting a run puts the stop handler in its place and stopping brings this one back,
        // which is why the two click counters tell who was called.
        Button->OnClick = supporter->OnStartButtonClick;
        // A wrong sender is thrown because a QVERIFY inside a lambda would leave just the lambda.
        // The exception ends the pass and shows up as a recorded box.
        supporter->SetOnBeginCalib([this](QObject *sender) {
            if (sender != supporter)
                throw std::logic_error("wrong sender");
            log << QStringLiteral("begin");
            beginTimes << clock.elapsed();
        });
        clock.start();
    }

    // Returns the index of the new entry, 0 for the first. The entry is given the pointer members
    // and not the controls they hold at this moment, so this host must stay alive as long as the
    // run uses the entry.
    int Register()
    {
        return supporter->AddCalibEntry(
            TCalibEntry(TCalibEntry::At(List), TCalibEntry::At(Button), TCalibEntry::At(Hide)));
    }

    // Answers "reading n"; channel `goodChannel` clears the flag (-1: none does).
    void Read(int goodChannel)
    {
        // Replaces the handler from an earlier call. It captures the host, and it works with List
        // set to null too: the check of the previous row is then left out.
        supporter->OnGetCalibString = [this, goodChannel](QObject *sender, quint8 channel, bool &itsAllBad) {
            if (sender != supporter)
                throw std::logic_error("wrong sender");
            // Logged before the flag can be cleared below, so the entry shows what the earlier
            // channels of the same pass left behind.
            log << QStringLiteral("get %1 %2").arg(channel).arg(itsAllBad ? "bad" : "ok");
            // The line before this one must be on screen already.
            if (channel > 0 && List && List->item(channel - 1)->text() != Line(channel - 1))
                log << QStringLiteral("line %1 not written").arg(channel - 1);
            if (channel == goodChannel)
                itsAllBad = false;
            return QStringLiteral("reading %1").arg(channel);
        };
    }

    // A build whose first tick has shown the Help window: ticks now run passes.
    [[nodiscard]] bool BuildAndShowHelp()
    {
        // Callers must check the result: qWaitFor gives up after its default timeout and returns
        // false. The form pointer is tested first because the form need not exist at the first
        // poll.
        supporter->BuildSupportWindows();
        return QTest::qWaitFor([this] { return supporter->HelpForm() && supporter->HelpForm()->isVisible(); });
    }

    // Counts passes begun, not passes finished. Inside a reading handler the current pass is
    // already included, so 1 means the first pass is under way.
    int Passes() const { return int(log.count(QStringLiteral("begin"))); }

    QMainWindow window;
    QListWidget *List = nullptr;
    TButton *Button = nullptr;
    QWidget *Hide = nullptr;
    TSetupSupporter *supporter = nullptr;
    QStringList log;
    // Milliseconds on `clock`, one value for each pass begun, so index 0 is the first pass. A test
    // that installs its own begin handler has to fill this itself if it needs the times.
    QList<qint64> beginTimes;
    QElapsedTimer clock;
    int startClicks = 0;
    int stopClicks = 0;
};

// Each test builds its own host, so the box records below are the state that tests share. They are
// filled by the responder from Answer and emptied by init.
class TestCalibration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void passWritesEveryChannelInOrder_data();
    void passWritesEveryChannelInOrder();
    void channelLineText_data();
    void channelLineText();
    void tabShowsAsSpacing();
    void runButtonsSwapRoles();
    void totalFailureRetriesThenCancels_data();
    void totalFailureRetriesThenCancels();
    void noEntriesStillAsksEveryChannel();
    void beginWithoutCalibString();
    void failedPassIsReportedAndTheRunGoesOn_data();
    void failedPassIsReportedAndTheRunGoesOn();
    void noPassInsideAHandlersOwnLoop();
    void helpPendingDelaysTheFirstPass();
    void controlsAreLookedUpAtEachUse();
    void channelsZeroReadsNothingAndRunsOn();
    void entriesAreLimitedTo256();

private:
    // Answers boxes with `FAnswers` in turn (then Cancel) and records them.
    void Answer(CalibHost &host);

    QList<Box> FBoxes;
    // Taken from the front, one for each box. An empty queue means Cancel, so a test that forgets
    // an answer ends a failing run and doesn't retry for ever.
    QList<int> FAnswers;
    // Same index as FBoxes: when that box returned its answer, on the host's clock.
    QList<qint64> FBoxClosed;
    // Work done while the next box is open. It is removed before it is called, so it runs for one
    // box and not for those that follow.
    std::function<void()> FWhileBoxOpen;
};

// Runs before every data row as well as every test, so no answers or boxes carry over from one row
// to the next. Until a test calls Answer, a box gives a warning in the test output and is
// cancelled.
void TestCalibration::init()
{
    FBoxes.clear();
    FAnswers.clear();
    FBoxClosed.clear();
    FWhileBoxOpen = nullptr;
    TApplication::SetMessageBoxResponder([](const TMessageBoxRequest &request) -> int {
        qWarning("unexpected box: %s", qPrintable(request.Text));
        return IDCANCEL;
    });
}

// The responder from Answer holds a reference to the test's local host, which is gone by the time
// this runs. Removing it keeps a later box from reaching that host.
void TestCalibration::cleanup()
{
    TApplication::SetMessageBoxResponder(nullptr);
}

void TestCalibration::Answer(CalibHost &host)
{
    TApplication::SetMessageBoxResponder([this, &host](const TMessageBoxRequest &request) {
        // Recorded before FWhileBoxOpen runs, so the pass count is the one at opening even if a
        // pass should slip in during the wait.
        FBoxes << Box{request.Text, request.Caption, request.Flags, host.supporter->Running(), host.Passes()};
        // A real box runs its own loop: ticks must not come through it.
        if (FWhileBoxOpen)
            std::exchange(FWhileBoxOpen, nullptr)();
        // Taken after any nested wait, so that the time from here to the next pass is the delay
        // that follows the answer.
        FBoxClosed << host.clock.elapsed();
        return FAnswers.isEmpty() ? IDCANCEL : FAnswers.takeFirst();
    });
}

void TestCalibration::passWritesEveryChannelInOrder_data()
{
    QTest::addColumn<int>("goodChannel");
    QTest::newRow("first channel usable") << 0;
    QTest::newRow("middle channel usable") << 3;
    // With channel 7 each logged flag is "bad", just as in a total failure. What differs is that
    // the flag is clear at the end of the pass, so no box may appear.
    QTest::newRow("last channel usable") << 7;
}

void TestCalibration::passWritesEveryChannelInOrder()
{
    QFETCH(int, goodChannel);
    CalibHost host;
    // A second entry with nothing but a list: the other controls are optional, and one reading
    // must reach the lists of both entries.
    QListWidget second;
    second.addItems(WaitingLines(8));
    QListWidget *secondList = &second;
    QCOMPARE(host.Register(), 0);
    QCOMPARE(host.supporter->AddCalibEntry(TCalibEntry(TCalibEntry::At(secondList))), 1);
    host.Read(goodChannel);
    QVERIFY(host.BuildAndShowHelp());
    Answer(host);

    host.Button->click();
    QCOMPARE(host.startClicks, 1);
    QVERIFY(host.supporter->Running());
    QCOMPARE(host.Button->text(), QStringLiteral("Stop"));
    // The third "begin" proves that two whole passes are in the log, entries 0 to 8 and 9 to 17,
    // which are compared below.
    QTRY_VERIFY(host.Passes() >= 3);
    host.Button->click();
    QCOMPARE(host.stopClicks, 1);
    QVERIFY(!host.supporter->Running());
    QCOMPARE(host.Button->text(), QStringLiteral("Start"));

    const QStringList pass = PassLog(8, goodChannel);
    QCOMPARE(host.log.mid(0, pass.size()), pass);
    // The second pass must log the same flags as the first, so the flag is set back to bad at the
    // start of each pass and doesn't stay cleared.
    QCOMPARE(host.log.mid(pass.size(), pass.size()), pass);
    QStringList expected;
    for (int channel = 0; channel < 8; ++channel)
        expected << Line(channel);
    QCOMPARE(Lines(host.List), expected);
    QCOMPARE(Lines(&second), expected);
    QVERIFY(host.Hide->isHidden());
    QVERIFY(FBoxes.isEmpty());
    // Passes follow each other at the timer's pace (coarse timers drift a little).
    const qint64 pace = host.beginTimes[1] - host.beginTimes[0];
    // The lower bound catches passes that run back to back, and the wide upper one leaves room for
    // a loaded machine.
    QVERIFY2(pace >= 80 && pace < 1000, qPrintable(QString::number(pace)));
}

void TestCalibration::channelLineText_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("channel 0") << 0 << "1.25 V" << "Channel 0\t1.25 V";
    QTest::newRow("channel 3") << 3 << "t" << "Channel 3\tt";
    // An empty reading still leaves the channel's name and the TAB.
    QTest::newRow("two digits") << 12 << "" << "Channel 12\t";
    QTest::newRow("highest") << 255 << "full" << "Channel 255\tfull";
}

// Calls ShowChannelLine directly, without a run. The whole list is compared, so a line written to
// the wrong row fails too. It needs 256 rows because channel 255 goes to row 255.
void TestCalibration::channelLineText()
{
    QFETCH(int, channel);
    QFETCH(QString, text);
    QFETCH(QString, line);
    CalibHost host(256);
    host.Register();
    host.supporter->ShowChannelLine(quint8(channel), text);
    QStringList expected = WaitingLines(256);
    expected[channel] = line;
    QCOMPARE(Lines(host.List), expected);
}

void TestCalibration::tabShowsAsSpacing()
{
    // The TAB must open a gap wider than a blank, not show as a glyph.
    auto inkRight = [](const QString &text) {
        QListWidget list;
        list.resize(400, 60);
        list.addItem(text);
        const QImage image = list.grab().toImage();
        // visualItemRect counts from the viewport, while the grabbed image covers the whole list
        // with its frame, hence the shift by the viewport's position.
        const QRect row = list.visualItemRect(list.item(0)).translated(list.viewport()->pos());
        // Stays -1 if no pixel is darker than mid-grey. The scan keeps a pixel inside the row so
        // that its edges aren't taken for ink.
        int right = -1;
        for (int y = row.top() + 1; y < row.bottom(); ++y)
            for (int x = row.left() + 1; x < row.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    right = qMax(right, x);
        return right;
    };
    const int withBlank = inkRight(QStringLiteral("Channel 0 X"));
    // Both texts end in the same X, so the difference between the two right edges is the extra
    // width of the gap alone.
    const int withTab = inkRight(QStringLiteral("Channel 0\tX"));
    QVERIFY(withBlank > 0);
    QVERIFY2(withTab - withBlank >= 8, qPrintable(QStringLiteral("%1 %2").arg(withBlank).arg(withTab)));
}

void TestCalibration::runButtonsSwapRoles()
{
    CalibHost host;
    host.Register();
    host.Read(0);
    QVERIFY(host.BuildAndShowHelp());
    // The button's own handler gives it a new one in mid-call.
    auto token = std::make_shared<int>(1);
    // The handler holds the token by value. Once the local reference is dropped below, SwapWatch
    // expires as soon as the last copy of the handler is destroyed, which would show that the swap
    // destroyed it while it was still running.
    SwapWatch = token;
    SwapHandlerAlive = false;
    host.Button->OnClick = [token, supporter = host.supporter](QObject *) {
        supporter->StartCalibration();
        SwapHandlerAlive = !SwapWatch.expired();
    };
    token.reset();
    // This click goes to the handler above and not to the host's, so startClicks stays 0. The
    // later click, after the stop, brings it to 1 and proves that the supporter's own start
    // handler was put back.
    host.Button->click();
    QVERIFY(SwapHandlerAlive);
    QVERIFY(host.supporter->Running());
    QCOMPARE(host.Button->text(), QStringLiteral("Stop"));
    QTRY_VERIFY(host.Passes() >= 1);

    host.Button->click();
    QCOMPARE(host.stopClicks, 1);
    QCOMPARE(host.Button->text(), QStringLiteral("Start"));
    QVERIFY(!host.supporter->Running());
    const int passes = host.Passes();
    // Long enough for more than one pass at the timer's pace, so an unchanged count means the
    // timer no longer runs passes.
    QTest::qWait(300);
    QCOMPARE(host.Passes(), passes);
    host.Button->click();
    QCOMPARE(host.startClicks, 1);
    QVERIFY(host.supporter->Running());
    host.supporter->StopCalibration();
}

void TestCalibration::totalFailureRetriesThenCancels_data()
{
    QTest::addColumn<bool>("changeButtons");
    QTest::newRow("buttons restored") << true;
    QTest::newRow("buttons left alone") << false;
}

// No channel clears the flag, so each pass ends the run and asks. The answers Retry, Retry, Cancel
// must give exactly three passes and three boxes, whether or not the supporter may change the
// buttons.
void TestCalibration::totalFailureRetriesThenCancels()
{
    QFETCH(bool, changeButtons);
    CalibHost host;
    host.Register();
    host.Read(-1);
    host.supporter->SetChangeButtons(changeButtons);
    int ownClicks = 0;
    // The button belongs to the test in this row: neither its text nor its handler may be touched
    // by starting, failing or cancelling.
    if (!changeButtons) {
        host.Button->setText(QStringLiteral("Measure"));
        host.Button->OnClick = [&ownClicks](QObject *) { ++ownClicks; };
    }
    QVERIFY(host.BuildAndShowHelp());
    Answer(host);
    FAnswers = {IDRETRY, IDRETRY, IDCANCEL};
    // Waits inside the first box. The run is stopped by then, so no pass may begin until the box
    // is answered.
    FWhileBoxOpen = [&host] {
        const int passes = host.Passes();
        QTest::qWait(300);
        QCOMPARE(host.Passes(), passes);
    };

    host.supporter->StartCalibration();
    QCOMPARE(host.Button->text(), changeButtons ? QStringLiteral("Stop") : QStringLiteral("Measure"));
    QTRY_COMPARE(FBoxes.size(), 3);
    // After Cancel no further pass or box may follow, and one that came late would show within
    // this wait.
    QTest::qWait(300);
    QCOMPARE(FBoxes.size(), 3);
    QCOMPARE(host.Passes(), 3);
    QVERIFY(!host.supporter->Running());
    for (int i = 0; i < 3; ++i) {
        const Box &box = FBoxes[i];
        QCOMPARE(box.Text, QStringLiteral("Total A/D failure. The card may not be installed, or it may be "
                                          "installed at a different base address."));
        QCOMPARE(box.Caption, QStringLiteral("Total A/D failure"));
        QCOMPARE(box.Flags, 0x50135u);
        QVERIFY(!box.Running);
        QCOMPARE(box.Passes, i + 1);
    }
    // Each Retry: one more pass, a full period after the box closed.
    for (int i = 1; i < 3; ++i) {
        // Pass i follows the answer to box i - 1, so pass 1 is measured from the closing of box 0.
        // The bound of 95 rules out a retry that runs at once or uses up what was left of an old
        // interval.
        const qint64 wait = host.beginTimes[i] - FBoxClosed[i - 1];
        QVERIFY2(wait >= 95 && wait < 1000, qPrintable(QString::number(wait)));
    }
    QCOMPARE(host.log.mid(0, 9), PassLog(8, -1));

    if (changeButtons) {
        QCOMPARE(host.Button->text(), QStringLiteral("Start"));
        host.Button->click();
        QCOMPARE(host.startClicks, 1);
        QVERIFY(host.supporter->Running());
        host.supporter->StopCalibration();
    } else {
        QCOMPARE(host.Button->text(), QStringLiteral("Measure"));
        host.Button->click();
        QCOMPARE(ownClicks, 1);
        QCOMPARE(host.startClicks, 0);
        QVERIFY(!host.supporter->Running());
    }
}

void TestCalibration::noEntriesStillAsksEveryChannel()
{
    CalibHost host;
    // Not registered: nothing may reach it.
    QListWidget *list = std::exchange(host.List, nullptr);
    // The last channel clears the flag, so no failure box appears. List is null now, so the
    // handler skips its look at the previous row.
    host.Read(7);
    host.Button->setText(QStringLiteral("Measure"));
    QVERIFY(host.BuildAndShowHelp());
    Answer(host);
    host.supporter->StartCalibration();
    QTRY_VERIFY(host.Passes() >= 2);
    host.supporter->StopCalibration();
    QCOMPARE(host.log.mid(0, 9), PassLog(8, 7));
    QCOMPARE(Lines(list), WaitingLines(8));
    QVERIFY(!host.Hide->isHidden());
    QCOMPARE(host.Button->text(), QStringLiteral("Measure"));
    QVERIFY(FBoxes.isEmpty());
}

// A missing reading handler is not noticed when the run starts but in the first pass, after the
// begin handler has been called. The run then stops, and the button goes back to "Start".
void TestCalibration::beginWithoutCalibString()
{
    CalibHost host;
    host.Register();
    QVERIFY(host.BuildAndShowHelp());
    Answer(host);
    host.supporter->StartCalibration();
    QCOMPARE(host.Button->text(), QStringLiteral("Stop"));
    QTRY_COMPARE(FBoxes.size(), 1);
    QTest::qWait(300);
    QCOMPARE(FBoxes.size(), 1);
    QCOMPARE(host.log, QStringList{"begin"});
    const Box &box = FBoxes.first();
    QCOMPARE(box.Text, QStringLiteral("Error: calibration begun, but OnGetCalibString isn't assigned."));
    QCOMPARE(box.Caption, QStringLiteral("OnGetCalibString Not Assigned"));
    QCOMPARE(box.Flags, 0x50030u);
    QVERIFY(!box.Running);
    QVERIFY(!host.supporter->Running());
    QCOMPARE(host.Button->text(), QStringLiteral("Start"));
    // The pass gives up before it touches the controls: the note is still there and no row has
    // changed.
    QVERIFY(!host.Hide->isHidden());
    QCOMPARE(Lines(host.List), WaitingLines(8));
}

void TestCalibration::failedPassIsReportedAndTheRunGoesOn_data()
{
    QTest::addColumn<int>("listLines");
    QTest::addColumn<QString>("failAt");
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("linesWritten");
    // The list stays too short, so this row fails in every pass, at channel 6 after rows 0 to 5
    // are written. The other two rows fail once and then recover.
    QTest::newRow("list lacks channel 6")
        << 6 << "" << "The channel list of calibration entry 0 has no line for channel 6." << 6;
    QTest::newRow("reading throws") << 8 << "get" << "channel 3 does not answer" << 3;
    QTest::newRow("begin throws") << 8 << "begin" << "begin failed" << 0;
}

void TestCalibration::failedPassIsReportedAndTheRunGoesOn()
{
    QFETCH(int, listLines);
    QFETCH(QString, failAt);
    QFETCH(QString, report);
    QFETCH(int, linesWritten);
    CalibHost host(listLines);
    host.Register();
    host.Read(0);
    // Handlers that fail on the first pass only.
    if (failAt == QLatin1String("get")) {
        // A copy of the handler from Read, since the assignment below replaces the original. The
        // wrapper calls it for every channel that doesn't fail.
        const auto read = host.supporter->OnGetCalibString;
        host.supporter->OnGetCalibString = [&host, read](QObject *sender, quint8 channel, bool &itsAllBad) {
            if (channel == 3 && host.Passes() == 1)
                throw std::runtime_error("channel 3 does not answer");
            return read(sender, channel, itsAllBad);
        };
    } else if (failAt == QLatin1String("begin")) {
        // Logs before it throws, so the failed pass is counted and the condition is false from the
        // second pass on.
        host.supporter->SetOnBeginCalib([&host](QObject *) {
            host.log << QStringLiteral("begin");
            if (host.Passes() == 1)
                throw std::runtime_error("begin failed");
        });
    }
    QVERIFY(host.BuildAndShowHelp());
    Answer(host);
    FWhileBoxOpen = [&host] {
        const int passes = host.Passes();
        QTest::qWait(300);
        QCOMPARE(host.Passes(), passes);
    };
    host.supporter->StartCalibration();
    QTRY_VERIFY(!FBoxes.isEmpty());
    QCOMPARE(FBoxes.first().Text, report);
    QCOMPARE(FBoxes.first().Caption, QCoreApplication::applicationName());
    // Unlike a total failure, an exception doesn't stop the run: it is still on while the box is
    // open, yet no pass may start behind the box.
    QVERIFY(FBoxes.first().Running);
    QCOMPARE(FBoxes.first().Passes, 1);
    QStringList afterFirst = WaitingLines(listLines);
    for (int channel = 0; channel < linesWritten; ++channel)
        afterFirst[channel] = Line(channel);
    QCOMPARE(Lines(host.List).mid(0, linesWritten), afterFirst.mid(0, linesWritten));
    // The row where the pass failed must be unchanged. For the short list 6 rows are written out
    // of 6, so there is no such row and item(6) would be null.
    if (linesWritten < listLines)
        QCOMPARE(host.List->item(linesWritten)->text(), afterFirst[linesWritten]);

    // Still running: the timer brings the next pass.
    QVERIFY(host.supporter->Running());
    QTRY_VERIFY(host.Passes() >= 3);
    host.supporter->StopCalibration();
    if (listLines == 8) {
        QCOMPARE(FBoxes.size(), 1);
        QCOMPARE(Lines(host.List).last(), Line(7));
    } else {
        // Three passes have begun and each one fails, but only two boxes are required, so the
        // check doesn't hang on the last one.
        QVERIFY(FBoxes.size() >= 2);
    }
}

void TestCalibration::noPassInsideAHandlersOwnLoop()
{
    CalibHost host;
    host.Register();
    host.Read(0);
    const auto read = host.supporter->OnGetCalibString;
    // A handler that re-arms the timer, then runs a loop of its own (a dialog).
    host.supporter->OnGetCalibString = [&host, read](QObject *sender, quint8 channel, bool &itsAllBad) {
        if (channel == 0 && host.Passes() == 1) {
            // Setting the handler to its present value changes nothing except the timer. With
            // ticks due again, the wait that follows would let a nested pass in if nothing held it
            // back.
            host.supporter->SetOnBeginCalib(host.supporter->OnBeginCalib());
            QTest::qWait(300);
        }
        return read(sender, channel, itsAllBad);
    };
    QVERIFY(host.BuildAndShowHelp());
    Answer(host);
    host.supporter->StartCalibration();
    QTRY_VERIFY(host.Passes() >= 2);
    host.supporter->StopCalibration();
    // The wait comes before the first "get" is logged, so a nested pass would put a second "begin"
    // right after the first one.
    QCOMPARE(host.log.mid(0, 9), PassLog(8, 0));
}

void TestCalibration::helpPendingDelaysTheFirstPass()
{
    CalibHost host;
    host.Register();
    host.Read(0);
    Answer(host);
    bool helpShownAtFirstPass = false;
    host.supporter->SetOnBeginCalib([&](QObject *) {
        // An empty log marks the first pass, so this has to come before the "begin" is appended.
        if (host.log.isEmpty())
            helpShownAtFirstPass = host.supporter->HelpForm()->isVisible();
        host.log << QStringLiteral("begin");
        host.beginTimes << host.clock.elapsed();
    });
    // Restarted right before the build, so that the first begin time includes the tick spent on
    // the Help window. The run is started without waiting for that window.
    host.clock.restart();
    host.supporter->BuildSupportWindows();
    host.supporter->StartCalibration();
    QTRY_VERIFY(host.Passes() >= 1);
    host.supporter->StopCalibration();
    QVERIFY(helpShownAtFirstPass);
    // Two ticks: the Help window, then the first pass.
    QVERIFY2(host.beginTimes.first() >= 190, qPrintable(QString::number(host.beginTimes.first())));
    QCOMPARE(Lines(host.List).first(), Line(0));
}

void TestCalibration::controlsAreLookedUpAtEachUse()
{
    CalibHost host;
    // Null when the entry is added. The entry takes the variables themselves, which may be plain
    // pointers or a QPointer, and reads them again at each use.
    QListWidget *list = nullptr;
    TButton *button = nullptr;
    QPointer<QLabel> note;
    host.supporter->AddCalibEntry(TCalibEntry(TCalibEntry::At(list), TCalibEntry::At(button), TCalibEntry::At(note)));
    // Made after the entry: these are the ones the run uses.
    QWidget *client = host.window.centralWidget();
    list = new QListWidget(client);
    list->addItems(WaitingLines(8));
    button = new TButton(client);
    note = new QLabel(client);
    // The handler still looks at host.List, which isn't registered here, so the log also gets "not
    // written" entries. This test uses the log just to count passes.
    host.Read(0);
    QVERIFY(host.BuildAndShowHelp());
    Answer(host);
    host.supporter->StartCalibration();
    QCOMPARE(button->text(), QStringLiteral("Stop"));
    QTRY_VERIFY(host.Passes() >= 1);
    QTRY_COMPARE(list->item(7)->text(), Line(7));
    QVERIFY(note->isHidden());

    // Replaced during the run; the old one is gone.
    delete list;
    // No event loop runs between the delete and this assignment, so no tick can meet the dangling
    // pointer.
    list = new QListWidget(client);
    list->addItems(WaitingLines(8));
    // The QPointer turns null by itself and isn't filled again, so the passes that follow must
    // cope with an entry whose note is gone.
    delete note;
    QTRY_COMPARE(list->item(7)->text(), Line(7));
    host.supporter->StopCalibration();
    QCOMPARE(button->text(), QStringLiteral("Start"));
    QVERIFY(FBoxes.isEmpty());
}

void TestCalibration::channelsZeroReadsNothingAndRunsOn()
{
    CalibHost host;
    host.Register();
    host.Read(-1);
    // With no channel to ask, nothing clears the flag, yet that must not count as a total failure:
    // the run goes on without a box.
    host.supporter->SetChannels(0);
    QVERIFY(host.BuildAndShowHelp());
    Answer(host);
    host.supporter->StartCalibration();
    QTRY_VERIFY(host.Passes() >= 3);
    QVERIFY(host.supporter->Running());
    host.supporter->StopCalibration();
    QCOMPARE(host.log, QStringList(host.Passes(), QStringLiteral("begin")));
    QVERIFY(FBoxes.isEmpty());
    // The pass still hides the note, although it writes no row.
    QVERIFY(host.Hide->isHidden());
    QCOMPARE(Lines(host.List), WaitingLines(8));
}

// Indexes run from 0 to 255. The entry after that throws and must leave the 256 earlier ones in
// place. A null list is accepted here, since adding an entry doesn't use its controls.
void TestCalibration::entriesAreLimitedTo256()
{
    TSetupSupporter supporter(nullptr);
    QListWidget *list = nullptr;
    for (int i = 0; i < 256; ++i)
        QCOMPARE(supporter.AddCalibEntry(TCalibEntry(TCalibEntry::At(list))), i);
    QVERIFY_THROWS_EXCEPTION(EComponentError, supporter.AddCalibEntry(TCalibEntry(TCalibEntry::At(list))));
    QCOMPARE(supporter.CalibEntries().size(), 256);
}

SETUP_TEST_MAIN(TestCalibration)
#include "tst_calibration.moc"
