/*
 * Drives a real edit view and checks the guide lines, selection, undo steps and signals that
 * result. init() builds a fixture with document, page and view before each test or data row, and
 * cleanup() destroys it, so lines, items and undo steps do not carry over. The tests send ruler
 * signals, call the view directly or set its fields by hand, then read the model back through the
 * small accessors of the class. Expected positions are computed with the view's own snapPoint()
 * and mapToScene(), so they hold at whatever scroll position and snap setting the fixture starts
 * with.
 */
#include "core/VeUnits.h"
#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeGuideLine.h"
#include "model/VeGuideLines.h"
#include "model/VePage.h"
#include "views/VeRuler.h"
#include "views/VeViewEdit.h"

#include "MessageBoxResponder.h"
#include "EditViewFixture.h"
#include "ModelFixtures.h"

#include <QPainterPath>
#include <QRubberBand>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The edit view's rubber band over items, guide-line commands and drags (also out of the
// rulers) and the auto-scroll test of drags.
class TestViewGuides : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots it finds through the meta-object. init() and cleanup()
    // surround each test function, and with data each of its rows; a slot whose name ends in _data
    // supplies the rows for its namesake.
    void init();
    void cleanup();

    void rulerDrag_data();
    void rulerDrag();
    void rulerDragUndoRedo();
    void createShowsHiddenLines();
    void guideLineLimit();
    void limitKeepsLineSelectedBefore();
    void deleteOneAndAll();
    void visibilityIsNoStep();
    void selectionReportsPosition();
    void undoRemovesSelectedLine();
    void dragClampsToVisibleArea();
    void fixedLineStays();

    void autoScrollInterval_data();
    void autoScrollInterval();
    void autoScrollTimer();

    void bandRules_data();
    void bandRules();
    void bandOfOtherShape();
    void bandInOpenGroup();
    void bandKeepsCtrlSelection();
    void bandStepFollowsPointer();

private:
    ModelFixtures::TestItem *addItem(const QRectF &rect) { return m_Fixture->addItem(rect); }
    // The ruler signals and the view's create, move and release functions for guide lines take
    // screen positions, so viewport pixels go through this mapping first.
    QPoint global(const QPoint &viewportPos) const { return view()->viewport()->mapToGlobal(viewportPos); }
    QPointF scenePos(const QPoint &viewportPos) const { return view()->mapToScene(viewportPos); }
    VeGuideLines *lines() const { return page()->guideLines(); }
    VeGuideLine *addLine(const QPointF &pos, double angle);
    int undoCount() const { return m_Fixture->undoCount(); }
    QStringList selectedNames() const;

    VeDocument *doc() const { return m_Fixture->m_Doc.get(); }
    VeViewEdit *view() const { return m_Fixture->m_View.get(); }
    VePage *page() const { return m_Fixture->m_Page; }

    // Owns the document and the view that the accessors above hand out as plain pointers. Those
    // pointers are valid only between init() and cleanup().
    std::unique_ptr<EditViewFixture> m_Fixture;
};

void TestViewGuides::init()
{
    m_Fixture.reset(new EditViewFixture);
    QVERIFY(m_Fixture->exposed());
    // The tests below edit through the view, so a fixture that came up read-only should stop here
    // and not show up as many unrelated failures.
    QVERIFY(view()->m_Editable);
}

void TestViewGuides::cleanup()
{
    // Override cursors form a stack that belongs to the application and not to the fixture. A
    // check that fails in the middle of a drag returns early and leaves its cursor on the stack,
    // which would break the cursor checks of later tests; the loop empties it however deep it is.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    m_Fixture.reset();
}

// Adds the line straight to the page's list and so bypasses the view: no undo step, no selection
// and no modified mark result. Tests rely on this when they expect an undo count of 0 after their
// setup.
VeGuideLine *TestViewGuides::addLine(const QPointF &pos, double angle)
{
    VeGuideLine *line = lines()->add(0);
    line->setPosition(pos);
    line->setAngle(angle);
    return line;
}

QStringList TestViewGuides::selectedNames() const
{
    QStringList names;
    for (const VeItem *item : view()->m_Selection)
        names << item->m_Props.name;
    // Sorting makes the result independent of the order in which the band found the items.
    // Expected lists therefore have to be written alphabetically, as in half, line, whole.
    names.sort();
    return names;
}

