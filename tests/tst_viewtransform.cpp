/*
 * Checks how the edit view turns, mirrors and transforms its selection, and where it puts the mark
 * for dragging a rotation. A test gets a new document, page and view from the fixture, adds items,
 * selects them through the scene and then calls the view's operations. The results are judged by
 * the items' corners in scene coordinates, by the undo stack and by the view's own angle, origin
 * and radius, which the tests read and partly set directly. Selecting has to come before an
 * operation, because without a selection nothing is done or recorded.
 */
#include "core/VeUnits.h"
#include "items/VeItem.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "model/commands/VeCommand.h"
#include "views/VeViewEdit.h"

#include "EditViewFixture.h"
#include "ModelFixtures.h"

#include <QSignalSpy>
#include <QtMath>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

// Rotation, reflection and transformation of the edit view's selection, and the rotate mark.
class TestViewTransform : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function and each data row, so
    // undo steps and selection do not carry over from one row to the next.
    void init();
    void cleanup();

    void rotateDragAngle_data();
    void rotateDragAngle();
    void rotateMarkDistance_data();
    void rotateMarkDistance();

    void commands_data();
    void commands();
    void rotateZeroDoesNothing();
    void rotationsAddUp();
    void angleSetNegative();
    void reflectTwiceRestores();
    void transformSetRefuses_data();
    void transformSetRefuses();
    void guards();

private:
    ModelFixtures::TestItem *addItem(const QRectF &rect) { return m_Fixture->addItem(rect); }
    void selectAll();
    int undoCount() const { return m_Fixture->undoCount(); }

    VeDocument *doc() const { return m_Fixture->m_Doc.get(); }
    VeViewEdit *view() const { return m_Fixture->m_View.get(); }
    VePage *page() const { return m_Fixture->m_Page; }

    std::unique_ptr<EditViewFixture> m_Fixture;
};

namespace {

using Operation = std::function<void(VeViewEdit &)>;

// The scene corners of every item, in item order.
QPolygonF geometry(const QList<VeItem *> &items)
{
    QPolygonF corners;
    for (const VeItem *item : items)
        corners << item->sceneTransformRect();
    return corners;
}

// Corners are compared by position in the list, so the same outline with its corners in another
// order counts as different. The absolute tolerance absorbs the rounding that turning there and
// back leaves behind.
bool sameGeometry(const QPolygonF &a, const QPolygonF &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (qAbs(a.at(i).x() - b.at(i).x()) > 1e-9 || qAbs(a.at(i).y() - b.at(i).y()) > 1e-9)
            return false;
    }
    return true;
}

// The polygon turned clockwise on the screen by degrees about a centre.
QPolygonF rotated(const QPolygonF &polygon, const QPointF &centre, double degrees)
{
    // QTransform applies the call made last first: the centre is moved to the origin, the turn is
    // made, and the centre is moved back. About (10, 10), a turn of 90 takes (20, 10) to (10, 20),
    // which is clockwise because y points down.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(degrees);
    t.translate(-centre.x(), -centre.y());
    return t.map(polygon);
}

} // namespace

// Needed for passing an Operation through addColumn() and QFETCH. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)

void TestViewTransform::init()
{
    m_Fixture.reset(new EditViewFixture);
    // A failed check in init() makes Qt Test skip the test function, so no test runs on a view
    // that is not shown or not editable.
    QVERIFY(m_Fixture->exposed());
    QVERIFY(view()->m_Editable);
}

void TestViewTransform::cleanup()
{
    m_Fixture.reset();
}

// Selects through the scene, as the view learns of its selection from there. A failed check marks
// the test as failed but returns from this helper only; the calling test goes on.
void TestViewTransform::selectAll()
{
    for (QGraphicsItem *item : page()->scene()->items())
        item->setSelected(true);
    QVERIFY(!view()->m_Selection.isEmpty());
}

void TestViewTransform::rotateDragAngle_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("stored");

    QTest::newRow("0") << 0.0 << 0.0;
    // Stored angles lie in the range from 0 up to but not including 360. So -30 becomes 330, and
    // -725 becomes 355 after three full turns are added.
    QTest::newRow("-30") << -30.0 << 330.0;
    QTest::newRow("720") << 720.0 << 0.0;
    QTest::newRow("360") << 360.0 << 0.0;
    QTest::newRow("-360") << -360.0 << 0.0;
    // Angles within rounding distance of a full turn must be stored as 0 and not as 359.999...,
    // from below 360 as well as from just below 0.
    QTest::newRow("just below 360") << 360.0 - 1e-11 << 0.0;
    QTest::newRow("-1e-13") << -1e-13 << 0.0;
    QTest::newRow("450") << 450.0 << 90.0;
    QTest::newRow("-725") << -725.0 << 355.0;
}

