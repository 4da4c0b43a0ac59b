/*
 * Checks VePainterPath, a path whose elements each carry a flag byte, together with the cubic fit
 * in VeBezier that its delete, drag and simplify operations lean on. Most tests work on text:
 * parse turns a short notation into a path, the operation runs, and describe turns the result back
 * into text for one string comparison. In the input, * sets flag 16 (selected), ~ sets 1 (smooth),
 * = sets 2 (symmetric) and # gives a raw value; in the output, flags stand in brackets as a
 * decimal sum, a lower-case c is a control point and C a cubic's end node. Geometry that rounds is
 * compared through small helpers with a tolerance instead. The tests share no state, so they may
 * run singly or in another order.
 */
#include "nodepath/PathText.h"
#include "TestEnvironment.h"
#include "core/VeBezier.h"
#include "core/VePainterPath.h"

#include <QGraphicsRectItem>
#include <QElapsedTimer>
#include <QtTest>

using PathText::describe;
using PathText::parse;

// QtTest runs the private slots as tests. A slot whose name ends in _data runs before its namesake
// and fills a table; the namesake is then called once per row and reads the columns with QFETCH,
// by name and exact type. Renaming one of the two, or changing a column type on one side only,
// breaks that link at run time, not at compile time.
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

    // curve fitting
    void fitPolygon_data();
    void fitPolygon();
    void fitWithSingularParameters();

    // delete, insert, split and join
    void deleteNodes_data();
    void deleteNodes();
    void deleteNodeBetweenCurvesRefits();
    void deleteShortCurveSamplesMidpoint();
    void deleteFirstNodeOfClosedCurve();
    void deleteNodesOnHugeCurve();
    void insertNodes_data();
    void insertNodes();
    void breakAtNodes_data();
    void breakAtNodes();
    void joinNodes_data();
    void joinNodes();
    void appendNodes();
    void appendNodesMapsThroughScene();
    void revert();
    void mergeAndResolve();

    // curve shape and selection counts
    void nodeKinds_data();
    void nodeKinds();
    void smoothAlignsControlPoints();
    void makeSmoothOrSymetric_data();
    void makeSmoothOrSymetric();
    void lineToCurveAndBack();
    void dragCurveSamples_data();
    void dragCurveSamples();
    void dragCurveWithoutSolution();
    void dragCurvePullsSmoothNeighbours();
    void simplifyPath_data();
    void simplifyPath();
    void simplifyFreehandLine();
    void testSel_data();
    void testSel();

    // hit tests and catching
    void hitTest_data();
    void hitTest();
    void percentAtPoint_data();
    void percentAtPoint();
    void catchNode();
    void catchPath();
    void controlPointRect_data();
    void controlPointRect();
};

namespace {

// Puts the pieces into one string, so that their number, their order and their content are checked
// by a single comparison. An empty list gives an empty string, which is what the "nothing
// selected" row of breakAtNodes_data expects.
QString describeAll(const QList<VePainterPath> &paths)
{
    QStringList parts;
    for (const VePainterPath &path : paths)
        parts << describe(path);
    return parts.join(QStringLiteral(" | "));
}

// Compares each axis by itself, so the accepted area is a square around b, border included. A NaN
// coordinate makes the comparison false and so counts as not near.
bool near(const QPointF &a, const QPointF &b, double tolerance)
{
    return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance;
}

// Used for failure messages only. QString::arg prints six significant digits, so two points that
// differ by less than that look the same in the message.
QString pointText(const QPointF &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// A macro and not a function, so that a failure is reported at the line of the caller and QVERIFY2
// can return from the test function itself. Both points are expanded twice; pass expressions
// without side effects.
#define COMPARE_POINT(actual, expected, tolerance)                                                                  \
    QVERIFY2(near((actual), (expected), (tolerance)),                                                              \
             qPrintable(pointText(actual) + QStringLiteral(" != ") + pointText(expected)))

// Distance of the angle A-P-B from a straight line through P, as the sine of the angle between
// the two arms.
double bend(const QPointF &a, const QPointF &p, const QPointF &b)
{
    // u runs from P to A and v from B to P, so on a straight line both point the same way and the
    // cross product is 0. Example: A (0, 0), P (1, 0), B (2, 0) give u = v = (-1, 0) and 0, while
    // B (1, 1) gives v = (0, -1) and a result of 1.
    const QPointF u = a - p, v = p - b;
    const double cross = u.x() * v.y() - u.y() * v.x();
    // Dividing by both lengths leaves the pure sine, so one tolerance fits short and long arms
    // alike. An arm of length zero gives NaN, which fails the callers' "less than" checks.
    return cross / (qSqrt(u.x() * u.x() + u.y() * u.y()) * qSqrt(v.x() * v.x() + v.y() * v.y()));
}

double length(const QPointF &a, const QPointF &b)
{
    return QLineF(a, b).length();
}

// Nearest point to p on the segment, ends included, found by projecting p onto the line's
// direction.
QPointF footOnSegment(const QLineF &line, const QPointF &p)
{
    const QPointF d = line.p2() - line.p1();
    const double squared = d.x() * d.x() + d.y() * d.y();
    // A segment without length has no direction; the division below would be 0 / 0.
    if (squared == 0.0)
        return line.p1();
    // The bound keeps the foot between the two ends. For the segment (0, 0) to (100, 0) and p (99,
    // 3) the quotient is 9900 / 10000 = 0.99, so the foot is (99, 0) and the distance 3.
    const double t = qBound(0.0, QPointF::dotProduct(p - line.p1(), d) / squared, 1.0);
    return line.p1() + t * d;
}

// Brute force on purpose-free ground: it samples the true cubic at 10001 parameters and shares no
// step with the catching code it judges. The result is never smaller than the real distance. For
// the cubic in catchPath, two samples lie at most 0.03 apart, well within the 0.1 asked for there.
double distanceToCurve(const QBezier &curve, const QPointF &p)
{
    double best = 1e9;
    for (int i = 0; i <= 10000; ++i)
        best = qMin(best, length(curve.pointAt(i / 10000.0), p));
    return best;
}

// A zigzag through (0, 0), (3, 2), (6, 0), (9, 2) and so on. Neighbouring points differ, so no
// lineTo is dropped as a line to the current point, and element i is point i; the tables of
// simplifyPath index into it that way.
VePainterPath polyline(int points)
{
    VePainterPath path;
    path.moveTo(0, 0);
    for (int i = 1; i < points; ++i)
        path.lineTo(i * 3.0, (i % 2) * 2.0);
    return path;
}

}

// QtTest calls this slot once, ahead of the first test function, so the environment is set up for
// all of them.
void TestNodePath::initTestCase()
{
    TestEnvironment::init();
}

// With no move before it, the forced line has to supply its own start node. Both elements then sit
// on the origin, and both need a flag byte, or the flags would fall out of step with the elements.
void TestNodePath::forceLineToOnEmptyPath()
{
    VePainterPath path;
    path.forceLineTo(0, 0, 0);
    QCOMPARE(describe(path), QStringLiteral("M 0 0 L 0 0"));
    QCOMPARE(path.nodeFlags(0), char(0));
    QCOMPARE(path.nodeFlags(1), char(0));
}

// lineTo drops a line that ends on the current point; forceLineTo has to keep it, as an element of
// its own and with the flags passed to it.
void TestNodePath::forceLineToOnCurrentPoint()
{
    VePainterPath path;
    path.moveTo(5, 5, 0);
    path.lineTo(10, 5, 0);
    path.forceLineTo(10, 5, VePainterPath::NodeSelected);
    QCOMPARE(describe(path), QStringLiteral("M 5 5 L 10 5 L 10 5 [16]"));
    // a plain line elsewhere needs no trick
    path.forceLineTo(20, 5, 0);
    // Move, line, forced duplicate and this last line make four; a helper element left behind by
    // the forced one would show up here.
    QCOMPARE(path.elementCount(), 4);
    QCOMPARE(path.positionAt(3), QPointF(20, 5));
}

// Each row pairs a series of appends with the path that must remain. What they have in common is
// that an append which is dropped or refused must leave the flags alone as well, since flag bytes
// are matched to elements by index.
void TestNodePath::appendsAndFlags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The dropped line carries flag 16, yet the node it would have ended on keeps its 4.
    QTest::newRow("line to current point dropped") << "M 1 1 #4 L 1 1 *" << "M 1 1 [4]";
    // A move straight after a move replaces it, position and flags together: the 16 of the first
    // is gone and the 1 of the second remains.
    QTest::newRow("moveTo twice keeps one") << "M 1 1 * M 2 2 ~" << "M 2 2 [1]";
    // Control points get 0; the flags passed with a cubic belong to its end node.
    QTest::newRow("cubic flags on end node") << "M 0 0 C 1 1 2 2 3 0 *" << "M 0 0 c 1 1 c 2 2 C 3 0 [16]";
    // All four points coincide, so there is no curve; the start node must not inherit the 16
    // either.
    QTest::newRow("degenerate cubic dropped") << "M 1 1 C 1 1 1 1 1 1 *" << "M 1 1";
    QTest::newRow("non-finite line refused") << "M 0 0 L inf 0 *" << "M 0 0";
    // The toolkit refuses coordinates from 1e128 up: the refused move sets no flag byte.
    QTest::newRow("first move beyond range refused") << "M 1e130 0 *" << "";
    // The refused move must not write its 16 over the line end's 1, which is still the last
    // element.
    QTest::newRow("later move beyond range keeps the line's flags") << "M 0 0 L 10 0 ~ M 0 1e130 *"
                                                                    << "M 0 0 L 10 0 [1]";
    // Here the refused move would have replaced the previous one. Neither half of the replacement
    // may happen: position and flag both stay.
    QTest::newRow("move beyond range after a move keeps its flags") << "M 5 5 ~ M 1e130 0 *" << "M 5 5 [1]";
    // After closing, the next line starts a new subpath with a move that the path adds by itself
    // at the old start point. That move gets flag 0, and the 16 goes to the line's end, so the two
    // must not be mixed up when flags are appended.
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

// Closing may do two things, append a line back to the start and set the closed mark, and the
// three paths below show when each is due.
void TestNodePath::closeSubpath()
{
    // Three elements become four, the new one lying on the start point.
    VePainterPath triangle = parse("M 0 0 L 10 0 L 10 10");
    triangle.closeSubpath();
    QCOMPARE(triangle.elementCount(), 4);
    QVERIFY(triangle.isClosed());
    QCOMPARE(triangle.positionAt(3), QPointF(0, 0));

    // The second argument of parse marks the path as closed beforehand. Two elements enclose
    // nothing, so closing appends no line and takes the mark away again.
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

// Assignment is more than a copy: it settles the closed state. The count and closedAfter columns
// hold what the target must have, which may differ from the source.
void TestNodePath::assignment_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("closedAfter");
    // Out and back along one line: three elements are too few for an outline, so the mark is
    // dropped and the elements stay.
    QTest::newRow("3 elements closed -> open") << "M 0 0 L 10 0 L 0 0" << true << 3 << false;
    QTest::newRow("5 elements stays closed") << "M 0 0 L 10 0 L 10 10 L 0 10 L 0 0" << true << 5 << true;
    // Marked as closed, but the last node (0, 10) is not on the start. The assignment adds the
    // missing line, so four elements become five.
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
    // A separate statement on purpose of the language rule: written as an initialisation, the same
    // line would call the copy constructor, which behaves differently.
    target = source;
    QCOMPARE(target.elementCount(), count);
    QCOMPARE(target.isClosed(), closedAfter);
    // Where the assignment appended a closing line, this reads the flag byte of that new element,
    // which has to exist and be 0.
    QCOMPARE(target.nodeFlags(count - 1), char(0));
    // the copy constructor does not close
    const VePainterPath copy(source);
    // For the unclosed outline the copy keeps four elements and its closed mark, while the
    // assigned target above has five.
    QCOMPARE(copy.elementCount(), source.elementCount());
    QCOMPARE(copy.isClosed(), closed);
}

// Each unequal pair differs in one thing only: a flag, the closed mark, or one coordinate by 1.
void TestNodePath::equality()
{
    const VePainterPath a = parse("M 0 0 L 10 0 *");
    QVERIFY(a == parse("M 0 0 L 10 0 *"));
    QVERIFY(a != parse("M 0 0 L 10 0"));
    QVERIFY(a != parse("M 0 0 L 10 0 *", true));
    QVERIFY(a != parse("M 0 0 L 10 1 *"));
}

// Validity needs some extent. The rows separate paths that are flat in one direction, which count,
// from those that are tiny or empty in both.
void TestNodePath::isValid_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("single move") << "M 3 3" << false;
    // The height of the bounding box is 0 here, and the width is 0 in the next row; a test that
    // asked for both to be non-zero would throw out straight lines.
    QTest::newRow("horizontal line of 1") << "M 0 0 L 1 0" << true;
    QTest::newRow("vertical line of 1") << "M 0 0 L 0 1" << true;
    // Two different points, but 0.0005 apart on each axis is too little.
    QTest::newRow("tiny line") << "M 0 0 L 0.0005 0.0005" << false;
    QTest::newRow("empty") << "" << false;
}

