/*
 * Runs the layer commands of the window: adding, inserting, deleting, ordering and editing layers
 * and moving the selection to another one. They work on the page shown in m_ViewEdit and end
 * without effect when no page is shown. Changes to existing layers follow one path: a command is
 * fetched from the model, the dialog runs or a switch flips, and the command then goes to the view
 * or to dropCommand(). The view is told of a new layer only after its dialog was accepted.
 */
#include "mainwindow/VeMainWindow.h"

#include "app/VeIcons.h"
#include "dialogs/VeLayerMoveSelectionDialog.h"
#include "dialogs/VeLayerPropertiesDialog.h"
#include "dialogs/VeLayersOrderDialog.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "model/commands/VeLayerPropertiesCommand.h"
#include "model/commands/VeLayersOrderCommand.h"
#include "views/VeViewEdit.h"
#include "widgets/TaWidgets.h"

// Null without a shown page, so the toggles and layerProperties() test only the result.
VeLayer *VeMainWindow::currentLayer() const
{
    return showsPage() ? m_ViewEdit->page()->layers()->current() : nullptr;
}

// True only for an accepted dialog. A missing page looks like Cancel to the callers, which then
// delete the new layer or drop their command.
bool VeMainWindow::layerProperties(VeLayer *layer, QString iconName, QString windowTitle)
{
    if (!showsPage())
        return false;
    VeLayerPropertiesDialog dialog(this);
    dialog.setLayer(layer);
    dialog.setWindowIcon(Ve::loadIcon(iconName));
    dialog.setWindowTitle(windowTitle);
    return dialog.exec() == QDialog::Accepted;
}

void VeMainWindow::layerAdd()
{
    newLayer(false);
}

void VeMainWindow::layerInsert()
{
    newLayer(true);
}

// The new layer exists while its dialog runs; Cancel takes it away again.
void VeMainWindow::newLayer(bool insert)
{
    if (!showsPage())
        return;
    VeLayers *layers = m_ViewEdit->page()->layers();
    // Asked before the layer is created, so a refusal leaves nothing to take away.
    if (VeLayerPropertiesDialog::isLayerLimitReached(this, layers))
        return;
    VeLayer *layer = insert ? layers->insert(-1, 0) : layers->add(0);
    const bool accepted = insert ? layerProperties(layer, QStringLiteral("layerInsert"), tr("Neue Ebene einfügen"))
                                 : layerProperties(layer, QStringLiteral("layerAdd"), tr("Neue Ebene hinzufügen"));
    if (!accepted) {
        delete layer;
        return;
    }
    if (insert)
        m_ViewEdit->insertLayer(layer);
    else
        m_ViewEdit->addLayer(layer);
    updateUi();
}

void VeMainWindow::layerDelete()
{
    // At least one layer stays: with a count of 1 the command ends before the question.
    if (!showsPage() || m_ViewEdit->page()->layers()->count() < 2)
        return;
    VeLayer *layer = currentLayer();
    if (Ta::Widgets::question(this, tr("Ebene <b>'%1'</b> mit allen Elementen löschen?").arg(layer->name()))
        != QMessageBox::Yes)
        return;
    m_ViewEdit->deleteLayer(layer);
    updateUi();
}

void VeMainWindow::layersOrder()
{
    if (!showsPage())
        return;
    VeLayers *layers = m_ViewEdit->page()->layers();
    VeLayersOrderDialog dialog(this);
    dialog.clear();
    dialog.setLayers(layers->children());
    dialog.setCurrentLayer(layers->currentIndex());
    // Fetched before the dialog runs and filled by init() only after Accepted. The view takes it
    // in setLayersOrder(); on any other way out it must go to dropCommand().
    VeLayersOrderCommand *command = layers->orderCommand();
    if (dialog.exec() != QDialog::Accepted) {
        dropCommand(command);
        return;
    }
    // Accepted is one step, also for the same order: the user confirmed an order.
    command->init(dialog.layers());
    ++VeCommand::sm_CmdId;
    m_ViewEdit->setLayersOrder(command);
    updateUi();
}

void VeMainWindow::layersMoveSelection()
{
    if (!showsPage())
        return;
    VeLayerMoveSelectionDialog dialog(this);
    dialog.clear();
    dialog.setLayers(m_ViewEdit->page()->layers()->children());
    dialog.setCurrentLayer(m_ViewEdit->selectionLayer());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int target = dialog.currentLayer();
    // A negative index means that no layer was chosen; selection and current layer stay as they
    // are.
    if (target < 0)
        return;
    // Both calls get the same index, so the current layer follows the selection.
    m_ViewEdit->setSelectionLayer(target);
    m_ViewEdit->setLayer(target);
    updateLayerButtons(false);
}

// The layer selector passes the index alone and so works with the default of rebuild.
void VeMainWindow::setLayer(int index, bool rebuild)
{
    if (!showsPage())
        return;
    m_ViewEdit->setLayer(index);
    updateLayerButtons(rebuild);
}

// The toggles record the layer, flip one switch and let the view push the step; a flip that
// changes nothing leaves no step.
void VeMainWindow::layerToggleLocked()
{
    if (VeLayer *layer = currentLayer()) {
        // The command must be fetched before the flip, because it records the state that the flip
        // changes.
        VeCommand *command = layer->lockedCommand();
        layer->setLocked(!layer->m_Props.locked);
        m_ViewEdit->setLayerProperties(command);
    }
}

void VeMainWindow::layerToggleVisible()
{
    if (VeLayer *layer = currentLayer()) {
        VeCommand *command = layer->visibleCommand();
        layer->setVisible(!layer->m_Props.visible);
        m_ViewEdit->setLayerProperties(command);
    }
}

void VeMainWindow::layerTogglePrintable()
{
    if (VeLayer *layer = currentLayer()) {
        VeCommand *command = layer->printableCommand();
        layer->setPrintable(!layer->m_Props.printable);
        m_ViewEdit->setLayerProperties(command);
    }
}

void VeMainWindow::layerProperties()
{
    VeLayer *layer = currentLayer();
    if (!layer)
        return;
    VeLayerPropertiesCommand *command = layer->propertiesCommand();
    // changed() is asked only after Accepted. An accepted dialog without a change is dropped like
    // Cancel and leaves the counter alone, unlike layersOrder(), where Accepted is enough.
    if (layerProperties(layer, QStringLiteral("layerProperties"), tr("Eigenschaften von Ebene"))
        && command->changed()) {
        ++VeCommand::sm_CmdId;
        m_ViewEdit->setLayerProperties(command);
        updateUi();
    } else {
        dropCommand(command);
    }
}
