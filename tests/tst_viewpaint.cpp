/*
 * Builds a document and an edit view for a test, paints into images and compares single pixels
 * with the colours expected there. A test either calls one draw function of the view on a blank
 * white image that carries the view's scene transform, or grabs or renders the view through its
 * normal painting. Expected places come from the view's own snapping and mapping, so they follow
 * the zoom and scroll in force. The view must be shown, given its page, zoomed and centred before
 * such places are taken. Document, view and a few global settings are shared by the tests and set
 * up anew around each one.
 */
#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "core/VeColors.h"
#include "core/VeUnits.h"
#include "model/VeDocument.h"
#include "model/VeGuideLine.h"
#include "model/VeGuideLines.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include <QPainter>
#include <QtTest>

#include <memory>

// What the edit view paints around the items: page, shadow, grid, guide lines, the marks of
// the selection and the notice of a hidden drawing, checked on rendered pixels.
class TestViewPaint : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init and cleanup around each test function and, for a test with a data
    // function, around each of its rows.
    void init();
    void cleanup();

    void pageAndShadow();
    void deskCoversAllButPage_data();
    void deskCoversAllButPage();
    void viewWithoutPageIsFilled();
    void gridLinesOnTheBaseGrid();
    void gridDensity_data();
    void gridDensity();
    void gridMinorAndMajor();
    void gridOnThePageAsFilled_data();
    void gridOnThePageAsFilled();
    void gridDotsAndCrosses_data();
    void gridDotsAndCrosses();
    void uprightMarks();
    void roundMarksOfRotatedItem();
    void smallFrameNotDrawn();
    void readOnlyShowsOnlyTheGrid();
    void obliqueGuideLineAntialiased();
    void hiddenNotice();
    void fullPaintOfSelection();
    void itemFrameOfSelection_data();
    void itemFrameOfSelection();
    void marksOfManySelected_data();
    void marksOfManySelected();

private:
    // Shows the first page of m_Doc; the overload with a page serves tests that bring their own
    // drawing.
    void showView();
    void showView(VePage *page);
    void showSceneOrigin() const;
    // A viewport-sized image painted with the view's scene transform.
    template<typename Paint>
    QImage paint(Paint paintFunction) const;
    // RGB32 has no alpha, so grabbed pixels can be compared directly with opaque qRgb values.
    QImage render() const { return m_View->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // A reference to the live properties of m_Doc's first page: a change takes effect at the next
    // paint. Tests with a drawing of their own must change that drawing's page instead.
    VeGridProps &grid() const { return m_Doc->at(0)->m_Props.grid; }
    void setGrid(int type, const QSizeF &base, int docGrid, const QColor &color) const;

    // Members are destroyed in reverse order, so the view goes before the document whose page it
    // shows. Keep this order of declaration.
    std::unique_ptr<VeDocument> m_Doc;
    std::unique_ptr<VeViewEdit> m_View;
};

namespace {

bool isWhite(QRgb c)
{
    // Only exact white passes; a faint antialiased shade already counts as ink.
    return c == qRgb(255, 255, 255);
}

// Counts the pixels that are not pure white. Both ends of the rectangle are included, as QRect's
// right and bottom are the last column and row: QRect(0, 0, 800, 600) scans x 0 to 799. The
// rectangle must lie inside the image.
int countInk(const QImage &image, const QRect &rect)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += isWhite(image.pixel(x, y)) ? 0 : 1;
    return n;
}

// HSL lightness from 0 to 255, the mean of the largest and smallest colour channel, so a grey of
// 230 gives 230.
int lightness(QRgb c)
{
    return QColor(c).lightness();
}

} // namespace

void TestViewPaint::init()
{
    // These settings are global and outlive a test: one test assigns transformStates and another
    // hintingMode, so they are put back before the next one starts.
    Ve::transformStates = 25;
    Ve::outlineMode = false;
    Ve::hintingMode = false;
    m_Doc.reset(new VeDocument(nullptr));
}

void TestViewPaint::cleanup()
{
    // The view lets go of its page while the page still exists. The pointer is null here when a
    // test has already torn down its view itself.
    if (m_View)
        m_View->setPage(nullptr);
    m_View.reset();
    m_Doc.reset();
}

void TestViewPaint::showView()
{
    showView(m_Doc->at(0));
}

