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
    const QGraphicsItem *from = nullptr;
    const QGraphicsItem *to = nullptr;

    QPointF operator()(const QPointF &p) const { return from && to ? to->mapFromScene(from->mapToScene(p)) : p; }
};

bool cubicStartsAt(const VePainterPath &path, int i)
{
    return i > 0 && i + 2 < path.elementCount() && path.elementAt(i).type == QPainterPath::CurveToElement
        && path.elementAt(i + 1).type == QPainterPath::CurveToDataElement
        && path.elementAt(i + 2).type == QPainterPath::CurveToDataElement;
}

enum class CopyFlags { Keep, Zero };

// Copies the elements from..to of `src` onto `dst` as appends: moves, lines and whole cubics
// (taking the end node's byte); stray elements are skipped.
void copyElements(VePainterPath &dst, const VePainterPath &src, int from, int to, CopyFlags copyFlags,
                  const ItemMap &map = ItemMap(), bool skipMoveTo = false)
{
    auto flagsOf = [&](int i) { return copyFlags == CopyFlags::Keep ? src.nodeFlags(i) : char(0); };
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
    const double polygon = QLineF(bezier.pt1(), bezier.pt2()).length() + QLineF(bezier.pt2(), bezier.pt3()).length()
                         + QLineF(bezier.pt3(), bezier.pt4()).length();
    return bezier.length(qMax(0.01, polygon * 1e-6));
}

// Appends points of the cubic s-c1-c2-e, about one per scene unit, ending on e.
void sampleCubic(QPolygonF &points, const QPointF &s, const QPointF &c1, const QPointF &c2, const QPointF &e)
{
    const QBezier bezier = QBezier::fromPoints(s, c1, c2, e);
    const double length = curveLength(bezier);
    if (!(length > 2.0) || !qIsFinite(length)) {
        points << bezier.pointAt(0.5);
    } else {
        const double stride = qMax(1.0, (length - 1.0) / MAX_CUBIC_SAMPLES);
        for (int k = 1; k * stride <= length - 1.0; ++k)
            points << bezier.pointAt(k * stride / length);
    }
    points << bezier.pointAt(1.0);
}

QRectF controlBounds(std::initializer_list<QPointF> points)
{
    double x1 = points.begin()->x(), x2 = x1, y1 = points.begin()->y(), y2 = y1;
    for (const QPointF &p : points) {
        x1 = qMin(x1, p.x());
        x2 = qMax(x2, p.x());
        y1 = qMin(y1, p.y());
        y2 = qMax(y2, p.y());
    }
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

double distanceToRect(const QRectF &r, const QPointF &p)
{
    const double dx = qMax(qMax(r.left() - p.x(), 0.0), p.x() - r.right());
    const double dy = qMax(qMax(r.top() - p.y(), 0.0), p.y() - r.bottom());
    return qSqrt(dx * dx + dy * dy);
}

bool finitePoint(const QPointF &p)
{
    return qIsFinite(p.x()) && qIsFinite(p.y());
}

} // namespace

VePainterPath::VePainterPath(bool closed)
    : m_Closed(closed)
{
}

VePainterPath::VePainterPath(const VePainterPath &other)
    : m_Closed(other.m_Closed)
    , m_Path(other.m_Path)
    , m_NodeFlags(other.m_NodeFlags)
{
}

VePainterPath::VePainterPath(const QPainterPath &path, bool closed, bool selectAll)
    : m_Closed(closed)
    , m_Path(path)
    , m_NodeFlags(path.elementCount(), selectAll ? char(NodeSelected) : char(0))
{
}

VePainterPath &VePainterPath::operator=(const VePainterPath &other)
{
    m_Closed = other.m_Closed;
    m_Path = other.m_Path;
    m_NodeFlags = other.m_NodeFlags;
    if (m_Closed && m_Path.elementCount() >= 3)
        m_Path.closeSubpath();
    if (m_Path.elementCount() <= 3)
        m_Closed = false;
    syncFlagBytes();
    invalidateCache();
    return *this;
}

