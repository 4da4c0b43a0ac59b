// Where items call into the views: creation, commands, node deltas and the view state that
// painting reads. The one place of the item layer that knows the views.
#include "items/VeItem.h"

#include "core/VeFont.h"
#include "items/VeItemGroup.h"
#include "items/VeTextControl.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayer.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include <QPainter>

// ---- the views' state ----

bool VeItem::editViewShift()
{
    // Without an edit view the && stops early, so the Shift state reads as not pressed.
    return sm_ViewEdit && sm_ViewEdit->testFlag(Ve::FlagShift);
}

bool VeItem::editViewCtrl()
{
    return sm_ViewEdit && sm_ViewEdit->testFlag(Ve::FlagCtrl);
}

int VeItem::editViewTool()
{
    // -1 stands for no edit view, so callers can compare the result with a tool number without
    // testing for the view first.
    return sm_ViewEdit ? sm_ViewEdit->m_ToolState : -1;
}

VePen VeItem::editViewPen()
{
    return sm_ViewEdit ? sm_ViewEdit->curPen() : VePen();
}

VeBrush VeItem::editViewBrush()
{
    return sm_ViewEdit ? sm_ViewEdit->curBrush() : VeBrush();
}

VeItem *VeItem::editViewNodeItem()
{
    return sm_ViewEdit ? sm_ViewEdit->m_NodeItem : nullptr;
}

void VeItem::setEditViewNodeItem(VeItem *item)
{
    if (sm_ViewEdit)
        sm_ViewEdit->m_NodeItem = item;
}

int VeItem::editViewSelNodeIdx()
{
    return sm_ViewEdit ? sm_ViewEdit->m_SelNodeIdx : -1;
}

void VeItem::setEditViewSelNodeIdx(int index)
{
    if (sm_ViewEdit)
        sm_ViewEdit->setSelNodeIdx(index);
}

void VeItem::setEditViewRefNode(VeItem *item, int index)
{
    if (!sm_ViewEdit)
        return;
    // The item is stored before the index, so setRefNodeIdx runs with the new reference item
    // already in place.
    sm_ViewEdit->m_RefNodeItem = item;
    sm_ViewEdit->setRefNodeIdx(index);
}

int VeItem::editViewMoveNodeIdx()
{
    return sm_ViewEdit ? sm_ViewEdit->m_MoveNodeIdx : -1;
}

int VeItem::editViewHitNodeIdx()
{
    return sm_ViewEdit ? sm_ViewEdit->m_HitNodeIdx : -1;
}

void VeItem::setEditViewMoveNodeIdx(int index)
{
    if (sm_ViewEdit)
        sm_ViewEdit->m_MoveNodeIdx = index;
}

void VeItem::setEditViewHitNodeIdx(int index)
{
    if (sm_ViewEdit)
        sm_ViewEdit->m_HitNodeIdx = index;
}

void VeItem::setEditViewMoveStart(const QPointF &scenePoint)
{
    if (sm_ViewEdit)
        sm_ViewEdit->m_MoveStart = scenePoint;
}

void VeItem::setEditViewFlags(int flags)
{
    // The flags are ORed in: bits already set stay set, and passing 0 changes nothing. Clearing a
    // flag is not possible through this call.
    if (sm_ViewEdit)
        sm_ViewEdit->m_Flags |= flags;
}

bool VeItem::editViewFlag(int flag)
{
    return sm_ViewEdit && sm_ViewEdit->testFlag(flag);
}

int VeItem::editViewHitCurveIdx()
{
    return sm_ViewEdit ? sm_ViewEdit->m_HitCurveIdx : -1;
}

void VeItem::setEditViewHitCurveIdx(int index)
{
    if (sm_ViewEdit)
        sm_ViewEdit->m_HitCurveIdx = index;
}

void VeItem::editViewTakeBrush(VeItem *item)
{
    if (!sm_ViewEdit)
        return;
    // The item gets its brush and the style state is switched before the signal goes out, so
    // receivers of styleChanged find both already up to date.
    item->setBrush(sm_ViewEdit->curBrush());
    sm_ViewEdit->m_StyleState = Ve::StyleBrush;
    emit sm_ViewEdit->styleChanged(Ve::StyleBrush);
}

