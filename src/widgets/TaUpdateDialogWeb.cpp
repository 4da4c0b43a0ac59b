/*
 * Shows the changelog and announcement pages of an update in windows of their own. toggleChangelog
 * and showAnnouncement check the address and then either close the open window or have
 * openWebWindow build a new one around a restricted web view. changelogWindow and announceWindow
 * tell whether a window is open, and the matching button has to be unchecked when its window goes.
 * A window can be closed by its button, its frame or a repeated call, so eventFilter resets
 * pointer and button on the close event as well.
 */
#include "widgets/TaUpdateDialog.h"
#include "ui_TaUpdateDialog.h"

#include <QVBoxLayout>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

namespace {

// eventFilter tells the two windows apart by these object names, so they must differ.
const char changelogDialogName[] = "ChangelogDlg";
const char announceDialogName[] = "AnnounceDlg";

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

// Loads the address as it stands, so callers have to check it with isWebAddress first. closeSlot
// is the method that resets the pointer and button belonging to this window.
void TaUpdateDialog::openWebWindow(const QString &key, const QString &objectName, QPointer<QDialog> &window,
                                   void (TaUpdateDialog::*closeSlot)())
{
    const QUrl url(replyValues.value(key), QUrl::TolerantMode);
    auto *dialog = new QDialog(this, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setObjectName(objectName);
    dialog->installEventFilter(this);
    // The dialog deletes itself after closing, but that deletion comes later than close(). The
    // QPointer turns null only then, so the closing code clears it at once.
    dialog->setAttribute(Qt::WA_DeleteOnClose);

    auto *layout = new QVBoxLayout(dialog);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *view = new QWebView(dialog);
    // These settings belong to this page alone; other web views keep theirs.
    restrictWebSettings(view->page()->settings());
    // Links in the page may lead only to other web pages as well.
    view->page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    // Links reach this handler only because of the delegation policy above; one that isWebAddress
    // refuses is ignored. With the view as context, the connection ends when the view does.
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
    // Sent only after a window has been opened, not when the call closed one or found no usable
    // address.
    emit announcementShown();
}

// close() passes through eventFilter, which already resets pointer and button. Repeating it is
// harmless and also covers a window that is gone.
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

// Catches closing by the window frame, which calls neither of the close methods. The event still
// goes on to the base class, so the window does close.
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
