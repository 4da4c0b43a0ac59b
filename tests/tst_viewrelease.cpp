/*
 * Drives an edit view with synthetic pointer and key events and then checks the view's internal
 * gesture fields, the page's items and the undo stack. A fresh fixture is built before a test
 * function or data row runs and is torn down after it, so undo counts can be compared with fixed
 * numbers. Tests place items directly or draw them with a tool, end the gesture with a release and
 * usually follow with verifyGestureCleared(). Scene points are turned into view pixels first,
 * because the events are sent in view coordinates. Tests that need round scene coordinates call
 * snapToGrid() before they pick a tool, as init() switches snapping off.
 */
#include "core/VeUnits.h"
#include "items/VeItem.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemPixmap.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeGuideLine.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include "EditViewFixture.h"

#include <QImage>
#include <QRubberBand>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <memory>

// Lets a QVariant hold the pointer; without it value<QPoint *>() on a recorded signal argument
// would not compile.
Q_DECLARE_METATYPE(QPoint *)

// The pointer release in the edit view: it ends what the press began, commits it as one
// undo step and always leaves the gesture state cleared.
class TestViewRelease : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these three by name: initTestCase() once before the tests, init() and
    // cleanup() around each test function, and again for each row of its data table.
    void initTestCase();
    void init();
    void cleanup();

    void releaseWithoutPress();
    void clickOnEmptySpace_data();
    void clickOnEmptySpace();
    void lineToolBeginAddEnd();
    void lineToolEndsWithRightButton();
    void zoomClickOrBand_data();
    void zoomClickOrBand();
    void moveIsOneUndoStep();
    void assignPenTwiceIsOneStep();
    void guideLineDragEnd();
    void textToolOnShapeSwitchesToNodes_data();
    void textToolOnShapeSwitchesToNodes();
    void lineNodesExact();
    void curveNodesExact();
    void oneClickedNodeLeavesNothing_data();
    void oneClickedNodeLeavesNothing();
    void nodeToolTwoClickDeselect();
    void placeShape_data();
    void placeShape();
    void placeText();
    void clonedTextBoxKeepsItsBox();
    void placePicture();

private:
    // Nothing of the gesture may outlive a release.
    void verifyGestureCleared();
    // Snapping to a 10-unit grid only: clicks land on known scene points.
    void snapToGrid();
    // The only item of the page (the one just drawn), or null.
    VeItem *onlyItem() const;

    // Owns the document, the view and the page behind the three raw pointers below, which are only
    // borrowed from init() to cleanup().
    std::unique_ptr<EditViewFixture> m_Fixture;
    VeDocument *m_Doc = nullptr;
    VeViewEdit *m_View = nullptr;
    VePage *m_Page = nullptr;
};

void TestViewRelease::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariants and needs their types registered by the time
    // a spy is created, so this comes before all tests.
    qRegisterMetaType<Ve::ToolState>();
    qRegisterMetaType<QPoint *>();
}

void TestViewRelease::init()
{
    m_Fixture.reset(new EditViewFixture(EditViewFixture::AsShown));
    // A failed check returns from init() here, before the member pointers are set.
    QVERIFY(m_Fixture->exposed());
    m_Doc = m_Fixture->m_Doc.get();
    m_View = m_Fixture->m_View.get();
    m_Page = m_Fixture->m_Page;
    // Without snapping a drag by an odd distance such as (37, -21) arrives unrounded. Tests that
    // want the grid turn it on again through snapToGrid().
    m_Page->m_Props.snap.snapEnabled = false;
}

void TestViewRelease::cleanup()
{
    // The borrowed pointers are cleared before the reset destroys what they point to.
    m_Doc = nullptr;
    m_View = nullptr;
    m_Page = nullptr;
    m_Fixture.reset();
}

// QVERIFY and QCOMPARE return only from the function they stand in. A failure here is therefore
// recorded for the running test, but the caller carries on with its next line.
void TestViewRelease::verifyGestureCleared()
{
    QVERIFY(!m_View->m_MouseDown);
    QVERIFY(!m_View->m_DragStarted);
    QVERIFY(!m_View->m_PressItem);
    QCOMPARE(m_View->m_MacroDepth, 0);
    // Only these bits have to be zero after a release. Masking them out lets other bits of m_Flags
    // stay set without failing the test.
    const int gestureBits = Ve::FlagShift | Ve::FlagCtrl | Ve::FlagDoubleClick | Ve::FlagMoved | Ve::FlagDragging;
    QCOMPARE(m_View->m_Flags & gestureBits, 0);
}

// Replaces the disabled snapping from init(). With the origin at (0, 0) and an interval of 10, a
// click at (202, 121) counts as (200, 120), so nodes can be compared with round numbers.
void TestViewRelease::snapToGrid()
{
    VeSnapProps &snap = m_Page->m_Props.snap;
    snap.snapEnabled = true;
    snap.snapPoints = Ve::SnapGrid;
    m_Page->m_Props.grid.gridOrigin = QPointF(0, 0);
    m_Page->m_Props.grid.gridInterval = QSizeF(10, 10);
}

