#ifndef VEITEMDELAYEDCOMMAND_H
#define VEITEMDELAYEDCOMMAND_H

#include "items/commands/VeItemCommand.h"

// An item command whose change was already made interactively: the push applies nothing.
class VeItemDelayedCommand : public VeItemCommand
{
public:
    explicit VeItemDelayedCommand(const VeItem *item);

    void redo() override;

    // Runs once, when the command enters the history.
    virtual void firstRedo();

private:
    bool m_FirstRedoDone = false;
};

#endif
