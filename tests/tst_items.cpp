#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "app/VeSettingsVariables.h"
#include "items/VeItemGroup.h"
#include "items/commands/LayerCommand.h"
#include "items/commands/PenCommand.h"
#include "items/commands/PosCommand.h"
#include "items/commands/TransformCommand.h"
#include "items/commands/VeItemPropertiesCommand.h"
#include "items/commands/ZOrderCommand.h"
#include "model/VeDocument.h"
#include "model/VeUndoStack.h"
#include "views/VeView.h"
#include "views/VeViewEdit.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"

#include <QImage>
#include <QPainter>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// hintedPath_data() has a column of this type, and QTest::addColumn and QFETCH work only with
// types the meta-type system knows.
Q_DECLARE_METATYPE(QPainterPath)

using ModelFixtures::Drawing;
using ModelFixtures::EditDrawing;
using ModelFixtures::TestItem;
using ModelFixtures::TestItemCreateCommand;

namespace {

// The tolerance holds for each coordinate by itself, not for the distance; it absorbs the rounding
// that rotations bring.
bool near(const QPointF &a, const QPointF &b, double tolerance = 1e-6)
{
    return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance;
}

// A group stand-in that counts its shape updates.
class TestGroup : public VeItemGroup
{
public:
    TestGroup() : VeItemGroup(0) { m_Kind = TypeGroup; }

    // Follows the members, so the group needs no size of its own.
    QRectF boundingRect() const override { return childrenBoundingRect(); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
    VeItem *clone(VeItemGroup *) const override { return nullptr; }
    QString typeName() const override { return QStringLiteral("group"); }
    QString typeInfo() const override { return QStringLiteral("Gruppe"); }
    bool isValid() const override { return true; }
    void deleteCommand() override {}
    void createCommand() override {}
    QRectF transformRect() const override { return childrenBoundingRect(); }
    // Counts instead of computing a shape, so deleteMemberOfGroup() can see that the member's
    // removal and its return each reach the group once.
    void updateShape() override { ++m_ShapeUpdates; }

    int m_ShapeUpdates = 0;
};

// A test item with free nodes, given in scene coordinates.
class NodeItem : public TestItem
{
public:
    // An index out of range gives the point (0, 0) here, while the setters below need an index
    // from 0 to nodeCount() - 1.
    QPointF nodePos(int index) const override { return m_Nodes.value(index); }
    void setNodeXPos(int index, double x) override { m_Nodes[index].setX(x); }
    void setNodeYPos(int index, double y) override { m_Nodes[index].setY(y); }
    int nodeCount() const override { return m_Nodes.size(); }