bool VePainterPath::operator==(const VePainterPath &other) const
{
    return m_Closed == other.m_Closed && m_Path == other.m_Path && m_NodeFlags == other.m_NodeFlags;
}

bool VePainterPath::isValid() const
{
    if (m_Path.elementCount() <= 1 || m_NodeFlags.size() != m_Path.elementCount())
        return false;
    const QRectF r = boundingRect();
    return r.width() > Ve::ITEM_SIZE_EPS || r.height() > Ve::ITEM_SIZE_EPS;
}

QRectF VePainterPath::boundingRect() const
{
    if (!(m_BoundingRectCache.width() > 0.0) || !(m_BoundingRectCache.height() > 0.0))
        m_BoundingRectCache = m_Path.boundingRect();
    return m_BoundingRectCache;
}

QPainterPath::Element VePainterPath::elementAt(int i) const
{
    if (i < 0 || i >= m_Path.elementCount())
        return QPainterPath::Element{0.0, 0.0, QPainterPath::MoveToElement};
    return m_Path.elementAt(i);
}

QPointF VePainterPath::positionAt(int i) const
{
    if (i < 0 || i >= m_Path.elementCount())
        return QPointF();
    return m_Path.elementAt(i);
}

char VePainterPath::nodeFlags(int i) const
{
    return (i >= 0 && i < m_NodeFlags.size()) ? m_NodeFlags.at(i) : char(0);
}

// ---------------------------------------------------------------------------------------------
// Appending

void VePainterPath::syncFlagBytes()
{
    // new bytes start at 0
    m_NodeFlags.resize(m_Path.elementCount());
}

void VePainterPath::moveTo(const QPointF &p, char flags)
{
    // The toolkit refuses non-finite points and coordinates from 1e128 up, and a MoveTo
    // right after a MoveTo overwrites it: the move was taken when the last element is a
    // MoveTo at p.
    m_Path.moveTo(p);
    const int count = m_Path.elementCount();
    if (count == 0)
        return;
    const QPainterPath::Element &last = m_Path.elementAt(count - 1);
    if (last.type != QPainterPath::MoveToElement || last.x != p.x() || last.y != p.y())
        return;
    syncFlagBytes();
    m_NodeFlags.last() = flags;
    invalidateCache();
}

void VePainterPath::lineTo(const QPointF &p, char flags)
{
    const int before = m_Path.elementCount();
    m_Path.lineTo(p);
    if (m_Path.elementCount() == before)
        return;
    syncFlagBytes();
    m_NodeFlags.last() = flags;
    invalidateCache();
}

void VePainterPath::forceLineTo(double x, double y, char flags)
{
    const int before = m_Path.elementCount();
    lineTo(x, y, flags);
    const int after = m_Path.elementCount();
    if (after != before && after != 1)
        return;
    // The line lies on the current point (or only the starting MoveTo came into being): append
    // a line the toolkit accepts and put it back where it belongs.
    lineTo(x + Ve::ITEM_SIZE_EPS, y + Ve::ITEM_SIZE_EPS, flags);
    setPositionAt(m_Path.elementCount() - 1, x, y, true);
}

void VePainterPath::cubicTo(const QPointF &c1, const QPointF &c2, const QPointF &e, char flags)
{
    const int before = m_Path.elementCount();
    m_Path.cubicTo(c1, c2, e);
    if (m_Path.elementCount() == before)
        return;
    syncFlagBytes();
    m_NodeFlags.last() = flags;
    invalidateCache();
}

