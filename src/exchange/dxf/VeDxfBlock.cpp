/*
 * Keeps the records, layers and nested blocks of one DXF block, resolves its pens and draws its
 * records into the page. Colours, line types and widths that refer to the block or the layer are
 * followed through the layer tables, the topmost block's table being reached over the parents. The
 * mapping has to be set before draw(), for an insertion setInsertion() as well. Each record moves
 * the block's index on itself and can so take the records after it along.
 */
#include "exchange/dxf/VeDxfBlock.h"

#include "core/VeColors.h"
#include "core/VeUnits.h"
#include "exchange/dxf/VeDxfEntity.h"
#include "exchange/dxf/VeDxfFilter.h"
#include "exchange/dxf/VeDxfTables.h"
#include "items/VeItemGroup.h"
#include "model/VePage.h"

#include <algorithm>
#include <memory>

VeDxfBlock::VeDxfBlock(VeDxfFilter *filter, VeDxfBlock *parent, const DL_BlockData *data)
    : m_Filter(filter)
    , m_Parent(parent)
    , m_Data(data ? *data : DL_BlockData(std::string(), 0, 0.0, 0.0, 0.0))
{
    if (!parent)
        return;
    m_Name = filter->decode(m_Data.name);
    // The parent owns its nested blocks. A later definition of the same name deletes the earlier
    // one and takes its place; for a new name the slot starts as null.
    VeDxfBlock *&slot = parent->m_Blocks[m_Name];
    delete slot;
    slot = this;
}

VeDxfBlock::~VeDxfBlock()
{
    qDeleteAll(m_Layers);
    qDeleteAll(m_Blocks);
    qDeleteAll(m_Records);
}

QMap<QString, DL_Attributes *> &VeDxfBlock::layerAttributes()
{
    VeDxfBlock *top = this;
    while (top->m_Parent)
        top = top->m_Parent;
    return top->m_Layers;
}

const QMap<QString, DL_Attributes *> &VeDxfBlock::layerAttributes() const
{
    const VeDxfBlock *top = this;
    while (top->m_Parent)
        top = top->m_Parent;
    return top->m_Layers;
}

void VeDxfBlock::setLayer(const QString &name, const DL_Attributes &attributes)
{
    DL_Attributes *&slot = m_Layers[name];
    delete slot;
    slot = new DL_Attributes(attributes);
}

VeDxfEntity *VeDxfBlock::entityAt(int index) const
{
    return index >= 0 && index < m_Records.size() ? m_Records.at(index) : nullptr;
}

const DL_Attributes *VeDxfBlock::ownLayer(const DL_Attributes &attributes) const
{
    // Without a table of its own the block has nothing to look up, and the callers fall back to
    // black, a solid line or width 1.
    if (m_Layers.isEmpty())
        return nullptr;
    return m_Layers.value(m_Filter->decode(attributes.getLayer()));
}

const DL_Attributes *VeDxfBlock::modelLayer(const DL_Attributes &attributes) const
{
    const QMap<QString, DL_Attributes *> &layers = layerAttributes();
    if (layers.isEmpty())
        return nullptr;
    return layers.value(m_Filter->decode(attributes.getLayer()));
}

QColor VeDxfBlock::color(const DL_Attributes &attributes) const
{
    const auto layerColor = [](const DL_Attributes &layer) {
        return layer.getColor24() >= 0 ? QColor(QRgb(0xFF000000u | unsigned(layer.getColor24())))
                                       : VeDxf::paletteColor(layer.getColor());
    };
    int number = attributes.getColor();
    // 0 means BYBLOCK and 256 BYLAYER. BYBLOCK asks this block's own table, not the insertion; if
    // that layer says 256 in turn, the model space's table decides.
    if (number == 0) {
        const DL_Attributes *layer = ownLayer(attributes);
        if (!layer)
            return QColor(Qt::black);
        if (layer->getColor() != 256)
            return layerColor(*layer);
        number = 256;
    }
    if (number == 256) {
        const DL_Attributes *layer = modelLayer(attributes);
        return layer ? layerColor(*layer) : QColor(Qt::black);
    }
    // Only an explicit colour gets here. Its 24-bit value wins over the palette number.
    if (attributes.getColor24() >= 0)
        return QColor(QRgb(0xFF000000u | unsigned(attributes.getColor24() & 0xFFFFFF)));
    return VeDxf::paletteColor(number);
}

VePen::PenStyle VeDxfBlock::lineStyle(const DL_Attributes &attributes) const
{
    // An entity or layer that names no line type counts as BYLAYER.
    const auto named = [](const std::string &name) { return name.empty() ? std::string("BYLAYER") : name; };
    std::string name = named(attributes.getLinetype());
    if (name == "BYBLOCK") {
        const DL_Attributes *layer = ownLayer(attributes);
        if (!layer)
            return VePen::SolidLine;
        name = named(layer->getLinetype());
    }
    if (name == "BYLAYER") {
        const DL_Attributes *layer = modelLayer(attributes);
        if (!layer)
            return VePen::SolidLine;
        name = named(layer->getLinetype());
    }
    return VeDxf::lineStyle(name);
}

