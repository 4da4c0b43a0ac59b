#ifndef VEITEM_H
#define VEITEM_H

#include "core/VeBrush.h"
#include "core/VeFont.h"
#include "core/VePainterPath.h"
#include "core/VeIdTable.h"
#include "core/VePen.h"
#include "core/VeTypes.h"
#include "items/VeItemProps.h"
#include "model/commands/VeCommand.h"

#include <QGraphicsItem>
#include <QHash>
#include <QPainterPath>
#include <QPointer>
#include <QPolygonF>
#include <QTransform>

#include <array>

class QPainter;
class QWidget;
class QWidgetTextControl;
class VeItemGroup;
class VeItemPropertiesCommand;
class VeLayer;
class VePage;
class VeView;
class VeViewEdit;
class VeXmlStreamReader;
class VeXmlStreamWriter;

// Base of every drawing item in a page's scene: kind, process-wide id, user properties
// and, on a top-level item, the layer it lies on. The layer index is kept in the z value
// too, so that the scene stacks items layer by layer.
//
// All geometry lives in the transform and the position: the item point at pos() is the
// item's origin. Interactive changes run between a snapshot (transformInit) and its end
// (transformDone), which pushes one undo command chosen by what the gesture did.
class VeItem : public QGraphicsItem
{
public:
    enum ItemType : int {
        TypeGroup = QGraphicsItem::UserType + 1,
        TypePolygon = QGraphicsItem::UserType + 2,
        TypeRect = QGraphicsItem::UserType + 3,
        TypeEllipse = QGraphicsItem::UserType + 4,
        TypeText = QGraphicsItem::UserType + 5,
        TypePixmap = QGraphicsItem::UserType + 6
    };

    enum PaintMode : int {
        PaintScreen = 0, // screen and raster images
        PaintPrint = 1   // printing and vector output
    };

    // What an item keeps of itself while an interactive change runs; kinds extend it.
    struct ItemSave {
        virtual ~ItemSave() = default;

        bool transformed = false;  // the transform changed during the gesture
        QPointF position;          // pos() in parent coordinates
        QPointF origin;            // the item point at the position
        QPointF sceneOrigin;       // that point in the scene
        QTransform transform;
        QRectF transformRect;
        int originIndex = 0;       // origin point the origin lay on, -1 none
        QPointF adjustOrigin;
        VeCommand::CmdId commandId = VeCommand::CmdNone; // what transformDone(true) pushes
    };

    // Bits above this hold the layer index in a top-level item's z value.
    static constexpr int LAYER_SHIFT = 20;
    static constexpr int Z_MASK = 0xFFFFF;
    // The nine frame points that lead originPoints(false).
    static constexpr int FRAME_POINTS = 9;

    // id 0 takes the next id; any other id is used as given (undo re-creates items under
    // their old ids).
    explicit VeItem(int id);
    ~VeItem() override;

    int type() const override { return m_Kind; }
    int id() const { return m_Id; }

    // While a snap query runs, the bounding rectangle answers, so that snapping sees every
    // item near the pointer.
    bool contains(const QPointF &point) const override;

    // The page whose scene holds the item; null outside a page.
    VePage *page() const;
    // The group that directly contains the item; null at the top level.
    VeItemGroup *parentGroup() const;

    // The layer of the item's top-level item; null outside a page. An index out of range
    // means the current layer; an item follows its layer when the layers are reordered.
    VeLayer *layer() const;
    // Callers pass a top-level item; -1 means the page's current layer.
    void setLayer(int index);
    int layerIndex() const { return m_LayerIndex; }
    // Applies the layer's visibility, lock and stacking; null when there is no layer.
    VeLayer *updateLayer();
    void setLayerZValue(VeLayer *layer, double z);
    void setLayerZValue(double z);
    // The index of the top-level item's layer as stored, and the stored value set directly
    // without resolving (undo swaps it, then resolves).
    int topLevelLayerIndex() const;
    void swapTopLevelLayerIndex(int &index);

