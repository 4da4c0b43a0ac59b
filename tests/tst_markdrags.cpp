/*
 * Drives the marks around a selection with simulated mouse gestures and compares the resulting
 * corners with worked-out positions. A test adds items through the fixture, selects them, presses
 * on a mark, checks that the view took that mark, moves, and then reads the geometry; some go on
 * to end the gesture and to undo and redo it. Offsets are in view pixels and the expected values
 * count one pixel as one scene unit. Each row gets a new fixture and view.
 */
#include "app/VeSettingsVariables.h"
#include "core/VeGeometry.h"
#include "core/VeUnits.h"
#include "items/VeItem.h"
#include "items/VeItemRoundRect.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "model/VeUndoStack.h"
#include "views/VeViewEdit.h"

#include "EditViewFixture.h"

#include <QUndoStack>
#include <QtTest>

#include <memory>

// Dragging the marks around the selection: scale with and without the proportional rule,
// shear, rotate and the reference point, always from the press's snapshots.
class TestMarkDrags : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after every row, so no item, selection or undo step
    // passes from one row to the next.
    void init();
    void cleanup();

    void scaleMarks_data();
    void scaleMarks();
    void turnedCornerKeepsDirections();
    void shearDraggedBackRestores();
    void rotateDrag_data();
    void rotateDrag();
    void originSnapsToCandidates_data();
    void originSnapsToCandidates();
    void singleItemOriginFollowsItsPoints();

private:
    // The corners in scene coordinates, in the order top left, top right, bottom right, bottom
    // left of the item's own rectangle. The order turns with the item, so index 2 stays opposite
    // index 0.
    QPolygonF corners(const VeItem *item) const;
    // One step on the document's undo stack: true undoes, false redoes.
    void undo(bool back);

    // Owns the view, the page and the document that the tests use.
    std::unique_ptr<EditViewFixture> m_Fixture;
    // Borrowed from the fixture and valid as long as it lives.
    VeViewEdit *m_View = nullptr;
};

// Allows 1e-9 on each axis, enough for rounding in the transforms but not for a visible shift.
static bool near(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) <= 1e-9 && std::abs(a.y() - b.y()) <= 1e-9;
}

// Compares the first four corners one by one, so the same shape listed from another corner counts
// as different. Polygons with fewer than four points do not match, and the first differing corner
// is logged.
static bool samePolygon(const QPolygonF &a, const QPolygonF &b)
{
    if (a.size() < 4 || b.size() < 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (!near(a.at(i), b.at(i))) {
            qWarning() << "corner" << i << a.at(i) << b.at(i);
            return false;
        }
    }
    return true;
}

// Gives the corners in the same order as corners(): 200 by 100 at (300, 250) becomes (300, 250),
// (500, 250), (500, 350), (300, 350).
static QPolygonF rectCorners(const QRectF &r)
{
    return QPolygonF() << r.topLeft() << r.topRight() << r.bottomRight() << r.bottomLeft();
}

void TestMarkDrags::init()
{
    // Scale, rotate, shear and origin marks, the item's own rectangle.
    Ve::transformStates = 31;
    m_Fixture.reset(new EditViewFixture);
    // A failed check here makes Qt Test pass over the test function, so the tests may rely on a
    // shown view.
    QVERIFY(m_Fixture->exposed());
    m_View = m_Fixture->m_View.get();
    // Snapping would pull the dragged points elsewhere, and the exact numbers expected here would
    // no longer hold.
    m_Fixture->m_Page->m_Props.snap.snapEnabled = false;
}

void TestMarkDrags::cleanup()
{
    // Ends a gesture that is still open: some tests stop after their last move, and a failed check
    // leaves its test in mid-drag.
    if (m_Fixture)
        m_Fixture->endGesture();
    // Cleared before the fixture takes the view with it.
    m_View = nullptr;
    m_Fixture.reset();
}

QPolygonF TestMarkDrags::corners(const VeItem *item) const
{
    return item->mapToScene(item->transformRect());
}