void TestNodePath::isValid()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(parse(text).isValid(), valid);
}

// Wrapping a toolkit path must build one flag byte per element, since such a path brings none
// along.
void TestNodePath::wrapToolkitPath()
{
    QPainterPath outline;
    // A rectangle is a move and four lines, the last one ending on the start point, so there are
    // five elements to flag.
    outline.addRect(0, 0, 10, 5);
    const VePainterPath selected(outline, true, true);
    QCOMPARE(selected.elementCount(), outline.elementCount());
    for (int i = 0; i < outline.elementCount(); ++i)
        QCOMPARE(selected.nodeFlags(i), char(VePainterPath::NodeSelected));
    // With both switches off, the outline still returns to its start but is not marked as closed:
    // the mark is stored, not worked out from the points.
    const VePainterPath plain(outline, false, false);
    QVERIFY(!plain.isClosed());
    QCOMPARE(plain.nodeFlags(2), char(0));
    QCOMPARE(plain.painterPath(), outline);

    // two elements at one point do not make a valid path, a short flag vector neither
    VePainterPath dot;
    // The forced line gives two elements at the origin, so the element count alone would pass as a
    // line.
    dot.forceLineTo(0, 0, 0);
    QVERIFY(!dot.isValid());
}

// The rectangle is asked for between the changes, so a value remembered from before a move or an
// append would be noticed.
void TestNodePath::boundingRectFollowsChanges()
{
    VePainterPath path = parse("M 0 0 L 10 5");
    QCOMPARE(path.boundingRect(), QRectF(0, 0, 10, 5));
    path.setPositionAt(1, 20, 10, false);
    QCOMPARE(path.boundingRect(), QRectF(0, 0, 20, 10));
    path.lineTo(-5, 0);
    // x now runs from -5 to 20 and y from 0 to 10, hence a width of 25.
    QCOMPARE(path.boundingRect(), QRectF(-5, 0, 25, 10));
}

// A closed outline stores its start corner twice, as the move and as the last element. The two are
// partners: flags set or cleared on one, and moves made with the last argument true, must reach
// the other, or the corner would come apart.
void TestNodePath::partnerRule()
{
    VePainterPath square = parse("M 0 0 L 10 0 L 10 10 L 0 10 L 0 0", true);
    square.setNodeFlags(0, VePainterPath::NodeSelected);
    QVERIFY(square.testNodeFlags(4, VePainterPath::NodeSelected));
    // Cleared through the other partner than it was set, to show that the rule works in both
    // directions.
    square.clearNodeFlags(4, VePainterPath::NodeSelected);
    QVERIFY(!square.testNodeFlags(0, VePainterPath::NodeSelected));

    square.setPositionAt(4, QPointF(1, 2), true);
    QCOMPARE(square.positionAt(0), QPointF(1, 2));
    square.setPositionAt(0, QPointF(3, 4), true);
    QCOMPARE(square.positionAt(4), QPointF(3, 4));
    // A corner in the middle has no partner, so only this one element moves.
    square.setPositionAt(2, QPointF(7, 7), true);
    QCOMPARE(describe(square), QStringLiteral("M 3 4 L 10 0 L 7 7 L 0 10 L 3 4 closed"));
    // With false the partner stays where it was; callers that use it must keep the two ends
    // together themselves.
    square.setPositionAt(4, QPointF(5, 5), false);
    QCOMPARE(square.positionAt(0), QPointF(3, 4));
    // Five elements end at index 4, so 5 is just past the end.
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
    // Elements 0 to 3 and 4 to 7 are the two outlines. The partner of 4 is 7, the end of its own
    // outline, and not 3 or the path's first element.
    compound.setNodeFlags(4, VePainterPath::NodeSmooth);
    QCOMPARE(compound.nodeFlags(7), char(VePainterPath::NodeSmooth));
    QCOMPARE(compound.nodeFlags(3), char(0));
    compound.setPositionAt(7, QPointF(21, 1), true);
    QCOMPARE(compound.positionAt(4), QPointF(21, 1));
    QCOMPARE(compound.positionAt(0), QPointF(0, 0));
}

// Shows how a mask of two flags toggles when only one of them is set.
void TestNodePath::toggleFlags()
{
    VePainterPath path = parse("M 0 0 L 10 0 *");
    const VePainterPath::NodeFlags both = VePainterPath::NodeSelected | VePainterPath::NodeRubberBand;
    path.toggleNodeFlags(1, both);
    // The node starts with 16. A bitwise flip with 48 would leave 32; instead a partly set mask is
    // filled up to 16 + 32 = 48, and only a fully set one is cleared, as the next toggle shows.
    QCOMPARE(path.nodeFlags(1), char(48));
    path.toggleNodeFlags(1, both);
    QCOMPARE(path.nodeFlags(1), char(0));
    // An index past the end reads as "not set" rather than failing.
    QVERIFY(!path.testNodeFlags(7, VePainterPath::NodeSelected));
}

