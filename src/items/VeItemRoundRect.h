#ifndef VEITEMROUNDRECT_H
#define VEITEMROUNDRECT_H

#include "items/VeItemRect.h"
#include "items/VeOutlineCache.h"

// The rectangle of the rectangle tool, with a corner radius edited at a ninth handle (node 8,
// on the top edge, the radius left of the top-right corner). Base of pictures and texts.
// The radius is stored as given and limited to half the shorter side only when drawn.
class VeItemRoundRect : public VeItemRect
{
public:
    // The snapshot adds the radius as drawn when the gesture started.
    struct RoundRectSave : ItemSave {
        double radius = 0.0;
    };

    // For interactive creation and create commands: no size yet, sharp corners.
    explicit VeItemRoundRect(int id);
    // For importers: the size as VeItemRect(QSizeF), the radius at most half the shorter side.
    VeItemRoundRect(const QSizeF &size, double radius);
    // Reads the "rectangle" element the reader stands on, to its end.
    explicit VeItemRoundRect(VeXmlStreamReader &reader);

    double radius() const { return m_Radius; }
    // Stored as given, without any limit.
    void setRadius(double radius) { m_Radius = radius; }
    // The radius as drawn: at most half of either side.
    double effectiveRadius() const;
    // Exchanges the radius with the given one (undo of radius edits).
    void swapRadius(double &radius);

    VeItem *clone(VeItemGroup *group) const override;
    void initClone(const VeItem *source, VeItemGroup *group) override;
    void saveProps(VeXmlStreamWriter &writer) const override;
    bool loadProps(VeXmlStreamReader &reader) override;
    QString typeName() const override;
    QString typeInfo() const override;
    void deleteCommand() override;
    void createCommand() override;
    void nodeCommand() override;

    QPainterPath transformShape() const override;
    QPainterPath itemPath() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QPolygonF originPoints(bool extraOnly) const override;
    void createSave() override;
    bool canConvertToPath() const override { return true; }

    // ---- handles ----
    QPolygonF getNodes() const override;
    QPolygon getNodePoints() const override;
    bool isNodeVisible(const QPolygon &points, int index) const override;
    int nodeCount() const override;
    QPointF nodePos(int index) const override;
    void setNodePos(int index, const QPointF &pos) override;
    bool moveNodesDo(const QPointF &delta) override;
    void setNodesXPos(double x) override;
    void setNodesYPos(double y) override;
    void setNodeXPos(int index, double x) override;
    void setNodeYPos(int index, double y) override;
    int refNodeIndex(int index) const override;
    bool makeSquare() const override;
    bool keepAspectRatio() const override;

    // ---- geometry panel: the radius as drawn in the scene, along the top edge ----
    double roundRectRadius() const override;
    void setRoundRectRadius(double radius) override;

    static constexpr int RADIUS_NODE = 8;

protected:
    double m_Radius = 0.0;

private:
    bool hasRadiusNode() const { return hasPen() || hasBrush(); }

    VeOutlineCache m_Outline;
    // The radius handle is the one being edited in the view.
    bool editsRadius() const;
};

#endif
