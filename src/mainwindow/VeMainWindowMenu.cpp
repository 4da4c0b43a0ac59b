/*
 * Builds the menu bar from actions that are already members of the window; only the four unit
 * actions are created here. createMainMenu() calls the builders one after the other, and their
 * order is the order of the menus in the bar. A builder adds its top menu, sets the status tip and
 * fills in entries from top to bottom. createViewMenu() also calls the builders of the unit and
 * toolbar menus, which work on menus it has made. The other actions and m_RecentMenu must exist
 * before createMainMenu() runs.
 */
#include "mainwindow/VeMainWindow.h"

#include "app/VeIcons.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeAction.h"
#include "core/VeUnits.h"
#include "files/VeIconMenuStyle.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <initializer_list>

namespace {

// "%1" in a menu's status tip names the application.
void setMenuStatusTip(QMenu *menu, const QString &tip)
{
    // The tip belongs to the menu's action, because that is the entry the pointer rests on in the
    // parent. The test for "%1" comes first since arg() prints a warning for a text without a
    // place marker.
    menu->menuAction()->setStatusTip(tip.contains(QLatin1String("%1"))
                                         ? tip.arg(QCoreApplication::applicationName())
                                         : tip);
}

// The parent menu owns the new menu, so callers may keep the result in a local pointer or pass it
// on.
QMenu *addSubMenu(QMenu *parent, const QString &title, const QString &statusTip, bool emptyIcon = true)
{
    QMenu *menu = parent->addMenu(title);
    setMenuStatusTip(menu, statusTip);
    // An icon with nothing drawn keeps the sub-menu titles in line with the entries' icons.
    if (emptyIcon)
        menu->setIcon(Ve::loadIcon(QStringLiteral("empty")));
    return menu;
}

// The order in the braces is the order in the menu. addAction() does not take ownership, so the
// same action can also stand in a toolbar.
void addEntries(QMenu *menu, std::initializer_list<QAction *> actions)
{
    for (QAction *action : actions)
        menu->addAction(action);
}

} // namespace

void VeMainWindow::createMainMenu()
{
    // The letters after "&" differ between the top menus: D, B, A, W, M, E, S, X and H. A new menu
    // needs a free one, or Alt with that letter no longer opens one menu directly.
    createFileMenu();
    createEditMenu();
    createViewMenu();
    createToolsMenu();
    createItemMenu();
    createLayerPageMenus();
    createExtrasHelpMenus();
}

void VeMainWindow::createFileMenu()
{
    m_FileMenu = menuBar()->addMenu(tr("&Datei"));
    // With an application named "Abc" the tip ends in "von Abc Dateien".
    setMenuStatusTip(m_FileMenu, tr("Neu, speichern, öffnen, drucken, ... von %1 Dateien"));
    m_FileMenu->addAction(m_ActFileNew);

    m_TemplateMenu = addSubMenu(m_FileMenu, tr("Neu aus &Vorlage"), tr("Neue %1 Datei aus Vorlage erzeugen"));
    // Set for this menu alone; the others keep the style of the application. setStyle() does not
    // take ownership of the style.
    m_TemplateMenu->setStyle(VeIconMenuStyle::style());
    for (VeAction *action : m_ActTemplates)
        m_TemplateMenu->addAction(action);
    // Without templates this separator comes first in the menu, and QMenu by default does not show
    // a leading separator.
    m_TemplateMenu->addSeparator();
    m_TemplateMenu->addAction(m_ActTemplateNewMore);

    m_FileMenu->addAction(m_ActFileOpen);
    // This menu exists already, so it is added as an object and gets its tip through
    // setMenuStatusTip() instead of addSubMenu(). Adding it this way does not make the File menu
    // its owner.
    m_FileMenu->addMenu(m_RecentMenu);
    setMenuStatusTip(m_RecentMenu, tr("Eine der zuletzt geöffneten %1 Dateien erneut öffnen"));
    m_FileMenu->addSeparator();
    addEntries(m_FileMenu, {m_ActFileSave, m_ActFileSaveAs, m_ActFileExport});
    m_FileMenu->addSeparator();
    addEntries(m_FileMenu, {m_ActFileEncrypt, m_ActFileDecrypt});
    m_FileMenu->addSeparator();
    m_FileMenu->addAction(m_ActToolPixmap);
    m_FileMenu->addSeparator();
    addEntries(m_FileMenu, {m_ActFilePrint, m_ActFilePrintPreview});
    m_FileMenu->addSeparator();
    m_FileMenu->addAction(m_ActFileProperties);
    m_FileMenu->addSeparator();
    m_FileMenu->addAction(m_ActFileExit);
}

