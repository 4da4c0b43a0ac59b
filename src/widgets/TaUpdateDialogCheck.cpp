/*
 * Runs an update check from request to answer. checkForUpdate builds the address and sends the
 * request, watchReply arms the timers, and the finished signal leads to httpFinishedCheck, which
 * has readXml fill replyValues, compares the versions and lets updateLabels show the result.
 * Errors, time-outs and oversized replies end in failCheck. checkDone and newVersionAvailable hold
 * the outcome, and currentReply must be null again before another check can start.
 */
#include "widgets/TaUpdateDialog.h"
#include "ui_TaUpdateDialog.h"

#include <QNetworkReply>
#include <QXmlStreamReader>

namespace {

const char versionKey[] = "version";
const char forceKey[] = "announcement.force";
const int defaultStallTimeout = 30000;  // ms without any data
const int defaultCheckTimeout = 30000;  // ms for the whole check
const int replyExcerpt = 200;       // characters of a bad reply shown in the status text

int stallTimeout = defaultStallTimeout;
int checkTimeout = defaultCheckTimeout;

// Reply bodies end at their first zero byte.
QString bodyText(const QByteArray &body)
{
    // Without a zero byte qstrnlen stops at body.size(), so the length never runs past the data.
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

void TaUpdateDialog::setTimeouts(int stallMs, int checkMs)
{
    stallTimeout = stallMs > 0 ? stallMs : defaultStallTimeout;
    checkTimeout = checkMs > 0 ? checkMs : defaultCheckTimeout;
}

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

    // readXml only adds, and httpFinishedCheck looks for a version here even after an error: an
    // old entry would make a failed check look answered.
    replyValues.clear();

    // Only the first part goes into the address: 7.4.2 gives 7, and a version without a dot is
    // used whole.
    const int dot = currentVersion.indexOf(QLatin1Char('.'));
    const QString majorVersion = dot < 0 ? currentVersion : currentVersion.left(dot);
    // Each arg() fills the lowest-numbered placeholder left, so this order must match the
    // numbering in the template.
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
    // Starting a running timer begins anew: with the default of 30000 ms, data after 29 s moves
    // the limit to 59 s. checkTimer is not restarted, so a check still ends at 30 s.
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
    // Set before abort(), because replyError is called from within it and prefers this text to
    // Qt's own. Afterwards currentReply may be null.
    abortReason = reason;
    // The reply reports its end before abort() returns; the end handling shows the reason.
    currentReply->abort();
}

// Exactly 65536 bytes still pass, 65537 do not. A total that is unknown arrives as -1 and does not
// count as too large.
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
    // The error can quote the server's reply, so it is escaped to keep the label from rendering it
    // as markup.
    ui->statusLabel->setText(
        tr("Bei der Suche nach Aktualisierungen ist ein Fehler aufgetreten (%1).").arg(errorText.toHtmlEscaped()));
    newVersionAvailable = false;
    checkDone = false;
    ui->checkButton->setEnabled(true);
    ui->cancelButton->setText(tr("Schließen"));
    // When httpFinishedCheck reports the failure, currentReply is still set, so a slot calling
    // startCheck directly has no effect; a new check has to wait until control has returned.
    emit checkFailed();
}

void TaUpdateDialog::httpFinishedCheck()
{
    stallTimer->stop();
    checkTimer->stop();
    // Notes that failCheck has run. The version is then missing as well, and without the flag
    // checkFailed would be emitted twice.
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
        // This runs inside a signal of the reply, which therefore must outlive the call.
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

    // The installed version comes first: 7.4 here and 7.5 in the reply give true.
    newVersionAvailable = isVersionGreater(currentVersion, replyValues.value(QLatin1String(versionKey)), 0);
    checkDone = true;
    updateLabels();
    ui->checkButton->setEnabled(true);
    ui->cancelButton->setText(tr("Schließen"));

    // A visible dialog shows the result itself; updateAvailable is emitted only for a check made
    // while it is hidden.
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
    // An element whose name occurs in this text, ignoring case, is only entered. Its children
    // become entries without a prefix: a version element inside global is stored as "version".
    const QString containers = QStringLiteral("velin, global, ") + operatingSystem;
    QXmlStreamReader reader(xml);

    // Reads up to the end tag of the current element; a child de of changelog is stored as
    // "changelog.de".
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
                // Must be read before readChildren moves the reader off this start tag.
                const QXmlStreamAttributes attributes = reader.attributes();
                if (attributes.hasAttribute(QLatin1String("force")))
                    replyValues.insert(QLatin1String(forceKey), attributes.value(QLatin1String("force")).toString());
                readChildren(QStringLiteral("announcement."));
            } else {
                // Even when the text breaks off at a child element, what was read counts.
                replyValues.insert(name, reader.readElementText());
            }
        }
        // On an end tag this returns false and isStartElement() is false too, so the next pass
        // simply steps on, out of a container to what follows it.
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
        // With count 1 the first parts alone decide: 7.4 against 8.0 is true, 7.4 against 7.9
        // false.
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
    // Only a decimal number other than 0 forces: "1" does, "0", "true" and an empty value do not.
    const int value = force.value().toInt(&ok, 10);
    return ok && value != 0;
}

QString TaUpdateDialog::languageKey(const QString &prefix) const
{
    // readXml keeps the case of element names, so only languages written in lower case in the
    // reply are found.
    return prefix + currentLocale.toLower();
}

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
        // A copy, changed while %3 still stands in it: without the anchor the address remains as
        // plain text.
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
        // One call with three texts fills them in a single pass, so a percent sign with a digit in
        // the server's address is not taken for a placeholder.
        ui->statusLabel->setText(info.arg(prefix, currentApplicationName, alternative.toHtmlEscaped()));
        // Only the first parts count: latestVersion 7.9 with version 8.0 shows the button, 8.0
        // with 8.1 does not.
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
