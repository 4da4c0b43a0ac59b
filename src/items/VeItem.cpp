/*
 * Gives drawing items their common base: identity, page membership, layer handling, command
 * creation and neutral defaults. An item enters a static id table when constructed, is counted by
 * its page as it changes scene, and leaves both when destroyed. Layer state lives in the top-level
 * item, so grouped items resolve theirs through it; the index and the cached pointer there must be
 * changed together. The command factories wrap an edit in a command object instead of changing the
 * item directly. The remaining methods answer for an item without nodes, text, pen, brush or font,
 * returning harmless values or doing nothing.
 */
#include "items/VeItem.h"

#include "items/VeCrossingCache.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/commands/BrushCommand.h"
#include "items/commands/LayerCommand.h"
#include "items/commands/OriginCommand.h"
#include "items/commands/PenCommand.h"
#include "items/commands/PosCommand.h"
#include "items/commands/TransformCommand.h"
#include "items/commands/VeItemPropertiesCommand.h"
#include "items/commands/ZOrderCommand.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"

#include <QtMath>

// The last id handed out. The constructor increments it before use, so the first automatic id is 1
// and 0 stays free to mean "assign one".
int VeItem::sm_Id = 0;
VeIdTable<VeItem> VeItem::sm_Items;
VeView *VeItem::sm_View = nullptr;
VeViewEdit *VeItem::sm_ViewEdit = nullptr;
VeItem::PaintMode VeItem::sm_PaintMode = VeItem::PaintScreen;
double VeItem::sm_ScaleFactor = 1.0;
bool VeItem::sm_Outline = false;
bool VeItem::sm_DrawSelectedOnly = false;
bool VeItem::sm_Inserted = false;
bool VeItem::sm_ModifiedBeforeNew = false;
bool VeItem::sm_ChildOfGroup = true;
bool VeItem::sm_LayerGray = false;
bool VeItem::sm_OpacityChanged = false;
VeItem *(*VeItem::sm_NewPathItem)(const QPainterPath &, bool) = &VeItemPolygon::newPathItem;

VeItem::VeItem(int id)
    : m_Id(id != 0 ? id : ++sm_Id)
{
    sm_Items.insert(m_Id, this);
    // Changes of position and transform are sent for the lines' crossings.
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemSendsGeometryChanges);
}

VeItem::~VeItem()
{
    // This must happen here: the scene is still reachable, and once the base destructor runs,
    // calls no longer arrive in this class's itemChange().
    if (VePage *p = page())
        p->unRegisterItem(m_Kind);
    // A later item may have taken the id over; its entry stays.
    sm_Items.remove(m_Id, this);
    delete m_Save;
}

VePage *VeItem::pageOf(const QGraphicsScene *scene)
{
    // A page is the QObject parent of its scene. A null scene, or one with another kind of parent,
    // gives null.
    return scene ? qobject_cast<VePage *>(scene->parent()) : nullptr;
}

VePage *VeItem::page() const
{
    return pageOf(scene());
}

VeItemGroup *VeItem::parentGroup() const
{
    return dynamic_cast<VeItemGroup *>(parentItem());
}

QVariant VeItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Except for ItemSceneHasChanged, these notices come before the new value is applied, so the
    // cache is told while the item still has its old state.
    switch (change) {
    case ItemPositionChange:
    case ItemTransformChange:
    case ItemZValueChange:
    case ItemVisibleChange:
    case ItemParentChange:
    case ItemSceneHasChanged:
        VeCrossingCache::noteChange(this);
        break;
    default:
        break;
    }
    // At this moment scene() is still the old scene and the value holds the new one. Adding a
    // fresh item therefore only registers it, removing one only unregisters it, and a move between
    // pages does both, which keeps the pages' counts by kind balanced.
    if (change == QGraphicsItem::ItemSceneChange) {
        if (VeCrossingCache *cache = VeCrossingCache::of(this))
            cache->removed(this);
        if (VePage *oldPage = pageOf(scene()))
            oldPage->unRegisterItem(m_Kind);
        if (VePage *newPage = pageOf(value.value<QGraphicsScene *>()))
            newPage->registerItem(m_Kind);
    }
    return QGraphicsItem::itemChange(change, value);
}