// Replaces any earlier view. The window is shown at its final size before the page, zoom and
// scroll position are set, since the pixel places used by the tests depend on all of these.
// Callers that change the zoom afterwards have to centre again.
void TestViewPaint::showView(VePage *page)
{
    m_View.reset(new VeViewEdit(nullptr));
    m_View->resize(800, 600);
    m_View->show();
    // A window that is not exposed in time gives only a warning; the test goes on.
    if (!QTest::qWaitForWindowExposed(m_View.get()))
        qWarning("view not exposed");
    m_View->setPage(page);
    m_View->zoomDpi(Ve::DPI_100);
    showSceneOrigin();
    // Without this flag the selection marks are not painted, as readOnlyShowsOnlyTheGrid checks.
    m_View->m_Editable = true;
}

void TestViewPaint::showSceneOrigin() const
{
    // Room for the page's top-left corner and everything the tests place near it.
    m_View->centerOn(QPointF(300, 200));
}

template<typename Paint>
QImage TestViewPaint::paint(Paint paintFunction) const
{
    QImage image(m_View->viewport()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setTransform(m_View->viewportTransform());
    paintFunction(&painter);
    painter.end();
    return image;
}

// Sets a grid whose interval is the base divided by docGrid: a base of 20 with docGrid 2 gives an
// interval of 10. The origin goes back to (0, 0), so a test that wants another must set it
// afterwards. gridLayer is left as it is, which does not matter to tests that call drawGrid
// directly.
void TestViewPaint::setGrid(int type, const QSizeF &base, int docGrid, const QColor &color) const
{
    VeGridProps &g = grid();
    g.gridType = type;
    g.gridBase = base;
    g.docGrid = docGrid;
    g.gridInterval = QSizeF(base.width() / docGrid, base.height() / docGrid);
    g.gridOrigin = QPointF(0, 0);
    g.gridColor = color;
}

void TestViewPaint::pageAndShadow()
{
    showView();
    // Layer 0 keeps grid lines out of the sampled pixels.
    grid().gridLayer = 0;
    m_View->viewport()->repaint();
    const QImage image = render();
    const QSizeF size = m_View->pageSize();
    const QPoint tl = m_View->snapToViewPixel(QPointF(0, 0), false);
    const QPoint br = m_View->snapToViewPixel(QPointF(size.width(), size.height()), false);
    // The samples further down reach 8 pixels to the left of the page, so some desk must be
    // visible there.
    QVERIFY(tl.x() > 10 && tl.y() > 10);
    // View background outside, white page inside, a darker shadow right at the page's edge.
    QCOMPARE(QColor(image.pixel(tl.x() - 8, tl.y() + 50)), Ve::COLOR_VIEWBACKGROUND);
    QVERIFY(isWhite(image.pixel(tl.x() + 20, tl.y() + 50)));
    // The middle of the visible part of the left edge. The page may reach below the viewport, so
    // its bottom is limited to the last image row: a top at 60 and a bottom at 900 in an image 600
    // high give (60 + 599) / 2 = 329.
    const int mid = (tl.y() + qMin(br.y(), image.height() - 1)) / 2;
    QVERIFY(lightness(image.pixel(tl.x() - 1, mid)) < Ve::COLOR_VIEWBACKGROUND.lightness());
    // With whole numbers, less than x + 1 means at most x: the shadow may be equally dark one and
    // three pixels out, but not lighter at the page's edge.
    QVERIFY(lightness(image.pixel(tl.x() - 1, mid)) < lightness(image.pixel(tl.x() - 3, mid)) + 1);
}

// Each row gives a zoom, a scene point to centre on and the part of the viewport to repaint. The
// third row starts at an odd offset and covers only part of the window, as a partial repaint does.
void TestViewPaint::deskCoversAllButPage_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QRect>("source");
    QTest::newRow("whole page inside the window") << 25.0 << QPointF(594, 420) << QRect(0, 0, 800, 600);
    QTest::newRow("page corner") << 100.0 << QPointF(300, 200) << QRect(0, 0, 800, 600);
    QTest::newRow("part across the page edge") << 133.0 << QPointF(300, 200) << QRect(17, 23, 301, 207);
    QTest::newRow("page everywhere") << 400.0 << QPointF(500, 400) << QRect(0, 0, 800, 600);
}