    // (index << 20 | int(z) & 0xFFFFF) plus the fraction of z; any z value can be given,
    // its part below the layer bits is kept.
    static double layerZValue(int layerIndex, double z);

    // ---- persistence, kind and validity ----
    // The element named typeName() with the properties of the saveProps chain.
    void save(VeXmlStreamWriter &writer) const;
    // Offers every child of the current element to loadProps and skips what no kind takes;
    // ends at the element's end. The kinds' reading constructors call it.
    void load(VeXmlStreamReader &reader);
    virtual VeItem *clone(VeItemGroup *group) const = 0;
    virtual void initClone(const VeItem *source, VeItemGroup *group);
    virtual void saveProps(VeXmlStreamWriter &writer) const;
    virtual bool loadProps(VeXmlStreamReader &reader);
    virtual QString typeName() const = 0;
    virtual QString typeInfo() const = 0;
    virtual bool isValid() const = 0;
    virtual void initPage();
    virtual void donePage();

    // ---- tag ----
    // The point of the tag's text (the middle of its top edge) in item coordinates: where the
    // user put it, else under the item. The text itself stays upright in the scene.
    QPointF tagAnchor() const;
    // The tag's text in the scene; empty without a tag.
    QRectF tagLabelRect() const;
    static QFont tagFont();

    // ---- text editing ----
    virtual void undo();
    virtual bool canUndo();
    virtual QString undoText();
    virtual void redo();
    virtual bool canRedo();
    virtual QString redoText();
    virtual bool hasSelection();
    virtual void selectAll();
    virtual void clearSelection();
    virtual void copy();
    virtual void paste();
    virtual void cut();

    // ---- command factories; all but propertiesCommand push ----
    virtual void posCommand();
    virtual void transformCommand();
    virtual void originCommand();
    virtual void zOrderCommand(double z);
    virtual void layerCommand(int layer);
    virtual void nodeCommand();
    virtual void penCommand(const VePen &pen);
    virtual void brushCommand(const VeBrush &brush);
    virtual void fontCommand(const VeFont &font);
    virtual void deleteCommand() = 0;
    virtual void createCommand() = 0;
    // Not pushed: the caller pushes it when the dialog changed something.
    virtual VeItemPropertiesCommand *propertiesCommand();

    // ---- geometry, shapes and marks ----
    // The frame in item coordinates that handles, origin points and scale queries use.
    virtual QRectF transformRect() const = 0;
    virtual QPainterPath transformShape() const;
    virtual QPointF selectionPoint() const;
    virtual void updateShape();
    virtual VePainterPath scenePath() const;
    virtual VePainterPath sceneShapeRectPath() const;
    virtual void paintSelected(QPainter *painter) const;
    // The view pixel of the edit view that the item's selection mark stands on.
    QPoint selectionMarkCentre() const;
    virtual void paintNodes(QPainter *painter) const;

    // ---- node hits and node selection (view pixels) ----
    virtual bool hitNode(const QPoint &pos) const;
    virtual void selNodes(const QRect &rect);
    virtual void clearNodeSel(bool all);
    virtual void testNodeSel(int &c1, int &c2, int &c3, int &c4, int &c5, int &c6, int &c7, int &c8, int &c9);
    virtual bool hitCurve(const QPoint &pos) const;

    // ---- interactive creation (scene points) ----
    virtual void newInit(const QPointF &pos);
    // False: the item was invalid and is gone; the caller must not touch it again.
    virtual bool newDone();
    virtual void newAddNode(const QPointF *pos, int distance);
    virtual void newMoveNode(const QPointF &pos);

    // ---- node moves and value entry ----
    virtual void moveNodesInit(const QPoint &pos);
    virtual void moveNodesDone();
    virtual bool moveNodesDo(const QPointF &delta);
    virtual void setNodesXPos(double x);
    virtual void setNodesYPos(double y);
    virtual void setNodeXPos(int index, double x);
    virtual void setNodeYPos(int index, double y);
    virtual int nodeMoveDirection(int index, bool directedCorners) const;

