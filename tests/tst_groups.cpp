/*
 * Checks groups of drawing items: their geometry, style, hit tests, saving and loading, and the
 * commands that create, dissolve, delete and change them. Most tests place rectangles on a page,
 * group them through the page's selection and compare outlines in scene coordinates, which have to
 * stay put while items move between parents. Undo and redo may replace the objects, so groups are
 * found again by their id in VeItem::sm_Items. Opening and closing a group shifts the selectable
 * flag between the group and its members. Tests of open groups also set the view's m_CurGroup by
 * hand.
 */
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "core/VeGeometry.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtTest>

using ModelFixtures::Drawing;
using ModelFixtures::EditDrawing;
using ModelFixtures::FragmentReader;
using ModelFixtures::TestItem;
using ModelFixtures::written;

namespace {

// The tolerance applies to each axis separately, not to the distance, and a difference equal to it
// still passes.
bool near(const QPointF &a, const QPointF &b, double tolerance = 1e-6)
{
    return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance;
}

// The polygon without the point that repeats its start.
QPolygonF open(QPolygonF polygon)
{
    // Painter path polygons repeat the start of a closed outline at the end. Left in, that point
    // would make the sizes in sameCorners differ for equal shapes.
    if (polygon.size() > 1 && polygon.first() == polygon.last())
        polygon.removeLast();
    return polygon;
}

// Same corners, in any order.
bool sameCorners(const QPolygonF &a, const QPolygonF &b, double tolerance = 1e-6)
{
    // A hull may start at another corner or run the other way, so each corner of one polygon
    // merely needs a partner in the other. With equal sizes this is enough as long as the corners
    // lie further apart than the tolerance.
    const QPolygonF pa = open(a);
    const QPolygonF pb = open(b);
    if (pa.size() != pb.size())
        return false;
    for (const QPointF &p : pa) {
        if (std::none_of(pb.begin(), pb.end(), [&](const QPointF &q) { return near(p, q, tolerance); }))
            return false;
    }
    return true;
}

// The convex hull of the items' outlines in the scene.
QPolygonF sceneHull(const QList<VeItem *> &items)
{
    // The hull is worked out from the members alone. Comparing it with groupHull therefore shows
    // whether the group's own outline is up to date, not just whether it agrees with itself.
    QPolygonF points;
    for (const VeItem *item : items) {
        for (const QPolygonF &polygon : item->sceneTransformShape().toSubpathPolygons())
            points += polygon;
    }
    return chainHull2D(points, true);
}

// The outline the group itself keeps, brought into the scene as one polygon.
QPolygonF groupHull(const VeItemGroup *group)
{
    return group->sceneTransformShape().toFillPolygon();
}

// The scene corners of an item's frame.
QPolygonF corners(const VeItem *item)
{
    return item->sceneTransformRect();
}

VePen solidPen(double width = 1.0, const QColor &color = Qt::black)
{
    VePen pen;
    pen.setStyle(VePen::SolidLine);
    pen.setWidth(width);
    pen.setColor(color);
    return pen;
}

// Outlined and filled, so that it can be hit.
VeItemRoundRect *rect(const QSizeF &size)
{
    // Both styles are handed over by pointer, where a null pointer stands for none: tests pass
    // nullptr to get an item without a pen.
    auto *item = new VeItemRoundRect(size, 0);
    const VePen pen = solidPen();
    VeBrush brush;
    brush.setStyle(VeBrush::ColorBrush);
    item->replaceStyle(&pen, &brush);
    return item;
}

// A path with the given closed flag through three points.
VeItemPolygon *path(bool closed)
{
    // The path runs over two sides of a right angle. The flag both closes the path and goes to the
    // constructor, so the outline and the item agree. There is no brush.
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(10, 0);
    p.lineTo(10, 10);
    if (closed)
        p.closeSubpath();
    auto *item = new VeItemPolygon(p, closed);
    const VePen pen = solidPen();
    item->replaceStyle(&pen, nullptr);
    return item;
}

// The group registered under the id, null when there is none.
VeItemGroup *groupWithId(int id)
{
    // An unknown id gives a null pointer, and so does the id of an item of another type, because
    // dynamic_cast yields null for both.
    return dynamic_cast<VeItemGroup *>(VeItem::sm_Items.value(id));
}

// A page group of the given members, built as the page builds it from a selection.
VeItemGroup *groupOf(VePage *page, const QList<VeItem *> &members)
{
    // The old selection has to go first, or its items would join the group. Qt ignores setSelected
    // on items without the selectable flag, so the members must not sit in a closed group. The
    // result is null when no group was made, as for a selection of one single group.
    page->scene()->clearSelection();
    for (VeItem *member : members)
        member->setSelected(true);
    page->createGroup(nullptr);
    return members.isEmpty() ? nullptr : members.first()->parentGroup();
}

// Two outlined squares side by side, grouped on the page of an edit view.
struct GroupedPair : EditDrawing
{
    // The base class is built first and supplies the page. The members follow in the order of
    // their declaration, so a and b must stay declared ahead of group. The squares cover x from 0
    // to 20 and from 100 to 120, with a gap between them, and the grouping already counts as one
    // undo step.
    GroupedPair()
        : a(place(rect(QSizeF(20, 20)), QPointF(0, 0)))
        , b(place(rect(QSizeF(20, 20)), QPointF(100, 0)))
        , group(groupOf(page, {a, b}))
    {
    }

