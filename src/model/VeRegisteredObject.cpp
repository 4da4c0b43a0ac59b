#include "model/VeRegisteredObject.h"

int VeRegisteredObject::sm_Id = 0;
QHash<int, VeRegisteredObject *> VeRegisteredObject::sm_Objects;

VeRegisteredObject::VeRegisteredObject(QObject *parent, int id)
    : QObject(parent)
    , m_Id(id != 0 ? id : ++sm_Id)
{
    sm_Objects.insert(m_Id, this);
}

VeRegisteredObject::~VeRegisteredObject()
{
    // A re-created object may already have taken this id over; its entry must stay.
    auto it = sm_Objects.find(m_Id);
    if (it != sm_Objects.end() && it.value() == this)
        sm_Objects.erase(it);
}
