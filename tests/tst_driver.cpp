#include "llqldevdrv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace LLQLDEVDRV;

namespace {

constexpr char kBareName[] = "libQLDEVDRV.so";

// The table in its lookup order.
QList<const void*> EntryPoints()
{
    return {reinterpret_cast<const void*>(GetNumCards),
            QueryCardInfo, QueryBARBase, WaitForIRQ, COSWaitForIRQ, WDGHandleIRQ,
            AbortRequest, CloseCard, WDGInit, WDGSetTimeout, WDGSetResetDuration,
            WDGPet, WDGReadTemp, WDGReadStatus, WDGStart, WDGStop, EmergencyReboot,
            InPortB, OutPortB, InPort, OutPort, InPortL, OutPortL, InPortDWord,
            OutPortDWord, RelInPortB, RelOutPortB, RelInPort, RelOutPort, RelInPortL,
            RelOutPortL, RelInPortDWord, RelOutPortDWord};
}

QList<bool> FilledMask()
{
    QList<bool> filled;
    for (const void* entry : EntryPoints())
        filled.append(entry != nullptr);
    return filled;
}

int FilledSlots()
{
    return int(FilledMask().count(true));
}

QString ProgramFolderLibrary()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kBareName);
}

} // namespace

class TestDriver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void missingLibrary();
    void completeLibrary();
    void incompleteLibrary_data();
    void incompleteLibrary();
    void failedLoadKeepsTable();
    void cardCount_data();
    void cardCount();
    void currentFolderIsNotSearched();
    void programFolderIsSearched();
    void relativeOverrideIsRefused();
    void invalidLibraryFile_data();
    void invalidLibraryFile();
};

void TestDriver::initTestCase()
{
    // A copy left behind by an aborted run would make the default search succeed.
    QFile::remove(ProgramFolderLibrary());
}

void TestDriver::init()
{
    SetDriverLibraryPath(QString());
    ResetDriverBinding();
}

void TestDriver::cleanup()
{
    init();
}

void TestDriver::missingLibrary()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SetDriverLibraryPath(dir.filePath(kBareName));

    LoadDriverLibrary();
    QVERIFY(!DriverReady());
    QCOMPARE(FilledSlots(), 0);
    QCOMPARE(DriverLoadCount(), 1);
    QCOMPARE(DriverLookupCount(), 0);

    LoadDriverLibrary();
    QVERIFY(!DriverReady());
    QCOMPARE(DriverLoadCount(), 2);
}

void TestDriver::completeLibrary()
{
    SetDriverLibraryPath(DRIVER_FIXTURE_COMPLETE);

    LoadDriverLibrary();
    QVERIFY(DriverReady());
    QCOMPARE(FilledSlots(), 33);
    QCOMPARE(DriverLoadCount(), 1);
    QCOMPARE(DriverLookupCount(), 33);

    // Ready is the guard: nothing is loaded or looked up again.
    QueryCardInfo = nullptr;
    LoadDriverLibrary();
    QVERIFY(DriverReady());
    QCOMPARE(DriverLoadCount(), 1);
    QCOMPARE(DriverLookupCount(), 33);
    QVERIFY(!QueryCardInfo);
}

void TestDriver::incompleteLibrary_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<int>("missing");

    QTest::newRow("lacks RelOutPortDWord") << DRIVER_FIXTURE_LACKING << 32;
    // A gap early in the table must not stop the later lookups.
    QTest::newRow("lacks QueryCardInfo") << DRIVER_FIXTURE_LACKING_EARLY << 1;
}

