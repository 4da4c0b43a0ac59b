/*
 * Exercises the editing commands of VeViewEdit on small drawings and checks the geometry, stacking
 * or style they leave, together with the undo steps and their titles. A typical test builds an
 * EditDrawing, puts items on its page with placeRect() or placePath(), selects them with select(),
 * calls the view and compares scene coordinates. Values passed to the view are in the page's unit,
 * while items count in scene units, 4 to the millimetre, so many expected numbers are the entry
 * times 4. Table-driven tests carry the command itself as a ViewCommand column, so that one body
 * serves several commands. Ve::transformStates is global and shared by the tests, hence its reset
 * in init().
 */
#include "MessageBoxResponder.h"
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "app/VeSettingsVariables.h"
#include "core/VeColors.h"
#include "core/VePainterPath.h"
#include "core/VeUnits.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeGuideLine.h"
#include "model/VeGuideLines.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "model/commands/VeCommand.h"
#include "views/VeViewEdit.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

using ModelFixtures::EditDrawing;

namespace {

// Apart from width and colour the attributes are fixed, so a test can compare an item's whole pen
// with solidPen(5.0, Qt::red) and thereby notice an unwanted change of style, cap or join too.
VePen solidPen(double width, const QColor &color = Qt::black)
{
    return VePen(VePen::SolidLine, width, color, Ve::COLOR_TRANSPARENT, VePen::RoundCap, VePen::RoundJoin,
                 VePen::AntialiasingAlways);
}

// Only the style says that there is no line; the width stays at 1.0.
VePen noPen()
{
    VePen pen = solidPen(1.0);
    pen.setStyle(VePen::NoLine);
    return pen;
}

// A rectangle without outline, so that its shape rectangle is its frame on the page.
VeItemRoundRect *placeRect(EditDrawing &d, const QRectF &sceneRect)
{
    // The size goes into the item and the corner into its position, so the item's origin starts at
    // the rectangle's top-left corner. Tests on the reference point rely on this.
    auto *item = d.place(new VeItemRoundRect(sceneRect.size(), 0.0), sceneRect.topLeft());
    item->setPen(noPen());
    return item;
}

// The points are relative to pos: a point (40, 0) in a path placed at (100, 100) is reported by
// nodePos() as (140, 100). The list must not be empty, because its first point is read without a
// check.
VeItemPolygon *placePath(EditDrawing &d, const QList<QPointF> &points, const QPointF &pos,
                         const VePen &pen = solidPen(1.0))
{
    VePainterPath path(false);
    path.moveTo(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    auto *item = d.place(new VeItemPolygon(path), pos);
    item->setPen(pen);
    return item;
}

void selectNodes(VeItemPolygon *item, const QList<int> &nodes)
{
    // The flags are set on a local path, which reaches the item only through setPath(). Nodes that
    // are not listed keep the flags they have.
    VePainterPath path = item->path();
    for (int i : nodes)
        path.setNodeFlags(i, VePainterPath::NodeSelected);
    item->setPath(path);
}

// Selects through the scene, as a user's click would, and leaves it to the view to follow. Items
// that were selected before are deselected first, which also drops their selected nodes.
void select(EditDrawing &d, const QList<VeItem *> &items)
{
    d.page->scene()->clearSelection();
    for (VeItem *item : items)
        item->setSelected(true);
    // The view must have taken over the scene's selection, otherwise the commands under test would
    // work on the wrong items. A failing QCOMPARE returns from this helper only; the calling test
    // is marked as failed but runs on.
    QCOMPARE(d.view->m_Selection.size(), items.size());
}

// The page's top-level items from the bottom up.
QList<VeItem *> stacking(EditDrawing &d)
{
    return d.page->topLevelItems(Qt::AscendingOrder);
}

QString undoText(EditDrawing &d)
{
    return d.document->undoText();
}

// Adds a guide line to the page and makes it the view's selected one by writing m_GuideLine
// directly, without any mouse handling. In the alignment table an angle of 0 stands for a vertical
// line and 90 for a horizontal one.
VeGuideLine *selectGuideLine(EditDrawing &d, const QPointF &pos, double angle)
{
    VeGuideLine *line = d.page->guideLines()->add(0);
    line->setPosition(pos);
    line->setAngle(angle);
    d.view->m_GuideLine = line;
    return line;
}

using ViewCommand = std::function<void(VeViewEdit *)>;

} // namespace

// Lets a std::function travel through QVariant, which addColumn<ViewCommand>() and QFETCH need.
// The macro has to stand at global scope, after the alias and outside the unnamed namespace.
Q_DECLARE_METATYPE(ViewCommand)

// The editing operations of the edit view on its selection.
class TestEditOps : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests as private slots and runs them in the order of declaration. A slot
    // whose name ends in _data fills the table for the slot of the same name without that ending,
    // which then runs once per row.
    void initTestCase();
    void init();

    // value entry
    void rectWidthInPageUnit();
    void arcTitlesFollowTheFields_data();
    void arcTitlesFollowTheFields();
    void nodeValuesMoveSelectedNodes();
    void nodeDeltaNeedsSelectedNodeItem();

    // reference point
    void originStateOfOneItemIsOneStep();
    void originOfSeveralItems_data();
    void originOfSeveralItems();
    void originPosInMillimetres();
    void specialCharacterGoesToEditedText();

    // style
    void mixedPenWidthsAndRepeatedSetter();
    void penWidthStepKeepsColours();
    void styleSetterChoosesTab_data();
    void styleSetterChoosesTab();
    void brushStyleAdjustsColours_data();
    void brushStyleAdjustsColours();
    void sameBrushStyleDoesNothing();
    void boldKeepsMixedSizes();
    void fontTitles_data();
    void fontTitles();

    // nodes
    void joinTwoPathsRefuseThree();
    void mergeNeedsSecondItem();

    // groups and stacking
    void groupAndUngroup();
    void groupingOneItem();
    void openGroupArrangesMembers();
    void arrange_data();
    void arrange();
    void arrangeStaysInLayer();
    void multiLayerSelectionRefused();

    // alignment
    void alignToGuideLine_data();
    void alignToGuideLine();
    void alignMutually();

    // size and position
    void sizeDoubleAboutReferencePoint();
    void sizeDownTitleAndScale();
    void refusedSizes_data();
    void refusedSizes();
    void positionEntry_data();
    void positionEntry();
    void widthOfTurnedItem();
};

void TestEditOps::initTestCase()
{
    TestEnvironment::init();
    // multiLayerSelectionRefused() expects this same string as the title of the message boxes.
    QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
}

// Qt Test calls this before each test function and again before each row of a table.
void TestEditOps::init()
{
    // originOfSeveralItems() overwrites this global with the value of its row. Without the reset
    // the last row's value would leak into the tests after it.
    Ve::transformStates = 25;
}

// ---- value entry ----