void VeItem::editViewInsertItem(VeItem *item, const QPointF &pos)
{
    if (sm_ViewEdit)
        sm_ViewEdit->insertItem(item, pos);
}

QGraphicsItem *VeItem::editViewItemAt(const QPoint &viewPoint)
{
    return sm_ViewEdit ? sm_ViewEdit->itemAt(viewPoint, true) : nullptr;
}

QPointF VeItem::editViewToScene(const QPoint &viewPoint)
{
    // Without an edit view the viewport coordinates are taken as scene coordinates, whereas the
    // pixel helpers below answer (0, 0) in that case.
    return sm_ViewEdit ? sm_ViewEdit->mapToScene(viewPoint) : QPointF(viewPoint);
}

QPoint VeItem::editViewPixel(const QPointF &scenePoint)
{
    return sm_ViewEdit ? sm_ViewEdit->snapToViewPixel(scenePoint, false) : QPoint();
}

QPoint VeItem::editViewPixel(const QPoint &viewPoint)
{
    return sm_ViewEdit ? sm_ViewEdit->snapToViewPixel(viewPoint, false) : QPoint();
}

QPoint VeItem::editViewScreenPos(const QPointF &scenePoint)
{
    // Two steps: from the scene to the view's pixels, then from there to the screen.
    return sm_ViewEdit ? sm_ViewEdit->mapToGlobal(sm_ViewEdit->mapFromScene(scenePoint)) : QPoint();
}

QWidget *VeItem::editViewWidget()
{
    return sm_ViewEdit;
}

const VePage *VeItem::editViewPage()
{
    return sm_ViewEdit ? sm_ViewEdit->page() : nullptr;
}

VeFont VeItem::editViewFont()
{
    return sm_ViewEdit ? sm_ViewEdit->curFont() : VeFont();
}

void VeItem::setEditViewFontFixedSize(int mode)
{
    if (sm_ViewEdit)
        sm_ViewEdit->curFont().setFixedSize(mode);
}

VeItem *VeItem::editViewCurItem()
{
    return sm_ViewEdit ? sm_ViewEdit->m_CurItem : nullptr;
}

void VeItem::setEditViewCurItem(VeItem *item)
{
    if (sm_ViewEdit)
        sm_ViewEdit->m_CurItem = item;
}

void VeItem::setEditViewEditMode(VeItem *item)
{
    if (sm_ViewEdit)
        sm_ViewEdit->setEditMode(item);
}

void VeItem::editViewSelectionResized()
{
    if (sm_ViewEdit)
        sm_ViewEdit->updateSelection(Ve::SelectionSize, true);
}

void VeItem::editViewUpdateStyle(bool switchTab)
{
    if (sm_ViewEdit)
        sm_ViewEdit->updateStyle(switchTab);
}

void VeItem::editViewUpdateSceneRect()
{
    if (sm_ViewEdit)
        sm_ViewEdit->updateSceneRect(true);
}

void VeItem::setEditViewModified()
{
    if (sm_ViewEdit)
        sm_ViewEdit->setModified();
}

void VeItem::connectEditView(QWidgetTextControl *control, bool on)
{
    VeViewEdit *view = sm_ViewEdit;
    // Both directions work on the edit view that is current at the time of the call. A disconnect
    // therefore undoes an earlier connect only while the same view is still set.
    if (!control || !view)
        return;
    if (on) {
        QObject::connect(control, &QWidgetTextControl::modificationChanged, view, &VeViewEdit::modified);
        QObject::connect(control, &QWidgetTextControl::undoAvailable, view, &VeViewEdit::undoRedoChanged);
        QObject::connect(control, &QWidgetTextControl::redoAvailable, view, &VeViewEdit::undoRedoChanged);
        QObject::connect(control, &QWidgetTextControl::selectionChanged, view, &VeViewEdit::selectionChanged);
    } else {
        // These four lines mirror the connects above. A signal added there needs its counterpart
        // here, or the control stays connected after editing ends.
        QObject::disconnect(control, &QWidgetTextControl::modificationChanged, view, &VeViewEdit::modified);
        QObject::disconnect(control, &QWidgetTextControl::undoAvailable, view, &VeViewEdit::undoRedoChanged);
        QObject::disconnect(control, &QWidgetTextControl::redoAvailable, view, &VeViewEdit::undoRedoChanged);
        QObject::disconnect(control, &QWidgetTextControl::selectionChanged, view, &VeViewEdit::selectionChanged);
    }
}

