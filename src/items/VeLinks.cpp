#include "items/VeLinks.h"

#include "core/VeGeometry.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/commands/LinkCommand.h"
#include "model/VePage.h"

#include <QGraphicsScene>
#include <QLineF>
#include <QVarLengthArray>

#include <algorithm>
#include <utility>

bool VeLinks::sm_Settling = false;

namespace {

// Line ids by the id of the group they are glued to, most groups having one or two. An entry
// may outlive its line or its link: readers check, and drop what is stale.
using LineIds = QVarLengthArray<int, 2>;

QHash<int, LineIds> &lineIndex()
{
    static QHash<int, LineIds> index;
    return index;
}

// A group read under a key. Its item is looked up at the first link that names the key, once
// for all its links.
struct ReadGroup {
    int id = 0;
    bool looked = false;
    VeItemGroup *group = nullptr;
};

// What a read is waiting for: keys of groups, and lines with links naming keys.
QHash<int, ReadGroup> &readKeys()
{
    static QHash<int, ReadGroup> keys;
    return keys;
}

VeItemGroup *readGroup(QHash<int, ReadGroup> &keys, int key)
{
    auto it = keys.find(key);
    if (it == keys.end())
        return nullptr;
    if (!it->looked) {
        it->group = dynamic_cast<VeItemGroup *>(VeItem::sm_Items.value(it->id, nullptr));
        it->looked = true;
    }
    return it->group;
}

// Lines read with links that the index does not hold yet: it takes them when it is first
// asked, so that opening a drawing does not build it.
QVector<int> &unindexed()
{
    static QVector<int> ids;
    return ids;
}

// One entry per link in the order read, so that the links of a line lie side by side and
// the lines are resolved in the order of the drawing, without a block of memory per line.
struct ReadLink {
    int lineId;
    VeLineLink link;
};

QVector<ReadLink> &readLinks()
{
    static QVector<ReadLink> links;
    return links;
}

bool isOpenLine(const VeItemPolygon *line)
{
    return line && !line->path().isClosed() && line->path().elementCount() >= 2;
}

// The group stands in the line's scene and has the point.
bool reaches(const VeItemPolygon *line, const VeItemGroup *group, int connector)
{
    return group && line && group->scene() && group->scene() == line->scene() && connector >= 0
        && connector < group->connectors().size();
}

int endIndex(const VePainterPath &path, int end)
{
    return end == VeLineLink::Start ? 0 : path.elementCount() - 1;
}

bool sameSpot(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) <= VeLinks::TOLERANCE && qAbs(a.y() - b.y()) <= VeLinks::TOLERANCE;
}

const VeLineLink *linkOf(const VeLineLinks &links, int end)
{
    for (const VeLineLink &link : links) {
        if (link.end == end)
            return &link;
    }
    return nullptr;
}

// The path with a node put in after the start or before the finish.
VePainterPath withBend(const VePainterPath &path, int end, const QPointF &bend)
{
    VePainterPath result;
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        if (end == VeLineLink::Finish && i == n - 1)
            result.lineTo(bend);
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement) {
            result.moveTo(path.positionAt(i), path.nodeFlags(i));
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < n) {
            result.cubicTo(path.positionAt(i), path.positionAt(i + 1), path.positionAt(i + 2), path.nodeFlags(i + 2));
            i += 2;
        } else {
            result.lineTo(path.positionAt(i), path.nodeFlags(i));
        }
        if (end == VeLineLink::Start && i == 0)
            result.lineTo(bend);
    }
    return result;
}

bool isAcross(const QPointF &direction, bool horizontal)
{
    return qAbs(horizontal ? direction.x() : direction.y()) < 1e-9;
}