void TestEditOps::rectWidthInPageUnit()
{
    EditDrawing d;
    // The unit is set before the entry, because the view converts the number by the page's unit:
    // 2.5 cm are 25 mm, which makes 100 scene units.
    d.page->m_Props.unit = Ve::UnitCM;
    auto *a = placeRect(d, QRectF(100, 100, 40, 20));
    auto *b = placeRect(d, QRectF(200, 100, 60, 20));
    // A path has no rectangle width. It is selected along with the rectangles to show that the
    // command passes over it and still changes the other two.
    auto *line = placePath(d, {QPointF(0, 0), QPointF(30, 0)}, QPointF(300, 100));
    const QRectF lineRect = line->sceneShapeRect(false);
    select(d, {a, b, line});
    d.view->rectSetWidth(2.5);
    QCOMPARE(a->rectWidth(), 100.0);
    QCOMPARE(b->rectWidth(), 100.0);
    QCOMPARE(line->sceneShapeRect(false), lineRect);
    // Both rectangles change in one step, so the single undo below has to bring back two different
    // widths, 40 and 60.
    QCOMPARE(d.steps(), 1);
    QCOMPARE(undoText(d), QStringLiteral("Breite des Rechtecks ändern"));
    QVERIFY(d.page->isModified());
    QVERIFY(d.document->undoCommand());
    QCOMPARE(a->rectWidth(), 40.0);
    QCOMPARE(b->rectWidth(), 60.0);
}

void TestEditOps::arcTitlesFollowTheFields_data()
{
    QTest::addColumn<bool>("start");
    QTest::addColumn<QString>("title");
    QTest::newRow("start angle") << true << QStringLiteral("Endwinkel für Kreisbogen ändern");
    QTest::newRow("stop angle") << false << QStringLiteral("Anfangswinkel für Kreisbogen ändern");
}

// Each row moves one end of an arc from 0 to 180 degrees and reads the same end back: the start
// goes to 90 or the stop to 270.
void TestEditOps::arcTitlesFollowTheFields()
{
    QFETCH(bool, start);
    QFETCH(QString, title);
    EditDrawing d;
    auto *arc = d.place(new VeItemEllipse(QSizeF(100, 50), 0, 180, false), QPointF(100, 100));
    select(d, {arc});
    if (start)
        d.view->ellipseSetStartAngle(90);
    else
        d.view->ellipseSetStopAngle(270);
    QCOMPARE(start ? arc->ellipseStartAngle() : arc->ellipseStopAngle(), start ? 90.0 : 270.0);
    QCOMPARE(d.steps(), 1);
    QCOMPARE(undoText(d), title);
}

void TestEditOps::nodeValuesMoveSelectedNodes()
{
    EditDrawing d;
    auto *a = placePath(d, {QPointF(0, 0), QPointF(40, 0), QPointF(40, 20)}, QPointF(100, 100));
    auto *b = placePath(d, {QPointF(0, 0), QPointF(40, 0)}, QPointF(100, 200));
    // The nodes can be marked before the items are selected because neither item is selected yet,
    // so select() deselects nothing. joinTwoPathsRefuseThree() needs the opposite order.
    selectNodes(a, {2});
    selectNodes(b, {1});
    select(d, {a, b});
    d.view->nodeSetXPos(50); // mm
    // 50 mm are 200 scene units. Node 2 of the first path was at (140, 120) and changes only its
    // x; the unselected node 1 stays at (140, 100). Nodes of two items move in one undo step.
    QCOMPARE(a->nodePos(2), QPointF(200, 120));
    QCOMPARE(b->nodePos(1), QPointF(200, 200));
    QCOMPARE(a->nodePos(1), QPointF(140, 100));
    QCOMPARE(d.steps(), 1);
    QCOMPARE(undoText(d), QStringLiteral("Knoten X-Position ändern"));
}

// Two conditions are tried one after the other: the node's item must belong to the selection, and
// a node index must be set. Each call violates one of them, so neither may leave an undo step.
void TestEditOps::nodeDeltaNeedsSelectedNodeItem()
{
    EditDrawing d;
    auto *a = placePath(d, {QPointF(0, 0), QPointF(40, 0)}, QPointF(100, 100));
    auto *b = placePath(d, {QPointF(0, 0), QPointF(40, 0)}, QPointF(100, 200));
    select(d, {a});
    d.view->m_NodeItem = b; // not selected
    d.view->setSelNodeIdx(1);
    d.view->nodeSetDeltaX(10);
    d.view->m_NodeItem = a;
    // Now the item is the selected one, but -1 means that no node is chosen.
    d.view->setSelNodeIdx(-1);
    d.view->nodeSetDeltaX(10);
    QCOMPARE(d.steps(), 0);
    QCOMPARE(a->nodePos(1), QPointF(140, 100));
}

// ---- reference point ----

void TestEditOps::originStateOfOneItemIsOneStep()
{
    // With a single item the reference point is the item's own origin, so moving it changes the
    // drawing and is an undo step. originOfSeveralItems() shows the other case.
    EditDrawing d;
    auto *item = placeRect(d, QRectF(100, 100, 40, 20));
    select(d, {item});
    const QRectF before = item->sceneShapeRect(false);
    // A free origin names no particular point, so there is nowhere to move to and no step is made.
    d.view->setOriginState(Ve::OriginFree);
    QCOMPARE(d.steps(), 0);
    d.view->setOriginState(Ve::OriginCenter);
    QCOMPARE(d.steps(), 1);
    QCOMPARE(undoText(d), QStringLiteral("Ursprung verschieben"));
    // Only the origin moves, from the corner (100, 100) to the centre (100 + 40 / 2, 100 + 20 / 2)
    // = (120, 110). The shape has to stay where it was, both now and after the undo.
    QCOMPARE(item->sceneShapeRect(false), before);
    QCOMPARE(item->sceneOrigin(), QPointF(120, 110));
    QCOMPARE(d.view->selectionOriginState(), int(Ve::OriginCenter));
    // The view keeps its own copy of the reference point, which must agree with the item's origin.
    QCOMPARE(d.view->m_Origin, QPointF(120, 110));
    QVERIFY(d.document->undoCommand());
    QCOMPARE(item->sceneOrigin(), QPointF(100, 100));
    QCOMPARE(item->sceneShapeRect(false), before);
}

// The transform states 9 and 25 differ in one bit, 16. The corner row appears with both values and
// expects the same point, so the bit must not influence where the reference point lands.
void TestEditOps::originOfSeveralItems_data()
{
    QTest::addColumn<int>("transformStates");
    QTest::addColumn<int>("state");
    QTest::addColumn<QPointF>("origin");
    // The union runs from (100, 100) to (300, 200); its centre is the starting point.
    QTest::newRow("corner") << 9 << int(Ve::OriginTopLeft) << QPointF(100, 100);
    QTest::newRow("opposite corner") << 9 << int(Ve::OriginBottomRight) << QPointF(300, 200);
    QTest::newRow("corner, transform rectangle") << 25 << int(Ve::OriginTopLeft) << QPointF(100, 100);
    QTest::newRow("edge middle") << 9 << int(Ve::OriginTopMiddle) << QPointF(200, 100);
    QTest::newRow("edge middle, transform rectangle") << 25 << int(Ve::OriginRightMiddle) << QPointF(300, 150);
}