void TestViewPaint::deskCoversAllButPage()
{
    // Every pixel of a repaint is the desk, the shadow or the page: nothing of what was there
    // before shows through where the desk is left out under the page.
    QFETCH(double, percent);
    QFETCH(QPointF, centre);
    QFETCH(QRect, source);
    showView();
    grid().gridLayer = 0;
    m_View->zoomDpi(Ve::DPI_100 * percent / 100);
    m_View->centerOn(centre);
    // Magenta differs from the colours of desk, shadow and page, so a pixel that still has it was
    // not painted.
    const QRgb before = qRgb(255, 0, 255);
    QImage image(source.size(), QImage::Format_RGB32);
    image.fill(before);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        // Target and source have the same size, so the view is rendered without scaling and a
        // pixel left out cannot be blended away.
        m_View->render(&painter, QRectF(QPointF(0, 0), QSizeF(source.size())), source);
    }
    int left = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            left += image.pixel(x, y) == before ? 1 : 0;
    QCOMPARE(left, 0);
}

void TestViewPaint::viewWithoutPageIsFilled()
{
    // A view that shows a page paints every pixel itself; one without a page leaves that to the
    // viewport's own fill again.
    showView();
    m_View->setPage(nullptr);
    const QRgb before = qRgb(255, 0, 255);
    QImage image(m_View->viewport()->size(), QImage::Format_RGB32);
    image.fill(before);
    // Rendering the viewport as a widget includes its own background fill, which is what has to
    // cover the magenta here.
    m_View->viewport()->render(&image);
    QVERIFY(image.pixel(10, 10) != before);
    QVERIFY(image.pixel(image.width() - 10, image.height() - 10) != before);
}

void TestViewPaint::gridLinesOnTheBaseGrid()
{
    showView();
    setGrid(0, QSizeF(100, 50), 1, Qt::black);
    const QRectF exposed(130, 40, 400, 300);
    const QImage image = paint([&](QPainter *p) { m_View->drawGrid(p, exposed); });
    // The first vertical line lies on the base grid, not at the strip's left edge, and the
    // base line left of the strip is not drawn.
    const int y = m_View->snapToViewPixel(QPointF(0, 120), false).y() + 1;
    for (int k = 2; k <= 5; ++k) {
        const int x = m_View->snapToViewPixel(QPointF(k * 100.0, 0), false).x();
        QCOMPARE(image.pixel(x, y), qRgb(0, 0, 0));
        QVERIFY(isWhite(image.pixel(x + 2, y)));
    }
    // Horizontal lines 50 units apart.
    const int x = m_View->snapToViewPixel(QPointF(210, 0), false).x();
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(image.pixel(x, m_View->snapToViewPixel(QPointF(0, k * 50.0), false).y()), qRgb(0, 0, 0));
    // Nothing left of the exposed strip and its one-unit margin.
    QCOMPARE(countInk(image, QRect(0, 0, m_View->snapToViewPixel(QPointF(128, 0), false).x(), image.height())), 0);
    QVERIFY(isWhite(image.pixel(m_View->snapToViewPixel(QPointF(100, 0), false).x(), y)));
}

// The interval is base / docGrid, doubled while its lines would lie too close. 40 / 4 = 10 is
// drawn as it is; 10 / 4 = 2.5 becomes 5; 6 / 4 = 1.5 passes 3 and ends at 6, the base itself. A
// base of 4 gives no grid, written as step 0.
void TestViewPaint::gridDensity_data()
{
    QTest::addColumn<double>("base");
    QTest::addColumn<int>("docGrid");
    QTest::addColumn<double>("expectedStep");
    // One view pixel is 1 / scale scene units; the steps in pixels decide.
    QTest::newRow("interval drawn") << 40.0 << 4 << 10.0;
    QTest::newRow("doubled once") << 10.0 << 4 << 5.0;
    QTest::newRow("base below five pixels") << 4.0 << 1 << 0.0;
    QTest::newRow("four times the interval") << 6.0 << 4 << 6.0;
}

