/*
 * Checks plane geometry helpers for angles, snapping, clipping, polygons and convex hulls, mostly
 * against values worked out by hand. Coordinates are those of the screen, with y growing
 * downwards, so positive angles in degrees turn clockwise. Results that pass through trigonometry
 * are compared with a small tolerance by the helpers at the top. The random tests use fixed seeds,
 * so a failure can be repeated, and check the results against a plain search over pairs or against
 * the definition of a hull.
 */
#include <QtTest>

#include <QRandomGenerator>

#include <cmath>

#include "TestEnvironment.h"
#include "core/VeGeometry.h"
#include "core/VeUnits.h"

namespace {

// Compares the axes separately, so the tolerance is a square: with eps 1, (0, 0) and (1, 1) count
// as near although they are 1.41 apart. A NaN coordinate makes the comparison false and so fails
// the test.
bool nearPoint(const QPointF &a, const QPointF &b, double eps)
{
    return qAbs(a.x() - b.x()) <= eps && qAbs(a.y() - b.y()) <= eps;
}

QString describe(const QPolygonF &polygon)
{
    QStringList parts;
    for (const QPointF &p : polygon)
        parts << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
    return parts.join(QStringLiteral(", "));
}

// Points are compared position by position. The same outline started at another corner or run the
// other way round is a mismatch, which the tests of corner order rely on. The size check also
// keeps at() within range.
bool nearPolygon(const QPolygonF &a, const QPolygonF &b, double eps)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!nearPoint(a.at(i), b.at(i), eps))
            return false;
    return true;
}

// A macro, because QVERIFY2 returns from the function it stands in; inside a helper it would end
// the helper and let the test run on. The actual argument is expanded twice, so a call passed here
// must give the same result when it is repeated.
#define COMPARE_POLYGON(actual, expected, eps)                                                     \
    QVERIFY2(nearPolygon(actual, expected, eps),                                                \
             qPrintable(QStringLiteral("got %1, expected %2").arg(describe(actual), describe(expected))))

// Corners of a w x h rectangle at the origin turned by an angle, in the order
// top-left, top-right, bottom-right, bottom-left of the unturned rectangle.
QPolygonF turnedRect(double w, double h, double angle)
{
    // The first corner is the pivot and stays at the origin, and the polygon is left open with
    // four points. For example, a 20 x 10 rectangle turned by 90 gives (0, 0), (0, 20), (-10, 20),
    // (-10, 0).
    const QPointF c(0, 0);
    return QPolygonF() << Ve::rotatePoint(c, QPointF(0, 0), angle) << Ve::rotatePoint(c, QPointF(w, 0), angle)
                       << Ve::rotatePoint(c, QPointF(w, h), angle) << Ve::rotatePoint(c, QPointF(0, h), angle);
}

} // namespace

class TestGeometry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::init(); }

    void alphaFromDxDy_data();
    void alphaFromDxDy();
    void normalizeAngle_data();
    void normalizeAngle();
    void rotatePoint();
    void comparePointsIsStrict();
    void setLineLength();
    void catchLine_data();
    void catchLine();
    void catchIntersectionPairs();
    void catchIntersectionSearchRadius();
    void catchIntersectionNearestAndFirst();
    void catchIntersectionMatchesAllPairs();
    void catchIntersectionWithLine();
    void catchGrid();
    void clipLine_data();
    void clipLine();
    void enlargeAndShiftLine();
    void normalizePolygon_data();
    void normalizePolygon();
    void normalizePolygonDegenerate();
    void polygonRotation();
    void isRectRotated();
    void moveDirection_data();
    void moveDirection();
    void testRect();
    void checkRect_data();
    void checkRect();
    void chainHullSmall();
    void chainHullDuplicates();
    void chainHullRandomIsConvexAndContainsAll();
    void isLessThanAsDocumented();
};

void TestGeometry::alphaFromDxDy_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<double>("angle");

    // A vector without direction reads as 90 by convention; setLineLength() shows the same
    // convention for a segment of zero length.
    QTest::newRow("zero vector") << 0.0 << 0.0 << 90.0;
    QTest::newRow("down") << 0.0 << 1.0 << 90.0;
    QTest::newRow("up") << 0.0 << -1.0 << 270.0;
    // A dx of 1e-13 is taken as zero, so the angle comes out as a clean 270.
    QTest::newRow("almost vertical") << 1e-13 << -5.0 << 270.0;
    QTest::newRow("left") << -1.0 << 0.0 << 180.0;
    QTest::newRow("right") << 1.0 << 0.0 << 0.0;
    QTest::newRow("right, tiny dy") << 1.0 << 1e-13 << 0.0;
    QTest::newRow("up right") << 1.0 << -1.0 << 315.0;
    QTest::newRow("down right") << 1.0 << 1.0 << 45.0;
    QTest::newRow("down left") << -1.0 << 1.0 << 135.0;
    QTest::newRow("up left") << -1.0 << -1.0 << 225.0;
}

void TestGeometry::alphaFromDxDy()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(double, angle);
    const double a = Ve::alphaFromDxDy(dx, dy);
    QVERIFY2(qAbs(a - angle) < 1e-12, qPrintable(QString::number(a, 'g', 17)));
    // The range is half open: a full turn has to be reported as 0 and not as 360.
    QVERIFY(a >= 0 && a < 360);
}

// The function adds or subtracts a single turn, so input far outside the range stays outside: 725
// becomes 365 and -400 becomes -40. Values close to 0 or 360 are snapped to 0.
void TestGeometry::normalizeAngle_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("expected");

    QTest::newRow("360") << 360.0 << 0.0;
    QTest::newRow("-0") << -0.0 << 0.0;
    QTest::newRow("tiny") << 1e-13 << 0.0;
    QTest::newRow("almost 360") << 360.0 - 1e-11 << 0.0;
    QTest::newRow("720, one step only") << 720.0 << 360.0;
    QTest::newRow("725") << 725.0 << 365.0;
    QTest::newRow("-30") << -30.0 << 330.0;
    QTest::newRow("-400") << -400.0 << -40.0;
    QTest::newRow("in range") << 123.5 << 123.5;
}

