#ifndef VEVIEWEDIT_H
#define VEVIEWEDIT_H

#include "core/VeBrush.h"
#include "core/VeFont.h"
#include "core/VeGeometry.h"
#include "core/VePen.h"
#include "core/VeTypes.h"
#include "items/VeItem.h"
#include "model/VeGuideLine.h"
#include "views/VeView.h"

#include <QBuffer>
#include <QColor>
#include <QCursor>
#include <QFlags>
#include <QList>
#include <QPointer>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSet>
#include <QTransform>
#include <QVector>

#include <functional>

class QPainterPath;
class QRubberBand;
class VeCommand;
class VeItem;
class VeItemGroup;
class VeLayer;
class VeTagEditor;

using VeSelectionChangeFlags = QFlags<Ve::SelectionChangeFlag>;

// True when the first item lies below the second (smaller z value).
bool zValueLessThan(VeItem *a, VeItem *b);

// The main window's one editing view: the page in which the user draws, selects,
// transforms, edits nodes and texts, places guide lines, zooms and scrolls. One header;
// the implementation is split by concern into files named after the class.
//
// Items reach the view through VeItem::sm_ViewEdit and read several of its members
// directly, so the state below is public.
class VeViewEdit : public VeView
{
    Q_OBJECT

public:
    explicit VeViewEdit(QWidget *parent);
    ~VeViewEdit() override;

    // Overrides of the view base.
    void init() override;
    void setDPI(double dpi) override;
    void setView() override;
    void clearView() override;
    void updateSceneRect(bool recompute) override;
    Ve::Unit unit() const override;

    void initalizeRubberBand();

    // Pages, layers and selection.
    void setPage(VePage *page);
    void setPageIndex(int index);
    void addPage(VePage *page);
    void insertPage(VePage *page);
    void deletePage();
    void setPagesOrder(VeCommand *command);
    void setPageProperties(VeCommand *command);
    void setLayer(int index);
    void addLayer(VeLayer *layer);
    void insertLayer(VeLayer *layer);
    void deleteLayer(VeLayer *layer);
    void setLayersOrder(VeCommand *command);
    void setLayerProperties(VeCommand *command);
    void updateLayer();
    bool isLayerAccessible(bool message);
    void pushCommand(VeCommand *command, bool undoIfUnchanged);
    void setModified();
    void beginMacro(const QString &text, bool merge);
    // The flag is not used.
    void endMacro(bool = false);
    void lockSelection(bool finish);
    void unlockSelection(bool geometry, bool emitStyle);
    void clearSelection(bool emitSignal);
    void clearCurItem();
    void updateSelection(VeSelectionChangeFlags flags, bool emitStyle);
    void reset();
    static bool isTextItem(const VeItem *item);
    void setSelNodeIdx(int index);
    void setRefNodeIdx(int index);

    // How a command on the selection ends: the page marked modified after the unlock, before
    // it (then the style is derived once, at the unlock), or not at all.
    enum FrameClosing { CloseOnly, CloseThenMark, MarkThenClose };
    // The frame of every command on the selection: nothing without a page, an editable
    // document and a selection; else one undo macro titled `title` around `operation` on each
    // selected item, and one rebuild of the selection at the end. False when the guard failed.
    bool selectionCommand(const QString &title, bool merge, FrameClosing closing,
                          const std::function<void(VeItem *)> &operation, bool geometry = true,
                          bool switchTab = true);

    // Selection state that items and painting use.
    void invalidateSelection() const;
    bool hasSelection() const { return m_Page && m_Editable && !m_Selection.isEmpty(); }
    bool setSelection(VeItem *item);
    // Not const: it repairs the item's scene selection flag to match the list.
    bool isSelected(VeItem *item);
    QPolygonF selTransRect() const;
    QRectF selectionRect() const { return m_SelShapeRect; }

    // Undo routing, insertion and deletion, queries.
    bool canUndo() const;
    bool canRedo() const;
    QString undoText(bool toolTip) const;
    QString redoText(bool toolTip) const;
    void setEditMode(VeItem *item);
    bool isEditMode() const { return m_EditItem != nullptr; }
    bool insertItem(VeItem *item, const QPointF &pos);
    void insertItem(VeItem *item, VeItemGroup *group, int layer, double z, const QPointF &pos, bool selected);
    VeItem *deleteItem(VeItem *item);
    double nextZValue() const;
    bool hasPage() const { return m_Page != nullptr; }
    bool hasEditSelection() const;
    bool hasMultiSelection() const;
    bool hasTypeSelection(int type) const;
    int typeOfSelection() const;
    int selectionLayer() const;
    bool hasTransformation() const;
    bool insideGroup() const;
    bool isExclusiveSelected(const VeItem *item) const;
    bool canInsertPage() const;
    bool canDeletePage() const;
    bool canInsertLayer() const;
    bool canDeleteLayer() const;