QPointF VeItem::editViewSnap(const QPointF &scenePoint)
{
    return sm_ViewEdit ? sm_ViewEdit->snapPoint(scenePoint) : scenePoint;
}

double VeItem::editViewSelMargin()
{
    const double scale = sm_ViewEdit ? sm_ViewEdit->scale() : 0.0;
    // Dividing by the scale turns view pixels into scene units: a margin of 6 pixels at scale 2 is
    // 3 scene units. The test keeps a missing view or a zero scale from causing a division by
    // zero.
    return scale > 0 ? sm_ViewEdit->adjustSelDelta() / scale : 0.0;
}

int VeItem::viewFlags()
{
    return sm_View ? sm_View->flags() : 0;
}

double VeItem::viewScale()
{
    // 0.0 means that there is no view, so a caller that divides by the scale has to test it first.
    return sm_View ? sm_View->scale() : 0.0;
}

QPointF VeItem::viewSnapToPixel(const QPointF &scenePoint, bool centre)
{
    return sm_View ? sm_View->snapToPixel(scenePoint, centre) : scenePoint;
}

std::array<double, 7> VeItem::viewPixelGrid()
{
    // viewFlags() is 0 without a view, so the first condition already returns and sm_View is not
    // dereferenced when null.
    if (!(viewFlags() & Ve::FlagHinting) || !sm_View->m_Hinting)
        return {};
    const QMatrix &m = sm_View->m_Matrix;
    // The order is the four linear matrix terms, the two offsets, then the pixel offset. Comparing
    // two such arrays shows whether points snapped earlier are still valid; scrolling or zooming
    // that alters the matrix changes the result.
    return {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy(), sm_View->m_PixelOfs};
}

// ---- commands and modification ----

void VeItem::pushCommand(VeCommand *command) const
{
    // The caller gives the command away in either case and must not use it afterwards unless an
    // open macro holds it.
    if (sm_ViewEdit) {
        sm_ViewEdit->pushCommand(command, false);
        return;
    }
    // A command built inside an open macro belongs to the macro.
    if (!command->parentMacro())
        delete command;
}

void VeItem::setModified() const
{
    if (sm_ViewEdit)
        sm_ViewEdit->setModified();
}

bool VeItem::viewEditInsertItem(VeItem *item, VeItemGroup *group, int layer, double z, const QPointF &pos,
                                bool selected, const VePage *page)
{
    // False means that nothing was touched, and the caller has to put the item back by itself.
    if (!sm_ViewEdit || sm_ViewEdit->page() != page)
        return false;
    // The old selection goes first, so that after the insertion the item's own selected state is
    // what counts.
    sm_ViewEdit->clearSelection(true);
    sm_ViewEdit->insertItem(item, group, layer, z, pos, selected);
    return true;
}

bool VeItem::viewEditShows(const VePage *page)
{
    // The null test on the page is needed: a view that shows no page would otherwise compare equal
    // to a null argument.
    return page && sm_ViewEdit && sm_ViewEdit->page() == page;
}

bool VeItem::viewEditDeleteItem(VeItem *item, const VePage *page, VeItemGroup **group)
{
    // On false, *group is left as it was, so the caller must have initialised it. On success it
    // becomes null when deleteItem returns something that is not a group.
    if (!sm_ViewEdit || sm_ViewEdit->page() != page)
        return false;
    *group = dynamic_cast<VeItemGroup *>(sm_ViewEdit->deleteItem(item));
    return true;
}

