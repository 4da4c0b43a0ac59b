/*
 * Connects the guide line actions to the main window and carries them out on the edit view. Adding
 * and editing share one dialog routine, and the view's guide line selection hands the line from
 * one step to the next. Changes made here are pushed to the view as commands, and each command
 * object is obtained at a particular point relative to the change it belongs to.
 */
#include "mainwindow/VeMainWindow.h"

#include "app/VeIcons.h"
#include "controls/VeAction.h"
#include "controls/VeToolBar.h"
#include "dialogs/VeGuideLineDialog.h"
#include "model/VeGuideLine.h"
#include "model/VeGuideLines.h"
#include "model/VePage.h"
#include "model/commands/VeGuideLineCreateCommand.h"
#include "model/commands/VeGuideLinePropertiesCommand.h"
#include "model/commands/VeGuideLinesVisibleCommand.h"
#include "views/VeViewEdit.h"
#include "widgets/TaWidgets.h"

#include <QMenu>

void VeMainWindow::connectGuideLineCommands()
{
    // Queued because the slot opens a modal dialog: the triggering event is finished before the
    // dialog's own event loop starts.
    connect(m_ActGuideLineAdd, &QAction::triggered, this, &VeMainWindow::guideLineAdd, Qt::QueuedConnection);
    connect(m_ActGuideLineDelete, &QAction::triggered, this, &VeMainWindow::guideLineDelete);
    connect(m_ActViewGuideLinesDeleteAll, &QAction::triggered, this, &VeMainWindow::viewGuideLinesDeleteAll);
    connect(m_ActGuideLineProperties, &QAction::triggered, this, qOverload<>(&VeMainWindow::guideLineProperties));
    connect(m_ActViewGuideLinesSetVisible, &QAction::triggered, this, &VeMainWindow::viewGuideLinesSetVisible);
    connect(m_ViewEdit, &VeViewEdit::editGuideLine, this, qOverload<VeGuideLine *>(&VeMainWindow::guideLineProperties),
            Qt::QueuedConnection);
}

void VeMainWindow::guideLineAdd()
{
    if (!showsPage())
        return;
    // A vertical line a quarter of the page in from the top left corner.
    const QSizeF size = m_ViewEdit->pageSize();
    // For a page of 200 x 100 the point is (50, 25). The call reports only success, so the new
    // line is fetched through the selection.
    if (!m_ViewEdit->createGuideLine(QPointF(size.width() * 0.25, size.height() * 0.25), 0.0))
        return;
    VeGuideLine *line = m_ViewEdit->guideLineSelection();
    if (!line)
        return;
    // With false no properties command is made, so an accepted line is pushed as a single add
    // command, created after the dialog has closed. The local pointer is needed because the
    // selection is cleared by then.
    if (guideLineProperties(line, false))
        m_ViewEdit->pushCommand(line->addCommand(), false);
    else
        m_ViewEdit->deleteGuideLine(line, false);
}

bool VeMainWindow::guideLineProperties(VeGuideLine *line, bool propertiesCmd)
{
    // Nothing to edit counts as accepted, so true does not prove that a dialog was shown.
    if (!line || !showsPage())
        return true;
    VeGuideLineDialog dialog(this);
    m_ViewEdit->setGuideLineSelection(line);
    dialog.setGuideLine(line);
    // Obtained before the dialog runs, while the user has not yet edited the line.
    VeCommand *command = propertiesCmd ? line->propertiesCommand() : nullptr;
    bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted) {
        m_ViewEdit->invalidate();
        m_ViewEdit->setModified();
        if (command)
            m_ViewEdit->pushCommand(command, false);
    } else {
        // The next change starts a step of its own.
        ++VeCommand::sm_CmdId;
        dropCommand(command);
    }
    m_ViewEdit->setGuideLineSelection(nullptr);
    return accepted;
}

void VeMainWindow::guideLineProperties()
{
    guideLineProperties(m_ViewEdit->guideLineSelection(), true);
}

void VeMainWindow::guideLineProperties(VeGuideLine *line)
{
    guideLineProperties(line, true);
}

void VeMainWindow::guideLineDelete()
{
    if (!showsPage())
        return;
    if (VeGuideLine *line = m_ViewEdit->guideLineSelection())
        m_ViewEdit->deleteGuideLine(line, true);
}

void VeMainWindow::viewGuideLinesDeleteAll()
{
    if (Ta::Widgets::question(this, tr("<p>Alle Hilfslinien löschen?</p>")) == QMessageBox::Yes)
        m_ViewEdit->deleteAllGuideLines();
}

void VeMainWindow::viewGuideLinesSetVisible(bool on)
{
    if (!showsPage())
        return;
    // Obtained before the visibility is switched; keep this order.
    VeGuideLinesVisibleCommand *command = m_ViewEdit->page()->guideLines()->visibleCommand();
    m_ViewEdit->setGuideLinesVisible(on);
    m_ViewEdit->pushCommand(command, true);
    m_ViewEdit->setModified();
    updateUi();
}

void VeMainWindow::guideLineMenu()
{
    // Null without the toolbar, or when the action has no widget in it; then no menu opens.
    QWidget *button = m_ExtraToolBar ? m_ExtraToolBar->widgetForAction(m_ActViewGuideLinesSetVisible) : nullptr;
    if (!button)
        return;
    // The button's lower left corner, so the menu opens below it.
    const QPoint pos = button->mapToGlobal(QPoint(0, button->height()));
    QMenu menu;
    menu.setIcon(Ve::loadIcon(QStringLiteral("empty")));
    menu.addAction(m_ActGuideLineAdd);
    menu.addAction(m_ActViewGuideLinesDeleteAll);
    showContextMenu(menu, pos);
}