void TestGeometry::normalizeAngle()
{
    QFETCH(double, angle);
    QFETCH(double, expected);
    // QCOMPARE allows doubles a relative error, which is nothing at all around zero. An expected 0
    // is therefore met by an exact zero alone, and the snapping is really tested.
    QCOMPARE(Ve::normalizeAngle(angle), expected);
}

void TestGeometry::rotatePoint()
{
    // Positive angles turn from +x towards +y: clockwise on the screen.
    QVERIFY(nearPoint(Ve::rotatePoint(QPointF(0, 0), QPointF(1, 0), 90), QPointF(0, 1), 1e-15));
    // The offset (10, 0) from the centre turns by -90 into (0, -10), which puts the point at (10,
    // 0).
    QVERIFY(nearPoint(Ve::rotatePoint(QPointF(10, 10), QPointF(20, 10), -90), QPointF(10, 0), 1e-13));
    QVERIFY(nearPoint(Ve::rotatePoint(QPointF(1, 1), QPointF(2, 1), 180), QPointF(0, 1), 1e-15));
    // A negligible angle gives the very same point back, not a rounded copy.
    const QPointF p(0.1, 0.7);
    QCOMPARE(Ve::rotatePoint(QPointF(5, 5), p, 1e-13), p);
}

void TestGeometry::comparePointsIsStrict()
{
    QVERIFY(Ve::comparePoints(QPointF(0, 0), QPointF(0.5, -0.5), 1.0));
    QVERIFY(!Ve::comparePoints(QPointF(0, 0), QPointF(1.0, 0), 1.0));
    // Because the comparison is strict, a tolerance of 0 rejects even two identical points.
    QVERIFY(!Ve::comparePoints(QPointF(0, 0), QPointF(0, 0), 0.0));
    QCOMPARE(Ve::pointDistance(QPointF(1, 2), QPointF(4, 6)), 5.0);
}

void TestGeometry::setLineLength()
{
    // Keeps the first point and moves the second along the same direction. The segment to (3, 4)
    // has length 5, so stretching it to 10 doubles the end point to (6, 8).
    QVERIFY(nearPoint(Ve::setLineLength(QPointF(0, 0), QPointF(3, 4), 10), QPointF(6, 8), 1e-12));
    QVERIFY(nearPoint(Ve::setLineLength(QPointF(10, 10), QPointF(0, 10), 5), QPointF(5, 10), 1e-12));
    QVERIFY(nearPoint(Ve::setLineLength(QPointF(0, 0), QPointF(0, -2), 3), QPointF(0, -3), 1e-12));
    // A segment of zero length points down (90 degrees).
    QVERIFY(nearPoint(Ve::setLineLength(QPointF(2, 3), QPointF(2, 3), 4), QPointF(2, 7), 1e-12));
}

// The expected value is the nearest point on the segment, not on the infinite line, so the foot of
// the perpendicular is clamped to the end points.
void TestGeometry::catchLine_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<QPointF>("expected");

    // A height difference of 0.00005 counts as horizontal, so y is taken straight from the first
    // point and not interpolated.
    QTest::newRow("almost horizontal takes a.y") << QPointF(0, 0) << QPointF(10, 0.00005) << QPointF(5, 3) << QPointF(5, 0);
    // The end points run from right to left here, so clamping has to order them first: x = -5 is
    // limited to 0.
    QTest::newRow("horizontal clamped") << QPointF(10, 2) << QPointF(0, 2) << QPointF(-5, 7) << QPointF(0, 2);
    QTest::newRow("vertical") << QPointF(3, 0) << QPointF(3, 10) << QPointF(9, 4) << QPointF(3, 4);
    QTest::newRow("vertical clamped") << QPointF(3, 0) << QPointF(3, 10) << QPointF(9, 40) << QPointF(3, 10);
    // The foot lies at (0 * 10 + 10 * 10) / 200 = 0.5 of the way. In the next row the same formula
    // gives 2.5, which is cut back to the end of the segment.
    QTest::newRow("diagonal foot") << QPointF(0, 0) << QPointF(10, 10) << QPointF(0, 10) << QPointF(5, 5);
    QTest::newRow("diagonal beyond end") << QPointF(0, 0) << QPointF(10, 10) << QPointF(30, 20) << QPointF(10, 10);
    // With a length of zero there is nothing to divide by, so the point itself is the answer.
    QTest::newRow("zero length") << QPointF(4, 4) << QPointF(4, 4) << QPointF(9, 9) << QPointF(4, 4);
}

void TestGeometry::catchLine()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(QPointF, p);
    QFETCH(QPointF, expected);
    QVERIFY(nearPoint(Ve::catchLine(a, b, p), expected, 1e-12));
    QVERIFY(nearPoint(Ve::catchLine(QLineF(a, b), p), expected, 1e-12));
}

void TestGeometry::catchIntersectionPairs()
{
    // Starts as true so that the first check sees the function write false, not merely leave the
    // flag alone.
    bool found = true;
    // Head to tail: consecutive edges of a polyline do not snap to their joint.
    const QList<QLineF> joined = {QLineF(0, 0, 10, 10), QLineF(10, 10, 20, 0)};
    QCOMPARE(Ve::catchIntersection(joined, QPointF(9, 9), &found), QPointF(9, 9));
    QVERIFY(!found);
    // Tail to head in the other order is passed over as well.
    const QList<QLineF> joinedBack = {QLineF(10, 10, 20, 0), QLineF(0, 0, 10, 10)};
    Ve::catchIntersection(joinedBack, QPointF(9, 9), &found);
    QVERIFY(!found);
    // Lines sharing their start points are examined.
    const QList<QLineF> fan = {QLineF(0, 0, 10, 10), QLineF(0, 0, 20, 0)};
    QCOMPARE(Ve::catchIntersection(fan, QPointF(1, 1), &found), QPointF(0, 0));
    QVERIFY(found);
    // Crossing lines only count where both segments are.
    const QList<QLineF> apart = {QLineF(0, 0, 10, 0), QLineF(20, -5, 20, 5)};
    // As infinite lines these two would meet at (20, 0), right under the given point, but the
    // first segment ends at x = 10.
    Ve::catchIntersection(apart, QPointF(20, 0), &found);
    QVERIFY(!found);
    // No list, one line, and a null found pointer.
    QCOMPARE(Ve::catchIntersection(QList<QLineF>(), QPointF(1, 2), &found), QPointF(1, 2));
    QVERIFY(!found);
    // The flag can be left out. A single line has no partner to cross, so the given point comes
    // back.
    QCOMPARE(Ve::catchIntersection({QLineF(0, 0, 1, 1)}, QPointF(1, 2)), QPointF(1, 2));
}

