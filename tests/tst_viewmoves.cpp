/*
 * Drives a shown edit view with synthetic pointer events and checks what its hover and drag
 * handling leaves behind. A typical test adds items or guide lines to the page, selects, moves or
 * presses through the fixture, then reads the view's fields, the items' transforms, the undo state
 * or spied signals. A drag needs hoverPress first and then moves that carry the left button. The
 * fixture takes view pixels, so scene points go through mapFromScene, whereas the ruler functions
 * take global positions. The expected values rely on one pixel being one scene unit. Each test
 * gets its own fixture with snapping off, so no state passes between tests through the document or
 * the view.
 */
#include "app/VeSettingsVariables.h"
#include "core/VeGeometry.h"
#include "core/VeUnits.h"
#include "items/VeItem.h"
#include "items/VeItemRoundRect.h"
#include "model/VeDocument.h"
#include "model/VeGuideLine.h"
#include "model/VeGuideLines.h"
#include "model/VePage.h"
#include "model/commands/VeCommand.h"
#include "views/VeViewEdit.h"

#include "EditViewFixture.h"

#include <QRubberBand>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Lets a QVariant hold a QPoint pointer, which the tests need to read the second argument of
// selectionSizeChanged back out of a spy.
Q_DECLARE_METATYPE(QPoint *)

// Pointer moves in the edit view: the hover cursors of the selection's marks and their
// priority, guide lines under the pointer, the drag of the selection with its first-step
// rule, and guide lines dragged out of a ruler across the view.
class TestViewMoves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around every test function and, for data-driven ones,
    // around every row, so each row starts with an empty page of its own.
    void init();
    void cleanup();

    void noPageIgnoresMoves();
    void markCursors_data();
    void markCursors();
    void shiftFreesCornerCursors();
    void markPriority();
    void rotateMarkSquare_data();
    void rotateMarkSquare();
    void hoverCursorsAndSignal();
    void readOnlyShowsArrow();
    void guideLineUnderItems();
    void equalGuideLinesLaterWins();
    void transformRotation_data();
    void transformRotation();

    void dragMovesExactly();
    void firstStepWithGrid();
    void ctrlFirstStepIsRaw();
    void guideLineDragReportsNothing();
    void rulerDragAcrossTheView();
    void lineToolRubberNode();
    void shiftDragOfLeftHandleKeepsRightEdge();
    void rectangleToolDrag();
    void zoomBandFollows();
    void nodeToolHoverAndBand();
    void undoneGuideLineUnderDrag();

private:
    QString cursorName() const;

    // Owns the document and the view. The three raw pointers below only borrow from it and are
    // valid from init() until cleanup().
    std::unique_ptr<EditViewFixture> m_Fixture;
    VeDocument *m_Doc = nullptr;
    VeViewEdit *m_View = nullptr;
    VePage *m_Page = nullptr;
};

void TestViewMoves::initTestCase()
{
    // QSignalSpy stores arguments as QVariants by their run-time type, so custom argument types
    // must be registered before the first spy is created.
    qRegisterMetaType<Ve::GeometryState>();
    qRegisterMetaType<Ve::ToolState>();
    qRegisterMetaType<QPoint *>();
}

void TestViewMoves::init()
{
    // Scale, rotate, shear and origin marks, the item's own rectangle.
    Ve::transformStates = 31;
    // The global mark setting above is assigned before this, so that the new view already starts
    // out with it.
    m_Fixture.reset(new EditViewFixture(EditViewFixture::AsShown));
    QVERIFY(m_Fixture->exposed());
    m_Doc = m_Fixture->m_Doc.get();
    m_View = m_Fixture->m_View.get();
    m_Page = m_Fixture->m_Page;
    // With snapping off an item moves by exactly the pointer's distance. The grid tests set up
    // their own snapping.
    m_Page->m_Props.snap.snapEnabled = false;
}

void TestViewMoves::cleanup()
{
    // Several tests stop in the middle of a drag. The gesture is therefore ended while the view
    // and the document still exist; only then are the borrowed pointers cleared and the fixture
    // destroyed.
    if (m_Fixture)
        m_Fixture->endGesture();
    m_Doc = nullptr;
    m_View = nullptr;
    m_Page = nullptr;
    m_Fixture.reset();
}