    QPolygonF m_Nodes;
};

// A view whose flag word a test sets.
class FlagView : public VeView
{
public:
    FlagView() : VeView(nullptr) {}
    // Replaces the whole word, so flags set before are lost.
    void setFlags(int flags) { m_Flags = flags; }
};

// Renders the page's scene 1:1 from the scene origin.
QImage renderPage(VePage *page, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    page->scene()->render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    return image;
}

// The outline of an item in the scene, corner by corner.
QPolygonF outline(const VeItem *item)
{
    // Corner 0 is the item's own top left and corner 2 its bottom right, also when the item is
    // rotated; the tests index the result that way.
    return item->sceneTransformRect();
}

// Compares in order, so the same shape starting at another corner counts as different. This
// catches an item that was turned or flipped onto its own outline.
bool sameOutline(const QPolygonF &a, const QPolygonF &b)
{
    // Must come before the loop, which reads both polygons with the indexes of the first.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!near(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

// Gives four points. Building a QPolygonF straight from the rectangle would add the first corner
// again as a fifth.
QPolygonF quad(const QRectF &r)
{
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

} // namespace

class TestItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // interface defaults
    void baseKindHasNoNodes();

    // moving and snapshots
    void moveWithoutSnapshotAddsUp();
    void moveGestureCountsFromStart();
    void repeatedMovesMergeIntoOneStep();

    // origin
    void originToCentreAndBack();
    void snapOriginFarOff_data();
    void snapOriginFarOff();
    void originPointsOfRotatedItem();

    // transforms
    void scaleAboutCorner();
    void degenerateTransformRefused_data();
    void degenerateTransformRefused();
    void rotateItem();
    void resetKeepsCentre();
    void setItemTransform();
    void sceneScales();

    // commands
    void penCommandsMergeInOneSequence();
    void commandsOfDeletedItemDoNothing();
    void layerCommandUndo();
    void zOrderCommandKeepsLayer();
    void propertiesCommand();
    void createCommandRebuildsItem();
    void deleteCommandUndoOnPage();
    void deleteMemberOfGroup();

    // through the edit view
    void editMoveGesture();
    void editFactoriesSkipUnchanged();
    void editCreateRebuildsSelection();
    void editInvalidNewItemLeavesNoTrace();
    void editSnapOriginRecords();
    void editConvertWithoutPathKind();
    void editConvertKeepsLayerAndZ();
    void editPaintDimsOutsideGroupAndGrey();
    void editNodeDeltas();

    // painting and scene queries
    void hintedPath_data();
    void hintedPath();
    void paintSelectedOnly();
    void paintSkipsNonPrintableLayer();
    void libraryDescription();
    void containsDuringSnapQuery();
    void sceneShapeRectExact();
    void thinItemBoundingRect();
};

void TestItems::initTestCase()
{
    TestEnvironment::init();
}

void TestItems::cleanup()
{
    // Both pointers are static. A view left registered would change how items of the next test
    // paint and answer queries, so each setView() in a test needs its clearView().
    QCOMPARE(VeItem::sm_View, nullptr);
    QCOMPARE(VeItem::sm_ViewEdit, nullptr);
}

void TestItems::init()
{
    // Undoes the change that originPointsOfRotatedItem() leaves behind.
    Ve::transformStates = 25;
    VeItem::sm_DrawSelectedOnly = false;
    // Commands of one action number can merge into one undo step, so each test starts with a new
    // number. Tests raise it themselves where a new user action begins.
    ++VeCommand::sm_CmdId;
}

void TestItems::baseKindHasNoNodes()
{
    // The item is on no page and in no scene, so the defaults must also work without them.
    TestItem item;
    QCOMPARE(item.nodeCount(), 0);
    QVERIFY(!item.deleteNodes());
    QVERIFY(!item.insertNodes());
    QVERIFY(!item.joinNodes(true));
    QVERIFY(!item.breakAtNodes(false));
    QVERIFY(!item.curveSmooth());
    QVERIFY(!item.convertToPath());
    QVERIFY(!item.newDone());
    // VALUE_UNDEF means that the item has no such value, which differs from a width or distance of
    // 0.
    QCOMPARE(item.rectWidth(), Ve::VALUE_UNDEF);
    QCOMPARE(item.nodeDeltaX(), Ve::VALUE_UNDEF);
    QCOMPARE(item.selectionPoint(), QPointF(0, 0));
}

void TestItems::moveWithoutSnapshotAddsUp()
{
    Drawing d;
    TestItem *item = d.add();
    // Without transformInit() there is no snapshot, and each call starts from where the item is
    // now: x goes 100, 105, 110 and y ends at 102.
    item->moveItem(QPointF(5, 0), false);
    item->moveItem(QPointF(5, 2), false);
    QCOMPARE(item->pos(), QPointF(110, 102));
}

void TestItems::moveGestureCountsFromStart()
{
    Drawing d;
    TestItem *item = d.add();
    // With this rotation, a delta taken in item coordinates would move the item along y instead of
    // x.
    item->setTransform(QTransform().rotate(90));
    // From here each delta counts from the saved position, so the second move replaces the first:
    // 100 + 10 gives 110, not 115.
    item->transformInit();
    item->moveItem(QPointF(5, 0), false);
    item->moveItem(QPointF(10, 0), false);
    // The scene delta, whatever the item's own rotation.
    QVERIFY(near(item->pos(), QPointF(110, 100)));
    // False ends the gesture without recording it; the snapshot goes in either case.
    item->transformDone(false);
    QVERIFY(!item->itemSave());
}

void TestItems::repeatedMovesMergeIntoOneStep()
{
    Drawing d;
    TestItem *item = d.add();
    // Three arrow-key moves of one user action, each its own gesture.
    for (int i = 1; i <= 3; ++i) {
        // The command is made between transformInit() and transformDone(), while the snapshot
        // still holds the position to return to.
        item->transformInit();
        item->moveItem(QPointF(4, 1), false);
        d.push(new PosCommand(item));
        item->transformDone(false);
    }
    // Three moves by (4, 1) from (100, 100) add up, as each gesture starts where the last one
    // ended.
    QCOMPARE(item->pos(), QPointF(112, 103));
    // The three commands share one action number and one item, so they merge, and a single undo
    // goes back to the very start.
    QCOMPARE(d.steps(), 1);
    QCOMPARE(d.document->undoText(), QStringLiteral("Position ändern"));
    QVERIFY(d.document->undoCommand());
    QCOMPARE(item->pos(), QPointF(100, 100));
    QVERIFY(d.document->redoCommand());
    QCOMPARE(item->pos(), QPointF(112, 103));

    // The next action is a step of its own.
    ++VeCommand::sm_CmdId;
    item->transformInit();
    item->moveItem(QPointF(-2, 0), false);
    d.push(new PosCommand(item));
    item->transformDone(false);
    QCOMPARE(d.steps(), 2);
}

void TestItems::originToCentreAndBack()
{
    Drawing d;
    TestItem *item = d.add();
    // Rotation and uneven scaling together make a wrongly compensated origin show up in the
    // outline.
    item->setTransform(QTransform().rotate(30).scale(2, 1));
    const QPolygonF before = outline(item);
    QCOMPARE(item->originState(), Ve::OriginTopLeft);

    // Moves the item's position to the chosen point and adjusts the transform to match, so the
    // item does not move on the page. The new origin is returned in scene coordinates.
    const QPointF centre = item->setOriginState(Ve::OriginCenter);
    QVERIFY(sameOutline(outline(item), before));
    QCOMPARE(item->originState(), Ve::OriginCenter);
    QVERIFY(near(centre, item->sceneCenter()));
    QVERIFY(near(item->pos(), centre));

    const QPointF corner = item->setOriginState(Ve::OriginTopLeft);
    QVERIFY(sameOutline(outline(item), before));
    QCOMPARE(item->originState(), Ve::OriginTopLeft);
    QVERIFY(near(corner, before.at(0)));
    // Changing the origin leaves no snapshot behind, so a later move is not counted from an old
    // start.
    QVERIFY(!item->itemSave());

    // State 0 changes nothing.
    item->setOriginState(Ve::OriginFree);
    QVERIFY(near(item->pos(), corner));
}

void TestItems::snapOriginFarOff_data()
{
    QTest::addColumn<QPointF>("delta");
    QTest::addColumn<int>("state");
    // The item spans 100..140 x 100..120 with its origin at the top left.
    QTest::newRow("far right below") << QPointF(5000, 4000) << int(Ve::OriginBottomRight);
    // The delta counts from the present origin. Points far outside the item still snap to the
    // nearest of its nine points.
    QTest::newRow("far left above") << QPointF(-9000, -9000) << int(Ve::OriginTopLeft);
    // 100, 100 plus the delta is 119, 111, closest to the centre at 120, 110.
    QTest::newRow("near the centre") << QPointF(19, 11) << int(Ve::OriginCenter);
    // The target 121, 103 is about 3 units from the top middle at 120, 100, but about 7 from the
    // centre.
    QTest::newRow("below the top middle") << QPointF(21, 3) << int(Ve::OriginTopMiddle);
    // At 1000, 110 the target is level with the right middle at 140, 110, which is therefore
    // nearer than either right corner.
    QTest::newRow("far right, middle height") << QPointF(900, 10) << int(Ve::OriginRightMiddle);
}

void TestItems::snapOriginFarOff()
{
    QFETCH(QPointF, delta);
    QFETCH(int, state);
    Drawing d;
    TestItem *item = d.add();
    const QPolygonF before = outline(item);
    // The nine points are listed in the order of the origin states, which count from 1, so state s
    // is found at index s - 1.
    const QPointF points = item->originPoints(false).at(state - 1);
    const QPointF origin = item->snapOrigin(delta, false);
    QVERIFY(near(origin, points));
    QCOMPARE(int(item->originState()), state);
    QVERIFY(sameOutline(outline(item), before));
}

void TestItems::originPointsOfRotatedItem()
{
    Drawing d;
    TestItem *item = d.add(QRectF(0, 0, 40, 20), QPointF(0, 0));
    item->setTransform(QTransform().rotate(90));
    // With the transform rectangle shown the corners follow the rotation ...
    Ve::transformStates = 25;
    QPolygonF points = item->originPoints(false);
    QCOMPARE(points.size(), 9);
    QVERIFY(near(points.at(0), QPointF(0, 0)));
    // The rotation takes (x, y) to (-y, x): the top right corner (40, 0) lands on (0, 40) and the
    // centre (20, 10) on (-10, 20). The first four points go round the corners, and the centre
    // follows at index 4.
    QVERIFY(near(points.at(1), QPointF(0, 40)));
    QVERIFY(near(points.at(4), QPointF(-10, 20)));
    // ... otherwise they are those of the scene bounding rectangle.
    Ve::transformStates = 9;
    points = item->originPoints(false);
    // The rotated item covers x from -20 to 0 and y from 0 to 40. Index 0 is now the top left of
    // that upright rectangle, no longer the item's own corner.
    QVERIFY(near(points.at(0), QPointF(-20, 0)));
    QVERIFY(near(points.at(2), QPointF(0, 40)));
    QVERIFY(item->originPoints(true).isEmpty());
}

void TestItems::scaleAboutCorner()
{
    Drawing d;
    TestItem *item = d.add();
    // Drag the top-left corner outward in two steps; the bottom-right corner stays.
    const QRectF start(100, 100, 40, 20);
    item->transformInit();
    // Both calls name the start rectangle as their source and work from the snapshot, so the
    // second replaces the first. If they added up, the factor of 1.25 from 40 to 50 would multiply
    // the later factor of 2.
    QVERIFY(item->transformItem(quad(start), quad(QRectF(90, 95, 50, 25))));
    QVERIFY(item->transformItem(quad(start), quad(QRectF(60, 80, 80, 40))));
    // Where the origin goes when the gesture ends.
    QVERIFY(near(item->sceneOrigin(), QPointF(60, 80)));
    item->transformDone(false);

    const QPolygonF corners = outline(item);
    QVERIFY(near(corners.at(0), QPointF(60, 80)));
    QVERIFY(near(corners.at(2), QPointF(140, 120)));
    // From 40 x 20 to 80 x 40 is a factor of 2 in both directions.
    QVERIFY(qAbs(item->sceneHScale() - 2) < 1e-9);
    QVERIFY(qAbs(item->sceneVScale() - 2) < 1e-9);
    // The origin stays on the item's top-left point.
    QCOMPARE(item->originState(), Ve::OriginTopLeft);
    QVERIFY(near(item->pos(), QPointF(60, 80)));
}

void TestItems::degenerateTransformRefused_data()
{
    QTest::addColumn<QPolygonF>("from");
    QTest::addColumn<QPolygonF>("to");
    const QPolygonF good = quad(QRectF(100, 100, 40, 20));
    // Three corners lie within about 0.0007 of one another without being equal, so a plain test
    // for equality would let them through.
    const QPolygonF coincident({QPointF(120, 110), QPointF(120.0005, 110), QPointF(120, 110.0005), QPointF(130, 130)});
    QTest::newRow("target corners coincide") << good << coincident;
    QTest::newRow("source corners coincide") << coincident << good;
    // One point where four corners are expected.
    QTest::newRow("single point") << good << QPolygonF({QPointF(1, 1)});
    // The corners are far apart but all on one line. A mapping onto them would have no inverse.
    QTest::newRow("flat target") << good
                                 << QPolygonF({QPointF(100, 100), QPointF(140, 100), QPointF(180, 100), QPointF(220, 100)});
}

void TestItems::degenerateTransformRefused()
{
    QFETCH(QPolygonF, from);
    QFETCH(QPolygonF, to);
    Drawing d;
    TestItem *item = d.add();
    // Starting from a sheared item shows that a refusal keeps the transform as it was, instead of
    // resetting it.
    item->setTransform(QTransform().shear(0.2, 0));
    const QTransform transform = item->transform();
    const QPointF pos = item->pos();
    QVERIFY(!item->transformItem(from, to));
    QCOMPARE(item->transform(), transform);
    QCOMPARE(item->pos(), pos);
    // A refused call must not leave a gesture open.
    QVERIFY(!item->itemSave());
}

void TestItems::rotateItem()
{
    Drawing d;
    TestItem *item = d.add();
    const QRectF frame(100, 100, 40, 20);
    // The item turns about the given point, here its own centre, so the centre must stay in place.
    QVERIFY(item->rotateItem(frame, frame.center(), 90));
    QVERIFY(qAbs(item->sceneRotation(false) - 90) < 1e-9);
    QVERIFY(near(item->sceneCenter(), frame.center()));
    // A frame without extent has no corners to map, so the call is refused.
    QVERIFY(!item->rotateItem(QRectF(5, 5, 0, 0), QPointF(5, 5), 45));
}

void TestItems::resetKeepsCentre()
{
    Drawing d;
    TestItem *item = d.add();
    // An untransformed item has nothing to reset, and the result says so.
    QVERIFY(!item->resetItemTransform());
    const QRectF frame(100, 100, 40, 20);
    item->setOriginState(Ve::OriginCenter);
    QVERIFY(item->rotateItem(frame, frame.center(), 30));
    // Stretching a rotated outline along the page's x axis also shears the item, so the reset has
    // more than a rotation to remove. It moves the centre as well, which is why the centre is read
    // only afterwards.
    QVERIFY(item->transformItem(outline(item), QTransform().scale(2, 1).map(outline(item))));
    const QPointF centre = item->sceneCenter();
    QVERIFY(item->resetItemTransform());
    // The origin stays in the centre, so a shift remains: for the 40 x 20 frame it is (-20, -10),
    // which puts the frame's centre on the item's position. An identity transform would move the
    // item.
    QCOMPARE(item->transform().type(), QTransform::TxTranslate);
    QVERIFY(near(item->sceneCenter(), centre));
    QCOMPARE(item->originState(), Ve::OriginCenter);
    QVERIFY(qAbs(item->sceneRotation(false)) < 1e-9);
}

void TestItems::setItemTransform()
{
    Drawing d;
    TestItem *item = d.add();
    // The determinant is 1 * 4 - 2 * 2 = 0. Such a matrix flattens the item and cannot be
    // inverted, so it is refused and the old transform stays.
    QVERIFY(!item->setItemTransform(QTransform(1, 2, 2, 4, 0, 0)));
    QCOMPARE(item->transform(), QTransform());
    // The origin keeps its place.
    QVERIFY(item->setItemTransform(QTransform().scale(2, 3)));
    QVERIFY(near(item->sceneOrigin(), QPointF(100, 100)));
    // The bottom right corner is 40, 20 from the origin: 100 + 2 * 40 = 180 and 100 + 3 * 20 =
    // 160.
    QVERIFY(near(outline(item).at(2), QPointF(180, 160)));
}

void TestItems::sceneScales()
{
    Drawing d;
    TestItem *item = d.add();
    // Qt applies the scaling to the points before the rotation, so the factors lie along the
    // item's own axes, and the rotation must not show up in them.
    item->setTransform(QTransform().rotate(45).scale(3, 0.5));
    QVERIFY(qAbs(item->sceneHScale() - 3) < 1e-9);
    QVERIFY(qAbs(item->sceneVScale() - 0.5) < 1e-9);
    // A frame without extent would divide by zero.
    TestItem *flat = d.add(QRectF(0, 0, 0, 0));
    flat->setTransform(QTransform().scale(2, 2));
    // The neutral factor 1 is returned in spite of the transform's 2, as there is no length to
    // measure.
    QCOMPARE(flat->sceneHScale(), 1.0);
    QCOMPARE(flat->sceneVScale(), 1.0);
}

void TestItems::penCommandsMergeInOneSequence()
{
    Drawing d;
    TestItem *item = d.add();
    VePen first;
    first.setDefaults();
    item->setPen(first);
    // Read back from the item, so the comparison after undo uses the pen as the item holds it.
    const VePen original = item->pen();

    VePen red = original;
    red.setColor(Qt::red);
    // Built from the original pen and not from the red one: a pen command sets the whole pen, and
    // the later one wins when two merge.
    VePen wide = original;
    wide.setWidth(8);
    d.push(new PenCommand(item, red));
    d.push(new PenCommand(item, wide));
    QCOMPARE(d.steps(), 1);
    QCOMPARE(item->pen().width(), 8.0);
    QVERIFY(d.document->undoCommand());
    // The merged step keeps the old pen of the first command, so one undo skips the red pen in
    // between.
    QVERIFY(item->pen() == original);
    QVERIFY(d.document->redoCommand());
    QCOMPARE(item->pen().width(), 8.0);

    // A pen command of the next action and one of another item are steps of their own.
    ++VeCommand::sm_CmdId;
    d.push(new PenCommand(item, red));
    TestItem *other = d.add();
    d.push(new PenCommand(other, red));
    // One merged step, one for the new action, and one for the other item, which does not merge
    // although it shares the action number.
    QCOMPARE(d.steps(), 3);
}

void TestItems::commandsOfDeletedItemDoNothing()
{
    Drawing d;
    TestItem *item = d.add();
    item->transformInit();
    item->moveItem(QPointF(10, 0), false);
    d.push(new PosCommand(item));
    item->transformDone(false);
    // Made while the item exists but not pushed, so the test keeps ownership and deletes it at the
    // end.
    auto *properties = item->propertiesCommand();
    delete item;
    // The step stays on the stack without its item. Undo and redo still succeed and simply find
    // nothing to move.
    QVERIFY(d.document->undoCommand());
    QVERIFY(d.document->redoCommand());
    // With its item gone, the command reports a change.
    QVERIFY(properties->changed());
    delete properties;
}

void TestItems::layerCommandUndo()
{
    Drawing d;
    VeLayers *layers = d.page->layers();
    // The new layer comes after the one the page already has, so it gets index 1, which the layer
    // command below uses.
    VeLayer *hidden = qobject_cast<VeLayer *>(layers->add(0));
    hidden->setVisible(false);
    hidden->setLocked(true);
    TestItem *item = d.add();
    item->setLayerZValue(5.25);
    QCOMPARE(item->layer(), layers->at(0));

    d.push(new LayerCommand(item, 1));
    QCOMPARE(item->layer(), hidden);
    // The item takes visibility and lock from its layer: hidden makes it invisible and locked
    // makes it disabled. Undo must reverse both.
    QVERIFY(!item->isVisible());
    QVERIFY(!item->isEnabled());
    // The z value combines the layer's index with the item's place within the layer. The place
    // 5.25 is kept while the layer part changes.
    QCOMPARE(item->zValue(), VeItem::layerZValue(1, 5.25));
    // Layer commands never merge.
    d.push(new LayerCommand(item, 0));
    QCOMPARE(d.steps(), 2);
    QVERIFY(d.document->undoCommand());
    QVERIFY(d.document->undoCommand());
    QCOMPARE(item->layer(), layers->at(0));
    QVERIFY(item->isVisible());
    QVERIFY(item->isEnabled());
    QCOMPARE(item->zValue(), 5.25);
}

void TestItems::zOrderCommandKeepsLayer()
{
    Drawing d;
    d.page->layers()->add(0);
    TestItem *item = d.add();
    item->setLayer(1);
    item->setLayerZValue(3);
    const double before = item->zValue();
    // The command takes the place within the layer and adds the layer's part itself, so the item
    // stays on layer 1.
    d.push(new ZOrderCommand(item, 7.5));
    QCOMPARE(item->zValue(), VeItem::layerZValue(1, 7.5));
    d.push(new ZOrderCommand(item, 9));
    // Both commands carry the same action number, yet they stay separate steps.
    QCOMPARE(d.steps(), 2);
    QVERIFY(d.document->undoCommand());
    QVERIFY(d.document->undoCommand());
    QCOMPARE(item->zValue(), before);
}

void TestItems::propertiesCommand()
{
    Drawing d;
    TestItem *item = d.add();
    item->m_Props.name = QStringLiteral("Pumpe");
    // Creating the command stores the present properties as the old state and pushes nothing. The
    // caller edits the item afterwards and pushes only if changed() says so.
    VeItemPropertiesCommand *command = item->propertiesCommand();
    QCOMPARE(d.steps(), 0);
    QVERIFY(!command->changed());
    item->m_Props.info = QStringLiteral("Kreiselpumpe");
    item->m_Props.flags = VeItemProps::LibraryItem;
    QVERIFY(command->changed());
    d.push(command);
    QCOMPARE(item->m_Props.info, QStringLiteral("Kreiselpumpe"));
    QVERIFY(d.document->undoCommand());
    QCOMPARE(item->m_Props.info, QString());
    QCOMPARE(item->m_Props.flags, 0);
    // The name was set before the command was made, so it belongs to the old state and survives
    // the undo.
    QCOMPARE(item->m_Props.name, QStringLiteral("Pumpe"));
    QVERIFY(d.document->redoCommand());
    QCOMPARE(item->m_Props.flags, int(VeItemProps::LibraryItem));
}

void TestItems::createCommandRebuildsItem()
{
    Drawing d;
    d.page->layers()->add(0);
    d.page->layers()->add(0);
    TestItem *item = d.add(QRectF(0, 0, 30, 15), QPointF(40, 50));
    item->setLayer(2);
    item->setLayerZValue(4.5);
    item->setTransform(QTransform().rotate(20).scale(1.5, 1));
    const VeBrush green(QColor(Qt::green));
    item->m_Brush = green;
    // Saved now, because the undo below destroys the item and the pointer may not be used after
    // that.
    const int id = item->id();
    const double z = item->zValue();
    const QTransform transform = item->transform();

    // Made interactively: the push finds the item and changes nothing.
    d.push(new TestItemCreateCommand(false, item));
    // Still the same object: pushing runs redo once, which must not build a second item for an id
    // that exists.
    QCOMPARE(VeItem::sm_Items.value(id), item);
    QCOMPARE(d.document->undoText(), QStringLiteral("Testelement erzeugen"));
    QVERIFY(d.document->undoCommand());
    QVERIFY(!VeItem::sm_Items.contains(id));
    QCOMPARE(d.page->itemCount(), 0);

    QVERIFY(d.document->redoCommand());
    // Redo builds a new object under the old id, so it has to be looked up, and the cast gives
    // access to the rectangle of the test kind.
    auto *rebuilt = dynamic_cast<TestItem *>(VeItem::sm_Items.value(id));
    QVERIFY(rebuilt);
    QCOMPARE(rebuilt->page(), d.page);
    QCOMPARE(rebuilt->layer(), d.page->layers()->at(2));
    QCOMPARE(rebuilt->zValue(), z);
    QCOMPARE(rebuilt->transform(), transform);
    QCOMPARE(rebuilt->pos(), QPointF(40, 50));
    QCOMPARE(rebuilt->m_Rect, QRectF(0, 0, 30, 15));
    QVERIFY(rebuilt->brush() == green);
    // Without an edit view the page puts it back unselected.
    QVERIFY(!rebuilt->isSelected());
}

void TestItems::deleteCommandUndoOnPage()
{
    Drawing d;
    TestItem *item = d.add();
    // Selected on purpose, to show that the undo on a page without an edit view does not bring the
    // selection back.
    item->setSelected(true);
    const int id = item->id();
    // True records a deletion, which the push carries out at once. With false, as in
    // createCommandRebuildsItem(), the same class records a creation.
    d.push(new TestItemCreateCommand(true, item));
    QCOMPARE(d.document->undoText(), QStringLiteral("Testelement löschen"));
    QVERIFY(!VeItem::sm_Items.contains(id));
    QVERIFY(d.document->undoCommand());
    VeItem *back = VeItem::sm_Items.value(id);
    QVERIFY(back);
    QCOMPARE(back->page(), d.page);
    QVERIFY(!back->isSelected());
    QVERIFY(d.document->redoCommand());
    QVERIFY(!VeItem::sm_Items.contains(id));
}

void TestItems::deleteMemberOfGroup()
{
    Drawing d;
    auto *group = new TestGroup;
    d.page->scene()->addItem(group);
    auto *member = new TestItem(VeItem::TypeRect, 0, QRectF(0, 0, 10, 10));
    // Becoming a child also brings the member into the group's scene, and its position counts in
    // group coordinates from then on.
    member->setParentItem(group);
    member->setPos(3, 4);
    member->setZValue(2);
    QCOMPARE(member->parentGroup(), group);
    const int id = member->id();

    d.push(new TestItemCreateCommand(true, member));
    QVERIFY(!VeItem::sm_Items.contains(id));
    // Taking a member out changes the group's extent, so the group must update its shape; the undo
    // below brings the count to 2.
    QCOMPARE(group->m_ShapeUpdates, 1);
    QVERIFY(d.document->undoCommand());
    VeItem *back = VeItem::sm_Items.value(id);
    QVERIFY(back);
    QCOMPARE(back->parentGroup(), group);
    QCOMPARE(back->pos(), QPointF(3, 4));
    QCOMPARE(back->zValue(), 2.0);
    QCOMPARE(group->m_ShapeUpdates, 2);

    // With the group gone the member comes back at the top level.
    QVERIFY(d.document->redoCommand());
    // Comes after the redo, which has already removed the member; deleting a group also deletes
    // the children it still has.
    delete group;
    QVERIFY(d.document->undoCommand());
    back = VeItem::sm_Items.value(id);
    QVERIFY(back);
    QVERIFY(!back->parentItem());
    QCOMPARE(back->page(), d.page);
}

void TestItems::editMoveGesture()
{
    EditDrawing d;
    TestItem *item = d.add();
    item->transformInit();
    // Each step passes the whole distance since the start, not the distance since the last step,
    // so only the last one, (10, 20), decides the result.
    for (int step = 1; step <= 10; ++step)
        item->moveItem(QPointF(step, 2 * step), true);
    item->transformDone(true);
    QCOMPARE(item->pos(), QPointF(110, 120));
    // However many moves the gesture had, transformDone(true) records it as one step.
    QCOMPARE(d.steps(), 1);
    QCOMPARE(d.document->undoText(), QStringLiteral("Position ändern"));
    QVERIFY(d.page->isModified());
    QVERIFY(d.document->undoCommand());
    QCOMPARE(item->pos(), QPointF(100, 100));

    // A gesture that moved nothing records nothing.
    item->transformInit();
    item->transformDone(true);
    // No new step came, as the item ended where its snapshot began.
    QCOMPARE(d.steps(), 1);
}

void TestItems::editFactoriesSkipUnchanged()
{
    EditDrawing d;
    d.page->layers()->add(0);
    TestItem *item = d.add();
    item->setLayerZValue(3);
    // Both calls hand over what the item already has, so no command is pushed.
    item->zOrderCommand(item->zValue());
    item->layerCommand(item->topLevelLayerIndex());
    QCOMPARE(d.steps(), 0);

    // The factory is given the full z value including the layer's part, whereas ZOrderCommand
    // itself takes only the place within the layer.
    item->zOrderCommand(VeItem::layerZValue(0, 8));
    QCOMPARE(d.steps(), 1);
    QCOMPARE(item->zValue(), 8.0);
    item->layerCommand(1);
    QCOMPARE(d.steps(), 2);
    QCOMPARE(item->layer(), d.page->layers()->at(1));

    ++VeCommand::sm_CmdId;
    VePen pen;
    pen.setDefaults();
    item->penCommand(pen);
    pen.setWidth(6);
    item->penCommand(pen);
    // Both pen changes belong to one action, so they add a single step to the two before.
    QCOMPARE(d.steps(), 3);
    QCOMPARE(item->pen().width(), 6.0);
}

void TestItems::editCreateRebuildsSelection()
{
    EditDrawing d;
    d.page->layers()->add(0);
    // New items go to the page's current layer, which must hold again after the redo.
    d.page->setLayer(1);
    auto *item = new TestItem(VeItem::TypeRect, 0, QRectF(0, 0, 12, 8));
    // The item is on no page yet, so this inserts it, selects it and sets sm_Inserted. newDone()
    // then records its creation.
    item->newInit(QPointF(30, 40));
    QVERIFY(VeItem::sm_Inserted);
    QCOMPARE(item->page(), d.page);
    QVERIFY(item->isSelected());
    // Changed between newInit() and newDone(), so the creation command saves the rotated state.
    item->setTransform(QTransform().rotate(45));
    QVERIFY(item->newDone());
    QCOMPARE(d.steps(), 1);
    QCOMPARE(d.document->undoText(), QStringLiteral("Testelement erzeugen"));
    const int id = item->id();
    const double z = item->zValue();

    QVERIFY(d.document->undoCommand());
    QVERIFY(!VeItem::sm_Items.contains(id));
    QVERIFY(d.document->redoCommand());
    VeItem *rebuilt = VeItem::sm_Items.value(id);
    QVERIFY(rebuilt);
    // With an edit view the rebuilt item comes back selected, unlike on the plain page in
    // createCommandRebuildsItem().
    QVERIFY(rebuilt->isSelected());
    QCOMPARE(rebuilt->layer(), d.page->layers()->at(1));
    QCOMPARE(rebuilt->zValue(), z);
    QCOMPARE(rebuilt->transform(), QTransform().rotate(45));
    QCOMPARE(rebuilt->pos(), QPointF(30, 40));
}

void TestItems::editInvalidNewItemLeavesNoTrace()
{
    EditDrawing d;
    auto *item = new TestItem;
    item->m_Valid = false;
    const int id = item->id();
    item->newInit(QPointF(5, 5));
    // An item inserted by this very gesture was never recorded, so it is destroyed without an undo
    // step. The pointer is no longer valid after this call.
    QVERIFY(!item->newDone());
    QVERIFY(!VeItem::sm_Items.contains(id));
    QCOMPARE(d.steps(), 0);
    QCOMPARE(d.page->itemCount(), 0);

    // An existing item that became invalid goes undoably.
    TestItem *existing = d.add();
    const int existingId = existing->id();
    existing->newInit(QPointF(5, 5));
    // The item was on the page before the gesture, so its removal needs a step that can bring it
    // back.
    QVERIFY(!VeItem::sm_Inserted);
    existing->m_Valid = false;
    QVERIFY(!existing->newDone());
    QVERIFY(!VeItem::sm_Items.contains(existingId));
    QCOMPARE(d.steps(), 1);
    QVERIFY(d.document->undoCommand());
    QVERIFY(VeItem::sm_Items.contains(existingId));
}

void TestItems::editSnapOriginRecords()
{
    EditDrawing d;
    TestItem *item = d.add();
    item->setTransform(QTransform().rotate(10));
    const QTransform transform = item->transform();
    const QPolygonF before = outline(item);
    item->snapOrigin(QPointF(20, 10), true);
    QCOMPARE(item->originState(), Ve::OriginCenter);
    QCOMPARE(d.steps(), 1);
    QCOMPARE(d.document->undoText(), QStringLiteral("Ursprung verschieben"));
    QVERIFY(d.document->undoCommand());
    QCOMPARE(item->pos(), QPointF(100, 100));
    // Moving the origin changes both position and transform, so the undo has to restore the two
    // together.
    QCOMPARE(item->transform(), transform);
    QVERIFY(sameOutline(outline(item), before));

    // Setting the origin state directly is not recorded.
    item->setOriginState(Ve::OriginBottomRight);
    QCOMPARE(d.steps(), 1);
    // Pushing a command would have dropped the undone step. That redo is still possible shows that
    // nothing was pushed.
    QCOMPARE(d.document->canRedo(), true);
}

void TestItems::editConvertWithoutPathKind()
{
    EditDrawing d;
    TestItem *item = d.add();
    // No path kind to convert into: nothing happens.
    const auto hook = VeItem::sm_NewPathItem;
    VeItem::sm_NewPathItem = nullptr;
    const bool converted = item->convertToPath();
    // The hook is static and shared with later tests. It is put back before the checks, as a
    // failed check leaves the function at once.
    VeItem::sm_NewPathItem = hook;
    QVERIFY(!converted);
    QCOMPARE(d.steps(), 0);
    QCOMPARE(VeItem::sm_Items.value(item->id()), item);
}

void TestItems::editConvertKeepsLayerAndZ()
{
    EditDrawing d;
    d.page->layers()->add(0);
    const auto hook = VeItem::sm_NewPathItem;
    // Stands in for the real path kind: a test item marked as a polygon that spans the path's
    // bounding rectangle.
    VeItem::sm_NewPathItem = [](const QPainterPath &path, bool) -> VeItem * {
        return new TestItem(VeItem::TypePolygon, 0, path.boundingRect());
    };
    TestItem *item = d.add(QRectF(0, 0, 30, 10), QPointF(50, 60));
    item->setLayer(0);
    item->setLayerZValue(6.5);
    // The current layer now differs from the item's. A new item would go to layer 1, so the
    // conversion must take the layer from the item it replaces.
    d.page->setLayer(1);
    const int id = item->id();
    QVERIFY(item->convertToPath());
    VeItem::sm_NewPathItem = hook;

    QVERIFY(!VeItem::sm_Items.contains(id));
    const QList<VeItem *> items = d.page->topLevelItems(Qt::AscendingOrder);
    QCOMPARE(items.size(), 1);
    VeItem *path = items.first();
    QCOMPARE(path->type(), int(VeItem::TypePolygon));
    QCOMPARE(path->layer(), d.page->layers()->at(0));
    QCOMPARE(path->zValue(), 6.5);
    QVERIFY(near(path->sceneShapeRect(false).topLeft(), QPointF(50, 60)));
    QCOMPARE(path->originState(), Ve::OriginTopLeft);
    // The conversion takes two steps, so it needs both undos before the old item is back and the
    // path is gone.
    QCOMPARE(d.steps(), 2);
    QVERIFY(d.document->undoCommand());
    QVERIFY(d.document->undoCommand());
    QVERIFY(VeItem::sm_Items.contains(id));
    QCOMPARE(d.page->topLevelItems(Qt::AscendingOrder).size(), 1);
}

void TestItems::editPaintDimsOutsideGroupAndGrey()
{
    EditDrawing d;
    VeLayer *grey = qobject_cast<VeLayer *>(d.page->layers()->add(0));
    grey->setAutoGray(true);
    grey->setLocked(true);
    TestItem *plain = d.add(QRectF(0, 0, 10, 10), QPointF(0, 0));
    TestItem *greyed = d.add(QRectF(0, 0, 10, 10), QPointF(20, 0));
    greyed->setLayer(1);
    auto *group = new TestGroup;
    d.page->scene()->addItem(group);
    group->setLayer(0);
    auto *member = new TestItem(VeItem::TypeRect, 0, QRectF(0, 0, 10, 10));
    member->setParentItem(group);
    member->setPos(40, 0);

    // The size covers all three items, at x 0, 20 and 40; an item left out of the render would not
    // update its recorded opacity.
    renderPage(d.page, QSize(60, 10));
    QCOMPARE(plain->m_PaintOpacity, 1.0);
    // The item is on the layer that is greyed automatically and is painted at 0.4 of full opacity.
    QVERIFY(qAbs(greyed->m_PaintOpacity - 0.4) < 1e-6);
    QCOMPARE(member->m_PaintOpacity, 1.0);

    // With the group open, everything outside it is dimmed.
    d.view->m_CurGroup = group;
    renderPage(d.page, QSize(60, 10));
    // Reset before the checks, so a failed one does not leave the view with an open group.
    d.view->m_CurGroup = nullptr;
    QVERIFY(qAbs(plain->m_PaintOpacity - 0.4) < 1e-6);
    QCOMPARE(member->m_PaintOpacity, 1.0);
    // These flags are static and outlive the render, so the next paint starts from the values left
    // here.
    QVERIFY(!VeItem::sm_OpacityChanged);
    QVERIFY(VeItem::sm_ChildOfGroup);
    QVERIFY(!VeItem::sm_LayerGray);
}

void TestItems::editNodeDeltas()
{
    EditDrawing d;
    auto *item = new NodeItem;
    d.page->scene()->addItem(item);
    item->m_Nodes << QPointF(10, 10) << QPointF(30, 25);
    // Without a selected node and a reference node in the view there is no distance to report.
    QCOMPARE(item->nodeDeltaX(), Ve::VALUE_UNDEF);
    d.view->m_NodeItem = item;
    d.view->m_SelNodeIdx = 1;
    d.view->m_RefNodeItem = item;
    d.view->m_RefNodeIdx = 0;
    // Selected node minus reference node: 30 - 10 = 20 across and 25 - 10 = 15 down.
    QCOMPARE(item->nodeDeltaX(), 20.0);
    QCOMPARE(item->nodeDeltaY(), 15.0);

    // Only inside a node gesture.
    item->setNodesDeltaX(5);
    // Without transformInit() the call changes nothing.
    QCOMPARE(item->m_Nodes.at(1), QPointF(30, 25));
    item->transformInit();
    item->setNodesDeltaX(5);
    item->setNodesDeltaY(-5);
    // The selected node moves to the reference node plus the delta: 10 + 5 = 15 and 10 - 5 = 5.
    // The reference node stays.
    QCOMPARE(item->m_Nodes.at(1), QPointF(15, 5));
    QCOMPARE(item->itemSave()->commandId, VeCommand::CmdPolygonNode);
    item->transformDone(true);
    QCOMPARE(d.steps(), 0);
    // The view keeps plain pointers to the item, so they are cleared before the drawing is taken
    // down.
    d.view->m_NodeItem = d.view->m_RefNodeItem = nullptr;
}

void TestItems::hintedPath_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<bool>("snapped");
    QPainterPath horizontal(QPointF(0.3, 0.37));
    // The ends differ by 0.04 in height, so the line is only nearly horizontal and must still be
    // snapped as one.
    horizontal.lineTo(50.6, 0.41);
    QTest::newRow("horizontal line") << horizontal << true;
    QPainterPath slanted(QPointF(0.3, 0.37));
    slanted.lineTo(50.6, 30.41);
    QTest::newRow("slanted line") << slanted << false;
    QPainterPath rect;
    // Gives five elements, the last one repeating the start, which covers the closing point of a
    // subpath.
    rect.addRect(QRectF(0.3, 0.37, 20.2, 10.1));
    QTest::newRow("closed rectangle") << rect << true;
}

void TestItems::hintedPath()
{
    QFETCH(QPainterPath, path);
    QFETCH(bool, snapped);
    Drawing d;
    // The broken position keeps unsnapped points off whole pixels, so the test cannot pass by
    // luck.
    TestItem *item = d.add(QRectF(0, 0, 60, 40), QPointF(10.25, 20.15));
    VeView view(nullptr);
    view.setHinting(true);
    view.setDPI(2.5 * Ve::DPI_100);
    // mapToPixel() takes no view as an argument; it works for the one registered here.
    view.setView();
    const QPainterPath hinted = item->mapToPixel(path, false);
    // Unregistered before the first check, since a failed check would return and leave the pointer
    // to a view that is gone.
    view.clearView();

    QCOMPARE(hinted.elementCount(), path.elementCount());
    // Qt applies the left factor first: item to scene, then scene to view.
    const QTransform toDevice = item->sceneTransform() * view.transform();
    auto device = [&](int i) { return toDevice.map(QPointF(hinted.elementAt(i))); };
    if (!snapped) {
        // A slanted line has no pixel row to sit on, so its points must come back exactly
        // unchanged.
        for (int i = 0; i < path.elementCount(); ++i)
            QCOMPARE(QPointF(hinted.elementAt(i)), QPointF(path.elementAt(i)));
        return;
    }
    // Both ends of a horizontal segment lie on one pixel row.
    QVERIFY(qAbs(device(0).y() - device(1).y()) < 1e-9);
    // Being level is not enough; the shared height must also be a whole pixel.
    QVERIFY(qAbs(device(0).y() - qRound(device(0).y())) < 1e-6);
    // A closed subpath keeps its closing point on its snapped start.
    const int last = hinted.elementCount() - 1;
    if (QPointF(path.elementAt(last)) == QPointF(path.elementAt(0)))
        QVERIFY(near(QPointF(hinted.elementAt(last)), QPointF(hinted.elementAt(0)), 1e-9));

    // Without hinting the path comes back as it was.
    VeView plain(nullptr);
    plain.setView();
    QCOMPARE(item->mapToPixel(path, false), path);
    plain.clearView();
}

void TestItems::paintSelectedOnly()
{
    Drawing d;
    TestItem *selected = d.add(QRectF(0, 0, 10, 10), QPointF(0, 0));
    TestItem *plain = d.add(QRectF(0, 0, 10, 10), QPointF(20, 0));
    selected->setSelected(true);
    auto *group = new TestGroup;
    d.page->scene()->addItem(group);
    group->setLayer(-1);
    auto *member = new TestItem(VeItem::TypeRect, 0, QRectF(0, 0, 10, 10));
    member->setParentItem(group);
    member->setPos(30, 0);
    // Only the group is selected, not the member itself.
    group->setSelected(true);

    QImage image(40, 10, QImage::Format_ARGB32);
    auto render = [&]() {
        // Clears the picture of the pass before, as both renders share one image.
        image.fill(Qt::white);
        QPainter painter(&image);
        d.page->scene()->render(&painter, QRectF(0, 0, 40, 10), QRectF(0, 0, 40, 10));
    };
    VeItem::sm_DrawSelectedOnly = true;
    render();
    // Switched off before the checks, because the flag is static and would affect other painting
    // after a failure.
    VeItem::sm_DrawSelectedOnly = false;
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::black));
    QCOMPARE(image.pixelColor(25, 5), QColor(Qt::white));
    // The item was skipped altogether, not just painted without a visible mark.
    QCOMPARE(plain->m_Painted, 0);
    // A member of a selected group counts as selected.
    QCOMPARE(image.pixelColor(35, 5), QColor(Qt::black));

    render();
    QCOMPARE(image.pixelColor(25, 5), QColor(Qt::black));
}