void TestEditOps::originOfSeveralItems()
{
    QFETCH(int, transformStates);
    QFETCH(int, state);
    QFETCH(QPointF, origin);
    // Replaces the value that init() has just set; it is in place before the drawing and its view
    // are created.
    Ve::transformStates = transformStates;
    EditDrawing d;
    auto *a = placeRect(d, QRectF(100, 100, 40, 20));
    auto *b = placeRect(d, QRectF(260, 180, 40, 20));
    select(d, {a, b});
    // Moves the point off to (0, 0) first, so that the centre checked below is known to come from
    // setOriginState() and not from the selection itself.
    d.view->setOriginPos(0, 0);
    d.view->setOriginState(Ve::OriginCenter);
    QCOMPARE(d.view->m_Origin, QPointF(200, 150));
    d.view->setOriginState(static_cast<Ve::OriginState>(state));
    QCOMPARE(d.view->m_Origin, origin);
    QCOMPARE(d.view->selectionOriginState(), state);
    // The view's own point: no undo step, the drawing stays unmodified.
    QCOMPARE(d.steps(), 0);
    QVERIFY(!d.page->isModified());
}

void TestEditOps::originPosInMillimetres()
{
    EditDrawing d;
    // The rectangle is chosen so that its centre, (40, 80), is exactly the position entered below:
    // 10 mm and 20 mm times 4.
    auto *item = placeRect(d, QRectF(20, 60, 40, 40));
    select(d, {item});
    const QRectF before = item->sceneShapeRect(false);
    d.view->setOriginPos(10, 20);
    QCOMPARE(item->sceneOrigin(), QPointF(40, 80));
    QCOMPARE(d.view->selectionXPos(), 10.0);
    QCOMPARE(d.view->selectionYPos(), 20.0);
    QCOMPARE(item->sceneShapeRect(false), before);
    QCOMPARE(d.steps(), 1);

    // Several items: the named point that the position meets, else none.
    auto *other = placeRect(d, QRectF(100, 100, 20, 20));
    // The union of both rectangles runs from (20, 60) to (120, 120).
    select(d, {item, other});
    d.view->setOriginPos(5, 15); // (20, 60): the union's top-left corner
    QCOMPARE(d.view->m_Origin, QPointF(20, 60));
    QCOMPARE(d.view->selectionOriginState(), int(Ve::OriginTopLeft));
    // 6 mm are 24 scene units. The point (24, 60) is on the top edge but meets neither a corner
    // nor a middle, so the state becomes free.
    d.view->setOriginPos(6, 15);
    QCOMPARE(d.view->selectionOriginState(), int(Ve::OriginFree));
    // The one step comes from the single item above. With several items the point belongs to the
    // view and adds none.
    QCOMPARE(d.steps(), 1);
}

void TestEditOps::specialCharacterGoesToEditedText()
{
    EditDrawing d;
    auto *text = d.place(new VeItemText(QStringLiteral("abcd"), nullptr), QPointF(50, 50));
    text->initPage();
    // No text is being edited yet, so the character goes nowhere and is not remembered as the
    // current one either.
    d.view->insertChar(QChar(0x00B0));
    QCOMPARE(text->document()->toPlainText(), QStringLiteral("abcd"));
    QCOMPARE(d.view->curChar(), QChar(0));

    text->newInit(QPointF(52, 52));
    // With the whole text selected the inserted character replaces "abcd" instead of being added
    // to it.
    text->selectAll();
    d.view->setEditMode(text);
    d.view->insertChar(QChar(0x00B0));
    QCOMPARE(text->document()->toPlainText(), QString(QChar(0x00B0)));
    QCOMPARE(d.view->curChar(), QChar(0x00B0));
    // While the text is open for editing, the insertion makes no step in the document's undo list.
    QCOMPARE(d.steps(), 0);
    // The view has to let go of the text before the text's own editing ends.
    d.view->setEditMode(nullptr);
    QVERIFY(text->newDone());
}

// ---- style ----

void TestEditOps::mixedPenWidthsAndRepeatedSetter()
{
    EditDrawing d;
    auto *a = placePath(d, {QPointF(0, 0), QPointF(40, 0)}, QPointF(100, 100), solidPen(2.0, Qt::red));
    auto *b = placePath(d, {QPointF(0, 0), QPointF(40, 0)}, QPointF(100, 200), solidPen(4.0, Qt::red));
    select(d, {a, b});
    QVERIFY(d.view->curHasPen());
    // Widths of 2 and 4 have no common value, so the view reports the undefined width. The colour
    // is the same in both pens and is still reported.
    QCOMPARE(d.view->curPen().width(), Ve::LINE_WIDTH_UNDEF);
    QCOMPARE(d.view->curPen().color(), QColor(Qt::red));

    d.view->setCurPenWidth(3.0);
    QCOMPARE(a->pen().width(), 3.0);
    QCOMPARE(b->pen().width(), 3.0);
    // The spies are created after the first call, so they count only what the repeated call emits.
    // Setting the width that the selection already has must send no signal and add no step.
    QSignalSpy pen(d.view.get(), &VeViewEdit::penChanged);
    QSignalSpy style(d.view.get(), &VeViewEdit::styleChanged);
    d.view->setCurPenWidth(3.0);
    QCOMPARE(pen.count(), 0);
    QCOMPARE(style.count(), 0);
    QCOMPARE(d.steps(), 1);
}

// The pens differ in width and colour. Setting the width must not write one common pen to both
// items, as that would level out the red and the blue.
void TestEditOps::penWidthStepKeepsColours()
{
    EditDrawing d;
    auto *a = placePath(d, {QPointF(0, 0), QPointF(40, 0)}, QPointF(100, 100), solidPen(1.0, Qt::red));
    auto *b = placePath(d, {QPointF(0, 0), QPointF(40, 0)}, QPointF(100, 200), solidPen(2.0, Qt::blue));
    select(d, {a, b});
    // Successive width changes on the same selection, as from a spin box, merge into one undo
    // step. The undo therefore leads past 4 and 3 straight back to the first widths, 1 and 2.
    for (double width : {3.0, 4.0, 5.0})
        d.view->setCurPenWidth(width);
    QCOMPARE(d.steps(), 1);
    QCOMPARE(undoText(d), QStringLiteral("Linienstärke ändern"));
    QCOMPARE(a->pen(), solidPen(5.0, Qt::red));
    QCOMPARE(b->pen(), solidPen(5.0, Qt::blue));
    QVERIFY(d.document->undoCommand());
    QCOMPARE(a->pen(), solidPen(1.0, Qt::red));
    QCOMPARE(b->pen(), solidPen(2.0, Qt::blue));
    QVERIFY(d.document->redoCommand());

    // Another change in between starts a step of its own.
    d.view->setCurPenWidth(6.0);
    d.view->setCurPenColor(Qt::green);
    d.view->setCurPenWidth(7.0);
    // The redone step counts as one, then come width 6, the colour and width 7. The width 6 is not
    // merged into the redone step, and the 7 is kept apart from the 6 by the colour change.
    QCOMPARE(d.steps(), 4);
    QCOMPARE(a->pen(), solidPen(7.0, Qt::green));
}