void TestGeometry::catchIntersectionSearchRadius()
{
    const QList<QLineF> cross = {QLineF(0, 0, 10, 10), QLineF(0, 10, 10, 0)};
    bool found = false;
    QCOMPARE(Ve::catchIntersection(cross, QPointF(1000, 5), &found), QPointF(5, 5));
    QVERIFY(found);
    QCOMPARE(Ve::catchIntersection(cross, QPointF(5, 2004.999), &found), QPointF(5, 5));
    QVERIFY(found);
    // Exactly at the radius is not nearer than the radius.
    QCOMPARE(Ve::catchIntersection(cross, QPointF(5, 2005), &found), QPointF(5, 2005));
    QVERIFY(!found);
    QCOMPARE(Ve::catchIntersection(cross, QPointF(3000, 3000), &found), QPointF(3000, 3000));
    QVERIFY(!found);
}

void TestGeometry::catchIntersectionNearestAndFirst()
{
    // Two crossings, at (5, 0) and (15, 0); the nearer one wins, and of two equally
    // near ones the first pair in list order.
    const QList<QLineF> lines = {QLineF(0, 0, 20, 0), QLineF(5, -5, 5, 5), QLineF(15, -5, 15, 5)};
    bool found = false;
    QCOMPARE(Ve::catchIntersection(lines, QPointF(14, 1), &found), QPointF(15, 0));
    QVERIFY(found);
    QCOMPARE(Ve::catchIntersection(lines, QPointF(10, 0), &found), QPointF(5, 0));
    QCOMPARE(Ve::catchIntersection(lines, QPointF(6, 3), &found), QPointF(5, 0));
}

void TestGeometry::catchIntersectionMatchesAllPairs()
{
    // The search skips pairs that cannot be nearer; compare with examining every pair.
    QRandomGenerator rng(4711);
    for (int round = 0; round < 20; ++round) {
        QList<QLineF> lines;
        for (int i = 0; i < 120; ++i) {
            // Start points spread over 6000 units in both directions while the segments reach at
            // most 400 per axis, so crossings can lie both inside and outside the search radius.
            const QPointF a(rng.bounded(6000.0) - 3000, rng.bounded(6000.0) - 3000);
            const QPointF d(rng.bounded(800.0) - 400, rng.bounded(800.0) - 400);
            lines << QLineF(a, a + d);
        }
        // Some lines joined head to tail and an axis-parallel pair touching at an end.
        lines << QLineF(0, 0, 100, 0) << QLineF(100, 0, 100, 100) << QLineF(50, -50, 50, 0);
        const QPointF p(rng.bounded(4000.0) - 2000, rng.bounded(4000.0) - 2000);

        QPointF expected = p;
        // The reference starts at the search radius, so a crossing at that distance or beyond
        // cannot be accepted.
        double best = Ve::PAGE_SIZE_MAX;
        bool expectedFound = false;
        for (int i = 0; i < lines.size(); ++i) {
            for (int j = i + 1; j < lines.size(); ++j) {
                const QLineF &a = lines.at(i);
                const QLineF &b = lines.at(j);
                // Passes over joined lines in both directions, as the tested function does: the
                // end of one on the start of the other, within 1e-12 on both axes.
                if ((qAbs(a.x2() - b.x1()) <= 1e-12 && qAbs(a.y2() - b.y1()) <= 1e-12)
                    || (qAbs(a.x1() - b.x2()) <= 1e-12 && qAbs(a.y1() - b.y2()) <= 1e-12))
                    continue;
                QPointF x;
                // The strict comparison keeps the first of equally near pairs. With <= the
                // reference would settle on the last one and disagree in a tie.
                if (a.intersects(b, &x) == QLineF::BoundedIntersection && Ve::pointDistance(x, p) < best) {
                    best = Ve::pointDistance(x, p);
                    expected = x;
                    expectedFound = true;
                }
            }
        }
        // Starts with the opposite of the expected flag, so a call that leaves it unwritten fails
        // in either case.
        bool found = !expectedFound;
        QCOMPARE(Ve::catchIntersection(lines, p, &found), expected);
        QCOMPARE(found, expectedFound);
    }
}

void TestGeometry::catchIntersectionWithLine()
{
    // Both taken as infinite lines: the segments need not reach each other.
    const QList<QLineF> lines = {QLineF(0, 0, 1, 0), QLineF(100, 50, 101, 50), QLineF(0, 10, 1, 11)};
    bool found = false;
    // The vertical line at x = 30 meets the three lines at y = 0, 50 and 40. From y = 45 both 50
    // and 40 are 5 away, and 50 wins because its line comes earlier in the list. From y = 39 in
    // the next check, 40 is the nearest.
    QCOMPARE(Ve::catchIntersection(lines, QLineF(30, 20, 30, 21), QPointF(30, 45), &found), QPointF(30, 50));
    QVERIFY(found);
    QVERIFY(nearPoint(Ve::catchIntersection(lines, QLineF(30, 20, 30, 21), QPointF(30, 39), &found),
                      QPointF(30, 40), 1e-12));
    // Parallel lines give nothing.
    QCOMPARE(Ve::catchIntersection({QLineF(0, 0, 10, 0)}, QLineF(0, 5, 10, 5), QPointF(1, 1), &found),
             QPointF(1, 1));
    QVERIFY(!found);
    // Beyond the search radius.
    Ve::catchIntersection(lines, QLineF(30, 20, 30, 21), QPointF(30, 3000), &found);
    // The nearest crossing is at (30, 50), which is 2950 away and so outside the radius of 2000.
    QVERIFY(!found);
}

