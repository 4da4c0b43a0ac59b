/*
 * Sends key, mouse, context-menu, enter and leave events to an edit view and checks the resulting
 * groups, moves, signals and undo steps. Each test gets a fixture of its own with snapping
 * switched off, so that distances come out exact. Many tests first set the view's tool, hover,
 * press or flag fields by hand, which stands for the mouse events that would otherwise have to
 * come before. Undo counts are compared with a value taken after the setup, because building
 * groups and items may already have pushed steps.
 */
#include "core/VePainterPath.h"
#include "core/VeUnits.h"
#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeGuideLine.h"
#include "model/VeGuideLines.h"
#include "model/VePage.h"
#include "model/commands/VeCommand.h"
#include "views/VeViewEdit.h"

#include "EditViewFixture.h"

#include <QContextMenuEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The edit view's double click with group opening and closing, its context-menu signals,
// the arrow-key moves with their undo step, and Escape and the Ctrl release.
class TestViewKeys : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, unlike init() and cleanup(), which surround each test
    // function and each data row.
    void initTestCase();
    void init();
    void cleanup();

    void doubleClickOpensAndClosesGroup();
    void closingAGroupPushesNothing();
    void doubleClickOnHeaderAsksForPageProperties_data();
    void doubleClickOnHeaderAsksForPageProperties();
    void doubleClickSwitchesTools_data();
    void doubleClickSwitchesTools();
    void doubleClickOnGuideLine();
    void marginsAroundTheFrame_data();
    void marginsAroundTheFrame();

    void contextMenuSignals_data();
    void contextMenuSignals();

    void arrowKeyDistances_data();
    void arrowKeyDistances();
    void repeatedArrowPressesAreOneStep();
    void arrowKeysMoveSelectedNodes();
    void arrowKeysInDrawingTools();
    void arrowKeysWithoutSelectionScroll();

    void escapeEndsDrawingAndClearsSelection();
    void escapeAndCtrlEndPlacement_data();
    void escapeAndCtrlEndPlacement();
    void ctrlReleaseEndsFastPainting();
    void enteringForgetsThePress();

private:
    VeItemRoundRect *addRect(const QRectF &rect);
    VeItemGroup *groupOf(const QList<VeItem *> &items);
    void doubleClick(const QPointF &scenePos, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    VeViewEdit *view() const { return m_Fixture->m_View.get(); }
    VePage *page() const { return m_Fixture->m_Page; }

    std::unique_ptr<EditViewFixture> m_Fixture;
};

void TestViewKeys::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant and needs their types registered at run time.
    // Without this the spies could not record the tools and page areas that the tests read back.
    qRegisterMetaType<Ve::ToolState>();
    qRegisterMetaType<Ve::PageArea>();
}

void TestViewKeys::init()
{
    m_Fixture.reset(new EditViewFixture);
    QVERIFY(m_Fixture->exposed());
    // With snapping on, a move of a single pixel could be rounded away or enlarged, and the exact
    // positions expected below would not hold.
    page()->m_Props.snap.snapEnabled = false;
}

void TestViewKeys::cleanup()
{
    m_Fixture.reset();
}

// Adds the rectangle directly to the scene, which takes ownership, without going through a
// command. The item keeps its size in local coordinates, so the position alone places its top left
// corner in the scene.
VeItemRoundRect *TestViewKeys::addRect(const QRectF &rect)
{
    auto *item = new VeItemRoundRect(rect.size(), 0);
    page()->scene()->addItem(item);
    item->setPos(rect.topLeft());
    item->setLayer(0);
    // The scene's item count grows with each addition, so a later rectangle lies above an earlier
    // one.
    item->setLayerZValue(page()->scene()->items().size());
    return item;
}

// Groups through the view's own command, which works on the current selection; that is why the old
// selection is cleared first. The list must not be empty. The result is null if no group was made,
// so callers check it before use.
VeItemGroup *TestViewKeys::groupOf(const QList<VeItem *> &items)
{
    page()->scene()->clearSelection();
    for (VeItem *item : items)
        item->setSelected(true);
    view()->groupCreate();
    return dynamic_cast<VeItemGroup *>(items.first()->parentGroup());
}