void TestViewTransform::rotateDragAngle()
{
    QFETCH(double, angle);
    QFETCH(double, stored);
    view()->m_Origin = QPointF(100, 50);
    view()->setRotateDrag(angle);
    QCOMPARE(view()->m_RotateAngle, stored);
    QVERIFY(view()->m_RotateAngle >= 0.0 && view()->m_RotateAngle < 360.0);
    const double a = qDegreesToRadians(stored);
    const double d = view()->m_RotateRadius;
    // Angle 0 points straight up and grows clockwise, hence sine for x and negated cosine for y.
    // At 90 the mark lies at (100 + d, 50).
    const QPointF mark = QPointF(100, 50) + QPointF(std::sin(a) * d, -std::cos(a) * d);
    QCOMPARE(view()->m_RotateHandle, mark);
    QCOMPARE(view()->m_RotateDragPos, mark);
}

void TestViewTransform::rotateMarkDistance_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("stored");

    // The distance is kept between 10 and 600 at 100 %, and both limits are divided by the zoom
    // factor. At 10 % the lower one is 100, which lifts 30 to 100; at 200 % the upper one is 300,
    // which cuts 1000 to 300.
    QTest::newRow("100 %, 5") << Ve::DPI_100 << 5.0 << 10.0;
    QTest::newRow("100 %, 30") << Ve::DPI_100 << 30.0 << 30.0;
    QTest::newRow("100 %, 1000") << Ve::DPI_100 << 1000.0 << 600.0;
    QTest::newRow("10 %, 30") << Ve::DPI_100 / 10 << 30.0 << 100.0;
    QTest::newRow("200 %, 1000") << Ve::DPI_100 * 2 << 1000.0 << 300.0;
}

void TestViewTransform::rotateMarkDistance()
{
    QFETCH(double, dpi);
    QFETCH(double, distance);
    QFETCH(double, stored);
    view()->setDPI(dpi);
    view()->m_Origin = QPointF(0, 0);
    view()->m_RotateRadius = distance;
    // At 90 degrees the mark lies to the right of the origin, so its x is the limited distance
    // itself. The cosine of 90 degrees is not exactly 0 in floating point, so y is checked with a
    // tolerance.
    view()->setRotateDrag(90);
    QCOMPARE(view()->m_RotateRadius, stored);
    QCOMPARE(view()->m_RotateHandle.x(), stored);
    QVERIFY(qAbs(view()->m_RotateHandle.y()) < 1e-9);
}

void TestViewTransform::commands_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("title");

    QTest::newRow("rotate right") << Operation([](VeViewEdit &v) { v.rotateAngle(30); })
                                  << QStringLiteral("Um 30° nach rechts drehen");
    // The title names the direction in words and gives the angle without its sign.
    QTest::newRow("rotate left") << Operation([](VeViewEdit &v) { v.rotateAngle(-12.5); })
                                 << QStringLiteral("Um 12.5° nach links drehen");
    QTest::newRow("90 right") << Operation([](VeViewEdit &v) { v.angleRotate90Right(); })
                              << QStringLiteral("Um 90° nach rechts drehen");
    QTest::newRow("90 left") << Operation([](VeViewEdit &v) { v.angleRotate90Left(); })
                             << QStringLiteral("Um 90° nach links drehen");
    QTest::newRow("step left") << Operation([](VeViewEdit &v) { v.angleRotateLeft(15); })
                               << QStringLiteral("Um 15° nach links drehen");
    // A third shows that the title rounds the angle to six significant digits.
    QTest::newRow("step right") << Operation([](VeViewEdit &v) { v.angleRotateRight(1.0 / 3); })
                                << QStringLiteral("Um 0.333333° nach rechts drehen");
    QTest::newRow("angle") << Operation([](VeViewEdit &v) { v.angleSet(45); })
                           << QStringLiteral("Winkel auf 45 ändern");
    QTest::newRow("reflect horizontally") << Operation([](VeViewEdit &v) { v.reflectHoriz(); })
                                          << QStringLiteral("Horizontal spiegeln");
    QTest::newRow("reflect vertically") << Operation([](VeViewEdit &v) { v.reflectVert(); })
                                        << QStringLiteral("Vertikal spiegeln");
    QTest::newRow("reset") << Operation([](VeViewEdit &v) { v.transformReset(); })
                           << QStringLiteral("Transformation zurücksetzen");
    // The determinant is 1 * 2 - 0.5 * (-0.25) = 2.125, so this matrix can be inverted and is
    // accepted.
    QTest::newRow("set") << Operation([](VeViewEdit &v) { v.transformSet(QTransform(1, 0.5, -0.25, 2, 0, 0)); })
                         << QStringLiteral("Transformation setzen");
}

