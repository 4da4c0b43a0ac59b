#include "items/VeItemShape.h"

#include "core/VePenMarks.h"
#include "items/VeLineCrossings.h"

#include <QPainter>

// Marks and crossings are computed in scene units, so an item's own scaling never changes
// their size.
void VeItemShape::drawMarkedLine(QPainter *painter, const QPainterPath &path) const
{
    const QTransform toScene = sceneTransform();
    bool invertible = false;
    const QTransform toItem = toScene.inverted(&invertible);
    if (!invertible) {
        drawPath(painter, path, true, false);
        return;
    }
    const VePenMarks marks(*m_Pen, toScene.map(path));
    const VeLineCrossings crossings(this, marks.line());
    drawPath(painter, toItem.map(crossings.isEmpty() ? marks.line() : crossings.path()), true, false);
    if (marks.isEmpty())
        return;
    QPen *pen = foregroundPen();
    if (!pen)
        return;
    painter->setBackgroundMode(Qt::TransparentMode);
    if (sm_View && (sm_Outline || !inActiveGroup())) {
        painter->setPen(*pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(toItem.map(marks.outline()));
        return;
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_Pen->color());
    painter->drawPath(toItem.map(marks.area(*m_Pen)));
}