void VeItem::enterView(VeView *view)
{
    if (view)
        view->setView();
}

void VeItem::leaveView(VeView *view)
{
    if (view)
        view->clearView();
}

// ---- interactive creation ----

void VeItem::newInit(const QPointF &pos)
{
    if (!sm_ViewEdit)
        return;
    // Read before insertItem, because inserting can itself mark the page as modified. newDone uses
    // this value to restore the state if the drawing comes to nothing.
    sm_ModifiedBeforeNew = sm_ViewEdit->page() && sm_ViewEdit->page()->isModified();
    // Remembers for newDone whether this gesture put the item into the scene. Being static, it
    // describes one running creation at a time.
    sm_Inserted = sm_ViewEdit->insertItem(this, pos);
    sm_ViewEdit->setSelection(this);
}

bool VeItem::newDone()
{
    if (!sm_ViewEdit)
        return false;
    if (isValid()) {
        // An item that was already in the drawing before the gesture gets no create command;
        // otherwise undo would remove it altogether.
        if (sm_Inserted)
            createCommand();
        return true;
    }
    // Never recorded: it goes at once, and the drawing is as unchanged as it was before.
    // An existing item that became invalid goes undoably.
    if (sm_Inserted) {
        // The page is fetched first because the item is gone after deleteItem. From there on the
        // code uses just this local pointer and static members.
        VePage *drawnOn = sm_ViewEdit->page();
        sm_ViewEdit->deleteItem(this);
        // If the page was unmodified before an abandoned drawing, it is marked unmodified again.
        // If it already had changes, the mark stays, so those changes still count as unsaved.
        if (drawnOn && !sm_ModifiedBeforeNew) {
            drawnOn->clearModified();
            // The window takes its title from the drawing's state again.
            emit sm_ViewEdit->modified();
        }
    } else {
        deleteCommand();
    }
    return false;
}

// Replaces the item by a path built from its outline. The new item is prepared and checked first,
// then the old one is deleted, and the path takes over its parent, position, layer and stacking.
// After true the caller must not use this item again.
bool VeItem::convertToPath()
{
    if (!sm_ViewEdit || !sm_NewPathItem)
        return false;
    VeItem *path = sm_NewPathItem(itemPath(), isPolygon());
    path->setSelected(true);
    path->setPen(pen());
    path->setBrush(brush());
    path->setTransform(transform());
    // Up to here the path is in no scene and the original is untouched, so deleting the path is
    // enough to back out.
    if (!path->isValid()) {
        delete path;
        return false;
    }
    const double z = zValue();
    const QPointF position = pos();
    const int layerIndex = topLevelLayerIndex();
    VePage *itemPage = page();
    QGraphicsItem *parent = parentItem();
    // The delete command's push removes this item: only the values above are used after it.
    deleteCommand();
    // Inside a group the path joins the same parent and comes into the scene through it; a
    // top-level path has to be added to the page's scene itself.
    if (parent)
        path->setParentItem(parent);
    else if (itemPage)
        itemPage->scene()->addItem(path);
    // pos() is in parent coordinates. The path has the same parent as the old item, so the saved
    // value fits without mapping.
    path->setPos(position);
    path->snapOrigin(QPointF(0, 0), false);
    // The layer is set on top-level items only; a child takes it from its top-level item.
    if (!parent)
        path->setLayer(layerIndex);
    // For a top-level item the saved z still contains the layer bits: 3145733 is layer 3 (3 << 20
    // = 3145728) with stacking value 5.
    if (VeLayer *l = path->layer())
        path->setLayerZValue(l, z);
    // Pushed last, when parent, position, layer and z are final. As the delete command came before
    // it, undoing takes the path away first and then brings the old item back.
    path->createCommand();
    sm_ViewEdit->setModified();
    return true;
}

// ---- node deltas and snapping ----