// The kept column follows from the release point: inside the viewport the line stays, outside it
// is dropped. The angle follows from the ruler: 90 from the top, 0 from the left, 45 from the
// corner.
void TestViewGuides::rulerDrag_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("kept");

    QTest::newRow("top ruler, released in the view") << int(VeRuler::Horizontal) << false << QPoint(300, 200) << 90.0
                                                     << true;
    // Negative y lies above the viewport, where the top ruler would be, so dragging a line back
    // there discards it.
    QTest::newRow("top ruler, released over the ruler") << int(VeRuler::Horizontal) << false << QPoint(300, -10)
                                                        << 90.0 << false;
    // Shift is set here on purpose and the angle still has to be 0; the key matters for the
    // corner, where it turns 45 into 315.
    QTest::newRow("left ruler") << int(VeRuler::Vertical) << true << QPoint(250, 100) << 0.0 << true;
    QTest::newRow("left ruler, released outside") << int(VeRuler::Vertical) << false << QPoint(-20, 100) << 0.0
                                                  << false;
    QTest::newRow("corner") << int(VeRuler::Corner) << false << QPoint(200, 200) << 45.0 << true;
    QTest::newRow("corner with Shift") << int(VeRuler::Corner) << true << QPoint(200, 200) << 315.0 << true;
}

// Plays a whole ruler drag by emitting the ruler's signals: start, two moves, release. No
// connection is made here, so the checks also depend on the ruler being linked to the view when it
// is constructed.
void TestViewGuides::rulerDrag()
{
    QFETCH(int, type);
    QFETCH(bool, shift);
    QFETCH(QPoint, release);
    QFETCH(double, angle);
    QFETCH(bool, kept);

    VeRuler ruler(nullptr, view(), VeRuler::RulerType(type));
    QSignalSpy changed(view(), &VeViewEdit::guidelineChanged);
    const QPoint start(40, 30);
    // The press alone already creates the line, selects it and shows the move cursor; the line
    // does not wait for the first movement.
    emit ruler.initDrag(global(start), shift);
    QCOMPARE(lines()->count(), 1);
    VeGuideLine *line = lines()->at(0);
    QCOMPARE(view()->guideLineSelection(), line);
    QCOMPARE(line->angle(), angle);
    QCOMPARE(line->position(), view()->snapPoint(scenePos(start)));
    QVERIFY(QApplication::overrideCursor());
    // QPixmap has no equality operator, so the cursors are compared through their images.
    QCOMPARE(QApplication::overrideCursor()->pixmap().toImage(), view()->m_CursorMoveGuideline.pixmap().toImage());
    // Creating and selecting the new line must together be reported once, not once for each.
    QCOMPARE(changed.count(), 1);

    // The line follows the pointer without being held inside the view.
    const QPoint outside(900, 700);
    emit ruler.moveDrag(global(outside));
    // The pointer's offset since the press is added to the snapped start, and the sum is snapped
    // again. If snapping rounded to tens, a press at 44 would give 40, and a pointer at 56 would
    // give 40 + 12 = 52, so 50; snapping the pointer directly would give 60.
    QCOMPARE(line->position(), view()->snapPoint(view()->snapPoint(scenePos(start)) + scenePos(outside)
                                                 - scenePos(start)));
    emit ruler.moveDrag(global(release));
    // The offset is again taken from the press and not from the previous move, so the excursion to
    // the outside point leaves no trace in the result.
    const QPointF expected = view()->snapPoint(view()->snapPoint(scenePos(start)) + scenePos(release) - scenePos(start));
    QCOMPARE(line->position(), expected);
    // Moves must not reach the undo stack. The step is pushed at the release, when it is known
    // whether the line stays.
    QCOMPARE(undoCount(), 0);

    // The release ends the drag in both cases: cursor restored and selection cleared. Only a line
    // that is kept leaves an undo step.
    emit ruler.doneDrag(view()->viewport()->mapToGlobal(release));
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!view()->guideLineSelection());
    QCOMPARE(lines()->count(), kept ? 1 : 0);
    QCOMPARE(undoCount(), kept ? 1 : 0);
    if (kept) {
        QCOMPARE(doc()->undoText(), QStringLiteral("Hilfslinie erzeugen"));
        QCOMPARE(lines()->at(0)->position(), expected);
        QCOMPARE(lines()->at(0)->angle(), angle);
    }
}