QString TestViewMoves::cursorName() const
{
    // m_Cursor points at one of the view's own cursor members, so the lookup compares addresses
    // and not shapes. A cursor missing from the table yields "other", and a null pointer yields
    // "none". The rectangle tool tests expect "other" for their cursor, so adding that cursor to
    // the table means changing them too.
    const VeViewEdit &v = *m_View;
    const QList<QPair<const QCursor *, QString>> names = {
        {&v.m_CursorArrow, "arrow"},
        {&v.m_CursorBlackArrow, "blackArrow"},
        {&v.m_CursorSizeAll, "sizeAll"},
        {&v.m_CursorSizeDiag, "sizeDiag"},
        {&v.m_CursorSizeVert, "sizeVert"},
        {&v.m_CursorSizeHoriz, "sizeHoriz"},
        {&v.m_CursorSizeDiag22, "sizeDiag22"},
        {&v.m_CursorSizeDiag45, "sizeDiag45"},
        {&v.m_CursorSizeDiag67, "sizeDiag67"},
        {&v.m_CursorSizeDiag112, "sizeDiag112"},
        {&v.m_CursorSizeDiag135, "sizeDiag135"},
        {&v.m_CursorSizeDiag157, "sizeDiag157"},
        {&v.m_CursorShearVert, "shearVert"},
        {&v.m_CursorShearHoriz, "shearHoriz"},
        {&v.m_CursorShearDiag22, "shearDiag22"},
        {&v.m_CursorShearDiag45, "shearDiag45"},
        {&v.m_CursorShearDiag67, "shearDiag67"},
        {&v.m_CursorShearDiag112, "shearDiag112"},
        {&v.m_CursorShearDiag135, "shearDiag135"},
        {&v.m_CursorShearDiag157, "shearDiag157"},
        {&v.m_CursorMoveOrigin, "moveOrigin"},
        {&v.m_CursorRotate, "rotate"},
        {&v.m_CursorMoveGuideline, "moveGuideline"},
        {&v.m_CursorFixedGuideline, "fixedGuideline"},
        {&v.m_CursorDrawLine, "drawLine"},
        {&v.m_CursorNode, "node"},
        {&v.m_CursorNoNode, "noNode"},
        {&v.m_CursorMoveNodeHoriz, "moveNodeHoriz"},
        {&v.m_CursorMoveNodeVert, "moveNodeVert"},
    };
    for (const auto &entry : names) {
        if (entry.first == v.m_Cursor)
            return entry.second;
    }
    return v.m_Cursor ? QStringLiteral("other") : QStringLiteral("none");
}

void TestViewMoves::noPageIgnoresMoves()
{
    // The cursor is nulled and the spy created after the page is taken away, so whatever setPage()
    // itself does cannot count as a reaction to the move.
    m_View->setPage(nullptr);
    m_View->m_Cursor = nullptr;
    QSignalSpy size(m_View, &VeViewEdit::selectionSizeChanged);
    m_Fixture->move(QPoint(100, 100));
    QCOMPARE(size.count(), 0);
    QVERIFY(!m_View->m_Cursor);
}

void TestViewMoves::markCursors_data()
{
    // The rows follow one rule: a mark has a base direction, the item's angle is added to it, and
    // the sum is taken modulo 180. Counting vertical as 0 and horizontal as 90, the top edge
    // starts at 0, the top right corner at 45, the right edge at 90 and the top left corner at
    // 135. Turned by 45 the top left corner reaches 180, which is vertical again; turned by 90 it
    // reaches 225, which is 45. Shear marks start at right angles to the scale mark of the same
    // edge.
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("cursor");
    // Upright: corners by their diagonals, edges straight.
    QTest::newRow("0, top left") << 0.0 << int(Ve::MarkScaleTopLeft) << "sizeDiag135";
    QTest::newRow("0, top") << 0.0 << int(Ve::MarkScaleTop) << "sizeVert";
    QTest::newRow("0, top right") << 0.0 << int(Ve::MarkScaleTopRight) << "sizeDiag45";
    QTest::newRow("0, right") << 0.0 << int(Ve::MarkScaleRight) << "sizeHoriz";
    QTest::newRow("0, bottom right") << 0.0 << int(Ve::MarkScaleBottomRight) << "sizeDiag135";
    QTest::newRow("0, bottom") << 0.0 << int(Ve::MarkScaleBottom) << "sizeVert";
    QTest::newRow("0, bottom left") << 0.0 << int(Ve::MarkScaleBottomLeft) << "sizeDiag45";
    QTest::newRow("0, left") << 0.0 << int(Ve::MarkScaleLeft) << "sizeHoriz";
    // Shearing the top edge pushes it sideways.
    QTest::newRow("0, shear top") << 0.0 << int(Ve::MarkShearTop) << "shearHoriz";
    QTest::newRow("0, shear right") << 0.0 << int(Ve::MarkShearRight) << "shearVert";
    QTest::newRow("0, shear bottom") << 0.0 << int(Ve::MarkShearBottom) << "shearHoriz";
    QTest::newRow("0, shear left") << 0.0 << int(Ve::MarkShearLeft) << "shearVert";
    // A quarter turn swaps the axes.
    QTest::newRow("90, top left") << 90.0 << int(Ve::MarkScaleTopLeft) << "sizeDiag45";
    QTest::newRow("90, top") << 90.0 << int(Ve::MarkScaleTop) << "sizeHoriz";
    QTest::newRow("90, right") << 90.0 << int(Ve::MarkScaleRight) << "sizeVert";
    QTest::newRow("90, shear top") << 90.0 << int(Ve::MarkShearTop) << "shearVert";
    QTest::newRow("90, shear right") << 90.0 << int(Ve::MarkShearRight) << "shearHoriz";
    // An eighth turn makes the edges diagonal and a corner straight.
    QTest::newRow("45, top left") << 45.0 << int(Ve::MarkScaleTopLeft) << "sizeVert";
    QTest::newRow("45, top") << 45.0 << int(Ve::MarkScaleTop) << "sizeDiag45";
    QTest::newRow("45, top right") << 45.0 << int(Ve::MarkScaleTopRight) << "sizeHoriz";
    QTest::newRow("45, right") << 45.0 << int(Ve::MarkScaleRight) << "sizeDiag135";
    QTest::newRow("45, shear top") << 45.0 << int(Ve::MarkShearTop) << "shearDiag135";
    QTest::newRow("45, shear right") << 45.0 << int(Ve::MarkShearRight) << "shearDiag45";
}