VeItem *VeItem::topLevelVeItem() const
{
    // Most items stand on the page itself: no cast for them.
    if (!parentItem())
        return const_cast<VeItem *>(this);
    // For an item in a group inside another group this is the outer group. If the topmost parent
    // is no VeItem, the item answers for itself.
    QGraphicsItem *top = topLevelItem();
    VeItem *item = top ? dynamic_cast<VeItem *>(top) : nullptr;
    return item ? item : const_cast<VeItem *>(this);
}

VeLayer *VeItem::layer() const
{
    VePage *p = page();
    VeLayers *layers = p ? p->layers() : nullptr;
    if (!layers)
        return nullptr;
    VeItem *top = topLevelVeItem();
    // The cached layer counts only while it belongs to this page's layers. After a move to another
    // page it fails the test, and the stored index is looked up there instead.
    VeLayer *cached = top->m_CachedLayer;
    if (cached && cached->layers() == layers) {
        // An item stays with its layer when the layers are reordered, or when a layer
        // before it is deleted and its index runs past the end.
        top->m_LayerIndex = cached->index();
        return cached;
    }
    // An index that does not exist on this page falls back to the current layer: with 3 layers,
    // index 5 or -1 is replaced, while 0 to 2 are kept. The correction is stored, so later calls
    // agree.
    if (top->m_LayerIndex < 0 || top->m_LayerIndex >= layers->count())
        top->m_LayerIndex = layers->currentIndex();
    top->m_CachedLayer = layers->at(top->m_LayerIndex);
    return top->m_CachedLayer;
}

void VeItem::setLayer(int index)
{
    VeItem *top = topLevelVeItem();
    top->m_LayerIndex = index;
    // Without this, layer() would find the old layer still cached and write its index back over
    // the new one.
    top->m_CachedLayer = nullptr;
    updateLayer();
}

// Returns the stored index as it stands. It may be out of date or out of range until layer() has
// run.
int VeItem::topLevelLayerIndex() const
{
    return topLevelVeItem()->m_LayerIndex;
}

// Exchanges the index only, so a second call with the same variable puts the former one back.
// Visibility, lock and z value stay as they are until updateLayer() is called.
void VeItem::swapTopLevelLayerIndex(int &index)
{
    VeItem *top = topLevelVeItem();
    std::swap(top->m_LayerIndex, index);
    top->m_CachedLayer = nullptr;
}

// Carries the layer's state over to the item: visibility, lock and the z value with the layer's
// index in it. Without a page or layers the item is left untouched and null is returned.
VeLayer *VeItem::updateLayer()
{
    VeLayer *l = layer();
    if (!l)
        return nullptr;
    // A layer that does not print takes the item's lines out of the printed crossings.
    VeCrossingCache::noteChange(this);
    setVisible(l->isLayerVisible());
    setEnabled(!l->isLayerLocked());
    setLayerZValue(l, zValue());
    return l;
}

// Puts the layer index in the bits above LAYER_SHIFT, so that items sort by layer first and by
// their own z within it. For z 3.25, the 3 is masked and joined with the index, then 0.25 is added
// back. The mask drops the layer bits of a value packed earlier, which updateLayer() needs because
// it passes the item's current z value.
double VeItem::layerZValue(int layerIndex, double z)
{
    const int whole = int(z);
    const double fraction = z - whole;
    return double((layerIndex << LAYER_SHIFT) | (whole & Z_MASK)) + fraction;
}

void VeItem::setLayerZValue(VeLayer *l, double z)
{
    if (l)
        setZValue(layerZValue(l->index(), z));
}

void VeItem::setLayerZValue(double z)
{
    setLayerZValue(layer(), z);
}

QPointF VeItem::sceneBoundPos(const QPointF &pos, bool) const
{
    return pos;
}

QPointF VeItem::sceneBoundPoint(const QPointF &point) const
{
    return point;
}

// ---- kind and page ----

void VeItem::initPage()
{
}

void VeItem::donePage()
{
}

// ---- text editing: only texts have an editor ----

void VeItem::undo()
{
}

bool VeItem::canUndo()
{
    return false;
}

QString VeItem::undoText()
{
    return QString();
}

void VeItem::redo()
{
}

bool VeItem::canRedo()
{
    return false;
}

QString VeItem::redoText()
{
    return QString();
}

bool VeItem::hasSelection()
{
    return false;
}

void VeItem::selectAll()
{
}

void VeItem::clearSelection()
{
}

void VeItem::copy()
{
}

void VeItem::paste()
{
}