// Redo is checked by value, through a fresh at(0). A pointer taken before the undo must not be
// used again, since nothing here promises that redo brings back the same object.
void TestViewGuides::rulerDragUndoRedo()
{
    view()->createHorizGuideLine(global(QPoint(100, 40)));
    view()->moveGuideLine(global(QPoint(120, 150)));
    view()->releaseGuideLine(global(QPoint(120, 150)));
    QCOMPARE(lines()->count(), 1);
    const QPointF pos = lines()->at(0)->position();
    view()->undoCommand();
    QCOMPARE(lines()->count(), 0);
    view()->redoCommand();
    QCOMPARE(lines()->count(), 1);
    QCOMPARE(lines()->at(0)->position(), pos);
    QCOMPARE(lines()->at(0)->angle(), 90.0);
}

// A new line on a page with hidden guide lines would be invisible to the user who just made it, so
// creating one has to switch the lines back on.
void TestViewGuides::createShowsHiddenLines()
{
    lines()->m_Visible = false;
    QVERIFY(view()->createGuideLine(QPointF(50, 50), 0));
    QVERIFY(lines()->m_Visible);
    QCOMPARE(lines()->count(), 1);
    QCOMPARE(view()->guideLineSelection(), lines()->at(0));
}

void TestViewGuides::guideLineLimit()
{
    for (int i = 0; i < Ve::GUIDELINE_MAX; ++i)
        addLine(QPointF(i, i), 0);
    // Has to exist before the refused call, because it answers and records the message box that
    // the call opens.
    MessageBoxResponder responder;
    QSignalSpy changed(view(), &VeViewEdit::guidelineChanged);
    QVERIFY(!view()->createGuideLine(QPointF(10, 10), 90));
    QCOMPARE(lines()->count(), Ve::GUIDELINE_MAX);
    QCOMPARE(responder.boxes().size(), 1);
    // The text names 100 while the loop above runs to Ve::GUIDELINE_MAX. Whoever changes the limit
    // has to look at the message as well.
    QCOMPARE(responder.boxes().at(0).text, QStringLiteral("Maximal 100 Hilfslinien!"));
    QCOMPARE(responder.boxes().at(0).icon, QMessageBox::Critical);
    QCOMPARE(responder.boxes().at(0).title, QCoreApplication::applicationName());
    // The signal comes once although no line was added.
    QCOMPARE(changed.count(), 1);

    // The ruler drag then grabs nothing and leaves nothing behind.
    view()->createVertGuideLine(global(QPoint(50, 50)));
    QCOMPARE(responder.boxes().size(), 2);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!view()->guideLineSelection());
    // Move and release can still follow a start that produced no line. Both have to do nothing
    // then: the list stays full and the undo stack empty.
    view()->moveGuideLine(global(QPoint(80, 80)));
    view()->releaseGuideLine(global(QPoint(80, 80)));
    QCOMPARE(lines()->count(), Ve::GUIDELINE_MAX);
    QCOMPARE(undoCount(), 0);
}

// Releasing outside the viewport normally deletes the line being dragged. Here the start fails at
// the limit while another line is selected, so a release that simply took the selected line for
// the dragged one would delete or shift the wrong line.
void TestViewGuides::limitKeepsLineSelectedBefore()
{
    for (int i = 0; i < Ve::GUIDELINE_MAX; ++i)
        addLine(QPointF(i, i), 0);
    VeGuideLine *picked = lines()->at(7);
    const QPointF pos = picked->position();
    view()->setGuideLineSelection(picked);
    MessageBoxResponder responder;
    // Released outside the view: the line picked before the failed drag must not be dropped.
    view()->createHorizGuideLine(global(QPoint(50, 50)));
    view()->moveGuideLine(global(QPoint(300, 300)));
    view()->releaseGuideLine(global(QPoint(-30, -30)));
    QCOMPARE(lines()->count(), Ve::GUIDELINE_MAX);
    QCOMPARE(lines()->at(7), picked);
    QCOMPARE(picked->position(), pos);
    QCOMPARE(undoCount(), 0);
}