void TestViewPaint::gridDensity()
{
    QFETCH(double, base);
    QFETCH(int, docGrid);
    QFETCH(double, expectedStep);
    showView();
    // At this zoom one scene unit is one view pixel.
    m_View->zoomDpi(Ve::DPI_100 / m_View->m_Scale);
    QVERIFY(qAbs(m_View->m_Scale - 1.0) < 1e-6);
    showSceneOrigin();
    setGrid(0, QSizeF(base, base), docGrid, Qt::black);
    const QImage image = paint([&](QPainter *p) { m_View->drawGrid(p, QRectF(0, 0, 200, 200)); });
    // 101 is no multiple of 10, 5 or 6, so the scanned row does not run along a horizontal line.
    const int y = m_View->snapToViewPixel(QPointF(0, 101), false).y();
    const int x0 = m_View->snapToViewPixel(QPointF(0, 0), false).x();
    QList<int> xs;
    // Starting two pixels in skips the line at x 0. The first two hits are then neighbouring
    // lines, and their distance is the step.
    for (int x = x0 + 2; x < x0 + 120; ++x)
        if (!isWhite(image.pixel(x, y)))
            xs.append(x - x0);
    if (expectedStep == 0.0) {
        QVERIFY(xs.isEmpty());
        return;
    }
    QVERIFY(xs.size() > 2);
    QCOMPARE(double(xs.at(1) - xs.at(0)), expectedStep);
}

void TestViewPaint::gridMinorAndMajor()
{
    showView();
    setGrid(0, QSizeF(20, 20), 2, QColor(230, 230, 230));
    // Moves the origin to x 20 after setGrid has cleared it. With an interval of 10 the major
    // lines are at 20, 40, 60 and 80, which are the even k below; k = 1 checks a minor line left
    // of the origin.
    grid().gridOrigin = QPointF(20, 0);
    const QImage image = paint([&](QPainter *p) { m_View->drawGrid(p, QRectF(0, 0, 300, 300)); });
    const int y = m_View->snapToViewPixel(QPointF(0, 105), false).y();
    // Lines through the origin and every second line are major (L 220), the others minor (L 235).
    for (int k = 1; k <= 8; ++k) {
        const int x = m_View->snapToViewPixel(QPointF(k * 10.0, 0), false).x();
        QCOMPARE(lightness(image.pixel(x, y)), k % 2 == 0 ? 220 : 235);
    }
}

// The translucent rows matter because a crossing painted twice differs from one painted once. With
// docGrid 1 the interval equals the base, so there are no lines in between.
void TestViewPaint::gridOnThePageAsFilled_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("docGrid");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QPointF>("centre");
    QTest::newRow("light, major and minor") << QColor(230, 230, 230) << 2 << 100.0 << QPointF(300, 200);
    QTest::newRow("translucent, a quarter") << QColor(0, 0, 255, 100) << 4 << 133.0 << QPointF(517, 391);
    QTest::newRow("translucent, one kind") << QColor(255, 0, 0, 60) << 1 << 50.0 << QPointF(600, 420);
    QTest::newRow("black, zoomed in") << QColor(Qt::black) << 2 << 400.0 << QPointF(211, 173);
}

void TestViewPaint::gridOnThePageAsFilled()
{
    // Under the items the grid is laid onto the white page in rows; it looks as the same lines
    // filled one by one over the page do, translucent crossings and all.
    QFETCH(QColor, color);
    QFETCH(int, docGrid);
    QFETCH(double, percent);
    QFETCH(QPointF, centre);
    showView();
    m_Doc->at(0)->m_Props.frame.type = 0;
    setGrid(0, QSizeF(20, 20), docGrid, color);
    m_View->zoomDpi(Ve::DPI_100 * percent / 100);
    m_View->centerOn(centre);
    grid().gridLayer = 0;
    m_View->viewport()->repaint();
    const QImage plain = render();
    // The reference picture is the page without a grid, with drawGrid then painting over the whole
    // visible scene area. The view has to produce the same pixels itself once the layer is 1.
    QImage filled = plain;
    {
        QPainter painter(&filled);
        painter.setTransform(m_View->viewportTransform());
        m_View->drawGrid(&painter, m_View->mapToScene(m_View->viewport()->rect()).boundingRect());
    }
    grid().gridLayer = 1;
    m_View->viewport()->repaint();
    const QImage laid = render();
    // Makes sure a grid was painted at all; two pictures without one would also be equal.
    QVERIFY(laid != plain);
    QCOMPARE(laid, filled);
}

void TestViewPaint::gridDotsAndCrosses_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("dots") << 1;
    QTest::newRow("crosses") << 2;
}

