#ifndef VEOBJECTSORDERCOMMAND_H
#define VEOBJECTSORDERCOMMAND_H

#include "model/commands/VeObjectsPropertiesCommand.h"

#include <QList>

class QObject;

// Changes the order of a collection's members; holds the order to restore as member ids.
class VeObjectsOrderCommand : public VeObjectsPropertiesCommand
{
public:
    explicit VeObjectsOrderCommand(const VeObjects *collection);

    VeObjects *swap() override;
    // Applies the new order once, after construction and before the push.
    virtual VeObjects *init(const QList<QObject *> &order);

protected:
    QList<int> m_Ids;
};

#endif