void TestMarkDrags::undo(bool back)
{
    QUndoStack *stack = m_Fixture->m_Doc->m_UndoStack->undoStack();
    if (back)
        stack->undo();
    else
        stack->redo();
}

// In the first row the width grows by 40 to 240 and the height follows as 120, although the mouse
// alone would give 110. The bottom right corner (500, 350) stays, so the top left comes to (260,
// 230).
void TestMarkDrags::scaleMarks_data()
{
    QTest::addColumn<int>("mark");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRectF>("expected");

    // 200 x 100 at (300, 250): the height stays half the width without Shift.
    QTest::newRow("top left, proportional") << int(Ve::MarkScaleTopLeft) << false << QPoint(-40, -10)
                                            << QRectF(260, 230, 240, 120);
    // The same drag with Shift: both directions follow the mouse, giving 240 by 110.
    QTest::newRow("top left, free") << int(Ve::MarkScaleTopLeft) << true << QPoint(-40, -10)
                                    << QRectF(260, 240, 240, 110);
    // The width leads again: 200 + 20 = 220 makes the height 110, not the 140 of the mouse.
    QTest::newRow("bottom right, proportional") << int(Ve::MarkScaleBottomRight) << false << QPoint(20, 40)
                                                << QRectF(300, 250, 220, 110);
    // An edge mark uses one direction. The 13 sideways are ignored and the height grows by 20 to
    // 120 while the bottom edge stays.
    QTest::newRow("top edge") << int(Ve::MarkScaleTop) << false << QPoint(13, -20) << QRectF(300, 230, 200, 120);
    QTest::newRow("right edge") << int(Ve::MarkScaleRight) << false << QPoint(-50, 7)
                                << QRectF(300, 250, 150, 100);
}

void TestMarkDrags::scaleMarks()
{
    QFETCH(int, mark);
    QFETCH(bool, shift);
    QFETCH(QPoint, delta);
    QFETCH(QRectF, expected);

    VeItemRoundRect *item = m_Fixture->addRect(QRectF(300, 250, 200, 100));
    m_Fixture->select(item);
    const QPolygonF before = corners(item);
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    const QPoint start = m_Fixture->markCentre(mark);
    m_Fixture->hoverPress(start, modifiers);
    // Makes sure that the press hit the intended mark; otherwise the moves would test another
    // gesture.
    QCOMPARE(m_View->m_TransformMark, mark);
    // An intermediate step leaves no trace: every step starts from the press.
    m_Fixture->move(start + QPoint(31, 17), Qt::LeftButton, modifiers);
    // Measured from the press, not from the intermediate point, just as the view is expected to
    // do.
    m_Fixture->move(start + delta, Qt::LeftButton, modifiers);
    QVERIFY(samePolygon(corners(item), rectCorners(expected)));
    m_Fixture->endGesture();
    // Ending the gesture must keep the shape shown during the drag.
    QVERIFY(samePolygon(corners(item), rectCorners(expected)));
    // One undo takes back the whole drag, so the intermediate move must not leave a step of its
    // own.
    undo(true);
    QVERIFY(samePolygon(corners(item), before));
    undo(false);
    QVERIFY(samePolygon(corners(item), rectCorners(expected)));
}

// A corner of a turned selection: the opposite corner stays and every edge keeps its direction.
void TestMarkDrags::turnedCornerKeepsDirections()
{
    VeItemRoundRect *item = m_Fixture->addRect(QRectF(400, 200, 200, 100), 30);
    m_Fixture->select(item);
    const QPolygonF before = corners(item);
    const QPoint start = m_Fixture->markCentre(Ve::MarkScaleTopLeft);
    // Shift frees the proportions, so the dragged corner can follow the mouse exactly, as checked
    // below.
    m_Fixture->hoverPress(start, Qt::ShiftModifier);
    QCOMPARE(m_View->m_TransformMark, int(Ve::MarkScaleTopLeft));
    m_Fixture->move(start + QPoint(-25, 15), Qt::LeftButton, Qt::ShiftModifier);
    const QPolygonF after = corners(item);
    QVERIFY(near(after.at(2), before.at(2)));
    QVERIFY(near(after.at(0), before.at(0) + QPointF(-25, 15)));
    for (int i = 0; i < 4; ++i) {
        // The remainder closes the ring: the last edge runs from corner 3 back to corner 0.
        const QLineF a(before.at(i), before.at((i + 1) % 4));
        const QLineF b(after.at(i), after.at((i + 1) % 4));
        // Unit vectors leave the length out, so edges may grow or shrink but not turn or flip.
        QVERIFY(std::abs(a.unitVector().dx() - b.unitVector().dx()) <= 1e-9);
        QVERIFY(std::abs(a.unitVector().dy() - b.unitVector().dy()) <= 1e-9);
    }
}