// The queries that other operations use to find their way in a compound path: which elements are
// control points, where an outline starts and ends, and how many elements it has.
void TestNodePath::subpathQueries()
{
    const VePainterPath compound = parse("M 0 0 C 1 1 2 2 10 0 L 10 10 L 0 0 M 20 0 L 30 0 L 30 10 L 20 0", true);
    // elements: 0 M, 1 c, 2 c, 3 C, 4 L, 5 L, 6 M, 7 L, 8 L, 9 L
    QVERIFY(compound.isBezierNode(1));
    QVERIFY(compound.isBezierNode(2));
    // The end of a cubic is a node, not a control point, though it is stored as part of the curve.
    // Index 10 below is one past the end and answers false too.
    QVERIFY(!compound.isBezierNode(3));
    QVERIFY(!compound.isBezierNode(10));
    QVERIFY(compound.isCloseNode(5));
    QVERIFY(compound.isCloseNode(9));
    QVERIFY(!compound.isCloseNode(4));
    // isOpenNode is true for the element that starts a closed outline, here 0 and 6. The start of
    // an open path does not count, as the second half of the test checks.
    QVERIFY(compound.isOpenNode(0));
    QVERIFY(compound.isOpenNode(6));
    QVERIFY(!compound.isOpenNode(7));
    // Asked from a control point inside the first outline; the answer is the last element of that
    // outline, 5, and not of the whole path.
    QCOMPARE(compound.searchLastNode(2), 5);
    QCOMPARE(compound.searchLastNode(6), 9);
    QCOMPARE(compound.subPathCount(3), 6);
    QCOMPARE(compound.subPathCount(8), 4);
    // An index before the start is answered with the first outline's count, elements 0 to 5.
    QCOMPARE(compound.subPathCount(-1), 6);

    const VePainterPath open = parse("M 0 0 L 1 0 L 2 0");
    QVERIFY(!open.isCloseNode(2));
    QVERIFY(!open.isOpenNode(0));
    QCOMPARE(open.searchLastNode(0), 2);
    QCOMPARE(open.subPathCount(1), 3);
}

// Mapping through an item that is only moved: each point shifts by (100, 50).
void TestNodePath::originPointsAndMapping()
{
    QGraphicsRectItem item;
    item.setPos(100, 50);

    const VePainterPath mixed = parse("M 0 0 * C 1 1 2 2 3 0 L 5 0");
    const QPolygonF points = mixed.originPoints(item);
    // Only nodes are returned. The cubic's control points (1, 1) and (2, 2) are left out, and its
    // end (3, 0) becomes (103, 50).
    QCOMPARE(points, QPolygonF(QVector<QPointF>{QPointF(100, 50), QPointF(103, 50), QPointF(105, 50)}));

    const VePainterPath triangle = parse("M 0 0 L 10 0 L 10 10 Z");
    // The closing element is returned as well, so a triangle yields four points, the last equal to
    // the first.
    QCOMPARE(triangle.originPoints(item).size(), 4);

    // Mapping must carry over flags and the closed state, not just positions; the way back has to
    // give the path it started from.
    const VePainterPath scene = mixed.mapToScene(item);
    QCOMPARE(scene.positionAt(3), QPointF(103, 50));
    QCOMPARE(scene.nodeFlags(0), char(VePainterPath::NodeSelected));
    QCOMPARE(scene.isClosed(), false);
    QCOMPARE(describe(scene.mapFromScene(item)), describe(mixed));
}

// ---------------------------------------------------------------------------------------------
// curve fitting

void TestNodePath::fitPolygon_data()
{
    QTest::addColumn<QPolygonF>("polygon");
    QTest::addColumn<QPointF>("c1");
    QTest::addColumn<QPointF>("c2");
    QTest::newRow("two points") << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(9, 0)}) << QPointF(0, 0) << QPointF(9, 0);
    // Three points give only one inner sample for two unknown control points. The peak at (4, 7)
    // is therefore ignored, and the control points fall onto the ends.
    QTest::newRow("three points make a straight segment")
        << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(4, 7), QPointF(9, 0)}) << QPointF(0, 0) << QPointF(9, 0);
    // With samples at t = 1/3 and 2/3, a straight line of length 3 has its control points on its
    // thirds.
    QTest::newRow("collinear evenly spaced")
        << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(1, 0), QPointF(2, 0), QPointF(3, 0)}) << QPointF(1, 0) << QPointF(2, 0);
    // At thirds of t this cubic runs through (0, 0), (3, 4), (6, 4) and (9, 0). The fit returns
    // the same control points only if it places the points at even steps of t; by chord length (5,
    // 3, 5) the second would sit at 5/13 and give another curve.
    const QBezier cubic = QBezier::fromPoints(QPointF(0, 0), QPointF(3, 6), QPointF(6, 6), QPointF(9, 0));
    QTest::newRow("points on a cubic give it back")
        << QPolygonF(QVector<QPointF>{cubic.pointAt(0), cubic.pointAt(1.0 / 3), cubic.pointAt(2.0 / 3), cubic.pointAt(1)})
        << QPointF(3, 6) << QPointF(6, 6);
    // 21 samples for two unknown points: more equations than needed, but since all lie on one
    // cubic the fit must still hit it.
    QPolygonF dense;
    for (int i = 0; i <= 20; ++i)
        dense << cubic.pointAt(i / 20.0);
    QTest::newRow("many points on a cubic") << dense << QPointF(3, 6) << QPointF(6, 6);
}

void TestNodePath::fitPolygon()
{
    QFETCH(QPolygonF, polygon);
    QFETCH(QPointF, c1);
    QFETCH(QPointF, c2);
    const QBezier fit = VeBezier::fromPolygon(polygon);
    QCOMPARE(fit.pt1(), polygon.first());
    QCOMPARE(fit.pt4(), polygon.last());
    COMPARE_POINT(fit.pt2(), c1, 1e-9);
    COMPARE_POINT(fit.pt3(), c2, 1e-9);
}

// A set of parameters that leaves the fit without a unique answer. The result has to be non-finite
// rather than some arbitrary finite curve, because the toolkit then rejects it.
void TestNodePath::fitWithSingularParameters()
{
    const QPolygonF polygon({QPointF(0, 0), QPointF(1, 1), QPointF(2, 1), QPointF(3, 0)});
    // The second point is also given t = 0, where both inner control points have weight 0. Only
    // the sample at 0.75 is left, which is one equation for two unknowns.
    const QVector<double> params({0, 0, 0.75, 1});
    const QBezier fit = VeBezier::fromPolygon(polygon, &params);
    QVERIFY(!qIsFinite(fit.pt2().x()) || !qIsFinite(fit.pt2().y()));
    QVERIFY(!qIsFinite(fit.pt3().x()) || !qIsFinite(fit.pt3().y()));
    // the toolkit refuses such a cubic
    QPainterPath path;
    path.moveTo(fit.pt1());
    path.cubicTo(fit.pt2(), fit.pt3(), fit.pt4());
    // Only the move is there; the cubic was not appended.
    QCOMPARE(path.elementCount(), 1);
}

// ---------------------------------------------------------------------------------------------
// delete, insert, split and join

void TestNodePath::deleteNodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("middle of two lines") << "M 0 0 L 10 0 * L 20 0" << false << "M 0 0 L 20 0";
    // When the start goes, the next kept node becomes the move and keeps its own flag.
    QTest::newRow("first of a polyline") << "M 0 0 * L 10 0 L 20 0 ~" << false << "M 10 0 L 20 0 [1]";
    QTest::newRow("last of a polyline") << "M 0 0 L 10 0 L 20 0 *" << false << "M 0 0 L 10 0";
    // Nothing is left, not even a move.
    QTest::newRow("all nodes") << "M 0 0 * L 10 0 * L 20 0 *" << false << "";
    QTest::newRow("nothing selected") << "M 0 0 L 10 0 = L 20 0" << false << "M 0 0 L 10 0 [2] L 20 0";
    QTest::newRow("corner of a square") << "M 0 0 L 10 0 L 10 10 * L 0 10 L 0 0" << true
                                        << "M 0 0 L 10 0 L 0 10 L 0 0 closed";
    // Both copies of the start corner are selected. The outline has to begin anew at (10, 0) and
    // also end there, or it would stay open.
    QTest::newRow("start corner of a square") << "M 0 0 * L 10 0 L 10 10 L 0 10 L 0 0 *" << true
                                              << "M 10 0 L 10 10 L 0 10 L 10 0 closed";
    // The cubic starts at a kept node, so it is copied with its control points as they are, not
    // fitted again.
    QTest::newRow("untouched cubic after a kept node")
        << "M 0 0 L 10 0 * L 20 0 C 20 10 30 10 30 0 ~" << false << "M 0 0 L 20 0 c 20 10 c 30 10 C 30 0 [1]";
    // the curves before the first kept node do not bend the curve after it
    QTest::newRow("first two nodes of a curve")
        << "M 0 0 * C 0 10 10 10 10 0 * C 10 -10 20 -10 20 0 C 20 10 30 10 30 0" << false
        << "M 20 0 c 20 10 c 30 10 C 30 0";
}

void TestNodePath::deleteNodes()
{
    QFETCH(QString, text);
    QFETCH(bool, closed);
    QFETCH(QString, expected);
    const VePainterPath path = parse(text, closed);
    // Taken with the copy constructor, since assignment may alter a closed path. It proves below
    // that deleteNodes works on a copy and leaves its source alone.
    const VePainterPath before(path);
    QCOMPARE(describe(path.deleteNodes()), expected);
    QVERIFY(path == before);
}

// Curves on both sides of the removed node are sampled, and one cubic is fitted through the
// samples.
void TestNodePath::deleteNodeBetweenCurvesRefits()
{
    // two quarter circles of radius 100; removing the node between them leaves one cubic that
    // still runs close to the half circle
    const double k = 55.228;
    VePainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(0, -k, 100 - k, -100, 100, -100, VePainterPath::NodeSelected | VePainterPath::NodeSmooth);
    path.cubicTo(100 + k, -100, 200, -k, 200, 0, VePainterPath::NodeSymetric);
    const VePainterPath result = path.deleteNodes();
    // Seven elements, a move and two cubics, shrink to a move and one cubic.
    QCOMPARE(result.elementCount(), 4);
    QCOMPARE(result.positionAt(0), QPointF(0, 0));
    QCOMPARE(result.positionAt(3), QPointF(200, 0));
    // The end node is kept, so its symmetric mark must survive the new cubic that now leads to it.
    QCOMPARE(result.nodeFlags(3), char(VePainterPath::NodeSymetric));
    const QBezier fit = QBezier::fromPoints(result.positionAt(0), result.positionAt(1), result.positionAt(2),
                                            result.positionAt(3));
    // nearly symmetric input (the samples run in the curves' own direction), nearly symmetric fit
    COMPARE_POINT(fit.pt3(), QPointF(200 - fit.pt2().x(), fit.pt2().y()), 1.0);
    // One cubic cannot follow half a circle exactly, so the distance from the centre (100, 0) may
    // be off by up to 6 of 100.
    for (int i = 0; i <= 10; ++i) {
        const QPointF p = fit.pointAt(i / 10.0);
        const double radius = length(p, QPointF(100, 0));
        QVERIFY2(qAbs(radius - 100.0) < 6.0, qPrintable(QString::number(radius)));
    }
}

