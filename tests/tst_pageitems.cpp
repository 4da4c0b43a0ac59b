/*
 * Exercises a page through its model objects: grouping selected items, walking the zoom history,
 * building icons and pixmaps, computing the print rectangle, and deleting a page and undoing that.
 * Qt Test calls the private slots one by one, and each test builds its own drawing fixture, so
 * pages and items do not carry over. Static members such as VeItem::sm_Items,
 * VeItem::sm_ScaleFactor and VeCommand::sm_CmdId are shared by the whole process, though, so a
 * test that leaves them changed can disturb the next one.
 */
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "app/VeIcons.h"
#include "format/VeEncryptProperties.h"
#include "items/VeItemGroup.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "model/commands/VeGridPropertiesCommand.h"
#include "views/VeViewEdit.h"

#include <QImage>
#include <QtTest>

using ModelFixtures::Drawing;
using ModelFixtures::EditDrawing;
using ModelFixtures::TestItem;

namespace {

// QIcon has no equality operator, so icons are rendered at one fixed size and compared pixel by
// pixel.
QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(32, 32).toImage();
}

} // namespace

// New tests must be declared under private slots, since Qt Test finds them through the
// meta-object. initTestCase runs once before the others.
class TestPageItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void createGroupSelection_data();
    void createGroupSelection();
    void createGroupPlacement();
    void createGroupInOpenGroup();
    void createGroupKeepsFileReadable();
    void zoomHistoryWithoutStoredZoom();
    void zoomHistoryCapped();
    void libraryIconPreference();
    void printRectWithinPaper();
    void pagePixmap();
    void deletePageWithGroup();
};

void TestPageItems::initTestCase()
{
    TestEnvironment::init();
}

// Qt Test pairs this with createGroupSelection by the _data suffix and runs that test once per
// row. A members value of -1 means no group may be made; otherwise it is the number of direct
// members, so an existing group counts as one.
void TestPageItems::createGroupSelection_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("selectGroup");
    QTest::addColumn<int>("members");
    QTest::newRow("nothing selected") << 0 << false << -1;
    QTest::newRow("one group alone") << 0 << true << -1;
    QTest::newRow("one rectangle") << 1 << false << 1;
    QTest::newRow("a group and a rectangle") << 1 << true << 2;
    QTest::newRow("three rectangles") << 3 << false << 3;
}

void TestPageItems::createGroupSelection()
{
    QFETCH(int, selected);
    QFETCH(bool, selectGroup);
    QFETCH(int, members);
    EditDrawing d;
    auto *group = d.place(new VeItemGroup(0), QPointF(0, 0));
    group->addToGroup({new TestItem, new TestItem});
    group->setSelected(selectGroup);
    QList<TestItem *> items;
    for (int i = 0; i < 3; ++i) {
        items.append(d.add(QRectF(0, 0, 10, 10), QPointF(20 * i, 50)));
        // Selects the first items only: with selected = 1, item 0 is selected and items 1 and 2
        // are not.
        items.last()->setSelected(i < selected);
    }
    // Read after the setup, so that only steps added by createGroup are counted.
    const int steps = d.steps();
    d.page->createGroup(nullptr);
    if (members < 0) {
        QCOMPARE(d.steps(), steps);
        QCOMPARE(d.page->itemTypeCount(VeItem::TypeGroup), 1);
        return;
    }
    QCOMPARE(d.steps(), steps + 1);
    QCOMPARE(d.page->itemTypeCount(VeItem::TypeGroup), 2);
    // items.first() is selected whenever selected is above 0, so its parent is the new group.
    VeItemGroup *made = selected > 0 ? items.first()->parentGroup() : group->parentGroup();
    QVERIFY(made);
    QCOMPARE(made->groupItems().size(), members);
    QVERIFY(made->isSelected());
}

