#ifndef VELAYERSORDERCOMMAND_H
#define VELAYERSORDERCOMMAND_H

#include "model/commands/VeObjectsOrderCommand.h"

class VeLayers;

// Changes the order of a page's layers; the items follow their layers.
class VeLayersOrderCommand : public VeObjectsOrderCommand
{
public:
    VeLayersOrderCommand(const VeLayers *layers, const QString &text);

    int id() const override { return CmdLayersOrder; }
    VeObjects *swap() override;
    VeObjects *init(const QList<QObject *> &order) override;

private:
    static void updatePage(VeObjects *layers);
};

#endif
