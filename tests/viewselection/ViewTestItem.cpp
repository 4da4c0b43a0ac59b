/*
 * Turns delete and layer requests on a test item into commands pushed to the current edit view;
 * without a view, no command is created.
 */
#include "ViewTestItem.h"

#include "items/commands/LayerCommand.h"
#include "views/VeViewEdit.h"

ViewTestItem::ViewTestItem(int kind, const QRectF &rect)
    : TestItem(kind, 0, rect)
{
    m_Font.setDefaults();
}

void ViewTestItem::deleteCommand()
{
    if (VeItem::sm_ViewEdit)
        VeItem::sm_ViewEdit->pushCommand(new ModelFixtures::TestItemCreateCommand(true, this), false);
}

void ViewTestItem::layerCommand(int layer)
{
    // Asking for the layer the item is already on pushes nothing.
    if (VeItem::sm_ViewEdit && layer != layerIndex())
        VeItem::sm_ViewEdit->pushCommand(new LayerCommand(this, layer), false);
}
