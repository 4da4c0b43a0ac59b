#ifndef VELAYERCREATECOMMAND_H
#define VELAYERCREATECOMMAND_H

#include "model/VeLayerProps.h"
#include "model/commands/VeObjectCreateCommand.h"

class VeLayer;

// Adds a layer; undo removes it, redo brings it back under its id with name and switches.
class VeLayerCreateCommand : public VeObjectCreateCommand
{
public:
    VeLayerCreateCommand(const VeLayer *layer, const QString &text);

    void redo() override;
    void undo() override;
    void initObject(VeObject *layer) override;

protected:
    VeLayerProps m_Props;

private:
    // Items on a layer that came or went must be laid out again.
    void updatePage() const;
};

#endif
