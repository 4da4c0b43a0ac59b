/*
 * Builds the main window's actions for showing and hiding window parts and toolbars, for desktops,
 * layers, pages, options and help. Each function lists its actions in constant tables, one row per
 * action, naming the window member that belongs to it, its texts and, for some, an icon name and a
 * slot. createActionsFromTable turns a table into actions, and only then can the function use
 * those members to connect slots or adjust texts and shortcuts. None of the three functions reads
 * an action that another one creates, so they share no state beyond the window itself.
 */
#include "mainwindow/VeMainWindow.h"
#include "mainwindow/VeMainWindowActionEntry.h"

#include "controls/VeAction.h"
#include "controls/VeShortcuts.h"

#include <QCoreApplication>
#include <QKeySequence>

#include <iterator>


// The library, the desktops, the layer and page commands, the options and help get their
// slots with those commands.
void VeMainWindow::createWindowLayoutActions()
{
    // Rows name their target as a pointer to member, not as an action, so one static table serves
    // any window object: the member is looked up in the window being set up. QT_TRANSLATE_NOOP
    // only marks a literal for translation and leaves it German here. That German text is also the
    // lookup key, so rewording it detaches existing translations until they are updated, and the
    // context has to stay "VeMainWindow". Rows for things that switch on and off end with true and
    // their slot.
    static const ActionEntry parts[] = {
        {&VeMainWindow::m_ActViewShowRuler, QT_TRANSLATE_NOOP("VeMainWindow", "&Lineal"), "viewRuler", nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Lineal ein-/ausblenden"), nullptr, true, &VeMainWindow::viewShowRuler},
        {&VeMainWindow::m_ActViewShowStatusBar, QT_TRANSLATE_NOOP("VeMainWindow", "St&atus-/Informationszeile"), "information", nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Status-/Informationszeile ein-/ausblenden"), nullptr, true, &VeMainWindow::viewShowStatusBar},
        {&VeMainWindow::m_ActViewShowLibrary, QT_TRANSLATE_NOOP("VeMainWindow", "&Bibliothek"), "viewLibrary", nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Bibliothek ein-/ausblenden"), nullptr, true, &VeMainWindow::viewShowLibrary},
    };
    // std::size takes the count from the array itself, three here, so a new row needs no other
    // edit. The count must be passed along because the array decays to a plain pointer in the
    // call.
    createActionsFromTable(parts, std::size(parts), this);

    // Each text is its toolbar's title; the Toolbars menu sorts them by it.
    static const ActionEntry toolBars[] = {
        {&VeMainWindow::m_ActViewShowFileToolBar, QT_TRANSLATE_NOOP("VeMainWindow", "Datei"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "'Datei' - Werkzeugleiste ein-/ausblenden"), nullptr, true, &VeMainWindow::viewShowFileToolBar},
        {&VeMainWindow::m_ActViewShowEditToolBar, QT_TRANSLATE_NOOP("VeMainWindow", "Bearbeiten"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "'Bearbeiten' - Werkzeugleiste ein-/ausblenden"), nullptr, true, &VeMainWindow::viewShowEditToolBar},
        {&VeMainWindow::m_ActViewShowUndoToolBar, QT_TRANSLATE_NOOP("VeMainWindow", "Rückgängig"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "'Rückgängig' - Werkzeugleiste ein-/ausblenden"), nullptr, true, &VeMainWindow::viewShowUndoToolBar},
        {&VeMainWindow::m_ActViewShowZoomToolBar, QT_TRANSLATE_NOOP("VeMainWindow", "Zoom"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "'Zoom' - Werkzeugleiste ein-/ausblenden"), nullptr, true, &VeMainWindow::viewShowZoomToolBar},
        {&VeMainWindow::m_ActViewShowGroupToolBar, QT_TRANSLATE_NOOP("VeMainWindow", "Gruppe"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "'Gruppen' - Werkzeugleiste ein-/ausblenden"), nullptr, true, &VeMainWindow::viewShowGroupToolBar},
        {&VeMainWindow::m_ActViewShowArrangeToolBar, QT_TRANSLATE_NOOP("VeMainWindow", "Anordnen"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "'Anordnen' - Werkzeugleiste ein-/ausblenden"), nullptr, true, &VeMainWindow::viewShowArrangeToolBar},
        {&VeMainWindow::m_ActViewShowAlignToolBar, QT_TRANSLATE_NOOP("VeMainWindow", "Ausrichten"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "'Ausrichten' - Werkzeugleiste ein-/ausblenden"), nullptr, true, &VeMainWindow::viewShowAlignToolBar},
        {&VeMainWindow::m_ActViewShowToolToolBar, QT_TRANSLATE_NOOP("VeMainWindow", "Werkzeuge"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "'Werkzeug' - Werkzeugleiste ein-/ausblenden"), nullptr, true, &VeMainWindow::viewShowToolToolBar},
        {&VeMainWindow::m_ActViewShowViewToolBar, QT_TRANSLATE_NOOP("VeMainWindow", "Zusätzlich"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "'Zusätzlich' - Werkzeugleiste ein-/ausblenden"), nullptr, true, &VeMainWindow::viewShowViewToolBar},
        {&VeMainWindow::m_ActViewShowSnapToolBar, QT_TRANSLATE_NOOP("VeMainWindow", "Einrasten"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "'Einrasten' - Werkzeugleiste ein-/ausblenden"), nullptr, true, &VeMainWindow::viewShowSnapToolBar},
        {&VeMainWindow::m_ActViewShowGridToolBar, QT_TRANSLATE_NOOP("VeMainWindow", "Gitter"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "'Gitter' - Werkzeugleiste ein-/ausblenden"), nullptr, true, &VeMainWindow::viewShowGridToolBar},
        {&VeMainWindow::m_ActViewShowStyleToolBar, QT_TRANSLATE_NOOP("VeMainWindow", "Stil"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "'Stil' - Werkzeugleiste ein-/ausblenden"), nullptr, true, &VeMainWindow::viewShowStyleToolBar},
        {&VeMainWindow::m_ActViewShowGeometryToolBar, QT_TRANSLATE_NOOP("VeMainWindow", "Geometrie"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "'Geometrie' - Werkzeugleiste ein-/ausblenden"), nullptr, true,
         &VeMainWindow::viewShowGeometryToolBar},
    };
    // The toolbar texts carry no & mnemonic, unlike the other tables, because they double as
    // titles and an & would end up in the title and in the sort key. Row order does not set the
    // menu order: "Datei" comes first in the table, yet "Anordnen" sorts ahead of it. These rows
    // also give no icon name.
    createActionsFromTable(toolBars, std::size(toolBars), this);

    // Each row names one of two states, and its status tip describes the switch between both:
    // "Kleine Icons" covers small and large icons with a single action. The mnemonics K, T, s and
    // W differ from each other and from L, a and B in the first table, so the two groups can share
    // a menu without a clash.
    static const ActionEntry appearance[] = {
        {&VeMainWindow::m_ActViewToolSmallIcons, QT_TRANSLATE_NOOP("VeMainWindow", "&Kleine Icons"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Umschalten zwischen kleinen/großen Icons"), nullptr, true, &VeMainWindow::viewToolSmallIcons},
        {&VeMainWindow::m_ActViewToolIconText, QT_TRANSLATE_NOOP("VeMainWindow", "&Text unter Icons"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Text unter Icons ein-/ausblenden"), nullptr, true, &VeMainWindow::viewToolIconText},
        {&VeMainWindow::m_ActViewToolSmallIconText, QT_TRANSLATE_NOOP("VeMainWindow", "Kleine Icon&schrift"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Kleine/Große Schrift für Text unter Icons"), nullptr, true, &VeMainWindow::viewToolSmallIconText},
        {&VeMainWindow::m_ActViewToolBarLocked, QT_TRANSLATE_NOOP("VeMainWindow", "&Werkzeugleisten fixiert"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Zwischen Werkzeugleisten fixiert/beweglich umschalten"), nullptr, true,
         &VeMainWindow::viewToolBarLocked},
    };
    // The slots of these four come from their rows, so no connect follows, in contrast to the
    // desktop actions below.
    createActionsFromTable(appearance, std::size(appearance), this);

    // Desktops are commands that run once, not switches, so the rows stop before the flag and the
    // slot, and those two fields take their defaults. The mnemonics avoid each other: "Maximal"
    // uses x because "Minimal" has M, and "Benutzer" uses u because the save command has B. The
    // user desktop's long tip is written as two adjacent literals, which the compiler joins into
    // one string, so the space at the end of the first half is needed.
    static const ActionEntry desktops[] = {
        {&VeMainWindow::m_ActViewStandardDesktop, QT_TRANSLATE_NOOP("VeMainWindow", "&Standard"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "'Standard' Desktop einstellen. Die wichtigsten Werkzeugleisten werden angezeigt."), nullptr},
        {&VeMainWindow::m_ActViewMinimalDesktop, QT_TRANSLATE_NOOP("VeMainWindow", "&Minimal"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "'Minimal' Desktop einstellen. Nur unbedingt erforderliche Werkzeugleisten werden angezeigt."),
         nullptr},
        {&VeMainWindow::m_ActViewMaximalDesktop, QT_TRANSLATE_NOOP("VeMainWindow", "Ma&ximal"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "'Maximal' Desktop einstellen. Alle Werkzeugleisten werden angezeigt."), nullptr},
        {&VeMainWindow::m_ActViewUserDesktop, QT_TRANSLATE_NOOP("VeMainWindow", "Ben&utzer"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "'Benutzer' Desktop einstellen. Die gespeicherte Benutzerkonfiguration der Werkzeugleisten wird "
               "angezeigt."),
         nullptr},
        {&VeMainWindow::m_ActViewSaveUserDesktop, QT_TRANSLATE_NOOP("VeMainWindow", "&Benutzer Desktop speichern"), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Aktuellen Desktop als 'Benutzer' Desktop speichern."), nullptr},
    };
    // Has to run before the connects below, which read the member pointers named in the table.
    // With a null sender, connect only prints a warning and the menu entry would then do nothing.
    createActionsFromTable(desktops, std::size(desktops), this);
    // These rows hold no slot, so each desktop action is wired by hand. A new desktop needs both a
    // row above and a connect here; with the row alone it would appear but not react.
    connect(m_ActViewStandardDesktop, &QAction::triggered, this, &VeMainWindow::viewStandardDesktop);
    connect(m_ActViewMinimalDesktop, &QAction::triggered, this, &VeMainWindow::viewMinimalDesktop);
    connect(m_ActViewMaximalDesktop, &QAction::triggered, this, &VeMainWindow::viewMaximalDesktop);
    connect(m_ActViewUserDesktop, &QAction::triggered, this, &VeMainWindow::viewUserDesktop);
    // Counterpart of the user desktop above: going by the tips, this one stores the current
    // arrangement and the other brings the stored one back.
    connect(m_ActViewSaveUserDesktop, &QAction::triggered, this, &VeMainWindow::viewSaveUserDesktop);
}

// Layer and page commands follow the same pattern of add, insert, delete, order and properties,
// and reuse the same mnemonics, such as h for add and n for insert. They are therefore unique
// within the layer group or the page group, but not across both. The page and paper property rows
// have identical text, icon and tip, so only the member tells them apart.
void VeMainWindow::createLayerPageActions()
{
    // The four area actions look like the page's own but open the page properties on their area.
    static const ActionEntry entries[] = {
        {&VeMainWindow::m_ActLayerAdd, QT_TRANSLATE_NOOP("VeMainWindow", "Neue Ebene &hinzufügen"), "layerAdd", nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Neue Ebene über der letzten Ebene hinzufügen"), nullptr},
        {&VeMainWindow::m_ActLayerInsert, QT_TRANSLATE_NOOP("VeMainWindow", "Neue Ebene ei&nfügen"), "layerInsert", nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Neue Ebene vor aktueller Ebene einfügen"), nullptr},
        {&VeMainWindow::m_ActLayerDelete, QT_TRANSLATE_NOOP("VeMainWindow", "Aktuelle Ebene &löschen"), "layerDelete", nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Aktuelle Ebene mit allen Elementen löschen"), nullptr},
        {&VeMainWindow::m_ActLayersOrder, QT_TRANSLATE_NOOP("VeMainWindow", "Ebenen&reihenfolge ändern..."), "layersOrder", nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Ebenenreihenfolge für aktuelle Seite ändern"), nullptr},
        {&VeMainWindow::m_ActLayersMoveSelection, QT_TRANSLATE_NOOP("VeMainWindow", "Auswahl auf andere Ebene &verschieben..."),
         "layerMoveSelection", nullptr, nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente auf andere Ebene verschieben"), nullptr},
        {&VeMainWindow::m_ActLayerProperties, QT_TRANSLATE_NOOP("VeMainWindow", "&Eigenschaften von Ebene..."), "layerProperties", nullptr,
         nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Eigenschaften der aktuellen Ebene bearbeiten"), nullptr},
        {&VeMainWindow::m_ActPageAdd, QT_TRANSLATE_NOOP("VeMainWindow", "Neue Seite &hinzufügen"), "pageAdd", nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Neue Seite an aktuelles Dokument hinzufügen"), nullptr},
        {&VeMainWindow::m_ActPageInsert, QT_TRANSLATE_NOOP("VeMainWindow", "Neue Seite ei&nfügen"), "pageInsert", nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Neue Seite in aktuellem Dokument vor aktueller Seite einfügen"), nullptr},
        {&VeMainWindow::m_ActPageDelete, QT_TRANSLATE_NOOP("VeMainWindow", "Seite &löschen"), "pageDelete", nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Aktuelle Seite löschen"), nullptr},
        {&VeMainWindow::m_ActPagesOrder, QT_TRANSLATE_NOOP("VeMainWindow", "Seiten&reihenfolge ändern..."), "pagesOrder", nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Seitenreihenfolge in aktuellem Dokument ändern"), nullptr},
        {&VeMainWindow::m_ActPageProperties, QT_TRANSLATE_NOOP("VeMainWindow", "&Eigenschaften von Seite..."), "pageProperties", nullptr,
         nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Eigenschaften der aktuellen Seite bearbeiten"), nullptr},
        {&VeMainWindow::m_ActPaperProperties, QT_TRANSLATE_NOOP("VeMainWindow", "&Eigenschaften von Seite..."), "pageProperties", nullptr,
         nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Eigenschaften der aktuellen Seite bearbeiten"), nullptr},
        {&VeMainWindow::m_ActHeaderProperties, QT_TRANSLATE_NOOP("VeMainWindow", "&Eigenschaften von Kopfzeile..."), "pageProperties", nullptr,
         nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Eigenschaften der Kopfzeile bearbeiten"), nullptr},
        {&VeMainWindow::m_ActFooterProperties, QT_TRANSLATE_NOOP("VeMainWindow", "&Eigenschaften von Fußzeile..."), "pageProperties", nullptr,
         nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Eigenschaften der Fußzeile bearbeiten"), nullptr},
        {&VeMainWindow::m_ActFrameProperties, QT_TRANSLATE_NOOP("VeMainWindow", "&Eigenschaften von Seitenrahmen..."), "pageProperties",
         nullptr, nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Eigenschaften des Seitenrahmens bearbeiten"), nullptr},
    };
    // No row above names a slot and this function connects none, so the actions leave here without
    // one. Any connect has to come after this call.
    createActionsFromTable(entries, std::size(entries), this);
}

void VeMainWindow::createOptionsHelpActions()
{
    // The table holds fixed literals, while the application's name is known only at run time, so
    // %1 stands in its place. Translations have to keep the marker too.
    static const ActionEntry entries[] = {
        {&VeMainWindow::m_ActExtrasOptions, QT_TRANSLATE_NOOP("VeMainWindow", "&Optionen..."), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Optionen für %1 bearbeiten"), nullptr},
        {&VeMainWindow::m_ActHelpContext, QT_TRANSLATE_NOOP("VeMainWindow", "&Hilfe"), nullptr, nullptr, nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Hilfe für %1 anzeigen"),
         nullptr},
        {&VeMainWindow::m_ActHelpAbout, QT_TRANSLATE_NOOP("VeMainWindow", "Über &%1..."), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Informationen über Version, Lizenz und Copyright anzeigen"), nullptr},
        {&VeMainWindow::m_ActHelpCheckUpdate, QT_TRANSLATE_NOOP("VeMainWindow", "Auf &Updates prüfen..."), nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Nach neuen Versionen von %1 suchen..."), nullptr},
    };
    createActionsFromTable(entries, std::size(entries), this);
    // setShortcuts replaces the action's whole shortcut list, so it has to follow the table call.
    // HelpContents is a standard key whose sequence depends on the platform, for example F1 on
    // Windows, which is why no fixed key is written here.
    m_ActHelpContext->setShortcuts(Ve::standardShortcuts(QKeySequence::HelpContents));
    // The name goes in after creation, because a text already filled in would no longer match the
    // translation key. With an application called "Demo", "Über &%1..." becomes "Über &Demo...",
    // so the mnemonic falls on the name's first letter. applicationName falls back to the
    // executable's name if none was set, so a proper name must be set before this runs; later
    // changes do not reach the text.
    m_ActHelpAbout->setText(m_ActHelpAbout->text().arg(QCoreApplication::applicationName()));
    // On macOS the about entry moves into the application menu.
    m_ActHelpAbout->setMenuRole(QAction::AboutRole);
}
