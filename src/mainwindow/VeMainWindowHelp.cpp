#include "mainwindow/VeMainWindow.h"

#include "app/VeApplication.h"
#include "app/VeContextHelp.h"
#include "app/VeFolders.h"
#include "app/VeInstallation.h"
#include "app/VeSettingsVariables.h"
#include "core/FileUtility.h"
#include "dialogs/VeHelpWindow.h"
#include "views/VeViewEdit.h"
#include "widgets/TaWidgets.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>

namespace {

constexpr int VIEWER_START_MS = 30000;
constexpr int VIEWER_END_MS = 5000;
// The pages' address in the collection, before the language's folder.
const QString HELP_URL = QStringLiteral("qthelp://com.tarvobrek.ve-lin/doc/");

// The guide's pages in the interface language; German where there are no others.
QString helpPagesFolder()
{
    const QString german = Ve::helpDir() + QStringLiteral("/pages");
    const QString english = german + QStringLiteral("/en");
    return Ve::language != QLatin1String("de") && QFileInfo(english).isDir() ? english : german;
}

// The collection whose start and home page is the contents page of the interface language;
// the German one where the English one was not built.
QString helpCollection()
{
    const QString german = Ve::helpDir() + QStringLiteral("/VE-LIN.qhc");
    const QString english = Ve::helpDir() + QStringLiteral("/VE-LIN_en.qhc");
    return Ve::language != QLatin1String("de") && QFileInfo::exists(english) ? english : german;
}

QString copyrightLine()
{
    return VeMainWindow::tr("Copyright © 2026 Tarvo Brek");
}

} // namespace

void VeMainWindow::installHelpShower()
{
    // Dialogs ask for their page through this; a window already gone shows nothing.
    const QPointer<VeMainWindow> window(this);
    Ve::setHelpShower([window](QWidget *from, const QString &page) {
        if (window)
            window->showHelp(page, from);
    });
}

void VeMainWindow::helpContext()
{
    // The page of the drawing tool in hand; the contents for the selection tool.
    const char *page = "index.html";
    switch (m_ViewEdit->m_ToolState) {
    case Ve::ToolNode: page = "tools.html#node"; break;
    case Ve::ToolLine: page = "tools.html#line"; break;
    case Ve::ToolCurve: page = "tools.html#curve"; break;
    case Ve::ToolFreehand: page = "tools.html#freehand"; break;
    case Ve::ToolRect: page = "tools.html#rect"; break;
    case Ve::ToolEllipse: page = "tools.html#ellipse"; break;
    case Ve::ToolText:
    case Ve::ToolEditText: page = "tools.html#text"; break;
    case Ve::ToolPipette: page = "tools.html#pipette"; break;
    case Ve::ToolZoom: page = "tools.html#zoom"; break;
    default: break;
    }
    showHelp(QLatin1String(page));
}

void VeMainWindow::showHelp(const QString &page, QWidget *from)
{
    // The viewer keeps its own copy of the collection below the data folder; a copy left by
    // an older collection would hide the new one.
    static bool firstCall = true;
    if (firstCall) {
        FileUtility::removeDir(Ve::dataDir() + QStringLiteral("/.VE-LIN"));
        firstCall = false;
    }

    endHelpViewer();
    // Without the collection the viewer only complains on its error channel.
    const QString collection = helpCollection();
    if (QFileInfo::exists(collection) && startHelpViewer(collection, page))
        return;
    // A modal dialog blocks every window but its own children: the guide asked for from one
    // belongs to it, or it could not be read until the dialog is closed.
    const auto *dialog = qobject_cast<QDialog *>(from);
    showHelpWindow(page, dialog && dialog->isModal() ? from : this);
}

bool VeMainWindow::startHelpViewer(const QString &collection, const QString &page)
{
    m_HelpProcess = new QProcess(this);
    connect(m_HelpProcess, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &VeMainWindow::helpViewerClosed);
    QStringList arguments = {QStringLiteral("-collectionFile"), collection, QStringLiteral("-enableRemoteControl")};
    // Each collection starts on the contents page of its language.
    const QString pages = HELP_URL + QDir(Ve::helpDir()).relativeFilePath(helpPagesFolder()) + QLatin1Char('/');
    const bool english = collection.endsWith(QLatin1String("_en.qhc"));
    const QString start = HELP_URL + (english ? QStringLiteral("pages/en/index.html") : QStringLiteral("pages/index.html"));
    if (pages + page != start)
        arguments << QStringLiteral("-showUrl") << pages + page;
    // Beside the program first, then where the toolkit's packages put it, then the search path.
    const QStringList programs = {Ve::binDir() + QStringLiteral("/assistant"),
                                  Ve::helpViewerFolder() + QStringLiteral("/assistant"), QStringLiteral("assistant")};
    for (const QString &program : programs) {
        m_HelpProcess->start(program, arguments, QIODevice::ReadWrite);
        if (m_HelpProcess->waitForStarted(VIEWER_START_MS))
            return true;
    }
    delete m_HelpProcess;
    m_HelpProcess = nullptr;
    return false;
}