    VeItem *a;
    VeItem *b;
    VeItemGroup *group;
};

} // namespace

// The first block of slots works on the group item itself, the second on its commands and on how
// the view handles open groups.
class TestGroups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // the group item
    void savedWithChilds();
    void emptyGroupSaved();
    void isPolygon_data();
    void isPolygon();
    void updateGeometry();
    void membersKeepSceneGeometry();
    void combinedStyle();
    void penCommandSkipsMembersWithoutPen();
    void openAndClose();
    void testDeleteGroup();
    void hitTests();
    void cloneKeepsMembers();
    void nestedToTheLimit();

    // the group commands
    void groupUndoRedo();
    void ungroupUndoKeepsId();
    void rotatedGroupComesBackUpright();
    void deleteGroupUndo();
    void deleteNestedGroupUndo();
    void deleteAllMembersOfOpenGroup();
    void fontChangeUpdatesOutline();
    void createCommandOfDrawnGroup();
    void drawnIntoOpenGroup();
    void changingLayerOrPageClosesGroups();
};

void TestGroups::initTestCase()
{
    TestEnvironment::init();
}

void TestGroups::savedWithChilds()
{
    EditDrawing d;
    VeItem *a = d.place(rect(QSizeF(40, 20)), QPointF(100, 100));
    VeItem *b = d.place(rect(QSizeF(10, 30)), QPointF(200, 150));
    VeItem *c = d.place(rect(QSizeF(20, 20)), QPointF(150, 40));
    c->setTransform(QTransform().rotate(30));
    // Taken before the grouping, so that it does not depend on anything the group does to its
    // members. The rotated c gives the hull slanted edges.
    const QPolygonF hull = sceneHull({a, b, c});
    VeItemGroup *group = groupOf(d.page, {a, b, c});
    QVERIFY(group);
    QVERIFY(sameCorners(groupHull(group), hull));
    QCOMPARE(group->groupItems(), QList<VeItem *>({a, b, c}));

    const QString xml = written([&](VeXmlStreamWriter &w) { d.page->save(w); });
    // The positions in the text prove the nesting: childs opens after the group tag, the first
    // rectangle starts after that, and the last one ends before childs closes.
    QCOMPARE(xml.count(QStringLiteral("<group>")), 1);
    const int childs = xml.indexOf(QStringLiteral("<childs>"));
    QVERIFY(childs > xml.indexOf(QStringLiteral("<group>")));
    QCOMPARE(xml.count(QStringLiteral("<rectangle>")), 3);
    QVERIFY(xml.indexOf(QStringLiteral("<rectangle>")) > childs);
    QVERIFY(xml.lastIndexOf(QStringLiteral("</rectangle>")) < xml.indexOf(QStringLiteral("</childs>")));

    // Read back into a fresh page: one group of three with the same outline in the scene.
    Drawing back;
    FragmentReader fragment(xml);
    QVERIFY(fragment.entered());
    // Loading into a second drawing keeps the first one out of the result; counting types finds
    // the members inside the group too.
    back.page->load(fragment.reader());
    QVERIFY2(!fragment.reader().hasError(), qPrintable(fragment.reader().errorString()));
    const QList<VeItem *> top = back.page->topLevelItems(Qt::AscendingOrder);
    QCOMPARE(top.size(), 1);
    auto *loaded = dynamic_cast<VeItemGroup *>(top.first());
    QVERIFY(loaded);
    QCOMPARE(loaded->groupItems().size(), 3);
    // The file keeps six digits.
    QVERIFY(sameCorners(groupHull(loaded), hull, 1e-3));
    // The outline is checked twice, as the loaded group keeps it and as its loaded members yield
    // it, so a wrong transform on either side shows.
    QVERIFY(sameCorners(sceneHull(loaded->groupItems()), hull, 1e-3));
    QCOMPARE(back.page->itemTypeCount(VeItem::TypeGroup), 1);
    QCOMPARE(back.page->itemTypeCount(VeItem::TypeRect), 3);
}

void TestGroups::emptyGroupSaved()
{
    VeItemGroup group(0);
    QVERIFY(!group.isValid());
    QCOMPARE(group.typeName(), QStringLiteral("group"));
    QCOMPARE(group.typeInfo(), QStringLiteral("Gruppe"));
    QVERIFY(group.transformShape().isEmpty());
    QVERIFY(written([&](VeXmlStreamWriter &w) { group.save(w); }).contains(QStringLiteral("<childs/>")));
    // An empty group is not valid: the page does not keep it.
    Drawing d;
    FragmentReader fragment(QStringLiteral("<items><group><childs/></group></items>"));
    d.page->loadItems(fragment.reader(), nullptr, 0.0, nullptr, nullptr);
    QCOMPARE(d.page->itemCount(), 0);
}

