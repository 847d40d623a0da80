// Faults that come from outside the program: a broken or planted driver library,
// or one that answers nonsense. The program's own window, with a card list,
// must keep running and say that no card was found.
#include "brokenlibrary.h"
#include "helpform.h"
#include "llqldevdrv.h"
#include "mainformfixture.h"
#include "pciform.h"
#include "radiopanel.h"
#include "setupsupporter.h"
#include "template.h"
#include "tedit.h"
#include "testmain.h"
#include "tmemo.h"
#include "twojumper.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

// The header expected when no card was found; the huge-count test uses it too, for a driver that
// loads but whose cards do not answer.
const QString NotFoundHeader = QStringLiteral("No DQ-8800-RL Series Card Found");
const QStringList NoCard{QStringLiteral("No Card Found")};

} // namespace

// Each test sets up a faulty or misplaced library, brings the window up with ShowAndBuild and ends
// in VerifyStillRunning. init and cleanup clear the driver binding around it, because that state
// belongs to the process and not to the form.
class TestDriverFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void brokenLibraryFile_data();
    void brokenLibraryFile();
    void plantedInCurrentFolderIsNotLoaded();
    void hugeCardCountIsCapped_data();
    void hugeCardCountIsCapped();

private:
    // The program's window with a card list whose lines come from `lines`,
    // shown and built; every request is recorded.
    [[nodiscard]] bool ShowAndBuild(TMainForm &form, const QStringList &lines = {});
    // What a user sees after the build: the header, the card list, the Help
    // window on the first tick, and a window that still answers input.
    void VerifyStillRunning(TMainForm &form, const QString &header, const QStringList &memo);

    // Texts of the message boxes raised during a test. VerifyStillRunning wants it empty: a driver
    // fault must not show up as a message.
    QStringList FReports;
    // Card indexes passed to OnGetCardString, in call order. It stays empty when the card list
    // never got as far as asking for a card.
    QList<qint32> FRequested;
};

void TestDriverFaults::init()
{
    FReports.clear();
    FRequested.clear();
    // A message box is recorded and answered with OK at once, so that a test does not wait for a
    // user.
    TApplication::SetMessageBoxResponder([this](const TMessageBoxRequest &request) {
        FReports << request.Text;
        return MessageBoxFlags::IDOK;
    });
    LLQLDEVDRV::ResetDriverBinding();
}

void TestDriverFaults::cleanup()
{
    ForgetMainForm();
    // Drops the path a test set, which may name a file in a temporary folder already deleted, and
    // then the binding, so that nothing carries over into the next test.
    LLQLDEVDRV::SetDriverLibraryPath({});
    LLQLDEVDRV::ResetDriverBinding();
}

bool TestDriverFaults::ShowAndBuild(TMainForm &form, const QStringList &lines)
{
    // The handler copies `lines` because the form keeps it and calls it after this function has
    // returned.
    form.SetSup->OnGetCardString = [this, lines](QObject *, qint32 cardIndex) {
        FRequested << cardIndex;
        // An index past the end answers an empty string: with three lines, cards 3 to 255 of the
        // huge count give nothing.
        return cardIndex < lines.size() ? lines[cardIndex] : QString();
    };
    return StartMainForm(form, [&] { return form.SetSup->PCIForm(); });
}

// A failed check returns from this helper alone and not from the test, so the tests call it as
// their last step.
void TestDriverFaults::VerifyStillRunning(TMainForm &form, const QString &header, const QStringList &memo)
{
    QCOMPARE(form.SetSup->HeaderLabel()->text(), header);
    QCOMPARE(form.SetSup->PCIForm()->PCIMemo->Lines(), memo);
    QVERIFY(form.SetSup->PCIForm()->isVisible());
    // The Help window opens on a timer tick and is polled for; the cards window must be visible
    // already.
    QTRY_VERIFY(form.SetSup->HelpForm()->isVisible());
    QVERIFY(form.isVisible());
    // Typing an address must still reach the jumpers: 3F8 has to leave BaseJumper3 open.
    form.BaseEdit->SetText(QStringLiteral("3F8"));
    QVERIFY(!form.BasePanel->findChild<TTwoJumper *>(QStringLiteral("BaseJumper3"))->Closed());
    QVERIFY(FReports.isEmpty());
}

void TestDriverFaults::brokenLibraryFile_data()
{
    BrokenLibrary::AddContentRows(QStringLiteral(DRIVER_FIXTURE_COMPLETE));
}

void TestDriverFaults::brokenLibraryFile()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(BrokenLibrary::LinuxName);
    QVERIFY(BrokenLibrary::WriteFile(path, content));
    LLQLDEVDRV::SetDriverLibraryPath(path.toStdString());

    TMainForm form;
    // A card line is on offer, so an empty FRequested shows that no card was asked for, not that
    // there was nothing to answer.
    QVERIFY(ShowAndBuild(form, {QStringLiteral("card")}));
    QVERIFY(!LLQLDEVDRV::DriverReady());
    QVERIFY(FRequested.isEmpty());
    VerifyStillRunning(form, NotFoundHeader, NoCard);
}

void TestDriverFaults::plantedInCurrentFolderIsNotLoaded()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QFile::copy(QStringLiteral(DRIVER_FIXTURE_THREE), dir.filePath(BrokenLibrary::LinuxName)));
    // A library next to the test program would be a legitimate find and spoil the result, so its
    // absence is checked first.
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(BrokenLibrary::LinuxName)));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // Runs even when a check returns early. Being declared after `dir`, it leaves the temporary
    // folder before that folder is deleted.
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

    TMainForm form;
    QVERIFY(ShowAndBuild(form, {QStringLiteral("planted card")}));
    QVERIFY(!LLQLDEVDRV::DriverReady());
    QVERIFY(FRequested.isEmpty());
    VerifyStillRunning(form, NotFoundHeader, NoCard);
}

void TestDriverFaults::hugeCardCountIsCapped_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("memo");
    QTest::addColumn<QString>("header");
    QTest::newRow("no card answers") << QStringList{} << NoCard << NotFoundHeader;
    // Card 1 answers an empty string and gets no line, so the memo holds the answers of cards 0
    // and 2 next to each other.
    QTest::newRow("two cards answer") << QStringList{"First", "", "Third"} << QStringList{"First", "Third"}
                                      << QStringLiteral("DQ-8800-RL Series Settings Program");
}

void TestDriverFaults::hugeCardCountIsCapped()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, memo);
    QFETCH(QString, header);
    LLQLDEVDRV::SetDriverLibraryPath(DRIVER_FIXTURE_HUGE);

    TMainForm form;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(ShowAndBuild(form, lines));
    QVERIFY(LLQLDEVDRV::DriverReady());
    // The count is passed on as the driver gave it; the limit applies where the cards are asked
    // for.
    QCOMPARE(LLQLDEVDRV::GetNumCards(), std::numeric_limits<qint32>::max());
    // The first 256 cards are asked for, in order, and no more.
    QCOMPARE(FRequested.size(), 256);
    QCOMPARE(FRequested.first(), 0);
    QCOMPARE(FRequested.last(), 255);
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    VerifyStillRunning(form, header, memo);
}

SETUP_TEST_MAIN(TestDriverFaults)
#include "tst_driverfaults.moc"
