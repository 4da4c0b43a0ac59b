/*
 * Drives the program's main window through start, close, crash and restart, and checks what it
 * reads from and leaves in the settings store, the backup folder and the drawing files. A typical
 * case fills the store with writeStore(), builds a window with makeWindow(), waits until veApp
 * reports the deferred start, then closes the window and reads the store back. The store, the
 * backup folder, veApp and the Ve:: variables are shared by the whole process, so init() and
 * cleanup() reset them around each case. A second window within one case needs setStarted(false)
 * first, or the wait for its start ends at once. The crash cases run the window in a child process
 * with a home folder of its own.
 */
#include "DamagedSettings.h"
#include "LibraryFixture.h"
#include "MessageBoxResponder.h"
#include "TestEnvironment.h"
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "app/VeFolders.h"
#include "app/VeSettings.h"
#include "app/VeSettingsVariables.h"
#include "app/VeStartup.h"
#include "controls/VeColorComboBox.h"
#include "FileDialogResponder.h"
#include "controls/VeAction.h"
#include "edit/VeLibrary.h"
#include "items/VeItem.h"
#include "items/VeItemRect.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "mainwindow/VeLayoutState.h"
#include "mainwindow/VeMainWindow.h"
#include "mainwindow/VeProgram.h"
#include "model/VeDocument.h"
#include "splash/TaSplashScreen.h"
#include "views/VeViewEdit.h"
#include "widgets/TaMessageBox.h"
#include "widgets/TaWidgets.h"

#include <QAbstractEventDispatcher>
#include <QDataStream>
#include <QDockWidget>
#include <QScreen>
#include <QToolBar>
#include <QDir>
#include <QElapsedTimer>
#include <QFileOpenEvent>
#include <QLabel>
#include <QStatusBar>
#include <QLockFile>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimerEvent>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A window as the deferred start will find it; the test waits for the start itself. A test
// that wants the first start's update question asks for it after the window is built.
std::unique_ptr<VeMainWindow> makeWindow()
{
    // Must be set before the window is built. splashLoadingLines() turns the flag on and cleanup()
    // does not put it back, so it is cleared here for each window.
    Ve::hasSplashScreen = false;
    auto window = std::make_unique<VeMainWindow>();
    WindowFixture::answerUpdateQuestionOfBuiltWindow();
    return window;
}

// A store written by this version, holding the given keys besides the mark.
void writeStore(const QVariantMap &keys, bool marked = true)
{
    VeSettings settings;
    // Without the clear, keys from an earlier window or an earlier call in the same case would mix
    // with the given ones.
    settings.clear();
    // 0x2100 is 8448, the number that the cases compare with in decimal. With marked false the
    // caller decides whether a "Version" key exists at all and what it holds.
    if (marked)
        settings.setValue(QStringLiteral("Version"), 0x2100);
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

bool writeDrawing(const QString &path, int pages = 1)
{
    // A new document already has one page, so the loop starts at 1 and appends the rest: pages = 4
    // runs it three times and gives a document of four pages.
    VeDocument document(nullptr);
    for (int i = 1; i < pages; ++i)
        document.insert(document.count(), 0);
    return document.save(path, false, nullptr);
}

// The copy that a changed drawing leaves behind when the program dies.
QString writeRecoveryCopy(const QString &drawing)
{
    // The document is destroyed on return while its copy stays on the disk, which is the state a
    // dead program leaves. The drawing's name and the modified flag are set by hand, so the
    // drawing itself need not be loaded or even exist. An empty result means that the copy could
    // not be written, and callers check for it.
    VeDocument document(nullptr);
    document.m_FileName = drawing;
    document.m_Modified = true;
    if (!document.saveBackup())
        return QString();
    return document.backupFileName();
}

QStringList backupFolder()
{
    // Hidden files are not listed, so an empty result speaks for the visible files alone.
    // clearBackupFolder() asks for the hidden ones as well.
    return QDir(Ve::backupDir()).entryList(QDir::Files);
}

void clearBackupFolder()
{
    // Goes through files, hidden ones included, and leaves subfolders alone. A copy left over from
    // another case would otherwise be offered for recovery at the next start.
    QDir folder(Ve::backupDir());
    for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden))
        folder.remove(entry);
}

// The window's registered timer with the id, or a default one.
QAbstractEventDispatcher::TimerInfo registeredTimer(QObject *object, int id)
{
    // The dispatcher belongs to the calling thread, so this finds timers of objects that live in
    // the test's own thread.
    for (const auto &info : QAbstractEventDispatcher::instance()->registeredTimers(object)) {
        if (info.timerId == id)
            return info;
    }
    // Id 0 and interval 0 match no running backup timer, so a caller that compares the interval
    // with 5 * 60000 fails instead of passing by accident.
    return QAbstractEventDispatcher::TimerInfo(0, 0, Qt::PreciseTimer);
}