// Goes through everything in the scene and skips graphics items that are not a VeItem. Null stands
// for none as well as for two or more, so "nothing left" can be read from it only where a test has
// drawn at most one item.
VeItem *TestViewRelease::onlyItem() const
{
    QList<VeItem *> items;
    for (QGraphicsItem *item : m_Page->scene()->items()) {
        if (auto *veItem = dynamic_cast<VeItem *>(item))
            items << veItem;
    }
    return items.size() == 1 ? items.first() : nullptr;
}

void TestViewRelease::releaseWithoutPress()
{
    VeItemRoundRect *item = m_Fixture->addRect(QRectF(300, 250, 100, 80));
    m_Fixture->select(item);
    // The spies are created after the selection is made, so they count only what the release
    // itself emits.
    QSignalSpy size(m_View, &VeViewEdit::selectionSizeChanged);
    QSignalSpy tool(m_View, &VeViewEdit::toolChanged);
    // The press happened outside the view: its release changes nothing.
    m_Fixture->release(m_View->mapFromScene(QPointF(10, 10)));
    QCOMPARE(m_View->m_Selection.size(), 1);
    QCOMPARE(size.count(), 0);
    QCOMPARE(tool.count(), 0);
    // Holds only because adding and selecting an item through the fixture push no undo step; other
    // tests rely on that for their counts too.
    QVERIFY(!m_Doc->canUndo());
}

void TestViewRelease::clickOnEmptySpace_data()
{
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<int>("kept");
    QTest::newRow("plain click clears") << false << 0;
    QTest::newRow("Ctrl keeps") << true << 1;
}

void TestViewRelease::clickOnEmptySpace()
{
    QFETCH(bool, ctrl);
    QFETCH(int, kept);
    VeItemRoundRect *item = m_Fixture->addRect(QRectF(300, 250, 100, 80));
    m_Fixture->select(item);
    QSignalSpy size(m_View, &VeViewEdit::selectionSizeChanged);
    // (100, 100) lies well outside the item, which covers 300 to 400 by 250 to 330, so the press
    // hits nothing and the selection alone decides the outcome.
    const QPoint empty = m_View->mapFromScene(QPointF(100, 100));
    m_Fixture->move(empty);
    m_Fixture->click(empty, Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(m_View->m_Selection.size(), kept);
    QVERIFY(!m_View->m_RubberBand->isVisible());
    QVERIFY(m_View->m_BandItems.isEmpty());
    QVERIFY(m_View->m_OldSelection.isEmpty());
    verifyGestureCleared();
    // The rulers show the pointer mark again.
    QVERIFY(size.count() >= 1);
    // Only the last emission is looked at, since the press may have emitted one before. The second
    // argument is compared by address: it has to point at the view's own m_MousePos, not merely at
    // an equal point.
    QCOMPARE(size.last().at(0).toBool(), false);
    QCOMPARE(size.last().at(1).value<QPoint *>(), &m_View->m_MousePos);
    QVERIFY(!m_Doc->canUndo());
}

// Follows one line through three kinds of release: the one that creates it, one that leaves it
// open and the one after a double click that ends it. m_CurItem is the witness: set by the first,
// the same pointer after the next ones, null after the last.
void TestViewRelease::lineToolBeginAddEnd()
{
    m_View->setToolState(Ve::ToolLine);
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolLine));
    QSignalSpy undoRedo(m_View, &VeViewEdit::undoRedoChanged);
    const QPoint a = m_View->mapFromScene(QPointF(100, 100));
    const QPoint b = m_View->mapFromScene(QPointF(200, 120));
    const QPoint c = m_View->mapFromScene(QPointF(220, 220));

    // The first release begins the line at the press point.
    m_Fixture->move(a);
    m_Fixture->click(a);
    VeItem *line = m_View->m_CurItem;
    QVERIFY(line);
    QVERIFY(dynamic_cast<VeItemPolygon *>(line));
    QCOMPARE(m_View->m_PressPos, a);
    QVERIFY(undoRedo.count() >= 1);
    verifyGestureCleared();

    // A press adds a node; its release keeps the line open.
    m_Fixture->move(b);
    m_Fixture->click(b);
    QCOMPARE(m_View->m_CurItem, line);
    verifyGestureCleared();

    // A double click comes as press, release, press, double click and release; the last
    // release ends the line.
    m_Fixture->move(c);
    m_Fixture->click(c);
    QCOMPARE(m_View->m_CurItem, line);
    m_Fixture->press(c);
    m_Fixture->send(QEvent::MouseButtonDblClick, c, Qt::LeftButton, Qt::LeftButton);
    // Has to be checked between the double click and the release, because the release clears this
    // flag along with the other gesture bits.
    QVERIFY(m_View->testFlag(Ve::FlagDoubleClick));
    m_Fixture->release(c);
    QVERIFY(!m_View->m_CurItem);
    verifyGestureCleared();
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolLine));
}

