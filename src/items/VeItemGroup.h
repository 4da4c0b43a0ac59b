#ifndef VEITEMGROUP_H
#define VEITEMGROUP_H

#include "items/VeConnector.h"
#include "items/VeItem.h"

#include <QList>
#include <QPainterPath>
#include <QRectF>

// Binds its members, the child items, into one item that is selected, moved, styled, saved
// and deleted as a whole. It draws nothing of its own; its outline is the convex hull of the
// members' outlines. Opened for editing, its direct members become selectable instead.
class VeItemPolygon;

class VeItemGroup : public VeItem
{
public:
    // id 0 takes the next free item id.
    explicit VeItemGroup(int id);
    // Reads the "group" element the reader stands on, to its end, members included.
    explicit VeItemGroup(VeXmlStreamReader &reader);

    // ---- members ----
    // The member keeps its place in the scene.
    void addToGroup(VeItem *item, bool selectable);
    // Every item joins, unselectable; then the outline is rebuilt and the group selected.
    void addToGroup(const QList<VeItem *> &items);
    // To the group's parent or the top level, in place, selectable.
    void removeFromGroup(VeItem *member);
    // Dissolves the group through the edit view; nothing without one.
    void removeAll(bool select);
    // The first member, null for an empty group.
    VeItem *openGroup();
    // The parent group, which is the open one afterwards; null at the top level.
    VeItemGroup *closeGroup();
    // The outermost group that deleting the items would leave empty, to delete instead; null
    // when the items are not all of the group's members.
    VeItemGroup *testDeleteGroup(const QList<VeItem *> &items);
    // Direct members in stacking order.
    QList<VeItem *> groupItems() const;
    // Puts the position point on the frame's top-left corner, everything staying in place.
    void updatePos();
    void updateGeometry();

    void makeGroupCommand();
    void releaseGroupCommand();

    // ---- connection points, in the group's own coordinates ----
    const VeConnectors &connectors() const { return m_Connectors; }
    void setConnectors(const VeConnectors &connectors);
    // Appends a point with its outward direction; returns its index.
    int addConnector(const QPointF &point, const QPointF &direction, VeConnector::Kind kind);
    // The point of the connector in the scene; the null point for an index out of range.
    QPointF connectorScenePos(int index) const;
    // In scene coordinates, and set from them: a group rebuilt under another transform.
    VeConnectors sceneConnectors() const;
    void setSceneConnectors(const VeConnectors &connectors);
    // Adds a point at the free end of every member line named "Anschluss": the end farther
    // from the frame's centre, pointing away from the line; a pen under 0.5 mm makes it a
    // signal connection.
    void addStubConnectors();
    // A member line that may stand for a point: open, with at least two nodes.
    static bool isStubShape(const VeItem *member);
    // The point the member line stands for, as addStubConnectors makes it.
    VeConnector stubConnector(const VeItemPolygon *stub) const;
    // The index of the point the member line stands for; -1 when the group has none there.
    int stubConnectorIndex(const VeItemPolygon *stub) const;

    // ---- item interface ----
    VeItem *clone(VeItemGroup *group) const override;
    void saveProps(VeXmlStreamWriter &writer) const override;
    bool loadProps(VeXmlStreamReader &reader) override;
    QString typeName() const override;
    QString typeInfo() const override;
    bool isValid() const override;
    void initPage() override;
    void donePage() override;
    void penCommand(const VePen &pen) override;
    void brushCommand(const VeBrush &brush) override;
    void fontCommand(const VeFont &font) override;
    void deleteCommand() override;
    void createCommand() override;
    QRectF transformRect() const override;
    QPainterPath transformShape() const override;
    void updateShape() override;
    QPolygonF originPoints(bool extraOnly) const override;

    VePen pen() const override;
    void setPen(const VePen &pen) override;
    bool hasPen() const override;
    bool canHavePen() const override;
    VeBrush brush() const override;
    void setBrush(const VeBrush &brush) override;
    bool hasBrush() const override;
    bool canHaveBrush() const override;
    VeFont font() const override;
    void setFont(const VeFont &font) override;
    bool hasFont() const override;
    bool canHaveFont() const override;
    bool isPolygon() const override;

    // ---- toolkit ----
    QRectF boundingRect() const override;
    bool contains(const QPointF &point) const override;
    bool collidesWithItem(const QGraphicsItem *other, Qt::ItemSelectionMode mode) const override;
    bool collidesWithPath(const QPainterPath &path, Qt::ItemSelectionMode mode) const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Outline updates of groups that a running macro asks for wait for its end, so that a
    // group of many members is rebuilt once instead of once per member.
    static void updateShapeLater(VeItemGroup *group);
    static void updatePendingShapes();

private:
    // Replaces the item's transform by the affine part of t less its translation to the
    // item's new position, so that the item looks as before.
    static void placeItem(VeItem *item, QTransform t, const QPointF &position);
    // Whether any member answers true.
    bool anyMember(bool (VeItem::*query)() const) const;
    // Every scene item whose parent is the given item (the top level for null).
    void setSiblingsSelectable(const QGraphicsItem *parent, bool selectable) const;

    void saveConnectors(VeXmlStreamWriter &writer) const;
    void loadConnectors(VeXmlStreamReader &reader);

    QRectF m_BoundingRect;
    QPainterPath m_Shape;
    VeConnectors m_Connectors;
};

#endif