void TestNodePath::deleteShortCurveSamplesMidpoint()
{
    // curves of at most 2 units give their midpoint and end point to the fit
    VePainterPath path;
    path.moveTo(0, 0);
    // The control polygons of the two curves measure about 1.91 and 1.71. A curve is no longer
    // than its control polygon, so both stay below 2.
    path.cubicTo(0.5, 0.5, 1.0, 0.5, 1.5, 0.0, VePainterPath::NodeSelected);
    path.cubicTo(1.5, -0.5, 2.0, -0.5, 2.5, 0.0, 0);
    const QBezier first = QBezier::fromPoints(QPointF(0, 0), QPointF(0.5, 0.5), QPointF(1.0, 0.5), QPointF(1.5, 0));
    const QBezier second = QBezier::fromPoints(QPointF(1.5, 0), QPointF(1.5, -0.5), QPointF(2.0, -0.5), QPointF(2.5, 0));
    // Uses the same fit as deleteNodes, so this checks which samples are chosen and in what order:
    // start, first middle, joint, second middle, end. The joint appears once.
    const QBezier expected = VeBezier::fromPolygon(
        QPolygonF(QVector<QPointF>{QPointF(0, 0), first.pointAt(0.5), QPointF(1.5, 0), second.pointAt(0.5), QPointF(2.5, 0)}));
    const VePainterPath result = path.deleteNodes();
    QCOMPARE(result.elementCount(), 4);
    COMPARE_POINT(result.positionAt(1), expected.pt2(), 1e-12);
    COMPARE_POINT(result.positionAt(2), expected.pt3(), 1e-12);
}

// Guards the running time of curve sampling as much as its result.
void TestNodePath::deleteNodesOnHugeCurve()
{
    // a control point far out: the curves are measured to a part of their size, not to a
    // hundredth of a unit, which a curve of 1e19 never reaches
    VePainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(-1e19, 0, 1e19, 5e18, 100, 100, VePainterPath::NodeSelected);
    path.cubicTo(200, 100, 300, 0, 400, 0);
    VePainterPath all = path;
    // Sets the flag on control points too; the insert below has to go by nodes all the same.
    for (int i = 0; i < all.elementCount(); ++i)
        all.setNodeFlags(i, VePainterPath::NodeSelected);
    QElapsedTimer clock;
    clock.start();
    const VePainterPath deleted = path.deleteNodes();
    const VePainterPath inserted = all.insertNodes();
    // One second covers both calls. Sampling that is bounded by the curve's size finishes far
    // below it; the message gives the milliseconds spent.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(deleted.elementCount(), 4);
    QCOMPARE(deleted.positionAt(0), QPointF(0, 0));
    QCOMPARE(deleted.positionAt(3), QPointF(400, 0));
    // Both cubics have selected ends and are halved, which makes four cubics: 1 + 4 * 3 = 13.
    QCOMPARE(inserted.elementCount(), 13);
}

// When the start node goes, the gap spans the end and the beginning of the element list, so the
// samples must run across that seam.
void TestNodePath::deleteFirstNodeOfClosedCurve()
{
    // a circle of four cubics; removing its start node refits the way from the last node over
    // the removed one to the first kept node into one closing cubic
    const double k = 55.228;
    VePainterPath circle(true);
    // The start corner is selected here and again on the last cubic, as its two copies must agree.
    circle.moveTo(100, 0, VePainterPath::NodeSelected);
    circle.cubicTo(100, k, k, 100, 0, 100);
    circle.cubicTo(-k, 100, -100, k, -100, 0);
    circle.cubicTo(-100, -k, -k, -100, 0, -100);
    circle.cubicTo(k, -100, 100, -k, 100, 0, VePainterPath::NodeSelected);
    const VePainterPath result = circle.deleteNodes();
    // A move to (0, 100), the two untouched cubics and one closing cubic: 1 + 3 * 3 = 10.
    QCOMPARE(result.elementCount(), 10);
    QVERIFY(result.isClosed());
    QCOMPARE(result.positionAt(0), QPointF(0, 100));
    QCOMPARE(result.positionAt(3), QPointF(-100, 0));
    QCOMPARE(result.positionAt(6), QPointF(0, -100));
    // The end comes out of the fit and gets a tolerance, unlike the copied nodes above.
    COMPARE_POINT(result.positionAt(9), QPointF(0, 100), 1e-9);
    const QBezier closing = QBezier::fromPoints(result.positionAt(6), result.positionAt(7), result.positionAt(8),
                                                result.positionAt(9));
    // it bulges out towards the removed node
    QVERIFY(closing.pointAt(0.5).x() > 50.0);
    // The closing node now stands for the kept node at (0, 100) and takes its flags, not the
    // selection of the removed one.
    QCOMPARE(result.nodeFlags(9), char(0));

    // first kept node reached by a line: the closing cubic still ends on it
    const VePainterPath mixed = parse("M 0 0 * L 10 0 L 10 10 C 5 15 -5 5 0 0 *", true).deleteNodes();
    QCOMPARE(mixed.elementCount(), 5);
    QVERIFY(mixed.isClosed());
    QCOMPARE(mixed.positionAt(0), QPointF(10, 0));
    QCOMPARE(mixed.positionAt(1), QPointF(10, 10));
    COMPARE_POINT(mixed.positionAt(4), QPointF(10, 0), 1e-9);
}

// A segment is split in its middle if both its ends are selected and it is long enough. The new
// node is selected as well, so repeating the call would split the halves.
void TestNodePath::insertNodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // About 2.24 units long: too short, and returned unchanged.
    QTest::newRow("too short line") << "M 0 0 * L 2 1 *" << "M 0 0 [16] L 2 1 [16]";
    QTest::newRow("line of 1 mm") << "M 0 0 * L 8 0 *" << "M 0 0 [16] L 4 0 [16] L 8 0 [16]";
    QTest::newRow("one end selected") << "M 0 0 L 8 0 *" << "M 0 0 L 8 0 [16]";
    // Halving by repeated midpoints: (0, 5), (5, 10), (10, 5), then (2.5, 7.5) and (7.5, 7.5),
    // then the new node (5, 7.5). The shape of the curve does not change.
    QTest::newRow("cubic split at its middle")
        << "M 0 0 * C 0 10 10 10 10 0 *"
        << "M 0 0 [16] c 0 5 c 2.5 7.5 C 5 7.5 [16] c 7.5 7.5 c 10 5 C 10 0 [16]";
    QTest::newRow("short cubic") << "M 0 0 * C 0 1 1 1 1 0 *" << "M 0 0 [16] c 0 1 c 1 1 C 1 0 [16]";
}

void TestNodePath::insertNodes()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(describe(parse(text).insertNodes()), expected);
}

// Each selected node cuts the path and appears in both pieces, as the end of one and the start of
// the next. With removeLines, a straight segment between two selected nodes is dropped. The pieces
// come out open and with their flags cleared.
void TestNodePath::breakAtNodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("removeLines");
    QTest::addColumn<QString>("expected");
    // No cut gives an empty list and not the whole path as one piece, so a caller can tell that
    // nothing happened.
    QTest::newRow("nothing selected") << "M 0 0 L 10 0 L 20 0" << false << false << "";
    QTest::newRow("at B") << "M 0 0 L 10 0 * L 20 0 L 30 0" << false << false << "M 0 0 L 10 0 | M 10 0 L 20 0 L 30 0";
    // The last node's smooth mark is gone from the result too, not only the selection.
    QTest::newRow("at B and C") << "M 0 0 L 10 0 * L 20 0 * L 30 0 ~" << false << false
                                << "M 0 0 L 10 0 | M 10 0 L 20 0 | M 20 0 L 30 0";
    QTest::newRow("line between B and C removed") << "M 0 0 L 10 0 * L 20 0 * L 30 0" << false << true
                                                  << "M 0 0 L 10 0 | M 20 0 L 30 0";
    // A cut at the first node leaves a piece that is only a move. At the last node, in the next
    // row, there is no such rest.
    QTest::newRow("at the first node") << "M 0 0 * L 10 0 L 20 0" << false << false << "M 0 0 | M 0 0 L 10 0 L 20 0";
    QTest::newRow("at the last node") << "M 0 0 L 10 0 L 20 0 *" << false << false << "M 0 0 L 10 0 L 20 0";
    QTest::newRow("curves") << "M 0 0 C 0 5 5 5 5 0 * C 5 -5 10 -5 10 0 ~" << false << false
                            << "M 0 0 c 0 5 c 5 5 C 5 0 | M 5 0 c 5 -5 c 10 -5 C 10 0";
    // An outline is opened at the cut: it starts at (10, 10), runs through the old start (0, 0),
    // which is listed once, and ends at (10, 10) again. A lone move precedes it.
    QTest::newRow("closed square at a corner") << "M 0 0 L 10 0 L 10 10 * L 0 10 L 0 0" << true << false
                                               << "M 10 10 | M 10 10 L 0 10 L 0 0 L 10 0 L 10 10";
    QTest::newRow("closed square at its start") << "M 0 0 * L 10 0 L 10 10 L 0 10 L 0 0 *" << true << false
                                                << "M 0 0 | M 0 0 L 10 0 L 10 10 L 0 10 L 0 0";
    // The side from (10, 0) to (10, 10) is dropped, so the remaining piece runs the long way
    // round, from (10, 10) back to (10, 0).
    QTest::newRow("closed square, one side removed") << "M 0 0 L 10 0 * L 10 10 * L 0 10 L 0 0" << true << true
                                                     << "M 10 0 | M 10 10 L 0 10 L 0 0 L 10 0";
}