// Snaps to the nearest grid point, with halves going towards the larger coordinate on both sides
// of zero: 7.5 / 5 = 1.5 becomes 2, and -7.5 / 5 = -1.5 becomes -1. Rounding away from zero would
// give -10 instead of -5.
void TestGeometry::catchGrid()
{
    QCOMPARE(Ve::catchGrid(QPointF(0, 0), QSizeF(5, 5), QPointF(7.5, -7.5)), QPointF(10, -5));
    // The grid is counted from its origin: (6.9 - 1) / 4 = 1.475 rounds to 1, giving x = 1 + 4 =
    // 5, and (16 - 2) / 10 = 1.4 gives y = 2 + 10 = 12.
    QCOMPARE(Ve::catchGrid(QPointF(1, 2), QSizeF(4, 10), QPointF(6.9, 16)), QPointF(5, 12));
    QCOMPARE(Ve::catchGrid(QPointF(0, 0), QSizeF(2, 2), QPointF(-5, 5)), QPointF(-4, 6));
}

// In these rows the result is 0 when nothing of the line lies in the rectangle, 2 when the second
// point was cut, and 1 when a part is visible and the second point kept its place. Touching the
// edges counts as inside.
void TestGeometry::clipLine_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<int>("result");
    QTest::addColumn<QPointF>("q1");
    QTest::addColumn<QPointF>("q2");

    const QRectF r(0, 0, 100, 100);
    QTest::newRow("inside") << r << QPointF(10, 10) << QPointF(90, 20) << 1 << QPointF(10, 10) << QPointF(90, 20);
    QTest::newRow("on the edges") << r << QPointF(0, 0) << QPointF(100, 100) << 1 << QPointF(0, 0) << QPointF(100, 100);
    QTest::newRow("wholly left") << r << QPointF(-10, 10) << QPointF(-5, 90) << 0 << QPointF(-10, 10) << QPointF(-5, 90);
    QTest::newRow("wholly below") << r << QPointF(-10, 110) << QPointF(200, 120) << 0 << QPointF(-10, 110) << QPointF(200, 120);
    // At x = 100 the line is at y = 50 + 33 / 2 = 66.5. The expected 66 shows that a computed
    // crossing loses its fraction.
    QTest::newRow("inside to outside") << r << QPointF(50, 50) << QPointF(150, 83) << 2 << QPointF(50, 50) << QPointF(100, 66);
    QTest::newRow("outside to inside") << r << QPointF(-50, 50) << QPointF(50, 83) << 1 << QPointF(0, 66) << QPointF(50, 83);
    QTest::newRow("through") << r << QPointF(-50, 25) << QPointF(150, 75) << 2 << QPointF(0, 37) << QPointF(100, 62);
    QTest::newRow("horizontal through") << r << QPointF(-50, 30) << QPointF(150, 30) << 2 << QPointF(0, 30) << QPointF(100, 30);
    QTest::newRow("vertical through") << r << QPointF(40, -10) << QPointF(40, 300) << 2 << QPointF(40, 0) << QPointF(40, 100);
    QTest::newRow("corner to corner outside") << r << QPointF(-50, -50) << QPointF(150, 150) << 2 << QPointF(0, 0) << QPointF(100, 100);
    // The points can change even when the result is 0. Cutting at y = 0 moves both to (110, 0)
    // before the line turns out to pass to the right of the corner, so a caller that needs the
    // original points must keep a copy.
    QTest::newRow("misses the corner") << r << QPointF(90, -20) << QPointF(130, 20) << 0 << QPointF(110, 0) << QPointF(110, 0);
    // A rectangle without area switches clipping off: the line is reported as visible and keeps
    // its points. The row with the negative height expects the same.
    QTest::newRow("zero width rect") << QRectF(0, 0, 0, 100) << QPointF(-50, 5) << QPointF(50, 5) << 1 << QPointF(-50, 5) << QPointF(50, 5);
    QTest::newRow("negative height rect") << QRectF(0, 0, 10, -5) << QPointF(-50, 5) << QPointF(50, 5) << 1 << QPointF(-50, 5) << QPointF(50, 5);
}

void TestGeometry::clipLine()
{
    QFETCH(QRectF, rect);
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    QFETCH(int, result);
    QFETCH(QPointF, q1);
    QFETCH(QPointF, q2);

    // clipLine() takes the points by reference and overwrites them, so p1 and p2 hold the clipped
    // line in the checks that follow.
    QCOMPARE(Ve::clipLine(rect, p1, p2), result);
    QCOMPARE(p1, q1);
    QCOMPARE(p2, q2);
}

void TestGeometry::enlargeAndShiftLine()
{
    // Only the component along the line counts; p1 stays.
    QLineF l = Ve::enlargeLine(QPointF(0, 0), QPointF(10, 0), QPointF(5, 100));
    QCOMPARE(l.p1(), QPointF(0, 0));
    QVERIFY(nearPoint(l.p2(), QPointF(15, 0), 1e-12));
    // A vector pointing back along the line shortens it: 10 - 4 = 6.
    l = Ve::enlargeLine(QPointF(0, 0), QPointF(0, 10), QPointF(0, -4));
    QVERIFY(nearPoint(l.p2(), QPointF(0, 6), 1e-12));
    // The vector has the length 5 and lies along the line, whose length grows from 5 to 10 and
    // whose end moves to (6, 8).
    l = Ve::enlargeLine(QPointF(0, 0), QPointF(3, 4), QPointF(3, 4));
    QVERIFY(nearPoint(l.p2(), QPointF(6, 8), 1e-12));

    // Shifting keeps the length and the direction, both ways.
    l = Ve::shiftLine(QPointF(0, 0), QPointF(10, 0), QPointF(5, 100));
    QVERIFY(nearPoint(l.p1(), QPointF(5, 0), 1e-12));
    QVERIFY(nearPoint(l.p2(), QPointF(15, 0), 1e-12));
    l = Ve::shiftLine(QPointF(0, 0), QPointF(3, 4), QPointF(-3, -4));
    QVERIFY(nearPoint(l.p1(), QPointF(-3, -4), 1e-12));
    QVERIFY(nearPoint(l.p2(), QPointF(0, 0), 1e-12));
    // The vector is perpendicular to the line, so its component along the line is 0 and nothing
    // moves.
    l = Ve::shiftLine(QPointF(2, 2), QPointF(2, 12), QPointF(7, 0));
    QVERIFY(nearPoint(l.p1(), QPointF(2, 2), 1e-12));
    QVERIFY(nearPoint(l.p2(), QPointF(2, 12), 1e-12));

    // Null lines come back unchanged instead of turning into NaN.
    l = Ve::enlargeLine(QPointF(1, 1), QPointF(1, 1), QPointF(5, 5));
    QCOMPARE(l, QLineF(1, 1, 1, 1));
    l = Ve::shiftLine(QPointF(1, 1), QPointF(1, 1), QPointF(5, 5));
    QCOMPARE(l, QLineF(1, 1, 1, 1));
}

