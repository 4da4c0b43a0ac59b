#include "views/VeViewEdit.h"

#include "core/VeGeometry.h"
#include "core/VeUnits.h"
#include "items/VeItem.h"

#include <QLineF>

#include <cmath>

namespace {

// The foot of the perpendicular through r on the unbounded line a → b; false for an edge of
// length 0.
bool footOnEdge(const QPointF &r, const QPointF &a, const QPointF &b, QPointF &foot)
{
    const QLineF edge(a, b);
    if (edge.length() <= 0.0)
        return false;
    QLineF normal(r, r + (b - a));
    normal.setAngle(Ve::normalizeAngle(edge.angle() + 90.0));
    return edge.intersects(normal, &foot) != QLineF::NoIntersection;
}

// Both ends of the edge a → b moved about the foot of r on it by the ratio k.
bool stretchEdge(const QPointF &r, QPointF &a, QPointF &b, double k)
{
    QPointF foot;
    if (!footOnEdge(r, a, b, foot))
        return false;
    a = foot + (a - foot) * k;
    b = foot + (b - foot) * k;
    return true;
}

bool crossing(const QLineF &a, const QLineF &b, QPolygonF &corners)
{
    QPointF p;
    if (a.intersects(b, &p) == QLineF::NoIntersection)
        return false;
    corners << p;
    return true;
}

// The corners of p scaled about r by factor, each pair of opposite edges about the feet of
// r on them; false when an edge has no length or two corner lines run parallel.
bool scaledCorners(const QPolygonF &p, const QPointF &r, double factor, QPolygonF &q)
{
    const double width = QLineF(p.at(0), p.at(1)).length();
    const double height = QLineF(p.at(1), p.at(2)).length();
    const auto ratio = [factor](double side, const QPointF &a, const QPointF &b) {
        const double length = QLineF(a, b).length();
        return length > 0.0 ? side * factor / length : 0.0;
    };
    QPointF a0 = p.at(0), a1 = p.at(1), b2 = p.at(2), b3 = p.at(3);
    QPointF e1 = p.at(1), e2 = p.at(2), f0 = p.at(0), f3 = p.at(3);
    if (!stretchEdge(r, a0, a1, ratio(width, a0, a1)) || !stretchEdge(r, b2, b3, ratio(width, b2, b3))
        || !stretchEdge(r, e1, e2, ratio(height, e1, e2)) || !stretchEdge(r, f0, f3, ratio(height, f0, f3)))
        return false;
    const QLineF line1(a0, b3), line2(a1, b2), line3(e1, f0), line4(e2, f3);
    q.clear();
    return crossing(line1, line3, q) && crossing(line3, line2, q) && crossing(line4, line2, q)
           && crossing(line4, line1, q);
}

} // namespace

void VeViewEdit::transformSelection(const QString &title, const QPolygonF &from, const QPolygonF &to)
{
    selectionCommand(title, false, MarkThenClose, [&from, &to](VeItem *item) {
        item->transformInit();
        item->transformItem(from, to);
        item->transformDone(true);
    });
}

void VeViewEdit::sizeFactor(double factor, const QString &title)
{
    if (!hasSelection())
        return;
    // Zero, negative or endless factors would give geometry without size or of NaN, which
    // could even be saved.
    if (!std::isfinite(factor) || factor <= 0.0)
        return;
    if (std::abs(factor - 1.0) * 1e12 <= qMin(std::abs(factor), 1.0))
        return;
    const QPolygonF p = selTransRect();
    QPolygonF q;
    if (!scaledCorners(p, m_Origin, factor, q))
        return;
    transformSelection(title, p, q);
}

void VeViewEdit::sizeDouble()
{
    sizeFactor(2.0, tr("Auf das Doppelte vergrößern"));
}

void VeViewEdit::sizeHalf()
{
    sizeFactor(0.5, tr("Auf die Hälfte verkleinern"));
}

void VeViewEdit::sizeUp(double factor)
{
    sizeFactor(factor, tr("Um Faktor %1 vergrößern").arg(factor));
}

void VeViewEdit::sizeDown(double factor)
{
    sizeFactor(1.0 / factor, tr("Um Faktor %1 verkleinern").arg(factor));
}

void VeViewEdit::sizeSetExtent(const QString &title, double value, Qt::Orientation axis)
{
    if (!(value >= Ve::ITEM_SIZE_EPS) || !std::isfinite(value) || !hasSelection())
        return;
    const double extent = toPixel(value);
    const QPolygonF p = selTransRect();
    // Width: the edges P0P1 and P2P3; height: P1P2 and P0P3, each to the new length about
    // the foot of the reference point.
    const int first[2][2] = {{0, 1}, {2, 3}};
    const int second[2][2] = {{1, 2}, {0, 3}};
    const auto &edges = axis == Qt::Horizontal ? first : second;
    QPolygonF q = p.mid(0, 4);
    for (const auto &edge : edges) {
        QPointF a = p.at(edge[0]);
        QPointF b = p.at(edge[1]);
        const double length = QLineF(a, b).length();
        if (length <= 0.0 || !stretchEdge(m_Origin, a, b, extent / length))
            return;
        q[edge[0]] = a;
        q[edge[1]] = b;
    }
    transformSelection(title, p, q);
}

void VeViewEdit::sizeSetWidth(double width)
{
    sizeSetExtent(tr("Breite ändern"), width, Qt::Horizontal);
}

void VeViewEdit::sizeSetHeight(double height)
{
    sizeSetExtent(tr("Höhe ändern"), height, Qt::Vertical);
}

void VeViewEdit::sizeSetPos(const QString &title, double value, Qt::Orientation axis)
{
    // Also keeps out what is not a number.
    if (!(std::abs(value) <= Ve::PAGE_SIZE_MAX) || !hasSelection())
        return;
    const double pos = toPixel(value);
    const QPointF move = axis == Qt::Horizontal ? QPointF(pos - m_Origin.x(), 0.0) : QPointF(0.0, pos - m_Origin.y());
    selectionCommand(title, false, MarkThenClose, [move](VeItem *item) {
        item->transformInit();
        item->moveItem(move, true);
        item->transformDone(true);
    });
}

void VeViewEdit::sizeSetXPos(double xPos)
{
    sizeSetPos(tr("X-Position ändern"), xPos, Qt::Horizontal);
}

void VeViewEdit::sizeSetYPos(double yPos)
{
    sizeSetPos(tr("Y-Position ändern"), yPos, Qt::Vertical);
}
