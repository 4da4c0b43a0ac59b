/*
 * Turns the view's selection state into plain values: a description, position, size, angle, matrix
 * entries and node coordinates, changing nothing. Values of the selection as a whole pass through
 * activeSelection and fall back to 0 or to the identity matrix. Values of one item pass through
 * currentNodeItem or valueItem and fall back to Ve::VALUE_UNDEF. Positions and lengths are
 * converted with fromPixel, while angles and matrix entries are returned as they are.
 */
#include "views/VeViewEdit.h"

#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"

#include <QLineF>

VeItem *VeViewEdit::selectionItem() const
{
    return m_Selection.size() == 1 ? m_Selection.first() : nullptr;
}

bool VeViewEdit::hasSingleSelection() const
{
    return m_Page && m_Editable && m_Selection.size() == 1;
}

// A result of -1 from selectionLayer is taken to mean that the items share no layer.
bool VeViewEdit::hasMultiLayerSelection() const
{
    return m_Editable && m_Selection.size() >= 2 && selectionLayer() == -1;
}

// Untranslated, three items on different layers of an editable page give "3 Elemente in
// unterschiedlichen Ebenen"; with a single layer on the page the layer part is left out.
QString VeViewEdit::selectionType() const
{
    if (!m_Page || m_Selection.isEmpty())
        return QString();
    QString text;
    if (m_Selection.size() == 1) {
        const VeItem *item = m_Selection.first();
        text = item->typeInfo();
        // childItems holds direct children only, so a group nested inside counts as one element.
        if (item->type() == VeItem::TypeGroup)
            text += QStringLiteral(": ") + tr("%1 Elemente").arg(item->childItems().size());
    } else {
        text = tr("%1 Elemente").arg(m_Selection.size());
    }
    if (m_Page->layers()->count() >= 2) {
        if (hasMultiLayerSelection()) {
            text += tr(" in unterschiedlichen Ebenen");
        } else if (const VeLayer *layer = m_Selection.first()->layer()) {
            // A default name is appended as it is, while a chosen one gets the word "Ebene" in
            // front.
            text += layer->hasDefaultName() ? tr(" in ") + layer->name() : tr(" in Ebene %1").arg(layer->name());
        }
    }
    return text;
}

namespace {

// The read-outs below answer only for a selection that can be edited.
bool activeSelection(const VePage *page, bool editable, const QList<VeItem *> &selection)
{
    return page && editable && !selection.isEmpty();
}

} // namespace

// The position is that of the reference point m_Origin, not of a corner of the selection.
double VeViewEdit::selectionXPos() const
{
    return activeSelection(m_Page, m_Editable, m_Selection) ? fromPixel(m_Origin.x()) : 0.0;
}

double VeViewEdit::selectionYPos() const
{
    return activeSelection(m_Page, m_Editable, m_Selection) ? fromPixel(m_Origin.y()) : 0.0;
}

// Measured along the edge between corners 0 and 1, so a rotated item keeps its own width: corners
// (0,0) and (3,4) give 5 pixels before fromPixel.
double VeViewEdit::selectionWidth() const
{
    if (!activeSelection(m_Page, m_Editable, m_Selection))
        return 0.0;
    const QPolygonF p = selTransRect();
    return fromPixel(QLineF(p.at(0), p.at(1)).length());
}

double VeViewEdit::selectionHeight() const
{
    if (!activeSelection(m_Page, m_Editable, m_Selection))
        return 0.0;
    const QPolygonF p = selTransRect();
    return fromPixel(QLineF(p.at(1), p.at(2)).length());
}

double VeViewEdit::selectionAngle() const
{
    return activeSelection(m_Page, m_Editable, m_Selection) ? m_RotateAngle : 0.0;
}

int VeViewEdit::selectionOriginState() const
{
    return activeSelection(m_Page, m_Editable, m_Selection) ? m_OriginState : 0;
}

// With several items the matrix entries are those of the first in the list, which updateSelection
// sorts by ascending z.
double VeViewEdit::selectionM11() const
{
    return activeSelection(m_Page, m_Editable, m_Selection) ? m_Selection.first()->transform().m11() : 1.0;
}

double VeViewEdit::selectionM12() const
{
    return activeSelection(m_Page, m_Editable, m_Selection) ? m_Selection.first()->transform().m12() : 0.0;
}

double VeViewEdit::selectionM21() const
{
    return activeSelection(m_Page, m_Editable, m_Selection) ? m_Selection.first()->transform().m21() : 0.0;
}

double VeViewEdit::selectionM22() const
{
    return activeSelection(m_Page, m_Editable, m_Selection) ? m_Selection.first()->transform().m22() : 1.0;
}

// The index alone is not enough, because m_NodeItem can have been deselected since; callers may
// use m_SelNodeIdx whenever the result is not null.
const VeItem *VeViewEdit::currentNodeItem() const
{
    return m_SelNodeIdx >= 0 && m_NodeItem && m_NodeItem->isSelected() ? m_NodeItem : nullptr;
}

double VeViewEdit::selectionNodeXPos() const
{
    const VeItem *item = currentNodeItem();
    return item ? fromPixel(item->nodePos(m_SelNodeIdx).x()) : Ve::VALUE_UNDEF;
}

double VeViewEdit::selectionNodeYPos() const
{
    const VeItem *item = currentNodeItem();
    return item ? fromPixel(item->nodePos(m_SelNodeIdx).y()) : Ve::VALUE_UNDEF;
}

double VeViewEdit::selectionNodeDeltaX() const
{
    const VeItem *item = currentNodeItem();
    return item ? fromPixel(item->nodeDeltaX()) : Ve::VALUE_UNDEF;
}

double VeViewEdit::selectionNodeDeltaY() const
{
    const VeItem *item = currentNodeItem();
    return item ? fromPixel(item->nodeDeltaY()) : Ve::VALUE_UNDEF;
}

// A single selected item takes precedence; otherwise the item whose nodes are being edited
// answers, which also covers a selection of several items.
const VeItem *VeViewEdit::valueItem() const
{
    if (m_Page && m_Editable && m_Selection.size() == 1)
        return m_Selection.first();
    if (m_NodeItem && m_NodeItem->isSelected())
        return m_NodeItem;
    return nullptr;
}

double VeViewEdit::selectionRectWidth() const
{
    const VeItem *item = valueItem();
    return item ? fromPixel(item->rectWidth()) : Ve::VALUE_UNDEF;
}

double VeViewEdit::selectionRectHeight() const
{
    const VeItem *item = valueItem();
    return item ? fromPixel(item->rectHeight()) : Ve::VALUE_UNDEF;
}

double VeViewEdit::selectionRoundRectRadius() const
{
    const VeItem *item = valueItem();
    return item ? fromPixel(item->roundRectRadius()) : Ve::VALUE_UNDEF;
}

double VeViewEdit::selectionEllipseStartAngle() const
{
    const VeItem *item = valueItem();
    return item ? item->ellipseStartAngle() : Ve::VALUE_UNDEF;
}

double VeViewEdit::selectionEllipseStopAngle() const
{
    const VeItem *item = valueItem();
    return item ? item->ellipseStopAngle() : Ve::VALUE_UNDEF;
}