void VePainterPath::closeSubpath()
{
    if (m_Path.elementCount() >= 3) {
        m_Path.closeSubpath();
        m_Closed = true;
        syncFlagBytes();
        invalidateCache();
    } else {
        m_Closed = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Moving elements and flags

int VePainterPath::partnerOf(int i) const
{
    const int count = m_Path.elementCount();
    if (!m_Closed || i < 0 || i >= count)
        return -1;
    if (i == count - 1 || m_Path.elementAt(i + 1).isMoveTo()) {
        int j = i;
        while (j > 0 && !m_Path.elementAt(j).isMoveTo())
            --j;
        return j != i ? j : -1;
    }
    if (i == 0 || m_Path.elementAt(i).isMoveTo()) {
        int j = i + 1;
        while (j < count - 1 && !m_Path.elementAt(j + 1).isMoveTo())
            ++j;
        return j;
    }
    return -1;
}

void VePainterPath::setPositionAt(int i, double x, double y, bool keepClosed)
{
    if (i < 0 || i >= m_Path.elementCount())
        return;
    m_Path.setElementPositionAt(i, x, y);
    if (keepClosed) {
        const int partner = partnerOf(i);
        if (partner >= 0)
            m_Path.setElementPositionAt(partner, x, y);
    }
    invalidateCache();
}

void VePainterPath::setNodeFlags(int i, NodeFlags flags)
{
    if (i < 0 || i >= m_NodeFlags.size())
        return;
    m_NodeFlags[i] = char(m_NodeFlags.at(i) | char(int(flags)));
    const int partner = partnerOf(i);
    if (partner >= 0 && partner < m_NodeFlags.size())
        m_NodeFlags[partner] = m_NodeFlags.at(i);
}

void VePainterPath::clearNodeFlags(int i, NodeFlags flags)
{
    if (i < 0 || i >= m_NodeFlags.size())
        return;
    m_NodeFlags[i] = char(m_NodeFlags.at(i) & ~char(int(flags)));
    const int partner = partnerOf(i);
    if (partner >= 0 && partner < m_NodeFlags.size())
        m_NodeFlags[partner] = m_NodeFlags.at(i);
}

void VePainterPath::toggleNodeFlags(int i, NodeFlags flags)
{
    if (testNodeFlags(i, flags))
        clearNodeFlags(i, flags);
    else
        setNodeFlags(i, flags);
}

// ---------------------------------------------------------------------------------------------
// Queries

bool VePainterPath::isNode(int i) const
{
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

bool VePainterPath::isSelected(int i) const
{
    return i >= 0 && i < m_NodeFlags.size() && (m_NodeFlags.at(i) & NodeSelected);
}

bool VePainterPath::isBezierNode(int i) const
{
    return i >= 0 && i < m_Path.elementCount() && !isNode(i);
}

bool VePainterPath::isCloseNode(int i) const
{
    const int count = m_Path.elementCount();
    if (!m_Closed || i < 0 || i >= count)
        return false;
    return i == count - 1 || m_Path.elementAt(i + 1).isMoveTo();
}

bool VePainterPath::isOpenNode(int i) const
{
    if (!m_Closed || i < 0 || i >= m_Path.elementCount())
        return false;
    return i == 0 || m_Path.elementAt(i).isMoveTo();
}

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
    VePainterPath result(m_Closed);
    QPolygonF pending; // points of removed curves, fitted into the next kept segment
    QPolygonF head;    // a closed outline's way from its removed start to the first kept node
    bool started = false;
    const int count = m_Path.elementCount();

    auto fitPending = [&](char flags) {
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
                if (pending.isEmpty())
                    pending << s;
                sampleCubic(pending, s, c1, c2, p);
            }
            i = end;
        }
    }

    if (result.m_Closed) {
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
            if (isSelected(i) && isSelected(i - 1) && manhattan(from, e) >= Ve::PIXEL_MM)
                result.lineTo((from + QPointF(e)) / 2.0, nodeFlags(i));
            result.lineTo(e, nodeFlags(i));
        } else if (isCubicStart(i)) {
            const int end = i + 2;
            const QBezier bezier =
                QBezier::fromPoints(positionAt(i - 1), positionAt(i), positionAt(i + 1), positionAt(end));
            if (isSelected(end) && isSelected(i - 1) && curveLength(bezier) >= Ve::PIXEL_MM) {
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
    if (!m_Closed) {
        while (start < workCount && !(work.isNode(start) && work.isSelected(start)))
            ++start;
    }
    VePainterPath firstPiece(false);
    copyElements(firstPiece, work, 0, start, CopyFlags::Zero);
    pieces << firstPiece;

    for (;;) {
        if (removeLines) {
            // segments between adjacent selected nodes belong to no piece
            for (int next = work.nextNode(start); next >= 0 && work.isSelected(next); next = work.nextNode(start))
                start = next;
        }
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
        if (endedAt < 0)
            break;
        start = endedAt;
    }
    return pieces;
}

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
        const QPointF middle = (first + last) / 2.0;
        result.setPositionAt(0, middle, false);
        result.setPositionAt(count - 1, middle, false);
    }
    result.closeSubpath();
    return result;
}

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
    const QPointF q = map(tail.positionAt(0));
    if (withLine && manhattan(p, q) > Ve::ITEM_SIZE_EPS)
        result.lineTo(q, 0);
    else
        result.setPositionAt(last, (p + q) / 2.0, true);
    copyElements(result, tail, 1, tail.elementCount() - 1, CopyFlags::Keep, map, true);
    return result;
}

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