// The result runs clockwise on the screen and is closed by repeating its first point. The index
// list names the input point behind each output corner and leaves out the closing point, so it has
// one entry fewer than the result.
void TestGeometry::normalizePolygon_data()
{
    QTest::addColumn<QPolygonF>("input");
    QTest::addColumn<QPolygonF>("expected");
    QTest::addColumn<QVector<int>>("indexes");

    // The input holds the top left corner (0, 0) at position 2, so the indexes begin with 2 and go
    // round to 1.
    QTest::newRow("square from bottom right")
        << QPolygonF(QPolygonF() << QPointF(10, 10) << QPointF(0, 10) << QPointF(0, 0) << QPointF(10, 0))
        << QPolygonF(QPolygonF() << QPointF(0, 0) << QPointF(10, 0) << QPointF(10, 10) << QPointF(0, 10) << QPointF(0, 0))
        << QVector<int>{2, 3, 0, 1};
    // Both edges at the top corner (5, 0) are equally steep here. The left corner (0, 5) opens the
    // result and the top one comes second.
    QTest::newRow("diamond")
        << QPolygonF(QPolygonF() << QPointF(5, 0) << QPointF(10, 5) << QPointF(5, 10) << QPointF(0, 5))
        << QPolygonF(QPolygonF() << QPointF(0, 5) << QPointF(5, 0) << QPointF(10, 5) << QPointF(5, 10) << QPointF(0, 5))
        << QVector<int>{3, 0, 1, 2};
    // The input runs the other way round, so it is reversed around its first corner: 0, 3, 2, 1.
    // Its own closing point gets no index.
    QTest::newRow("closed input, counter-clockwise")
        << QPolygonF(QPolygonF() << QPointF(0, 0) << QPointF(0, 10) << QPointF(10, 10) << QPointF(10, 0) << QPointF(0, 0))
        << QPolygonF(QPolygonF() << QPointF(0, 0) << QPointF(10, 0) << QPointF(10, 10) << QPointF(0, 10) << QPointF(0, 0))
        << QVector<int>{0, 3, 2, 1};
    // Turned by 30 degrees: the top corner is the old top-left; its flatter edge runs
    // to the right, so it stays first.
    QTest::newRow("turned rectangle") << turnedRect(10, 5, -30)
                                      << QPolygonF(turnedRect(10, 5, -30) << turnedRect(10, 5, -30).first())
                                      << QVector<int>{0, 1, 2, 3};
    QTest::newRow("two points")
        << QPolygonF(QPolygonF() << QPointF(5, 1) << QPointF(0, 1))
        << QPolygonF(QPolygonF() << QPointF(0, 1) << QPointF(5, 1) << QPointF(0, 1))
        << QVector<int>{1, 0};
}

void TestGeometry::normalizePolygon()
{
    QFETCH(QPolygonF, input);
    QFETCH(QPolygonF, expected);
    QFETCH(QVector<int>, indexes);

    // Filled beforehand to show that old entries are replaced. The macro also makes the call
    // twice, so a list that was appended to would end up too long.
    QVector<int> got{99, 98};
    COMPARE_POLYGON(Ve::normalizePolygon(input, &got), expected, 1e-12);
    QCOMPARE(got, indexes);
    // The index list is optional, and leaving it out must not change the polygon.
    COMPARE_POLYGON(Ve::normalizePolygon(input), expected, 1e-12);
}

// Fewer than two points give an empty polygon and leave the index list as it was. With two equal
// points the second is taken as the closing one, so a single index remains while the result still
// repeats the point.
void TestGeometry::normalizePolygonDegenerate()
{
    QVector<int> indexes{7};
    QVERIFY(Ve::normalizePolygon(QPolygonF(), &indexes).isEmpty());
    QVERIFY(Ve::normalizePolygon(QPolygonF() << QPointF(1, 1), &indexes).isEmpty());
    QCOMPARE(indexes, QVector<int>{7}); // untouched
    // Two equal points: the closing point is dropped, one corner remains.
    const QPolygonF twice = QPolygonF() << QPointF(3, 4) << QPointF(3, 4);
    QCOMPARE(Ve::normalizePolygon(twice, &indexes), twice);
    QCOMPARE(indexes, QVector<int>{0});
}