void VeItem::cut()
{
}

// ---- command factories ----

void VeItem::posCommand()
{
    // A command is pushed only when saved state exists; without m_Save the call does nothing. The
    // transform and origin commands follow the same rule.
    if (m_Save)
        pushCommand(new PosCommand(this));
}

void VeItem::transformCommand()
{
    if (m_Save)
        pushCommand(new TransformCommand(this));
}

void VeItem::originCommand()
{
    if (m_Save)
        pushCommand(new OriginCommand(this));
}

void VeItem::zOrderCommand(double z)
{
    const double current = zValue();
    // The tolerance grows with the values: around 1000 it is 1e-9. The comparison includes
    // equality so that two zeros, whose tolerance is 0, also count as unchanged.
    if (qAbs(z - current) <= 1e-12 * qMax(qAbs(z), qAbs(current)))
        return;
    pushCommand(new ZOrderCommand(this, z));
}

void VeItem::layerCommand(int layer)
{
    // Called for its side effect: it brings the stored index up to date, so the comparison below
    // is not made against a stale one. The parameter hides the method's name, hence the explicit
    // this.
    this->layer();
    if (layer == topLevelLayerIndex())
        return;
    pushCommand(new LayerCommand(this, layer));
}

void VeItem::nodeCommand()
{
}

void VeItem::penCommand(const VePen &pen)
{
    // No comparison with the present pen is made here, so an equal pen also produces a command;
    // brushCommand() behaves alike.
    pushCommand(new PenCommand(this, pen));
    update();
}

void VeItem::brushCommand(const VeBrush &brush)
{
    pushCommand(new BrushCommand(this, brush));
    update();
}

void VeItem::fontCommand(const VeFont &)
{
}

VeItemPropertiesCommand *VeItem::propertiesCommand()
{
    // Unlike the other factories this one does not push the command; the caller receives it and
    // must push or delete it.
    return new VeItemPropertiesCommand(this);
}

// ---- geometry, shapes and marks ----

QPainterPath VeItem::transformShape() const
{
    QPainterPath path;
    path.addRect(transformRect());
    return path;
}

QPointF VeItem::selectionPoint() const
{
    const QPainterPath path = transformShape();
    // For the rectangle of transformShape() the first element is its top left corner: a rectangle
    // at (10, 20) gives (10, 20). A null rectangle adds no elements, which is why the count is
    // checked first.
    return path.elementCount() > 0 ? QPointF(path.elementAt(0)) : QPointF(0, 0);
}

void VeItem::updateShape()
{
}

VePainterPath VeItem::scenePath() const
{
    // The outline is mapped with the full scene transform, including those of parent groups, so
    // the result is in scene coordinates.
    return VePainterPath(sceneTransform().map(itemPath()), isPolygon(), true);
}

VePainterPath VeItem::sceneShapeRectPath() const
{
    QPainterPath path;
    // The rectangle is already in scene coordinates and must not be mapped again.
    path.addRect(sceneShapeRect(false));
    return VePainterPath(path, true, true);
}

void VeItem::paintNodes(QPainter *painter) const
{
    paintSelected(painter);
}

// ---- node hits and node selection ----

bool VeItem::hitNode(const QPoint &) const
{
    return false;
}

void VeItem::selNodes(const QRect &)
{
}

void VeItem::clearNodeSel(bool)
{
}

void VeItem::testNodeSel(int &, int &, int &, int &, int &, int &, int &, int &, int &)
{
}

bool VeItem::hitCurve(const QPoint &) const
{
    return false;
}

// ---- interactive creation: see VeItemEdit.cpp for newInit and newDone ----

void VeItem::newAddNode(const QPointF *, int)
{
}

void VeItem::newMoveNode(const QPointF &)
{
}

// ---- node moves and value entry ----

void VeItem::moveNodesInit(const QPoint &)
{
}

void VeItem::moveNodesDone()
{
}

bool VeItem::moveNodesDo(const QPointF &)
{
    // Succeeds although nothing moves, unlike the node editing defaults further down, which return
    // false.
    return true;
}

void VeItem::setNodesXPos(double)
{
}

void VeItem::setNodesYPos(double)
{
}

void VeItem::setNodeXPos(int, double)
{
}

void VeItem::setNodeYPos(int, double)
{
}

int VeItem::nodeMoveDirection(int, bool) const
{
    return 0;
}