// Moves one end of the path to the scene point. A control point at the end moves with it;
// a straight segment that was horizontal or vertical stays so by moving its other node along,
// unless that node is the other end and glued itself. When the point now leaves across such a
// segment, as after a quarter turn, a bend takes the line out along the point's direction.
void moveEnd(const VeItemPolygon *line, VePainterPath &path, const VeLineLinks &links, int end, const QPointF &target,
             const QPointF &direction)
{
    const int n = path.elementCount();
    const int i = endIndex(path, end);
    const int j = end == VeLineLink::Start ? 1 : n - 2;
    const QPointF oldEnd = line->mapToScene(path.positionAt(i));
    const QPointF newEnd = line->mapFromScene(target);
    const QPointF delta = newEnd - path.positionAt(i);
    const bool curve = end == VeLineLink::Start ? path.elementAt(1).type == QPainterPath::CurveToElement
                                                : path.elementAt(i).type == QPainterPath::CurveToDataElement;
    path.setPositionAt(i, newEnd, false);
    if (curve) {
        path.setPositionAt(j, path.positionAt(j) + delta, false);
        return;
    }
    if (path.elementAt(j).type == QPainterPath::MoveToElement)
        return;
    const QPointF oldNext = line->mapToScene(path.positionAt(j));
    const bool horizontal = qAbs(oldEnd.y() - oldNext.y()) <= VeLinks::TOLERANCE;
    const bool vertical = qAbs(oldEnd.x() - oldNext.x()) <= VeLinks::TOLERANCE;
    if (horizontal == vertical)
        return;
    if (isAcross(direction, horizontal)) {
        const QPointF bend = horizontal ? QPointF(target.x(), oldNext.y()) : QPointF(oldNext.x(), target.y());
        path = withBend(path, end, line->mapFromScene(bend));
        return;
    }
    const bool otherEnd = j == 0 || j == n - 1;
    if (otherEnd && linkOf(links, 1 - end))
        return;
    const QPointF next = horizontal ? QPointF(oldNext.x(), target.y()) : QPointF(target.x(), oldNext.y());
    path.setPositionAt(j, line->mapFromScene(next), false);
}

} // namespace

// ---- the index ----

void VeLinks::indexLinks(int lineId, const VeLineLinks &before, const VeLineLinks &after)
{
    QHash<int, LineIds> &index = lineIndex();
    for (const VeLineLink &link : before) {
        if (linkOf(after, link.end) && linkOf(after, link.end)->groupId == link.groupId)
            continue;
        auto it = index.find(link.groupId);
        if (it == index.end())
            continue;
        LineIds &lines = it.value();
        lines.erase(std::remove(lines.begin(), lines.end(), lineId), lines.end());
        if (lines.isEmpty())
            index.erase(it);
    }
    for (const VeLineLink &link : after) {
        LineIds &lines = index[link.groupId];
        if (!lines.contains(lineId))
            lines.append(lineId);
    }
}

void VeLinks::indexLater(int lineId)
{
    QVector<int> &ids = unindexed();
    // Drawings closed before the index was asked leave their lines behind: now and then they
    // are dropped, so that the list stays within twice what is still open.
    static int limit = 4096;
    if (ids.size() >= limit) {
        ids.erase(std::remove_if(ids.begin(), ids.end(), [](int id) { return !VeItem::sm_Items.contains(id); }),
                  ids.end());
        limit = qMax(4096, 2 * ids.size());
    }
    ids.append(lineId);
}

void VeLinks::indexRead()
{
    if (unindexed().isEmpty())
        return;
    const QVector<int> ids = std::exchange(unindexed(), QVector<int>());
    for (int id : ids) {
        // A line gone meanwhile is passed over; one that took its id over indexes its own links.
        if (auto *line = dynamic_cast<VeItemPolygon *>(VeItem::sm_Items.value(id, nullptr)))
            indexLinks(id, VeLineLinks(), line->links());
    }
}

QVector<VeItemPolygon *> VeLinks::linkedLines(const VeItemGroup *group)
{
    QVector<VeItemPolygon *> lines;
    if (!group)
        return lines;
    indexRead();
    QHash<int, LineIds> &index = lineIndex();
    auto it = index.find(group->id());
    if (it == index.end())
        return lines;
    LineIds &ids = it.value();
    for (int k = 0; k < ids.size();) {
        auto *line = dynamic_cast<VeItemPolygon *>(VeItem::sm_Items.value(ids.at(k), nullptr));
        const bool linked = line && std::any_of(line->links().cbegin(), line->links().cend(),
                                                [group](const VeLineLink &l) { return l.groupId == group->id(); });
        if (!linked) {
            ids.remove(k);
            continue;
        }
        lines.append(line);
        ++k;
    }
    if (ids.isEmpty())
        index.erase(it);
    return lines;
}

