/*
 * Fetches an update file into a temporary file beside its destination, checks its MD5 digest and
 * renames it into place. downloadFile takes the address from replyValues, asks for a folder and
 * opens targetFile; startRequest connects the reply, httpReadyRead stores the data as it arrives,
 * and httpFinished decides between an abort, a failure and verifyChecksum, which calls
 * commitDownload for a file it accepts. currentReply marks a request in progress and blocks a
 * second download. abort() can run httpFinished before it returns, so downloadAborted or
 * writeError has to be set before that call.
 */
#include "widgets/TaUpdateDialog.h"
#include "ui_TaUpdateDialog.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QNetworkReply>
#include <QTemporaryFile>

#include <climits>
#include <cstdio>
#include <cerrno>
#include <sys/stat.h>

namespace {

const char checksumKey[] = "checksum";
const int checksumBlock = 8192;     // bytes

// Both hooks are shared by every dialog in the process; a null one brings back the Qt dialog.
TaUpdateDialog::FolderChooser folderChooser;
TaUpdateDialog::WarningBox warningBox;

QString chooseFolder(QWidget *parent, const QString &title, const QString &folder)
{
    if (folderChooser)
        return folderChooser(parent, title, folder);
    return QFileDialog::getExistingDirectory(parent, title, folder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

// The format is set explicitly so that Qt does not guess it from the text. Callers pass PlainText
// for messages with file names and error texts, so markup in them is shown literally, and RichText
// where they have escaped the name themselves.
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
        // The category test adds U+0080 to U+009F to the control characters named by number. A
        // backslash is refused as well, although Linux allows it in a name.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f
            || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

}

void TaUpdateDialog::setFolderChooser(const FolderChooser &chooser)
{
    folderChooser = chooser;
}

void TaUpdateDialog::setWarningBox(const WarningBox &box)
{
    warningBox = box;
}

// Checks and questions come first, changes to the dialog last: until the temporary file is open,
// each return leaves targetFile and the buttons as they were, so the user can simply try again.
void TaUpdateDialog::downloadFile()
{
    if (currentReply)
        return;
    const QString urlKey = QStringLiteral("downloadURL");
    const QString nameKey = QStringLiteral("filename");
    if (!replyValues.contains(urlKey) || !replyValues.contains(nameKey))
        return;
    // The two values are joined without a separator, so the first has to end in its own slash:
    // dir/ and a.zip give dir/a.zip, but dir and a.zip give dira.zip.
    const QUrl url(replyValues.value(urlKey) + replyValues.value(nameKey), QUrl::TolerantMode);
    // Downloaded code is only fetched over a checked connection.
    if (!isSecureAddress(url))
        return;
    downloadUrl = url;
    // The name is the last path segment of the joined address, not the filename value itself:
    // sub/a.zip is saved as a.zip. An address ending in a slash yields an empty name, which
    // isPlainFileName refuses.
    const QString fileName = url.fileName();
    const QString errorTitle = tr("Fehler");
    const QString errorText = tr("Beim Speichern der Datei %1 ist ein Fehler aufgetreten: %2.");
    if (!isPlainFileName(fileName)) {
        warn(this, errorTitle, errorText.arg(fileName, tr("Ungültiger Dateiname")), Qt::PlainText,
             QMessageBox::Ok, QMessageBox::Ok);
        return;
    }

    const QString folder = chooseFolder(this, tr("Speichern in..."), currentMyDocDir);
    // An empty folder means that the user cancelled, which is no error and gets no message.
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

    // The temporary file lies in the destination folder so that the later rename stays within one
    // file system; across two, rename() fails. Qt replaces the six X characters to make the name
    // unique.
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

// Expects targetFile to be open, because httpReadyRead stores nothing without it. writeError is
// cleared for each request: a leftover text would make httpReadyRead ignore the new data and
// httpFinished report the old failure.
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
    speedTimer->start(SPEED_INTERVAL);
}

void TaUpdateDialog::httpReadyRead()
{
    // After a failed write nothing more is stored, as later data would follow a gap.
    if (!targetFile || !currentReply || !writeError.isEmpty())
        return;
    const QByteArray data = currentReply->readAll();
    // Flushing at once lets a full disk show here, not only when the file is closed.
    errno = 0;
    if (targetFile->write(data) != data.size() || !targetFile->flush()) {
        // httpFinished prefers writeError to the reply's own error, which after abort() would
        // merely say that the request was cancelled.
        writeError = fileWriteError(errno);
        // The reply reports its end before abort() returns; httpFinished cleans up.
        currentReply->abort();
    }
}

// Callers set errno to 0 before writing, so another value belongs to the failed call and wins over
// Qt's own text.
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
    // MB counts 1024 x 1024 bytes here: 1572864 bytes appear as 1.50.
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
    // A total of 3 GiB, 3221225472, needs one shift and becomes 1610612736; a value of 1 GiB
    // becomes 536870912, so the bar still stands at one third.
    while ((total >> shift) > INT_MAX)
        ++shift;
    // A total of 0, as for an empty file, gives the range 0 to 0, which Qt shows as a busy bar.
    ui->progressBar->setRange(0, int(total >> shift));
    ui->progressBar->setValue(clamp(value >> shift));
}

void TaUpdateDialog::updateDownloadSpeed()
{
    // Counted in bytes rather than from the bar, whose value is scaled for large files.
    const qint64 value = bytesReceived;
    // A stored count of 0 means there is no earlier measurement to compare with, so such a call
    // leaves the speed alone and only records the count.
    if (lastProgressValue != 0)
        downloadSpeed = double((value - lastProgressValue) / speedTimer->interval() * 1000) / 1024.0;
    lastProgressValue = value;
}

// The cases are tested in a fixed order: abort by the user, failed write, network error or
// redirect, and last a complete file. A redirect counts as a failure here and is not followed.
void TaUpdateDialog::httpFinished()
{
    speedTimer->stop();
    stallTimer->stop();
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        reply = currentReply;

    if (downloadAborted) {
        // cancelDownload writes the status text for this case, so only the file, the reply and the
        // progress display are dealt with.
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
        // close() returns no result, so the flush before it is what reveals a late write error.
        // The file must be closed before verifyChecksum opens it again by name.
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

    // deleteLater() rather than delete, because the reply may still be emitting the signal that
    // led here.
    if (reply)
        reply->deleteLater();
    if (currentReply == reply)
        currentReply = nullptr;
    // An accepted file has been renamed by now and its auto-removal switched off, so releasing the
    // object does not delete it.
    releaseTargetFile(false);
}

void TaUpdateDialog::failDownload(const QString &errorText)
{
    if (targetFile)
        targetFile->remove();
    ui->statusLabel->setText(tr("Download fehlgeschlagen (%1)!").arg(errorText.toHtmlEscaped()));
    ui->downloadButton->setEnabled(true);
}

// Called by httpFinished with targetFile set, flushed and closed. The bytes are read back from
// disk, so the digest covers what was stored, not merely what was received.
void TaUpdateDialog::verifyChecksum()
{
    const auto checksum = replyValues.constFind(QLatin1String(checksumKey));
    // Without the entry there is nothing to compare: the file is committed unhashed, the status
    // text says that no checksum could be determined, and filePath is left as it was.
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
        // A read error returns an empty block while atEnd() can stay false; without this exit the
        // loop might not end.
        if (block.isEmpty())
            break;
        hash.addData(block);
        showProgress(file.pos(), size);
    }
    file.close();

    const QString digest = QString::fromLatin1(hash.result().toHex());
    // toHex() writes lower-case digits, so a digest sent in capitals has to match as well.
    if (digest.compare(checksum.value(), Qt::CaseInsensitive) == 0) {
        QString error;
        if (!commitDownload(&error)) {
            failDownload(error);
            return;
        }
        ui->statusLabel->setText(tr("Download erfolgreich abgeschlossen."));
        ui->downloadButton->hide();
        ui->openButton->show();
        // openFolder needs the folder, not the file: /tmp/a.zip gives /tmp.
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

// The umask can be read only by setting it, so it is set to 0 and put back at once; with a mask of
// 022, 0666 & ~022 gives 0644. The permissions are changed before the rename, so that they are in
// place when the file gets its final name. On failure the callers pass the error, which must not
// be null, on to failDownload.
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
    // The temporary name is gone after the rename; with auto-removal still on, the destructor
    // would try to delete whatever bears it.
    targetFile->setAutoRemove(false);
    return true;
}

// With removeFile false, QTemporaryFile's destructor decides: it deletes the file unless
// commitDownload switched auto-removal off. Without a file the call does nothing.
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

// Acts in two ways: a running request is stopped and the dialog stays open, otherwise the
// changelog window is closed and the dialog rejected.
void TaUpdateDialog::cancelDownload()
{
    if (currentReply && currentReply->isRunning() && !downloadAborted) {
        downloadAborted = true;
        stallTimer->stop();
        checkTimer->stop();
        // The pointer is copied because httpFinished may clear currentReply during abort(). If it
        // is unchanged afterwards, httpFinished has not run, and disconnecting keeps it from
        // running later on a file already released.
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
        // Disabled so that a click during the 1500 ms before updateLabels runs cannot reach the
        // closing branch below.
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