void TestDriver::incompleteLibrary()
{
    QFETCH(QString, library);
    QFETCH(int, missing);
    QList<bool> expected(33, true);
    expected[missing] = false;

    SetDriverLibraryPath(library);
    LoadDriverLibrary();
    QVERIFY(!DriverReady());
    QCOMPARE(FilledMask(), expected);
    QCOMPARE(DriverLoadCount(), 1);
    QCOMPARE(DriverLookupCount(), 33);

    // Not ready, so the next call does all the work again, every name anew.
    GetNumCards = nullptr;
    LoadDriverLibrary();
    QVERIFY(!DriverReady());
    QCOMPARE(DriverLoadCount(), 2);
    QCOMPARE(DriverLookupCount(), 66);
    QCOMPARE(FilledMask(), expected);

    // Once the library is complete the binding becomes ready.
    SetDriverLibraryPath(DRIVER_FIXTURE_COMPLETE);
    LoadDriverLibrary();
    QVERIFY(DriverReady());
    QCOMPARE(FilledSlots(), 33);
}

void TestDriver::failedLoadKeepsTable()
{
    SetDriverLibraryPath(DRIVER_FIXTURE_LACKING);
    LoadDriverLibrary();
    const QList<const void*> before = EntryPoints();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SetDriverLibraryPath(dir.filePath(kBareName));
    LoadDriverLibrary();
    QVERIFY(!DriverReady());
    QCOMPARE(DriverLoadCount(), 2);
    QCOMPARE(EntryPoints(), before);
}

void TestDriver::cardCount_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<int>("cards");

    QTest::newRow("one") << DRIVER_FIXTURE_COMPLETE << 1;
    QTest::newRow("none") << DRIVER_FIXTURE_ZERO << 0;
    QTest::newRow("negative") << DRIVER_FIXTURE_NEGATIVE << -7;
    QTest::newRow("three") << DRIVER_FIXTURE_THREE << 3;
}

void TestDriver::cardCount()
{
    QFETCH(QString, library);
    QFETCH(int, cards);

    SetDriverLibraryPath(library);
    LoadDriverLibrary();
    QVERIFY(DriverReady());
    QCOMPARE(GetNumCards(), cards);
}

void TestDriver::currentFolderIsNotSearched()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString planted = dir.filePath(kBareName);
    QVERIFY(QFile::copy(DRIVER_FIXTURE_COMPLETE, planted));
    QVERIFY(!QFile::exists(ProgramFolderLibrary()));

    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

    LoadDriverLibrary();
    QVERIFY(!DriverReady());
    QCOMPARE(FilledSlots(), 0);
    QCOMPARE(DriverLoadCount(), 1);

    // The planted file itself is a working library: only the search left it out.
    SetDriverLibraryPath(planted);
    LoadDriverLibrary();
    QVERIFY(DriverReady());
}

void TestDriver::programFolderIsSearched()
{
    const QString copy = ProgramFolderLibrary();
    QVERIFY(QFile::copy(DRIVER_FIXTURE_THREE, copy));
    const auto remove = qScopeGuard([&] { QFile::remove(copy); });

    LoadDriverLibrary();
    QVERIFY(DriverReady());
    QCOMPARE(GetNumCards(), 3);
}

void TestDriver::relativeOverrideIsRefused()
{
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QFileInfo(DRIVER_FIXTURE_COMPLETE).path()));
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

    // With a slash the loader would take it relative to the current folder.
    SetDriverLibraryPath(QLatin1String("./") + QFileInfo(DRIVER_FIXTURE_COMPLETE).fileName());
    LoadDriverLibrary();
    QVERIFY(!DriverReady());
    QCOMPARE(DriverLoadCount(), 1);
}

void TestDriver::invalidLibraryFile_data()
{
    QFile complete(DRIVER_FIXTURE_COMPLETE);
    QVERIFY(complete.open(QIODevice::ReadOnly));
    const QByteArray library = complete.readAll();

    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("This is not a library.\n");
    QTest::newRow("truncated") << library.left(library.size() / 3);
}

void TestDriver::invalidLibraryFile()
{
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(kBareName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
    file.close();

    SetDriverLibraryPath(file.fileName());
    LoadDriverLibrary();
    QVERIFY(!DriverReady());
    QCOMPARE(FilledSlots(), 0);
    QCOMPARE(DriverLoadCount(), 1);
}

QTEST_GUILESS_MAIN(TestDriver)
#include "tst_driver.moc"
