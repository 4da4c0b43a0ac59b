#ifndef VEDXFENTITY_H
#define VEDXFENTITY_H

#include "core/VePen.h"

#include <dxflib/dl_attributes.h>
#include <dxflib/dl_entities.h>

#include <QColor>
#include <QLineF>
#include <QList>
#include <QMatrix4x4>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QVector3D>

#include <memory>

class DL_Extrusion;
class VeDxfBlock;
class VeDxfBounds;
class VeItem;
class VeItemPolygon;

// The matrix from an object coordinate system to world coordinates for an extrusion
// direction: the arbitrary axis algorithm, in single precision.
QMatrix4x4 get_ocs_wcs(double x, double y, double z);

// One entity collected from a DXF file: a copy of the library's data with its kind, the
// attributes that were current and its object coordinate system. It turns itself into
// items when its block is drawn.
class VeDxfEntity
{
public:
    enum Kind : int {
        KindPoint = 100,
        KindLine = 101,
        KindPolyline = 102,
        KindVertex = 104,
        KindSpline = 105,
        KindControlPoint = 107,
        KindArc = 108,
        KindCircle = 109,
        KindEllipse = 110,
        KindInsert = 111,
        KindText = 112,
        KindMText = 113,
        KindHatch = 116,
        KindImage = 118,
        KindTrace = 120,
        Kind3dFace = 122,
        KindEnd = 123,
        KindHatchPart = 134, // a boundary loop or one of its edges
        KindWipeout = 135    // its outline, read by the reader itself
    };

    // The library reports no vertex flags and face indices; the reader adds them.
    struct VertexData : DL_VertexData {
        VertexData(const DL_VertexData &vertex, int vertexFlags, const int faceIndices[4]);
        int flags = 0;
        int face[4] = {};
    };

    // One edge of a hatch boundary with the segments it stands for, in drawing units. Arcs
    // and elliptic arcs come from the library without end points: they follow from the
    // centre and the angles here.
    struct EdgeData {
        explicit EdgeData(const DL_HatchEdgeData &edge);
        QList<QLineF> segments;
    };

    struct Data {
        virtual ~Data() = default;
    };
    template <class T>
    struct DataOf : Data {
        explicit DataOf(const T &data) : value(data) {}
        T value;
    };

    // Takes over the data copy.
    VeDxfEntity(VeDxfBlock *block, int kind, Data *data, const DL_Attributes &attributes,
                const DL_Extrusion &extrusion);
    VeDxfEntity(const VeDxfEntity &) = delete;
    VeDxfEntity &operator=(const VeDxfEntity &) = delete;
    ~VeDxfEntity();

    int kind() const { return m_Kind; }
    const DL_Attributes &attributes() const { return m_Attributes; }
    // The data when it is of this type, else null.
    template <class T>
    const T *data() const
    {
        const auto *d = dynamic_cast<const DataOf<T> *>(m_Data.get());
        return d ? &d->value : nullptr;
    }
    // The identity when the record keeps none of its own.
    QMatrix4x4 ocsMatrix() const;

    // Converts the record by its kind, then moves its block past it.
    void draw();

    // The scene point of a point of the record's object coordinate system.
    QPointF mapToWcs(double x, double y, double z) const;
    // The same point in drawing units, before the block's mapping.
    QPointF toWorld(double x, double y, double z) const;
    // Adds what the record draws, in drawing units, with the records that belong to it;
    // returns the index of the last record taken, as drawing leaves it. The depth counts the
    // insertions around the block.
    int addBounds(VeDxfBounds &bounds, int index, int depth) const;
    QColor color() const;
    VePen pen() const;
    void setItemPen(VeItem *item) const;
    void setItemBrush(VeItem *item) const;

    // An INSERT: the block drawn as a group at the insertion point.
    void drawBlock();
    // The block an INSERT draws, looked up as drawing looks it up; null when there is none.
    VeDxfBlock *insertTarget() const;
    // The items that drawing the record will make, found without making them: an insertion
    // counts with what its block makes, as far as the insertion budget, of which inserted
    // holds what is spent, and the depth let it draw.
    qint64 itemsToDraw(qint64 &inserted, int depth) const;

private:
    void drawLine();
    void drawPolyline();
    void drawPolylinePath(const DL_PolylineData &header);
    void drawPolygonMesh(const DL_PolylineData &header);
    void drawPolyfaceMesh();
    void drawSpline();
    void drawHatch();
    void drawTrace();
    void draw3dFace();
    void drawArc();
    void drawCircle();
    void drawEllipse();
    void drawText();
    void drawMText();

    // Appends one polyline segment to the item; origin is the item's position, last the
    // previous vertex in object coordinates.
    void drawVertex(const DL_VertexData *vertex, VeItemPolygon *item, double bulge, const QPointF &origin,
                    QVector3D &last) const;
    // A path through the vertices, closed on request, for the meshes.
    VeItemPolygon *vertexPath(const QList<const DL_VertexData *> &vertices, bool closed) const;
    // The path of a trace or face through its corners in the order given.
    void drawCorners(const double x[4], const double y[4], const double z[4], const int order[3]);
    // A wipeout as the paper it shows: a white area without outline.
    void drawWipeout();
    int addPolylineBounds(VeDxfBounds &bounds, int index) const;
    void addInsertBounds(VeDxfBounds &bounds, int depth) const;
    // The corners of a box in the record's object coordinates, in drawing units.
    void addObjectBounds(VeDxfBounds &bounds, const VeDxfBounds &local, double z) const;
    // Texts count with the box of their letters, measured in the standard font.
    void addTextBounds(VeDxfBounds &bounds, const DL_TextData &text) const;
    void addMTextBounds(VeDxfBounds &bounds, const DL_MTextData &text) const;
    void addTextBox(VeDxfBounds &bounds, const QPointF &anchor, const QRectF &box, double angle, double z) const;

    // Into the block being drawn; false when the page dropped the item.
    bool insert(VeItem *item) const;

    VeDxfBlock *m_Block;
    int m_Kind;
    std::unique_ptr<Data> m_Data;
    DL_Attributes m_Attributes;
    std::unique_ptr<QMatrix4x4> m_Ocs; // null: the identity
};

#endif
