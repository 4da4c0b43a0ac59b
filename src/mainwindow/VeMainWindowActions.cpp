/*
 * Builds the actions of the main window, with their texts, icons, tips, shortcuts and, for many of
 * them, their commands. Actions that need individual treatment are made one by one through
 * makeAction; large uniform sets stand in static tables, and createActionsFromTable turns each row
 * into an action and stores it in the window member the row names. A row with a slot is connected
 * to the view at once, while other actions wait for the connect steps that createActions runs
 * last. The steps share the window's member pointers and m_ToolGroup, so their order counts, and
 * m_ViewEdit has to exist before the first table with slots is processed.
 */
#include "mainwindow/VeMainWindow.h"
#include "mainwindow/VeMainWindowActionEntry.h"

#include "app/VeIcons.h"
#include "controls/VeAction.h"
#include "controls/VeShortcuts.h"
#include "controls/VeZoomComboBox.h"
#include "core/VeTypes.h"
#include "files/VeIconMenuStyle.h"
#include "views/VeViewEdit.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

#include <iterator>

namespace {

// On and Off set the menu visibility of the icon on the action itself and so override the
// application-wide Qt setting. Default makes no such call and leaves the decision to that setting.
enum class MenuIcon { On, Off, Default };

// The parts every action of the window shares; "%1" in the tip is the application name.
VeAction *makeAction(QObject *parent, const QString &text, const char *icon, const QString &statusTip,
                     MenuIcon menuIcon = MenuIcon::On)
{
    // The parent owns the action, so nobody deletes it by hand. The parent may also be a
    // QActionGroup: Qt puts an action constructed with a group as its parent into that group,
    // which the grid density and tool tables rely on.
    auto *action = new VeAction(text, parent);
    // A null icon name leaves the action without an icon and its menu visibility unset, whatever
    // menuIcon says. A caller can still set an icon of its own afterwards, as createFileActions
    // does for the document properties.
    if (icon) {
        action->setIcon(Ve::loadIcon(QLatin1String(icon)));
        if (menuIcon != MenuIcon::Default)
            action->setIconVisibleInMenu(menuIcon == MenuIcon::On);
    }
    // The marker is tested first because QString::arg prints a warning when the string has no
    // place for its argument. With an application named Demo, "Öffnet eine %1 Datei" becomes
    // "Öffnet eine Demo Datei". The name is read here once, so it has to be set before the actions
    // are made; a later change does not reach the tips. An empty tip matches neither branch and no
    // status tip is set.
    if (statusTip.contains(QLatin1String("%1")))
        action->setStatusTip(statusTip.arg(QCoreApplication::applicationName()));
    else if (!statusTip.isEmpty())
        action->setStatusTip(statusTip);
    return action;
}

// The icon the document properties dialog shows, each size drawn for itself.
QIcon documentPropertiesIcon()
{
    // The four files give QIcon a drawing for each of these sizes, so it need not scale one
    // picture to fit. Size 16, for example, is read from ":/dp_images/properties16.png". A further
    // size needs both a number in the list and an image of that name in the resources.
    QIcon icon;
    for (int size : {16, 20, 22, 24})
        icon.addFile(QStringLiteral(":/dp_images/properties%1.png").arg(size), QSize(size, size));
    return icon;
}


} // namespace

// Runs the create steps first and the connect steps after them, because a connection needs an
// action that already exists. It is meant to run once per window: a second run would make new
// actions and overwrite the member pointers, while the former actions lived on as children of
// their parents with their shortcuts still active.
void VeMainWindow::createActions()
{
    createFileActions();
    createEditActions();
    createSnapGridActions();
    createWindowLayoutActions();
    createLayerPageActions();
    createOptionsHelpActions();
    // Besides the zoom actions this step creates m_ToolGroup, so it has to stay ahead of
    // createToolActions, which hands that group to its actions as their parent.
    createZoomActions();
    // The item properties and item actions follow the view's own actions; guide lines end.
    createItemActions();
    // With m_ToolGroup not yet created, the tool actions would get no group: they would not
    // exclude each other and would not be owned by it.
    createToolActions();
    createGuideLineActions();
    createListActions();
    // From here on the steps attach commands to actions made above. A new create step belongs
    // before this line, so that its member pointers are set when the connecting starts.
    connectOutputActions();
    connectEditCommands();
    connectLayerPageCommands();
    connectSnapGridCommands();
    connectGuideLineCommands();
    connectZoomCommands();
}

// Makes the edit actions without connecting them; createActions calls connectEditCommands once the
// create steps are through. They are written out one by one because a table row has no place for
// shortcuts.
void VeMainWindow::createEditActions()
{
    // The empty string means that makeAction sets no status tip. Redo and delete are made the same
    // way.
    m_ActEditUndo = makeAction(this, tr("&Rückgängig"), "editUndo", QString());
    // Takes a list, since a standard key can have several bindings on one platform. The list
    // replaces the shortcuts the action had before, so a further key has to go into the same list
    // and not into a second call.
    m_ActEditUndo->setShortcuts(Ve::standardShortcuts(QKeySequence::Undo));
    // The short text is the label for tool buttons, where the full menu text would be too wide.
    // The tool tip is not affected: as none is set, Qt takes it from the menu text without the
    // ampersand, here "Rückgängig".
    m_ActEditUndo->setIconText(tr("Rück."));
    m_ActEditRedo = makeAction(this, tr("&Wiederherstellen"), "editRedo", QString());
    m_ActEditRedo->setShortcuts(Ve::standardShortcuts(QKeySequence::Redo));
    m_ActEditRedo->setIconText(tr("Wieder."));
    m_ActEditCopy =
        makeAction(this, tr("&Kopieren"), "editCopy", tr("Ausgewählte Elemente in die Zwischenablage kopieren"));
    m_ActEditCopy->setShortcuts(Ve::standardShortcuts(QKeySequence::Copy));
    m_ActEditPaste = makeAction(this, tr("&Einfügen"), "editPaste", tr("Elemente aus Zwischenablage einfügen"));
    m_ActEditPaste->setShortcuts(Ve::standardShortcuts(QKeySequence::Paste));
    m_ActEditCut = makeAction(this, tr("Auss&chneiden"), "editCut",
                              tr("Ausgewählte Elemente in die Zwischenablage übertragen"));
    m_ActEditCut->setShortcuts(Ve::standardShortcuts(QKeySequence::Cut));
    m_ActEditDelete = makeAction(this, tr("&Löschen"), "editDelete", QString());
    m_ActEditDelete->setShortcuts(Ve::standardShortcuts(QKeySequence::Delete));
    m_ActEditSelectAll = makeAction(this, tr("&Alles auswählen"), "editSelectAll", tr("Alle Elemente auswählen"));
    m_ActEditSelectAll->setShortcuts(Ve::standardShortcuts(QKeySequence::SelectAll));
    m_ActEditClearSelect =
        makeAction(this, tr("Auswahl a&ufheben"), "editClearSelect", tr("Aktuelle Auswahl aufheben"));
    // A shortcut applies to the whole window by default. While this action is enabled, Escape goes
    // to it before the focused widget sees a key press, unless that widget claims the key by
    // accepting the ShortcutOverride event. A second enabled action with Escape in the same window
    // would make the key ambiguous, and neither would be triggered.
    m_ActEditClearSelect->setShortcut(QKeySequence(Qt::Key_Escape));
    m_ActEditDuplicate =
        makeAction(this, tr("&Duplizieren"), "editDuplicate", tr("Ausgewählte Elemente duplizieren"));
    // Modifiers and key codes use separate bits, so the sum holds both. On macOS Qt maps this
    // modifier to the Command key by default.
    m_ActEditDuplicate->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_D));
}