void TestPageItems::createGroupPlacement()
{
    EditDrawing d;
    d.page->layers()->add(0);
    // The selection's corner takes x = 30 from a and y = 20 from b, so neither item's own position
    // would pass as the group's origin.
    TestItem *a = d.add(QRectF(0, 0, 10, 10), QPointF(30, 40));
    TestItem *b = d.add(QRectF(0, 0, 10, 10), QPointF(70, 20));
    TestItem *top = d.add(QRectF(0, 0, 10, 10), QPointF(200, 200));
    // top stays unselected, yet the new group is expected to take its in-layer z value of 7.
    top->setLayerZValue(7);
    d.page->setLayer(1);
    a->setSelected(true);
    b->setSelected(true);
    d.page->createGroup(nullptr);
    VeItemGroup *group = a->parentGroup();
    QVERIFY(group);
    // The origin on the selection's top-left corner, the topmost candidate's z value on the
    // current layer.
    QCOMPARE(group->pos(), QPointF(30, 20));
    QCOMPARE(group->layer(), d.page->layers()->at(1));
    QCOMPARE(group->zValue(), VeItem::layerZValue(1, 7));
    // Joining the group must not move a member in the scene, although its parent has changed.
    QCOMPARE(a->scenePos(), QPointF(30, 40));
    QCOMPARE(group->groupItems(), QList<VeItem *>({a, b}));
}

void TestPageItems::createGroupInOpenGroup()
{
    EditDrawing d;
    auto *outer = d.place(new VeItemGroup(0), QPointF(100, 100));
    // The quarter turn makes outer's axes differ from the scene's, so a corner worked out in the
    // wrong coordinates would show.
    outer->setTransform(QTransform().rotate(90));
    auto *a = new TestItem;
    auto *b = new TestItem;
    auto *c = new TestItem;
    a->setPos(0, 0);
    b->setPos(20, 0);
    c->setPos(40, 0);
    outer->addToGroup({a, b, c});
    // Recorded once a is already in outer, so the later check covers only the effect of grouping
    // its siblings.
    const QPointF seenA = a->scenePos();
    outer->openGroup();
    b->setSelected(true);
    c->setSelected(true);
    d.page->createGroup(outer);
    VeItemGroup *inner = b->parentGroup();
    // Had nothing been grouped, b's parent would still be outer, so a null check alone would not
    // be enough.
    QVERIFY(inner && inner != outer);
    QCOMPARE(inner->parentGroup(), outer);
    QCOMPARE(inner->groupItems(), QList<VeItem *>({b, c}));
    QCOMPARE(a->parentGroup(), outer);
    QCOMPARE(a->scenePos(), seenA);
    // The origin is the selection's top-left corner in the scene.
    QVERIFY(qAbs(inner->scenePos().x() - inner->sceneShapeRect(false).left()) < 1e-9);
    // An absolute tolerance absorbs rounding from the rotation; QCOMPARE's fuzzy test is relative
    // and too strict near zero.
    QVERIFY(qAbs(inner->scenePos().y() - inner->sceneShapeRect(false).top()) < 1e-9);
}

void TestPageItems::createGroupKeepsFileReadable()
{
    Drawing d;
    VeItem *nest = d.add();
    // Leaves room for exactly one more level. With a limit of 5, the loop nests 3 groups, the
    // first groupWith call makes the fourth, and the next must be refused.
    for (int i = 0; i < VePage::GROUP_DEPTH_MAX - 2; ++i) {
        auto *group = d.place(new VeItemGroup(0), QPointF(0, 0));
        group->addToGroup(nest, false);
        nest = group;
    }
    // The old selection is cleared because createGroup leaves its new group selected. A fresh item
    // is added since a group selected alone is not grouped. The result is null when grouping was
    // refused, as item then has no parent.
    const auto groupWith = [&](VeItem *item) {
        d.page->scene()->clearSelection();
        item->setSelected(true);
        d.add()->setSelected(true);
        d.page->createGroup(nullptr);
        return item->parentGroup();
    };
    // As deep as a file may hold, and no deeper.
    VeItemGroup *deepest = groupWith(nest);
    QVERIFY(deepest);
    QVERIFY(!groupWith(deepest));
    QCOMPARE(d.page->itemTypeCount(VeItem::TypeGroup), VePage::GROUP_DEPTH_MAX - 1);
}

