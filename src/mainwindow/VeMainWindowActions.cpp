#include "mainwindow/VeMainWindow.h"

#include "app/VeIcons.h"
#include "controls/VeAction.h"
#include "files/VeIconMenuStyle.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

namespace {

enum class MenuIcon { On, Off, Default };

// The parts every action of the window shares; "%1" in the tip is the application name.
VeAction *makeAction(QObject *parent, const QString &text, const char *icon, const QString &statusTip,
                     MenuIcon menuIcon = MenuIcon::On)
{
    auto *action = new VeAction(text, parent);
    if (icon) {
        action->setIcon(Ve::loadIcon(QLatin1String(icon)));
        if (menuIcon != MenuIcon::Default)
            action->setIconVisibleInMenu(menuIcon == MenuIcon::On);
    }
    if (statusTip.contains(QLatin1String("%1")))
        action->setStatusTip(statusTip.arg(QCoreApplication::applicationName()));
    else if (!statusTip.isEmpty())
        action->setStatusTip(statusTip);
    return action;
}

// The icon the document properties dialog shows, each size drawn for itself.
QIcon documentPropertiesIcon()
{
    QIcon icon;
    for (int size : {16, 20, 22, 24})
        icon.addFile(QStringLiteral(":/dp_images/properties%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

void VeMainWindow::createActions()
{
    createFileActions();
}

VeAction *VeMainWindow::createSlotAction(void (VeMainWindow::*slot)())
{
    auto *action = new VeAction(this);
    action->setVisible(false);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

QMenu *VeMainWindow::createSlotMenu(VeAction *const *entries, VeAction *last, const QString &title)
{
    auto *menu = new QMenu(title, this);
    menu->setStyle(VeIconMenuStyle::style());
    for (int i = 0; i < 10; ++i)
        menu->addAction(entries[i]);
    menu->addSeparator();
    menu->addAction(last);
    return menu;
}

void VeMainWindow::createFileActions()
{
    const QString appName = QCoreApplication::applicationName();

    m_ActFileNew = makeAction(this, tr("&Neu"), "fileNew", QString());
    m_ActFileNew->setShortcut(QKeySequence::New);
    m_ActFileNew->setStatusTip(
        tr("Erzeugt eine neue %1 Datei aus Vorlage '%2'").arg(appName, m_TemplateList.defaultDisplayName()));
    connect(m_ActFileNew, &QAction::triggered, this, &VeMainWindow::fileNew);

    // The toolbar's twin of New: the same command, with the templates as its drop-down.
    m_ActFileNewMenu = makeAction(this, m_ActFileNew->text(), "fileNew", QString());
    m_ActFileNewMenu->setStatusTip(m_ActFileNew->statusTip());

    for (VeAction *&action : m_ActTemplates)
        action = createSlotAction(&VeMainWindow::templateNew);
    m_ActTemplateNewMore = makeAction(this, tr("&Mehr Vorlagen..."), nullptr, tr("Nach Vorlagen suchen"));
    connect(m_ActTemplateNewMore, &QAction::triggered, this, &VeMainWindow::templateNewMore, Qt::QueuedConnection);

    m_TemplateNewMenu = createSlotMenu(m_ActTemplates, m_ActTemplateNewMore, QString());
    m_ActFileNewMenu->setMenu(m_TemplateNewMenu, nullptr);
    connect(m_ActFileNewMenu, &QAction::triggered, this, &VeMainWindow::fileNew);

    m_ActFileOpen = makeAction(this, tr("&Öffnen..."), "fileOpen", tr("Öffnet eine %1 Datei"));
    m_ActFileOpen->setShortcut(QKeySequence::Open);
    connect(m_ActFileOpen, &QAction::triggered, this, &VeMainWindow::fileOpen, Qt::QueuedConnection);

    m_ActFileSave = makeAction(this, tr("&Speichern"), "fileSave", tr("Speichert die aktuelle %1 Datei"));
    m_ActFileSave->setShortcut(QKeySequence::Save);
    connect(m_ActFileSave, &QAction::triggered, this, &VeMainWindow::fileSave);

    m_ActFileSaveAs = makeAction(this, tr("Speichern &unter..."), "fileSaveAs",
                                 tr("Speichert die aktuelle %1 Datei mit neuem Namen"), MenuIcon::Off);
    m_ActFileSaveAs->setShortcut(QKeySequence::SaveAs);
    connect(m_ActFileSaveAs, &QAction::triggered, this, &VeMainWindow::fileSaveAs, Qt::QueuedConnection);

    // Export, protection, printing and the document properties get their commands with
    // those features; until then the actions exist for the menus and the enable rules.
    m_ActFileExport = makeAction(this, tr("E&xportieren..."), "fileExport",
                                 tr("Kopie der aktuellen %1 Datei mit anderem Namen oder anderem Format erzeugen"),
                                 MenuIcon::Off);
    m_ActFileEncrypt = makeAction(this, tr("Ve&rschlüsseln..."), "fileEncrypt",
                                  tr("Aktuelle %1 Datei verschlüsselt speichern und mit Passwort gegen Bearbeiten, "
                                     "Anzeigen oder Ausdrucken schützen"));
    m_ActFileDecrypt = makeAction(this, tr("Entschl&üsseln..."), "fileDecrypt", tr("Aktuelle %1 Datei entschlüsseln"));

    for (VeAction *&action : m_ActRecentFiles)
        action = createSlotAction(&VeMainWindow::recentOpen);
    m_ActRecentClear =
        makeAction(this, tr("&Liste löschen"), nullptr, tr("Liste der zuletzt geöffneten Dateien löschen"));
    connect(m_ActRecentClear, &QAction::triggered, this, &VeMainWindow::recentClear);
    m_RecentMenu = createSlotMenu(m_ActRecentFiles, m_ActRecentClear, tr("&Zuletzt geöffnet"));
    m_RecentMenu->setIcon(Ve::loadIcon(QStringLiteral("empty")));
    m_RecentOpenMenu = createSlotMenu(m_ActRecentFiles, m_ActRecentClear, QString());

    m_ActFileOpenMenu = makeAction(this, tr("&Öffnen..."), "fileOpen", tr("Öffnet eine %1 Datei"));
    m_ActFileOpenMenu->setMenu(m_RecentOpenMenu, nullptr);
    connect(m_ActFileOpenMenu, &QAction::triggered, this, &VeMainWindow::fileOpen, Qt::QueuedConnection);

    m_ActFilePrint = makeAction(this, tr("&Drucken..."), "filePrint", tr("Druckt die aktuelle %1 Datei"));
    m_ActFilePrint->setShortcut(QKeySequence::Print);
    m_ActFilePrintPreview = makeAction(this, tr("Druckvorsc&hau..."), "empty",
                                       tr("Druckvorschau für die aktuelle %1 Datei"), MenuIcon::Default);
    m_ActFileProperties = makeAction(this, tr("&Eigenschaften von Dokument..."), nullptr,
                                     tr("Eigenschaften für die aktuelle %1 Datei bearbeiten"));
    m_ActFileProperties->setIcon(documentPropertiesIcon());

    m_ActFileExit = makeAction(this, tr("&Beenden"), "fileExit", tr("Schließt alle offenen Dateien und beendet %1"),
                               MenuIcon::Off);
    m_ActFileExit->setShortcut(QKeySequence::Quit);
    m_ActFileExit->setMenuRole(QAction::QuitRole);
    connect(m_ActFileExit, &QAction::triggered, this, &QWidget::close);
}