void TestEditOps::styleSetterChoosesTab_data()
{
    QTest::addColumn<ViewCommand>("setter");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("proposal");
    // After the setter the font tab is shown; selecting a filled, outlined rectangle proposes
    // the pen tab unless the user chose the brush tab last.
    QTest::newRow("pen") << ViewCommand([](VeViewEdit *v) { v->setCurPenWidth(8.0); }) << int(Ve::StylePen)
                         << int(Ve::StylePen);
    QTest::newRow("brush") << ViewCommand([](VeViewEdit *v) { v->setCurBrushColor(Qt::yellow); })
                           << int(Ve::StyleBrush) << int(Ve::StyleBrush);
    QTest::newRow("font") << ViewCommand([](VeViewEdit *v) { v->setCurFontBold(true); }) << int(Ve::StyleFont)
                          << int(Ve::StylePen);
}

// Runs each setter twice over in effect: first for the tab it opens and remembers as the user's
// choice, then for the tab that a new selection proposes on the strength of that choice.
void TestEditOps::styleSetterChoosesTab()
{
    QFETCH(ViewCommand, setter);
    QFETCH(int, tab);
    QFETCH(int, proposal);
    EditDrawing d;
    auto *rect = placeRect(d, QRectF(100, 100, 40, 20));
    // placeRect() gives no outline. The item needs both a line and a fill, so that the pen tab and
    // the brush tab are both possible proposals.
    rect->setPen(solidPen(1.0));
    rect->setBrush(VeBrush(QColor(Qt::white)));
    // Nothing selected: only the style of new items changes.
    setter(d.view.get());
    QCOMPARE(d.steps(), 0);
    QCOMPARE(int(d.view->styleState()), tab);
    QCOMPARE(d.view->m_UserStyleState, tab);

    // No row proposes the font tab, so starting from it makes the proposal a real change in each
    // row and styleChanged has to be emitted exactly once.
    d.view->m_StyleState = Ve::StyleFont;
    QSignalSpy style(d.view.get(), &VeViewEdit::styleChanged);
    select(d, {rect});
    QCOMPARE(style.count(), 1);
    QCOMPARE(int(style.first().first().value<Ve::StyleState>()), proposal);
}

// The background starts as green in each row. Turning a white fill into a hatch or gradient makes
// the colour black, and turning a black hatch into a fill makes it white, while red is kept. Green
// survives where the command leaves the background alone, as from red fill to hatch.
void TestEditOps::brushStyleAdjustsColours_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("to");
    QTest::addColumn<QColor>("newColor");
    QTest::addColumn<QColor>("newBkColor");
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    const QColor red(Qt::red);
    // The comparison uses rgb(), which leaves out the alpha value, so for this colour only the
    // red, green and blue parts are checked.
    const QColor none = Ve::COLOR_TRANSPARENT;
    QTest::newRow("white fill to hatch") << int(VeBrush::ColorBrush) << white << int(VeBrush::PatternBrush) << black
                                         << none;
    QTest::newRow("white fill to gradient") << int(VeBrush::ColorBrush) << white << int(VeBrush::GradientBrush)
                                            << black << white;
    QTest::newRow("red fill to hatch") << int(VeBrush::ColorBrush) << red << int(VeBrush::PatternBrush) << red
                                       << QColor(Qt::green);
    QTest::newRow("black hatch to fill") << int(VeBrush::PatternBrush) << black << int(VeBrush::ColorBrush) << white
                                         << QColor(Qt::green);
    QTest::newRow("black gradient to hatch") << int(VeBrush::GradientBrush) << black << int(VeBrush::PatternBrush)
                                             << black << none;
    // An item without fill keeps no background colour to compare.
    QTest::newRow("none to fill") << int(VeBrush::NoBrush) << red << int(VeBrush::ColorBrush) << white << QColor();
}

void TestEditOps::brushStyleAdjustsColours()
{
    QFETCH(int, from);
    QFETCH(QColor, color);
    QFETCH(int, to);
    QFETCH(QColor, newColor);
    QFETCH(QColor, newBkColor);
    EditDrawing d;
    auto *rect = placeRect(d, QRectF(100, 100, 40, 20));
    VeBrush brush(color);
    brush.setStyle(static_cast<VeBrush::BrushStyle>(from));
    brush.setBkColor(Qt::green);
    rect->setBrush(brush);
    select(d, {rect});
    d.view->setCurBrushStyle(static_cast<VeBrush::BrushStyle>(to));
    QCOMPARE(int(rect->brush().style()), to);
    QCOMPARE(rect->brush().color().rgb(), newColor.rgb());
    // An invalid colour in the table means that the row makes no statement about the background.
    if (newBkColor.isValid())
        QCOMPARE(rect->brush().bkColor().rgb(), newBkColor.rgb());
    QCOMPARE(undoText(d), QStringLiteral("Flächentyp ändern"));
    QCOMPARE(int(d.view->styleState()), int(Ve::StyleBrush));
}

void TestEditOps::sameBrushStyleDoesNothing()
{
    EditDrawing d;
    auto *rect = placeRect(d, QRectF(100, 100, 40, 20));
    rect->setBrush(VeBrush(QColor(Qt::white)));
    select(d, {rect});
    // A real change of brush style switches to the brush tab, see brushStyleAdjustsColours().
    // Starting from the pen tab makes visible that choosing the present style does not even do
    // that.
    d.view->m_StyleState = Ve::StylePen;
    d.view->setCurBrushStyle(VeBrush::ColorBrush);
    QCOMPARE(d.steps(), 0);
    QCOMPARE(int(d.view->styleState()), int(Ve::StylePen));
}

void TestEditOps::boldKeepsMixedSizes()
{
    EditDrawing d;
    VeFont font;
    font.setDefaults();
    auto *text = d.place(new VeItemText(QStringLiteral("Pumpe Ventil"), &font), QPointF(50, 50));
    text->initPage();
    // The second word in another size.
    QTextCursor cursor(text->document());
    // "Pumpe" and the blank take positions 0 to 5, so 6 is the start of "Ventil". From there the
    // selection runs to the end of the text.
    cursor.setPosition(6);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    QTextCharFormat big;
    big.setProperty(QTextFormat::FontPixelSize, 30);
    // Merging touches only the pixel size; the other properties of the second word stay as they
    // are.
    cursor.mergeCharFormat(big);
    // QTextCursor::charFormat() gives the format of the character before the cursor. Positions 3
    // and 9 lie well inside the first and second word, so the boundary between the words does not
    // matter.
    const auto pixelSizeAt = [text](int position) {
        QTextCursor c(text->document());
        c.setPosition(position);
        return c.charFormat().intProperty(QTextFormat::FontPixelSize);
    };
    const int small = pixelSizeAt(3);
    // If the default size were 30 as well, the test could not tell the two words apart and would
    // prove nothing.
    QVERIFY(small != 30);
    QCOMPARE(pixelSizeAt(9), 30);

    select(d, {text});
    const float currentSize = d.view->curFont().pixelSize();
    d.view->setCurFontBold(true);
    // bold() yields a char, and QCOMPARE wants both sides to have the same type, hence char(1) and
    // not true.
    QCOMPARE(text->font().bold(), char(1));
    QCOMPARE(pixelSizeAt(3), small);
    QCOMPARE(pixelSizeAt(9), 30);
    QCOMPARE(undoText(d), QStringLiteral("Schrift fett"));
    // For new texts only the weight changed as well.
    QCOMPARE(d.view->curFont().bold(), char(1));
    QCOMPARE(d.view->curFont().pixelSize(), currentSize);
    QCOMPARE(int(d.view->styleState()), int(Ve::StyleFont));
}