// Measures the turn of the first edge in degrees. Angles within half a degree of a multiple of 90
// are snapped to it, with the limit included: 90.3 gives 90 and 270.5 gives 270, while 45 and 123
// pass through. A turn of -0.4 reads as 0, not as 359.6.
void TestGeometry::polygonRotation()
{
    QCOMPARE(Ve::polygonRotation(turnedRect(20, 10, 90.3), false), 90.0);
    QVERIFY(qAbs(Ve::polygonRotation(turnedRect(20, 10, 45), false) - 45.0) < 1e-9);
    QVERIFY(qAbs(Ve::polygonRotation(turnedRect(20, 10, 123), false) - 123.0) < 1e-9);
    QCOMPARE(Ve::polygonRotation(turnedRect(20, 10, 0.4), false), 0.0);
    QCOMPARE(Ve::polygonRotation(turnedRect(20, 10, -0.4), false), 0.0);
    QCOMPARE(Ve::polygonRotation(turnedRect(20, 10, 179.6), false), 180.0);
    QCOMPARE(Ve::polygonRotation(turnedRect(20, 10, 270.5), false), 270.0);
    // Normalised first, a turned rectangle reads as the turn within its quarter.
    QVERIFY(qAbs(Ve::polygonRotation(turnedRect(20, 10, 200), true) - 20.0) < 1e-9);
    // A degenerate first edge measures the second edge.
    const QPolygonF zeroWidth = QPolygonF() << QPointF(0, 0) << QPointF(0, 0) << QPointF(0, 10) << QPointF(0, 10);
    // The second edge runs down at 90 degrees. As it is a quarter turn ahead of the first, 90 is
    // taken off and 0 remains. In the tilted case below the edge lies at 135, which leaves 45.
    QCOMPARE(Ve::polygonRotation(zeroWidth, false), 0.0);
    const QPolygonF tilted = QPolygonF() << QPointF(0, 0) << QPointF(0, 0) << QPointF(-10, 10) << QPointF(-10, 10);
    QVERIFY(qAbs(Ve::polygonRotation(tilted, false) - 45.0) < 1e-9);
    // Only four or five points are measured.
    QCOMPARE(Ve::polygonRotation(QPolygonF() << QPointF(0, 0) << QPointF(3, 3) << QPointF(0, 6), false), 0.0);
    QCOMPARE(Ve::polygonRotation(QPolygonF(), true), 0.0);
}

void TestGeometry::isRectRotated()
{
    QVERIFY(!Ve::isRectRotated(turnedRect(20, 10, 0)));
    // The first corner's edges along the axes in the other order.
    QVERIFY(!Ve::isRectRotated(QPolygonF() << QPointF(0, 0) << QPointF(0, 10) << QPointF(20, 10) << QPointF(20, 0)));
    // After a quarter turn the edges lie along the axes again, so this does not count as rotated.
    QVERIFY(!Ve::isRectRotated(turnedRect(20, 10, 90)));
    // One degree already moves the corner at (20, 0) by about 0.35 in y, far more than the
    // deviation of 0.0009 that the next check lets pass.
    QVERIFY(Ve::isRectRotated(turnedRect(20, 10, 1)));
    QVERIFY(!Ve::isRectRotated(QPolygonF() << QPointF(0, 0) << QPointF(20, 0.0009) << QPointF(20, 10) << QPointF(0.0009, 10)));
}

// The expected numbers follow steps of 22.5 degrees. A mark has a base number, 2 for edge 2, and
// gains one per step, first from above 11.25 up to 168.75 and again from above 191.25 up to
// 348.75. Elsewhere the base stands.
void TestGeometry::moveDirection_data()
{
    QTest::addColumn<int>("mark");
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("directed");
    QTest::addColumn<int>("cursor");

    // An angle of 50 lies in the second step, from above 33.75 up to 56.25, so the base 4 of
    // corner 3 becomes 6.
    QTest::newRow("corner 3 at 50") << 3 << 50.0 << true << 6;
    // Without direction a corner gives 1 whatever the step; edge 2 below ignores the flag and
    // keeps its directed number.
    QTest::newRow("corner 1 at 200 undirected") << 1 << 200.0 << false << 1;
    QTest::newRow("origin") << 13 << 0.0 << true << 0;
    QTest::newRow("rotate") << 14 << 0.0 << true << 0;
    QTest::newRow("none") << 0 << 0.0 << true << 0;
    QTest::newRow("unknown 15") << 15 << 0.0 << true << 0;
    QTest::newRow("edge 2 at 180") << 2 << 180.0 << true << 2;
    QTest::newRow("edge 2 undirected still directed") << 2 << 0.0 << false << 2;
    QTest::newRow("corner 1 unturned") << 1 << 0.0 << true << 8;
    // The base of corner 5 is 8, and three steps would make 11. Numbers above 9 wrap round by 8,
    // which gives 3.
    QTest::newRow("corner 5 three steps wraps") << 5 << 60.0 << true << 3;
    QTest::newRow("edge 4 unturned") << 4 << 0.0 << true << 6;
    QTest::newRow("shear 9 horizontal") << 9 << 0.0 << true << 6;
    QTest::newRow("shear 10 vertical") << 10 << 0.0 << true << 2;
    QTest::newRow("lower bound excluded") << 2 << 11.25 << true << 2;
    QTest::newRow("upper bound included") << 2 << 33.75 << true << 3;
    QTest::newRow("second range") << 2 << 191.26 << true << 3;
    QTest::newRow("upper end of second range") << 2 << 348.75 << true << 9;
    QTest::newRow("above last range") << 2 << 348.76 << true << 2;
    // The angle is not normalised first: -20 lies below the ranges and keeps the base 2, whereas
    // the equivalent 340 would fall into the seventh step and give 9.
    QTest::newRow("negative angle") << 2 << -20.0 << true << 2;
    QTest::newRow("between the ranges") << 6 << 170.0 << true << 2;
}

void TestGeometry::moveDirection()
{
    QFETCH(int, mark);
    QFETCH(double, angle);
    QFETCH(bool, directed);
    QFETCH(int, cursor);
    // The mark travels as a plain int, since the data rows include numbers such as 15 that are
    // labelled as unknown.
    QCOMPARE(Ve::moveDirection(static_cast<Ve::TransformMark>(mark), angle, directed), cursor);
}

