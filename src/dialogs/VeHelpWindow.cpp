/*
 * Shows local HTML pages in a text browser, with the buttons tied to the browser's own history.
 */
#include "dialogs/VeHelpWindow.h"

#include <QDir>
#include <QFileInfo>

VeHelpWindow::VeHelpWindow(QWidget *parent, const QString &folder, const QString &home)
    : VeDialog(parent)
    , m_Folder(folder)
    , m_Home(home)
{
    setupUi(this);
    setModal(false);
    // Closing destroys the window, so it must be created with new, and a plain pointer to it
    // dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    textBrowser->setSearchPaths({folder});
    connect(backButton, &QPushButton::clicked, textBrowser, &QTextBrowser::backward);
    connect(forwardButton, &QPushButton::clicked, textBrowser, &QTextBrowser::forward);
    connect(homeButton, &QPushButton::clicked, this, [this] { showPage(m_Home); });
    connect(textBrowser, &QTextBrowser::backwardAvailable, backButton, &QWidget::setEnabled);
    connect(textBrowser, &QTextBrowser::forwardAvailable, forwardButton, &QWidget::setEnabled);
    // The browser reports availability only when it changes, so both buttons start disabled.
    backButton->setEnabled(false);
    forwardButton->setEnabled(false);
}

bool VeHelpWindow::showPage(const QString &page)
{
    // The page may carry an anchor: "tools.html#line".
    const QString file = page.section(QLatin1Char('#'), 0, 0);
    const QString path = QDir(m_Folder).absoluteFilePath(file);
    // An empty name resolves to the folder itself, which is not a file and is refused here too.
    if (!QFileInfo(path).isFile())
        return false;
    QUrl url = QUrl::fromLocalFile(path);
    const QString anchor = page.section(QLatin1Char('#'), 1);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    textBrowser->setSource(url);
    return true;
}

QUrl VeHelpWindow::source() const
{
    return textBrowser->source();
}