void TestNodePath::breakAtNodes()
{
    QFETCH(QString, text);
    QFETCH(bool, closed);
    QFETCH(bool, removeLines);
    QFETCH(QString, expected);
    QCOMPARE(describeAll(parse(text, closed).breakAtNodes(removeLines)), expected);
}

// Joins the two ends of one open path into an outline, either with a line or by merging both ends
// into their middle. Both ends must be selected, and a successful join clears the selection.
void TestNodePath::joinNodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withLine");
    QTest::addColumn<QString>("expected");
    QTest::newRow("with line") << "M 0 0 * L 10 0 L 10 10 *" << true << "M 0 0 L 10 0 L 10 10 L 0 0 closed";
    // (0, 0) and (10, 10) meet at (5, 5), written to both the first and the last element.
    QTest::newRow("ends merged") << "M 0 0 * L 10 0 L 10 10 *" << false << "M 5 5 L 10 0 L 5 5 closed";
    // The ends are only 0.0005 apart, so they are merged although a line was asked for, at x =
    // 0.00025.
    QTest::newRow("ends too close for a line") << "M 0 0 * L 10 0 L 10 10 L 0.0005 0 *" << true
                                               << "M 0.00025 0 L 10 0 L 10 10 L 0.00025 0 closed";
    QTest::newRow("one end selected") << "M 0 0 * L 10 0 L 10 10" << true << "M 0 0 [16] L 10 0 L 10 10";
    // Two elements cannot form an outline; the path comes back with its selection intact.
    QTest::newRow("too few elements") << "M 0 0 * L 10 0 *" << true << "M 0 0 [16] L 10 0 [16]";
    // Only the selected bit is cleared: 17 becomes 1 and 18 becomes 2. The added closing line gets
    // no flags.
    QTest::newRow("smooth marks stay") << "M 0 0 * ~ C 0 5 10 5 10 0 * =" << true
                                       << "M 0 0 [1] c 0 5 c 10 5 C 10 0 [2] L 0 0 closed";
}

void TestNodePath::joinNodes()
{
    QFETCH(QString, text);
    QFETCH(bool, withLine);
    QFETCH(QString, expected);
    QCOMPARE(describe(parse(text).joinNodes(withLine)), expected);
}

// Joins two open paths at their selected ends. Result order is this path, then the other; either
// one is turned round first if its selected end is on the wrong side.
void TestNodePath::appendNodes()
{
    const VePainterPath both = parse("M 0 0 * L 10 0 *");
    const VePainterPath other = parse("M 20 0 * L 30 0");
    // With both ends selected it is not clear which to join, so the path cannot take part; a
    // closed path has no free end at all.
    QVERIFY(!both.canAppend());
    QVERIFY(other.canAppend());
    QVERIFY(!parse("M 0 0 * L 10 0 L 0 0", true).canAppend());
    // If one side does not qualify, the result is this path unchanged.
    QCOMPARE(describe(both.appendNodes(other, true, nullptr, nullptr)), describe(both));

    // this path's first and the other's first node are selected: this path is reversed
    const VePainterPath left = parse("M 10 0 * L 0 0 ~");
    QCOMPARE(describe(left.appendNodes(other, true, nullptr, nullptr)),
             QStringLiteral("M 0 0 [1] L 10 0 L 20 0 L 30 0"));
    // Without a line the two joined ends, (10, 0) and (20, 0), become one node in their middle.
    QCOMPARE(describe(left.appendNodes(other, false, nullptr, nullptr)), QStringLiteral("M 0 0 [1] L 15 0 L 30 0"));

    // the other path's last node is selected: it is reversed
    const VePainterPath right = parse("M 0 0 L 10 0 *");
    const VePainterPath reversedOther = parse("M 30 0 = C 30 5 20 5 20 0 *");
    // Turning the cubic round swaps its control points, and the symmetric mark stays with the node
    // (30, 0), which is now the end.
    QCOMPARE(describe(right.appendNodes(reversedOther, true, nullptr, nullptr)),
             QStringLiteral("M 0 0 L 10 0 L 20 0 c 20 5 c 30 5 C 30 0 [2]"));
}

// The other path lives in another item's coordinates, so its points go through the scene into this
// item's. For (0, 0): plus (100, 0) is the scene point, minus (0, 50) gives (100, -50).
void TestNodePath::appendNodesMapsThroughScene()
{
    QGraphicsRectItem fromItem, toItem;
    fromItem.setPos(100, 0);
    toItem.setPos(0, 50);
    const VePainterPath mine = parse("M 0 0 L 10 0 *");
    const VePainterPath other = parse("M 0 0 * L 10 0");
    QCOMPARE(describe(mine.appendNodes(other, true, &fromItem, &toItem)),
             QStringLiteral("M 0 0 L 10 0 L 100 -50 L 110 -50"));
    // With one of the items missing, the points are taken over as they are.
    QCOMPARE(describe(mine.appendNodes(other, true, &fromItem, nullptr)), QStringLiteral("M 0 0 L 10 0 L 0 0 L 10 0"));
}

void TestNodePath::revert()
{
    VePainterPath path = parse("M 0 0 * L 10 0 ~ C 10 5 20 5 20 0 =");
    path.revert();
    // Flags travel with their nodes, and each segment keeps its kind: the cubic that came last is
    // now first, with its control points swapped.
    QCOMPARE(describe(path), QStringLiteral("M 20 0 [2] c 20 5 c 10 5 C 10 0 [1] L 0 0 [16]"));
    VePainterPath closed = parse("M 0 0 * L 10 0 L 10 10 L 0 0", true);
    const VePainterPath before(closed);
    // A closed path is left as it is.
    closed.revert();
    QVERIFY(closed == before);
}

// Merging strings closed outlines together in one path and resolve takes them apart again; open
// paths take part in neither.
void TestNodePath::mergeAndResolve()
{
    const VePainterPath first = parse("M 0 0 L 10 0 L 10 10 * L 0 0", true);
    const VePainterPath second = parse("M 20 0 ~ L 30 0 L 30 10 L 20 0 ~", true);
    const VePainterPath open = parse("M 0 0 L 5 5");

    // Whichever side is open, the path that mergePath was called on comes back unchanged.
    QCOMPARE(describe(open.mergePath(first, nullptr, nullptr)), describe(open));
    QCOMPARE(describe(first.mergePath(open, nullptr, nullptr)), describe(first));
    const VePainterPath merged = first.mergePath(second, nullptr, nullptr);
    QCOMPARE(describe(merged), QStringLiteral("M 0 0 L 10 0 L 10 10 [16] L 0 0 M 20 0 [1] L 30 0 L 30 10 "
                                              "L 20 0 [1] closed"));
    // An empty path is the exception: it is not closed, yet it takes over the other path.
    QCOMPARE(describe(VePainterPath(false).mergePath(second, nullptr, nullptr)), describe(second));

    const QList<VePainterPath> pieces = merged.resolve();
    QCOMPARE(pieces.size(), 2);
    // Each piece must be equal to the outline that went in, with flags and closed mark.
    QCOMPARE(describe(pieces.at(0)), describe(first));
    QCOMPARE(describe(pieces.at(1)), describe(second));
    QVERIFY(open.resolve().isEmpty());

    // testSel adds to its arguments, so they have to start at zero. Of the last two, index 7
    // stands for a single closed outline and 8 for several.
    int counters[9] = {};
    merged.testSel(counters[0], counters[1], counters[2], counters[3], counters[4], counters[5], counters[6],
                   counters[7], counters[8]);
    QCOMPARE(counters[7], 0);
    QCOMPARE(counters[8], 1);
}

// ---------------------------------------------------------------------------------------------
// curve shape and selection counts

void TestNodePath::nodeKinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind"); // 0 cusp, 1 smooth, 2 symmetric
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("expected");
    // Lines have no control points to align, so the node ends up with no mark, not even the smooth
    // one asked for.
    QTest::newRow("smooth line end only loses marks") << "M 0 0 L 10 0 * =" << 1 << false << "M 0 0 L 10 0 [16]";
    QTest::newRow("symmetric start of an open path") << "M 0 0 * C 0 5 5 5 5 0" << 2 << false
                                                     << "M 0 0 [18] c 0 5 c 5 5 C 5 0";
    QTest::newRow("cusp clears cubic end") << "M 0 0 C 0 5 5 5 5 0 * ~ =" << 0 << false
                                           << "M 0 0 c 0 5 c 5 5 C 5 0 [16]";
    // Smooth was asked for, but there is no cubic on the far side to align with, so the old
    // symmetric mark stays: 16 + 2 = 18.
    QTest::newRow("cubic end before a line keeps its mark") << "M 0 0 C 0 5 5 5 5 0 * = L 9 0" << 1 << false
                                                            << "M 0 0 c 0 5 c 5 5 C 5 0 [18] L 9 0";
    // The selection plays no part here. The last node has no cubic after it and keeps its 2, while
    // the others get 1.
    QTest::newRow("all nodes smooth") << "M 0 0 = L 5 0 C 5 5 9 5 9 0 =" << 1 << true
                                      << "M 0 0 [1] L 5 0 [1] c 5 5 c 9 5 C 9 0 [2]";
    QTest::newRow("all cusp") << "M 0 0 = L 5 0 ~ C 5 5 9 5 9 0 =" << 0 << true
                              << "M 0 0 L 5 0 c 5 5 c 9 5 C 9 0";
}