void TestViewRelease::lineToolEndsWithRightButton()
{
    m_View->setToolState(Ve::ToolLine);
    const QPoint a = m_View->mapFromScene(QPointF(100, 100));
    m_Fixture->move(a);
    m_Fixture->click(a);
    QVERIFY(m_View->m_CurItem);
    const QPoint b = m_View->mapFromScene(QPointF(150, 180));
    m_Fixture->move(b);
    m_Fixture->click(b, Qt::RightButton);
    QVERIFY(!m_View->m_CurItem);
    verifyGestureCleared();
    // The next left release begins a new line.
    m_Fixture->click(b);
    // The pointer has not moved since the right click, so this also shows that the ended line does
    // not block a new one at the same point.
    QVERIFY(m_View->m_CurItem);
}

void TestViewRelease::zoomClickOrBand_data()
{
    // The size is that of the dragged rectangle in view pixels. One side below 4 is enough to make
    // it a click, however long the other is; from 4 x 4 on it is a band.
    QTest::addColumn<QSize>("band");
    QTest::addColumn<bool>("step");
    QTest::newRow("no move") << QSize(1, 1) << true;
    QTest::newRow("3 x 50 is a click") << QSize(3, 50) << true;
    QTest::newRow("50 x 3 is a click") << QSize(50, 3) << true;
    QTest::newRow("4 x 4 zooms to the band") << QSize(4, 4) << false;
    QTest::newRow("200 x 150 zooms to the band") << QSize(200, 150) << false;
}

void TestViewRelease::zoomClickOrBand()
{
    QFETCH(QSize, band);
    QFETCH(bool, step);
    m_View->setToolState(Ve::ToolZoom);
    const double before = m_View->dpi();
    const QPoint start(300, 200);
    // The rectangle counts both its corner pixels, hence the minus one: a 4 x 4 band from (300,
    // 200) ends at (303, 203), and 1 x 1 ends where it began.
    const QPoint end = start + QPoint(band.width() - 1, band.height() - 1);
    m_Fixture->move(start);
    m_Fixture->press(start);
    m_Fixture->move(end, Qt::LeftButton);
    m_Fixture->release(end);
    QVERIFY(!m_View->m_RubberBand->isVisible());
    // A click raises the resolution by a tenth, for example from 100 to 110. For a band only a
    // lower bound is checked: it must zoom in further than one such step.
    const double oneStep = before + before / 10.0;
    if (step)
        QCOMPARE(m_View->dpi(), oneStep);
    else
        QVERIFY(m_View->dpi() > oneStep);
    verifyGestureCleared();
}

void TestViewRelease::moveIsOneUndoStep()
{
    VeItemRoundRect *a = m_Fixture->addRect(QRectF(300, 250, 160, 100));
    VeItemRoundRect *b = m_Fixture->addRect(QRectF(500, 400, 40, 30));
    // The second item is rotated to show that the move happens in scene directions and not along
    // the item's own axes.
    b->setTransform(QTransform().rotate(20));
    m_Fixture->select(a);
    m_Fixture->select(b);
    const QTransform ta = a->sceneTransform();
    const QTransform tb = b->sceneTransform();
    // The press lands on the centre of the first item, 300 + 80 and 250 + 50, so the drag takes
    // hold of a selected item and carries both.
    const QPoint start = m_View->mapFromScene(QPointF(380, 300));
    m_Fixture->move(start);
    m_Fixture->press(start);
    // An intermediate stop on another course. The distance must be measured from the press point:
    // the result is (37, -21), not the sum (47, -11).
    m_Fixture->move(start + QPoint(10, 10), Qt::LeftButton);
    m_Fixture->move(start + QPoint(37, -21), Qt::LeftButton);
    m_Fixture->release(start + QPoint(37, -21));
    verifyGestureCleared();
    // The item under the pointer stays the hovered one.
    QCOMPARE(m_View->m_HoverItem, static_cast<VeItem *>(a));
    // The translation is multiplied on the right, so it applies after the item's own transform, in
    // scene coordinates. One view pixel is taken as one scene unit: (300, 250) becomes (337, 229).
    const QTransform movedA = ta * QTransform::fromTranslate(37, -21);
    const QTransform movedB = tb * QTransform::fromTranslate(37, -21);
    QVERIFY(qFuzzyCompare(a->sceneTransform(), movedA));
    QCOMPARE(a->pos(), QPointF(337, 229));
    QVERIFY(std::abs(b->sceneTransform().dx() - movedB.dx()) < 1e-9);
    QVERIFY(std::abs(b->sceneTransform().dy() - movedB.dy()) < 1e-9);
    QCOMPARE(m_Doc->undoText(), QStringLiteral("Elemente verschieben"));
    QCOMPARE(m_Fixture->undoCount(), 1);

    m_View->undoCommand();
    // Undo is compared exactly, without a tolerance, so it must bring back the very same
    // transforms. After the redo the rotated item may differ by rounding, and m11 and m12 show
    // that its rotation survived.
    QVERIFY(a->sceneTransform() == ta);
    QVERIFY(b->sceneTransform() == tb);
    m_View->redoCommand();
    QCOMPARE(a->pos(), QPointF(337, 229));
    QVERIFY(std::abs(b->sceneTransform().dx() - movedB.dx()) < 1e-9);
    QVERIFY(std::abs(b->sceneTransform().dy() - movedB.dy()) < 1e-9);
    QVERIFY(std::abs(b->sceneTransform().m11() - tb.m11()) < 1e-9);
    QVERIFY(std::abs(b->sceneTransform().m12() - tb.m12()) < 1e-9);
}