// The title depends on the value set and not just on the setter: bold has a title for switching
// off, and an alignment that combines left and right gets the general title instead of one for a
// single direction.
void TestEditOps::fontTitles_data()
{
    QTest::addColumn<ViewCommand>("setter");
    QTest::addColumn<QString>("title");
    QTest::newRow("not bold") << ViewCommand([](VeViewEdit *v) { v->setCurFontBold(false); })
                              << QStringLiteral("Schrift nicht fett");
    QTest::newRow("italic") << ViewCommand([](VeViewEdit *v) { v->setCurFontItalic(true); })
                            << QStringLiteral("Schrift kursiv");
    QTest::newRow("justified") << ViewCommand([](VeViewEdit *v) { v->setCurFontHAlign(Qt::AlignJustify); })
                               << QStringLiteral("Text block");
    QTest::newRow("left and right")
        << ViewCommand([](VeViewEdit *v) { v->setCurFontHAlign(Qt::AlignLeft | Qt::AlignRight); })
        << QStringLiteral("Textausrichtung");
    QTest::newRow("superscript")
        << ViewCommand([](VeViewEdit *v) { v->setCurFontVerticalAlign(QTextCharFormat::AlignSuperScript); })
        << QStringLiteral("Text hochstellen");
}

void TestEditOps::fontTitles()
{
    QFETCH(ViewCommand, setter);
    QFETCH(QString, title);
    EditDrawing d;
    auto *text = d.place(new VeItemText(QStringLiteral("Tank"), nullptr), QPointF(50, 50));
    text->initPage();
    select(d, {text});
    setter(d.view.get());
    QCOMPARE(undoText(d), title);
}

// ---- nodes ----

void TestEditOps::joinTwoPathsRefuseThree()
{
    EditDrawing d;
    auto *a = placePath(d, {QPointF(0, 0), QPointF(40, 0)}, QPointF(100, 100));
    auto *b = placePath(d, {QPointF(0, 0), QPointF(40, 0)}, QPointF(200, 100));
    auto *c = placePath(d, {QPointF(0, 0), QPointF(40, 0)}, QPointF(300, 100));
    // The values fix the stacking with a at the back. This decides which path survives the join:
    // the one further back.
    a->setLayerZValue(0);
    b->setLayerZValue(1);
    c->setLayerZValue(2);
    // Deselecting an item forgets its selected nodes: items first, then nodes.
    select(d, {a, b, c});
    // Each of the three paths offers one end node. Joining needs exactly two, so the call must
    // leave the paths and the undo list untouched.
    selectNodes(a, {1});
    selectNodes(b, {0});
    selectNodes(c, {0});
    d.view->nodeJoin();
    QCOMPARE(d.steps(), 0);
    QCOMPARE(stacking(d).size(), 3);

    // The id is noted beforehand because b is removed by the join and its pointer must not be used
    // afterwards. Both checks below look the item up by id for that reason.
    const int idB = b->id();
    select(d, {a, b});
    // Selecting anew has dropped the marks set above, so the two end nodes are marked again.
    selectNodes(a, {1});
    selectNodes(b, {0});
    d.view->nodeJoin();
    QCOMPARE(d.steps(), 1);
    QCOMPARE(undoText(d), QStringLiteral("Endknoten verbinden"));
    // The front path hangs on the back one, and is gone itself.
    QVERIFY(!VeItem::sm_Items.contains(idB));
    // Without a line the two end nodes become one.
    QCOMPARE(a->nodeCount(), 3);
    // Two nodes each, less the one shared, make three. The last is the far end of the front path,
    // at 200 + 40.
    QCOMPARE(a->nodePos(2), QPointF(240, 100));
    QVERIFY(d.document->undoCommand());
    QVERIFY(VeItem::sm_Items.contains(idB));
    QCOMPARE(a->nodeCount(), 2);
}

// Commands that lack what they work on must return without an undo step: merging with one path and
// no marked node, then deleting nodes on an item that is not a path.
void TestEditOps::mergeNeedsSecondItem()
{
    EditDrawing d;
    auto *a = placePath(d, {QPointF(0, 0), QPointF(20, 0), QPointF(20, 20)}, QPointF(100, 100));
    select(d, {a});
    d.view->nodeMerge();
    // A rectangle has no node editing.
    select(d, {placeRect(d, QRectF(100, 100, 40, 20))});
    d.view->nodeDelete();
    QCOMPARE(d.steps(), 0);
}

// ---- groups and stacking ----

void TestEditOps::groupAndUngroup()
{
    EditDrawing d;
    auto *a = placeRect(d, QRectF(100, 100, 40, 20));
    auto *b = placeRect(d, QRectF(200, 150, 40, 20));
    auto *c = placeRect(d, QRectF(300, 150, 40, 20));
    a->setLayerZValue(0);
    b->setLayerZValue(1);
    c->setLayerZValue(2);
    select(d, {a, b});
    d.view->groupCreate();
    QCOMPARE(d.steps(), 1);
    QCOMPARE(undoText(d), QStringLiteral("Gruppe erzeugen"));
    QVERIFY(d.page->isModified());
    auto *group = dynamic_cast<VeItemGroup *>(a->parentGroup());
    QVERIFY(group);
    QCOMPARE(b->parentGroup(), group);
    // The new group takes the place of its members in the selection, so that a following command
    // acts on the group.
    QCOMPARE(d.view->m_Selection, QList<VeItem *>{group});

    // Ungrouping passes over what is no group.
    select(d, {group, c});
    // The selection mixes a group with a plain rectangle. The rectangle stays as it is, and
    // dissolving the group is one step.
    d.view->groupDestroy();
    QCOMPARE(d.steps(), 2);
    QCOMPARE(undoText(d), QStringLiteral("Gruppen auflösen"));
    QVERIFY(!a->parentGroup() && !b->parentGroup());
    QVERIFY(!c->parentGroup());
    // The two members are back at the top level beside c, and the group itself no longer counts
    // there.
    QCOMPARE(stacking(d).size(), 3);
}

