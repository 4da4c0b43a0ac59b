/*
 * Checks the page model at three levels: the plain property records with their XML form, the page
 * that derives paper, grid and bounds from such a record, and the items whose ids, layers and
 * stacking values depend on the page. Page tests build a fresh VeDocument, which already holds one
 * page, change it through setters or by writing straight into m_Props, and compare the derived
 * values. After a direct write to the paper fields, initProperties() has to run before sizes are
 * read. Lengths are held at 4 units per millimetre, so A4 landscape is 1188 x 840, while the XML
 * carries millimetres.
 */
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeGuideLines.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "model/VePageProps.h"

#include <QPageSize>
#include <QPrinter>
#include <QtTest>

using ModelFixtures::FragmentReader;
using ModelFixtures::TestItem;
using ModelFixtures::written;

namespace {

// Reads page children into a record, the way the page reader hands them over.
void loadChildren(VePageProps &props, const QString &children)
{
    // XML allows just one root element, so the loose children are wrapped in a page element before
    // they can be parsed.
    FragmentReader fragment(QStringLiteral("<page>") + children + QStringLiteral("</page>"));
    // A failing QVERIFY returns from this helper only. The calling test runs on and fails again at
    // its own comparisons, so the first message in the log is the one to read.
    QVERIFY(fragment.entered());
    // The record isn't reset first: elements that are absent leave their fields as they were.
    // readOlderAndPartial() relies on this when it loads twice into one record.
    VeXmlStreamReader &r = fragment.reader();
    while (r.readNextToken())
        props.load(r);
    QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
}

// Expected text for an untouched first page, compared as a whole, so element order, attribute
// order and number format all count. Lengths are in millimetres: the border of 7.5 is 30 units in
// the record, the line width of 0.13 is 0.52.
const char DEFAULT_PAGE_XML[] =
    "<paperSize i=\"0\"/><paperOrientation i=\"1\"/><gridUnit s=\"mm\"/><gridType i=\"0\"/>"
    "<gridBase w=\"2.5\" h=\"2.5\"/><gridOrigin x=\"0\" y=\"0\"/><gridInterval w=\"2.5\" h=\"2.5\"/>"
    "<docGrid i=\"1\"/><gridLayer i=\"1\"/><gridVisibleLayer i=\"1\"/><gridColor c=\"#ffe6e6e6\"/>"
    "<snapEnabled b=\"1\"/><snapPoints i=\"192\"/>"
    "<frame type=\"0\" borderLeft=\"7.5\" borderTop=\"7.5\" borderRight=\"7.5\" borderBottom=\"7.5\" "
    "frameWidth=\"2.5\" sectorSize=\"50\" sectorLines=\"0\" lineColor=\"#ffa0a0a4\" lineWidth=\"0.13\" "
    "backgroundColor=\"#00000000\" logoPos=\"0\"/>";

} // namespace

// QtTest runs the private slots in the order of their declaration, with initTestCase() before the
// others. A slot ending in _data fills the table for the slot of the same name, which then runs
// once per row; renaming one of the two breaks the pair.
class TestPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // records
    void recordDefaults();
    void defaultPageXml();
    void recordRoundTrip();
    void customPaperXml();
    void readOlderAndPartial();
    void fuzzyEquality();

    // page
    void firstPage();
    void secondPageCopiesFirst();
    void pageIds();
    void setPaperSize();
    void unknownPaperSize();
    void nearestPaperSize_data();
    void nearestPaperSize();
    void docGrid_data();
    void docGrid();
    void catchGrid_data();
    void catchGrid();
    void units();
    void cmdPage();
    void counters();
    void deletePageWithItems();
    void closeBeforeTheEventLoopIsLinear();
    void statistic();
    void printerPaperSize();
    void modifiedForwardsToDocument();

    // item base
    void itemIds();
    void itemLayer();
    void zEncoding_data();
    void zEncoding();
    void itemsFollowReorderedLayers();
    void rectangles();
};

void TestPage::initTestCase()
{
    TestEnvironment::init();
}

void TestPage::recordDefaults()
{
    VePageProps props;
    // A width of -1 marks paper that no page has sized yet. The page replaces it from paperSize
    // and paperOrientation, as firstPage() shows with 1188 x 840.
    QCOMPARE(props.paperWidth, -1.0);
    QCOMPARE(props.paperSize, 0);
    QCOMPARE(props.paperOrientation, 1);
    QCOMPARE(props.grid.gridBase, QSizeF(10, 10));
    // The interval also starts out unset. The page works it out from gridBase and docGrid, so the
    // base of 10 with docGrid 1 becomes an interval of 10.
    QCOMPARE(props.grid.gridInterval, QSizeF(-1, -1));
    QCOMPARE(props.grid.gridColor, QColor(230, 230, 230));
    // 192 is 128 + 64, two snap flags set together; units() switches the 128 off again through
    // SnapGrid.
    QCOMPARE(props.snap.snapPoints, 192);
    QVERIFY(props.snap.snapEnabled);
    QCOMPARE(props.frame.borderLeft, 30.0);
    QCOMPARE(props.frame.frameWidth, 10.0);
    QCOMPARE(props.frame.sectorSize, 200.0);
    QCOMPARE(props.frame.lineWidth, 0.52);
    QCOMPARE(props.frame.lineColor, QColor(Qt::gray));
    QCOMPARE(props.frame.backgroundColor, QColor(Qt::transparent));
    QCOMPARE(props.unit, int(Ve::UnitMM));
    QCOMPARE(props.zoom.dpi, 0.0);
    QCOMPARE(props.zoom.horizScrollPos, -1000000);
    QCOMPARE(props.zoomState, 2);
}