    // Zoom.
    void updateZoom();
    void updateBkImage();

    // Handle geometry, view pixels.
    double getScaleRectAngle(const QPointF &corner, const QPointF &next, const QPointF &prev) const;
    double getShearRectAngle(const QPointF &a, const QPointF &b, const QPointF &d) const;
    QPolygonF getScaleRectPoly(const QPoint &centre, double angle, int size) const;
    QPolygonF getShearRectPoly(const QPoint &centre, double angle, int size) const;
    QList<QPolygonF> getScaleRects(int size, int distance) const;
    QList<QPolygonF> getShearRects(int size, int distance) const;
    int adjustSelDelta() const;

    // Painting of the page, its aids and the marks of the selection.
    void drawHidden(QPainter *painter, const QRectF &exposed) override;
    // On the white page, just painted and nothing over it yet, the grid is laid faster.
    void drawGrid(QPainter *painter, const QRectF &exposed, bool onWhitePage = false) const;
    void drawOrigin(QPainter *painter, const QPointF &p) const;
    void drawSelRect(QPainter *painter, const QRectF &rect, const QColor &color) const;
    void drawSelRect(QPainter *painter, const QPolygonF &polygon, const QColor &color, bool opaque) const;
    void drawRotateMarks(QPainter *painter, const QPointF &origin, const QPointF &rotatePoint) const;
    void drawItemsSelection(QPainter *painter) const;
    // The marks of selected items at their view pixels.
    void drawSelectionMarks(QPainter *painter, const QVector<QPoint> &centres) const;
    void drawItemsNodes(QPainter *painter) const;
    // The frame of one item, drawn while the item paints.
    void drawItemTransformRect(QPainter *painter, const VeItem *item) const;
    void drawItemsSelectionRect(QPainter *painter, const QColor &color);
    void drawScaleMarks(QPainter *painter) const;
    void drawShearMarks(QPainter *painter) const;
    void drawGuideLines(QPainter *painter, bool onTop) const;
    QRect originAndRotateRect() const;
    void initRotateDrag();
    void setRotateDrag(double angle);

    // Rubber band, guide lines and their ruler drags, auto-scroll; rotation, reflection and
    // transformation of the selection.
    void addSelectionArea(const QPainterPath &path);
    // One step of the item band: the band from the press to the pointer selects.
    void bandSelectStep();
    void moveGuideLine(VeGuideLine *line, const QPointF &delta, bool clamp);
    void testMouseMoveTimer();
    // The auto-scroll interval in ms for a viewport position, 0 inside the viewport.
    static int autoScrollInterval(const QPoint &pos, const QSize &viewportSize);
    VeGuideLine *guideLineSelection() const { return m_GuideLine; }
    void setGuideLineSelection(VeGuideLine *line);
    void deleteGuideLine(VeGuideLine *line, bool undoable);
    void deleteAllGuideLines();
    void setGuideLinesVisible(bool visible);
    bool createGuideLine(const QPointF &point, double angle);
    void rotateAngle(double angle);
    // Where the rulers mark the selected guide line; the queued signal points here.
    QPoint m_GuideLineViewPos;

public slots:
    void createHorizGuideLine(QPoint globalPos);
    void createVertGuideLine(QPoint globalPos);
    void create45DegreesGuideLine(QPoint globalPos, bool shiftFlag);
    void moveGuideLine(QPoint globalPos);
    void releaseGuideLine(QPoint globalPos);
    void angleRotate90Left();
    void angleRotate90Right();
    void angleRotateLeft(double step);
    void angleRotateRight(double step);
    void angleSet(double angle);
    void reflectHoriz();
    void reflectVert();
    void transformReset();
    void transformSet(const QTransform &trans);

public:
    // Page units and selection read-outs.
    double pixelFactor() const;
    int unitDecimals() const;
    QString unitName() const;
    double fromPixel(double value) const;
    double toPixel(double value) const;
    VeItem *selectionItem() const;
    bool hasSingleSelection() const;
    bool hasMultiLayerSelection() const;
    QString selectionType() const;
    double selectionXPos() const;
    double selectionYPos() const;
    double selectionXOrigin() const { return selectionXPos(); }
    double selectionYOrigin() const { return selectionYPos(); }
    double selectionWidth() const;
    double selectionHeight() const;
    double selectionAngle() const;
    int selectionOriginState() const;
    double selectionM11() const;
    double selectionM12() const;
    double selectionM21() const;
    double selectionM22() const;
    double selectionNodeXPos() const;
    double selectionNodeYPos() const;
    double selectionNodeDeltaX() const;
    double selectionNodeDeltaY() const;
    double selectionRectWidth() const;
    double selectionRectHeight() const;
    double selectionRoundRectRadius() const;
    double selectionEllipseStartAngle() const;
    double selectionEllipseStopAngle() const;