// Every command on a turned two-item selection is one undo step with its title, and undo and
// redo give back the geometry exactly.
void TestViewTransform::commands()
{
    QFETCH(Operation, operation);
    QFETCH(QString, title);

    ModelFixtures::TestItem *a = addItem(QRectF(10, 20, 40, 30));
    addItem(QRectF(80, 60, 25, 50));
    a->setTransform(QTransform().rotate(20));
    selectAll();
    // Keeps a copy of the list, so that the same items are measured in the same order after each
    // step, whatever happens to the view's selection.
    const QList<VeItem *> items = view()->m_Selection;
    QCOMPARE(items.size(), 2);
    const QPolygonF before = geometry(items);

    operation(*view());
    QCOMPARE(undoCount(), 1);
    QCOMPARE(doc()->undoText(), title);
    QVERIFY(page()->isModified());
    const QPolygonF after = geometry(items);
    QVERIFY(!sameGeometry(before, after));
    QCOMPARE(view()->m_LockCount, 0);

    view()->undoCommand();
    QVERIFY(sameGeometry(geometry(items), before));
    view()->redoCommand();
    QVERIFY(sameGeometry(geometry(items), after));
    // Undoing a second time shows that the redone command still holds the state it has to go back
    // to.
    view()->undoCommand();
    QVERIFY(sameGeometry(geometry(items), before));
}

void TestViewTransform::rotateZeroDoesNothing()
{
    addItem(QRectF(0, 0, 10, 10));
    selectAll();
    // The counter is static and outlives the fixture, so it is compared with its value before the
    // calls and not with zero.
    const int sequence = VeCommand::sm_CmdId;
    view()->rotateAngle(0);
    view()->angleRotateLeft(0);
    QCOMPARE(undoCount(), 0);
    QCOMPARE(VeCommand::sm_CmdId, sequence);
    QVERIFY(!page()->isModified());
}

void TestViewTransform::rotationsAddUp()
{
    addItem(QRectF(0, 0, 40, 20));
    addItem(QRectF(100, 50, 20, 30));
    selectAll();
    const QList<VeItem *> items = view()->m_Selection;
    const QPointF centre = view()->m_Origin;
    // With several items selected, the reference point is the middle of the selection's rectangle.
    QCOMPARE(centre, view()->m_SelShapeRect.center());
    const QPolygonF before = geometry(items);

    view()->angleRotate90Right();
    QCOMPARE(view()->m_RotateAngle, 90.0);
    QCOMPARE(view()->m_Origin, centre);
    QVERIFY(sameGeometry(geometry(items), rotated(before, centre, 90)));
    view()->rotateAngle(-30);
    QCOMPARE(view()->m_RotateAngle, 60.0);
    QVERIFY(sameGeometry(geometry(items), rotated(before, centre, 60)));
    // This brings the angle from 60 back to 90, and three more quarter turns make it 360.
    view()->rotateAngle(30);
    for (int i = 0; i < 3; ++i)
        view()->angleRotate90Right();
    // 360 is stored as 0, and the items are back where they were.
    QCOMPARE(view()->m_RotateAngle, 0.0);
    QCOMPARE(view()->m_Origin, centre);
    QVERIFY(sameGeometry(geometry(items), before));
    // One quarter turn, two turns by 30 and three more quarter turns: successive rotations are not
    // merged into one undo step.
    QCOMPARE(undoCount(), 6);
}

void TestViewTransform::angleSetNegative()
{
    ModelFixtures::TestItem *item = addItem(QRectF(10, 10, 40, 20));
    selectAll();
    QCOMPARE(view()->m_RotateAngle, 0.0);
    const QPointF origin = view()->m_Origin;
    const QPolygonF before = geometry(view()->m_Selection);

    view()->angleSet(-90);
    QCOMPARE(doc()->undoText(), QStringLiteral("Winkel auf 270 ändern"));
    // The item starts at angle 0, so setting -90 is the same as turning it by 270 about the old
    // origin.
    QVERIFY(sameGeometry(geometry({item}), rotated(before, origin, 270)));
    QVERIFY(qAbs(item->sceneRotation(false) - 270) < 1e-9);
    // One item gives its reference point and its angle back.
    QCOMPARE(view()->m_RotateAngle, item->sceneRotation(true));
    QVERIFY(qAbs(view()->m_Origin.x() - origin.x()) < 1e-9 && qAbs(view()->m_Origin.y() - origin.y()) < 1e-9);
}

