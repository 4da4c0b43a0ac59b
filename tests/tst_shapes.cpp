/*
 * Drives the drawn shapes (rectangle, ellipse, polygon and free paths) through style changes,
 * handle drags, undo and painting, and compares numbers or pixels with what is expected. A fixture
 * supplies the document, page and, where needed, an edit view; items are placed on it, changed as
 * a tool or panel would change them, and then read back or rendered. Handle drags depend on order:
 * press, make the hit node current, move, finish. The tests share the static members of VeItem,
 * which steer scale, paint mode and outline view and are put back after each test.
 */
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "app/VeSettingsVariables.h"
#include "items/VeDrawnPieces.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "items/commands/RectNodeCommand.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "model/VeUndoStack.h"
#include "views/VeViewEdit.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QUndoStack>
#include <QtTest>

using ModelFixtures::Drawing;
using ModelFixtures::EditDrawing;

namespace {

// The rectangle base with its own defaults: no square, no aspect ratio.
class PlainRect : public VeItemRect
{
public:
    // Leaves makeSquare() and keepAspectRatio() as the base has them, which
    // valueEntryOfHandlesWithoutAxis() reads. clone() gives null and the two command hooks do
    // nothing, so keep this class out of tests that copy, delete or undo items.
    explicit PlainRect(const QSizeF &size) : VeItemRect(size) { m_Kind = TypeRect; }

    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
    VeItem *clone(VeItemGroup *) const override { return nullptr; }
    QString typeName() const override { return QStringLiteral("plain"); }
    QString typeInfo() const override { return QStringLiteral("Rechteckbasis"); }
    void deleteCommand() override {}
    void createCommand() override {}
};

// A shape with a free outline, open as a polyline's or closed, that paints like the kinds do.
class PathShape : public VeItemShape
{
public:
    // The path is in item coordinates. The closed flag changes what isPolygon() answers but does
    // not close the path: a caller that wants a closed outline must also call closeSubpath(), as
    // automaticAntialiasingInPieces() does.
    PathShape(const QPainterPath &path, bool closed) : VeItemShape(0), m_Path(path), m_Closed(closed)
    {
        m_Kind = TypePolygon;
    }

    // The margin of two units holds half the width of a stroke, so pens up to four units wide stay
    // inside with round joins. A wider pen in a test would need a larger margin, or the scene
    // could clip the stroke.
    QRectF boundingRect() const override { return m_Path.boundingRect().adjusted(-2, -2, 2, 2); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *) override
    {
        // drawPath() has to stand between initPaint() and donePaint(), which frame each paint with
        // the same painter.
        initPaint(painter, option);
        drawPath(painter, m_Path, true, true);
        donePaint(painter);
    }
    VeItem *clone(VeItemGroup *) const override { return nullptr; }
    QString typeName() const override { return QStringLiteral("polygon"); }
    QString typeInfo() const override { return QStringLiteral("Polygon"); }
    bool isValid() const override { return true; }
    void deleteCommand() override {}
    void createCommand() override {}
    // The bare path without the margin of boundingRect(), so the size of the shape does not depend
    // on the room left for its stroke.
    QRectF transformRect() const override { return m_Path.boundingRect(); }
    QPainterPath itemPath() const override { return m_Path; }
    // Decides the style rules seen in noLineOnOpenAndClosedOutlines(): a closed shape can lose its
    // line, an open one keeps it and takes no brush.
    bool isPolygon() const override { return m_Closed; }

    QPainterPath m_Path;
    bool m_Closed;
};

// How the handle drags of a rounded rectangle are constrained, set through the edit view:
// Shift frees them, the rectangle tool makes corners square, other tools keep the ratio.
enum Constraint { Free, Aspect, Square };

void setConstraint(VeViewEdit *view, Constraint constraint)
{
    // Shift is cleared first so that a constraint set earlier in the same test does not carry
    // over. Other flags, Ctrl among them, stay as they are. Aspect needs no flag of its own: it is
    // what remains with the selection tool and no Shift.
    view->m_Flags &= ~Ve::FlagShift;
    if (constraint == Free)
        view->m_Flags |= Ve::FlagShift;
    view->m_ToolState = constraint == Square ? Ve::ToolRect : Ve::ToolSelect;
}

// The second colour fills the gaps of dashed lines, so it does not show with this solid style.
// With width 1.0 the result equals the pen that newRectangleWithoutStyleGetsThinPen() expects as
// the fallback.
VePen solidPen(double width, VePen::PenAntialiasing antialiasing = VePen::AntialiasingAlways)
{
    return VePen(VePen::SolidLine, width, QColor(Qt::black), QColor(2, 0, 0), VePen::RoundCap, VePen::RoundJoin,
                 antialiasing);
}

// The default rectangle spans (100, 100) to (140, 120). The expected values of the handle tests
// are worked out from these edges, so changing a default means recalculating those tables.
VeItemRoundRect *addRect(Drawing &d, const QSizeF &size = QSizeF(40, 20), const QPointF &pos = QPointF(100, 100))
{
    auto *item = d.place(new VeItemRoundRect(size, 0), pos);
    item->setPen(solidPen(1.0));
    return item;
}

// Mixes the position in the scene with the size in the item's own units. A rotation or scale of
// the item is not included, so for a transformed item this is not the area it covers in the scene.
QRectF geometry(const VeItemRect *item)
{
    return QRectF(item->pos(), QSizeF(item->width(), item->height()));
}

// Presses a handle as the node tool does: the item takes the press, the view makes the hit
// node its current node.
void pressHandle(EditDrawing &d, VeItemRect *item, int node)
{
    // With no node item the press begins as on an item that is not yet current. Handles selected
    // earlier are not lost by this: with Ctrl set they stay selected, as oppositeCornersMoveItem()
    // checks for 0 and 4.
    d.view->m_NodeItem = nullptr;
    // The index must exist in getNodePoints(). Handle 8, the radius handle, is there only while
    // the rounded rectangle has a pen or brush.
    item->moveNodesInit(item->getNodePoints().at(node));
    // Must follow moveNodesInit(), which leaves the index of the hit handle in m_MoveNodeIdx.
    d.view->setSelNodeIdx(d.view->m_MoveNodeIdx);
}

// Presses the handles one after the other, the later ones with Ctrl; the last press stays
// open for a drag.
void pressHandles(EditDrawing &d, VeItemRect *item, const QList<int> &nodes)
{
    for (int i = 0; i < nodes.size(); ++i) {
        if (i > 0) {
            // The earlier press is finished before the next begins. For {0, 4} the order is: press
            // 0, finish, set Ctrl, press 4, and the caller then moves and finishes. Ctrl stays set
            // afterwards, and oppositeCornersMoveItem() relies on that when it presses handle 4
            // again to deselect it.
            item->moveNodesDone();
            d.view->m_Flags |= Ve::FlagCtrl;
        }
        pressHandle(d, item, nodes.at(i));
    }
}

// The offset is in scene units and counts from the press, not from the previous move. A test that
// calls moveNodesDo() several times therefore passes the whole distance each time.
void dragHandle(EditDrawing &d, VeItemRect *item, int node, const QPointF &delta)
{
    pressHandle(d, item, node);
    item->moveNodesDo(delta);
    item->moveNodesDone();
}

// The scene area rendered 1:1 as an exporter does: without a view, in raster mode.
QImage render(EditDrawing &d, const QRectF &area, bool antialiased)
{
    // The edit view is put back after rendering, because later handle presses in the same test
    // work through it.
    d.view->clearView();
    // One pixel for each scene unit, so a scene point becomes a pixel by subtracting the top left
    // corner of the area. Areas should have whole sizes, as toSize() rounds.
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is handed back.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        d.page->scene()->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    }
    d.view->setView();
    return image;
}

// Whether a pixel within one pixel of (x, y) has the colour.
bool colourNear(const QImage &image, int x, int y, QColor colour)
{
    // Looks at nine pixels, since a line at a whole coordinate may be rasterised to either side of
    // it. The match is exact, so a blended pixel does not count. The point must lie at least one
    // pixel inside the image, because pixelColor() gives an invalid colour outside it.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (image.pixelColor(x + dx, y + dy) == colour)
                return true;
        }
    }
    return false;
}

// Reads the red channel alone, which is enough for black lines on white. The margins of 20 at both
// ends keep nearly black and nearly white pixels from counting as antialiased. A red fill has 255
// here and is not grey either.
bool isGrey(QColor c)
{
    return c.red() > 20 && c.red() < 235;
}

} // namespace

