/*
 * Holds several items as one: they are its child items in the toolkit, and styles, hit tests and
 * commands are passed on to them. The group itself keeps a hull of their outlines and a bounding
 * rectangle, which do not follow a changed member until updateShape runs. A nested group's hull
 * feeds the one around it, so rebuilding goes from the inside out, as in closeGroup and
 * updatePendingShapes. Items join and leave without moving on the page, because their transform is
 * taken before the parent changes and set again by placeItem.
 */
#include "items/VeItemGroup.h"

#include "core/VeGeometry.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"
#include "items/commands/GroupCreateCommand.h"
#include "items/commands/MakeGroupCommand.h"
#include "items/commands/UpdateShapeFirstCommand.h"
#include "items/commands/UpdateShapeLastCommand.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayer.h"
#include "model/VePage.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Ids of groups whose outline waits for the end of the running macro.
QSet<int> &pendingShapes()
{
    // Ids are kept, not pointers: a group deleted before the macro ends is then simply not found.
    static QSet<int> ids;
    return ids;
}

int depthOf(const QGraphicsItem *item)
{
    int depth = 0;
    for (const QGraphicsItem *i = item->parentItem(); i; i = i->parentItem())
        ++depth;
    return depth;
}

// Runs the query over the members and combines the answers of those that have the attribute.
template <class Value>
Value combined(const QList<VeItem *> &members, bool (VeItem::*has)() const, Value (VeItem::*get)() const)
{
    Value result;
    bool first = true;
    for (const VeItem *member : members) {
        if (!(member->*has)())
            continue;
        // The first answer replaces the default value, which would otherwise be combined in as if
        // a member had it. With no member to ask, the default is returned.
        if (first)
            result = (member->*get)();
        else
            result.combine((member->*get)());
        first = false;
    }
    return result;
}

} // namespace

VeItemGroup::VeItemGroup(int id)
    : VeItem(id)
{
    m_Kind = TypeGroup;
}

VeItemGroup::VeItemGroup(VeXmlStreamReader &reader)
    : VeItemGroup(0)
{
    load(reader);
    // The hull is not stored in the file, so it is built once load has read the members.
    updateShape();
}

// ---- members ----

void VeItemGroup::placeItem(VeItem *item, QTransform t, const QPointF &position)
{
    // t maps the item into its new parent, position included. setPos adds the position again after
    // the transform, so it is taken off here on the parent's side: if the item's origin falls on
    // (30, 40), that becomes the position and the transform leaves the origin at (0, 0).
    if (!position.isNull())
        t *= QTransform::fromTranslate(-position.x(), -position.y());
    // Cancels the toolkit's own rotation and scale, which this program leaves at 0 and 1.
    const QPointF o = item->transformOriginPoint();
    t.translate(o.x(), o.y());
    t.rotate(-item->rotation());
    t.scale(1 / item->scale(), 1 / item->scale());
    t.translate(-o.x(), -o.y());
    item->setPos(position);
    item->setTransform(QTransform(t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()));
}

void VeItemGroup::addToGroup(VeItem *item, bool selectable)
{
    if (!item || item == this)
        return;
    // Transform, position and the list of children have to be taken before setParentItem:
    // afterwards the first two would describe the new parentage, and the list would contain the
    // item itself. The outline is not rebuilt here; that is left to the caller.
    const QTransform t = item->itemTransform(this);
    const QPointF position = mapFromItem(item, QPointF(0, 0));
    const QList<QGraphicsItem *> before = childItems();
    item->setParentItem(this);
    // The new member lies on the topmost one by insertion order; a group made in one go
    // thus shares one z value.
    item->setLayerZValue(before.isEmpty() ? 0.0 : before.last()->zValue());
    item->setFlag(QGraphicsItem::ItemIsSelectable, selectable);
    placeItem(item, t, position);
}

