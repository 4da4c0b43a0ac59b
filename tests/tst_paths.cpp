/*
 * Checks path items and ellipses of the drawing program as a user would work on them: drawing by
 * clicks, dragging nodes and curves, deleting, merging and splitting, and setting ellipse angles.
 * Tests that need a page build their own EditDrawing, whose page, view and undo history they drive
 * through small helpers that imitate the view's press, drag and release. Results are read back as
 * node positions in scene coordinates, as counts and texts of undo steps, and as pixels of
 * rendered images. Items are known by id across undo and redo, because deleting and rebuilding
 * yields a new object under the old id. The item class also keeps static pointers to the current
 * view, which rendering and cleanup switch off.
 */
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "core/VeColors.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using ModelFixtures::EditDrawing;

namespace {

// Without antialiasing a drawn pixel has either the full pen colour or none, so the image checks
// can compare exact colours. Two calls with the same width also give equal pens, which
// mergeThenResolve relies on.
VePen solidPen(double width)
{
    return VePen(VePen::SolidLine, width, QColor(Qt::black), Ve::COLOR_TRANSPARENT, VePen::RoundCap,
                 VePen::RoundJoin, VePen::AntialiasingNever);
}

// The scene area rendered 1:1 as an exporter does: without a view.
QImage render(EditDrawing &d, const QRectF &area)
{
    // The current view is static state shared by the items, so it is taken away only for the time
    // of rendering and set again below; the tests go on using the view after the image is made.
    d.view->clearView();
    // Image and area have the same size, so a scene point lies at the pixel found by subtracting
    // the area's corner: with the area starting at (90, 90), scene (150, 125) is pixel (60, 35).
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        d.page->scene()->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    }
    d.view->setView();
    return image;
}

// Draws with the line or curve tool as the view drives it: the first release starts the
// path, each further click fixes the node that follows the pointer, and the drawing ends
// with a double click (closed) or a right click (open).
VeItemPolygon *drawClicks(EditDrawing &d, int tool, const QList<QPointF> &clicks, bool doubleClick)
{
    // The tool has to be set before the first click, because the same clicks give straight lines
    // or cubics depending on it.
    d.view->m_ToolState = tool;
    auto *item = new VeItemPolygon(0);
    item->newInit(clicks.first());
    // The first click has already gone to newInit, so a single click adds no node here and newDone
    // gets a path of one point.
    for (int i = 1; i < clicks.size(); ++i) {
        // The move puts the loose last node at the click, and the call after it fixes the node
        // there; in the other order the node would be fixed at the previous place.
        item->newMoveNode(clicks.at(i));
        item->newAddNode(nullptr, 0);
    }
    if (doubleClick) {
        item->newAddNode(nullptr, 0); // the second press of the double click
        d.view->m_Flags |= Ve::FlagDoubleClick;
    }
    // The double click flag must be set while newDone runs, since that decides between a closed
    // and an open path. It is cleared directly afterwards so that it does not act on later calls.
    const bool kept = item->newDone();
    d.view->m_Flags &= ~Ve::FlagDoubleClick;
    // False from newDone means that no path came about; callers then get null and must not use the
    // item.
    return kept ? item : nullptr;
}