void TestViewGuides::deleteOneAndAll()
{
    const QList<QPointF> positions = {QPointF(10, 20), QPointF(30, 40), QPointF(50, 60)};
    for (const QPointF &p : positions)
        addLine(p, 90);
    QSignalSpy changed(view(), &VeViewEdit::guidelineChanged);

    view()->setGuideLineSelection(lines()->at(1));
    // The second argument asks for an undo step. With false, as near the end of this test, the
    // line goes without one.
    view()->deleteGuideLine(lines()->at(1), true);
    QVERIFY(!view()->guideLineSelection());
    QCOMPARE(lines()->count(), 2);
    QCOMPARE(doc()->undoText(), QStringLiteral("Hilfsline löschen"));
    view()->undoCommand();
    QCOMPARE(lines()->count(), 3);
    // The undone line has to return to index 1 between its neighbours, not to the end of the list.
    QCOMPARE(lines()->at(1)->position(), positions.at(1));

    view()->deleteAllGuideLines();
    QCOMPARE(lines()->count(), 0);
    // One step, in place of the undone single deletion.
    QCOMPARE(undoCount(), 1);
    QCOMPARE(doc()->undoText(), QStringLiteral("Alle Hilfslinen löschen"));
    QVERIFY(page()->isModified());
    view()->undoCommand();
    QCOMPARE(lines()->count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(lines()->at(i)->position(), positions.at(i));
    view()->redoCommand();
    QCOMPARE(lines()->count(), 0);
    // Six calls on the view lie between the spy and this check: one selection, two deletions, two
    // undos and one redo. Only two emissions may result from them, so a change that makes more of
    // these calls report will fail here.
    QCOMPARE(changed.count(), 2);

    // A line dropped at once leaves no step.
    view()->undoCommand();
    view()->deleteGuideLine(lines()->at(0), false);
    QCOMPARE(lines()->count(), 2);
    // The count includes steps that are undone but can still be redone, so it is 1 even after the
    // undo. Together with the redo text it shows that the dropped line did not cut off the redo
    // branch.
    QCOMPARE(undoCount(), 1);
    QCOMPARE(doc()->redoText(), QStringLiteral("Alle Hilfslinen löschen"));
}

void TestViewGuides::visibilityIsNoStep()
{
    addLine(QPointF(10, 10), 0);
    QVERIFY(!page()->isModified());
    view()->setGuideLinesVisible(false);
    QVERIFY(!lines()->m_Visible);
    // Visibility belongs to the page and has to mark it as modified, but it is not something the
    // user can undo.
    QVERIFY(page()->isModified());
    QCOMPARE(undoCount(), 0);
    view()->setGuideLinesVisible(true);
    QVERIFY(lines()->m_Visible);
}

void TestViewGuides::selectionReportsPosition()
{
    // The fractions matter: the reported point has passed through snapToPixel() and
    // mapFromScene(), and a whole position could hide a missing pixel snap.
    VeGuideLine *a = addLine(QPointF(100.3, 60.6), 90);
    VeGuideLine *b = addLine(QPointF(20, 30), 0);
    // The pointer's target as the receiver sees it, recorded at the emission.
    QList<QPair<bool, const QPoint *>> sizes;
    connect(view(), &VeViewEdit::selectionSizeChanged, this,
            [&sizes](bool press, QPoint *pos) { sizes.append({press, pos}); });

    // Clearing an empty selection changes nothing and has to stay silent.
    view()->setGuideLineSelection(nullptr);
    QCOMPARE(sizes.count(), 0);

    view()->setGuideLineSelection(a);
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(sizes.at(0).first, false);
    const QPoint *reported = sizes.at(0).second;
    QVERIFY(reported);
    QCOMPARE(*reported, view()->mapFromScene(view()->snapToPixel(a->position(), false)));

    view()->setGuideLineSelection(b);
    QCOMPARE(view()->guideLineSelection(), b);
    view()->m_HoverGuideLine = b;
    view()->setGuideLineSelection(nullptr);
    // One emission for picking the first line, one for switching to the second and one for
    // clearing. The switch must not report an extra clearing in between.
    QCOMPARE(sizes.count(), 3);
    // A null pointer tells the receiver that there is no position left to show.
    QVERIFY(!sizes.at(2).second);
    QVERIFY(!view()->guideLineSelection());
    QVERIFY(!view()->m_HoverGuideLine);
    // The lambda holds a reference to the local list, and its context object outlives this
    // function. The connection has to go before the list does, or a later emission from the view
    // would write into dead memory.
    disconnect(view(), &VeViewEdit::selectionSizeChanged, this, nullptr);
}

void TestViewGuides::undoRemovesSelectedLine()
{
    view()->createHorizGuideLine(global(QPoint(100, 40)));
    // A release at the press point still keeps the line, because it lies inside the viewport. It
    // also deselects it, which is why the line is selected again below.
    view()->releaseGuideLine(global(QPoint(100, 40)));
    QCOMPARE(lines()->count(), 1);
    VeGuideLine *line = lines()->at(0);
    view()->setGuideLineSelection(line);
    view()->m_HoverGuideLine = line;
    // Starts a drag as well, so that the undo meets the line in three roles: selected, hovered and
    // being moved.
    view()->initMoveGuideLine(line, line->position(), true);

    // Undo takes the line out of the list while the view still refers to it. The view has to drop
    // its selected and hovered pointers at this moment, or the calls that follow would reach a
    // removed line.
    view()->undoCommand();
    QCOMPARE(lines()->count(), 0);
    QVERIFY(!view()->guideLineSelection());
    QVERIFY(!view()->m_HoverGuideLine);

    // Every path that reads the selected or hovered line meets none.
    view()->moveGuideLine(view()->guideLineSelection(), QPointF(5, 5), true);
    view()->moveGuideLine(global(QPoint(150, 150)));
    QTest::mouseMove(view()->viewport(), QPoint(150, 150));
    view()->updateCursor();
    view()->setGuideLineSelection(nullptr);
    view()->deleteGuideLine(view()->guideLineSelection(), true);
    view()->releaseGuideLine(global(QPoint(150, 150)));
    // Grabbing paints the viewport, which brings the drawing code into the check too.
    view()->viewport()->grab();
    QCOMPARE(undoCount(), 1);

    view()->redoCommand();
    QCOMPARE(lines()->count(), 1);
    // Redo restores the line but not its selection.
    QVERIFY(!view()->guideLineSelection());
}

// The last argument of moveGuideLine() switches the limit to the visible area on or off. With the
// limit, a move whose pointer lies outside is ignored as a whole.
void TestViewGuides::dragClampsToVisibleArea()
{
    VeGuideLine *line = addLine(QPointF(0, 0), 0);
    const QPointF start = scenePos(QPoint(400, 300));
    view()->initMoveGuideLine(line, start, false);
    // Read after the drag has been started, because the offsets passed below count from the line's
    // position at that moment, not from where the last move left it.
    const QPointF anchor = line->position();
    const QPointF inside = scenePos(QPoint(700, 500)) - start;
    const QPointF beyond = scenePos(QPoint(1200, 500)) - start;

    view()->moveGuideLine(line, inside, true);
    QCOMPARE(line->position(), view()->snapPoint(anchor + inside));
    view()->moveGuideLine(line, beyond, true);
    // The line stays where the last accepted move put it; it is not pushed to the edge. The two
    // offsets differ only in x, so a line held at the right edge would show up here as a larger x.
    QCOMPARE(line->position(), view()->snapPoint(anchor + inside));
    // Back inside it follows again; without the clamp it goes anywhere.
    view()->moveGuideLine(line, QPointF(0, 0), true);
    QCOMPARE(line->position(), view()->snapPoint(anchor));
    view()->moveGuideLine(line, beyond, false);
    QCOMPARE(line->position(), view()->snapPoint(anchor + beyond));
    QCOMPARE(view()->guideLineSelection(), line);
}

void TestViewGuides::fixedLineStays()
{
    VeGuideLine *line = addLine(QPointF(30, 40), 90);
    line->setFixed(true);
    // Moved without the limit to the visible area, so that only the fixed flag can be what holds
    // the line back. The refused move must not select it either.
    view()->moveGuideLine(line, QPointF(20, 20), false);
    QCOMPARE(line->position(), QPointF(30, 40));
    QVERIFY(!view()->guideLineSelection());
}

// The rows fit a simple rule: above or left the interval is 300 minus 3 for each pixel outside,
// below or right it is 500 minus 5 for each pixel, and it does not fall under 100. So 10 above
// gives 300 - 30 = 270 and 10 below gives 500 - 50 = 450. Zero means no scrolling.
void TestViewGuides::autoScrollInterval_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("interval");

    // Viewport 200 x 100.
    QTest::newRow("inside") << QPoint(100, 50) << 0;
    // The last pixel row is 99, yet 100 still counts as inside: the distance is measured from the
    // height itself, so 101 is the first position that scrolls, one pixel out.
    QTest::newRow("on the row past the last") << QPoint(100, 100) << 0;
    QTest::newRow("on the column past the last") << QPoint(200, 50) << 0;
    QTest::newRow("1 above") << QPoint(100, -1) << 297;
    QTest::newRow("10 above") << QPoint(100, -10) << 270;
    // 300 - 3 * 67 = 99, the first distance on this side where the lower bound of 100 takes
    // effect.
    QTest::newRow("67 above") << QPoint(100, -67) << 100;
    QTest::newRow("100 above") << QPoint(100, -100) << 100;
    QTest::newRow("1 below") << QPoint(100, 101) << 495;
    QTest::newRow("10 below") << QPoint(100, 110) << 450;
    // 500 - 5 * 80 reaches exactly 100, without help from the lower bound.
    QTest::newRow("80 below") << QPoint(100, 180) << 100;
    QTest::newRow("100 below") << QPoint(100, 200) << 100;
    QTest::newRow("10 left") << QPoint(-10, 50) << 270;
    QTest::newRow("100 left") << QPoint(-100, 50) << 100;
    QTest::newRow("10 right") << QPoint(210, 50) << 450;
    QTest::newRow("100 right") << QPoint(300, 50) << 100;
    // The horizontal distance of 90 alone would give the bound of 100. The expected 270 comes from
    // the 10 pixels above, so the vertical distance is looked at first and the horizontal one is
    // then not used.
    QTest::newRow("above and left: vertical decides") << QPoint(-90, -10) << 270;
    QTest::newRow("below and right: vertical decides") << QPoint(290, 110) << 450;
}