namespace {

// The node-edit item's selected node and the reference node, when the edit view has both.
bool nodeDeltaItems(const VeItem *&nodeItem, int &nodeIndex, const VeItem *&refItem, int &refIndex)
{
    const VeViewEdit *view = VeItem::sm_ViewEdit;
    // A negative index means that no node is chosen. On false the output arguments are not
    // written, so callers must not read them.
    if (!view || !view->m_RefNodeItem || view->m_RefNodeIdx < 0 || !view->m_NodeItem || view->m_SelNodeIdx < 0)
        return false;
    nodeItem = view->m_NodeItem;
    nodeIndex = view->m_SelNodeIdx;
    refItem = view->m_RefNodeItem;
    refIndex = view->m_RefNodeIdx;
    return true;
}

// The node-edit item's selected node relative to the reference node; false without both.
bool nodeDelta(QPointF &delta)
{
    const VeItem *nodeItem, *refItem;
    int nodeIndex, refIndex;
    if (!nodeDeltaItems(nodeItem, nodeIndex, refItem, refIndex))
        return false;
    // With the selected node at (30, 50) and the reference at (10, 20) the delta is (20, 30).
    delta = nodeItem->nodePos(nodeIndex) - refItem->nodePos(refIndex);
    return true;
}

} // namespace

void VeItem::setNodesDelta(Qt::Orientation axis, double delta)
{
    const VeItem *nodeItem, *refItem;
    int nodeIndex, refIndex;
    // Needs a running snapshot as well as both nodes; otherwise the entered value is ignored.
    if (!m_Save || !nodeDeltaItems(nodeItem, nodeIndex, refItem, refIndex))
        return;
    const QPointF ref = refItem->nodePos(refIndex);
    // Just one coordinate changes. With the reference at x = 10, an entered delta of -5 puts the
    // node at x = 5 and leaves its y alone.
    if (axis == Qt::Horizontal)
        setNodeXPos(nodeIndex, ref.x() + delta);
    else
        setNodeYPos(nodeIndex, ref.y() + delta);
    // Makes the end of the gesture push a node command rather than one for a move or transform.
    setCommandId(VeCommand::CmdPolygonNode);
    setModified();
}

void VeItem::setNodesDeltaX(double dx)
{
    setNodesDelta(Qt::Horizontal, dx);
}

void VeItem::setNodesDeltaY(double dy)
{
    setNodesDelta(Qt::Vertical, dy);
}

double VeItem::nodeDeltaX() const
{
    QPointF delta;
    // VALUE_UNDEF tells the caller that there is no pair of nodes to measure, which a delta of 0
    // could not express.
    return nodeDelta(delta) ? delta.x() : Ve::VALUE_UNDEF;
}

double VeItem::nodeDeltaY() const
{
    QPointF delta;
    return nodeDelta(delta) ? delta.y() : Ve::VALUE_UNDEF;
}

QPointF VeItem::snapPoint(const QPointF &p) const
{
    // Returns the point exactly as given, without the rounding that mapping to the scene and back
    // could add.
    if (!sm_ViewEdit)
        return p;
    // Snapping happens in scene coordinates, so a rotated or scaled item meets the same snap
    // positions as an upright one. The result is an item point again.
    return mapFromScene(editViewSnap(mapToScene(p)));
}

QPointF VeItem::snapPoint(double x, double y) const
{
    return snapPoint(QPointF(x, y));
}

// ---- painting with the views ----

void VeItem::initPaint(QPainter *painter, const QStyleOptionGraphicsItem *)
{
    if (!sm_ViewEdit) {
        // All three are static and keep the values of the item painted before, so they have to be
        // set here too.
        sm_OpacityChanged = false;
        sm_ChildOfGroup = true;
        sm_LayerGray = false;
        return;
    }
    // Drawn before the opacity is lowered, so the frame of a selected item is not dimmed along
    // with it.
    if (isSelected())
        sm_ViewEdit->drawItemTransformRect(painter, this);
    sm_ChildOfGroup = isChildOfCurGroup();
    const VeLayer *l = layer();
    sm_LayerGray = l && l->isLayerGray();
    // Two cases dim an item: it lies outside the open group, or its layer is shown gray.
    sm_OpacityChanged = !sm_ChildOfGroup || sm_LayerGray;
    // This sets the painter's opacity to 0.4 instead of multiplying it, so a value set earlier is
    // replaced.
    if (sm_OpacityChanged)
        painter->setOpacity(0.4);
}