// One plain item may be wrapped in a group of its own, but a group that is selected alone is not
// wrapped once more. Otherwise repeating the command would nest groups without end.
void TestEditOps::groupingOneItem()
{
    EditDrawing d;
    auto *a = placeRect(d, QRectF(100, 100, 40, 20));
    select(d, {a});
    d.view->groupCreate();
    auto *group = a->parentGroup();
    QVERIFY(group);
    QCOMPARE(group->childItems().size(), 1);
    QCOMPARE(d.steps(), 1);
    // A single group is left as it is.
    select(d, {group});
    d.view->groupCreate();
    QCOMPARE(d.steps(), 1);
    QCOMPARE(a->parentGroup(), group);
}

void TestEditOps::openGroupArrangesMembers()
{
    EditDrawing d;
    QList<VeItem *> members;
    for (int i = 0; i < 3; ++i) {
        members << placeRect(d, QRectF(100 + 50 * i, 100, 40, 20));
        members.last()->setLayerZValue(i);
    }
    auto *outside = placeRect(d, QRectF(100, 300, 40, 20));
    // Lies above the group, so that a member leaving the group's own stacking when sent to the
    // front would show in the comparison of Z values.
    outside->setLayerZValue(10);
    select(d, members);
    d.view->groupCreate();
    auto *group = dynamic_cast<VeItemGroup *>(members.first()->parentGroup());
    QVERIFY(group);
    // Opening a group is a state of the view and no change to the drawing, so the count taken here
    // must still hold after groupOpen().
    const int steps = d.steps();
    d.view->groupOpen(group);
    QCOMPARE(d.view->m_CurGroup, group);
    QCOMPARE(d.steps(), steps);
    QSignalSpy changed(d.view.get(), &VeViewEdit::selectionChanged);
    // Opening the group that is open already must not announce a new selection, and a null group
    // is ignored rather than closing the open one.
    d.view->groupOpen(group);
    QCOMPARE(changed.count(), 0);
    d.view->groupOpen(nullptr);
    QCOMPARE(d.view->m_CurGroup, group);

    select(d, {members.first()});
    const double outsideZ = outside->zValue();
    const double groupZ = group->zValue();
    d.view->arrangeToFront();
    // The cast selects QGraphicsItem's own childItems(), which lists the children in stacking
    // order from the bottom up. The first member has moved behind the other two in the list, that
    // is, to the top within the group.
    const QList<QGraphicsItem *> children = static_cast<QGraphicsItem *>(group)->childItems();
    QCOMPARE(children,
             (QList<QGraphicsItem *>{members.at(1), members.at(2), members.at(0)}));
    QCOMPARE(outside->zValue(), outsideZ);
    QCOMPARE(group->zValue(), groupZ);
    QCOMPARE(d.steps(), steps + 1);
}

// Selected and expected items are given as indices into the initial stacking, from the bottom up.
// An empty title means that the command finds nothing to do and must leave no undo step.
void TestEditOps::arrange_data()
{
    QTest::addColumn<ViewCommand>("command");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QString>("title");
    const auto toFront = ViewCommand([](VeViewEdit *v) { v->arrangeToFront(); });
    const auto toBack = ViewCommand([](VeViewEdit *v) { v->arrangeToBack(); });
    const auto forward = ViewCommand([](VeViewEdit *v) { v->arrangeForward(); });
    const auto backward = ViewCommand([](VeViewEdit *v) { v->arrangeBackward(); });
    const auto reverse = ViewCommand([](VeViewEdit *v) { v->arrangeReverse(); });
    // Items sent to the front or back keep their order among themselves: 0 and 2 end up on top as
    // 0, 2.
    QTest::newRow("to front") << toFront << QList<int>{0, 2} << QList<int>{1, 3, 0, 2}
                              << QStringLiteral("Nach vorne setzen");
    QTest::newRow("to back") << toBack << QList<int>{1, 3} << QList<int>{1, 3, 0, 2}
                             << QStringLiteral("Nach hinten setzen");
    // Each selected item passes its next unselected neighbour: 0 goes over 1, and 2 goes over 3.
    QTest::newRow("forward, separated") << forward << QList<int>{0, 2} << QList<int>{1, 0, 3, 2}
                                        << QStringLiteral("Eins nach vorne setzen");
    // The selected items already fill the top, so they must not pass each other.
    QTest::newRow("forward at the top") << forward << QList<int>{2, 3} << QList<int>{0, 1, 2, 3} << QString();
    // Neighbouring selected items move as one run: 2 and 3 both pass below 1 and stay in order.
    QTest::newRow("backward, run") << backward << QList<int>{2, 3} << QList<int>{0, 2, 3, 1}
                                   << QStringLiteral("Eins nach hinten setzen");
    QTest::newRow("backward at the bottom") << backward << QList<int>{0} << QList<int>{0, 1, 2, 3} << QString();
    // The selected items exchange the places they hold, 0, 1 and 3, while the unselected item 2
    // keeps its own.
    QTest::newRow("reverse") << reverse << QList<int>{0, 1, 3} << QList<int>{3, 1, 2, 0}
                             << QStringLiteral("Zeichenreihenfolge umkehren");
    QTest::newRow("reverse one") << reverse << QList<int>{2} << QList<int>{0, 1, 2, 3} << QString();
}

void TestEditOps::arrange()
{
    QFETCH(ViewCommand, command);
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, order);
    QFETCH(QString, title);
    EditDrawing d;
    QList<VeItem *> items;
    for (int i = 0; i < 4; ++i) {
        items << placeRect(d, QRectF(100 + 10 * i, 100, 40, 20));
        // Gives item i the stacking place i, so that the table's indices can be read as places.
        items.last()->setLayerZValue(i);
    }
    QList<VeItem *> selection;
    for (int i : selected)
        selection << items.at(i);
    select(d, selection);
    command(d.view.get());
    QList<VeItem *> expected;
    for (int i : order)
        expected << items.at(i);
    QCOMPARE(stacking(d), expected);
    QCOMPARE(d.steps(), title.isEmpty() ? 0 : 1);
    if (title.isEmpty())
        return;
    QCOMPARE(undoText(d), title);
    QVERIFY(d.document->undoCommand());
    QCOMPARE(stacking(d), items);
}

void TestEditOps::arrangeStaysInLayer()
{
    EditDrawing d;
    // Two layers are added to the one the page starts with, which makes the indices 0 to 2 valid
    // for setLayer() below.
    d.page->layers()->add(0);
    d.page->layers()->add(0);
    QList<VeItem *> items;
    for (int i = 0; i < 6; ++i) {
        items << placeRect(d, QRectF(100 + 10 * i, 100, 40, 20));
        // Integer division puts items 0 and 1 into layer 0, 2 and 3 into layer 1, and 4 and 5 into
        // layer 2.
        items.last()->setLayer(i / 2);
        items.last()->setLayerZValue(i);
    }
    // Layers 0, 1 and 2 hold two items each; the first of layer 1 goes to the front.
    QCOMPARE(stacking(d), items);
    select(d, {items.at(2)});
    d.view->arrangeToFront();
    // Item 2 passes item 3, its only companion in layer 1, but stays below items 4 and 5 of the
    // layer above. The same limit holds downwards when it is sent to the back again.
    QCOMPARE(stacking(d), (QList<VeItem *>{items.at(0), items.at(1), items.at(3), items.at(2), items.at(4),
                                           items.at(5)}));
    QCOMPARE(items.at(2)->layerIndex(), 1);
    d.view->arrangeToBack();
    QCOMPARE(stacking(d), items);
    QCOMPARE(d.steps(), 2);
}