void TestViewGuides::autoScrollInterval()
{
    QFETCH(QPoint, pos);
    QFETCH(int, interval);
    QCOMPARE(VeViewEdit::autoScrollInterval(pos, QSize(200, 100)), interval);
}

// Works with the real pointer, because testMouseMoveTimer() is given no position and has to find
// it itself. Platforms that refuse to move the pointer skip the test.
void TestViewGuides::autoScrollTimer()
{
    QWidget *viewport = view()->viewport();
    QCursor::setPos(viewport->mapToGlobal(QPoint(100, -10)));
    if (viewport->mapFromGlobal(QCursor::pos()) != QPoint(100, -10))
        QSKIP("the platform does not move the cursor");
    view()->testMouseMoveTimer();
    QCOMPARE(view()->m_MousePos, QPoint(100, -10));
    const int first = view()->m_ScrollTimer;
    QVERIFY(first != 0);
    QCursor::setPos(viewport->mapToGlobal(QPoint(100, viewport->height() + 20)));
    view()->testMouseMoveTimer();
    // The new id is only compared with 0. Qt may hand out the id of a stopped timer again, so
    // comparing it with the first would prove nothing.
    QVERIFY(view()->m_ScrollTimer != 0);
    QCursor::setPos(viewport->mapToGlobal(QPoint(100, 100)));
    view()->testMouseMoveTimer();
    QCOMPARE(view()->m_ScrollTimer, 0);
}

