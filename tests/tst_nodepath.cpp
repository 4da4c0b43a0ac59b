#include "nodepath/PathText.h"
#include "TestEnvironment.h"
#include "VePainterPath.h"

#include <QGraphicsRectItem>
#include <QtTest>

using PathText::describe;
using PathText::parse;

class TestNodePath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // construction, appends and value operations
    void forceLineToOnEmptyPath();
    void forceLineToOnCurrentPoint();
    void appendsAndFlags_data();
    void appendsAndFlags();
    void closeSubpath();
    void assignment_data();
    void assignment();
    void equality();
    void isValid_data();
    void isValid();
    void wrapToolkitPath();
    void boundingRectFollowsChanges();

    // partner rule and queries
    void partnerRule();
    void toggleFlags();
    void subpathQueries();
    void originPointsAndMapping();
};

void TestNodePath::initTestCase()
{
    TestEnvironment::init();
}

void TestNodePath::forceLineToOnEmptyPath()
{
    VePainterPath path;
    path.forceLineTo(0, 0, 0);
    QCOMPARE(describe(path), QStringLiteral("M 0 0 L 0 0"));
    QCOMPARE(path.nodeFlags(0), char(0));
    QCOMPARE(path.nodeFlags(1), char(0));
}

void TestNodePath::forceLineToOnCurrentPoint()
{
    VePainterPath path;
    path.moveTo(5, 5, 0);
    path.lineTo(10, 5, 0);
    path.forceLineTo(10, 5, VePainterPath::NodeSelected);
    QCOMPARE(describe(path), QStringLiteral("M 5 5 L 10 5 L 10 5 [16]"));
    // a plain line elsewhere needs no trick
    path.forceLineTo(20, 5, 0);
    QCOMPARE(path.elementCount(), 4);
    QCOMPARE(path.positionAt(3), QPointF(20, 5));
}

void TestNodePath::appendsAndFlags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("line to current point dropped") << "M 1 1 #4 L 1 1 *" << "M 1 1 [4]";
    QTest::newRow("moveTo twice keeps one") << "M 1 1 * M 2 2 ~" << "M 2 2 [1]";
    QTest::newRow("cubic flags on end node") << "M 0 0 C 1 1 2 2 3 0 *" << "M 0 0 c 1 1 c 2 2 C 3 0 [16]";
    QTest::newRow("degenerate cubic dropped") << "M 1 1 C 1 1 1 1 1 1 *" << "M 1 1";
    QTest::newRow("non-finite line refused") << "M 0 0 L inf 0 *" << "M 0 0";
    QTest::newRow("line after closed subpath gets implicit move")
        << "M 0 0 L 10 0 L 10 10 Z L 20 20 *" << "M 0 0 L 10 0 L 10 10 L 0 0 M 0 0 L 20 20 [16] closed";
}

void TestNodePath::appendsAndFlags()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const VePainterPath path = parse(text);
    QCOMPARE(describe(path), expected);
}

void TestNodePath::closeSubpath()
{
    VePainterPath triangle = parse("M 0 0 L 10 0 L 10 10");
    triangle.closeSubpath();
    QCOMPARE(triangle.elementCount(), 4);
    QVERIFY(triangle.isClosed());
    QCOMPARE(triangle.positionAt(3), QPointF(0, 0));

    VePainterPath line = parse("M 0 0 L 10 0", true);
    line.closeSubpath();
    QCOMPARE(line.elementCount(), 2);
    QVERIFY(!line.isClosed());

    // already on its start point: nothing appended
    VePainterPath square = parse("M 0 0 L 10 0 L 10 10 L 0 10 L 0 0");
    square.closeSubpath();
    QCOMPARE(square.elementCount(), 5);
    QVERIFY(square.isClosed());
}

void TestNodePath::assignment_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("closedAfter");
    QTest::newRow("3 elements closed -> open") << "M 0 0 L 10 0 L 0 0" << true << 3 << false;
    QTest::newRow("5 elements stays closed") << "M 0 0 L 10 0 L 10 10 L 0 10 L 0 0" << true << 5 << true;
    QTest::newRow("unclosed outline gets closed") << "M 0 0 L 10 0 L 10 10 L 0 10" << true << 5 << true;
    QTest::newRow("open path kept") << "M 0 0 L 10 0 L 10 10 L 0 10" << false << 4 << false;
}