void TestMarkDrags::shearDraggedBackRestores()
{
    VeItemRoundRect *item = m_Fixture->addRect(QRectF(300, 250, 200, 100));
    m_Fixture->select(item);
    const QPolygonF before = corners(item);
    const QPoint start = m_Fixture->markCentre(Ve::MarkShearTop);
    m_Fixture->hoverPress(start);
    QCOMPARE(m_View->m_TransformMark, int(Ve::MarkShearTop));
    // Only the component along the edge counts; the bottom edge stays.
    m_Fixture->move(start + QPoint(30, -12), Qt::LeftButton);
    // The two top corners move by 30, from x = 300 and 500 to 330 and 530. The 12 pixels upwards
    // have no effect.
    QVERIFY(samePolygon(corners(item), QPolygonF() << QPointF(330, 250) << QPointF(530, 250) << QPointF(500, 350)
                                                   << QPointF(300, 350)));
    // Returning to the press point must restore the corners exactly. Shearing step by step from
    // the last state could leave rounding errors.
    m_Fixture->move(start, Qt::LeftButton);
    QVERIFY(samePolygon(corners(item), before));
    m_Fixture->endGesture();
    QVERIFY(samePolygon(corners(item), before));
}

void TestMarkDrags::rotateDrag_data()
{
    // Unit directions with y growing downwards, so (0, 1) lies below. Angles run clockwise from
    // the top, which makes left 270 and not -90.
    QTest::addColumn<QPointF>("direction");
    QTest::addColumn<double>("angle");

    // Seen from the reference point; the mark starts straight above it.
    QTest::newRow("right") << QPointF(1, 0) << 90.0;
    QTest::newRow("below") << QPointF(0, 1) << 180.0;
    QTest::newRow("left") << QPointF(-1, 0) << 270.0;
    QTest::newRow("up again") << QPointF(0, -1) << 0.0;
}

void TestMarkDrags::rotateDrag()
{
    QFETCH(QPointF, direction);
    QFETCH(double, angle);

    VeItemRoundRect *item = m_Fixture->addRect(QRectF(300, 250, 200, 100));
    m_Fixture->select(item);
    const QPolygonF before = corners(item);
    const QPointF origin = m_View->m_Origin;
    const QPointF handle = m_View->m_RotateHandle;
    const double radius = m_View->m_RotateRadius;
    const QPoint start = m_View->mapFromScene(handle);
    m_Fixture->hoverPress(start);
    QCOMPARE(m_View->m_TransformMark, int(Ve::MarkRotate));
    // A point on the circle of the rotate mark. For "right" it lies at the height of the reference
    // point, one radius to its right, a quarter turn from the start.
    const QPointF target = origin + direction * radius;
    m_Fixture->move(start + (target - handle).toPoint(), Qt::LeftButton);
    // A full turn counts as 0, so 360 itself is outside the range.
    QVERIFY(m_View->m_RotateAngle >= 0.0 && m_View->m_RotateAngle < 360.0);
    QVERIFY(std::abs(m_View->m_RotateAngle - angle) <= 1e-9);
    QVERIFY(near(m_View->m_RotateDragPos, target));
    // QTransform applies the last call first: the reference point goes to zero, the turn happens
    // there, and the first translate moves it back.
    const QTransform turn = QTransform().translate(origin.x(), origin.y()).rotate(angle).translate(-origin.x(),
                                                                                                   -origin.y());
    const QPolygonF expected = turn.map(before);
    QVERIFY(samePolygon(corners(item), expected));
    m_Fixture->endGesture();
    undo(true);
    QVERIFY(samePolygon(corners(item), before));
    undo(false);
    QVERIFY(samePolygon(corners(item), expected));
}

