#include "app/VeApplication.h"
#include "core/VeUnits.h"
#include "items/VeItem.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeHeaderFooterProps.h"
#include "model/VePage.h"
#include "views/VeView.h"
#include "views/VeViewEdit.h"

#include "TestEnvironment.h"

#include <QGraphicsSceneWheelEvent>
#include <QPainter>
#include <QtTest>

#include <memory>

// The sheet that the page scene paints: frame, zone frame, header, footer and logo, rendered
// into images without a view.
class TestPageScene : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void frameRects();
    void placedOnGridThenPixel();
    void zoneFrame();
    void zoneLabelsAndMerge_data();
    void zoneLabelsAndMerge();
    void bandWithoutZones_data();
    void bandWithoutZones();
    void simpleFrameAndNone();
    void exposedInsideFrame();
    void labelsWhereExposed_data();
    void labelsWhereExposed();

    void logoCorners_data();
    void logoCorners();
    void logoOpacity();
    void logoMissing();
    void realLogoKeepsAspect();

    void headerFooterRects();
    void headerCentreText();
    void footerLeftText();

    void otherViewPaintsNoSheet();
    void iconsPaintNoFrame();
    void wheelIgnored();

private:
    VePage *page() const { return m_Doc->at(0); }
    VeGraphicsScene *scene() const { return page()->scene(); }
    VeFrameProps &frame() const { return page()->m_Props.frame; }
    // The background pass (or the foreground pass) over the whole paper, on white.
    QImage render(bool foreground = false) const;
    void setLogo(const QPixmap &picture);

    std::unique_ptr<VeDocument> m_Doc;
};