    // Current style. The references let new items and the text editor use them in place.
    VePen &curPen() { return m_CurPen; }
    VeBrush &curBrush() { return m_CurBrush; }
    VeFont &curFont() { return m_CurFont; }
    bool curHasPen() const { return m_CurHasPen; }
    bool curHasBrush() const { return m_CurHasBrush; }
    bool curHasFont() const { return m_CurHasFont; }
    void updateStyle(bool switchTab);
    // The style tab in use; the exporters and the main window read it.
    Ve::StyleState styleState() const { return static_cast<Ve::StyleState>(m_StyleState); }

    // Snapping, tool, cursor and tab states, and the press that starts every gesture.
    QPointF snapPoint(const QPointF &p);
    QPointF snapPoint(double x, double y);
    QPointF snapPoint(const QPoint &viewPoint);
    bool snapIsItemSelected(const QGraphicsItem *item) const;
    QGraphicsItem *snapCurGroupItem(QGraphicsItem *item) const;
    bool guideLinesVisible() const;
    void setToolState(Ve::ToolState tool);
    void emitToolState(Ve::ToolState tool);
    // Every cursor change of the view goes through here; an unchanged cursor is not set again.
    void setCursor(const QCursor &cursor);
    void updateCursor();
    void setDefaultCursor();
    void setTransformState(Ve::TransformState bits, bool on);
    void setStyleState(Ve::StyleState state, bool user);
    void emitStyleState(Ve::StyleState state);
    void setGeometryState(Ve::GeometryState state);
    void emitGeometryState(Ve::GeometryState state);
    void setEditItem(VeItem *item);
    void updateEditable();
    void initMoveGuideLine(VeGuideLine *line, QPointF point, bool pending);
    void invalidateGuideLine(const VeGuideLine *line) const;
    void setCurItem(VeItem *item);
    void updateRefNodeIdx();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The snap phases; each answers true with the point when it caught one.
    bool snapToItems(const QPointF &p, int targets, double radius, QPointF &result);
    bool snapToGuideLines(const QPointF &p, int targets, double radius, QPointF &result) const;
    QPointF roundToViewPixels(const QPointF &p) const;
    // Connection points of symbols: caught and shown while a line end is placed.
    bool placesLineEnd() const;
    bool snapToConnectors(const QPointF &p, double radius, QPointF &result) const;
    void updateShownConnectors();
    void drawConnectors(QPainter *painter) const;
    // The glued ends of the selected lines.
    void drawLinkMarks(QPainter *painter) const;
    // The press per tool.
    void pressSelect(QMouseEvent *event);
    void pressNodes(QMouseEvent *event);
    void pressNodesLeft(QMouseEvent *event);
    void pressNodesRight();
    void pressLine();
    void pressFreehand();
    void pressShape();
    void pressText(QMouseEvent *event);
    void pressPicture();
    void pressZoom(QMouseEvent *event);
    bool mayCreate(QMouseEvent *event);
    void startRubberBand();
    void showRubberBand();
    // Makes an item the one being written or edited in place, at the snapped press point.
    void startEditInPlace(VeItem *item);
    // A text item hands the press to its editor; a press it refuses ends the editing.
    void forwardPressToEditor(QMouseEvent *event);
    void clearSelectedNodes(bool all);
    void moveSelectedNodesInit();
    void transformInitSelection();
    void updateNodeIndexes();

public:


