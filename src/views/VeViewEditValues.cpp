/*
 * Applies one number to the nodes or the shape of the selected items as a titled command. A setter
 * converts a length with toPixel, wraps the item call in a lambda and hands it to
 * nodeValueCommand, which runs it on the items through selectionCommand. Angles are passed on
 * unconverted.
 */
#include "views/VeViewEdit.h"

#include "items/VeItem.h"

// The value is set between moveNodesInit and moveNodesDone, so a lambda passed in here leaves the
// node snapshot alone. It is captured by reference and has to be called before this method
// returns.
void VeViewEdit::nodeValueCommand(const QString &title, bool nodeItemOnly, FrameClosing closing,
                                  const std::function<void(VeItem *)> &set)
{
    // Checked before selectionCommand, so that without a selected node, or with its item outside
    // the selection, no command is started.
    if (nodeItemOnly && (m_SelNodeIdx < 0 || !m_NodeItem || !m_Selection.contains(m_NodeItem)))
        return;
    selectionCommand(title, false, closing, [this, nodeItemOnly, &set](VeItem *item) {
        if (nodeItemOnly && item != m_NodeItem)
            return;
        // The kinds accept these values only while a node snapshot exists.
        item->moveNodesInit(QPoint(0, 0));
        set(item);
        item->moveNodesDone();
    });
}

void VeViewEdit::nodeSetXPos(double xPos)
{
    const double x = toPixel(xPos);
    nodeValueCommand(tr("Knoten X-Position ändern"), false, CloseOnly, [x](VeItem *item) { item->setNodesXPos(x); });
}

void VeViewEdit::nodeSetYPos(double yPos)
{
    const double y = toPixel(yPos);
    nodeValueCommand(tr("Knoten Y-Position ändern"), false, CloseOnly, [y](VeItem *item) { item->setNodesYPos(y); });
}

void VeViewEdit::nodeSetDeltaX(double deltaX)
{
    const double d = toPixel(deltaX);
    // True limits the change to the item that owns the selected node: with three items selected,
    // the other two are passed over.
    nodeValueCommand(tr("Knoten X-Delta ändern"), true, CloseOnly, [d](VeItem *item) { item->setNodesDeltaX(d); });
}

void VeViewEdit::nodeSetDeltaY(double deltaY)
{
    const double d = toPixel(deltaY);
    nodeValueCommand(tr("Knoten Y-Delta ändern"), true, CloseOnly, [d](VeItem *item) { item->setNodesDeltaY(d); });
}

void VeViewEdit::rectSetWidth(double width)
{
    const double w = toPixel(width);
    nodeValueCommand(tr("Breite des Rechtecks ändern"), false, CloseThenMark,
                     [w](VeItem *item) { item->setRectWidth(w); });
}

void VeViewEdit::rectSetHeight(double height)
{
    const double h = toPixel(height);
    nodeValueCommand(tr("Höhe des Rechtecks ändern"), false, CloseThenMark,
                     [h](VeItem *item) { item->setRectHeight(h); });
}

void VeViewEdit::roundRectSetRadius(double radius)
{
    const double r = toPixel(radius);
    nodeValueCommand(tr("Eckenradius des Rechtecks ändern"), false, CloseThenMark,
                     [r](VeItem *item) { item->setRoundRectRadius(r); });
}

// The geometry toolbar labels the start angle "Endwinkel" and the stop angle "Anfangswinkel";
// the titles follow the labels.
void VeViewEdit::ellipseSetStartAngle(double angle)
{
    nodeValueCommand(tr("Endwinkel für Kreisbogen ändern"), false, CloseThenMark,
                     [angle](VeItem *item) { item->setEllipseStartAngle(angle); });
}

void VeViewEdit::ellipseSetStopAngle(double angle)
{
    nodeValueCommand(tr("Anfangswinkel für Kreisbogen ändern"), false, CloseThenMark,
                     [angle](VeItem *item) { item->setEllipseStopAngle(angle); });
}