void TestViewGuides::bandRules_data()
{
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QRectF>("band");
    QTest::addColumn<QStringList>("selected");

    // whole 10,10 20x20; half 50,10 20x20; line 90,10 0x20; hidden 10,50; disabled 50,50.
    QTest::newRow("inside") << false << QRectF(0, 0, 40, 40) << QStringList{"whole"};
    // The band ends at x = 60 and the second item spans 50 to 70, so it is only half covered.
    // Without Shift an item has to lie wholly inside; with Shift touching it is enough.
    QTest::newRow("half covered") << false << QRectF(0, 0, 60, 40) << QStringList{"whole"};
    QTest::newRow("half covered, Shift") << true << QRectF(0, 0, 60, 40) << QStringList{"half", "whole"};
    // QRectF's own contains() and intersects() return false for a rectangle of zero width, so a
    // vertical line is found only if the selection code treats it separately.
    QTest::newRow("zero-width line") << false << QRectF(85, 5, 10, 30) << QStringList{"line"};
    QTest::newRow("zero-width line, Shift") << true << QRectF(85, 5, 10, 30) << QStringList{"line"};
    // Uses the more generous Shift mode and covers everything, so that only the hidden and
    // disabled states can keep those two items out.
    QTest::newRow("hidden and disabled never") << true << QRectF(0, 0, 200, 200)
                                               << QStringList{"half", "line", "whole"};
    QTest::newRow("nothing") << false << QRectF(300, 300, 10, 10) << QStringList{};
}