VeItemGroup *VeLinks::liveGroup(const VeItemPolygon *line, const VeLineLink &link)
{
    auto *group = dynamic_cast<VeItemGroup *>(VeItem::sm_Items.value(link.groupId, nullptr));
    return reaches(line, group, link.connector) ? group : nullptr;
}

VeLinks::Hit VeLinks::nearest(const QGraphicsScene *scene, const QPointF &point, double radius,
                              const QGraphicsItem *skip)
{
    Hit best;
    double distance = radius;
    const QRectF rect(point.x() - radius, point.y() - radius, 2 * radius, 2 * radius);
    for (const Hit &hit : within(scene, rect)) {
        // A line never takes a point of its own symbol, nor a symbol a point of its own.
        if (skip && (hit.group == skip || skip->isAncestorOf(hit.group) || hit.group->isAncestorOf(skip)))
            continue;
        const double d = QLineF(point, hit.point).length();
        if (d <= distance) {
            distance = d;
            best = hit;
        }
    }
    return best;
}

QVector<VeLinks::Hit> VeLinks::within(const QGraphicsScene *scene, const QRectF &rect)
{
    QVector<Hit> hits;
    if (!scene)
        return hits;
    // The index hands over the members under the rectangle; their groups carry the points.
    QSet<const QGraphicsItem *> seen;
    const QList<QGraphicsItem *> items = scene->items(rect, Qt::IntersectsItemBoundingRect);
    for (QGraphicsItem *item : items) {
        for (QGraphicsItem *i = item; i && !seen.contains(i); i = i->parentItem()) {
            seen.insert(i);
            auto *group = i->type() == VeItem::TypeGroup ? static_cast<VeItemGroup *>(i) : nullptr;
            if (!group || group->connectors().isEmpty() || !group->isVisible())
                continue;
            for (int c = 0; c < group->connectors().size(); ++c) {
                const QPointF p = group->connectorScenePos(c);
                if (rect.contains(p))
                    hits.append({group, c, p});
            }
        }
    }
    return hits;
}

// ---- gestures ----

namespace {

// The paths of the lines that follow a drag, as they were before it.
QHash<int, VePainterPath> &followed()
{
    static QHash<int, VePainterPath> paths;
    return paths;
}

} // namespace

void VeLinks::follow(const QList<VeItem *> &moving)
{
    QSet<int> ids;
    for (const VeItem *item : moving)
        ids.insert(item->id());
    QHash<int, VePainterPath> &paths = followed();
    if (paths.isEmpty()) {
        QVector<VeItemPolygon *> lines;
        QSet<int> seen;
        for (const VeItem *item : moving)
            collectLines(item, lines, seen, false);
        for (VeItemPolygon *line : qAsConst(lines)) {
            if (!movedWith(line, ids))
                paths.insert(line->id(), line->path());
        }
        if (paths.isEmpty())
            return;
    }
    for (auto it = paths.cbegin(); it != paths.cend(); ++it) {
        auto *line = dynamic_cast<VeItemPolygon *>(VeItem::sm_Items.value(it.key(), nullptr));
        if (!line)
            continue;
        line->setPath(it.value());
        VePainterPath path;
        VeLineLinks links;
        if (settleLine(line, ids, path, links))
            line->setPath(path);
    }
}

void VeLinks::endFollow()
{
    const QHash<int, VePainterPath> paths = std::exchange(followed(), QHash<int, VePainterPath>());
    for (auto it = paths.cbegin(); it != paths.cend(); ++it) {
        if (auto *line = dynamic_cast<VeItemPolygon *>(VeItem::sm_Items.value(it.key(), nullptr)))
            line->setPath(it.value());
    }
}

QSet<int> &VeLinks::pending()
{
    static QSet<int> ids;
    return ids;
}

void VeLinks::noteChanged(int itemId)
{
    if (!sm_Settling)
        pending().insert(itemId);
}

