/*
 * Opens the menus for a right click on the drawing, the ruler corner, the page and layer combos
 * and a toolbar button. connectContextMenus() ties those signals to the builders, so the view, the
 * corner and the combos must exist before it runs. A builder makes a menu on the stack, fills it
 * and hands it to showContextMenu(), which blocks until the user is done. Choosing a proxy entry
 * passes the trigger on to the window's action, which does the work.
 */
#include "mainwindow/VeMainWindow.h"

#include "app/VeIcons.h"
#include "controls/VeAction.h"
#include "controls/VeToolBar.h"
#include "model/VeDocument.h"
#include "model/VeGuideLine.h"
#include "views/VeRuler.h"
#include "views/VeViewEdit.h"
#include "widgets/TaStatusBar.h"

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>

// Every context menu is built anew from proxies of the window's actions, so that it shows
// the states the refresh last asked for; it lives only while its builder runs.
void VeMainWindow::connectContextMenus()
{
    // Queued, so that the menu opens after the handler that sent the signal has returned; exec()
    // would otherwise run its own event loop inside it.
    connect(m_ViewEdit, &VeViewEdit::showContextNodeMenu, this, &VeMainWindow::showContextNodeMenu,
            Qt::QueuedConnection);
    connect(m_ViewEdit, &VeViewEdit::showContextItemMenu, this, &VeMainWindow::showContextItemMenu,
            Qt::QueuedConnection);
    connect(m_ViewEdit, &VeViewEdit::showContextEditMenu, this, &VeMainWindow::showContextEditMenu,
            Qt::QueuedConnection);
    connect(m_ViewEdit, &VeViewEdit::showContextGuideLineMenu, this, &VeMainWindow::showContextGuideLineMenu,
            Qt::QueuedConnection);
    // Connected directly: the view's emit returns after the menu has closed.
    connect(m_ViewEdit, &VeViewEdit::showContextDefaultMenu, this, &VeMainWindow::showContextDefaultMenu);
    connect(m_RulerCorner, &QWidget::customContextMenuRequested, this, &VeMainWindow::showContextRulerCornerMenu,
            Qt::QueuedConnection);
    connect(m_PageCombo, &QWidget::customContextMenuRequested, this, &VeMainWindow::showContextPageMenu);
    connect(m_LayerCombo, &QWidget::customContextMenuRequested, this, &VeMainWindow::showContextLayerMenu);
    // widgetForAction() gives null if the action is not on the toolbar; then there is no button to
    // carry a menu.
    if (QWidget *button = m_ExtraToolBar ? m_ExtraToolBar->widgetForAction(m_ActViewGuideLinesSetVisible) : nullptr) {
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, this, &VeMainWindow::guideLineMenu);
    }
}

// The proxy belongs to the menu and goes with it. It takes a snapshot of icon, text, tip and
// enabled state, so changes to the action must come before this call. An empty text means the
// action's own; a check mark is not carried over.
VeAction *VeMainWindow::menuAddAction(QMenu *menu, VeAction *action, QString text)
{
    auto *proxy = new VeAction(menu);
    proxy->setIcon(action->icon());
    proxy->setText(text.isEmpty() ? action->text() : text);
    proxy->setStatusTip(action->statusTip());
    proxy->setEnabled(action->isSetEnabled());
    proxy->setIconVisibleInMenu(true);
    menu->addAction(proxy);
    // Signal to signal: the action's triggered fires without asking whether the action itself is
    // enabled, so the proxy's enabled state is what holds a command back.
    connect(proxy, &QAction::triggered, action, &QAction::triggered);
    return proxy;
}

// A null entry stands for a separator, so {cut, null, paste} gives two entries with a line between
// them. An action member that is null would also show as a line.
void VeMainWindow::menuAddActions(QMenu *menu, const QList<VeAction *> &actions)
{
    for (VeAction *action : actions) {
        if (action)
            menuAddAction(menu, action, QString());
        else
            menu->addSeparator();
    }
}

void VeMainWindow::initContextMenu(QMenu &menu)
{
    connect(&menu, &QMenu::hovered, this, &VeMainWindow::showContextMenuMessage);
}