void TestViewPaint::gridDotsAndCrosses()
{
    QFETCH(int, type);
    showView();
    setGrid(type, QSizeF(20, 20), 1, Qt::black);
    const QImage image = paint([&](QPainter *p) { m_View->drawGrid(p, QRectF(0, 0, 200, 200)); });
    // (40, 60) is a grid point, 2 and 3 steps of 20 from the origin.
    const QPoint p = m_View->snapToViewPixel(QPointF(40, 60), false);
    QCOMPARE(image.pixel(p), qRgb(0, 0, 0));
    // Both sides are booleans: the neighbouring pixel must be black for a cross and must not be
    // for a dot. The same form is used for the other checks by type.
    QCOMPARE(image.pixel(p + QPoint(1, 0)) == qRgb(0, 0, 0), type == 2);
    QCOMPARE(image.pixel(p + QPoint(0, -1)) == qRgb(0, 0, 0), type == 2);
    QVERIFY(isWhite(image.pixel(p + QPoint(1, 1))));
    // Dots are not clipped; crosses stay off the page's outermost pixel.
    const QPoint corner = m_View->snapToViewPixel(QPointF(0, 0), false);
    QCOMPARE(image.pixel(corner) == qRgb(0, 0, 0), type == 1);
}

void TestViewPaint::uprightMarks()
{
    showView();
    // The marks are placed from this rectangle, so it is enough to set it; no item has to be
    // selected.
    m_View->m_SelShapeRect = QRectF(100, 100, 200, 100);
    const QImage image = paint([&](QPainter *p) {
        m_View->drawScaleMarks(p);
        m_View->drawShearMarks(p);
        m_View->drawOrigin(p, QPointF(200, 150));
    });
    const QPoint tl = m_View->snapToViewPixel(QPointF(100, 100), false);
    const QPoint top = m_View->snapToViewPixel(QPointF(200, 100), false);
    const QRgb green = qRgb(0, 255, 0);
    // Square scale marks: green inside, blue outline, corners filled.
    QCOMPARE(image.pixel(tl - QPoint(8, 8)), green);
    const QColor outline(image.pixel(tl - QPoint(8, 8) + QPoint(3, 0)));
    QVERIFY(outline.blue() > 200 && outline.green() < 100);
    QCOMPARE(image.pixel(top - QPoint(0, 8)), green);
    // The shear mark above the top edge: a yellow rhombus with its dark yellow axis.
    const QPoint shear = top - QPoint(0, 20);
    QCOMPARE(image.pixel(shear + QPoint(1, 0)), qRgb(255, 255, 0));
    QCOMPARE(QColor(image.pixel(shear)), QColor(Qt::darkYellow));
    // The origin: red cross on a white square.
    const QPoint o = m_View->snapToViewPixel(QPointF(200, 150), false);
    QCOMPARE(image.pixel(o + QPoint(0, 5)), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(o + QPoint(5, 0)), qRgb(255, 0, 0));
    const QColor square(image.pixel(o + QPoint(-2, 0)));
    QVERIFY(square.red() > 200 && square.green() < 100);
    QVERIFY(isWhite(image.pixel(o + QPoint(-1, -1))));
}

void TestViewPaint::roundMarksOfRotatedItem()
{
    showView();
    Ve::transformStates = 25 | 16;
    // A square turned by 45 degrees around (200, 200), closed by repeating its first point.
    QPolygonF rotated({QPointF(200, 100), QPointF(300, 200), QPointF(200, 300), QPointF(100, 200), QPointF(200, 100)});
    m_View->m_SelTransRect = rotated;
    m_View->m_SelShapeRect = rotated.boundingRect();
    // These polygons are in viewport pixels, so their centres are read from the image without
    // mapping.
    const QList<QPolygonF> marks = m_View->getScaleRects(Ve::SIZE_SCALERECT, Ve::DELTA_SCALERECT);
    const QImage image = paint([&](QPainter *p) { m_View->drawScaleMarks(p); });
    for (const QPolygonF &mark : marks) {
        // The midpoint between opposite corners is the centre at any rotation.
        const QPoint c = ((mark.at(0) + mark.at(2)) / 2).toPoint();
        QCOMPARE(image.pixel(c), qRgb(0, 255, 0));
        // A circle of diameter 6: its bounding square's corners stay empty.
        QVERIFY(isWhite(image.pixel(c + QPoint(3, 3))));
        QVERIFY(isWhite(image.pixel(c - QPoint(3, 3))));
        QVERIFY(!isWhite(image.pixel(c + QPoint(0, 3))));
    }
}