void VeMainWindow::createEditMenu()
{
    m_EditMenu = menuBar()->addMenu(tr("&Bearbeiten"));
    setMenuStatusTip(m_EditMenu, tr("Kopieren, Ausschneiden, Einfügen, ..."));
    addEntries(m_EditMenu, {m_ActEditUndo, m_ActEditRedo});
    m_EditMenu->addSeparator();
    addEntries(m_EditMenu, {m_ActEditCut, m_ActEditCopy, m_ActEditPaste, m_ActEditDelete});
    m_EditMenu->addSeparator();
    addEntries(m_EditMenu, {m_ActEditSelectAll, m_ActEditClearSelect, m_ActEditDuplicate});
    m_EditMenu->addSeparator();
    // Both actions come from createListActions().
    addEntries(m_EditMenu, {m_ActEditFind, m_ActEditReplace});
}

void VeMainWindow::createViewMenu()
{
    m_ViewMenu = menuBar()->addMenu(tr("&Ansicht"));
    setMenuStatusTip(m_ViewMenu, tr("Konfiguration der Bedienoberfläche"));
    // Adds the unit menu to m_ViewMenu at this point. The call must follow the assignment of
    // m_ViewMenu, and its place here makes the unit menu the first entry.
    createUnitMenu();
    addEntries(m_ViewMenu, {m_ActViewGridProperties, m_ActViewSnapToProperties});
    m_ViewMenu->addSeparator();
    addEntries(m_ViewMenu, {m_ActViewToolRotate, m_ActViewToolShear, m_ActViewToolTransRect});
    m_ViewMenu->addSeparator();
    addEntries(m_ViewMenu,
               {m_ActViewShowOutline, m_ActViewShowRuler, m_ActViewShowLibrary, m_ActViewShowStatusBar});
    m_ViewMenu->addSeparator();

    QMenu *zoom = addSubMenu(m_ViewMenu, tr("&Zoom"), tr("Einstellung des Zoomfaktors"));
    addEntries(zoom, {m_ActZoomPlus, m_ActZoomMinus});
    zoom->addSeparator();
    addEntries(zoom, {m_ActZoomPage, m_ActZoomPageWidth, m_ActZoom1_1, m_ActZoomSelection, m_ActZoomAll});
    zoom->addSeparator();
    addEntries(zoom, {m_ActZoomPrev, m_ActZoomNext});

    QMenu *guides = addSubMenu(m_ViewMenu, tr("&Hilfslinien"), tr("Hilfslinien erzeugen, löschen, ..."));
    guides->addAction(m_ActViewGuideLinesSetVisible);
    guides->addSeparator();
    addEntries(guides, {m_ActGuideLineAdd, m_ActViewGuideLinesDeleteAll});

    // The sub-menu takes its place between guides and desktops here; createToolBarsMenu() only
    // fills it.
    createToolBarsMenu(addSubMenu(m_ViewMenu, tr("&Werkzeugleisten"), tr("Konfiguration der Werkzeugleisten")));

    QMenu *desktops = addSubMenu(m_ViewMenu, tr("&Desktops"),
                                 tr("Auswahl von voreingestellen Konfigurationen für Bedienoberflächen"));
    addEntries(desktops,
               {m_ActViewStandardDesktop, m_ActViewMinimalDesktop, m_ActViewMaximalDesktop, m_ActViewUserDesktop});
    desktops->addSeparator();
    desktops->addAction(m_ActViewSaveUserDesktop);
}

