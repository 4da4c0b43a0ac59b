/*
 * Exercises file-name checking and repair, recursive folder removal and the probe for files in
 * use, the last two on real files and folders. The name tests are table-driven: a slot ending in
 * _data fills rows, and Qt Test runs the slot of the same name once per row. File system tests
 * build their own temporary folder, so they don't depend on each other's order. Where the outcome
 * hangs on permissions, the call goes through a helper that forks and gives up root, because root
 * is not bound by them.
 */
#include "core/FileUtility.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// WriteOnly empties an existing file. The file closes when the function returns, so callers can
// change its permissions or remove it at once.
bool writeFile(const QString &path, const QByteArray &content = "x")
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Runs the call as an unprivileged user when the test runs as root, since root may delete
// in a read-only folder. Returns the call's result, or -1 when the child could not run it.
int runUnprivileged(const std::function<bool()> &call)
{
    // An ordinary user is already bound by permissions, so no child is needed.
    if (geteuid() != 0)
        return call() ? 1 : 0;
    // The child works on a copy of the memory: its changes on disk are seen by the parent, but
    // only the exit status carries a result back.
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // The group must go first: once the user id is no longer root, the process may not change
        // its group. Code 3 lies outside the call's 0 and 1.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        // Returning instead would let the child run the remaining tests and delete the parent's
        // temporary folder. _exit also skips exit handlers and inherited output buffers.
        _exit(call() ? 1 : 0);
    }
    int status = 0;
    // A child ended by a signal has no exit code, so a crash inside the call gives -1 and not a
    // false result.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    const int code = WEXITSTATUS(status);
    // Exit codes 0 and 1 pass through as false and true; 3 becomes -1, so a failed change of user
    // matches neither result a test expects.
    return code <= 1 ? code : -1;
}

}