void TestViewPaint::smallFrameNotDrawn()
{
    showView();
    // Paints one frame on a fresh image and counts its pixels, so the two calls do not affect each
    // other. A frame 2 units wide gives none even though it is 50 high.
    const auto ink = [&](const QRectF &rect) {
        return countInk(paint([&](QPainter *p) { m_View->drawSelRect(p, rect, Qt::black); }),
                        QRect(QPoint(0, 0), m_View->viewport()->size()));
    };
    QCOMPARE(ink(QRectF(100, 100, 2, 50)), 0);
    QVERIFY(ink(QRectF(100, 100, 50, 50)) > 0);
}

void TestViewPaint::readOnlyShowsOnlyTheGrid()
{
    showView();
    setGrid(0, QSizeF(20, 20), 1, Qt::black);
    grid().gridLayer = 2;
    m_View->m_SelShapeRect = QRectF(100, 100, 200, 100);
    m_View->m_Origin = QPointF(200, 150);
    const QRectF exposed = m_View->mapToScene(m_View->viewport()->rect()).boundingRect();
    m_View->m_Editable = false;
    // The same drawing calls run once read-only and once editable. The second run shows that the
    // blank first image is due to the flag and not to missing marks.
    const auto paintAll = [&](QPainter *p) {
        m_View->drawScaleMarks(p);
        m_View->drawShearMarks(p);
        m_View->drawOrigin(p, m_View->m_Origin);
        m_View->drawSelRect(p, m_View->m_SelShapeRect, Qt::red);
        m_View->drawRotateMarks(p, m_View->m_Origin, QPointF(250, 150));
    };
    QCOMPARE(countInk(paint(paintAll), QRect(QPoint(0, 0), m_View->viewport()->size())), 0);
    // The grid is still drawn while the view is read-only.
    QVERIFY(countInk(paint([&](QPainter *p) { m_View->drawGrid(p, exposed); }),
                     QRect(QPoint(0, 0), m_View->viewport()->size())) > 0);
    m_View->m_Editable = true;
    QVERIFY(countInk(paint(paintAll), QRect(QPoint(0, 0), m_View->viewport()->size())) > 0);
}

void TestViewPaint::obliqueGuideLineAntialiased()
{
    showView();
    VeGuideLines *lines = m_Doc->at(0)->guideLines();
    VeGuideLine *straight = lines->add(0);
    straight->setPosition(100, 100);
    straight->setAngle(0);
    straight->setColor(Qt::black);
    VeGuideLine *oblique = lines->add(1);
    oblique->setPosition(200, 100);
    oblique->setAngle(45);
    oblique->setColor(Qt::black);
    const QImage image = paint([&](QPainter *p) { m_View->drawGuideLines(p, false); });
    // Counts the pixels of a row that are neither pure white nor pure black, which are the shades
    // left by antialiasing.
    const auto greys = [&](int x0, int x1, int y) {
        int n = 0;
        for (int x = x0; x <= x1; ++x) {
            const QRgb c = image.pixel(x, y);
            n += (!isWhite(c) && c != qRgb(0, 0, 0)) ? 1 : 0;
        }
        return n;
    };
    // The vertical line is one crisp black column away from its marker; the slanted one has shades.
    const QPoint v = m_View->snapToViewPixel(QPointF(100, 300), false);
    QCOMPARE(image.pixel(v), qRgb(0, 0, 0));
    QCOMPARE(greys(v.x() - 3, v.x() + 3, v.y()), 0);
    const QPoint o = m_View->snapToViewPixel(QPointF(200, 100), false);
    // At 45 degrees the line has moved 120 pixels sideways after 120 rows, well inside the window
    // of 40 to 200. Both sides are searched, so the direction of the slant does not matter.
    QVERIFY(greys(o.x() + 40, o.x() + 200, o.y() + 120) > 0 || greys(o.x() - 200, o.x() - 40, o.y() + 120) > 0);
    // Hiding the guide lines removes them all.
    lines->m_Visible = false;
    const QImage hidden = paint([&](QPainter *p) { m_View->drawGuideLines(p, false); });
    QCOMPARE(countInk(hidden, QRect(QPoint(0, 0), hidden.size())), 0);
}