    // ---- geometry panel; Ve::VALUE_UNDEF where a kind has no such value ----
    virtual double rectWidth() const;
    virtual void setRectWidth(double width);
    virtual double rectHeight() const;
    virtual void setRectHeight(double height);
    virtual double roundRectRadius() const;
    virtual void setRoundRectRadius(double radius);
    virtual double ellipseStartAngle() const;
    virtual void setEllipseStartAngle(double angle);
    virtual double ellipseStopAngle() const;
    virtual void setEllipseStopAngle(double angle);

    // ---- transform protocol and origin points ----
    virtual void transformInit();
    virtual void transformDone(bool push);
    virtual void applyTransform();
    // Scene points: with false the nine frame points first, then the kind's own points.
    virtual QPolygonF originPoints(bool extraOnly) const;

    // ---- node queries ----
    virtual bool isNodeSelected(int index) const;
    virtual bool isRectNode(int index) const;
    virtual QPointF nodePos(int index) const;
    virtual void setNodePos(int index, const QPointF &pos);
    virtual int defSelNodeIndex() const;
    virtual int refNodeIndex(int index) const;
    virtual int nodeCount() const;

    // ---- node editing; true when something changed ----
    virtual bool deleteNodes();
    virtual bool insertNodes();
    virtual bool joinNodes(bool line);
    virtual bool breakAtNodes(bool line);
    virtual bool appendNodes(VeItem *other, bool line);
    virtual bool mergeNodes(VeItem *other);
    virtual bool resolveNodes();
    virtual bool makePolygon();
    virtual bool lineToCurve();
    virtual bool curveToLine();
    virtual bool curveCusp();
    virtual bool curveSmooth();
    virtual bool curveSymetric();
    virtual bool convertToPath();
    virtual bool canConvertToPath() const;
    virtual bool insertChar(QChar ch);
    virtual QChar currentChar() const;

    // ---- style ----
    virtual VePen pen() const;
    virtual void setPen(const VePen &pen);
    virtual bool hasPen() const;
    virtual bool canHavePen() const;
    virtual VeBrush brush() const;
    virtual void setBrush(const VeBrush &brush);
    virtual bool hasBrush() const;
    virtual bool canHaveBrush() const;
    virtual VeFont font() const;
    virtual void setFont(const VeFont &font);
    virtual bool hasFont() const;
    virtual bool canHaveFont() const;

    // ---- outline queries and snapshot ----
    virtual bool isPolygon() const;
    virtual bool isFilled(bool outline) const;
    virtual bool isRect() const;
    virtual QPainterPath itemPath() const;
    virtual QPainterPath itemShapePath(bool filled) const;
    virtual void createSave();

    // ---- commands and modification ----
    // Through the edit view; without one the command is discarded.
    void pushCommand(VeCommand *command) const;
    void setModified() const;

    // ---- snapshot, moving, origin and transforms ----
    const ItemSave *itemSave() const { return m_Save; }
    void setCommandId(VeCommand::CmdId id);
    void deleteSave();
    void resetPos();
    // A scene delta: from the snapshot's position while one exists, else from the current one.
    void moveItem(const QPointF &delta, bool modify);
    QPointF setOriginPos(const QPointF &scenePos);
    QPointF setOriginState(Ve::OriginState state);
    QPointF snapOrigin(const QPointF &delta, bool modify);
    QPointF sceneOrigin() const;
    Ve::OriginState originState() const;
    int originNodeIdx() const;
    void initAdjustOrigin();
    void doneAdjustOrigin(bool keepScenePlace);
    // Maps the item so that the scene quadrangle from goes onto to.
    bool transformItem(const QPolygonF &from, const QPolygonF &to);
    bool rotateItem(const QRectF &rect, const QPointF &centre, double angle);
    bool resetItemTransform();
    bool setItemTransform(const QTransform &transform);
    double sceneRotation(bool normalise) const;
    double sceneHScale() const;
    double sceneVScale() const;
    void setNodesDeltaX(double dx);
    void setNodesDeltaY(double dy);
    double nodeDeltaX() const;
    double nodeDeltaY() const;
    // An item point snapped by the edit view in the scene.
    QPointF snapPoint(const QPointF &p) const;
    QPointF snapPoint(double x, double y) const;