// Qt Test runs the private slots as tests and calls cleanup() after each one and after each data
// row. A slot ending in _data fills the table for the slot of the same name; the column names and
// types there must match the QFETCH lines.
class TestShapes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // style rules
    void newRectangleWithoutStyleGetsThinPen();
    void newRectangleTakesCurrentStyle();
    void noLineOnOpenAndClosedOutlines();
    void mixedSelectionChangesOnlyExistingStyle();
    void penWidthPerPaintMode_data();
    void penWidthPerPaintMode();
    void outlineViewOutlinesAndNeverFills();
    void hitShapeIsStrokeOrArea();
    void antialiasingModes_data();
    void antialiasingModes();
    void automaticAntialiasingInPieces();
    void printedWithDeviceWidths();

    // rectangle geometry and creation
    void drawRectangleInEditView();
    void creationDrag_data();
    void creationDrag();
    void minimumSize();
    void typeInfoNames_data();
    void typeInfoNames();
    void placementByImporters();

    // handles
    void handleDrag_data();
    void handleDrag();
    void handleDragFollowsItemAxes();
    void oppositeCornersMoveItem();
    void adjacentCornersMoveEdge();
    void dragWithoutSelectedNode();
    void bandSelectsHandles();
    void laterHandleWinsHit();
    void valueEntryMerges();
    void valueEntryOfHandlesWithoutAxis();
    void geometryPanelSize();

    // rounded rectangles
    void radiusHandleNeedsStyle();
    void radiusDrawnClampedStoredAsGiven();
    void radiusHandleDrag();
    void radiusInGeometryPanel();
    void createCommandRebuildsRoundRect();

    // outlines kept between paints
    void outlinesFollowEveryChange();
    void drawnPiecesFollowItemAndView();
    void drawnPiecesOnEveryEngine_data();
    void drawnPiecesOnEveryEngine();
    void repaintLooksAsFirstPaint_data();
    void repaintLooksAsFirstPaint();
};

void TestShapes::initTestCase()
{
    TestEnvironment::init();
}

// The reset belongs here and not at the end of the tests, because a failed QCOMPARE or QVERIFY
// returns from the test at once. sm_View may point to a view on that test's stack, so it must not
// remain set for the next one.
void TestShapes::cleanup()
{
    VeItem::sm_View = nullptr;
    VeItem::sm_ViewEdit = nullptr;
    VeItem::sm_Outline = false;
    VeItem::sm_PaintMode = VeItem::PaintScreen;
    VeItem::sm_ScaleFactor = 1.0;
}

// ---- style rules ----

void TestShapes::newRectangleWithoutStyleGetsThinPen()
{
    EditDrawing d;
    // Both styles are empty, which is the case that brings in the fallback pen. The brush stays
    // empty: the new rectangle gets a line but no fill.
    d.view->curPen() = VePen();
    d.view->curBrush() = VeBrush();
    auto *item = new VeItemRoundRect(0);
    item->newInit(QPointF(10, 10));
    QVERIFY(item->hasPen());
    QVERIFY(!item->hasBrush());
    QCOMPARE(item->pen(), VePen(VePen::SolidLine, 1.0, QColor(Qt::black), QColor(2, 0, 0), VePen::RoundCap,
                                VePen::RoundJoin, VePen::AntialiasingAlways));
}

void TestShapes::newRectangleTakesCurrentStyle()
{
    EditDrawing d;
    d.view->curPen() = solidPen(6.0);
    d.view->curBrush() = VeBrush(QColor(Qt::red));
    auto *item = new VeItemRoundRect(0);
    item->newInit(QPointF(10, 10));
    QCOMPARE(item->pen().width(), 6.0);
    QCOMPARE(item->brush().color(), QColor(Qt::red));

    // An item that fills its own area would take neither; a closed one keeps a brush only.
    d.view->curPen() = VePen();
    // The fallback pen needs pen and brush both to be missing. Here the red brush from above is
    // still current, so the item stays without a line.
    auto *filledOnly = new VeItemRoundRect(0);
    filledOnly->newInit(QPointF(50, 50));
    QVERIFY(!filledOnly->hasPen());
    QVERIFY(filledOnly->hasBrush());
}

void TestShapes::noLineOnOpenAndClosedOutlines()
{
    Drawing d;
    VePen none;
    VeItemRoundRect *closed = addRect(d);
    // A default VePen means no line. The closed rectangle accepts it.
    closed->setPen(none);
    QVERIFY(!closed->hasPen());

    QPainterPath line(QPointF(0, 0));
    line.lineTo(10, 10);
    PathShape *open = d.place(new PathShape(line, false), QPointF(0, 0));
    // The same pen on an open outline is refused, and a solid line remains. As such a shape cannot
    // have a brush, it would otherwise have nothing left to show.
    open->setPen(none);
    QVERIFY(open->hasPen());
    QCOMPARE(open->pen().style(), VePen::SolidLine);
    // A brush never sticks to an open outline.
    open->setBrush(VeBrush(QColor(Qt::red)));
    QVERIFY(!open->hasBrush());
    QVERIFY(!open->canHaveBrush());
}

void TestShapes::mixedSelectionChangesOnlyExistingStyle()
{
    Drawing d;
    VeItemRoundRect *lined = addRect(d);
    VeItemRoundRect *bare = addRect(d);
    bare->setPen(VePen());
    // An undefined style and width mean that these parts are left as they are, as a panel sends
    // when the selected items differ. The lined rectangle turns blue and keeps its width of 1.0;
    // the bare one gets no line from a mere change of colour.
    VePen colourOnly;
    colourOnly.setStyle(VePen::StyleUndef);
    colourOnly.setWidth(Ve::LINE_WIDTH_UNDEF);
    colourOnly.setColor(Qt::blue);
    lined->setPen(colourOnly);
    bare->setPen(colourOnly);
    QCOMPARE(lined->pen().color(), QColor(Qt::blue));
    QCOMPARE(lined->pen().width(), 1.0);
    QVERIFY(!bare->hasPen());

    VeBrush fillOnly;
    fillOnly.setStyle(VeBrush::StyleUndef);
    // The same rule for fills: an undefined brush style changes a brush that exists but does not
    // create one.
    bare->setBrush(fillOnly);
    QVERIFY(!bare->hasBrush());
    // Off the page the same change gives a complete style.
    auto loose = std::make_unique<VeItemRoundRect>(0);
    loose->setPen(colourOnly);
    QCOMPARE(loose->pen().style(), VePen::SolidLine);
    QCOMPARE(loose->pen().color(), QColor(Qt::blue));
}

void TestShapes::penWidthPerPaintMode_data()
{
    QTest::addColumn<int>("target"); // 0 view, 1 raster image, 2 printer
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("painted");
    // Whether square caps and miter joins replace the round ones the pen asks for. In these rows
    // it happens on screen and raster targets for strokes up to one pixel wide, and not in print.
    QTest::addColumn<bool>("squared");

    QTest::newRow("view 0.25 mm at 100 %") << 0 << 1.0 << 1.0 << 1.0 << true;
    // The row names give the unit: a width of 1.0 is 0.25 mm, so four units make a millimetre. 0.7
    // mm is 2.8 units, and on screen it is drawn as 0.8 mm, which is 3.2.
    QTest::newRow("view 0.7 mm shown as 0.8 mm") << 0 << 1.0 << 2.8 << 3.2 << false;
    // 1.0 times the scale of 0.1 would be 0.1 pixel; screen and raster targets raise it to 0.4 so
    // that the line stays visible.
    QTest::newRow("view thin line") << 0 << 0.1 << 1.0 << 0.4 << true;
    // The step to 0.8 mm comes before the scale: 3.2 times 2 is 6.4, where 2.8 would have given
    // 5.6.
    QTest::newRow("raster 0.7 mm shown as 0.8 mm") << 1 << 2.0 << 2.8 << 6.4 << false;
    QTest::newRow("raster thin line") << 1 << 0.1 << 1.0 << 0.4 << true;
    QTest::newRow("print 0.7 mm as it is") << 2 << 1.0 << 2.8 << 2.8 << false;
    // Print does not round to 0.8 mm. 2.8 times 4 is 11.2, and the expected width is half a device
    // pixel below that. At scale 1 the row above has no such reduction.
    QTest::newRow("print on a fine device") << 2 << 4.0 << 2.8 << 10.7 << false;
    // Print has no lower limit: 1.0 times 0.1 stays 0.1.
    QTest::newRow("print tiny") << 2 << 0.1 << 1.0 << 0.1 << false;
}

void TestShapes::penWidthPerPaintMode()
{
    QFETCH(int, target);
    QFETCH(double, scale);
    QFETCH(double, width);
    QFETCH(double, painted);
    QFETCH(bool, squared);

    VeView view(nullptr);
    view.m_Scale = scale;
    // With a current view the scale comes from the view, otherwise from sm_ScaleFactor. Each row
    // sets one of the two, and the other is left as cleanup() put it.
    if (target == 0)
        VeItem::sm_View = &view;
    else
        VeItem::sm_ScaleFactor = scale;
    VeItem::sm_PaintMode = target == 2 ? VeItem::PaintPrint : VeItem::PaintScreen;

    Drawing d;
    VeItemRoundRect *item = addRect(d);
    item->setPen(solidPen(width));
    // The item hands out a pointer that the caller does not delete. In outline view it is the
    // common VePen::outlinePen().
    QPen *pen = item->foregroundPen();
    QVERIFY(pen);
    // Compared with a tolerance, as products such as 2.8 times a scale are not exact in binary.
    QVERIFY(qAbs(pen->widthF() - painted) < 1e-9);
    // A cosmetic pen keeps its width in device pixels whatever the painter's transform. The width
    // is already scaled on screen, so a second scaling by the painter would make it too wide.
    QCOMPARE(pen->isCosmetic(), target != 2);
    QCOMPARE(pen->capStyle(), squared ? Qt::SquareCap : Qt::RoundCap);
    QCOMPARE(pen->joinStyle(), squared ? Qt::MiterJoin : Qt::RoundJoin);
}

