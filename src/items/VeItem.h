#ifndef VEITEM_H
#define VEITEM_H

#include "items/VeItemProps.h"

#include <QGraphicsItem>
#include <QHash>
#include <QPointer>

class VeLayer;
class VePage;
class VeView;
class VeViewEdit;

// Base of every drawing item in a page's scene: kind, process-wide id, user properties
// and, on a top-level item, the layer it lies on. The layer index is kept in the z value
// too, so that the scene stacks items layer by layer.
class VeItem : public QGraphicsItem
{
public:
    enum ItemType : int {
        TypeGroup = QGraphicsItem::UserType + 1,
        TypePolygon = QGraphicsItem::UserType + 2,
        TypeRect = QGraphicsItem::UserType + 3,
        TypeEllipse = QGraphicsItem::UserType + 4,
        TypeText = QGraphicsItem::UserType + 5,
        TypePixmap = QGraphicsItem::UserType + 6
    };

    enum PaintMode : int {
        PaintScreen = 0, // screen and raster images
        PaintPrint = 1   // printing and vector output
    };

    // What an item keeps of itself while an interactive change runs; kinds extend it.
    struct ItemSave {
        virtual ~ItemSave() = default;
    };

    // Bits above this hold the layer index in a top-level item's z value.
    static constexpr int LAYER_SHIFT = 20;
    static constexpr int Z_MASK = 0xFFFFF;

    // id 0 takes the next id; any other id is used as given (undo re-creates items under
    // their old ids).
    explicit VeItem(int id);
    ~VeItem() override;

    int type() const override { return m_Kind; }
    int id() const { return m_Id; }

    // The page whose scene holds the item; null outside a page.
    VePage *page() const;

    // The layer of the item's top-level item; null outside a page. An index out of range
    // means the current layer; an item follows its layer when the layers are reordered.
    VeLayer *layer() const;
    // Callers pass a top-level item; -1 means the page's current layer.
    void setLayer(int index);
    int layerIndex() const { return m_LayerIndex; }
    // Applies the layer's visibility, lock and stacking; null when there is no layer.
    VeLayer *updateLayer();
    void setLayerZValue(VeLayer *layer, double z);
    void setLayerZValue(double z);

    // (index << 20 | int(z) & 0xFFFFF) plus the fraction of z; any z value can be given,
    // its part below the layer bits is kept.
    static double layerZValue(int layerIndex, double z);

    // The outline of the item in scene coordinates, without handles; kinds refine it.
    virtual QRectF sceneShapeRect(bool exact) const;

    virtual QPointF sceneBoundPos(const QPointF &pos, bool snap) const;
    virtual QPointF sceneBoundPoint(const QPointF &point) const;

    VeItemProps m_Props;

    static int sm_Id;
    static QHash<int, VeItem *> sm_Items;
    static VeView *sm_View;
    static VeViewEdit *sm_ViewEdit;
    static PaintMode sm_PaintMode;
    static double sm_ScaleFactor;
    static bool sm_Outline;
    static bool sm_DrawSelectedOnly;
    static bool sm_Inserted;
    static bool sm_ChildOfGroup;
    static bool sm_LayerGray;
    static bool sm_OpacityChanged;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

    static VePage *pageOf(const QGraphicsScene *scene);

    int m_Kind = 0;
    ItemSave *m_Save = nullptr;

private:
    VeItem *topLevelVeItem() const;

    int m_Id;
    // Not owned; a deleted layer reads as null.
    mutable QPointer<VeLayer> m_CachedLayer;
    mutable int m_LayerIndex = -1;
};

#endif