VePainterPath VePainterPath::mergePath(const VePainterPath &other, QGraphicsItem *fromItem, QGraphicsItem *toItem) const
{
    VePainterPath result(*this);
    if ((isEmpty() || m_Closed) && other.m_Closed) {
        result.m_Closed = true;
        copyElements(result, other, 0, other.elementCount() - 1, CopyFlags::Keep, ItemMap{fromItem, toItem});
    }
    return result;
}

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
        start = end + 1;
    }
    return pieces;
}

// ---------------------------------------------------------------------------------------------
// Node editing: curve shape and selection counts

VePainterPath VePainterPath::curveCusp(bool all) const
{
    return changeNodeKind(NodeKind::Cusp, all);
}

VePainterPath VePainterPath::curveSmooth(bool all) const
{
    return changeNodeKind(NodeKind::Smooth, all);
}

VePainterPath VePainterPath::curveSymetric(bool all) const
{
    return changeNodeKind(NodeKind::Symmetric, all);
}

VePainterPath VePainterPath::changeNodeKind(NodeKind kind, bool all) const
{
    const NodeFlags marks = NodeSmooth | NodeSymetric;
    auto mark = [kind](VePainterPath &path, int node) {
        if (kind == NodeKind::Cusp) {
            path.clearNodeFlags(node, NodeSmooth | NodeSymetric);
        } else if (kind == NodeKind::Smooth) {
            path.clearNodeFlags(node, NodeSymetric);
            path.setNodeFlags(node, NodeSmooth);
        } else {
            path.clearNodeFlags(node, NodeSmooth);
            path.setNodeFlags(node, NodeSymetric);
        }
    };

    VePainterPath result(*this);
    const int count = m_Path.elementCount();
    // subpath bounds for the alignment, kept up to date along the walk
    int start = 0;
    int length = subPathCount(0);
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = m_Path.elementAt(i);
        if (e.isMoveTo()) {
            if (m_Closed) {
                start = i;
                length = subPathCount(i);
            }
            if (all || isSelected(i))
                mark(result, i);
        } else if (e.isLineTo()) {
            if (i > 0 && (all || isSelected(i)))
                result.clearNodeFlags(i, marks);
        } else if (isCubicStart(i)) {
            if (kind == NodeKind::Cusp) {
                if (all || isSelected(i + 2))
                    result.clearNodeFlags(i + 2, marks);
            } else if (all || isSelected(i - 1)) {
                mark(result, i - 1);
                result.alignControlPoints(i, start, length);
            }
            i += 2;
        }
    }
    return result;
}

void VePainterPath::makeSmoothOrSymetric(int i)
{
    if (!isBezierNode(i))
        return;
    int start = 0;
    if (m_Closed) {
        start = i;
        while (start > 0 && !m_Path.elementAt(start).isMoveTo())
            --start;
    }
    alignControlPoints(i, start, subPathCount(i));
}