void TestPage::defaultPageXml()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    // Saves the page's own record rather than a bare VePageProps, because the paper size and grid
    // interval in it have already been derived.
    const QString xml = written([&](VeXmlStreamWriter &w) { page->m_Props.save(w, &document); });
    QCOMPARE(xml, QString::fromUtf8(DEFAULT_PAGE_XML));
}

void TestPage::recordRoundTrip()
{
    VePageProps props;
    // The umlaut and the angle brackets make the description depend on correct encoding and
    // escaping in both directions.
    props.description = QStringLiteral("Übersicht <Anlage>");
    props.paperSize = 8;
    props.paperOrientation = 0;
    props.unit = Ve::UnitInch;
    props.grid.gridType = 2;
    // Nearly every value here differs from its default, so a field that is dropped on writing or
    // reading shows up as a mismatch instead of passing by luck.
    props.grid.gridBase = QSizeF(20, 12);
    props.grid.gridOrigin = QPointF(4, -8);
    props.grid.gridInterval = QSizeF(5, 3);
    props.grid.docGrid = 4;
    props.grid.gridLayer = 2;
    props.grid.gridVisibleLayer = 2;
    props.grid.gridColor = QColor(10, 20, 30, 40);
    props.snap.snapEnabled = false;
    props.snap.snapPoints = 1 | 8 | 64;
    props.frame.type = 2;
    props.frame.borderLeft = 40;
    props.frame.borderTop = 44;
    props.frame.borderRight = 48;
    props.frame.borderBottom = 52;
    props.frame.frameWidth = 12;
    props.frame.sectorSize = 160;
    props.frame.sectorLines = true;
    props.frame.lineColor = QColor(Qt::red);
    props.frame.lineWidth = 2;
    props.frame.backgroundColor = QColor(1, 2, 3, 4);
    props.frame.logoPos = 3;
    const QString xml = written([&](VeXmlStreamWriter &w) { props.save(w, nullptr); });
    // A description is written as the first element; the default page, which has none, starts with
    // paperSize instead.
    QVERIFY2(xml.startsWith(QStringLiteral("<info s=")), qPrintable(xml));

    VePageProps read;
    loadChildren(read, xml);
    QCOMPARE(read.description, props.description);
    QVERIFY(static_cast<const VePaperProps &>(read).paperSize == 8);
    QCOMPARE(read.paperOrientation, 0);
    QCOMPARE(read.unit, int(Ve::UnitInch));
    QVERIFY(read.grid == props.grid);
    // The interval needs its own comparison, since the equality of VeGridProps ignores it (see
    // fuzzyEquality()).
    QCOMPARE(read.grid.gridInterval, props.grid.gridInterval);
    QVERIFY(read.snap == props.snap);
    QVERIFY(read.frame == props.frame);
    // The stored view state is never written.
    QVERIFY(!xml.contains(QStringLiteral("dpi")));
}

void TestPage::customPaperXml()
{
    VePageProps props;
    // 30 is the id of custom paper. Only then are width and height written: 492 / 4 = 123 mm and
    // 180 / 4 = 45 mm.
    props.paperSize = 30;
    props.paperWidth = 492;
    props.paperHeight = 180;
    const QString xml = written([&](VeXmlStreamWriter &w) { props.save(w, nullptr); });
    QVERIFY(xml.startsWith(QStringLiteral("<paperSize i=\"30\"/><paperWidth mm=\"123\"/><paperHeight mm=\"45\"/>")));
    // Custom paper is described by its lengths alone, so the orientation is left out. The
    // comparison below still holds because both records keep the default orientation of 1.
    QVERIFY(!xml.contains(QStringLiteral("paperOrientation")));

    VePageProps read;
    loadChildren(read, xml);
    QVERIFY(static_cast<const VePaperProps &>(read) == static_cast<const VePaperProps &>(props));
}

