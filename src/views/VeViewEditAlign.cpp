#include "views/VeViewEdit.h"

#include "items/VeItem.h"
#include "model/VeGuideLine.h"
#include "model/commands/VeCommand.h"

#include <QLineF>

#include <cmath>

namespace {

// The edge or centre that the items are aligned on.
enum Edge { EdgeLeft, EdgeHCenter, EdgeRight, EdgeTop, EdgeVCenter, EdgeBottom };

bool isHorizontalMove(int edge)
{
    return edge <= EdgeRight;
}

// The move that puts the item's edge or centre on the target coordinate. Against a guide
// line the item lies beside it: aligned left means its right edge touches the line.
QPointF alignMove(int edge, double target, const QRectF &r, bool beside)
{
    switch (edge) {
    case EdgeLeft:
        return QPointF(target - (beside ? r.right() : r.left()), 0.0);
    case EdgeHCenter:
        return QPointF(target - r.center().x(), 0.0);
    case EdgeRight:
        return QPointF(target - (beside ? r.left() : r.right()), 0.0);
    case EdgeTop:
        return QPointF(0.0, target - (beside ? r.bottom() : r.top()));
    case EdgeVCenter:
        return QPointF(0.0, target - r.center().y());
    default:
        return QPointF(0.0, target - (beside ? r.top() : r.bottom()));
    }
}

// The coordinate where a test line through the item meets the guide line. The test line passes the item's
// corner nearest to a slanted line on the side where the item goes, so that the whole
// rectangle ends on that side.
double guideLineTarget(const VeGuideLine *guideLine, int edge, const QRectF &r)
{
    const double a = guideLine->angle();
    const bool slant = (a > 0.0 && a <= 90.0) || (a > 180.0 && a <= 270.0);
    const auto t = [](double v) { return std::trunc(v); };
    QLineF test;
    switch (edge) {
    case EdgeLeft:
    case EdgeRight: {
        const double y = t((edge == EdgeLeft) == slant ? r.bottom() : r.top());
        test = QLineF(t(r.x() - 1), y, t(r.right() + 1), y);
        break;
    }
    case EdgeHCenter:
        test = QLineF(r.x() - 1, r.center().y(), r.right() + 1, r.center().y());
        break;
    case EdgeTop:
    case EdgeBottom: {
        const double x = t((edge == EdgeTop) == slant ? r.right() : r.left());
        test = QLineF(x, t(r.y() - 1), x, t(r.y() + 1));
        break;
    }
    default:
        test = QLineF(r.center().x(), r.y() - 1, r.center().x(), r.y() + 1);
        break;
    }
    QPointF crossing = guideLine->position();
    QPointF p;
    if (test.intersects(guideLine->line(), &p) != QLineF::NoIntersection)
        crossing = p;
    return isHorizontalMove(edge) ? crossing.x() : crossing.y();
}

double unionTarget(int edge, const QRectF &u)
{
    const double targets[] = {u.left(), u.center().x(), u.right(), u.top(), u.center().y(), u.bottom()};
    return targets[edge];
}

} // namespace

void VeViewEdit::alignCommand(const QString &title, int edge, bool toGuideLine)
{
    const int needed = toGuideLine ? 1 : 2;
    if (!m_Page || !m_Editable || m_Selection.size() < needed || (toGuideLine && !m_GuideLine))
        return;
    // The union as it was before the command; each item moves on its own.
    const QRectF u = m_SelShapeRect;
    const VeGuideLine *guideLine = toGuideLine ? m_GuideLine : nullptr;
    ++VeCommand::sm_CmdId;
    selectionCommand(title, false, CloseThenMark, [edge, u, guideLine](VeItem *item) {
        const QRectF r = item->sceneShapeRect(false);
        const double target = guideLine ? guideLineTarget(guideLine, edge, r) : unionTarget(edge, u);
        item->transformInit();
        item->moveItem(alignMove(edge, target, r, guideLine != nullptr), true);
        item->transformDone(true);
    });
}

void VeViewEdit::alignLeft()
{
    alignCommand(tr("Links ausrichten"), EdgeLeft, false);
}

void VeViewEdit::alignHCenter()
{
    alignCommand(tr("Horizontal zentriert ausrichten"), EdgeHCenter, false);
}

void VeViewEdit::alignRight()
{
    alignCommand(tr("Rechts ausrichten"), EdgeRight, false);
}

void VeViewEdit::alignTop()
{
    alignCommand(tr("Oben ausrichten"), EdgeTop, false);
}

void VeViewEdit::alignVCenter()
{
    alignCommand(tr("Vertikal zentriert ausrichten"), EdgeVCenter, false);
}

void VeViewEdit::alignBottom()
{
    alignCommand(tr("Unten ausrichten"), EdgeBottom, false);
}

void VeViewEdit::alignLeftGuideLine()
{
    alignCommand(tr("Links an Hilfslinie ausrichten"), EdgeLeft, true);
}

void VeViewEdit::alignHCenterGuideLine()
{
    alignCommand(tr("Horizontal zentriert an Hilfslinie ausrichten"), EdgeHCenter, true);
}

void VeViewEdit::alignRightGuideLine()
{
    alignCommand(tr("Rechts an Hilfslinie ausrichten"), EdgeRight, true);
}

void VeViewEdit::alignTopGuideLine()
{
    alignCommand(tr("Oben an Hilfslinie ausrichten"), EdgeTop, true);
}

void VeViewEdit::alignVCenterGuideLine()
{
    alignCommand(tr("Vertikal zentriert an Hilfslinie ausrichten"), EdgeVCenter, true);
}

void VeViewEdit::alignBottomGuideLine()
{
    alignCommand(tr("Unten an Hilfslinie ausrichten"), EdgeBottom, true);
}