void TestViewPaint::hiddenNotice()
{
    showView();
    // The notice is drawn in plain image pixels, without the view's transform.
    QImage image(800, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    m_View->drawHidden(&painter, QRectF(0, 0, 799, 99));
    painter.end();
    QCOMPARE(QColor(image.pixel(400, 80)), Ve::COLOR_VIEWBACKGROUND);
    // The icon fills part of (4, 4)-(27, 27); the red text starts at x 32 above its baseline 24.
    int icon = 0;
    for (int y = 4; y < 28; ++y)
        for (int x = 4; x < 28; ++x)
            icon += QColor(image.pixel(x, y)) != Ve::COLOR_VIEWBACKGROUND ? 1 : 0;
    QVERIFY(icon > 20);
    // Starting values outside the accepted ranges: if no red text is found, both checks at the end
    // fail.
    int redLeft = 1000;
    int redBottom = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 800; ++x) {
            const QColor c(image.pixel(x, y));
            // The limit x >= 28 keeps red pixels of the icon from being taken for text.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80 && x >= 28) {
                redLeft = qMin(redLeft, x);
                redBottom = qMax(redBottom, y);
            }
        }
    QVERIFY(redLeft >= 32 && redLeft < 40);
    QVERIFY(redBottom >= 20 && redBottom <= 30);
}

void TestViewPaint::fullPaintOfSelection()
{
    ModelFixtures::Drawing drawing;
    showView(drawing.page);
    drawing.page->m_Props.grid.gridLayer = 0;
    VeItem *item = drawing.add(QRectF(0, 0, 100, 60), QPointF(200, 150));
    QVERIFY(m_View->setSelection(item));
    const QList<QPolygonF> marks = m_View->getScaleRects(Ve::SIZE_SCALERECT, Ve::DELTA_SCALERECT);
    QCOMPARE(marks.size(), 8);
    // The mark's centre is taken before painting and used for both pictures, as zoom and scroll do
    // not change in between.
    const QPoint mark = marks.first().boundingRect().center().toPoint();
    m_View->viewport()->repaint();
    QCOMPARE(render().pixel(mark), qRgb(0, 255, 0));
    // A read-only document shows the page but none of the selection's marks.
    m_View->m_Editable = false;
    m_View->viewport()->repaint();
    QVERIFY(isWhite(render().pixel(mark)));
    // The drawing is a local object and is destroyed when the function returns, before cleanup
    // runs. The view must therefore give up the page here.
    m_View->setPage(nullptr);
    m_View.reset();
}

// Each row gives the tool, how many items are selected, whether the painted item is one of them,
// and whether a frame is expected.
void TestViewPaint::itemFrameOfSelection_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("paintedSelected");
    QTest::addColumn<bool>("framed");

    QTest::newRow("only item, select tool") << int(Ve::ToolSelect) << 1 << true << true;
    QTest::newRow("one of two, select tool") << int(Ve::ToolSelect) << 2 << true << false;
    QTest::newRow("only item, rectangle tool") << int(Ve::ToolRect) << 1 << true << true;
    QTest::newRow("only item, node tool") << int(Ve::ToolNode) << 1 << true << true;
    QTest::newRow("unselected, rectangle tool") << int(Ve::ToolRect) << 1 << false << false;
    QTest::newRow("nothing selected, rectangle tool") << int(Ve::ToolRect) << 0 << false << false;
}

// The frame an item gets while it paints itself: for the only selected item, with the select
// tool and with a drawing tool, and for no other item.
void TestViewPaint::itemFrameOfSelection()
{
    QFETCH(int, tool);
    QFETCH(int, selected);
    QFETCH(bool, paintedSelected);
    QFETCH(bool, framed);

    ModelFixtures::Drawing drawing;
    showView(drawing.page);
    QList<VeItem *> items;
    // Four items side by side at x 100, 190, 280 and 370. At most the first two get selected, so
    // the last one always serves as the unselected item.
    for (int i = 0; i < 4; ++i)
        items.append(drawing.add(QRectF(0, 0, 60, 40), QPointF(100 + 90 * i, 150)));
    // The items are selected between lock and unlock, and m_Selection is read only after the
    // unlock.
    m_View->lockSelection(false);
    for (int i = 0; i < selected; ++i)
        items.at(i)->setSelected(true);
    m_View->unlockSelection(true, false);
    QCOMPARE(m_View->m_Selection.size(), selected);
    m_View->m_ToolState = Ve::ToolState(tool);
    // A paint leaves the scene-to-device transform the frame is drawn with.
    m_View->viewport()->repaint();
    VeItem *item = paintedSelected ? items.first() : items.last();
    const QImage image = paint([&](QPainter *p) { m_View->drawItemTransformRect(p, item); });
    m_View->m_ToolState = Ve::ToolSelect;
    m_View->setPage(nullptr);
    m_View.reset();
    // Compared only after the view is gone: a failed QCOMPARE returns at once and would otherwise
    // leave the view on a page that is about to be destroyed. The image is a value and does not
    // need the view.
    QCOMPARE(countInk(image, image.rect()) > 0, framed);
}