void VeMainWindow::showContextMenu(QMenu &menu, QPoint pos)
{
    m_ViewEdit->setDefaultCursor();
    // The selection's label would stand beside the entries' tips.
    hideStatusBarWidgets();
    // Returns once the menu is closed. The chosen entry's triggered signal has been sent by then,
    // so the caller may clear what the command needed.
    menu.exec(pos);
    showStatusBarWidgets();
    m_ViewEdit->updateCursor();
}

void VeMainWindow::showContextMenuMessage(QAction *action)
{
    // A time of 0 keeps the tip until another text replaces or clears it; an entry without a tip
    // replaces it by an empty text.
    if (action)
        m_StatusBar->showMessage(action->statusTip(), 0);
}

void VeMainWindow::showContextNodeMenu()
{
    QMenu menu(this);
    initContextMenu(menu);
    menuAddActions(&menu, geometryMenuActions(0));
    showContextMenu(menu, QCursor::pos());
}

void VeMainWindow::showContextItemMenu()
{
    QMenu menu(this);
    initContextMenu(menu);
    menuAddActions(&menu, {m_ActEditCut, m_ActEditCopy, m_ActEditPaste, m_ActEditDelete, nullptr, m_ActEditDuplicate,
                           nullptr});
    const struct {
        const char *title;
        const char *statusTip;
        QList<VeAction *> actions;
    } subMenus[] = {
        {QT_TR_NOOP("&Gruppe"), QT_TR_NOOP("Ausgewählte Elemente gruppieren"),
         {m_ActGroupCreate, m_ActGroupDestroy, m_ActGroupOpen, m_ActGroupClose}},
        {QT_TR_NOOP("&Anordnen"), QT_TR_NOOP("Ausgewählte Elemente anordnen"),
         {m_ActArrangeToFront, m_ActArrangeToBack, m_ActArrangeForward, m_ActArrangeBackward, m_ActArrangeReverse}},
        {QT_TR_NOOP("A&usrichten"), QT_TR_NOOP("Ausgewählte Elemente ausrichten"),
         {m_ActAlignLeft, m_ActAlignHCenter, m_ActAlignRight, m_ActAlignTop, m_ActAlignVCenter, m_ActAlignBottom}},
        {QT_TR_NOOP("&Drehen"), QT_TR_NOOP("Ausgewählte Elemente drehen"), geometryMenuActions(1)},
        {QT_TR_NOOP("&Spiegeln"), QT_TR_NOOP("Ausgewählte Elemente spiegeln"), geometryMenuActions(2)},
        {QT_TR_NOOP("G&röße ändern"), QT_TR_NOOP("Größe der ausgewählten Elemente ändern"), geometryMenuActions(3)},
    };
    for (const auto &sub : subMenus) {
        // An empty list would leave a title with nothing behind it; geometryMenuActions() can
        // return one.
        if (sub.actions.isEmpty())
            continue;
        QMenu *subMenu = menu.addMenu(tr(sub.title));
        subMenu->menuAction()->setStatusTip(tr(sub.statusTip));
        subMenu->setIcon(Ve::loadIcon(QStringLiteral("empty")));
        menuAddActions(subMenu, sub.actions);
    }
    menu.addSeparator();
    // Left out when disabled, while the properties entry below stays and is greyed instead.
    if (m_ActItemReverseLine->isEnabled())
        menuAddAction(&menu, m_ActItemReverseLine, QString());
    menuAddAction(&menu, m_ActEditItemProperties, QString());
    showContextMenu(menu, QCursor::pos());
}

void VeMainWindow::showContextEditMenu()
{
    QMenu menu(this);
    initContextMenu(menu);
    menuAddActions(&menu, {m_ActEditUndo, m_ActEditRedo, nullptr, m_ActEditCut, m_ActEditCopy, m_ActEditPaste});
    // Characters can always be inserted into the text being edited.
    if (VeAction *charMap = m_ActTextCharMap) {
        menu.addSeparator();
        // Must come before the proxy, which copies the state. The action itself stays enabled
        // after the menu has closed.
        charMap->setEnabled(true);
        menuAddAction(&menu, charMap, QString());
    }
    showContextMenu(menu, QCursor::pos());
}