void TestNodePath::nodeKinds()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(bool, all);
    QFETCH(QString, expected);
    const VePainterPath path = parse(text);
    // The result is a new path; the comparison with a fresh parse below shows that the source has
    // not changed.
    const VePainterPath result = kind == 0 ? path.curveCusp(all) : kind == 1 ? path.curveSmooth(all)
                                                                             : path.curveSymetric(all);
    QCOMPARE(describe(result), expected);
    QCOMPARE(describe(path), describe(parse(text)));
}

// Smooth and symmetric differ in the lengths of the two arms, and each half of this test checks
// one of them.
void TestNodePath::smoothAlignsControlPoints()
{
    // P1 between two cubics: its control points c2 and d1 come onto one line through P1
    const VePainterPath path = parse("M 0 0 C 0 10 10 12 20 10 * C 25 0 35 10 40 0");
    const QPointF p1(20, 10), c2(10, 12), d1(25, 0);
    const VePainterPath smooth = path.curveSmooth(false);
    QCOMPARE(smooth.nodeFlags(3), char(VePainterPath::NodeSelected | VePainterPath::NodeSmooth));
    QCOMPARE(smooth.positionAt(0), QPointF(0, 0));
    QCOMPARE(smooth.positionAt(1), QPointF(0, 10));
    QCOMPARE(smooth.positionAt(6), QPointF(40, 0));
    QVERIFY(qAbs(bend(smooth.positionAt(4), p1, smooth.positionAt(2))) < 1e-12);
    // Smooth turns the arms but keeps the length of each, here about 10.2 and 11.2.
    QVERIFY(qFuzzyCompare(length(smooth.positionAt(2), p1), length(c2, p1)));
    QVERIFY(qFuzzyCompare(length(smooth.positionAt(4), p1), length(d1, p1)));

    const VePainterPath symmetric = path.curveSymetric(false);
    QCOMPARE(symmetric.nodeFlags(3), char(VePainterPath::NodeSelected | VePainterPath::NodeSymetric));
    // Symmetric gives each arm half of d1 - c2 = (15, -12). The control points become (12.5, 16)
    // and (27.5, 4), whose sum is twice P1 and whose difference is unchanged.
    COMPARE_POINT(symmetric.positionAt(2) + symmetric.positionAt(4), 2 * p1, 1e-12);
    COMPARE_POINT(symmetric.positionAt(4) - symmetric.positionAt(2), d1 - c2, 1e-12);
}

// index names the control point that was just moved. The node next to it decides by its mark
// whether the control point on its other side, and the moved one too, are put in line.
void TestNodePath::makeSmoothOrSymetric_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cusp node: nothing") << "M 0 0 C 0 5 5 5 10 0 C 20 5 25 5 30 0" << false << 2
                                        << "M 0 0 c 0 5 c 5 5 C 10 0 c 20 5 c 25 5 C 30 0";
    // The control points (8, 2) and (20, 2) are 12 apart at the same height. Although the node is
    // only smooth, each gets half of that: 10 - 6 = 4 and 10 + 6 = 16.
    QTest::newRow("smooth, horizontal control points become symmetric")
        << "M 0 0 C 0 5 8 2 10 0 ~ C 20 2 25 5 30 0" << false << 2
        << "M 0 0 c 0 5 c 4 0 C 10 0 [1] c 16 0 c 25 5 C 30 0";
    // The control point (10, 2) has the same x as its node, and both control points stay where
    // they are.
    QTest::newRow("smooth, too close to the node: nothing")
        << "M 0 0 C 0 5 10 2 10 0 ~ C 20 2 25 5 30 0" << false << 2
        << "M 0 0 c 0 5 c 10 2 C 10 0 [1] c 20 2 c 25 5 C 30 0";
    // From (6, 4) to (12, -6) is (6, -10); half of it on each side of (10, 0) gives (7, 5) and
    // (13, -5).
    QTest::newRow("symmetric mirror") << "M 0 0 C 0 5 6 4 10 0 = C 12 -6 25 5 30 0" << false << 4
                                      << "M 0 0 c 0 5 c 7 5 C 10 0 [2] c 13 -5 c 25 5 C 30 0";
    // A line arrives at the node, so there is no second control point to align.
    QTest::newRow("start node reached by a line: nothing")
        << "M 0 0 C 0 5 5 5 10 0 L 20 0 ~ C 25 5 30 5 30 0" << false << 5
        << "M 0 0 c 0 5 c 5 5 C 10 0 L 20 0 [1] c 25 5 c 30 5 C 30 0";
    // Across the seam of a closed path: the partner of control point 1 is the last control point.
    // (4, 4) minus (-5, 5) is (9, -1), so they become (4.5, -0.5) and (-4.5, 0.5).
    QTest::newRow("closing cubic follows the first cubic")
        << "M 0 0 = C 4 4 10 5 10 10 C 5 15 -5 5 0 0 =" << true << 1
        << "M 0 0 [2] c 4.5 -0.5 c 10 5 C 10 10 c 5 15 c -4.5 0.5 C 0 0 [2] closed";
    // The same seam from the other side, but smooth: both take the direction (9, -1) and keep
    // their lengths, about 5.66 and 7.07. The text has six digits, as describe prints them.
    QTest::newRow("first cubic follows the closing cubic")
        << "M 0 0 ~ C 4 4 10 5 10 10 C 5 15 -5 5 0 0 ~" << true << 5
        << "M 0 0 [1] c 5.62226 -0.624695 c 10 5 C 10 10 c 5 15 c -7.02782 0.780869 C 0 0 [1] closed";
    QTest::newRow("node itself: nothing") << "M 0 0 C 0 5 6 4 10 0 = C 12 -6 25 5 30 0" << false << 3
                                          << "M 0 0 c 0 5 c 6 4 C 10 0 [2] c 12 -6 c 25 5 C 30 0";
}

void TestNodePath::makeSmoothOrSymetric()
{
    QFETCH(QString, text);
    QFETCH(bool, closed);
    QFETCH(int, index);
    QFETCH(QString, expected);
    VePainterPath path = parse(text, closed);
    path.makeSmoothOrSymetric(index);
    QCOMPARE(describe(path), expected);
}

// The two conversions undo each other on a straight segment.
void TestNodePath::lineToCurveAndBack()
{
    const VePainterPath line = parse("M 0 0 * L 8 0 *");
    const VePainterPath curve = line.lineToCurve(true);
    // The control points stand at a quarter and three quarters of the line, 2 and 6 of 8.
    QCOMPARE(describe(curve), QStringLiteral("M 0 0 [16] c 2 0 c 6 0 C 8 0 [16]"));
    QCOMPARE(describe(curve.curveToLine(false)), describe(line));
    // Without "all", both ends of a segment must be selected, for either conversion; here and in
    // the next check only one is.
    QCOMPARE(describe(parse("M 0 0 * L 8 0").lineToCurve(false)), QStringLiteral("M 0 0 [16] L 8 0"));
    QCOMPARE(describe(parse("M 0 0 C 0 5 5 5 8 0 *").curveToLine(false)), QStringLiteral("M 0 0 c 0 5 c 5 5 C 8 0 [16]"));
    QCOMPARE(describe(parse("M 0 0 C 0 5 5 5 8 0 L 9 9", true).curveToLine(true)),
             QStringLiteral("M 0 0 L 8 0 L 9 9 closed"));
}

// A drag refits the cubic through a few of its old points plus the mouse position at t. Around the
// middle there is one old point on each side; nearer to an end there is a single one on the longer
// side, 0.25 for t = 0.7 and 0.75 for t = 0.2.
void TestNodePath::dragCurveSamples_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<QVector<double>>("params");
    QTest::newRow("middle: five samples") << 0.5 << QVector<double>({0, 0.15, 0.5, 0.85, 1});
    QTest::newRow("near the end: four") << 0.7 << QVector<double>({0, 0.25, 0.7, 1});
    QTest::newRow("near the start: four") << 0.2 << QVector<double>({0, 0.2, 0.75, 1});
}