void TestPage::readOlderAndPartial()
{
    VePageProps props;
    // Covers several fallbacks at once. gridLayer without a gridVisibleLayer sets both, snapPos 1
    // turns into the snap flag 128, and an unknown unit name ends as centimetres. The unknown
    // element must be skipped together with its child, or the gridUnit after it would not be
    // reached.
    loadChildren(props, QStringLiteral("<gridLayer i=\"0\"/><snapPos i=\"1\"/><dpi f=\"203.2\"/>"
                                       "<horizScrollPos i=\"12\"/><vertScrollPos i=\"-3\"/>"
                                       "<unknown><x/></unknown><gridUnit s=\"furlong\"/>"));
    QCOMPARE(props.grid.gridLayer, 0);
    QCOMPARE(props.grid.gridVisibleLayer, 0);
    QCOMPARE(props.snap.snapPoints, 128);
    QCOMPARE(props.zoom.dpi, 203.2);
    QCOMPARE(props.zoom.horizScrollPos, 12);
    QCOMPARE(props.zoom.vertScrollPos, -3);
    QCOMPARE(props.unit, int(Ve::UnitCM));

    // Loads into the same record again: snapPos 0 clears the 128 set before. gridVisibleLayer
    // follows gridLayer here, so its own value 1 wins over the 2 that gridLayer hands on.
    loadChildren(props, QStringLiteral("<snapPos i=\"0\"/><gridLayer i=\"2\"/><gridVisibleLayer i=\"1\"/>"));
    QCOMPARE(props.snap.snapPoints, 0);
    QCOMPARE(props.grid.gridLayer, 2);
    QCOMPARE(props.grid.gridVisibleLayer, 1);

    // A frame element with only the type keeps the rest.
    VePageProps framed;
    // Both values differ from the defaults, which tells a field that was kept from one that was
    // reset to its default. The unknown attribute must not disturb the line colour either.
    framed.frame.borderTop = 99;
    framed.frame.lineColor = Qt::green;
    loadChildren(framed, QStringLiteral("<frame type=\"2\" colour=\"#ff000000\"/>"));
    QCOMPARE(framed.frame.type, 2);
    QCOMPARE(framed.frame.borderTop, 99.0);
    QCOMPARE(framed.frame.lineColor, QColor(Qt::green));
}

void TestPage::fuzzyEquality()
{
    VeGridProps a;
    VeGridProps b;
    // a still has the interval -1 x -1, yet the records count as equal: the interval is derived
    // from other fields and takes no part in the comparison.
    b.gridInterval = QSizeF(1, 1);
    QVERIFY(a == b);
    // The tolerance is relative: an offset of 1e-13 on a width of 10 passes, 0.001 doesn't.
    b.gridBase.setWidth(10.0000000000001);
    QVERIFY(a == b);
    b.gridBase.setWidth(10.001);
    QVERIFY(a != b);
    b = a;
    // Next to an origin of exactly 0 there is no size to be relative to, and 2e-12 already counts
    // as a difference.
    b.gridOrigin.setX(2e-12);
    QVERIFY(a != b);
    // Only the colour's name differs once the origin is restored, and names are not compared.
    b.gridColorName = QStringLiteral("Hellgrau");
    b.gridOrigin = a.gridOrigin;
    QVERIFY(a == b);

    VeFrameProps f;
    VeFrameProps g;
    g.lineColorName = QStringLiteral("x");
    // The nearest double above 200, the kind of rounding error a unit conversion leaves behind.
    g.sectorSize = 200.00000000000003;
    QVERIFY(f == g);
    g.logoPos = 1;
    QVERIFY(f != g);

    VePaperProps p;
    VePaperProps q;
    q.paperWidth = -1.0000000000000002;
    QVERIFY(p == q);
    q.paperOrientation = 0;
    QVERIFY(p != q);
    QVERIFY(VeSnapProps() == VeSnapProps());
}

void TestPage::firstPage()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    QCOMPARE(page->m_Props.paperSize, 0);
    QCOMPARE(page->m_Props.paperOrientation, 1);
    QCOMPARE(page->m_Props.paperWidth, 1188.0);
    QCOMPARE(page->m_Props.paperHeight, 840.0);
    QCOMPARE(page->m_Props.grid.gridInterval, QSizeF(10, 10));
    // The bounds reach half a paper size beyond the sheet on every side: 1188 / 2 = 594 to the
    // left, 840 / 2 = 420 above, and twice the paper in each direction overall.
    QCOMPARE(page->boundsRect(), QRectF(-594, -420, 2376, 1680));
    QCOMPARE(page->name(), QStringLiteral("Seite 1"));
    QCOMPARE(page->scene()->page(), page);
    QCOMPARE(page->scene()->document(), &document);
    QCOMPARE(page->scene()->bspTreeDepth(), 8);
    QVERIFY(page->isEmpty());
    QCOMPARE(page->pageSize(Ve::UnitMM, 1.0), QSizeF(297, 210));
}

void TestPage::secondPageCopiesFirst()
{
    VeDocument document(nullptr);
    VePage *first = document.at(0);
    // The values set here differ from those of a fresh page, so that what the second page shows
    // must have been taken over from the first.
    first->setPaperSize(QPagedPaintDevice::A3, QSizeF());
    first->setPaperOrientation(QPrinter::Portrait);
    first->m_Props.frame.type = 2;
    first->m_Props.frame.sectorSize = 100;
    first->setDescription(QStringLiteral("Erste"));
    first->m_Props.zoomState = Ve::ZoomPageWidth;
    first->m_Props.unit = Ve::UnitCM;
    first->setGridBase(QSizeF(8, 8));

    VePage *second = qobject_cast<VePage *>(document.add(0));
    QCOMPARE(second->name(), QStringLiteral("Seite 2"));
    QCOMPARE(second->m_Props.paperSize, 8);
    QCOMPARE(second->m_Props.paperOrientation, 0);
    // A3 in portrait: 297 x 4 = 1188 and 420 x 4 = 1680.
    QCOMPARE(second->m_Props.paperWidth, 1188.0);
    QCOMPARE(second->m_Props.paperHeight, 1680.0);
    QVERIFY(second->m_Props.frame == first->m_Props.frame);
    QCOMPARE(second->m_Props.unit, int(Ve::UnitCM));
    QCOMPARE(second->m_Props.grid.gridInterval, QSizeF(8, 8));
    // Description and zoom state belong to the single page and are not copied; the zoom state is
    // back at its default of 2.
    QVERIFY(second->m_Props.description.isEmpty());
    QCOMPARE(second->m_Props.zoomState, 2);
}