void TestNodePath::assignment()
{
    QFETCH(QString, text);
    QFETCH(bool, closed);
    QFETCH(int, count);
    QFETCH(bool, closedAfter);
    const VePainterPath source = parse(text, closed);
    VePainterPath target;
    target = source;
    QCOMPARE(target.elementCount(), count);
    QCOMPARE(target.isClosed(), closedAfter);
    QCOMPARE(target.nodeFlags(count - 1), char(0));
    // the copy constructor does not close
    const VePainterPath copy(source);
    QCOMPARE(copy.elementCount(), source.elementCount());
    QCOMPARE(copy.isClosed(), closed);
}

void TestNodePath::equality()
{
    const VePainterPath a = parse("M 0 0 L 10 0 *");
    QVERIFY(a == parse("M 0 0 L 10 0 *"));
    QVERIFY(a != parse("M 0 0 L 10 0"));
    QVERIFY(a != parse("M 0 0 L 10 0 *", true));
    QVERIFY(a != parse("M 0 0 L 10 1 *"));
}

void TestNodePath::isValid_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("single move") << "M 3 3" << false;
    QTest::newRow("horizontal line of 1") << "M 0 0 L 1 0" << true;
    QTest::newRow("vertical line of 1") << "M 0 0 L 0 1" << true;
    QTest::newRow("tiny line") << "M 0 0 L 0.0005 0.0005" << false;
    QTest::newRow("empty") << "" << false;
}

void TestNodePath::isValid()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(parse(text).isValid(), valid);
}

void TestNodePath::wrapToolkitPath()
{
    QPainterPath outline;
    outline.addRect(0, 0, 10, 5);
    const VePainterPath selected(outline, true, true);
    QCOMPARE(selected.elementCount(), outline.elementCount());
    for (int i = 0; i < outline.elementCount(); ++i)
        QCOMPARE(selected.nodeFlags(i), char(VePainterPath::NodeSelected));
    const VePainterPath plain(outline, false, false);
    QVERIFY(!plain.isClosed());
    QCOMPARE(plain.nodeFlags(2), char(0));
    QCOMPARE(plain.painterPath(), outline);

    // two elements at one point do not make a valid path, a short flag vector neither
    VePainterPath dot;
    dot.forceLineTo(0, 0, 0);
    QVERIFY(!dot.isValid());
}

void TestNodePath::boundingRectFollowsChanges()
{
    VePainterPath path = parse("M 0 0 L 10 5");
    QCOMPARE(path.boundingRect(), QRectF(0, 0, 10, 5));
    path.setPositionAt(1, 20, 10, false);
    QCOMPARE(path.boundingRect(), QRectF(0, 0, 20, 10));
    path.lineTo(-5, 0);
    QCOMPARE(path.boundingRect(), QRectF(-5, 0, 25, 10));
}

void TestNodePath::partnerRule()
{
    VePainterPath square = parse("M 0 0 L 10 0 L 10 10 L 0 10 L 0 0", true);
    square.setNodeFlags(0, VePainterPath::NodeSelected);
    QVERIFY(square.testNodeFlags(4, VePainterPath::NodeSelected));
    square.clearNodeFlags(4, VePainterPath::NodeSelected);
    QVERIFY(!square.testNodeFlags(0, VePainterPath::NodeSelected));

    square.setPositionAt(4, QPointF(1, 2), true);
    QCOMPARE(square.positionAt(0), QPointF(1, 2));
    square.setPositionAt(0, QPointF(3, 4), true);
    QCOMPARE(square.positionAt(4), QPointF(3, 4));
    square.setPositionAt(2, QPointF(7, 7), true);
    QCOMPARE(describe(square), QStringLiteral("M 3 4 L 10 0 L 7 7 L 0 10 L 3 4 closed"));
    square.setPositionAt(4, QPointF(5, 5), false);
    QCOMPARE(square.positionAt(0), QPointF(3, 4));
    square.setPositionAt(5, QPointF(9, 9), true); // outside: nothing
    square.setNodeFlags(-1, VePainterPath::NodeSelected);
    QCOMPARE(square.elementCount(), 5);

    // an open path has no partners
    VePainterPath open = parse("M 0 0 L 10 0 L 0 0");
    open.setNodeFlags(0, VePainterPath::NodeSelected);
    open.setPositionAt(2, QPointF(1, 1), true);
    QCOMPARE(describe(open), QStringLiteral("M 0 0 [16] L 10 0 L 1 1"));

    // each subpath of a compound path has its own partners
    VePainterPath compound = parse("M 0 0 L 10 0 L 10 10 L 0 0 M 20 0 L 30 0 L 30 10 L 20 0", true);
    compound.setNodeFlags(4, VePainterPath::NodeSmooth);
    QCOMPARE(compound.nodeFlags(7), char(VePainterPath::NodeSmooth));
    QCOMPARE(compound.nodeFlags(3), char(0));
    compound.setPositionAt(7, QPointF(21, 1), true);
    QCOMPARE(compound.positionAt(4), QPointF(21, 1));
    QCOMPARE(compound.positionAt(0), QPointF(0, 0));
}