// The press of the double click's first click has set the press position.
void TestViewKeys::doubleClick(const QPointF &scenePos, Qt::KeyboardModifiers modifiers)
{
    const QPoint viewPos = view()->mapFromScene(scenePos);
    // Only the double-click event itself is sent, without the ordinary press that comes before it
    // in real use, so the press position has to be supplied here.
    view()->m_PressPos = viewPos;
    QMouseEvent event(QEvent::MouseButtonDblClick, viewPos, view()->viewport()->mapToGlobal(viewPos), Qt::LeftButton,
                      Qt::LeftButton, modifiers);
    // A scroll area receives its mouse events through the viewport, so the event goes there and
    // not to the view.
    QCoreApplication::sendEvent(view()->viewport(), &event);
}

void TestViewKeys::doubleClickOpensAndClosesGroup()
{
    VeItem *a = addRect(QRectF(100, 100, 40, 20));
    VeItem *b = addRect(QRectF(200, 100, 40, 20));
    VeItemGroup *group = groupOf({a, b});
    QVERIFY(group);
    // Taken after the grouping, so that the last check speaks only about opening and closing.
    const int steps = m_Fixture->undoCount();

    // On b's outline: the rectangles have no brush.
    doubleClick(QPointF(200, 110));
    QCOMPARE(view()->m_CurGroup, group);
    // The double click both opens the group and selects the member that was hit.
    QCOMPARE(view()->m_Selection, QList<VeItem *>{b});
    QVERIFY(view()->testFlag(Ve::FlagDoubleClick));
    // The second click still counts as a held button, but it must not start a drag.
    QVERIFY(view()->m_MouseDown);
    QVERIFY(!view()->testFlag(Ve::FlagDragging));

    // On empty page area with a selection the group stays open.
    view()->m_Flags &= ~Ve::FlagDoubleClick;
    doubleClick(QPointF(600, 400));
    QCOMPARE(view()->m_CurGroup, group);
    // The flag stays off because this double click had nothing to do.
    QVERIFY(!view()->testFlag(Ve::FlagDoubleClick));

    // Without one it closes, and the group is selected again.
    view()->clearSelection(true);
    doubleClick(QPointF(600, 400));
    // The cast gives both operands the same pointer type, which the comparison template expects.
    QCOMPARE(view()->m_CurGroup, static_cast<VeItemGroup *>(nullptr));
    QCOMPARE(view()->m_Selection, QList<VeItem *>{group});
    QVERIFY(view()->testFlag(Ve::FlagDoubleClick));
    QCOMPARE(m_Fixture->undoCount(), steps);
}

