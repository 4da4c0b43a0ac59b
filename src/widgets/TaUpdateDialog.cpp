#include "widgets/TaUpdateDialog.h"
#include "ui_TaUpdateDialog.h"

#include "app/VeFolders.h"
#include "app/VeInstallation.h"
#include "app/VeSettingsVariables.h"
#include "core/VeContrast.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QShowEvent>
#include <QSslConfiguration>
#include <QTemporaryFile>
#include <QVBoxLayout>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>
#include <QXmlStreamReader>

#include <climits>
#include <cstdio>
#include <cerrno>
#include <sys/stat.h>

namespace {

const char versionKey[] = "version";
const char checksumKey[] = "checksum";
const char forceKey[] = "announcement.force";
const char changelogDialogName[] = "ChangelogDlg";
const char announceDialogName[] = "AnnounceDlg";
const int speedInterval = 1000;     // ms
const int checksumBlock = 8192;     // bytes
const int defaultStallTimeout = 30000;  // ms without any data
const int defaultCheckTimeout = 30000;  // ms for the whole check
const int replyExcerpt = 200;       // characters of a bad reply shown in the status text

int stallTimeout = defaultStallTimeout;
int checkTimeout = defaultCheckTimeout;

TaUpdateDialog::FolderChooser folderChooser;
TaUpdateDialog::WarningBox warningBox;

QString chooseFolder(QWidget *parent, const QString &title, const QString &folder)
{
    if (folderChooser)
        return folderChooser(parent, title, folder);
    return QFileDialog::getExistingDirectory(parent, title, folder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QMessageBox::StandardButton warn(QWidget *parent, const QString &title, const QString &text,
                                 Qt::TextFormat format, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton)
{
    if (warningBox)
        return warningBox(parent, title, text, format, buttons, defaultButton);
    QMessageBox box(QMessageBox::Warning, title, text, buttons, parent);
    box.setTextFormat(format);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// A name the server may give the saved file: one plain name, nothing that climbs out of or
// below the chosen folder and nothing a file manager would show garbled.
bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f
            || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// A plain GET whose server must prove itself: certificate errors end the request. The body
// comes as it is: the size limits count the bytes that arrive, and a small compressed reply
// could otherwise inflate to gigabytes before any of them applies.
QNetworkRequest checkedRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setRawHeader("Accept-Encoding", "identity");
#if QT_CONFIG(ssl)
    QSslConfiguration tls = request.sslConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
#endif
    return request;
}

// Redirects are not followed: the address the server named instead, or an empty one.
QUrl redirectTarget(const QNetworkReply *reply)
{
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    return target.isEmpty() ? target : reply->url().resolved(target);
}

// Reply bodies end at their first zero byte.
QString bodyText(const QByteArray &body)
{
    return QString::fromUtf8(body.constData(), int(qstrnlen(body.constData(), uint(body.size()))));
}

// The start of a reply that is no update answer, for the status text.
QString excerpt(const QString &text)
{
    if (text.size() <= replyExcerpt)
        return text;
    return text.left(replyExcerpt) + QChar(0x2026);
}

}

TaUpdateDialog::TaUpdateDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_TaUpdateDialog)
    , stallTimer(new QTimer(this))
    , checkTimer(new QTimer(this))
    , speedTimer(new QTimer(this))
{
    downloadNew = tr("Klicken Sie 'Herunterladen', um die neue Version herunterzuladen. ");
    downloadInfo = tr(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; font-weight:400; font-style:normal;\">\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\">"
        "<span style=\" font-size:8pt;\">%1Um %2 für andere Systeme/Architekturen herunterzuladen besuchen Sie bitte </span>"
        "<a href=\"%3\"><span style=\" font-size:8pt; font-weight:600; text-decoration: underline; color:#00468e;\">%3</span></a></p></body></html>");
    checkInfo = tr(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; font-weight:400; font-style:normal;\">\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\">"
        "<span style=\" font-size:8pt;\">Klicken Sie 'Prüfen', um die Suche nach Aktualisierungen für %1 zu starten.</span></p></body></html>");
    checkVersionUrl = Ve::updateCheckUrl();

    ui->setupUi(this);
    keepBlueLegible();
    operatingSystem = Ve::updateOperatingSystem();
    architecture = Ve::updateArchitecture();
    setWindowTitle(tr("Software-Updates"));

    connect(ui->downloadButton, &QPushButton::clicked, this, &TaUpdateDialog::downloadFile);
    connect(ui->cancelButton, &QPushButton::clicked, this, &TaUpdateDialog::cancelDownload);
    connect(ui->openButton, &QPushButton::clicked, this, &TaUpdateDialog::openFolder);
    connect(ui->changelogButton, &QPushButton::clicked, this, &TaUpdateDialog::toggleChangelog);
    connect(ui->newsButton, &QPushButton::clicked, this, &TaUpdateDialog::showAnnouncement);
    connect(ui->checkButton, &QPushButton::clicked, this, &TaUpdateDialog::checkForUpdate);
    connect(this, &TaUpdateDialog::triggerCheck, this, &TaUpdateDialog::checkForUpdate);
    speedTimer->setInterval(speedInterval);
    connect(speedTimer, &QTimer::timeout, this, &TaUpdateDialog::updateDownloadSpeed);
    // A server that sends nothing, or too slowly, must not keep the dialog waiting for ever.
    stallTimer->setSingleShot(true);
    connect(stallTimer, &QTimer::timeout, this,
            [this] { abortReply(tr("Zeitüberschreitung: der Server sendet keine Daten")); });
    checkTimer->setSingleShot(true);
    connect(checkTimer, &QTimer::timeout, this,
            [this] { abortReply(tr("Zeitüberschreitung: der Server antwortet nicht rechtzeitig")); });
    // Only web links leave the status text for the browser.
    connect(ui->statusLabel, &QLabel::linkActivated, this, [](const QString &link) {
        const QUrl url(link, QUrl::TolerantMode);
        if (isWebAddress(url))
            QDesktopServices::openUrl(url);
    });

    ui->openButton->hide();
    ui->changelogButton->hide();
    ui->newsButton->hide();
    ui->downloadButton->setEnabled(false);
    ui->downloadButton->setText(tr(" Herunterladen "));
    ui->progressBar->hide();
    ui->statusLabel->hide();
    ui->sizeLabel->hide();
    ui->cancelButton->setText(tr("Schließen"));

    currentLocale = Ve::language;
    currentMyDocDir = Ve::downloadsDir();
    currentApplicationName = QCoreApplication::applicationName();
    currentVersion = QCoreApplication::applicationVersion();

    updateLabels();
    // The form fixes the size; a longer translation or a larger font widens it instead of
    // cutting the texts.
    if (layout())
        setFixedSize(size().expandedTo(layout()->totalMinimumSize()));
}

TaUpdateDialog::~TaUpdateDialog()
{
    // A reply still under way must not call back into a half-destroyed dialog.
    if (currentReply) {
        currentReply->disconnect(this);
        currentReply->abort();
        delete currentReply;
        currentReply = nullptr;
    }
    releaseTargetFile(true);
}

void TaUpdateDialog::setFolderChooser(const FolderChooser &chooser)
{
    folderChooser = chooser;
}

void TaUpdateDialog::setWarningBox(const WarningBox &box)
{
    warningBox = box;
}

void TaUpdateDialog::setTimeouts(int stallMs, int checkMs)
{
    stallTimeout = stallMs > 0 ? stallMs : defaultStallTimeout;
    checkTimeout = checkMs > 0 ? checkMs : defaultCheckTimeout;
}

void TaUpdateDialog::startCheck()
{
    emit triggerCheck();
}

bool TaUpdateDialog::isSecureAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool TaUpdateDialog::isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// ---------------------------------------------------------------------------------------------
// Check

void TaUpdateDialog::checkForUpdate()
{
    // One request at a time: the dialog keeps a single current reply.
    if (currentReply)
        return;

    checkDone = false;
    downloadAborted = false;
    ui->checkButton->setEnabled(false);
    ui->downloadButton->setEnabled(false);
    ui->cancelButton->setText(tr("Abbrechen"));
    ui->infoLabel->setText(tr("Suche nach Updates für %1...").arg(currentApplicationName));

    replyValues.clear();

    const int dot = currentVersion.indexOf(QLatin1Char('.'));
    const QString majorVersion = dot < 0 ? currentVersion : currentVersion.left(dot);
    const QString address = checkVersionUrl.arg(architecture).arg(operatingSystem).arg(majorVersion);
    const QUrl url(address, QUrl::TolerantMode);
    if (!isSecureAddress(url)) {
        failCheck(tr("Keine sichere Adresse (https): %1").arg(address));
        return;
    }

    currentReply = networkManager.get(checkedRequest(url));
    connect(currentReply, &QNetworkReply::finished, this, &TaUpdateDialog::httpFinishedCheck);
    connect(currentReply, &QNetworkReply::downloadProgress, this, &TaUpdateDialog::checkReplySize);
    watchReply(true);
}

void TaUpdateDialog::watchReply(bool isCheck)
{
    abortReason.clear();
    stallTimer->start(stallTimeout);
    connect(currentReply, &QNetworkReply::downloadProgress, stallTimer, [this] { stallTimer->start(stallTimeout); });
    if (isCheck)
        checkTimer->start(checkTimeout);
}

void TaUpdateDialog::abortReply(const QString &reason)
{
    stallTimer->stop();
    checkTimer->stop();
    if (!currentReply || !currentReply->isRunning())
        return;
    abortReason = reason;
    // The reply reports its end before abort() returns; the end handling shows the reason.
    currentReply->abort();
}

void TaUpdateDialog::checkReplySize(qint64 bytesReceived, qint64 bytesTotal)
{
    // The answer is a few hundred bytes; whatever is far longer is not one.
    if (bytesReceived > MAX_REPLY_SIZE || bytesTotal > MAX_REPLY_SIZE)
        abortReply(tr("Die Antwort des Servers ist zu groß"));
}

QString TaUpdateDialog::replyError(QNetworkReply *reply) const
{
    if (!abortReason.isEmpty())
        return abortReason;
    if (!reply)
        return QString();
    const QUrl target = redirectTarget(reply);
    if (reply->error() == QNetworkReply::NoError && !target.isEmpty())
        return tr("Weiterleitung nach %1 nicht gefolgt").arg(target.toDisplayString());
    return reply->errorString();
}

void TaUpdateDialog::failCheck(const QString &errorText)
{
    ui->statusLabel->setText(
        tr("Bei der Suche nach Aktualisierungen ist ein Fehler aufgetreten (%1).").arg(errorText.toHtmlEscaped()));
    newVersionAvailable = false;
    checkDone = false;
    ui->checkButton->setEnabled(true);
    ui->cancelButton->setText(tr("Schließen"));
    emit checkFailed();
}

void TaUpdateDialog::httpFinishedCheck()
{
    stallTimer->stop();
    checkTimer->stop();
    bool failed = false;
    QString body;
    if (currentReply) {
        if (currentReply->error() != QNetworkReply::NoError || !redirectTarget(currentReply).isEmpty()) {
            failCheck(replyError(currentReply));
            failed = true;
        } else if (currentReply->bytesAvailable() > MAX_REPLY_SIZE) {
            failCheck(tr("Die Antwort des Servers ist zu groß"));
            failed = true;
        } else {
            body = bodyText(currentReply->readAll());
            readXml(body);
        }
        currentReply->deleteLater();
        currentReply = nullptr;
    }

    if (!replyValues.contains(QLatin1String(versionKey))) {
        // Without a version the body is most likely the server's own error page: show it.
        if (failed) {
            newVersionAvailable = false;
            checkDone = false;
        } else {
            failCheck(body.trimmed().isEmpty() ? tr("leere Antwort des Servers") : excerpt(body));
        }
        ui->checkButton->setEnabled(true);
        ui->cancelButton->setText(tr("Schließen"));
        return;
    }

    newVersionAvailable = isVersionGreater(currentVersion, replyValues.value(QLatin1String(versionKey)), 0);
    checkDone = true;
    updateLabels();
    ui->checkButton->setEnabled(true);
    ui->cancelButton->setText(tr("Schließen"));

    if (isVisible()) {
        if (isAnnouncementForced() && !isAnnouncementShown) {
            isAnnouncementShown = true;
            ui->newsButton->setChecked(true);
            showAnnouncement();
        }
    } else if (newVersionAvailable) {
        emit updateAvailable(true, updateVersion());
    } else {
        emit updateAvailable(false, QString());
    }
}

void TaUpdateDialog::readXml(const QString &xml)
{
    const QString containers = QStringLiteral("velin, global, ") + operatingSystem;
    QXmlStreamReader reader(xml);

    auto readChildren = [&](const QString &prefix) {
        while (reader.readNextStartElement())
            replyValues.insert(prefix + reader.name().toString(), reader.readElementText());
    };

    while (!reader.atEnd()) {
        if (reader.isStartElement()) {
            const QString name = reader.name().toString();
            if (containers.contains(name, Qt::CaseInsensitive)) {
                // A container: its children come in the next passes.
            } else if (name == QLatin1String("changelog")) {
                readChildren(QStringLiteral("changelog."));
            } else if (name == QLatin1String("alternativeDownloadURL")) {
                readChildren(QStringLiteral("alternativeDownloadURL."));
            } else if (name == QLatin1String("announcement")) {
                const QXmlStreamAttributes attributes = reader.attributes();
                if (attributes.hasAttribute(QLatin1String("force")))
                    replyValues.insert(QLatin1String(forceKey), attributes.value(QLatin1String("force")).toString());
                readChildren(QStringLiteral("announcement."));
            } else {
                // Even when the text breaks off at a child element, what was read counts.
                replyValues.insert(name, reader.readElementText());
            }
        }
        reader.readNextStartElement();
    }
}

bool TaUpdateDialog::isVersionGreater(const QString &first, const QString &second, int count)
{
    QStringList a = first.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    QStringList b = second.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (a.size() > b.size())
        b.append(QStringLiteral("0"));
    if (a.size() < b.size())
        a.append(QStringLiteral("0"));
    if (a.size() != b.size() || a.isEmpty())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (count != 0 && i >= count)
            return false;
        const int x = a.at(i).toInt(nullptr, 10);
        const int y = b.at(i).toInt(nullptr, 10);
        if (x > y)
            return false;
        if (x < y)
            return true;
    }
    return false;
}