void TestPage::pageIds()
{
    VeDocument document(nullptr);
    VePage *fresh = document.current();
    const int p = fresh->id();
    // A page uses four ids in a row: its own, then guide lines, layer list and first layer.
    // Creating these children in another order, or registering another object in between, would
    // shift the run.
    QCOMPARE(fresh->guideLines()->id(), p + 1);
    QCOMPARE(fresh->layers()->id(), p + 2);
    QCOMPARE(fresh->layers()->at(0)->id(), p + 3);

    // A page rebuilt under its old id takes the same run again.
    delete fresh;
    VePage *rebuilt = new VePage(&document, p);
    QCOMPARE(rebuilt->id(), p);
    QCOMPARE(rebuilt->guideLines()->id(), p + 1);
    QCOMPARE(rebuilt->layers()->id(), p + 2);
    QCOMPARE(rebuilt->layers()->at(0)->id(), p + 3);
    // The registry must lead to the new layer, not to the deleted one that held this id before.
    QCOMPARE(VeRegisteredObject::fromId<VeLayer>(p + 3), rebuilt->layers()->at(0));
}

void TestPage::setPaperSize()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    // Custom lengths are given in millimetres and limited to 10 to 2000: 5 becomes 10 mm, or 40
    // units, and 3000 becomes 2000 mm, or 8000 units.
    page->setPaperSize(QPagedPaintDevice::Custom, QSizeF(5, 3000));
    QCOMPARE(page->m_Props.paperWidth, 40.0);
    QCOMPARE(page->m_Props.paperHeight, 8000.0);
    page->setPaperSize(QPagedPaintDevice::Custom, QSizeF(123, 45));
    QCOMPARE(page->pageSize(Ve::UnitMM, 1.0), QSizeF(123, 45));

    // The orientation of a custom paper is left alone.
    const int orientation = page->m_Props.paperOrientation;
    // Asks for the orientation the page doesn't have, so that a change would be visible.
    page->setPaperOrientation(orientation == 1 ? QPrinter::Portrait : QPrinter::Landscape);
    QCOMPARE(page->m_Props.paperOrientation, orientation);
    QCOMPARE(page->m_Props.paperWidth, 492.0);

    // A standard size ignores the millimetres and follows the orientation.
    page->setPaperSize(QPagedPaintDevice::A5, QSizeF(1, 1));
    QCOMPARE(page->pageSize(Ve::UnitMM, 1.0), QSizeF(210, 148));
    page->setPaperOrientation(QPrinter::Portrait);
    QCOMPARE(page->pageSize(Ve::UnitMM, 1.0), QSizeF(148, 210));

    // This overload takes a size in units and picks a standard paper that holds it. 1200 is wider
    // than the 1188 of A4 landscape, so it moves up to A3.
    page->setPaperSize(QSizeF(1200, 800));
    QCOMPARE(page->m_Props.paperSize, int(QPagedPaintDevice::A3));
    QCOMPARE(page->m_Props.paperOrientation, 1);
    QCOMPARE(page->pageSize(Ve::UnitMM, 1.0), QSizeF(420, 297));

    // A stored custom size out of range is clamped when the page derives it.
    page->m_Props.paperSize = 30;
    page->m_Props.paperWidth = 1;
    // Infinity ends at the lower limit of 10 mm, not at the upper one; the width of 1 unit, a
    // quarter millimetre, is raised to 10 mm as well.
    page->m_Props.paperHeight = qInf();
    page->initProperties();
    QCOMPARE(page->pageSize(Ve::UnitMM, 1.0), QSizeF(10, 10));
}

void TestPage::unknownPaperSize()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    // 31 lies just past the custom id 30, -1 below the range and 1000 far outside. All three fall
    // back to A4 while the stored portrait orientation is kept, hence 210 x 297.
    for (int size : {31, -1, 1000}) {
        page->m_Props.paperSize = size;
        page->m_Props.paperOrientation = 0;
        page->initProperties();
        QCOMPARE(page->m_Props.paperSize, 0);
        QCOMPARE(page->pageSize(Ve::UnitMM, 1.0), QSizeF(210, 297));
    }
}