    // ---- painting and scene queries ----
    // The outline's scene rectangle, without handles; with exact at least 0.1 wide and high.
    QRectF sceneShapeRect(bool exact) const;
    QPolygonF sceneTransformRect() const;
    QPainterPath sceneTransformShape() const;
    QPointF sceneCenter() const;
    // Snapped to device pixels while the painting view hints; else unchanged.
    QPointF mapToPixel(const QPointF &p, bool centre) const;
    QPolygonF mapToPixel(const QPolygonF &polygon, bool centre) const;
    QPolygonF mapToPixel(const QRectF &rect, bool centre) const;
    QPainterPath mapToPixel(const QPainterPath &path, bool centre) const;
    void adjustBoundingRect(QRectF &rect, double margin) const;
    void setNodeStyle(QPainter *painter, int index, double angle) const;
    bool testPaint() const;
    void initPaint(QPainter *painter, const QStyleOptionGraphicsItem *option);
    void donePaint(QPainter *painter);
    bool isChildOfCurGroup() const;
    bool mustDrawLibraryInfo() const;

    virtual QPointF sceneBoundPos(const QPointF &pos, bool snap) const;
    virtual QPointF sceneBoundPoint(const QPointF &point) const;

    // ---- the edit view as the item commands need it ----
    // True when the edit view shows the page; it then put the item back (selected as given).
    static bool viewEditInsertItem(VeItem *item, VeItemGroup *group, int layer, double z, const QPointF &pos,
                                   bool selected, const VePage *page);
    // True when the edit view is current and shows the page (not null).
    static bool viewEditShows(const VePage *page);
    // True when the edit view shows the page; it then deleted the item and told its group.
    static bool viewEditDeleteItem(VeItem *item, const VePage *page, VeItemGroup **group);
    // Makes the view current for the items while a document is read or written, and puts
    // the previous one back; nothing for null.
    static void enterView(VeView *view);
    static void leaveView(VeView *view);
    // The current view's device pixel of a scene point; the point itself without a view. The
    // page scene places its frame with it.
    static QPointF viewSnapToPixel(const QPointF &scenePoint, bool centre);
    // What viewSnapToPixel depends on: the view's matrix and pixel offset, all zero while
    // nothing is snapped.
    static std::array<double, 7> viewPixelGrid();

    VeItemProps m_Props;

    static int sm_Id;
    static VeIdTable<VeItem> sm_Items;
    static VeView *sm_View;
    static VeViewEdit *sm_ViewEdit;
    static PaintMode sm_PaintMode;
    static double sm_ScaleFactor;
    static bool sm_Outline;
    static bool sm_DrawSelectedOnly;
    static bool sm_Inserted;
    static bool sm_ModifiedBeforeNew; // the drawing's state before the item being drawn
    static bool sm_ChildOfGroup;
    static bool sm_LayerGray;
    static bool sm_OpacityChanged;
    // Builds the path item that convertToPath puts in place of an item; set by the path kind.
    static VeItem *(*sm_NewPathItem)(const QPainterPath &path, bool closed);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

    static VePage *pageOf(const QGraphicsScene *scene);

    // Fills the base fields of a new snapshot; kinds' createSave call it for their records.
    void initSave(ItemSave *save) const;

