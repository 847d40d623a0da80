/*
 * Checks how the driver library is searched for, loaded and bound to a table of function pointers.
 * Most tests choose a library through SetDriverLibraryPath(), call LoadDriverLibrary() and then
 * compare readiness, the filled table slots and the load and lookup counters. The table, the
 * counters and the path override are global to the process, so init() resets them around each
 * test. The last tests check the functions that work out the search folders.
 */
#include "brokenlibrary.h"
#include "llqldevdrv.h"
#include "searchfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace LLQLDEVDRV;

namespace {

using BrokenLibrary::LinuxName;

// The table in its lookup order.
QList<const void *> EntryPoints()
{
// The entry list applies this macro to each entry in turn, and the trailing comma makes the result
// an initialiser list. The pointers are read at the time of the call, so the result is a snapshot
// that later loads do not alter.
#define AS_POINTER(type, name) reinterpret_cast<const void *>(name),
    return {LLQLDEVDRV_ENTRY_POINTS(AS_POINTER)};
#undef AS_POINTER
}

QList<bool> FilledMask()
{
    // Position i stands for the i-th lookup, which lets a test say exactly which name is missing.
    QList<bool> filled;
    for (const void* entry : EntryPoints())
        filled.append(entry != nullptr);
    return filled;
}

int FilledSlots()
{
    return int(FilledMask().count(true));
}

QStringList ToStringList(const std::vector<std::string> &strings)
{
    QStringList list;
    for (const std::string &string : strings)
        list << QString::fromStdString(string);
    return list;
}

QString ProgramFolderLibrary()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(LinuxName);
}

} // namespace

// The order of the tests does not matter for the binding, as each starts from a reset one. Tests
// that change the current folder, the environment or the program folder undo that through a scope
// guard, which also runs when a failed check returns early.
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
    void absolutePathEntries_data();
    void absolutePathEntries();
    void loaderConfigFolders();
    void searchOrder();
};

void TestDriver::initTestCase()
{
    // A copy left behind by an aborted run would make the default search succeed.
    QFile::remove(ProgramFolderLibrary());
}

void TestDriver::init()
{
    // Without an override, a test that sets no path gets the folder search. The reset also brings
    // the counters back to zero, which the exact counts in the tests rely on.
    SetDriverLibraryPath({});
    ResetDriverBinding();
}

void TestDriver::cleanup()
{
    // The next init() would reset everything anyway; doing it here as well covers the last test.
    init();
}

void TestDriver::missingLibrary()
{
    // A new temporary folder is empty, so the path is certain to name no file.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SetDriverLibraryPath(dir.filePath(LinuxName).toStdString());

    LoadDriverLibrary();
    QVERIFY(!DriverReady());
    QCOMPARE(FilledSlots(), 0);
    QCOMPARE(DriverLoadCount(), 1);
    // A failed load counts as an attempt but asks for no names. As the binding is still not ready,
    // the second call below tries again.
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
    // The slot cleared above is still empty while DriverReady() stays true, so the second call did
    // not refill it and readiness is not worked out from the table each time.
    QVERIFY(!QueryCardInfo);
}

void TestDriver::incompleteLibrary_data()
{
    QTest::addColumn<QString>("library");
    // An index into the lookup order: 32 is the last of the 33 entries, 1 is the second.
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

    SetDriverLibraryPath(library.toStdString());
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
    // Two full passes of 33 lookups each. The mask below also shows that the slot cleared in
    // between was filled again.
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
    // An incomplete library is used on purpose: it fills slots without making the binding ready.
    // After a complete one, the second load would be skipped and nothing would be tested.
    SetDriverLibraryPath(DRIVER_FIXTURE_LACKING);
    LoadDriverLibrary();
    const QList<const void *> before = EntryPoints();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SetDriverLibraryPath(dir.filePath(LinuxName).toStdString());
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
    // The binding judges only whether the names are found. A negative count still leaves it ready
    // and is handed on unchanged.
    QTest::newRow("negative") << DRIVER_FIXTURE_NEGATIVE << -7;
    QTest::newRow("three") << DRIVER_FIXTURE_THREE << 3;
}

void TestDriver::cardCount()
{
    QFETCH(QString, library);
    QFETCH(int, cards);

    SetDriverLibraryPath(library.toStdString());
    LoadDriverLibrary();
    // Must come before the call below: if the load failed, this returns and the possibly null
    // pointer is never called.
    QVERIFY(DriverReady());
    QCOMPARE(GetNumCards(), cards);
}

void TestDriver::currentFolderIsNotSearched()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString planted = dir.filePath(LinuxName);
    QVERIFY(QFile::copy(DRIVER_FIXTURE_COMPLETE, planted));
    // A copy in the program folder would be found by the search and hide what this test is about.
    QVERIFY(!QFile::exists(ProgramFolderLibrary()));

    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // Declared after the temporary folder and therefore run before its removal, so the process has
    // left the folder by the time it is deleted.
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

    LoadDriverLibrary();
    QVERIFY(!DriverReady());
    QCOMPARE(FilledSlots(), 0);
    QCOMPARE(DriverLoadCount(), 1);

    // The planted file itself is a working library: only the search left it out.
    SetDriverLibraryPath(planted.toStdString());
    LoadDriverLibrary();
    QVERIFY(DriverReady());
}