void TestViewRelease::assignPenTwiceIsOneStep()
{
    VeItemRoundRect *a = m_Fixture->addRect(QRectF(300, 250, 100, 80));
    VeItemRoundRect *b = m_Fixture->addRect(QRectF(500, 250, 100, 80));
    // Both items get the same solid pen of width 1.0 straight from the test, which adds no undo
    // step. That way the width read back from the first item also serves as the expected value for
    // the second.
    VePen solid = a->pen();
    solid.setStyle(VePen::SolidLine);
    solid.setWidth(1.0);
    a->setPen(solid);
    b->setPen(solid);
    const VePen original = a->pen();
    m_View->setToolState(Ve::ToolPipette);
    // Changes the view's current pen in place; the clicks below give it to the items. The width
    // goes from 1.0 to 3.5.
    m_View->curPen().setWidth(original.width() + 2.5);
    const QPoint onA = m_View->mapFromScene(QPointF(350, 290));
    const QPoint onB = m_View->mapFromScene(QPointF(550, 290));
    m_Fixture->move(onA);
    m_Fixture->click(onA);
    // The item already has this pen by now, so the second click must leave the count at one.
    m_Fixture->click(onA);
    QCOMPARE(m_Fixture->undoCount(), 1);
    QCOMPARE(m_Doc->undoText(), QStringLiteral("Linienattribute ändern"));
    QCOMPARE(a->pen().width(), original.width() + 2.5);
    verifyGestureCleared();
    m_Fixture->move(onB);
    m_Fixture->click(onB);
    QCOMPARE(m_Fixture->undoCount(), 2);
    QCOMPARE(b->pen().width(), original.width() + 2.5);
    // Steps are taken back in reverse order: the second item returns to its old width first, then
    // the first item.
    m_View->undoCommand();
    QCOMPARE(b->pen().width(), original.width());
    m_View->undoCommand();
    QCOMPARE(a->pen().width(), original.width());

    // Shift picks the item's pen instead.
    QSignalSpy pen(m_View, &VeViewEdit::penChanged);
    m_Fixture->click(onA, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(pen.count(), 1);
    // The undo steps have put the item back to width 1.0 while the view's pen was set to 3.5, so
    // the equal widths prove that the pen went from the item to the view.
    QCOMPARE(m_View->curPen().width(), original.width());
}

void TestViewRelease::guideLineDragEnd()
{
    QVERIFY(m_View->createGuideLine(QPointF(200, 300), 0.0));
    VeGuideLine *line = m_View->m_GuideLine;
    QVERIFY(line);
    // Creating the line leaves it as the view's m_GuideLine. Dropping it there and from the
    // selection makes the clicks below start from an idle view.
    m_View->setGuideLineSelection(nullptr);
    m_View->m_GuideLine = nullptr;
    // Creating the line may itself have added a step, so the counts below are relative to this
    // one.
    const int steps = m_Fixture->undoCount();
    const QPointF start = line->position();
    const QPoint onLine = m_View->mapFromScene(start);

    // Clicked without moving: no undo step.
    m_Fixture->move(onLine);
    // The move alone must find the line under the pointer before the press comes.
    QCOMPARE(m_View->m_HoverGuideLine.data(), line);
    m_Fixture->click(onLine);
    QCOMPARE(m_Fixture->undoCount(), steps);
    QVERIFY(!m_View->m_GuideLineCommand);
    verifyGestureCleared();

    // Dragged: one step, undone exactly.
    m_Fixture->move(onLine);
    m_Fixture->press(onLine);
    m_Fixture->move(onLine + QPoint(30, 0), Qt::LeftButton);
    m_Fixture->release(onLine + QPoint(30, 0));
    QCOMPARE(m_Fixture->undoCount(), steps + 1);
    QVERIFY(!m_View->m_GuideLine);
    QCOMPARE(line->position().x(), start.x() + 30);
    m_View->undoCommand();
    QCOMPARE(line->position().x(), start.x());

    // A fixed line never gets one.
    line->m_Props.fixed = true;
    const int before = m_Fixture->undoCount();
    m_Fixture->move(onLine);
    m_Fixture->press(onLine);
    m_Fixture->move(onLine + QPoint(30, 0), Qt::LeftButton);
    m_Fixture->release(onLine + QPoint(30, 0));
    QCOMPARE(m_Fixture->undoCount(), before);
    QCOMPARE(line->position().x(), start.x());
}

void TestViewRelease::textToolOnShapeSwitchesToNodes_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("switches");
    QTest::newRow("rectangle") << QPointF(350, 290) << true;
    QTest::newRow("empty space") << QPointF(100, 100) << false;
}

