/*
 * Drives the main window's help viewer, about box, options dialog and update check, and compares
 * what a user or a server would see: child processes, message boxes and HTTP requests. Windows
 * come from checkingWindow(), after init() has written the installation settings and reset the
 * global Ve variables; a test then changes those globals, the served answer or the viewer script
 * before it makes the call. Message boxes are answered by a MessageBoxResponder that lives around
 * the call, other modal dialogs by a timer set up beforehand. The temporary folder and the
 * loopback server last for the whole run, so viewer logs pile up from test to test.
 */
#include "LoopbackHttpServer.h"
#include "MessageBoxResponder.h"
#include "TestEnvironment.h"
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "app/VeContextHelp.h"
#include "app/VeFolders.h"
#include "app/VeSettings.h"
#include "app/VeSettingsVariables.h"
#include "dialogs/VeHelpWindow.h"
#include "mainwindow/VeMainWindow.h"
#include "mainwindow/VeProgram.h"
#include "widgets/TaUpdateDialog.h"

#include <QAbstractEventDispatcher>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#ifdef VELIN_QT_HELP
#include <QHelpEngineCore>
#endif

#include <functional>
#include <memory>

namespace {

// Compared as a whole, so the blank before the first line break and the break at the end both
// count.
const QString ALREADY_RUNNING =
    QStringLiteral("Es wird bereits nach einem Update gesucht. \nBitte warten sie bis diese Suche beendet wurde.\n");

// The version goes into the XML unescaped, so it must hold no markup characters: "2.3.0" gives
// <version>2.3.0</version>.
QByteArray versionReply(const QByteArray &version)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<velin><global><version>" + version
           + "</version></global></velin>\n";
}

// Runs the code when the next modal dialog has opened; the dialog is closed afterwards.
void inNextModal(const std::function<void(QWidget *)> &code)
{
    // The timer fires as soon as an event loop runs, which is the dialog's own loop if the caller
    // opens the dialog right after this. So call it directly before the blocking call; with event
    // processing in between, the code would run too early. The function is copied into the timer,
    // so a temporary lambda may be passed.
    QTimer::singleShot(0, qApp, [code]() {
        QWidget *modal = QApplication::activeModalWidget();
        code(modal);
        // A dialog that the code has accepted or rejected itself is hidden by now and keeps that
        // result. With no modal widget the pointer is null and the cast yields null too.
        if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && dialog->isVisible())
            dialog->reject();
    });
}

// Hidden dialogs are found as well, since the search goes by parent and not by visibility. An
// empty list therefore means that the dialog object has been deleted, not just closed.
QList<TaUpdateDialog *> updateDialogs(const VeMainWindow &window)
{
    return window.findChildren<TaUpdateDialog *>();
}

// The window fixture answers the first start's update question for every test; these tests
// ask it themselves, so the window keeps the option as the test set it.
std::unique_ptr<VeMainWindow> checkingWindow()
{
    const int option = Ve::updateAutoCheck;
    auto window = WindowFixture::makeWindow();
    // Put back after the window is built, so a test that set -1 still has -1 when it calls
    // autoCheckUpdate().
    Ve::updateAutoCheck = option;
    return window;
}

} // namespace