void TestViewMoves::markCursors()
{
    QFETCH(double, angle);
    QFETCH(int, mark);
    QFETCH(QString, cursor);
    VeItemRoundRect *item = m_Fixture->addRect(QRectF(300, 250, 160, 100), angle);
    m_Fixture->select(item);
    m_Fixture->move(m_Fixture->markCentre(mark));
    // The mark is compared before the cursor, so a failure tells a missed mark from a wrong
    // direction on the right mark.
    QCOMPARE(m_View->m_TransformMark, mark);
    QCOMPARE(cursorName(), cursor);
}

void TestViewMoves::shiftFreesCornerCursors()
{
    VeItemRoundRect *item = m_Fixture->addRect(QRectF(300, 250, 160, 100), 30);
    m_Fixture->select(item);
    for (int mark : {Ve::MarkScaleTopLeft, Ve::MarkScaleTopRight, Ve::MarkScaleBottomRight, Ve::MarkScaleBottomLeft}) {
        // The item is turned by 30 degrees, so its corners have directed cursors that Shift has to
        // replace with the undirected one.
        m_Fixture->move(m_Fixture->markCentre(mark), Qt::NoButton, Qt::ShiftModifier);
        QCOMPARE(m_View->m_TransformMark, mark);
        QCOMPARE(cursorName(), QStringLiteral("sizeDiag"));
        m_Fixture->move(m_Fixture->markCentre(mark));
        // The same point without Shift must bring a directed cursor back on the very next move.
        // The prefix accepts any of the diagonal names, and the second condition rules out the
        // plain one.
        QVERIFY2(cursorName().startsWith("sizeDiag") && cursorName() != "sizeDiag", qPrintable(cursorName()));
    }
    // Edges keep their direction with Shift.
    m_Fixture->move(m_Fixture->markCentre(Ve::MarkScaleTop), Qt::NoButton, Qt::ShiftModifier);
    QVERIFY(cursorName() != "sizeDiag");
}

void TestViewMoves::markPriority()
{
    VeItemRoundRect *item = m_Fixture->addRect(QRectF(300, 250, 160, 100));
    m_Fixture->select(item);
    // The scene point is computed back from the rounded pixel, so the marks stacked on it below
    // lie exactly where the pointer goes.
    const QPoint scaleMark = m_Fixture->markCentre(Ve::MarkScaleTopLeft);
    const QPointF scene = m_View->mapToScene(scaleMark);
    // Rotate mark and reference point put onto the scale mark.
    m_View->m_Origin = scene;
    // Both fields are written after select(), because selecting places the reference point itself.
    // The marks are then taken off the stack one at a time: first the rotate mark answers, then
    // the origin, and at the end the scale mark.
    m_View->m_RotateDragPos = scene;
    m_Fixture->move(scaleMark);
    QCOMPARE(m_View->m_TransformMark, int(Ve::MarkRotate));
    QCOMPARE(cursorName(), QStringLiteral("rotate"));
    m_View->m_RotateDragPos = QPointF(0, 0);
    m_Fixture->move(scaleMark);
    QCOMPARE(m_View->m_TransformMark, int(Ve::MarkOrigin));
    QCOMPARE(cursorName(), QStringLiteral("moveOrigin"));
    // The origin over a shear mark wins as well.
    const QPoint shearMark = m_Fixture->markCentre(Ve::MarkShearTop);
    m_View->m_Origin = m_View->mapToScene(shearMark);
    m_Fixture->move(shearMark);
    QCOMPARE(m_View->m_TransformMark, int(Ve::MarkOrigin));
    // Putting the origin at the scene's corner, where the rotate mark already is, leaves the scale
    // mark alone under the pointer.
    m_View->m_Origin = QPointF(0, 0);
    m_Fixture->move(scaleMark);
    QCOMPARE(m_View->m_TransformMark, int(Ve::MarkScaleTopLeft));

}

void TestViewMoves::rotateMarkSquare_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("hit");
    // The hit area reaches 5 pixels to each side, both ends included. The diagonal rows prove that
    // it is a square: (5, 5) is about 7.1 pixels from the centre and still hits, while (6, 0) is
    // only 6 away and misses.
    QTest::newRow("centre") << QPoint(0, 0) << true;
    QTest::newRow("5 right, 5 below") << QPoint(5, 5) << true;
    QTest::newRow("5 left, 5 above") << QPoint(-5, -5) << true;
    QTest::newRow("6 right") << QPoint(6, 0) << false;
    QTest::newRow("6 below") << QPoint(0, 6) << false;
}