// ---- geometry panel ----

double VeItem::rectWidth() const
{
    // VALUE_UNDEF marks a property the item does not have, where 0 could be taken for a real
    // measure. The height, radius and angle getters do the same.
    return Ve::VALUE_UNDEF;
}

void VeItem::setRectWidth(double)
{
}

double VeItem::rectHeight() const
{
    return Ve::VALUE_UNDEF;
}

void VeItem::setRectHeight(double)
{
}

double VeItem::roundRectRadius() const
{
    return Ve::VALUE_UNDEF;
}

void VeItem::setRoundRectRadius(double)
{
}

double VeItem::ellipseStartAngle() const
{
    return Ve::VALUE_UNDEF;
}

void VeItem::setEllipseStartAngle(double)
{
}

double VeItem::ellipseStopAngle() const
{
    return Ve::VALUE_UNDEF;
}

void VeItem::setEllipseStopAngle(double)
{
}

// ---- transform protocol: see VeItemTransform.cpp ----

void VeItem::applyTransform()
{
}

// ---- node queries ----

bool VeItem::isNodeSelected(int) const
{
    return false;
}

bool VeItem::isRectNode(int) const
{
    return true;
}

QPointF VeItem::nodePos(int) const
{
    return QPointF(0, 0);
}

void VeItem::setNodePos(int, const QPointF &)
{
}

int VeItem::defSelNodeIndex() const
{
    return 0;
}

int VeItem::refNodeIndex(int) const
{
    return 0;
}

int VeItem::nodeCount() const
{
    // With no nodes, no index is valid. The 0 from defSelNodeIndex() and refNodeIndex() is
    // therefore no proof that a node exists; check the count first.
    return 0;
}

// ---- node editing ----

bool VeItem::deleteNodes()
{
    // Leaves the item unchanged and returns false, as do the editing defaults from here to
    // insertChar().
    return false;
}

bool VeItem::insertNodes()
{
    return false;
}

bool VeItem::joinNodes(bool)
{
    return false;
}

bool VeItem::breakAtNodes(bool)
{
    return false;
}

bool VeItem::appendNodes(VeItem *, bool)
{
    return false;
}

bool VeItem::mergeNodes(VeItem *)
{
    return false;
}

bool VeItem::resolveNodes()
{
    return false;
}

bool VeItem::makePolygon()
{
    return false;
}

bool VeItem::lineToCurve()
{
    return false;
}

bool VeItem::curveToLine()
{
    return false;
}

bool VeItem::curveCusp()
{
    return false;
}

bool VeItem::curveSmooth()
{
    return false;
}

bool VeItem::curveSymetric()
{
    return false;
}

bool VeItem::canConvertToPath() const
{
    return false;
}

bool VeItem::insertChar(QChar)
{
    return false;
}

QChar VeItem::currentChar() const
{
    // A null character, to be told from a real one with isNull().
    return QChar();
}

// ---- style: an item without pen, brush or font ----

VePen VeItem::pen() const
{
    // A default pen, not a sign that the item has one; hasPen() tells the difference. The same
    // holds for brush() and font().
    return VePen();
}

void VeItem::setPen(const VePen &)
{
}

bool VeItem::hasPen() const
{
    return false;
}

bool VeItem::canHavePen() const
{
    return false;
}

VeBrush VeItem::brush() const
{
    return VeBrush();
}

void VeItem::setBrush(const VeBrush &)
{
}

bool VeItem::hasBrush() const
{
    return false;
}

bool VeItem::canHaveBrush() const
{
    return false;
}

VeFont VeItem::font() const
{
    return VeFont();
}

void VeItem::setFont(const VeFont &)
{
}

bool VeItem::hasFont() const
{
    return false;
}

bool VeItem::canHaveFont() const
{
    return false;
}

// ---- outline queries ----

bool VeItem::isPolygon() const
{
    return true;
}

bool VeItem::isFilled(bool) const
{
    // Independent of hasBrush(), which is false by default.
    return true;
}

bool VeItem::isRect() const
{
    return false;
}

QPainterPath VeItem::itemPath() const
{
    // An empty path, which makes scenePath() empty too for a type that supplies no outline.
    return QPainterPath();
}

QPainterPath VeItem::itemShapePath(bool) const
{
    // Ignores the flag and reuses the outline, so a type that supplies only itemPath() gets a
    // matching shape.
    return itemPath();
}