void TestShapes::outlineViewOutlinesAndNeverFills()
{
    Drawing d;
    VeItemRoundRect *item = addRect(d);
    // A filled shape without a line is the telling case: in the normal view it has a brush and no
    // pen, in the outline view a pen and no brush. Without the outline pen it would vanish there.
    item->setPen(VePen());
    item->setBrush(VeBrush(QColor(Qt::red)));
    VeView view(nullptr);
    VeItem::sm_View = &view;
    QVERIFY(item->foregroundBrush(nullptr));
    QVERIFY(!item->foregroundPen());

    VeItem::sm_Outline = true;
    QCOMPARE(item->foregroundPen(), VePen::outlinePen());
    QVERIFY(!item->foregroundBrush(nullptr));
    QVERIFY(!item->isFilled(true));
}

void TestShapes::hitShapeIsStrokeOrArea()
{
    Drawing d;
    VeItemRoundRect *item = addRect(d, QSizeF(40, 20), QPointF(0, 0));
    // With no current view there is no scale to measure a catch width by, and the hit shape is
    // empty.
    QVERIFY(item->shape().isEmpty());

    // Half a scene unit per view pixel: the stroke is at least two units wide.
    VeView view(nullptr);
    view.m_Scale = 0.5;
    VeItem::sm_View = &view;
    // The catch stroke is centred on the outline, so two units reach one unit to each side. The
    // right edge is at 40: 40.9 is caught and 41.5 is not. The centre (20, 10) is ten units from
    // the nearest edge and is missed until the shape has a fill.
    QCOMPARE(item->catchWidth(), 2.0);
    QVERIFY(item->shape().contains(QPointF(40.9, 10)));
    QVERIFY(!item->shape().contains(QPointF(41.5, 10)));
    QVERIFY(!item->shape().contains(QPointF(20, 10)));

    item->setBrush(VeBrush(QColor(Qt::red)));
    QVERIFY(item->shape().contains(QPointF(20, 10)));
    // The outline view takes no fills: the stroke again.
    VeItem::sm_Outline = true;
    QVERIFY(!item->shape().contains(QPointF(20, 10)));
}

void TestShapes::antialiasingModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("width");
    // The straight top edge and the rounded corner are judged apart, because the automatic mode
    // treats them differently within one outline.
    QTest::addColumn<bool>("smoothEdge");
    QTest::addColumn<bool>("smoothCorner");

    // Lines at whole coordinates spread over two pixel rows when antialiased.
    QTest::newRow("automatic: crisp edges, smooth corners") << int(VePen::AntialiasingAuto) << 1.0 << false << true;
    QTest::newRow("always") << int(VePen::AntialiasingAlways) << 1.0 << true << true;
    QTest::newRow("never") << int(VePen::AntialiasingNever) << 1.0 << false << false;
    QTest::newRow("never, but thinner than a pixel") << int(VePen::AntialiasingNever) << 0.5 << true << true;
}

void TestShapes::antialiasingModes()
{
    QFETCH(int, mode);
    QFETCH(double, width);
    QFETCH(bool, smoothEdge);
    QFETCH(bool, smoothCorner);

    EditDrawing d;
    VeItemRoundRect *item = addRect(d, QSizeF(60, 40), QPointF(10, 10));
    // The corner's arc fills the square from 10 to 22 in both directions, which the second scan
    // covers. The straight top edge runs from x 22 to 58, so column 40 is well away from both
    // arcs; rows 7 to 13 lie around its height of 10.
    item->setRadius(12);
    item->setPen(solidPen(width, VePen::PenAntialiasing(mode)));
    const QImage image = render(d, QRectF(0, 0, 80, 60), true);
    bool greyEdge = false;
    for (int y = 7; y <= 13; ++y)
        greyEdge = greyEdge || isGrey(image.pixelColor(40, y));
    bool greyCorner = false;
    for (int y = 10; y < 22; ++y) {
        for (int x = 10; x < 22; ++x)
            greyCorner = greyCorner || isGrey(image.pixelColor(x, y));
    }
    // No grey pixel could also mean that nothing was drawn, so a crisp edge must show real black.
    if (!smoothEdge)
        QVERIFY(colourNear(image, 40, 10, Qt::black));
    QCOMPARE(greyEdge, smoothEdge);
    QCOMPARE(greyCorner, smoothCorner);
}

void TestShapes::automaticAntialiasingInPieces()
{
    // A triangle on a horizontal base: the base crisp, the slanted sides smooth.
    EditDrawing d;
    QPainterPath triangle(QPointF(10, 40));
    triangle.lineTo(50, 40);
    triangle.lineTo(30, 10);
    triangle.closeSubpath();
    // Placed at the origin, so path coordinates are also pixel coordinates in the image.
    PathShape *item = d.place(new PathShape(triangle, true), QPointF(0, 0));
    item->setPen(solidPen(1.0, VePen::AntialiasingAuto));
    const QImage image = render(d, QRectF(0, 0, 60, 50), true);
    QVERIFY(colourNear(image, 30, 40, Qt::black));
    for (int y = 37; y <= 43; ++y)
        QVERIFY(!isGrey(image.pixelColor(30, y)));
    // The left side runs from (30, 10) to (10, 40) and crosses row 25 at x 20, in the middle of
    // the scanned columns.
    bool greySide = false;
    for (int x = 15; x <= 25; ++x)
        greySide = greySide || isGrey(image.pixelColor(x, 25));
    QVERIFY(greySide);
}

void TestShapes::printedWithDeviceWidths()
{
    EditDrawing d;
    VeItemRoundRect *item = addRect(d, QSizeF(60, 40), QPointF(10, 10));
    // Flat caps keep the dashes from growing into the gaps, and the second colour, blue, makes the
    // gaps countable.
    item->setPen(VePen(VePen::DashLine, 1.0, QColor(Qt::black), QColor(Qt::blue), VePen::FlatCap,
                       VePen::MiterJoin, VePen::AntialiasingAlways));
    item->setBrush(VeBrush(QColor(Qt::red)));
    VeItem::sm_PaintMode = VeItem::PaintPrint;
    // Must equal the ratio of the image to the scene area, 160 to 80. The view is cleared below,
    // so this factor alone tells the items the size of a device pixel.
    VeItem::sm_ScaleFactor = 2;
    d.view->clearView();
    QImage image(160, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        d.page->scene()->render(&painter, QRectF(0, 0, 160, 120), QRectF(0, 0, 80, 60));
    }
    d.view->setView();
    // Scene coordinates double on this image: the rectangle covers x 20 to 140 and y 20 to 100,
    // and (80, 60) is its centre.
    QCOMPARE(image.pixelColor(80, 60), QColor(Qt::red));
    // The dashed top edge, two device pixels wide, shows its gaps in the background colour.
    int black = 0;
    int blue = 0;
    for (int x = 30; x < 130; ++x) {
        const QColor c = image.pixelColor(x, 20);
        black += c == QColor(Qt::black);
        blue += c == QColor(Qt::blue);
    }
    // Of the 100 pixels scanned, more than 20 must be of each colour. This shows dashes and gaps
    // without fixing their length.
    QVERIFY(black > 20);
    QVERIFY(blue > 20);
    // Rows 16 and 24 lie four pixels above and below the edge. A line painted wider than its two
    // device pixels by a few more would reach them.
    QCOMPARE(image.pixelColor(80, 16), QColor(Qt::white));
    QCOMPARE(image.pixelColor(80, 24), QColor(Qt::red));
}

// ---- rectangle geometry and creation ----

