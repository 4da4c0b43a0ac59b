#ifndef VEDXFBLOCK_H
#define VEDXFBLOCK_H

#include "core/VePen.h"
#include "exchange/dxf/VeDxfBounds.h"

#include <dxflib/dl_attributes.h>
#include <dxflib/dl_entities.h>

#include <QColor>
#include <QList>
#include <QMap>
#include <QMatrix4x4>
#include <QPointF>
#include <QString>

#include <optional>
#include <utility>

class VeDxfEntity;
class VeDxfFilter;
class VeItemGroup;
class VePage;

// The model space or a block definition of a DXF file: its records, the layer table (only
// the model space has one) and the mapping from drawing coordinates to scene units that
// holds while it is drawn.
class VeDxfBlock
{
public:
    VeDxfBlock(VeDxfFilter *filter, VeDxfBlock *parent, const DL_BlockData *data);
    VeDxfBlock(const VeDxfBlock &) = delete;
    VeDxfBlock &operator=(const VeDxfBlock &) = delete;
    ~VeDxfBlock();

    VeDxfFilter *filter() const { return m_Filter; }
    VeDxfBlock *parent() const { return m_Parent; }
    VePage *page() const { return m_Page; }
    VeItemGroup *group() const { return m_Group; }
    double &zCounter() { return m_Z; }
    const DL_BlockData &blockData() const { return m_Data; }
    QString name() const { return m_Name; }
    // Blocks nested in this one, by name.
    VeDxfBlock *childBlock(const QString &name) const { return m_Blocks.value(name); }

    // The model space's layer table.
    QMap<QString, DL_Attributes *> &layerAttributes();
    const QMap<QString, DL_Attributes *> &layerAttributes() const;
    void setLayer(const QString &name, const DL_Attributes &attributes);

    QColor color(const DL_Attributes &attributes) const;
    VePen::PenStyle lineStyle(const DL_Attributes &attributes) const;
    double lineWidth(const DL_Attributes &attributes) const;
    // The pen of an entity with these attributes. The last one is kept: neighbouring entities
    // mostly share their attributes, and resolving them asks the layer table every time.
    VePen pen(const DL_Attributes &attributes) const;
    // What the block's records draw, in its own drawing units; measured once. The depth
    // counts the insertions around it: as deep as drawing goes, no deeper.
    VeDxfBounds bounds(int depth = 0);

    // The mapping of the drawing pass.
    void setPage(VePage *page) { m_Page = page; }
    void setMapping(const QMatrix4x4 &matrix, double xScale, double yScale, double xOrigin, double top);
    const QMatrix4x4 &matrix() const { return m_Matrix; }
    double xScale() const { return m_XScale; }
    double yScale() const { return m_YScale; }
    double xOrigin() const { return m_XOrigin; }
    double top() const { return m_Top; }
    void setInsertion(VeDxfBlock *context, const QPointF &position, const QString &name);
    // True while the block is being drawn as an insertion.
    bool isDrawing() const { return m_InsertionContext != nullptr; }
    // How many insertions enclose this one; 0 for the model space.
    int depth() const { return m_Depth; }

    void append(VeDxfEntity *entity) { m_Records.append(entity); }
    int count() const { return m_Records.size(); }
    int currentIndex() const { return m_Index; }
    void setCurrentIndex(int index) { m_Index = index; }
    VeDxfEntity *curEntity() const { return entityAt(m_Index); }
    VeDxfEntity *nextEntity() const { return entityAt(m_Index + 1); }
    VeDxfEntity *entityAt(int index) const;

    // Draws every record; as an insertion into a new group.
    void draw();
    // The items draw() will make, counted first; inserted is the insertion budget spent so far.
    qint64 itemsToDraw(qint64 &inserted, int depth);
    bool isCounting() const { return m_Counting; }

private:
    // The layer record of the attributes in this block's table, or in the model space's.
    const DL_Attributes *ownLayer(const DL_Attributes &attributes) const;
    const DL_Attributes *modelLayer(const DL_Attributes &attributes) const;

    VeDxfFilter *m_Filter;
    VeDxfBlock *m_Parent;
    VeDxfBlock *m_InsertionContext = nullptr;
    VePage *m_Page = nullptr;
    VeItemGroup *m_Group = nullptr;
    double m_Z = 0.0;
    QMatrix4x4 m_Matrix;
    QPointF m_Position;
    double m_XScale = 0.0;
    double m_YScale = 0.0;
    double m_XOrigin = 0.0;
    double m_Top = 0.0;
    int m_Depth = 0;
    DL_BlockData m_Data;
    QMap<QString, DL_Attributes *> m_Layers;
    QList<VeDxfEntity *> m_Records;
    QMap<QString, VeDxfBlock *> m_Blocks;
    int m_Index = 0;
    QString m_Name;
    mutable std::optional<std::pair<DL_Attributes, VePen>> m_LastPen;
    std::optional<VeDxfBounds> m_Bounds;
    bool m_Measuring = false; // a block that inserts itself adds nothing to its own bounds
    bool m_Counting = false;  // nor to its own count
};

#endif
