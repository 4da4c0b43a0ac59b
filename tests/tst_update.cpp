/*
 * Runs TaUpdateDialog against an HTTP server on the loopback interface and checks its texts,
 * buttons, signals, requests and files. A typical test stores canned responses, builds a dialog,
 * runs the check, perhaps starts a download, and waits in the event loop until no request is
 * running. Folder choice, message boxes and opened addresses go to hooks that record the call and
 * answer from member variables, so no test waits for a user. These members and the server are
 * shared; init() resets them before every test row. The settings file and application version are
 * put in place before the dialog is built.
 */
#include "LoopbackHttpServer.h"
#include "widgets/TaUpdateDialog.h"
#include "TestEnvironment.h"
#include "app/VeSettingsVariables.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QNetworkProxy>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// Used in the served path, in the reply's filename element and as the expected name on disk, so
// the three cannot drift apart.
const char downloadName[] = "VE-LIN-3.0.0.tar.gz";

// Gives lower-case digits, as toHex() does; the row for an upper-case checksum converts the result
// itself.
QByteArray md5Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

// The bytes depend only on the index, so two calls with one size give equal data and a checksum
// can be computed from a separate call. The values start 7, 138, 18 (269 - 251) and repeat after
// 251 bytes. A block of 8192 bytes is no multiple of 251, so lost or swapped blocks change the
// content. The product stays within int up to about 16 million bytes; the largest payload here is
// 2 MiB.
QByteArray payload(int size)
{
    // Skipping the zero fill is fine because the loop writes every byte before the array is read.
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 131 + 7) % 251);
    return data;
}

// The visible text of a rich-text label.
QString plainText(const QLabel *label)
{
    // The document parses the markup and resolves entities, so a test compares what a user reads.
    // Escaped markup comes out as literal angle brackets, while real markup vanishes.
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Every file below the test's HOME and XDG folders, with its size and time of change.
QStringList userFiles()
{
    QStringList files;
    // The list holds the home folder and the XDG folders separately, since the latter need not lie
    // below the former.
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString root = qEnvironmentVariable(variable);
        // An unset variable must be skipped: an empty root would make the iterator walk the
        // current directory.
        if (root.isEmpty())
            continue;
        // Hidden is needed to see dot files and to descend into dot folders, where settings and
        // caches usually live.
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            // Path, size and time in one string make a plain list comparison notice a new, a
            // removed and a rewritten file alike.
            files << QStringLiteral("%1 %2 %3").arg(info.absoluteFilePath()).arg(info.size())
                         .arg(info.lastModified().toMSecsSinceEpoch());
        }
    }
    // The file system promises no order, so two snapshots are comparable only once sorted.
    files.sort();
    // When an XDG folder lies below HOME, the same file is found by both walks.
    files.removeDuplicates();
    return files;
}

QByteArray fileContent(const QString &path)
{
    // A file that cannot be opened gives the same empty array as an empty one. The callers compare
    // with data that is not empty, so a missing file still fails them.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Speaks TLS with a self-signed certificate that no client trusts.
class UntrustedTlsServer : public QTcpServer
{
public:
    // Has to succeed before the server listens, because incomingConnection() hands the stored
    // certificate and key to the socket. Returns false for an unreadable file as well as for
    // content that does not parse.
    bool load()
    {
        QFile cert(QStringLiteral(VELIN_TEST_DATA "/untrusted-cert.pem"));
        QFile key(QStringLiteral(VELIN_TEST_DATA "/untrusted-key.pem"));
        if (!cert.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
            return false;
        m_certificate = QSslCertificate(cert.readAll());
        // The algorithm is passed explicitly, so the key file has to hold an RSA key; another kind
        // leaves the key null and load() fails.
        m_key = QSslKey(key.readAll(), QSsl::Rsa);
        return !m_certificate.isNull() && !m_key.isNull();
    }
    // Counts connections on which encryption was started, not handshakes that were completed. A
    // client that rejects the certificate therefore still counts.
    int handshakes = 0;

protected:
    // Takes over the raw descriptor in place of the base class, so these connections do not show
    // up as pending ones. The socket belongs to the server until it disconnects.
    void incomingConnection(qintptr handle) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(handle)) {
            delete socket;
            return;
        }
        ++handshakes;
        // Certificate and key must be in place before startServerEncryption(), which presents them
        // to the client.
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        // Runs only when the handshake completes. A client that accepted the certificate would
        // then get a well-formed reply with version 9.0.0, and the test would find a version in
        // the dialog's reply.
        connect(socket, &QSslSocket::encrypted, socket, [socket] {
            const QByteArray body = "<velin><version>9.0.0</version></velin>";
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                          + "\r\nConnection: close\r\n\r\n" + body);
            // Closes only after the pending bytes have been written, so the response is not cut
            // short.
            socket->disconnectFromHost();
        });
        // Frees the socket as soon as the connection ends instead of keeping it until its parent,
        // the server, is destroyed.
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
};

}

// Qt Test runs each private slot as a test, taking its rows from the slot of the same name with
// _data appended. The helpers above the slots prepare replies and find widgets. A failing QVERIFY
// or QCOMPARE only returns from the function it stands in, so a helper that fails does not stop
// its caller by itself.
class TestUpdate : public QObject
{
    Q_OBJECT

public slots:
    // Stands in for the desktop: folders and web pages are recorded, not opened.
    void openedUrl(const QUrl &url) { m_openedUrls.append(url); }

private:
    // Started once for the whole run, so the base address stays the same while responses and the
    // request log change from test to test.
    LoopbackHttpServer m_server;
    // Holds install.ini, which useCheckUrl() rewrites; it lives as long as the test object because
    // the environment variable keeps pointing into it.
    QTemporaryDir m_settingsDir;
    // The download folder of the current test. Assigning a new one in init() deletes the previous
    // folder with its contents.
    std::unique_ptr<QTemporaryDir> m_folder;
    // What the folder hook returns; empty stands for a cancelled choice. target() and
    // folderEntries() read it too, so a test that changes it for one call has to restore it before
    // using them.
    QString m_chosenFolder;
    int m_chooserCalls = 0;
    QString m_chooserTitle;
    // One recorded message box. The format is kept because some boxes must show their text as
    // plain text while others use markup.
    struct Box {
        QString title;
        QString text;
        Qt::TextFormat format;
    };
    QList<Box> m_boxes;
    // The answer to any box shown; the hook does not look at which buttons were offered.
    QMessageBox::StandardButton m_boxAnswer = QMessageBox::Yes;
    QList<QUrl> m_openedUrls;