void VeMainWindow::showHelpWindow(const QString &page, QWidget *owner)
{
    VeHelpWindow *window = owner->findChild<VeHelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new VeHelpWindow(owner, helpPagesFolder(), QStringLiteral("index.html"));
    if (!window->showPage(page) && !window->showPage(QStringLiteral("index.html"))) {
        delete window;
        Ta::Widgets::critical(owner, tr("<p>Die Hilfe wurde in<br /><b>%1</b><br />nicht gefunden.</p>")
                                        .arg(QDir::toNativeSeparators(helpPagesFolder()).toHtmlEscaped()));
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void VeMainWindow::endHelpViewer()
{
    if (!m_HelpProcess)
        return;
    // Ended here, not by its finished signal, which would delete it while it is waited for.
    m_HelpProcess->disconnect(this);
    if (m_HelpProcess->state() != QProcess::NotRunning) {
        m_HelpProcess->terminate();
        m_HelpProcess->waitForFinished(VIEWER_END_MS);
    }
    delete m_HelpProcess;
    m_HelpProcess = nullptr;
}

void VeMainWindow::helpViewerClosed()
{
    // Called from the process's own signal: it goes once that has returned.
    if (m_HelpProcess) {
        m_HelpProcess->deleteLater();
        m_HelpProcess = nullptr;
    }
}

void VeMainWindow::helpAbout()
{
    const QString name = QCoreApplication::applicationName();
    const QString version = veApp ? veApp->applicationDisplayVersion() : QCoreApplication::applicationVersion();
    const QString domain = QCoreApplication::organizationDomain();

    auto *box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setWindowTitle(tr("Über %1").arg(name));
    if (Ve::deploymentMode == 1)
        box->setText(QStringLiteral("<h2>%1<i> %2 (%3 bit)</i></h2><p>%4</p>")
                         .arg(name, version, QStringLiteral("64"), copyrightLine()));
    else
        box->setText(QStringLiteral("<h1>%1<i> %2 (%3 bit)</i></h1>%4")
                         .arg(name, version, QStringLiteral("64"), copyrightLine()));

    const QString text =
        tr("<p>%1 ist eine Anwendung zum Zeichnen von Fließbildern nach EN ISO 10628.</p>").arg(name)
        + tr("<p>%1 ist für folgende Betriebssysteme erhältlich:<br /> - Microsoft Windows (XP SP2, Vista, 7)<br /> - "
             "Linux / X11<br /> - Mac OS X v10.7</p>")
              .arg(name)
        + tr("<p>Weitere Informationen finden Sie unter <a href=\"https://www.%1\">www.%1</a>.</p>").arg(domain)
        + tr("<p>Dieses Programm benutzt Qt Version %2.").arg(QStringLiteral(QT_VERSION_STR))
        + tr(" Weitere Informationen zu Qt finden Sie unter <a href=\"https://www.qt.io\">www.qt.io</a>.")
        + QStringLiteral("</p>")
        + tr("<p><small>Die Software und Ihre Dokumentation wird 'wie sie ist' und ohne jede Gewährleistung für "
             "Funktion, Korrektheit oder Fehlerfreiheit zur Verfügung gestellt. Für jedweden direkten oder "
             "indirekten Schaden - insbesondere Schaden an anderer Software, Schaden an Hardware, Schaden durch "
             "Nutzungsausfall und Schaden durch Funktionsuntüchtigkeit der Software, kann der Autor nicht haftbar "
             "gemacht werden. Ausschließlich der Benutzer haftet für die Folgen der Benutzung dieser Software. Diese "
             "Software wurde mit größter Sorgfalt entwickelt, jedoch können Fehler niemals ausgeschlossen werden. "
             "Es kann daher keine Gewähr für die Sicherheit Ihrer Daten übernommen werden.</small></p>");
    box->setInformativeText(text);
    box->setIconPixmap(QPixmap(QStringLiteral(":/images/about.png")));
    box->exec();
}