void VeMainWindow::createUnitMenu()
{
    // Its icon is the shown page's unit, set by the refresh.
    m_UnitMenu = addSubMenu(m_ViewMenu, tr("&Einheit"), tr("Einheit für aktuelle Seite einrichten"), false);
    // Each row ties a member to its text and unit, so one loop can create the actions and store
    // them. The first row makes the action for Ve::UnitMM and ends up in m_ActUnitMm.
    const struct {
        VeAction *VeMainWindow::*member;
        QString text;
        Ve::Unit unit;
    } units[] = {
        {&VeMainWindow::m_ActUnitMm, tr("Millimeter (%1)"), Ve::UnitMM},
        {&VeMainWindow::m_ActUnitCm, tr("Zentimeter (%1)"), Ve::UnitCM},
        {&VeMainWindow::m_ActUnitIn, tr("Zoll (%1)"), Ve::UnitInch},
        {&VeMainWindow::m_ActUnitPx, tr("Pixel (%1)"), Ve::UnitPixel},
    };
    for (const auto &unit : units) {
        // arg() puts the unit's name into the brackets. The action belongs to m_UnitMenu and is
        // deleted with it.
        auto *action = new VeAction(unit.text.arg(Ve::unitName(unit.unit)), m_UnitMenu);
        action->setCheckable(true);
        // Stored as an int, so whoever reads the checked action turns data() back into a Ve::Unit.
        action->setData(int(unit.unit));
        m_UnitMenu->addAction(action);
        this->*unit.member = action;
    }
    // The page's unit command reads the unit from the group's checked action.
    m_UnitGroup = new QActionGroup(this);
    // Runs after the loop above, which sets these four members.
    for (VeAction *action : {m_ActUnitMm, m_ActUnitCm, m_ActUnitIn, m_ActUnitPx})
        m_UnitGroup->addAction(action);
}

void VeMainWindow::createToolBarsMenu(QMenu *menu)
{
    // Listed by their translated names, so the order follows the language.
    for (VeAction *action : {m_ActViewShowFileToolBar, m_ActViewShowEditToolBar, m_ActViewShowUndoToolBar,
                             m_ActViewShowZoomToolBar, m_ActViewShowGroupToolBar, m_ActViewShowArrangeToolBar,
                             m_ActViewShowAlignToolBar, m_ActViewShowStyleToolBar, m_ActViewShowGeometryToolBar,
                             m_ActViewShowSnapToolBar, m_ActViewShowGridToolBar, m_ActViewShowToolToolBar,
                             m_ActViewShowViewToolBar})
        addActionIntoToolBarMap(action);
    // values() returns the actions in the order of their keys, whatever their order in the list
    // above.
    menu->addActions(m_ToolBarMap.values());
    // The map serves only for sorting. Emptied, it holds no leftovers if the menu is built again.
    m_ToolBarMap.clear();

    menu->addSeparator();
    addEntries(menu, {m_ActViewToolSmallIcons, m_ActViewToolIconText, m_ActViewToolSmallIconText,
                      m_ActViewToolBarLocked});
}

// The key is the whole label as text() returns it, so an "&" in it takes part in the sorting.
void VeMainWindow::addActionIntoToolBarMap(VeAction *action)
{
    m_ToolBarMap.insert(action->text(), action);
}

// Offers the drawing tools in groups: transform and edit, lines, shapes and text, then zoom and
// pipette.
void VeMainWindow::createToolsMenu()
{
    // The picture tool stands in the File menu.
    m_ToolsMenu = menuBar()->addMenu(tr("&Werkzeuge"));
    setMenuStatusTip(m_ToolsMenu, tr("Auswahl eines Zeichenwerkzeuges"));
    addEntries(m_ToolsMenu, {m_ActToolTransform, m_ActToolNode, m_ActToolEdit});
    m_ToolsMenu->addSeparator();
    addEntries(m_ToolsMenu, {m_ActToolLine, m_ActToolCurve, m_ActToolFreeLine});
    m_ToolsMenu->addSeparator();
    addEntries(m_ToolsMenu, {m_ActToolRect, m_ActToolEllipse, m_ActToolText});
    m_ToolsMenu->addSeparator();
    addEntries(m_ToolsMenu, {m_ActToolZoom, m_ActPipette});
}