void TestPage::nearestPaperSize_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");

    QTest::newRow("A4 portrait") << QSizeF(840, 1188) << 0 << 0;
    // 800 x 600 would fit an upright A4 too; being wider than tall makes it landscape.
    QTest::newRow("A4 wide small") << QSizeF(800, 600) << 0 << 1;
    QTest::newRow("A4 landscape") << QSizeF(1188, 840) << 0 << 1;
    // A4 is 840 units wide, so an excess of 0.4, a tenth of a millimetre, is enough to need A3.
    QTest::newRow("just too wide for A4") << QSizeF(840.4, 1188) << 8 << 0;
    QTest::newRow("A3 landscape") << QSizeF(1200, 800) << 8 << 1;
    QTest::newRow("A2 portrait") << QSizeF(1600, 2300) << 7 << 0;
    QTest::newRow("A2 landscape") << QSizeF(2300, 1600) << 7 << 1;
    QTest::newRow("A1 portrait") << QSizeF(2300, 3300) << 6 << 0;
    QTest::newRow("A1 landscape") << QSizeF(3300, 2300) << 6 << 1;
    QTest::newRow("A0 portrait") << QSizeF(3300, 4700) << 5 << 0;
    QTest::newRow("A0 landscape") << QSizeF(4700, 3300) << 5 << 1;
    // No listed paper holds 9000 units, so the largest is returned, with landscape even though the
    // size is taller than wide.
    QTest::newRow("beyond A0") << QSizeF(3300, 9000) << 5 << 1;
}

void TestPage::nearestPaperSize()
{
    QFETCH(QSizeF, size);
    // The orientation is an output argument. Starting from landscape means the portrait rows pass
    // only if the function really writes to it.
    QPrinter::Orientation orientation = QPrinter::Landscape;
    QTEST(int(VePage::nearestPaperSize(size, orientation)), "paper");
    QTEST(int(orientation), "orientation");
}

void TestPage::docGrid_data()
{
    QTest::addColumn<int>("docGrid");
    QTest::addColumn<QSizeF>("interval");
    // The base of 10 is divided by docGrid: 10 / 4 = 2.5 and 10 / 2 = 5. A value of 3 is not a
    // known division and gives the full base.
    QTest::newRow("quarter") << 4 << QSizeF(2.5, 2.5);
    QTest::newRow("half") << 2 << QSizeF(5, 5);
    QTest::newRow("full") << 1 << QSizeF(10, 10);
    QTest::newRow("other") << 3 << QSizeF(10, 10);
}

void TestPage::docGrid()
{
    QFETCH(int, docGrid);
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    page->setDocGrid(static_cast<Ve::DocGridType>(docGrid));
    QTEST(page->m_Props.grid.gridInterval, "interval");
}

void TestPage::catchGrid_data()
{
    QTest::addColumn<QSizeF>("interval");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("caught");

    QTest::newRow("nearest") << QSizeF(10, 10) << QPointF(0, 0) << QPointF(14, 26) << QPointF(10, 30);
    // Halves go towards the larger coordinate, not away from zero: 15 becomes 20, but -15 becomes
    // -10.
    QTest::newRow("halves up") << QSizeF(10, 10) << QPointF(0, 0) << QPointF(15, -15) << QPointF(20, -10);
    // Snapping works relative to the origin. For x, 9 - 3 = 6 rounds to one step of 10 and gives
    // 13; for y, 8 - 1 = 7 rounds to two steps of 4 and gives 9.
    QTest::newRow("origin") << QSizeF(10, 4) << QPointF(3, 1) << QPointF(9, 8) << QPointF(13, 9);
    // An interval that can't be divided by returns the point unchanged on both axes, even if only
    // one of them is bad. The 1e-300 row covers an interval that is positive but far too small for
    // a usable step count.
    QTest::newRow("zero interval") << QSizeF(0, 10) << QPointF(0, 0) << QPointF(14, 26) << QPointF(14, 26);
    QTest::newRow("negative interval") << QSizeF(10, -5) << QPointF(0, 0) << QPointF(14, 26) << QPointF(14, 26);
    QTest::newRow("nan interval") << QSizeF(qQNaN(), 10) << QPointF(0, 0) << QPointF(14, 26) << QPointF(14, 26);
    QTest::newRow("tiny interval") << QSizeF(1e-300, 1e-300) << QPointF(0, 0) << QPointF(14, 26) << QPointF(14, 26);
}

void TestPage::catchGrid()
{
    QFETCH(QSizeF, interval);
    QFETCH(QPointF, origin);
    QFETCH(QPointF, point);
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    // Written directly, because the public way derives the interval from base and docGrid and
    // could not produce zero, negative or NaN values at will.
    page->m_Props.grid.gridInterval = interval;
    page->setGridOrigin(origin);
    QTEST(page->catchGrid(point), "caught");
}

void TestPage::units()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    QCOMPARE(page->pixelFactor(), 1.0);
    QCOMPARE(page->unit(), Ve::UnitMM);
    // With millimetres as the unit, 10 units are 10 / 4 = 2.5; with pixels the value passes
    // through unchanged.
    QCOMPARE(page->fromPixel(10), 2.5);
    QCOMPARE(page->toPixel(2.5), 10.0);
    QCOMPARE(page->decimals(), 2);
    page->m_Props.unit = Ve::UnitPixel;
    QCOMPARE(page->fromPixel(10), 10.0);
    QCOMPARE(page->decimals(), 0);
    page->m_Props.unit = Ve::UnitInch;
    QCOMPARE(page->decimals(), 3);

    page->setSnapPoint(Ve::SnapNodes, true);
    // The flags are set and cleared one at a time: 192 + 1 = 193, then 193 - 128 = 65, with the 64
    // untouched throughout.
    QCOMPARE(page->m_Props.snap.snapPoints, 193);
    page->setSnapPoint(Ve::SnapGrid, false);
    QCOMPARE(page->m_Props.snap.snapPoints, 65);
}