void TestViewTransform::reflectTwiceRestores()
{
    ModelFixtures::TestItem *a = addItem(QRectF(10, 10, 40, 20));
    addItem(QRectF(70, 40, 20, 20));
    a->setTransform(QTransform().shear(0.3, 0));
    selectAll();
    const QList<VeItem *> items = view()->m_Selection;
    const QPolygonF before = geometry(items);
    const QPointF r = view()->m_Origin;

    view()->reflectHoriz();
    QPolygonF mirrored = before;
    // Mirroring horizontally keeps x and flips y about the reference point. With r.y() at 35, a
    // corner at y = 10 goes to 60.
    for (QPointF &p : mirrored)
        p.setY(2 * r.y() - p.y());
    QPolygonF after = geometry(items);
    // Mirroring may change the order of the corners, so they are looked up by position instead of
    // being compared with sameGeometry().
    for (const QPointF &p : after) {
        bool found = false;
        for (const QPointF &q : mirrored)
            found = found || (qAbs(p.x() - q.x()) < 1e-9 && qAbs(p.y() - q.y()) < 1e-9);
        QVERIFY2(found, "every corner lies on a mirrored corner");
    }
    view()->reflectHoriz();
    QVERIFY(sameGeometry(geometry(items), before));
    view()->reflectVert();
    view()->reflectVert();
    QVERIFY(sameGeometry(geometry(items), before));
    QCOMPARE(undoCount(), 4);
}

void TestViewTransform::transformSetRefuses_data()
{
    QTest::addColumn<QTransform>("matrix");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("zero") << QTransform(0, 0, 0, 0, 0, 0);
    // The second row is twice the first, so the determinant 1 * 4 - 2 * 2 is 0. The next matrix
    // has a determinant of 1e-14, which is not zero but must be refused as well.
    QTest::newRow("singular") << QTransform(1, 2, 2, 4, 0, 0);
    QTest::newRow("nearly singular") << QTransform(1e-7, 0, 0, 1e-7, 0, 0);
    // A comparison with NaN is false, so a plain test for a small determinant would let this
    // matrix through.
    QTest::newRow("not a number") << QTransform(nan, 0, 0, 1, 0, 0);
    QTest::newRow("infinite") << QTransform(inf, 0, 0, 1, 0, 0);
}

void TestViewTransform::transformSetRefuses()
{
    QFETCH(QTransform, matrix);
    ModelFixtures::TestItem *a = addItem(QRectF(10, 10, 40, 20));
    a->setTransform(QTransform().rotate(30));
    addItem(QRectF(70, 40, 20, 20));
    selectAll();
    const QList<VeItem *> items = view()->m_Selection;
    const QPolygonF before = geometry(items);
    // The spies are set up after selecting, so that signals caused by the selection itself are not
    // counted.
    QSignalSpy changed(view(), &VeViewEdit::selectionChanged);
    QSignalSpy modified(view(), &VeViewEdit::modified);

    view()->transformSet(matrix);
    QCOMPARE(undoCount(), 0);
    QVERIFY(!page()->isModified());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(modified.count(), 0);
    QVERIFY(sameGeometry(geometry(items), before));
}

void TestViewTransform::guards()
{
    // Without a selection nothing is done and nothing is recorded.
    addItem(QRectF(10, 10, 40, 20));
    const int sequence = VeCommand::sm_CmdId;
    view()->rotateAngle(10);
    view()->angleSet(10);
    view()->reflectHoriz();
    view()->reflectVert();
    view()->transformReset();
    view()->transformSet(QTransform().scale(2, 2));
    QCOMPARE(undoCount(), 0);
    QCOMPARE(VeCommand::sm_CmdId, sequence);
    QVERIFY(!page()->isModified());

    // Nor without a page.
    selectAll();
    // The items are selected first, so that it is the lack of a page that is tested here.
    view()->setPage(nullptr);
    view()->rotateAngle(10);
    view()->transformReset();
    QCOMPARE(undoCount(), 0);
}

QTEST_MAIN(TestViewTransform)
#include "tst_viewtransform.moc"