    // Editing operations on the selection: value entry, reference point, style, nodes, stacking, alignment, size.
public slots:
    void nodeSetXPos(double xPos);
    void nodeSetYPos(double yPos);
    void nodeSetDeltaX(double deltaX);
    void nodeSetDeltaY(double deltaY);
    void rectSetWidth(double width);
    void rectSetHeight(double height);
    void roundRectSetRadius(double radius);
    void ellipseSetStartAngle(double angle);
    void ellipseSetStopAngle(double angle);

    void setOriginPos(double x, double y);
    void setOriginState(Ve::OriginState originState);
    void insertChar(QChar ch);

    void setCurPen(const QString &text);
    void setCurBrush(const QString &text);
    void setCurFont(const QString &text, bool leaveEditMode, bool focusItem);
    void setCurPenStyle(VePen::PenStyle style);
    void setCurPenWidth(double width);
    void setCurPenColor(const QColor &color);
    void setCurPenBkColor(const QColor &bkColor);
    void setCurPenTransparency(int transparency);
    void setCurPenCap(VePen::PenCapStyle cap);
    void setCurPenJoin(VePen::PenJoinStyle join);
    void setCurPenAntialiasing(VePen::PenAntialiasing antialiasing);
    void setCurPenStartMarker(VePen::PenMarker marker);
    void setCurPenEndMarker(VePen::PenMarker marker);
    void setCurPenMarkerSize(double size);
    void setCurPenFlow(VePen::PenFlow flow);
    void setCurPenFlowLength(double length);
    void setCurBrushStyle(VeBrush::BrushStyle style);
    void setCurBrushColor(QColor color);
    void setCurBrushPatternColor(QColor color);
    void setCurBrushPatternBkColor(QColor bkColor);
    void setCurBrushGradientColors(bool singleColor);
    void setCurBrushGradientColor1(QColor color);
    void setCurBrushGradientColor2(QColor color);
    void setCurBrushGradientLightness(QColor color);
    void setCurBrushTransparency(int transparency);
    void setCurBrushPattern(VeBrush::PatternStyle patternStyle);
    void setCurBrushGradientDirection(VeBrush::GradientDirection gradientDirection);
    void setCurBrushGradient(VeBrush::GradientStyle gradientStyle);
    void setCurBrushTexture(VeBrush::TextureStyle textureStyle);
    void setCurFontFamily(const QString &family, bool focusItem);
    void setCurFontPixelSize(float pixelSize, bool focusItem);
    void setCurFontForeground(const QColor &foreground);
    void setCurFontBackground(const QColor &background);
    void setCurFontBold(bool bold);
    void setCurFontItalic(bool italic);
    void setCurFontUnderline(bool underline);
    void setCurFontHAlign(Qt::Alignment hAlign);
    void setCurFontVAlign(Qt::Alignment vAlign);
    void setCurFontVerticalAlign(QTextCharFormat::VerticalAlignment verticalAlign);
    void setCurFontFixedSize(bool fixedSize);

    void nodeDelete();
    void nodeAdd();
    void nodeJoin();
    void nodeJoinLine();
    void nodeBreak();
    void nodeBreakLine();
    void nodeToCurve();
    void nodeToLine();
    // Runs the selected open lines the other way.
    void reverseLineDirection();
    void nodeCurveCusp();
    void nodeCurveSmooth();
    void nodeCurveSymetric();
    void nodeConvertToPath();
    void nodeMerge();
    void nodeResolve();

    void groupCreate();
    // Selects the lines of the page with an end near a symbol's connection point but not
    // glued to it, their open ends as selected nodes; returns the number of such ends.
    int selectOpenLineEnds();
    // Selects the items of the shown page, a group's member through its outermost group, and
    // scrolls them into sight when they are not in it already.
    void showItems(const QList<VeItem *> &items);
    void groupDestroy();
    void groupOpen(VeItemGroup *curGroup);
    void arrangeToFront();
    void arrangeToBack();
    void arrangeForward();
    void arrangeBackward();
    void arrangeReverse();

    void alignLeft();
    void alignHCenter();
    void alignRight();
    void alignTop();
    void alignVCenter();
    void alignBottom();
    void alignLeftGuideLine();
    void alignHCenterGuideLine();
    void alignRightGuideLine();
    void alignTopGuideLine();
    void alignVCenterGuideLine();
    void alignBottomGuideLine();