void TestPage::cmdPage()
{
    VeDocument document(nullptr);
    VePage *first = document.at(0);
    // A lone page has no neighbour to offer, so the result is null, while a page command gets the
    // page itself.
    QVERIFY(!first->cmdPage(VeCommand::CmdNone));
    QCOMPARE(first->cmdPage(VeCommand::CmdPageProperties), first);
    VePage *second = qobject_cast<VePage *>(document.add(0));
    VePage *third = qobject_cast<VePage *>(document.add(0));
    for (VeCommand::CmdId id : {VeCommand::CmdPageUnit, VeCommand::CmdPageProperties, VeCommand::CmdPageGrid,
                                VeCommand::CmdPageSnap})
        QCOMPARE(second->cmdPage(id), second);
    // Other commands lead to a neighbour: the page before, or the page after when called on the
    // first. CmdPagesOrder belongs to this group despite its name.
    QCOMPARE(first->cmdPage(VeCommand::CmdNone), second);
    QCOMPARE(third->cmdPage(VeCommand::CmdNone), second);
    QCOMPARE(second->cmdPage(VeCommand::CmdPagesOrder), first);
}

void TestPage::counters()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    auto *rect = new TestItem(VeItem::TypeRect);
    auto *text = new TestItem(VeItem::TypeText);
    auto *odd = new TestItem(12345);
    page->scene()->addItem(rect);
    page->scene()->addItem(text);
    QCOMPARE(page->itemTypeCount(VeItem::TypeRect), 1);
    QCOMPARE(page->itemTypeCount(VeItem::TypeText), 1);
    // Type 0 asks for the sum over the known types, whereas itemCount() covers items of unknown
    // type too.
    QCOMPARE(page->itemTypeCount(0), 2);
    QCOMPARE(page->itemCount(), 2);

    // A member counts as well.
    auto *member = new TestItem(VeItem::TypePolygon);
    member->setParentItem(rect);
    QCOMPARE(page->itemTypeCount(VeItem::TypePolygon), 1);
    QCOMPARE(page->itemCount(), 3);

    // Deleting the rectangle deletes its member as well, so the count drops from 3 to 1 and both
    // removals must be noticed.
    delete rect;
    QCOMPARE(page->itemCount(), 1);
    QCOMPARE(page->itemTypeCount(0), 1);
    // removeItem() hands ownership back to the caller, which is why the text is deleted by hand.
    page->scene()->removeItem(text);
    delete text;
    QVERIFY(page->isEmpty());

    // An unknown kind counts only in the total.
    page->scene()->addItem(odd);
    QVERIFY(!page->isEmpty());
    QCOMPARE(page->itemTypeCount(0), 0);
    QCOMPARE(page->itemTypeCount(12345), 0);

    // Moving to another page's scene moves the count.
    VePage *other = qobject_cast<VePage *>(document.add(0));
    // QGraphicsScene takes an item out of its former scene when it is added to another, so both
    // pages' counts have to change in this one call.
    other->scene()->addItem(odd);
    QVERIFY(page->isEmpty());
    QCOMPARE(other->itemCount(), 1);
}

void TestPage::deletePageWithItems()
{
    auto *document = new VeDocument(nullptr);
    VePage *second = qobject_cast<VePage *>(document->add(0));
    auto *group = new TestItem(VeItem::TypeGroup);
    second->scene()->addItem(group);
    auto *member = new TestItem(VeItem::TypeText);
    member->setParentItem(group);
    // The ids are noted now because both pointers dangle once the page is gone.
    const int groupId = group->id();
    const int memberId = member->id();
    // Deleted before the event loop polished its items: the scene's queued polish must not
    // reach it afterwards.
    delete second;
    QVERIFY(!VeItem::sm_Items.contains(groupId));
    QVERIFY(!VeItem::sm_Items.contains(memberId));
    // Runs whatever the deleted scene left in the event queue; a call that still touched its items
    // would show up here.
    QCoreApplication::processEvents();
    // Polishing on a living page must still work afterwards, and the second event run gives it the
    // chance.
    auto *kept = new TestItem;
    document->at(0)->scene()->addItem(kept);
    QCoreApplication::processEvents();
    QCOMPARE(VeItem::sm_Items.value(kept->id()), kept);
    delete document;
    QCoreApplication::processEvents();
}

// A document read and closed without the event loop, as export and preview code do: its
// scene still lists every item as waiting for its polish, and a search of that list per
// deleted item made the close quadratic. Ten times the items may take about ten times as long,
// far from the hundred times of a quadratic close.
void TestPage::closeBeforeTheEventLoopIsLinear()
{
#ifdef VELIN_PUBLIC_QT
    QSKIP("Built on the public toolkit interface only: the scene keeps its polish list to the end");
#endif
    const auto closeMs = [](int n) {
        double best = 1e9;
        // The best of three rounds counts, which filters out delays from other work on the
        // machine.
        for (int round = 0; round < 3; ++round) {
            auto *document = new VeDocument(nullptr);
            QGraphicsScene *scene = document->at(0)->scene();
            for (int i = 0; i < n; ++i)
                scene->addItem(new TestItem);
            // The clock starts after the scene is filled, so only the close is measured. No events
            // may be processed before it, as that would empty the polish list this test depends
            // on.
            QElapsedTimer timer;
            timer.start();
            delete document;
            best = qMin(best, timer.nsecsElapsed() / 1e6);
        }
        return best;
    };
    const double small = closeMs(4000);
    const double large = closeMs(40000);
    // The factor 35 sits between the 10 of a linear close and the 100 of a quadratic one. The
    // floor of 0.5 ms keeps a very short first time from making the limit too tight: at 0.1 ms the
    // limit is 17.5 ms, not 3.5.
    QVERIFY2(large < 35 * qMax(small, 0.5), qPrintable(QStringLiteral("%1 ms, %2 ms").arg(small).arg(large)));
}