// Crosses hinting on and off with device pixel ratios 1 and 2.
void TestViewPaint::marksOfManySelected_data()
{
    QTest::addColumn<bool>("hinting");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("plain") << false << qreal(1);
    QTest::newRow("hinting") << true << qreal(1);
    QTest::newRow("pixel ratio 2") << false << qreal(2);
    QTest::newRow("hinting, pixel ratio 2") << true << qreal(2);
}

// Every selected item's mark, placed as copies of one, looks as the square drawn at the item's
// selection point, pixel for pixel: at odd positions, on a turned item, overlapping.
void TestViewPaint::marksOfManySelected()
{
    QFETCH(bool, hinting);
    QFETCH(qreal, ratio);
    Ve::hintingMode = hinting;
    ModelFixtures::Drawing drawing;
    showView(drawing.page);
    // A scale of 73 percent, together with the fractional item positions, puts selection points
    // between whole pixels, where a difference in rounding would show.
    m_View->zoomDpi(Ve::DPI_100 * 0.73);
    showSceneOrigin();
    QList<VeItem *> items;
    for (int i = 0; i < 6; ++i)
        items.append(drawing.add(QRectF(0, 0, 33.3, 21.7), QPointF(100.37 + 61.1 * i, 150.81 + 1.3 * i)));
    // Lies almost on the first item, (101.5, 151.2) against (100.37, 150.81), so that their marks
    // overlap.
    items.append(drawing.add(QRectF(0, 0, 20, 10), QPointF(101.5, 151.2)));
    items.last()->setRotation(33);
    m_View->lockSelection(false);
    for (VeItem *item : items)
        item->setSelected(true);
    m_View->unlockSelection(true, false);
    QCOMPARE(m_View->m_Selection.size(), items.size());
    m_View->viewport()->repaint();

    const QSize size = m_View->viewport()->size();
    // An image with ratio times the viewport's pixels in each direction, while painters still work
    // in viewport coordinates: a viewport of 100 by 80 at ratio 2 gives 200 by 160 pixels.
    const auto blank = [&] {
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        return image;
    };
    QImage marks = blank();
    {
        QPainter painter(&marks);
        painter.setTransform(m_View->viewportTransform());
        // Both pictures are painted between enterView and leaveView, so the items map their points
        // under the same conditions.
        VeItem::enterView(m_View.get());
        m_View->drawItemsSelection(&painter);
        VeItem::leaveView(m_View.get());
    }
    QImage squares = blank();
    {
        QPainter painter(&squares);
        // The half-pixel shift puts the one-unit pen on pixel centres, so antialiasing does not
        // smear the outline over two columns. This painter works in viewport coordinates, not in
        // scene coordinates.
        painter.setTransform(QTransform::fromTranslate(0.5, 0.5));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::blue);
        VeItem::enterView(m_View.get());
        for (const VeItem *item : qAsConst(m_View->m_Selection)) {
            // The selection point is adjusted by mapToPixel in item coordinates, then mapped to
            // the scene, and rounded to whole viewport pixels last.
            const QPoint v = m_View->mapFromScene(item->mapToScene(item->mapToPixel(item->selectionPoint(), false)));
            // The corners are inclusive, so the rectangle is 4 wide, and its outline covers one
            // pixel more. For v.x() = 100 it runs from 98 to 102, with v in the middle.
            painter.drawRect(QRect(QPoint(v.x() - 2, v.y() - 2), QPoint(v.x() + 1, v.y() + 1)));
        }
        VeItem::leaveView(m_View.get());
    }
    m_View->setPage(nullptr);
    m_View.reset();
    // Rules out that the two pictures are equal only because neither has any marks.
    QVERIFY(marks != blank());
    QCOMPARE(marks, squares);
}

int main(int argc, char **argv)
{
    // The test environment is set up before the application object is created, and the application
    // is marked as started before any test runs.
    TestEnvironment::init();
    VeApplication app(argc, argv);
    app.setStarted(true);
    TestViewPaint test;
    // The exit code is 0 only when no test failed.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_viewpaint.moc"