void TestItems::paintSkipsNonPrintableLayer()
{
    Drawing d;
    TestItem *item = d.add(QRectF(0, 0, 10, 10), QPointF(0, 0));
    d.page->layers()->at(0)->setPrintable(false);
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        d.page->scene()->render(&painter, QRectF(0, 0, 10, 10), QRectF(0, 0, 10, 10));
    }
    // Without an edit view, what is on a layer that may not be printed is left out.
    QCOMPARE(item->m_Painted, 0);
    // An item outside any page has no layer and is not painted without an edit view.
    TestItem loose;
    QVERIFY(!loose.testPaint());
}

void TestItems::libraryDescription()
{
    Drawing d;
    TestItem *item = d.add(QRectF(0, 0, 40, 20), QPointF(30, 10));
    item->m_Props.info = QStringLiteral("Pumpe");
    item->m_Props.flags = VeItemProps::LibraryDescription;
    // The flag alone is not enough; it also takes a registered view that shows descriptions.
    QVERIFY(!item->mustDrawLibraryInfo());

    // The library view paints it under the item.
    VeView library(nullptr);
    library.setPage(d.page);
    library.resize(300, 300);
    library.setView();
    QVERIFY(item->mustDrawLibraryInfo());
    QRectF bounds = item->m_Rect;
    item->adjustBoundingRect(bounds, 0);
    // The item ends at y = 20. Its bounds must reach well below that, or the text under it would
    // be clipped and not redrawn properly.
    QVERIFY(bounds.bottom() > 30);
    // Renders the widget into a picture without showing it on screen.
    const QImage image = library.grab().toImage();
    bool blue = false;
    for (int y = 0; y < image.height() && !blue; ++y) {
        for (int x = 0; x < image.width() && !blue; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Looks for a clearly bluish pixel instead of an exact colour, as smoothed text edges
            // mix with the background.
            blue = c.blue() > 150 && c.red() < 100 && c.green() < 100;
        }
    }
    QVERIFY(blue);
    item->m_Props.flags = 0;
    QVERIFY(!item->mustDrawLibraryInfo());
    // Cleared so that the library view is no longer registered when the edit drawing brings its
    // own view.
    library.clearView();
    item->m_Props.flags = VeItemProps::LibraryDescription;
    // The edit view shows no descriptions.
    EditDrawing edit;
    QVERIFY(!item->mustDrawLibraryInfo());
}

