// The driver library search against files planted along it. Each case runs the
// probe program in a fresh process, copied into a folder of its own, so that a
// crash or a hang is seen as such and every load starts clean.
#include "brokenlibrary.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

using BrokenLibrary::LinuxName;

// A child still running after this time counts as hung. The FIFO is the likely case, since opening
// one for reading blocks until a writer appears.
constexpr int ChildTimeLimitMs = 10000;
// What the probe prints when all 33 names were found. The card count tells which library was
// loaded: 1 for the complete fixture, 3 for the one in {later}, -7 for those in the current
// folder.
const QString AllThere = QStringLiteral("slots=33 cards=%1");
const QString NoLibrary = QStringLiteral("slots=0");

// Puts a file of the given kind under the library's name into `folder`.
bool Plant(const QString &folder, const QString &kind)
{
    const QString path = folder + QLatin1Char('/') + QLatin1String(LinuxName);
    const QByteArray library = BrokenLibrary::FileContent(DRIVER_FIXTURE_COMPLETE);
    // An empty kind means that the folder stays without a library, which counts as success.
    if (kind.isEmpty())
        return true;
    if (kind == u"valid")
        return QFile::copy(DRIVER_FIXTURE_COMPLETE, path);
    if (kind == u"lacking names")
        return QFile::copy(DRIVER_FIXTURE_LACKING, path);
    if (kind == u"directory")
        return QDir(folder).mkdir(QLatin1String(LinuxName));
    if (kind == u"FIFO")
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    // The library's name leads to a file holding the first half of a real library, so following
    // the link works and loading its target does not.
    if (kind == u"symlink to a truncated file")
        return BrokenLibrary::WriteFile(folder + QStringLiteral("/cut.so"), library.left(library.size() / 2))
               && QFile::link(folder + QStringLiteral("/cut.so"), path);
    // The remaining kinds are the names in BrokenLibrary::Contents, each with its own damaged
    // content.
    for (const auto &[name, content] : BrokenLibrary::Contents(library)) {
        if (kind == QLatin1String(name))
            return BrokenLibrary::WriteFile(path, content);
    }
    // An unknown kind fails the caller's QVERIFY, so a misspelled row cannot pass as a folder
    // without a library.
    return false;
}

QStringList BrokenKinds()
{
    QStringList kinds{QStringLiteral("directory"), QStringLiteral("FIFO"), QStringLiteral("symlink to a truncated file")};
    // Just the names are wanted here, so no library bytes are passed. Plant looks up the same
    // names, and an entry added to Contents gets its two rows without further changes.
    for (const auto &entry : BrokenLibrary::Contents({}))
        kinds << QLatin1String(entry.first);
    return kinds;
}

} // namespace

class TestDriverSearch : public QObject
{
    Q_OBJECT

private slots:
    void plantedFiles_data();
    void plantedFiles();
};

void TestDriverSearch::plantedFiles_data()
{
    // {first} and {later} stand for two absolute folders; "rel" and "." are
    // relative to the current folder, which holds a working library that
    // answers -7 cards and must never be loaded. {later} holds one that
    // answers 3.
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("firstFolder");
    QTest::addColumn<QString>("libraryPath");
    QTest::addColumn<QString>("expected");

    // Empty entries and a relative one surround the two absolute folders, so reaching {later} also
    // proves that these were passed over.
    const QString later = QStringLiteral("::{first}:rel:{later}:");
    // A null QString leaves the variable unset, while "" in the next row sets it to an empty
    // value; plantedFiles tells them apart with isNull.
    QTest::newRow("path unset") << "" << "" << QString() << NoLibrary;
    QTest::newRow("path empty") << "" << "" << "" << NoLibrary;
    QTest::newRow("path only colons") << "" << "" << "::" << NoLibrary;
    QTest::newRow("leading colon") << "" << "" << ":{first}" << NoLibrary;
    QTest::newRow("trailing colon") << "" << "" << "{first}:" << NoLibrary;
    QTest::newRow("relative entries") << "" << "" << "rel:.:./rel" << NoLibrary;
    QTest::newRow("program folder before the path") << "valid" << "" << "{later}" << AllThere.arg(1);
    QTest::newRow("path entries in order") << "" << "valid" << later << AllThere.arg(1);
    // A library that loads but lacks a name ends the search with 32 of 33 slots; the complete one
    // in {later} is not tried.
    QTest::newRow("the first that loads wins") << "lacking names" << "" << "{later}" << QStringLiteral("slots=32");
    // Each broken kind is tried in both places, and in both the search must go on to {later} and
    // its 3 cards.
    for (const QString &kind : BrokenKinds()) {
        QTest::addRow("%s in the program folder", qPrintable(kind)) << kind << "" << later << AllThere.arg(3);
        QTest::addRow("%s on the path", qPrintable(kind)) << "" << kind << later << AllThere.arg(3);
    }
}

void TestDriverSearch::plantedFiles()
{
    QFETCH(QString, programFolder);
    QFETCH(QString, firstFolder);
    QFETCH(QString, libraryPath);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    for (const char *folder : {"program", "first", "later", "current", "current/rel"})
        QVERIFY(dir.mkpath(QLatin1String(folder)));
    const QString probe = dir.filePath(QStringLiteral("program/driverprobe"));
    // The program's own folder is one of the places searched, so the probe has to run from a
    // folder that the test can fill.
    QVERIFY(QFile::copy(DRIVER_PROBE, probe));
    QVERIFY(Plant(dir.filePath(QStringLiteral("program")), programFolder));
    QVERIFY(Plant(dir.filePath(QStringLiteral("first")), firstFolder));
    QVERIFY(QFile::copy(DRIVER_FIXTURE_THREE, dir.filePath(QStringLiteral("later/")) + LinuxName));
    QVERIFY(QFile::copy(DRIVER_FIXTURE_NEGATIVE, dir.filePath(QStringLiteral("current/")) + LinuxName));
    QVERIFY(QFile::copy(DRIVER_FIXTURE_NEGATIVE, dir.filePath(QStringLiteral("current/rel/")) + LinuxName));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removes a value inherited from the test's own environment, or the unset row would not be
    // unset.
    environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
    if (!libraryPath.isNull()) {
        // The temporary folder's name is known only at run time, so the rows carry placeholders
        // that are filled in here.
        libraryPath.replace(QStringLiteral("{first}"), dir.filePath(QStringLiteral("first")));
        libraryPath.replace(QStringLiteral("{later}"), dir.filePath(QStringLiteral("later")));
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"), libraryPath);
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    // Relative entries resolve against this folder, so a search that followed one would find a
    // library answering -7.
    child.setWorkingDirectory(dir.filePath(QStringLiteral("current")));
    // Error output goes to the test's own log and stays out of the text compared below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(probe, {});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    if (!child.waitForFinished(ChildTimeLimitMs)) {
        child.kill();
        // Waits for the killed child to end, so that neither the QProcess nor the temporary folder
        // is destroyed while it still runs.
        child.waitForFinished();
        QFAIL("the search hung");
    }
    // A crash shows up here as CrashExit, apart from an ordinary exit with a code other than 0.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed(), expected);
}

QTEST_GUILESS_MAIN(TestDriverSearch)
#include "tst_driversearch.moc"