void TestPageItems::zoomHistoryWithoutStoredZoom()
{
    Drawing d;
    // A dpi of 0 stands for no stored zoom, so the first push sets the current zoom without
    // creating a step back.
    d.page->m_Props.zoom = VeZoomProps{0.0, 0, 0};
    d.page->pushZoomProps(203.2, 5, 6);
    QCOMPARE(d.page->m_Props.zoom.dpi, 203.2);
    QCOMPARE(d.page->m_Props.zoom.vertScrollPos, 6);
    QVERIFY(!d.page->hasPrevZoom());
    // Distinct start values show whether a failed call writes to its arguments; dpi must still be
    // 1 afterwards.
    double dpi = 1;
    int h = 2, v = 3;
    QVERIFY(!d.page->prevZoomProps(dpi, h, v));
    QVERIFY(!d.page->nextZoomProps(dpi, h, v));
    QCOMPARE(dpi, 1.0);
}

void TestPageItems::zoomHistoryCapped()
{
    Drawing d;
    d.page->setSaveZoomProps(101.6, 0, 0);
    for (int i = 1; i <= 12; ++i)
        d.page->pushZoomProps(10.0 * i, i, -i);
    // The back list holds the last ten pushes.
    double dpi = 999;
    int h = 99, v = 98;
    QVERIFY(d.page->prevZoomProps(dpi, h, v));
    QCOMPARE(dpi, 120.0);
    QCOMPARE(h, 12);
    QVERIFY(d.page->hasNextZoom());
    double nextDpi = dpi;
    int nh = h, nv = v;
    QVERIFY(d.page->nextZoomProps(nextDpi, nh, nv));
    // The values passed into prevZoomProps come back here: the caller's current view is saved as
    // the forward step.
    QCOMPARE(nextDpi, 999.0);
    QCOMPARE(nh, 99);
    QCOMPARE(nv, 98);
    QVERIFY(!d.page->hasNextZoom());

    int steps = 0;
    while (d.page->prevZoomProps(dpi, h, v))
        ++steps;
    QCOMPARE(steps, VePage::ZOOM_HISTORY_MAX);
    // Going back yields 120, 110 and so on down to 30, which is ten steps; the pushes of 10 and 20
    // have dropped out.
    QCOMPARE(dpi, 30.0);
    // A new push clears the forward list.
    d.page->pushZoomProps(1, 1, 1);
    QVERIFY(!d.page->hasNextZoom());
}

void TestPageItems::libraryIconPreference()
{
    Drawing d;
    // The items differ in proportions so that their icons differ; otherwise the comparisons below
    // could pass with the wrong item.
    TestItem *plain = d.add(QRectF(0, 0, 40, 10), QPointF(0, 0));
    TestItem *icon = d.add(QRectF(0, 0, 10, 40), QPointF(100, 0));
    TestItem *library = d.add(QRectF(0, 0, 20, 20), QPointF(200, 0));
    QVERIFY(d.page->iconOfLibraryItem().isNull());
    // The page icon item wins over a library item above it.
    icon->m_Props.flags = VeItemProps::LibraryItem | VeItemProps::PageIcon;
    library->m_Props.flags = VeItemProps::LibraryItem;
    QCOMPARE(imageOf(d.page->iconOfLibraryItem()), imageOf(d.page->iconOfItem(icon)));
    QVERIFY(imageOf(d.page->iconOfItem(icon)) != imageOf(d.page->iconOfItem(library)));
    icon->m_Props.flags = VeItemProps::LibraryItem;
    // Without a page icon item the topmost library item stands for the page.
    QCOMPARE(imageOf(d.page->iconOfLibraryItem()), imageOf(d.page->iconOfItem(library)));
    QVERIFY(d.page->iconOfItem(nullptr).isNull());
    // Drawing one item's icon must leave the selection and the static drawing settings as they
    // were, since other painting uses them too.
    plain->setSelected(true);
    d.page->iconOfItem(library);
    QVERIFY(plain->isSelected());
    QCOMPARE(VeItem::sm_ScaleFactor, 1.0);
    QVERIFY(!VeItem::sm_DrawSelectedOnly);
}