// One open member is allowed and its place in the order does not matter; two open ones make the
// answer false. An empty group counts as a polygon.
void TestGroups::isPolygon_data()
{
    QTest::addColumn<QList<bool>>("closed");
    QTest::addColumn<bool>("polygon");
    QTest::newRow("empty") << QList<bool>() << true;
    QTest::newRow("closed and open") << QList<bool>({true, false}) << true;
    QTest::newRow("open and closed") << QList<bool>({false, true}) << true;
    QTest::newRow("two open") << QList<bool>({false, false}) << false;
    QTest::newRow("two closed") << QList<bool>({true, true}) << true;
}

void TestGroups::isPolygon()
{
    QFETCH(QList<bool>, closed);
    // The members become child items of the group, and a graphics item deletes its children, so
    // the paths need no cleanup here.
    VeItemGroup group(0);
    for (bool c : closed)
        group.addToGroup(path(c), false);
    QTEST(group.isPolygon(), "polygon");
}

// The members span x from 100 to 300 and y from 200 to 400. The group moves its position to the
// top left corner, (100, 200), and sets a transform of (-100, -200) against it. The two cancel
// out, so the members keep their scene positions without being touched.
void TestGroups::updateGeometry()
{
    VeItemGroup group(0);
    VeItemRoundRect *a = rect(QSizeF(50, 50));
    a->setPos(100, 200);
    VeItemRoundRect *b = rect(QSizeF(100, 100));
    b->setPos(200, 300);
    group.addToGroup(a, false);
    group.addToGroup(b, false);
    group.updateGeometry();
    QCOMPARE(group.pos(), QPointF(100, 200));
    QCOMPARE(group.transform(), QTransform::fromTranslate(-100, -200));
    QCOMPARE(a->scenePos(), QPointF(100, 200));
    QCOMPARE(b->mapToScene(QPointF(100, 100)), QPointF(300, 400));
    // The rectangle is exactly 200 by 200, so the pens of width 1 are not part of this measure.
    QCOMPARE(group.sceneShapeRect(false), QRectF(100, 200, 200, 200));
}

