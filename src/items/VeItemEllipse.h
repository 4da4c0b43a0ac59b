#ifndef VEITEMELLIPSE_H
#define VEITEMELLIPSE_H

#include "items/VeItemRect.h"
#include "items/VeOutlineCache.h"

// The item of the circle/ellipse tool: a full ellipse, an open arc or a closed pie inscribed
// in the item's rectangle. Angles are degrees counter-clockwise from 3 o'clock, the toolkit's
// parametric arc angles; equal angles give the full ellipse. Node 8 sits on the arc's end
// (stop angle), node 9 on its start.
class VeItemEllipse : public VeItemRect
{
public:
    struct EllipseSave : ItemSave {
        bool closed = true;
        double startAngle = 0.0;
        double stopAngle = 0.0;
        QPointF firstArcPoint; // item coordinates
        QPointF lastArcPoint;
    };

    explicit VeItemEllipse(int id);
    // For importers: the size as VeItemRect(QSizeF).
    VeItemEllipse(const QSizeF &size, double start, double stop, bool closed);
    explicit VeItemEllipse(VeXmlStreamReader &reader);

    double startAngle() const { return m_StartAngle; }
    double stopAngle() const { return m_StopAngle; }
    bool isClosed() const { return m_Closed; }
    // Stored as given; loaders pass their values through clampedAngle first.
    void setAngles(double start, double stop, bool closed);
    // Exchanges angles and closed flag with the given ones (undo of angle edits).
    void swapAngles(double &start, double &stop, bool &closed);
    // Into 0 to 360.
    static double clampedAngle(double angle);

    bool isEllipse() const;
    bool isCircle() const;
    bool isArc() const;

    // The outline the kind and the exporters use; open arcs hold only the arc.
    static QPainterPath itemPath(const QSizeF &size, double start, double stop, bool closed);
    // From the centre around the arc and back; with keepCentre false the lines to the
    // centre shrink to nothing.
    QPainterPath itemPath(bool keepCentre) const;

    // ---- item interface ----
    VeItem *clone(VeItemGroup *group) const override;
    // A full ellipse writes neither angles nor closed flag.
    void saveProps(VeXmlStreamWriter &writer) const override;
    bool loadProps(VeXmlStreamReader &reader) override;
    QString typeName() const override;
    QString typeInfo() const override;
    bool isPolygon() const override { return m_Closed; }
    bool canConvertToPath() const override { return true; }
    void nodeCommand() override;
    void deleteCommand() override;
    void createCommand() override;
    QPainterPath itemPath() const override;
    QPainterPath transformShape() const override;
    QPointF selectionPoint() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QPolygonF originPoints(bool extraOnly) const override;
    void createSave() override;

    // ---- handles ----
    QPolygonF getNodes() const override;
    QPolygon getNodePoints() const override;
    bool isNodeVisible(const QPolygon &points, int index) const override;
    int nodeCount() const override { return RECT_NODES + 2; }
    int refNodeIndex(int index) const override;
    QPointF nodePos(int index) const override;
    // Nodes 8 and 9 take item coordinates, the others scene coordinates.
    void setNodePos(int index, const QPointF &pos) override;
    bool moveNodesDo(const QPointF &delta) override;
    void setNodesXPos(double x) override;
    void setNodesYPos(double y) override;
    void setNodeXPos(int index, double x) override;
    void setNodeYPos(int index, double y) override;
    bool makeSquare() const override;
    bool keepAspectRatio() const override;

    // ---- geometry panel: clockwise from 12 o'clock ----
    double ellipseStartAngle() const override;
    void setEllipseStartAngle(double angle) override;
    double ellipseStopAngle() const override;
    void setEllipseStopAngle(double angle) override;
    // Between the stored angles and the panel's; the conversion is its own inverse.
    static double panelAngle(double angle);

    static constexpr int STOP_NODE = 8;
    static constexpr int START_NODE = 9;

private:
    bool anglesEqual() const;
    // The outline in the frame, built afresh.
    QPainterPath outline(const QRectF &frame, bool keepCentre) const;
    // The two arc ends in item coordinates: elements 1 and count - 2 of the outline with
    // its centre; false for an empty frame.
    bool arcEnds(QPointF &first, QPointF &last) const;
    // Node 8 or 9 being edited in the view.
    bool editsAngle() const;
    QPointF savedArcPoint(int index) const;
    // A panel value into one of the stored angles; needs a snapshot and an edit view.
    void setPanelAngle(double &stored, double angle);

    double m_StartAngle = 0.0;
    double m_StopAngle = 0.0;
    bool m_Closed = true;
    // The outline and the painted outline with or without its centre.
    VeOutlineCache m_Outline;
    VeOutlineCache m_PaintOutline;
};

#endif
