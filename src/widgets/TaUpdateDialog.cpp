/*
 * Sets up the update dialog, decides which addresses may be used and ends what is still running
 * when the dialog goes. The constructor lays out texts, connections, timers and the first button
 * states; startCheck or the check button then leads to checkForUpdate. Two single-shot timers end
 * a request through abortReply, while speedTimer repeats. Closing and destruction both release the
 * target file.
 */
#include "widgets/TaUpdateDialog.h"
#include "ui_TaUpdateDialog.h"

#include "app/VeFolders.h"
#include "app/VeInstallation.h"
#include "app/VeSettingsVariables.h"
#include "core/VeContrast.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QShowEvent>
#include <QSslConfiguration>
#include <QTemporaryFile>
#include <QVBoxLayout>

// The order matters: keepBlueLegible edits downloadInfo and the form's labels, so both must exist
// before it, and updateLabels prints the architecture, name and version, so it comes after they
// are set.
TaUpdateDialog::TaUpdateDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_TaUpdateDialog)
    , stallTimer(new QTimer(this))
    , checkTimer(new QTimer(this))
    , speedTimer(new QTimer(this))
{
    downloadNew = tr("Klicken Sie 'Herunterladen', um die neue Version herunterzuladen. ");
    // updateLabels fills %1 with the download hint or nothing, %2 with the application name and
    // %3, used as link target and as link text, with the alternative address.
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
    speedTimer->setInterval(SPEED_INTERVAL);
    connect(speedTimer, &QTimer::timeout, this, &TaUpdateDialog::updateDownloadSpeed);
    // A server that sends nothing, or too slowly, must not keep the dialog waiting for ever.
    stallTimer->setSingleShot(true);
    connect(stallTimer, &QTimer::timeout, this,
            [this] { abortReply(tr("Zeitüberschreitung: der Server sendet keine Daten")); });
    // Limits the check as a whole, because a server that sends a few bytes now and then would keep
    // restarting stallTimer.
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
    // Read once, so the application's name and version must be set before the dialog is built.
    currentApplicationName = QCoreApplication::applicationName();
    currentVersion = QCoreApplication::applicationVersion();

    // With checkDone still false this gives the waiting texts, and it shows the status label
    // hidden above again.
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
        // Must come before abort(), which emits finished at once: httpFinishedCheck would set
        // currentReply to null while it is still needed here.
        currentReply->disconnect(this);
        currentReply->abort();
        delete currentReply;
        currentReply = nullptr;
    }
    releaseTargetFile(true);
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
    // Parses numeric addresses only and looks up no names, so over plain http a name other than
    // localhost is refused even if it resolves to this machine.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool TaUpdateDialog::isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QNetworkRequest TaUpdateDialog::checkedRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    // Setting this header by hand also turns off Qt's automatic decompression, so the bytes
    // counted are the bytes read.
    request.setRawHeader("Accept-Encoding", "identity");
#if QT_CONFIG(ssl)
    QSslConfiguration tls = request.sslConfiguration();
    // Stated outright, so that a changed default TLS configuration cannot relax it.
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
#endif
    return request;
}

QUrl TaUpdateDialog::redirectTarget(const QNetworkReply *reply)
{
    // A server may name a relative target; resolved() completes it with the reply's own address.
    // Callers take an empty result as "no redirect".
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    return target.isEmpty() ? target : reply->url().resolved(target);
}

void TaUpdateDialog::closeEvent(QCloseEvent *event)
{
    // An abort already noted is not repeated. reject() afterwards gives a caller of exec() the
    // Rejected result.
    if (!downloadAborted)
        cancelDownload();
    releaseTargetFile(true);
    reject();
    event->accept();
}

void TaUpdateDialog::showEvent(QShowEvent *event)
{
    // Makes up for a check that ended while the dialog was hidden, since httpFinishedCheck opens a
    // forced announcement only when visible. The flag is set before the call, so a further show
    // event does not repeat it.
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
        // A copy, which takes effect only through setPalette. The Disabled group is left out and
        // keeps the form's colour.
        QPalette p = label->palette();
        for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
            p.setColor(group, QPalette::WindowText, Ve::legibleOn(p.color(group, QPalette::WindowText), window));
        label->setPalette(p);
    }
    // The new colour goes into the template itself, so every later text made from downloadInfo has
    // it.
    const QString link = Ve::legibleOn(QColor(0x00, 0x46, 0x8e), window).name();
    downloadInfo.replace(QLatin1String("#00468e"), link);
}