void TestShapes::drawRectangleInEditView()
{
    EditDrawing d;
    d.view->curPen() = solidPen(1.0);
    d.view->curBrush() = VeBrush(QColor(Qt::red));
    d.view->m_ToolState = Ve::ToolRect;
    // Without Shift the rectangle tool would make this a 20 by 20 square; see creationDrag_data().
    d.view->m_Flags |= Ve::FlagShift;
    auto *item = new VeItemRoundRect(0);
    item->newInit(QPointF(100, 100));
    // A new rectangle is pulled by handle 4, its bottom right corner, while handle 0 opposite
    // stays as the reference.
    QCOMPARE(d.view->m_MoveNodeIdx, 4);
    // The positions are absolute scene points, so only the last one counts: from (100, 100) to
    // (160, 120) gives 60 by 20.
    for (const QPointF &p : {QPointF(120, 105), QPointF(140, 115), QPointF(160, 120)})
        item->newMoveNode(p);
    QCOMPARE(d.view->m_NodeItem, item);
    QCOMPARE(d.view->m_SelNodeIdx, 4);
    QCOMPARE(d.view->m_RefNodeItem, item);
    QCOMPARE(d.view->m_RefNodeIdx, 0);
    QVERIFY(item->newDone());
    QCOMPARE(d.steps(), 1);
    QCOMPARE(d.document->undoText(), QStringLiteral("Rechteck erzeugen"));
    QCOMPARE(geometry(item), QRectF(100, 100, 60, 20));
    // Undo removes the item and redo builds another object, so from there on the item is looked up
    // by its number and the old pointer is not used.
    const int id = item->id();

    // The rendered area starts at (90, 90), so the rectangle lies at x 10 to 70 and y 10 to 30 in
    // the image. The probes are its centre, two edges and two points outside, the latter white
    // whether or not it is drawn.
    auto checkImage = [&](bool drawn) {
        const QImage image = render(d, QRectF(90, 90, 80, 40), false);
        QCOMPARE(image.pixelColor(40, 20) == QColor(Qt::red), drawn);           // inside
        QCOMPARE(colourNear(image, 40, 10, Qt::black), drawn);                 // top edge
        QCOMPARE(colourNear(image, 70, 20, Qt::black), drawn);                 // right edge
        QCOMPARE(image.pixelColor(40, 4), QColor(Qt::white));                  // above
        QCOMPARE(image.pixelColor(75, 20), QColor(Qt::white));                 // right of it
    };
    checkImage(true);

    QVERIFY(d.document->undoCommand());
    QVERIFY(!VeItem::sm_Items.contains(id));
    checkImage(false);
    QVERIFY(d.document->redoCommand());
    auto *rebuilt = dynamic_cast<VeItemRoundRect *>(VeItem::sm_Items.value(id));
    QVERIFY(rebuilt);
    QCOMPARE(geometry(rebuilt), QRectF(100, 100, 60, 20));
    QCOMPARE(rebuilt->pen(), solidPen(1.0));
    checkImage(true);
}

void TestShapes::creationDrag_data()
{
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QSizeF>("size"); // empty: no item stays

    // The pull is 60 by 20 and the shorter side decides the square: 20 by 20.
    QTest::newRow("square without Shift") << QPointF(160, 120) << false << QSizeF(20, 20);
    QTest::newRow("free with Shift") << QPointF(160, 120) << true << QSizeF(60, 20);
    // The new rectangle does not turn over. A release at x 60 would mean a width of -40, which is
    // below the minimum of one unit, so no item stays.
    QTest::newRow("to the left") << QPointF(60, 130) << true << QSizeF();
    QTest::newRow("upward") << QPointF(130, 80) << true << QSizeF();
    QTest::newRow("under one unit wide") << QPointF(100.5, 150) << true << QSizeF();
    QTest::newRow("under one unit high") << QPointF(150, 100.9) << true << QSizeF();
    // The limit itself is allowed: one unit is kept, 0.9 in the row above is not.
    QTest::newRow("exactly one unit") << QPointF(101, 101) << false << QSizeF(1, 1);
}

void TestShapes::creationDrag()
{
    QFETCH(QPointF, release);
    QFETCH(bool, shift);
    QFETCH(QSizeF, size);

    EditDrawing d;
    d.view->m_ToolState = Ve::ToolRect;
    if (shift)
        d.view->m_Flags |= Ve::FlagShift;
    auto *item = new VeItemRoundRect(0);
    // Read before the drag ends, because an item that is too small is gone after newDone() and may
    // not be asked any more.
    const int id = item->id();
    item->newInit(QPointF(100, 100));
    item->newMoveNode(release);
    const bool kept = item->newDone();
    // A default QSizeF is -1 by -1 and counts as empty, which is how the table says that nothing
    // is created.
    QCOMPARE(kept, !size.isEmpty());
    QCOMPARE(VeItem::sm_Items.contains(id), kept);
    QCOMPARE(d.steps(), kept ? 1 : 0);
    if (!kept)
        return;
    QCOMPARE(QSizeF(item->width(), item->height()), size);
    QCOMPARE(d.document->undoText(), size.width() == size.height() ? QStringLiteral("Quadrat erzeugen")
                                                                     : QStringLiteral("Rechteck erzeugen"));
}

void TestShapes::minimumSize()
{
    // The constructor cuts the size to whole units and lifts it to at least one: 10.7 becomes 10
    // and 0.2 becomes 1.
    VeItemRoundRect imported(QSizeF(10.7, 0.2), 0);
    QCOMPARE(imported.width(), 10.0);
    QCOMPARE(imported.height(), 1.0);
    QVERIFY(imported.isValid());

    // setSize() takes the size as given, even below the minimum. The item is then invalid, and
    // transformRect() still gives one unit by one, so nothing computed from it has to deal with a
    // smaller rectangle.
    imported.setSize(QSizeF(0.5, 0.5));
    QCOMPARE(imported.width(), 0.5);
    QCOMPARE(imported.transformRect(), QRectF(0, 0, 1, 1));
    QVERIFY(!imported.isValid());

    VeItemRoundRect fresh(0);
    // An item made without a size carries -1 until it is drawn, which isValid() rejects.
    QCOMPARE(fresh.width(), -1.0);
    QVERIFY(!fresh.isValid());
}

void TestShapes::typeInfoNames_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QString>("name");
    QTest::newRow("50 x 50") << QSizeF(50, 50) << QStringLiteral("Quadrat");
    QTest::newRow("50 x 51") << QSizeF(50, 51) << QStringLiteral("Rechteck");
    // Square is judged with a tolerance, so rounding left by a drag or a transform does not turn a
    // square into a rectangle.
    QTest::newRow("tiny difference") << QSizeF(50, 50 + 1e-12) << QStringLiteral("Quadrat");
}

void TestShapes::typeInfoNames()
{
    QFETCH(QSizeF, size);
    QFETCH(QString, name);
    VeItemRoundRect item(0);
    // Set afterwards and not in the constructor, which would cut 50 + 1e-12 down to 50 and make
    // the third row meaningless.
    item.setSize(size);
    QCOMPARE(item.typeInfo(), name);
    QCOMPARE(item.typeName(), QStringLiteral("rectangle"));
    QCOMPARE(item.type(), 65539);
}

void TestShapes::placementByImporters()
{
    VeItemRoundRect item(QSizeF(40, 20), 0);
    item.setPos(100, 100);
    item.setAngle(0.05, Qt::AlignHCenter | Qt::AlignVCenter);
    // An angle as small as 0.05 is treated as none and leaves no transform behind.
    QVERIFY(item.transform().isIdentity());
    item.setAngle(90, Qt::AlignHCenter | Qt::AlignVCenter);
    // The turn is about the centre (20, 10), which stays. The middle of the right edge is 20 units
    // right of it and, with y pointing down, ends 20 units below it at (20, 30).
    QCOMPARE(item.transform().map(QPointF(20, 10)), QPointF(20, 10));
    QCOMPARE(item.transform().map(QPointF(40, 10)), QPointF(20, 30));

    VeItemRoundRect aligned(QSizeF(40, 20), 0);
    aligned.setPos(100, 100);
    aligned.scale(2, 1);
    aligned.setAlignment(Qt::AlignRight | Qt::AlignBottom);
    // The alignment moves the item so that the chosen point lands on the old position, using the
    // scaled size of 80 by 20: 100 - 80 is 20 and 100 - 20 is 80.
    QCOMPARE(aligned.pos(), QPointF(20, 80));
    // setAlignment() moves from wherever the item is, so the position is set again first. Half of
    // 80 by 20 then gives (60, 90).
    aligned.setPos(100, 100);
    aligned.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(aligned.pos(), QPointF(60, 90));
}

// ---- handles ----