// Follows one sheared member into a group, out of it, into a nested group and up to the outer one.
// Each change of parent must rewrite its position and transform so that its corners stay where
// they were in the scene.
void TestGroups::membersKeepSceneGeometry()
{
    Drawing d;
    VeItem *a = d.place(rect(QSizeF(40, 20)), QPointF(100, 100));
    a->setTransform(QTransform().shear(0.2, 0));
    const QPolygonF before = corners(a);

    auto *group = d.place(new VeItemGroup(0), QPointF(30, 70));
    // Rotation and uneven scale together leave a member that only had its position converted
    // visibly out of place.
    group->setTransform(QTransform().rotate(40).scale(2, 1));
    group->addToGroup(a, false);
    QCOMPARE(a->parentGroup(), group);
    QVERIFY(!(a->flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(sameCorners(corners(a), before));

    // A member taken out of a rotated group carries the rotation in its own transform.
    group->setTransform(QTransform(group->transform()).rotate(25));
    // Turning the group turns the member with it, so the reference corners have to be taken anew
    // here.
    const QPolygonF turned = corners(a);
    group->removeFromGroup(a);
    QVERIFY(!a->parentItem());
    QVERIFY(a->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(sameCorners(corners(a), turned));
    // QTransform orders its types by complexity, and shear ranks above rotation. The member is
    // sheared as well, so a test for equality with TxRotate would be too narrow.
    QVERIFY(a->transform().type() >= QTransform::TxRotate);
    QCOMPARE(a->layer(), d.page->layers()->at(0));

    // Into a nested group and out to its parent group.
    auto *outer = new VeItemGroup(0);
    d.place(outer, QPointF(5, 5));
    outer->setTransform(QTransform().rotate(-10));
    auto *inner = new VeItemGroup(0);
    outer->addToGroup(inner, true);
    inner->setTransform(QTransform().scale(0.5, 3));
    inner->addToGroup(a, false);
    QVERIFY(sameCorners(corners(a), turned));
    inner->removeFromGroup(a);
    // Leaving the inner group leads to the enclosing group, not to the page.
    QCOMPARE(a->parentGroup(), outer);
    QVERIFY(sameCorners(corners(a), turned));
}

// The style of a group is merged from its members: a value they share is reported, a differing one
// becomes undefined. Widths 1 and 3 give LINE_WIDTH_UNDEF, while the common colour remains.
void TestGroups::combinedStyle()
{
    VeItemGroup group(0);
    QCOMPARE(group.pen().width(), VePen().width());
    QVERIFY(!group.hasPen());
    auto *thin = rect(QSizeF(10, 10));
    auto *thick = rect(QSizeF(10, 10));
    auto *bare = rect(QSizeF(10, 10));
    thin->setPen(solidPen(1.0));
    thick->setPen(solidPen(3.0));
    bare->replaceStyle(nullptr, nullptr);
    // The member without a pen goes in first, so a merge that simply started from the first member
    // would fail.
    group.addToGroup(bare, false);
    group.addToGroup(thin, false);
    // A member without a pen leaves the result alone.
    QVERIFY(group.hasPen());
    QCOMPARE(group.pen().width(), 1.0);
    group.addToGroup(thick, false);
    QCOMPARE(group.pen().width(), Ve::LINE_WIDTH_UNDEF);
    QVERIFY(group.pen().color() == thin->pen().color());
    QVERIFY(group.canHaveBrush());
    QVERIFY(!group.hasFont());
}

// A pen command on a group reaches only members that have a pen already. The filled square must
// not gain an outline, while the open path turns red.
void TestGroups::penCommandSkipsMembersWithoutPen()
{
    EditDrawing d;
    auto *filled = d.place(rect(QSizeF(20, 20)), QPointF(10, 10));
    VeBrush brush;
    brush.setStyle(VeBrush::ColorBrush);
    filled->replaceStyle(nullptr, &brush);
    auto *line = d.place(path(false), QPointF(50, 10));
    VeItemGroup *group = groupOf(d.page, {filled, line});
    QVERIFY(group);
    d.view->beginMacro(QStringLiteral("Stift"), false);
    group->penCommand(solidPen(1.0, Qt::red));
    d.view->endMacro();
    QVERIFY(!filled->hasPen());
    QCOMPARE(line->pen().color(), QColor(Qt::red));
}

// Opening a group hands the selectable flag from the group to its members and takes it from the
// other items on the page. Closing reverses this.
void TestGroups::openAndClose()
{
    GroupedPair d;
    VeItem *a = d.a, *b = d.b;
    VeItemGroup *group = d.group;
    VeItem *other = d.place(rect(QSizeF(20, 20)), QPointF(0, 100));
    QVERIFY(group);
    QVERIFY(group->flags() & QGraphicsItem::ItemIsSelectable);

    // The first member comes back from openGroup.
    QCOMPARE(group->openGroup(), a);
    QVERIFY(a->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(!(group->flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!(other->flags() & QGraphicsItem::ItemIsSelectable));

    // Moving a member outward grows the hull at the close, and the origin lands on one of
    // the origin points of the new outline.
    const QRectF small = group->sceneShapeRect(false);
    // The second square moves from (100, 0) to (180, 50) and then ends at (200, 70), so the hull
    // grows from 120 by 20 to 200 by 70.
    b->setPos(b->pos() + QPointF(80, 50));
    // closeGroup returns the enclosing group, which is null for a group directly on the page. The
    // new outline is computed here, so the rectangle must be read afterwards.
    QCOMPARE(group->closeGroup(), static_cast<VeItemGroup *>(nullptr));
    const QRectF grown = group->sceneShapeRect(false);
    QVERIFY(grown.contains(small));
    QCOMPARE(grown, QRectF(0, 0, 200, 70));
    const QPolygonF points = group->originPoints(false);
    QVERIFY(std::any_of(points.begin(), points.end(),
                        [&](const QPointF &p) { return near(p, group->sceneOrigin()); }));
    QVERIFY(!(a->flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(group->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(other->flags() & QGraphicsItem::ItemIsSelectable);
}

// testDeleteGroup tells which group would be left empty if the given members went: null while a
// member remains, otherwise the outermost group that would hold nothing more.
void TestGroups::testDeleteGroup()
{
    EditDrawing d;
    VeItem *a = d.place(rect(QSizeF(20, 20)), QPointF(0, 0));
    VeItem *b = d.place(rect(QSizeF(20, 20)), QPointF(100, 0));
    VeItem *c = d.place(rect(QSizeF(20, 20)), QPointF(200, 0));
    VeItemGroup *inner = groupOf(d.page, {a, b});
    VeItemGroup *outer = groupOf(d.page, {inner});
    QVERIFY(!outer);
    // A single group alone is not grouped again; with a second item it is.
    outer = groupOf(d.page, {inner, c});
    QVERIFY(outer);
    QCOMPARE(inner->parentGroup(), outer);

    // Nested groups are opened from the outside in, as a user would reach them.
    outer->openGroup();
    inner->openGroup();
    QVERIFY(!inner->testDeleteGroup({a}));
    // The order of the list plays no part: b and a together are all the members of the inner
    // group.
    QCOMPARE(inner->testDeleteGroup({b, a}), inner);
    // The outer group still has a second member: it stays, and is the open one now.
    QVERIFY(c->flags() & QGraphicsItem::ItemIsSelectable);

    // A group whose enclosing group holds nothing else takes that group with it.
    d.place(rect(QSizeF(5, 5)), QPointF(300, 300));
    // Without c the outer group holds only the inner one, so emptying the inner group empties both
    // and the answer becomes the outer group.
    outer->removeFromGroup(c);
    QCOMPARE(outer->groupItems(), QList<VeItem *>({inner}));
    outer->openGroup();
    inner->openGroup();
    QCOMPARE(inner->testDeleteGroup({a, b}), outer);
}

void TestGroups::hitTests()
{
    GroupedPair d;
    VeItem *b = d.b;
    VeItemGroup *group = d.group;
    // contains expects coordinates of the item, so the scene points are mapped first.
    const auto hit = [&](const QPointF &scenePoint) { return group->contains(group->mapFromScene(scenePoint)); };
    QVERIFY(hit(QPointF(10, 10)));
    QVERIFY(hit(QPointF(110, 10)));
    // Between the members the hull is no hit; a snap query takes the bounding rectangle.
    QVERIFY(!hit(QPointF(60, 10)));
    // The point (60, 10) lies in the gap between 20 and 100 but inside the bounding rectangle. The
    // flag alone must change the answer, and it is cleared again before the path tests.
    d.view->m_Flags |= Ve::FlagSnapQuery;
    QVERIFY(hit(QPointF(60, 10)));
    d.view->m_Flags &= ~Ve::FlagSnapQuery;

    QPainterPath band;
    // The band reaches from x 95 to 105 and so overlaps the second square, which begins at 100.
    // The later one, from 50 to 60, stays within the gap.
    band.addRect(QRectF(95, -5, 10, 10));
    QVERIFY(group->collidesWithPath(group->mapFromScene(band), Qt::IntersectsItemShape));
    QPainterPath gap;
    gap.addRect(QRectF(50, 5, 10, 10));
    QVERIFY(!group->collidesWithPath(group->mapFromScene(gap), Qt::IntersectsItemShape));
    // Members are children of the group and stacked above it, so the scene reports the member
    // first. value(0) gives null instead of failing if nothing is hit.
    QCOMPARE(d.page->scene()->items(QPointF(110, 10)).value(0), static_cast<QGraphicsItem *>(b));

    VeItemGroup empty(0);
    QVERIFY(!empty.contains(QPointF(0, 0)));
    QVERIFY(!empty.collidesWithPath(band, Qt::IntersectsItemShape));
}

void TestGroups::cloneKeepsMembers()
{
    Drawing d;
    VeItem *a = d.place(rect(QSizeF(20, 20)), QPointF(0, 0));
    VeItem *b = d.place(rect(QSizeF(20, 20)), QPointF(100, 0));
    auto *group = d.place(new VeItemGroup(0), QPointF(0, 0));
    group->addToGroup({a, b});
    group->setTransform(QTransform().rotate(15));

    // The clone belongs to no scene, so the unique_ptr owns it and deletes it together with its
    // members.
    std::unique_ptr<VeItem> copy(group->clone(nullptr));
    auto *clone = dynamic_cast<VeItemGroup *>(copy.get());
    QVERIFY(clone);
    // Ids are the keys of the item registry, so the copy needs one of its own. Shape, transform
    // and member positions match the source.
    QVERIFY(clone->id() != group->id());
    QCOMPARE(clone->groupItems().size(), 2);
    QCOMPARE(clone->transform(), group->transform());
    QCOMPARE(clone->transformShape(), group->transformShape());
    QVERIFY(clone->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(!(clone->groupItems().first()->flags() & QGraphicsItem::ItemIsSelectable));
    QCOMPARE(clone->groupItems().last()->pos(), b->pos());
}

// Builds the deepest nest the reader accepts, saves and reloads it, then hits and paints it, since
// each of these has to go down through all the levels. One more level must end in an error
// message.
void TestGroups::nestedToTheLimit()
{
    // Groups around one rectangle, as deep as the reader takes them.
    const int depth = VePage::GROUP_DEPTH_MAX - 1;
    QString xml;
    {
        Drawing d;
        VeItem *inner = d.place(rect(QSizeF(20, 10)), QPointF(50, 60));
        // Each round wraps the result of the previous one in a new group. updateGeometry follows
        // each time, so the rectangle seen from outside stays at (50, 60) with a size of 20 by 10.
        for (int i = 0; i < depth; ++i) {
            auto *group = d.place(new VeItemGroup(0), QPointF(0, 0));
            group->addToGroup(inner, false);
            group->updateGeometry();
            inner = group;
        }
        QCOMPARE(inner->sceneShapeRect(false), QRectF(50, 60, 20, 10));
        xml = written([&](VeXmlStreamWriter &w) { d.page->save(w); });
        QCOMPARE(xml.count(QStringLiteral("<group>")), depth);
    }

    // Hit tests of shapes need a view.
    EditDrawing back;
    FragmentReader fragment(xml);
    back.page->load(fragment.reader());
    QVERIFY2(!fragment.reader().hasError(), qPrintable(fragment.reader().errorString()));
    QCOMPARE(back.page->itemTypeCount(VeItem::TypeGroup), depth);
    VeItem *top = back.page->topLevelItems(Qt::AscendingOrder).value(0);
    QVERIFY(top);
    QCOMPARE(top->sceneShapeRect(false), QRectF(50, 60, 20, 10));
    QVERIFY(top->contains(top->mapFromScene(QPointF(55, 65))));
    // Source and target rectangle are equal, so one scene unit is one pixel and (60, 65) lies in
    // the middle of the item.
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The painter has to end before the image is read, hence the block of its own.
        QPainter painter(&image);
        back.page->scene()->render(&painter, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
    }
    QVERIFY(image.pixelColor(60, 65) != QColor(Qt::white) || image.pixelColor(50, 60) != QColor(Qt::white));

    // One level more is refused with a reading error, and nothing crashes.
    QString refused = xml;
    const int first = refused.indexOf(QStringLiteral("<group>"));
    // The closing tags go in behind the last group, 8 being the length of its end tag. Working
    // from the back keeps the position in first valid for the opening tags.
    refused.insert(refused.lastIndexOf(QStringLiteral("</group>")) + 8, QStringLiteral("</childs></group>"));
    refused.insert(first, QStringLiteral("<group><childs>"));
    Drawing tooDeep;
    FragmentReader hostile(refused);
    tooDeep.page->load(hostile.reader());
    QCOMPARE(hostile.reader().errorString(), QStringLiteral("Die Gruppen sind zu tief verschachtelt!"));
}

// ---- group commands ----

void TestGroups::groupUndoRedo()
{
    EditDrawing d;
    VeItem *a = d.place(rect(QSizeF(20, 20)), QPointF(0, 0));
    VeItem *b = d.place(rect(QSizeF(20, 20)), QPointF(100, 0));
    VeItem *c = d.place(rect(QSizeF(20, 20)), QPointF(50, 80));
    const QList<QPolygonF> places = {corners(a), corners(b), corners(c)};
    VeItemGroup *group = groupOf(d.page, {a, b, c});
    QVERIFY(group);
    const int id = group->id();
    QCOMPARE(d.steps(), 1);
    QCOMPARE(d.document->undoText(), QStringLiteral("Gruppe erzeugen"));
    QVERIFY(group->isSelected());
    // The top left corner of the three squares is (0, 0), and that is where the group puts its
    // position.
    QCOMPARE(group->pos(), QPointF(0, 0));

    QVERIFY(d.document->undoCommand());
    QVERIFY(!VeItem::sm_Items.contains(id));
    for (VeItem *item : {a, b, c}) {
        QVERIFY(!item->parentItem());
        QVERIFY(!item->isSelected());
        QVERIFY(item->flags() & QGraphicsItem::ItemIsSelectable);
    }
    QVERIFY(sameCorners(corners(a), places.at(0)));
    QVERIFY(sameCorners(corners(c), places.at(2)));

    QVERIFY(d.document->redoCommand());
    auto *back = groupWithId(id);
    QVERIFY(back);
    QVERIFY(back->isSelected());
    QCOMPARE(back->groupItems(), QList<VeItem *>({a, b, c}));
    QVERIFY(sameCorners(corners(b), places.at(1)));
    QVERIFY(sameCorners(groupHull(back), sceneHull({a, b, c})));
}

// Dissolving a group and undoing that must restore its id, position, stacking value and layer.
void TestGroups::ungroupUndoKeepsId()
{
    EditDrawing d;
    d.page->layers()->add(0);
    d.page->setLayer(1);
    VeItem *a = d.place(rect(QSizeF(20, 20)), QPointF(10, 10));
    VeItem *b = d.place(rect(QSizeF(20, 20)), QPointF(100, 30));
    VeItemGroup *group = groupOf(d.page, {a, b});
    const int id = group->id();
    const QPointF pos = group->pos();
    const double z = group->zValue();
    // The current layer is switched away from the group's layer. Members or a restored group that
    // took the current layer instead of their own would then end up on layer 0.
    d.page->setLayer(0);

    d.page->destroyGroup(group);
    QCOMPARE(d.document->undoText(), QStringLiteral("Gruppe auflösen"));
    QVERIFY(!VeItem::sm_Items.contains(id));
    QCOMPARE(a->layer(), d.page->layers()->at(1));
    QVERIFY(!a->isSelected());
    // A null group is ignored and leaves no step; otherwise the undo below would not bring the
    // group back.
    d.page->destroyGroup(nullptr);

    QVERIFY(d.document->undoCommand());
    auto *back = groupWithId(id);
    QVERIFY(back);
    QCOMPARE(back->pos(), pos);
    QCOMPARE(back->zValue(), z);
    QCOMPARE(back->layer(), d.page->layers()->at(1));
    QVERIFY(back->isSelected());
    QCOMPARE(back->groupItems(), QList<VeItem *>({a, b}));
    QCOMPARE(a->scenePos(), QPointF(10, 10));

    QVERIFY(d.document->redoCommand());
    QVERIFY(!VeItem::sm_Items.contains(id));
    QCOMPARE(b->scenePos(), QPointF(100, 30));
}

// Dissolving moves the rotation into the members. Undo gathers them as they are now, so the new
// group has an identity transform although the picture is the same.
void TestGroups::rotatedGroupComesBackUpright()
{
    GroupedPair d;
    VeItem *a = d.a, *b = d.b;
    VeItemGroup *group = d.group;
    const int id = group->id();
    group->setTransform(QTransform().rotate(30));
    const QPolygonF lookA = corners(a);
    const QPolygonF lookB = corners(b);

    d.page->destroyGroup(group);
    QVERIFY(sameCorners(corners(a), lookA));
    QVERIFY(a->transform().type() >= QTransform::TxRotate);
    QVERIFY(d.document->undoCommand());
    auto *back = groupWithId(id);
    QVERIFY(back);
    QVERIFY(back->transform().isIdentity());
    QVERIFY(sameCorners(corners(a), lookA));
    QVERIFY(sameCorners(corners(b), lookB));
}

// Deleting a group removes its members as well, and undo recreates all three items. The old
// pointers are dead by then, so ids and the hull are noted beforehand.
void TestGroups::deleteGroupUndo()
{
    GroupedPair d;
    VeItem *a = d.a, *b = d.b;
    VeItemGroup *group = d.group;
    group->setTransform(QTransform().rotate(10));
    const int id = group->id();
    const QList<int> memberIds = {a->id(), b->id()};
    const QPolygonF hull = groupHull(group);

    // Raising the command id begins a new gesture, so this deletion is not merged with an earlier
    // step.
    ++VeCommand::sm_CmdId;
    d.view->beginMacro(QStringLiteral("Elemente löschen"), false);
    group->deleteCommand();
    d.view->endMacro();
    QVERIFY(!VeItem::sm_Items.contains(id));
    QVERIFY(!VeItem::sm_Items.contains(memberIds.first()));
    QCOMPARE(d.page->itemCount(), 0);

    QVERIFY(d.document->undoCommand());
    auto *back = groupWithId(id);
    QVERIFY(back);
    // The group counts as an item along with its two members, which makes 3.
    QCOMPARE(d.page->itemCount(), 3);
    QList<int> backIds;
    for (const VeItem *member : back->groupItems())
        backIds.append(member->id());
    QCOMPARE(backIds, memberIds);
    QVERIFY(sameCorners(groupHull(back), hull));
    QVERIFY(d.document->redoCommand());
    QCOMPARE(d.page->itemCount(), 0);
}

void TestGroups::deleteNestedGroupUndo()
{
    GroupedPair d;
    VeItemGroup *inner = d.group;
    VeItem *c = d.place(rect(QSizeF(20, 20)), QPointF(300, 130));
    // The ids and hulls are taken while the objects exist, since the nest is rebuilt by the undo
    // and has to be looked up again.
    const int innerId = inner->id();
    VeItemGroup *outer = groupOf(d.page, {inner, c});
    const QPolygonF hull = groupHull(outer);
    const QPolygonF innerHull = groupHull(inner);
    const int outerId = outer->id();
    // Deleting the whole nest through the page's delete pushes one composite of composites.
    outer->deleteCommand();
    QCOMPARE(d.page->itemCount(), 0);
    QVERIFY(d.document->undoCommand());
    auto *back = groupWithId(outerId);
    auto *backInner = groupWithId(innerId);
    QVERIFY(back && backInner);
    // The inner group must return into the outer one, not stand beside it on the page.
    QCOMPARE(backInner->parentGroup(), back);
    QVERIFY(sameCorners(groupHull(backInner), innerHull));
    QVERIFY(sameCorners(groupHull(back), hull));
}

void TestGroups::deleteAllMembersOfOpenGroup()
{
    GroupedPair d;
    VeItem *a = d.a, *b = d.b;
    VeItemGroup *group = d.group;
    const int id = group->id();
    // The test takes the part of the view, which keeps the open group in m_CurGroup; openGroup is
    // called on the group separately.
    d.view->m_CurGroup = group;
    group->openGroup();
    // The view deletes the group the members would leave empty, and no group stays open.
    VeItemGroup *empty = group->testDeleteGroup({a, b});
    QCOMPARE(empty, group);
    // The enclosing group has to be read before deleteCommand, because the group is gone
    // afterwards. It is null here, so no group stays open.
    d.view->m_CurGroup = empty->parentGroup();
    empty->deleteCommand();
    QVERIFY(!VeItem::sm_Items.contains(id));
    QCOMPARE(d.page->itemCount(), 0);
    QVERIFY(!d.view->m_CurGroup);

    // Deleting the open group itself through the view closes it first.
    QVERIFY(d.document->undoCommand());
    auto *back = groupWithId(id);
    QVERIFY(back);
    d.view->m_CurGroup = back;
    back->openGroup();
    // This time the view does the whole job, closing included, and must not keep a pointer to the
    // deleted group.
    d.view->deleteItem(back);
    QVERIFY(!d.view->m_CurGroup);
}

void TestGroups::fontChangeUpdatesOutline()
{
    EditDrawing d;
    VeFont small;
    small.setPixelSize(10);
    auto *text = d.place(new VeItemText(QStringLiteral("Pumpe P1"), &small), QPointF(50, 50));
    text->initPage();
    VeItem *box = d.place(rect(QSizeF(5, 5)), QPointF(0, 0));
    VeItemGroup *group = groupOf(d.page, {text, box});
    const QRectF before = group->sceneShapeRect(false);

    VeFont large;
    // Everything but the size is made undefined, so the command carries only the new pixel size.
    large.setUndefined();
    large.setPixelSize(40);
    ++VeCommand::sm_CmdId;
    // The command id is raised once ahead of the loop, so both macros share it and merge. With the
    // step for the grouping that makes 2.
    for (int i = 0; i < 2; ++i) {
        d.view->beginMacro(QStringLiteral("Schrift"), true);
        group->fontCommand(large);
        d.view->endMacro();
    }
    // Two changes of one gesture are one step, and the outline follows the larger text.
    QCOMPARE(d.steps(), 2);
    const QRectF after = group->sceneShapeRect(false);
    QVERIFY(after.height() > before.height());
    // The outline must be the union of both members, and one undo has to take it back along with
    // the text.
    QCOMPARE(after, text->sceneShapeRect(false) | box->sceneShapeRect(false));
    QVERIFY(d.document->undoCommand());
    QCOMPARE(group->sceneShapeRect(false), before);
    QVERIFY(d.document->redoCommand());
    QCOMPARE(group->sceneShapeRect(false), after);
}

void TestGroups::createCommandOfDrawnGroup()
{
    // A group placed as a whole (a paste, a drop) records one composite; undo takes the group
    // and its members away, redo brings them back under their ids.
    EditDrawing d;
    auto *group = d.place(new VeItemGroup(0), QPointF(0, 0));
    group->addToGroup({rect(QSizeF(10, 10)), rect(QSizeF(20, 5))});
    const QList<VeItem *> members = group->groupItems();
    const int id = group->id();
    // The members are recreated by the redo, so only the id can be compared later.
    const int memberId = members.last()->id();
    group->createCommand();
    QCOMPARE(d.steps(), 1);
    QCOMPARE(d.page->itemCount(), 3);
    QVERIFY(d.document->undoCommand());
    QCOMPARE(d.page->itemCount(), 0);
    QVERIFY(d.document->redoCommand());
    auto *back = groupWithId(id);
    QVERIFY(back);
    QCOMPARE(back->groupItems().size(), 2);
    QCOMPARE(back->groupItems().last()->id(), memberId);
    // Both squares start at (0, 0), so 10 by 10 and 20 by 5 together cover 20 by 10.
    QCOMPARE(back->sceneShapeRect(false), QRectF(0, 0, 20, 10));
}

// An item inserted by the view while a rotated group is open joins that group but must appear at
// the given scene point and unrotated.
void TestGroups::drawnIntoOpenGroup()
{
    GroupedPair d;
    VeItemGroup *group = d.group;
    group->setTransform(QTransform().rotate(90));
    d.view->m_CurGroup = group;
    group->openGroup();

    VeItemRoundRect *drawn = rect(QSizeF(10, 10));
    QVERIFY(d.view->insertItem(drawn, QPointF(300, 300)));
    QCOMPARE(drawn->parentGroup(), group);
    QVERIFY(drawn->flags() & QGraphicsItem::ItemIsSelectable);
    QCOMPARE(drawn->scenePos(), QPointF(300, 300));
    // The bounding rectangle stays 10 by 10 at (300, 300), so insertItem has made up for the 90
    // degrees of the group.
    QCOMPARE(corners(drawn).boundingRect(), QRectF(300, 300, 10, 10));

    // Its create command takes it out of the group again, and the outline follows.
    const int id = drawn->id();
    drawn->createCommand();
    // After the create command the outline is refreshed by hand. Undo and redo below do without
    // that call, so they have to update it themselves. The point (305, 305) is the middle of the
    // new square.
    group->updateShape();
    QVERIFY(group->sceneShapeRect(false).contains(QPointF(305, 305)));
    QVERIFY(d.document->undoCommand());
    QVERIFY(!VeItem::sm_Items.contains(id));
    QVERIFY(!group->sceneShapeRect(false).contains(QPointF(305, 305)));
    QVERIFY(d.document->redoCommand());
    QCOMPARE(VeItem::sm_Items.value(id)->parentGroup(), group);
    QVERIFY(group->sceneShapeRect(false).contains(QPointF(305, 305)));
    d.view->m_CurGroup = group->closeGroup();
}

// The first pass changes the layer, the second adds a page and switches to it. Either must close
// both nested groups, not just the inner one: the outer group becomes selectable again and members
// of both levels do not.
void TestGroups::changingLayerOrPageClosesGroups()
{
    GroupedPair d;
    VeItem *c = d.place(rect(QSizeF(20, 20)), QPointF(200, 0));
    VeItemGroup *outer = groupOf(d.page, {d.group, c});
    for (int i = 0; i < 2; ++i) {
        // m_CurGroup follows each opening step from the outer to the inner group, the state the
        // view would be in with the nest opened by hand.
        d.view->m_CurGroup = outer;
        outer->openGroup();
        d.view->m_CurGroup = d.group;
        d.group->openGroup();
        if (i == 0) {
            d.view->setLayer(0);
        } else {
            d.document->add(0);
            d.view->setPage(d.document->at(1));
        }
        QVERIFY(!d.view->m_CurGroup);
        QVERIFY(outer->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(!(d.a->flags() & QGraphicsItem::ItemIsSelectable));
        QVERIFY(!(c->flags() & QGraphicsItem::ItemIsSelectable));
    }
    // The second pass left the view on the added page, so it has to return to the first before the
    // outer group is opened there.
    d.view->setPage(d.page);
    d.view->m_CurGroup = outer;
    outer->openGroup();
    d.view->groupCloseAll();
    QVERIFY(!d.view->m_CurGroup);
    QVERIFY(outer->flags() & QGraphicsItem::ItemIsSelectable);
}

// The macro supplies main with an application object, which graphics items and fonts need. The moc
// output is included after it because the test class is declared in this source.
QTEST_MAIN(TestGroups)
#include "tst_groups.moc"