void TestViewGuides::bandRules()
{
    QFETCH(bool, shift);
    QFETCH(QRectF, band);
    QFETCH(QStringList, selected);

    addItem(QRectF(10, 10, 20, 20))->m_Props.name = QStringLiteral("whole");
    addItem(QRectF(50, 10, 20, 20))->m_Props.name = QStringLiteral("half");
    addItem(QRectF(90, 10, 0, 20))->m_Props.name = QStringLiteral("line");
    ModelFixtures::TestItem *hidden = addItem(QRectF(10, 50, 20, 20));
    hidden->m_Props.name = QStringLiteral("hidden");
    hidden->setVisible(false);
    ModelFixtures::TestItem *disabled = addItem(QRectF(50, 50, 20, 20));
    disabled->m_Props.name = QStringLiteral("disabled");
    disabled->setEnabled(false);

    if (shift)
        view()->m_Flags |= Ve::FlagShift;
    QPainterPath path;
    path.addRect(band);
    view()->addSelectionArea(path);
    QCOMPARE(selectedNames(), selected);
    // The view keeps its own selection list beside the selected flag of the scene's items. Both
    // have to agree after a band, otherwise later commands would work on different sets.
    int flagged = 0;
    for (QGraphicsItem *item : page()->scene()->selectedItems())
        flagged += item->isSelected() ? 1 : 0;
    QCOMPARE(flagged, selected.size());
    QCOMPARE(view()->m_Origin, QPointF(Ve::ITEM_SIZE_INF, Ve::ITEM_SIZE_INF));
    // Whatever the selection locks while it runs has to be released by the time it returns.
    QCOMPARE(view()->m_LockCount, 0);
    // Starts as a null rectangle, which QRectF ignores when uniting. In the row that selects
    // nothing it stays null, and the view's rectangle has to be reset to the same.
    QRectF united;
    for (const VeItem *item : view()->m_Selection)
        united |= item->sceneShapeRect(false);
    QCOMPARE(view()->m_SelShapeRect, united);
}

// A band that is no upright rectangle (a turned view) is tested as the path it is.
void TestViewGuides::bandOfOtherShape()
{
    // The triangle is the half of the 100 by 100 square where y is at least x. This item, with x 5
    // to 15 and y 70 to 80, lies inside it; the other, with x and y exchanged, lies outside but
    // within the bounding rectangle. A test by bounding rectangle would wrongly take both.
    ModelFixtures::TestItem *low = addItem(QRectF(5, 70, 10, 10));
    ModelFixtures::TestItem *high = addItem(QRectF(70, 5, 10, 10));
    QPainterPath triangle;
    triangle.addPolygon(QPolygonF({QPointF(0, 0), QPointF(0, 100), QPointF(100, 100), QPointF(0, 0)}));
    triangle.closeSubpath();
    view()->addSelectionArea(triangle);
    QCOMPARE(view()->m_Selection, QList<VeItem *>{low});
    // With Shift the looser rule has to use the path too; falling back to its bounding rectangle
    // would add the upper item.
    view()->m_Flags |= Ve::FlagShift;
    view()->addSelectionArea(triangle);
    QCOMPARE(view()->m_Selection, QList<VeItem *>{low});
    QVERIFY(!high->isSelected());
}

