/*
 * Moves the origin of the selection, either to a typed position or to a named point such as a
 * corner or an edge middle, and keeps m_Origin and m_OriginState in step. With one item selected,
 * the item itself places the origin inside an undo macro, and the view takes over the result. With
 * several, the view works out the point or its name from the selection's outline. Both setters
 * lock the selection first and unlock it last. Character input for the item being edited is
 * handled at the end.
 */
#include "views/VeViewEdit.h"

#include "app/VeSettingsVariables.h"
#include "core/VeGeometry.h"
#include "items/VeItem.h"

#include <initializer_list>
#include <utility>

namespace {

// The transform-rectangle bit of Ve::transformStates: the marks follow a single item's turned frame.
constexpr int SHOW_TRANSFORM_RECT = 16;

// Largest deviation passed to Ve::comparePoints when a position is matched to a named point.
constexpr double ORIGIN_TOLERANCE = 0.001;

QPointF middle(const QPointF &a, const QPointF &b)
{
    return (a + b) * 0.5;
}

// The first named point that p coincides with, 0 for none.
Ve::OriginState matchOrigin(const QPointF &p, std::initializer_list<std::pair<QPointF, Ve::OriginState>> named)
{
    // The order of the list decides when p lies within tolerance of more than one point: the
    // earlier entry wins.
    for (const auto &entry : named) {
        if (Ve::comparePoints(p, entry.first, ORIGIN_TOLERANCE))
            return entry.second;
    }
    return Ve::OriginFree;
}

} // namespace

// Needs a non-empty selection, which both callers check. The callback must run between
// transformInit and transformDone, and the state is read only after it, so that it belongs to the
// new position.
void VeViewEdit::moveSingleOrigin(const std::function<QPointF(VeItem *)> &place)
{
    VeItem *item = m_Selection.first();
    beginMacro(tr("Ursprung verschieben"), false);
    item->transformInit();
    m_Origin = place(item);
    m_OriginState = item->originState();
    item->transformDone(true);
    endMacro();
    setModified();
}

void VeViewEdit::setOriginPos(double x, double y)
{
    if (!hasSelection())
        return;
    const QPointF p(toPixel(x), toPixel(y));
    lockSelection(true);
    const bool single = m_Selection.size() == 1;
    if (single) {
        moveSingleOrigin([p](VeItem *item) { return item->setOriginPos(p); });
    } else {
        // Several items: the point is the view's own and changes without undo.
        m_Origin = p;
        m_OriginState = originStateFromPos(p);
    }
    // Passes the current angle again, once m_Origin has its new value in either branch.
    setRotateDrag(m_RotateAngle);
    unlockSelection(single, true);
}

void VeViewEdit::setOriginState(Ve::OriginState originState)
{
    // OriginFree names no point, so there is no position to derive from it.
    if (originState == Ve::OriginFree || !hasSelection())
        return;
    lockSelection(true);
    const bool single = m_Selection.size() == 1;
    if (single) {
        moveSingleOrigin([originState](VeItem *item) { return item->setOriginState(originState); });
    } else {
        posFromOriginState(originState, m_Origin);
        m_OriginState = originState;
    }
    setRotateDrag(m_RotateAngle);
    unlockSelection(single, true);
}

// Leaves point untouched when the selection's rectangle has no area or the state has no case here,
// so callers must pass one that already holds a usable value.
void VeViewEdit::posFromOriginState(Ve::OriginState state, QPointF &point) const
{
    const QRectF &r = m_SelShapeRect;
    if (r.width() <= 0.0 || r.height() <= 0.0)
        return;
    // The named points lie on the outline that the marks show, as for a single item.
    const QPolygonF q = selTransRect();
    // The corners run from top left to top right, bottom right and bottom left. With (0,0),
    // (10,0), (10,4), (0,4), the left middle is halfway between the fourth and the first: (0,2).
    switch (state) {
    case Ve::OriginTopLeft:
        point = q.at(0);
        break;
    case Ve::OriginTopRight:
        point = q.at(1);
        break;
    case Ve::OriginBottomRight:
        point = q.at(2);
        break;
    case Ve::OriginBottomLeft:
        point = q.at(3);
        break;
    case Ve::OriginCenter:
        point = r.center();
        break;
    case Ve::OriginLeftMiddle:
        point = middle(q.at(3), q.at(0));
        break;
    case Ve::OriginTopMiddle:
        point = middle(q.at(0), q.at(1));
        break;
    case Ve::OriginRightMiddle:
        point = middle(q.at(1), q.at(2));
        break;
    case Ve::OriginBottomMiddle:
        point = middle(q.at(2), q.at(3));
        break;
    default:
        break;
    }
}

Ve::OriginState VeViewEdit::originStateFromPos(const QPointF &p) const
{
    // The size check guards the access to the four corners below.
    if ((Ve::transformStates & SHOW_TRANSFORM_RECT) && m_SelTransRect.size() >= 4) {
        const QPolygonF &q = m_SelTransRect;
        return matchOrigin(p, {{q.at(0), Ve::OriginTopLeft},
                               {q.at(1), Ve::OriginTopRight},
                               {q.at(2), Ve::OriginBottomRight},
                               {q.at(3), Ve::OriginBottomLeft},
                               {middle(q.at(0), q.at(1)), Ve::OriginTopMiddle},
                               {middle(q.at(1), q.at(2)), Ve::OriginRightMiddle},
                               {middle(q.at(2), q.at(3)), Ve::OriginBottomMiddle},
                               {middle(q.at(3), q.at(0)), Ve::OriginLeftMiddle}});
    }
    const QRectF &r = m_SelShapeRect;
    // Without width or height, corners and middles would coincide and the match would be
    // ambiguous.
    if (r.width() <= 0.0 || r.height() <= 0.0)
        return Ve::OriginFree;
    // For a rectangle from (0,0) to (10,4), the point (10,2) misses the corners and the centre
    // (5,2) and matches the right middle.
    return matchOrigin(p, {{r.topLeft(), Ve::OriginTopLeft},
                           {r.topRight(), Ve::OriginTopRight},
                           {r.bottomLeft(), Ve::OriginBottomLeft},
                           {r.bottomRight(), Ve::OriginBottomRight},
                           {r.center(), Ve::OriginCenter},
                           {middle(r.topLeft(), r.topRight()), Ve::OriginTopMiddle},
                           {middle(r.bottomLeft(), r.bottomRight()), Ve::OriginBottomMiddle},
                           {middle(r.topRight(), r.bottomRight()), Ve::OriginRightMiddle},
                           {middle(r.topLeft(), r.bottomLeft()), Ve::OriginLeftMiddle}});
}

void VeViewEdit::insertChar(QChar ch)
{
    // Outside text editing there is no m_EditItem, and the character is dropped.
    if (!m_EditItem)
        return;
    // The text's own history takes the character; no macro of the view.
    setView();
    m_EditItem->insertChar(ch);
    clearView();
}

QChar VeViewEdit::curChar() const
{
    // A null character stands for no item being edited.
    return m_EditItem ? m_EditItem->currentChar() : QChar(0);
}