QString TaUpdateDialog::updateVersion() const
{
    if (!checkDone)
        return QStringLiteral("-");
    const auto label = replyValues.constFind(QStringLiteral("label"));
    if (label != replyValues.constEnd())
        return label.value();
    return replyValues.value(QLatin1String(versionKey));
}

bool TaUpdateDialog::isAnnouncementForced() const
{
    const auto force = replyValues.constFind(QLatin1String(forceKey));
    if (force == replyValues.constEnd())
        return false;
    bool ok = false;
    const int value = force.value().toInt(&ok, 10);
    return ok && value != 0;
}

QString TaUpdateDialog::languageKey(const QString &prefix) const
{
    return prefix + currentLocale.toLower();
}

// ---------------------------------------------------------------------------------------------
// Labels

void TaUpdateDialog::updateLabels()
{
    ui->downloadButton->setEnabled(newVersionAvailable);
    ui->installedVersionLabel->setText(tr("%1 (%2)").arg(currentVersion, architecture));
    ui->statusLabel->setMargin(6);
    ui->statusLabel->show();
    ui->cancelButton->setText(tr("Schließen"));
    ui->cancelButton->setEnabled(true);

    if (checkDone) {
        // The alternative address comes from the server: shown escaped, a link only to the web.
        const QString alternative = replyValues.value(languageKey(QStringLiteral("alternativeDownloadURL.")));
        QString info = downloadInfo;
        if (!isWebAddress(QUrl(alternative, QUrl::TolerantMode)))
            info.replace(QLatin1String("<a href=\"%3\">"), QString()).replace(QLatin1String("</a>"), QString());
        const QString prefix = newVersionAvailable ? downloadNew : QString();
        if (newVersionAvailable) {
            ui->changelogButton->setVisible(!replyValues.value(languageKey(QStringLiteral("changelog."))).isEmpty());
            ui->infoLabel->setText(tr("Eine neue Version von %1 ist verfügbar.").arg(currentApplicationName));
            ui->newVersionLabel->setText(
                tr("%1 (%2)").arg(replyValues.value(QLatin1String(versionKey)), architecture));
        } else {
            ui->changelogButton->hide();
            ui->infoLabel->setText(tr("Ihre Version von %1 ist auf dem aktuellsten Stand.").arg(currentApplicationName));
            ui->newVersionLabel->setText(tr("-"));
        }
        ui->statusLabel->setText(info.arg(prefix, currentApplicationName, alternative.toHtmlEscaped()));
        ui->newsButton->setVisible(isVersionGreater(replyValues.value(QStringLiteral("latestVersion")),
                                                   replyValues.value(QLatin1String(versionKey)), 1));
    } else {
        ui->changelogButton->hide();
        ui->newsButton->hide();
        ui->statusLabel->setText(checkInfo.arg(currentApplicationName.toHtmlEscaped()));
        ui->infoLabel->setText(tr("Warte auf Aktualiserungssuche..."));
        ui->checkButton->show();
    }
}