QStringList statusTexts(QMainWindow &window)
{
    // Collects the text of each label in the status bar at any depth, so a caller can look for a
    // message without knowing which label shows it.
    QStringList texts;
    for (QLabel *label : window.statusBar()->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

void tick(VeMainWindow &window)
{
    // Fires the backup timer by hand instead of waiting five minutes for it. The id is read at the
    // time of the call, because initBackup() can change it. sendEvent() delivers at once, so the
    // effect can be checked on the next line.
    QTimerEvent event(window.backupTimerId());
    QCoreApplication::sendEvent(&window, &event);
}

// Records when the deferred start asks for the automatic update check.
void mouse(QWidget *viewport, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
           Qt::MouseButtons buttons)
{
    // "button" is the button that caused the event and "buttons" are those held after it. A press
    // therefore passes the left button in both, a release passes it only as the cause, and a move
    // during a drag passes NoButton as the cause with the left button held.
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
}

// The rectangles at the top level of a page.
int rectangles(VePage *page)
{
    // Items with a parent are skipped, so a rectangle inside another item does not raise the
    // count. The cast picks out the rectangles among whatever else the scene contains.
    int count = 0;
    for (QGraphicsItem *item : page->scene()->items()) {
        if (!item->parentItem() && dynamic_cast<VeItemRect *>(item))
            ++count;
    }
    return count;
}

// A layout state as the toolkit writes it: its header, then the sections the callback writes.
QByteArray layoutState(const std::function<void(QDataStream &)> &sections, int version = 0)
{
    // The stream writes integers with the high byte first, so a state of version 0 begins with the
    // bytes 000000ff 00000000. The "no marker" row in layoutStateChecked_data() is the same header
    // with fe in place of ff.
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream << qint32(0xff) << qint32(version);
    sections(stream);
    return state;
}

// A toolbar section with one line in the top area holding the toolbars.
void toolBarSection(QDataStream &stream, const QStringList &names, qint32 lines = 1)
{
    // The line count is written as given, but one line of toolbars follows whatever it says. With
    // lines = 0x7fffffff the section announces over two thousand million lines and then ends,
    // which a reader must notice before it loops over them.
    stream << quint8(0xfc) << lines << qint32(2) << qint32(names.size());
    for (const QString &name : names)
        stream << name << quint8(1) << qint32(0) << qint32(-1) << quint32(0) << quint32(0);
}

// A dock section with the dock in the area, nested in sequences to the depth.
void dockSection(QDataStream &stream, qint32 area, const QString &dock, int depth = 0)
{
    // The area is written unchecked, so callers can pass values such as 99 or -1 that no dock area
    // has.
    stream << quint8(0xfd) << qint32(1) << area << QSize(200, 400);
    // Each round opens a vertical sequence whose single entry is again a sequence, so depth counts
    // the sequences around the innermost one. Depth 8 writes nine sequences in all and must still
    // be accepted; depth 9 writes ten and must be refused.
    for (int i = 0; i < depth; ++i)
        stream << quint8(0xfc) << quint8(Qt::Vertical) << qint32(1) << quint8(0xfc) << qint32(0) << qint32(100)
               << qint32(0) << qint32(0);
    // The innermost sequence holds the dock itself. Its name decides whether the state is
    // accepted, as the check knows which docks the window has.
    stream << quint8(0xfc) << quint8(Qt::Vertical) << qint32(1) << quint8(0xfb) << dock << quint8(1) << qint32(0)
           << qint32(400) << qint32(0) << qint32(0);
    stream << QSize(600, 400);
    // The four corner entries end the section. The next section, if there is one, starts right
    // behind them.
    for (qint32 corner : {1, 2, 1, 2})
        stream << corner;
}

// What one run of the child process left: the key=value lines of its standard output, and whether
// it ended by itself or was killed. An empty state means that it printed nothing usable.
struct ChildRun {
    QMap<QString, QString> state;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
};

} // namespace

// Each slot is one case, and a slot ending in _data supplies the rows for the slot of the same
// name. Windows are local to a case, so they are destroyed before cleanup() clears the static view
// pointers and removes the folder. Cases that need two starts put the first window in an inner
// block for the same reason.
class TestWindowSettings : public QObject
{
    Q_OBJECT

private:
    // Created by init() and deleted by cleanup(), which also removes the folder with everything in
    // it. It is valid only while a case runs, so path() must not be called outside that time.
    QTemporaryDir *m_Dir = nullptr;
    // The working folder before the case. relativeNamesMadeAbsolute() changes it to folders inside
    // m_Dir, and cleanup() has to leave those before they are removed.
    QString m_Folder;

    QString path(const QString &name) const { return m_Dir->filePath(name); }

    // Gives the child a home of its own below root, so its settings and copies do not mix with
    // those of the test process or the user. Runs with the same root find what the earlier run
    // left, which is how crashAndRestart() passes a store and a copy from one child to the next.
    QProcessEnvironment childEnvironment(const QString &root) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // mkpath() also succeeds for a folder that exists, so calling this again for the same root
        // keeps its contents.
        for (const char *sub : {"home", "config", "data", "cache", "runtime"})
            QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
        // The XDG convention wants the runtime folder to be accessible to its owner alone, and Qt
        // complains about other permissions.
        QFile::setPermissions(root + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
        // LC_ALL overrides the other locale variables, so the child's output does not depend on
        // the machine, and file names pass through as UTF-8.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        // A killed child leaves its window behind by nature.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        return env;
    }

    // Splits each line at its first equals sign, so a value may contain more of them: "title=a=b"
    // gives the key "title" and the value "a=b". Lines without a sign, or with nothing before it,
    // are skipped. If a key is printed twice the later value wins.
    static void readState(const QByteArray &output, ChildRun &run)
    {
        const QStringList lines = QString::fromUtf8(output).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            const int equals = line.indexOf(QLatin1Char('='));
            if (equals > 0)
                run.state.insert(line.left(equals), line.mid(equals + 1));
        }
    }

    // Runs the window child to its end, or with "crash" until it has written its copy, and
    // then kills it with SIGKILL.
    ChildRun runChild(const QString &root, const QStringList &arguments)
    {
        ChildRun run;
        QProcess process;
        process.setProcessEnvironment(childEnvironment(root));
        // VELIN_WINDOW_CHILD must be a string literal with the child's path, since QStringLiteral
        // accepts nothing else.
        process.start(QStringLiteral(VELIN_WINDOW_CHILD), arguments);
        if (arguments.value(0) == QLatin1String("crash")) {
            QByteArray output;
            QElapsedTimer clock;
            clock.start();
            // The output is collected over several reads, because "ready=1" may arrive split
            // between two of them. The wait gives up after 60 seconds. Whatever was read by then
            // is still parsed, so a caller sees which keys are missing.
            while (!output.contains("ready=1") && clock.elapsed() < 60000) {
                process.waitForReadyRead(1000);
                output += process.readAllStandardOutput();
            }
            process.kill();
            // The exit status is settled only once the process has ended, so this wait must come
            // before exitStatus(). A child ended by SIGKILL reports CrashExit.
            process.waitForFinished();
            run.exitStatus = process.exitStatus();
            readState(output, run);
            return run;
        }
        if (!process.waitForFinished(60000))
            process.kill();
        run.exitStatus = process.exitStatus();
        readState(process.readAllStandardOutput(), run);
        // Nothing readable came from the child, so its error output is the only hint why the
        // comparisons that follow will fail.
        if (run.state.isEmpty())
            qWarning("%s", process.readAllStandardError().constData());
        return run;
    }

private slots:
    void initTestCase()
    {
        TestEnvironment::init();
        VeProgram::setIdentity(*veApp);
    }

    // Qt Test calls this before each case and again before each data row, so every row starts with
    // an empty store, an empty backup folder and a new folder of its own.
    void init()
    {
        // Has to come before anything that changes the working folder, as cleanup() returns to it.
        m_Folder = QDir::currentPath();
        m_Dir = new QTemporaryDir;
        QVERIFY(m_Dir->isValid());
        VeSettings().clear();
        clearBackupFolder();
        // No templates and no libraries of the installation.
        Ve::customTemplateDir = path(QStringLiteral("templates"));
        Ve::customLibraryDir = path(QStringLiteral("libraries"));
        QDir().mkpath(Ve::customTemplateDir);
        QDir().mkpath(Ve::customLibraryDir);
    }

    // Runs after a failed case too, so what a case changes is reset here and not at the end of the
    // case, which an early return from a failed check would skip.
    void cleanup()
    {
        // Comes first, so that the process no longer stands in the folder that is deleted below.
        QDir::setCurrent(m_Folder);
        // The fixtures draw outside any view; the last window's view is gone.
        VeItem::sm_View = nullptr;
        VeItem::sm_ViewEdit = nullptr;
        delete m_Dir;
        m_Dir = nullptr;
        VeSettings().clear();
        clearBackupFolder();
        // A name left here would be taken as the command line's drawing by the next window and win
        // over what its store says.
        veApp->setFileName(QString());
        // The flag stays set once a window has started. If it were left on, the next
        // QTRY_VERIFY(veApp->isStarted()) would pass before the new window had done anything.
        veApp->setStarted(false);
        Ve::customTemplateDir.clear();
        Ve::customLibraryDir.clear();
        // Building a window can overwrite these process-wide variables with values from the store,
        // or with empty ones as in missingExportKeys(). They go back to fixed values, so that a
        // case can tell a stored value from an untouched one.
        Ve::autoBackup = true;
        Ve::autoBackupInterval = 5;
        Ve::openRecentFile = true;
        // 25 is 16 + 8 + 1. windowStateAndTransformSwitches() tests bit 16 for the transform
        // rectangle, which is on here, and bit 2 for the rotate tool, which is off. It expects the
        // remaining 9 to survive a start.
        Ve::transformStates = 25;
        Ve::showRuler = true;
        Ve::showStatusBar = true;
        Ve::exportFormat = QStringLiteral("png");
        Ve::exportBmpDpi = Ve::DPI_100;
        Ve::exportPdfDpi = 96.0;
        Ve::exportBmpBackground = Qt::white;
        Ve::userShowRuler = true;
        Ve::userShowStatusBar = true;
        Ve::userLockToolBars = false;
    }

    // First start: maximised, nothing marked; the close stores the mark and the normal end,
    // and the next run says it is running until it closes.
    void firstStartAndMarks()
    {
        {
            // The block destroys the first window before the second one is built, as the end of a
            // program run would.
            auto window = makeWindow();
            QVERIFY(window->windowState() & Qt::WindowMaximized);
            // Without a valid mark in the store the running status is not written. It appears only
            // when the close writes the whole store.
            QVERIFY(!VeSettings().contains(QStringLiteral("Status")));
            QTRY_VERIFY(veApp->isStarted());
            QVERIFY(window->close());
        }
        {
            VeSettings settings;
            QCOMPARE(settings.value(QStringLiteral("Version")).toInt(), 8448);
            QCOMPARE(settings.value(QStringLiteral("Status")).toInt(), 0);
            // Never shown normally, and still a real size for the next start.
            QVERIFY(!settings.value(QStringLiteral("MainWindow/Size")).toSize().isEmpty());
            QVERIFY(settings.contains(QStringLiteral("ToolWindows/State")));
            QVERIFY(settings.contains(QStringLiteral("Options/Language")));
        }
        // The first window left the flag set. Without this line the wait below would not wait for
        // the second window.
        veApp->setStarted(false);
        auto window = makeWindow();
        // The status changes to 1 while the window is being built, before the deferred start has
        // run, so a crash during loading is noticed as well.
        QCOMPARE(VeSettings().value(QStringLiteral("Status")).toInt(), 1);
        QTRY_VERIFY(veApp->isStarted());
        QCOMPARE(VeSettings().value(QStringLiteral("Status")).toInt(), 1);
        QVERIFY(window->close());
        QCOMPARE(VeSettings().value(QStringLiteral("Status")).toInt(), 0);
    }

    void unmarkedStoreIgnored_data()
    {
        // A QVariant column lets the "missing" row hold no value at all, which is a different case
        // from a stored 0. 8447 and 8449 are the neighbours of the valid 8448, so the mark must
        // match exactly and a higher number is not accepted either.
        QTest::addColumn<QVariant>("version");
        QTest::newRow("8447") << QVariant(8447);
        QTest::newRow("8449") << QVariant(8449);
        QTest::newRow("missing") << QVariant();
    }

    void unmarkedStoreIgnored()
    {
        QFETCH(QVariant, version);
        // Both keys would show if the store were read: the ruler would be off and the window would
        // open in its normal state instead of maximised.
        QVariantMap keys{{QStringLiteral("View/ShowRuler"), false}, {QStringLiteral("MainWindow/State"), 0}};
        if (version.isValid())
            keys.insert(QStringLiteral("Version"), version);
        // Written unmarked, so that the row's version is the only one in the store.
        writeStore(keys, false);
        auto window = makeWindow();
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QVERIFY(Ve::showRuler);
        QVERIFY(!VeSettings().contains(QStringLiteral("Status")));
    }

    void geometry_data()
    {
        QTest::addColumn<QVariant>("pos");
        QTest::addColumn<QVariant>("size");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("stored") << QVariant(QPoint(30, 40)) << QVariant(QSize(700, 500)) << QRect(30, 40, 700, 500);
        // Without a stored position the window goes to 100, 100 and still takes the stored size.
        QTest::newRow("no position") << QVariant() << QVariant(QSize(700, 500)) << QRect(100, 100, 700, 500);
        // A stored size of nothing must not give a window of nothing. The null rectangle tells
        // geometry() to stop after checking that, as the size that replaces it is not fixed here.
        QTest::newRow("size of nothing") << QVariant(QPoint(0, 0)) << QVariant(QSize(0, 0)) << QRect();
    }

    void geometry()
    {
        QFETCH(QVariant, pos);
        QFETCH(QVariant, size);
        QFETCH(QRect, expected);
        QVariantMap keys{{QStringLiteral("MainWindow/State"), 0}};
        if (pos.isValid())
            keys.insert(QStringLiteral("MainWindow/Pos"), pos);
        keys.insert(QStringLiteral("MainWindow/Size"), size);
        writeStore(keys);
        auto window = makeWindow();
        QVERIFY(!(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)));
        QVERIFY(!window->size().isEmpty());
        if (expected.isNull())
            return;
        QCOMPARE(window->normalRect(), expected);
        QCOMPARE(window->size(), expected.size());
        QCOMPARE(window->pos(), expected.topLeft());
    }

    // Positions off the screen on both sides are not the window's normal place.
    void normalRectKeepsPlace()
    {
        writeStore({{QStringLiteral("MainWindow/State"), 0}, {QStringLiteral("MainWindow/Pos"), QPoint(30, 40)},
                    {QStringLiteral("MainWindow/Size"), QSize(700, 500)}});
        auto window = makeWindow();
        // Both coordinates are negative, so saveNormalSize() keeps the old place 30, 40.
        window->move(-5, -7);
        window->saveNormalSize();
        QCOMPARE(window->normalRect(), QRect(30, 40, 700, 500));
        // Only x is negative here. A window may hang over one edge of the screen, so -5, 20
        // becomes the new normal place and is what the close stores.
        window->move(-5, 20);
        window->saveNormalSize();
        QCOMPARE(window->normalRect(), QRect(-5, 20, 700, 500));
        QTRY_VERIFY(veApp->isStarted());
        QVERIFY(window->close());
        QCOMPARE(VeSettings().value(QStringLiteral("MainWindow/Pos")).toPoint(), QPoint(-5, 20));
        QCOMPARE(VeSettings().value(QStringLiteral("MainWindow/Size")).toSize(), QSize(700, 500));
    }

    void windowStateAndTransformSwitches_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("transRect");
        QTest::addColumn<bool>("rotate");
        // The stored number is a sum of Qt's window states: 1 minimised, 2 maximised, 4 full
        // screen. 6 is therefore maximised and full screen together, and full screen wins.
        QTest::newRow("maximised and full screen") << 6 << int(Qt::WindowFullScreen) << false << true;
        QTest::newRow("maximised") << 2 << int(Qt::WindowMaximized) << true << false;
        // A program that was closed while minimised should not start hidden, so the stored 1 gives
        // no state at all.
        QTest::newRow("minimised opens normally") << 1 << 0 << false << false;
    }

    void windowStateAndTransformSwitches()
    {
        QFETCH(int, stored);
        QFETCH(int, state);
        QFETCH(bool, transRect);
        QFETCH(bool, rotate);
        writeStore({{QStringLiteral("MainWindow/State"), stored},
                    {QStringLiteral("View/TransRect"), transRect},
                    {QStringLiteral("View/RotateTool"), rotate}});
        auto window = makeWindow();
        // windowState() may also carry the flag for the active window, which depends on the
        // platform. The mask leaves it out of the comparison.
        const int mask = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
        QCOMPARE(int(window->windowState()) & mask, state);
        QCOMPARE((Ve::transformStates & 16) != 0, transRect);
        QCOMPARE((Ve::transformStates & 2) != 0, rotate);
        // Scale and origin marks are not stored and stay.
        QCOMPARE(Ve::transformStates & 9, 9);
        QTRY_VERIFY(veApp->isStarted());
        QVERIFY(window->close());
        QCOMPARE(VeSettings().value(QStringLiteral("View/TransRect")).toBool(), transRect);
    }

    void startFile_data()
    {
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QVariant>("recentFile");
        QTest::addColumn<bool>("openRecent");
        QTest::addColumn<QString>("expected");
        // An invalid QVariant means that the key is left out of the store. An empty string, as in
        // the "last file unnamed" row, is stored and means that the last drawing had no name.
        const QVariant none;
        QTest::newRow("last file") << QVariant(0) << false << QVariant("a.vln") << true << "a.vln";
        QTest::newRow("last file unnamed") << QVariant(0) << false << QVariant("") << true << "";
        // With no RecentFile key the first entry of the recent list is used, and startFile() puts
        // b.vln there. With the key present but empty, the list is not consulted and the window
        // starts without a file.
        QTest::newRow("first recent entry") << QVariant(0) << false << none << true << "b.vln";
        QTest::newRow("no status") << none << false << QVariant("a.vln") << true << "a.vln";
        QTest::newRow("option off") << QVariant(0) << false << QVariant("a.vln") << false << "";
        // After a crash without a copy nothing is opened, although the option to open the last
        // file is on. With a copy, the copy is opened although the option is off.
        QTest::newRow("crash without copy") << QVariant(1) << false << QVariant("a.vln") << true << "";
        QTest::newRow("crash with copy") << QVariant(1) << true << QVariant("a.vln") << false << "copy";
    }

    void startFile()
    {
        QFETCH(QVariant, status);
        QFETCH(bool, copy);
        QFETCH(QVariant, recentFile);
        QFETCH(bool, openRecent);
        QFETCH(QString, expected);
        const QString a = path(QStringLiteral("a.vln"));
        const QString b = path(QStringLiteral("b.vln"));
        QVERIFY(writeDrawing(a));
        QVERIFY(writeDrawing(b));
        // The copy belongs to b while RecentFile names a. A window that opens b in that row can
        // therefore have got it from the copy alone.
        const QString copyPath = copy ? writeRecoveryCopy(b) : QString();
        QVariantMap keys{{QStringLiteral("Options/General/OpenRecentFile"), openRecent},
                         {QStringLiteral("RecentFiles/size"), 2},
                         {QStringLiteral("RecentFiles/1/File"), b},
                         {QStringLiteral("RecentFiles/2/File"), a}};
        if (status.isValid())
            keys.insert(QStringLiteral("Status"), status);
        if (recentFile.isValid())
            keys.insert(QStringLiteral("RecentFile"), recentFile.toString().isEmpty() ? QString() : a);
        writeStore(keys);

        auto window = makeWindow();
        const QString file = expected == QLatin1String("copy") ? copyPath : expected.isEmpty() ? QString() : path(expected);
        // The file is chosen while the window is built, but it is loaded in the deferred start.
        // That is why this check stands before the wait and the checks on the document stand after
        // it.
        QCOMPARE(window->startFile(), file);
        QTRY_VERIFY(veApp->isStarted());
        // A copy opens under its drawing's name.
        const QString document = expected == QLatin1String("copy") ? b : file;
        QCOMPARE(window->document()->m_FileName, document);
        QCOMPARE(window->document()->isRecovery(), copy);
    }

    void relativeNamesMadeAbsolute_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("command line") << QStringLiteral("command line");
        QTest::newRow("desktop's open event") << QStringLiteral("open event");
        QTest::newRow("RecentFile") << QStringLiteral("RecentFile");
        QTest::newRow("recent list") << QStringLiteral("RecentFiles");
        QTest::newRow("recovery copy of an older version") << QStringLiteral("copy");
    }

    // A name typed or stored relative to the folder of one start is made absolute where it
    // enters; Save from another folder then writes the drawing itself.
    void relativeNamesMadeAbsolute()
    {
        QFETCH(QString, source);
        const QString folder = path(QStringLiteral("Anlage"));
        const QString elsewhere = path(QStringLiteral("anderswo"));
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(elsewhere));
        const QString drawing = folder + QStringLiteral("/plan.vln");
        QVERIFY(writeDrawing(drawing));
        const QString relative = QStringLiteral("plan.vln");
        // The relative name must resolve against this folder during the start, and against the
        // other one only after it.
        QVERIFY(QDir::setCurrent(folder));

        if (source == QLatin1String("command line")) {
            // readCommandLine() returns the drawing's name. Handing it to veApp is what makes the
            // window open it in its deferred start.
            veApp->setFileName(Ve::readCommandLine({relative}));
        } else if (source == QLatin1String("open event")) {
            QFileOpenEvent event(relative);
            // Delivered directly to the application object, so the name has been taken over before
            // the window is built.
            QCoreApplication::sendEvent(veApp, &event);
        } else if (source == QLatin1String("RecentFile")) {
            writeStore({{QStringLiteral("Status"), 0}, {QStringLiteral("RecentFile"), relative}});
        } else if (source == QLatin1String("RecentFiles")) {
            writeStore({{QStringLiteral("Status"), 0},
                        {QStringLiteral("RecentFiles/size"), 1},
                        {QStringLiteral("RecentFiles/1/File"), relative}});
        } else {
            // Here the relative name is inside the copy, as the drawing it belongs to. Status 1
            // makes the start look for a copy.
            writeStore({{QStringLiteral("Status"), 1}});
            QVERIFY(!writeRecoveryCopy(relative).isEmpty());
        }
        auto window = makeWindow();
        QTRY_VERIFY(veApp->isStarted());
        // Changed only after the start. A name that was still relative would now point into
        // "anderswo", and the save below would create a file there.
        QVERIFY(QDir::setCurrent(elsewhere));
        QCOMPARE(window->document()->m_FileName, drawing);
        QCOMPARE(window->recentList().fileNameAt(0), drawing);

        window->viewEdit()->setModified();
        MessageBoxResponder boxes;
        QVERIFY(window->fileSave());
        QVERIFY(boxes.boxes().isEmpty());
        QVERIFY(!QFileInfo::exists(elsewhere + QLatin1Char('/') + relative));
        QVERIFY(!window->document()->m_Modified);
        QVERIFY(window->close());
        QCOMPARE(VeSettings().value(QStringLiteral("RecentFile")).toString(), drawing);
    }

    void userColoursFiltered()
    {
        // Seven colours go in: black, white, 1 1 0 and the invalid one must be dropped, and the
        // repeated 10 20 30 must be kept once. The order of the rest matters only for the
        // comparison after the close.
        const QList<QColor> stored{Qt::black, Qt::white, QColor(1, 1, 0), QColor(10, 20, 30),
                                   QColor(10, 20, 30), QColor(200, 100, 0), QColor()};
        {
            // Writes a store with nothing but the mark, without which the colours added below
            // would be ignored. The block ends the settings object before the window reads the
            // store.
            writeStore({});
            VeSettings settings;
            settings.beginWriteArray(QStringLiteral("UserColors"));
            for (int i = 0; i < stored.size(); ++i) {
                settings.setArrayIndex(i);
                settings.setValue(QStringLiteral("Color"), stored.at(i));
            }
            // Ending the array is what writes its size. Until then a reader would find the entries
            // but no count.
            settings.endArray();
        }
        auto window = makeWindow();
        QList<QColor> colours;
        for (int i = 0; i < VeColorComboBox::userColorCount(); ++i)
            colours << VeColorComboBox::userColorAt(i);
        QCOMPARE(colours.count(QColor(10, 20, 30)), 1);
        QCOMPARE(colours.count(QColor(200, 100, 0)), 1);
        for (const QColor &dropped : {QColor(Qt::black), QColor(Qt::white), QColor(1, 1, 0), QColor()})
            QVERIFY(!colours.contains(dropped));

        QTRY_VERIFY(veApp->isStarted());
        QVERIFY(window->close());
        VeSettings settings;
        // Read back from the store and compared with the list taken before the close, so saving
        // must neither reorder the colours nor bring a dropped one back.
        const int count = settings.beginReadArray(QStringLiteral("UserColors"));
        QList<QColor> written;
        for (int i = 0; i < count; ++i) {
            settings.setArrayIndex(i);
            written << settings.value(QStringLiteral("Color")).value<QColor>();
        }
        settings.endArray();
        QCOMPARE(written, colours);
    }

    // Layouts the window wrote itself pass; anything it could not have written is refused
    // before the toolkit, which trusts the counts and areas in it, gets to read it.
    void layoutStateChecked_data()
    {
        // The rows are checked against one known dock, Library, and two toolbars, File and Edit,
        // with expected version 0. Each refused row spoils one thing in a state that is otherwise
        // built in the same way as the accepted ones.
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<bool>("fits");
        const QStringList bars{QStringLiteral("File"), QStringLiteral("Edit")};
        const QString dock = QStringLiteral("Library");
        QTest::newRow("written by hand") << layoutState([&](QDataStream &s) {
            dockSection(s, 1, dock);
            toolBarSection(s, bars);
        }) << true;
        QTest::newRow("nested docks") << layoutState([&](QDataStream &s) { dockSection(s, 1, dock, 8); }) << true;
        QTest::newRow("empty") << QByteArray() << false;
        // The header is well formed but says version 1, while layoutStateChecked() asks for 0.
        QTest::newRow("header only, other version") << layoutState([](QDataStream &) {}, 1) << false;
        QTest::newRow("no marker") << QByteArray::fromHex("000000fe00000000") << false;
        QTest::newRow("dock area 99") << layoutState([&](QDataStream &s) { dockSection(s, 99, dock); }) << false;
        QTest::newRow("dock area -1") << layoutState([&](QDataStream &s) { dockSection(s, -1, dock); }) << false;
        QTest::newRow("nesting too deep") << layoutState([&](QDataStream &s) { dockSection(s, 1, dock, 9); }) << false;
        QTest::newRow("unknown dock") << layoutState([&](QDataStream &s) { dockSection(s, 1, "Fremd"); }) << false;
        QTest::newRow("unknown toolbar") << layoutState([&](QDataStream &s) { toolBarSection(s, {"Fremd"}); }) << false;
        QTest::newRow("lines without end") << layoutState([&](QDataStream &s) { toolBarSection(s, bars, 0x7fffffff); })
                                           << false;
        QTest::newRow("toolbars twice") << layoutState([&](QDataStream &s) {
            toolBarSection(s, bars);
            toolBarSection(s, bars);
        }) << false;
        QTest::newRow("unknown section") << layoutState([&](QDataStream &s) { s << quint8(0xf9); }) << false;
        QTest::newRow("trailing byte") << layoutState([&](QDataStream &s) {
            toolBarSection(s, bars);
            s << quint8(0);
        }) << false;
        // 70000 bytes follow a section that is valid by itself, which gives a state far larger
        // than a real arrangement of two toolbars.
        QTest::newRow("oversized") << layoutState([&](QDataStream &s) {
            toolBarSection(s, bars);
            s.writeRawData(QByteArray(70000, 0).constData(), 70000);
        }) << false;
        const QByteArray whole = layoutState([&](QDataStream &s) {
            dockSection(s, 1, dock);
            toolBarSection(s, bars);
        });
        QTest::newRow("cut in a name") << whole.left(whole.size() - 30) << false;
    }

    void layoutStateChecked()
    {
        QFETCH(QByteArray, state);
        QFETCH(bool, fits);
        const QStringList bars{QStringLiteral("File"), QStringLiteral("Edit")};
        // This form takes the names as lists, so it needs no window. The form used in
        // ownLayoutsFit() gets a window instead.
        QCOMPARE(Ve::layoutStateFits(state, 0, bars, {QStringLiteral("Library")}), fits);
    }

    // Every arrangement the window can take is kept across a restart.
    void ownLayoutsFit()
    {
        auto window = makeWindow();
        QTRY_VERIFY(veApp->isStarted());
        QVERIFY(Ve::layoutStateFits(window->saveState(0), 0, *window));
        auto *file = window->findChild<QToolBar *>(QStringLiteral("File"));
        QVERIFY(file);
        // Moves the toolbar and hides it, so that the state has a toolbar outside the top area and
        // an invisible entry. The steps below add a floating dock and then a hidden one on the
        // left.
        window->addToolBar(Qt::LeftToolBarArea, file);
        file->hide();
        QVERIFY(Ve::layoutStateFits(window->saveState(0), 0, *window));
        window->library()->setFloating(true);
        QVERIFY(Ve::layoutStateFits(window->saveState(0), 0, *window));
        window->addDockWidget(Qt::LeftDockWidgetArea, window->library());
        window->library()->hide();
        // Taken after the last change, because the close must store exactly these bytes.
        const QByteArray arranged = window->saveState(0);
        QVERIFY(Ve::layoutStateFits(arranged, 0, *window));
        // The same bytes are refused under another version number, so it is the version alone that
        // decides here.
        QVERIFY(!Ve::layoutStateFits(arranged, 1, *window));
        QVERIFY(window->close());
        QCOMPARE(VeSettings().value(QStringLiteral("ToolWindows/State")).toByteArray(), arranged);
    }

    // A hostile or damaged store must let the program start, quickly, with the defaults in
    // place of what it cannot use; the next close writes a store that starts again.
    void damagedStoreStarts_data()
    {
        QTest::addColumn<QVariantMap>("keys");
        QTest::addColumn<QByteArray>("damagedDate");
        const QByteArray none;
        const QByteArray areaOutside = layoutState([](QDataStream &s) { dockSection(s, 99, QStringLiteral("Library")); });
        // A toolbar section that announces 0x7fffffff lines but names no toolbar. A reader that
        // trusts the number would loop for a very long time, and the time limit in
        // damagedStoreStarts() would catch that.
        const QByteArray endless = layoutState([](QDataStream &s) { toolBarSection(s, {}, 0x7fffffff); });
        QTest::newRow("last check that does not decode") << QVariantMap() << QByteArray("Options\\Update\\LastCheck");
        QTest::newRow("unknown date elsewhere") << QVariantMap() << QByteArray("Fremd\\Datum");
        QTest::newRow("layout with an area outside") << QVariantMap{{"ToolWindows/State", areaOutside}} << none;
        QTest::newRow("layout without end") << QVariantMap{{"ToolWindows/State", endless}} << none;
        QTest::newRow("user layout without end") << QVariantMap{{"ToolWindows/UserState", endless}} << none;
        QTest::newRow("user layout with an area outside") << QVariantMap{{"ToolWindows/UserState", areaOutside}} << none;
        QTest::newRow("recent files 100000000") << QVariantMap{{"RecentFiles/size", 100000000}} << none;
        QTest::newRow("user colours 100000000") << QVariantMap{{"UserColors/size", 100000000}} << none;
        QTest::newRow("backup every 0 minutes") << QVariantMap{{"Options/Save/AutoBackupInterval", 0}} << none;
        // A timer's interval is an int in milliseconds: 35791 minutes are 2147460000 and still fit
        // below 2147483647, while 35792 minutes are 2147520000 and do not.
        QTest::newRow("backup every 35792 minutes") << QVariantMap{{"Options/Save/AutoBackupInterval", 35792}} << none;
    }

    void damagedStoreStarts()
    {
        QFETCH(QVariantMap, keys);
        QFETCH(QByteArray, damagedDate);
        writeStore(keys);
        if (!damagedDate.isEmpty()) {
            QFile store(VeSettings().fileName());
            QVERIFY(store.open(QIODevice::Append));
            store.write("\n[Options]\n" + damagedDate + "=" + DamagedSettings::damagedDate() + "\n");
        }
        // The clock covers the building of the window and its deferred start, since either of them
        // may read the damaged value.
        QElapsedTimer clock;
        clock.start();
        {
            auto window = makeWindow();
            QTRY_VERIFY(veApp->isStarted());
            QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
            QVERIFY(VeColorComboBox::userColorCount() <= 16);
            QVERIFY(window->recentList().count() <= 10);
            const auto timer = registeredTimer(window.get(), window->backupTimerId());
            // The same in each row: where the interval is missing from the store the default of
            // five minutes applies, and 0 and 35792 fall back to it too.
            QCOMPARE(timer.interval, 5 * 60000);
            QVERIFY(window->close());
            const VeSettings settings;
            // Read while the window still exists, as the check takes its docks and toolbars from
            // it. Both layouts must be usable again, whichever of them was damaged.
            QVERIFY(Ve::layoutStateFits(settings.value(QStringLiteral("ToolWindows/State")).toByteArray(), 0, *window));
            QVERIFY(Ve::layoutStateFits(settings.value(QStringLiteral("ToolWindows/UserState")).toByteArray(), 0, *window));
            QVERIFY(!settings.contains(QStringLiteral("Fremd/Datum")));
        }
        VeSettings settings;
        QCOMPARE(settings.value(QStringLiteral("Status")).toInt(), 0);
        // The close writes the value in use, not the one it read, so the bad interval is gone from
        // the store.
        QCOMPARE(settings.value(QStringLiteral("Options/Save/AutoBackupInterval")).toInt(), 5);
        QVERIFY(settings.value(QStringLiteral("RecentFiles/size")).toInt() <= 10);
        QVERIFY(settings.value(QStringLiteral("UserColors/size")).toInt() <= 16);
    }

    // The recent list reads no more entries than its menu holds.
    void recentFilesBounded()
    {
        // The store counts entries from 1 and fileNameAt() counts from 0. Ten of the twelve are
        // kept, so index 9 is the file 10.vln, and 11.vln and 12.vln are left out.
        QVariantMap keys{{QStringLiteral("RecentFiles/size"), 12}};
        for (int i = 1; i <= 12; ++i) {
            const QString file = path(QStringLiteral("%1.vln").arg(i));
            QVERIFY(writeDrawing(file));
            keys.insert(QStringLiteral("RecentFiles/%1/File").arg(i), file);
        }
        writeStore(keys);
        auto window = makeWindow();
        QCOMPARE(window->recentList().count(), 10);
        QCOMPARE(window->recentList().fileNameAt(9), path(QStringLiteral("10.vln")));
        QTRY_VERIFY(veApp->isStarted());
    }

    // A geometry that no screen could show is brought within the desktop.
    void geometryBounded_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QSize>("size");
        QTest::newRow("100000 x 100000") << QPoint(10, 10) << QSize(100000, 100000);
        // The values lie at the edge of an int: x + width would be 2147483646 + 700 = 2147484346,
        // more than 2147483647. Limits have to be applied without first adding the size to the
        // position.
        QTest::newRow("far right") << QPoint(2147483646, 2147483646) << QSize(700, 500);
        QTest::newRow("far left") << QPoint(-2147483647, 30) << QSize(700, 500);
    }

    void geometryBounded()
    {
        QFETCH(QPoint, pos);
        QFETCH(QSize, size);
        writeStore({{QStringLiteral("MainWindow/State"), 0}, {QStringLiteral("MainWindow/Pos"), pos},
                    {QStringLiteral("MainWindow/Size"), size}});
        auto window = makeWindow();
        // The area of all screens together, so a window on a second screen counts as visible.
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        const QRect normal = window->normalRect();
        QVERIFY2(normal.width() <= desktop.width() && normal.height() <= desktop.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(normal.width()).arg(normal.height())));
        // Overlapping is enough. A window may reach over the edge of the desktop as long as some
        // part of it can be seen.
        QVERIFY(normal.intersects(desktop));
        QVERIFY(window->size().width() <= desktop.width());
        QTRY_VERIFY(veApp->isStarted());
    }

    // A marked store without an export key gives no value, not the compiled-in one.
    void missingExportKeys()
    {
        // One export key is present, to show that the group is read. The others come back as an
        // empty format, a resolution of 0 and an invalid colour. cleanup() restores the usual
        // values for the cases that follow.
        writeStore({{QStringLiteral("Export/BmpDpi"), 300.0}});
        auto window = makeWindow();
        QCOMPARE(Ve::exportFormat, QString());
        QCOMPARE(Ve::exportBmpDpi, 300.0);
        QCOMPARE(Ve::exportPdfDpi, 0.0);
        QVERIFY(!Ve::exportBmpBackground.isValid());
    }

    void recoveryTimer()
    {
        auto window = makeWindow();
        QTRY_VERIFY(veApp->isStarted());
        QVERIFY(window->backupTimerId() != 0);
        const auto timer = registeredTimer(window.get(), window->backupTimerId());
        QCOMPARE(timer.interval, 5 * 60000);
        // The toolkit makes a coarse timer of minutes a very coarse one.
        QVERIFY(timer.timerType != Qt::PreciseTimer);

        // An untouched drawing gets no copy, however often the timer fires.
        tick(*window);
        tick(*window);
        QVERIFY(!window->hasBackup());
        QVERIFY(backupFolder().isEmpty());

        // The modified flag is what lets the timer write a copy. The same tick() call had no
        // effect a few lines above.
        window->viewEdit()->setModified();
        tick(*window);
        QVERIFY(window->hasBackup());
        QVERIFY(statusTexts(*window).contains(QStringLiteral("Backup wurde gespeichert")));
        QVERIFY(QFile::exists(window->document()->backupFileName()));

        Ve::autoBackup = false;
        // Changing the option alone does not stop a running timer. initBackup() has to be called
        // to apply it, and afterwards the id is 0 and the window has no timer registered.
        window->initBackup();
        QCOMPARE(window->backupTimerId(), 0);
        QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(window.get()).isEmpty());
        window->document()->removeBackup();
    }

    // A copy that another running program holds is neither offered at start nor read in
    // place of its drawing; the next free copy is taken.
    void lockedCopies()
    {
        auto window = makeWindow();
        QTRY_VERIFY(veApp->isStarted());
        const QString a = path(QStringLiteral("a.vln"));
        const QString b = path(QStringLiteral("b.vln"));
        QVERIFY(writeDrawing(a));
        QVERIFY(writeDrawing(b));
        const QString copyA = writeRecoveryCopy(a);
        const QString copyB = writeRecoveryCopy(b);
        QVERIFY(!copyA.isEmpty() && !copyB.isEmpty());

        // Stands for the other program. The lock is a file beside the copy, named like it with
        // ".lock" added, and tryLock(0) returns at once instead of waiting.
        QLockFile other(copyA + QStringLiteral(".lock"));
        QVERIFY(other.tryLock(0));
        QCOMPARE(window->searchRecoveryFileName(), copyB);
        // With its copy locked the drawing's own name comes back, so the caller always gets a file
        // to load: the copy if it is free, otherwise the drawing.
        QCOMPARE(window->hasRecoveryFileName(a), a);
        QCOMPARE(window->hasRecoveryFileName(b), copyB);
        // A file of the backup folder is read as it is.
        QCOMPARE(window->hasRecoveryFileName(copyA), copyA);

        QVERIFY(window->loadFile(a, false));
        QVERIFY(!window->document()->isRecovery());
        QVERIFY(!window->windowTitle().contains(QStringLiteral("[WIEDERHERGESTELLT]")));
        // The copy of b is free and is read in its place. The document keeps the name b but counts
        // as modified, since the recovered contents are not yet in b itself.
        QVERIFY(window->loadFile(b, false));
        QCOMPARE(window->document()->m_FileName, b);
        QVERIFY(window->document()->m_Modified);
        // [*] is Qt's placeholder for the modified mark. windowTitle() returns it as it is,
        // whether or not the document has changes.
        QCOMPARE(window->windowTitle(), QStringLiteral("VE-LIN - b.vln[*] [WIEDERHERGESTELLT]   "));

        // Once the other program has gone, its copy is free.
        other.unlock();
        QCOMPARE(window->hasRecoveryFileName(a), copyA);
    }

    // A drawing named on the command line wins over a copy, which stays free for the next start.
    void commandLineBeforeCopy()
    {
        const QString a = path(QStringLiteral("a.vln"));
        const QString b = path(QStringLiteral("b.vln"));
        QVERIFY(writeDrawing(a));
        QVERIFY(writeDrawing(b));
        const QString copy = writeRecoveryCopy(b);
        writeStore({{QStringLiteral("Status"), 1}});
        veApp->setFileName(a);
        auto window = makeWindow();
        // The start still finds the copy because of status 1. The name from the command line takes
        // precedence only when the deferred start loads a file.
        QCOMPARE(window->startFile(), copy);
        QTRY_VERIFY(veApp->isStarted());
        QCOMPARE(window->document()->m_FileName, a);
        QVERIFY(!window->document()->isRecovery());
        QVERIFY(QFile::exists(copy));
        // The lock can be taken while the window is still open, which shows that finding the copy
        // did not leave it locked.
        QLockFile next(copy + QStringLiteral(".lock"));
        QVERIFY(next.tryLock(0));
    }

    void crashAndRestart_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::newRow("after a normal run") << true;
        QTest::newRow("in the very first run") << false;
    }

    // The window runs in a child that is killed with SIGKILL after its recovery copy; the
    // next start offers the copy under the drawing's name with its marker.
    void crashAndRestart()
    {
        QFETCH(bool, marked);
        // The runs of one row share this root, so the later child sees the store and the copy of
        // the earlier one.
        const QString root = path(QStringLiteral("child"));
        const QString drawing = path(QStringLiteral("Anlage.vln"));
        QVERIFY(writeDrawing(drawing));
        // Closing a first child normally writes the mark to the store. In the other row the crash
        // happens with an unmarked store, so no status is written and the restart reports -1
        // again. The copy must be found in both rows.
        if (marked) {
            const ChildRun first = runChild(root, {QStringLiteral("close")});
            QCOMPARE(first.state.value(QStringLiteral("status-before")), QStringLiteral("-1"));
        }

        const ChildRun crash = runChild(root, {QStringLiteral("crash"), drawing});
        QCOMPARE(crash.exitStatus, QProcess::CrashExit);
        QCOMPARE(crash.state.value(QStringLiteral("document")), drawing);
        const QString copy = crash.state.value(QStringLiteral("copy"));
        // On failure this prints the keys that the child did report, which shows how far it got.
        QVERIFY2(!copy.isEmpty(), qPrintable(crash.state.keys().join(QLatin1Char(','))));
        QVERIFY(QFile::exists(copy));

        const ChildRun restart = runChild(root, {QStringLiteral("report")});
        QCOMPARE(restart.exitStatus, QProcess::NormalExit);
        QCOMPARE(restart.state.value(QStringLiteral("status-before")), marked ? QStringLiteral("1") : QStringLiteral("-1"));
        QCOMPARE(restart.state.value(QStringLiteral("document")), drawing);
        QCOMPARE(restart.state.value(QStringLiteral("recovery")), QStringLiteral("1"));
        QCOMPARE(restart.state.value(QStringLiteral("modified")), QStringLiteral("1"));
        QCOMPARE(restart.state.value(QStringLiteral("title")),
                 QStringLiteral("VE-LIN - Anlage.vln[*] [WIEDERHERGESTELLT]   "));
        // Ended without closing: the copy stays for the next start.
        QVERIFY(QFile::exists(copy));
    }

    // A drawing whose file was deleted before the crash: its copy is offered, and closing it
    // without saving leaves no file behind, so that the next start finds nothing to report.
    void recoveredDrawingWithoutItsFile()
    {
        const QString drawing = path(QStringLiteral("plan.vln"));
        QVERIFY(writeDrawing(drawing));
        {
            auto window = makeWindow();
            QTRY_VERIFY(veApp->isStarted());
            QVERIFY(window->loadFile(drawing, false));
            window->viewEdit()->setModified();
            tick(*window);
            QVERIFY(QFile::exists(window->document()->backupFileName()));
            // Removed after the copy was written, while the window still has the drawing open.
            QVERIFY(QFile::remove(drawing));
            // The crash: the window goes without closing, the store says it was running.
        }
        // Written after the window is gone, to leave the store as a crash would: marked, with the
        // drawing as the last file and status 1.
        writeStore({{QStringLiteral("Status"), 1}, {QStringLiteral("RecentFile"), drawing}});
        veApp->setStarted(false);
        {
            // Answers the question about saving with No. The count below covers the start as well
            // as the close, so a message about the missing drawing would make it two.
            MessageBoxResponder boxes({QMessageBox::No});
            auto window = makeWindow();
            QTRY_VERIFY(veApp->isStarted());
            QVERIFY(window->document()->isRecovery());
            QVERIFY(window->document()->isEditable());
            QVERIFY(!QFile::exists(drawing));
            QVERIFY(window->close());
            QCOMPARE(boxes.boxes().size(), 1);
            // Answering No gives up the changes, and the copy goes with them. If it stayed, the
            // next start would offer it again.
            QVERIFY(backupFolder().isEmpty());
        }
        QVERIFY(!QFile::exists(drawing));
        veApp->setStarted(false);
        // Without prepared answers this simply records, so that a message shown during the start
        // would be noticed.
        MessageBoxResponder none;
        auto window = makeWindow();
        QTRY_VERIFY(veApp->isStarted());
        QVERIFY(!window->document()->isRecovery());
        QVERIFY(none.boxes().isEmpty());
    }

    void closeWithCancelAndNo()
    {
        auto window = makeWindow();
        QTRY_VERIFY(veApp->isStarted());
        window->viewEdit()->setModified();
        tick(*window);
        const QString copy = window->document()->backupFileName();
        QVERIFY(QFile::exists(copy));
        {
            MessageBoxResponder boxes({QMessageBox::Cancel});
            QVERIFY(!window->close());
            QCOMPARE(boxes.boxes().size(), 1);
        }
        // Cancel stops the close before anything is written. init() emptied the store and this
        // start found no mark, so it must still be empty.
        QVERIFY(VeSettings().allKeys().isEmpty());
        QVERIFY(QFile::exists(copy));
        QVERIFY(window->document()->m_Modified);
        {
            MessageBoxResponder boxes({QMessageBox::No});
            QVERIFY(window->close());
        }
        // After No the copy is removed and the store gets its mark and status 0, as after any
        // normal close.
        QVERIFY(!QFile::exists(copy));
        QCOMPARE(VeSettings().value(QStringLiteral("Version")).toInt(), 8448);
        QCOMPARE(VeSettings().value(QStringLiteral("Status")).toInt(), 0);
    }

    // The splash screen names the drawing and the library while they load.
    void splashLoadingLines()
    {
        const QString drawing = path(QStringLiteral("Kaputt.vln"));
        const QString libraryFile = path(QStringLiteral("Symbole.vln"));
        for (const QString &file : {drawing, libraryFile}) {
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            // The XML breaks off inside a tag, so loading either file fails and shows a message
            // box. That box is the moment at which the splash screen's text can be read.
            damaged.write("<?xml version=\"1.0\"?><ve-lin><page");
        }
        veApp->setFileName(drawing);
        QStringList lines;
        VeMainWindow *shown = nullptr;
        // The responder refers to local variables, so it has to be removed before they go out of
        // scope. It adds an empty line while there is no window or no splash screen, which would
        // make the comparison fail.
        Ta::Widgets::setResponder([&](TaMessageBox &) {
            lines << (shown && shown->splashScreen() ? shown->splashScreen()->message(0) : QString());
            return QMessageBox::Ok;
        });
        // The window is built directly here, since makeWindow() would switch the splash screen off
        // again.
        Ve::hasSplashScreen = true;
        VeMainWindow window;
        WindowFixture::answerUpdateQuestionOfBuiltWindow();
        shown = &window;
        // Set between building the window and its deferred start, so the library is loaded by that
        // start, after the drawing.
        window.library()->setFileName(libraryFile);
        QTRY_VERIFY(veApp->isStarted());
        Ta::Widgets::setResponder(nullptr);
        QCOMPARE(lines, QStringList({QStringLiteral("Lade Datei (Kaputt.vln)..."),
                                     QStringLiteral("Lade Bibliothek (Symbole.vln)...")}));
        QVERIFY(!window.splashScreen());
    }

    // The automatic check's first-start question is what shows that the check ran.
    void autoCheckDelay()
    {
        MessageBoxResponder boxes({QMessageBox::No});
        auto window = makeWindow();
        // Set after makeWindow(), which has just marked the question as answered. -1 makes it open
        // again before the deferred start looks at it.
        Ve::updateAutoCheck = -1;
        QTRY_VERIFY(veApp->isStarted());
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes().size(), 1, 5000);
        // The clock starts only once the test has seen the start, a little later than the start
        // itself, so the measured time is shorter than the real delay. The bound leaves room for
        // that, and the wait above sets 5 seconds as the upper limit.
        QVERIFY2(clock.elapsed() >= 2400, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(boxes.boxes().constFirst().title, QStringLiteral("Auf Aktualisierung prüfen?"));
        // Answering No turns the automatic check off, which is stored as 0 and differs from the
        // unanswered -1.
        QCOMPARE(Ve::updateAutoCheck, 0);
        QTest::qWait(300);
        QCOMPARE(boxes.boxes().size(), 1);
    }

    void libraryDock()
    {
        const QString libraryFile = path(QStringLiteral("Symbole.vln"));
        QVERIFY(LibraryFixture::writeLibrary(libraryFile, 3));
        QByteArray hiddenLayout;
        {
            auto window = makeWindow();
            VeLibrary *library = window->library();
            QCOMPARE(library->objectName(), QStringLiteral("Library"));
            QCOMPARE(window->dockWidgetArea(library), Qt::RightDockWidgetArea);
            QCOMPARE(library->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
            QCOMPARE(library->contentsMargins(), QMargins());
            library->hide();
            // Taken from a real window with the dock hidden. Stored below, it makes the next
            // window start with a hidden library.
            hiddenLayout = window->saveState(0);
        }
        veApp->setStarted(false);
        writeStore({{QStringLiteral("ToolWindows/State"), hiddenLayout},
                    {QStringLiteral("Library/Path"), libraryFile},
                    {QStringLiteral("Library/PageIndex"), 2},
                    {QStringLiteral("Library/PageZoom"), int(Ve::ZoomFixed)}});
        auto window = makeWindow();
        VeLibrary *library = window->library();
        QCOMPARE(library->fileName(), libraryFile);
        QCOMPARE(library->pageIndex(), 2);
        QCOMPARE(library->pageZoomState(), Ve::ZoomFixed);
        QTRY_VERIFY(veApp->isStarted());
        // Hidden at the last close: nothing loaded at start.
        QVERIFY(library->isEmpty());
        QVERIFY(!library->isVisibleTo(window.get()));

        // The first showing loads the file. Hiding the dock keeps the document, and the same
        // pointer after the second showing proves that nothing was loaded again.
        window->viewShowLibrary(true);
        QVERIFY(!library->isEmpty());
        QVERIFY(library->isVisibleTo(window.get()));
        VeDocument *loaded = library->document();
        window->viewShowLibrary(false);
        QVERIFY(!library->isVisibleTo(window.get()));
        QVERIFY(!library->isEmpty());
        window->viewShowLibrary(true);
        QCOMPARE(library->document(), loaded);

        QVERIFY(window->close());
        VeSettings settings;
        QCOMPARE(settings.value(QStringLiteral("Library/Path")).toString(), libraryFile);
        QCOMPARE(settings.value(QStringLiteral("Library/PageZoom")).toInt(), int(Ve::ZoomFixed));
    }

    // A whole session on a real display: a rectangle drawn with the tool, Save As by its keys,
    // the window closed, and the next start finds the drawing again.
    void realWindowRoundTrip()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs the X11 platform (the _x11 registration runs it under Xvfb)");
        const QString drawing = path(QStringLiteral("Rechteck.vln"));
        {
            auto window = makeWindow();
            window->show();
            // Mouse positions and the view's mapping are reliable only once the window is on the
            // screen.
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            QTRY_VERIFY(veApp->isStarted());
            VeViewEdit *view = window->viewEdit();
            view->setToolState(Ve::ToolRect);
            QWidget *viewport = view->viewport();
            const QPoint start = view->mapFromScene(QPointF(100, 100));
            const QPoint end = start + QPoint(80, 80);
            mouse(viewport, QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
            mouse(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
            // Moves in four steps, 20, 40, 60 and 80 pixels from the start, as a drag by hand
            // sends several moves and not one jump to the end.
            for (int step = 1; step <= 4; ++step)
                mouse(viewport, QEvent::MouseMove, start + (end - start) * step / 4, Qt::NoButton, Qt::LeftButton);
            mouse(viewport, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
            QCOMPARE(rectangles(window->document()->at(0)), 1);
            QVERIFY(window->document()->m_Modified);

            // The shortcut needs a widget that carries the action, as the menu does.
            VeAction *saveAs = nullptr;
            for (VeAction *action : window->findChildren<VeAction *>()) {
                // The action is found by its menu text, with & marking the underlined letter. If
                // the text changes, the check below fails before any key is sent.
                if (action->text() == QLatin1String("Speichern &unter..."))
                    saveAs = action;
            }
            QVERIFY(saveAs);
            QCOMPARE(saveAs->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
            if (saveAs->associatedWidgets().isEmpty())
                window->addAction(saveAs);
            FileDialogResponder dialogs({FileDialogResponder::choose(drawing)});
            // Shortcuts reach only the active window, so the key press has to wait for the
            // activation.
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            // The wait covers the time that the dialog's prepared answer and the save need. The
            // modified flag is awaited separately, as the file may exist before the save has
            // finished.
            QTRY_VERIFY(QFile::exists(drawing));
            QCOMPARE(dialogs.dialogs().size(), 1);
            QTRY_VERIFY(!window->document()->m_Modified);
            QVERIFY(window->close());
        }
        QCOMPARE(VeSettings().value(QStringLiteral("RecentFile")).toString(), drawing);

        // As after a new start of the program: no view of the first window is current.
        VeItem::sm_View = nullptr;
        VeItem::sm_ViewEdit = nullptr;
        veApp->setStarted(false);
        auto window = makeWindow();
        window->show();
        QTRY_VERIFY(veApp->isStarted());
        QCOMPARE(window->document()->m_FileName, drawing);
        // Counted again in the second window, so the rectangle must have come from the saved file
        // and not from the first scene.
        QCOMPARE(rectangles(window->document()->at(0)), 1);
        QCOMPARE(window->windowTitle(), QStringLiteral("VE-LIN - Rechteck.vln[*]    "));
    }

    // Saving the file that the library shows reloads the dock; saving another does not.
    void savingTheLibraryReloadsIt()
    {
        const QString libraryFile = path(QStringLiteral("Symbole.vln"));
        const QString other = path(QStringLiteral("Anders.vln"));
        const QString bigger = path(QStringLiteral("Groesser.vln"));
        // The library has two pages and the other drawing four, so the page count tells which
        // contents the dock shows.
        QVERIFY(LibraryFixture::writeLibrary(libraryFile, 2));
        QVERIFY(writeDrawing(bigger, 4));
        auto window = makeWindow();
        QTRY_VERIFY(veApp->isStarted());
        VeLibrary *library = window->library();
        QVERIFY(library->loadFile(libraryFile));
        // Loading and naming are separate calls. The name set here is what a saved file is
        // compared with.
        library->setFileName(libraryFile);
        QCOMPARE(library->document()->count(), 2);

        QVERIFY(window->loadFile(bigger, false));
        QVERIFY(window->saveFile(other, false));
        QCOMPARE(library->document()->count(), 2);
        // Writes the four pages over the library's file. The dock must then show four pages under
        // the same name, without a call to the library from here.
        QVERIFY(window->saveFile(libraryFile, false));
        QCOMPARE(library->document()->count(), 4);
        QCOMPARE(library->fileName(), libraryFile);
    }
};

// Written out instead of using Qt Test's macro, because the cases need a VeApplication: it is the
// object behind veApp, which holds the started flag and the file name. The result is 0 if every
// case passed.
int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestWindowSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowsettings.moc"