void VeMainWindow::showContextGuideLineMenu()
{
    const VeGuideLine *line = m_ViewEdit->guideLineSelection();
    if (!line)
        return;
    QMenu menu(this);
    initContextMenu(menu);
    menuAddActions(&menu, {m_ActGuideLineAdd, m_ActGuideLineDelete, nullptr, m_ActGuideLineProperties, nullptr});
    QMenu *align = menu.addMenu(tr("A&usrichten"));
    align->menuAction()->setStatusTip(tr("Ausgewählte Elemente an Hilfslinie ausrichten"));
    // Only the sides that the line's direction can meet.
    const QList<VeAction *> vertical = {m_ActAlignLeftGuideLine, m_ActAlignHCenterGuideLine, m_ActAlignRightGuideLine};
    const QList<VeAction *> horizontal = {m_ActAlignTopGuideLine, m_ActAlignVCenterGuideLine,
                                          m_ActAlignBottomGuideLine};
    // An oblique line is neither vertical nor horizontal and gets all six entries.
    if (line->isVertical())
        menuAddActions(align, vertical);
    else if (line->isHorizontal())
        menuAddActions(align, horizontal);
    else
        menuAddActions(align, vertical + horizontal);
    showContextMenu(menu, QCursor::pos());
    // Cleared after the menu, so that the commands still find the selected line. The pointer in
    // line is not used any more here, as a command may have deleted it.
    m_ViewEdit->setGuideLineSelection(nullptr);
}

void VeMainWindow::showContextDefaultMenu(Ve::PageArea area)
{
    QMenu menu(this);
    initContextMenu(menu);
    menuAddActions(&menu, {m_ActEditUndo, m_ActEditRedo, nullptr, m_ActEditPaste, nullptr});
    // AreaPage leads to the paper properties; the page properties are the fallback for areas that
    // have no case.
    VeAction *properties = m_ActPageProperties;
    switch (area) {
    case Ve::AreaPage:
        properties = m_ActPaperProperties;
        break;
    case Ve::AreaHeader:
        properties = m_ActHeaderProperties;
        break;
    case Ve::AreaFooter:
        properties = m_ActFooterProperties;
        break;
    case Ve::AreaFrame:
        properties = m_ActFrameProperties;
        break;
    default:
        break;
    }
    // The area entries follow no refresh of their own; a drawing that may not be edited
    // offers none of them.
    if (properties != m_ActPageProperties)
        properties->setEnabled(m_Document->isEditable());
    menuAddAction(&menu, properties, QString());
    showContextMenu(menu, QCursor::pos());
}

void VeMainWindow::showContextRulerCornerMenu()
{
    // The unit belongs to the page: a drawing that may not be edited keeps it.
    if (!m_UnitMenu || !m_UnitMenu->isEnabled() || !m_Document->isEditable())
        return;
    QMenu menu(this);
    // The unit menu's own actions, not proxies: they show their current state and stay with the
    // unit menu, since addActions() does not take ownership.
    menu.addActions(m_UnitMenu->actions());
    initContextMenu(menu);
    showContextMenu(menu, QCursor::pos());
}

// The position sent with the combo's request is dropped; the menu opens at the mouse pointer.
void VeMainWindow::showContextPageMenu()
{
    QMenu menu(this);
    initContextMenu(menu);
    menuAddActions(&menu, {m_ActPageAdd, m_ActPageInsert, m_ActPageDelete, m_ActPagesOrder, nullptr,
                           m_ActPageProperties});
    showContextMenu(menu, QCursor::pos());
}

void VeMainWindow::showContextLayerMenu()
{
    QMenu menu(this);
    initContextMenu(menu);
    // No checks are needed here: the proxies take their enabled state from the actions, so a
    // disabled command shows greyed.
    menuAddActions(&menu, {m_ActLayerAdd, m_ActLayerInsert, m_ActLayerDelete, nullptr, m_ActLayersOrder,
                           m_ActLayersMoveSelection, nullptr, m_ActLayerProperties});
    showContextMenu(menu, QCursor::pos());
}