// ---------------------------------------------------------------------------------------------
// Download

void TaUpdateDialog::downloadFile()
{
    if (currentReply)
        return;
    const QString urlKey = QStringLiteral("downloadURL");
    const QString nameKey = QStringLiteral("filename");
    if (!replyValues.contains(urlKey) || !replyValues.contains(nameKey))
        return;
    const QUrl url(replyValues.value(urlKey) + replyValues.value(nameKey), QUrl::TolerantMode);
    // Downloaded code is only fetched over a checked connection.
    if (!isSecureAddress(url))
        return;
    downloadUrl = url;
    const QString fileName = url.fileName();
    const QString errorTitle = tr("Fehler");
    const QString errorText = tr("Beim Speichern der Datei %1 ist ein Fehler aufgetreten: %2.");
    if (!isPlainFileName(fileName)) {
        warn(this, errorTitle, errorText.arg(fileName, tr("Ungültiger Dateiname")), Qt::PlainText,
             QMessageBox::Ok, QMessageBox::Ok);
        return;
    }

    const QString folder = chooseFolder(this, tr("Speichern in..."), currentMyDocDir);
    if (folder.isEmpty())
        return;
    const QString path = QDir(folder).filePath(fileName);
    // The chooser may spell the folder with a trailing or doubled slash: compare clean paths.
    if (QFileInfo(path).absolutePath() != QDir::cleanPath(QFileInfo(folder).absoluteFilePath())) {
        warn(this, errorTitle, errorText.arg(path, tr("Ungültiger Dateiname")), Qt::PlainText,
             QMessageBox::Ok, QMessageBox::Ok);
        return;
    }

    if (QFileInfo::exists(path)) {
        const QMessageBox::StandardButton answer = warn(
            this, tr("Datei ersetzen?"),
            tr("In dem ausgewählten Verzeichnis existiert bereits eine Datei namens <b>'%1'</b>. "
               "Soll diese überschrieben werden?").arg(fileName.toHtmlEscaped()),
            Qt::RichText, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        // The old file is replaced only once the new one has arrived whole.
        if (answer != QMessageBox::Yes)
            return;
    }

    auto file = std::make_unique<QTemporaryFile>(path + QStringLiteral(".XXXXXX.part"));
    if (!file->open()) {
        warn(this, errorTitle, errorText.arg(path, file->errorString()), Qt::PlainText, QMessageBox::Ok,
             QMessageBox::Ok);
        return;
    }
    targetFile = std::move(file);
    targetPath = path;

    ui->statusLabel->setMargin(0);
    ui->statusLabel->setText(tr("Herunterladen von <b>%1</b>...").arg(fileName.toHtmlEscaped()));
    ui->downloadButton->setEnabled(false);
    ui->checkButton->setEnabled(false);
    ui->cancelButton->setText(tr("Abbrechen"));
    ui->progressBar->show();
    ui->sizeLabel->show();
    downloadAborted = false;
    startRequest(downloadUrl);
}

void TaUpdateDialog::startRequest(const QUrl &url)
{
    currentReply = networkManager.get(checkedRequest(url));
    connect(currentReply, &QNetworkReply::finished, this, &TaUpdateDialog::httpFinished);
    connect(currentReply, &QNetworkReply::readyRead, this, &TaUpdateDialog::httpReadyRead);
    connect(currentReply, &QNetworkReply::downloadProgress, this, &TaUpdateDialog::updateDataReadProgress);
    // A stalled download fails; a slow one that keeps moving goes on.
    watchReply(false);
    downloadAborted = false;
    downloadSpeed = 0.0;
    lastProgressValue = 0;
    bytesReceived = 0;
    writeError.clear();
    speedTimer->start(speedInterval);
}

void TaUpdateDialog::httpReadyRead()
{
    if (!targetFile || !currentReply || !writeError.isEmpty())
        return;
    const QByteArray data = currentReply->readAll();
    // Flushing at once lets a full disk show here, not only when the file is closed.
    errno = 0;
    if (targetFile->write(data) != data.size() || !targetFile->flush()) {
        writeError = fileWriteError(errno);
        // The reply reports its end before abort() returns; httpFinished cleans up.
        currentReply->abort();
    }
}

QString TaUpdateDialog::fileWriteError(int errorNumber) const
{
    // A write that stops part-way (a full disk) leaves the file without a reason of its
    // own ("Unknown error"); the system's reason is the one of the failed call.
    if (errorNumber != 0)
        return qt_error_string(errorNumber);
    return targetFile ? targetFile->errorString() : QString();
}

void TaUpdateDialog::updateDataReadProgress(qint64 bytesRead, qint64 totalBytes)
{
    if (downloadAborted)
        return;
    bytesReceived = bytesRead;
    showProgress(bytesRead, totalBytes);
    ui->sizeLabel->setText(QStringLiteral("%1 MB / %2 MB (%3 kB/s)")
                              .arg(QString::number(double(bytesRead) / 1024.0 / 1024.0, 'f', 2),
                                   QString::number(double(totalBytes) / 1024.0 / 1024.0, 'f', 2),
                                   QString::number(downloadSpeed, 'f', 1)));
}

void TaUpdateDialog::showProgress(qint64 value, qint64 total)
{
    auto clamp = [](qint64 v) { return int(qBound<qint64>(INT_MIN, v, INT_MAX)); };
    if (total < 0) {
        // Unknown length: the bar takes the value as it comes.
        ui->progressBar->setMaximum(clamp(total));
        ui->progressBar->setValue(clamp(value));
        return;
    }
    // The bar counts in int; beyond 2 GiB both ends are scaled down alike.
    int shift = 0;
    while ((total >> shift) > INT_MAX)
        ++shift;
    ui->progressBar->setRange(0, int(total >> shift));
    ui->progressBar->setValue(clamp(value >> shift));
}

void TaUpdateDialog::updateDownloadSpeed()
{
    // Counted in bytes rather than from the bar, whose value is scaled for large files.
    const qint64 value = bytesReceived;
    if (lastProgressValue != 0)
        downloadSpeed = double((value - lastProgressValue) / speedTimer->interval() * 1000) / 1024.0;
    lastProgressValue = value;
}

void TaUpdateDialog::httpFinished()
{
    speedTimer->stop();
    stallTimer->stop();
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        reply = currentReply;

    if (downloadAborted) {
        releaseTargetFile(true);
        if (reply)
            reply->deleteLater();
        if (currentReply == reply)
            currentReply = nullptr;
        ui->progressBar->hide();
        ui->sizeLabel->hide();
        return;
    }

    if (targetFile) {
        // Whatever arrived after the last readyRead still belongs to the file.
        if (reply && reply->error() == QNetworkReply::NoError)
            httpReadyRead();
        errno = 0;
        if (!targetFile->flush() && writeError.isEmpty())
            writeError = fileWriteError(errno);
        targetFile->close();
    }

    if (!writeError.isEmpty())
        failDownload(writeError);
    else if (reply && (reply->error() != QNetworkReply::NoError || !redirectTarget(reply).isEmpty()))
        failDownload(replyError(reply));
    else if (targetFile)
        verifyChecksum();

    if (reply)
        reply->deleteLater();
    if (currentReply == reply)
        currentReply = nullptr;
    releaseTargetFile(false);
}

void TaUpdateDialog::failDownload(const QString &errorText)
{
    if (targetFile)
        targetFile->remove();
    ui->statusLabel->setText(tr("Download fehlgeschlagen (%1)!").arg(errorText.toHtmlEscaped()));
    ui->downloadButton->setEnabled(true);
}

void TaUpdateDialog::verifyChecksum()
{
    const auto checksum = replyValues.constFind(QLatin1String(checksumKey));
    if (checksum == replyValues.constEnd()) {
        QString error;
        if (!commitDownload(&error)) {
            failDownload(error);
            return;
        }
        ui->statusLabel->setText(tr("Prüfsumme konnte nicht ermittelt werden."));
        ui->cancelButton->setText(tr("Schließen"));
        ui->downloadButton->setEnabled(true);
        return;
    }

    ui->statusLabel->setText(tr("Verifiziere Prüfsumme..."));
    QFile file(targetFile->fileName());
    if (!file.open(QIODevice::ReadOnly)) {
        // Unproven downloads are not kept.
        failDownload(file.errorString());
        return;
    }
    const qint64 size = file.size();
    showProgress(0, size);
    ui->progressBar->show();
    QCryptographicHash hash(QCryptographicHash::Md5);
    while (!file.atEnd()) {
        const QByteArray block = file.read(checksumBlock);
        if (block.isEmpty())
            break;
        hash.addData(block);
        showProgress(file.pos(), size);
    }
    file.close();

    const QString digest = QString::fromLatin1(hash.result().toHex());
    if (digest.compare(checksum.value(), Qt::CaseInsensitive) == 0) {
        QString error;
        if (!commitDownload(&error)) {
            failDownload(error);
            return;
        }
        ui->statusLabel->setText(tr("Download erfolgreich abgeschlossen."));
        ui->downloadButton->hide();
        ui->openButton->show();
        filePath = QFileInfo(targetPath).absolutePath();
        ui->cancelButton->setText(tr("Schließen"));
    } else {
        ui->statusLabel->setText(tr("Prüfsumme nicht korrekt. Bitte laden Sie das Update erneut herunter. "
                                   "Sollte das Problem erneut auftreten laden Sie die neue Version bitte "
                                   "von unserer Website herunter."));
        ui->downloadButton->setEnabled(true);
        targetFile->remove();
    }
}

bool TaUpdateDialog::commitDownload(QString *error)
{
    const QString temporary = targetFile->fileName();
    // The temporary file was made private; the download gets the permissions of a new file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(temporary).constData(), 0666 & ~mask);
    // rename() replaces an older file in one step.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(targetPath).constData()) != 0) {
        *error = qt_error_string(errno);
        return false;
    }
    targetFile->setAutoRemove(false);
    return true;
}

