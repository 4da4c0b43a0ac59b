#ifndef VEITEMPROPERTIESCOMMAND_H
#define VEITEMPROPERTIESCOMMAND_H

#include "items/VeConnector.h"
#include "items/VeItemProps.h"
#include "items/VeLineLink.h"
#include "items/commands/VeItemDelayedCommand.h"

#include <QVector>

// The item's properties before the properties dialog changed them. A member line named
// "Anschluss" there, or no longer, gives its group a connection point or takes it away; the
// command keeps the group's points and the links they shifted.
class VeItemPropertiesCommand : public VeItemDelayedCommand
{
public:
    explicit VeItemPropertiesCommand(const VeItem *item);

    int id() const override { return CmdItemProperties; }
    void swap() override;
    // True when the item is gone or its properties differ from the copy.
    bool changed() const override;
    void firstRedo() override;

private:
    struct LineLinks {
        int lineId = 0;
        VeLineLinks links;
    };

    VeItemProps m_Props;
    int m_GroupId = 0;
    VeConnectors m_Connectors;
    QVector<LineLinks> m_Lines;
};

#endif