void TestViewMoves::rotateMarkSquare()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, hit);
    VeItemRoundRect *item = m_Fixture->addRect(QRectF(300, 250, 160, 100));
    m_Fixture->select(item);
    // Far from every other mark.
    m_View->m_RotateDragPos = QPointF(600, 100);
    // The view's own rounding gives the centre pixel, so the offsets count from the same pixel
    // that the mark is placed on.
    const QPoint centre = m_View->snapToViewPixel(m_View->m_RotateDragPos, false);
    m_Fixture->move(centre + offset);
    QCOMPARE(m_View->m_TransformMark == Ve::MarkRotate, hit);
}

void TestViewMoves::hoverCursorsAndSignal()
{
    // The item stays unselected, so no marks lie in the way and the hover finds the item itself.
    VeItemRoundRect *item = m_Fixture->addRect(QRectF(300, 250, 160, 100));
    QSignalSpy size(m_View, &VeViewEdit::selectionSizeChanged);
    m_Fixture->move(m_View->mapFromScene(QPointF(380, 300)));
    QCOMPARE(cursorName(), QStringLiteral("sizeAll"));
    QCOMPARE(m_View->m_HoverItem, static_cast<VeItem *>(item));
    QCOMPARE(size.count(), 1);
    // While hovering, the signal carries false and the address of the view's m_MousePos. During a
    // drag of the selection it carries true and a null pointer, as dragMovesExactly() checks.
    QCOMPARE(size.last().at(0).toBool(), false);
    QCOMPARE(size.last().at(1).value<QPoint *>(), &m_View->m_MousePos);
    // Beside it on the page; the item under the pointer is forgotten.
    m_Fixture->move(m_View->mapFromScene(QPointF(600, 500)));
    QCOMPARE(cursorName(), QStringLiteral("arrow"));
    QVERIFY(!m_View->m_HoverItem);
}

void TestViewMoves::readOnlyShowsArrow()
{
    VeItemRoundRect *item = m_Fixture->addRect(QRectF(300, 250, 160, 100));
    m_Fixture->select(item);
    // The position is taken while the view is still editable. Once it is read-only, the same point
    // must no longer find a mark.
    const QPoint mark = m_Fixture->markCentre(Ve::MarkScaleTop);
    m_View->m_Editable = false;
    m_Fixture->move(mark);
    QCOMPARE(m_View->m_TransformMark, int(Ve::MarkNone));
    QCOMPARE(cursorName(), QStringLiteral("arrow"));
    m_Fixture->move(m_View->mapFromScene(QPointF(380, 300)));
    QCOMPARE(cursorName(), QStringLiteral("arrow"));
    // The node tool leaves the cursor as it was.
    m_View->m_ToolState = Ve::ToolNode;
    m_Fixture->move(mark);
    QCOMPARE(cursorName(), QStringLiteral("arrow"));
}

void TestViewMoves::guideLineUnderItems()
{
    m_Fixture->addRect(QRectF(300, 250, 160, 100));
    VeGuideLine *line = m_Page->guideLines()->add(0);
    // A line at angle 0 runs vertically, so only the x of its position decides how far the pointer
    // is from it. The y matters just for being near its point.
    line->setAngle(0);
    line->setPosition(QPointF(350, 200));
    // On the line but away from its point, over the item: the item wins.
    m_Fixture->move(m_View->mapFromScene(QPointF(350, 300)));
    // The pointer is exactly on the line, but 100 units below its point at y 200, so the item
    // takes precedence.
    QCOMPARE(cursorName(), QStringLiteral("sizeAll"));
    QVERIFY(!m_View->m_HoverGuideLine);
    // Beside the item the line is found anywhere along it.
    m_Fixture->move(m_View->mapFromScene(QPointF(352, 500)));
    // The pointer is 2 pixels beside the line and 300 below its point.
    QCOMPARE(cursorName(), QStringLiteral("moveGuideline"));
    QCOMPARE(m_View->m_HoverGuideLine.data(), line);
    // Near its point it wins over the item, also when fixed.
    line->setPosition(QPointF(350, 300));
    line->setFixed(true);
    m_Fixture->move(m_View->mapFromScene(QPointF(352, 301)));
    // Here the pointer is over the item again, but only 2 pixels right of and 1 below the line's
    // point, which is enough to reverse the precedence.
    QCOMPARE(cursorName(), QStringLiteral("fixedGuideline"));
    // 4 pixels away is too far.
    m_Fixture->move(m_View->mapFromScene(QPointF(354, 600)));
    QVERIFY(!m_View->m_HoverGuideLine);
    // Hidden guide lines are never found.
    m_Page->guideLines()->m_Visible = false;
    // The queried point lies exactly on the line, so only the visibility can be the reason for
    // finding nothing.
    QVERIFY(!m_View->guideLineFromPos(QPointF(350, 600), false));
}

void TestViewMoves::equalGuideLinesLaterWins()
{
    VeGuideLine *first = m_Page->guideLines()->add(0);
    first->setAngle(0);
    first->setPosition(QPointF(100, 0));
    VeGuideLine *second = m_Page->guideLines()->add(0);
    second->setAngle(0);
    second->setPosition(QPointF(104, 0));
    // x 102 is 2 away from both lines, and the one added later is returned. At x 101 the distances
    // are 1 and 3, so the nearer line wins although it was added first.
    QCOMPARE(m_View->guideLineFromPos(QPointF(102, 50), false), second);
    QCOMPARE(m_View->guideLineFromPos(QPointF(101, 50), false), first);
}

