/*
 * The first redo, which Qt's undo stack runs on push, calls firstRedo(); later ones swap.
 */
#include "items/commands/VeItemDelayedCommand.h"

VeItemDelayedCommand::VeItemDelayedCommand(const VeItem *item)
    : VeItemCommand(item)
{
}

void VeItemDelayedCommand::redo()
{
    if (!m_FirstRedoDone) {
        m_FirstRedoDone = true;
        firstRedo();
        return;
    }
    swap();
}

void VeItemDelayedCommand::firstRedo()
{
}