// `i` is a control point of the subpath of `length` elements from `start`.
void VePainterPath::alignControlPoints(int i, int start, int length)
{
    const int count = m_Path.elementCount();
    int node, after, before;
    if (m_Path.elementAt(i).type == QPainterPath::CurveToElement) {
        node = i - 1;
        after = i;
        if (start + 1 < i && isBezierNode(i - 2))
            before = i - 2;
        else if (i == start + 1 && m_Closed && isBezierNode(start + length - 2))
            before = start + length - 2; // the cubic that closes the outline
        else
            return;
    } else {
        node = i + 1;
        before = i;
        if (i + 2 < start + length && i + 2 < count && m_Path.elementAt(i + 2).type == QPainterPath::CurveToElement)
            after = i + 2;
        else if (i == start + length - 2 && m_Closed && start + 1 < count
                 && m_Path.elementAt(start + 1).type == QPainterPath::CurveToElement)
            after = start + 1; // the outline's first cubic
        else
            return;
    }

    const char flags = nodeFlags(node);
    if (!(flags & (NodeSmooth | NodeSymetric)))
        return;
    const QPointF p = positionAt(node);
    const QPointF a = positionAt(after);
    const QPointF b = positionAt(before);
    const QPointF s = a - b;
    const double eps = Ve::ITEM_SIZE_EPS;
    QPointF newA = p + s / 2.0;
    QPointF newB = p - s / 2.0;
    if (flags & NodeSmooth) {
        if (qAbs(s.x()) > eps && qAbs(s.y()) > eps) {
            const QPointF u = s / qSqrt(s.x() * s.x() + s.y() * s.y());
            newA = p + Ve::pointDistance(a, p) * u;
            newB = p - Ve::pointDistance(p, b) * u;
        } else if (!(qAbs(a.x() - p.x()) > eps && qAbs(p.x() - b.x()) > eps && qAbs(a.y() - p.y()) > eps
                     && qAbs(p.y() - b.y()) > eps)) {
            return;
        }
    }
    setPositionAt(after, newA, true);
    setPositionAt(before, newB, true);
}

VePainterPath VePainterPath::lineToCurve(bool all) const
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
            if (all || (isSelected(i) && isSelected(i - 1))) {
                const QPointF p = positionAt(i - 1);
                const QPointF d = QPointF(e) - p;
                result.cubicTo(p + d / 4.0, p + 3.0 * d / 4.0, e, nodeFlags(i));
            } else {
                result.lineTo(e, nodeFlags(i));
            }
        } else if (isCubicStart(i)) {
            result.cubicTo(positionAt(i), positionAt(i + 1), positionAt(i + 2), nodeFlags(i + 2));
            i += 2;
        }
    }
    return result;
}

VePainterPath VePainterPath::curveToLine(bool all) const
{
    VePainterPath result(m_Closed);
    const int count = m_Path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = m_Path.elementAt(i);
        if (e.isMoveTo()) {
            result.moveTo(e, nodeFlags(i));
        } else if (e.isLineTo()) {
            if (i > 0)
                result.lineTo(e, nodeFlags(i));
        } else if (isCubicStart(i)) {
            const int end = i + 2;
            if (all || (isSelected(end) && isSelected(i - 1)))
                result.lineTo(positionAt(end), nodeFlags(end));
            else
                result.cubicTo(positionAt(i), positionAt(i + 1), positionAt(end), nodeFlags(end));
            i = end;
        }
    }
    return result;
}