void VeLinks::collectLines(const QGraphicsItem *item, QVector<VeItemPolygon *> &lines, QSet<int> &seen, bool noted)
{
    const auto add = [&lines, &seen](VeItemPolygon *line) {
        if (!seen.contains(line->id())) {
            seen.insert(line->id());
            lines.append(line);
        }
    };
    if (item->type() == VeItem::TypePolygon) {
        auto *line = static_cast<VeItemPolygon *>(const_cast<QGraphicsItem *>(item));
        // A member line of a moved group only keeps its links; a line moved itself may take new ones.
        if (!line->links().isEmpty() || (noted && isOpenLine(line)))
            add(line);
        return;
    }
    if (item->type() != VeItem::TypeGroup)
        return;
    const auto *group = static_cast<const VeItemGroup *>(item);
    if (!group->connectors().isEmpty()) {
        for (VeItemPolygon *line : linkedLines(group))
            add(line);
    }
    for (const QGraphicsItem *member : group->childItems())
        collectLines(member, lines, seen, false);
}

bool VeLinks::movedWith(const QGraphicsItem *item, const QSet<int> &moved)
{
    for (const QGraphicsItem *i = item; i; i = i->parentItem()) {
        const VeItem *v = dynamic_cast<const VeItem *>(i);
        if (v && moved.contains(v->id()))
            return true;
    }
    return false;
}

bool VeLinks::settleLine(VeItemPolygon *line, const QSet<int> &moved, VePainterPath &path, VeLineLinks &links)
{
    path = line->path();
    links = line->links();
    if (!isOpenLine(line)) {
        links.clear();
        return !line->links().isEmpty();
    }
    const bool lineMoved = movedWith(line, moved);
    bool changed = false;
    QPointF targets[2];
    QPointF directions[2];
    bool follows[2] = {false, false};
    for (int k = links.size() - 1; k >= 0; --k) {
        const VeLineLink &link = links.at(k);
        VeItemGroup *group = liveGroup(line, link);
        const QPointF end = line->mapToScene(path.positionAt(endIndex(path, link.end)));
        const QPointF point = group ? group->connectorScenePos(link.connector) : QPointF();
        if (group && sameSpot(end, point))
            continue;
        if (group && movedWith(group, moved)) {
            follows[link.end] = true;
            targets[link.end] = point;
            directions[link.end] = group->connectors().at(link.connector).mapped(group->sceneTransform()).direction();
            continue;
        }
        // Its symbol is gone, or the end was dragged away from it.
        links.remove(k);
        changed = true;
    }
    const int first = endIndex(path, VeLineLink::Start);
    const int last = endIndex(path, VeLineLink::Finish);
    const QPointF delta0 = targets[0] - line->mapToScene(path.positionAt(first));
    const QPointF delta1 = targets[1] - line->mapToScene(path.positionAt(last));
    if (follows[0] && follows[1] && sameSpot(delta0, delta1)) {
        // Both symbols moved alike: the line moves whole.
        const QPointF origin = line->mapFromScene(QPointF(0, 0));
        const QPointF shift = line->mapFromScene(delta0) - origin;
        for (int i = 0; i < path.elementCount(); ++i)
            path.setPositionAt(i, path.positionAt(i) + shift, false);
        changed = true;
    } else {
        for (int end = 0; end < 2; ++end) {
            if (follows[end]) {
                moveEnd(line, path, links, end, targets[end], directions[end]);
                changed = true;
            }
        }
    }
    if (lineMoved) {
        // An end dragged or drawn onto a connection point takes it.
        for (int end = 0; end < 2; ++end) {
            if (linkOf(links, end))
                continue;
            const QPointF p = line->mapToScene(path.positionAt(endIndex(path, end)));
            const Hit hit = nearest(line->scene(), p, TOLERANCE, line);
            if (hit.isValid()) {
                links.append({end, hit.group->id(), hit.connector});
                changed = true;
            }
        }
    }
    return changed;
}