bool VeItem::isChildOfCurGroup() const
{
    // With no group open, or when another view than the edit view paints, each item counts as a
    // child and is not dimmed for this reason.
    if (!sm_ViewEdit || sm_View != sm_ViewEdit || !sm_ViewEdit->m_CurGroup)
        return true;
    // Items in nested groups count too. The open group itself does not, since an item is not its
    // own ancestor.
    return sm_ViewEdit->m_CurGroup->isAncestorOf(this);
}

void VeItem::drawLibraryInfo(QPainter *painter) const
{
    QRectF rect = sceneShapeRect(false);
    // The text box keeps the item's width and height and starts 2.5 scene units below its outline.
    rect.moveTop(rect.bottom() + 2.5);
    QFont font(VeFont::defaultFamily());
    // The font grows with the zoom: scale 2 gives 26 pixels. At scale 0.02 the product rounds to
    // 0, which QFont does not accept as a pixel size, hence the minimum of 1. A current view is
    // required here.
    font.setPixelSize(qMax(1, qRound(13 * sm_View->scale())));
    // With both transforms off the painter works in device pixels, so the text stays upright
    // however the item is turned. They must be switched on again below, or later drawing with this
    // painter would be misplaced.
    painter->setViewTransformEnabled(false);
    painter->setWorldMatrixEnabled(false);
    painter->setPen(Qt::blue);
    painter->setFont(font);
    const QRect viewRect = sm_View->mapFromScene(rect).boundingRect();
    // TextDontClip lets a text that is wider or taller than the item's box run over its edges.
    painter->drawText(QRectF(viewRect), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, m_Props.info);
    painter->setViewTransformEnabled(true);
    painter->setWorldMatrixEnabled(true);
}

void VeItem::paintSelected(QPainter *painter) const
{
    // This test also covers selectionMarkCentre, which uses the edit view without checking it.
    if (sm_ViewEdit)
        sm_ViewEdit->drawSelectionMarks(painter, {selectionMarkCentre()});
}

QPoint VeItem::selectionMarkCentre() const
{
    const QPointF scene = mapToScene(selectionPoint());
    // While the current view hints, the point is snapped to a device pixel in the scene before it
    // is mapped to the edit view. Callers must make sure that an edit view exists.
    return sm_ViewEdit->mapFromScene(viewFlags() & Ve::FlagHinting ? viewSnapToPixel(scene, false) : scene);
}

void VeItem::setNodeStyle(QPainter *painter, int index, double angle) const
{
    // Both item and index have to match, because the same index occurs in other items as well.
    const bool current = sm_ViewEdit && sm_ViewEdit->m_NodeItem == this && sm_ViewEdit->m_SelNodeIdx == index;
    bool square = false;
    // Compares with a small tolerance, as computed angles are rarely exact: near 270 a difference
    // of up to 2.7e-10 passes. Equivalent angles such as -90 or 360 match none of the four.
    for (double right : {0.0, 90.0, 180.0, 270.0})
        square = square || qAbs(angle - right) <= 1e-12 * qMax(1.0, qAbs(right));
    // Red marks the current node. Nodes at a right angle get a full-width pen, turned ones a
    // thinner one.
    painter->setPen(QPen(current ? Qt::red : Qt::blue, square ? 1.0 : 0.75, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Being selected shows in the fill and being current in the pen, so a node can show both at
    // once.
    QColor fill = isNodeSelected(index) ? QColor(0, 170, 255) : QColor(Qt::white);
    // Outline mode uses a more transparent fill, about half of 255, so that more of the line
    // beneath stays visible.
    fill.setAlpha(sm_Outline ? 128 : 220);
    painter->setBrush(fill);
}