void VeItemGroup::addToGroup(const QList<VeItem *> &items)
{
    const QList<QGraphicsItem *> before = childItems();
    const double z = before.isEmpty() ? 0.0 : before.last()->zValue();
    for (VeItem *item : items) {
        if (!item || item == this)
            continue;
        // As addToGroup(item, false), with the topmost member's z value taken once: the
        // stacking order is sorted again only after the last member joined.
        const QTransform t = item->itemTransform(this);
        const QPointF position = mapFromItem(item, QPointF(0, 0));
        item->setParentItem(this);
        item->setLayerZValue(z);
        item->setFlag(QGraphicsItem::ItemIsSelectable, false);
        placeItem(item, t, position);
    }
    if (sm_ViewEdit)
        prepareGeometryChange();
    // Runs once for the whole list, when the members have their final places.
    updateShape();
    setSelected(true);
}

void VeItemGroup::removeFromGroup(VeItem *member)
{
    if (!member || member->parentItem() != this)
        return;
    QGraphicsItem *parent = parentItem();
    // The member moves up one level, to the group around this one or to the top level, and keeps
    // its place on the page. As in addToGroup, the transform is read before the parent changes.
    // This group's outline is not rebuilt.
    const QTransform t = parent ? member->itemTransform(parent) : member->sceneTransform();
    const QPointF position = parent ? member->mapToItem(parent, QPointF(0, 0)) : member->mapToScene(QPointF(0, 0));
    const VeLayer *shownOn = layer();
    const int layerIndex = shownOn ? shownOn->index() : topLevelLayerIndex();
    member->setParentItem(parent);
    member->setFlag(QGraphicsItem::ItemIsSelectable, true);
    placeItem(member, t, position);
    if (parent)
        return;
    // Back at the top level its z value must name its layer again. A member that never lay
    // on a layer of its own (read with its group) stays on the layer it was shown on.
    if (member->layerIndex() < 0)
        member->setLayer(layerIndex);
    else
        member->updateLayer();
}

void VeItemGroup::removeAll(bool select)
{
    if (!sm_ViewEdit)
        return;
    // groupItems returns a list of its own, so members can leave during the loop. They have to go
    // first, because the toolkit deletes an item's children along with it.
    for (VeItem *member : groupItems()) {
        removeFromGroup(member);
        member->setSelected(select);
    }
    VeItemGroup *parent = nullptr;
    // When viewEditDeleteItem returns false the group deletes itself, so callers must not touch it
    // after this call.
    if (!viewEditDeleteItem(this, page(), &parent))
        delete this;
}

void VeItemGroup::setSiblingsSelectable(const QGraphicsItem *parent, bool selectable) const
{
    const VePage *p = page();
    if (!p)
        return;
    if (parent) {
        for (QGraphicsItem *item : parent->childItems())
            item->setFlag(QGraphicsItem::ItemIsSelectable, selectable);
        return;
    }
    for (QGraphicsItem *item : p->topLevelGraphicsItems(Qt::AscendingOrder))
        item->setFlag(QGraphicsItem::ItemIsSelectable, selectable);
}

VeItem *VeItemGroup::openGroup()
{
    // Selection is switched off for the whole scene and then on for the direct members, which
    // keeps it inside the open group. Members of a nested group stay unselectable until that group
    // is opened in turn.
    if (const VePage *p = page()) {
        for (QGraphicsItem *item : p->scene()->items())
            item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    }
    const QList<VeItem *> members = groupItems();
    for (VeItem *member : members)
        member->setFlag(QGraphicsItem::ItemIsSelectable, true);
    return members.isEmpty() ? nullptr : members.first();
}

VeItemGroup *VeItemGroup::closeGroup()
{
    for (QGraphicsItem *member : childItems())
        member->setFlag(QGraphicsItem::ItemIsSelectable, false);
    VeItemGroup *parent = parentGroup();
    setSiblingsSelectable(parent, true);
    updateShape();
    snapOrigin(QPointF(0, 0), true);
    // Each outer outline is made from the ones inside it, so the loop climbs outward after this
    // group's own update. Returning the parent lets a caller go on closing, as testDeleteGroup
    // does.
    for (VeItemGroup *g = parent; g; g = g->parentGroup()) {
        g->updateShape();
        g->snapOrigin(QPointF(0, 0), true);
    }
    return parent;
}