// Closing pushes a step only if a member has moved so that the group's corner changed; plain
// opening and closing leaves the undo stack and the group's position alone.
void TestViewKeys::closingAGroupPushesNothing()
{
    VeItem *a = addRect(QRectF(100, 100, 40, 20));
    VeItem *b = addRect(QRectF(200, 100, 40, 20));
    VeItemGroup *group = groupOf({a, b});
    QVERIFY(group);
    view()->setSelection(group);
    const int steps = m_Fixture->undoCount();
    const QPointF origin = group->scenePos();
    view()->groupOpen(false);
    QCOMPARE(view()->m_CurGroup, group);
    // Opened by command and not by a double click, the group leaves no member selected.
    QVERIFY(view()->m_Selection.isEmpty());
    view()->groupClose();
    QCOMPARE(view()->m_CurGroup, static_cast<VeItemGroup *>(nullptr));
    QCOMPARE(view()->m_Selection, QList<VeItem *>{group});
    QCOMPARE(group->scenePos(), origin);
    QCOMPARE(m_Fixture->undoCount(), steps);
    // Nothing open: nothing to close.
    view()->groupClose();
    QCOMPARE(view()->m_Selection, QList<VeItem *>{group});

    // A member moved out to the left: the group's origin follows its new corner on closing.
    view()->groupOpen(false);
    a->setSelected(true);
    // Ctrl+Left moves the first rectangle by 10 units, from 100 to 90. It is the leftmost member,
    // so the group's left edge moves with it.
    QTest::keyClick(view(), Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(m_Fixture->undoCount(), steps + 1);
    view()->groupClose();
    // Two steps in total: the key move, and the shift of the group's origin that closing adds.
    QCOMPARE(m_Fixture->undoCount(), steps + 2);
    QCOMPARE(m_Fixture->m_Doc->undoText(), QStringLiteral("Ursprung verschieben"));
    // Only a single selected group opens.
    view()->clearSelection(true);
    // The selected item is a member and not a group, so the command has nothing to open.
    a->setSelected(true);
    view()->groupOpen(true);
    QCOMPARE(view()->m_CurGroup, static_cast<VeItemGroup *>(nullptr));
}

void TestViewKeys::doubleClickOnHeaderAsksForPageProperties_data()
{
    QTest::addColumn<int>("tool");
    QTest::newRow("select") << int(Ve::ToolSelect);
    QTest::newRow("nodes") << int(Ve::ToolNode);
    QTest::newRow("edit text") << int(Ve::ToolEditText);
    QTest::newRow("text") << int(Ve::ToolText);
}

// The header takes precedence over the tool's own reaction: with each of the four tools the page
// properties are requested and no tool change is.
void TestViewKeys::doubleClickOnHeaderAsksForPageProperties()
{
    QFETCH(int, tool);
    // Without content the header would have no area to hit; the check on the rectangle below
    // guards this precondition.
    m_Fixture->m_Doc->m_Header.center = VeHeaderFooterProps::Title;
    const QRectF header = page()->scene()->headerRect(nullptr);
    QVERIFY(!header.isEmpty());
    view()->m_ToolState = tool;
    QSignalSpy properties(view(), &VeViewEdit::editPageProperties);
    QSignalSpy tools(view(), &VeViewEdit::toolChanged);
    doubleClick(header.center());
    QCOMPARE(properties.count(), 1);
    QCOMPARE(properties.first().at(0).value<Ve::PageArea>(), Ve::AreaHeader);
    QCOMPARE(tools.count(), 0);
}

// On an item, select and nodes change into each other, edit text leads to nodes and text to
// select. On the empty page select and nodes change only with Ctrl, while edit text goes back to
// select without it.
void TestViewKeys::doubleClickSwitchesTools_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("onItem");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<int>("expected"); // -1: no tool change
    QTest::addColumn<bool>("doubleClickBit");
    QTest::newRow("rectangle in select") << int(Ve::ToolSelect) << true << false << int(Ve::ToolNode) << true;
    QTest::newRow("rectangle in nodes") << int(Ve::ToolNode) << true << false << int(Ve::ToolSelect) << true;
    QTest::newRow("rectangle in edit text") << int(Ve::ToolEditText) << true << false << int(Ve::ToolNode) << true;
    QTest::newRow("rectangle in text") << int(Ve::ToolText) << true << false << int(Ve::ToolSelect) << true;
    // Drawing tools only record the double click in the flag and keep the tool.
    QTest::newRow("rectangle tool: bit only") << int(Ve::ToolRect) << true << false << -1 << true;
    QTest::newRow("line tool on empty page") << int(Ve::ToolLine) << false << false << -1 << true;
    QTest::newRow("empty page, select") << int(Ve::ToolSelect) << false << false << -1 << false;
    // The tool changes here although the flag stays off, so the flag cannot be read as a sign that
    // the tool was switched.
    QTest::newRow("empty page, select, Ctrl") << int(Ve::ToolSelect) << false << true << int(Ve::ToolNode) << false;
    QTest::newRow("empty page, nodes, Ctrl") << int(Ve::ToolNode) << false << true << int(Ve::ToolSelect) << false;
    QTest::newRow("empty page, edit text") << int(Ve::ToolEditText) << false << false << int(Ve::ToolSelect) << false;
}

