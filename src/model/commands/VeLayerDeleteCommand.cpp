/*
 * Turns the create command round, so that redo deletes the layer.
 */
#include "model/commands/VeLayerDeleteCommand.h"

VeLayerDeleteCommand::VeLayerDeleteCommand(const VeLayer *layer, const QString &text)
    : VeLayerCreateCommand(layer, text)
{
    m_Delete = true;
}