void TestMarkDrags::originSnapsToCandidates_data()
{
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<int>("state");

    // Two items spanning (300, 250) to (600, 350); the point starts at the centre (450, 300).
    QTest::newRow("near top right") << false << QPoint(140, -45) << QPointF(600, 250) << int(Ve::OriginTopRight);
    // The mouse is at (700, 450), well outside, and still the point goes to the nearest candidate,
    // so it does not leave the selection without Shift.
    QTest::newRow("far away") << false << QPoint(250, 150) << QPointF(600, 350) << int(Ve::OriginBottomRight);
    QTest::newRow("back to the centre") << false << QPoint(3, 2) << QPointF(450, 300) << int(Ve::OriginCenter);
    QTest::newRow("shift is free") << true << QPoint(140, -45) << QPointF(590, 255) << int(Ve::OriginFree);
}

void TestMarkDrags::originSnapsToCandidates()
{
    QFETCH(bool, shift);
    QFETCH(QPoint, delta);
    QFETCH(QPointF, origin);
    QFETCH(int, state);

    m_Fixture->select(m_Fixture->addRect(QRectF(300, 250, 100, 100)));
    m_Fixture->select(m_Fixture->addRect(QRectF(500, 250, 100, 100)));
    // The second select() must add to the selection instead of replacing it, as the candidates
    // come from the rectangle around both items.
    QCOMPARE(m_View->m_Selection.size(), 2);
    QVERIFY(near(m_View->m_Origin, QPointF(450, 300)));
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    const QPoint start = m_View->mapFromScene(m_View->m_Origin);
    m_Fixture->hoverPress(start, modifiers);
    QCOMPARE(m_View->m_TransformMark, int(Ve::MarkOrigin));
    m_Fixture->move(start + delta, Qt::LeftButton, modifiers);
    QVERIFY(near(m_View->m_Origin, origin));
    QCOMPARE(int(m_View->m_OriginState), state);
    // Several items start with the rotate mark straight above the new point.
    QCOMPARE(m_View->m_RotateAngle, 0.0);
    QVERIFY(near(m_View->m_RotateDragPos, origin + QPointF(0, -m_View->m_RotateRadius)));
}

// One item: the point moves among the item's own origin points, with the item's state.
void TestMarkDrags::singleItemOriginFollowsItsPoints()
{
    VeItemRoundRect *item = m_Fixture->addRect(QRectF(300, 250, 200, 100));
    m_Fixture->select(item);
    const QPolygonF before = corners(item);
    const QPoint start = m_View->mapFromScene(m_View->m_Origin);
    const QPointF from = m_View->m_Origin;
    m_Fixture->hoverPress(start);
    QCOMPARE(m_View->m_TransformMark, int(Ve::MarkOrigin));
    // The offset is worked out from the current reference point, so the mouse ends at (303, 248),
    // close to the top left corner (300, 250).
    m_Fixture->move(start + (QPointF(303, 248) - from).toPoint(), Qt::LeftButton);
    QVERIFY(near(m_View->m_Origin, QPointF(300, 250)));
    // For a single item the point belongs to the item as well, so view and item must agree on
    // place and state.
    QVERIFY(near(item->sceneOrigin(), QPointF(300, 250)));
    QCOMPARE(int(m_View->m_OriginState), int(item->originState()));
    // Moving the reference point must leave the item where it is.
    QVERIFY(samePolygon(corners(item), before));
}

// Supplies a main() with a QApplication, which the view as a widget needs.
QTEST_MAIN(TestMarkDrags)
#include "tst_markdrags.moc"
