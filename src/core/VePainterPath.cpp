/*
 * Builds and edits a toolkit path while holding one flag byte for each of its elements. The
 * appending methods let QPainterPath decide whether it takes an element, then have syncFlagBytes
 * follow its element count and write the caller's flags to the last byte. In a closed path the
 * MoveTo of a subpath and its last element stand for the same node: partnerOf finds one from the
 * other, and the flag setters, and setPositionAt on request, write to both. Whatever changes the
 * geometry must also drop the cached bounding rectangle.
 */
#include "core/VePainterPath.h"

#include "core/VeBezier.h"
#include "core/VeGeometry.h"
#include "core/VeUnits.h"

#include <QGraphicsItem>
#include <QPainterPathStroker>
#include <QtMath>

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

// `closed` is only noted here and no closing line is added, whereas assigning the path to another
// may add one.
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
    // An outline whose last point is off its start gains a closing line here.
    if (m_Closed && m_Path.elementCount() >= 3)
        m_Path.closeSubpath();
    // A triangle with its closing line has four elements; a line and its way back have three and
    // count as open.
    if (m_Path.elementCount() <= 3)
        m_Closed = false;
    // A closing line added above needs a byte of its own.
    syncFlagBytes();
    invalidateCache();
    return *this;
}

bool VePainterPath::operator==(const VePainterPath &other) const
{
    // Paths that differ only in which nodes are selected are unequal.
    return m_Closed == other.m_Closed && m_Path == other.m_Path && m_NodeFlags == other.m_NodeFlags;
}

bool VePainterPath::isValid() const
{
    if (m_Path.elementCount() <= 1 || m_NodeFlags.size() != m_Path.elementCount())
        return false;
    // One extent is enough: a horizontal line has no height and is still valid.
    const QRectF r = boundingRect();
    return r.width() > Ve::ITEM_SIZE_EPS || r.height() > Ve::ITEM_SIZE_EPS;
}

QRectF VePainterPath::boundingRect() const
{
    // An empty rectangle stands for "not cached", so a straight horizontal or vertical line is
    // measured again on each call.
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
    // A move that overwrote the one before leaves the count as it was; its flags then replace the
    // old ones.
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
    // On an empty path or after a closed subpath the toolkit puts a MoveTo in first: that byte
    // stays 0 and the end of the line gets the flags.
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
    // The flags go to the end point; the bytes of both control points stay 0.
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
    // From the last element back to the MoveTo: in a closed square of five elements, 4 gives 0. A
    // MoveTo that stands alone has no partner.
    if (i == count - 1 || m_Path.elementAt(i + 1).isMoveTo()) {
        int j = i;
        while (j > 0 && !m_Path.elementAt(j).isMoveTo())
            --j;
        return j != i ? j : -1;
    }
    // The other way round, 0 gives 4 in the same square.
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
    // The bits are added to those already set; the partner then takes the whole byte, so that both
    // elements of the node agree.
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

