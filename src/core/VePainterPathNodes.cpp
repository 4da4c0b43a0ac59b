/*
 * Tells nodes from controls and builds edited versions of a path: nodes deleted or inserted, paths
 * cut, closed, joined, merged or taken apart. m_Path and m_NodeFlags are indexed alike, and a
 * cubic's flags are taken from its end node, the third of its elements. The edits act where nodes
 * are selected, step by whole segments with isCubicStart, and append moves, lines and cubics to a
 * new path. Apart from revert, which turns the object itself around, the methods leave the object
 * alone and return a copy, a list or a plain answer; an edit that does not apply returns an
 * unchanged copy or an empty list.
 */
#include "core/VePainterPath.h"

#include "core/VeBezier.h"
#include "core/VeGeometry.h"
#include "core/VeUnits.h"

#include <QGraphicsItem>
#include <QPainterPathStroker>
#include <QtMath>

namespace {

// Item mapping of appendNodes and mergePath: through the scene when both items are given.
struct ItemMap
{
    // If either item is null, points pass through unchanged, which suits paths in the same
    // coordinate system.
    const QGraphicsItem *from = nullptr;
    const QGraphicsItem *to = nullptr;

    QPointF operator()(const QPointF &p) const { return from && to ? to->mapFromScene(from->mapToScene(p)) : p; }
};

// Requires the whole triple and an element before it, so callers can read i - 1 to i + 2 without
// range checks. In a path of four elements, 1 is the only index that can pass.
bool cubicStartsAt(const VePainterPath &path, int i)
{
    return i > 0 && i + 2 < path.elementCount() && path.elementAt(i).type == QPainterPath::CurveToElement
        && path.elementAt(i + 1).type == QPainterPath::CurveToDataElement
        && path.elementAt(i + 2).type == QPainterPath::CurveToDataElement;
}

// Keep carries the source's byte over, selection included; Zero writes 0, which drops the
// selection.
enum class CopyFlags { Keep, Zero };

// Copies the elements from..to of `src` onto `dst` as appends: moves, lines and whole cubics
// (taking the end node's byte); stray elements are skipped.
void copyElements(VePainterPath &dst, const VePainterPath &src, int from, int to, CopyFlags copyFlags,
                  const ItemMap &map = ItemMap(), bool skipMoveTo = false)
{
    auto flagsOf = [&](int i) { return copyFlags == CopyFlags::Keep ? src.nodeFlags(i) : char(0); };
    // The upper limit is tested against a cubic's first element, so a cubic that starts at or
    // before `to` is copied whole. With skipMoveTo the moves in the range are dropped, and what
    // follows continues from dst's current end.
    for (int i = qMax(from, 0); i <= to && i < src.elementCount(); ++i) {
        const QPainterPath::Element e = src.elementAt(i);
        if (e.isMoveTo()) {
            if (!skipMoveTo)
                dst.moveTo(map(e), flagsOf(i));
        } else if (e.isLineTo()) {
            if (i > 0)
                dst.lineTo(map(e), flagsOf(i));
        } else if (cubicStartsAt(src, i)) {
            dst.cubicTo(map(src.positionAt(i)), map(src.positionAt(i + 1)), map(src.positionAt(i + 2)),
                        flagsOf(i + 2));
            i += 2;
        }
    }
}

// At least the straight distance and at most about 1.42 times it. It serves the length thresholds
// below, not the geometry.
double manhattan(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) + qAbs(a.y() - b.y());
}

// More points add nothing to the fit of a cubic and would make a huge curve from a file hang.
constexpr int MAX_CUBIC_SAMPLES = 4096;