void TestPageItems::printRectWithinPaper()
{
    Drawing d;
    d.page->m_Props.frame.type = 0;
    const double w = d.page->m_Props.paperWidth;
    const double h = d.page->m_Props.paperHeight;
    const QRectF frame = d.page->scene()->outerFrameRect(false);
    QCOMPARE(d.page->printRect(nullptr), frame);
    // The two items together overrun all four paper edges: this one the left and bottom, the next
    // the right and top. Their union would start at (-50, -30), so the result must be cut to the
    // paper.
    d.add(QRectF(0, 0, 100, 100), QPointF(-50, h - 20));
    d.add(QRectF(0, 0, 100, 100), QPointF(w - 10, -30));
    QCOMPARE(d.page->printRect(nullptr), QRectF(0, 0, w, h));
}

void TestPageItems::pagePixmap()
{
    Drawing d;
    d.add(QRectF(0, 0, 400, 400), QPointF(100, 100));
    const QImage image = d.page->pixmapOfPage(64).toImage();
    QCOMPARE(image.size(), QSize(64, 64));
    // Portrait A4: the sheet in the middle, transparent beside it, the item drawn on it.
    QCOMPARE(image.pixelColor(1, 32).alpha(), 0);
    // There is a margin above the sheet as well, so it does not fill the full height.
    QCOMPARE(image.pixelColor(32, 2).alpha(), 0);
    QCOMPARE(image.pixelColor(50, 50), QColor(Qt::white));
    QCOMPARE(image.pixelColor(20, 20), QColor(Qt::black));

    VeEncryptProperties protection;
    protection.encrypted = true;
    protection.prohibit = VeEncryptProperties::ProhibitDisplay;
    // Once display is prohibited, the pixmap must be the icon alone, with nothing of the page's
    // content.
    d.document->setEncryptProperties(protection);
    QCOMPARE(d.page->pixmapOfPage(64).toImage(), Ve::loadIconPixmap(QStringLiteral("fileEncrypt256")).toImage());
}

void TestPageItems::deletePageWithGroup()
{
    EditDrawing d;
    // With the fixture's own page this makes three. Deleting the middle one also tests that undo
    // restores it at index 1, not at the end.
    d.document->add(0);
    d.document->add(0);
    VePage *page = d.document->at(1);
    const int pageId = page->id();
    auto *group = new VeItemGroup(0);
    page->insertItem(group, nullptr, 0, 3.0, QPointF(10, 10), true, false);
    group->addToGroup({new TestItem(VeItem::TypeRect, 0, QRectF(0, 0, 30, 10)),
                       new TestItem(VeItem::TypeRect, 0, QRectF(0, 0, 10, 30))});
    // Id and outline are kept by value because the objects are looked up afresh after the undo;
    // the old pointers must not be used then.
    const int groupId = group->id();
    const QRectF outline = group->sceneShapeRect(false);

    ++VeCommand::sm_CmdId;
    // Taken before the colour changes, so that the command can hold the old grid settings for
    // undo.
    VeGridPropertiesCommand *grid = page->gridCommand();
    page->m_Props.grid.gridColor = Qt::blue;
    d.document->pushCommand(grid, true);
    // A new id before each command keeps the two apart: the first undo brings back the page, the
    // second the grid colour.
    ++VeCommand::sm_CmdId;
    d.document->pushCommand(page->deleteCommand(), false);
    QCOMPARE(d.document->count(), 2);
    QVERIFY(!VeItem::sm_Items.contains(groupId));

    QVERIFY(d.document->undoCommand());
    page = d.document->at(1);
    QCOMPARE(page->id(), pageId);
    auto *back = dynamic_cast<VeItemGroup *>(VeItem::sm_Items.value(groupId));
    QVERIFY(back);
    QCOMPARE(back->page(), page);
    QCOMPARE(back->groupItems().size(), 2);
    QCOMPARE(back->sceneShapeRect(false), outline);
    // The group and its two members each count.
    QCOMPARE(page->itemCount(), 3);
    // This command was made for the page before its deletion, so its undo has to reach the
    // restored page.
    QVERIFY(d.document->undoCommand());
    QCOMPARE(page->m_Props.grid.gridColor, QColor(230, 230, 230));
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included here, after
// the class.
QTEST_MAIN(TestPageItems)
#include "tst_pageitems.moc"
