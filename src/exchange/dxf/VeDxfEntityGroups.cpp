// Block references and meshes: the records that become groups of items.

#include "exchange/dxf/VeDxfEntity.h"

#include "exchange/dxf/VeDxfBlock.h"
#include "exchange/dxf/VeDxfFilter.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "model/VePage.h"

#include <cstdlib>

namespace {

const VeDxfEntity::VertexData *vertexOf(const VeDxfEntity *entity)
{
    return entity && entity->kind() == VeDxfEntity::KindVertex ? entity->data<VeDxfEntity::VertexData>() : nullptr;
}

// The run of vertex records after the header, and whether an end marker closes it; the
// block's index is left on the last record consumed.
QList<const VeDxfEntity::VertexData *> takeVertexRun(VeDxfBlock *block, bool &ended)
{
    QList<const VeDxfEntity::VertexData *> run;
    int index = block->currentIndex();
    while (const VeDxfEntity::VertexData *vertex = vertexOf(block->entityAt(index + 1))) {
        run.append(vertex);
        ++index;
    }
    const VeDxfEntity *next = block->entityAt(index + 1);
    ended = next && next->kind() == VeDxfEntity::KindEnd;
    if (ended)
        ++index;
    block->setCurrentIndex(index);
    return run;
}

} // namespace

void VeDxfEntity::drawBlock()
{
    const DL_InsertData *reference = data<DL_InsertData>();
    if (!reference)
        return;
    VeDxfFilter *filter = m_Block->filter();
    const QString name = filter->decode(reference->name);
    VeDxfBlock *target = insertTarget();
    // A block being drawn inserts itself, directly or through others: that never recurses.
    if (!target || target->isDrawing() || m_Block->depth() >= VeDxfFilter::INSERT_DEPTH_MAX)
        return;
    if (!filter->takeInsertedRecords(target->count()))
        return;
    // The holding insertion's scale and mirror reach everything it holds: the block is mapped
    // with both factors. Its turn lies in the group's transform, which the holding group's
    // own turn follows; a mirror around it turns the other way round.
    const bool mirrored = m_Block->xScale() * m_Block->yScale() < 0;
    QMatrix4x4 matrix = ocsMatrix();
    matrix.rotate(float(mirrored ? reference->angle : -reference->angle), 0, 0, 1);
    target->setMapping(matrix, m_Block->xScale() * reference->sx, m_Block->yScale() * reference->sy,
                       target->blockData().bpx, target->blockData().bpy);
    target->setInsertion(m_Block, mapToWcs(reference->ipx, reference->ipy, reference->ipz), name);
    target->draw();
}

VeDxfBlock *VeDxfEntity::insertTarget() const
{
    const DL_InsertData *reference = data<DL_InsertData>();
    if (!reference)
        return nullptr;
    const QString name = m_Block->filter()->decode(reference->name);
    VeDxfBlock *target = m_Block->childBlock(name);
    if (!target && m_Block->parent())
        target = m_Block->parent()->childBlock(name);
    return target;
}

VeItemPolygon *VeDxfEntity::vertexPath(const QList<const DL_VertexData *> &vertices, bool closed) const
{
    const DL_VertexData *first = vertices.first();
    auto *item = new VeItemPolygon(0);
    item->moveTo(0, 0, 0);
    setItemPen(item);
    const QPointF origin = mapToWcs(first->x, first->y, first->z);
    QVector3D last(float(first->x), float(first->y), float(first->z));
    double bulge = first->bulge;
    for (int i = 1; i < vertices.size(); ++i) {
        drawVertex(vertices.at(i), item, bulge, origin, last);
        bulge = vertices.at(i)->bulge;
    }
    if (closed) {
        drawVertex(first, item, bulge, origin, last);
        item->closeSubpath();
    }
    item->setPos(origin);
    return item;
}

void VeDxfEntity::drawPolygonMesh(const DL_PolylineData &header)
{
    if (!vertexOf(m_Block->nextEntity()))
        return;
    bool ended = false;
    const QList<const VertexData *> run = takeVertexRun(m_Block, ended);
    // The counts come from the file: computed wide and checked against the run.
    const quint64 m = header.m;
    const quint64 n = header.n;
    const quint64 needed = m * n;
    const quint64 have = quint64(run.size());
    if (m == 0 || n == 0 || !(have >= needed + (ended ? 0 : 1)))
        return;
    auto *group = new VeItemGroup(0);
    double z = 0.0;
    const auto add = [this, group, &z](VeItemPolygon *item) {
        m_Block->page()->insertItem(item, group, z, nullptr, nullptr);
    };
    for (quint64 i = 0; i < m; ++i) {
        QList<const DL_VertexData *> row;
        for (quint64 j = 0; j < n; ++j)
            row.append(run.at(int(i * n + j)));
        add(vertexPath(row, header.flags & 32));
    }
    for (quint64 j = 0; j < n; ++j) {
        QList<const DL_VertexData *> column;
        for (quint64 i = 0; i < m; ++i)
            column.append(run.at(int(i * n + j)));
        add(vertexPath(column, header.flags & 1));
    }
    group->updateGeometry();
    insert(group);
}

void VeDxfEntity::drawPolyfaceMesh()
{
    auto *group = new VeItemGroup(0);
    bool ended = false;
    const QList<const VertexData *> run = takeVertexRun(m_Block, ended);
    QList<const DL_VertexData *> vertices;
    QList<const VertexData *> faces;
    for (const VertexData *vertex : run) {
        if ((vertex->flags & 128) && (vertex->flags & 64))
            vertices.append(vertex);
        else if (vertex->flags & 128)
            faces.append(vertex);
    }
    double z = 0.0;
    const qint64 count = vertices.size();
    for (const VertexData *face : faces) {
        qint64 index[4];
        for (int i = 0; i < 4; ++i)
            index[i] = std::llabs(qint64(face->face[i]));
        // A face of fewer than three corners or with a corner that is not there draws
        // nothing; the faces after it still do.
        if (index[0] == 0 || index[1] == 0 || index[2] == 0 || index[0] > count || index[1] > count
            || index[2] > count || index[3] > count)
            continue;
        QList<const DL_VertexData *> corners;
        for (int i = 0; i < (index[3] ? 4 : 3); ++i)
            corners.append(vertices.at(int(index[i] - 1)));
        m_Block->page()->insertItem(vertexPath(corners, true), group, z, nullptr, nullptr);
    }
    group->updateGeometry();
    insert(group);
}