// The length of a cubic to a small part of its size: an error fixed in scene units is never
// reached on a huge curve, whose splits then go on for seconds.
double curveLength(const QBezier &bezier)
{
    // The control polygon is at least as long as the curve, so it gives the scale for the
    // tolerance: up to a polygon of 10000 the tolerance stays at 0.01, and at 1000000 it is 1.
    const double polygon = QLineF(bezier.pt1(), bezier.pt2()).length() + QLineF(bezier.pt2(), bezier.pt3()).length()
                         + QLineF(bezier.pt3(), bezier.pt4()).length();
    return bezier.length(qMax(0.01, polygon * 1e-6));
}

// Appends points of the cubic s-c1-c2-e, about one per scene unit, ending on e.
void sampleCubic(QPolygonF &points, const QPointF &s, const QPointF &c1, const QPointF &c2, const QPointF &e)
{
    // s itself is not appended; a caller that needs it puts it in first.
    const QBezier bezier = QBezier::fromPoints(s, c1, c2, e);
    const double length = curveLength(bezier);
    // Negated so that a NaN length lands here too. Such curves, infinite ones and very short ones
    // get just their midpoint and end.
    if (!(length > 2.0) || !qIsFinite(length)) {
        points << bezier.pointAt(0.5);
    } else {
        // A length of 10 gives a stride of 1 and nine points at t = 0.1 to 0.9 before the end. A
        // length of 40961 gives a stride of 10 and 4096 points, the limit. The steps are equal in
        // t, not in distance along the curve.
        const double stride = qMax(1.0, (length - 1.0) / MAX_CUBIC_SAMPLES);
        for (int k = 1; k * stride <= length - 1.0; ++k)
            points << bezier.pointAt(k * stride / length);
    }
    points << bezier.pointAt(1.0);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Queries

bool VePainterPath::isNode(int i) const
{
    // A cubic is stored as one CurveTo element and two data elements. The first control is known
    // by its type; of the data elements, the second control is followed by more data and the end
    // node is not.
    const int count = m_Path.elementCount();
    if (i < 0 || i >= count)
        return false;
    const QPainterPath::ElementType type = m_Path.elementAt(i).type;
    if (type == QPainterPath::CurveToElement)
        return false;
    if (type == QPainterPath::CurveToDataElement)
        return i + 1 >= count || m_Path.elementAt(i + 1).type != QPainterPath::CurveToDataElement;
    return true;
}

// An index outside the flags counts as unselected, so callers can ask about i - 1 or a -1 without
// a check.
bool VePainterPath::isSelected(int i) const
{
    return i >= 0 && i < m_NodeFlags.size() && (m_NodeFlags.at(i) & NodeSelected);
}

// Not the plain opposite of isNode: an index outside the path is false for both.
bool VePainterPath::isBezierNode(int i) const
{
    return i >= 0 && i < m_Path.elementCount() && !isNode(i);
}

// The last element of a subpath, known by the move after it or by the path's end. Open paths have
// none.
bool VePainterPath::isCloseNode(int i) const
{
    const int count = m_Path.elementCount();
    if (!m_Closed || i < 0 || i >= count)
        return false;
    return i == count - 1 || m_Path.elementAt(i + 1).isMoveTo();
}

// The counterpart of isCloseNode at the start of a subpath. In a subpath of one element, both are
// true for it.
bool VePainterPath::isOpenNode(int i) const
{
    if (!m_Closed || i < 0 || i >= m_Path.elementCount())
        return false;
    return i == 0 || m_Path.elementAt(i).isMoveTo();
}

// An open path is treated as one run, so its last element is returned even when moves lie between.
// An index outside the path gives 0, which is a valid index as well.
int VePainterPath::searchLastNode(int i) const
{
    const int count = m_Path.elementCount();
    if (i < 0 || i >= count)
        return 0;
    if (!m_Closed)
        return count - 1;
    int j = i;
    while (j < count - 1 && !m_Path.elementAt(j + 1).isMoveTo())
        ++j;
    return j;
}

// Counts the elements, controls included, of the subpath that holds i. In a closed path of a move,
// two lines, a move and a cubic, i = 5 gives start 3, end 6 and a count of 4. On an open path the
// count runs from element 0 to the next move, whichever valid i is given.
int VePainterPath::subPathCount(int i) const
{
    const int count = m_Path.elementCount();
    if (count == 0 || i >= count)
        return 0;
    int start = 0;
    if (m_Closed && i > 0) {
        start = i;
        while (start > 0 && !m_Path.elementAt(start).isMoveTo())
            --start;
    }
    int end = start;
    while (end < count - 1 && !m_Path.elementAt(end + 1).isMoveTo())
        ++end;
    return end - start + 1;
}

bool VePainterPath::testNodeFlags(int i, NodeFlags flags) const
{
    if (i < 0 || i >= m_NodeFlags.size())
        return false;
    // The flags asked for must all be set. With none asked for, an index inside the range passes.
    const char wanted = char(int(flags));
    return (m_NodeFlags.at(i) & wanted) == wanted;
}

QPolygonF VePainterPath::originPoints(const QGraphicsItem &item) const
{
    QPolygonF points;
    for (int i = 0; i < m_Path.elementCount(); ++i) {
        if (isNode(i))
            points << item.mapToScene(QPointF(m_Path.elementAt(i)));
    }
    return points;
}

VePainterPath VePainterPath::mapToScene(const QGraphicsItem &item) const
{
    VePainterPath result(*this);
    // Moving, scaling and rotating keep the number and order of the elements, so the copied flag
    // bytes still belong to the same ones.
    result.m_Path = item.mapToScene(m_Path);
    result.syncFlagBytes();
    return result;
}

VePainterPath VePainterPath::mapFromScene(const QGraphicsItem &item) const
{
    VePainterPath result(*this);
    result.m_Path = item.mapFromScene(m_Path);
    result.syncFlagBytes();
    return result;
}

bool VePainterPath::isCubicStart(int i) const
{
    return cubicStartsAt(*this, i);
}

// Looks strictly after i and returns -1 when no node follows, which ends the skipping loop in
// breakAtNodes.
int VePainterPath::nextNode(int i) const
{
    for (int k = i + 1; k < m_Path.elementCount(); ++k) {
        if (isNode(k))
            return k;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Node editing: delete, insert, split and join

VePainterPath VePainterPath::deleteNodes() const
{
    // Copies the segments whose end node stays. A removed line node adds nothing, so the next kept
    // segment starts from the last kept node. A removed curve leaves samples in pending, and the
    // next kept segment is fitted to them: with curves A-B and B-C and B selected, the samples of
    // both become one cubic from A to C.
    VePainterPath result(m_Closed);
    QPolygonF pending; // points of removed curves, fitted into the next kept segment
    QPolygonF head;    // a closed outline's way from its removed start to the first kept node
    // Tells whether the current subpath already has a kept node in the result. Until it has, the
    // next kept node must be written as a move.
    bool started = false;
    const int count = m_Path.elementCount();

    auto fitPending = [&](char flags) {
        // The fit's first point is not written, since the result's current end takes that role.
        // pending must be emptied, or the following kept segment would be fitted instead of
        // copied.
        const QBezier fit = VeBezier::fromPolygon(pending);
        result.cubicTo(fit.pt2(), fit.pt3(), fit.pt4(), flags);
        pending.clear();
    };
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = m_Path.elementAt(i);
        if (e.isMoveTo()) {
            if (!isSelected(i)) {
                result.moveTo(e, nodeFlags(i));
                started = true;
            } else {
                started = false;
            }
        } else if (e.isLineTo()) {
            if (isSelected(i) || i == 0)
                continue;
            if (started && pending.isEmpty()) {
                result.lineTo(e, nodeFlags(i));
            } else if (started) {
                pending << QPointF(e);
                fitPending(nodeFlags(i));
            } else {
                // The subpath's start was removed, so this node becomes the new one. The way that
                // led to it is saved for closing the outline.
                head.clear();
                if (pending.isEmpty())
                    head << positionAt(i - 1);
                else
                    head = pending;
                head << QPointF(e);
                pending.clear();
                result.moveTo(e, nodeFlags(i));
                started = true;
            }
        } else if (isCubicStart(i)) {
            const int end = i + 2;
            const QPointF s = positionAt(i - 1), c1 = positionAt(i), c2 = positionAt(i + 1), p = positionAt(end);
            if (!isSelected(end)) {
                if (started && pending.isEmpty()) {
                    result.cubicTo(c1, c2, p, nodeFlags(end));
                } else if (started) {
                    sampleCubic(pending, s, c1, c2, p);
                    fitPending(nodeFlags(end));
                } else {
                    head.clear();
                    if (pending.isEmpty())
                        head << s;
                    else
                        head = pending;
                    sampleCubic(head, s, c1, c2, p);
                    pending.clear();
                    result.moveTo(p, nodeFlags(end));
                    started = true;
                }
            } else {
                // The start point goes in with the first removed curve; later samples carry on
                // from the end of the one before.
                if (pending.isEmpty())
                    pending << s;
                sampleCubic(pending, s, c1, c2, p);
            }
            i = end;
        }
    }

    if (result.m_Closed) {
        // Curves removed at the end of a closed outline leave samples with no kept node after
        // them. head carries them on to the first kept node, and one fitted cubic closes the gap;
        // head is empty if the start was kept.
        if (!pending.isEmpty() && (result.elementCount() > 1 || !head.isEmpty())) {
            pending << head;
            fitPending(0);
        } else {
            result.closeSubpath();
        }
    }
    // An open path simply ends at its last kept node.
    return result;
}

// Halves a segment if both its ends are selected and it is at least PIXEL_MM long. The new node
// takes the end node's byte, so it is selected too and a further call can halve the halves.
VePainterPath VePainterPath::insertNodes() const
{
    VePainterPath result(m_Closed);
    const int count = m_Path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = m_Path.elementAt(i);
        if (e.isMoveTo()) {
            result.moveTo(e, nodeFlags(i));
        } else if (e.isLineTo()) {
            if (i == 0)
                continue;
            const QPointF from = positionAt(i - 1);
            // The new node goes in before the old end: a long enough line from (0,0) to (10,6)
            // gets it at (5,3).
            if (isSelected(i) && isSelected(i - 1) && manhattan(from, e) >= Ve::PIXEL_MM)
                result.lineTo((from + QPointF(e)) / 2.0, nodeFlags(i));
            result.lineTo(e, nodeFlags(i));
        } else if (isCubicStart(i)) {
            const int end = i + 2;
            const QBezier bezier =
                QBezier::fromPoints(positionAt(i - 1), positionAt(i), positionAt(i + 1), positionAt(end));
            if (isSelected(end) && isSelected(i - 1) && curveLength(bezier) >= Ve::PIXEL_MM) {
                // Splitting keeps the curve's shape. The first half ends where the second begins,
                // so the shared point is written once.
                const std::pair<QBezier, QBezier> halves = bezier.split();
                result.cubicTo(halves.first.pt2(), halves.first.pt3(), halves.first.pt4(), nodeFlags(end));
                result.cubicTo(halves.second.pt2(), halves.second.pt3(), halves.second.pt4(), nodeFlags(end));
            } else {
                result.cubicTo(positionAt(i), positionAt(i + 1), positionAt(end), nodeFlags(end));
            }
            i = end;
        }
    }
    return result;
}

QList<VePainterPath> VePainterPath::breakAtNodes(bool removeLines) const
{
    QList<VePainterPath> pieces;
    const int count = m_Path.elementCount();
    int first = -1;
    for (int i = 0; i < count && first < 0; ++i) {
        if (isNode(i) && isSelected(i))
            first = i;
    }
    if (first < 0)
        return pieces;

    // Work on an open path; a closed outline is walked once around from its first selected node.
    VePainterPath work(*this);
    if (m_Closed) {
        work = VePainterPath(false);
        work.moveTo(positionAt(first), nodeFlags(first));
        // Counting the elements passed, not the index, gives one full round. With a move and three
        // lines and first = 2, j runs 3, 0, 1, 2, so the walk ends on the node it began with.
        // Moves passed on the way write nothing.
        int j = first + 1;
        for (int steps = 0; steps < count;) {
            if (j >= count)
                j = 0;
            const QPainterPath::Element e = m_Path.elementAt(j);
            if (e.isLineTo() && j > 0) {
                work.lineTo(e, nodeFlags(j));
            } else if (isCubicStart(j)) {
                work.cubicTo(positionAt(j), positionAt(j + 1), positionAt(j + 2), nodeFlags(j + 2));
                j += 3;
                steps += 3;
                continue;
            }
            ++j;
            ++steps;
        }
    }

    const int workCount = work.elementCount();
    int start = 0;
    // A closed outline now begins with its selected node, so the search is needed for open paths
    // alone.
    if (!m_Closed) {
        while (start < workCount && !(work.isNode(start) && work.isSelected(start)))
            ++start;
    }
    // The first entry holds the part before the first selected node. It is a lone move when that
    // node is element 0 of work, as it is for a closed outline.
    VePainterPath firstPiece(false);
    copyElements(firstPiece, work, 0, start, CopyFlags::Zero);
    pieces << firstPiece;

    for (;;) {
        if (removeLines) {
            // segments between adjacent selected nodes belong to no piece
            for (int next = work.nextNode(start); next >= 0 && work.isSelected(next); next = work.nextNode(start))
                start = next;
        }
        // No segment follows the last element, so another piece would be a lone move.
        if (start >= workCount - 1)
            break;
        VePainterPath piece(false);
        piece.moveTo(work.positionAt(start), 0);
        int endedAt = -1;
        for (int j = start + 1; j < workCount && endedAt < 0; ++j) {
            const QPainterPath::Element e = work.m_Path.elementAt(j);
            if (e.isMoveTo()) {
                piece.moveTo(e, 0);
            } else if (e.isLineTo()) {
                piece.lineTo(e, 0);
                if (work.isSelected(j))
                    endedAt = j;
            } else if (work.isCubicStart(j)) {
                piece.cubicTo(work.positionAt(j), work.positionAt(j + 1), work.positionAt(j + 2), 0);
                if (work.isSelected(j + 2))
                    endedAt = j + 2;
                j += 2;
            }
        }
        pieces << piece;
        // The path ran out before another selected node, so this was the last piece.
        if (endedAt < 0)
            break;
        start = endedAt;
    }
    return pieces;
}

// Closes an open path of at least three elements whose first and last are both selected; other
// paths come back unchanged.
VePainterPath VePainterPath::joinNodes(bool withLine) const
{
    VePainterPath result(*this);
    const int count = result.elementCount();
    if (result.m_Closed || count < 3 || !isSelected(0) || !isSelected(count - 1))
        return result;
    result.clearNodeFlags(0, NodeSelected);
    result.clearNodeFlags(count - 1, NodeSelected);
    const QPointF first = positionAt(0);
    const QPointF last = positionAt(count - 1);
    if (withLine && manhattan(last, first) > Ve::ITEM_SIZE_EPS) {
        result.lineTo(first, 0);
    } else {
        // Ends at (0,0) and (4,2) both move to (2,1). A gap of no more than ITEM_SIZE_EPS comes
        // here even when a line is asked for, which avoids a line of almost no length.
        const QPointF middle = (first + last) / 2.0;
        result.setPositionAt(0, middle, false);
        result.setPositionAt(count - 1, middle, false);
    }
    result.closeSubpath();
    return result;
}

// Exactly one end must be selected, which leaves no doubt about where to join. A path of one
// element has the same element at both ends and so cannot qualify.
bool VePainterPath::canAppend() const
{
    const int count = m_Path.elementCount();
    if (m_Closed || count == 0)
        return false;
    return isSelected(0) != isSelected(count - 1);
}

VePainterPath VePainterPath::appendNodes(const VePainterPath &other, bool withLine, QGraphicsItem *fromItem,
                                         QGraphicsItem *toItem) const
{
    VePainterPath result(*this);
    if (!result.canAppend() || !other.canAppend())
        return result;

    // this path ends in its selected node, the other one starts with its selected node
    if (result.isSelected(0)) {
        // Cleared before the turn, while the joining node still has index 0.
        result.clearNodeFlags(0, NodeSelected);
        result.revert();
    } else {
        result.clearNodeFlags(result.elementCount() - 1, NodeSelected);
    }
    VePainterPath tail(other);
    if (tail.isSelected(0)) {
        tail.clearNodeFlags(0, NodeSelected);
    } else {
        tail.clearNodeFlags(tail.elementCount() - 1, NodeSelected);
        tail.revert();
    }

    const ItemMap map{fromItem, toItem};
    const int last = result.elementCount() - 1;
    const QPointF p = result.positionAt(last);
    // Mapped into this path's coordinates, so that it can be compared and averaged with p.
    const QPointF q = map(tail.positionAt(0));
    // Without a line, or across a negligible gap, the two nodes become one halfway: (0,0) and
    // (2,0) give (1,0).
    if (withLine && manhattan(p, q) > Ve::ITEM_SIZE_EPS)
        result.lineTo(q, 0);
    else
        result.setPositionAt(last, (p + q) / 2.0, true);
    // Starts at 1 because the tail's first node is already the new line's end or merged with the
    // last node here. A move would break the joined path apart, so moves are left out.
    copyElements(result, tail, 1, tail.elementCount() - 1, CopyFlags::Keep, map, true);
    return result;
}

// Works on the object itself and does nothing on a closed path. The bytes are mirrored along with
// the elements: in a path of four, a selected element 0 becomes a selected element 3.
void VePainterPath::revert()
{
    if (m_Closed)
        return;
    const int n = m_NodeFlags.size();
    QVector<char> reversed(n);
    for (int k = 0; k < n; ++k)
        reversed[k] = m_NodeFlags.at(n - 1 - k);
    m_Path = m_Path.toReversed();
    m_NodeFlags = reversed;
    syncFlagBytes();
    invalidateCache();
}

// Adds the outlines of a closed path to an empty or closed one. Their moves are copied too, so
// they stay separate subpaths, and an empty path becomes closed on the way. In other cases the
// copy is returned unchanged.
VePainterPath VePainterPath::mergePath(const VePainterPath &other, QGraphicsItem *fromItem, QGraphicsItem *toItem) const
{
    VePainterPath result(*this);
    if ((isEmpty() || m_Closed) && other.m_Closed) {
        result.m_Closed = true;
        copyElements(result, other, 0, other.elementCount() - 1, CopyFlags::Keep, ItemMap{fromItem, toItem});
    }
    return result;
}

// Gives one closed path per subpath, or an empty list for an open path. With moves at 0 and 4 in
// seven elements, the pieces are 0 to 3 and 4 to 6.
QList<VePainterPath> VePainterPath::resolve() const
{
    QList<VePainterPath> pieces;
    if (!m_Closed)
        return pieces;
    const int count = m_Path.elementCount();
    for (int start = 0; start < count;) {
        int end = start;
        while (end < count - 1 && !m_Path.elementAt(end + 1).isMoveTo())
            ++end;
        VePainterPath piece(true);
        copyElements(piece, *this, start, end, CopyFlags::Keep);
        if (!pieces.isEmpty())
            piece.closeSubpath();
        pieces << piece;
        // end is at least start, so the walk advances even past a subpath of one element.
        start = end + 1;
    }
    return pieces;
}