// In an open group the band selects among its members only.
void TestViewGuides::bandInOpenGroup()
{
    ModelFixtures::TestItem *a = addItem(QRectF(10, 10, 20, 20));
    ModelFixtures::TestItem *b = addItem(QRectF(50, 10, 20, 20));
    ModelFixtures::TestItem *c = addItem(QRectF(10, 50, 20, 20));
    auto *group = new VeItemGroup(0);
    page()->scene()->addItem(group);
    group->addToGroup(QList<VeItem *>{a, b});
    // Setting the current group and opening it belong together: the view reads its own pointer,
    // while the group keeps its own open state.
    view()->m_CurGroup = group;
    group->openGroup();
    QPainterPath all;
    // Also covers the third item and the group itself, neither of which may be selected while the
    // group is open.
    all.addRect(0, 0, 100, 100);
    view()->addSelectionArea(all);
    QCOMPARE(view()->m_Selection, (QList<VeItem *>{a, b}));
    QVERIFY(!group->isSelected() && !c->isSelected());
    view()->m_CurGroup = group->closeGroup();
}

void TestViewGuides::bandKeepsCtrlSelection()
{
    ModelFixtures::TestItem *a = addItem(QRectF(10, 10, 20, 20));
    ModelFixtures::TestItem *b = addItem(QRectF(50, 10, 20, 20));
    ModelFixtures::TestItem *c = addItem(QRectF(90, 10, 20, 20));
    QPainterPath large;
    // Covers all three items, while the small band from 40 to 80 covers only the second one.
    large.addRect(0, 0, 120, 40);
    QPainterPath small;
    small.addRect(40, 0, 40, 40);

    // Without Ctrl at the press the band alone decides.
    a->setSelected(true);
    view()->addSelectionArea(large);
    QCOMPARE(view()->m_Selection.size(), 3);
    view()->addSelectionArea(small);
    QCOMPARE(view()->m_Selection, QList<VeItem *>{b});
    QVERIFY(!a->isSelected() && !c->isSelected());

    // With Ctrl the items selected at the press stay, listed once.
    view()->m_OldSelection = {a};
    view()->m_OldShapeRect = a->sceneShapeRect(false);
    view()->m_OldBoundRect = a->sceneBoundingRect();
    a->setSelected(true);
    view()->addSelectionArea(large);
    QCOMPARE(view()->m_Selection, (QList<VeItem *>{a, b, c}));
    view()->addSelectionArea(small);
    // The third item was added by the larger band and has to drop out when the band shrinks.
    // Building on the previous result instead of the remembered selection would keep it.
    QCOMPARE(view()->m_Selection, (QList<VeItem *>{a, b}));
    QVERIFY(a->isSelected() && b->isSelected() && !c->isSelected());
    QPainterPath empty;
    empty.addRect(500, 500, 1, 1);
    view()->addSelectionArea(empty);
    QCOMPARE(view()->m_Selection, QList<VeItem *>{a});
    QVERIFY(a->isSelected() && !b->isSelected());
    // The rectangle has to shrink back with the selection and not keep the union of the larger
    // bands before.
    QCOMPARE(view()->m_SelShapeRect, a->sceneShapeRect(false));
}

void TestViewGuides::bandStepFollowsPointer()
{
    ModelFixtures::TestItem *a = addItem(QRectF(10, 10, 20, 20));
    // The press lies to the lower right of the pointer, so the band is drawn backwards and its
    // corners have to be put in order before it can be used.
    view()->m_PressPos = view()->mapFromScene(QPointF(60, 60));
    view()->m_MousePos = view()->mapFromScene(QPointF(0, 0));
    view()->bandSelectStep();
    QCOMPARE(view()->m_Selection, QList<VeItem *>{a});
    // The rubber band's geometry is relative to the view, while the press and pointer positions
    // are relative to the viewport. The offset between the two is removed before comparing.
    const QRect band = view()->m_RubberBand->geometry().translated(
        -view()->viewport()->mapTo(view(), QPoint(0, 0)));
    QCOMPARE(band, QRect(view()->m_MousePos, view()->m_PressPos));
    // The band now starts at 20 and cuts through the item, which spans 10 to 30. Without Shift
    // that is not enough, so the item has to be deselected again.
    view()->m_MousePos = view()->mapFromScene(QPointF(20, 20));
    view()->bandSelectStep();
    QVERIFY(view()->m_Selection.isEmpty());
    QVERIFY(!a->isSelected());
}

// The macro supplies a main() with a QApplication, which the widgets need. The moc file has to be
// included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestViewGuides)
#include "tst_viewguides.moc"