    void sizeDouble();
    void sizeHalf();
    void sizeUp(double factor);
    void sizeDown(double factor);
    void sizeSetXPos(double xPos);
    void sizeSetYPos(double yPos);
    void sizeSetWidth(double width);
    void sizeSetHeight(double height);

public:
    void posFromOriginState(Ve::OriginState state, QPointF &point) const;
    Ve::OriginState originStateFromPos(const QPointF &p) const;
    // Moves the one selected item's origin as one undo step; place returns the new origin.
    void moveSingleOrigin(const std::function<QPointF(VeItem *)> &place);
    QChar curChar() const;
    QList<QGraphicsItem *> getSiblings() const;
    void errorMultiLayerSelection();
    void sizeFactor(double factor, const QString &title);

private:
    // The command frame handing the whole selection, as it is after locking, to one batch.
    bool selectionBatch(const QString &title, bool merge, FrameClosing closing,
                        const std::function<void(const QList<VeItem *> &)> &batch);
    // A value set on every item (or on the node item alone) between its node snapshot calls.
    void nodeValueCommand(const QString &title, bool nodeItemOnly, FrameClosing closing,
                          const std::function<void(VeItem *)> &set);
    // Applies the current pen, brush or font to the selection and shows its tab.
    void applyCurStyle(const QString &text, Ve::StyleState tab, bool hasAttribute, bool leaveEditMode,
                       bool (VeItem::*has)() const, const std::function<void(VeItem *)> &apply);
    // Gives the items one field of the current font only, and keeps it for new texts.
    void setCurFontField(const QString &title, bool leaveEditMode, bool focusItem,
                         const std::function<void(VeFont &)> &set);
    // New stacking orders of the sibling list, bottom up, or the selection's own z values reversed.
    enum ArrangeOrder { ToFront, ToBack, Forward, Backward, Reverse };
    void arrangeCommand(const QString &title, ArrangeOrder order);
    // Moves every selected item so that one of its edges or its centre meets the same edge or
    // centre of the selection, or the selected guide line.
    void alignCommand(const QString &title, int edge, bool toGuideLine);
    // Maps every selected item so that the quadrangle from goes onto to.
    void transformSelection(const QString &title, const QPolygonF &from, const QPolygonF &to);
    void sizeSetPos(const QString &title, double value, Qt::Orientation axis);
    void sizeSetExtent(const QString &title, double value, Qt::Orientation axis);

    // Pointer moves: bookkeeping, hover feedback with its cursors, and the drag steps.
public:
    VeGuideLine *guideLineFromPos(const QPointF &pos, bool pointOnly);
    void setGuideLineCursor(VeGuideLine *line);
    int getTransformRotation(Ve::TransformMark mark, QPointF a, QPointF b) const;
    bool isGroupItem(const VeItem *item) const;
    // A held-back first drag step applies once the snapped delta goes the pointer's way.
    bool firstStepApplies(const QPointF &raw, const QPointF &snapped) const;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    struct MoveStep {
        QPointF scene;   // the pointer
        QPointF raw;     // the pointer's movement since the press
        QPointF snapped; // the movement that puts the drag anchor on its snapped position
        bool left;       // the left button is held
        bool drag;       // a press is in progress and the left button is held
        bool shift;
    };
    void moveSelectTool(const MoveStep &step);
    void moveNodeTools(QMouseEvent *event, const MoveStep &step);
    void moveLineTools(QMouseEvent *event, const MoveStep &step);
    void moveFreehandTool(const MoveStep &step);
    void moveShapeTools(const MoveStep &step);
    void moveTextTool(QMouseEvent *event, const MoveStep &step);
    void movePipetteTool(const MoveStep &step);
    void moveZoomTool(const MoveStep &step);
    // Hover: the marks of the selection in their order, then the cursor of the select tool.
    int hoverMark();
    void hoverSelect(const MoveStep &step);
    void setDirectionCursor(int code, int column);
    // The first selected item with a node under the pointer; it leaves the node index.
    VeItem *hoverNode();
    void hoverNodeTools(QMouseEvent *event, const MoveStep &step);
    void hoverShapeCursor(const MoveStep &step);
    // Drag steps.
    void dragSelection(const MoveStep &step);
    void dragNodes(const MoveStep &step);
    void dragShape(const MoveStep &step);
    void dragTextFrame(const MoveStep &step);
    void dragZoomBand();
    // The band widget over the rectangle from the press to the pointer, viewport pixels.
    QRect showPressBand();

public:
    // Transform-mark drags: scale, shear, rotate and reference point.
    void dragMark(const MoveStep &step);
    void dragScaleMark(const MoveStep &step);
    void dragShearMark(const MoveStep &step);
    void dragRotateMark(const MoveStep &step);
    void dragOriginMark(const MoveStep &step);
    QPointF snapOriginPos(QPointF p);
    void invalidateOrigin() const;
    void snapRotateDrag();
    double selRotateAngle(const QPointF &p) const;
    void enlargeLines(QLineF &first, QLineF &second, QPointF delta);
    void shiftLine(QLineF &edge, QPointF delta);
    QLineF snapAlongLine(const QLineF &line, const QPointF &end, double *error);

public:
    // The edit views made current before the present one, innermost last.
    static QList<VeViewEdit *> sm_ItemEditViews;

