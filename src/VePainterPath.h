#ifndef VEPAINTERPATH_H
#define VEPAINTERPATH_H

#include <QFlags>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QVector>

class QGraphicsItem;

// Geometry of polylines, polygons and Bézier paths: a toolkit path plus one flag byte per
// element, so node editing can work on the selected nodes without outside bookkeeping.
// A plain value: editing operations are const and return the new path.
class VePainterPath
{
public:
    enum NodeFlag {
        NodeNone = 0,
        NodeSmooth = 1,      // control points on one line through the node
        NodeSymetric = 2,    // ... and at equal distance
        NodeSelected = 16,   // selected for node editing
        NodeRubberBand = 32  // selected by the rubber band being dragged
    };
    Q_DECLARE_FLAGS(NodeFlags, NodeFlag)

    explicit VePainterPath(bool closed = false);
    VePainterPath(const VePainterPath &other);
    VePainterPath(const QPainterPath &path, bool closed, bool selectAll);
    VePainterPath &operator=(const VePainterPath &other);

    bool operator==(const VePainterPath &other) const;
    bool operator!=(const VePainterPath &other) const { return !(*this == other); }

    bool isValid() const;
    QRectF boundingRect() const;

    // Element access
    bool isClosed() const { return m_Closed; }
    const QPainterPath &painterPath() const { return m_Path; }
    int elementCount() const { return m_Path.elementCount(); }
    bool isEmpty() const { return m_Path.elementCount() == 0; }
    QPainterPath::Element elementAt(int i) const;
    QPointF positionAt(int i) const;
    char nodeFlags(int i) const;

    // Appending
    void moveTo(const QPointF &p, char flags = 0);
    void moveTo(double x, double y, char flags = 0) { moveTo(QPointF(x, y), flags); }
    void lineTo(const QPointF &p, char flags = 0);
    void lineTo(double x, double y, char flags = 0) { lineTo(QPointF(x, y), flags); }
    void forceLineTo(double x, double y, char flags = 0);
    void cubicTo(const QPointF &c1, const QPointF &c2, const QPointF &e, char flags = 0);
    void cubicTo(double c1x, double c1y, double c2x, double c2y, double ex, double ey, char flags = 0)
    {
        cubicTo(QPointF(c1x, c1y), QPointF(c2x, c2y), QPointF(ex, ey), flags);
    }
    void closeSubpath();

    // Moving elements
    void setPositionAt(int i, double x, double y, bool keepClosed);
    void setPositionAt(int i, const QPointF &p, bool keepClosed) { setPositionAt(i, p.x(), p.y(), keepClosed); }

    // Queries
    bool isBezierNode(int i) const;
    bool isCloseNode(int i) const;
    bool isOpenNode(int i) const;
    int searchLastNode(int i) const;
    int subPathCount(int i) const;
    bool testNodeFlags(int i, NodeFlags flags) const;
    QPolygonF originPoints(const QGraphicsItem &item) const;
    VePainterPath mapToScene(const QGraphicsItem &item) const;
    VePainterPath mapFromScene(const QGraphicsItem &item) const;

    // Flags
    void setNodeFlags(int i, NodeFlags flags);
    void clearNodeFlags(int i, NodeFlags flags);
    void toggleNodeFlags(int i, NodeFlags flags);

private:
    bool isNode(int i) const;
    bool isSelected(int i) const;
    int partnerOf(int i) const;
    void syncFlagBytes();
    void invalidateCache() { m_BoundingRectCache = QRectF(); }

    bool m_Closed;
    QPainterPath m_Path;
    QVector<char> m_NodeFlags;
    mutable QRectF m_BoundingRectCache;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VePainterPath::NodeFlags)

#endif