// QTest::addColumn and QFETCH handle values by their meta type; this makes the button enum usable
// as a column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class TestHelpUpdate : public QObject
{
    Q_OBJECT

private:
    // Holds install.ini, the viewer logs and the empty folder; it is removed together with the
    // test object.
    QTemporaryDir m_Dir;
    LoopbackHttpServer m_Server;
    // The search path as it was before initTestCase() replaced it, kept for cleanupTestCase().
    QByteArray m_Path;

    // Lies in the folder of the test program, not in m_Dir, so it isn't removed with the temporary
    // folder. Tests that write it remove it at their end, and a test that fails earlier leaves it
    // behind.
    QString standIn() const { return QCoreApplication::applicationDirPath() + QStringLiteral("/assistant"); }
    // Only the stem of the log names: the script appends a dot and its process id, as in
    // viewer.log.1234.
    QString viewerLog() const { return m_Dir.filePath(QStringLiteral("viewer.log")); }
    // Must stay empty, because it serves both as PATH and as the ViewerFolder setting; a program
    // put here could be taken for the viewer.
    QString emptyFolder() const { return m_Dir.filePath(QStringLiteral("empty")); }

    // The installation settings: the update check asks the loopback server, and the help
    // viewer is looked for nowhere but beside the program.
    void writeInstallation(const QString &checkPath = QStringLiteral("/index.php"))
    {
        const QString file = m_Dir.filePath(QStringLiteral("install.ini"));
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The placeholders %1 to %3 reach the file as they stand, since joining byte arrays
        // replaces nothing. Another checkPath, such as /missing.php, leads to a path for which
        // serveVersion() sets no answer.
        ini.write("[Update]\nCheckUrl=\"" + m_Server.baseUrl().toUtf8() + checkPath.toUtf8()
                  + "?arch=%1&os=%2&mv=%3\"\n[Help]\nViewerFolder=" + emptyFolder().toUtf8() + "\n");
        ini.close();
        // The variable names the file just written, so this has to happen before the window under
        // test is made. init() does it for the usual path, and a test that needs another path
        // calls this again before checkingWindow().
        qputenv("VELIN_INSTALL_SETTINGS", QFile::encodeName(file));
    }

    // With an interval the body goes out one byte at a time. The reply for "2.2.0" has 96 bytes,
    // so at 300 ms it takes about 29 seconds, long enough for a test to act while the check is
    // still running.
    void serveVersion(const QByteArray &version, int chunkIntervalMs = 0)
    {
        LoopbackHttpServer::Response response;
        response.contentType = "text/xml";
        response.body = versionReply(version);
        if (chunkIntervalMs > 0) {
            response.chunkSize = 1;
            response.chunkIntervalMs = chunkIntervalMs;
        }
        // Replaces the answer for this path until init() clears the responses before the next test
        // or data row.
        m_Server.setResponse(QStringLiteral("/index.php"), response);
    }

    // A stand-in for the help viewer: it writes its arguments, one a line, into its own log
    // and then waits to be ended.
    void writeStandIn()
    {
        QFile script(standIn());
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The shell's printf repeats its format for each argument, which gives one line apiece. $$
        // is the process id, so two viewers never share a log while both run. exec turns the shell
        // itself into sleep under the same id; without it, ending the process would leave a sleep
        // behind. The path to sleep is absolute because PATH points to an empty folder.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + QFile::encodeName(viewerLog()) + ".$$\"\n"
                     "exec /bin/sleep 60\n");
        script.close();
        // A newly written file isn't executable, and without the execute bits the script could not
        // be started.
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup));
    }

    QStringList viewerLogs() const
    {
        // Sorted by name, and the names end in process ids, so the order says nothing about which
        // viewer started first. Tests that need the newest log compare with a list taken earlier.
        return QDir(m_Dir.path()).entryList({QStringLiteral("viewer.log.*")}, QDir::Files, QDir::Name);
    }

    // A file that can't be opened gives an empty list, so a QTRY_COMPARE on the result just keeps
    // trying. Empty lines are dropped, which means an empty argument would not show up.
    static QStringList lines(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        TestEnvironment::init();
        VeProgram::setIdentity(*veApp);
        // Requests to the loopback server must go there directly and not through a proxy set up on
        // the machine.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // The expected texts in the tests are German. A test that switches the language has to put
        // it back.
        Ve::language = QStringLiteral("de");
        QVERIFY(m_Dir.isValid());
        QVERIFY(QDir().mkpath(emptyFolder()));
        QVERIFY(m_Server.start(300000));
        // Nothing on the search path may stand in for the viewer.
        m_Path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(emptyFolder()));
        // A script left over from an aborted run would be found beside the program and spoil the
        // tests that need the viewer to be missing.
        QFile::remove(standIn());
    }

    void cleanupTestCase()
    {
        QFile::remove(standIn());
        qputenv("PATH", m_Path);
        qunsetenv("VELIN_INSTALL_SETTINGS");
        m_Server.stop();
    }

    // Runs before every test and every data row, so a row can't inherit options, answers or
    // counted requests from the one before.
    void init()
    {
        // Written anew each time because failedAutomaticCheckLeavesTheWayFree() points the check
        // at another path.
        writeInstallation();
        m_Server.clearResponses();
        m_Server.clearRequests();
        // The version that served ones are measured against: an answer of 2.2.0 offers nothing,
        // 2.3.0 is an update.
        QCoreApplication::setApplicationVersion(QStringLiteral("2.2.0"));
        Ve::updateAutoCheck = 1;
        Ve::updateCheckInterval = 7;
        // A null time means that no check was ever completed, so with the option at 1 a check is
        // due.
        Ve::updateLastCheck = QDateTime();
        Ve::deploymentMode = 0;
    }

    // Has to stay the first test that starts a viewer: it counts the logs from zero, and the cache
    // folder is removed on the first call of the run only.
    void helpViewerGetsTheCollection()
    {
        writeStandIn();
        const QString cache = Ve::dataDir() + QStringLiteral("/.VE-LIN");
        // The subfolder makes the cache non-empty, so the check below also proves that its content
        // is deleted with it.
        QVERIFY(QDir().mkpath(cache + QStringLiteral("/old")));
        auto window = checkingWindow();

        window->helpContext();
        QTRY_COMPARE(viewerLogs().size(), 1);
        const QString first = m_Dir.filePath(viewerLogs().at(0));
        // Retried because the shell creates the log before printf fills it, so the file can exist
        // and still be empty.
        QTRY_COMPARE(lines(first),
                     QStringList({QStringLiteral("-collectionFile"), Ve::helpDir() + QStringLiteral("/VE-LIN.qhc"),
                                  QStringLiteral("-enableRemoteControl")}));
        QVERIFY(!QFileInfo::exists(cache));
        const QList<QProcess *> started = window->findChildren<QProcess *>();
        QCOMPARE(started.size(), 1);
        // The pointer turns null when the process object is deleted. That lets the test tell,
        // after the second call, a deleted viewer from one that has merely finished.
        QPointer<QProcess> firstViewer = started.at(0);
        QCOMPARE(firstViewer->state(), QProcess::Running);

        // A second call ends the first viewer before it starts another; the cache folder
        // goes only on the first call of a run.
        QVERIFY(QDir().mkpath(cache));
        window->helpContext();
        QTRY_COMPARE(viewerLogs().size(), 2);
        QVERIFY(firstViewer.isNull());
        const QList<QProcess *> running = window->findChildren<QProcess *>();
        QCOMPARE(running.size(), 1);
        QCOMPARE(running.at(0)->state(), QProcess::Running);
        QVERIFY(QFileInfo::exists(cache));

        // A viewer the user closes is forgotten.
        running.at(0)->terminate();
        // Waits for the process object to disappear from the window, which happens some time after
        // the process has ended.
        QTRY_VERIFY(window->findChildren<QProcess *>().isEmpty());
        QFile::remove(standIn());
    }

    // In the English interface the viewer gets the collection that starts on the English
    // contents page; another page of the guide is asked for by its address.
    void helpViewerGetsTheEnglishCollection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("arguments");
        const QString german = Ve::helpDir() + QStringLiteral("/VE-LIN.qhc");
        const QString english = Ve::helpDir() + QStringLiteral("/VE-LIN_en.qhc");
        const QString remote = QStringLiteral("-enableRemoteControl");
        const QString url = QStringLiteral("qthelp://com.tarvobrek.ve-lin/doc/");
        QTest::newRow("German contents") << QStringLiteral("de") << QStringLiteral("index.html")
                                         << QStringList({QStringLiteral("-collectionFile"), german, remote});
        QTest::newRow("English contents") << QStringLiteral("en") << QStringLiteral("index.html")
                                          << QStringList({QStringLiteral("-collectionFile"), english, remote});
        // The page is given without a language folder; the expected address has pages/en/ put
        // before it and keeps the anchor #export. The two index.html rows expect no -showUrl at
        // all.
        QTest::newRow("English export") << QStringLiteral("en") << QStringLiteral("formats.html#export")
                                        << QStringList({QStringLiteral("-collectionFile"), english, remote,
                                                        QStringLiteral("-showUrl"),
                                                        url + QStringLiteral("pages/en/formats.html#export")});
    }

    void helpViewerGetsTheEnglishCollection()
    {
#ifdef VELIN_HELP_COLLECTION
        QFETCH(QString, language);
        QFETCH(QString, page);
        QFETCH(QStringList, arguments);
        writeStandIn();
        auto window = checkingWindow();
        // Logs of earlier tests and rows are still in the folder, so the new one is found as the
        // name that is missing from this list.
        const QStringList before = viewerLogs();
        Ve::language = language;
        // Owned by the window and deleted with it; it is never shown and only carries the help
        // page.
        auto *dialog = new QDialog(window.get());
        Ve::setContextHelp(dialog, page);
        Ve::helpShower()(dialog, Ve::contextHelp(dialog));
        // Set back before the first check that can leave the function, so a failing row doesn't
        // switch the following tests to English.
        Ve::language = QStringLiteral("de");
        QTRY_COMPARE(viewerLogs().size(), before.size() + 1);
        QString log;
        for (const QString &name : viewerLogs()) {
            if (!before.contains(name))
                log = m_Dir.filePath(name);
        }
        QTRY_COMPARE(lines(log), arguments);
        QFile::remove(standIn());
#else
        QSKIP("the help collection is not built here (no qhelpgenerator)");
#endif
    }

    // The program never deletes its window; closing it must still end the viewer.
    void closingTheWindowEndsTheViewer()
    {
        writeStandIn();
        auto window = checkingWindow();
        const int logs = viewerLogs().size();
        window->helpContext();
        const QList<QProcess *> started = window->findChildren<QProcess *>();
        QCOMPARE(started.size(), 1);
        // The log shows that the script has really run, so the process looked for after closing
        // did exist.
        QTRY_COMPARE(viewerLogs().size(), logs + 1);
        // Read before closing, because the process object is gone afterwards.
        const qint64 pid = started.at(0)->processId();
        QVERIFY(pid > 0);

        QVERIFY(window->close());
        // Closing wrote the settings; the other cases start from none.
        VeSettings().clear();
        QVERIFY(window->findChildren<QProcess *>().isEmpty());
        // The stand-in's process is gone, not only its object.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
        QFile::remove(standIn());
    }

    // Without the viewer F1 shows the guide in the program's own window, and its links lead on.
    void missingViewerShowsTheGuide()
    {
        // With no script beside the program, an empty PATH folder and an empty ViewerFolder, no
        // viewer can be found.
        QFile::remove(standIn());
        auto window = checkingWindow();
        window->show();
        // The key press goes to the native window, so that window has to be on the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        MessageBoxResponder boxes;
        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        QCoreApplication::processEvents();

        QVERIFY(boxes.boxes().isEmpty());
        auto *guide = window->findChild<VeHelpWindow *>();
        QVERIFY(guide);
        QTRY_VERIFY(guide->isVisible());
        QCOMPARE(guide->source().fileName(), QStringLiteral("index.html"));
        auto *browser = guide->findChild<QTextBrowser *>();
        QVERIFY(browser);
        // The browser has text only if the page was really loaded; the file name in source() alone
        // would not prove that.
        QVERIFY(!browser->toPlainText().isEmpty());
        guide->close();
    }

    void helpCollectionLiesInTheHelpFolder_data()
    {
        QTest::addColumn<QString>("collection");
        QTest::addColumn<QString>("start");
        QTest::newRow("German") << QStringLiteral("VE-LIN.qhc") << QStringLiteral("pages/index.html");
        QTest::newRow("English") << QStringLiteral("VE-LIN_en.qhc") << QStringLiteral("pages/en/index.html");
    }

    void helpCollectionLiesInTheHelpFolder()
    {
#ifdef VELIN_HELP_COLLECTION
        QFETCH(QString, collection);
        QFETCH(QString, start);
        QFile file(Ve::helpDir() + QLatin1Char('/') + collection);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        // The file starts with 15 characters and a zero byte. The length is given because the
        // literal would otherwise end at that zero.
        QCOMPARE(file.read(16), QByteArray("SQLite format 3\0", 16));
        // Both rows ask for the same .qch file: the two collections differ in their start page,
        // not in the help content beside them.
        QVERIFY(QFileInfo::exists(Ve::helpDir() + QStringLiteral("/ve-lin.qch")));
#ifdef VELIN_QT_HELP
        // The viewer opens on the start page and Home shows it: both name the contents page of
        // the collection's language, which the collection holds.
        QHelpEngineCore engine(file.fileName());
        QVERIFY(engine.setupData());
        // The help generator keeps the start page as the page shown first, Home as the default.
        for (const char *key : {"LastShownPages", "defaultHomepage"}) {
            const QUrl page(engine.customValue(QLatin1String(key)).toString());
            QVERIFY2(page.isValid() && page.scheme() == QLatin1String("qthelp"), key);
            // The slash and the folder in front tell the languages apart:
            // ".../pages/en/index.html" doesn't end with "/pages/index.html", so an English page
            // fails the German row.
            QVERIFY2(page.path().endsWith(QLatin1Char('/') + start), qPrintable(page.toString()));
            // The data is empty for a page the collection lacks, and the search for an html tag
            // then fails.
            const QByteArray html = engine.fileData(page);
            QVERIFY2(html.contains("<html") || html.contains("<HTML"), qPrintable(page.toString()));
        }
#endif
#else
        QSKIP("the help collection is not built here (no qhelpgenerator)");
#endif
    }

    void aboutBoxTexts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("heading");
        QTest::newRow("stand-alone") << 0 << QStringLiteral("<h1>VE-LIN<i> %1 (64 bit)</i></h1>Copyright © 2026 Tarvo Brek");
        QTest::newRow("worksheet editor")
            << 1 << QStringLiteral("<h2>VE-LIN<i> %1 (64 bit)</i></h2><p>Copyright © 2026 Tarvo Brek</p>");
    }

    void aboutBoxTexts()
    {
        QFETCH(int, mode);
        QFETCH(QString, heading);
        Ve::deploymentMode = mode;
        veApp->setApplicationVersionHint(QStringLiteral("-beta"));
        auto window = checkingWindow();

        QString title, text, informative;
        Qt::WindowModality modality = Qt::NonModal;
        bool hasIcon = false;
        QPointer<QMessageBox> shown;
        // Reads the box from inside the event loop while it is open, then closes it. The values
        // are copied out because the box is deleted later, and the lambda may use references since
        // the locals outlive the call.
        QTimer::singleShot(0, qApp, [&]() {
            const QList<QMessageBox *> boxes = window->findChildren<QMessageBox *>();
            // With no box or more than one, nothing is recorded, and the comparisons below fail on
            // the empty title and text.
            if (boxes.size() != 1)
                return;
            shown = boxes.at(0);
            title = shown->windowTitle();
            text = shown->text();
            informative = shown->informativeText();
            modality = shown->windowModality();
            hasIcon = !shown->iconPixmap().isNull();
            shown->done(QMessageBox::Ok);
        });
        window->helpAbout();
        // Taken back before the first comparison, so the "-beta" can't reach other tests if one
        // fails.
        veApp->setApplicationVersionHint(QString());
        QCoreApplication::processEvents();

        QCOMPARE(title, QStringLiteral("Über VE-LIN"));
        QCOMPARE(text, heading.arg(QStringLiteral("2.2.0-beta")));
        QCOMPARE(modality, Qt::WindowModal);
        QVERIFY(hasIcon);
        // The box has to be deleted after use, not only hidden; otherwise each call would leave
        // one more child in the window.
        QVERIFY(shown.isNull());
        const QStringList paragraphs = informative.split(QStringLiteral("</p>"), Qt::SkipEmptyParts);
        // Splitting at the closing tag gives five pieces. The last paragraph ends in </small>
        // without a closing </p>, and still counts as the fifth piece.
        QCOMPARE(paragraphs.size(), 5);
        QVERIFY(paragraphs.at(0).contains(QStringLiteral("EN ISO 10628")));
        QCOMPARE(paragraphs.at(1), QStringLiteral("<p>VE-LIN ist für folgende Betriebssysteme erhältlich:<br /> - "
                                                  "Microsoft Windows (XP SP2, Vista, 7)<br /> - Linux / X11<br /> - "
                                                  "Mac OS X v10.7"));
        QVERIFY(paragraphs.at(2).contains(QCoreApplication::organizationDomain()));
        // QT_VERSION_STR is a string literal that the compiler joins with its neighbours, so the
        // expected version is the one the test was built with.
        QVERIFY(paragraphs.at(3).startsWith(QStringLiteral("<p>Dieses Programm benutzt Qt Version " QT_VERSION_STR ".")));
        QVERIFY(paragraphs.at(4).startsWith(QStringLiteral("<p><small>Die Software und Ihre Dokumentation wird 'wie "
                                                           "sie ist' und ohne jede Gewährleistung")));
        QVERIFY(paragraphs.at(4).endsWith(QStringLiteral("Sicherheit Ihrer Daten übernommen werden.</small>")));
    }

    void firstStartAsksForTheAutomaticCheck_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        // Also the number of update dialogs and of requests that the answer must lead to: 1 for
        // yes, 0 for no.
        QTest::addColumn<int>("stored");
        QTest::newRow("yes") << QMessageBox::Yes << 1;
        QTest::newRow("no") << QMessageBox::No << 0;
    }

    void firstStartAsksForTheAutomaticCheck()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(int, stored);
        // -1 stands for a question not yet answered; the answer turns it into 1 or 0.
        Ve::updateAutoCheck = -1;
        // Same version as the installed one, so the check that follows a yes opens no second box.
        serveVersion("2.2.0");
        auto window = checkingWindow();

        // Created after the window, so it doesn't count a question that was answered while the
        // window was being built.
        MessageBoxResponder boxes({answer});
        window->autoCheckUpdate();

        QCOMPARE(boxes.boxes().size(), 1);
        const MessageBoxResponder::Box box = boxes.boxes().at(0);
        QCOMPARE(box.title, QStringLiteral("Auf Aktualisierung prüfen?"));
        QCOMPARE(box.text, QStringLiteral("VE-LIN kann beim Starten automatisch nach Updates suchen. Wenn Sie dies "
                                          "nicht erlauben, ist es trotzdem jederzeit möglich über das Menü Hilfe -> "
                                          "Auf Updates prüfen... manuell die Suche zu starten.\n\nMöchten Sie die "
                                          "automatische Suche aktivieren?"));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.defaultButton, QMessageBox::No);
        QCOMPARE(Ve::updateAutoCheck, stored);
        // Never checked before: a yes checks at once.
        QCOMPARE(updateDialogs(*window).size(), stored);
        if (stored)
            QTRY_VERIFY(!Ve::updateLastCheck.isNull());
        QCOMPARE(m_Server.requests().size(), stored);
        // Counted again now that the check is done, in case its result had brought up another box.
        QCOMPARE(boxes.boxes().size(), 1);
    }

    void automaticCheckRunsWhenDue_data()
    {
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<bool>("runs");
        // -1 leaves the null time that init() has set.
        QTest::newRow("never checked") << -1 << true;
        // The limit belongs to the due side: with an interval of 7, a check 7 days old runs again
        // and one 6 days old doesn't.
        QTest::newRow("7 of 7 days") << 7 << true;
        QTest::newRow("6 of 7 days") << 6 << false;
    }

    void automaticCheckRunsWhenDue()
    {
        QFETCH(int, daysAgo);
        QFETCH(bool, runs);
        if (daysAgo >= 0)
            Ve::updateLastCheck = QDateTime::currentDateTimeUtc().addDays(-daysAgo);
        serveVersion("2.2.0");
        auto window = checkingWindow();

        MessageBoxResponder boxes;
        window->autoCheckUpdate();
        // The hidden dialog exists as soon as the call returns, so its number can be compared
        // without waiting.
        QCOMPARE(updateDialogs(*window).size(), runs ? 1 : 0);
        if (runs) {
            // The hidden check completes without a word and records its time.
            QTRY_VERIFY(updateDialogs(*window).isEmpty());
            QVERIFY(qAbs(Ve::updateLastCheck.secsTo(QDateTime::currentDateTimeUtc())) < 60);
        }
        QCOMPARE(m_Server.requests().size(), runs ? 1 : 0);
        QVERIFY(boxes.boxes().isEmpty());
    }

    void manualCheckDuringAutomaticOneOnlyTellsSo()
    {
        // The hidden check's answer trickles in, so it is still running below.
        serveVersion("2.2.0", 300);
        auto window = checkingWindow();
        window->autoCheckUpdate();
        QCOMPARE(updateDialogs(*window).size(), 1);
        TaUpdateDialog *hidden = updateDialogs(*window).at(0);
        // The request starts after the call has returned; a manual check before that moment would
        // not meet a running one.
        QTRY_VERIFY(hidden->isRequestRunning());

        MessageBoxResponder boxes;
        window->helpCheckUpdate();

        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes().at(0).icon, QMessageBox::Information);
        QCOMPARE(boxes.boxes().at(0).text, ALREADY_RUNNING);
        // Still the same single dialog: the manual check neither replaced the hidden one nor added
        // its own.
        QCOMPARE(updateDialogs(*window), QList<TaUpdateDialog *>({hidden}));
        QVERIFY(!hidden->isVisible());
        // Waits for the first request to arrive. A second one would mean that the manual check had
        // asked the server too.
        QTRY_COMPARE(m_Server.requests().size(), 1);
        QVERIFY(qAbs(Ve::updateLastCheck.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    }

    void manualCheckReplacesTheAutomaticOne()
    {
        Ve::updateAutoCheck = -1;
        serveVersion("2.2.0");
        auto window = checkingWindow();

        QString title;
        inNextModal([&title](QWidget *modal) {
            if (auto *dialog = qobject_cast<TaUpdateDialog *>(modal))
                title = dialog->windowTitle();
        });
        window->helpCheckUpdate();
        QCOMPARE(title, QStringLiteral("VE-LIN aktualisieren"));
        QTRY_VERIFY(updateDialogs(*window).isEmpty());

        MessageBoxResponder boxes;
        // After a manual check the same window neither asks its question nor starts a check,
        // although the option is still -1. The question thus stays open for a later start.
        window->autoCheckUpdate();
        QVERIFY(boxes.boxes().isEmpty());
        QVERIFY(updateDialogs(*window).isEmpty());
        QCOMPARE(Ve::updateAutoCheck, -1);
    }

    void foundUpdateIsOffered_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("no") << QMessageBox::No;
        QTest::newRow("yes") << QMessageBox::Yes;
    }

    void foundUpdateIsOffered()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        serveVersion("2.3.0");
        auto window = checkingWindow();

        bool dialogShown = false;
        MessageBoxResponder boxes({answer});
        if (answer == QMessageBox::Yes) {
            // Yes shows the hidden dialog for the download.
            QTimer *watch = new QTimer(window.get());
            connect(watch, &QTimer::timeout, window.get(), [&dialogShown, watch]() {
                // The question box is modal as well; the cast passes over it and catches only the
                // update dialog.
                if (auto *dialog = qobject_cast<TaUpdateDialog *>(QApplication::activeModalWidget())) {
                    dialogShown = true;
                    dialog->reject();
                    watch->stop();
                }
            });
            watch->start(20);
        }
        window->autoCheckUpdate();
        QTRY_COMPARE(boxes.boxes().size(), 1);
        // Whatever the answer, the dialog must be deleted in the end, or a later check would find
        // it still there.
        QTRY_VERIFY(updateDialogs(*window).isEmpty());

        const MessageBoxResponder::Box box = boxes.boxes().at(0);
        QCOMPARE(box.title, QStringLiteral("VE-LIN aktualisieren"));
        QCOMPARE(box.text, QStringLiteral("<p>Es ist eine neue Version von VE-LIN verfügbar:</p>Installierte Version: "
                                          "<b>2.2.0</b><br />Verfügbare Version: <b>2.3.0</b><p>Möchten Sie die neue "
                                          "Version jetzt herunterladen?</p>"));
        QCOMPARE(box.defaultButton, QMessageBox::No);
        QCOMPARE(dialogShown, answer == QMessageBox::Yes);
        QVERIFY(qAbs(Ve::updateLastCheck.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    }

    void failedAutomaticCheckLeavesTheWayFree()
    {
        writeInstallation(QStringLiteral("/missing.php"));
        auto window = checkingWindow();
        MessageBoxResponder boxes;
        window->autoCheckUpdate();
        QTRY_VERIFY(updateDialogs(*window).isEmpty());
        QVERIFY(boxes.boxes().isEmpty());
        // Not completed: the next start tries again.
        QVERIFY(Ve::updateLastCheck.isNull());

        // A manual check now runs instead of being told to wait.
        bool opened = false;
        inNextModal([&opened](QWidget *modal) { opened = qobject_cast<TaUpdateDialog *>(modal) != nullptr; });
        window->helpCheckUpdate();
        QVERIFY(opened);
        QVERIFY(boxes.boxes().isEmpty());
    }

    void acceptedOptionsSetTheRecoveryTimer()
    {
        auto window = checkingWindow();
        const auto backupTimers = [&window]() {
            QList<int> intervals;
            // Lists the timers that belong to the window object itself; timers of its children are
            // not included.
            for (const auto &timer : QAbstractEventDispatcher::instance()->registeredTimers(window.get())) {
                // The toolkit runs long coarse timers as very coarse ones.
                if (timer.timerType != Qt::PreciseTimer && timer.interval >= 60000)
                    intervals << timer.interval;
            }
            return intervals;
        };
        // Both options are global and init() doesn't reset them, so the test puts them back at its
        // end.
        const bool backup = Ve::autoBackup;
        const int minutes = Ve::autoBackupInterval;
        // The dialog accepts only folders that exist.
        const QString folder = m_Dir.path();
        const auto accept = [folder](QWidget *dialog) {
            for (const char *name : {"workspaceDirEdit", "libraryDirEdit", "templateDirEdit", "demoDirEdit"})
                dialog->findChild<QLineEdit *>(QLatin1String(name))->setText(folder);
            static_cast<QDialog *>(dialog)->accept();
        };

        Ve::autoBackup = true;
        Ve::autoBackupInterval = 10;
        inNextModal(accept);
        window->extrasOptions();
        QCOMPARE(backupTimers(), QList<int>({600000}));

        // Accepted again, the new timer replaces the old one.
        Ve::autoBackupInterval = 5;
        inNextModal(accept);
        window->extrasOptions();
        QCOMPARE(backupTimers(), QList<int>({300000}));

        // Cancelled, nothing changes.
        Ve::autoBackup = false;
        inNextModal([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
        window->extrasOptions();
        QCOMPARE(backupTimers(), QList<int>({300000}));

        inNextModal(accept);
        window->extrasOptions();
        QVERIFY(backupTimers().isEmpty());
        Ve::autoBackup = backup;
        Ve::autoBackupInterval = minutes;
        // The accepted dialogs were given m_Dir for these folders; clearing them keeps later code
        // from using a temporary folder.
        Ve::customWorkspaceDir.clear();
        Ve::customLibraryDir.clear();
        Ve::customTemplateDir.clear();
        Ve::customDemoDir.clear();
    }
};

int main(int argc, char **argv)
{
    // Built before the test object because the slots use veApp. Locals are destroyed in reverse
    // order, so the server inside the test goes before the application does.
    VeApplication app(argc, argv);
    TestHelpUpdate test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_helpupdate.moc"