void TestPage::statistic()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    // Gives two layers with the one the page starts with. Layers have a row of their own but are
    // not part of the element total, which is 1 group + 2 pictures = 3.
    page->layers()->add(0);
    page->scene()->addItem(new TestItem(VeItem::TypeGroup));
    page->scene()->addItem(new TestItem(VeItem::TypePixmap));
    page->scene()->addItem(new TestItem(VeItem::TypePixmap));
    QCOMPARE(page->statistic(),
             QStringLiteral("<TABLE><TR><TD>Anzahl Ebenen</TD><TD>: </TD><TD>2"
                            "</TD></TR><TR><TD>Anzahl Gruppen</TD><TD>: </TD><TD>1"
                            "</TD></TR><TR><TD>Anzahl Polylinien</TD><TD>: </TD><TD>0"
                            "</TD></TR><TR><TD>Anzahl Rechtecke</TD><TD>: </TD><TD>0"
                            "</TD></TR><TR><TD>Anzahl Ellipsen</TD><TD>: </TD><TD>0"
                            "</TD></TR><TR><TD>Anzahl Texte</TD><TD>: </TD><TD>0"
                            "</TD></TR><TR><TD>Anzahl Bilder</TD><TD>: </TD><TD>2"
                            "</TD></TR><TR><TD><b>Anzahl Elemente</b></TD><TD>: </TD><TD><b>3</b></TD></TR></TABLE>"));
}

void TestPage::printerPaperSize()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The page's own paper wins over the size passed in: Letter is requested, A4 landscape is set.
    QVERIFY(page->setPrinterPaperSize(printer, QPagedPaintDevice::Letter));
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QVERIFY(printer.fullPage());

    // A custom paper reaches the printer by its lengths, not by its id alone.
    page->setPaperSize(QPagedPaintDevice::Custom, QSizeF(123, 45));
    QVERIFY(page->setPrinterPaperSize(printer, QPagedPaintDevice::Letter));
    const QRectF paper = printer.paperRect(QPrinter::Millimeter);
    // Compared with a tolerance of 0.1 mm, since the lengths have been through the printer's own
    // page layout.
    QVERIFY2(qAbs(paper.width() - 123) < 0.1 && qAbs(paper.height() - 45) < 0.1,
             qPrintable(QStringLiteral("%1 x %2").arg(paper.width()).arg(paper.height())));
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

void TestPage::modifiedForwardsToDocument()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    QVERIFY(!page->isModified());
    // Called twice to show that the counter rises with each call, on the page and on the document
    // alike, rather than only when the flag changes.
    page->setModified();
    page->setModified();
    QVERIFY(document.m_Modified);
    QCOMPARE(page->modifyId(), 2);
    QCOMPARE(document.m_ModifyId, 2);
    page->clearModified();
    QVERIFY(!page->isModified());
    // Clearing resets the flag but not the counter, so a counter value noted earlier stays
    // comparable.
    QCOMPARE(page->modifyId(), 2);
}

