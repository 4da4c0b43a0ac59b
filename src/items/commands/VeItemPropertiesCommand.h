#ifndef VEITEMPROPERTIESCOMMAND_H
#define VEITEMPROPERTIESCOMMAND_H

#include "items/VeItemProps.h"
#include "items/commands/VeItemDelayedCommand.h"

// The item's properties before the properties dialog changed them.
class VeItemPropertiesCommand : public VeItemDelayedCommand
{
public:
    explicit VeItemPropertiesCommand(const VeItem *item);

    int id() const override { return CmdItemProperties; }
    void swap() override;
    // True when the item is gone or its properties differ from the copy.
    bool changed() const override;

private:
    VeItemProps m_Props;
};

#endif