void TestViewMoves::transformRotation_data()
{
    QTest::addColumn<int>("mark");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<int>("expected");
    // a at the origin; b gives the direction of the polygon's edge.
    QTest::newRow("top, right") << int(Ve::MarkScaleTop) << QPointF(10, 0) << 0;
    QTest::newRow("top, down") << int(Ve::MarkScaleTop) << QPointF(0, 10) << 90;
    QTest::newRow("top left, right") << int(Ve::MarkScaleTopLeft) << QPointF(10, 0) << 270;
    QTest::newRow("right, up") << int(Ve::MarkScaleRight) << QPointF(0, -10) << 0;
    QTest::newRow("bottom, left") << int(Ve::MarkScaleBottom) << QPointF(-10, 0) << 0;
    QTest::newRow("shear top, down") << int(Ve::MarkShearTop) << QPointF(0, 10) << 90;
    QTest::newRow("shear right, right") << int(Ve::MarkShearRight) << QPointF(10, 0) << 270;
    QTest::newRow("origin") << int(Ve::MarkOrigin) << QPointF(10, 3) << 0;
    QTest::newRow("rotate") << int(Ve::MarkRotate) << QPointF(0, 10) << 0;
}

void TestViewMoves::transformRotation()
{
    QFETCH(int, mark);
    QFETCH(QPointF, b);
    QFETCH(int, expected);
    QCOMPARE(m_View->getTransformRotation(Ve::TransformMark(mark), QPointF(0, 0), b), expected);
}

void TestViewMoves::dragMovesExactly()
{
    VeItemRoundRect *a = m_Fixture->addRect(QRectF(300, 250, 160, 100));
    // The second item is turned by 20 degrees to show that the distance is applied along the
    // scene's axes and not along the item's own.
    VeItemRoundRect *b = m_Fixture->addRect(QRectF(500, 400, 40, 30), 20);
    m_Fixture->select(a);
    m_Fixture->select(b);
    const QPointF pa = a->pos();
    const QPointF pb = b->pos();
    const QTransform ta = a->sceneTransform();
    const QTransform tb = b->sceneTransform();
    // This is the centre of the first item. The press grabs that one, and the second must follow
    // because it is selected too.
    const QPoint start = m_View->mapFromScene(QPointF(380, 300));
    m_Fixture->hoverPress(start);
    QCOMPARE(m_View->m_PressItem, static_cast<VeItem *>(a));
    // Created after the press, so that the count covers the move alone.
    QSignalSpy size(m_View, &VeViewEdit::selectionSizeChanged);
    m_Fixture->move(start + QPoint(37, -21), Qt::LeftButton);
    QCOMPARE(a->pos(), pa + QPointF(37, -21));
    QCOMPARE(b->pos(), pb + QPointF(37, -21));
    QCOMPARE(size.count(), 1);
    QCOMPARE(size.last().at(0).toBool(), true);
    QVERIFY(!size.last().at(1).value<QPoint *>());
    QCOMPARE(m_View->m_HoverItem, static_cast<VeItem *>(a));
    // Each step starts from the press: no drift from the steps before.
    m_Fixture->move(start + QPoint(-12, 5), Qt::LeftButton);
    QCOMPARE(a->pos(), pa + QPointF(-12, 5));
    QCOMPARE(b->pos(), pb + QPointF(-12, 5));
    // Back at the press point: exactly where they were.
    m_Fixture->move(start, Qt::LeftButton);
    // QTransform compares its values exactly, whereas QPointF tolerates rounding, so this check
    // would also catch a tiny residue left by the steps before.
    QVERIFY(a->sceneTransform() == ta);
    QVERIFY(b->sceneTransform() == tb);
    m_Fixture->move(start + QPoint(200, 100), Qt::LeftButton);
    m_Fixture->endGesture();
    // The whole drag becomes a single undo step that carries this text, although it took four
    // moves. One undo below brings both items back to their transforms from before the press.
    QCOMPARE(m_Doc->undoText(), QStringLiteral("Elemente verschieben"));
    m_View->undoCommand();
    QVERIFY(a->sceneTransform() == ta);
    QVERIFY(b->sceneTransform() == tb);
}