void VeMainWindow::createItemMenu()
{
    m_ItemMenu = menuBar()->addMenu(tr("Ele&ment"));
    setMenuStatusTip(m_ItemMenu, tr("Ausgewählte Elemente gruppieren, anordnen, ausrichten, ..."));

    QMenu *group = addSubMenu(m_ItemMenu, tr("&Gruppe"), tr("Ausgewählte Elemente gruppieren"));
    addEntries(group, {m_ActGroupCreate, m_ActGroupDestroy, m_ActGroupOpen, m_ActGroupClose});
    QMenu *arrange = addSubMenu(m_ItemMenu, tr("&Anordnen"), tr("Ausgewählte Elemente anordnen"));
    addEntries(arrange, {m_ActArrangeToFront, m_ActArrangeToBack, m_ActArrangeForward, m_ActArrangeBackward,
                         m_ActArrangeReverse});
    // The letter is U because A belongs to "&Anordnen"; within this menu the letters must differ
    // as well.
    QMenu *align = addSubMenu(m_ItemMenu, tr("A&usrichten"), tr("Ausgewählte Elemente ausrichten"));
    addEntries(align, {m_ActAlignLeft, m_ActAlignHCenter, m_ActAlignRight, m_ActAlignTop, m_ActAlignVCenter,
                       m_ActAlignBottom});
    m_ItemMenu->addSeparator();

    // Rotating, mirroring, resizing and the transformation reset are the Geometry toolbar's actions.
    QMenu *rotate = addSubMenu(m_ItemMenu, tr("&Drehen"), tr("Ausgewählte Elemente drehen"));
    // A menu entry and a toolbar button that share one QAction also share its state: disabling the
    // action greys out both.
    addEntries(rotate, {m_ActAngleRotate90Left, m_ActAngleRotate90Right, m_ActAngleRotateLeft, m_ActAngleRotateRight});
    QMenu *reflect = addSubMenu(m_ItemMenu, tr("&Spiegeln"), tr("Ausgewählte Elemente spiegeln"));
    addEntries(reflect, {m_ActReflectHoriz, m_ActReflectVert});
    QMenu *size = addSubMenu(m_ItemMenu, tr("G&röße ändern"), tr("Größe der ausgewählten Elemente ändern"));
    addEntries(size, {m_ActSizeDouble, m_ActSizeHalf, m_ActSizeUp, m_ActSizeDown});
    m_ItemMenu->addSeparator();
    m_ItemMenu->addAction(m_ActTransformReset);
    m_ItemMenu->addSeparator();
    m_ItemMenu->addAction(m_ActItemSelectOpenEnds);
    m_ItemMenu->addAction(m_ActItemReverseLine);
    m_ItemMenu->addSeparator();
    m_ItemMenu->addAction(m_ActEditItemProperties);
}

void VeMainWindow::createLayerPageMenus()
{
    m_LayerMenu = menuBar()->addMenu(tr("&Ebene"));
    setMenuStatusTip(m_LayerMenu, tr("Neue Ebene erzeugen, aktuelle Ebene löschen oder bearbeiten"));
    addEntries(m_LayerMenu, {m_ActLayerAdd, m_ActLayerInsert, m_ActLayerDelete});
    m_LayerMenu->addSeparator();
    addEntries(m_LayerMenu, {m_ActLayersOrder, m_ActLayersMoveSelection});
    m_LayerMenu->addSeparator();
    m_LayerMenu->addAction(m_ActLayerProperties);

    m_PageMenu = menuBar()->addMenu(tr("&Seite"));
    setMenuStatusTip(m_PageMenu, tr("Neue Seite erzeugen, aktuelle Seite löschen oder bearbeiten"));
    addEntries(m_PageMenu, {m_ActPageAdd, m_ActPageInsert, m_ActPageDelete, m_ActPagesOrder});
    m_PageMenu->addSeparator();
    // Opens the page dialog with Ve::AreaOutside. The actions for paper, header, footer and frame,
    // which open it with their own areas, are not in this menu.
    m_PageMenu->addAction(m_ActPageProperties);
}

void VeMainWindow::createExtrasHelpMenus()
{
    m_ExtrasMenu = menuBar()->addMenu(tr("E&xtras"));
    setMenuStatusTip(m_ExtrasMenu, tr("Optionen für %1 konfigurieren"));
    // Comes from createListActions(), like the find and replace entries of the Edit menu.
    m_ExtrasMenu->addAction(m_ActExtrasLists);
    m_ExtrasMenu->addAction(m_ActExtrasRenumberTags);
    m_ExtrasMenu->addSeparator();
    m_ExtrasMenu->addAction(m_ActExtrasOptions);

    m_HelpMenu = menuBar()->addMenu(tr("&Hilfe"));
    setMenuStatusTip(m_HelpMenu, tr("Hilfe anzeigen, nach Updates suchen, ..."));
    m_HelpMenu->addAction(m_ActHelpContext);
    // The worksheet editor is updated with its host program.
    if (Ve::deploymentMode != 1) {
        m_HelpMenu->addSeparator();
        m_HelpMenu->addAction(m_ActHelpCheckUpdate);
    }
    m_HelpMenu->addSeparator();
    m_HelpMenu->addAction(m_ActHelpAbout);
}