void TestNodePath::dragCurveSamples()
{
    QFETCH(double, t);
    QFETCH(QVector<double>, params);
    const VePainterPath path = parse("M 0 0 L 10 0 C 10 20 40 20 40 0 L 50 0");
    const QBezier old = QBezier::fromPoints(QPointF(10, 0), QPointF(10, 20), QPointF(40, 20), QPointF(40, 0));
    const QPointF mouse(25, 30);
    QPolygonF samples;
    for (double param : params)
        samples << (qFuzzyCompare(param, t) ? mouse : old.pointAt(param));
    // The parameters are handed over, as the samples are not evenly spaced and the default spacing
    // would give a different curve.
    const QBezier expected = VeBezier::fromPolygon(samples, &params);

    // 4 is the element index of the cubic's end node, which is how a segment is named here and in
    // hitTest.
    const VePainterPath result = path.dragCurve(4, t, mouse);
    QCOMPARE(result.elementCount(), path.elementCount());
    QCOMPARE(result.positionAt(1), QPointF(10, 0));
    QCOMPARE(result.positionAt(4), QPointF(40, 0));
    COMPARE_POINT(result.positionAt(2), expected.pt2(), 1e-9);
    COMPARE_POINT(result.positionAt(3), expected.pt3(), 1e-9);
    // the curve now passes close to the mouse
    const QBezier moved = QBezier::fromPoints(result.positionAt(1), result.positionAt(2), result.positionAt(3),
                                              result.positionAt(4));
    // With five samples the fit only approximates them, so the curve need not pass through the
    // mouse. For t = 0.5 the old point is (25, 15), 15 away, and the new one must be closer than
    // 7.5.
    QVERIFY(length(moved.pointAt(t), mouse) < 0.5 * length(old.pointAt(t), mouse));
}

// At t = 0 or 1 the mouse sample falls on a fixed end and the control points cannot be solved for;
// the path must come back as it was, without losing the cubic.
void TestNodePath::dragCurveWithoutSolution()
{
    const VePainterPath path = parse("M 0 0 C 0 20 30 20 30 0 *");
    QCOMPARE(describe(path.dragCurve(3, 0.0, QPointF(5, 5))), describe(path));
    QCOMPARE(describe(path.dragCurve(3, 1.0, QPointF(5, 5))), describe(path));
}

// Elements 3 and 6 are smooth nodes at both ends of the dragged cubic. As its control points 4 and
// 5 move, 2 and 7 in the neighbouring cubics have to follow to keep those nodes smooth.
void TestNodePath::dragCurvePullsSmoothNeighbours()
{
    const VePainterPath path = parse("M 0 0 C 0 10 10 10 20 10 ~ C 25 10 35 10 40 10 ~ C 45 10 55 10 60 0");
    const VePainterPath result = path.dragCurve(6, 0.5, QPointF(30, 30));
    QCOMPARE(result.elementCount(), path.elementCount());
    QVERIFY(result.positionAt(2) != path.positionAt(2));
    QVERIFY(result.positionAt(7) != path.positionAt(7));
    QVERIFY(qAbs(bend(result.positionAt(4), result.positionAt(3), result.positionAt(2))) < 1e-12);
    QVERIFY(qAbs(bend(result.positionAt(7), result.positionAt(6), result.positionAt(5))) < 1e-12);
    // nodes never move
    for (int node : {0, 3, 6, 9})
        QCOMPARE(result.positionAt(node), path.positionAt(node));
    // The outer control points belong to the far ends of the neighbours and are not affected.
    QCOMPARE(result.positionAt(1), path.positionAt(1));
    QCOMPARE(result.positionAt(8), path.positionAt(8));
}

// ends lists the drawn points on which the fitted curves end. 25 points at 10 per curve need 3
// curves, and curve k ends at k * 25 / 3, rounded down, minus 1: 7, 15 and 24.
void TestNodePath::simplifyPath_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("perCurve");
    QTest::addColumn<QVector<int>>("ends");
    QTest::newRow("25 points") << 25 << 10 << QVector<int>({7, 15, 24});
    QTest::newRow("20 points") << 20 << 10 << QVector<int>({9, 19});
    QTest::newRow("3 points") << 3 << 10 << QVector<int>({2});
}

void TestNodePath::simplifyPath()
{
    QFETCH(int, points);
    QFETCH(int, perCurve);
    QFETCH(QVector<int>, ends);
    const VePainterPath line = polyline(points);
    const VePainterPath result = line.simplifyPath(perCurve);
    QCOMPARE(result.elementCount(), 1 + 3 * ends.size());
    QVERIFY(!result.isClosed());
    QCOMPARE(result.positionAt(0), line.positionAt(0));
    // Each curve has three elements, so curve k ends at element 3 * (k + 1). The node three before
    // is its start, which must be smooth; this includes the path's first node, while the last one
    // has no mark.
    for (int k = 0; k < ends.size(); ++k) {
        const int end = 3 * (k + 1);
        QCOMPARE(result.positionAt(end), line.positionAt(ends.at(k)));
        QCOMPARE(result.nodeFlags(end - 3), char(VePainterPath::NodeSmooth));
    }
    QCOMPARE(result.nodeFlags(result.elementCount() - 1), char(0));
}

void TestNodePath::simplifyFreehandLine()
{
    // Two points are too few to fit, and 2 points per curve is too small a setting; in both cases
    // the line comes back unchanged.
    QCOMPARE(describe(polyline(2).simplifyPath(10)), describe(polyline(2)));
    QCOMPARE(describe(polyline(8).simplifyPath(2)), describe(polyline(8)));

    // a wavy freehand line: the fitted curves stay close to the drawn points, and the nodes
    // between them are smooth
    VePainterPath wave;
    wave.moveTo(0, 0);
    for (int i = 1; i < 200; ++i)
        wave.lineTo(i, 20.0 * qSin(i / 15.0));
    const VePainterPath result = wave.simplifyPath(10);
    // 200 points at 10 per curve make 20 cubics.
    QCOMPARE(result.elementCount(), 1 + 3 * 20);
    // Stops short of the last node, as the check reads the control points on both sides.
    for (int node = 3; node + 1 < result.elementCount(); node += 3)
        QVERIFY(qAbs(bend(result.positionAt(node + 1), result.positionAt(node), result.positionAt(node - 1))) < 1e-9);
    bool found = false;
    for (int i = 0; i < wave.elementCount(); i += 7) {
        // catchPath serves as the measure here: it returns the nearest point on the fitted path,
        // so a fault in it would show up in this test as well.
        const QPointF onPath = result.catchPath(wave.positionAt(i), false, -1, nullptr, 0, &found);
        QVERIFY(found);
        QVERIFY2(length(onPath, wave.positionAt(i)) < 1.0, qPrintable(QString::number(i)));
    }
}

// Expected counters in the order of the arguments. Going by the rows: selected nodes in the first
// two, lines and curves with both ends selected, selected inner nodes, selected free ends, nodes
// at a curve, one closed outline, several closed outlines.
void TestNodePath::testSel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QVector<int>>("expected");
    QTest::newRow("open polyline, all selected") << "M 0 0 * L 5 0 * L 5 5 *" << false
                                                 << QVector<int>({3, 3, 2, 0, 1, 2, 0, 0, 0});
    QTest::newRow("open polyline, middle selected") << "M 0 0 L 5 0 * L 5 5" << false
                                                    << QVector<int>({1, 1, 0, 0, 1, 0, 0, 0, 0});
    QTest::newRow("curve and line, all selected") << "M 0 0 * C 0 5 5 5 5 0 * L 9 0 *" << false
                                                  << QVector<int>({3, 3, 1, 1, 1, 2, 2, 0, 0});
    QTest::newRow("curve start selected") << "M 0 0 * C 0 5 5 5 5 0" << false
                                          << QVector<int>({1, 1, 0, 0, 0, 1, 1, 0, 0});
    // Four elements are selected, but the start corner and its copy count as one node in the first
    // counters, giving 3, whereas the fifth counter takes both and gives 4.
    QTest::newRow("closed triangle, all selected") << "M 0 0 * L 5 0 * L 5 5 * L 0 0 *" << true
                                                   << QVector<int>({3, 3, 3, 0, 4, 0, 0, 1, 0});
    QTest::newRow("closed, nothing selected") << "M 0 0 L 5 0 L 5 5 L 0 0" << true
                                              << QVector<int>({0, 0, 0, 0, 0, 0, 0, 1, 0});
    QTest::newRow("two closed triangles, nothing selected")
        << "M 0 0 L 5 0 L 5 5 L 0 0 M 9 0 L 15 0 L 15 5 L 9 0" << true << QVector<int>({0, 0, 0, 0, 0, 0, 0, 0, 1});
    // no segment runs from the end of one outline to the start of the next
    QTest::newRow("two closed triangles, all selected")
        << "M 0 0 * L 5 0 * L 5 5 * L 0 0 * M 9 0 * L 15 0 * L 15 5 * L 9 0 *" << true
        << QVector<int>({6, 6, 6, 0, 8, 0, 0, 0, 1});
    // The last counter is a yes or no and not the number of outlines.
    QTest::newRow("three closed outlines") << "M 0 0 L 5 0 L 5 5 L 0 0 M 9 0 L 15 0 L 15 5 L 9 0 M 20 0 L 25 0 L 25 5 L 20 0"
                                           << true << QVector<int>({0, 0, 0, 0, 0, 0, 0, 0, 1});
}