// Tells whether the points span something usable. An empty polygon passes, but a single point or
// points that coincide do not. Differences of 0.0009 on both axes still count as the same point,
// while 0.002 does not.
void TestGeometry::testRect()
{
    QVERIFY(Ve::testRect(QPolygonF()));
    QVERIFY(!Ve::testRect(QPolygonF() << QPointF(1, 1)));
    QVERIFY(!Ve::testRect(QPolygonF() << QPointF(1, 1) << QPointF(1.0009, 0.9991)));
    QVERIFY(Ve::testRect(QPolygonF() << QPointF(1, 1) << QPointF(1.002, 1)));
    // Three equal points at the start are refused even though the fourth lies elsewhere. Two
    // coinciding pairs, as in the next check, do pass because they still span a line.
    QVERIFY(!Ve::testRect(QPolygonF() << QPointF(0, 0) << QPointF(0, 0) << QPointF(0, 0) << QPointF(9, 9)));
    QVERIFY(Ve::testRect(QPolygonF() << QPointF(0, 0) << QPointF(0, 0) << QPointF(0, 10) << QPointF(0, 10)));
    QVERIFY(Ve::testRect(turnedRect(5, 5, 10)));
}

void TestGeometry::checkRect_data()
{
    QTest::addColumn<QPolygonF>("input");
    QTest::addColumn<QPolygonF>("expected");

    const double t = 0.1;
    QTest::newRow("empty") << QPolygonF()
                           << QPolygonF(QPolygonF() << QPointF(-t, -t) << QPointF(t, -t) << QPointF(t, t) << QPointF(-t, t));
    QTest::newRow("one point") << QPolygonF(QPolygonF() << QPointF(5, 6))
                               << QPolygonF(QPolygonF() << QPointF(4.9, 5.9) << QPointF(5.1, 5.9) << QPointF(5.1, 6.1) << QPointF(4.9, 6.1));
    // The third point is off by 0.0005, which still counts as equal, and the square is centred on
    // (5, 6).
    QTest::newRow("all four equal") << QPolygonF(QPolygonF() << QPointF(5, 6) << QPointF(5, 6) << QPointF(5.0005, 6) << QPointF(5, 6))
                                    << QPolygonF(QPolygonF() << QPointF(4.9, 5.9) << QPointF(5.1, 5.9) << QPointF(5.1, 6.1) << QPointF(4.9, 6.1));
    // Two separate points describe a line, and the four corners are set off at right angles to it,
    // two at either end.
    QTest::newRow("two distinct points") << QPolygonF(QPolygonF() << QPointF(0, 0) << QPointF(10, 0))
                                         << QPolygonF(QPolygonF() << QPointF(0, 0.1) << QPointF(0, -0.1) << QPointF(10, -0.1) << QPointF(10, 0.1));
    QTest::newRow("zero width") << QPolygonF(QPolygonF() << QPointF(0, 0) << QPointF(0, 0) << QPointF(0, 10) << QPointF(0, 10))
                                << QPolygonF(QPolygonF() << QPointF(-0.1, 0) << QPointF(0.1, 0) << QPointF(0.1, 10) << QPointF(-0.1, 10));
    QTest::newRow("zero height") << QPolygonF(QPolygonF() << QPointF(0, 0) << QPointF(10, 0) << QPointF(10, 0) << QPointF(0, 0))
                                 << QPolygonF(QPolygonF() << QPointF(0, -0.1) << QPointF(10, -0.1) << QPointF(10, 0.1) << QPointF(0, 0.1));
    // With equal first and last points this is a line from (0, 0) to (0, 8), not a triangle, so it
    // is widened like the zero width case.
    QTest::newRow("three, first equals last") << QPolygonF(QPolygonF() << QPointF(0, 0) << QPointF(0, 8) << QPointF(0, 0))
                                              << QPolygonF(QPolygonF() << QPointF(-0.1, 0) << QPointF(0.1, 0) << QPointF(0.1, 8) << QPointF(-0.1, 8));
    QTest::newRow("triangle stays") << QPolygonF(QPolygonF() << QPointF(0, 0) << QPointF(4, 0) << QPointF(0, 3))
                                    << QPolygonF(QPolygonF() << QPointF(0, 0) << QPointF(4, 0) << QPointF(0, 3));
    QTest::newRow("fifth point dropped") << QPolygonF(QPolygonF() << QPointF(0, 0) << QPointF(4, 0) << QPointF(4, 3) << QPointF(0, 3) << QPointF(0, 0))
                                         << QPolygonF(QPolygonF() << QPointF(0, 0) << QPointF(4, 0) << QPointF(4, 3) << QPointF(0, 3));
}

void TestGeometry::checkRect()
{
    QFETCH(QPolygonF, input);
    QFETCH(QPolygonF, expected);
    const QPolygonF result = Ve::checkRect(input, 0.1);
    COMPARE_POLYGON(result, expected, 1e-15);
    // Whatever came in, a quadrilateral mapping can be built from it.
    if (result.size() == 4) {
        // quadToQuad() returns false when no mapping exists, as for a quadrilateral collapsed into
        // a line. Three-point results are skipped because the mapping needs four corners.
        QTransform transform;
        QVERIFY(QTransform::quadToQuad(result, turnedRect(10, 10, 0), transform));
    }
}

