#include "model/VeGraphicsScene.h"

#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QGraphicsSceneWheelEvent>

VeGraphicsScene::VeGraphicsScene(QObject *parent)
    : QGraphicsScene(parent)
{
}

VePage *VeGraphicsScene::page() const
{
    return qobject_cast<VePage *>(parent());
}

VeDocument *VeGraphicsScene::document() const
{
    VePage *p = page();
    return p ? p->document() : nullptr;
}

void VeGraphicsScene::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    event->ignore();
}
