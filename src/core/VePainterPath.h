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
    // The same open path run the other way: subpaths in reverse order, each from its end, every
    // element keeping its flags. A closed path is returned as it is.
    VePainterPath reversed() const;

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

    // Node editing: delete, insert, split and join
    VePainterPath deleteNodes() const;
    VePainterPath insertNodes() const;
    QList<VePainterPath> breakAtNodes(bool removeLines) const;
    VePainterPath joinNodes(bool withLine) const;
    bool canAppend() const;
    // `fromItem` owns `other`, `toItem` this path; with both given the points of `other` are
    // mapped through the scene into this path's coordinates.
    VePainterPath appendNodes(const VePainterPath &other, bool withLine, QGraphicsItem *fromItem,
                              QGraphicsItem *toItem) const;
    void revert();
    VePainterPath mergePath(const VePainterPath &other, QGraphicsItem *fromItem, QGraphicsItem *toItem) const;
    QList<VePainterPath> resolve() const;

    // Node editing: curve shape and selection counts (`all` false: the selected nodes only)
    VePainterPath curveCusp(bool all) const;
    VePainterPath curveSmooth(bool all) const;
    VePainterPath curveSymetric(bool all) const;
    void makeSmoothOrSymetric(int i);
    VePainterPath lineToCurve(bool all) const;
    VePainterPath curveToLine(bool all) const;
    VePainterPath dragCurve(int i, double t, const QPointF &point) const;
    VePainterPath simplifyPath(int pointsPerCurve) const;
    void testSel(int &selectedNodes, int &selectedPathNodes, int &selectedLines, int &selectedCurves,
                 int &selectedInnerNodes, int &selectedEndNodes, int &curveNodes, int &singleClosedPaths,
                 int &compoundClosedPaths) const;

    // Hit tests and catching
    int hitTest(const QPointF &point, double width) const;
    double percentAtPoint(const QPointF &point, double width) const;
    QPointF catchNode(const QPointF &point, bool skipSelected, int dragIndex, bool *found = nullptr) const;
    QPointF catchPath(const QPointF &point, bool skipSelected, int dragIndex, QList<QLineF> *nearLines = nullptr,
                      double lineDistance = 0.0, bool *found = nullptr) const;
    QRectF controlPointRectAt(int i) const;

private:
    enum class NodeKind { Cusp, Smooth, Symmetric };

    bool isCubicStart(int i) const;
    int nextNode(int i) const;
    VePainterPath changeNodeKind(NodeKind kind, bool all) const;
    void alignControlPoints(int i, int start, int count);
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