void TestNodePath::toggleFlags()
{
    VePainterPath path = parse("M 0 0 L 10 0 *");
    const VePainterPath::NodeFlags both = VePainterPath::NodeSelected | VePainterPath::NodeRubberBand;
    path.toggleNodeFlags(1, both);
    QCOMPARE(path.nodeFlags(1), char(48));
    path.toggleNodeFlags(1, both);
    QCOMPARE(path.nodeFlags(1), char(0));
    QVERIFY(!path.testNodeFlags(7, VePainterPath::NodeSelected));
}

void TestNodePath::subpathQueries()
{
    const VePainterPath compound = parse("M 0 0 C 1 1 2 2 10 0 L 10 10 L 0 0 M 20 0 L 30 0 L 30 10 L 20 0", true);
    // elements: 0 M, 1 c, 2 c, 3 C, 4 L, 5 L, 6 M, 7 L, 8 L, 9 L
    QVERIFY(compound.isBezierNode(1));
    QVERIFY(compound.isBezierNode(2));
    QVERIFY(!compound.isBezierNode(3));
    QVERIFY(!compound.isBezierNode(10));
    QVERIFY(compound.isCloseNode(5));
    QVERIFY(compound.isCloseNode(9));
    QVERIFY(!compound.isCloseNode(4));
    QVERIFY(compound.isOpenNode(0));
    QVERIFY(compound.isOpenNode(6));
    QVERIFY(!compound.isOpenNode(7));
    QCOMPARE(compound.searchLastNode(2), 5);
    QCOMPARE(compound.searchLastNode(6), 9);
    QCOMPARE(compound.subPathCount(3), 6);
    QCOMPARE(compound.subPathCount(8), 4);
    QCOMPARE(compound.subPathCount(-1), 6);

    const VePainterPath open = parse("M 0 0 L 1 0 L 2 0");
    QVERIFY(!open.isCloseNode(2));
    QVERIFY(!open.isOpenNode(0));
    QCOMPARE(open.searchLastNode(0), 2);
    QCOMPARE(open.subPathCount(1), 3);
}

void TestNodePath::originPointsAndMapping()
{
    QGraphicsRectItem item;
    item.setPos(100, 50);

    const VePainterPath mixed = parse("M 0 0 * C 1 1 2 2 3 0 L 5 0");
    const QPolygonF points = mixed.originPoints(item);
    QCOMPARE(points, QPolygonF({QPointF(100, 50), QPointF(103, 50), QPointF(105, 50)}));

    const VePainterPath triangle = parse("M 0 0 L 10 0 L 10 10 Z");
    QCOMPARE(triangle.originPoints(item).size(), 4);

    const VePainterPath scene = mixed.mapToScene(item);
    QCOMPARE(scene.positionAt(3), QPointF(103, 50));
    QCOMPARE(scene.nodeFlags(0), char(VePainterPath::NodeSelected));
    QCOMPARE(scene.isClosed(), false);
    QCOMPARE(describe(scene.mapFromScene(item)), describe(mixed));
}

QTEST_MAIN(TestNodePath)
#include "tst_nodepath.moc"