void TestViewRelease::textToolOnShapeSwitchesToNodes()
{
    QFETCH(QPointF, at);
    QFETCH(bool, switches);
    m_Fixture->addRect(QRectF(300, 250, 100, 80));
    m_View->setToolState(Ve::ToolEditText);
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolEditText));
    // Created after the tool is set, so that change is not counted and empty space must give
    // exactly zero emissions.
    QSignalSpy tool(m_View, &VeViewEdit::toolChanged);
    const QPoint p = m_View->mapFromScene(at);
    m_Fixture->move(p);
    m_Fixture->click(p);
    QCOMPARE(tool.count(), switches ? 1 : 0);
    if (switches)
        QCOMPARE(tool.last().at(0).value<Ve::ToolState>(), Ve::ToolNode);
    verifyGestureCleared();
}

namespace {

// The on-curve nodes of a path in the scene, and whether every cubic has its control points at
// a quarter and three quarters of its chord (the curve tool's straight start).
QPolygonF sceneNodes(const VeItemPolygon *item, bool *chordControls = nullptr)
{
    const VePainterPath &path = item->path();
    QPolygonF nodes;
    // Starts as true, so a path without a single cubic also reports true.
    bool chords = true;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // A cubic takes up three elements: the first control point at i, the second at i + 1 and
        // the end at i + 2, while its start is the element before. The bound keeps the look-ahead
        // inside the path.
        if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPointF start = path.positionAt(i - 1);
            const QPointF end = path.positionAt(i + 2);
            const QPointF d = end - start;
            // Each difference is the distance of a control point from its place on the chord. From
            // (100, 100) to (200, 120) the places are (125, 105) and (175, 115).
            const QPointF c1 = path.positionAt(i) - (start + d / 4.0);
            const QPointF c2 = path.positionAt(i + 1) - (start + 3.0 * d / 4.0);
            chords = chords && std::abs(c1.x()) < 1e-9 && std::abs(c1.y()) < 1e-9 && std::abs(c2.x()) < 1e-9
                     && std::abs(c2.y()) < 1e-9;
            nodes << item->mapToScene(end);
            // Skips the second control point and the end, which are already dealt with; the loop's
            // own increment then moves on to the next segment.
            i += 2;
        } else {
            nodes << item->mapToScene(path.positionAt(i));
        }
    }
    if (chordControls)
        *chordControls = chords;
    return nodes;
}

// Compares node by node in order, so the same points in another order do not match. The tolerance
// of 1e-9 allows for rounding when nodes are mapped to the scene. The sizes are compared first, as
// the loop indexes both lists, and the first mismatch is printed.
bool sameNodes(const QPolygonF &a, const QPolygonF &b)
{
    if (a.size() != b.size()) {
        qWarning() << a << b;
        return false;
    }
    for (int i = 0; i < a.size(); ++i) {
        if (std::abs(a.at(i).x() - b.at(i).x()) > 1e-9 || std::abs(a.at(i).y() - b.at(i).y()) > 1e-9) {
            qWarning() << "node" << i << a.at(i) << b.at(i);
            return false;
        }
    }
    return true;
}

} // namespace

