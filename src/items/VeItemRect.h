#ifndef VEITEMRECT_H
#define VEITEMRECT_H

#include "items/VeItemShape.h"

#include <QFlags>
#include <QPolygon>
#include <QSizeF>

// Base of the items whose geometry is a rectangle, axis-parallel in item coordinates, from
// the item origin (0, 0) to (width, height): rounded rectangles, pictures, texts, ellipses.
// It is drawn by dragging its bottom-right corner and edited at eight handles, 0 the top-left
// corner and then clockwise to 7 the middle of the left edge. Kinds number further handles
// from 8 on.
class VeItemRect : public VeItemShape
{
public:
    enum NodeFlag : int {
        NodeSelected = 1,
        NodeBanded = 2 // caught by the running rubber band
    };
    Q_DECLARE_FLAGS(NodeFlags, NodeFlag)

    // Width and height -1 until creation or loading sets them.
    explicit VeItemRect(int id);
    // At least the minimum size, cut to whole scene units (importers).
    explicit VeItemRect(const QSizeF &size);

    // ---- operations of the rectangle family ----
    // Stored as given; values below the minimum are allowed while an item is drawn.
    virtual void setSize(const QSizeF &size);
    virtual QPolygonF getNodes() const;
    virtual QPolygon getNodePoints() const;
    virtual bool isNodeVisible(const QPolygon &points, int index) const;
    virtual double width() const { return m_Width; }
    virtual double height() const { return m_Height; }
    // Whether corner drags keep the item square, or keep its proportions.
    virtual bool makeSquare() const;
    virtual bool keepAspectRatio() const;
    virtual double minWidth() const;
    virtual double minHeight() const;

    // ---- item interface ----
    void initClone(const VeItem *source, VeItemGroup *group) override;
    void saveProps(VeXmlStreamWriter &writer) const override;
    bool loadProps(VeXmlStreamReader &reader) override;
    bool isValid() const override;
    QRectF transformRect() const override;
    QRectF boundingRect() const override;
    void newInit(const QPointF &pos) override;
    void newMoveNode(const QPointF &pos) override;
    double rectWidth() const override;
    void setRectWidth(double width) override;
    double rectHeight() const override;
    void setRectHeight(double height) override;
    bool isRect() const override { return true; }

    // ---- node editing ----
    void nodeCommand() override;
    void paintNodes(QPainter *painter) const override;
    bool hitNode(const QPoint &pixel) const override;
    void selNodes(const QRect &band) override;
    void clearNodeSel(bool all) override;
    void testNodeSel(int &selected, int &, int &, int &, int &, int &, int &, int &, int &) override;
    void moveNodesInit(const QPoint &pixel) override;
    bool moveNodesDo(const QPointF &delta) override;
    void moveNodesDone() override;
    void setNodesXPos(double x) override;
    void setNodesYPos(double y) override;
    void setNodeXPos(int index, double x) override;
    void setNodeYPos(int index, double y) override;
    int nodeMoveDirection(int index, bool directedCorners) const override;
    bool isNodeSelected(int index) const override;
    QPointF nodePos(int index) const override;
    void setNodePos(int index, const QPointF &pos) override;
    int refNodeIndex(int index) const override;
    int nodeCount() const override { return RECT_NODES; }

    bool testNodeFlags(int index, NodeFlags flags) const;
    // The square outline of handle index around its point, turned by angle (view pixels).
    QPolygonF getNodePoly(const QPolygonF &points, int index, bool enlarged, double angle) const;

    // ---- placement by the importers ----
    // Moves the item so that the point of the rectangle named by the alignment lies at
    // the current position.
    void setAlignment(Qt::Alignment alignment);
    // Replaces the transform by a rotation about the point named by the alignment.
    void setAngle(double angle, Qt::Alignment alignment);
    using QGraphicsItem::scale;
    void scale(double sx, double sy);

    // Exchanges position, transform and size with the given ones (undo of handle edits).
    void swapGeometry(QPointF &pos, QTransform &transform, QSizeF &size);

    static constexpr int RECT_NODES = 8;

protected:
    void setNodeFlags(int index, NodeFlags flags, bool on);
    // The first selected node of 0..7, or -1.
    int firstSelectedNode() const;
    // The handle that value entry places, or -1 for none.
    int entryNode() const;
    // Puts the item back to the snapshot's position, then its origin to the item point.
    void originTo(double x, double y);

    double m_Width = -1.0;
    double m_Height = -1.0;
    int m_NodeFlags = 0;

private:
    // The point of the rectangle that an alignment names, relative to the position, measured
    // with the scale of the transform.
    QPointF alignmentPoint(Qt::Alignment alignment) const;
    // Square or proportional width and height for a corner drag.
    void constrain(double &width, double &height) const;
    bool moveCornerNodes(int node, const QPointF &d);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VeItemRect::NodeFlags)

#endif