void TestEditOps::multiLayerSelectionRefused()
{
    EditDrawing d;
    d.page->layers()->add(0);
    auto *a = placeRect(d, QRectF(100, 100, 40, 20));
    auto *b = placeRect(d, QRectF(150, 100, 40, 20));
    b->setLayer(1);
    select(d, {a, b});
    // The counter is noted to show that a refused command does not even use up a command number.
    const int sequence = VeCommand::sm_CmdId;
    // The responder is set up before the commands that raise message boxes, and it records title,
    // icon and text of each box.
    MessageBoxResponder responder;
    d.view->arrangeToFront();
    d.view->arrangeReverse();
    // Each of the two refused commands reports on its own.
    QCOMPARE(responder.boxes().size(), 2);
    QCOMPARE(responder.boxes().first().title, QStringLiteral("VE-LIN"));
    QCOMPARE(responder.boxes().first().icon, QMessageBox::Critical);
    QCOMPARE(responder.boxes().first().text,
             QStringLiteral("Befehl kann nicht ausgeführt werden, weil sich die ausgewählten Elemente in "
                            "unterschiedlichen Ebenen befinden!"));
    QCOMPARE(d.steps(), 0);
    QCOMPARE(VeCommand::sm_CmdId, sequence);
    QVERIFY(!d.page->isModified());

    // One item never spans layers.
    select(d, {b});
    d.view->arrangeToBack();
    QCOMPARE(responder.boxes().size(), 2);
}

// ---- alignment ----

void TestEditOps::alignToGuideLine_data()
{
    QTest::addColumn<ViewCommand>("command");
    QTest::addColumn<QPointF>("linePos");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPointF>("move");
    QTest::addColumn<QString>("title");
    // Right and bottom edges are at 30 and the centre is at (20, 20); the shifts below follow from
    // these numbers.
    const QRectF r(10, 10, 20, 20);
    // The line through (0, 0) at 45 degrees has x = -30 at the height of the bottom edge, y = 30.
    // The right edge goes from 30 to -30, a shift of -60, and the whole rectangle is then left of
    // the line.
    QTest::newRow("left of an oblique line")
        << ViewCommand([](VeViewEdit *v) { v->alignLeftGuideLine(); }) << QPointF(0, 0) << 45.0 << r
        << QPointF(-60, 0) << QStringLiteral("Links an Hilfslinie ausrichten");
    QTest::newRow("left of a vertical line") << ViewCommand([](VeViewEdit *v) { v->alignLeftGuideLine(); })
                                             << QPointF(100, 0) << 0.0 << r << QPointF(70, 0) << QString();
    // A horizontal line never crosses the horizontal test line, so the x of the guide line's
    // position is taken instead: 100 - 30 = 70.
    QTest::newRow("left of a parallel line") << ViewCommand([](VeViewEdit *v) { v->alignLeftGuideLine(); })
                                             << QPointF(100, 300) << 90.0 << r << QPointF(70, 0) << QString();
    // Here the left edge meets the line: 100 - 10 = 90. Centring takes the middle instead: 100 -
    // 20 = 80.
    QTest::newRow("right of a vertical line") << ViewCommand([](VeViewEdit *v) { v->alignRightGuideLine(); })
                                              << QPointF(100, 0) << 0.0 << r << QPointF(90, 0) << QString();
    QTest::newRow("centred on a vertical line")
        << ViewCommand([](VeViewEdit *v) { v->alignHCenterGuideLine(); }) << QPointF(100, 0) << 180.0 << r
        << QPointF(80, 0) << QString();
    // The bottom edge goes from 30 to 50. For the alignment below the line it is the top edge,
    // from 10 to 50.
    QTest::newRow("above a horizontal line") << ViewCommand([](VeViewEdit *v) { v->alignTopGuideLine(); })
                                             << QPointF(0, 50) << 90.0 << r << QPointF(0, 20)
                                             << QStringLiteral("Oben an Hilfslinie ausrichten");
    QTest::newRow("below a horizontal line") << ViewCommand([](VeViewEdit *v) { v->alignBottomGuideLine(); })
                                             << QPointF(0, 50) << 270.0 << r << QPointF(0, 40) << QString();
    // The test line lies at the truncated bottom edge, 30 rather than 30.5.
    QTest::newRow("truncated test line") << ViewCommand([](VeViewEdit *v) { v->alignLeftGuideLine(); })
                                         << QPointF(0, 0) << 45.0 << QRectF(10, 10.5, 20, 20) << QPointF(-60, 0)
                                         << QString();
}

void TestEditOps::alignToGuideLine()
{
    QFETCH(ViewCommand, command);
    QFETCH(QPointF, linePos);
    QFETCH(double, angle);
    QFETCH(QRectF, rect);
    QFETCH(QPointF, move);
    QFETCH(QString, title);
    EditDrawing d;
    auto *item = placeRect(d, rect);
    // Makes sure that the frame has no outline around it, since half a pen width would falsify the
    // shifts.
    QCOMPARE(item->sceneShapeRect(false), rect);
    // The command needs both a selected item and a selected guide line. It is called with neither,
    // then with the item only, and may act at the third call alone.
    command(d.view.get());
    QCOMPARE(d.steps(), 0); // nothing selected
    select(d, {item});
    command(d.view.get());
    QCOMPARE(d.steps(), 0); // no guide line selected
    selectGuideLine(d, linePos, angle);
    command(d.view.get());
    QCOMPARE(item->sceneShapeRect(false), rect.translated(move));
    QCOMPARE(d.steps(), 1);
    if (!title.isEmpty())
        QCOMPARE(undoText(d), title);
}

void TestEditOps::alignMutually()
{
    EditDrawing d;
    auto *a = placeRect(d, QRectF(100, 100, 40, 20));
    auto *b = placeRect(d, QRectF(200, 150, 100, 20));
    select(d, {a});
    // A single item has nothing to be aligned with, so no step is made.
    d.view->alignLeft();
    QCOMPARE(d.steps(), 0);
    select(d, {a, b});
    d.view->alignHCenter();
    // The union runs from x = 100 to 300, so its middle is 200. Widths of 40 and 100 then start at
    // 180 and 150, and the y values stay.
    QCOMPARE(a->sceneShapeRect(false), QRectF(180, 100, 40, 20));
    QCOMPARE(b->sceneShapeRect(false), QRectF(150, 150, 100, 20));
    QCOMPARE(undoText(d), QStringLiteral("Horizontal zentriert ausrichten"));
    d.view->alignBottom();
    // The lowest bottom edge is that of b, 150 + 20 = 170. The first item therefore moves to y =
    // 150, and the undo takes back this move but not the centring.
    QCOMPARE(a->sceneShapeRect(false), QRectF(180, 150, 40, 20));
    QCOMPARE(d.steps(), 2);
    QVERIFY(d.document->undoCommand());
    QCOMPARE(a->sceneShapeRect(false), QRectF(180, 100, 40, 20));
}