double VeDxfBlock::lineWidth(const DL_Attributes &attributes) const
{
    // -2 stands for BYBLOCK and -1 for BYLAYER. What is still zero or negative after the lookups
    // ends as width 1.
    int w = attributes.getWidth();
    if (w == -2) {
        const DL_Attributes *layer = ownLayer(attributes);
        if (!layer)
            return 1.0;
        w = layer->getWidth();
    }
    if (w == -1) {
        const DL_Attributes *layer = modelLayer(attributes);
        if (!layer)
            return 1.0;
        w = layer->getWidth();
    }
    if (w <= 0)
        return 1.0;
    // Widths come in hundredths of a millimetre: 50 becomes 0.5 mm, while 9 is raised to the
    // minimum of 0.13 mm.
    return std::max(w / 100.0, 0.13) * Ve::PIXEL_MM;
}

namespace {

// Equal in all that the pen is resolved from.
bool samePenAttributes(const DL_Attributes &a, const DL_Attributes &b)
{
    return a.getColor() == b.getColor() && a.getColor24() == b.getColor24() && a.getWidth() == b.getWidth()
           && a.getLayer() == b.getLayer() && a.getLinetype() == b.getLinetype();
}

} // namespace

VePen VeDxfBlock::pen(const DL_Attributes &attributes) const
{
    // The kept pen does not notice a changed layer table, so the layers have to be complete before
    // the first pen is asked for.
    if (!m_LastPen || !samePenAttributes(m_LastPen->first, attributes)) {
        const VePen resolved(lineStyle(attributes), lineWidth(attributes), color(attributes), Ve::COLOR_TRANSPARENT,
                             VePen::RoundCap, VePen::RoundJoin, VePen::AntialiasingAlways);
        m_LastPen.emplace(attributes, resolved);
    }
    return m_LastPen->second;
}

VeDxfBounds VeDxfBlock::bounds(int depth)
{
    if (m_Bounds)
        return *m_Bounds;
    if (m_Measuring)
        return VeDxfBounds();
    m_Measuring = true;
    VeDxfBounds measured;
    // A record that takes followers along returns the index of the last one: if record 4 returns
    // 7, the loop goes on at 8.
    for (int i = 0; i < m_Records.size(); ++i) {
        if (const VeDxfEntity *record = m_Records.at(i))
            i = record->addBounds(measured, i, depth);
    }
    m_Measuring = false;
    m_Bounds = measured;
    return measured;
}

qint64 VeDxfBlock::itemsToDraw(qint64 &inserted, int depth)
{
    m_Counting = true;
    qint64 items = 0;
    for (const VeDxfEntity *record : qAsConst(m_Records)) {
        if (record)
            items += record->itemsToDraw(inserted, depth);
    }
    m_Counting = false;
    return items;
}

void VeDxfBlock::setMapping(const QMatrix4x4 &matrix, double xScale, double yScale, double xOrigin, double top)
{
    // In draw() the matrix serves only an insertion's group; the records' points are mapped with
    // the scales, the origin and the top.
    m_Matrix = matrix;
    m_XScale = xScale;
    m_YScale = yScale;
    m_XOrigin = xOrigin;
    m_Top = top;
}

void VeDxfBlock::setInsertion(VeDxfBlock *context, const QPointF &position, const QString &name)
{
    // Needed before each insertion, since draw() clears the context at its end. The context must
    // have its page by now, because it is copied here. A block inserted from the model space gets
    // depth 1, one inserted from there depth 2.
    m_InsertionContext = context;
    m_Position = position;
    m_Name = name;
    m_Page = context->m_Page;
    m_Depth = context->m_Depth + 1;
}

void VeDxfBlock::draw()
{
    m_Index = 0;
    m_Z = 0.0;
    // Owned here until the page takes it, also when a record throws.
    std::unique_ptr<VeItemGroup> group(m_InsertionContext ? new VeItemGroup(0) : nullptr);
    m_Group = group.get();
    // Runs on every way out, so isDrawing() cannot stay true after an exception. Declared after
    // the group, it clears the pointer before the group is deleted.
    struct Reset {
        VeDxfBlock *block;
        ~Reset()
        {
            block->m_Group = nullptr;
            block->m_InsertionContext = nullptr;
        }
    } reset{this};
    // The model space is drawn once, and a record is never looked at again once the records
    // after it are drawn: its memory goes to the items that follow. Blocks may be inserted again.
    const bool once = !m_Parent;
    int drawn = 0;
    while (m_Index >= 0 && m_Index < m_Records.size() && m_Filter->goOn()) {
        m_Records.at(m_Index)->draw();
        // The index now stands behind the last record taken: if it went from 0 to 5, records 0 to
        // 4 are freed. The nulls keep the destructor from deleting them twice, and measuring or
        // counting has to come before, as it skips them.
        for (; once && drawn < m_Index && drawn < m_Records.size(); ++drawn) {
            delete m_Records.at(drawn);
            m_Records[drawn] = nullptr;
        }
    }
    if (!group)
        return;
    group->m_Props.name = m_Name;
    group->setTransform(m_Matrix.toTransform());
    group->setPos(m_Position);
    group->updateGeometry();
    // The page takes the group over here. When it returns false the group may be gone and must not
    // be touched.
    VeItemGroup *made = group.release();
    if (m_Page->insertItem(made, m_InsertionContext->group(), m_InsertionContext->zCounter(), nullptr, nullptr))
        made->setOriginState(Ve::OriginCenter);
}