    // State. Items read, and some write, these directly.
    bool m_Editable = false;
    bool m_MouseDown = false;
    bool m_DragStarted = false;
    QPoint m_PressPos;
    QPoint m_MousePos;
    QPointF m_MoveStart;
    QList<VeItem *> m_Selection;
    QList<VeItem *> m_BandItems;
    QSet<VeItem *> m_OldSelection;
    QRectF m_SelShapeRect;
    QRectF m_SelBoundRect;
    QPolygonF m_SelTransRect;
    QRectF m_OldShapeRect;
    QRectF m_OldBoundRect;
    QRectF m_StartRect;
    QPolygonF m_StartPolygon;
    QPolygonF m_DragPolygon;
    QPointF m_Origin;
    int m_OriginState = Ve::OriginFree;
    QPolygonF m_OriginSnapPoints;
    // The connection points shown near the pointer, scene points.
    QVector<QPointF> m_ShownConnectors;
    QPointF m_RotateHandle;
    QPointF m_RotateDragPos;
    double m_RotateAngle = 0.0;
    double m_RotateRadius = 30.0;
    QRubberBand *m_RubberBand = nullptr;
    const QCursor *m_Cursor = nullptr;

    QCursor m_CursorArrow;
    QCursor m_CursorBlackArrow;
    QCursor m_CursorSizeVert;
    QCursor m_CursorSizeDiag22;
    QCursor m_CursorSizeDiag45;
    QCursor m_CursorSizeDiag67;
    QCursor m_CursorSizeHoriz;
    QCursor m_CursorSizeDiag112;
    QCursor m_CursorSizeDiag135;
    QCursor m_CursorSizeDiag157;
    QCursor m_CursorSizeDiag;
    QCursor m_CursorSizeAll;
    QCursor m_CursorShearVert;
    QCursor m_CursorShearDiag22;
    QCursor m_CursorShearDiag45;
    QCursor m_CursorShearDiag67;
    QCursor m_CursorShearHoriz;
    QCursor m_CursorShearDiag112;
    QCursor m_CursorShearDiag135;
    QCursor m_CursorShearDiag157;
    QCursor m_CursorNode;
    QCursor m_CursorNoNode;
    QCursor m_CursorMoveNode;
    QCursor m_CursorMoveNodeDiag;
    QCursor m_CursorMoveNodeVert;
    QCursor m_CursorMoveCurve;
    QCursor m_CursorMoveNodeDiag22;
    QCursor m_CursorMoveNodeDiag45;
    QCursor m_CursorMoveNodeDiag67;
    QCursor m_CursorMoveNodeHoriz;
    QCursor m_CursorMoveNodeDiag112;
    QCursor m_CursorMoveNodeDiag135;
    QCursor m_CursorMoveNodeDiag157;
    QCursor m_CursorEdit;
    QCursor m_CursorNoEdit;
    QCursor m_CursorText;
    QCursor m_CursorDrawLine;
    QCursor m_CursorDrawCurve;
    QCursor m_CursorDrawFreeline;
    QCursor m_CursorCreateSquare;
    QCursor m_CursorCreateRect;
    QCursor m_CursorCreateCircle;
    QCursor m_CursorCreateEllipse;
    QCursor m_CursorCreatePixmap;
    QCursor m_CursorZoomSquare;
    QCursor m_CursorZoomRect;
    QCursor m_CursorZoomCircle;
    QCursor m_CursorZoomEllipse;
    QCursor m_CursorClipboard;
    QCursor m_CursorMoveOrigin;
    QCursor m_CursorRotate;
    QCursor m_CursorZoom;
    QCursor m_CursorMoveGuideline;
    QCursor m_CursorFixedGuideline;
    QCursor m_CursorPenGet;
    QCursor m_CursorPenSet;
    QCursor m_CursorBrushGet;
    QCursor m_CursorBrushSet;
    QCursor m_CursorFontGet;
    QCursor m_CursorFontSet;