// An open or closed path of line nodes on the page at the position.
VeItemPolygon *placePath(EditDrawing &d, const QList<QPointF> &points, bool closed, const QPointF &pos)
{
    // The points are relative to the item, so tests add the position to get scene coordinates:
    // (40, 0) placed at (100, 100) is (140, 100).
    VePainterPath path(closed);
    path.moveTo(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    // Closing adds one more node that lies on the start point, so three points give four nodes,
    // with indexes 0 to 3.
    if (closed)
        path.closeSubpath();
    auto *item = d.place(new VeItemPolygon(path), pos);
    item->setPen(solidPen(1.0));
    return item;
}

// Selects nodes directly, without a press. The flags are set on a copy of the path, which takes
// effect only when it is handed back to the item; this leaves no undo step behind, so tests can
// count steps from zero afterwards.
void selectNodes(VeItemPolygon *item, const QList<int> &nodes)
{
    VePainterPath path = item->path();
    for (int i : nodes)
        path.setNodeFlags(i, VePainterPath::NodeSelected);
    item->setPath(path);
}

// The path items on the page, leaving out the given ones.
QList<VeItemPolygon *> pathItems(EditDrawing &d, const QList<QGraphicsItem *> &except = {})
{
    // The exceptions are usually a list of the scene's items taken before an operation, so that
    // what remains is what the operation made. They are compared by address and never
    // dereferenced.
    QList<VeItemPolygon *> paths;
    for (QGraphicsItem *g : d.page->scene()->items()) {
        auto *p = dynamic_cast<VeItemPolygon *>(g);
        if (p && !except.contains(g))
            paths << p;
    }
    return paths;
}

// The node marks the view's handle painting draws for the item, on black.
QImage nodeMarks(EditDrawing &d, const VeItemPolygon *item)
{
    // The image is as large as the viewport, so a pixel from pixelOf can be looked up in it
    // without any offset.
    QImage image(d.view->viewport()->size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    item->paintNodes(&painter);
    painter.end();
    return image;
}

// Node presses, rubber bands and mark images work in viewport pixels, while nodePos gives scene
// coordinates; this leads from one to the other.
QPoint pixelOf(EditDrawing &d, const QPointF &scenePoint)
{
    return d.view->snapToViewPixel(scenePoint, false);
}

// Runs one node tool press on the item at a scene point, a drag by delta and the release,
// inside the view's macro as the press opens it.
void dragAt(EditDrawing &d, VeItemPolygon *item, const QPointF &scenePoint, const QPointF &delta)
{
    // Starts without a node item, so that the press itself has to claim the item it hits.
    d.view->m_NodeItem = nullptr;
    d.view->beginMacro(QStringLiteral("Knoten verschieben"), false);
    // The press takes a viewport pixel, but the move takes a distance in scene units. The three
    // calls belong together in this order, inside the macro whose text becomes the name of the
    // undo step.
    item->moveNodesInit(pixelOf(d, scenePoint));
    item->moveNodesDo(delta);
    item->moveNodesDone();
    d.view->endMacro();
    // These flags describe the drag that just ended; left set, they would leak into the next press
    // on the same view.
    d.view->m_Flags &= ~(Ve::FlagNodeDrag | Ve::FlagCurveDrag | Ve::FlagNodeNewSel | Ve::FlagNodesSelected);
}

// A 100 × 50 ellipse at (100, 100) with a snapshot, as a press or panel entry takes it.
VeItemEllipse *placeEllipse(EditDrawing &d)
{
    // Equal angles of 0 with the closed flag make a full ellipse. Its centre is (150, 125), so 3
    // o'clock lies at (200, 125), 12 o'clock at (150, 100) and 6 o'clock at (150, 150).
    auto *item = d.place(new VeItemEllipse(QSizeF(100, 50), 0, 0, true), QPointF(100, 100));
    item->setPen(solidPen(1.0));
    return item;
}

// Drags an angle node of the ellipse by a scene delta, as the node tool does.
void dragAngleNode(EditDrawing &d, VeItemEllipse *item, int node, const QPointF &delta)
{
    d.view->m_NodeItem = nullptr;
    // The press lands exactly on the node's own pixel, whatever the scale of the view.
    item->moveNodesInit(item->getNodePoints().at(node));
    // Which node is being moved is known only after the press, so it can be made the selected node
    // only here, before the move.
    d.view->setSelNodeIdx(d.view->m_MoveNodeIdx);
    item->moveNodesDo(delta);
    // No macro is open here: the release itself records the undo step with its own text.
    item->moveNodesDone();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot with a matching _data
// slot once for each of its rows. No test depends on what another one left behind.
class TestPaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // path items
    void buildersAndNames_data();
    void buildersAndNames();
    void boundsContainOrigin();
    void applyTransformKeepsNodes();
    void convertToPathMakesPathItem();
    void convertRectangleIntoPolygon();
    void nodeMarksShowDirection();

    // drawing
    void clickThenRightClickDrawsNothing();
    void threeClicksAndDoubleClickCloseWithBrush();
    void curveToolMakesCubics();
    void freehandIgnoresSmallMoves();

    // node editing
    void nodeDragIsOneUndoStep();
    void closingNodeDragsStartNode();
    void ctrlPressDeselectsWithoutDrag();
    void rubberBandTakesBackItsNodes();
    void straightSegmentIsNoCurveDrag();
    void curveDragFollowsPointer();
    void deselectingClearsNodes();
    void smoothControlPointDragMovesPartner();
    void controlPointsOnlyAroundOneNode();
    void valueEntryMovesSelectedNodes();

    // node operations
    void deleteAllButOneNodeDeletesItem();
    void deleteNodesOfOpenPathAlwaysRecords();
    void mergeThenResolve();
    void mergeNeedsClosedPaths();
    void breakClosedPathAtOneNode();
    void joinEndsCloses();
    void deleteNodeOpensSmallClosedPath();

    // ellipses
    void panelAngleConversion_data();
    void panelAngleConversion();
    void fullEllipseAndNames();
    void drawCircle();
    void dragStartNodeToTwelve();
    void arcEndInsideMakesPie();
    void nearlyMeetingEndsGiveFullEllipse();
    void angleHandleHidesRectHandle();
    void createCommandRebuildsEllipse();
    void loadedAnglesClamped();
};

void TestPaths::initTestCase()
{
    TestEnvironment::init();
}

void TestPaths::cleanup()
{
    // Runs after each test and each data row, even when a failed check left the test early. The
    // view of that test is gone by then, and the static pointers must not carry it into the next
    // test.
    VeItem::sm_View = nullptr;
    VeItem::sm_ViewEdit = nullptr;
}

// ---- path items ----

void TestPaths::buildersAndNames_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("info");
    // A closed path of three elements or fewer is no polygon.
    QTest::newRow("open") << 3 << false << "polyline" << "Polylinie";
    // Start, two lines and the closing element make four elements, one more than the limit, so
    // this is the smallest polygon. The next row has three elements and stays a polyline although
    // it is closed.
    QTest::newRow("closed triangle") << 2 << true << "polygon" << "Polygon";
    QTest::newRow("closed single line") << 1 << true << "polyline" << "Polylinie";
}

void TestPaths::buildersAndNames()
{
    QFETCH(int, lines);
    QFETCH(bool, closed);
    QFETCH(QString, name);
    QFETCH(QString, info);
    VeItemPolygon item(0);
    item.moveTo(0, 0, 0);
    // The points zigzag, as in (10, 10), (20, 0), (30, 10), so no two coincide and the last one
    // never falls on the start.
    for (int i = 1; i <= lines; ++i)
        item.lineTo(10 * i, (i % 2) * 10, VePainterPath::NodeSmooth);
    if (closed)
        item.closeSubpath();
    QCOMPARE(item.type(), int(VeItem::TypePolygon));
    QCOMPARE(item.typeName(), name);
    QCOMPARE(item.typeInfo(), info);
    QCOMPARE(item.isPolygon(), name == QLatin1String("polygon"));
    QVERIFY(item.isValid());
}

void TestPaths::boundsContainOrigin()
{
    EditDrawing d;
    // The nodes lie far from the item's origin, so bounds that contain (0, 0) do so because the
    // origin is included and not because a node happens to be there.
    auto *item = placePath(d, {QPointF(200, 200), QPointF(260, 230)}, false, QPointF(50, 50));
    const QRectF bounds = item->boundingRect();
    QVERIFY(bounds.contains(QPointF(0, 0)));
    QVERIFY(bounds.contains(QPointF(260, 230)));
    QCOMPARE(item->selectionPoint(), QPointF(200, 200));
    // selectionPoint answers in item coordinates, nodePos in scene coordinates: (260, 230) plus
    // the position (50, 50) is (310, 280).
    QCOMPARE(item->nodePos(1), QPointF(310, 280));
    // An index past the last node gives the point (0, 0) instead of failing.
    QCOMPARE(item->nodePos(7), QPointF(0, 0));
}

void TestPaths::applyTransformKeepsNodes()
{
    EditDrawing d;
    auto *item = placePath(d, {QPointF(0, 0), QPointF(40, 0), QPointF(40, 20)}, false, QPointF(100, 100));
    selectNodes(item, {1});
    // Qt applies the scaling first and the rotation second: node 1 at (40, 0) becomes (80, 0) and
    // then (0, 80), relative to the item's position.
    item->setTransform(QTransform().rotate(90).scale(2, 1));
    // The shown places are noted before applyTransform moves the transform into the path itself.
    // Afterwards they must be the same up to rounding, with the position untouched.
    QPolygonF shown;
    for (int i = 0; i < 3; ++i)
        shown << item->nodePos(i);
    item->applyTransform();
    QVERIFY(item->transform().isIdentity());
    QCOMPARE(item->pos(), QPointF(100, 100));
    for (int i = 0; i < 3; ++i) {
        QVERIFY(qAbs(item->nodePos(i).x() - shown.at(i).x()) < 1e-9);
        QVERIFY(qAbs(item->nodePos(i).y() - shown.at(i).y()) < 1e-9);
    }
    // The node flags have to survive the rewriting of the path, or a selection would be lost.
    QVERIFY(item->path().testNodeFlags(1, VePainterPath::NodeSelected));
}

void TestPaths::convertToPathMakesPathItem()
{
    QPainterPath outline;
    outline.addRect(0, 0, 30, 20);
    VeItem *item = VeItem::sm_NewPathItem(outline, true);
    QVERIFY(dynamic_cast<VeItemPolygon *>(item));
    QCOMPARE(item->typeName(), QStringLiteral("polygon"));
    // Each element of the outline becomes a node; a Qt rectangle has five, the last one back at
    // its start.
    QCOMPARE(item->nodeCount(), outline.elementCount());
    // The new item was not put on any scene, so it belongs to the caller.
    delete item;
}

void TestPaths::convertRectangleIntoPolygon()
{
    EditDrawing d;
    auto *rect = d.place(new VeItemRoundRect(QSizeF(40, 20), 0), QPointF(100, 100));
    rect->setPen(solidPen(1.0));
    rect->setBrush(VeBrush(QColor(Qt::green)));
    // The id is kept because a successful conversion removes the rectangle; its pointer must not
    // be used after that.
    const int id = rect->id();
    QVERIFY(rect->convertToPath());
    QVERIFY(!VeItem::sm_Items.contains(id));
    QCOMPARE(pathItems(d).size(), 1);
    VeItemPolygon *path = pathItems(d).first();
    QVERIFY(path->isPolygon());
    QCOMPARE(path->brush(), VeBrush(QColor(Qt::green)));
    QCOMPARE(path->sceneShapeRect(false).topLeft(), QPointF(100, 100));
}

void TestPaths::nodeMarksShowDirection()
{
    EditDrawing d;
    auto *open = placePath(d, {QPointF(0, 0), QPointF(40, 0), QPointF(80, 0)}, false, QPointF(100, 100));
    auto marks = [&](VeItemPolygon *item) {
        const QImage image = nodeMarks(d, item);
        // The width of the white fill of each mark along its row.
        QList<int> widths;
        // Seventeen pixels of the row through the node's centre are tested, and the ones that are
        // not black are counted. On the open path the start mark is narrower and the end mark
        // wider than the one between, which shows the direction.
        for (int i = 0; i < item->nodeCount(); ++i) {
            const QPoint p = pixelOf(d, item->nodePos(i));
            int w = 0;
            for (int x = p.x() - 8; x <= p.x() + 8; ++x)
                w += image.pixelColor(x, p.y()) != QColor(Qt::black) ? 1 : 0;
            widths << w;
        }
        return widths;
    };
    const QList<int> openMarks = marks(open);
    QVERIFY(openMarks.at(0) < openMarks.at(1));
    QVERIFY(openMarks.at(2) > openMarks.at(1));
    auto *closed = placePath(d, {QPointF(0, 50), QPointF(40, 50), QPointF(40, 80)}, true, QPointF(100, 100));
    const QList<int> closedMarks = marks(closed);
    // A closed path has no start or end to show, so its three corners carry marks of the same
    // width.
    QCOMPARE(closedMarks.at(0), closedMarks.at(1));
    QCOMPARE(closedMarks.at(1), closedMarks.at(2));
}

// ---- drawing ----

void TestPaths::clickThenRightClickDrawsNothing()
{
    EditDrawing d;
    const int before = d.page->scene()->items().size();
    // One click and a right click leave a single point, which newDone refuses: no item stays on
    // the scene and nothing can be undone.
    QVERIFY(!drawClicks(d, Ve::ToolLine, {QPointF(100, 100)}, false));
    QCOMPARE(d.page->scene()->items().size(), before);
    QCOMPARE(d.steps(), 0);
}

void TestPaths::threeClicksAndDoubleClickCloseWithBrush()
{
    EditDrawing d;
    // Pen and brush are set in the view before drawing, since the new path takes them from there.
    d.view->curPen() = solidPen(1.0);
    d.view->curBrush() = VeBrush(QColor(Qt::red));
    // The spy listens before the drawing starts, so the single signal expected below covers the
    // whole course from first click to end.
    QSignalSpy style(d.view.get(), &VeViewEdit::styleChanged);
    auto *item = drawClicks(d, Ve::ToolLine, {QPointF(100, 100), QPointF(160, 100), QPointF(160, 140)}, true);
    QVERIFY(item);
    QVERIFY(item->isPolygon());
    QCOMPARE(item->typeName(), QStringLiteral("polygon"));
    QCOMPARE(item->pos(), QPointF(100, 100));
    QCOMPARE(item->nodePos(2), QPointF(160, 140));
    QCOMPARE(item->brush(), VeBrush(QColor(Qt::red)));
    QCOMPARE(d.view->styleState(), Ve::StyleBrush);
    QCOMPARE(style.size(), 1);
    QCOMPARE(d.steps(), 1);
    QCOMPARE(d.document->undoText(), QStringLiteral("Polygon zeichnen"));
    // Undo removes the item and redo builds a new object, so from here on the id is the only valid
    // way to find it.
    const int id = item->id();

    const QImage image = render(d, QRectF(90, 90, 80, 60));
    // Pixel (60, 35) is scene (150, 125). At x = 150 the diagonal from (100, 100) to (160, 140)
    // runs at y = 133.3, so the point lies between it and the top edge. Pixel (20, 40) is (110,
    // 130), where the diagonal is at 106.7.
    QCOMPARE(image.pixelColor(60, 35), QColor(Qt::red)); // inside the triangle
    QCOMPARE(image.pixelColor(20, 40), QColor(Qt::white)); // below its diagonal

    QVERIFY(d.document->undoCommand());
    QVERIFY(!VeItem::sm_Items.contains(id));
    QVERIFY(d.document->redoCommand());
    auto *rebuilt = dynamic_cast<VeItemPolygon *>(VeItem::sm_Items.value(id));
    QVERIFY(rebuilt);
    QVERIFY(rebuilt->isPolygon());
    QCOMPARE(rebuilt->nodePos(1), QPointF(160, 100));
    QCOMPARE(rebuilt->brush(), VeBrush(QColor(Qt::red)));
}

void TestPaths::curveToolMakesCubics()
{
    for (bool doubleClick : {false, true}) {
        EditDrawing d;
        auto *item = drawClicks(d, Ve::ToolCurve, {QPointF(100, 100), QPointF(160, 100), QPointF(160, 140)},
                                doubleClick);
        QVERIFY(item);
        const VePainterPath &path = item->path();
        QCOMPARE(path.isClosed(), doubleClick);
        // Every cubic takes three elements after the start: two segments give 1 + 6 = 7, and the
        // closing segment of the double click makes it 10.
        QCOMPARE(path.elementCount(), doubleClick ? 10 : 7);
        // Qt stores a cubic as one curve element and two data elements, so the test asks for the
        // absence of lines instead of one type.
        for (int i = 1; i < path.elementCount(); ++i)
            QCOMPARE(path.elementAt(i).type == QPainterPath::LineToElement, false);
        QVERIFY(path.testNodeFlags(0, VePainterPath::NodeSelected));
        QCOMPARE(d.document->undoText(), doubleClick ? QStringLiteral("Polygon zeichnen")
                                                     : QStringLiteral("Polylinie zeichnen"));
    }
}

void TestPaths::freehandIgnoresSmallMoves()
{
    EditDrawing d;
    d.view->m_ToolState = Ve::ToolFreehand;
    auto *item = new VeItemPolygon(0);
    item->newInit(QPointF(100, 100));
    const int start = item->nodeCount();
    // The point is 2 and 3 units from the start and is dropped at a limit of 3, though its
    // straight distance is about 3.6. The next one is accepted because it is 4 units away in x:
    // each axis counts by itself.
    const QPointF small(102, 103);
    item->newAddNode(&small, 3);
    QCOMPARE(item->nodeCount(), start);
    const QPointF further(104, 101);
    item->newAddNode(&further, 3);
    QCOMPARE(item->nodeCount(), start + 1);
    // Each step is 5 units in x and so above the limit; the twenty points give the simplification
    // at the end something to reduce.
    for (int i = 1; i <= 20; ++i) {
        const QPointF p(104 + 5 * i, 101 + 2 * i);
        item->newAddNode(&p, 3);
    }
    const QPointF end(210, 142);
    item->newAddNode(&end, 0);
    QVERIFY(item->newDone());
    QVERIFY(!item->isPolygon());
    // Simplified into smooth cubics.
    QCOMPARE(item->path().elementAt(1).type, QPainterPath::CurveToElement);
    QCOMPARE(item->nodePos(0), QPointF(100, 100));
}

// ---- node editing ----

void TestPaths::nodeDragIsOneUndoStep()
{
    EditDrawing d;
    auto *item = placePath(d, {QPointF(0, 0), QPointF(40, 0), QPointF(40, 20)}, false, QPointF(100, 100));
    // The press hits node 1, which lies at (100 + 40, 100), and the drag takes it to (145, 110).
    dragAt(d, item, QPointF(140, 100), QPointF(5, 10));
    QCOMPARE(item->nodePos(1), QPointF(145, 110));
    QCOMPARE(item->nodePos(0), QPointF(100, 100));
    QCOMPARE(d.steps(), 1);
    QCOMPARE(d.document->undoText(), QStringLiteral("Knoten verschieben"));
    // Undoing a node move changes the path in place, so the item pointer stays valid, unlike after
    // undoing a creation or deletion.
    QVERIFY(d.document->undoCommand());
    QCOMPARE(item->nodePos(1), QPointF(140, 100));
    QVERIFY(d.document->redoCommand());
    QCOMPARE(item->nodePos(1), QPointF(145, 110));
}

void TestPaths::closingNodeDragsStartNode()
{
    EditDrawing d;
    auto *item = placePath(d, {QPointF(0, 0), QPointF(40, 0), QPointF(40, 20)}, true, QPointF(100, 100));
    // Nodes 0 and 3 share one point. The closing node stands for both: it has the handle and is
    // the default selection, while node 0 has none.
    const int last = item->nodeCount() - 1;
    QVERIFY(item->path().isCloseNode(last));
    QCOMPARE(item->defSelNodeIndex(), last);
    QVERIFY(!item->isRectNode(0));
    QVERIFY(item->isRectNode(last));
    dragAt(d, item, QPointF(100, 100), QPointF(-10, -5));
    // Both nodes must have moved together, or the outline would gap at its start.
    QCOMPARE(item->nodePos(last), QPointF(90, 95));
    QCOMPARE(item->nodePos(0), QPointF(90, 95));
}

void TestPaths::ctrlPressDeselectsWithoutDrag()
{
    EditDrawing d;
    auto *item = placePath(d, {QPointF(0, 0), QPointF(40, 0), QPointF(40, 20)}, false, QPointF(100, 100));
    selectNodes(item, {1});
    d.view->m_Flags |= Ve::FlagCtrl;
    d.view->m_NodeItem = nullptr;
    // With Ctrl, a press on a selected node takes it out of the selection. The press still claims
    // the item but starts no drag.
    item->moveNodesInit(pixelOf(d, QPointF(140, 100)));
    QCOMPARE(d.view->m_NodeItem, item);
    QVERIFY(!item->path().testNodeFlags(1, VePainterPath::NodeSelected));
    QVERIFY(!d.view->testFlag(Ve::FlagNodeDrag));
    // The view ends a press that started no drag at once.
    item->moveNodesDone();
    QCOMPARE(item->nodePos(1), QPointF(140, 100));
    QCOMPARE(d.steps(), 0);
    // Without a selected node a drag moves nothing.
    d.view->m_NodeItem = nullptr;
    d.view->m_Flags &= ~Ve::FlagCtrl;
    // A press far outside hits no node, and node 1 is no longer selected, so there is nothing to
    // move and moveNodesDo says so by returning false.
    item->moveNodesInit(QPoint(-1000, -1000));
    QVERIFY(!item->moveNodesDo(QPointF(5, 5)));
    item->moveNodesDone();
    QCOMPARE(item->nodePos(1), QPointF(140, 100));
}

void TestPaths::rubberBandTakesBackItsNodes()
{
    for (bool ctrl : {false, true}) {
        EditDrawing d;
        auto *item = placePath(d, {QPointF(0, 0), QPointF(40, 0), QPointF(80, 0)}, false, QPointF(100, 100));
        selectNodes(item, {0});
        if (ctrl)
            d.view->m_Flags |= Ve::FlagCtrl;
        const QPoint a = pixelOf(d, item->nodePos(0));
        const QPoint b = pixelOf(d, item->nodePos(1));
        // The band is given in viewport pixels and first covers nodes 0 and 1 with a margin of
        // five.
        item->selNodes(QRect(a - QPoint(5, 5), b + QPoint(5, 5)));
        QVERIFY(item->path().testNodeFlags(1, VePainterPath::NodeSelected));
        // The band now lies beside the nodes and covers none. Node 1, which only the band had
        // selected, is given up again, except with Ctrl, where it stays.
        item->selNodes(QRect(b + QPoint(10, 10), b + QPoint(20, 20)));
        QCOMPARE(item->path().testNodeFlags(1, VePainterPath::NodeSelected), ctrl);
        QVERIFY(item->path().testNodeFlags(0, VePainterPath::NodeSelected)); // selected before
    }
}

void TestPaths::straightSegmentIsNoCurveDrag()
{
    EditDrawing d;
    auto *item = placePath(d, {QPointF(0, 0), QPointF(80, 0)}, false, QPointF(100, 100));
    QVERIFY(!item->hitCurve(pixelOf(d, QPointF(140, 100))));
    VePainterPath curve;
    curve.moveTo(0, 0);
    curve.cubicTo(20, -20, 60, -20, 80, 0);
    item->setPath(curve);
    // At its middle the cubic is at x = (3·20 + 3·60 + 80) / 8 = 40 and y = -(3·20 + 3·20) / 8 =
    // -15, which is scene (140, 85).
    QVERIFY(item->hitCurve(pixelOf(d, QPointF(140, 85))));
    // A curve is named by the index of its end node: 0 is the start, 1 and 2 are control points, 3
    // is the end.
    QCOMPARE(d.view->m_HitCurveIdx, 3);
}

void TestPaths::curveDragFollowsPointer()
{
    EditDrawing d;
    VePainterPath curve;
    curve.moveTo(0, 0);
    curve.cubicTo(20, -20, 60, -20, 80, 0);
    auto *item = d.place(new VeItemPolygon(curve), QPointF(100, 100));
    item->setPen(solidPen(1.0));
    item->setSelected(true);
    // The curve is symmetric, so half its length is also its middle, scene (140, 85), well away
    // from the nodes; the press therefore starts a curve drag and not a node drag.
    const QPointF grabbed = item->mapToScene(curve.painterPath().pointAtPercent(0.5));
    d.view->m_NodeItem = nullptr;
    d.view->beginMacro(QStringLiteral("Knoten verschieben"), false);
    item->moveNodesInit(pixelOf(d, grabbed));
    QVERIFY(d.view->testFlag(Ve::FlagCurveDrag));
    QCOMPARE(d.view->m_NodeItem, item);
    // Here the move is given the pointer's scene position, not a distance as in a node drag.
    QVERIFY(item->moveNodesDo(grabbed + QPointF(0, -20)));
    item->moveNodesDone();
    d.view->endMacro();
    // The refitted curve follows the pointer upward; its ends stay.
    const QPointF middle = item->mapToScene(item->path().painterPath().pointAtPercent(0.5));
    // The pointer went up by 20 units. The middle need not meet it exactly after the refit, but
    // has to follow by more than half of that.
    QVERIFY(middle.y() < grabbed.y() - 10);
    QVERIFY(qAbs(middle.x() - grabbed.x()) < 3);
    QCOMPARE(item->nodePos(0), QPointF(100, 100));
    QCOMPARE(item->nodePos(3), QPointF(180, 100));
    QCOMPARE(d.steps(), 1);
}

void TestPaths::deselectingClearsNodes()
{
    EditDrawing d;
    auto *item = placePath(d, {QPointF(0, 0), QPointF(40, 0), QPointF(80, 0)}, false, QPointF(100, 100));
    // The item has to be selected first, so that the later call really changes its selection.
    item->setSelected(true);
    selectNodes(item, {0, 2});
    item->setSelected(false);
    for (int i = 0; i < 3; ++i)
        QVERIFY(!item->path().testNodeFlags(i, VePainterPath::NodeSelected));
}

void TestPaths::smoothControlPointDragMovesPartner()
{
    EditDrawing d;
    VePainterPath path;
    path.moveTo(0, 0);
    // The control points (30, -20) and (50, 20) lie opposite each other about the smooth node (40,
    // 0).
    path.cubicTo(10, -20, 30, -20, 40, 0, VePainterPath::NodeSmooth | VePainterPath::NodeSelected);
    path.cubicTo(50, 20, 70, 20, 80, 0);
    auto *item = d.place(new VeItemPolygon(path), QPointF(100, 100));
    item->setPen(solidPen(1.0));
    // Control points belong to the node that was hit last, so node 3 is named as that node before
    // the press looks for one of them.
    d.view->m_HitNodeIdx = 3;
    d.view->m_NodeItem = nullptr;
    // The second control point of the first cubic, at (130, 80).
    item->moveNodesInit(pixelOf(d, QPointF(130, 80)));
    QCOMPARE(d.view->m_MoveNodeIdx, 2);
    QCOMPARE(d.view->m_HitNodeIdx, 3);
    QVERIFY(d.view->testFlag(Ve::FlagNodeDrag));
    QVERIFY(item->moveNodesDo(QPointF(-10, 0)));
    item->moveNodesDone();
    // The partner stays on the line through the node.
    const QLineF a(item->nodePos(3), item->nodePos(2));
    // Seen from the node, the two control points must stay exactly opposite, at 180 degrees. The
    // limit of 125 below lies halfway between the old x of 130 and the new 120, proving that the
    // dragged one moved.
    const QLineF b(item->nodePos(3), item->nodePos(4));
    QVERIFY(qAbs(qAbs(a.angleTo(b)) - 180) < 1e-6);
    QVERIFY(item->nodePos(2).x() < 125);
    QCOMPARE(d.steps(), 1);
}

void TestPaths::controlPointsOnlyAroundOneNode()
{
    EditDrawing d;
    VePainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(10, -40, 30, -40, 40, 0, VePainterPath::NodeSelected);
    auto *item = d.place(new VeItemPolygon(path), QPointF(100, 100));
    // Control points are drawn for the node hit last on the view's node item, so both are set
    // before painting.
    d.view->m_NodeItem = item;
    d.view->m_HitNodeIdx = 3;
    auto drawnAt = [&](const QPointF &scenePoint) {
        const QImage image = nodeMarks(d, item);
        const QPoint p = pixelOf(d, scenePoint);
        return image.pixelColor(p) != QColor(Qt::black);
    };
    QVERIFY(drawnAt(QPointF(130, 60)));
    // With several nodes selected the control points disappear, while the node marks remain.
    d.view->m_Flags |= Ve::FlagMultiNodes;
    QVERIFY(!drawnAt(QPointF(130, 60)));
    QVERIFY(drawnAt(QPointF(140, 100))); // the node itself
}

void TestPaths::valueEntryMovesSelectedNodes()
{
    EditDrawing d;
    auto *item = placePath(d, {QPointF(0, 0), QPointF(40, 0), QPointF(40, 20)}, false, QPointF(100, 100));
    selectNodes(item, {1, 2});
    d.view->m_NodeItem = nullptr;
    d.view->beginMacro(QStringLiteral("Knoten X-Position ändern"), false);
    // An entered value takes the same course as a drag: init, change, done inside a macro. That
    // gives one undo step with the macro's text.
    item->moveNodesInit(QPoint(0, 0));
    item->setNodesXPos(170);
    item->moveNodesDone();
    d.view->endMacro();
    // The value is a scene position: both selected nodes go from x = 140 to 170 and keep their y
    // of 100 and 120.
    QCOMPARE(item->nodePos(1), QPointF(170, 100));
    QCOMPARE(item->nodePos(2), QPointF(170, 120));
    QCOMPARE(item->nodePos(0), QPointF(100, 100));
    QCOMPARE(d.document->undoText(), QStringLiteral("Knoten X-Position ändern"));
    QVERIFY(d.document->undoCommand());
    QCOMPARE(item->nodePos(2), QPointF(140, 120));
}

// ---- node operations ----

void TestPaths::deleteAllButOneNodeDeletesItem()
{
    EditDrawing d;
    auto *item = placePath(d, {QPointF(0, 0), QPointF(40, 0), QPointF(40, 20)}, false, QPointF(100, 100));
    const int id = item->id();
    selectNodes(item, {1, 2});
    d.view->beginMacro(QStringLiteral("Knoten löschen"), false);
    // One remaining node makes no path, so the whole item is deleted. Its pointer is invalid
    // afterwards, and undo brings back a new object under the same id.
    QVERIFY(item->deleteNodes());
    d.view->endMacro();
    QVERIFY(!VeItem::sm_Items.contains(id));
    QCOMPARE(d.steps(), 1);
    QVERIFY(d.document->undoCommand());
    auto *back = dynamic_cast<VeItemPolygon *>(VeItem::sm_Items.value(id));
    QVERIFY(back);
    QCOMPARE(back->nodeCount(), 3);
    QCOMPARE(back->nodePos(2), QPointF(140, 120));
}

void TestPaths::deleteNodesOfOpenPathAlwaysRecords()
{
    EditDrawing d;
    auto *item = placePath(d, {QPointF(0, 0), QPointF(40, 0), QPointF(40, 20)}, false, QPointF(100, 100));
    // With no node selected nothing is deleted and the result is false, yet an undo step is
    // recorded. The return value therefore does not tell whether the history grew.
    QVERIFY(!item->deleteNodes());
    QCOMPARE(d.steps(), 1);
    QCOMPARE(item->nodeCount(), 3);
}

void TestPaths::mergeThenResolve()
{
    EditDrawing d;
    auto *a = placePath(d, {QPointF(0, 0), QPointF(20, 0), QPointF(20, 20)}, true, QPointF(100, 100));
    auto *b = placePath(d, {QPointF(0, 0), QPointF(20, 0), QPointF(20, 20)}, true, QPointF(200, 100));
    auto *c = placePath(d, {QPointF(0, 0), QPointF(20, 0), QPointF(20, 20)}, true, QPointF(300, 100));
    // Merging removes the other items, so their ids are read while the pointers are still valid.
    const int idB = b->id();
    const int idC = c->id();
    d.view->beginMacro(QStringLiteral("Polygone kombinieren"), false);
    QVERIFY(a->mergeNodes(b));
    QVERIFY(a->mergeNodes(c));
    d.view->endMacro();
    QVERIFY(!VeItem::sm_Items.contains(idB));
    QVERIFY(!VeItem::sm_Items.contains(idC));
    QCOMPARE(a->path().resolve().size(), 3);
    // Each closed triangle brings four nodes, so those of b are 4 to 7. Node 6 is its third
    // corner, still at scene (220, 120) although it now belongs to an item at another position.
    QCOMPARE(a->nodePos(6), QPointF(220, 120));

    const double z = a->zValue();
    // Listed after merging and before splitting, so that only the pieces made by the split are
    // found below.
    const QList<QGraphicsItem *> before = d.page->scene()->items();
    d.view->beginMacro(QStringLiteral("Polygone zerlegen"), false);
    QVERIFY(a->resolveNodes());
    d.view->endMacro();
    QCOMPARE(a->path().resolve().size(), 1);
    const QList<VeItemPolygon *> made = pathItems(d, before);
    QCOMPARE(made.size(), 2);
    for (VeItemPolygon *p : made) {
        QVERIFY(p->isPolygon());
        QCOMPARE(p->pen(), solidPen(1.0));
        // The pieces lie just above the item they came from, by less than 0.0025, while the item
        // itself keeps one of the three outlines.
        QVERIFY(p->zValue() > z && p->zValue() < z + 0.0025);
    }
    QCOMPARE(d.steps(), 2);
    // The first undo takes back the split and the second the merge, after which b exists again and
    // a has a single outline.
    QVERIFY(d.document->undoCommand());
    QVERIFY(d.document->undoCommand());
    QVERIFY(VeItem::sm_Items.contains(idB));
    QCOMPARE(a->path().resolve().size(), 1);
}

void TestPaths::mergeNeedsClosedPaths()
{
    EditDrawing d;
    auto *a = placePath(d, {QPointF(0, 0), QPointF(20, 0), QPointF(20, 20)}, true, QPointF(100, 100));
    auto *open = placePath(d, {QPointF(0, 0), QPointF(20, 0), QPointF(20, 20)}, false, QPointF(200, 100));
    // An open path is refused without side effects: the other item stays registered and no undo
    // step is made. An open path with a single outline likewise has nothing to split.
    QVERIFY(!a->mergeNodes(open));
    QVERIFY(!open->resolveNodes());
    QVERIFY(VeItem::sm_Items.contains(open->id()));
    QCOMPARE(d.steps(), 0);
}

void TestPaths::breakClosedPathAtOneNode()
{
    EditDrawing d;
    auto *item = placePath(d, {QPointF(0, 0), QPointF(40, 0), QPointF(40, 20)}, true, QPointF(100, 100));
    const int id = item->id();
    selectNodes(item, {1});
    d.view->beginMacro(QStringLiteral("An Knoten trennen"), false);
    // Cutting a ring at one node gives one open piece, not two. It is a new item, so it is found
    // through the scene and the polygon's id is gone until undo.
    QVERIFY(item->breakAtNodes(false));
    d.view->endMacro();
    QVERIFY(!VeItem::sm_Items.contains(id));
    const QList<VeItemPolygon *> pieces = pathItems(d);
    QCOMPARE(pieces.size(), 1);
    QVERIFY(!pieces.first()->isPolygon());
    QVERIFY(d.document->undoCommand());
    QVERIFY(VeItem::sm_Items.contains(id));
}

void TestPaths::joinEndsCloses()
{
    EditDrawing d;
    auto *item = placePath(d, {QPointF(0, 0), QPointF(40, 0), QPointF(40, 20)}, false, QPointF(100, 100));
    // Nodes 0 and 2 are the two ends of the open path. Joining them changes this same item, so the
    // pointer still holds after undo.
    selectNodes(item, {0, 2});
    QVERIFY(item->joinNodes(true));
    QVERIFY(item->isPolygon());
    QVERIFY(d.document->undoCommand());
    QVERIFY(!item->isPolygon());
}

void TestPaths::deleteNodeOpensSmallClosedPath()
{
    EditDrawing d;
    auto *item = placePath(d, {QPointF(0, 0), QPointF(40, 0), QPointF(40, 20)}, true, QPointF(100, 100));
    item->setSelected(true);
    const int id = item->id();
    // Without this corner only start, one line and closing element would remain, too few for a
    // polygon.
    selectNodes(item, {1});
    d.view->beginMacro(QStringLiteral("Knoten löschen"), false);
    QVERIFY(item->deleteNodes());
    d.view->endMacro();
    // What is left is an open line: a new item, and the polygon is gone.
    QVERIFY(!VeItem::sm_Items.contains(id));
    const QList<VeItemPolygon *> paths = pathItems(d);
    QCOMPARE(paths.size(), 1);
    QVERIFY(!paths.first()->isPolygon());
    QCOMPARE(paths.first()->nodePos(0), QPointF(100, 100));
    QCOMPARE(d.steps(), 1);
    QVERIFY(d.document->undoCommand());
    auto *back = dynamic_cast<VeItemPolygon *>(VeItem::sm_Items.value(id));
    QVERIFY(back);
    QVERIFY(back->isPolygon());
    QCOMPARE(back->nodeCount(), 4);
}

// ---- ellipses ----

void TestPaths::panelAngleConversion_data()
{
    QTest::addColumn<double>("panel");
    QTest::addColumn<double>("stored");
    // The panel counts clockwise from 12 o'clock, the item counterclockwise from 3 o'clock. Stored
    // is 90 minus the panel value, brought into the circle: for 359 that is -269, plus 360 gives
    // 91.
    QTest::newRow("0") << 0.0 << 90.0;
    QTest::newRow("90") << 90.0 << 0.0;
    QTest::newRow("359") << 359.0 << 91.0;
}

void TestPaths::panelAngleConversion()
{
    QFETCH(double, panel);
    QFETCH(double, stored);
    EditDrawing d;
    auto *item = placeEllipse(d);
    // The state is saved before the angle changes, and moveNodesDone ends the entry and records
    // the step. The row for 90 sets the angle the ellipse already has, and a step is expected
    // there as well.
    item->createSave();
    item->setEllipseStartAngle(panel);
    QCOMPARE(item->startAngle(), stored);
    QCOMPARE(item->ellipseStartAngle(), panel);
    item->moveNodesDone();
    QCOMPARE(d.document->undoText(), QStringLiteral("Winkel ändern"));
    QVERIFY(d.document->undoCommand());
    QCOMPARE(item->startAngle(), 0.0);
}

void TestPaths::fullEllipseAndNames()
{
    VeItemEllipse circle(QSizeF(40, 40), 0, 0, true);
    QCOMPARE(circle.type(), int(VeItem::TypeEllipse));
    QCOMPARE(circle.typeName(), QStringLiteral("ellipse"));
    QCOMPARE(circle.typeInfo(), QStringLiteral("Kreis"));
    QVERIFY(circle.isCircle());
    // Eight handles of the surrounding rectangle, then the stop node 8 and the start node 9.
    QCOMPARE(circle.nodeCount(), 10);
    VeItemEllipse arc(QSizeF(40, 20), 0, 90, false);
    QCOMPARE(arc.typeInfo(), QStringLiteral("Ellipse"));
    QVERIFY(arc.isArc());
    QVERIFY(!arc.isPolygon());
    QCOMPARE(arc.selectionPoint(), QPointF(40, 10)); // the arc's start at 3 o'clock
    VeItemEllipse pie(QSizeF(40, 20), 0, 90, true);
    QCOMPARE(pie.selectionPoint(), QPointF(20, 10)); // the centre
}

void TestPaths::drawCircle()
{
    EditDrawing d;
    d.view->curPen() = solidPen(1.0);
    d.view->m_ToolState = Ve::ToolEllipse;
    auto *item = new VeItemEllipse(0);
    item->newInit(QPointF(100, 100));
    // The pointer spans 60 by 40 units; the circle takes the smaller side and so reaches from
    // (100, 100) to (140, 140).
    item->newMoveNode(QPointF(160, 140));
    QVERIFY(item->newDone());
    QCOMPARE(item->width(), 40.0);
    QCOMPARE(item->height(), 40.0);
    QVERIFY(item->isCircle());
    QCOMPARE(d.document->undoText(), QStringLiteral("Kreis erzeugen"));
    const QImage image = render(d, QRectF(90, 90, 60, 60));
    QVERIFY(image.pixelColor(50, 30) != QColor(Qt::white)); // the right edge at (140, 120)
    QCOMPARE(image.pixelColor(30, 30), QColor(Qt::white));  // unfilled inside
}

void TestPaths::dragStartNodeToTwelve()
{
    EditDrawing d;
    auto *item = placeEllipse(d);
    // Node 9 of a full ellipse sits at 3 o'clock, (200, 125); 12 o'clock is (150, 100).
    QCOMPARE(item->getNodes().at(VeItemEllipse::START_NODE), QPointF(200, 125));
    dragAngleNode(d, item, VeItemEllipse::START_NODE, QPointF(-50, -25));
    QCOMPARE(item->startAngle(), 90.0);
    QCOMPARE(item->stopAngle(), 0.0);
    // The stop angle was not touched: stored 0 is 3 o'clock, which the panel shows as 90.
    QCOMPARE(item->ellipseStopAngle(), 90.0);
    QCOMPARE(item->ellipseStartAngle(), 0.0);
    QCOMPARE(d.document->undoText(), QStringLiteral("Winkel ändern"));
}

void TestPaths::arcEndInsideMakesPie()
{
    EditDrawing d;
    auto *item = placeEllipse(d);
    dragAngleNode(d, item, VeItemEllipse::START_NODE, QPointF(-50, -25));
    // Node 8 (stop 0, at 3 o'clock) dragged to 6 o'clock: outside the ellipse first, then inside.
    dragAngleNode(d, item, VeItemEllipse::STOP_NODE, QPointF(-50, 30));
    // The pointer ends at (150, 155), 5 units below the ellipse, which keeps the shape an open
    // arc. The next drag moves 10 units up, inside the ellipse, and the arc closes to a pie with
    // the same angle.
    QCOMPARE(item->stopAngle(), 270.0);
    QVERIFY(!item->isClosed());
    dragAngleNode(d, item, VeItemEllipse::STOP_NODE, QPointF(0, -10));
    QVERIFY(item->isClosed());
    QVERIFY(qAbs(item->stopAngle() - 270.0) < 1e-9);
    QVERIFY(item->isPolygon());
}

void TestPaths::nearlyMeetingEndsGiveFullEllipse()
{
    EditDrawing d;
    auto *item = placeEllipse(d);
    item->createSave();
    item->setEllipseStartAngle(0);   // stored 90
    item->setEllipseStopAngle(0.5);  // stored 89.5
    item->moveNodesDone();
    // Entering values half a degree apart leaves a nearly full arc. Only a drag, even by nothing,
    // joins ends that close and resets both angles to 0.
    QVERIFY(!item->isEllipse());
    dragAngleNode(d, item, VeItemEllipse::STOP_NODE, QPointF(0, 0));
    QCOMPARE(item->startAngle(), 0.0);
    QCOMPARE(item->stopAngle(), 0.0);
    QVERIFY(item->isEllipse());
}

void TestPaths::angleHandleHidesRectHandle()
{
    EditDrawing d;
    auto *item = placeEllipse(d);
    QPolygon points = item->getNodePoints();
    QCOMPARE(points.size(), 10);
    QVERIFY(item->isNodeVisible(points, 3));
    // A rectangle handle within 3 pixels of an angle handle is hidden, the angle handle never.
    points[3] = points.at(VeItemEllipse::START_NODE) + QPoint(2, 2);
    QVERIFY(!item->isNodeVisible(points, 3));
    QVERIFY(item->isNodeVisible(points, VeItemEllipse::START_NODE));
    // The limit is exclusive: 2 pixels off on both axes hides the handle, while 3 pixels on one
    // axis is enough to show it.
    points[3] = points.at(VeItemEllipse::START_NODE) + QPoint(3, 0);
    QVERIFY(item->isNodeVisible(points, 3));
}

void TestPaths::createCommandRebuildsEllipse()
{
    EditDrawing d;
    auto *item = placeEllipse(d);
    item->setAngles(30, 120, false);
    // deleteCommand ends the item's life, so the id is read first; angles, open state and size
    // must then come back from the undo step alone.
    const int id = item->id();
    item->deleteCommand();
    QCOMPARE(d.document->undoText(), QStringLiteral("Ellipse löschen"));
    QVERIFY(!VeItem::sm_Items.contains(id));
    QVERIFY(d.document->undoCommand());
    auto *back = dynamic_cast<VeItemEllipse *>(VeItem::sm_Items.value(id));
    QVERIFY(back);
    QCOMPARE(back->startAngle(), 30.0);
    QCOMPARE(back->stopAngle(), 120.0);
    QVERIFY(!back->isClosed());
    QCOMPARE(back->width(), 100.0);
}

void TestPaths::loadedAnglesClamped()
{
    // Angles out of range are cut off and not wrapped: 400 becomes 360 rather than 40, and -5
    // becomes 0 rather than 355.
    QCOMPARE(VeItemEllipse::clampedAngle(400), 360.0);
    QCOMPARE(VeItemEllipse::clampedAngle(-5), 0.0);
    QCOMPARE(VeItemEllipse::clampedAngle(45), 45.0);
}

// Creates the application object and runs the slots. The test class is declared in a source file,
// so its generated meta-object code has to be included after it.
QTEST_MAIN(TestPaths)
#include "tst_paths.moc"