void TestViewMoves::firstStepWithGrid()
{
    m_Page->m_Props.grid.gridOrigin = QPointF(0, 0);
    m_Page->m_Props.grid.gridInterval = QSizeF(40, 40);
    m_Page->m_Props.snap.snapEnabled = true;
    m_Page->m_Props.snap.snapPoints = Ve::SnapGrid;
    // The reference point of one item is its origin, on a grid node.
    VeItemRoundRect *item = m_Fixture->addRect(QRectF(320, 240, 80, 80));
    m_Fixture->select(item);
    // The anchor (320, 240) is node 8, 6 of the grid of 40. Snapping applies to the anchor plus
    // the pointer's distance from the press, not to the pointer, which starts 30 units right of
    // and below it.
    QCOMPARE(m_View->m_Origin, QPointF(320, 240));
    const QPointF pos = item->pos();
    const QPoint start = m_View->mapFromScene(QPointF(350, 270));
    m_Fixture->hoverPress(start);
    QCOMPARE(m_View->m_MoveStart, QPointF(320, 240));
    // Below half a grid step: the anchor stays on its node, the item stays.
    m_Fixture->move(start + QPoint(15, 10), Qt::LeftButton);
    // The anchor would be at (335, 250), whose nearest node is still (320, 240). The drag does not
    // count as begun, so the flag stays off.
    QCOMPARE(item->pos(), pos);
    QVERIFY(!m_View->testFlag(Ve::FlagDrawDragged));
    // Beyond half a step to the left the anchor snaps to the next node the pointer's way.
    m_Fixture->move(start + QPoint(-25, 10), Qt::LeftButton);
    // The anchor would be at (295, 250). 280 is nearer to 295 than 320 is, and 250 goes back to
    // 240, which makes one full step to the left.
    QCOMPARE(item->pos(), pos + QPointF(-40, 0));
    QVERIFY(m_View->testFlag(Ve::FlagDrawDragged));
    // From now on every snapped step applies, also back onto the start.
    m_Fixture->move(start + QPoint(5, -3), Qt::LeftButton);
    // (325, 237) snaps to (320, 240), the start. Unlike the first small move, this one has to be
    // carried out, or the item would stay 40 units to the left.
    QCOMPARE(item->pos(), pos);
    m_Fixture->move(start + QPoint(30, 45), Qt::LeftButton);
    // (350, 285) snaps to (360, 280), so both axes advance by 40 although the pointer moved 30 and
    // 45.
    QCOMPARE(item->pos(), pos + QPointF(40, 40));
}