void TestViewKeys::doubleClickSwitchesTools()
{
    QFETCH(int, tool);
    QFETCH(bool, onItem);
    QFETCH(bool, ctrl);
    QFETCH(int, expected);
    QFETCH(bool, doubleClickBit);
    addRect(QRectF(100, 100, 40, 20));
    // Assigned directly, so the view's own tool switching does not run. The test then looks at
    // what the view asks for through toolChanged, not at the field.
    view()->m_ToolState = tool;
    QSignalSpy tools(view(), &VeViewEdit::toolChanged);
    QSignalSpy properties(view(), &VeViewEdit::editPageProperties);
    // The first point is the middle of the rectangle's left edge. The rectangle has no brush, so a
    // point in its interior would not hit it.
    doubleClick(onItem ? QPointF(100, 110) : QPointF(600, 400), ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(tools.count(), expected < 0 ? 0 : 1);
    if (expected >= 0)
        QCOMPARE(int(tools.first().at(0).value<Ve::ToolState>()), expected);
    QCOMPARE(view()->testFlag(Ve::FlagDoubleClick), doubleClickBit);
    QCOMPARE(properties.count(), 0);
}

void TestViewKeys::doubleClickOnGuideLine()
{
    VeGuideLine *line = page()->guideLines()->add(0);
    line->setPosition(QPointF(300, 300));
    // No mouse move is sent, so the line under the pointer is entered by hand. The double click
    // has to report exactly this line for editing.
    view()->m_HoverGuideLine = line;
    QSignalSpy edit(view(), &VeViewEdit::editGuideLine);
    doubleClick(QPointF(300, 300));
    QCOMPARE(edit.count(), 1);
    QCOMPARE(edit.first().at(0).value<VeGuideLine *>(), line);
}

void TestViewKeys::marginsAroundTheFrame_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("area");
    // A4 landscape with a simple frame 30 units inside the paper's edges.
    QTest::newRow("margin above the frame") << QPointF(400, 10) << int(Ve::AreaHeader);
    QTest::newRow("margin below the frame") << QPointF(400, 830) << int(Ve::AreaFooter);
    // The frame line lies at x = 30, so this point is 1.5 units inside it. It still counts as the
    // frame, because the line is grabbed with a tolerance.
    QTest::newRow("just inside the frame line") << QPointF(31.5, 400) << int(Ve::AreaFrame);
    QTest::newRow("on the page") << QPointF(600, 400) << int(Ve::AreaPage);
}

// Hover, double click and context menu grab the margins and the frame line with the page's
// tolerance.
void TestViewKeys::marginsAroundTheFrame()
{
    QFETCH(QPointF, point);
    QFETCH(int, area);
    page()->m_Props.frame.type = 1;
    // The test points lie near different edges of the paper. Scrolling has to come before the
    // conversion to pixels, since it changes that mapping.
    view()->centerOn(point);
    const QPoint pixel = m_Fixture->at(point);
    QVERIFY(view()->viewport()->rect().contains(pixel));
    const bool sheet = area != Ve::AreaPage;

    m_Fixture->move(pixel);
    // The view's cursor pointer refers to one of its own cursor members, so comparing addresses is
    // enough to tell which one is shown.
    QCOMPARE(view()->m_Cursor, sheet ? &view()->m_CursorBlackArrow : &view()->m_CursorArrow);

    QSignalSpy properties(view(), &VeViewEdit::editPageProperties);
    m_Fixture->doubleClick(pixel);
    // Margins and frame ask for the page properties on a double click, the open page does not.
    QCOMPARE(properties.count(), sheet ? 1 : 0);
    if (sheet)
        QCOMPARE(int(properties.first().at(0).value<Ve::PageArea>()), area);

    QSignalSpy defaultMenu(view(), &VeViewEdit::showContextDefaultMenu);
    m_Fixture->move(pixel);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pixel, view()->viewport()->mapToGlobal(pixel));
    QCoreApplication::sendEvent(view()->viewport(), &event);
    QCOMPARE(defaultMenu.count(), 1);
    // The menu has to name the same area that the double click reported; on the page itself, where
    // no double-click signal comes, it is checked on its own.
    QCOMPARE(int(defaultMenu.first().at(0).value<Ve::PageArea>()), area);
}