void TestShapes::handleDrag_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("constraint");
    QTest::addColumn<QPointF>("delta");
    QTest::addColumn<QRectF>("result"); // position and size

    // Handles run clockwise from the top left corner: even numbers are corners, odd ones edges, so
    // 1 is the top and 3 the right. Every row starts from the 40 by 20 rectangle at (100, 100),
    // and the corner or edge opposite the handle must not move.
    QTest::newRow("4 free") << 4 << int(Free) << QPointF(10, 10) << QRectF(100, 100, 50, 30);
    // The free size would be 50 by 30. At the ratio of 2 to 1 the width of 50 gives 25, which
    // fits; the height of 30 would need 60, so the smaller result is taken.
    QTest::newRow("4 aspect") << 4 << int(Aspect) << QPointF(10, 10) << QRectF(100, 100, 50, 25);
    QTest::newRow("4 square") << 4 << int(Square) << QPointF(10, 10) << QRectF(100, 100, 30, 30);
    QTest::newRow("4 one-unit stop") << 4 << int(Free) << QPointF(-100, -100) << QRectF(100, 100, 1, 1);
    QTest::newRow("0 free") << 0 << int(Free) << QPointF(-10, -10) << QRectF(90, 90, 50, 30);
    QTest::newRow("0 aspect") << 0 << int(Aspect) << QPointF(-10, -10) << QRectF(90, 95, 50, 25);
    // The shorter side of 50 by 30 gives 30 by 30. The bottom right corner stays at (140, 120),
    // which puts the position at (110, 90), to the right of where it began.
    QTest::newRow("0 square") << 0 << int(Square) << QPointF(-10, -10) << QRectF(110, 90, 30, 30);
    // The left edge cannot pass the right one at 140: it stops one unit short, at 139.
    QTest::newRow("0 stops at the right edge") << 0 << int(Free) << QPointF(100, 0) << QRectF(139, 100, 1, 20);
    QTest::newRow("0 stops in both") << 0 << int(Free) << QPointF(100, 100) << QRectF(139, 119, 1, 1);
    QTest::newRow("2 free") << 2 << int(Free) << QPointF(10, -10) << QRectF(100, 90, 50, 30);
    QTest::newRow("2 aspect") << 2 << int(Aspect) << QPointF(10, -10) << QRectF(100, 95, 50, 25);
    QTest::newRow("2 square") << 2 << int(Square) << QPointF(10, -10) << QRectF(100, 90, 30, 30);
    QTest::newRow("6 free") << 6 << int(Free) << QPointF(-10, 10) << QRectF(90, 100, 50, 30);
    QTest::newRow("6 aspect") << 6 << int(Aspect) << QPointF(-10, 10) << QRectF(90, 100, 50, 25);
    QTest::newRow("6 square") << 6 << int(Square) << QPointF(-10, 10) << QRectF(110, 100, 30, 30);
    // An edge handle uses the part of the offset along its own axis, here 5 of (3, 5), and neither
    // ratio nor square applies to it.
    QTest::newRow("1 ignores the ratio") << 1 << int(Aspect) << QPointF(3, 5) << QRectF(100, 105, 40, 15);
    QTest::newRow("3 ignores squares") << 3 << int(Square) << QPointF(5, 3) << QRectF(100, 100, 45, 20);
    QTest::newRow("5 one-unit stop") << 5 << int(Free) << QPointF(0, -30) << QRectF(100, 100, 40, 1);
    QTest::newRow("7 one-unit stop") << 7 << int(Free) << QPointF(45, 0) << QRectF(139, 100, 1, 20);
}

void TestShapes::handleDrag()
{
    QFETCH(int, node);
    QFETCH(int, constraint);
    QFETCH(QPointF, delta);
    QFETCH(QRectF, result);

    EditDrawing d;
    // A grid of whole units: the free drag (Shift) snaps, and must not move these points.
    d.page->m_Props.grid.gridInterval = QSizeF(1, 1);
    VeItemRoundRect *item = addRect(d);
    setConstraint(d.view.get(), Constraint(constraint));
    dragHandle(d, item, node, delta);
    QCOMPARE(geometry(item), result);
    QCOMPARE(d.steps(), 1);
    QCOMPARE(d.document->undoText(), QStringLiteral("Knoten verschieben"));
    // Undoing a change of geometry works on the same object, unlike undoing its creation, so the
    // pointer stays usable here.
    QVERIFY(d.document->undoCommand());
    QCOMPARE(geometry(item), QRectF(100, 100, 40, 20));
    QVERIFY(d.document->redoCommand());
    QCOMPARE(geometry(item), result);
}

void TestShapes::handleDragFollowsItemAxes()
{
    EditDrawing d;
    VeItemRoundRect *item = addRect(d);
    item->setTransform(QTransform().rotate(90));
    setConstraint(d.view.get(), Free);
    // The item's x axis points down the scene.
    dragHandle(d, item, 4, QPointF(0, 10));
    // Turned back into the item's axes, the scene offset (0, 10) becomes (10, 0), so the width
    // grows. Position is unchanged because the corner opposite handle 4 is the item's origin.
    QCOMPARE(QSizeF(item->width(), item->height()), QSizeF(50, 20));
    QCOMPARE(item->pos(), QPointF(100, 100));
}

void TestShapes::oppositeCornersMoveItem()
{
    EditDrawing d;
    VeItemRoundRect *item = addRect(d);
    setConstraint(d.view.get(), Aspect);
    pressHandles(d, item, {0, 4});
    QVERIFY(item->isNodeSelected(0));
    QVERIFY(item->isNodeSelected(4));
    QVERIFY(item->moveNodesDo(QPointF(7, 3)));
    QVERIFY(item->moveNodesDo(QPointF(15, -4)));
    item->moveNodesDone();
    // The second offset replaces the first: (100 + 15, 100 - 4), not the sum of both. With
    // opposite corners selected the size cannot change, so the aspect constraint has no effect.
    QCOMPARE(geometry(item), QRectF(115, 96, 40, 20));
    QCOMPARE(d.steps(), 1);
    // Although the rectangle merely moved, the step is one of nodes, since it came from a handle
    // drag.
    QVERIFY(dynamic_cast<const RectNodeCommand *>(d.document->createUndoStack()->createUndoStack()->command(0)));
    QVERIFY(d.document->undoCommand());
    QCOMPARE(geometry(item), QRectF(100, 100, 40, 20));

    // With Ctrl a pressed selected handle is dropped again.
    pressHandle(d, item, 4);
    item->moveNodesDone();
    QVERIFY(!item->isNodeSelected(4));
}

void TestShapes::adjacentCornersMoveEdge()
{
    EditDrawing d;
    VeItemRoundRect *item = addRect(d);
    setConstraint(d.view.get(), Square);
    pressHandles(d, item, {0, 2});
    QVERIFY(item->moveNodesDo(QPointF(10, 5)));
    item->moveNodesDone();
    // Corners 0 and 2 share the top edge, so the pair acts like handle 1: the 10 sideways is
    // dropped, the top goes down by 5 and the height shrinks to 15. The square constraint does not
    // apply.
    QCOMPARE(geometry(item), QRectF(100, 105, 40, 15));
}

void TestShapes::dragWithoutSelectedNode()
{
    EditDrawing d;
    VeItemRoundRect *item = addRect(d);
    d.view->m_NodeItem = nullptr;
    // The point lies away from all handles. The press must then leave no node item, the move must
    // report false, and finishing must not record an empty undo step.
    item->moveNodesInit(QPoint(-50, -50));
    QVERIFY(!d.view->m_NodeItem);
    QVERIFY(!item->moveNodesDo(QPointF(10, 10)));
    item->moveNodesDone();
    QCOMPARE(geometry(item), QRectF(100, 100, 40, 20));
    QCOMPARE(d.steps(), 0);
}

void TestShapes::bandSelectsHandles()
{
    EditDrawing d;
    VeItemRoundRect *item = addRect(d, QSizeF(100, 60));
    const QPolygon points = item->getNodePoints();
    // A band over handles 1 and 2 only.
    const QRect band = QRect(points.at(1), points.at(2)).normalized().adjusted(-1, -1, 1, 1);
    auto selected = [&]() {
        QList<int> nodes;
        for (int i = 0; i < item->nodeCount(); ++i) {
            if (item->isNodeSelected(i))
                nodes << i;
        }
        return nodes;
    };
    // Handle 6 is selected first so that the next band shows the difference: without Ctrl it
    // replaces the selection, with Ctrl it adds to it.
    item->selNodes(QRect(points.at(6) - QPoint(1, 1), points.at(6) + QPoint(1, 1)));
    QCOMPARE(selected(), QList<int>({6}));
    item->selNodes(band);
    // The pen gives this rectangle a ninth handle for the radius, which at radius 0 sits next to
    // handle 2. The band does not select it.
    QCOMPARE(selected(), QList<int>({1, 2}));

    item->selNodes(QRect(points.at(6) - QPoint(1, 1), points.at(6) + QPoint(1, 1)));
    d.view->m_Flags |= Ve::FlagCtrl;
    item->selNodes(band);
    QCOMPARE(selected(), QList<int>({1, 2, 6}));

    // The band's mark goes with the next drag.
    QVERIFY(item->testNodeFlags(1, VeItemRect::NodeBanded));
    // A press that misses the handles: it takes away the mark of the band but leaves the handles
    // selected, as the flag below shows.
    item->moveNodesInit(QPoint(-50, -50));
    QVERIFY(!item->testNodeFlags(1, VeItemRect::NodeBanded));
    QVERIFY(d.view->testFlag(Ve::FlagNodesSelected));
    item->moveNodesDone();

    // Clearing keeps the pressed node of the node item, unless all go.
    d.view->m_NodeItem = item;
    d.view->m_HitNodeIdx = 2;
    item->clearNodeSel(false);
    QCOMPARE(selected(), QList<int>({2}));
    item->clearNodeSel(true);
    QCOMPARE(selected(), QList<int>());
}