void TestDriver::programFolderIsSearched()
{
    const QString copy = ProgramFolderLibrary();
    // The library reporting three cards is used so that the count below identifies this copy.
    // QFile::copy does not overwrite, so a leftover file would fail the test here.
    QVERIFY(QFile::copy(DRIVER_FIXTURE_THREE, copy));
    const auto remove = qScopeGuard([&] { QFile::remove(copy); });

    LoadDriverLibrary();
    QVERIFY(DriverReady());
    QCOMPARE(GetNumCards(), 3);
}

void TestDriver::relativeOverrideIsRefused()
{
    const QString previous = QDir::currentPath();
    // From this folder the relative path really leads to a working library, so a failure to load
    // can only come from the refusal.
    QVERIFY(QDir::setCurrent(QFileInfo(DRIVER_FIXTURE_COMPLETE).path()));
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

    // With a slash the loader would take it relative to the current folder.
    SetDriverLibraryPath("./" + QFileInfo(DRIVER_FIXTURE_COMPLETE).fileName().toStdString());
    LoadDriverLibrary();
    QVERIFY(!DriverReady());
    // A refused path still counts as a load attempt.
    QCOMPARE(DriverLoadCount(), 1);
}

void TestDriver::invalidLibraryFile_data()
{
    BrokenLibrary::AddContentRows(QStringLiteral(DRIVER_FIXTURE_COMPLETE));
}

void TestDriver::invalidLibraryFile()
{
    // The rows come from the shared helper, which is given the path of the complete library; each
    // supplies the bytes of one file that must not load.
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(LinuxName);
    QVERIFY(BrokenLibrary::WriteFile(path, content));

    SetDriverLibraryPath(path.toStdString());
    LoadDriverLibrary();
    QVERIFY(!DriverReady());
    QCOMPARE(FilledSlots(), 0);
    QCOMPARE(DriverLoadCount(), 1);
}

void TestDriver::absolutePathEntries_data()
{
    QTest::addColumn<QByteArray>("pathList");
    QTest::addColumn<QStringList>("folders");

    // A null array becomes a null pointer in the test, as for a variable that is not set, while
    // the next row passes a valid pointer to an empty string.
    QTest::newRow("unset") << QByteArray() << QStringList{};
    QTest::newRow("empty") << QByteArray("") << QStringList{};
    QTest::newRow("only colons") << QByteArray(":::") << QStringList{};
    QTest::newRow("empty and relative entries dropped")
        << QByteArray(":/opt/a::lib:./b:/opt/c/:") << QStringList{"/opt/a", "/opt/c/"};
    QTest::newRow("repeats dropped") << QByteArray("/opt/a:/opt/a") << QStringList{"/opt/a"};
}

void TestDriver::absolutePathEntries()
{
    QFETCH(QByteArray, pathList);
    QFETCH(QStringList, folders);
    // In the mixed row only "/opt/a" and "/opt/c/" start with a slash and remain, in their order
    // and with the trailing slash kept.
    QCOMPARE(ToStringList(AbsolutePathEntries(pathList.isNull() ? nullptr : pathList.constData())), folders);
}

void TestDriver::loaderConfigFolders()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("conf.d"));
    QVERIFY(BrokenLibrary::WriteFile(dir.filePath("ld.so.conf"),
                                     "# comment\n"
                                     "include conf.d/*.conf\n"
                                     "/opt/first # trailing comment\n"
                                     "relative/folder\n"
                                     "hwcap 0 nosegneg\n"
                                     "  /opt/second:/opt/third\n"
                                     "include ld.so.conf\n"));
    QVERIFY(BrokenLibrary::WriteFile(dir.filePath("conf.d/b.conf"), "/opt/from-b\n"));
    // Written after b.conf, so that creation order differs from the name order expected below. Its
    // "/opt/first" comes before the one in the main file, which is then dropped as a repeat.
    QVERIFY(BrokenLibrary::WriteFile(dir.filePath("conf.d/a.conf"), "/opt/from-a\n/opt/first\n"));

    // Included files in name order, where the include line stands; a file
    // that includes itself ends without hanging.
    const QStringList expected{"/opt/from-a", "/opt/first", "/opt/from-b", "/opt/second", "/opt/third"};
    QCOMPARE(ToStringList(LoaderConfigFolders(dir.filePath("ld.so.conf").toStdString())), expected);
    // A configuration file that does not exist gives no folders and is not an error.
    QVERIFY(LoaderConfigFolders(dir.filePath("missing.conf").toStdString()).empty());
}

void TestDriver::searchOrder()
{
    const QByteArray previous = qgetenv("LD_LIBRARY_PATH");
    const auto restore = qScopeGuard([&] { qputenv("LD_LIBRARY_PATH", previous); });
    // Only one entry is absolute, so it must directly follow the program folder.
    qputenv("LD_LIBRARY_PATH", "::/opt/driver-test:relative:");

    const QStringList folders = ToStringList(DriverSearchFolders());
    // Guards the indexed accesses below, which need at least two entries.
    QVERIFY(folders.size() > 3);
    QCOMPARE(folders[0], QCoreApplication::applicationDirPath());
    QCOMPARE(folders[1], QStringLiteral("/opt/driver-test"));
    // Only its presence is checked, since its position depends on the folders configured on the
    // machine.
    QVERIFY(folders.contains(QStringLiteral("/usr/lib")));
    for (const QString &folder : folders)
        QVERIFY2(folder.startsWith(QLatin1Char('/')), qPrintable(folder));
}

// Creates a QCoreApplication, which applicationDirPath() needs, without requiring a window system.
QTEST_GUILESS_MAIN(TestDriver)
#include "tst_driver.moc"