// The signal column names the one signal expected, and an empty text means none. An area of -1
// goes with rows that show no default menu; 1 is expected on the page and 0 beside it.
void TestViewKeys::contextMenuSignals_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("onItem");
    QTest::addColumn<bool>("onGuideLine");
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("pressedAfter");
    const QPointF onPage(600, 400);
    const QPointF outside(-60, 400);
    QTest::newRow("select, item") << int(Ve::ToolSelect) << true << false << onPage << "item" << -1 << false;
    QTest::newRow("select, page") << int(Ve::ToolSelect) << false << false << onPage << "default" << 1 << false;
    QTest::newRow("select, outside") << int(Ve::ToolSelect) << false << false << outside << "default" << 0 << false;
    QTest::newRow("nodes, item") << int(Ve::ToolNode) << true << false << onPage << "node" << -1 << false;
    QTest::newRow("nodes, page") << int(Ve::ToolNode) << false << false << onPage << "default" << 1 << false;
    QTest::newRow("edit text, not editing") << int(Ve::ToolEditText) << true << false << onPage << "default" << 1
                                             << false;
    // The guide line wins over the item and also over a drawing tool.
    QTest::newRow("guide line") << int(Ve::ToolRect) << true << true << onPage << "guide line" << -1 << false;
    // With the curve tool the click opens no menu but asks for the node tool.
    QTest::newRow("curve") << int(Ve::ToolCurve) << false << false << onPage << "tool" << -1 << false;
    // Only the line tool row keeps the press, so its drawing can go on after the right click. The
    // other rows expect the press to be forgotten.
    QTest::newRow("line keeps the press") << int(Ve::ToolLine) << false << false << onPage << "" << -1 << true;
}

void TestViewKeys::contextMenuSignals()
{
    QFETCH(int, tool);
    QFETCH(bool, onItem);
    QFETCH(bool, onGuideLine);
    QFETCH(QPointF, pointer);
    QFETCH(QString, signal);
    QFETCH(int, area);
    QFETCH(bool, pressedAfter);
    VeItem *item = addRect(QRectF(100, 100, 40, 20));
    view()->m_ToolState = tool;
    if (onItem)
        view()->m_HoverItem = item;
    if (onGuideLine) {
        VeGuideLine *line = page()->guideLines()->add(0);
        line->setPosition(pointer);
        view()->m_HoverGuideLine = line;
    }
    // The hovered objects and the pointer are entered by hand, because the test sends no mouse
    // moves before the menu event.
    view()->m_MousePos = view()->mapFromScene(pointer);
    // Set in every row, so that the last check shows whether the handler cleared it.
    view()->m_MouseDown = true;

    QSignalSpy itemMenu(view(), &VeViewEdit::showContextItemMenu);
    QSignalSpy nodeMenu(view(), &VeViewEdit::showContextNodeMenu);
    QSignalSpy editMenu(view(), &VeViewEdit::showContextEditMenu);
    QSignalSpy guideMenu(view(), &VeViewEdit::showContextGuideLineMenu);
    QSignalSpy defaultMenu(view(), &VeViewEdit::showContextDefaultMenu);
    QSignalSpy tools(view(), &VeViewEdit::toolChanged);
    QContextMenuEvent event(QContextMenuEvent::Mouse, view()->m_MousePos,
                            view()->viewport()->mapToGlobal(view()->m_MousePos));
    QCoreApplication::sendEvent(view()->viewport(), &event);

    QCOMPARE(itemMenu.count(), signal == "item" ? 1 : 0);
    QCOMPARE(nodeMenu.count(), signal == "node" ? 1 : 0);
    // No row is editing text, so this menu has to stay away throughout.
    QCOMPARE(editMenu.count(), 0);
    QCOMPARE(guideMenu.count(), signal == "guide line" ? 1 : 0);
    QCOMPARE(defaultMenu.count(), signal == "default" ? 1 : 0);
    // Only rows that expect the default menu have an area of 0 or more, and the count above has
    // already failed if no signal came, so first() does not meet an empty list.
    if (area >= 0)
        QCOMPARE(int(defaultMenu.first().at(0).value<Ve::PageArea>()), area);
    QCOMPARE(tools.count(), signal == "tool" ? 1 : 0);
    if (signal == "tool")
        QCOMPARE(tools.first().at(0).value<Ve::ToolState>(), Ve::ToolNode);
    QCOMPARE(view()->m_MouseDown, pressedAfter);
}

// A press moves by one screen pixel, with Ctrl by ten, converted to scene units by dividing by the
// zoom: 10 / 2 = 5 at 200 %, 1 / 2 = 0.5 at 200 % and 10 / 0.5 = 20 at 50 %.
void TestViewKeys::arrowKeyDistances_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QPointF>("delta");
    QTest::newRow("100 %, Ctrl+Right") << 1.0 << int(Qt::Key_Right) << true << QPointF(10, 0);
    QTest::newRow("200 %, Ctrl+Right") << 2.0 << int(Qt::Key_Right) << true << QPointF(5, 0);
    QTest::newRow("100 %, Left") << 1.0 << int(Qt::Key_Left) << false << QPointF(-1, 0);
    QTest::newRow("200 %, Up") << 2.0 << int(Qt::Key_Up) << false << QPointF(0, -0.5);
    QTest::newRow("50 %, Ctrl+Down") << 0.5 << int(Qt::Key_Down) << true << QPointF(0, 20);
}

