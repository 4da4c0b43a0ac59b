// Rotation, reflection and transformation of the selection about its reference point.
#include "views/VeViewEdit.h"

#include "items/VeItem.h"
#include "model/commands/VeCommand.h"

#include <QPolygonF>

#include <cmath>

namespace {

bool isFinite(const QTransform &t)
{
    const double values[] = {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return std::isfinite(t.determinant());
}

// Every item turns from its own snapshot about the one centre; a copy of the list is walked.
void rotateItems(const QList<VeItem *> items, const QPointF &centre, double angle)
{
    for (VeItem *item : items) {
        item->transformInit();
        item->rotateItem(item->sceneShapeRect(false), centre, angle);
        item->transformDone(true);
    }
}

// The selection's shape union onto its mirror image in the line through the reference point:
// a horizontal line exchanges top and bottom, a vertical one left and right.
void reflectSelection(VeViewEdit &view, const QString &title, Qt::Orientation line)
{
    if (!view.hasSelection())
        return;
    ++VeCommand::sm_CmdId;
    view.selectionCommand(title, false, VeViewEdit::CloseThenMark, [&view, line](VeItem *item) {
        const QRectF u = view.m_SelShapeRect;
        const QPointF r = view.m_Origin;
        const QRectF mirrored = line == Qt::Horizontal ? QRectF(u.x(), 2 * r.y() - u.y(), u.width(), -u.height())
                                                       : QRectF(2 * r.x() - u.x(), u.y(), -u.width(), u.height());
        item->transformInit();
        item->transformItem(QPolygonF(u), QPolygonF(mirrored));
        item->transformDone(true);
    });
}

} // namespace

// The turns lock before the rotate mark moves, so that the mark is repainted where it stood.
void VeViewEdit::rotateAngle(double angle)
{
    if (!hasSelection() || angle == 0.0)
        return;
    ++VeCommand::sm_CmdId;
    lockSelection(true);
    setRotateDrag(m_RotateAngle + angle);
    beginMacro(angle > 0 ? tr("Um %1° nach rechts drehen").arg(angle) : tr("Um %1° nach links drehen").arg(-angle),
               false);
    rotateItems(m_Selection, m_Origin, angle);
    endMacro();
    // Membership only: the reference point stays for the next turn and the angle adds up.
    unlockSelection(false, true);
    setModified();
}

void VeViewEdit::angleRotate90Left()
{
    rotateAngle(-90.0);
}

void VeViewEdit::angleRotate90Right()
{
    rotateAngle(90.0);
}

void VeViewEdit::angleRotateLeft(double step)
{
    rotateAngle(-step);
}

void VeViewEdit::angleRotateRight(double step)
{
    rotateAngle(step);
}

void VeViewEdit::angleSet(double angle)
{
    if (!hasSelection())
        return;
    const double a = angle < 0.0 ? angle + 360.0 : angle;
    lockSelection(true);
    const double old = m_RotateAngle;
    setRotateDrag(a);
    beginMacro(tr("Winkel auf %1 ändern").arg(a), false);
    rotateItems(m_Selection, m_Origin, a - old);
    endMacro();
    setModified();
    // One item gives its own reference point and angle back; several keep the ones set here.
    unlockSelection(hasSingleSelection(), true);
}

void VeViewEdit::reflectHoriz()
{
    reflectSelection(*this, tr("Horizontal spiegeln"), Qt::Horizontal);
}

void VeViewEdit::reflectVert()
{
    reflectSelection(*this, tr("Vertikal spiegeln"), Qt::Vertical);
}

void VeViewEdit::transformReset()
{
    if (!hasSelection())
        return;
    ++VeCommand::sm_CmdId;
    selectionCommand(tr("Transformation zurücksetzen"), false, MarkThenClose, [](VeItem *item) {
        item->transformInit();
        item->resetItemTransform();
        item->transformDone(true);
    });
}

void VeViewEdit::transformSet(const QTransform &trans)
{
    // A matrix no item can take leaves the drawing as it is: no step, not even modified.
    if (!hasSelection() || !isFinite(trans) || qAbs(trans.determinant()) <= 1e-12)
        return;
    ++VeCommand::sm_CmdId;
    selectionCommand(tr("Transformation setzen"), false, MarkThenClose, [&trans](VeItem *item) {
        item->transformInit();
        item->setItemTransform(trans);
        item->transformDone(true);
    });
}