VePainterPath VePainterPath::dragCurve(int i, double t, const QPointF &point) const
{
    VePainterPath result(m_Closed);
    const int count = m_Path.elementCount();
    for (int j = 0; j < count; ++j) {
        const QPainterPath::Element e = m_Path.elementAt(j);
        if (e.isMoveTo()) {
            result.moveTo(e, nodeFlags(j));
        } else if (e.isLineTo()) {
            if (j > 0)
                result.lineTo(e, nodeFlags(j));
        } else if (isCubicStart(j)) {
            const QPointF c1 = positionAt(j), c2 = positionAt(j + 1), end = positionAt(j + 2);
            if (j + 2 != i) {
                result.cubicTo(c1, c2, end, nodeFlags(j + 2));
                j += 2;
                continue;
            }
            const QPointF from = result.positionAt(result.elementCount() - 1);
            QPainterPath curve;
            curve.moveTo(from);
            curve.cubicTo(c1, c2, end);
            QPolygonF points;
            QVector<double> params;
            auto sample = [&](const QPointF &p, double param) {
                points << p;
                params << param;
            };
            sample(curve.pointAtPercent(0.0), 0.0);
            if (t > 0.666) {
                sample(curve.pointAtPercent(0.25), 0.25);
                sample(point, t);
            } else if (t < 0.333) {
                sample(point, t);
                sample(curve.pointAtPercent(0.75), 0.75);
            } else {
                sample(curve.pointAtPercent(0.15), 0.15);
                sample(point, t);
                sample(curve.pointAtPercent(0.85), 0.85);
            }
            sample(curve.pointAtPercent(1.0), 1.0);
            const QBezier fit = VeBezier::fromPolygon(points, &params);

            // At t = 0 or 1 the fit has no solution; the toolkit refuses such a cubic, keep the old one.
            bool accepted = finitePoint(fit.pt2()) && finitePoint(fit.pt3());
            if (accepted) {
                QPainterPath check;
                check.moveTo(curve.pointAtPercent(0.0));
                check.cubicTo(fit.pt2(), fit.pt3(), end);
                accepted = check.elementCount() >= 4;
            }
            if (accepted)
                result.cubicTo(fit.pt2(), fit.pt3(), end, nodeFlags(i));
            else
                result.cubicTo(c1, c2, end, nodeFlags(i));
            j += 2;
        }
    }
    // smooth and symmetric end nodes pull the neighbouring control points along
    result.makeSmoothOrSymetric(i - 4);
    result.makeSmoothOrSymetric(i + 1);
    if (m_Closed)
        result.makeSmoothOrSymetric(result.searchLastNode(i) - 1);
    return result;
}

VePainterPath VePainterPath::simplifyPath(int pointsPerCurve) const
{
    const int count = m_Path.elementCount();
    if (pointsPerCurve <= 2 || count <= 2)
        return *this;
    const int p = pointsPerCurve;
    auto chunkSize = [p](int n) { return n % p == 0 ? p : n / (n / p + 1); };

    int chunk = chunkSize(count);
    QPolygonF pending;
    pending.reserve(p + 2);
    pending << positionAt(0);
    VePainterPath result(false);
    result.moveTo(positionAt(0), 0);
    for (int i = 1; i < count; ++i) {
        const QPointF e = positionAt(i);
        const bool last = i == count - 1;
        if (pending.size() >= chunk || last) {
            if (last)
                pending << e;
            const QBezier fit = VeBezier::fromPolygon(pending);
            result.cubicTo(fit.pt2(), fit.pt3(), fit.pt4(), 0);
            pending.clear();
            if (m_Path.elementAt(i).isMoveTo())
                result.moveTo(e, 0);
            chunk = chunkSize(count - 1 - i);
        }
        pending << e;
    }
    return result.curveSmooth(true);
}