void TestNodePath::testSel()
{
    QFETCH(QString, text);
    QFETCH(bool, closed);
    QFETCH(QVector<int>, expected);
    QVector<int> c(9, 0);
    parse(text, closed).testSel(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
    QCOMPARE(c, expected);
    // counters only grow
    parse(text, closed).testSel(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
    // A second call on the same variables doubles each value, so a caller can add up several paths
    // but must reset the counters itself.
    for (int k = 0; k < 9; ++k)
        QCOMPARE(c.at(k), 2 * expected.at(k));
}

// ---------------------------------------------------------------------------------------------
// hit tests and catching

void TestNodePath::hitTest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside half width") << "M 0 0 L 100 0" << QPointF(50, 2) << 6.0 << 1;
    QTest::newRow("outside half width") << "M 0 0 L 100 0" << QPointF(50, 4) << 6.0 << 0;
    QTest::newRow("below") << "M 0 0 L 100 0" << QPointF(50, -2.9) << 6.0 << 1;
    // The point lies exactly on the second line and 0.5 from the first. The first match in path
    // order wins, not the nearest.
    QTest::newRow("first of two segments") << "M 0 0 L 100 0 L 0 1" << QPointF(50, 0.5) << 6.0 << 1;
    QTest::newRow("second segment") << "M 0 0 L 100 0 L 100 100" << QPointF(101, 50) << 6.0 << 2;
    // The cubic peaks at y = 37.5, so the point is half a unit off. The answer is its end node, 4,
    // counted past its control points.
    QTest::newRow("cubic") << "M 0 0 L 10 0 C 10 50 90 50 90 0" << QPointF(50, 37) << 4.0 << 4;
    // Within the outline of the control points but far from the curve itself.
    QTest::newRow("inside the cubic's hull only") << "M 0 0 C 0 50 90 50 90 0" << QPointF(45, 20) << 4.0 << 0;
    QTest::newRow("empty path") << "" << QPointF(0, 0) << 6.0 << 0;
}

void TestNodePath::hitTest()
{
    QFETCH(QString, text);
    QFETCH(QPointF, point);
    QFETCH(double, width);
    QFETCH(int, expected);
    QCOMPARE(parse(text).hitTest(point, width), expected);
}

// The value is the curve parameter from 0 to 1, given as a range because it is searched for and
// not solved exactly. A miss also gives 0, the value of the start point.
void TestNodePath::percentAtPoint_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("start") << QPointF(10, 0) << 0.0 << 0.0;
    QTest::newRow("end") << QPointF(110, 0) << 0.999 << 1.0;
    QTest::newRow("middle") << QPointF(60, 37.5) << 0.4995 << 0.5005;
    // One unit above the peak at (60, 37.5) and within half of the width 4, so it still counts as
    // the middle.
    QTest::newRow("near the middle") << QPointF(60, 38.5) << 0.4995 << 0.5005;
    QTest::newRow("missed") << QPointF(60, 60) << 0.0 << 0.0;
}

void TestNodePath::percentAtPoint()
{
    QFETCH(QPointF, point);
    QFETCH(double, low);
    QFETCH(double, high);
    const VePainterPath path = parse("M 0 0 L 10 0 C 10 50 110 50 110 0");
    const double t = path.percentAtPoint(point, 4.0);
    // Ten digits in the message, as six could hide by how much a bound was missed.
    QVERIFY2(t >= low && t <= high, qPrintable(QString::number(t, 'g', 10)));
}

// Snaps to the nearest node in reach; if there is none, the point itself comes back and found is
// false. found starts out true, so the failing case has to write it.
void TestNodePath::catchNode()
{
    const VePainterPath path = parse("M 0 0 C 10 10 20 10 30 0 * L 60 0");
    bool found = true;
    QCOMPARE(path.catchNode(QPointF(28, 3), false, -1, &found), QPointF(30, 0));
    QVERIFY(found);
    // control points never catch
    QCOMPARE(path.catchNode(QPointF(11, 10), false, -1, &found), QPointF(0, 0));
    QCOMPARE(path.catchNode(QPointF(5000, 0), false, -1, &found), QPointF(5000, 0));
    QVERIFY(!found);

    // skipping selected nodes; a node index as drag index counts as none
    QCOMPARE(path.catchNode(QPointF(28, 3), true, -1, &found), QPointF(0, 0));
    QCOMPARE(path.catchNode(QPointF(28, 3), true, 3, &found), QPointF(0, 0));
    // a dragged control point may snap to any node of its own path
    QCOMPARE(path.catchNode(QPointF(28, 3), true, 2, &found), QPointF(30, 0));
    QVERIFY(found);

    const VePainterPath allSelected = parse("M 0 0 * L 10 0 *");
    // Each node is skipped, so there is nothing to snap to.
    QCOMPARE(allSelected.catchNode(QPointF(1, 1), true, -1, &found), QPointF(1, 1));
    QVERIFY(!found);
    QCOMPARE(allSelected.catchNode(QPointF(1, 1), false, -1), QPointF(0, 0));
}

// Like catchNode, but for any place on the path: the foot of the perpendicular on lines, a point
// on the flattened outline for cubics.
void TestNodePath::catchPath()
{
    const VePainterPath path = parse("M 0 0 L 100 0 C 100 50 200 50 200 0");
    bool found = false;
    QCOMPARE(path.catchPath(QPointF(40, 7), false, -1, nullptr, 0, &found), QPointF(40, 0));
    QVERIFY(found);

    // near the cubic: a point on its flattened outline
    const QBezier cubic = QBezier::fromPoints(QPointF(100, 0), QPointF(100, 50), QPointF(200, 50), QPointF(200, 0));
    const QPointF onCurve = path.catchPath(QPointF(150, 45), false, -1, nullptr, 0, &found);
    QVERIFY(found);
    // The looser bound allows for flattening along the curve; the next check holds the distance
    // from the true curve below 0.1.
    COMPARE_POINT(onCurve, cubic.pointAt(0.5), 0.2);
    QVERIFY(distanceToCurve(cubic, onCurve) < 0.1);

    QCOMPARE(path.catchPath(QPointF(5000, 0), false, -1, nullptr, 0, &found), QPointF(5000, 0));
    QVERIFY(!found);

    // every piece nearer than the line distance is collected, not only the nearest
    QList<QLineF> lines;
    // (99, 3) is 3 from the line and about 1 from the start of the cubic, so pieces of both are
    // closer than 5.
    path.catchPath(QPointF(99, 3), false, -1, &lines, 5.0, &found);
    QVERIFY(lines.size() >= 2);
    // The line comes first although the cubic is nearer: the list is in path order.
    QCOMPARE(lines.first(), QLineF(0, 0, 100, 0));
    for (const QLineF &line : lines)
        QVERIFY(length(footOnSegment(line, QPointF(99, 3)), QPointF(99, 3)) < 5.0);

    // selected ends hide their segments; a dragged control point hides its own cubic only
    const VePainterPath selected = parse("M 0 0 * L 100 0 C 100 50 200 50 200 0");
    // The line has a selected end and is skipped. The nearest place left is the start of the
    // cubic, close to (100, 0), hence the x below 101.
    const QPointF onCubic = selected.catchPath(QPointF(40, 7), true, -1, nullptr, 0, &found);
    QVERIFY(distanceToCurve(cubic, onCubic) < 0.1);
    QVERIFY(onCubic.x() < 101);
    QVERIFY(found);
    // The selected node in the middle belongs to both segments, so nothing is left to catch.
    QCOMPARE(parse("M 0 0 L 100 0 * C 100 50 200 50 200 0").catchPath(QPointF(40, 7), true, -1, nullptr, 0, &found),
             QPointF(40, 7));
    QVERIFY(!found);
    // Dragging control point 2 lifts the rule on selected ends, so the line can be caught again.
    // On the next line the dragged cubic itself is hidden, and the nearest place is the line's
    // end.
    QCOMPARE(selected.catchPath(QPointF(40, 7), true, 2, nullptr, 0, &found), QPointF(40, 0));
    QCOMPARE(selected.catchPath(QPointF(150, 45), true, 2, nullptr, 0, &found), QPointF(100, 0));
}

// The expected rectangle spans the elements that moving the given one can affect: the neighbouring
// nodes and the control points between them.
void TestNodePath::controlPointRect_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("middle of a polyline") << "M 0 0 L 10 0 L 10 10" << false << 1 << QRectF(0, 0, 10, 10);
    // Reaches from the node before the cubic's start, (0, 0), to its end (30, 0). The last node
    // (40, 8) does not count.
    QTest::newRow("first control point") << "M 0 0 L 5 -3 C 10 -5 20 -5 30 0 L 40 8" << false << 2
                                         << QRectF(0, -5, 30, 5);
    // The mirror case: from the cubic's start (5, -3) to the node after its end, (40, 8), so x
    // runs from 5 to 40 and y from -5 to 8.
    QTest::newRow("second control point") << "M 0 0 L 5 -3 C 10 -5 20 -5 30 0 L 40 8" << false << 3
                                          << QRectF(5, -5, 35, 13);
    QTest::newRow("outside") << "M 0 0 L 10 0" << false << 5 << QRectF();
    // The start of a closed path has its previous segment at the end of the list, here the closing
    // cubic with control points at y = 20. The next row asks through the other copy of the corner
    // and must get the same.
    QTest::newRow("closed start node") << "M 0 0 L 10 0 L 10 10 C 10 20 0 20 0 0" << true << 0
                                       << QRectF(0, 0, 10, 20);
    QTest::newRow("closed last node") << "M 0 0 L 10 0 L 10 10 C 10 20 0 20 0 0" << true << 5
                                      << QRectF(0, 0, 10, 20);
    // Goes one node beyond the cubic's end, to (10, 10), so y runs from -10 to 10.
    QTest::newRow("second control point of a closed path's first cubic")
        << "M 0 0 C 0 -10 10 -10 10 0 L 10 10 L 0 0" << true << 2 << QRectF(0, -10, 10, 20);
}

void TestNodePath::controlPointRect()
{
    QFETCH(QString, text);
    QFETCH(bool, closed);
    QFETCH(int, index);
    QFETCH(QRectF, expected);
    QCOMPARE(parse(text, closed).controlPointRectAt(index), expected);
}

// Supplies main. The moc output is included after it because the Q_OBJECT class is declared in
// this source file and not in a header.
QTEST_MAIN(TestNodePath)
#include "tst_nodepath.moc"
