// Where items call into the edit view: creation, commands, node deltas and the view state
// that painting reads.
#include "items/VeItem.h"

#include "items/VeItemGroup.h"
#include "model/VePage.h"

#include <QPainter>

// ---- the views' state ----

bool VeItem::editViewShift()
{
    return false;
}

QPointF VeItem::editViewSnap(const QPointF &scenePoint)
{
    return scenePoint;
}

double VeItem::editViewSelMargin()
{
    return 0.0;
}

int VeItem::viewFlags()
{
    return 0;
}

double VeItem::viewScale()
{
    return 0.0;
}

QPointF VeItem::viewSnapToPixel(const QPointF &scenePoint, bool)
{
    return scenePoint;
}

// ---- commands and modification ----

void VeItem::pushCommand(VeCommand *command) const
{
    delete command;
}

void VeItem::setModified() const
{
}

bool VeItem::viewEditInsertItem(VeItem *, VeItemGroup *, int, double, const QPointF &, bool, const VePage *)
{
    return false;
}

bool VeItem::viewEditDeleteItem(VeItem *, const VePage *, VeItemGroup **)
{
    return false;
}

// ---- interactive creation ----

void VeItem::newInit(const QPointF &)
{
}

bool VeItem::newDone()
{
    return false;
}

bool VeItem::convertToPath()
{
    return false;
}

// ---- node deltas and snapping ----

void VeItem::setNodesDeltaX(double)
{
}

void VeItem::setNodesDeltaY(double)
{
}

double VeItem::nodeDeltaX() const
{
    return Ve::VALUE_UNDEF;
}

double VeItem::nodeDeltaY() const
{
    return Ve::VALUE_UNDEF;
}

QPointF VeItem::snapPoint(const QPointF &p) const
{
    return p;
}

QPointF VeItem::snapPoint(double x, double y) const
{
    return snapPoint(QPointF(x, y));
}

// ---- painting with the edit view ----

void VeItem::initPaint(QPainter *, const QStyleOptionGraphicsItem *)
{
    sm_OpacityChanged = false;
    sm_ChildOfGroup = true;
    sm_LayerGray = false;
}

bool VeItem::isChildOfCurGroup() const
{
    return true;
}

void VeItem::drawLibraryInfo(QPainter *) const
{
}

void VeItem::paintSelected(QPainter *) const
{
}

void VeItem::setNodeStyle(QPainter *, int, double) const
{
}