void TestViewRelease::lineNodesExact()
{
    snapToGrid();
    m_View->setToolState(Ve::ToolLine);
    const QPointF a(100, 100);
    const QPointF b(200, 120);
    const QPointF c(220, 220);
    // Clicks on the nodes; between them the rubber node wanders off and comes back.
    m_Fixture->move(m_Fixture->at(a));
    m_Fixture->click(m_Fixture->at(a));
    m_Fixture->move(m_Fixture->at(QPointF(150, 300)));
    // Deliberately beside the node: (202, 121) must snap to (200, 120), while the detour to (150,
    // 300) must leave no trace.
    m_Fixture->move(m_Fixture->at(b + QPointF(2, 1)));
    m_Fixture->click(m_Fixture->at(b + QPointF(2, 1)));
    m_Fixture->move(m_Fixture->at(QPointF(400, 50)));
    m_Fixture->move(m_Fixture->at(c));
    m_Fixture->click(m_Fixture->at(c));
    m_Fixture->move(m_Fixture->at(QPointF(300, 300)));
    // An open line is not on the undo stack yet; all its nodes together become one step when it
    // ends.
    QCOMPARE(m_Fixture->undoCount(), 0);
    // The right button ends it open; the node that followed the pointer is dropped.
    m_Fixture->click(m_Fixture->at(QPointF(300, 300)), Qt::RightButton);
    verifyGestureCleared();
    QVERIFY(!m_View->m_CurItem);

    auto *line = dynamic_cast<VeItemPolygon *>(onlyItem());
    QVERIFY(line);
    QVERIFY(!line->path().isClosed());
    const QPolygonF expected({a, b, c});
    QVERIFY(sameNodes(sceneNodes(line), expected));
    QCOMPARE(m_Fixture->undoCount(), 1);
    QCOMPARE(m_Doc->undoText(), QStringLiteral("Polylinie zeichnen"));
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolLine));

    m_View->undoCommand();
    QVERIFY(!onlyItem());
    m_View->redoCommand();
    // The item is looked up again, so the test does not rely on the redo bringing back the same
    // object.
    line = dynamic_cast<VeItemPolygon *>(onlyItem());
    QVERIFY(line);
    QVERIFY(sameNodes(sceneNodes(line), expected));
}

void TestViewRelease::curveNodesExact()
{
    snapToGrid();
    m_View->setToolState(Ve::ToolCurve);
    const QPointF a(100, 100);
    const QPointF b(200, 120);
    const QPointF c(220, 220);
    m_Fixture->move(m_Fixture->at(a));
    m_Fixture->click(m_Fixture->at(a));
    m_Fixture->move(m_Fixture->at(QPointF(150, 300)));
    m_Fixture->move(m_Fixture->at(b));
    m_Fixture->click(m_Fixture->at(b));
    m_Fixture->move(m_Fixture->at(QPointF(400, 50)));
    m_Fixture->move(m_Fixture->at(c));
    // A double click ends it closed: each of its presses fixes the node at the same point.
    m_Fixture->doubleClick(m_Fixture->at(c));
    verifyGestureCleared();
    QVERIFY(!m_View->m_CurItem);

    auto *curve = dynamic_cast<VeItemPolygon *>(onlyItem());
    QVERIFY(curve);
    QVERIFY(curve->path().isClosed());
    // Starts as false so that only sceneNodes() can make the check below pass.
    bool chords = false;
    const QPolygonF nodes = sceneNodes(curve, &chords);
    QVERIFY(chords);
    // The closing segment returns to the first node, so it appears twice. The double click at c
    // must add c only once although it contains two presses.
    QVERIFY(sameNodes(nodes, QPolygonF({a, b, c, a})));
    QCOMPARE(m_Fixture->undoCount(), 1);
    QCOMPARE(m_Doc->undoText(), QStringLiteral("Polygon zeichnen"));

    m_View->undoCommand();
    QVERIFY(!onlyItem());
    m_View->redoCommand();
    curve = dynamic_cast<VeItemPolygon *>(onlyItem());
    QVERIFY(curve);
    QVERIFY(sameNodes(sceneNodes(curve), QPolygonF({a, b, c, a})));
}

void TestViewRelease::oneClickedNodeLeavesNothing_data()
{
    QTest::addColumn<int>("tool");
    QTest::newRow("line") << int(Ve::ToolLine);
    QTest::newRow("curve") << int(Ve::ToolCurve);
}

// The rubber node is no node of its own: a click, a pointer move and a right click draw nothing.
void TestViewRelease::oneClickedNodeLeavesNothing()
{
    QFETCH(int, tool);
    m_View->setToolState(static_cast<Ve::ToolState>(tool));
    const QPoint a = m_Fixture->at(QPointF(100, 100));
    const QPoint b = m_Fixture->at(QPointF(300, 250));
    m_Fixture->move(a);
    m_Fixture->click(a);
    // The item exists from the first click on, so the right click has something to discard, and it
    // must do so without leaving an undo step.
    QVERIFY(m_View->m_CurItem);
    m_Fixture->move(b);
    m_Fixture->click(b, Qt::RightButton);
    verifyGestureCleared();
    QVERIFY(!m_View->m_CurItem);
    QVERIFY(!onlyItem());
    QCOMPARE(m_Fixture->undoCount(), 0);
}

