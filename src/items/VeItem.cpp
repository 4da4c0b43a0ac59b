#include "items/VeItem.h"

#include "model/VeGraphicsScene.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"

int VeItem::sm_Id = 0;
QHash<int, VeItem *> VeItem::sm_Items;
VeView *VeItem::sm_View = nullptr;
VeViewEdit *VeItem::sm_ViewEdit = nullptr;
VeItem::PaintMode VeItem::sm_PaintMode = VeItem::PaintScreen;
double VeItem::sm_ScaleFactor = 1.0;
bool VeItem::sm_Outline = false;
bool VeItem::sm_DrawSelectedOnly = false;
bool VeItem::sm_Inserted = false;
bool VeItem::sm_ChildOfGroup = true;
bool VeItem::sm_LayerGray = false;
bool VeItem::sm_OpacityChanged = false;

VeItem::VeItem(int id)
    : m_Id(id != 0 ? id : ++sm_Id)
{
    sm_Items.insert(m_Id, this);
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
}

VeItem::~VeItem()
{
    if (VePage *p = page())
        p->unRegisterItem(m_Kind);
    // A later item may have taken the id over; its entry stays.
    auto it = sm_Items.find(m_Id);
    if (it != sm_Items.end() && it.value() == this)
        sm_Items.erase(it);
    delete m_Save;
}

VePage *VeItem::pageOf(const QGraphicsScene *scene)
{
    return scene ? qobject_cast<VePage *>(scene->parent()) : nullptr;
}

VePage *VeItem::page() const
{
    return pageOf(scene());
}

QVariant VeItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == QGraphicsItem::ItemSceneChange) {
        if (VePage *oldPage = pageOf(scene()))
            oldPage->unRegisterItem(m_Kind);
        if (VePage *newPage = pageOf(value.value<QGraphicsScene *>()))
            newPage->registerItem(m_Kind);
    }
    return QGraphicsItem::itemChange(change, value);
}

VeItem *VeItem::topLevelVeItem() const
{
    QGraphicsItem *top = topLevelItem();
    VeItem *item = top ? dynamic_cast<VeItem *>(top) : nullptr;
    return item ? item : const_cast<VeItem *>(this);
}

VeLayer *VeItem::layer() const
{
    VePage *p = page();
    VeLayers *layers = p ? p->layers() : nullptr;
    if (!layers)
        return nullptr;
    VeItem *top = topLevelVeItem();
    VeLayer *cached = top->m_CachedLayer;
    if (cached && cached->layers() == layers) {
        // An item stays with its layer when the layers are reordered, or when a layer
        // before it is deleted and its index runs past the end.
        top->m_LayerIndex = cached->index();
        return cached;
    }
    if (top->m_LayerIndex < 0 || top->m_LayerIndex >= layers->count())
        top->m_LayerIndex = layers->currentIndex();
    top->m_CachedLayer = layers->at(top->m_LayerIndex);
    return top->m_CachedLayer;
}

void VeItem::setLayer(int index)
{
    VeItem *top = topLevelVeItem();
    top->m_LayerIndex = index;
    top->m_CachedLayer = nullptr;
    updateLayer();
}

VeLayer *VeItem::updateLayer()
{
    VeLayer *l = layer();
    if (!l)
        return nullptr;
    setVisible(l->isLayerVisible());
    setEnabled(!l->isLayerLocked());
    setLayerZValue(l, zValue());
    return l;
}

double VeItem::layerZValue(int layerIndex, double z)
{
    const int whole = int(z);
    const double fraction = z - whole;
    return double((layerIndex << LAYER_SHIFT) | (whole & Z_MASK)) + fraction;
}

void VeItem::setLayerZValue(VeLayer *l, double z)
{
    if (l)
        setZValue(layerZValue(l->index(), z));
}

void VeItem::setLayerZValue(double z)
{
    setLayerZValue(layer(), z);
}

QRectF VeItem::sceneShapeRect(bool) const
{
    return sceneBoundingRect();
}

QPointF VeItem::sceneBoundPos(const QPointF &pos, bool) const
{
    return pos;
}

QPointF VeItem::sceneBoundPoint(const QPointF &point) const
{
    return point;
}