// ---- size and position ----

void TestEditOps::sizeDoubleAboutReferencePoint()
{
    EditDrawing d;
    auto *item = placeRect(d, QRectF(0, 0, 10, 20));
    select(d, {item});
    d.view->setOriginState(Ve::OriginCenter);
    QCOMPARE(d.view->m_Origin, QPointF(5, 10));
    d.view->sizeDouble();
    // Doubling about (5, 10) moves the corner from (0, 0) to (-5, -10). The reference point itself
    // must not wander, either in the item or in the view.
    QCOMPARE(item->sceneShapeRect(false), QRectF(-5, -10, 20, 40));
    QCOMPARE(undoText(d), QStringLiteral("Auf das Doppelte vergrößern"));
    QCOMPARE(d.view->m_Origin, QPointF(5, 10));
    QVERIFY(d.document->undoCommand());
    QCOMPARE(item->sceneShapeRect(false), QRectF(0, 0, 10, 20));
}

void TestEditOps::sizeDownTitleAndScale()
{
    EditDrawing d;
    auto *a = placeRect(d, QRectF(0, 0, 40, 40));
    auto *b = placeRect(d, QRectF(60, 0, 40, 40));
    select(d, {a, b});
    // Several items scale about the centre of their union, (50, 20).
    d.view->sizeDown(4);
    QCOMPARE(undoText(d), QStringLiteral("Um Faktor 4 verkleinern"));
    // Each corner keeps a quarter of its distance to the centre: 50 - 50 / 4 = 37.5 and 20 - 20 /
    // 4 = 15 for the first item, 50 + 10 / 4 = 52.5 for the second. The sides shrink from 40 to
    // 10.
    QCOMPARE(a->sceneShapeRect(false), QRectF(37.5, 15, 10, 10));
    QCOMPARE(b->sceneShapeRect(false), QRectF(52.5, 15, 10, 10));
    QCOMPARE(d.steps(), 1);
}

// Entries that would give no usable geometry, or no change as with factor 1, are refused. The
// positions lie just outside the limit of 2000; the exact limit is accepted, as positionEntry()
// shows.
void TestEditOps::refusedSizes_data()
{
    QTest::addColumn<ViewCommand>("command");
    QTest::newRow("reduce by 0") << ViewCommand([](VeViewEdit *v) { v->sizeDown(0); });
    QTest::newRow("reduce by -2") << ViewCommand([](VeViewEdit *v) { v->sizeDown(-2); });
    QTest::newRow("enlarge by 1") << ViewCommand([](VeViewEdit *v) { v->sizeUp(1); });
    QTest::newRow("factor 0") << ViewCommand([](VeViewEdit *v) { v->sizeFactor(0, QStringLiteral("x")); });
    QTest::newRow("factor not a number") << ViewCommand(
        [](VeViewEdit *v) { v->sizeFactor(std::numeric_limits<double>::quiet_NaN(), QStringLiteral("x")); });
    QTest::newRow("endless factor") << ViewCommand(
        [](VeViewEdit *v) { v->sizeFactor(std::numeric_limits<double>::infinity(), QStringLiteral("x")); });
    QTest::newRow("width below the least") << ViewCommand([](VeViewEdit *v) { v->sizeSetWidth(0.0005); });
    QTest::newRow("height not a number")
        << ViewCommand([](VeViewEdit *v) { v->sizeSetHeight(std::numeric_limits<double>::quiet_NaN()); });
    QTest::newRow("x beyond the limit") << ViewCommand([](VeViewEdit *v) { v->sizeSetXPos(2000.5); });
    QTest::newRow("y below the limit") << ViewCommand([](VeViewEdit *v) { v->sizeSetYPos(-2000.5); });
    QTest::newRow("x not a number")
        << ViewCommand([](VeViewEdit *v) { v->sizeSetXPos(std::numeric_limits<double>::quiet_NaN()); });
}

void TestEditOps::refusedSizes()
{
    QFETCH(ViewCommand, command);
    EditDrawing d;
    auto *item = placeRect(d, QRectF(100, 100, 40, 20));
    select(d, {item});
    command(d.view.get());
    QCOMPARE(item->sceneShapeRect(false), QRectF(100, 100, 40, 20));
    // The item's transform must still be the identity, so a refused factor leaves no trace there,
    // even one that would not show in the shape.
    QCOMPARE(item->transform(), QTransform());
    QCOMPARE(d.steps(), 0);
    QVERIFY(!d.page->isModified());
}

void TestEditOps::positionEntry_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("sceneX");
    // At 4 scene units to the millimetre 10 mm become 40 and the limit of 2000 mm becomes 8000; -3
    // cm are -30 mm and so -120.
    QTest::newRow("mm") << int(Ve::UnitMM) << 10.0 << 40.0;
    QTest::newRow("at the limit") << int(Ve::UnitMM) << 2000.0 << 8000.0;
    QTest::newRow("cm") << int(Ve::UnitCM) << -3.0 << -120.0;
}

void TestEditOps::positionEntry()
{
    QFETCH(int, unit);
    QFETCH(double, x);
    QFETCH(double, sceneX);
    EditDrawing d;
    d.page->m_Props.unit = unit;
    auto *item = placeRect(d, QRectF(100, 100, 40, 20));
    select(d, {item});
    d.view->sizeSetXPos(x);
    // The entry sets the reference point, here the rectangle's top-left corner. The y of 100 is
    // left alone, and the view's point follows the item.
    QCOMPARE(item->sceneOrigin(), QPointF(sceneX, 100));
    QCOMPARE(d.view->m_Origin, QPointF(sceneX, 100));
    QCOMPARE(undoText(d), QStringLiteral("X-Position ändern"));
    QVERIFY(d.page->isModified());
}

void TestEditOps::widthOfTurnedItem()
{
    EditDrawing d;
    auto *item = placeRect(d, QRectF(0, 0, 40, 20));
    // Turned by 30 degrees, so that the item's own width and the width of its bounding box on the
    // page differ.
    item->setTransform(QTransform().rotate(30));
    select(d, {item});
    // The width is measured along the item's own side: 40 units are 10 mm. The upright bounding
    // box would be wider, about 44.6 units.
    QCOMPARE(d.view->selectionWidth(), 10.0); // mm
    d.view->sizeSetWidth(50);
    QCOMPARE(d.view->selectionWidth(), 50.0);
    // Setting the width stretches the item along its own axis, so the height of 20 units, 5 mm,
    // and the rotation are kept.
    QCOMPARE(d.view->selectionHeight(), 5.0);
    QCOMPARE(item->sceneRotation(true), 30.0);
    QCOMPARE(undoText(d), QStringLiteral("Breite ändern"));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output is
// included here, after the class definition that it refers to.
QTEST_MAIN(TestEditOps)
#include "tst_editops.moc"
