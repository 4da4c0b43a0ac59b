#ifndef VEITEMPOLYGON_H
#define VEITEMPOLYGON_H

#include "items/VeItemShape.h"
#include "items/VeLineLink.h"

#include <functional>

// The item made of nodes: polylines of the line tool, Bézier curves of the curve tool,
// freehand lines, closed polygons, and the paths that other items are converted into.
// An open path is a polyline; only a closed one takes a brush. Node indices are element
// indices of the path, control points included.
class VeItemPolygon : public VeItemShape
{
public:
    // The snapshot keeps the path as it was: drags compute every position from it.
    struct PolygonSave : ItemSave {
        VePainterPath path;
    };

    // An empty open path; the builders or interactive creation give it its nodes.
    explicit VeItemPolygon(int id);
    explicit VeItemPolygon(const VePainterPath &path);
    // Every node flag 0.
    VeItemPolygon(const QPainterPath &path, bool closed);
    // Reads the item element; the factory passes true for "polygon", false for "polyline".
    VeItemPolygon(VeXmlStreamReader &reader, bool closed);
    ~VeItemPolygon() override;

    // ---- builders: no repaint, no undo ----
    void moveTo(double x, double y, char flags);
    void lineTo(double x, double y, char flags);
    void cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y, char flags);
    // Sets the closed flag when the path has at least three elements, else clears it.
    void closeSubpath();

    const VePainterPath &path() const { return m_Path; }
    // Replaces the path, with prepareGeometryChange() while an edit view exists.
    void setPath(const VePainterPath &path);
    // Exchanges the path with the given one (undo of node edits).
    void swapPath(VePainterPath &path);
    void swapGeometry(QPointF &pos, QTransform &transform, VePainterPath &path);

    // ---- links of the ends to connection points of symbols ----
    const VeLineLinks &links() const { return m_Links; }
    void setLinks(const VeLineLinks &links);
    // The links of a line just read, for a line without links; the symbols' index takes them
    // when it is first asked.
    void setReadLinks(const VeLineLinks &links);
    // True when the end (VeLineLink::End) is glued to a symbol on the same page.
    bool isEndLinked(int end) const;

    // ---- item interface ----
    VeItem *clone(VeItemGroup *group) const override;
    void saveProps(VeXmlStreamWriter &writer) const override;
    bool loadProps(VeXmlStreamReader &reader) override;
    QString typeName() const override;
    QString typeInfo() const override;
    bool isValid() const override;
    bool isPolygon() const override { return m_Path.isClosed(); }
    void nodeCommand() override;
    void deleteCommand() override;
    void createCommand() override;
    QRectF boundingRect() const override;
    QRectF transformRect() const override;
    QPainterPath transformShape() const override;
    QPainterPath itemPath() const override;
    QPointF selectionPoint() const override;
    VePainterPath scenePath() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void paintNodes(QPainter *painter) const override;
    void applyTransform() override;
    QPolygonF originPoints(bool extraOnly) const override;
    void createSave() override;

    // ---- interactive creation ----
    void newInit(const QPointF &pos) override;
    void newMoveNode(const QPointF &pos) override;
    void newAddNode(const QPointF *pos, int distance) override;
    bool newDone() override;

    // ---- node hits, selection and drags ----
    bool hitNode(const QPoint &pixel) const override;
    bool hitCurve(const QPoint &pixel) const override;
    void selNodes(const QRect &band) override;
    void clearNodeSel(bool all) override;
    void testNodeSel(int &c1, int &c2, int &c3, int &c4, int &c5, int &c6, int &c7, int &c8, int &c9) override;
    void moveNodesInit(const QPoint &pixel) override;
    bool moveNodesDo(const QPointF &delta) override;
    void moveNodesDone() override;
    void setNodesXPos(double x) override;
    void setNodesYPos(double y) override;
    void setNodeXPos(int index, double x) override;
    void setNodeYPos(int index, double y) override;
    bool isNodeSelected(int index) const override;
    bool isRectNode(int index) const override;
    QPointF nodePos(int index) const override;
    int defSelNodeIndex() const override;
    int refNodeIndex(int index) const override;
    int nodeCount() const override { return m_Path.elementCount(); }

    bool hitBezierNode(int index, const QPoint &pixel) const;
    bool hitLineNode(int index, const QPoint &pixel) const;
    // One element of a drag from its snapshot position; returns its scene displacement.
    QPointF moveNode(int index, const QPointF &delta, bool snap, bool bound);
    QPointF setNodeXPosEx(int index, double x);
    QPointF setNodeYPosEx(int index, double y);

    // ---- node operations of the node menu ----
    bool deleteNodes() override;
    bool insertNodes() override;
    bool joinNodes(bool line) override;
    bool breakAtNodes(bool line) override;
    bool appendNodes(VeItem *other, bool line) override;
    bool mergeNodes(VeItem *other) override;
    bool resolveNodes() override;
    bool lineToCurve() override;
    bool curveToLine() override;
    bool curveCusp() override;
    bool curveSmooth() override;
    bool curveSymetric() override;
    // Runs an open line the other way, which turns its markers and flow arrows, as one
    // undoable step; false for a closed path.
    bool reverseDirection();
    // New path items above the source item, each undoable; paths in scene coordinates.
    void createItems(const QList<QPointF> &positions, const QList<VePainterPath> &paths, const VePen &pen,
                     const VeBrush &brush, double z);

    // The builder of convertToPath.
    static VeItem *newPathItem(const QPainterPath &path, bool closed);

    // Curve parameter where a curve segment was grabbed.
    static double sm_Percent;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    const VePainterPath *savedPath() const;
    void newNodeDone();
    // The control points shown and grabbed around node k.
    QList<int> controlPointsOf(int k) const;
    // Element index at its snapshot position moved by a scene displacement; returns the
    // displacement it got.
    QPointF placeFromSave(int index, const QPointF &delta);
    // The hit width of curve segments in scene units.
    double curveCatchWidth() const;
    // Moves the elements that belong to node i by the scene displacement d from their
    // snapshot positions; start is the current subpath's start node.
    void moveAttached(int i, int start, const QPointF &d);
    // The selected nodes placed by place(i) with their attached elements; true when one was found.
    bool moveSelectedNodes(const std::function<QPointF(int)> &place);
    void setNodesPos(Qt::Orientation axis, double value);
    QPointF setNodePosEx(int index, Qt::Orientation axis, double value);
    void paintBezierLine(QPainter *painter, const QPointF &from, const QPointF &to) const;
    QPointF pixelOf(int index) const;
    bool hitElement(int index, const QPoint &pixel) const;
    // A PathCommand with the new path when changed says so.
    bool applyPath(const VePainterPath &path, bool changed);
    // Collects a piece that becomes a new item: its place in the parent, its scene path.
    void splitOff(const VePainterPath &piece, QList<QPointF> &positions, QList<VePainterPath> &paths) const;
    // Joins the valid closed pieces into this item's path and collects the open ones; false
    // when no closed piece remains.
    bool keepClosedPieces(const QList<VePainterPath> &pieces, QList<QPointF> &positions,
                          QList<VePainterPath> &paths);
    // Makes the new items and deletes this one unless it keeps a path.
    void finishSplit(const QList<QPointF> &positions, const QList<VePainterPath> &paths, bool keep);

    void saveLinks(VeXmlStreamWriter &writer) const;
    void loadLinks(VeXmlStreamReader &reader);

    VePainterPath m_Path;
    VeLineLinks m_Links;
};

#endif