// Makes the actions for items, groups, drawing order and alignment. The first four are made by
// hand and stay unconnected here; the rest come from a table whose rows, apart from the one for
// opening a group, name the view's slot.
void VeMainWindow::createItemActions()
{
    m_ActEditItemProperties = makeAction(this, tr("&Eigenschaften von Element..."), "itemProperties",
                                         tr("Eigenschaften von ausgewähltem Element bearbeiten"));
    // There is no icon for this action, nor for the renumber and reverse actions below, so
    // makeAction skips its whole icon part for them.
    m_ActItemSelectOpenEnds = makeAction(this, tr("&Offene Leitungsenden auswählen"), nullptr,
                                         tr("Leitungen auswählen, die nahe an einem Anschluss enden, ohne mit "
                                            "ihm verbunden zu sein"));
    m_ActExtrasRenumberTags = makeAction(this, tr("Kennzeichen &neu nummerieren"), nullptr,
                                         tr("Die Kennzeichen lückenlos neu nummerieren, Seite für Seite von oben "
                                            "nach unten und von links nach rechts"));
    m_ActItemReverseLine = makeAction(this, tr("&Linienrichtung umkehren"), nullptr,
                                      tr("Ausgewählte Linien in der Gegenrichtung verlaufen lassen"));

    // The rows are filled by position, so the order of the fields in ActionEntry must not change
    // without changing the tables. They end at the slot, which leaves checkable false and toggle
    // null. QT_TRANSLATE_NOOP only marks a text for the translation tools and yields the literal
    // unchanged; the lookup comes later through tr, in the context of the class. The context
    // written in the rows therefore has to be VeMainWindow, or the German source text would be
    // shown in every language.
    static const ActionEntry entries[] = {
        {&VeMainWindow::m_ActGroupCreate, QT_TRANSLATE_NOOP("VeMainWindow", "&Gruppe erzeugen"), "groupCreate",
         QT_TRANSLATE_NOOP("VeMainWindow", "Gruppieren"), QT_TRANSLATE_NOOP("VeMainWindow", "Gruppe erzeugen"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente als Gruppe zusammenfassen"), &VeViewEdit::groupCreate},
        {&VeMainWindow::m_ActGroupDestroy, QT_TRANSLATE_NOOP("VeMainWindow", "Gruppen &auflösen"), "groupDestroy",
         QT_TRANSLATE_NOOP("VeMainWindow", "Auflösen"), QT_TRANSLATE_NOOP("VeMainWindow", "Gruppen auflösen"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Gruppen in einzelne Elemente auflösen"),
         &VeViewEdit::groupDestroy},
        {&VeMainWindow::m_ActGroupOpen, QT_TRANSLATE_NOOP("VeMainWindow", "Gruppe &öffnen"), "groupOpen",
         QT_TRANSLATE_NOOP("VeMainWindow", "Öffnen"), QT_TRANSLATE_NOOP("VeMainWindow", "Gruppe öffnen"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Gruppe zum Bearbeiten öffnen"), nullptr},
        {&VeMainWindow::m_ActGroupClose, QT_TRANSLATE_NOOP("VeMainWindow", "Gruppe s&chließen"), "groupClose",
         QT_TRANSLATE_NOOP("VeMainWindow", "Schließen"), QT_TRANSLATE_NOOP("VeMainWindow", "Gruppe schließen"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Aktuelle Gruppe schließen, vorherige Gruppe zum Bearbeiten öffnen"),
         &VeViewEdit::groupClose},
        {&VeMainWindow::m_ActArrangeToFront, QT_TRANSLATE_NOOP("VeMainWindow", "Nach &vorne setzen"), "arrangeToFront",
         QT_TRANSLATE_NOOP("VeMainWindow", "Vorne"), QT_TRANSLATE_NOOP("VeMainWindow", "Ganz nach vorne setzen"),
         QT_TRANSLATE_NOOP("VeMainWindow",
                           "Ausgewählte Elemente in der Zeichenreihenfolge der jeweiligen Ebene ganz nach vorne setzen"),
         &VeViewEdit::arrangeToFront},
        {&VeMainWindow::m_ActArrangeToBack, QT_TRANSLATE_NOOP("VeMainWindow", "Nach &hinten setzen"), "arrangeToBack",
         QT_TRANSLATE_NOOP("VeMainWindow", "Hinten"), QT_TRANSLATE_NOOP("VeMainWindow", "Ganz nach hinten setzen"),
         QT_TRANSLATE_NOOP("VeMainWindow",
                           "Ausgewählte Elemente in der Zeichenreihenfolge der jeweiligen Ebene ganz nach hinten setzen"),
         &VeViewEdit::arrangeToBack},
        {&VeMainWindow::m_ActArrangeForward, QT_TRANSLATE_NOOP("VeMainWindow", "Eins nach vorne setzen"),
         "arrangeForward", QT_TRANSLATE_NOOP("VeMainWindow", "Anheben"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Eins nach vorne setzen"),
         QT_TRANSLATE_NOOP("VeMainWindow",
                           "Ausgewählte Elemente in der Zeichenreihenfolge der jeweiligen Ebene eins nach vorne setzen"),
         &VeViewEdit::arrangeForward},
        {&VeMainWindow::m_ActArrangeBackward, QT_TRANSLATE_NOOP("VeMainWindow", "Eins nach hinten setzen"),
         "arrangeBackward", QT_TRANSLATE_NOOP("VeMainWindow", "Absenken"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Eins nach hinten setzen"),
         QT_TRANSLATE_NOOP("VeMainWindow",
                           "Ausgewählte Elemente in der Zeichenreihenfolge der jeweiligen Ebene eins nach hinten setzen"),
         &VeViewEdit::arrangeBackward},
        {&VeMainWindow::m_ActArrangeReverse, QT_TRANSLATE_NOOP("VeMainWindow", "Reihen&folge tauschen"),
         "arrangeReverse", QT_TRANSLATE_NOOP("VeMainWindow", "Tauschen"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Zeichenreihenfolge tauschen"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente in der Zeichenreihenfolge tauschen"),
         &VeViewEdit::arrangeReverse},
        {&VeMainWindow::m_ActAlignLeft, QT_TRANSLATE_NOOP("VeMainWindow", "&Links ausrichten"), "alignLeft",
         QT_TRANSLATE_NOOP("VeMainWindow", "Links"), QT_TRANSLATE_NOOP("VeMainWindow", "Links ausrichten"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente links ausrichten"), &VeViewEdit::alignLeft},
        {&VeMainWindow::m_ActAlignLeftGuideLine, QT_TRANSLATE_NOOP("VeMainWindow", "&Links von Hilfslinie"),
         "alignLeftGuideLine", QT_TRANSLATE_NOOP("VeMainWindow", "Links"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Links von Hilfslinie ausrichten"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente links von Hilfslinie ausrichten"),
         &VeViewEdit::alignLeftGuideLine},
        {&VeMainWindow::m_ActAlignHCenter, QT_TRANSLATE_NOOP("VeMainWindow", "&Zentriert ausrichten"), "alignHCenter",
         QT_TRANSLATE_NOOP("VeMainWindow", "Zentriert"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Horizontal zentriert ausrichten"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente horizontal zentriert ausrichten"),
         &VeViewEdit::alignHCenter},
        {&VeMainWindow::m_ActAlignHCenterGuideLine, QT_TRANSLATE_NOOP("VeMainWindow", "&Zentriert an Hilfslinie"),
         "alignHCenterGuideLine", QT_TRANSLATE_NOOP("VeMainWindow", "Zentriert"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Horizontal zentriert an Hilfslinie ausrichten"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente horizontal zentriert an Hilfslinie ausrichten"),
         &VeViewEdit::alignHCenterGuideLine},
        {&VeMainWindow::m_ActAlignRight, QT_TRANSLATE_NOOP("VeMainWindow", "&Rechts ausrichten"), "alignRight",
         QT_TRANSLATE_NOOP("VeMainWindow", "Rechts"), QT_TRANSLATE_NOOP("VeMainWindow", "Rechts ausrichten"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente rechts ausrichten"), &VeViewEdit::alignRight},
        {&VeMainWindow::m_ActAlignRightGuideLine, QT_TRANSLATE_NOOP("VeMainWindow", "&Rechts von Hilfslinie"),
         "alignRightGuideLine", QT_TRANSLATE_NOOP("VeMainWindow", "Rechts"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Rechts von Hilfslinie ausrichten"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente rechts von Hilfslinie ausrichten"),
         &VeViewEdit::alignRightGuideLine},
        {&VeMainWindow::m_ActAlignTop, QT_TRANSLATE_NOOP("VeMainWindow", "&Oben ausrichten"), "alignTop",
         QT_TRANSLATE_NOOP("VeMainWindow", "Oben"), QT_TRANSLATE_NOOP("VeMainWindow", "Oben ausrichten"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente oben ausrichten"), &VeViewEdit::alignTop},
        {&VeMainWindow::m_ActAlignTopGuideLine, QT_TRANSLATE_NOOP("VeMainWindow", "&Oben an Hilfsline"),
         "alignTopGuideLine", QT_TRANSLATE_NOOP("VeMainWindow", "Oben"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Oben an Hilfsline ausrichten"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente oben an Hilfslinie ausrichten"),
         &VeViewEdit::alignTopGuideLine},
        {&VeMainWindow::m_ActAlignVCenter, QT_TRANSLATE_NOOP("VeMainWindow", "&Mittig ausrichten"), "alignVCenter",
         QT_TRANSLATE_NOOP("VeMainWindow", "Mitte"), QT_TRANSLATE_NOOP("VeMainWindow", "Mittig ausrichten"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente mittig (vertikal zentriert) ausrichten"),
         &VeViewEdit::alignVCenter},
        {&VeMainWindow::m_ActAlignVCenterGuideLine, QT_TRANSLATE_NOOP("VeMainWindow", "&Mittig an Hilfslinie"),
         "alignVCenterGuideLine", QT_TRANSLATE_NOOP("VeMainWindow", "Mitte"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Mittig an Hilfslinie ausrichten"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente mittig (vertikal zentriert) an Hilfslinie ausrichten"),
         &VeViewEdit::alignVCenterGuideLine},
        {&VeMainWindow::m_ActAlignBottom, QT_TRANSLATE_NOOP("VeMainWindow", "&Unten ausrichten"), "alignBottom",
         QT_TRANSLATE_NOOP("VeMainWindow", "Unten"), QT_TRANSLATE_NOOP("VeMainWindow", "Unten ausrichten"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente unten ausrichten"), &VeViewEdit::alignBottom},
        {&VeMainWindow::m_ActAlignBottomGuideLine, QT_TRANSLATE_NOOP("VeMainWindow", "&Unten an Hilfslinie"),
         "alignBottomGuideLine", QT_TRANSLATE_NOOP("VeMainWindow", "Unten"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Unten an Hilfslinie ausrichten"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente unten an Hilfslinie ausrichten"),
         &VeViewEdit::alignBottomGuideLine},
    };
    // Has to run before the connection below, which reads m_ActGroupOpen. That row carries a null
    // slot because the slot field only holds functions without parameters, while groupOpen is
    // called with a flag, so a lambda supplies it. The view is given as the context object, which
    // ends the connection when the view is destroyed. The number of rows is taken from the array,
    // so a new row needs no change here.
    createActionsFromTable(entries, std::size(entries), this);
    // Without a selection flag the view opens the one selected group and selects no member.
    connect(m_ActGroupOpen, &QAction::triggered, m_ViewEdit, [this] { m_ViewEdit->groupOpen(false); });
}

// Turns each row into an action owned by the given parent. The row for creating a group, for
// example, yields an action with the text "&Gruppe erzeugen", connects its trigger to
// VeViewEdit::groupCreate and leaves the pointer in m_ActGroupCreate. The pointers in a row are
// read only during this call, yet the tables are static, so they are built once.
void VeMainWindow::createActionsFromTable(const ActionEntry *entries, size_t count, QObject *parent)
{
    // The end is one past the last row and is never read; with a count of 0 the loop does not run.
    for (const ActionEntry *entry = entries; entry != entries + count; ++entry) {
        // Texts are translated now, so a translator has to be installed before this call, and a
        // later change of language does not reach existing actions. A null status tip becomes an
        // empty string, which makeAction leaves out. The tip that contains "100%" passes through
        // unchanged, because only "%1" counts as a marker. No menu icon argument is given, so
        // icons from tables are shown in menus.
        VeAction *action = makeAction(parent, tr(entry->text), entry->icon, entry->statusTip ? tr(entry->statusTip) : QString());
        // A null field leaves the derivation to Qt, which takes the menu text without ampersand
        // and dots: "&Neu..." gives "Neu".
        if (entry->iconText)
            action->setIconText(tr(entry->iconText));
        // Without a tool tip Qt falls back to the menu text, stripped in the same way.
        if (entry->toolTip)
            action->setToolTip(tr(entry->toolTip));
        // Only checkable actions hold a checked state and take part in the exclusion within a
        // group. Nothing is checked here, so the initial state has to be set by other code.
        action->setCheckable(entry->checkable);
        // The signal carries a checked flag, but the slot has no parameter and Qt drops it. A null
        // view would make the connection fail with a warning and leave the action without effect.
        if (entry->slot)
            connect(action, &QAction::triggered, m_ViewEdit, entry->slot);
        // The signal triggered is emitted when the user activates the action or code calls
        // trigger, but not by setChecked. Code can therefore bring the check mark in line with the
        // window's state without running the command.
        if (entry->toggle)
            connect(action, &QAction::triggered, this, entry->toggle);
        // The arrow binds tighter than the member pointer operator, so this reads as
        // this->*(entry->member). The former pointer is overwritten and not deleted, so a member
        // must appear in one row only; with two rows, the action of the first would still live
        // under its parent but could no longer be reached through the member.
        this->*entry->member = action;
    }
}

// Makes three sets of actions: the snap targets, the grid densities and the switches of the view
// together with two commands for setting up grid and snapping. No row has a slot or a toggle, so
// this step makes no connections.
void VeMainWindow::createSnapGridActions()
{
    // Their commands come with the page's snapping and grid commands.
    static const ActionEntry snaps[] = {
        {&VeMainWindow::m_ActSnapToNode, QT_TRANSLATE_NOOP("VeMainWindow", "An &Knoten einrasten"), "snapToNode", QT_TRANSLATE_NOOP("VeMainWindow", "Knoten"), nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Ursprung und Knoten beim Verschieben an Knoten von Elementen einrasten"), nullptr, true},
        {&VeMainWindow::m_ActSnapToIntersection, QT_TRANSLATE_NOOP("VeMainWindow", "An &Schnittpunkten einrasten"), "snapToIntersection",
         QT_TRANSLATE_NOOP("VeMainWindow", "Schnitt."), nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Ursprung und Knoten beim Verschieben an Schnittpunkten von Umrisslinien einrasten"), nullptr, true},
        {&VeMainWindow::m_ActSnapToPath, QT_TRANSLATE_NOOP("VeMainWindow", "An Umriss&linien einrasten"), "snapToPath", QT_TRANSLATE_NOOP("VeMainWindow", "Umriss"), nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Ursprung und Knoten beim Verschieben an Umrisslinien von Elementen einrasten"), nullptr, true},
        {&VeMainWindow::m_ActSnapToCenter, QT_TRANSLATE_NOOP("VeMainWindow", "An &Mittelpunkten einrasten"), "snapToCenter", QT_TRANSLATE_NOOP("VeMainWindow", "Zentrum"),
         nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Ursprung und Knoten beim Verschieben am Mittelpunkten anderer Elemente einrasten"), nullptr,
         true},
        {&VeMainWindow::m_ActSnapToBoundingNode, QT_TRANSLATE_NOOP("VeMainWindow", "An &Ecken von umschließendem Rechteck einrasten"),
         "snapToBoundingNode", QT_TRANSLATE_NOOP("VeMainWindow", "Ecken"), nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Ursprung und Knoten beim Verschieben an Ecken von umschließendem Rechteck anderer Elemente einrasten"),
         nullptr, true},
        {&VeMainWindow::m_ActSnapToBoundingRect, QT_TRANSLATE_NOOP("VeMainWindow", "An &umschließendem Rechteck einrasten"), "snapToBoundingRect",
         QT_TRANSLATE_NOOP("VeMainWindow", "Rechteck"), nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Ursprung und Knoten beim Verschieben an Umrisslinie von umschließendem Rechteck anderer Elemente "
               "einrasten"),
         nullptr, true},
        {&VeMainWindow::m_ActSnapToGuide, QT_TRANSLATE_NOOP("VeMainWindow", "An &Hilfslinien einrasten"), "snapToGuide", QT_TRANSLATE_NOOP("VeMainWindow", "Linien"), nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Ursprung und Knoten beim Verschieben an Hilfslinien einrasten"), nullptr, true},
        {&VeMainWindow::m_ActSnapToGrid, QT_TRANSLATE_NOOP("VeMainWindow", "An &Gitter einrasten"), "snapToGrid", QT_TRANSLATE_NOOP("VeMainWindow", "Gitter"), nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Ursprung und Knoten beim Verschieben an Gitter einrasten"), nullptr, true},
    };
    // The window is the parent here and not a group, so the eight snap targets can be on and off
    // independently, and several may be checked at once.
    createActionsFromTable(snaps, std::size(snaps), this);

    // The group has to exist before the density table is processed, since it is passed as the
    // parent of those actions. The window owns the group and the group owns the actions.
    m_GridDensityGroup = new QActionGroup(this);
    // Checking one density unchecks the one before: with "Halbes Basisgitter" checked, a click on
    // "Viertel Basisgitter" leaves only the quarter checked.
    m_GridDensityGroup->setExclusive(true);
    // The rows have to stay checkable, because an exclusive group has no effect on actions without
    // a checked state.
    static const ActionEntry densities[] = {
        {&VeMainWindow::m_ActGridFullDensity, QT_TRANSLATE_NOOP("VeMainWindow", "&Basisgitter"), "gridFullDensity", QT_TRANSLATE_NOOP("VeMainWindow", "Ganz"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Basisgitter"), QT_TRANSLATE_NOOP("VeMainWindow", "Ganzes Basisgitter"), nullptr, true},
        {&VeMainWindow::m_ActGridHalfDensity, QT_TRANSLATE_NOOP("VeMainWindow", "&Halbes Basisgitter"), "gridHalfDensity", QT_TRANSLATE_NOOP("VeMainWindow", "Halb"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Halbes Basisgitter"), QT_TRANSLATE_NOOP("VeMainWindow", "Halbes Basisgitter"), nullptr, true},
        {&VeMainWindow::m_ActGridQuarterDensity, QT_TRANSLATE_NOOP("VeMainWindow", "&Viertel Basisgitter"), "gridQuarterDensity", QT_TRANSLATE_NOOP("VeMainWindow", "Viertel"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Viertel Basisgitter"), QT_TRANSLATE_NOOP("VeMainWindow", "Viertel Basisgitter"), nullptr, true},
    };
    // Passing the group as parent is what makes the actions members of it; there is no separate
    // addAction call. With the window as parent, all three densities could be checked together.
    createActionsFromTable(densities, std::size(densities), m_GridDensityGroup);

    // The first six rows are checkable switches. The last two omit the flag and are plain
    // commands; they share the icons "viewGrid" and "snapTo" with the switches for grid and
    // snapping. The line breaks and tags within the tips are part of the source text, so changing
    // them loses the existing translation of that tip.
    static const ActionEntry toggles[] = {
        {&VeMainWindow::m_ActViewToolRotate, QT_TRANSLATE_NOOP("VeMainWindow", "&Rotieren"), "toolRotate", nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Elemente rotieren"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Selektionsmarken zum Rotieren mit Maus anzeigen"), nullptr, true},
        {&VeMainWindow::m_ActViewToolShear, QT_TRANSLATE_NOOP("VeMainWindow", "&Scheren"), "toolShear", nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Elemente scheren"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Selektionsmarken zum Scheren mit Maus anzeigen"), nullptr, true},
        {&VeMainWindow::m_ActViewToolTransRect, QT_TRANSLATE_NOOP("VeMainWindow", "&Transformiert"), "toolTransRect", nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Transformiertes Rechteck anzeigen"), QT_TRANSLATE_NOOP("VeMainWindow", "Selektionsmarken für transformiertes Rechteck anzeigen"),
         nullptr, true},
        {&VeMainWindow::m_ActGridVisible, QT_TRANSLATE_NOOP("VeMainWindow", "&Gitter sichtbar/unsichtbar"), "viewGrid", QT_TRANSLATE_NOOP("VeMainWindow", "Gitter"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Gitter sichtbar/unsichtbar.\nRechtsklick: Gitter bearbeiten."),
         QT_TRANSLATE_NOOP("VeMainWindow", "Gitter für aktuelle Seite sichtbar/unsichtbar schalten. Mit <b>Rechtsklick</b> Gittereigenschaften "
               "bearbeiten."),
         nullptr, true},
        {&VeMainWindow::m_ActSnapEnabled, QT_TRANSLATE_NOOP("VeMainWindow", "&Einrasten ein-/ausschalten"), "snapTo", QT_TRANSLATE_NOOP("VeMainWindow", "Einrasten"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Einrasten ein-/ausschalten.\nRechtsklick: Einrasten bearbeiten."),
         QT_TRANSLATE_NOOP("VeMainWindow", "Einrasten für aktuelle Seite ein-/ausschalten. Mit gedrückter <b>Strg-Taste</b> Verhalten umkehren. "
               "Mit <b>Rechtsklick</b> Einrasten bearbeiten."),
         nullptr, true},
        {&VeMainWindow::m_ActViewShowOutline, QT_TRANSLATE_NOOP("VeMainWindow", "&Umrissmodus"), "viewOutline", QT_TRANSLATE_NOOP("VeMainWindow", "Umriss"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Nur Umrisslinien darstellen"), QT_TRANSLATE_NOOP("VeMainWindow", "Nur Umrisslinien der Elemente darstellen"), nullptr, true},
        {&VeMainWindow::m_ActViewGridProperties, QT_TRANSLATE_NOOP("VeMainWindow", "&Gitter..."), "viewGrid", nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Gitter einrichten"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Gittergeometrie und Sichtbarkeit für aktuelle Seite einrichten"), nullptr},
        {&VeMainWindow::m_ActViewSnapToProperties, QT_TRANSLATE_NOOP("VeMainWindow", "Ei&nrasten..."), "snapTo", nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Einrasten für Seite einrichten"), QT_TRANSLATE_NOOP("VeMainWindow", "Einrasten für aktuelle Seite einrichten"), nullptr},
    };
    // These actions belong to the window directly, so no switch changes the state of another, and
    // rotate, shear and transformed rectangle may be checked together.
    createActionsFromTable(toggles, std::size(toggles), this);
}

void VeMainWindow::createGuideLineActions()
{
    // Texts such as "&Neu..." and "&Löschen" make sense only inside a guide line menu, so each row
    // brings a tool tip that names the guide line. The icon text is null and Qt derives it from
    // the menu text. Only the last row is checkable, and the commands are left to
    // connectGuideLineCommands.
    static const ActionEntry guides[] = {
        {&VeMainWindow::m_ActGuideLineAdd, QT_TRANSLATE_NOOP("VeMainWindow", "&Neu..."), "guideLineAdd", nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Neue Hilfslinie"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Neue Hilfslinie erzeugen und bearbeiten"), nullptr},
        {&VeMainWindow::m_ActGuideLineDelete, QT_TRANSLATE_NOOP("VeMainWindow", "&Löschen"), "guideLineDelete", nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Hilfslinie löschen"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Hilfslinie löschen"), nullptr},
        {&VeMainWindow::m_ActViewGuideLinesDeleteAll, QT_TRANSLATE_NOOP("VeMainWindow", "Alle &löschen"), "guideLinesDeleteAll", nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Alle Hilfslinien löschen"), QT_TRANSLATE_NOOP("VeMainWindow", "Alle Hilfslinien löschen"), nullptr},
        {&VeMainWindow::m_ActGuideLineProperties, QT_TRANSLATE_NOOP("VeMainWindow", "&Eigenschaften..."), "guideLineProperties", nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Eigenschaften von Hilfslinie"), QT_TRANSLATE_NOOP("VeMainWindow", "Eigenschaften der ausgewählten Hilfslinie bearbeiten"), nullptr},
        {&VeMainWindow::m_ActViewGuideLinesSetVisible, QT_TRANSLATE_NOOP("VeMainWindow", "&Anzeigen"), "guideLine", nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Hilfslinien anzeigen/verbergen.\nRechtsklick: Hilfslinien bearbeiten."),
         QT_TRANSLATE_NOOP("VeMainWindow", "Zwischen Hilfslinien anzeigen/verbergen umschalten"), nullptr, true},
    };
    createActionsFromTable(guides, std::size(guides), this);
}

// Makes one place of a list whose content changes at run time, such as the templates or the recent
// files. All places of a list share the same slot, which gets no argument, so the slot itself has
// to find out which action was triggered; Qt offers sender for that.
VeAction *VeMainWindow::createSlotAction(void (VeMainWindow::*slot)())
{
    auto *action = new VeAction(this);
    // An action without text would appear as a blank entry, so the place stays hidden. Code that
    // fills it has to make it visible as well as give it a text.
    action->setVisible(false);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

// Builds a menu from ten places, a separator and a closing action. The array must hold at least
// ten actions that have already been created. Adding an action to a menu does not pass on its
// ownership, so the same places can stand in more than one menu.
QMenu *VeMainWindow::createSlotMenu(VeAction *const *entries, VeAction *last, const QString &title)
{
    auto *menu = new QMenu(title, this);
    // A widget does not take ownership of a style set this way, so the style object has to outlive
    // the menu.
    menu->setStyle(VeIconMenuStyle::style());
    // Hidden places are added too and take no room until they are shown, so the menu need not be
    // rebuilt when the list changes. The count is fixed: if the arrays in the class change their
    // length, it has to follow, or places would be left out or read past the end.
    for (int i = 0; i < 10; ++i)
        menu->addAction(entries[i]);
    // While all ten places are hidden, the separator would come first; QMenu by default does not
    // draw a separator at the start, so only the closing action is seen.
    menu->addSeparator();
    menu->addAction(last);
    return menu;
}

// Makes the file actions and, unlike createEditActions, connects many of them right here to slots
// of the window. New and Open exist twice, once plain with shortcuts and once with a drop-down
// menu. The places of the template and recent file lists are made before the menus that take them
// in.
void VeMainWindow::createFileActions()
{
    const QString appName = QCoreApplication::applicationName();

    // Has to come before the toolbar action, which copies its text from this one.
    m_ActFileNew = makeAction(this, tr("&Neu"), "fileNew", QString());
    m_ActFileNew->setShortcuts(Ve::standardShortcuts(QKeySequence::New));
    connect(m_ActFileNew, &QAction::triggered, this, &VeMainWindow::fileNew);

    // The toolbar's twin of New: the same command, with the templates as its drop-down.
    m_ActFileNewMenu = makeAction(this, m_ActFileNew->text(), "fileNew", QString());
    // Both New actions were made with an empty status tip, and both pointers are set by the time
    // this runs.
    updateFileNewStatusTip();

    // The loop variable is a reference to the pointer, so the new action is stored in the array
    // itself. With a plain copy the array would stay unfilled and the menu below would be given
    // invalid pointers.
    for (VeAction *&action : m_ActTemplates)
        action = createSlotAction(&VeMainWindow::templateNew);
    m_ActTemplateNewMore = makeAction(this, tr("&Mehr Vorlagen..."), nullptr, tr("Nach Vorlagen suchen"));
    // The queued connection runs the slot from the event loop, after the menu has finished
    // handling the click. Anything modal the slot may open is then not nested inside that
    // handling.
    connect(m_ActTemplateNewMore, &QAction::triggered, this, &VeMainWindow::templateNewMore, Qt::QueuedConnection);

    // The title is empty because the menu hangs on an action that shows its own text.
    m_TemplateNewMenu = createSlotMenu(m_ActTemplates, m_ActTemplateNewMore, QString());
    m_ActFileNewMenu->setMenu(m_TemplateNewMenu, nullptr);
    // This action gets no shortcut, although it runs the same command as m_ActFileNew. Two enabled
    // actions with the same key in one window would make it ambiguous, and the key would trigger
    // neither.
    connect(m_ActFileNewMenu, &QAction::triggered, this, &VeMainWindow::fileNew);

    m_ActFileOpen = makeAction(this, tr("&Öffnen..."), "fileOpen", tr("Öffnet eine %1 Datei"));
    m_ActFileOpen->setShortcuts(Ve::standardShortcuts(QKeySequence::Open));
    // Queued like the command for more templates, so opening starts only when the menu, button or
    // shortcut handling has returned. Save, by contrast, is connected directly and has run by the
    // time the trigger returns.
    connect(m_ActFileOpen, &QAction::triggered, this, &VeMainWindow::fileOpen, Qt::QueuedConnection);

    m_ActFileSave = makeAction(this, tr("&Speichern"), "fileSave", tr("Speichert die aktuelle %1 Datei"));
    m_ActFileSave->setShortcuts(Ve::standardShortcuts(QKeySequence::Save));
    connect(m_ActFileSave, &QAction::triggered, this, &VeMainWindow::fileSave);

    // Off keeps the icon for tool buttons but hides it in menus.
    m_ActFileSaveAs = makeAction(this, tr("Speichern &unter..."), "fileSaveAs",
                                 tr("Speichert die aktuelle %1 Datei mit neuem Namen"), MenuIcon::Off);
    // Not every platform defines a standard key for this command; an empty list simply leaves the
    // action without a shortcut.
    m_ActFileSaveAs->setShortcuts(Ve::standardShortcuts(QKeySequence::SaveAs));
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

    // These places differ from the template places only in their slot; they too start hidden and
    // are filled through a reference.
    for (VeAction *&action : m_ActRecentFiles)
        action = createSlotAction(&VeMainWindow::recentOpen);
    // This action is visible from the start, so the menu has an entry even when the list is empty.
    m_ActRecentClear =
        makeAction(this, tr("&Liste löschen"), nullptr, tr("Liste der zuletzt geöffneten Dateien löschen"));
    connect(m_ActRecentClear, &QAction::triggered, this, &VeMainWindow::recentClear);
    // This menu has a title because it can serve as a submenu, where the title is the text of its
    // entry.
    m_RecentMenu = createSlotMenu(m_ActRecentFiles, m_ActRecentClear, tr("&Zuletzt geöffnet"));
    // The icon goes to the entry that represents the menu in its parent menu, not to the entries
    // inside.
    m_RecentMenu->setIcon(Ve::loadIcon(QStringLiteral("empty")));
    // A second menu over the same ten actions. A text or visibility changed on one of them shows
    // in both menus, so the list is kept up in one place.
    m_RecentOpenMenu = createSlotMenu(m_ActRecentFiles, m_ActRecentClear, QString());

    // The counterpart of m_ActFileOpen with the recent files as its drop-down. It has no shortcut
    // either, so the standard key for opening stays unambiguous.
    m_ActFileOpenMenu = makeAction(this, tr("&Öffnen..."), "fileOpen", tr("Öffnet eine %1 Datei"));
    m_ActFileOpenMenu->setMenu(m_RecentOpenMenu, nullptr);
    connect(m_ActFileOpenMenu, &QAction::triggered, this, &VeMainWindow::fileOpen, Qt::QueuedConnection);

    m_ActFilePrint = makeAction(this, tr("&Drucken..."), "filePrint", tr("Druckt die aktuelle %1 Datei"));
    m_ActFilePrint->setShortcuts(Ve::standardShortcuts(QKeySequence::Print));
    // The only action here made with Default: it has an icon, but whether menus show it follows
    // the application-wide setting.
    m_ActFilePrintPreview = makeAction(this, tr("Druckvorsc&hau..."), "empty",
                                       tr("Druckvorschau für die aktuelle %1 Datei"), MenuIcon::Default);
    // Made without an icon name because the icon consists of several files and is set in the next
    // step. For that reason makeAction also leaves the visibility of the icon in menus unset.
    m_ActFileProperties = makeAction(this, tr("&Eigenschaften von Dokument..."), nullptr,
                                     tr("Eigenschaften für die aktuelle %1 Datei bearbeiten"));
    m_ActFileProperties->setIcon(documentPropertiesIcon());

    m_ActFileExit = makeAction(this, tr("&Beenden"), "fileExit", tr("Schließt alle offenen Dateien und beendet %1"),
                               MenuIcon::Off);
    m_ActFileExit->setShortcuts(Ve::standardShortcuts(QKeySequence::Quit));
    // On macOS the role makes Qt move the entry into the application menu without having to
    // recognise it by its text. It has to be set before the action is put into a menu bar.
    m_ActFileExit->setMenuRole(QAction::QuitRole);
    // Leaving goes through close, as with the window's own close button, so the close event is
    // sent and its handler can still refuse.
    connect(m_ActFileExit, &QAction::triggered, this, &QWidget::close);
}

// Makes the zoom commands, the zoom box and the group for the tools. Each table row names a slot
// of the view, so these commands work as soon as the tables are processed, unlike the tools.
void VeMainWindow::createZoomActions()
{
    static const ActionEntry zoomSteps[] = {
        {&VeMainWindow::m_ActZoomMinus, QT_TRANSLATE_NOOP("VeMainWindow", "Zoomfaktor ver&kleinern"), "zoomMinus", QT_TRANSLATE_NOOP("VeMainWindow", "Kleiner"), QT_TRANSLATE_NOOP("VeMainWindow", "Zoomfaktor verkleinern"), QT_TRANSLATE_NOOP("VeMainWindow", "Zoomfaktor schrittweise verkleinern"), &VeViewEdit::zoomMinus},
        {&VeMainWindow::m_ActZoomPlus, QT_TRANSLATE_NOOP("VeMainWindow", "Zoomfaktor ver&größern"), "zoomPlus", QT_TRANSLATE_NOOP("VeMainWindow", "Größer"), QT_TRANSLATE_NOOP("VeMainWindow", "Zoomfaktor vergrößern"), QT_TRANSLATE_NOOP("VeMainWindow", "Zoomfaktor schrittweise vergrößern"), &VeViewEdit::zoomPlus},
    };
    // The two step actions must exist before their shortcuts are set below, since a table row
    // cannot carry shortcuts.
    createActionsFromTable(zoomSteps, std::size(zoomSteps), this);
    m_ActZoomMinus->setShortcuts(Ve::standardShortcuts(QKeySequence::ZoomOut));
    m_ActZoomPlus->setShortcuts(Ve::standardShortcuts(QKeySequence::ZoomIn));

    m_ZoomCombo = new VeZoomComboBox(this, true);
    // The box takes the keyboard focus on a click but not through the Tab key, so moving the focus
    // by Tab passes over it.
    m_ZoomCombo->setFocusPolicy(Qt::ClickFocus);
    m_ZoomCombo->setToolTip(tr("Zoomfaktor einstellen"));
    m_ZoomCombo->setStatusTip(tr("Zoomfaktor über Tastatur einstellen"));

    // The window's tool command tells the tools apart by their data.
    m_ToolGroup = new QActionGroup(this);

    // These are plain commands that set the view once. They are owned by the window and not by
    // m_ToolGroup, so running one does not change which tool is checked.
    static const ActionEntry zooms[] = {
        {&VeMainWindow::m_ActZoom1_1, QT_TRANSLATE_NOOP("VeMainWindow", "&Originalgröße"), "zoomOriginal", QT_TRANSLATE_NOOP("VeMainWindow", "Original"), QT_TRANSLATE_NOOP("VeMainWindow", "Originalgröße anzeigen"), QT_TRANSLATE_NOOP("VeMainWindow", "Originalgröße anzeigen (Zoomfaktor = 100%)."), &VeViewEdit::zoom1_1},
        {&VeMainWindow::m_ActZoomPage, QT_TRANSLATE_NOOP("VeMainWindow", "Ganze &Seite"), "zoomPage", QT_TRANSLATE_NOOP("VeMainWindow", "Seite"), QT_TRANSLATE_NOOP("VeMainWindow", "Ganze Seite anzeigen"), QT_TRANSLATE_NOOP("VeMainWindow", "Zoomfaktor so einstellen, dass die ganze Seite angezeigt wird."), &VeViewEdit::zoomPage},
        {&VeMainWindow::m_ActZoomPageWidth, QT_TRANSLATE_NOOP("VeMainWindow", "Seiten&breite"), "zoomWidth", QT_TRANSLATE_NOOP("VeMainWindow", "Breite"), QT_TRANSLATE_NOOP("VeMainWindow", "Seitenbreite anzeigen"), QT_TRANSLATE_NOOP("VeMainWindow", "Zoomfaktor so einstellen, dass die Seitenbreite angezeigt wird."), &VeViewEdit::zoomPageWidth},
        {&VeMainWindow::m_ActZoomSelection, QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte &Elemente"), "zoomSel", QT_TRANSLATE_NOOP("VeMainWindow", "Elemente"), QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente anzeigen"), QT_TRANSLATE_NOOP("VeMainWindow", "Zoomfaktor so einstellen, dass alle ausgewählten Elemente angezeigt werden."), &VeViewEdit::zoomSelection},
        {&VeMainWindow::m_ActZoomAll, QT_TRANSLATE_NOOP("VeMainWindow", "&Alle Elemente"), "zoomAll", QT_TRANSLATE_NOOP("VeMainWindow", "Alles"), QT_TRANSLATE_NOOP("VeMainWindow", "Alle Elemente anzeigen"), QT_TRANSLATE_NOOP("VeMainWindow", "Zoomfaktor so einstellen, dass alle Elemente der Seite angezeigt werden."), &VeViewEdit::zoomAll},
        {&VeMainWindow::m_ActZoomPrev, QT_TRANSLATE_NOOP("VeMainWindow", "&Vorherigen Zoomfaktor"), "zoomPrev", QT_TRANSLATE_NOOP("VeMainWindow", "Zurück"), QT_TRANSLATE_NOOP("VeMainWindow", "Den vorherigen Zoomfaktor einstellen"), QT_TRANSLATE_NOOP("VeMainWindow", "Den vorherigen Zoomfaktor einstellen (aus der Liste bisheriger Faktoren)"), &VeViewEdit::zoomPrev},
        {&VeMainWindow::m_ActZoomNext, QT_TRANSLATE_NOOP("VeMainWindow", "&Nächster Zoomfaktor"), "zoomNext", QT_TRANSLATE_NOOP("VeMainWindow", "Nächster"), QT_TRANSLATE_NOOP("VeMainWindow", "Den nächsten Zoomfaktor einstellen"), QT_TRANSLATE_NOOP("VeMainWindow", "Den nächsten Zoomfaktor einstellen (aus der Liste bisheriger Faktoren)"), &VeViewEdit::zoomNext},
    };
    createActionsFromTable(zooms, std::size(zooms), this);
}

// Makes the tool actions inside m_ToolGroup and gives each the number of its tool. No row has a
// slot: the group reports a triggered member through its own signal, and the number tells the
// receiver which tool is meant.
void VeMainWindow::createToolActions()
{
    // All tools are checkable except the one for inserting a picture. The tools exclude each
    // other, as a QActionGroup does by default: with the line tool checked, choosing the rectangle
    // unchecks the line, while inserting a picture leaves the line checked. The first row has no
    // status tip at all, so none is set for it.
    static const ActionEntry tools[] = {
        {&VeMainWindow::m_ActToolTransform, QT_TRANSLATE_NOOP("VeMainWindow", "&Elemente bearbeiten"), "toolTransform", nullptr, nullptr, nullptr, nullptr, true},
        {&VeMainWindow::m_ActToolNode, QT_TRANSLATE_NOOP("VeMainWindow", "&Knoten bearbeiten"), "toolNode", nullptr, nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Mit gedrückter <b>linker Maustaste</b> Knoten verschieben. Mit gleichzeitig gedrückter <b>Shift-Taste</b> Seitenverhältnis bei Rechtecken, Ellipsen ändern."), nullptr, true},
        {&VeMainWindow::m_ActToolEdit, QT_TRANSLATE_NOOP("VeMainWindow", "&Text bearbeiten"), "toolEdit", nullptr, nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Mit <b>Links-Klick</b> bestehenden Text bearbeiten."), nullptr, true},
        {&VeMainWindow::m_ActToolLine, QT_TRANSLATE_NOOP("VeMainWindow", "&Linie zeichnen"), "toolLine", nullptr, nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Mit <b>Links-Klick</b> neues Liniensegment zeichnen und aktuelles Liniensegment abschließen, mit <b>Rechts-Klick</b> Linie fertigstellen, mit <b>Doppelklick</b> Fläche erzeugen."), nullptr, true},
        {&VeMainWindow::m_ActToolCurve, QT_TRANSLATE_NOOP("VeMainWindow", "K&urve zeichnen"), "toolCurve", nullptr, nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Mit <b>Links-Klick</b> neues Kurvensegment zeichnen und aktuelles Kurvensegment abschließen, mit <b>Rechts-Klick</b> Kurve fertigstellen, mit <b>Doppelklick</b> Fläche erzeugen."), nullptr, true},
        {&VeMainWindow::m_ActToolFreeLine, QT_TRANSLATE_NOOP("VeMainWindow", "&Freihandlinie zeichnen"), "toolFreeLine", nullptr, nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Mit gedrückter <b>linker Maustaste</b> Freihandlinie zeichnen."), nullptr, true},
        {&VeMainWindow::m_ActToolRect, QT_TRANSLATE_NOOP("VeMainWindow", "Quadrat/&Rechteck zeichnen"), "toolRect", nullptr, nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Mit gedrückter <b>linker Maustaste</b> Quadrat zeichnen, mit gleichzeitig gedrückter <b>Shift-Taste</b> Rechteck zeichnen."), nullptr, true},
        {&VeMainWindow::m_ActToolEllipse, QT_TRANSLATE_NOOP("VeMainWindow", "Kreis/Ellip&se zeichnen"), "toolEllipse", nullptr, nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Mit gedrückter <b>linker Maustaste</b> Kreis zeichnen, mit gleichzeitig gedrückter <b>Shift-Taste</b> Ellipse zeichnen."), nullptr, true},
        {&VeMainWindow::m_ActToolText, QT_TRANSLATE_NOOP("VeMainWindow", "Te&xt schreiben"), "toolText", nullptr, nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Mit <b>Links-Klick</b> neuen Text schreiben."), nullptr, true},
        {&VeMainWindow::m_ActToolPixmap, QT_TRANSLATE_NOOP("VeMainWindow", "Bild ein&fügen..."), "toolPixmap", nullptr, nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "Bild aus Datei einfügen"), nullptr, false},
        {&VeMainWindow::m_ActToolZoom, QT_TRANSLATE_NOOP("VeMainWindow", "Maus &Zoom"), "toolZoom", QT_TRANSLATE_NOOP("VeMainWindow", "Zoom"), QT_TRANSLATE_NOOP("VeMainWindow", "Mit Maus neuen Zoombereich einstellen.\nRechtsklick: Vorheriger Zoombereich."), QT_TRANSLATE_NOOP("VeMainWindow", "Mit gedrückter <b>linker Maustaste</b> Bereich zoomen. Mit <b>Rechtsklick</b> vorherigen Zoomfaktor einstellen. Mit <b>Linksklick</b> Zoomfaktor vergrößern. Mit gleichzeitig gedrückter <b>Shift-Taste</b> Zoomfaktor verkleinern."), nullptr, true},
        {&VeMainWindow::m_ActPipette, QT_TRANSLATE_NOOP("VeMainWindow", "&Attribute zuweisen/auslesen"), "pipette", nullptr, nullptr, QT_TRANSLATE_NOOP("VeMainWindow", "In 'Stil' - Werkzeugleiste ausgewähltes Attribut (Linienstil, Flächenstil oder Schriftart) einem Element mit <b>linker Maustaste</b> zuweisen. Mit gleichzeitig gedrückter <b>Shift-Taste</b> Attribut auslesen."), nullptr, true},
    };
    // Has to run before the setData calls, which use the members it fills. The group becomes the
    // parent and so takes the actions in.
    createActionsFromTable(tools, std::size(tools), m_ToolGroup);
    // Cast to int so that this tool's data has the same type as the plain numbers below and can be
    // read in the same way.
    m_ActToolTransform->setData(int(Ve::ToolSelect));
    // The numbers have to be unique and must agree with the code that reads the data; Qt does not
    // check them. An action without data would read as 0.
    m_ActToolNode->setData(1);
    m_ActToolEdit->setData(2);
    m_ActToolLine->setData(3);
    m_ActToolCurve->setData(4);
    m_ActToolFreeLine->setData(5);
    m_ActToolRect->setData(6);
    m_ActToolEllipse->setData(7);
    m_ActToolText->setData(8);
    m_ActToolPixmap->setData(9);
    // Zoom has 11 and the pipette 10, although zoom stands before the pipette in the table. The
    // numbers therefore cannot be taken from the row position, and moving a row does not change
    // them.
    m_ActToolZoom->setData(11);
    m_ActPipette->setData(10);
}