    // Writes a complete install.ini and points the dialog at it through the environment. The tests
    // call it before makeDialog(), so that the new dialog finds these values.
    void useCheckUrl(const QString &url, const QString &os = QStringLiteral("linux"))
    {
        const QString path = m_settingsDir.filePath(QStringLiteral("install.ini"));
        QFile file(path);
        // Truncate discards the longer remainder of an earlier address, which would otherwise
        // trail behind a shorter one.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Update]\nCheckUrl=\"" + url.toUtf8() + "\"\nOperatingSystem=" + os.toUtf8()
                   + "\nArchitecture=x64\n");
        // Closing flushes the buffer, so whoever reads the path next sees the whole file.
        file.close();
        qputenv("VELIN_INSTALL_SETTINGS", QFile::encodeName(path));
    }

    // The place markers stay in the address for the dialog to fill. With x64, linux and version
    // 2.2.0 the request becomes /index.php?arch=x64&os=linux&mv=2.
    QString checkUrl() const { return m_server.baseUrl() + QStringLiteral("/index.php?arch=%1&os=%2&mv=%3"); }
    // The closing slash matters: the dialog joins this address and the file name without adding a
    // separator.
    QString downloadFolderUrl() const { return m_server.baseUrl() + QStringLiteral("/dl/"); }

    // Registered under the path without the query, so one response answers any combination of
    // architecture, system and version.
    void serveCheck(const QByteArray &body, int status = 200)
    {
        LoopbackHttpServer::Response response;
        response.status = status;
        response.contentType = "text/xml";
        response.body = body;
        m_server.setResponse(QStringLiteral("/index.php"), response);
    }

    // A reply in the server's usual form: a root "velin" with a "global" container.
    static QByteArray reply(const QByteArray &version, const QByteArray &extra = QByteArray())
    {
        // Both arguments are inserted as they are. Text with markup characters has to be escaped
        // by the caller, and extra must be made of complete elements.
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<velin><global><version>" + version + "</version>" + extra
            + "</global></velin>\n";
    }

    // Offers 3.0.0, which is above the 2.2.0 set in init(), so the download button becomes usable.
    // The argument is a whole checksum element, or empty to leave the checksum out.
    QByteArray downloadReply(const QByteArray &checksumElement) const
    {
        return reply("3.0.0", "<downloadURL>" + downloadFolderUrl().toUtf8() + "</downloadURL><filename>"
                                  + QByteArray(downloadName) + "</filename>" + checksumElement);
    }

    // A chunk size with an interval in milliseconds spreads the body over time, which gives a test
    // the chance to act or to time out while data is still arriving.
    void serveDownload(const QByteArray &data, int chunkSize = 0, int intervalMs = 0)
    {
        LoopbackHttpServer::Response response;
        response.body = data;
        response.chunkSize = chunkSize;
        response.chunkIntervalMs = intervalMs;
        m_server.setResponse(QStringLiteral("/dl/") + QLatin1String(downloadName), response);
    }

    // The owner pointer destroys the dialog even when a failing check returns early from the test,
    // and lets a test delete it at a chosen moment with reset().
    std::unique_ptr<TaUpdateDialog> makeDialog() { return std::make_unique<TaUpdateDialog>(nullptr); }

    // True means only that the request has ended within ten seconds, whether it succeeded or not;
    // isCheckDone() tells the two apart. A check that is refused at once also returns true.
    static bool runCheck(TaUpdateDialog &dialog)
    {
        dialog.startCheck();
        // Waiting this way keeps the event loop running, without which neither the server nor the
        // dialog in this same thread could make progress.
        return QTest::qWaitFor([&] { return !dialog.isRequestRunning(); }, 10000);
    }

    // Searches by object name and type and gives null if nothing fits. The callers use the result
    // directly, so the object names of the widgets are part of what these tests depend on.
    template <typename T>
    static T *child(TaUpdateDialog &dialog, const char *name)
    {
        return dialog.findChild<T *>(QLatin1String(name));
    }
    static QLabel *label(TaUpdateDialog &dialog, const char *name) { return child<QLabel>(dialog, name); }
    static QPushButton *button(TaUpdateDialog &dialog, const char *name) { return child<QPushButton>(dialog, name); }

    // Computed on each call, so it follows a change of m_chosenFolder.
    QString target() const { return QDir(m_chosenFolder).filePath(QLatin1String(downloadName)); }
    // Hidden files are included so that a leftover temporary file with a dot name is noticed.
    // Folders are not listed, which replacingFailsCleanly() relies on.
    QStringList folderEntries() const
    {
        return QDir(m_chosenFolder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase()
    {
        TestEnvironment::init();
        // Keeps loopback requests from being sent to a proxy configured on the machine.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // The name appears in the expected window texts, so it must be set before a dialog is
        // built.
        QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
        Ve::language = QStringLiteral("de");
        QVERIFY(m_settingsDir.isValid());
        QVERIFY(m_server.start(300000));
        // Handlers are registered per scheme and called by name, so openedUrl has to remain an
        // invokable slot that takes one QUrl. Addresses with another scheme would not be recorded.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openedUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openedUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openedUrl");

        // The hook is static and stays in force for all dialogs. It reads m_chosenFolder at the
        // moment of the call, so a test can change the answer between the check and the download.
        TaUpdateDialog::setFolderChooser([this](QWidget *, const QString &title, const QString &) {
            ++m_chooserCalls;
            m_chooserTitle = title;
            return m_chosenFolder;
        });
        // Answers immediately instead of blocking in a modal box, so the code after the question
        // has already run when downloadFile() returns.
        TaUpdateDialog::setWarningBox([this](QWidget *, const QString &title, const QString &text,
                                             Qt::TextFormat format, QMessageBox::StandardButtons,
                                             QMessageBox::StandardButton) {
            m_boxes.append({title, text, format});
            return m_boxAnswer;
        });
    }

    // The hooks and URL handlers refer to this object, so they have to be removed before it is
    // destroyed.
    void cleanupTestCase()
    {
        TaUpdateDialog::setFolderChooser(nullptr);
        TaUpdateDialog::setWarningBox(nullptr);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        m_server.stop();
        QVERIFY(!m_server.isListening());
        qunsetenv("VELIN_INSTALL_SETTINGS");
    }

    // Runs before every row of every test, so a row may change any of this state without cleaning
    // up, even when it ends early on a failure.
    void init()
    {
        // The time-outs are static and outlive the dialog; without this the short limits of one
        // test would apply to the next.
        TaUpdateDialog::setTimeouts(0, 0);
        // The installed version that the expected results start from: 2.2.1 or 3.0.0 counts as
        // newer, 2.1.0 as older.
        QCoreApplication::setApplicationVersion(QStringLiteral("2.2.0"));
        Ve::language = QStringLiteral("de");
        useCheckUrl(checkUrl());
        // With no responses registered the server answers 404, so a test gets only what it serves
        // itself.
        m_server.clearResponses();
        m_server.clearRequests();
        // A fresh, empty folder per row lets the tests compare its whole content with a short
        // expected list.
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_chosenFolder = m_folder->path();
        m_chooserCalls = 0;
        m_chooserTitle.clear();
        m_boxes.clear();
        m_boxAnswer = QMessageBox::Yes;
        m_openedUrls.clear();
    }

    // --- Version comparison ------------------------------------------------------------------

    void versionComparison_data()
    {
        // The result is true when the second version is the newer one. A count above 0 limits the
        // comparison to that many leading parts, as the two rows with count 1 show.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("greater");
        QTest::newRow("patch newer") << "2.2.0" << "2.2.1" << 0 << true;
        QTest::newRow("patch older") << "2.2.1" << "2.2.0" << 0 << false;
        QTest::newRow("equal") << "2.2.0" << "2.2.0" << 0 << false;
        // Compared as text, 2.10.0 would sort before 2.9.0, because the character 1 comes before
        // 9.
        QTest::newRow("numbers, not text") << "2.9.0" << "2.10.0" << 0 << true;
        QTest::newRow("first padded") << "2.2" << "2.2.1" << 0 << true;
        QTest::newRow("two parts apart") << "2.2" << "2.2.0.1" << 0 << false;
        QTest::newRow("second padded") << "2.2.1" << "2.2" << 0 << false;
        // Only 2 and 3 are compared here; in the next row both sides reduce to 2, so 2.3.0 is not
        // newer.
        QTest::newRow("count 1, major newer") << "2.2.0" << "3.0.0" << 1 << true;
        QTest::newRow("count 1, minor only") << "2.2.0" << "2.3.0" << 1 << false;
        // Were the empty part read as 0, the first version would be 2.0.2 and the second would
        // count as newer.
        QTest::newRow("empty parts dropped") << "2..2" << "2.2" << 0 << false;
        QTest::newRow("both empty") << "" << "" << 0 << false;
        QTest::newRow("first empty, padded to 0") << "" << "3" << 0 << true;
        // A part that is no number counts as 0, so 2.2.x equals 2.2.0 on either side of the
        // comparison.
        QTest::newRow("x counts as 0, second") << "2.2.0" << "2.2.x" << 0 << false;
        QTest::newRow("x counts as 0, first") << "2.2.x" << "2.2.1" << 0 << true;
        QTest::newRow("major versions") << "2" << "10" << 0 << true;
    }

    void versionComparison()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, count);
        QFETCH(bool, greater);
        QCOMPARE(TaUpdateDialog::isVersionGreater(first, second, count), greater);
    }

    void addressRules_data()
    {
        // Two separate rules: secure accepts https and, for this machine only, plain http; web
        // accepts http and https in general. Both demand a host.
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("secure");
        QTest::addColumn<bool>("web");
        QTest::newRow("https") << "https://update.example.com/index.php" << true << true;
        QTest::newRow("http remote") << "http://update.example.com/index.php" << false << true;
        QTest::newRow("http loopback v4") << "http://127.0.0.1:8080/x" << true << true;
        QTest::newRow("http loopback name") << "http://localhost/x" << true << true;
        QTest::newRow("http loopback v6") << "http://[::1]:81/x" << true << true;
        // The host is a name that merely begins like the loopback address, so a comparison of the
        // first characters would wrongly let it pass.
        QTest::newRow("http lookalike") << "http://127.0.0.1.example.com/x" << false << true;
        // The exception for the loopback host applies to http alone and does not extend to other
        // schemes.
        QTest::newRow("ftp loopback") << "ftp://127.0.0.1/x" << false << false;
        QTest::newRow("file") << "file:///etc/passwd" << false << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false << false;
        // The scheme by itself is not enough: with three slashes the host is empty, and both rules
        // say no.
        QTest::newRow("no host") << "https:///x" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }

    void addressRules()
    {
        QFETCH(QString, url);
        QFETCH(bool, secure);
        QFETCH(bool, web);
        const QUrl parsed(url, QUrl::TolerantMode);
        QCOMPARE(TaUpdateDialog::isSecureAddress(parsed), secure);
        QCOMPARE(TaUpdateDialog::isWebAddress(parsed), web);
    }

    // --- Flattening ----------------------------------------------------------------------------

    void flattening_data()
    {
        // The system decides which element besides global is opened as a container. The expected
        // table is flat: the containers' own names do not appear in the keys.
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("table");   // sorted "key=text"

        // The label is read twice. The one in the mac container comes later and replaces 3.0 with
        // 3.0 mac, while the version from global stays.
        QTest::newRow("containers, later replaces earlier")
            << "mac"
            << "<velin><global><version>3.0.0</version><label>3.0</label></global>"
               "<mac><label>3.0 mac</label><filename>a.dmg</filename></mac></velin>"
            << QStringList{"filename=a.dmg", "label=3.0 mac", "version=3.0.0"};
        QTest::newRow("own system's container")
            << "linux"
            << "<velin><global><filename>a</filename></global><linux><filename>a.tar.gz</filename></linux></velin>"
            << QStringList{"filename=a.tar.gz"};
        // On linux the mac element is an ordinary entry with empty text. Its child element ends
        // the reading, so the linux container behind it is not reached and only the version read
        // before it survives.
        QTest::newRow("other system's container is a leaf and stops the reading")
            << "linux"
            << "<velin><version>3.0.0</version><mac><filename>a.dmg</filename></mac>"
               "<linux><filename>a.tar.gz</filename></linux></velin>"
            << QStringList{"mac=", "version=3.0.0"};
        QTest::newRow("other root is a leaf")
            << "linux" << "<update><version>3.0.0</version></update>" << QStringList{"update="};
        // Container names match in any letter case, and the shortened name glob is opened like
        // global.
        QTest::newRow("letter case and part names")
            << "linux"
            << "<VELIN><Global><version>3.0.0</version></Global><LINUX><label>L</label></LINUX>"
               "<glob><checksum>ab</checksum></glob></VELIN>"
            << QStringList{"checksum=ab", "label=L", "version=3.0.0"};
        // Children and attributes of these elements become keys with a dot, such as changelog.de
        // and announcement.force, so one flat table holds the address for each language.
        QTest::newRow("language entries")
            << "linux"
            << "<velin><global><changelog><de>https://x/de.html</de><en>https://x/en.html</en></changelog>"
               "<alternativeDownloadURL><de>https://x/alt</de></alternativeDownloadURL>"
               "<announcement force=\"1\"><de>https://x/news.html</de></announcement></global></velin>"
            << QStringList{"alternativeDownloadURL.de=https://x/alt", "announcement.de=https://x/news.html",
                           "announcement.force=1", "changelog.de=https://x/de.html", "changelog.en=https://x/en.html"};
        // The comment and the processing instruction drop out and the pieces around them are
        // joined: " 2.3 & " + "Beta" + " ". Blanks at both ends stay, and so does the letter case
        // of the key latestVersion.
        QTest::newRow("text not trimmed, entities, comments")
            << "linux"
            << "<velin><label> 2.3 &amp; <!-- c -->Beta<?pi x?> </label><latestVersion>2.5.0</latestVersion></velin>"
            << QStringList{"label= 2.3 & Beta ", "latestVersion=2.5.0"};
        // The text before the child element, ab, is kept. The d behind it and the filename element
        // are lost because reading ends at the child.
        QTest::newRow("leaf with a child stops the reading")
            << "linux"
            << "<velin><version>3.0.0</version><label>ab<b>c</b>d</label><filename>f</filename></velin>"
            << QStringList{"label=ab", "version=3.0.0"};
        // The end tag that does not match is a parse error. The entries up to that point stay in
        // the table, including the unfinished oops with empty text.
        QTest::newRow("error after version keeps what was read")
            << "linux" << "<velin><version>3.0.0</version><oops></velin>" << QStringList{"oops=", "version=3.0.0"};
        // The document breaks off before the end tag, and the text 3.0 read so far is not taken
        // over; the key stays with an empty value.
        QTest::newRow("premature end inside a leaf") << "linux" << "<velin><version>3.0" << QStringList{"version="};
        QTest::newRow("not XML") << "linux" << "Service temporarily unavailable" << QStringList{};
        // The text reaches readXml() already decoded. Applying the declared encoding again would
        // garble the umlaut and the sharp s.
        QTest::newRow("encoding declaration has no effect")
            << "linux" << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><velin><label>Größer</label></velin>"
            << QStringList{"label=Größer"};
        QTest::newRow("unknown leaves kept") << "linux" << "<velin><whatever>1</whatever></velin>"
                                             << QStringList{"whatever=1"};
    }

    void flattening()
    {
        QFETCH(QString, os);
        QFETCH(QString, xml);
        QFETCH(QStringList, table);
        // Each row rewrites the settings with its own system before the dialog is built.
        useCheckUrl(checkUrl(), os);
        auto dialog = makeDialog();
        // Feeds the parser directly, without a request, so a failure here points at the parsing
        // and not at the network.
        dialog->readXml(xml);
        QStringList got;
        for (auto it = dialog->reply().constBegin(); it != dialog->reply().constEnd(); ++it)
            got.append(it.key() + QLatin1Char('=') + it.value());
        // Sorting makes the comparison independent of the order in which the container is walked.
        got.sort();
        QCOMPARE(got, table);
    }

    // readXml() merges into the existing table. Emptying it is left to the start of a check, as
    // checkFailures() shows.
    void readXmlAdds()
    {
        auto dialog = makeDialog();
        dialog->readXml(QStringLiteral("<velin><version>3.0.0</version></velin>"));
        dialog->readXml(QStringLiteral("<velin><label>x</label></velin>"));
        QCOMPARE(dialog->reply().size(), 2);
    }

    // --- The request -------------------------------------------------------------------------

    void query_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("target");
        // The last parameter carries the part of the installed version before the first dot: 2 for
        // 2.2.0, both digits for 10, and nothing for .5.
        QTest::newRow("2.2.0") << "2.2.0" << "/index.php?arch=x64&os=linux&mv=2";
        QTest::newRow("10") << "10" << "/index.php?arch=x64&os=linux&mv=10";
        QTest::newRow("leading dot") << ".5" << "/index.php?arch=x64&os=linux&mv=";
    }

    void query()
    {
        QFETCH(QString, version);
        QFETCH(QString, target);
        // Overrides the version from init() for this row only, and does so before the dialog is
        // built.
        QCoreApplication::setApplicationVersion(version);
        serveCheck(reply("3.0.0"));
        auto dialog = makeDialog();
        QVERIFY(runCheck(*dialog));
        // Comparing the whole list also proves that a check sends exactly one request.
        QCOMPARE(m_server.requests(), QStringList{target});
    }

    void insecureCheckAddressRefused_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("http remote") << "http://update.example.com/index.php?arch=%1&os=%2&mv=%3";
        QTest::newRow("file") << "file:///tmp/index.php?arch=%1&os=%2&mv=%3";
    }

    void insecureCheckAddressRefused()
    {
        QFETCH(QString, url);
        useCheckUrl(url);
        auto dialog = makeDialog();
        // The signal must stay away entirely: sending it with false would report that the check
        // ran and found nothing newer.
        QSignalSpy available(dialog.get(), &TaUpdateDialog::updateAvailable);
        // The refusal happens inside this call, so there is nothing to wait for and the state is
        // checked directly.
        dialog->startCheck();
        QVERIFY(!dialog->isRequestRunning());
        QVERIFY(plainText(label(*dialog, "statusLabel"))
                    .startsWith(QStringLiteral("Bei der Suche nach Aktualisierungen ist ein Fehler aufgetreten (")));
        QVERIFY(label(*dialog, "statusLabel")->text().contains(QStringLiteral("https")));
        // The dialog has to be back in its idle state, with another check possible and the cancel
        // button meaning close.
        QVERIFY(button(*dialog, "checkButton")->isEnabled());
        QCOMPARE(button(*dialog, "cancelButton")->text(), QStringLiteral("Schließen"));
        QVERIFY(!dialog->isCheckDone());
        QCOMPARE(available.count(), 0);
    }

    void untrustedCertificateRefused()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS support in this build");
        UntrustedTlsServer server;
        QVERIFY(server.load());
        // Port 0 lets the system pick a free port, which the address below then asks for.
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        // Joined with + and not with arg(), because arg() would fill the place markers that the
        // dialog still needs.
        useCheckUrl(QStringLiteral("https://127.0.0.1:") + QString::number(server.serverPort())
                    + QStringLiteral("/index.php?arch=%1&os=%2&mv=%3"));
        auto dialog = makeDialog();
        QSignalSpy available(dialog.get(), &TaUpdateDialog::updateAvailable);
        QVERIFY(runCheck(*dialog));
        server.close();
        // One connection shows that the request did reach the TLS server and was not repeated
        // after the rejection.
        QCOMPARE(server.handshakes, 1);
        QVERIFY(!dialog->isCheckDone());
        // Proves that the 9.0.0 document, which is sent after a completed handshake, did not get
        // into the dialog.
        QVERIFY(!dialog->reply().contains(QStringLiteral("version")));
        QVERIFY(plainText(label(*dialog, "statusLabel"))
                    .startsWith(QStringLiteral("Bei der Suche nach Aktualisierungen ist ein Fehler aufgetreten (")));
        QCOMPARE(available.count(), 0);
    }

    // --- Dialog states -----------------------------------------------------------------------

    void freshDialog()
    {
        // The dialog is never shown in this test, so it sees the state that the constructor
        // leaves.
        auto dialog = makeDialog();
        QCOMPARE(dialog->objectName(), QStringLiteral("TaUpdateDialog"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Software-Updates"));
        // Fixed at the form's size, or wider where its texts need more room.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        // expandedTo() takes the larger value per side, so equality means at least 384 wide and at
        // least 284 high. The next line pins the height exactly; only the width may grow.
        QCOMPARE(dialog->minimumSize().expandedTo(QSize(384, 284)), dialog->minimumSize());
        QVERIFY(dialog->minimumSize().height() == 284);
        QCOMPARE(label(*dialog, "infoLabel")->text(), QStringLiteral("Warte auf Aktualiserungssuche..."));
        // The architecture in brackets comes from the settings file that useCheckUrl() wrote.
        QCOMPARE(label(*dialog, "installedVersionLabel")->text(), QStringLiteral("2.2.0 (x64)"));
        QCOMPARE(label(*dialog, "installedVersionTextLabel")->text(), QStringLiteral("Installierte Version:"));
        QCOMPARE(label(*dialog, "newVersionTextLabel")->text(), QStringLiteral("Verfügbare Version:"));
        QCOMPARE(plainText(label(*dialog, "statusLabel")),
                 QStringLiteral("Klicken Sie 'Prüfen', um die Suche nach Aktualisierungen für VE-LIN zu starten."));
        QCOMPARE(label(*dialog, "statusLabel")->margin(), 6);
        // isHidden() reports an explicit hide, while isVisible() would be false for any child of a
        // dialog that is not shown.
        QVERIFY(!label(*dialog, "statusLabel")->isHidden());
        QVERIFY(button(*dialog, "checkButton")->isEnabled());
        QCOMPARE(button(*dialog, "checkButton")->text(), QStringLiteral("Prüfen"));
        QVERIFY(!button(*dialog, "downloadButton")->isEnabled());
        QCOMPARE(button(*dialog, "downloadButton")->text(), QStringLiteral(" Herunterladen "));
        QVERIFY(button(*dialog, "downloadButton")->isDefault());
        QCOMPARE(button(*dialog, "cancelButton")->text(), QStringLiteral("Schließen"));
        QVERIFY(button(*dialog, "openButton")->isHidden());
        QVERIFY(button(*dialog, "changelogButton")->isHidden());
        QVERIFY(button(*dialog, "newsButton")->isHidden());
        QVERIFY(child<QProgressBar>(*dialog, "progressBar")->isHidden());
        QVERIFY(label(*dialog, "sizeLabel")->isHidden());
        // The dash stands for no version while there is no check result.
        QCOMPARE(dialog->updateVersion(), QStringLiteral("-"));
    }

    void checkResult_data()
    {
        // The columns follow what one reply changes in the dialog. In the rows with a
        // latestVersion the news button appears when that value is below the reply's version:
        // 2.5.0 under 3.0.0 and 1.0 under 2.1.0, but not 3.1.0 over 3.0.0.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("newVersion");
        QTest::addColumn<bool>("changelog");
        QTest::addColumn<bool>("news");
        QTest::addColumn<QString>("versionText");

        const QByteArray changelogDe = "<changelog><de>https://x/de.html</de></changelog>";
        // Only an entry in the language in use brings up the change log button, so this one alone
        // must leave it hidden.
        const QByteArray changelogEn = "<changelog><en>https://x/en.html</en></changelog>";
        QTest::newRow("newer, change log de, news")
            << reply("3.0.0", changelogDe + "<latestVersion>2.5.0</latestVersion>") << true
            << "Eine neue Version von VE-LIN ist verfügbar." << "3.0.0 (x64)" << true << true << "3.0.0";
        QTest::newRow("newer, change log en only, no news")
            << reply("3.0.0", changelogEn + "<latestVersion>3.1.0</latestVersion>") << true
            << "Eine neue Version von VE-LIN ist verfügbar." << "3.0.0 (x64)" << false << false << "3.0.0";
        // The label replaces the number in updateVersion() only; the field for the new version
        // keeps showing 2.3.0 with the architecture.
        QTest::newRow("newer with label")
            << reply("2.3.0", "<label>2.3 Beta</label>") << true << "Eine neue Version von VE-LIN ist verfügbar."
            << "2.3.0 (x64)" << false << false << "2.3 Beta";
        // The reply has a change log in the right language, yet the button stays hidden because no
        // newer version is offered.
        QTest::newRow("same version")
            << reply("2.2.0", changelogDe) << false << "Ihre Version von VE-LIN ist auf dem aktuellsten Stand."
            << "-" << false << false << "2.2.0";
        QTest::newRow("older, news by rule")
            << reply("2.1.0", "<latestVersion>1.0</latestVersion>") << false
            << "Ihre Version von VE-LIN ist auf dem aktuellsten Stand." << "-" << false << true << "2.1.0";
    }

    void checkResult()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, offered);
        QFETCH(QString, info);
        QFETCH(QString, newVersion);
        QFETCH(bool, changelog);
        QFETCH(bool, news);
        QFETCH(QString, versionText);

        // A slow answer keeps the checking state visible for a moment.
        LoopbackHttpServer::Response response;
        response.body = body;
        response.chunkSize = 64;
        response.chunkIntervalMs = 5;
        m_server.setResponse(QStringLiteral("/index.php"), response);

        auto dialog = makeDialog();
        dialog->show();
        dialog->startCheck();
        // Checked before the event loop runs again, so the request cannot have finished yet and
        // the values below belong to the checking state.
        QVERIFY(dialog->isRequestRunning());
        QCOMPARE(label(*dialog, "infoLabel")->text(), QStringLiteral("Suche nach Updates für VE-LIN..."));
        QVERIFY(!button(*dialog, "checkButton")->isEnabled());
        QVERIFY(!button(*dialog, "downloadButton")->isEnabled());
        QCOMPARE(button(*dialog, "cancelButton")->text(), QStringLiteral("Abbrechen"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isRequestRunning(), 10000);

        QVERIFY(dialog->isCheckDone());
        // Success of the check and an offered update are separate results: an older version on the
        // server still counts as a completed check.
        QCOMPARE(dialog->isNewVersionAvailable(), offered);
        QCOMPARE(label(*dialog, "infoLabel")->text(), info);
        QCOMPARE(label(*dialog, "newVersionLabel")->text(), newVersion);
        QCOMPARE(button(*dialog, "downloadButton")->isEnabled(), offered);
        QCOMPARE(!button(*dialog, "changelogButton")->isHidden(), changelog);
        QCOMPARE(!button(*dialog, "newsButton")->isHidden(), news);
        QVERIFY(button(*dialog, "checkButton")->isEnabled());
        QCOMPARE(button(*dialog, "cancelButton")->text(), QStringLiteral("Schließen"));
        QCOMPARE(dialog->updateVersion(), versionText);
        const QString status = plainText(label(*dialog, "statusLabel"));
        const QString tail = QStringLiteral("Um VE-LIN für andere Systeme/Architekturen herunterzuladen besuchen Sie bitte ");
        // The sentence about other systems is shown in both cases. These replies name no
        // alternative address, so it ends with the blank before the place where the address would
        // stand.
        QCOMPARE(status, offered ? QStringLiteral("Klicken Sie 'Herunterladen', um die neue Version herunterzuladen. ") + tail
                                 : tail);
    }

    void alternativeAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("link");
        QTest::newRow("https link") << "https://x.example/all?a=1&b=2" << true;
        QTest::newRow("javascript, no link") << "javascript:alert(1)" << false;
        // The address contains tags and a quotation mark; the mark would end the href attribute
        // early if it were not escaped.
        QTest::newRow("markup escaped") << "https://x.example/<b>bold</b>\"" << true;
    }

    void alternativeAddress()
    {
        QFETCH(QString, address);
        QFETCH(bool, link);
        // The ampersand has to be replaced first, otherwise the ampersands of &lt; and &gt; would
        // be escaped a second time. The XML parser undoes this, so the dialog receives the
        // original address.
        QByteArray escaped = address.toUtf8().replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
        serveCheck(reply("3.0.0", "<alternativeDownloadURL><de>" + escaped + "</de></alternativeDownloadURL>"));
        auto dialog = makeDialog();
        QVERIFY(runCheck(*dialog));
        QLabel *status = label(*dialog, "statusLabel");
        // The address is readable literally in every row, even in the one where it is not made
        // into a link.
        QVERIFY(plainText(status).endsWith(address));
        QCOMPARE(status->text().contains(QStringLiteral("<a href=")), link);
        QVERIFY(!status->text().contains(QStringLiteral("<b>bold")));
        if (link)
            QVERIFY(status->text().contains(QStringLiteral("<a href=\"%1\">").arg(address.toHtmlEscaped())));
    }

    void statusLinksOpenOnlyWebPages_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://x.example/all" << true;
        QTest::newRow("http") << "http://x.example/all" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
    }

    void statusLinksOpenOnlyWebPages()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        auto dialog = makeDialog();
        // Signals can be invoked by name, so this acts like a click on a link without having to
        // find its position in the label.
        QVERIFY(QMetaObject::invokeMethod(label(*dialog, "statusLabel"), "linkActivated", Q_ARG(QString, link)));
        QCOMPARE(m_openedUrls.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(m_openedUrls.at(0), QUrl(link));
    }

    void serverTextsShownAsText()
    {
        // The escaped tags survive the XML parser as real angle brackets, so the version string
        // the dialog gets is 3.0.<b>1</b>.
        serveCheck(reply("3.0.&lt;b&gt;1&lt;/b&gt;"));
        auto dialog = makeDialog();
        QVERIFY(runCheck(*dialog));
        QLabel *version = label(*dialog, "newVersionLabel");
        // In automatic or rich format the label would swallow the tags and show a bold 1.
        QCOMPARE(version->textFormat(), Qt::PlainText);
        QCOMPARE(version->text(), QStringLiteral("3.0.<b>1</b> (x64)"));
    }

    void hiddenDialogSignals_data()
    {
        // The signal distinguishes three outcomes: true with a version text, false with an empty
        // text for nothing newer, and no signal at all for a failed check.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("signalCount");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("version");
        QTest::newRow("newer") << reply("3.0.0") << 200 << 1 << true << "3.0.0";
        // The text passed along is the label when the reply has one, as with updateVersion().
        QTest::newRow("newer with label") << reply("3.0.0", "<label>3.0 Beta</label>") << 200 << 1 << true << "3.0 Beta";
        QTest::newRow("older") << reply("2.1.9") << 200 << 1 << false << "";
        QTest::newRow("404") << QByteArray() << 404 << 0 << false << "";
        QTest::newRow("not XML") << QByteArray("Internal error") << 200 << 0 << false << "";
    }

    void hiddenDialogSignals()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, signalCount);
        QFETCH(bool, available);
        QFETCH(QString, version);
        if (status == 404)
            m_server.clearResponses();
        else
            serveCheck(body, status);
        auto dialog = makeDialog();
        QSignalSpy spy(dialog.get(), &TaUpdateDialog::updateAvailable);
        QVERIFY(runCheck(*dialog));
        QCOMPARE(spy.count(), signalCount);
        // Rows without a signal must not reach the lines below, since the spy then has no first
        // entry.
        if (signalCount) {
            QCOMPARE(spy.at(0).at(0).toBool(), available);
            QCOMPARE(spy.at(0).at(1).toString(), version);
        }
    }

    void checkFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shown");   // part of the visible status text
        QTest::newRow("404") << QByteArray("<html><body>Not Found</body></html>") << 404 << "Not Found";
        QTest::newRow("server page shown as text")
            << QByteArray("<html><body><b>Wartung</b></body></html>") << 200 << "<html><body><b>Wartung</b></body></html>";
        QTest::newRow("other root") << QByteArray("<update><version>3.0.0</version></update>") << 200
                                    << "<update><version>3.0.0</version></update>";
        // The length is given because a plain string would end at the zero byte: 6 characters, the
        // zero and 6 more make 13. The message must stop at the zero, directly followed by the
        // closing bracket.
        QTest::newRow("body up to a zero byte") << QByteArray("Fehler\0hidden", 13) << 200 << "(Fehler).";
    }

    void checkFailures()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, shown);
        serveCheck(body, status);
        auto dialog = makeDialog();
        dialog->show();
        // An earlier result must not survive a failed check.
        dialog->readXml(QStringLiteral("<velin><version>9.0.0</version></velin>"));
        QVERIFY(runCheck(*dialog));
        const QString text = plainText(label(*dialog, "statusLabel"));
        // The condition's text alone would not help on a failure, so the label's actual text is
        // printed with it.
        QVERIFY2(text.startsWith(QStringLiteral("Bei der Suche nach Aktualisierungen ist ein Fehler aufgetreten (")),
                 qPrintable(text));
        QVERIFY2(text.contains(shown), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("hidden")));
        QVERIFY(!dialog->isCheckDone());
        QVERIFY(!dialog->isNewVersionAvailable());
        // The 9.0.0 read by hand above must be gone, which shows that a check empties the table
        // before reading the new reply.
        QVERIFY(!dialog->reply().contains(QStringLiteral("version")));
        QVERIFY(button(*dialog, "checkButton")->isEnabled());
        QVERIFY(!button(*dialog, "downloadButton")->isEnabled());
        QCOMPARE(button(*dialog, "cancelButton")->text(), QStringLiteral("Schließen"));
        QCOMPARE(dialog->updateVersion(), QStringLiteral("-"));
    }

    // A hostile or broken server costs a bounded amount of memory and time.
    void oversizedReplyFails_data()
    {
        // With an announced length the dialog can refuse by the header alone; without one it has
        // to count the bytes as they arrive. Both ways must lead to the same message.
        QTest::addColumn<bool>("sendLength");
        QTest::newRow("announced length") << true;
        QTest::newRow("length unknown") << false;
    }

    void oversizedReplyFails()
    {
        QFETCH(bool, sendLength);
        LoopbackHttpServer::Response response;
        response.contentType = "text/xml";
        // Apart from its 4 MiB of filler this is a usable reply with a newer version, so only its
        // size can make the check fail.
        response.body = reply("3.0.0", QByteArray(4 * 1024 * 1024, 'x'));
        response.sendLength = sendLength;
        m_server.setResponse(QStringLiteral("/index.php"), response);
        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(runCheck(*dialog));
        QCOMPARE(plainText(label(*dialog, "statusLabel")),
                 QStringLiteral("Bei der Suche nach Aktualisierungen ist ein Fehler aufgetreten "
                                "(Die Antwort des Servers ist zu groß)."));
        QVERIFY(!dialog->isCheckDone());
        // Nothing may be parsed from an oversized reply, not even the version at its beginning.
        QVERIFY(dialog->reply().isEmpty());
        QVERIFY(button(*dialog, "checkButton")->isEnabled());
    }

    void badReplyShownAsExcerpt()
    {
        serveCheck("<html>" + QByteArray(5000, 'y') + "</html>");
        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(runCheck(*dialog));
        const QString text = plainText(label(*dialog, "statusLabel"));
        // The excerpt is 200 characters long: the 6 of the html tag and 194 of the 5000 letters,
        // followed by an ellipsis character.
        QCOMPARE(text, QStringLiteral("Bei der Suche nach Aktualisierungen ist ein Fehler aufgetreten (<html>%1%2).")
                           .arg(QString(194, QLatin1Char('y')), QChar(0x2026)));
    }

    void checkTimesOut_data()
    {
        // The rows run against a silence limit of 600 ms and a total limit of 1500 ms. Pauses of
        // 60000 or 2000 ms break the first, while 100 ms stays below it, so that row runs into the
        // second.
        QTest::addColumn<int>("chunkIntervalMs");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing after the headers") << 60000 << "Zeitüberschreitung: der Server sendet keine Daten";
        QTest::newRow("one byte every two seconds") << 2000 << "Zeitüberschreitung: der Server sendet keine Daten";
        QTest::newRow("trickling past the deadline") << 100
                                                     << "Zeitüberschreitung: der Server antwortet nicht rechtzeitig";
    }

    void checkTimesOut()
    {
        QFETCH(int, chunkIntervalMs);
        QFETCH(QString, reason);
        // The first value limits the silence between two pieces of data, the second the length of
        // the whole check.
        TaUpdateDialog::setTimeouts(600, 1500);
        LoopbackHttpServer::Response response;
        response.contentType = "text/xml";
        // The padding makes the body longer than 100 bytes. At one byte per 100 ms it would need
        // over ten seconds, so it cannot finish within the total limit.
        response.body = reply("3.0.0", QByteArray(100, ' '));
        response.chunkSize = 1;
        response.chunkIntervalMs = chunkIntervalMs;
        m_server.setResponse(QStringLiteral("/index.php"), response);
        auto dialog = makeDialog();
        dialog->show();
        QElapsedTimer timer;
        timer.start();
        QVERIFY(runCheck(*dialog));
        // Well below the ten seconds that runCheck() is willing to wait, so the check was ended by
        // the dialog's own limit.
        QVERIFY(timer.elapsed() < 5000);
        QCOMPARE(plainText(label(*dialog, "statusLabel")),
                 QStringLiteral("Bei der Suche nach Aktualisierungen ist ein Fehler aufgetreten (%1).").arg(reason));
        QVERIFY(!dialog->isCheckDone());
        QVERIFY(button(*dialog, "checkButton")->isEnabled());
        QCOMPARE(button(*dialog, "cancelButton")->text(), QStringLiteral("Schließen"));
    }

    void silentServerEndsHiddenCheck()
    {
        // Accepts the connection and never answers.
        QTcpServer silent;
        // The system completes the connection for a listening socket even though no code here
        // picks it up, so the client connects and then waits.
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        // arg() fills the lowest place marker, here with the port, and leaves the other three in
        // the address for the dialog.
        useCheckUrl(QStringLiteral("http://127.0.0.1:%1/index.php?arch=%2&os=%3&mv=%4").arg(silent.serverPort()));
        TaUpdateDialog::setTimeouts(500, 1500);
        auto dialog = makeDialog();
        QSignalSpy spy(dialog.get(), &TaUpdateDialog::updateAvailable);
        QVERIFY(runCheck(*dialog));
        QVERIFY(!dialog->isCheckDone());
        // A hidden check that fails ends without a signal and without a window.
        QCOMPARE(spy.count(), 0);
        QVERIFY(button(*dialog, "checkButton")->isEnabled());
    }

    // A redirect is not followed, and the status says so, with or without a body.
    void redirectNotFollowed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("with a body") << QByteArray("Umgezogen");
        QTest::newRow("without a body") << QByteArray();
    }

    void redirectNotFollowed()
    {
        QFETCH(QByteArray, body);
        LoopbackHttpServer::Response moved;
        moved.status = 302;
        moved.contentType = "text/html";
        // The target serves a valid reply with a newer version, so following the redirect would
        // show up as a successful check.
        moved.location = m_server.baseUrl().toUtf8() + "/moved.php";
        moved.body = body;
        m_server.setResponse(QStringLiteral("/index.php"), moved);
        LoopbackHttpServer::Response target;
        target.contentType = "text/xml";
        target.body = reply("3.0.0");
        m_server.setResponse(QStringLiteral("/moved.php"), target);
        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(runCheck(*dialog));
        // A single logged request proves that the second address was not asked.
        QCOMPARE(m_server.requests().size(), 1);
        QCOMPARE(plainText(label(*dialog, "statusLabel")),
                 QStringLiteral("Bei der Suche nach Aktualisierungen ist ein Fehler aufgetreten "
                                "(Weiterleitung nach %1/moved.php nicht gefolgt).")
                     .arg(m_server.baseUrl()));
        QVERIFY(!dialog->isCheckDone());
        QVERIFY(button(*dialog, "checkButton")->isEnabled());
    }

    void emptyReplyNamed()
    {
        // Status 200 with no body: there is no text to quote, so the dialog gives a reason of its
        // own in the brackets.
        serveCheck(QByteArray());
        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(runCheck(*dialog));
        QCOMPARE(plainText(label(*dialog, "statusLabel")),
                 QStringLiteral("Bei der Suche nach Aktualisierungen ist ein Fehler aufgetreten "
                                "(leere Antwort des Servers)."));
    }

    // The reply is asked for as it is: a compressed one is never inflated, so the size limit
    // holds for the bytes that arrive.
    void compressedReplyNotInflated()
    {
        LoopbackHttpServer::Response response;
        response.contentType = "text/xml";
        // Declares the body as compressed although the client did not ask for it.
        response.encoding = "deflate";
        // A zlib stream: qCompress without its four bytes of length.
        response.body = qCompress(reply("3.0.0", QByteArray(2 * 1024 * 1024, ' '))).mid(4);
        // Makes sure of the premise: 2 MiB of blanks shrink to under 64 KiB, so the number of
        // bytes that arrive cannot be what fails the check.
        QVERIFY(response.body.size() < 64 * 1024);
        m_server.setResponse(QStringLiteral("/index.php"), response);
        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(runCheck(*dialog));
        QCOMPARE(m_server.requestHeaders().size(), 1);
        // Setting this header explicitly also turns off the automatic decompression of Qt's
        // network classes. The headers are lowered because their names may come in any letter
        // case.
        QVERIFY2(m_server.requestHeaders().at(0).toLower().contains("accept-encoding: identity"),
                 m_server.requestHeaders().at(0).constData());
        QVERIFY(!dialog->isCheckDone());
        // The compressed bytes are not readable as XML, so no version may be found in them.
        QVERIFY(!dialog->reply().contains(QStringLiteral("version")));
    }

    // The cancel button has two roles: without a request it closes the dialog as rejected, while
    // during a request it only aborts, as the next test shows.
    void cancelWhileIdleCloses()
    {
        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(dialog->isVisible());
        button(*dialog, "cancelButton")->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }

    void abortedCheckReturnsToWaiting()
    {
        LoopbackHttpServer::Response response;
        response.body = reply("3.0.0", QByteArray(20000, ' '));
        // Over 20000 bytes in pieces of 100 every 20 ms take at least four seconds, so the request
        // is surely still running when the button is clicked.
        response.chunkSize = 100;
        response.chunkIntervalMs = 20;
        m_server.setResponse(QStringLiteral("/index.php"), response);
        auto dialog = makeDialog();
        dialog->show();
        dialog->startCheck();
        QVERIFY(dialog->isRequestRunning());
        button(*dialog, "cancelButton")->click();
        QVERIFY(dialog->isVisible());
        // The abort takes effect within the click, without a turn of the event loop.
        QVERIFY(!dialog->isRequestRunning());
        QCOMPARE(label(*dialog, "statusLabel")->text(), QStringLiteral("Abbruch durch Benutzer."));
        // The button is locked while the abort message is on display, so a second click cannot
        // close the dialog by accident. It comes back together with the waiting state.
        QVERIFY(!button(*dialog, "cancelButton")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(button(*dialog, "cancelButton")->isEnabled(), 10000);
        QCOMPARE(button(*dialog, "cancelButton")->text(), QStringLiteral("Schließen"));
        QCOMPARE(label(*dialog, "infoLabel")->text(), QStringLiteral("Warte auf Aktualiserungssuche..."));
        QVERIFY(!button(*dialog, "downloadButton")->isEnabled());
        QVERIFY(!dialog->isCheckDone());
    }

    // --- Download ------------------------------------------------------------------------------

    void download_data()
    {
        const QByteArray data = payload(100000);
        // Two results are kept apart: kept says whether the file stays in the folder, done whether
        // the dialog treats the download as finished and offers to open it.
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("checksumElement");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("done");

        const QString ok = QStringLiteral("Download erfolgreich abgeschlossen.");
        const QString wrong = QStringLiteral(
            "Prüfsumme nicht korrekt. Bitte laden Sie das Update erneut herunter. Sollte das Problem erneut "
            "auftreten laden Sie die neue Version bitte von unserer Website herunter.");
        QTest::newRow("matching") << data << "<checksum>" + md5Hex(data) + "</checksum>" << ok << true << true;
        // Hexadecimal digits may come in either letter case; apart from that the checksum has to
        // match exactly.
        QTest::newRow("matching upper case") << data << "<checksum>" + md5Hex(data).toUpper() + "</checksum>" << ok
                                             << true << true;
        QTest::newRow("mismatching") << data << "<checksum>" + md5Hex("other") + "</checksum>" << wrong << false
                                     << false;
        // The checksum is not trimmed, so one extra blank counts as a mismatch and the file is
        // discarded. The row with a line break behaves the same.
        QTest::newRow("trailing blank") << data << "<checksum>" + md5Hex(data) + " </checksum>" << wrong << false
                                        << false;
        QTest::newRow("trailing line break") << data << "<checksum>" + md5Hex(data) + "\n</checksum>" << wrong
                                             << false << false;
        // Without a checksum the file stays but is not offered for opening, because nothing has
        // confirmed its content.
        QTest::newRow("missing") << data << QByteArray() << "Prüfsumme konnte nicht ermittelt werden." << true
                                 << false;
        // 8192 * 5 + 17 is 40977 bytes, so the last piece is shorter than a block. The two
        // payload() calls give identical data.
        QTest::newRow("larger than a block, not a multiple")
            << payload(8192 * 5 + 17) << "<checksum>" + md5Hex(payload(8192 * 5 + 17)) + "</checksum>" << ok << true
            << true;
    }

    void download()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, checksumElement);
        QFETCH(QString, status);
        QFETCH(bool, kept);
        QFETCH(bool, done);

        serveCheck(downloadReply(checksumElement));
        serveDownload(data);
        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(runCheck(*dialog));
        QVERIFY(button(*dialog, "downloadButton")->isEnabled());

        // The folder hook answers at once, so the choice has been made and the request started
        // when click() returns.
        button(*dialog, "downloadButton")->click();
        QCOMPARE(m_chooserCalls, 1);
        QCOMPARE(m_chooserTitle, QStringLiteral("Speichern in..."));
        QVERIFY(m_boxes.isEmpty());
        QVERIFY(dialog->isRequestRunning());
        QCOMPARE(plainText(label(*dialog, "statusLabel")), QStringLiteral("Herunterladen von %1...").arg(downloadName));
        // The margin of 6 from the idle state is taken back to 0 while a download is shown.
        QCOMPARE(label(*dialog, "statusLabel")->margin(), 0);
        QVERIFY(!button(*dialog, "downloadButton")->isEnabled());
        QVERIFY(!button(*dialog, "checkButton")->isEnabled());
        QCOMPARE(button(*dialog, "cancelButton")->text(), QStringLiteral("Abbrechen"));
        QVERIFY(!child<QProgressBar>(*dialog, "progressBar")->isHidden());
        QVERIFY(!label(*dialog, "sizeLabel")->isHidden());
        // Nothing appears under the final name before the download is complete.
        QVERIFY(!QFile::exists(target()));

        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isRequestRunning(), 10000);
        QCOMPARE(label(*dialog, "statusLabel")->text(), status);
        QCOMPARE(QFile::exists(target()), kept);
        if (kept)
            QCOMPARE(fileContent(target()), data);
        // No temporary file is left behind.
        QCOMPARE(folderEntries(), kept ? QStringList{QLatin1String(downloadName)} : QStringList{});
        QCOMPARE(!button(*dialog, "openButton")->isHidden(), done);
        // The open button takes the place of the download button, so just one of the two is on
        // display.
        QCOMPARE(button(*dialog, "downloadButton")->isHidden(), done);
        if (!done)
            QVERIFY(button(*dialog, "downloadButton")->isEnabled());
        // The cancel button reads as close when the file was kept, with or without a checksum.
        // After a mismatch it keeps the other caption and another attempt is possible.
        const bool closes = status == QStringLiteral("Download erfolgreich abgeschlossen.")
            || status == QStringLiteral("Prüfsumme konnte nicht ermittelt werden.");
        QCOMPARE(button(*dialog, "cancelButton")->text(), closes ? QStringLiteral("Schließen") : QStringLiteral("Abbrechen"));
        // The Check button stays off once a download has run.
        QVERIFY(!button(*dialog, "checkButton")->isEnabled());
        QVERIFY(!child<QProgressBar>(*dialog, "progressBar")->isHidden());
        QProgressBar *bar = child<QProgressBar>(*dialog, "progressBar");
        // Sizes that fit into an int are put on the bar byte by byte; progressBeyondTwoGiB()
        // covers larger ones.
        QCOMPARE(bar->maximum(), data.size());
        QCOMPARE(bar->value(), data.size());

        if (done) {
            button(*dialog, "openButton")->click();
            // The button opens the folder that holds the file, not the file itself. The request
            // arrives at openedUrl() through the handler for local files.
            QCOMPARE(m_openedUrls, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(m_chosenFolder).absoluteFilePath())});
        }
    }

    void downloadFailsOnServerError()
    {
        // The checksum value does not matter here, since no file content ever arrives to be
        // compared.
        serveCheck(downloadReply("<checksum>00</checksum>"));
        // No download is served: the server answers 404.
        auto dialog = makeDialog();
        QVERIFY(runCheck(*dialog));
        // Calls the slot directly, which takes the same path as the button through the folder
        // hook.
        dialog->downloadFile();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isRequestRunning(), 10000);
        const QString text = plainText(label(*dialog, "statusLabel"));
        QVERIFY2(text.startsWith(QStringLiteral("Download fehlgeschlagen (")) && text.endsWith(QStringLiteral(")!")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Not Found")));
        // Neither a partial file nor the server's error page may be stored.
        QVERIFY(folderEntries().isEmpty());
        QVERIFY(button(*dialog, "downloadButton")->isEnabled());
        QCOMPARE(button(*dialog, "cancelButton")->text(), QStringLiteral("Abbrechen"));
        // As after a successful download, the check button stays off; only the download can be
        // repeated.
        QVERIFY(!button(*dialog, "checkButton")->isEnabled());
    }

    void existingFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("matching");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("no") << int(QMessageBox::No) << true << false;
        QTest::newRow("yes, checksum matches") << int(QMessageBox::Yes) << true << true;
        // Agreeing to the question is not enough: the old file is given up only when the new one
        // has matched its checksum.
        QTest::newRow("yes, checksum wrong") << int(QMessageBox::Yes) << false << false;
    }

    void existingFile()
    {
        QFETCH(int, answer);
        QFETCH(bool, matching);
        QFETCH(bool, replaced);
        const QByteArray data = payload(50000);
        serveCheck(downloadReply("<checksum>" + (matching ? md5Hex(data) : md5Hex("x")) + "</checksum>"));
        serveDownload(data);
        {
            // The inner block closes the file before the download starts, so its content is on
            // disk when the dialog looks at it.
            QFile old(target());
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the old version");
        }
        auto dialog = makeDialog();
        QVERIFY(runCheck(*dialog));
        m_boxAnswer = QMessageBox::StandardButton(answer);
        // Drops the check's own entry, so an empty log below means that no download was requested.
        m_server.clearRequests();
        dialog->downloadFile();
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.at(0).title, QStringLiteral("Datei ersetzen?"));
        QCOMPARE(m_boxes.at(0).text,
                 QStringLiteral("In dem ausgewählten Verzeichnis existiert bereits eine Datei namens <b>'%1'</b>. "
                                "Soll diese überschrieben werden?").arg(downloadName));
        QCOMPARE(m_boxes.at(0).format, Qt::RichText);
        // Declining ends the attempt before any request is sent. The wait that follows then
        // returns at once.
        if (answer == QMessageBox::No) {
            QVERIFY(!dialog->isRequestRunning());
            QVERIFY(m_server.requests().isEmpty());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isRequestRunning(), 10000);
        QCOMPARE(fileContent(target()), replaced ? data : QByteArray("the old version"));
        // The temporary file has to be gone in all three rows, leaving one file under the final
        // name.
        QCOMPARE(folderEntries(), QStringList{QLatin1String(downloadName)});
    }

    void replacingFailsCleanly()
    {
        // A folder in the way of the final name: the proven download cannot take its place.
        const QByteArray data = payload(30000);
        serveCheck(downloadReply("<checksum>" + md5Hex(data) + "</checksum>"));
        serveDownload(data);
        // The folder counts as something already present, so the overwrite question appears. The
        // agreement cannot help, because a file cannot replace a folder.
        QVERIFY(QDir(m_chosenFolder).mkdir(QLatin1String(downloadName)));
        auto dialog = makeDialog();
        QVERIFY(runCheck(*dialog));
        dialog->downloadFile();
        QCOMPARE(m_boxes.size(), 1);   // the overwrite question
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isRequestRunning(), 10000);
        const QString text = plainText(label(*dialog, "statusLabel"));
        QVERIFY2(text.startsWith(QStringLiteral("Download fehlgeschlagen (")), qPrintable(text));
        QVERIFY(QFileInfo(target()).isDir());
        // Only files are listed, so the folder in the way does not show up and an empty result
        // means that the temporary file was removed.
        QVERIFY(folderEntries().isEmpty());
        QVERIFY(button(*dialog, "downloadButton")->isEnabled());
        QVERIFY(button(*dialog, "openButton")->isHidden());
    }

    void downloadRefused_data()
    {
        QTest::addColumn<QByteArray>("elements");
        // Two kinds of refusal. A missing entry or an address that is neither https nor loopback
        // http is passed over without a box; a name that cannot serve as a file name is reported
        // in one.
        QTest::addColumn<bool>("errorBox");
        QTest::newRow("no filename") << QByteArray("<downloadURL>http://127.0.0.1:1/dl/</downloadURL>") << false;
        QTest::newRow("no address") << QByteArray("<filename>a.tar.gz</filename>") << false;
        QTest::newRow("plain http remote")
            << QByteArray("<downloadURL>http://example.com/dl/</downloadURL><filename>a.tar.gz</filename>") << false;
        QTest::newRow("ftp") << QByteArray("<downloadURL>ftp://127.0.0.1/dl/</downloadURL><filename>a</filename>")
                             << false;
        QTest::newRow("file") << QByteArray("<downloadURL>file:///tmp/</downloadURL><filename>a</filename>") << false;
        // An empty filename element is not the same as a missing one: the entry exists, so the
        // name is examined and reported.
        QTest::newRow("empty name") << QByteArray("<downloadURL>http://127.0.0.1:1/dl/</downloadURL><filename/>")
                                    << true;
        QTest::newRow("dot dot")
            << QByteArray("<downloadURL>http://127.0.0.1:1/dl/</downloadURL><filename>..</filename>") << true;
        // The name is judged after percent decoding: %2E%2E becomes two dots, and in the rows
        // below %5C a backslash, %00 a zero byte and %0A a line break.
        QTest::newRow("encoded dot dot")
            << QByteArray("<downloadURL>http://127.0.0.1:1/dl/</downloadURL><filename>%2E%2E</filename>") << true;
        QTest::newRow("encoded backslash")
            << QByteArray("<downloadURL>http://127.0.0.1:1/dl/</downloadURL><filename>..%5Cx.exe</filename>") << true;
        QTest::newRow("encoded zero")
            << QByteArray("<downloadURL>http://127.0.0.1:1/dl/</downloadURL><filename>a%00b</filename>") << true;
        QTest::newRow("encoded line break")
            << QByteArray("<downloadURL>http://127.0.0.1:1/dl/</downloadURL><filename>a%0Ab</filename>") << true;
    }

    void downloadRefused()
    {
        QFETCH(QByteArray, elements);
        QFETCH(bool, errorBox);
        serveCheck(reply("3.0.0", elements));
        auto dialog = makeDialog();
        QVERIFY(runCheck(*dialog));
        // Remembered to show that a refused download leaves the status text from the check
        // untouched.
        const QString status = label(*dialog, "statusLabel")->text();
        m_server.clearRequests();
        button(*dialog, "downloadButton")->click();
        QVERIFY(!dialog->isRequestRunning());
        // The address and name are examined before the user is asked for a folder.
        QCOMPARE(m_chooserCalls, 0);
        QCOMPARE(m_boxes.size(), errorBox ? 1 : 0);
        if (errorBox) {
            QCOMPARE(m_boxes.at(0).title, QStringLiteral("Fehler"));
            QVERIFY(m_boxes.at(0).text.startsWith(QStringLiteral("Beim Speichern der Datei ")));
            QVERIFY(m_boxes.at(0).text.endsWith(QStringLiteral(" ist ein Fehler aufgetreten: Ungültiger Dateiname.")));
            // The box repeats a name sent by the server, so it must not be interpreted as markup.
            QCOMPARE(m_boxes.at(0).format, Qt::PlainText);
        }
        QCOMPARE(label(*dialog, "statusLabel")->text(), status);
        QVERIFY(button(*dialog, "downloadButton")->isEnabled());
        QVERIFY(folderEntries().isEmpty());
        QVERIFY(m_server.requests().isEmpty());
    }

    void folderChooserCancelled()
    {
        serveCheck(downloadReply("<checksum>00</checksum>"));
        auto dialog = makeDialog();
        QVERIFY(runCheck(*dialog));
        // An empty answer from the hook means that the user closed the folder dialog; nothing is
        // asked, requested or reported after that.
        m_chosenFolder.clear();
        dialog->downloadFile();
        QCOMPARE(m_chooserCalls, 1);
        QVERIFY(!dialog->isRequestRunning());
        QVERIFY(m_boxes.isEmpty());
    }

    void downloadAddressJoinedAsItStands()
    {
        // No separator is put between the two halves: without a closing "/" they run together.
        const QByteArray data = payload(5000);
        // The joined address ends in /dlVE-LIN-3.0.0.tar.gz. The stored file takes its name from
        // this last part and not from the filename element, as the final comparison shows.
        const QString joined = QStringLiteral("dl") + QLatin1String(downloadName);
        serveCheck(reply("3.0.0", "<downloadURL>" + m_server.baseUrl().toUtf8() + "/dl</downloadURL><filename>"
                                      + QByteArray(downloadName) + "</filename><checksum>" + md5Hex(data)
                                      + "</checksum>"));
        LoopbackHttpServer::Response response;
        response.body = data;
        m_server.setResponse(QLatin1Char('/') + joined, response);
        auto dialog = makeDialog();
        QVERIFY(runCheck(*dialog));
        m_server.clearRequests();
        dialog->downloadFile();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isRequestRunning(), 10000);
        QCOMPARE(m_server.requests(), QStringList{QLatin1Char('/') + joined});
        QCOMPARE(label(*dialog, "statusLabel")->text(), QStringLiteral("Download erfolgreich abgeschlossen."));
        QCOMPARE(folderEntries(), QStringList{joined});
    }

    void folderSpelledDifferently_data()
    {
        // Each suffix leaves the path pointing at the same folder but changes its text, so
        // comparing paths as plain strings would see a different one.
        QTest::addColumn<QString>("suffix");
        QTest::newRow("trailing slash") << "/";
        QTest::newRow("doubled slash") << "//";
        QTest::newRow("dot") << "/.";
    }

    void folderSpelledDifferently()
    {
        // The chooser may name the same folder in another spelling; the file still goes there.
        QFETCH(QString, suffix);
        const QByteArray data = payload(20000);
        serveCheck(downloadReply("<checksum>" + md5Hex(data) + "</checksum>"));
        serveDownload(data);
        auto dialog = makeDialog();
        QVERIFY(runCheck(*dialog));
        const QString folder = m_chosenFolder;
        m_chosenFolder = folder + suffix;
        dialog->downloadFile();
        // The hook has been called by now, so the plain spelling can be restored for target() and
        // folderEntries() while the download is still running.
        m_chosenFolder = folder;
        QVERIFY(m_boxes.isEmpty());
        QVERIFY(dialog->isRequestRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isRequestRunning(), 10000);
        QCOMPARE(label(*dialog, "statusLabel")->text(), QStringLiteral("Download erfolgreich abgeschlossen."));
        QCOMPARE(fileContent(target()), data);
        QCOMPARE(folderEntries(), QStringList{QLatin1String(downloadName)});
    }

    void unwritableFolder()
    {
        serveCheck(downloadReply("<checksum>00</checksum>"));
        serveDownload(payload(1000));
        // A "folder" below a plain file can hold nothing, not even for root.
        const QString plainFile = m_folder->filePath(QStringLiteral("plain"));
        {
            QFile file(plainFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        auto dialog = makeDialog();
        QVERIFY(runCheck(*dialog));
        // Set only after the check, and below a file, so opening anything for writing must fail.
        m_chosenFolder = plainFile + QStringLiteral("/sub");
        m_server.clearRequests();
        dialog->downloadFile();
        QVERIFY(!dialog->isRequestRunning());
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.at(0).title, QStringLiteral("Fehler"));
        QVERIFY(m_boxes.at(0).text.startsWith(QStringLiteral("Beim Speichern der Datei %1/%2 ist ein Fehler aufgetreten: ")
                                                  .arg(m_chosenFolder, downloadName)));
        // The file is opened before the request goes out, so an unusable folder costs no transfer.
        QVERIFY(m_server.requests().isEmpty());
        QVERIFY(button(*dialog, "downloadButton")->isEnabled());
    }

    void writeErrorAborts()
    {
        const QByteArray data = payload(1024 * 1024);
        serveCheck(downloadReply("<checksum>" + md5Hex(data) + "</checksum>"));
        // The body arrives in 16 pieces of 64 KiB, so the limit set below is hit in the middle of
        // the transfer.
        serveDownload(data, 64 * 1024, 1);
        auto dialog = makeDialog();
        QVERIFY(runCheck(*dialog));

        // A file size limit makes writes fail for root as well.
        struct rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // The default action of this signal ends the process. Ignored, it lets the write fail with
        // EFBIG, which the dialog can then report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limited = saved;
        // Only the soft limit is lowered, so the process can raise it again without privileges.
        // 100 KiB lies well under the payload of 1 MiB.
        limited.rlim_cur = 100 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        dialog->downloadFile();
        // The result is stored and checked only after the limit and the signal handler are
        // restored. A failing check returns from the test at once and would leave the limit in
        // force for the tests that follow.
        const bool finished = QTest::qWaitFor([&] { return !dialog->isRequestRunning(); }, 10000);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(finished);

        // The system's reason, not the toolkit's "Unknown error".
        QCOMPARE(plainText(label(*dialog, "statusLabel")),
                 QStringLiteral("Download fehlgeschlagen (%1)!").arg(qt_error_string(EFBIG)));
        QVERIFY(folderEntries().isEmpty());
        QVERIFY(button(*dialog, "downloadButton")->isEnabled());
    }

    void stalledDownloadFails()
    {
        const QByteArray data = payload(64 * 1024);
        serveCheck(downloadReply("<checksum>" + md5Hex(data) + "</checksum>"));
        // Pieces of 16 KiB with a minute between them: after the data stops, the limit of 500 ms
        // expires long before the next piece.
        serveDownload(data, 16 * 1024, 60000);
        TaUpdateDialog::setTimeouts(500, 0);
        auto dialog = makeDialog();
        QVERIFY(runCheck(*dialog));
        dialog->downloadFile();
        QVERIFY(dialog->isRequestRunning());
        QVERIFY(QTest::qWaitFor([&] { return !dialog->isRequestRunning(); }, 10000));
        QCOMPARE(plainText(label(*dialog, "statusLabel")),
                 QStringLiteral("Download fehlgeschlagen (Zeitüberschreitung: der Server sendet keine Daten)!"));
        QVERIFY(folderEntries().isEmpty());
        QVERIFY(button(*dialog, "downloadButton")->isEnabled());
    }

    void slowDownloadContinues()
    {
        // Longer in all than the stall time-out, but never silent for that long.
        const QByteArray data = payload(16 * 1024);
        serveCheck(downloadReply("<checksum>" + md5Hex(data) + "</checksum>"));
        // 16 pieces at 100 ms take about 1.6 seconds, more than the limit of 600 ms, yet no single
        // pause comes near it. This shows that arriving data restarts the silence timer.
        serveDownload(data, 1024, 100);
        TaUpdateDialog::setTimeouts(600, 0);
        auto dialog = makeDialog();
        QVERIFY(runCheck(*dialog));
        dialog->downloadFile();
        QVERIFY(QTest::qWaitFor([&] { return !dialog->isRequestRunning(); }, 10000));
        QCOMPARE(plainText(label(*dialog, "statusLabel")), QStringLiteral("Download erfolgreich abgeschlossen."));
        QCOMPARE(fileContent(target()), data);
    }

    void cancelSlowDownload()
    {
        const QByteArray data = payload(2 * 1024 * 1024);
        serveCheck(downloadReply("<checksum>" + md5Hex(data) + "</checksum>"));
        // 512 pieces of 4 KiB at 50 ms need about 25 seconds, so the download cannot complete
        // before it is cancelled.
        serveDownload(data, 4 * 1024, 50);
        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(runCheck(*dialog));
        button(*dialog, "downloadButton")->click();
        QVERIFY(dialog->isRequestRunning());
        // Waits until data has really been received, so the cancel hits a transfer with a partly
        // written file.
        QTRY_VERIFY_WITH_TIMEOUT(child<QProgressBar>(*dialog, "progressBar")->value() > 0, 10000);
        // The amount read and the speed depend on timing; only the total of 2.00 MB is fixed.
        QVERIFY(label(*dialog, "sizeLabel")->text().endsWith(QStringLiteral(" MB / 2.00 MB (0.0 kB/s)"))
                || label(*dialog, "sizeLabel")->text().contains(QStringLiteral(" MB / 2.00 MB (")));
        // A second request is refused while the download runs.
        const int requests = m_server.requests().size();
        dialog->startCheck();
        dialog->downloadFile();
        // The folder hook's count below shows that the second download was turned down before its
        // first question.
        QCOMPARE(m_server.requests().size(), requests);
        QCOMPARE(m_chooserCalls, 1);

        button(*dialog, "cancelButton")->click();
        QVERIFY(!dialog->isRequestRunning());
        QVERIFY(dialog->isVisible());
        QCOMPARE(label(*dialog, "statusLabel")->text(), QStringLiteral("Abbruch durch Benutzer."));
        QVERIFY(!button(*dialog, "cancelButton")->isEnabled());
        QVERIFY(child<QProgressBar>(*dialog, "progressBar")->isHidden());
        QVERIFY(label(*dialog, "sizeLabel")->isHidden());
        // The partial file is removed within the click, before the event loop runs again.
        QVERIFY(folderEntries().isEmpty());

        QTRY_VERIFY_WITH_TIMEOUT(button(*dialog, "cancelButton")->isEnabled(), 10000);
        QCOMPARE(button(*dialog, "cancelButton")->text(), QStringLiteral("Schließen"));
        QVERIFY(button(*dialog, "downloadButton")->isEnabled());
        QVERIFY(!button(*dialog, "checkButton")->isEnabled());
        // The result of the earlier check is still valid after the abort, so the dialog returns to
        // the offer and not to its initial state.
        QCOMPARE(label(*dialog, "infoLabel")->text(), QStringLiteral("Eine neue Version von VE-LIN ist verfügbar."));
        // The server has to notice the broken connection, which proves that the transfer was
        // really stopped and not just hidden from view.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.abortedResponses() > 0, true, 10000);
        QVERIFY(folderEntries().isEmpty());
    }

    void closingAbortsDownload()
    {
        const QByteArray data = payload(2 * 1024 * 1024);
        serveCheck(downloadReply("<checksum>" + md5Hex(data) + "</checksum>"));
        serveDownload(data, 4 * 1024, 50);
        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(runCheck(*dialog));
        dialog->downloadFile();
        QTRY_VERIFY_WITH_TIMEOUT(child<QProgressBar>(*dialog, "progressBar")->value() > 0, 10000);
        // Unlike the cancel button, closing the window during a download both aborts and closes,
        // and the dialog ends as rejected.
        dialog->close();
        QVERIFY(!dialog->isVisible());
        QVERIFY(!dialog->isRequestRunning());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(folderEntries().isEmpty());
    }

    void dialogDeletedDuringDownload()
    {
        const QByteArray data = payload(1024 * 1024);
        serveCheck(downloadReply("<checksum>" + md5Hex(data) + "</checksum>"));
        serveDownload(data, 4 * 1024, 50);
        auto dialog = makeDialog();
        QVERIFY(runCheck(*dialog));
        dialog->downloadFile();
        QVERIFY(dialog->isRequestRunning());
        // Part of the file has been written when the dialog goes.
        QTRY_VERIFY_WITH_TIMEOUT(child<QProgressBar>(*dialog, "progressBar")->value() > 0, 10000);
        QVERIFY(dialog->isRequestRunning());
        // Destroys the dialog with its request still open, so its destructor has to end the
        // transfer and remove the partial file.
        dialog.reset();
        // Gives queued events and late deletions time to run; one that still reached for the
        // deleted dialog would show itself here.
        QTest::qWait(100);
        QVERIFY(folderEntries().isEmpty());
    }

    // --- Size and speed texts ------------------------------------------------------------------

    void sizeAndSpeedTexts()
    {
        auto dialog = makeDialog();
        QLabel *size = label(*dialog, "sizeLabel");
        QProgressBar *bar = child<QProgressBar>(*dialog, "progressBar");
        const qint64 mib = 1024 * 1024;
        // Calls the dialog's slot by name with invented byte counts, so the texts do not depend on
        // a real transfer or its timing.
        auto progress = [&](qint64 read, qint64 total) {
            QVERIFY(QMetaObject::invokeMethod(dialog.get(), "updateDataReadProgress", Q_ARG(qint64, read),
                                              Q_ARG(qint64, total)));
        };
        auto tick = [&] { QVERIFY(QMetaObject::invokeMethod(dialog.get(), "updateDownloadSpeed")); };

        // 2621440 of 5242880 bytes give 2.50 and 5.00 MB, with a megabyte counted as 1048576
        // bytes.
        progress(5 * mib / 2, 5 * mib);
        QCOMPARE(size->text(), QStringLiteral("2.50 MB / 5.00 MB (0.0 kB/s)"));
        QCOMPARE(bar->maximum(), int(5 * mib));
        QCOMPARE(bar->value(), int(5 * mib / 2));
        tick();   // the first tick only records
        // 2621440 + 123456 is 2744896 bytes, or 2.62 MB. The speed stays at 0.0 because only one
        // tick has passed and there is no difference to measure yet.
        progress(5 * mib / 2 + 123456, 5 * mib);
        QCOMPARE(size->text(), QStringLiteral("2.62 MB / 5.00 MB (0.0 kB/s)"));
        tick();   // 123456 bytes in 1000 ms: 123 bytes per ms
        // A tick computes the speed but does not rewrite the label; the new value appears with the
        // next progress report.
        QCOMPARE(size->text(), QStringLiteral("2.62 MB / 5.00 MB (0.0 kB/s)"));
        progress(5 * mib / 2 + 123456, 5 * mib);
        // The division to 123 bytes per ms drops the fraction. 123 * 1000 / 1024 then gives 120.1,
        // where the exact figure would have been 120.6.
        QCOMPARE(size->text(), QStringLiteral("2.62 MB / 5.00 MB (120.1 kB/s)"));

        // Unknown length: the toolkit's -1 is shown as it comes.
        progress(mib / 2, -1);
        // -1 byte divided by 1048576 rounds to zero but keeps its sign, hence -0.00.
        QCOMPARE(size->text(), QStringLiteral("0.50 MB / -0.00 MB (120.1 kB/s)"));
        QCOMPARE(bar->maximum(), -1);
    }

    void progressBeyondTwoGiB()
    {
        auto dialog = makeDialog();
        QProgressBar *bar = child<QProgressBar>(*dialog, "progressBar");
        const qint64 gib = 1024LL * 1024 * 1024;
        // 3 GiB is 3221225472 and does not fit into the int values of a progress bar, whose
        // largest is 2147483647. The bar therefore has to be scaled.
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "updateDataReadProgress", Q_ARG(qint64, 3 * gib),
                                          Q_ARG(qint64, 5 * gib)));
        QCOMPARE(label(*dialog, "sizeLabel")->text(), QStringLiteral("3072.00 MB / 5120.00 MB (0.0 kB/s)"));
        QCOMPARE(bar->minimum(), 0);
        QVERIFY(bar->maximum() > 0);
        QVERIFY(bar->value() > 0);
        // 3 of 5 GiB is a share of 0.6; the small tolerance allows for rounding in the scaled
        // values.
        QVERIFY(qAbs(double(bar->value()) / bar->maximum() - 0.6) < 1e-6);
        // The speed comes from the byte count, not from the scaled bar.
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "updateDownloadSpeed"));
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "updateDataReadProgress", Q_ARG(qint64, 3 * gib + 1024000),
                                          Q_ARG(qint64, 5 * gib)));
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "updateDownloadSpeed"));
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "updateDataReadProgress", Q_ARG(qint64, 5 * gib),
                                          Q_ARG(qint64, 5 * gib)));
        QVERIFY(label(*dialog, "sizeLabel")->text().endsWith(QStringLiteral("(1000.0 kB/s)")));
        // The scaling must not leave a gap at the end: a complete download fills the bar exactly.
        QCOMPARE(bar->value(), bar->maximum());
    }

    // --- Change log and announcement -----------------------------------------------------------

    void changelogWindow()
    {
        LoopbackHttpServer::Response page;
        page.contentType = "text/html";
        page.body = "<html><body>Neu in 3.0</body></html>";
        m_server.setResponse(QStringLiteral("/changelog.html"), page);
        const QString address = m_server.baseUrl() + QStringLiteral("/changelog.html");
        serveCheck(reply("3.0.0", "<changelog><de>" + address.toUtf8() + "</de></changelog>"));
        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(runCheck(*dialog));
        QPushButton *changelog = button(*dialog, "changelogButton");
        QVERIFY(!changelog->isHidden());

        changelog->click();
        // The window is a child of the dialog, so it is found by name and goes away with the
        // dialog.
        QDialog *window = dialog->findChild<QDialog *>(QStringLiteral("ChangelogDlg"));
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(changelog->isChecked());
        QVERIFY(window->minimumSize() == QSize(600, 400));
        // The window deletes itself on closing, which is why the later steps hold it in QPointer
        // and wait for the pointer to become null.
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QWebView *view = window->findChild<QWebView *>();
        QVERIFY(view);
        QTRY_COMPARE_WITH_TIMEOUT(view->url(), QUrl(address), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requests().contains(QStringLiteral("/changelog.html")), 10000);
        // Links inside the page lead only to web pages.
        QVERIFY(QMetaObject::invokeMethod(view, "linkClicked", Q_ARG(QUrl, QUrl(QStringLiteral("file:///etc/passwd")))));
        // A wrongly accepted address would start loading in the event loop, so some time has to
        // pass before the unchanged address means anything.
        QTest::qWait(50);
        QCOMPARE(view->url(), QUrl(address));
        // No response is registered for this page. The logged request is enough to show that the
        // link was followed.
        const QUrl next(m_server.baseUrl() + QStringLiteral("/next.html"));
        QVERIFY(QMetaObject::invokeMethod(view, "linkClicked", Q_ARG(QUrl, next)));
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requests().contains(QStringLiteral("/next.html")), 10000);
        QPushButton *close = window->findChild<QPushButton *>();
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("Schließen"));

        // A second click closes it.
        QPointer<QDialog> first = window;
        changelog->click();
        QVERIFY(!changelog->isChecked());
        // The deletion is deferred to the event loop, so the pointer turns null some time after
        // the click.
        QTRY_VERIFY(first.isNull());

        // Closed by its own window button, the Changelog button follows; the next click reopens.
        changelog->click();
        QPointer<QDialog> second = dialog->findChild<QDialog *>(QStringLiteral("ChangelogDlg"));
        QVERIFY(second);
        QVERIFY(changelog->isChecked());
        second->close();
        // The button is released during close() itself, before the window object has been deleted.
        QVERIFY(!changelog->isChecked());
        QTRY_VERIFY(second.isNull());
        changelog->click();
        QPointer<QDialog> third = dialog->findChild<QDialog *>(QStringLiteral("ChangelogDlg"));
        QVERIFY(third);
        QVERIFY(third->isVisible());

        // Its own close button.
        third->findChild<QPushButton *>()->click();
        QVERIFY(!changelog->isChecked());
        QTRY_VERIFY(third.isNull());
    }

    void webWindowsRunNoScript_data()
    {
        QTest::addColumn<QByteArray>("buttonName");
        QTest::addColumn<QString>("windowName");
        QTest::newRow("change log") << QByteArray("changelogButton") << QStringLiteral("ChangelogDlg");
        QTest::newRow("announcement") << QByteArray("newsButton") << QStringLiteral("AnnounceDlg");
    }

    // The windows show the server's static HTML only: a script neither changes the page nor
    // opens a window, and a link meant for a new window loads in the same one.
    void webWindowsRunNoScript()
    {
        // Both windows are put through the same page and the same steps, so the rows differ only
        // in the names.
        QFETCH(QByteArray, buttonName);
        QFETCH(QString, windowName);
        LoopbackHttpServer::Response page;
        page.contentType = "text/html";
        // The script tries a new title, a second window, local storage and a database. Each would
        // leave a trace that is checked below: in the page, in the request log, in the window list
        // or on disk. The link is styled as a block of fixed size so that a click can aim at its
        // middle.
        page.body = "<html><head><title>Neu in 3.0</title><script>"
                    "document.title = 'Skript';"
                    "window.open('/popup.html');"
                    "try { localStorage.setItem('velin', 'x'); } catch (e) {}"
                    "try { openDatabase('velin', '1', 'velin', 4096)"
                    ".transaction(function (t) { t.executeSql('CREATE TABLE t (a)'); }); } catch (e) {}"
                    "</script></head><body><p>Neu in 3.0</p>"
                    "<a id=\"next\" href=\"/next.html\" target=\"_blank\""
                    " style=\"display: block; width: 200px; height: 40px\">Weiter</a>"
                    "<script>document.body.appendChild(document.createTextNode('Skript'));</script>"
                    "</body></html>";
        m_server.setResponse(QStringLiteral("/page.html"), page);
        LoopbackHttpServer::Response next;
        next.contentType = "text/html";
        next.body = "<html><head><title>Weiter</title></head><body>Weiter</body></html>";
        m_server.setResponse(QStringLiteral("/next.html"), next);
        const QByteArray address = (m_server.baseUrl() + QStringLiteral("/page.html")).toUtf8();
        // The latestVersion of 2.5.0 lies below 3.0.0 and so brings up the news button that the
        // second row needs.
        serveCheck(reply("3.0.0", "<latestVersion>2.5.0</latestVersion><changelog><de>" + address
                                      + "</de></changelog><announcement><de>" + address
                                      + "</de></announcement>"));
        // Taken before the dialog exists, so storage created while a web view is set up would be
        // noticed too.
        const QStringList filesBefore = userFiles();

        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(runCheck(*dialog));
        // Taken with the dialog on screen but before the button is clicked, so the opened window
        // is the only permitted addition.
        const QWidgetList windowsBefore = QApplication::topLevelWidgets();
        QPushButton *opener = button(*dialog, buttonName.constData());
        QVERIFY(!opener->isHidden());
        opener->click();
        QDialog *window = dialog->findChild<QDialog *>(windowName);
        QVERIFY(window);
        // The window has to be on screen before it can receive the mouse click further down.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QWebView *view = window->findChild<QWebView *>();
        QVERIFY(view);
        // Connected after the click but before the event loop has delivered the page, so the end
        // of loading is still to come.
        QSignalSpy loaded(view, &QWebView::loadFinished);
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 10000);
        QWebFrame *frame = view->page()->mainFrame();
        // Text appended by the script would show up as an additional word at the end.
        QCOMPARE(frame->toPlainText().simplified(), QStringLiteral("Neu in 3.0 Weiter"));
        QCOMPARE(view->title(), QStringLiteral("Neu in 3.0"));

        // A click on the link that asks for a new window.
        const QWebElement link = frame->findFirstElement(QStringLiteral("#next"));
        QVERIFY(!link.isNull());
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, link.geometry().center());
        QTRY_COMPARE_WITH_TIMEOUT(view->url(), QUrl(m_server.baseUrl() + QStringLiteral("/next.html")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("Weiter"), 10000);
        // The main page's request is in the same log, so a popup that had been opened would have
        // left its address there.
        QVERIFY(!m_server.requests().contains(QStringLiteral("/popup.html")));
        QWidgetList windowsAfter = QApplication::topLevelWidgets();
        // The opened window is a top-level widget although it is a child of the dialog; without it
        // the list must match the earlier one.
        windowsAfter.removeOne(window);
        QCOMPARE(windowsAfter.size(), windowsBefore.size());
        for (QWidget *widget : qAsConst(windowsAfter))
            QVERIFY(windowsBefore.contains(widget));
        // A link meant for a new window must not have created a second view inside the dialog
        // either.
        QCOMPARE(dialog->findChildren<QWebView *>().size(), 1);

        window->close();
        // The dialog is destroyed before the files are compared, so anything written during
        // shutdown is included.
        dialog.reset();
        QCOMPARE(userFiles(), filesBefore);
    }

    void webWindowsOnlyForWebPages_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("local file") << QByteArray("file:///etc/passwd");
        QTest::newRow("javascript") << QByteArray("javascript:alert(1)");
        QTest::newRow("relative") << QByteArray("changelog.html");
    }

    void webWindowsOnlyForWebPages()
    {
        QFETCH(QByteArray, address);
        // The announcement is marked as forced, so it would open without a click if its address
        // were acceptable.
        serveCheck(reply("3.0.0", "<latestVersion>2.0.0</latestVersion><changelog><de>" + address
                                      + "</de></changelog><announcement force=\"1\"><de>" + address
                                      + "</de></announcement>"));
        auto dialog = makeDialog();
        dialog->show();
        QSignalSpy shown(dialog.get(), &TaUpdateDialog::announcementShown);
        QVERIFY(runCheck(*dialog));
        // The button appears because the entry exists; the address is judged when the window is
        // about to open.
        QVERIFY(!button(*dialog, "changelogButton")->isHidden());
        button(*dialog, "changelogButton")->click();
        button(*dialog, "newsButton")->click();
        QVERIFY(!dialog->findChild<QDialog *>(QStringLiteral("ChangelogDlg")));
        QVERIFY(!dialog->findChild<QDialog *>(QStringLiteral("AnnounceDlg")));
        QCOMPARE(shown.count(), 0);
    }

    void forcedAnnouncement_data()
    {
        // The value is read as a number: 1 and 2 open the window, 0 and the word true do not.
        QTest::addColumn<QByteArray>("force");
        QTest::addColumn<bool>("alreadyShown");
        QTest::addColumn<int>("opened");
        QTest::newRow("force 1") << QByteArray("1") << false << 1;
        QTest::newRow("force 2") << QByteArray("2") << false << 1;
        QTest::newRow("force 0") << QByteArray("0") << false << 0;
        QTest::newRow("force true") << QByteArray("true") << false << 0;
        QTest::newRow("shown before") << QByteArray("1") << true << 0;
    }

    void forcedAnnouncement()
    {
        QFETCH(QByteArray, force);
        QFETCH(bool, alreadyShown);
        QFETCH(int, opened);
        const QString address = m_server.baseUrl() + QStringLiteral("/news.html");
        serveCheck(reply("3.0.0", "<announcement force=\"" + force + "\"><de>" + address.toUtf8()
                                      + "</de></announcement>"));
        auto dialog = makeDialog();
        // Tells the dialog that the announcement was seen before, which suppresses the automatic
        // opening even with force 1.
        dialog->setAnnouncementShown(alreadyShown);
        dialog->show();
        QSignalSpy shown(dialog.get(), &TaUpdateDialog::announcementShown);
        QVERIFY(runCheck(*dialog));
        // The signal is sent when the window opens, so both have to agree in every row.
        QCOMPARE(shown.count(), opened);
        QDialog *window = dialog->findChild<QDialog *>(QStringLiteral("AnnounceDlg"));
        QCOMPARE(window != nullptr, opened == 1);
        QCOMPARE(button(*dialog, "newsButton")->isChecked(), opened == 1);
        if (window) {
            QTRY_COMPARE_WITH_TIMEOUT(window->findChild<QWebView *>()->url(), QUrl(address), 10000);
            window->close();
            // Closing the window has to release the button, as with the change log window.
            QVERIFY(!button(*dialog, "newsButton")->isChecked());
        }
        // Never twice in one dialog.
        QVERIFY(runCheck(*dialog));
        QCOMPARE(shown.count(), opened);
    }

    void forcedAnnouncementOnShowing()
    {
        const QString address = m_server.baseUrl() + QStringLiteral("/news.html");
        serveCheck(reply("3.0.0", "<announcement force=\"1\"><de>" + address.toUtf8() + "</de></announcement>"));
        auto dialog = makeDialog();
        QSignalSpy shown(dialog.get(), &TaUpdateDialog::announcementShown);
        QSignalSpy available(dialog.get(), &TaUpdateDialog::updateAvailable);
        // The dialog is still hidden, so the check reports its result by signal and holds the
        // announcement back.
        QVERIFY(runCheck(*dialog));
        QCOMPARE(available.count(), 1);
        QCOMPARE(shown.count(), 0);
        dialog->show();
        // The held announcement opens within show(), without another check.
        QCOMPARE(shown.count(), 1);
        QVERIFY(dialog->findChild<QDialog *>(QStringLiteral("AnnounceDlg")));
        QVERIFY(button(*dialog, "newsButton")->isChecked());
        dialog->hide();
        dialog->show();
        // Showing the dialog again must not repeat it: the announcement counts as shown once it
        // has been opened.
        QCOMPARE(shown.count(), 1);
    }

    void newsButtonOpensAnnouncement()
    {
        const QString address = m_server.baseUrl() + QStringLiteral("/news.html");
        // The two entries differ only in letter case. Taking the one named DE would lead to x,
        // which is no web address, and no window would open.
        serveCheck(reply("3.0.0", "<latestVersion>2.5.0</latestVersion><announcement><DE>x</DE><de>" + address.toUtf8()
                                      + "</de></announcement>"));
        Ve::language = QStringLiteral("DE");   // looked up in lower case
        auto dialog = makeDialog();
        dialog->show();
        QSignalSpy shown(dialog.get(), &TaUpdateDialog::announcementShown);
        QVERIFY(runCheck(*dialog));
        // Without the force attribute the window waits for a click, even though the dialog is
        // visible.
        QCOMPARE(shown.count(), 0);
        QPushButton *news = button(*dialog, "newsButton");
        QVERIFY(!news->isHidden());
        news->click();
        QCOMPARE(shown.count(), 1);
        QPointer<QDialog> window = dialog->findChild<QDialog *>(QStringLiteral("AnnounceDlg"));
        QVERIFY(window);
        QTRY_COMPARE_WITH_TIMEOUT(window->findChild<QWebView *>()->url(), QUrl(address), 10000);
        // The window has a single push button, its own close button, so the search needs no name.
        window->findChild<QPushButton *>()->click();
        QVERIFY(!news->isChecked());
        QTRY_VERIFY(window.isNull());
    }
};

// Creates the application object that the widgets need and runs the slots. The include below is
// required because a class with Q_OBJECT is defined in a source file: its generated code has to be
// compiled together with it.
QTEST_MAIN(TestUpdate)
#include "tst_update.moc"