void TestShapes::laterHandleWinsHit()
{
    EditDrawing d;
    VeItemRoundRect *item = addRect(d, QSizeF(100, 60));
    const QPolygon points = item->getNodePoints();
    QCOMPARE(points.size(), 9);
    // Radius 0: the radius handle sits on the top-right corner, next to handle 2.
    const QPoint between = (points.at(2) + points.at(8)) / 2;
    // Makes sure that the point really lies within reach of handle 2 as well; otherwise a hit on
    // handle 8 would prove nothing about their order.
    QVERIFY(item->getNodePoly(QPolygonF(points), 2, true, 0).containsPoint(between, Qt::WindingFill));
    // Hitting another handle raises this number by one, which keeps the coming drag apart from the
    // undo step before it.
    const int sequence = VeCommand::sm_CmdId;
    QVERIFY(item->hitNode(between));
    QCOMPARE(d.view->m_HitNodeIdx, 8);
    QCOMPARE(d.view->m_MoveNodeIdx, 8);
    QCOMPARE(VeCommand::sm_CmdId, sequence + 1);
    // Hitting the same handle again stays in the same undo step.
    QVERIFY(item->hitNode(between));
    QCOMPARE(VeCommand::sm_CmdId, sequence + 1);
    QVERIFY(!item->hitNode(points.at(4) + QPoint(20, 20)));
    // A miss returns false and leaves the handle hit before in place.
    QCOMPARE(d.view->m_HitNodeIdx, 8);
}

void TestShapes::valueEntryMerges()
{
    EditDrawing d;
    VeItemRoundRect *item = addRect(d);
    // A press and release without a move records nothing, but it leaves handle 2 selected, and the
    // entries below act on the selected handle.
    pressHandle(d, item, 2);
    item->moveNodesDone();
    QCOMPARE(d.steps(), 0);
    // The view's node fields: a snapshot, the value, the end of the snapshot.
    for (double x : {150.0, 160.0}) {
        item->moveNodesInit(QPoint(0, 0));
        item->setNodesXPos(x);
        item->moveNodesDone();
    }
    QCOMPARE(geometry(item), QRectF(100, 100, 60, 20));
    // Both entries, 150 and 160, end up in one step, as no other handle was pressed between them.
    // One undo goes back to the width of 40.
    QCOMPARE(d.steps(), 1);
    QVERIFY(d.document->undoCommand());
    QCOMPARE(geometry(item), QRectF(100, 100, 40, 20));

    item->moveNodesInit(QPoint(0, 0));
    item->setNodesYPos(90);
    item->moveNodesDone();
    // Handle 2 also carries the top edge. The bottom stays at 120, so a top of 90 gives a height
    // of 30.
    QCOMPARE(geometry(item), QRectF(100, 90, 40, 30));
}

void TestShapes::valueEntryOfHandlesWithoutAxis()
{
    EditDrawing d;
    VeItemRoundRect *item = addRect(d);
    // The snapshot is needed so that commandId can be read: it stays at CmdNone, which shows that
    // a value for an axis the handle does not have neither moves anything nor asks for an undo
    // step.
    item->createSave();
    item->setNodeXPos(1, 300);
    item->setNodeYPos(3, 300);
    QCOMPARE(geometry(item), QRectF(100, 100, 40, 20));
    QCOMPARE(item->itemSave()->commandId, VeCommand::CmdNone);
    item->deleteSave();
    // An index past the last handle falls back to 0. The radius handle is measured from corner 2,
    // where it starts, and an edge from the one opposite.
    QCOMPARE(item->refNodeIndex(9), 0);
    QCOMPARE(item->refNodeIndex(8), 2);
    QCOMPARE(item->refNodeIndex(5), 1);
    PlainRect plain(QSizeF(10, 10));
    plain.setPos(50, 50);
    // The plain base has handles 0 to 7. Asking for 8 gives the origin of the item and not an
    // error.
    QCOMPARE(plain.nodePos(8), QPointF(0, 0));
    QCOMPARE(plain.nodeCount(), 8);
    QVERIFY(!plain.makeSquare());
    QVERIFY(!plain.keepAspectRatio());
}

void TestShapes::geometryPanelSize()
{
    EditDrawing d;
    VeItemRoundRect *item = addRect(d);
    item->setTransform(QTransform::fromScale(2, 1));
    // The panel shows sizes as they appear in the scene: 40 units at a scale of 2 are 80.
    QCOMPARE(item->rectWidth(), 80.0);
    QCOMPARE(item->rectHeight(), 20.0);
    // Without a snapshot nothing changes.
    item->setRectWidth(100);
    QCOMPARE(item->width(), 40.0);
    // Each field is one entry with its own snapshot, as the geometry fields make them.
    auto entry = [&](const std::function<void()> &change) {
        // The order matters: the snapshot first, then the change, then nodeCommand(), which needs
        // the snapshot, and last transformDone(), which ends it.
        item->transformInit();
        change();
        item->nodeCommand();
        item->transformDone(true);
    };
    entry([&] { item->setRectWidth(100); });
    entry([&] { item->setRectHeight(30); });
    // The entries are turned back into item units: 100 divided by 2 is 50, while the height has a
    // scale of 1 and stays 30. Both end up in one undo step.
    QCOMPARE(QSizeF(item->width(), item->height()), QSizeF(50, 30));
    QCOMPARE(item->pos(), QPointF(100, 100));
    QCOMPARE(d.steps(), 1);
    QVERIFY(d.document->undoCommand());
    QCOMPARE(QSizeF(item->width(), item->height()), QSizeF(40, 20));
}

// ---- rounded rectangles ----

void TestShapes::radiusHandleNeedsStyle()
{
    Drawing d;
    VeItemRoundRect *item = d.place(new VeItemRoundRect(QSizeF(100, 40), 10), QPointF(0, 0));
    // With neither pen nor brush no rounding can be seen, and the radius handle is not offered.
    // Setting the pen adds it at index 8, at x 100 - 10.
    QCOMPARE(item->nodeCount(), 8);
    QCOMPARE(item->getNodes().size(), 8);
    item->setPen(solidPen(1.0));
    QCOMPARE(item->nodeCount(), 9);
    QCOMPARE(item->getNodes().size(), 9);
    QCOMPARE(item->getNodes().at(8), QPointF(90, 0));

    // A rectangle handle within three pixels of the radius handle is not drawn.
    QPolygon points(9);
    points[8] = QPoint(50, 50);
    points[3] = QPoint(52, 52);
    points[5] = QPoint(53, 50);
    QVERIFY(!item->isNodeVisible(points, 3));
    QVERIFY(item->isNodeVisible(points, 5));
    QVERIFY(item->isNodeVisible(points, 8));
    // Without a ninth point there is nothing to collide with, so the same handle 3 shows.
    QVERIFY(item->isNodeVisible(points.mid(0, 8), 3));
}

void TestShapes::radiusDrawnClampedStoredAsGiven()
{
    Drawing d;
    VeItemRoundRect *item = addRect(d, QSizeF(100, 40), QPointF(0, 0));
    item->setRadius(30);
    QCOMPARE(item->radius(), 30.0);
    // Half the shorter side is the limit: 40 / 2 is 20. The handle follows the drawn radius, at
    // 100 - 20, and not the stored one.
    QCOMPARE(item->effectiveRadius(), 20.0);
    QCOMPARE(item->nodePos(8), QPointF(80, 0));
    QPainterPath drawn;
    drawn.addRoundedRect(QRectF(0, 0, 100, 40), 20, 20, Qt::AbsoluteSize);
    QCOMPARE(item->itemPath(), drawn);
    // Circular corners: this point lies inside a corner of radius 20.
    QVERIFY(item->itemPath().contains(QPointF(12, 2)));

    // The constructor limits the radius at once and stores 20, whereas setRadius() above keeps the
    // 30 it was given.
    VeItemRoundRect importedRect(QSizeF(100, 40), 30);
    QCOMPARE(importedRect.radius(), 20.0);
}

void TestShapes::radiusHandleDrag()
{
    EditDrawing d;
    VeItemRoundRect *item = addRect(d, QSizeF(100, 40));
    item->setRadius(10);
    pressHandle(d, item, 8);
    QCOMPARE(d.view->m_SelNodeIdx, 8);
    QVERIFY(item->isNodeSelected(8));
    // The handle lies at the width less the radius, so 5 to the right takes the radius from 10 to
    // 5. The 30 downward is ignored.
    QVERIFY(item->moveNodesDo(QPointF(5, 30)));
    QCOMPARE(item->radius(), 5.0);
    // Far pulls stop at 0 and at half the height. The offsets count from the press at radius 10,
    // so the earlier moves do not add up, and all three become one undo step.
    QVERIFY(item->moveNodesDo(QPointF(200, 0)));
    QCOMPARE(item->radius(), 0.0);
    QVERIFY(item->moveNodesDo(QPointF(-200, 0)));
    QCOMPARE(item->radius(), 20.0);
    item->moveNodesDone();
    QCOMPARE(geometry(item), QRectF(100, 100, 100, 40));
    QCOMPARE(d.steps(), 1);
    QCOMPARE(d.document->undoText(), QStringLiteral("Eckenradius ändern"));
    QVERIFY(d.document->undoCommand());
    QCOMPARE(item->radius(), 10.0);
    QVERIFY(d.document->redoCommand());
    QCOMPARE(item->radius(), 20.0);
}