    int m_LockCount = 0;
    int m_MoveNodeIdx = -1;
    int m_HitNodeIdx = -1;
    int m_HitCurveIdx = -1;
    int m_SelNodeIdx = 0;
    int m_RefNodeIdx = -1;
    int m_NodeStats[10] = {};
    int m_ToolState = Ve::ToolSelect;
    int m_TransformMark = 0;
    int m_MarkDirection = 0;
    int m_StyleState = Ve::StylePen;
    int m_UserStyleState = Ve::StylePen;
    int m_GeometryState = Ve::GeometryPosSize;
    VeItem *m_HoverItem = nullptr;
    VeItem *m_CurItem = nullptr;
    VeItem *m_NodeItem = nullptr;
    VeItem *m_RefNodeItem = nullptr;
    VeItem *m_PressItem = nullptr;
    VeItem *m_PickItem = nullptr;
    VeItem *m_DropItem = nullptr;
    VeItem *m_EditItem = nullptr;
    VeItemGroup *m_CurGroup = nullptr;
    VePen m_CurPen;
    VeBrush m_CurBrush;
    VeFont m_CurFont;
    bool m_CurHasPen = true;
    bool m_CurHasBrush = true;
    bool m_CurHasFont = true;
    int m_ScrollTimer = 0;
    bool m_WaitCursor = false;
    int m_MacroDepth = 0;
    QBuffer m_DuplicateBuffer;
    bool m_Placed = false;
    int m_PollTimer = 0;
    int m_FastPaintTimer = 0;
    int m_ModifyId = 0;
    QTransform m_PaintTransform;
    // Undo, redo and a dropped ruler drag can remove a line the view still refers to.
    QPointer<VeGuideLine> m_HoverGuideLine;
    QPointer<VeGuideLine> m_GuideLine;
    QPointF m_GuideLinePos;
    VeCommand *m_GuideLineCommand = nullptr;

    // Clipboard: copy, cut, paste and duplicate; selected-only and export rendering.
public slots:
    bool copy();
    void cut();
    void paste();
    void duplicate();

public:
    // Insert the clipboard's contents, or the duplicate, with the placement point at p.
    void paste(const QPointF &p);
    void duplicate(const QPointF &p);
    bool hasClipboardData() const;
    bool hasClipboardTextData() const;
    void setSelectedOnly(bool on);
    // Switches the view to an export resolution and back; nested calls restore in turn,
    // the outermost one the state of the screen.
    void setExportMode(bool on, VeItem::PaintMode mode, double dpi);

private:
    // While a text is edited in place, the clipboard commands act on its text: true then.
    bool forEditedText(void (VeItem::*operation)());
    void requestPlacementTool(Ve::ToolState tool);
    // Inserts an exchange document at p as one undo step; false when it could not be read.
    bool insertExchange(QIODevice *device, const QPointF &p, bool duplicate, QString *error);
    void insertForeign(VeItem *item, const QPointF &p, const QString &title);
    bool pasteHtml(const QString &html, const QPointF &p);
    void clipboardWarning(const QString &reason);
    QString clipboardTitle() const;

    // Symbol drops: drag data from the library float in the drawing until dropped or gone.
protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

public:
    // Every item of the drag data floats; m_DropItem is the last of them.
    QList<VeItem *> m_DropItems;