void TestViewRelease::nodeToolTwoClickDeselect()
{
    VeItemRoundRect *item = m_Fixture->addRect(QRectF(300, 250, 100, 80));
    m_Fixture->select(item);
    m_View->setToolState(Ve::ToolNode);
    // A click on the bottom-right corner's handle selects that node.
    m_View->setView();
    const QPoint handle = item->getNodePoints().at(2);
    m_View->clearView();
    m_Fixture->move(handle);
    m_Fixture->click(handle);
    verifyGestureCleared();
    QCOMPARE(m_View->m_Selection.size(), 1);
    // Counts over all nodes, so a click that also selected a neighbouring node would fail.
    int selected = 0;
    for (int i = 0; i < item->nodeCount(); ++i)
        selected += item->isNodeSelected(i) ? 1 : 0;
    QCOMPARE(selected, 1);
    QCOMPARE(m_Fixture->undoCount(), 0);

    // The first click on empty space deselects the nodes, the item stays selected.
    const QPoint empty = m_Fixture->at(QPointF(100, 100));
    m_Fixture->move(empty);
    m_Fixture->click(empty);
    verifyGestureCleared();
    QCOMPARE(m_View->m_Selection.size(), 1);
    for (int i = 0; i < item->nodeCount(); ++i)
        QVERIFY(!item->isNodeSelected(i));
    // The second one clears the item selection.
    m_Fixture->click(empty);
    verifyGestureCleared();
    QVERIFY(m_View->m_Selection.isEmpty());
    QCOMPARE(m_Fixture->undoCount(), 0);
}

void TestViewRelease::placeShape_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QSizeF>("size");
    // The drag runs from (100, 100) to (180, 140), which is 80 by 40. Without Shift the shorter
    // side counts for both, giving 40 by 40.
    QTest::newRow("rectangle, Shift: free") << int(Ve::ToolRect) << true << QSizeF(80, 40);
    QTest::newRow("rectangle: square") << int(Ve::ToolRect) << false << QSizeF(40, 40);
    QTest::newRow("ellipse, Shift: free") << int(Ve::ToolEllipse) << true << QSizeF(80, 40);
    QTest::newRow("ellipse: circle") << int(Ve::ToolEllipse) << false << QSizeF(40, 40);
}

void TestViewRelease::placeShape()
{
    QFETCH(int, tool);
    QFETCH(bool, shift);
    QFETCH(QSizeF, size);
    snapToGrid();
    m_View->setToolState(Ve::ToolState(tool));
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    const QPointF start(100, 100);
    // The stop at (130, 150) is narrower and taller than the end, so a shape that kept its earlier
    // height of 50 would be noticed.
    m_Fixture->drag({m_Fixture->at(start), m_Fixture->at(QPointF(130, 150)), m_Fixture->at(QPointF(180, 140))},
                    modifiers);
    verifyGestureCleared();
    QVERIFY(!m_View->m_CurItem);
    // This cast has to succeed for both tools; the ellipse is told from the rectangle by the
    // comparison below.
    auto *item = dynamic_cast<VeItemRect *>(onlyItem());
    QVERIFY(item);
    QCOMPARE(tool == Ve::ToolEllipse, dynamic_cast<VeItemEllipse *>(item) != nullptr);
    const QRectF expected(start, size);
    // Captures item by reference, so the second call checks the item looked up after the redo and
    // not the old pointer. The rectangle is compared in scene coordinates, wherever the item keeps
    // its offset.
    const auto placed = [&] {
        const QRectF r = item->sceneTransform().mapRect(item->transformRect());
        return std::abs(r.left() - expected.left()) < 1e-9 && std::abs(r.top() - expected.top()) < 1e-9
               && std::abs(r.width() - expected.width()) < 1e-9 && std::abs(r.height() - expected.height()) < 1e-9;
    };
    QVERIFY(placed());
    QCOMPARE(m_Fixture->undoCount(), 1);
    // The tool stays for the next shape.
    QCOMPARE(m_View->m_ToolState, tool);

    m_View->undoCommand();
    QVERIFY(!onlyItem());
    m_View->redoCommand();
    item = dynamic_cast<VeItemRect *>(onlyItem());
    QVERIFY(item);
    QVERIFY(placed());
}

void TestViewRelease::placeText()
{
    snapToGrid();
    m_View->setToolState(Ve::ToolText);
    const QPoint p = m_Fixture->at(QPointF(200, 150));
    m_Fixture->move(p);
    m_Fixture->click(p);
    verifyGestureCleared();
    // Unlike a drawn shape, a text stays the current item after the release, because writing goes
    // on until another tool is set.
    auto *text = dynamic_cast<VeItemText *>(m_View->m_CurItem);
    QVERIFY(text);
    QCOMPARE(m_View->m_EditItem, static_cast<VeItem *>(text));
    QCOMPARE(text->pos(), QPointF(200, 150));
    QTest::keyClicks(m_View, QStringLiteral("Hallo"));
    QCOMPARE(text->document()->toPlainText(), QStringLiteral("Hallo"));

    // Another tool ends the writing: the text is one step.
    m_View->setToolState(Ve::ToolSelect);
    QVERIFY(!m_View->m_CurItem);
    QCOMPARE(onlyItem(), static_cast<VeItem *>(text));
    QCOMPARE(m_Fixture->undoCount(), 1);
    QCOMPARE(text->pos(), QPointF(200, 150));
    m_View->undoCommand();
    QVERIFY(!onlyItem());
    m_View->redoCommand();
    text = dynamic_cast<VeItemText *>(onlyItem());
    QVERIFY(text);
    QVERIFY(text->toHtml().contains(QStringLiteral("Hallo")));
}

