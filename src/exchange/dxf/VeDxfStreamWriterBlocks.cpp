// Groups as blocks: each group a BLOCK of its own with one INSERT at its place, nested groups
// as nested blocks, so that a CAD program can select, count and replace symbols.

#include "exchange/dxf/VeDxfStreamWriter.h"

#include "core/VeUnits.h"
#include "exchange/dxf/VeDxfDeviceWriter.h"
#include "exchange/dxf/VeDxfText.h"
#include "items/VeItem.h"

#include <dxflib/dl_dxf.h>

void VeDxfStreamWriter::collectBlocks(const VeItem *item, const std::string &layer, QSet<QString> &taken)
{
    if (item->type() != VeItem::TypeGroup)
        return;
    const QString own = item->m_Props.name.trimmed();
    const QString name =
        VeDxf::uniqueDxfName(own.isEmpty() ? QStringLiteral("VE_GROUP_%1").arg(m_Blocks.size() + 1) : own, taken);
    // The block's own coordinates run from the group's position, in millimetres of the sheet.
    const QPointF at = item->scenePos();
    m_BlockOf.insert(item, m_Blocks.size());
    m_Blocks.append(Block{item, dxfText(name), layer,
                          QPointF(at.x() * Ve::MM_PIXEL, (m_Height - at.y()) * Ve::MM_PIXEL)});
    for (const QGraphicsItem *child : item->childItems()) {
        if (child->type() > QGraphicsItem::UserType)
            collectBlocks(static_cast<const VeItem *>(child), layer, taken);
    }
}

void VeDxfStreamWriter::writeBlockRecords(DL_Dxf &dxf) const
{
    for (const Block &block : m_Blocks)
        dxf.writeBlockRecord(*m_Writer, block.name);
}

void VeDxfStreamWriter::writeBlockDefinitions(DL_Dxf &dxf)
{
    VeDxfDeviceWriter &w = *m_Writer;
    for (const Block &block : m_Blocks) {
        dxf.writeBlock(w, DL_BlockData(block.name, 0, 0.0, 0.0, 0.0));
        m_Layer = block.layer;
        m_Origin = block.origin;
        for (const QGraphicsItem *child : block.group->childItems()) {
            if (child->type() > QGraphicsItem::UserType)
                writeItem(static_cast<const VeItem *>(child));
        }
        m_Origin = QPointF();
        dxf.writeEndBlock(w, block.name);
    }
    m_Layer = "0";
}

void VeDxfStreamWriter::writeInsert(const VeItem *group)
{
    const int index = m_BlockOf.value(group, -1);
    if (index < 0)
        return;
    const Block &block = m_Blocks.at(index);
    VeDxfDeviceWriter &w = *m_Writer;
    w.entity("INSERT");
    w.dxfString(100, "AcDbEntity");
    w.entityAttributes(DL_Attributes(m_Layer, 256, -1, -1, "BYLAYER"));
    w.dxfString(100, "AcDbBlockReference");
    w.dxfString(2, block.name);
    // The insertion point in the coordinates of the block being written, if any.
    w.coord(10, block.origin.x() - m_Origin.x(), block.origin.y() - m_Origin.y());
}