void VePainterPath::testSel(int &selectedNodes, int &selectedPathNodes, int &selectedLines, int &selectedCurves,
                            int &selectedInnerNodes, int &selectedEndNodes, int &curveNodes, int &singleClosedPaths,
                            int &compoundClosedPaths) const
{
    const int count = m_Path.elementCount();
    bool previousSelected = false;
    bool cubicSegment = false;
    int moves = 0;
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = m_Path.elementAt(i);
        if (e.isMoveTo() && m_Closed) {
            ++moves;
            if (moves == 1) {
                ++singleClosedPaths;
            } else if (moves == 2) {
                --singleClosedPaths;
                ++compoundClosedPaths;
            }
        }
        if (e.type == QPainterPath::CurveToElement) {
            if (previousSelected) {
                ++curveNodes;
                cubicSegment = true;
            }
            ++i; // the second control point
            continue;
        }
        // a node: move, line end or cubic end
        if (!isSelected(i)) {
            previousSelected = false;
            cubicSegment = false;
            continue;
        }
        if (!(e.isMoveTo() && m_Closed)) {
            ++selectedNodes;
            ++selectedPathNodes;
        }
        // a move starts a subpath and ends no segment
        if (previousSelected && !e.isMoveTo()) {
            if (cubicSegment)
                ++selectedCurves;
            else
                ++selectedLines;
        }
        if (!m_Closed && (i == 0 || i == count - 1))
            ++selectedEndNodes;
        else
            ++selectedInnerNodes;
        if (e.type == QPainterPath::CurveToDataElement)
            ++curveNodes;
        previousSelected = true;
        cubicSegment = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Hit tests and catching

int VePainterPath::hitTest(const QPointF &point, double width) const
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    // No stroke reaches farther from its control points than this; cheaper than stroking.
    const double margin = 1.5 * qAbs(width) + 1.0;
    auto hits = [&](const QPainterPath &segment, const QRectF &bounds) {
        return bounds.adjusted(-margin, -margin, margin, margin).contains(point)
            && stroker.createStroke(segment).contains(point);
    };
    const int count = m_Path.elementCount();
    for (int i = 1; i < count; ++i) {
        const QPainterPath::Element e = m_Path.elementAt(i);
        if (isCubicStart(i)) {
            const QPointF s = positionAt(i - 1), c1 = positionAt(i), c2 = positionAt(i + 1), end = positionAt(i + 2);
            QPainterPath segment;
            segment.moveTo(s);
            segment.cubicTo(c1, c2, end);
            if (hits(segment, controlBounds({s, c1, c2, end})))
                return i + 2;
            i += 2;
        } else if (e.isLineTo()) {
            const QPointF s = positionAt(i - 1);
            QPainterPath segment;
            segment.moveTo(s);
            segment.lineTo(e);
            if (hits(segment, controlBounds({s, QPointF(e)})))
                return i;
        }
    }
    return 0;
}

double VePainterPath::percentAtPoint(const QPointF &point, double width) const
{
    const int hit = hitTest(point, width);
    if (hit == 0 || !isBezierNode(hit - 1))
        return 0.0;
    QPainterPath curve;
    curve.moveTo(positionAt(hit - 3));
    curve.cubicTo(positionAt(hit - 2), positionAt(hit - 1), positionAt(hit));

    double best = 1000000.0;
    double bestT = 0.0;
    auto probe = [&](double t) {
        const QPointF c = curve.pointAtPercent(t);
        const double d = qAbs(c.x() - point.x()) + qAbs(c.y() - point.y());
        if (d < best) {
            best = d;
            bestT = t;
        }
    };
    for (double t = 0.0; t <= 1.0; t += 0.1)
        probe(t);
    for (double step : {0.01, 0.001}) {
        const double low = qMax(bestT - 10.0 * step, 0.0);
        const double high = qMin(bestT + 10.0 * step, 1.0);
        const int steps = qRound((high - low) / step);
        for (int k = 0; k <= steps; ++k)
            probe(k == steps ? high : qMin(low + k * step, 1.0));
    }
    return bestT;
}

QPointF VePainterPath::catchNode(const QPointF &point, bool skipSelected, int dragIndex, bool *found) const
{
    if (found)
        *found = false;
    // dragging a control point: it may snap to any node of its own path
    const bool skip = skipSelected && !isBezierNode(dragIndex);
    QPointF result = point;
    double best = Ve::PAGE_SIZE_MAX;
    const int count = m_Path.elementCount();
    for (int i = 0; i < count; ++i) {
        if (!isNode(i) || (skip && isSelected(i)))
            continue;
        const QPointF node = positionAt(i);
        const double d = Ve::pointDistance(point, node);
        if (d < best) {
            best = d;
            result = node;
            if (found)
                *found = true;
        }
    }
    return result;
}