void TestItems::containsDuringSnapQuery()
{
    Drawing d;
    TestItem *item = d.add(QRectF(0, 0, 40, 20), QPointF(0, 0));
    item->setTransform(QTransform().rotate(45));
    // A point inside the scene bounding rectangle but outside the rotated frame.
    const QPointF outside = item->mapFromScene(QPointF(-12, 2));
    // Turned by 45 degrees, the item's bounding rectangle runs from about -14.1 to 28.3 in x and
    // from 0 to 42.4 in y, so (-12, 2) is inside it. At x = -12 the item itself begins only at y =
    // 12.
    QVERIFY(!item->contains(outside));
    FlagView view;
    // During a snap query contains() accepts what lies in the bounding rectangle, so the same
    // point now counts as a hit.
    view.setFlags(Ve::FlagSnapQuery);
    view.setView();
    QVERIFY(item->contains(outside));
    view.clearView();
}

void TestItems::sceneShapeRectExact()
{
    Drawing d;
    TestItem *line = d.add(QRectF(0, 0, 0, 30), QPointF(10, 10));
    QCOMPARE(line->sceneShapeRect(false).width(), 0.0);
    const QRectF exact = line->sceneShapeRect(true);
    // With true, a width of 0 becomes 0.1, so the rectangle is not empty; the height of 30 is left
    // alone.
    QCOMPARE(exact.width(), 0.1);
    QCOMPARE(exact.height(), 30.0);
    QCOMPARE(line->sceneShapeRectPath().painterPath().boundingRect(), line->sceneShapeRect(false));
}

void TestItems::thinItemBoundingRect()
{
    Drawing d;
    TestItem *item = d.add(QRectF(0, 0, 50, 0), QPointF(0, 0));
    item->setTransform(QTransform().scale(1, 4));
    QRectF rect(0, 0, 50, 0);
    item->adjustBoundingRect(rect, 10);
    // The height of 0 would stay 0 under any scaling, so the margin has to give the item its
    // height in the scene.
    QVERIFY(item->sceneTransform().mapRect(rect).height() >= 10);
    QCOMPARE(rect.left(), -10.0);
    // Without an edit view the margin is at least 2.
    QRectF small(0, 0, 50, 20);
    item->adjustBoundingRect(small, 0);
    // A margin of 2 on each side makes 50 x 20 into 54 x 24. The item's vertical scale of 4 does
    // not alter it.
    QCOMPARE(small, QRectF(-2, -2, 54, 24));
}

// Views are widgets, so this needs a full application, unlike tests that only read settings.
QTEST_MAIN(TestItems)
#include "tst_items.moc"