void TestShapes::radiusInGeometryPanel()
{
    EditDrawing d;
    // A height of 60 allows a radius up to 30, so the 20 expected below comes from the conversion
    // by the scale and not from the limit.
    VeItemRoundRect *item = addRect(d, QSizeF(100, 60));
    item->setRadius(10);
    item->setTransform(QTransform::fromScale(2, 1));
    QCOMPARE(item->roundRectRadius(), 20.0);
    item->transformInit();
    // Entered as seen in the scene: 40 at a horizontal scale of 2 is a radius of 20 in the item.
    item->setRoundRectRadius(40);
    item->nodeCommand();
    item->transformDone(true);
    QCOMPARE(item->radius(), 20.0);
    QCOMPARE(d.steps(), 1);
    QVERIFY(d.document->undoCommand());
    QCOMPARE(item->radius(), 10.0);
}

void TestShapes::createCommandRebuildsRoundRect()
{
    EditDrawing d;
    VeItemRoundRect *item = addRect(d, QSizeF(100, 40), QPointF(30, 40));
    // Larger than the 20 this height allows. The rebuilt item must have 30 again, so undo may not
    // restore the radius through the constructor's limit alone.
    item->setRadius(30);
    item->setPen(solidPen(2.0));
    item->setBrush(VeBrush(QColor(Qt::green)));
    item->setTransform(QTransform().rotate(30));
    const int id = item->id();
    // Deleting destroys the item, and undo builds another from what was recorded. What the record
    // lacks would be missing from the rebuilt shape, hence the check of each property.
    item->deleteCommand();
    QVERIFY(!VeItem::sm_Items.contains(id));
    QCOMPARE(d.document->undoText(), QStringLiteral("Rechteck löschen"));
    QVERIFY(d.document->undoCommand());
    auto *rebuilt = dynamic_cast<VeItemRoundRect *>(VeItem::sm_Items.value(id));
    QVERIFY(rebuilt);
    QCOMPARE(rebuilt->type(), 65539);
    QCOMPARE(geometry(rebuilt), QRectF(30, 40, 100, 40));
    QCOMPARE(rebuilt->radius(), 30.0);
    QCOMPARE(rebuilt->pen(), solidPen(2.0));
    QCOMPARE(rebuilt->brush(), VeBrush(QColor(Qt::green)));
    QCOMPARE(rebuilt->transform(), QTransform().rotate(30));
    QCOMPARE(rebuilt->page(), d.page);

    // A shape recorded without pen comes back without one.
    rebuilt->setPen(VePen());
    rebuilt->deleteCommand();
    QVERIFY(d.document->undoCommand());
    rebuilt = dynamic_cast<VeItemRoundRect *>(VeItem::sm_Items.value(id));
    QVERIFY(rebuilt);
    QVERIFY(!rebuilt->hasPen());
    QVERIFY(rebuilt->hasBrush());
}

// ---- outlines kept between paints ----

void TestShapes::outlinesFollowEveryChange()
{
    EditDrawing d;
    VeItemRoundRect *rect = addRect(d, QSizeF(40, 20), QPointF(100, 100));
    rect->setRadius(4);
    auto *ellipse = d.place(new VeItemEllipse(QSizeF(30, 20), 30, 200, true), QPointF(200, 100));
    ellipse->setPen(solidPen(1.0));
    const QRectF area(80, 80, 200, 80);
    // The shapes as they are now, made afresh 100 units lower, look as they do.
    const auto likeFresh = [&] {
        const QPointF below(0, 100);
        auto *rectCopy = addRect(d, QSizeF(rect->width(), rect->height()), rect->pos() + below);
        rectCopy->setRadius(rect->radius());
        auto *ellipseCopy = d.place(new VeItemEllipse(QSizeF(ellipse->width(), ellipse->height()),
                                                      ellipse->startAngle(), ellipse->stopAngle(), true),
                                    ellipse->pos() + below);
        ellipseCopy->setPen(solidPen(1.0));
        const bool same = render(d, area.translated(below), true) == render(d, area, true);
        // Removed before returning, or the next call would paint its copies over these.
        delete rectCopy;
        delete ellipseCopy;
        return same;
    };
    const QImage before = render(d, area, true);
    QVERIFY(likeFresh());

    // Each change after the outlines were painted shows.
    setConstraint(d.view.get(), Free);
    dragHandle(d, rect, 4, QPointF(12, 6));
    QCOMPARE(rect->width(), 52.0);
    QVERIFY(likeFresh());
    rect->setRadius(7);
    QVERIFY(likeFresh());
    ellipse->setSize(QSizeF(44, 16));
    QVERIFY(likeFresh());
    // The snapshot comes before the change of angle, as for the entries of the geometry panel.
    ellipse->createSave();
    ellipse->setEllipseStartAngle(90);
    // If the angle had not changed, the comparison after it would pass without testing anything.
    QVERIFY(ellipse->startAngle() != 30);
    QVERIFY(likeFresh());
    QVERIFY(render(d, area, true) != before);

    // Back to the first geometry: the first picture again.
    rect->setSize(QSizeF(40, 20));
    rect->setRadius(4);
    ellipse->setSize(QSizeF(30, 20));
    ellipse->createSave();
    // The setter takes the angle as the panel shows it, so the stored 30 is converted first.
    ellipse->setEllipseStartAngle(VeItemEllipse::panelAngle(30));
    QCOMPARE(ellipse->startAngle(), 30.0);
    QCOMPARE(render(d, area, true), before);
}

// What the view shows of the area, painted with the view current and at its scale.
QImage renderInView(EditDrawing &d, const QRectF &area)
{
    // Unlike render(), this leaves the view current, so items take their scale and pixel hinting
    // from it. The image grows with the scale, and the same ratio is used for source and target.
    const double scale = d.view->m_Scale;
    QImage image((area.size() * scale).toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    d.page->scene()->render(&painter, QRectF(QPointF(0, 0), area.size() * scale), area);
    return image;
}

// Shapes whose strokes split into aliased and antialiased pieces, all in one state.
struct PieceShapes
{
    // These values take effect through apply(). make() builds the rectangle at 10 by 10, so a
    // fresh shape has to go through apply() too before it is compared.
    QSizeF size{40, 20};
    QPointF offset;
    double angle = 0;

    QList<VeItemShape *> make(Drawing &d, const QPointF &below) const
    {
        auto *rect = new VeItemRoundRect(QSizeF(10, 10), 4);
        auto *arc = new VeItemEllipse(QSizeF(30, 20), 30, 200, false);
        QPainterPath path(QPointF(0, 0));
        path.lineTo(20, 0);
        path.lineTo(30, 15);
        path.lineTo(30, 30);
        auto *polyline = new VeItemPolygon(path, false);
        // The rectangle must stay first, because apply() casts shapes[0] to it without a check.
        // The shapes stand 60 units apart, at x 100, 160 and 220.
        const QList<VeItemShape *> shapes{rect, arc, polyline};
        for (int i = 0; i < shapes.size(); ++i) {
            shapes[i]->setPen(solidPen(1.0, VePen::AntialiasingAuto));
            d.place(shapes[i], QPointF(100 + 60 * i, 100) + below);
        }
        return shapes;
    }

    void apply(const QList<VeItemShape *> &shapes, const QPointF &below) const
    {
        static_cast<VeItemRoundRect *>(shapes[0])->setSize(size);
        for (int i = 0; i < shapes.size(); ++i) {
            // Position and transform are set outright and not added to, so apply() can run any
            // number of times on the same shapes with the same result.
            shapes[i]->setPos(QPointF(100 + 60 * i, 100) + below + offset);
            shapes[i]->setTransform(QTransform().rotate(angle));
        }
    }
};

void TestShapes::drawnPiecesFollowItemAndView()
{
    EditDrawing d;
    d.view->setHinting(true);
    d.view->setDPI(Ve::DPI_100);
    PieceShapes state;
    const QList<VeItemShape *> shapes = state.make(d, QPointF());
    const QRectF area(80, 80, 200, 80);
    const QPointF below(0, 100);
    // The shapes as they are now, made afresh lower down, look as they do.
    const auto likeFresh = [&] {
        state.apply(shapes, QPointF());
        const QImage kept = renderInView(d, area);
        const QList<VeItemShape *> fresh = state.make(d, below);
        state.apply(fresh, below);
        const QImage made = renderInView(d, area.translated(below));
        qDeleteAll(fresh);
        return kept == made;
    };
    QVERIFY(likeFresh());
    // Two blank images would be equal as well, so it is checked once that something is painted.
    QImage blank = renderInView(d, area);
    blank.fill(Qt::white);
    QVERIFY(renderInView(d, area) != blank);

    // Each change after the pieces were painted shows.
    state.offset = QPointF(0.3, 0.6);
    QVERIFY(likeFresh());
    state.size = QSizeF(52, 26);
    QVERIFY(likeFresh());
    state.angle = 30;
    QVERIFY(likeFresh());
    d.view->setDPI(Ve::DPI_100 * 1.25);
    QVERIFY(likeFresh());
    d.view->setDPI(Ve::DPI_100 / 2);
    QVERIFY(likeFresh());
    d.view->setHinting(false);
    d.view->setDPI(Ve::DPI_100);
    QVERIFY(likeFresh());

    d.view->setHinting(true);
    d.view->setDPI(Ve::DPI_100);
    // Back to the default size, offset and angle. The shapes themselves follow when likeFresh()
    // applies the state.
    state = PieceShapes();
    QVERIFY(likeFresh());

    // More pixel grids than the drawn pieces keep track of at once, and back to the first.
    for (int step = 1; step <= 20; ++step) {
        // Runs through 20 resolutions, from 1.05 to 2.0 times the base. The return to the first
        // one afterwards must not find pieces that belong to another grid.
        d.view->setDPI(Ve::DPI_100 * (1.0 + 0.05 * step));
        QVERIFY(likeFresh());
    }
    d.view->setDPI(Ve::DPI_100);
    QVERIFY(likeFresh());
}

void TestShapes::drawnPiecesOnEveryEngine_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("opaqueGround");
    QTest::addColumn<bool>("antialiased");

    QTest::newRow("image") << false << false << true;
    QTest::newRow("image, aliased") << false << false << false;
    // A background drawn under the dashes puts an engine in front of the raster one.
    QTest::newRow("image, dashes on a background") << false << true << true;
    QTest::newRow("picture") << true << false << true;
    QTest::newRow("picture, dashes on a background") << true << true << false;
}