// A text box dragged taller than its text: a copy keeps the box, not only the text's height.
void TestViewRelease::clonedTextBoxKeepsItsBox()
{
    m_View->setToolState(Ve::ToolText);
    const QPoint p = m_Fixture->at(QPointF(200, 150));
    m_Fixture->move(p);
    m_Fixture->click(p);
    auto *text = dynamic_cast<VeItemText *>(m_View->m_CurItem);
    QVERIFY(text);
    QTest::keyClicks(m_View, QStringLiteral("Pumpe"));
    // Read before the drag, as the height given by the text alone; the drag must add exactly its
    // own distance to it.
    const double layoutHeight = text->height();

    // The bottom right handle of the text being written.
    QPoint corner;
    m_View->setView();
    const QPolygon handles = text->getNodePoints();
    m_View->clearView();
    for (const QPoint &node : handles) {
        // The corner with the largest x + y is the bottom right one: of (10, 10), (90, 10) and
        // (90, 40) the sums are 20, 100 and 130. A null corner means none has been taken yet.
        if (corner.isNull() || node.x() + node.y() > corner.x() + corner.y())
            corner = node;
    }
    m_Fixture->drag({corner, corner + QPoint(20, 20), corner + QPoint(40, 50)});
    m_View->setToolState(Ve::ToolSelect);
    QCOMPARE(onlyItem(), static_cast<VeItem *>(text));
    QVERIFY(text->textWidth() >= 0);
    // Only the last drag point counts, so the box grows by 50 and not by 20 + 50. The minimum
    // height must carry the new size, since the text itself is still one line.
    QCOMPARE(text->height(), layoutHeight + 50);
    QCOMPARE(text->minimumHeight(), text->height());

    // The copy is not added to the page; the unique_ptr owns it and deletes it at the end of the
    // test.
    std::unique_ptr<VeItemText> copy(static_cast<VeItemText *>(text->clone(nullptr)));
    QCOMPARE(copy->width(), text->width());
    QCOMPARE(copy->height(), text->height());
    QCOMPARE(copy->minimumHeight(), text->minimumHeight());
    QCOMPARE(copy->textWidth(), text->textWidth());
    QCOMPARE(copy->yOffset(), text->yOffset());
    QCOMPARE(copy->toHtml(), text->toHtml());
}

void TestViewRelease::placePicture()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("bild.png"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(file));
    int asked = 0;
    // Replaces the file dialog, which would otherwise wait for a user. The callback holds
    // references to asked and file, so it must not outlive this function.
    VeItemPixmap::setOpenFileDialog([&](QWidget *, const QString &, const QString &, const QString &) {
        ++asked;
        return file;
    });
    // A destructor does the reset because a failing check returns early. Being declared after
    // asked and file, the object is destroyed before them, so the callback is gone while its
    // references are still valid.
    struct Reset {
        ~Reset() { VeItemPixmap::setOpenFileDialog(nullptr); }
    } reset;

    snapToGrid();
    m_View->setToolState(Ve::ToolPicture);
    QSignalSpy tool(m_View, &VeViewEdit::toolChanged);
    const QPoint p = m_Fixture->at(QPointF(200, 150));
    m_Fixture->move(p);
    m_Fixture->click(p);
    verifyGestureCleared();
    QCOMPARE(asked, 1);
    QVERIFY(!m_View->m_CurItem);
    auto *picture = dynamic_cast<VeItemPixmap *>(onlyItem());
    QVERIFY(picture);
    QCOMPARE(picture->pos(), QPointF(200, 150));
    // One image pixel becomes one scene unit at this point, so the 40 x 30 image covers 40 by 30
    // units.
    QCOMPARE(picture->transformRect().size(), QSizeF(40, 30));
    QCOMPARE(m_Fixture->undoCount(), 1);
    // The view hands the tool back to selecting.
    QVERIFY(tool.count() >= 1);
    QCOMPARE(tool.last().at(0).value<Ve::ToolState>(), Ve::ToolSelect);
    m_View->undoCommand();
    QVERIFY(!onlyItem());
}

// Supplies main() with a QApplication. The moc include has to follow because the Q_OBJECT class is
// declared in this source file and not in a header.
QTEST_MAIN(TestViewRelease)
#include "tst_viewrelease.moc"