void TestGeometry::chainHullSmall()
{
    // The hull function takes its argument by reference and reorders it, so the inputs here are
    // named variables rather than temporaries.
    QPolygonF none;
    QVERIFY(chainHull2D(none).isEmpty());

    // The result is closed even for a single point, which therefore appears twice.
    QPolygonF one = QPolygonF() << QPointF(3, 4);
    QCOMPARE(chainHull2D(one), QPolygonF() << QPointF(3, 4) << QPointF(3, 4));

    // Points in one column give a line there and back. The middle point (0, 5) to (0, 0) passes
    // through, at y = 2, is dropped.
    QPolygonF column = QPolygonF() << QPointF(0, 0) << QPointF(0, 5) << QPointF(0, 2);
    QCOMPARE(chainHull2D(column), QPolygonF() << QPointF(0, 0) << QPointF(0, 5) << QPointF(0, 0));

    QPolygonF diamond = QPolygonF() << QPointF(0, 0) << QPointF(1, -1) << QPointF(2, 0) << QPointF(1, 1);
    const QPolygonF expected = QPolygonF() << QPointF(0, 0) << QPointF(1, -1) << QPointF(2, 0) << QPointF(1, 1) << QPointF(0, 0);
    QPolygonF copy = diamond;
    QCOMPARE(chainHull2D(copy), expected);
    // The argument is sorted in place.
    QCOMPARE(copy, QPolygonF() << QPointF(0, 0) << QPointF(1, -1) << QPointF(1, 1) << QPointF(2, 0));
    // Starts from a fresh copy because the previous call has sorted the old one. With startAtTop
    // the same ring begins at its highest point (1, -1), and the closing point changes with it.
    copy = diamond;
    QCOMPARE(chainHull2D(copy, true),
             QPolygonF() << QPointF(1, -1) << QPointF(2, 0) << QPointF(1, 1) << QPointF(0, 0) << QPointF(1, -1));

    // Collinear points on the edges are dropped; with startAtTop a horizontal top edge
    // starts at its left end.
    QPolygonF box = QPolygonF() << QPointF(0, 0) << QPointF(5, 0) << QPointF(10, 0) << QPointF(10, 5)
                                << QPointF(10, 10) << QPointF(5, 10) << QPointF(0, 10) << QPointF(0, 5) << QPointF(4, 6);
    const QPolygonF boxHull = QPolygonF() << QPointF(0, 0) << QPointF(10, 0) << QPointF(10, 10) << QPointF(0, 10) << QPointF(0, 0);
    QPolygonF boxCopy = box;
    QCOMPARE(chainHull2D(boxCopy), boxHull);
    boxCopy = box;
    QCOMPARE(chainHull2D(boxCopy, true), boxHull);
}

void TestGeometry::chainHullDuplicates()
{
    // Many duplicates, which the sort order must cope with: every point of a 10 x 10
    // grid fifty times over, shuffled.
    QPolygonF points;
    // Makes 50 * 100 = 5000 points, of which only the four grid corners may survive; the other
    // points on the border are collinear with them.
    for (int k = 0; k < 50; ++k)
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y)
                points << QPointF(x, y);
    QRandomGenerator rng(17);
    std::shuffle(points.begin(), points.end(), rng);
    QCOMPARE(chainHull2D(points),
             QPolygonF() << QPointF(0, 0) << QPointF(9, 0) << QPointF(9, 9) << QPointF(0, 9) << QPointF(0, 0));

    // All points equal.
    QPolygonF same(QVector<QPointF>(500, QPointF(2, 2)));
    QCOMPARE(chainHull2D(same), QPolygonF() << QPointF(2, 2) << QPointF(2, 2));

    // Duplicates of the extreme points only.
    QPolygonF extremes;
    // Makes 800 points with three distinct positions, (4, 0) occurring twice as often as the other
    // two.
    for (int k = 0; k < 200; ++k)
        extremes << QPointF(0, 0) << QPointF(4, 0) << QPointF(4, 0) << QPointF(2, 3);
    std::shuffle(extremes.begin(), extremes.end(), rng);
    QCOMPARE(chainHull2D(extremes), QPolygonF() << QPointF(0, 0) << QPointF(4, 0) << QPointF(2, 3) << QPointF(0, 0));
}

void TestGeometry::chainHullRandomIsConvexAndContainsAll()
{
    QRandomGenerator rng(99);
    for (int round = 0; round < 20; ++round) {
        QPolygonF points;
        // Gives 3 to 402 points, since bounded(400) stops at 399.
        const int n = 3 + int(rng.bounded(400));
        for (int i = 0; i < n; ++i)
            points << QPointF(rng.bounded(50), rng.bounded(50)); // whole numbers: many duplicates
        // Keeps the input apart, as the hull call sorts its argument in place.
        const QPolygonF input = points;
        const QPolygonF hull = chainHull2D(points);
        QVERIFY(hull.size() >= 2);
        QCOMPARE(hull.first(), hull.last());
        // Clockwise on the screen (y down): no point lies on the left of an edge, and no
        // three consecutive corners are collinear.
        bool containsAll = true;
        bool strictlyConvex = true;
        for (int i = 0; i + 1 < hull.size(); ++i) {
            const QPointF a = hull.at(i);
            const QPointF b = hull.at(i + 1);
            for (const QPointF &p : input) {
                // The cross product tells the side of the edge. For an edge from (0, 0) to (10,
                // 0), the point (5, 3) gives 10 * 3 = 30 and lies inside, while (5, -3) gives -30
                // and lies outside. Whole-number coordinates keep the comparison with 0 exact.
                if ((b.x() - a.x()) * (p.y() - a.y()) - (p.x() - a.x()) * (b.y() - a.y()) < 0)
                    containsAll = false;
            }
            // Three entries are a line there and back, whose corners are collinear by nature, so
            // convexity is tested from four entries on.
            if (hull.size() > 3) {
                // At the last edge i + 2 runs past the end. The last point repeats the first, so
                // the corner that follows is at index 1 and not 0.
                const QPointF c = hull.at(i + 2 < hull.size() ? i + 2 : 1);
                // Zero is refused as well, so a leftover point in the middle of an edge fails just
                // like a turn the wrong way.
                if ((b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y()) <= 0)
                    strictlyConvex = false;
            }
        }
        QVERIFY2(containsAll, qPrintable(describe(hull)));
        QVERIFY2(strictlyConvex, qPrintable(describe(hull)));
    }
}

// Orders by x first and by y for equal x. Equal points also give true, which breaks the strict
// ordering std::sort requires of its comparison function.
void TestGeometry::isLessThanAsDocumented()
{
    QVERIFY(isLessThan(QPointF(0, 5), QPointF(1, 0)));
    QVERIFY(!isLessThan(QPointF(1, 0), QPointF(0, 5)));
    QVERIFY(isLessThan(QPointF(1, 2), QPointF(1, 3)));
    QVERIFY(!isLessThan(QPointF(1, 3), QPointF(1, 2)));
    QVERIFY(isLessThan(QPointF(1, 2), QPointF(1, 2))); // not strict, hence not used for sorting
}

// Creates a QCoreApplication instead of a QApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