VeItemGroup *VeItemGroup::testDeleteGroup(const QList<VeItem *> &items)
{
    const QList<VeItem *> members = groupItems();
    if (items.size() < members.size())
        return nullptr;
    const QSet<VeItem *> listed(items.begin(), items.end());
    for (VeItem *member : members) {
        if (!listed.contains(member))
            return nullptr;
    }
    VeItemGroup *result = this;
    VeItemGroup *open = closeGroup();
    // Climbs while the surrounding group would be left without children. If this group is the only
    // child of its parent, and that parent has a sibling in the next group out, the parent is
    // returned and the next group out stays open.
    while (open && open->childItems().size() == 1) {
        result = open;
        open = open->closeGroup();
    }
    return result;
}

QList<VeItem *> VeItemGroup::groupItems() const
{
    QList<VeItem *> members;
    for (QGraphicsItem *child : childItems()) {
        if (VeItem *item = dynamic_cast<VeItem *>(child))
            members.append(item);
    }
    return members;
}

void VeItemGroup::updatePos()
{
    const QPointF q = transformRect().topLeft();
    const QPointF position = mapToParent(q);
    QTransform t = transform();
    t.translate(-q.x(), -q.y());
    prepareGeometryChange();
    setPos(position);
    setTransform(t);
}

void VeItemGroup::updateGeometry()
{
    // updatePos reads the rectangle of the outline, so the outline comes first.
    updateShape();
    updatePos();
}

void VeItemGroup::makeGroupCommand()
{
    pushCommand(new MakeGroupCommand(false, this));
}

void VeItemGroup::releaseGroupCommand()
{
    pushCommand(new MakeGroupCommand(true, this));
}

// ---- item interface ----

VeItem *VeItemGroup::clone(VeItemGroup *group) const
{
    auto *copy = new VeItemGroup(0);
    copy->initClone(this, group);
    // Members join the copy through the argument of clone. The outline is then copied instead of
    // computed, as the cloned members have the same shapes.
    for (const VeItem *member : groupItems())
        member->clone(copy);
    copy->m_BoundingRect = m_BoundingRect;
    copy->m_Shape = m_Shape;
    copy->m_Connectors = m_Connectors;
    return copy;
}

void VeItemGroup::saveProps(VeXmlStreamWriter &writer) const
{
    VeItem::saveProps(writer);
    writer.writeStartToken(VeXmlTokens::Childs);
    for (const VeItem *member : groupItems())
        member->save(writer);
    writer.writeEndToken();
    saveConnectors(writer);
}

bool VeItemGroup::loadProps(VeXmlStreamReader &reader)
{
    if (reader.token() == VeXmlTokens::Connectors) {
        loadConnectors(reader);
        return true;
    }
    if (reader.token() != VeXmlTokens::Childs)
        return VeItem::loadProps(reader);
    VePage::loadItems(reader, nullptr, this, 0.0, nullptr, nullptr);
    return true;
}

QString VeItemGroup::typeName() const
{
    return QStringLiteral("group");
}

QString VeItemGroup::typeInfo() const
{
    return QCoreApplication::translate("QObject", "Gruppe");
}

bool VeItemGroup::isValid() const
{
    return !childItems().isEmpty();
}

void VeItemGroup::initPage()
{
    for (VeItem *member : groupItems())
        member->initPage();
}

void VeItemGroup::donePage()
{
    for (VeItem *member : groupItems())
        member->donePage();
}

void VeItemGroup::penCommand(const VePen &pen)
{
    // Members without a pen keep none.
    for (VeItem *member : groupItems()) {
        if (member->hasPen())
            member->penCommand(pen);
    }
}

void VeItemGroup::brushCommand(const VeBrush &brush)
{
    for (VeItem *member : groupItems()) {
        if (member->hasBrush())
            member->brushCommand(brush);
    }
}