void TestViewKeys::arrowKeyDistances()
{
    QFETCH(double, zoom);
    QFETCH(int, key);
    QFETCH(bool, ctrl);
    QFETCH(QPointF, delta);
    view()->setDPI(Ve::DPI_100 * zoom);
    VeItem *item = addRect(QRectF(100, 100, 40, 20));
    view()->setSelection(item);
    const int steps = m_Fixture->undoCount();
    // Checked before the key's release: the release's cursor update reads the held Ctrl again.
    QTest::keyPress(view(), Qt::Key(key), ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QVERIFY(!view()->testFlag(Ve::FlagCtrl));
    QTest::keyRelease(view(), Qt::Key(key), ctrl ? Qt::ControlModifier : Qt::NoModifier);
    const QPointF moved = QPointF(100, 100) + delta;
    // The distance has been divided by a zoom factor, so the position is compared with a small
    // tolerance. On failure the actual position is printed.
    QVERIFY2(qAbs(item->scenePos().x() - moved.x()) < 1e-9 && qAbs(item->scenePos().y() - moved.y()) < 1e-9,
             qPrintable(QStringLiteral("%1, %2").arg(item->scenePos().x()).arg(item->scenePos().y())));
    QCOMPARE(m_Fixture->undoCount(), steps + 1);
    QCOMPARE(m_Fixture->m_Doc->undoText(), QStringLiteral("Elemente verschieben"));
    QVERIFY(page()->isModified());

    // Undo and redo are checked at each zoom, since the step has to store the distance in scene
    // units and not in pixels.
    QVERIFY(m_Fixture->m_Doc->undoCommand());
    QVERIFY(qAbs(item->scenePos().x() - 100) < 1e-9 && qAbs(item->scenePos().y() - 100) < 1e-9);
    QVERIFY(m_Fixture->m_Doc->redoCommand());
    QVERIFY(qAbs(item->scenePos().x() - moved.x()) < 1e-9 && qAbs(item->scenePos().y() - moved.y()) < 1e-9);
}

void TestViewKeys::repeatedArrowPressesAreOneStep()
{
    VeItem *a = addRect(QRectF(100, 100, 40, 20));
    VeItem *b = addRect(QRectF(300, 100, 40, 20));
    a->setSelected(true);
    b->setSelected(true);
    QCOMPARE(view()->m_Selection.size(), 2);
    // Presses merge into one step while this number stays the same. Raising it first keeps the run
    // from joining an earlier step. It is static, so it is shared by all tests of the process and
    // not reset with the fixture.
    ++VeCommand::sm_CmdId;
    const int steps = m_Fixture->undoCount();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(view(), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(view(), Qt::Key_Down);
    // Three presses of 10 to the right and one of 1 down, so merging also works across directions
    // and with or without Ctrl.
    QCOMPARE(a->scenePos(), QPointF(130, 101));
    QCOMPARE(b->scenePos(), QPointF(330, 101));
    QCOMPARE(m_Fixture->undoCount(), steps + 1);

    // A single undo has to take back the whole run for both items.
    QVERIFY(m_Fixture->m_Doc->undoCommand());
    QCOMPARE(a->scenePos(), QPointF(100, 100));
    QCOMPARE(b->scenePos(), QPointF(300, 100));
    QVERIFY(m_Fixture->m_Doc->redoCommand());
    QCOMPARE(a->scenePos(), QPointF(130, 101));
    QCOMPARE(b->scenePos(), QPointF(330, 101));

    // A new gesture ends the run: the next press is a step of its own.
    ++VeCommand::sm_CmdId;
    QTest::keyClick(view(), Qt::Key_Left);
    QCOMPARE(m_Fixture->undoCount(), steps + 2);
    // One plain press to the left: 130 - 1 = 129. The undo below takes back only this step and
    // leaves the earlier run in place.
    QCOMPARE(a->scenePos(), QPointF(129, 101));
    QVERIFY(m_Fixture->m_Doc->undoCommand());
    QCOMPARE(a->scenePos(), QPointF(130, 101));
}

void TestViewKeys::arrowKeysMoveSelectedNodes()
{
    VePainterPath path(false);
    path.moveTo(QPointF(0, 0));
    path.lineTo(QPointF(100, 0));
    path.lineTo(QPointF(100, 50));
    // Only the middle node is selected, so the other two serve as proof that the item itself was
    // not moved.
    path.setNodeFlags(1, VePainterPath::NodeSelected);
    auto *line = new VeItemPolygon(path);
    page()->scene()->addItem(line);
    line->setPos(QPointF(200, 200));
    line->setLayer(0);
    view()->setSelection(line);
    // The tool decides what the arrow keys act on: with the node tool the selected nodes move and
    // the selected item stays.
    view()->m_ToolState = Ve::ToolNode;
    ++VeCommand::sm_CmdId;
    const int steps = m_Fixture->undoCount();
    QTest::keyClick(view(), Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(view(), Qt::Key_Right);
    QCOMPARE(line->nodePos(0), QPointF(200, 200));
    // The node lies at (100, 0) in the item and at (300, 200) in the scene. Ctrl+Down adds 10 to y
    // and Right adds 1 to x, which gives (301, 210).
    QCOMPARE(line->nodePos(1), QPointF(301, 210));
    QCOMPARE(line->nodePos(2), QPointF(300, 250));
    // Node moves merge like item moves: two presses, one step.
    QCOMPARE(m_Fixture->undoCount(), steps + 1);
    QCOMPARE(m_Fixture->m_Doc->undoText(), QStringLiteral("Knoten verschieben"));
    QVERIFY(m_Fixture->m_Doc->undoCommand());
    QCOMPARE(line->nodePos(1), QPointF(300, 200));
    QVERIFY(m_Fixture->m_Doc->redoCommand());
    QCOMPARE(line->nodePos(1), QPointF(301, 210));
}

// The item stays selected while these tools are active, so it is the tool that has to keep the
// arrow keys from moving it and from pushing a step.
void TestViewKeys::arrowKeysInDrawingTools()
{
    VeItem *item = addRect(QRectF(100, 100, 40, 20));
    view()->setSelection(item);
    const int steps = m_Fixture->undoCount();
    for (int tool : {int(Ve::ToolLine), int(Ve::ToolRect), int(Ve::ToolPipette), int(Ve::ToolZoom),
                     int(Ve::ToolPaste)}) {
        view()->m_ToolState = tool;
        QTest::keyClick(view(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(item->scenePos(), QPointF(100, 100));
    }
    QCOMPARE(m_Fixture->undoCount(), steps);
}

void TestViewKeys::arrowKeysWithoutSelectionScroll()
{
    // Enlarged four times so that the page is wider than the viewport, and scrolled to the left
    // end so that the key has room to move the bar.
    view()->setDPI(Ve::DPI_100 * 4);
    QScrollBar *bar = view()->horizontalScrollBar();
    bar->setValue(bar->minimum());
    const int before = bar->value();
    QTest::keyClick(view(), Qt::Key_Right);
    QVERIFY(bar->value() > before);
}

void TestViewKeys::escapeEndsDrawingAndClearsSelection()
{
    VeItem *item = addRect(QRectF(100, 100, 40, 20));
    view()->setSelection(item);
    QSignalSpy selection(view(), &VeViewEdit::selectionChanged);
    QTest::keyClick(view(), Qt::Key_Escape);
    // Both the view's list and the item's own flag have to be cleared, because the two are kept
    // separately.
    QVERIFY(view()->m_Selection.isEmpty());
    QVERIFY(!item->isSelected());
    // Without style refresh.
    QCOMPARE(selection.count(), 0);

    // A freehand line of one point is no line: finishing removes it.
    view()->setToolState(Ve::ToolFreehand);
    // Counted just before the press, so that the comparison after Escape shows whether the
    // unfinished line was really taken off the page.
    const int itemsBefore = page()->topLevelItems(Qt::AscendingOrder).size();
    // The key's cursor update moves synthetically to where the pointer is: keep it at the press.
    QCursor::setPos(view()->viewport()->mapToGlobal(view()->mapFromScene(QPointF(500, 300))));
    QTest::mousePress(view()->viewport(), Qt::LeftButton, Qt::NoModifier, view()->mapFromScene(QPointF(500, 300)));
    // The press alone already creates the item being drawn, so Escape has something to remove.
    QVERIFY(view()->m_CurItem);
    QTest::keyClick(view(), Qt::Key_Escape);
    QVERIFY(!view()->m_CurItem);
    QVERIFY(view()->m_Selection.isEmpty());
    QCOMPARE(page()->topLevelItems(Qt::AscendingOrder).size(), itemsBefore);
    QVERIFY(!view()->m_WaitCursor);
    // The button was still down at Escape. Its late release has to pass without changing the tool.
    QTest::mouseRelease(view()->viewport(), Qt::LeftButton, Qt::NoModifier, view()->mapFromScene(QPointF(500, 300)));
    // Escape ends the line but not the tool, so the user can draw the next one at once.
    QCOMPARE(int(view()->m_ToolState), int(Ve::ToolFreehand));
}

// Escape ends pasting and duplicating even before anything was placed, while releasing Ctrl ends
// it only after a placement. Other keys do not end it, and the select tool has no placement to
// end.
void TestViewKeys::escapeAndCtrlEndPlacement_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<bool>("ends");
    QTest::newRow("paste, Escape") << int(Ve::ToolPaste) << int(Qt::Key_Escape) << false << true;
    QTest::newRow("duplicate, Escape") << int(Ve::ToolDuplicate) << int(Qt::Key_Escape) << false << true;
    QTest::newRow("paste, Ctrl after placing") << int(Ve::ToolPaste) << int(Qt::Key_Control) << true << true;
    QTest::newRow("paste, Ctrl before placing") << int(Ve::ToolPaste) << int(Qt::Key_Control) << false << false;
    QTest::newRow("duplicate, other key") << int(Ve::ToolDuplicate) << int(Qt::Key_A) << true << false;
    QTest::newRow("select, Ctrl") << int(Ve::ToolSelect) << int(Qt::Key_Control) << true << false;
}

void TestViewKeys::escapeAndCtrlEndPlacement()
{
    QFETCH(int, tool);
    QFETCH(int, key);
    QFETCH(bool, placed);
    QFETCH(bool, ends);
    view()->m_ToolState = tool;
    view()->m_Placed = placed;
    QSignalSpy tools(view(), &VeViewEdit::toolChanged);
    // Only the release is sent, so the placement has to end on letting go of the key and not on
    // pressing it.
    QTest::keyRelease(view(), Qt::Key(key));
    QCOMPARE(tools.count(), ends ? 1 : 0);
    if (ends)
        QCOMPARE(tools.first().at(0).value<Ve::ToolState>(), Ve::ToolSelect);
}

void TestViewKeys::ctrlReleaseEndsFastPainting()
{
    view()->m_Flags |= Ve::FlagFastPaint;
    // Another modifier must not end the fast mode; only Ctrl does.
    QTest::keyRelease(view(), Qt::Key_Shift);
    QVERIFY(view()->testFlag(Ve::FlagFastPaint));
    QTest::keyRelease(view(), Qt::Key_Control);
    QVERIFY(!view()->testFlag(Ve::FlagFastPaint));
    // Zero means that no timer is left running which could end the mode a second time.
    QCOMPARE(view()->m_FastPaintTimer, 0);
}

// A press whose release happened outside the view is over when the pointer comes back.
void TestViewKeys::enteringForgetsThePress()
{
    view()->m_MouseDown = true;
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(view(), &enter);
    QVERIFY(!view()->m_MouseDown);
    // The remembered cursor is forgotten together with the press.
    QVERIFY(!view()->m_Cursor);

    // Leaving without a held button tells the rulers nothing.
    view()->m_MouseDown = true;
    QSignalSpy size(view(), &VeViewEdit::selectionSizeChanged);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view(), &leave);
    QCOMPARE(size.count(), 0);
}

// Supplies main() with the QApplication that the view needs. The moc include below belongs to the
// class declared in this source file.
QTEST_MAIN(TestViewKeys)
#include "tst_viewkeys.moc"
