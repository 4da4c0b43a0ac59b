// The page's layers as DXF layers, every entity on the layer of its item; the names and
// texts of the file.

#include "exchange/dxf/VeDxfStreamWriter.h"

#include "exchange/dxf/VeDxfDeviceWriter.h"
#include "exchange/dxf/VeDxfText.h"
#include "items/VeItem.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"

#include <dxflib/dl_dxf.h>

namespace {

// Layers are written in the foreground colour, which CAD programs show black on white paper.
constexpr int LAYER_COLOR = 7;
// DXF layer flag: locked.
constexpr int LAYER_LOCKED = 4;

} // namespace

std::string VeDxfStreamWriter::dxfText(const QString &text)
{
    return VeDxf::toDxfString(text);
}

void VeDxfStreamWriter::collectPage(const VePage *page, const QList<VeItem *> &items)
{
    collectLayers(page);
    m_Blocks.clear();
    m_BlockOf.clear();
    QSet<QString> taken;
    for (const VeItem *item : items) {
        setLayerOf(item);
        collectBlocks(item, m_Layer, taken);
    }
    m_Layer = "0";
}

void VeDxfStreamWriter::collectLayers(const VePage *page)
{
    m_Layers.clear();
    m_LayerNames.clear();
    // Layer "0" is in every file; a layer of that name is made unique like any other.
    QSet<QString> taken{QStringLiteral("0")};
    const VeLayers *layers = page->layers();
    for (int i = 0; layers && i < layers->count(); ++i) {
        m_Layers.append(layers->at(i));
        m_LayerNames.append(dxfText(VeDxf::uniqueDxfName(layers->at(i)->name(), taken)));
    }
}

void VeDxfStreamWriter::writeLayerTable(DL_Dxf &dxf) const
{
    VeDxfDeviceWriter &w = *m_Writer;
    w.tableLayers(1 + m_LayerNames.size());
    dxf.writeLayer(w, DL_LayerData("0", 0), DL_Attributes("", LAYER_COLOR, -1, 25, "CONTINUOUS"));
    for (int i = 0; i < m_Layers.size(); ++i) {
        const VeLayer *layer = m_Layers.at(i);
        const bool visible = layer->isLayerVisible();
        const bool locked = layer->isLayerLocked();
        // A layer that is off has a negative colour.
        dxf.writeLayer(w, DL_LayerData(m_LayerNames.at(i), locked ? LAYER_LOCKED : 0),
                       DL_Attributes("", visible ? LAYER_COLOR : -LAYER_COLOR, -1, 25, "CONTINUOUS"));
    }
    w.tableEnd();
}

void VeDxfStreamWriter::setLayerOf(const VeItem *topLevel)
{
    const VeLayer *layer = topLevel->layer();
    const int index = layer ? m_Layers.indexOf(layer) : -1;
    m_Layer = index >= 0 ? m_LayerNames.at(index) : std::string("0");
}