void VeItemGroup::fontCommand(const VeFont &font)
{
    // Text sizes change the outline: the pair rebuilds it after redo and after undo.
    pushCommand(new UpdateShapeFirstCommand(this));
    for (VeItem *member : groupItems()) {
        if (member->hasFont())
            member->fontCommand(font);
    }
    pushCommand(new UpdateShapeLastCommand(this));
}

namespace {

// The members' commands become children of one composite, which runs them in order on redo
// and backwards on undo.
template <class Build>
void pushComposite(const VeItemGroup *group, Build build)
{
    auto *composite = new VeCommand(group->page());
    // Saved because a member can be a group itself: its own composite sets the pointer while the
    // outer one is still being filled, and filling must then go on with the outer one.
    VeCommand *const previous = VeCommand::sm_UndoParent;
    VeCommand::sm_UndoParent = composite;
    build();
    // Put back before the push; otherwise the composite would stand as its own parent at that
    // moment.
    VeCommand::sm_UndoParent = previous;
    group->pushCommand(composite);
}

} // namespace

void VeItemGroup::deleteCommand()
{
    pushComposite(this, [this]() {
        // Topmost first: undo re-creates the members bottom first, and members of equal z
        // value stack in the order they come back.
        const QList<VeItem *> members = groupItems();
        for (auto it = members.crbegin(); it != members.crend(); ++it)
            (*it)->deleteCommand();
        // Comes last so that undo, running backwards, brings the group back before the members
        // that belong in it. createCommand makes the group first for the same reason.
        new GroupCreateCommand(true, this);
    });
}

void VeItemGroup::createCommand()
{
    pushComposite(this, [this]() {
        new GroupCreateCommand(false, this);
        for (VeItem *member : groupItems())
            member->createCommand();
    });
}

QRectF VeItemGroup::transformRect() const
{
    return m_Shape.boundingRect();
}

QPainterPath VeItemGroup::transformShape() const
{
    return m_Shape;
}

void VeItemGroup::updateShape()
{
    prepareGeometryChange();
    QPolygonF points;
    for (const VeItem *member : groupItems()) {
        // For a member that is a group this is its stored hull, which therefore has to be current.
        // Curves are flattened to polygons, and the points of the members go into one pool, from
        // which a single hull is made.
        const QPainterPath outline = member->mapToParent(member->transformShape());
        for (const QPolygonF &polygon : outline.toSubpathPolygons())
            points += polygon;
    }
    // addPolygon appends, so the old outline is cleared first; a group without members is left
    // with an empty one.
    m_Shape = QPainterPath();
    if (!points.isEmpty())
        m_Shape.addPolygon(chainHull2D(points, true));
    m_BoundingRect = m_Shape.boundingRect();
    adjustBoundingRect(m_BoundingRect, 0);
}

QPolygonF VeItemGroup::originPoints(bool extraOnly) const
{
    QPolygonF points = VeItem::originPoints(extraOnly);
    // Members are asked for their extra points only, whatever extraOnly says here: an ellipse then
    // adds its centre and outline points, but not those of its rectangle.
    for (const VeItem *member : groupItems())
        points += member->originPoints(true);
    return points;
}

// ---- combined style ----

VePen VeItemGroup::pen() const
{
    return combined<VePen>(groupItems(), &VeItem::hasPen, &VeItem::pen);
}

void VeItemGroup::setPen(const VePen &pen)
{
    for (VeItem *member : groupItems())
        member->setPen(pen);
}

VeBrush VeItemGroup::brush() const
{
    return combined<VeBrush>(groupItems(), &VeItem::hasBrush, &VeItem::brush);
}

void VeItemGroup::setBrush(const VeBrush &brush)
{
    for (VeItem *member : groupItems())
        member->setBrush(brush);
}

VeFont VeItemGroup::font() const
{
    return combined<VeFont>(groupItems(), &VeItem::hasFont, &VeItem::font);
}

void VeItemGroup::setFont(const VeFont &font)
{
    prepareGeometryChange();
    for (VeItem *member : groupItems())
        member->setFont(font);
    updateShape();
}

