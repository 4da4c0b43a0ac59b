#ifndef TAUPDATEDIALOG_H
#define TAUPDATEDIALOG_H

#include <QDialog>
#include <QHash>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkReply;
class QNetworkRequest;
class QTemporaryFile;
class Ui_TaUpdateDialog;

// The update check: asks the maker's server whether a newer version exists, shows the
// answer, downloads the offered file with progress and speed, proves it against the MD5
// checksum of the answer and opens the folder that holds it. The change log and the
// maker's announcement open as web pages in windows of their own.
class TaUpdateDialog : public QDialog
{
    Q_OBJECT

public:
    // Asks for the folder that receives the download; an empty answer cancels.
    using FolderChooser = std::function<QString(QWidget *parent, const QString &title, const QString &folder)>;
    // Shows a warning box and returns the button that was pressed.
    using WarningBox = std::function<QMessageBox::StandardButton(
        QWidget *parent, const QString &title, const QString &text, Qt::TextFormat format,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)>;

    explicit TaUpdateDialog(QWidget *parent = nullptr);
    ~TaUpdateDialog() override;

    // Replace the folder chooser or the warning box (null restores the toolkit's own).
    static void setFolderChooser(const FolderChooser &chooser);
    static void setWarningBox(const WarningBox &box);
    // A request that receives nothing for stallMs fails, and a check that has not ended
    // after checkMs; values of 0 or less restore the defaults. Taken by the next request.
    static void setTimeouts(int stallMs, int checkMs);
    // The most a check reply may hold; a longer one is a failed check.
    static constexpr qint64 MAX_REPLY_SIZE = 64 * 1024;

    void startCheck();
    void setAnnouncementShown(bool shown) { isAnnouncementShown = shown; }

    // Flattens a reply text into the reply table; adds to what is there.
    void readXml(const QString &xml);
    // True when second is a greater version than first; count limits the parts compared
    // (0 compares all of them).
    static bool isVersionGreater(const QString &first, const QString &second, int count);
    // The version text of the last check, "-" before a successful one.
    QString updateVersion() const;

    // Update and download addresses must be https; plain http only to this machine.
    static bool isSecureAddress(const QUrl &url);
    // Change-log and announcement pages, and links in the status text: http(s) only.
    static bool isWebAddress(const QUrl &url);

    const QHash<QString, QString> &reply() const { return replyValues; }
    bool isCheckDone() const { return checkDone; }
    bool isNewVersionAvailable() const { return newVersionAvailable; }
    bool isRequestRunning() const { return currentReply != nullptr; }

public slots:
    void downloadFile();

signals:
    void announcementShown();
    void updateAvailable(bool updateAvailable, const QString &versionAvailable);
    // The check ended without an answer (network error, time-out, no version in the reply).
    void checkFailed();
    void triggerCheck();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void checkForUpdate();
    void httpFinishedCheck();
    void updateLabels();
    void cancelDownload();
    void openFolder();
    void toggleChangelog();
    void showAnnouncement();
    void closeChangelogDialog();
    void closeAnnounceDialog();
    void httpFinished();
    void httpReadyRead();
    void updateDataReadProgress(qint64 bytesRead, qint64 totalBytes);
    void updateDownloadSpeed();

private:
    // How often the download speed is shown anew, in ms.
    static constexpr int SPEED_INTERVAL = 1000;

    // A plain GET whose server must prove itself: certificate errors end the request. The body
    // comes as it is: the size limits count the bytes that arrive, and a small compressed reply
    // could otherwise inflate to gigabytes before any of them applies.
    static QNetworkRequest checkedRequest(const QUrl &url);
    // Redirects are not followed: the address the server named instead, or an empty one.
    static QUrl redirectTarget(const QNetworkReply *reply);

    // Fixed colours of the form that a dark window would swallow.
    void keepBlueLegible();
    void startRequest(const QUrl &url);
    // Watches the current reply: the stall timer restarts with every data that arrives.
    void watchReply(bool isCheck);
    void abortReply(const QString &reason);
    void checkReplySize(qint64 bytesReceived, qint64 bytesTotal);
    // The reason the current reply ended with an error.
    QString replyError(QNetworkReply *reply) const;
    QString fileWriteError(int errorNumber) const;
    void failCheck(const QString &errorText);
    bool isAnnouncementForced() const;
    QString languageKey(const QString &prefix) const;
    // Opens the change-log or the announcement window on the page of the given key.
    void openWebWindow(const QString &key, const QString &objectName, QPointer<QDialog> &window,
                       void (TaUpdateDialog::*closeSlot)());
    void verifyChecksum();
    // Moves the finished download to its name; false with the error text on failure.
    bool commitDownload(QString *error);
    void failDownload(const QString &errorText);
    void releaseTargetFile(bool removeFile);
    void showProgress(qint64 value, qint64 total);

    // Kept behind a pointer so that users of the dialog need not see the generated form.
    std::unique_ptr<Ui_TaUpdateDialog> ui;

    // Check
    QString checkVersionUrl;
    QString architecture;
    QString operatingSystem;
    QString currentVersion;
    QString currentLocale;
    QHash<QString, QString> replyValues;
    bool checkDone = false;
    bool newVersionAvailable = false;
    QNetworkAccessManager networkManager;
    QNetworkReply *currentReply = nullptr;
    QTimer *stallTimer = nullptr;
    QTimer *checkTimer = nullptr;
    // Set when the dialog itself ends a request (time-out, oversized reply).
    QString abortReason;

    // Dialog and download
    QString currentApplicationName;
    QString currentMyDocDir;
    QString checkInfo;
    QString downloadInfo;
    QString downloadNew;
    QString filePath;
    bool isAnnouncementShown = false;
    bool downloadAborted = false;
    double downloadSpeed = 0.0;
    qint64 lastProgressValue = 0;
    qint64 bytesReceived = 0;
    QTimer *speedTimer = nullptr;
    // The download is written under a temporary name beside its target and takes the
    // target's name only once it is complete and proved, so a failed download never costs
    // the user an older file of that name.
    std::unique_ptr<QTemporaryFile> targetFile;
    QString targetPath;
    QString writeError;
    QUrl downloadUrl;
    QPointer<QDialog> changelogWindow;
    QPointer<QDialog> announceWindow;
};

#endif
