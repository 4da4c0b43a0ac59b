// Connection points of symbols in the edit view: while a line end is drawn or dragged, the
// points near the pointer are shown and catch the end ahead of every other snap target.
#include "views/VeViewEdit.h"

#include "core/VeUnits.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/VeLinks.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QPainter>

namespace {

// How far from the pointer points are shown, in view pixels.
constexpr int SHOW_RADIUS = 40;
// The mark's radius in view pixels.
constexpr int MARK_RADIUS = 4;
// An end this near a connection point, and not glued to it, is a gap: 2.5 mm.
constexpr double GAP_REACH = 2.5 * Ve::PIXEL_MM;

} // namespace

// Tells whether the pointer is placing an end of a line: either a line or curve tool is active, or
// a node of a polygon item is being dragged and it is the first or last one. Inner nodes do not
// count, so dragging them shows no connection points.
bool VeViewEdit::placesLineEnd() const
{
    if (!m_Editable || !m_Page)
        return false;
    if (m_ToolState == Ve::ToolLine || m_ToolState == Ve::ToolCurve)
        return true;
    if (!testFlag(Ve::FlagNodeDrag) || !m_NodeItem || m_NodeItem->type() != VeItem::TypePolygon)
        return false;
    return m_MoveNodeIdx == 0 || m_MoveNodeIdx == m_NodeItem->nodeCount() - 1;
}

// Writes result only on a hit, so the caller's value survives a miss. A page must be set, as
// m_Page is used without a test.
bool VeViewEdit::snapToConnectors(const QPointF &p, double radius, QPointF &result) const
{
    const VeLinks::Hit hit = VeLinks::nearest(m_Page->scene(), p, radius, m_NodeItem);
    if (!hit.isValid())
        return false;
    result = hit.point;
    return true;
}

void VeViewEdit::updateShownConnectors()
{
    // The list stays empty when the points are switched off or no line end is being placed. It
    // then differs from any marks still shown, and the code below erases them.
    QVector<QPointF> shown;
    const bool on = m_Page && m_Scale > 0.0 && !(m_Page->m_Props.snap.snapPoints & Ve::SnapConnectorsOff);
    if (on && placesLineEnd()) {
        const QPointF p = mapToScene(m_MousePos);
        // Dividing by the scale keeps the reach constant on screen: at scale 2, 40 pixels are 20
        // scene units. The scale was tested above zero for this.
        const double r = SHOW_RADIUS / m_Scale;
        for (const VeLinks::Hit &hit : VeLinks::within(m_Page->scene(), QRectF(p.x() - r, p.y() - r, 2 * r, 2 * r)))
            shown.append(hit.point);
    }
    if (shown == m_ShownConnectors)
        return;
    const auto repaint = [this](const QVector<QPointF> &points) {
        for (const QPointF &q : points) {
            const QPoint c = mapFromScene(q);
            // Two pixels more than the radius leave room for the outline and its smoothing: 4 + 2
            // gives a square of 13 × 13 pixels around the centre.
            const int m = MARK_RADIUS + 2;
            viewport()->update(QRect(c.x() - m, c.y() - m, 2 * m + 1, 2 * m + 1));
        }
    };
    // Both lists are repainted, the old one to erase its marks and the new one to draw them. The
    // old positions are needed before the assignment replaces them.
    repaint(m_ShownConnectors);
    repaint(shown);
    m_ShownConnectors = shown;
}

void VeViewEdit::drawConnectors(QPainter *painter) const
{
    if (m_ShownConnectors.isEmpty() || m_Scale <= 0.0)
        return;
    painter->save();
    QPen pen(QColor(0, 96, 192));
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter->setPen(pen);
    painter->setBrush(QColor(0, 96, 192, 64));
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The radius is in scene units, so the mark keeps its 4 pixels at every zoom; the cosmetic pen
    // does the same for the outline.
    const double r = MARK_RADIUS / m_Scale;
    for (const QPointF &q : m_ShownConnectors)
        painter->drawEllipse(q, r, r);
    painter->restore();
}

void VeViewEdit::drawLinkMarks(QPainter *painter) const
{
    if (m_Scale <= 0.0)
        return;
    // The painter is saved and set up only at the first linked line, and the flag makes sure that
    // restore() runs only if save() did.
    bool started = false;
    const double r = MARK_RADIUS / m_Scale;
    for (const VeItem *item : m_Selection) {
        const auto *line = item->type() == VeItem::TypePolygon ? static_cast<const VeItemPolygon *>(item) : nullptr;
        if (!line || line->links().isEmpty())
            continue;
        if (!started) {
            painter->save();
            QPen pen(Qt::black);
            pen.setCosmetic(true);
            painter->setPen(pen);
            painter->setBrush(QColor(0, 160, 64));
            started = true;
        }
        const VePainterPath &path = line->path();
        for (int end = VeLineLink::Start; end <= VeLineLink::Finish; ++end) {
            if (!line->isEndLinked(end))
                continue;
            // The start is node 0 and the finish the last element, so 0 and 4 in a path of five.
            // Path positions are in item coordinates and have to be mapped.
            const QPointF p = line->mapToScene(path.positionAt(end == VeLineLink::Start ? 0 : path.elementCount() - 1));
            // A diamond, unlike the square node marks.
            painter->drawPolygon(QPolygonF({p + QPointF(0, -r), p + QPointF(r, 0), p + QPointF(0, r), p + QPointF(-r, 0)}));
        }
    }
    if (started)
        painter->restore();
}

// Selects the lines that have a gap at an end, marks those end nodes and returns the number of
// ends, not of lines: a line with two gaps counts twice but is listed once.
int VeViewEdit::selectOpenLineEnds()
{
    if (!m_Page)
        return 0;
    // A command of the user, once: walking the page's top level is fine here.
    QList<VeItemPolygon *> lines;
    int ends = 0;
    for (VeItem *item : m_Page->topLevelItems(Qt::AscendingOrder)) {
        auto *line = item->type() == VeItem::TypePolygon ? static_cast<VeItemPolygon *>(item) : nullptr;
        if (!line || line->path().isClosed() || line->path().elementCount() < 2 || !item->isVisible())
            continue;
        // The flags are set on a copy, which goes back through setPath only if the line has a gap;
        // other lines stay untouched.
        VePainterPath path = line->path();
        bool open = false;
        for (int end = VeLineLink::Start; end <= VeLineLink::Finish; ++end) {
            const int index = end == VeLineLink::Start ? 0 : path.elementCount() - 1;
            // An end is a gap only if it is unlinked and a connection point lies within reach. An
            // end far from every point is taken as meant to be free.
            if (line->isEndLinked(end)
                || !VeLinks::nearest(m_Page->scene(), line->mapToScene(path.positionAt(index)), GAP_REACH, line).isValid())
                continue;
            path.setNodeFlags(index, VePainterPath::NodeSelected);
            open = true;
            ++ends;
        }
        if (open) {
            line->setPath(path);
            lines << line;
        }
    }
    // The earlier selection is dropped even if no gap was found, so a result of 0 leaves nothing
    // selected. It has to go before the lines are selected, or they would be cleared with it.
    lockSelection(true);
    clearSelection(false);
    for (VeItemPolygon *line : qAsConst(lines))
        line->setSelected(true);
    unlockSelection(true, true);
    viewport()->update();
    return ends;
}