void TestPage::itemIds()
{
    auto *a = new TestItem;
    auto *b = new TestItem;
    QCOMPARE(b->id(), a->id() + 1);
    QCOMPARE(VeItem::sm_Items.value(a->id()), a);
    auto *given = new TestItem(VeItem::TypeRect, 7);
    QCOMPARE(given->id(), 7);
    QCOMPARE(VeItem::sm_Items.value(7), given);
    auto *c = new TestItem;
    // An item created with a given id doesn't advance the automatic numbering: c follows b
    // directly.
    QCOMPARE(c->id(), b->id() + 1);
    QCOMPARE(c->type(), int(VeItem::TypeRect));
    QVERIFY(c->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(c->flags() & QGraphicsItem::ItemIsSelectable);

    // A stale item with a taken-over id leaves the newer entry alone.
    auto *again = new TestItem(VeItem::TypeRect, 7);
    // Removal from the registry must check that the entry still points to the item being deleted;
    // going by the id alone would drop the newer item.
    delete given;
    QCOMPARE(VeItem::sm_Items.value(7), again);

    const int id = a->id();
    delete a;
    QVERIFY(!VeItem::sm_Items.contains(id));
    delete b;
    delete c;
    delete again;
    QVERIFY(!VeItem::sm_Items.contains(7));

    // An item without a scene has no page to ask: positions come back unchanged, and there is no
    // layer to find or update.
    TestItem plain;
    QCOMPARE(plain.sceneBoundPos(QPointF(1.5, -2), true), QPointF(1.5, -2));
    QCOMPARE(plain.sceneBoundPoint(QPointF(3, 4)), QPointF(3, 4));
    QVERIFY(plain.m_Props == VeItemProps());
    QVERIFY(!plain.layer());
    QVERIFY(!plain.updateLayer());
}

void TestPage::itemLayer()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VeLayers *layers = page->layers();
    layers->add(0);
    layers->add(0);
    layers->setCurrentIndex(1);

    auto *item = new TestItem;
    page->scene()->addItem(item);
    // The index stays at -1 until layer() is first asked, which then assigns the current layer.
    // Swapping these checks would hide that step.
    QCOMPARE(item->layerIndex(), -1);
    QCOMPARE(item->layer(), layers->at(1));
    QCOMPARE(item->layerIndex(), 1);

    // A member answers its top-level item's layer.
    auto *member = new TestItem;
    member->setParentItem(item);
    QCOMPARE(member->layer(), layers->at(1));

    item->setZValue(5.25);
    item->setLayer(2);
    // The layer sits above the low 20 bits of the z value: 2 x 1048576 + 5.25 = 2097157.25.
    QCOMPARE(item->zValue(), 2097157.25);
    QVERIFY(item->isVisible());
    QVERIFY(item->isEnabled());

    layers->at(2)->setVisible(false);
    // The item takes over its layer's state in updateLayer(): a hidden layer hides it, a locked
    // one disables it.
    item->updateLayer();
    QVERIFY(!item->isVisible());
    layers->at(2)->setVisible(true);
    layers->at(2)->setLocked(true);
    item->updateLayer();
    QVERIFY(item->isVisible());
    QVERIFY(!item->isEnabled());

    // An index out of range becomes the current layer.
    item->setLayer(9);
    QCOMPARE(item->layerIndex(), 1);
    // The own z part of 5.25 survives the move from layer 2 to layer 1, giving 1048576 + 5.25 =
    // 1048581.25.
    QCOMPARE(item->zValue(), VeItem::layerZValue(1, 5.25));

    page->setLayer(0);
    QCOMPARE(layers->currentIndex(), 0);
    // A negative index is out of range too, so it picks the layer that has just been made current.
    item->setLayer(-1);
    QCOMPARE(item->layer(), layers->at(0));
}

void TestPage::zEncoding_data()
{
    QTest::addColumn<int>("layer");
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("encoded");

    QTest::newRow("layer 2") << 2 << 5.25 << 2097157.25;
    // An already encoded value goes in again: the old layer part is removed before the new one is
    // added, otherwise repeated calls would pile up.
    QTest::newRow("re-encoded for layer 3") << 3 << 2097157.25 << 3145733.25;
    QTest::newRow("layer 0") << 0 << 3145733.25 << 5.25;
    // Bit 20 of the input belongs to the old layer and is cut off, leaving 0xFFFFF. Adding layer 1
    // then restores the same number; without the cut it would be 0x2FFFFF.
    QTest::newRow("low bits only") << 1 << double(0x1FFFFF) << double((1 << 20) | 0xFFFFF);
    QTest::newRow("whole") << 4 << 7.0 << double((4 << 20) | 7);
}

void TestPage::zEncoding()
{
    QFETCH(int, layer);
    QFETCH(double, z);
    QTEST(VeItem::layerZValue(layer, z), "encoded");
}

void TestPage::itemsFollowReorderedLayers()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VeLayers *layers = page->layers();
    VeLayer *a = layers->at(0);
    VeLayer *b = layers->add(0);
    auto *item = new TestItem;
    page->scene()->addItem(item);
    item->setLayer(1);
    QCOMPARE(item->layer(), b);

    // b moves from index 1 to 0. The item stays with the layer itself, so layer() still finds b
    // and layerIndex() reports the new place.
    layers->shift(1, 0);
    QCOMPARE(item->layer(), b);
    QCOMPARE(item->layerIndex(), 0);
    // Only now is the stacking value brought in line with the new order: the item had been encoded
    // for layer 1 and drops to 0.
    page->updateLayer();
    QCOMPARE(item->zValue(), VeItem::layerZValue(0, 0.0));

    // The layer removed: the stored index decides.
    delete b;
    QCOMPARE(item->layer(), a);
}

void TestPage::rectangles()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    auto *item = new TestItem(VeItem::TypeRect, 0, QRectF(0, 0, 100, 50));
    page->scene()->addItem(item);
    item->setPos(2000, 100);
    // The bounds grow to include the item: its right edge is 2000 + 100 = 2100, so the width
    // becomes 2100 + 594 = 2694. Height and top-left corner stay, as the item lies within them.
    page->updateBoundsRect();
    QCOMPARE(page->itemsRect(), QRectF(2000, 100, 100, 50));
    QCOMPARE(page->itemsBoundingRect(), QRectF(2000, 100, 100, 50));
    QCOMPARE(page->boundsRect(), QRectF(-594, -420, 2694, 1680));
    QCOMPARE(page->topLevelItems(Qt::AscendingOrder).size(), 1);
}

// Supplies main() with an application object, which the scenes and the event processing need. The
// moc file is included below because a Q_OBJECT class declared in a source file needs its
// generated code in the same unit.
QTEST_MAIN(TestPage)
#include "tst_page.moc"