bool VeItemGroup::anyMember(bool (VeItem::*query)() const) const
{
    for (const VeItem *member : groupItems()) {
        if ((member->*query)())
            return true;
    }
    return false;
}

bool VeItemGroup::hasPen() const
{
    return anyMember(&VeItem::hasPen);
}

bool VeItemGroup::canHavePen() const
{
    return anyMember(&VeItem::canHavePen);
}

bool VeItemGroup::hasBrush() const
{
    return anyMember(&VeItem::hasBrush);
}

bool VeItemGroup::canHaveBrush() const
{
    return anyMember(&VeItem::canHaveBrush);
}

bool VeItemGroup::hasFont() const
{
    return anyMember(&VeItem::hasFont);
}

bool VeItemGroup::canHaveFont() const
{
    return anyMember(&VeItem::canHaveFont);
}

bool VeItemGroup::isPolygon() const
{
    const QList<VeItem *> members = groupItems();
    if (members.isEmpty())
        return true;
    // The result is false only if there are members and none of them is a polygon. An open arc
    // beside a pie gives true, in either order.
    const bool first = members.first()->isPolygon();
    for (const VeItem *member : members) {
        if (member->isPolygon() != first)
            return true;
    }
    return first;
}

// ---- toolkit ----

QRectF VeItemGroup::boundingRect() const
{
    return m_BoundingRect;
}

bool VeItemGroup::contains(const QPointF &point) const
{
    // While snapping, the whole rectangle counts, compared in scene coordinates, where a rotated
    // group's rectangle grows to the upright one around it. Otherwise a point in a gap between the
    // members is outside the group.
    if (viewFlags() & Ve::FlagSnapQuery)
        return sceneTransform().mapRect(m_BoundingRect).contains(mapToScene(point));
    for (const VeItem *member : groupItems()) {
        if (member->contains(member->mapFromParent(point)))
            return true;
    }
    return false;
}

bool VeItemGroup::collidesWithItem(const QGraphicsItem *other, Qt::ItemSelectionMode mode) const
{
    for (const VeItem *member : groupItems()) {
        if (member->collidesWithItem(other, mode))
            return true;
    }
    return false;
}

bool VeItemGroup::collidesWithPath(const QPainterPath &path, Qt::ItemSelectionMode mode) const
{
    for (const VeItem *member : groupItems()) {
        if (member->collidesWithPath(member->mapFromParent(path), mode))
            return true;
    }
    return false;
}

void VeItemGroup::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    // The members paint themselves; the group adds its frame, dimming and library label.
    initPaint(painter, option);
    donePaint(painter);
}

// ---- outline updates at the end of a macro ----

void VeItemGroup::updateShapeLater(VeItemGroup *group)
{
    // The ids form a set, so many requests for one group during a macro cost a single rebuild.
    if (group)
        pendingShapes().insert(group->id());
}

void VeItemGroup::updatePendingShapes()
{
    QSet<int> &ids = pendingShapes();
    if (ids.isEmpty())
        return;
    // Inner groups first: an outer hull is made of the inner ones.
    std::vector<std::pair<int, VeItemGroup *>> groups;
    for (int id : qAsConst(ids)) {
        // Ids whose item is gone, or is no group, drop out here.
        if (auto *group = dynamic_cast<VeItemGroup *>(sm_Items.value(id, nullptr)))
            groups.emplace_back(depthOf(group), group);
    }
    // Cleared before the rebuilding, so an id added from here on waits for the next call.
    ids.clear();
    std::sort(groups.begin(), groups.end(),
              [](const std::pair<int, VeItemGroup *> &a, const std::pair<int, VeItemGroup *> &b) {
                  // Depths 0, 2 and 1 are worked through as 2, 1, 0. Groups of equal depth cannot
                  // contain each other, so their order does not matter. An outer group that was
                  // not queued itself is not rebuilt.
                  return a.first > b.first;
              });
    for (const auto &entry : groups)
        entry.second->updateShape();
}