void TestShapes::drawnPiecesOnEveryEngine()
{
    QFETCH(bool, picture);
    QFETCH(bool, opaqueGround);
    QFETCH(bool, antialiased);

    // Pieces of a line, a curve and a lone segment, each drawn as the path it was made of.
    QPainterPath line(QPointF(10.5, 10.5));
    line.lineTo(70.5, 10.5);
    line.lineTo(70.5, 50.5);
    QPainterPath curve(QPointF(10, 60));
    curve.cubicTo(30, 20, 50, 90, 75.3, 45.7);
    curve.lineTo(90, 90);
    QPainterPath segment(QPointF(5, 90));
    segment.lineTo(95, 70);
    // Overlapping rings fill differently by rule; a path without elements draws nothing.
    QPainterPath rings;
    rings.addEllipse(QRectF(20, 20, 40, 40));
    rings.addEllipse(QRectF(30, 30, 40, 40));
    rings.setFillRule(Qt::WindingFill);
    const QList<QPainterPath> paths{line, curve, rings, QPainterPath(), segment};
    VeDrawnPieces drawn;
    for (const QPainterPath &path : paths)
        drawn.addPiece(path, true, false);
    // The empty path also gets its piece. That keeps both lists in step, and the loop below picks
    // piece and path by the same index.
    QCOMPARE(int(drawn.pieces.size()), paths.size());
    QCOMPARE(drawn.end(drawn.pieces.back()), QPointF(95, 70));

    // Paints the same shapes in one of three ways: from the pieces, through drawOutline(), or
    // plainly with drawPath(), which is the reference. Everything else is set up alike, so a
    // difference in the image can come from the drawing call alone.
    const auto paint = [&](bool asPieces, bool asOutline = false) {
        QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPicture recorded;
        QPainter painter;
        if (picture)
            painter.begin(&recorded);
        else
            painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        painter.setPen(QPen(Qt::black, 1.5, opaqueGround ? Qt::DashLine : Qt::SolidLine));
        // Half transparent, so an area painted twice would come out darker and be noticed. It also
        // shows whether the overlap of the rings is filled, which depends on the fill rule being
        // kept.
        painter.setBrush(QColor(255, 0, 0, 128));
        if (opaqueGround) {
            painter.setBackgroundMode(Qt::OpaqueMode);
            painter.setBackground(QColor(Qt::green));
        }
        for (size_t i = 0; i < drawn.pieces.size(); ++i) {
            if (asPieces)
                drawn.drawPiece(&painter, drawn.pieces[i]);
            else if (asOutline)
                VeDrawnPieces::drawOutline(&painter, paths.at(int(i)));
            else
                painter.drawPath(paths.at(int(i)));
        }
        // The recording must be finished before it is played onto the image.
        painter.end();
        if (picture) {
            QPainter player(&image);
            recorded.play(&player);
        }
        return image;
    };
    const QImage asPaths = paint(false);
    QCOMPARE(paint(true), asPaths);
    // A kept outline drawn without leaving the engine's conversion on it, first and again.
    QCOMPARE(paint(false, true), asPaths);
    QCOMPARE(paint(false, true), asPaths);
}

void TestShapes::repaintLooksAsFirstPaint_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("antialiasing");

    // 0: rendered without a view, as exporters and previews do; 1: in the edit view without
    // pixel hinting; 2: with it.
    for (int view : {0, 1, 2}) {
        for (int antialiasing : {int(VePen::AntialiasingAlways), int(VePen::AntialiasingAuto),
                                 int(VePen::AntialiasingNever)}) {
            QTest::addRow("view %d, antialiasing %d", view, antialiasing) << view << antialiasing;
        }
    }
}

// What the first paint leaves behind for later paints (kept outlines, drawn pieces) changes
// nothing on screen: every repaint is the first paint's, pixel for pixel, and so is the first
// paint of the same shapes made afresh.
void TestShapes::repaintLooksAsFirstPaint()
{
    QFETCH(int, view);
    QFETCH(int, antialiasing);

    EditDrawing d;
    d.view->setHinting(view == 2);
    d.view->setDPI(Ve::DPI_100 * 1.5);
    const auto make = [&](const QPointF &below) {
        QPainterPath path(QPointF(0, 0));
        // Slightly slanted on purpose of the comparison: this line is nearly but not quite
        // horizontal, and the last one nearly vertical, next to shapes with straight edges and
        // curves.
        path.lineTo(20, 3);
        path.lineTo(30, 15);
        path.lineTo(30.4, 30);
        const QList<VeItemShape *> shapes{new VeItemRoundRect(QSizeF(30, 20), 0), new VeItemRoundRect(QSizeF(30, 20), 5),
                                          new VeItemEllipse(QSizeF(30, 20), 0, 0, true),
                                          new VeItemEllipse(QSizeF(30, 20), 30, 200, false),
                                          new VeItemPolygon(path, false)};
        for (int i = 0; i < shapes.size(); ++i) {
            // Widths run from 1.0 to 3.0. The three closed shapes get a fill, the arc and the
            // polyline none, and those at index 1 and 3 are turned by 20 degrees, so one image
            // covers many combinations.
            shapes[i]->setPen(solidPen(1.0 + 0.5 * i, VePen::PenAntialiasing(antialiasing)));
            if (i < 3)
                shapes[i]->setBrush(VeBrush(QColor(Qt::yellow)));
            // The fractions keep the shapes off whole pixels, where rounding differences between a
            // first and a later paint would show.
            d.place(shapes[i], QPointF(100.25 + 45 * i, 100.5) + below);
            if (i % 2)
                shapes[i]->setTransform(QTransform().rotate(20));
        }
        return shapes;
    };
    const QList<VeItemShape *> shapes = make(QPointF());
    const QRectF area(80, 80, 260, 70);
    const QPointF below(0, 100);
    const auto paint = [&](const QRectF &rect) {
        if (view > 0)
            return renderInView(d, rect);
        return render(d, rect, true);
    };
    // Must be the first paint since the shapes were made; rendering anything before it would
    // already leave outlines and pieces behind.
    const QImage first = paint(area);
    QImage blank = first;
    blank.fill(Qt::white);
    QVERIFY(first != blank);
    QCOMPARE(paint(area), first);
    // A third paint, because the second one works with kept data and could itself have changed it.
    QCOMPARE(paint(area), first);
    const QList<VeItemShape *> fresh = make(below);
    QCOMPARE(paint(area.translated(below)), first);
    qDeleteAll(fresh);
    qDeleteAll(shapes);
}

// Supplies main() with the application object that painting and views need. The moc file is
// included below because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestShapes)
#include "tst_shapes.moc"
