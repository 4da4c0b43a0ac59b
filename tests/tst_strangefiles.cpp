// Names of drawings, libraries, template lists, previews and locks that lead to something
// else than a regular file: a FIFO, a device, a folder, or a lock another computer left.
#include "ChildRun.h"
#include "LocalFileTrap.h"
#include "MessageBoxResponder.h"
#include "TestEnvironment.h"
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "app/VeFolders.h"
#include "app/VeSettings.h"
#include "app/VeSettingsVariables.h"
#include "edit/VeLibrary.h"
#include "files/VeDocumentPreviewCache.h"
#include "files/VeDocumentPreviewList.h"
#include "mainwindow/VeMainWindow.h"
#include "model/VeDocument.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString notRegular = QStringLiteral("keine gewöhnliche Datei");

bool writeDrawing(const QString &path)
{
    VeDocument document(nullptr);
    document.init();
    return document.save(path, false, nullptr);
}

// Copies that earlier tests left would be opened by the next start as a crash's.
void clearRecoveryCopies()
{
    QDir(Ve::backupDir()).removeRecursively();
    QDir().mkpath(Ve::backupDir());
}

// What the toolkit writes into a lock: process, program, computer.
bool writeLock(const QString &path, const QString &host, const QDateTime &time)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QStringLiteral("4711\nve-lin\n%1\n").arg(host).toUtf8());
    file.flush();
    return file.setFileTime(time, QFileDevice::FileModificationTime);
}

// The lock that a program of this computer leaves when it crashes: its process is gone.
bool writeCrashedLock(const QString &path)
{
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    if (!ended.waitForStarted())
        return false;
    const qint64 pid = ended.processId();
    if (!ended.waitForFinished())
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write(QStringLiteral("%1\nve-lin\n%2\n").arg(pid).arg(QSysInfo::machineHostName()).toUtf8()) > 0;
}

}

class TestStrangeFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnvironment::init();
        QCoreApplication::setOrganizationName(QStringLiteral("Tarvo Brek"));
        QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
        Ve::hasSplashScreen = false;
    }

    // Whatever opens a drawing (File > Open, a recent file, the library, a template, a
    // preview) goes through the document's load: a FIFO is never opened, a link to a device
    // that never ends (a .dxf leading to /dev/zero took gigabytes) never read. The device in a
    // child process, which reading it would exhaust; the FIFO here, its trap's writer lets a
    // reader go again.
    void drawingThatIsNoFileRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("edit");
        QTest::newRow("FIFO, vln to edit") << "fifo" << "vln" << true;
        QTest::newRow("FIFO, vln to look at") << "fifo" << "vln" << false;
        QTest::newRow("FIFO, dxf") << "fifo" << "dxf" << true;
        QTest::newRow("FIFO, kds") << "fifo" << "kds" << true;
        QTest::newRow("/dev/zero, vln") << "zero" << "vln" << true;
        QTest::newRow("/dev/zero, dxf") << "zero" << "dxf" << false;
        QTest::newRow("folder") << "folder" << "vln" << true;
    }

    void drawingThatIsNoFileRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, suffix);
        QFETCH(bool, edit);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plan.") + suffix);
        std::unique_ptr<LocalFileTrap> fifo;
        if (kind == QLatin1String("fifo")) {
            fifo = std::make_unique<LocalFileTrap>(path);
            QVERIFY(fifo->isValid());
        } else if (kind == QLatin1String("zero")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        const auto refused = [&] {
            VeDocument document(nullptr);
            return !document.load(path, edit, nullptr, 0) && document.m_ErrorText.contains(notRegular)
                && document.m_ErrorText.contains(path.toHtmlEscaped());
        };
        if (fifo) {
            QVERIFY(refused());
            QVERIFY(!fifo->fifoOpened());
            return;
        }
        ChildRun::Options options;
        options.seconds = 60;
        QCOMPARE(ChildRun::describe(ChildRun::run(refused, options)), ChildRun::describe(ChildRun::Outcome::Passed));
    }

    // The places that name a drawing without the user choosing it: the recent-files menu's
    // preview, the library, a template folder's list.
    void placesThatNameAFifo()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zuletzt.vln"));
        // In a child process, without a writer: a reader that got in would block until the
        // child's time is up.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        auto window = WindowFixture::makeWindow();
        ChildRun::Options options;
        options.seconds = 60;
        const ChildRun::Outcome outcome = ChildRun::run(
            [&] {
                MessageBoxResponder library;
                if (window->library()->loadFile(path) || library.boxes().size() != 1
                    || !library.boxes().first().text.contains(notRegular))
                    return false;
                MessageBoxResponder open;
                return !window->loadFile(path, false) && open.boxes().size() == 1
                    && open.boxes().first().text.contains(path.toHtmlEscaped());
            },
            options);
        QCOMPARE(ChildRun::describe(outcome), ChildRun::describe(ChildRun::Outcome::Passed));
        QVERIFY(QFile::remove(path));

        LocalFileTrap fifo(path);
        QVERIFY(fifo.isValid());
        QVERIFY(VeDocumentPreviewCache::pixmap(path, 1, false).isNull());
        const QString templates = dir.filePath(QStringLiteral("vorlagen"));
        QVERIFY(QDir().mkpath(templates));
        QVERIFY(writeDrawing(templates + QStringLiteral("/Anlage.vln")));
        LocalFileTrap config(templates + QStringLiteral("/config.xml"));
        QVERIFY(config.isValid());
        VeDocumentPreviewList list;
        list.setDir(templates, {QStringLiteral("*.vln")});
        QCOMPARE(list.count(), 1);
        QVERIFY(!config.fifoOpened());
        QVERIFY(!fifo.fifoOpened());
    }

    // A lock planted as a FIFO or a link to a device would hang or fill the toolkit's reading
    // of it; it is removed and the drawing opens for editing.
    void plantedLockRemoved_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("FIFO") << true;
        QTest::newRow("link to /dev/zero") << false;
    }

    void plantedLockRemoved()
    {
        QFETCH(bool, fifo);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plan.vln"));
        QVERIFY(writeDrawing(path));
        const QString lock = VeMainWindow::drawingLockFileName(path);
        // Without a writer: a reader that got in would block until the child's time is up.
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), lock));
        auto window = WindowFixture::makeWindow();
        ChildRun::Options options;
        options.seconds = 60;
        const ChildRun::Outcome outcome = ChildRun::run(
            [&] {
                MessageBoxResponder boxes;
                return window->loadFile(path, false) && !window->document()->isReadOnly() && boxes.boxes().isEmpty()
                    && QFileInfo(lock).isFile() && !QFileInfo(lock).isSymLink();
            },
            options);
        QCOMPARE(ChildRun::describe(outcome), ChildRun::describe(ChildRun::Outcome::Passed));
    }

    // A lock of another computer a day old is no proof that its program still runs there: one
    // that crashed would keep the drawing read-only for everyone for ever. The user is asked.
    void oldLockOfAnotherComputer_data()
    {
        QTest::addColumn<int>("hoursOld");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("editable");
        QTest::newRow("two days, taken over") << 48 << int(QMessageBox::Yes) << true << true;
        QTest::newRow("two days, declined") << 48 << int(QMessageBox::No) << true << false;
        QTest::newRow("an hour") << 1 << int(QMessageBox::Yes) << false << false;
    }

    void oldLockOfAnotherComputer()
    {
        QFETCH(int, hoursOld);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, editable);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plan.vln"));
        QVERIFY(writeDrawing(path));
        const QString lock = VeMainWindow::drawingLockFileName(path);
        const QString host = QSysInfo::machineHostName() + QStringLiteral("-nebenan");
        QVERIFY(writeLock(lock, host, QDateTime::currentDateTime().addSecs(-3600 * hoursOld)));

        auto window = WindowFixture::makeWindow();
        MessageBoxResponder boxes({QMessageBox::StandardButton(answer)});
        QVERIFY(window->loadFile(path, false));
        QCOMPARE(boxes.boxes().size(), 1);
        const QString text = boxes.boxes().first().text;
        QCOMPARE(text.contains(QStringLiteral("Die Zeichnung wurde zuletzt von")), asked);
        if (asked) {
            QVERIFY(text.contains(QStringLiteral("Trotzdem bearbeiten?")));
            QVERIFY(text.contains(host));
        }
        QCOMPARE(!window->document()->isReadOnly(), editable);
        if (editable) {
            QLockFile probe(lock);
            qint64 pid = 0;
            QVERIFY(probe.getLockInfo(&pid, nullptr, nullptr));
            QCOMPARE(pid, qint64(QCoreApplication::applicationPid()));
        }
    }

    // A drawing named on the command line that is no regular file starts a new drawing, and
    // the user is told why, instead of finding an empty drawing without a word.
    void commandLineDrawingThatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("folder") << "folder";
    }

    void commandLineDrawingThatIsNoFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("befehl.vln"));
        std::unique_ptr<LocalFileTrap> fifo;
        if (kind == QLatin1String("fifo")) {
            fifo = std::make_unique<LocalFileTrap>(path);
            QVERIFY(fifo->isValid());
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        veApp->setFileName(path);
        MessageBoxResponder boxes;
        auto window = WindowFixture::makeWindow();
        veApp->setFileName(QString());
        QCOMPARE(boxes.boxes().size(), 1);
        const QString text = boxes.boxes().first().text;
        QVERIFY2(text.contains(path.toHtmlEscaped()) && text.contains(QStringLiteral("aus der Befehlszeile"))
                     && text.contains(notRegular),
                 qPrintable(text));
        QVERIFY(window->document()->m_FileName != path);
        if (fifo)
            QVERIFY(!fifo->fifoOpened());
    }

    // A library that does not load is told once: kept, its path would bring the same box at
    // every start.
    void damagedLibraryToldOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kaputt.vln"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<velin><kein Ende");
        file.close();
        auto window = WindowFixture::makeWindow();
        MessageBoxResponder boxes;
        window->library()->setFileName(path);
        window->library()->load();
        QCOMPARE(boxes.boxes().size(), 1);
        QVERIFY(window->library()->fileName() != path);
    }

    // A recovery copy that cannot be written (here its folder is a file) is told once in a box,
    // not only for two seconds in the status bar.
    void failedRecoveryCopyToldOnce()
    {
        auto window = WindowFixture::makeWindow();
        const QString folder = Ve::backupDir();
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        MessageBoxResponder boxes;
        for (int i = 0; i < 2; ++i) {
            window->document()->m_Modified = true;
            ++window->document()->m_ModifyId;
            window->saveBackup(true);
        }
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(boxes.boxes().size(), 1);
        QVERIFY(boxes.boxes().first().text.contains(QStringLiteral("Wiederherstellungskopie")));
    }

    // The toolkit's temporary for a safe save is the drawing's name and seven more bytes: a
    // name of 249 to 255 bytes could be opened but never saved in place.
    void longNameSavedInPlace_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::newRow("248") << 248;
        QTest::newRow("249") << 249;
        QTest::newRow("255") << 255;
    }

    void longNameSavedInPlace()
    {
        QFETCH(int, bytes);
        QTemporaryDir dir;
        const QString name = QString(bytes - 4, QLatin1Char('a')) + QStringLiteral(".vln");
        const QString path = dir.filePath(name);
        VeDocument document(nullptr);
        document.init();
        QVERIFY2(document.save(path, true, nullptr), qPrintable(document.m_ErrorDetail));
        document.m_Modified = true;
        QVERIFY2(document.save(path, true, nullptr), qPrintable(document.m_ErrorDetail));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        VeDocument again(nullptr);
        QVERIFY(again.load(path, false, nullptr, 0));
    }

    // The lock beside a drawing is its name and six bytes more, and the toolkit needs seven
    // more beside the lock to remove a dead program's lock. A drawing of 250 to 255 bytes went
    // unlocked: a second window edited and saved it too, unwarned; of 243 to 249 bytes a
    // crash's lock was never removed and kept it read-only for good. Cut and marked with a hash,
    // the lock's name fits and belongs to that drawing alone.
    void longNameLocked_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("crashed");
        QTest::newRow("245, a crash's lock") << 245 << true;
        QTest::newRow("250") << 250 << false;
        QTest::newRow("255") << 255 << false;
    }

    void longNameLocked()
    {
        QFETCH(int, bytes);
        QFETCH(bool, crashed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString(bytes - 6, QLatin1Char('c')) + QStringLiteral("\u00fc.vln"));
        QCOMPARE(QFile::encodeName(QFileInfo(path).fileName()).size(), bytes);
        QVERIFY(writeDrawing(path));
        const QString lock = VeMainWindow::drawingLockFileName(path);
        QVERIFY(QFile::encodeName(QFileInfo(lock + QStringLiteral(".rmlock")).fileName()).size() <= NAME_MAX);
        const QString alike = dir.filePath(QString(bytes - 6, QLatin1Char('c')) + QStringLiteral("\u00f6.vln"));
        QVERIFY(VeMainWindow::drawingLockFileName(alike) != lock);
        QVERIFY(!crashed || writeCrashedLock(lock));

        auto first = WindowFixture::makeWindow();
        {
            MessageBoxResponder boxes;
            QVERIFY(first->loadFile(path, false));
            QVERIFY2(boxes.boxes().isEmpty(), qPrintable(boxes.boxes().value(0).text));
            QVERIFY(!first->document()->isReadOnly());
            QLockFile probe(lock);
            QVERIFY(!probe.tryLock(0));
            qint64 pid = 0;
            QVERIFY(probe.getLockInfo(&pid, nullptr, nullptr));
            QCOMPARE(pid, qint64(QCoreApplication::applicationPid()));
            first->document()->m_Modified = true;
            QVERIFY(first->fileSave());
            QVERIFY(boxes.boxes().isEmpty());
            QVERIFY(!first->document()->m_Modified);
        }
        auto second = WindowFixture::makeWindow();
        MessageBoxResponder boxes({QMessageBox::Yes});
        QVERIFY(second->loadFile(path, false));
        QCOMPARE(boxes.boxes().size(), 1);
        QVERIFY2(boxes.boxes().first().text.contains(QStringLiteral("ist bereits in einem anderen Fenster geöffnet")),
                 qPrintable(boxes.boxes().first().text));
        QVERIFY(second->document()->isReadOnly());
    }

    // A copy's name is the drawing's and 24 bytes more: a drawing named with 232 bytes or more
    // never got a recovery copy, and only the status bar said so. Cut, and marked with a hash of
    // the whole name, the copy's name fits and still belongs to its drawing alone. Its lock and
    // the toolkit's ".rmlock" fit beside it: else a crash's lock of the copy was never removed,
    // and the copy, with the work in it, never read.
    void longNameGetsRecoveryCopy_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("crashed");
        QTest::newRow("240") << 240 << false;
        QTest::newRow("255") << 255 << false;
        QTest::newRow("255, a crash's lock") << 255 << true;
    }

    void longNameGetsRecoveryCopy()
    {
        QFETCH(int, bytes);
        QFETCH(bool, crashed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString(bytes - 6, QLatin1Char('b')) + QStringLiteral("\u00e4.vln"));
        QCOMPARE(QFile::encodeName(QFileInfo(path).fileName()).size(), bytes);
        // Built before the copy exists: at its start it would open the copy as a crash's.
        auto window = WindowFixture::makeWindow();
        {
            VeDocument document(nullptr);
            document.init();
            QVERIFY(document.save(path, true, nullptr));
            document.m_FileName = path;
            document.m_Modified = true;
            QVERIFY2(document.saveBackup(), qPrintable(document.m_ErrorDetail));
            const QString copy = document.backupFileName();
            QVERIFY(QFileInfo(copy).isFile());
            // With room for the lock that tells other programs it is held.
            QVERIFY(QFile::encodeName(QFileInfo(copy + QStringLiteral(".lock")).fileName()).size() <= NAME_MAX);
            QVERIFY(!crashed || writeCrashedLock(copy + QStringLiteral(".lock")));
            const QString alike = dir.filePath(QString(bytes - 6, QLatin1Char('b')) + QStringLiteral("\u00f6.vln"));
            QVERIFY(VeDocument::backupFileName(alike) != copy);
            QCOMPARE(VeDocument::backupFileName(path), copy);
            document.closeFile();
        }
        MessageBoxResponder boxes;
        QVERIFY(window->loadFile(path, false));
        QVERIFY(boxes.boxes().isEmpty());
        QVERIFY(window->document()->hasBackup());
        QCOMPARE(window->document()->m_FileName, path);
        QVERIFY(window->windowTitle().contains(QStringLiteral("[WIEDERHERGESTELLT]")));
        window->document()->removeBackup();
    }

    // A recovery copy that cannot be read (no regular file, or without the right to read it)
    // was passed over without a word: the work in it would be lost unseen. The start names it.
    void unreadableCopiesMentioned()
    {
        clearRecoveryCopies();
        const QString folder = Ve::backupDir();
        QVERIFY(QDir().mkpath(folder));
        const QString fifo = folder + QStringLiteral("/Recovery_1_Leitung.vln");
        const QString locked = folder + QStringLiteral("/Recovery_2_Geheim.vln");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(writeDrawing(locked));
        QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
        ChildRun::Options options;
        // Root reads whatever it likes.
        options.unprivileged = true;
        options.seconds = 60;
        const ChildRun::Outcome outcome = ChildRun::run(
            [&] {
                MessageBoxResponder boxes;
                auto window = WindowFixture::makeWindow();
                int told = 0;
                for (const MessageBoxResponder::Box &box : boxes.boxes()) {
                    if (box.text.contains(QStringLiteral("Wiederherstellungskopien")) && box.text.contains(QStringLiteral("Recovery_1_Leitung.vln"))
                        && box.text.contains(QStringLiteral("Recovery_2_Geheim.vln")))
                        ++told;
                }
                return told == 1 && window->document()->m_FileName.isEmpty();
            },
            options);
        QVERIFY(QFile::remove(fifo));
        QVERIFY(QFile::remove(locked));
        QCOMPARE(ChildRun::describe(outcome), ChildRun::describe(ChildRun::Outcome::Passed));
    }

    // A default template that does not load brought the same box at every start and every
    // New: told once, it is passed over until it changes.
    void damagedDefaultTemplateToldOnce()
    {
        clearRecoveryCopies();
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("vorlagen"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/Anlage.vln");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<ve-lin><kein Ende");
        file.close();
        const QString templateKey = QStringLiteral("Options/Directories/Template");
        VeSettings().setValue(templateKey, folder);
        const QString previous = Ve::customTemplateDir;
        Ve::customTemplateDir = folder;
        const auto start = [](int expectedBoxes) {
            MessageBoxResponder boxes;
            auto window = WindowFixture::makeWindow();
            window->fileNew();
            window->writeSettings();
            if (boxes.boxes().size() != expectedBoxes)
                qWarning("%d boxes: %s", int(boxes.boxes().size()), qPrintable(boxes.boxes().value(0).text));
            return boxes.boxes().size() == expectedBoxes ? window->document()->m_Template : QStringLiteral("?");
        };
        QCOMPARE(start(1), QString());
        QCOMPARE(start(0), QString());
        // Mended, it is taken again.
        QVERIFY(writeDrawing(path));
        QCOMPARE(start(0), QStringLiteral("Anlage.vln"));
        Ve::customTemplateDir = previous;
        VeSettings().remove(templateKey);
    }
};

// The program's application: the command line's drawing is read from it.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    VeApplication app(argc, argv);
    TestStrangeFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_strangefiles.moc"