void VeLinks::settle()
{
    endFollow();
    if (sm_Settling || pending().isEmpty())
        return;
    const QSet<int> moved = std::exchange(pending(), QSet<int>());
    QVector<VeItemPolygon *> lines;
    QSet<int> seen;
    for (int id : moved) {
        const VeItem *item = VeItem::sm_Items.value(id, nullptr);
        if (item && item->scene())
            collectLines(item, lines, seen, true);
    }
    // In id order, so that repeated moves of one gesture merge change by change.
    std::sort(lines.begin(), lines.end(), [](const VeItem *a, const VeItem *b) { return a->id() < b->id(); });
    QVector<LinkCommand::Change> changes;
    for (VeItemPolygon *line : qAsConst(lines)) {
        LinkCommand::Change change;
        change.line = line;
        if (settleLine(line, moved, change.path, change.links))
            changes.append(change);
    }
    // Symbols set into a line; a line already following something is left whole.
    QVector<VeItemPolygon *> tails;
    for (int id : moved) {
        Cut cut;
        auto *group = dynamic_cast<VeItemGroup *>(VeItem::sm_Items.value(id, nullptr));
        if (!group || !group->scene() || !findCut(group, cut) || seen.contains(cut.line->id())
            || movedWith(cut.line, moved))
            continue;
        seen.insert(cut.line->id());
        LinkCommand::Change change;
        change.line = cut.line;
        VePainterPath tail;
        VeLineLinks tailLinks;
        cutLine(cut, change.path, change.links, tail, tailLinks);
        changes.append(change);
        tails.append(tailLine(cut.line, tail, tailLinks));
    }
    if (changes.isEmpty())
        return;
    sm_Settling = true;
    VeItemPolygon *first = changes.first().line;
    first->pushCommand(new LinkCommand(first->page(), changes));
    for (VeItemPolygon *tail : qAsConst(tails))
        tail->createCommand();
    sm_Settling = false;
}

void VeLinks::linkEnds(VeItemPolygon *line)
{
    if (!isOpenLine(line))
        return;
    VeLineLinks links;
    const VePainterPath &path = line->path();
    for (int end = 0; end < 2; ++end) {
        const QPointF p = line->mapToScene(path.positionAt(endIndex(path, end)));
        const Hit hit = nearest(line->scene(), p, TOLERANCE, line);
        if (hit.isValid())
            links.append({end, hit.group->id(), hit.connector});
    }
    line->setLinks(links);
}

// ---- reading ----

void VeLinks::noteReadGroup(int key, int groupId)
{
    readKeys().insert(key, {groupId, false, nullptr});
}

void VeLinks::noteReadLinks(int lineId, const ReadLinks &keyedLinks)
{
    QVector<ReadLink> &read = readLinks();
    // A line's elements are read one after the other: an earlier links element is at the end.
    while (!read.isEmpty() && read.constLast().lineId == lineId)
        read.removeLast();
    for (const VeLineLink &link : keyedLinks)
        read.append({lineId, link});
}

int VeLinks::resolveRead()
{
    QHash<int, ReadGroup> keys = std::exchange(readKeys(), QHash<int, ReadGroup>());
    const QVector<ReadLink> read = std::exchange(readLinks(), QVector<ReadLink>());
    int dropped = 0;
    for (int first = 0, next = 0; first < read.size(); first = next) {
        const int lineId = read.at(first).lineId;
        while (next < read.size() && read.at(next).lineId == lineId)
            ++next;
        auto *line = dynamic_cast<VeItemPolygon *>(VeItem::sm_Items.value(lineId, nullptr));
        if (!line)
            continue;
        const bool open = isOpenLine(line);
        VeLineLinks links;
        links.reserve(next - first);
        for (int k = first; k < next; ++k) {
            const VeLineLink &link = read.at(k).link;
            VeItemGroup *group = readGroup(keys, link.groupId);
            if (group && open && !linkOf(links, link.end)
                && (link.end == VeLineLink::Start || link.end == VeLineLink::Finish)
                && reaches(line, group, link.connector)) {
                links.append({link.end, group->id(), link.connector});
            } else {
                ++dropped;
            }
        }
        line->setReadLinks(links);
    }
    return dropped;
}