namespace {

bool dark(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// Anything but white in the rectangle (image coordinates).
bool inked(const QImage &image, const QRect &rect)
{
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

// The bounding rectangle of everything that is not white.
QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

void TestPageScene::init()
{
    m_Doc.reset(new VeDocument(nullptr));
    QCOMPARE(page()->m_Props.paperWidth, 1188.0);
    QCOMPARE(page()->m_Props.paperHeight, 840.0);
    // A grid fine enough to keep the frame where the borders put it.
    page()->m_Props.grid.gridInterval = QSizeF(2, 2);
    frame().type = 2;
    // Wide black lines give whole dark pixels on both sides of a mark.
    frame().lineColor = Qt::black;
    frame().lineWidth = 2.0;
}

void TestPageScene::cleanup()
{
    m_Doc.reset();
    delete VeGraphicsScene::sm_TarvoLogo;
    VeGraphicsScene::sm_TarvoLogo = nullptr;
}

QImage TestPageScene::render(bool foreground) const
{
    QImage image(1188, 840, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRectF all(0, 0, 1188, 840);
    if (foreground)
        scene()->drawForeground(&painter, all);
    else
        scene()->drawBackground(&painter, all);
    return image;
}

void TestPageScene::setLogo(const QPixmap &picture)
{
    delete VeGraphicsScene::sm_TarvoLogo;
    VeGraphicsScene::sm_TarvoLogo = new QPixmap(picture);
}

void TestPageScene::frameRects()
{
    // A4 landscape at the default borders, band and zone size.
    QCOMPARE(scene()->outerFrameRect(false), QRectF(30, 30, 1128, 780));
    QCOMPARE(scene()->innerFrameRect(false), QRectF(40, 40, 1108, 760));
    // With the line: half the width and one unit more on every side.
    QCOMPARE(scene()->outerFrameRect(true), QRectF(28, 28, 1132, 784));
    QCOMPARE(scene()->innerFrameRect(true), QRectF(42, 42, 1104, 756));
    // Corners go to the grid.
    frame().borderLeft = 31.2;
    QCOMPARE(scene()->outerFrameRect(false).left(), 32.0);
    page()->m_Props.grid.gridInterval = QSizeF(10, 10);
    QCOMPARE(scene()->outerFrameRect(false), QRectF(30, 30, 1130, 780));
    page()->m_Props.grid.gridInterval = QSizeF(2, 2);
    // Without a band the inner edge is the outer one; without a frame the line adds nothing.
    frame().borderLeft = 30;
    frame().type = 1;
    QCOMPARE(scene()->innerFrameRect(false), QRectF(30, 30, 1128, 780));
    frame().type = 0;
    QCOMPARE(scene()->outerFrameRect(true), QRectF(30, 30, 1128, 780));
    QCOMPARE(scene()->innerFrameRect(true), QRectF(30, 30, 1128, 780));
}

void TestPageScene::placedOnGridThenPixel()
{
    // With a view current, a corner goes to the grid node and then to the view's pixel.
    VeViewEdit edit(nullptr);
    edit.setHinting(true);
    edit.setDPI(Ve::DPI_100 * 1.5);
    frame().borderLeft = 31.2;
    frame().borderTop = 31.2;
    edit.setView();
    const QPointF corner = scene()->outerFrameRect(false).topLeft();
    const QPointF expected = edit.snapToPixel(QPointF(32, 32), true);
    edit.clearView();
    QVERIFY(expected != QPointF(32, 32));
    QCOMPARE(corner, expected);
    // Without a view only the grid counts.
    QCOMPARE(scene()->outerFrameRect(false).topLeft(), QPointF(32, 32));
}

void TestPageScene::zoneFrame()
{
    const QImage image = render();
    // The outer and inner edges of the band, the band left empty by a transparent background.
    QVERIFY(dark(image, 30, 400) && dark(image, 29, 400));
    QVERIFY(dark(image, 40, 400) && dark(image, 39, 400));
    QVERIFY(dark(image, 1158, 400) && dark(image, 1148, 400));
    QVERIFY(dark(image, 600, 30) && dark(image, 600, 40) && dark(image, 600, 800) && dark(image, 600, 810));
    QVERIFY(!dark(image, 35, 400));
    QVERIFY(!dark(image, 600, 400));
    // A mark crosses its band from edge to edge; no label is that tall.
    const auto column = [&](int x, int from) {
        for (int y = from; y < from + 9; ++y)
            if (!dark(image, x, y))
                return false;
        return true;
    };
    const auto row = [&](int y, int from) {
        for (int x = from; x < from + 9; ++x)
            if (!dark(image, x, y))
                return false;
        return true;
    };
    for (int x : {230, 430, 630, 830, 1030})
        QVERIFY2(column(x, 31) && column(x, 801), qPrintable(QString::number(x)));
    for (int y : {230, 430, 630})
        QVERIFY2(row(y, 31) && row(y, 1149), qPrintable(QString::number(y)));
    // The corner lines join the band's edges.
    QVERIFY(dark(image, 35, 35) && dark(image, 1153, 35) && dark(image, 35, 805) && dark(image, 1153, 805));
}

void TestPageScene::zoneLabelsAndMerge_data()
{
    QTest::addColumn<double>("borderRight");
    QTest::addColumn<QList<int>>("labelled");
    QTest::addColumn<QList<int>>("empty");
    QTest::addColumn<QList<int>>("marks");
    QTest::addColumn<QList<int>>("noMarks");
    // Label centres: A at 130 .. E at 930, F in 1030 .. 1158 at 1094.
    QTest::newRow("F kept") << 30.0 << QList<int>{130, 330, 530, 730, 930, 1094} << QList<int>{1180}
                            << QList<int>{230, 430, 630, 830, 1030} << QList<int>{};
    // Outer frame 1100 wide: the last 100 units join E, which spans 830 .. 1130.
    QTest::newRow("last zone merged") << 58.0 << QList<int>{130, 330, 530, 730, 980} << QList<int>{1080}
                                      << QList<int>{230, 430, 630, 830} << QList<int>{1030};
}

void TestPageScene::zoneLabelsAndMerge()
{
    QFETCH(double, borderRight);
    QFETCH(QList<int>, labelled);
    QFETCH(QList<int>, empty);
    QFETCH(QList<int>, marks);
    QFETCH(QList<int>, noMarks);
    frame().borderRight = borderRight;
    const QImage image = render();
    // The band is 10 units wide, so the label font has 8 pixels.
    for (int centre : labelled) {
        QVERIFY2(inked(image, QRect(centre - 4, 31, 9, 9)), qPrintable(QString::number(centre)));
        QVERIFY2(inked(image, QRect(centre - 4, 801, 9, 9)), qPrintable(QString::number(centre)));
    }
    for (int centre : empty)
        QVERIFY2(!inked(image, QRect(centre - 10, 32, 21, 7)), qPrintable(QString::number(centre)));
    for (int x : marks)
        QVERIFY2(dark(image, x, 31) && dark(image, x, 39), qPrintable(QString::number(x)));
    for (int x : noMarks)
        QVERIFY2(!inked(image, QRect(x - 1, 32, 3, 7)), qPrintable(QString::number(x)));
    // Rows 1 to 4 labelled in the left band, centred in x between 30 and 40.
    for (int y : {130, 330, 530, 720})
        QVERIFY2(inked(image, QRect(31, y - 6, 9, 13)), qPrintable(QString::number(y)));
}

void TestPageScene::bandWithoutZones_data()
{
    QTest::addColumn<double>("sectorSize");
    QTest::addColumn<double>("frameWidth");
    QTest::newRow("zone size 0") << 0.0 << 10.0;
    QTest::newRow("negative zone size") << -200.0 << 10.0;
    QTest::newRow("zone size vanishingly small") << 1e-9 << 10.0;
    QTest::newRow("label font of no height") << 200.0 << 0.4;
}

void TestPageScene::bandWithoutZones()
{
    QFETCH(double, sectorSize);
    QFETCH(double, frameWidth);
    page()->m_Props.grid.gridInterval = QSizeF(0.2, 0.2);
    frame().sectorSize = sectorSize;
    frame().frameWidth = frameWidth;
    frame().lineWidth = 0.2;
    const QImage image = render();
    // The band is there, but nothing lies in it at the places of labels and marks.
    QVERIFY(inked(image, QRect(29, 300, 3, 3)));
    QVERIFY(!inked(image, QRect(120, 31, 20, 8)));
    QVERIFY(!inked(image, QRect(31, 120, 8, 20)));
}

void TestPageScene::simpleFrameAndNone()
{
    frame().type = 1;
    QImage image = render();
    QVERIFY(dark(image, 30, 400) && dark(image, 1158, 400) && dark(image, 600, 30) && dark(image, 600, 810));
    // One rectangle: no inner edge, no marks, no labels.
    QVERIFY(!inked(image, QRect(32, 32, 1124, 776)));
    QVERIFY(!inked(image, QRect(0, 0, 1188, 28)));

    frame().type = 0;
    image = render();
    QVERIFY(inkBounds(image).isNull());
}

void TestPageScene::exposedInsideFrame()
{
    // Exposed inside the inner frame: nothing of the frame to paint, unless zone lines cross it.
    const QRectF inside(200, 200, 100, 100);
    QImage image(1188, 840, QImage::Format_RGB32);
    const auto paint = [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        scene()->drawFrame(&painter, inside);
    };
    paint();
    QVERIFY(inkBounds(image).isNull());
    frame().sectorLines = true;
    paint();
    // The zone line of x = 230 runs from the top band's inner edge to the bottom band's outer one.
    QVERIFY(inked(image, QRect(229, 250, 3, 1)));
    QVERIFY(inked(image, QRect(229, 805, 3, 1)));
    QVERIFY(inked(image, QRect(250, 229, 1, 3)));
}

void TestPageScene::labelsWhereExposed_data()
{
    QTest::addColumn<QRect>("exposed");
    // Label B is centred at 330 in the top band, row 2 at 330 in the left band.
    QTest::newRow("half a column label") << QRect(320, 25, 10, 20);
    QTest::newRow("edge of a column label") << QRect(333, 31, 3, 9);
    QTest::newRow("top of a column label") << QRect(320, 31, 20, 4);
    QTest::newRow("row label and its mark") << QRect(25, 320, 20, 15);
    QTest::newRow("bottom band") << QRect(300, 795, 80, 20);
    QTest::newRow("band corner") << QRect(20, 20, 30, 30);
}

void TestPageScene::labelsWhereExposed()
{
    // A repaint of part of the band shows there what a paint of the whole sheet shows.
    QFETCH(QRect, exposed);
    const QImage whole = render();
    QImage part(whole.size(), QImage::Format_RGB32);
    part.fill(Qt::white);
    {
        QPainter painter(&part);
        painter.setClipRect(exposed);
        scene()->drawBackground(&painter, QRectF(exposed));
    }
    QVERIFY(inked(whole, exposed));
    QCOMPARE(part.copy(exposed), whole.copy(exposed));
}

void TestPageScene::logoCorners_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QPointF>("anchor");
    // innerFrameRect(true) of the default zone frame with a 2-unit line: (42, 42)-(1146, 798).
    QTest::newRow("top left") << 1 << QPointF(42, 42);
    QTest::newRow("top right") << 2 << QPointF(1146 - 240, 42);
    QTest::newRow("bottom left") << 3 << QPointF(42, 798 - 120);
    QTest::newRow("bottom right") << 4 << QPointF(1146 - 240, 798 - 120);
}

void TestPageScene::logoCorners()
{
    QFETCH(int, corner);
    QFETCH(QPointF, anchor);
    QPixmap picture(240, 120);
    picture.fill(Qt::black);
    setLogo(picture);
    frame().logoPos = corner;
    const QRectF rect = scene()->logoRect();
    QCOMPARE(rect, QRectF(anchor, QSizeF(240, 120)));
    if (corner == 4)
        QCOMPARE(rect.bottomRight(), scene()->innerFrameRect(true).bottomRight());
    const QImage image = render(true);
    QCOMPARE(inkBounds(image), rect.toRect());
}

void TestPageScene::logoOpacity()
{
    QPixmap picture(240, 120);
    picture.fill(Qt::black);
    setLogo(picture);
    frame().logoPos = 4;
    QImage image(1188, 840, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setOpacity(0.8);
    scene()->drawForeground(&painter, QRectF(0, 0, 1188, 840));
    // Half opaque black over white, and the painter's opacity is given back.
    QCOMPARE(painter.opacity(), 0.8);
    painter.end();
    QVERIFY(qAbs(qGray(image.pixel(1000, 700)) - 128) <= 2);
    QCOMPARE(image.pixel(1000, 600), qRgb(255, 255, 255));
    // Corner 0 and a corner out of range draw no logo.
    for (int corner : {0, 5}) {
        frame().logoPos = corner;
        QVERIFY(scene()->logoRect().isNull());
        QVERIFY(inkBounds(render(true)).isNull());
    }
    // An exposed area away from the logo leaves it undrawn.
    frame().logoPos = 4;
    image.fill(Qt::white);
    painter.begin(&image);
    scene()->drawForeground(&painter, QRectF(100, 100, 50, 50));
    painter.end();
    QVERIFY(inkBounds(image).isNull());
}

void TestPageScene::logoMissing()
{
    // A picture that could not be loaded has no width to give the logo.
    setLogo(QPixmap());
    frame().logoPos = 2;
    QVERIFY(scene()->logoRect().isNull());
    QVERIFY(inkBounds(render(true)).isNull());
}

void TestPageScene::realLogoKeepsAspect()
{
    frame().logoPos = 1;
    const QRectF rect = scene()->logoRect();
    QVERIFY(VeGraphicsScene::sm_TarvoLogo && !VeGraphicsScene::sm_TarvoLogo->isNull());
    const QPixmap *loaded = VeGraphicsScene::sm_TarvoLogo;
    QCOMPARE(rect.height(), 120.0);
    QCOMPARE(rect.width(), 120.0 * loaded->width() / loaded->height());
    // Loaded once.
    scene()->logoRect();
    QCOMPARE(VeGraphicsScene::sm_TarvoLogo, loaded);
}

void TestPageScene::headerFooterRects()
{
    QVERIFY(scene()->headerRect(nullptr).isNull());
    QVERIFY(scene()->footerRect(nullptr).isNull());
    m_Doc->m_Header.center = VeHeaderFooterProps::Title;
    m_Doc->m_Header.fontSize = 8;
    m_Doc->m_Footer.left = VeHeaderFooterProps::Author;
    m_Doc->m_Footer.fontSize = 10;
    const QRectF outer = scene()->outerFrameRect(true);
    const double h8 = 8 * Ve::POINT_TO_PIXEL;
    QCOMPARE(scene()->headerRect(nullptr), QRectF(outer.left(), outer.top() - h8, outer.width(), h8));
    QCOMPARE(scene()->footerRect(nullptr), QRectF(outer.left(), outer.bottom(), outer.width(), 10 * Ve::POINT_TO_PIXEL));

    // Measured on a painter: the painter takes the record's font, and its line height counts.
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    const QRectF measured = scene()->headerRect(&painter);
    const QFont font = VeGraphicsScene::createFont(QString(), 8);
    QCOMPARE(font.pixelSize(), 12);
    QCOMPARE(painter.font().pixelSize(), 12);
    QCOMPARE(measured.height(), QFontMetricsF(font, &image).height());
    QCOMPARE(measured.bottom(), outer.top());
}

void TestPageScene::headerCentreText()
{
    for (int i = 0; i < 4; ++i)
        m_Doc->add(0);
    QCOMPARE(m_Doc->count(), 5);
    VePage *third = m_Doc->at(2);
    third->m_Props.frame = frame();
    m_Doc->m_Header.center = VeHeaderFooterProps::PageNumber;
    m_Doc->m_Header.fontColor = Qt::black;
    QCOMPARE(VeHeaderFooterProps::toString(third, VeHeaderFooterProps::PageNumber), QStringLiteral("Seite 3 von 5"));

    QImage image(1188, 840, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    third->scene()->drawHeaderFooter(&painter, QRectF(0, 0, 1188, 840), m_Doc->m_Header);
    const QRectF strip = third->scene()->headerRect(&painter);
    painter.end();
    const QRect ink = inkBounds(image);
    QVERIFY(!ink.isNull());
    QVERIFY(strip.adjusted(-1, -1, 1, 1).contains(QRectF(ink)));
    QVERIFY(qAbs(ink.center().x() - strip.center().x()) <= 2);
    // The text is as wide as the page text in the record's font.
    const QFont font = VeGraphicsScene::createFont(QString(), m_Doc->m_Header.fontSize);
    const double width = QFontMetricsF(font, &image).horizontalAdvance(QStringLiteral("Seite 3 von 5"));
    QVERIFY(qAbs(ink.width() - width) <= 4);

    // Exposed inside the frame: not drawn.
    image.fill(Qt::white);
    painter.begin(&image);
    third->scene()->drawHeaderFooter(&painter, QRectF(100, 100, 50, 50), m_Doc->m_Header);
    painter.end();
    QVERIFY(inkBounds(image).isNull());
}

void TestPageScene::footerLeftText()
{
    // Left text: the entire-left kind, two blanks, the left kind; drawn from the frame's left.
    m_Doc->m_Properties.author = QStringLiteral("Ilse");
    m_Doc->m_Properties.title = QStringLiteral("Anlage");
    m_Doc->m_Footer.entireLeft = VeHeaderFooterProps::Author;
    m_Doc->m_Footer.left = VeHeaderFooterProps::Title;
    m_Doc->m_Footer.fontColor = Qt::black;
    frame().type = 1;
    frame().lineColor = Qt::white;
    const QImage image = render();
    const QRectF strip = scene()->footerRect(nullptr);
    const QRect ink = inkBounds(image);
    QVERIFY(!ink.isNull());
    QVERIFY(ink.top() >= strip.top() - 1);
    QVERIFY(qAbs(ink.left() - strip.left()) <= 3);
    const QFont font = VeGraphicsScene::createFont(QString(), m_Doc->m_Footer.fontSize);
    const double width = QFontMetricsF(font, &image).horizontalAdvance(QStringLiteral("Ilse  Anlage"));
    QVERIFY(qAbs(ink.width() - width) <= 4);
    // Nothing drawn above the frame: the header is empty.
    QVERIFY(!inked(image, QRect(0, 0, 1188, 28)));
}

void TestPageScene::otherViewPaintsNoSheet()
{
    QPixmap picture(240, 120);
    picture.fill(Qt::black);
    setLogo(picture);
    frame().logoPos = 1;
    m_Doc->m_Header.center = VeHeaderFooterProps::Title;
    m_Doc->m_Properties.title = QStringLiteral("Anlage");
    m_Doc->m_Header.fontColor = Qt::black;
    QVERIFY(!inkBounds(render()).isNull());
    QVERIFY(!inkBounds(render(true)).isNull());

    // As in the library view: a current view that is not the edit view.
    VeView view(nullptr);
    view.setView();
    QVERIFY(VeItem::sm_View && !VeItem::sm_ViewEdit);
    const QImage background = render();
    const QImage foreground = render(true);
    view.clearView();
    QVERIFY(inkBounds(background).isNull());
    QVERIFY(inkBounds(foreground).isNull());

    // The edit view shows the whole sheet.
    VeViewEdit edit(nullptr);
    edit.setView();
    QVERIFY(VeItem::sm_ViewEdit == &edit);
    const QImage sheet = render();
    const QImage logo = render(true);
    edit.clearView();
    QVERIFY(dark(sheet, 30, 400) && inked(sheet, scene()->headerRect(nullptr).toRect()));
    QCOMPARE(inkBounds(logo), scene()->logoRect().toRect());
}

void TestPageScene::iconsPaintNoFrame()
{
    m_Doc->m_Footer.center = VeHeaderFooterProps::ProductLine;
    m_Doc->m_Footer.fontColor = Qt::black;
    VeItem::sm_DrawSelectedOnly = true;
    const QImage image = render();
    VeItem::sm_DrawSelectedOnly = false;
    QVERIFY(inkBounds(image).isNull());
}

void TestPageScene::wheelIgnored()
{
    QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
    event.setAccepted(true);
    QCoreApplication::sendEvent(scene(), &event);
    QVERIFY(!event.isAccepted());
}

int main(int argc, char **argv)
{
    TestEnvironment::init();
    VeApplication app(argc, argv);
    app.setStarted(true);
    TestPageScene test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagescene.moc"