class TestFileUtility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::init(); }

    void validFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "Plan.vln" << true;
        // Unescaped this is C:\Daten\Plan.vln. A colon passes here, after a drive letter and
        // before a backslash; "a:b" and "C:Plan" below are refused.
        QTest::newRow("drive and folder") << "C:\\Daten\\Plan.vln" << true;
        QTest::newRow("server") << "\\\\server\\Plan" << true;
        QTest::newRow("dot-dot folder") << "a\\..\\b" << true;
        // A leading dot is accepted as a folder step before a backslash, unlike in ".hidden".
        QTest::newRow("dot folder") << ".\\b" << true;
        QTest::newRow("blank and dot inside") << "Seite 1.Teil b" << true;
        // The check accepts double quotes, yet makeValidFileName replaces them, as its row with
        // all forbidden characters shows.
        QTest::newRow("double quote allowed") << "\"Zitat\"" << true;
        QTest::newRow("one character") << "a" << true;
        QTest::newRow("umlauts") << QString::fromUtf8("Übersicht äöü") << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("leading dot") << ".hidden" << false;
        QTest::newRow("trailing dot") << "name." << false;
        QTest::newRow("trailing blank") << "name " << false;
        QTest::newRow("leading blank") << " name" << false;
        QTest::newRow("colon") << "a:b" << false;
        QTest::newRow("slash") << "x/y" << false;
        QTest::newRow("asterisk") << "*" << false;
        QTest::newRow("question mark") << "a?b" << false;
        QTest::newRow("angle bracket") << "a<b" << false;
        QTest::newRow("bar") << "a|b" << false;
        QTest::newRow("trailing backslash") << "Daten\\" << false;
        QTest::newRow("drive without backslash") << "C:Plan" << false;
        QTest::newRow("single backslash start") << "\\Plan" << false;
        QTest::newRow("dot-dot alone") << ".." << false;
    }

    void validFileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(FileUtility::isValidFileName(name), valid);
    }

    void makeValidFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // Says whether the result passes isValidFileName; a repaired name need not.
        QTest::addColumn<bool>("valid");
        QTest::newRow("colon") << QString::fromUtf8("Seite 1: Übersicht") << QString::fromUtf8("Seite 1_ Übersicht") << true;
        QTest::newRow("slash") << "a/b" << "a_b" << true;
        QTest::newRow("every forbidden character") << "a/\\:*?\"<>|b" << "a_________b" << true;
        QTest::newRow("empty") << "" << "_" << true;
        // The offending first character is kept and an underscore put before it, not in its place.
        QTest::newRow("leading dot") << ".hidden" << "_.hidden" << true;
        QTest::newRow("leading blank") << " x" << "_ x" << true;
        QTest::newRow("already valid") << "Plan.vln" << "Plan.vln" << true;
        // The underscore in front doesn't cure the dot at the end, so callers still have to check
        // the result.
        QTest::newRow("trailing dot stays invalid") << "Notiz." << "_Notiz." << false;
    }

    void makeValidFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QFETCH(bool, valid);
        const QString result = FileUtility::makeValidFileName(name);
        QCOMPARE(result, expected);
        QCOMPARE(FileUtility::isValidFileName(result), valid);
    }

    // A folder that doesn't exist counts as removed: the call reports success.
    void removeMissingFolder()
    {
        QTemporaryDir temp;
        QVERIFY(FileUtility::removeDir(temp.filePath(QStringLiteral("nothing"))));
    }

    void removeTree()
    {
        QTemporaryDir temp;
        const QString tree = temp.filePath(QStringLiteral("tree"));
        QVERIFY(QDir().mkpath(tree + "/a/b/c"));
        QVERIFY(writeFile(tree + "/a/b/c/deep.txt"));
        // A listing that leaves out hidden entries would miss this file, and the folder could then
        // not be removed as empty.
        QVERIFY(writeFile(tree + "/.hidden"));
        QVERIFY(writeFile(tree + "/a/file.vln"));
        QVERIFY(FileUtility::removeDir(tree));
        QVERIFY(!QFileInfo::exists(tree));
    }

    void removeDoesNotFollowLinks()
    {
        QTemporaryDir temp;
        const QString other = temp.filePath(QStringLiteral("other"));
        const QString tree = temp.filePath(QStringLiteral("tree"));
        QVERIFY(QDir().mkpath(other + "/sub"));
        QVERIFY(writeFile(other + "/keep.txt"));
        QVERIFY(writeFile(other + "/sub/keep too.txt"));
        QVERIFY(QDir().mkpath(tree));
        QVERIFY(QFile::link(other, tree + "/link-to-folder"));
        QVERIFY(QFile::link(other + "/keep.txt", tree + "/link-to-file"));
        // exists() is false for a link without a target, so a removal relying on it would leave
        // this entry behind.
        QVERIFY(QFile::link(temp.filePath(QStringLiteral("gone")), tree + "/dangling"));

        QVERIFY(FileUtility::removeDir(tree));
        QVERIFY(!QFileInfo::exists(tree));
        QVERIFY(QFileInfo::exists(other + "/keep.txt"));
        QVERIFY(QFileInfo::exists(other + "/sub/keep too.txt"));

        // A link given as the folder itself is removed as a link, too.
        const QString link = temp.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(other, link));
        QVERIFY(FileUtility::removeDir(link));
        // Asks about the link itself, since exists() would follow it to the target.
        QVERIFY(!QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo::exists(other + "/keep.txt"));
        QVERIFY(QFileInfo::exists(other + "/sub/keep too.txt"));

        // Also when the link is named with a trailing separator.
        QVERIFY(QFile::link(other, link));
        // With a trailing slash the system resolves the path to the linked folder, which hides the
        // link from a plain check.
        QVERIFY(FileUtility::removeDir(link + "/"));
        QVERIFY(!QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo::exists(other + "/keep.txt"));
        QVERIFY(QFileInfo::exists(other + "/sub/keep too.txt"));
    }

    void removeStopsAtLockedEntry()
    {
        QTemporaryDir temp;
        // Everything the unprivileged user needs: traverse the temporary folder, write in the tree.
        QVERIFY(QFile::setPermissions(temp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther));
        const QString tree = temp.filePath(QStringLiteral("tree"));
        QVERIFY(QDir().mkpath(tree + "/locked"));
        QVERIFY(writeFile(tree + "/locked/inner.txt"));
        QVERIFY(writeFile(tree + "/z-file.txt"));
        const QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        // Everyone may delete directly in the tree, so a surviving z-file.txt proves that removal
        // stopped, not that rights were lacking.
        QVERIFY(QFile::setPermissions(tree, all));
        // Deleting a file needs write permission on its folder; without it inner.txt can be listed
        // but not removed.
        QVERIFY(QFile::setPermissions(tree + "/locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadOther | QFileDevice::ExeOther));

        const int result = runUnprivileged([tree] { return FileUtility::removeDir(tree); });
        // Restored before the checks, because a failing one leaves the function at once and the
        // temporary folder could then not be cleaned up.
        QFile::setPermissions(tree + "/locked", all);
        QCOMPARE(result, 0);
        QVERIFY(QFileInfo::exists(tree + "/locked/inner.txt"));
        // Folders come first, so the file after the locked folder was never reached.
        QVERIFY(QFileInfo::exists(tree + "/z-file.txt"));
    }

    void fileInUse()
    {
        QTemporaryDir temp;
        const QString missing = temp.filePath(QStringLiteral("missing.vln"));
        QVERIFY(!FileUtility::fileInUse(missing));
        // Opening for writing can create a file; the probe must not.
        QVERIFY(!QFileInfo::exists(missing));

        const QString file = temp.filePath(QStringLiteral("plan.vln"));
        QVERIFY(writeFile(file, "inhalt"));
        // Another open handle does not lock a file on this platform.
        QFile other(file);
        QVERIFY(other.open(QIODevice::ReadWrite));
        QVERIFY(!FileUtility::fileInUse(file));
        other.close();
        QFile check(file);
        QVERIFY(check.open(QIODevice::ReadOnly));
        // Unchanged content shows that the probe didn't truncate the file.
        QCOMPARE(check.readAll(), QByteArray("inhalt"));
        check.close();

        // A file the user may not write counts as in use.
        QVERIFY(QFile::setPermissions(temp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther));
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadOther));
        // Expects exactly 1, so a child that could not run, reported as -1, fails the test.
        QCOMPARE(runUnprivileged([file] { return FileUtility::fileInUse(file); }), 1);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestFileUtility)
#include "tst_fileutility.moc"