    // The tag's text dragged away from its item, and the tag edited in place.
    bool pressTagLabel(QMouseEvent *event);
    bool moveTagLabel(const QPointF &scenePoint);
    bool releaseTagLabel();
    bool editTagInPlace(const QPoint &viewPos);
    void finishTagEdit(bool take);
    int m_TagDragId = 0;
    QPointF m_TagDragAnchor;
    QPointF m_TagDragPress;
    VeItemPropertiesCommand *m_TagCommand = nullptr;
    QPointer<VeTagEditor> m_TagEditor;

private:
    void deleteDropItems();

signals:
    void modified();
    void changed();
    void zoomChanged();
    void scaleChanged();
    void selectionChanged();
    void guidelineChanged();
    void selectionSizeChanged(bool pressFlag, QPoint *pos);
    void penChanged();
    void brushChanged();
    void fontChanged();
    void toolChanged(Ve::ToolState state);
    void styleChanged(Ve::StyleState state);
    void geometryChanged(Ve::GeometryState state);
    void undoRedoChanged();
    void setEditMode();
    void showContextNodeMenu();
    void showContextItemMenu();
    void showContextEditMenu();
    void showContextGuideLineMenu();
    void showContextDefaultMenu(Ve::PageArea area);
    void editGuideLine(VeGuideLine *guideLine);
    void editPageProperties(Ve::PageArea area);
    void statusMessage(const QString &text);

public slots:
    void updateSelection();
    void zoomMinus();
    void zoomPlus();
    void zoomMinusCursor();
    void zoomPlusCursor();
    void zoomDpi(double dpi, QPointF *pos = nullptr);
    void zoomRect(QRectF rect);
    void zoomWheel(QPoint pos, int steps);
    void zoomPrev();
    void zoomNext();
    void zoom1_1() override;
    void zoomPage() override;
    void zoomPageWidth();
    void zoomPageHeight();
    void zoomSelection();
    void zoomAll();
    void undoCommand();
    void redoCommand();
    void deleteSelection();
    void selectAll();
    void setSelectionLayer(int layer);

    // Open groups: all of them closed, innermost first, when the page or the layer changes.
    void groupCloseAll();
    void closeOpenGroups();

    // Numbers every series of tags anew without gaps, as one undo step; how many changed.
    int renumberTags();
    // The item whose tag's text lies under the viewport point, topmost first; null for none.
    VeItem *tagLabelAt(const QPoint &viewPos) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Tool tips: the tag and attributes of the item under the pointer.
    bool viewportEvent(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &exposed) override;
    void drawForeground(QPainter *painter, const QRectF &exposed) override;

private:
    void loadCursors();
    // The view pixel of a scene point after pixel snapping.
    QPoint devicePixel(const QPointF &p) const;
    // The page's view rectangle less its outermost pixels, where grids stop.
    QRect pageDeviceClip() const;
    void drawPageShadow(QPainter *painter, const QRectF &exposed) const;
    void drawSelectHandles(QPainter *painter) const;
    // Records a page that was just added and shows it.
    void showNewPage(VePage *page, VeCommand *command);
    void pollModification();
    void autoScrollTick();
    void endFastPaint();
    void finishModified(bool wasModified);
    // The common frame of a zoom change up to the new resolution.
    void beginZoomChange(int zoomState, double dpi, bool refreshSceneRect);
    void endZoomChange(bool keepSelectionVisible);
    void stepZoomHistory(bool forward);
    void fitZoom(int zoomState, double dpi, Qt::Orientations centre, bool keepSelectionVisible);
    QPointF visibleCentre() const;
    void centreOn(const QPointF &scenePoint);
    // The four corners of the selection rectangle, repaired, in view coordinates.
    QPolygonF markCorners() const;
    QPointF markCentre(const QPointF &anchor, double angle, double distance) const;
    // The node item whose current node the geometry fields show; null when there is none.
    const VeItem *currentNodeItem() const;
    // The item whose rectangle and arc values the geometry fields show.
    const VeItem *valueItem() const;
    // The style tab that suits the current style better, -1 to stay.
    int proposeStyleTab() const;
    void undoOrRedo(bool redo);

    // Double click, group opening and closing, context menu, keys, pointer entering and leaving.
public slots:
    void groupOpen(bool selFlag);
    void groupClose();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void doubleClickOnPage(bool ctrl);
    void showDefaultContextMenu();
    // One view pixel in the arrow key's direction in scene units, ten with Ctrl.
    QPointF arrowKeyOffset(int key, bool ctrl) const;

    // Pointer release: each tool ends its gesture, then the common ending closes the press's macro.
public:
    void doneMoveGuideLine(VeGuideLine *line);
    void updateSelNodeIdx();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void releaseSelect(QMouseEvent *event);
    void releaseNodes(QMouseEvent *event);
    void releaseNodeBand();
    void releaseLine(QMouseEvent *event);
    void releaseText(QMouseEvent *event);
    void releasePipette();
    void releaseZoom();
    void releasePlace(QMouseEvent *event);
    void releaseEnding();
    // Editable, current layer open, left button and no double click.
    bool releaseCreates(QMouseEvent *event);
    // Asks for the select tool after a placement, unless it is already on.
    void requestSelectTool();
    void moveNodesDoneSelection();
    // The selected items push what the transformation started by the press did.
    void transformDoneSelection();
};

#endif