void TaUpdateDialog::releaseTargetFile(bool removeFile)
{
    if (!targetFile)
        return;
    if (removeFile) {
        targetFile->close();
        targetFile->remove();
    }
    // An unfinished temporary file goes with the object.
    targetFile.reset();
}

void TaUpdateDialog::cancelDownload()
{
    if (currentReply && currentReply->isRunning() && !downloadAborted) {
        downloadAborted = true;
        stallTimer->stop();
        checkTimer->stop();
        QNetworkReply *reply = currentReply;
        reply->abort();
        if (currentReply == reply) {
            // Not reported yet: clean up here instead of in the end handling.
            reply->disconnect(this);
            reply->deleteLater();
            releaseTargetFile(true);
            speedTimer->stop();
            ui->progressBar->hide();
            ui->sizeLabel->hide();
        }
        currentReply = nullptr;
        ui->statusLabel->setText(tr("Abbruch durch Benutzer."));
        ui->cancelButton->setEnabled(false);
        QTimer::singleShot(1500, this, &TaUpdateDialog::updateLabels);
        return;
    }

    releaseTargetFile(true);
    if (changelogWindow)
        changelogWindow->close();
    changelogWindow = nullptr;
    ui->changelogButton->setChecked(false);
    reject();
}

void TaUpdateDialog::openFolder()
{
    if (!filePath.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
}

// ---------------------------------------------------------------------------------------------
// Change log and announcement

namespace {

// The pages come from the update server and are only read: the engine runs no script, Java or
// plug-in, stores nothing, opens no window, keeps local and remote content apart, and leaves
// nothing behind in the user's folders.
void restrictWebSettings(QWebSettings *settings)
{
    static const QWebSettings::WebAttribute switchedOff[] = {
        QWebSettings::JavascriptEnabled,
        QWebSettings::JavaEnabled,
        QWebSettings::PluginsEnabled,
        QWebSettings::LocalStorageEnabled,
        QWebSettings::OfflineStorageDatabaseEnabled,
        QWebSettings::OfflineWebApplicationCacheEnabled,
        QWebSettings::JavascriptCanOpenWindows,
        QWebSettings::LocalContentCanAccessRemoteUrls,
        QWebSettings::LocalContentCanAccessFileUrls,
    };
    for (QWebSettings::WebAttribute attribute : switchedOff)
        settings->setAttribute(attribute, false);
    // Remote pages never reach local content.
    settings->setAttribute(QWebSettings::WebSecurityEnabled, true);
    settings->setAttribute(QWebSettings::PrivateBrowsingEnabled, true);
}

}

void TaUpdateDialog::openWebWindow(const QString &key, const QString &objectName, QPointer<QDialog> &window,
                                   void (TaUpdateDialog::*closeSlot)())
{
    const QUrl url(replyValues.value(key), QUrl::TolerantMode);
    auto *dialog = new QDialog(this, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setObjectName(objectName);
    dialog->installEventFilter(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);

    auto *layout = new QVBoxLayout(dialog);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *view = new QWebView(dialog);
    restrictWebSettings(view->page()->settings());
    // Links in the page may lead only to other web pages as well.
    view->page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    connect(view, &QWebView::linkClicked, view, [view](const QUrl &link) {
        if (isWebAddress(link))
            view->load(link);
    });
    layout->addWidget(view);
    auto *line = new QFrame(dialog);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    layout->addWidget(line);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(10, 5, 10, 5);
    row->addStretch();
    auto *closeButton = new QPushButton(tr("Schließen"), dialog);
    row->addWidget(closeButton);
    layout->addLayout(row);
    connect(closeButton, &QPushButton::clicked, this, closeSlot);

    dialog->setMinimumSize(600, 400);
    window = dialog;
    view->load(url);
    dialog->show();
}

void TaUpdateDialog::toggleChangelog()
{
    const QString key = languageKey(QStringLiteral("changelog."));
    // Pages only from the web, never local files or other schemes.
    if (!replyValues.contains(key) || !isWebAddress(QUrl(replyValues.value(key), QUrl::TolerantMode)))
        return;
    if (changelogWindow) {
        ui->changelogButton->setChecked(false);
        changelogWindow->close();
        changelogWindow = nullptr;
        return;
    }
    openWebWindow(key, QLatin1String(changelogDialogName), changelogWindow, &TaUpdateDialog::closeChangelogDialog);
}

void TaUpdateDialog::showAnnouncement()
{
    const QString key = languageKey(QStringLiteral("announcement."));
    if (!replyValues.contains(key) || !isWebAddress(QUrl(replyValues.value(key), QUrl::TolerantMode)))
        return;
    if (announceWindow) {
        ui->newsButton->setChecked(false);
        announceWindow->close();
        announceWindow = nullptr;
        return;
    }
    openWebWindow(key, QLatin1String(announceDialogName), announceWindow, &TaUpdateDialog::closeAnnounceDialog);
    emit announcementShown();
}

void TaUpdateDialog::closeChangelogDialog()
{
    if (changelogWindow)
        changelogWindow->close();
    changelogWindow = nullptr;
    ui->changelogButton->setChecked(false);
}

void TaUpdateDialog::closeAnnounceDialog()
{
    if (announceWindow)
        announceWindow->close();
    announceWindow = nullptr;
    ui->newsButton->setChecked(false);
}

bool TaUpdateDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close) {
        const QString name = watched->objectName();
        if (name == QLatin1String(changelogDialogName)) {
            changelogWindow = nullptr;
            ui->changelogButton->setChecked(false);
        } else if (name == QLatin1String(announceDialogName)) {
            announceWindow = nullptr;
            ui->newsButton->setChecked(false);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TaUpdateDialog::closeEvent(QCloseEvent *event)
{
    if (!downloadAborted)
        cancelDownload();
    releaseTargetFile(true);
    reject();
    event->accept();
}

void TaUpdateDialog::showEvent(QShowEvent *event)
{
    if (!replyValues.isEmpty() && isAnnouncementForced() && !isAnnouncementShown) {
        isAnnouncementShown = true;
        ui->newsButton->setChecked(true);
        showAnnouncement();
    }
    QDialog::showEvent(event);
    event->accept();
}

void TaUpdateDialog::keepBlueLegible()
{
    // The form's dark blue, and the link's, are written for a light window; a dark one takes a
    // lighter blue.
    const QColor window = palette().color(QPalette::Window);
    for (QLabel *label : { ui->infoLabel, ui->installedVersionLabel, ui->newVersionLabel }) {
        QPalette p = label->palette();
        for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
            p.setColor(group, QPalette::WindowText, Ve::legibleOn(p.color(group, QPalette::WindowText), window));
        label->setPalette(p);
    }
    const QString link = Ve::legibleOn(QColor(0x00, 0x46, 0x8e), window).name();
    downloadInfo.replace(QLatin1String("#00468e"), link);
}