void TestViewMoves::ctrlFirstStepIsRaw()
{
    m_Page->m_Props.grid.gridOrigin = QPointF(0, 0);
    m_Page->m_Props.grid.gridInterval = QSizeF(40, 40);
    // Ctrl inverts the switch: with snapping off, Ctrl snaps.
    m_Page->m_Props.snap.snapEnabled = false;
    m_Page->m_Props.snap.snapPoints = Ve::SnapGrid;
    VeItemRoundRect *item = m_Fixture->addRect(QRectF(320, 240, 80, 80));
    m_Fixture->select(item);
    const QPointF pos = item->pos();
    const QPoint start = m_View->mapFromScene(QPointF(350, 270));
    // The fixture takes the modifiers with each event, so Ctrl has to be passed with the press and
    // with every move.
    m_Fixture->hoverPress(start, Qt::ControlModifier);
    m_Fixture->move(start + QPoint(7, 3), Qt::LeftButton, Qt::ControlModifier);
    // The first step is not snapped even though Ctrl has turned snapping on, so the item follows
    // the pointer by (7, 3). From the second step on the anchor snaps: (329, 243) goes to (320,
    // 240), and the item is back at its start.
    QCOMPARE(item->pos(), pos + QPointF(7, 3));
    m_Fixture->move(start + QPoint(9, 3), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(item->pos(), pos);
}

void TestViewMoves::guideLineDragReportsNothing()
{
    VeGuideLine *line = m_Page->guideLines()->add(0);
    line->setAngle(0);
    line->setPosition(QPointF(200, 100));
    // The line is grabbed 200 units below its point, since a vertical line can be taken anywhere
    // along its length.
    const QPoint start = m_View->mapFromScene(QPointF(200, 300));
    m_Fixture->hoverPress(start);
    QCOMPARE(m_View->guideLineSelection(), line);
    QSignalSpy size(m_View, &VeViewEdit::selectionSizeChanged);
    m_Fixture->move(start + QPoint(50, 0), Qt::LeftButton);
    QCOMPARE(line->position().x(), 250.0);
    QCOMPARE(m_View->m_HoverGuideLine.data(), line);
    // Only the line's own report to the rulers, no size report and no auto-scroll.
    for (const QList<QVariant> &args : qAsConst(size))
        QVERIFY(args.at(1).value<QPoint *>() != &m_View->m_MousePos);
    QCOMPARE(m_View->m_ScrollTimer, 0);
    // Beyond the visible area it stops.
    m_Fixture->move(QPoint(m_View->width() + 40, start.y()), Qt::LeftButton);
    // The line keeps its last position inside the view; it neither follows the pointer nor moves
    // to the border.
    QCOMPARE(line->position().x(), 250.0);
}

void TestViewMoves::rulerDragAcrossTheView()
{
    // The three ruler functions take global positions, so each point below is this origin plus a
    // viewport pixel.
    const QPoint origin = m_View->viewport()->mapToGlobal(QPoint(0, 0));
    m_View->createVertGuideLine(origin + QPoint(100, 5));
    VeGuideLine *line = m_View->guideLineSelection();
    QVERIFY(line);
    // The position is read back instead of assumed, and the steps are then measured from the
    // creation point at x 100.
    const double startX = line->position().x();
    // x takes the values 120, 265, 410, 555 and 700, so the expected shifts run from 20 to 600.
    // Each is measured from the start, which would reveal an error that adds up over the steps.
    for (int x = 120; x <= 700; x += 145) {
        m_View->moveGuideLine(origin + QPoint(x, 300));
        QCOMPARE(line->position().x(), startX + (x - 100));
    }
    // Neither creating nor moving the line leaves an undo step; only the release inside the view
    // does, and it also drops the selection.
    QVERIFY(!m_Doc->canUndo());
    m_View->releaseGuideLine(origin + QPoint(680, 300));
    QCOMPARE(m_Page->guideLines()->count(), 1);
    QVERIFY(m_Doc->canUndo());
    QVERIFY(!m_View->guideLineSelection());
    m_View->undoCommand();
    QCOMPARE(m_Page->guideLines()->count(), 0);

    // Dropped back over the ruler: no line and no step.
    m_View->createHorizGuideLine(origin + QPoint(300, 100));
    m_View->moveGuideLine(origin + QPoint(300, 200));
    // y -10 lies above the viewport, so the release takes the line off the page again.
    m_View->releaseGuideLine(origin + QPoint(300, -10));
    QCOMPARE(m_Page->guideLines()->count(), 0);
    QVERIFY(!m_View->guideLineSelection());
    // Moves after it see no dead line.
    m_Fixture->move(QPoint(300, 200));
    QVERIFY(!m_View->m_HoverGuideLine);
}

void TestViewMoves::lineToolRubberNode()
{
    m_View->setToolState(Ve::ToolLine);
    // Merely choosing the tool creates no item. Before a press, the hover only changes the cursor.
    QVERIFY(!m_View->m_CurItem);
    m_Fixture->move(QPoint(100, 100));
    QCOMPARE(cursorName(), QStringLiteral("drawLine"));
}

// A free (Shift) drag of the left handle with the grid on: the left edge follows the snapped
// handle, the right, top and bottom edges stay where they were.
void TestViewMoves::shiftDragOfLeftHandleKeepsRightEdge()
{
    m_Page->m_Props.grid.gridOrigin = QPointF(0, 0);
    m_Page->m_Props.grid.gridInterval = QSizeF(40, 40);
    m_Page->m_Props.snap.snapEnabled = true;
    m_Page->m_Props.snap.snapPoints = Ve::SnapGrid;
    // The origin off the grid, the left handle's middle at y 290.
    VeItemRoundRect *item = m_Fixture->addRect(QRectF(305, 250, 100, 80));
    m_Fixture->select(item);
    m_View->m_ToolState = Ve::ToolRect;
    const int y = m_View->mapFromScene(QPointF(0, 290)).y();
    const int edge = m_View->mapFromScene(QPointF(305, 0)).x();
    QPoint handle;
    // The handle's exact pixel is not assumed. The loop probes from 20 pixels outside the left
    // edge to 2 inside until the view reports index 7, the left handle. The null point (0, 0)
    // stands for "not found yet", which works because the probed pixels lie well away from it.
    for (int x = edge - 20; x <= edge + 2 && handle.isNull(); ++x) {
        m_Fixture->move(QPoint(x, y), Qt::NoButton, Qt::ShiftModifier);
        if (m_View->m_MoveNodeIdx == 7)
            handle = QPoint(x, y);
    }
    QVERIFY(!handle.isNull());
    QCOMPARE(cursorName(), QStringLiteral("other"));
    m_Fixture->hoverPress(handle, Qt::ShiftModifier);
    QCOMPARE(m_View->m_NodeItem, static_cast<VeItem *>(item));
    m_Fixture->move(handle + QPoint(-20, 0), Qt::LeftButton, Qt::ShiftModifier);
    // The rectangle is mapped to the scene because a resize may change the item's position as well
    // as its own rectangle.
    const QRectF r = item->mapToScene(item->transformRect()).boundingRect();
    // The edge would go to 305 - 20 = 285, and the nearest grid line is 280. The right edge stays
    // at 305 + 100 = 405, so the item is now 125 wide.
    QCOMPARE(r.left(), 280.0);
    QCOMPARE(r.right(), 405.0);
    QCOMPARE(r.top(), 250.0);
    QCOMPARE(r.bottom(), 330.0);
    // Finishes the node drag by hand, with moveNodesDone() between setView() and clearView(),
    // before cleanup() ends the gesture.
    m_View->setView();
    item->moveNodesDone();
    m_View->clearView();
}

// A new rectangle follows the pointer from its start point: a square without Shift.
void TestViewMoves::rectangleToolDrag()
{
    m_View->setToolState(Ve::ToolRect);
    const QPoint start = m_View->mapFromScene(QPointF(100, 100));
    m_Fixture->hoverPress(start);
    // With this tool the press itself creates the item, which the moves then size.
    VeItem *item = m_View->m_CurItem;
    QVERIFY(item);
    m_Fixture->move(start + QPoint(60, 30), Qt::LeftButton);
    // The pointer is 60 to the right and 30 down, and the shorter distance sets both sides. The
    // same point with Shift gives the full 60 by 30, so the modifier is evaluated anew on every
    // move.
    QCOMPARE(item->transformRect().size(), QSizeF(30, 30));
    m_Fixture->move(start + QPoint(60, 30), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(item->transformRect().size(), QSizeF(60, 30));
    QCOMPARE(cursorName(), QStringLiteral("other"));
    m_View->clearCurItem();
}

void TestViewMoves::zoomBandFollows()
{
    m_View->setToolState(Ve::ToolZoom);
    m_Fixture->move(QPoint(300, 200));
    // Compared directly, because cursorName() does not list the zoom cursor and would answer
    // "other".
    QCOMPARE(m_View->m_Cursor, &m_View->m_CursorZoom);
    m_Fixture->hoverPress(QPoint(300, 200));
    m_Fixture->move(QPoint(250, 260), Qt::LeftButton);
    const QRect band = m_View->m_RubberBand->geometry();
    // The band includes both end pixels: from 300 to 250 is 51 wide, from 200 to 260 is 61 high.
    // Dragging to the left still gives a normalized rectangle, so its top left is (250, 200), a
    // mix of the two points.
    QCOMPARE(band.size(), QSize(51, 61));
    // geometry() is relative to the band's parent widget, so it is mapped into the viewport, where
    // the pointer positions are counted.
    QCOMPARE(m_View->viewport()->mapFrom(m_View->m_RubberBand->parentWidget(), band.topLeft()), QPoint(250, 200));
}

// The node tool: a handle shows its direction, the item "node", empty space "noNode"; a band
// from empty space selects the handles it covers.
void TestViewMoves::nodeToolHoverAndBand()
{
    VeItemRoundRect *item = m_Fixture->addRect(QRectF(300, 250, 160, 100));
    m_Fixture->select(item);
    m_View->m_ToolState = Ve::ToolNode;
    m_Fixture->move(m_View->mapFromScene(QPointF(100, 500)));
    QCOMPARE(cursorName(), QStringLiteral("noNode"));
    m_Fixture->move(m_View->mapFromScene(QPointF(380, 300)));
    QCOMPARE(cursorName(), QStringLiteral("node"));
    QCOMPARE(m_View->m_HoverItem, static_cast<VeItem *>(item));
    // The middle of the left edge is at y 250 + 50 = 300. The loop probes for handle 7 along that
    // row, from outside the item inwards.
    const int y = m_View->mapFromScene(QPointF(0, 300)).y();
    const int edge = m_View->mapFromScene(QPointF(300, 0)).x();
    bool found = false;
    for (int x = edge - 20; x <= edge + 2 && !found; ++x) {
        m_Fixture->move(QPoint(x, y));
        found = m_View->m_MoveNodeIdx == 7;
    }
    QVERIFY(found);
    QCOMPARE(cursorName(), QStringLiteral("moveNodeHoriz"));

    const QPoint corner = m_View->mapFromScene(QPointF(300, 250));
    // The press is 40 pixels up and left of the item, clear of its handles, so it starts a band
    // instead of moving a node.
    m_Fixture->hoverPress(corner - QPoint(40, 40));
    QVERIFY(m_View->testFlag(Ve::FlagBandNodes));
    QVERIFY(!item->isNodeSelected(0));
    // The band now reaches 3 pixels past the corner and covers handle 0, while handle 4 stays
    // outside it.
    m_Fixture->move(corner + QPoint(3, 3), Qt::LeftButton);
    QVERIFY(item->isNodeSelected(0));
    QVERIFY(!item->isNodeSelected(4));
    // Shrunk again, the band gives the handle back.
    m_Fixture->move(corner - QPoint(30, 30), Qt::LeftButton);
    // The band still exists but ends 30 pixels short of the corner. The selection must follow its
    // present area, not everything it has touched.
    QVERIFY(!item->isNodeSelected(0));
}

// Undo removes the guide line that the press grabbed; the moves after it never reach it.
void TestViewMoves::undoneGuideLineUnderDrag()
{
    const QPoint origin = m_View->viewport()->mapToGlobal(QPoint(0, 0));
    m_View->createVertGuideLine(origin + QPoint(200, 5));
    // The line is created at viewport x 200 and dropped at 250, which is where the press below
    // takes hold of it.
    m_View->moveGuideLine(origin + QPoint(250, 300));
    m_View->releaseGuideLine(origin + QPoint(250, 300));
    QCOMPARE(m_Page->guideLines()->count(), 1);
    m_Fixture->hoverPress(QPoint(250, 400));
    QVERIFY(m_View->guideLineSelection());
    // The undo comes while the button is still down, so the line disappears in the middle of its
    // own drag.
    m_View->undoCommand();
    QCOMPARE(m_Page->guideLines()->count(), 0);
    QVERIFY(!m_View->guideLineSelection());
    // One move with the button held and one without it cover both paths, dragging and hovering,
    // that could still refer to the removed line.
    m_Fixture->move(QPoint(270, 400), Qt::LeftButton);
    m_Fixture->move(QPoint(290, 420));
    QVERIFY(!m_View->m_HoverGuideLine);
    QCOMPARE(cursorName(), QStringLiteral("arrow"));
}

// Supplies main() with an application object and runs the private slots. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestViewMoves)
#include "tst_viewmoves.moc"