QPointF VePainterPath::catchPath(const QPointF &point, bool skipSelected, int dragIndex, QList<QLineF> *nearLines,
                                 double lineDistance, bool *found) const
{
    if (found)
        *found = false;
    if (!isBezierNode(dragIndex))
        dragIndex = -1;
    const bool skip = skipSelected && dragIndex == -1;
    QPointF result = point;
    double best = Ve::PAGE_SIZE_MAX;
    auto piece = [&](const QPointF &a, const QPointF &b) {
        const QPointF c = Ve::catchLine(a, b, point);
        const double d = Ve::pointDistance(point, c);
        if (d < best) {
            best = d;
            result = c;
            if (found)
                *found = true;
        }
        if (nearLines && d < lineDistance)
            nearLines->append(QLineF(a, b));
    };
    const int count = m_Path.elementCount();
    for (int i = 1; i < count; ++i) {
        const QPainterPath::Element e = m_Path.elementAt(i);
        if (isCubicStart(i)) {
            const int end = i + 2;
            const bool skipped = (skip && (isSelected(i - 1) || isSelected(end))) || dragIndex == i
                || dragIndex == i + 1;
            const QPointF s = positionAt(i - 1), c1 = positionAt(i), c2 = positionAt(i + 1), p = positionAt(end);
            i = end;
            if (skipped)
                continue;
            // The curve lies inside its control points' bounds: far away, it can change nothing.
            const double away = distanceToRect(controlBounds({s, c1, c2, p}), point);
            if (away >= best && (!nearLines || away >= lineDistance))
                continue;
            const QPolygonF flat = QBezier::fromPoints(s, c1, c2, p).toPolygon(0.1);
            for (int k = 1; k < flat.size(); ++k)
                piece(flat.at(k - 1), flat.at(k));
        } else if (e.isLineTo()) {
            if (skip && (isSelected(i - 1) || isSelected(i)))
                continue;
            piece(positionAt(i - 1), e);
        }
    }
    return result;
}

QRectF VePainterPath::controlPointRectAt(int i) const
{
    const int count = m_Path.elementCount();
    if (i < 0 || i >= count)
        return QRectF();
    int n = i;
    if (m_Path.elementAt(i).type == QPainterPath::CurveToElement)
        n = i - 1;
    else if (isBezierNode(i))
        n = i + 1;

    QPolygonF points;
    points << positionAt(n);
    auto add = [&](int a, int b, int c) { points << positionAt(a) << positionAt(b) << positionAt(c); };
    auto isLineNode = [&](int k) {
        return k >= 0 && k < count && (m_Path.elementAt(k).isMoveTo() || m_Path.elementAt(k).isLineTo());
    };
    // the segment that starts at node k
    auto addAfter = [&](int k) {
        if (k >= count - 1)
            return;
        if (m_Path.elementAt(k + 1).isLineTo())
            points << positionAt(k + 1);
        else if (k < count - 3)
            add(k + 1, k + 2, k + 3);
    };
    // the cubic that ends at node k; n >= 3 also on closed paths, so the cubic of element 3 counts
    auto addCubicBefore = [&](int k) {
        if (k >= 3 && isBezierNode(k - 1))
            add(k - 1, k - 2, k - 3);
    };

    if (!m_Closed) {
        if (isLineNode(n - 1))
            points << positionAt(n - 1);
        else if (n >= 3)
            add(n - 1, n - 2, n - 3);
        addAfter(n);
    } else if (isOpenNode(n)) {
        addCubicBefore(searchLastNode(n));
        addAfter(n);
    } else if (isCloseNode(n)) {
        addCubicBefore(n);
        int start = n;
        while (start > 0 && !m_Path.elementAt(start).isMoveTo())
            --start;
        addAfter(start);
    } else {
        addCubicBefore(n);
        addAfter(n);
    }
    return points.boundingRect();
}