    // What the kinds read and write of the views; neutral answers without one.
    static bool editViewShift();
    static bool editViewCtrl();
    static int editViewTool();
    static VePen editViewPen();
    static VeBrush editViewBrush();
    static int viewFlags();
    static double viewScale();
    // The edit view's node editing: the item and node being edited, the hit node, the
    // reference node, the drag start and the node drag flags.
    static VeItem *editViewNodeItem();
    static void setEditViewNodeItem(VeItem *item);
    static int editViewSelNodeIdx();
    static void setEditViewSelNodeIdx(int index);
    static void setEditViewRefNode(VeItem *item, int index);
    static int editViewMoveNodeIdx();
    static void setEditViewMoveNodeIdx(int index);
    static int editViewHitNodeIdx();
    static void setEditViewHitNodeIdx(int index);
    static void setEditViewMoveStart(const QPointF &scenePoint);
    static void setEditViewFlags(int flags);
    static bool editViewFlag(int flag);
    static int editViewHitCurveIdx();
    static void setEditViewHitCurveIdx(int index);
    // The edit view's current brush taken by a drawing that closed, with the brush tab shown.
    static void editViewTakeBrush(VeItem *item);
    // Into the open group or onto the current layer at the scene point.
    static void editViewInsertItem(VeItem *item, const QPointF &pos);
    // The topmost selectable item at a viewport point.
    static QGraphicsItem *editViewItemAt(const QPoint &viewPoint);
    static QPointF editViewToScene(const QPoint &viewPoint);
    // A scene point, or a viewport point, snapped to a device pixel of the edit view, as a
    // viewport point.
    static QPoint editViewPixel(const QPointF &scenePoint);
    static QPoint editViewPixel(const QPoint &viewPoint);
    // A scene point of the edit view on the screen.
    static QPoint editViewScreenPos(const QPointF &scenePoint);
    // The widget that hands input to an item's editor.
    static QWidget *editViewWidget();
    static const VePage *editViewPage();
    // The view's current font, and the fixed-width mode of it that the next text takes.
    static VeFont editViewFont();
    static void setEditViewFontFixedSize(int mode);
    // The item being edited in place (a text), or null.
    static VeItem *editViewCurItem();
    static void setEditViewCurItem(VeItem *item);
    static void setEditViewEditMode(VeItem *item);
    // What the edit view shows anew when an item changed outside a command.
    static void editViewSelectionResized();
    static void editViewUpdateStyle(bool switchTab);
    static void editViewUpdateSceneRect();
    static void setEditViewModified();
    // A text editor's modification, undo, redo and selection reach the edit view's signals.
    static void connectEditView(QWidgetTextControl *control, bool on);

    int m_Kind = 0;
    ItemSave *m_Save = nullptr;

private:
    VeItem *topLevelVeItem() const;
    // The frame points of originPoints(false).
    QPolygonF framePoints() const;
    // Moves the origin to the scene point with the outline in place; see setOriginPos.
    void moveOriginTo(const QPointF &scenePos);
    // Translates the transform so that the item point at pos() becomes target, in place.
    void shiftOrigin(const QPointF &target, const QPointF &current);
    void setNodesDelta(Qt::Orientation axis, double delta);
    // Length of the scene-mapped frame edge from corner to corner + 1 over the frame's extent.
    double sceneScale(int corner, double extent) const;
    // The common end of resetItemTransform and setItemTransform.
    bool replaceTransform(const QTransform &transform);
    // A snapshot for an operation that may have to take its own; true when it did.
    bool ensureSave();
    void announceGeometryChange();
    void drawLibraryInfo(QPainter *painter) const;
    void drawTagLabel(QPainter *painter) const;
    // Grows an item rectangle by the tag's text however the item is turned.
    void uniteTagLabel(QRectF &rect) const;
    void saveTagProps(VeXmlStreamWriter &writer) const;
    void loadTag(VeXmlStreamReader &reader);
    void loadAttributes(VeXmlStreamReader &reader);

    // What the items read of the views; neutral answers without one.
    static QPointF editViewSnap(const QPointF &scenePoint);
    // The handles around a selection in scene units; 0 while the edit view has no scale.
    static double editViewSelMargin();

    int m_Id;
    // Not owned; a deleted layer reads as null.
    mutable QPointer<VeLayer> m_CachedLayer;
    mutable int m_LayerIndex = -1;
};

#endif
