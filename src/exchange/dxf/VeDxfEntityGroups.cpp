// Block references and meshes: the records that become groups of items.

#include "exchange/dxf/VeDxfEntity.h"

#include "exchange/dxf/VeDxfBlock.h"

void VeDxfEntity::drawBlock()
{
}

void VeDxfEntity::drawPolygonMesh(const DL_PolylineData &)
{
}

void VeDxfEntity::drawPolyfaceMesh()
{
}

VeItemPolygon *VeDxfEntity::vertexPath(const QList<const DL_VertexData *> &, bool) const
{
    return nullptr;
}
