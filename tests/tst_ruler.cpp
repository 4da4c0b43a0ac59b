/*
 * Renders VeRuler widgets bound to a VeViewEdit into images and compares them with palette colours
 * or with text painted by the test itself; the tick step and the mouse signals are checked
 * directly. Tests that need a page follow one order: init() has made a document, showView() puts
 * its first page in a view at a given resolution, and ruler() builds a ruler on that view. The
 * view, document and current ruler are shared through members, so cleanup() takes them apart again
 * in dependency order. Positions come from the ruler's own xPos(), which keeps the checks
 * independent of where the page lies in the view.
 */
#include "app/VeApplication.h"
#include "core/VeUnits.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "views/VeRuler.h"
#include "views/VeViewEdit.h"

#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The rulers of the edit view: tick step by zoom, ticks and labels on rendered images, the
// mouse mark, band repaints and the drags that create guide lines.
class TestRuler : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() and cleanup() around each test function, and around each data row of the
    // data-driven ones, so no row sees the view or document of another.
    void init();
    void cleanup();

    void tickStep_data();
    void tickStep();
    void ticks_data();
    void ticks();
    void labels_data();
    void labels();
    void verticalLabel();
    void mouseMark();
    void bandRepaintMatchesFull_data();
    void bandRepaintMatchesFull();
    void selectionStrip();
    void blankWithoutPage();
    void cornerShowsUnit();
    void sizeHints();
    void dragOutCreates();
    void clickInside();

private:
    void showView(double dpi);
    VeRuler *ruler(VeRuler::RulerType type, int length = 1000);
    QImage grab(VeRuler *ruler, const QRegion &region = QRegion()) const;

    // The view shows a page of the document and the ruler is built on a raw pointer to the view.
    // Members are destroyed in reverse order of declaration, so this order also ends with the
    // document going last.
    std::unique_ptr<VeDocument> m_Doc;
    std::unique_ptr<VeViewEdit> m_View;
    std::unique_ptr<VeRuler> m_Ruler;
};

namespace {

// Looked up at each call, so it needs the application object to exist and follows the palette in
// use rather than a fixed black.
QColor text()
{
    return QApplication::palette().color(QPalette::Text);
}

QColor base()
{
    return QApplication::palette().color(QPalette::Base);
}

// Has to match the ruler's own label font in size and hinting, because the label tests compare
// glyphs pixel by pixel.
QFont scaleFont()
{
    QFont font;
    font.setPixelSize(11);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Delivers the event synchronously, so signals sent from the handler are already in the spies on
// return. The position may lie outside the widget, as it does for real moves while a pressed
// button holds the mouse.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Qt's convention: a move has no causing button, and the held ones are in buttons. That
    // argument is the state after the event, so callers pass LeftButton with a press and NoButton
    // with a release.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, modifiers);
    QCoreApplication::sendEvent(widget, &event);
}

// The four signals a ruler gives while the mouse works on it.
struct DragSpies {
    // Create it before sending any event, since a spy records only what is emitted after it is
    // connected.
    explicit DragSpies(VeRuler *ruler)
        : init(ruler, &VeRuler::initDrag)
        , move(ruler, &VeRuler::moveDrag)
        , done(ruler, &VeRuler::doneDrag)
        , clicked(ruler, &VeRuler::clicked)
    {
    }
    QSignalSpy init;
    QSignalSpy move;
    QSignalSpy done;
    QSignalSpy clicked;
};

} // namespace

void TestRuler::init()
{
    m_Doc.reset(new VeDocument(nullptr));
}

void TestRuler::cleanup()
{
    // The ruler goes first because it was given a raw pointer to the view. The page is then taken
    // out of the view before the document it came from is deleted.
    m_Ruler.reset();
    if (m_View)
        m_View->setPage(nullptr);
    m_View.reset();
    m_Doc.reset();
}

// Needs the document from init(), and relies on a new document already having a page at index 0.
// An exposure timeout only warns, so the test goes on with its checks.
void TestRuler::showView(double dpi)
{
    // Wide enough that the page, centred, leaves room left of its origin at 100 %.
    m_View.reset(new VeViewEdit(nullptr));
    m_View->resize(1600, 1100);
    m_View->show();
    if (!QTest::qWaitForWindowExposed(m_View.get()))
        qWarning("view not exposed");
    m_View->setPage(m_Doc->at(0));
    m_View->setDPI(dpi);
    // The page's origin in sight at every zoom.
    m_View->horizontalScrollBar()->setValue(m_View->horizontalScrollBar()->minimum());
    // Set after the zoom so that the minimum is read from the range that holds at the final
    // resolution.
    m_View->verticalScrollBar()->setValue(m_View->verticalScrollBar()->minimum());
}

// The result belongs to m_Ruler and is valid until the next call, which deletes it. The length
// applies along the scale only; the thickness comes from the size hint, and a corner ruler ignores
// the length altogether.
VeRuler *TestRuler::ruler(VeRuler::RulerType type, int length)
{
    m_Ruler.reset(new VeRuler(nullptr, m_View.get(), type));
    const QSize hint = m_Ruler->sizeHint();
    if (type == VeRuler::Horizontal)
        m_Ruler->resize(length, hint.height());
    else if (type == VeRuler::Vertical)
        m_Ruler->resize(hint.width(), length);
    else
        m_Ruler->resize(hint);
    return m_Ruler.get();
}

// An empty region renders the whole widget. With a band, just that part is painted, at the same
// coordinates as in a full image, so pixels of both can be compared without shifting.
QImage TestRuler::grab(VeRuler *ruler, const QRegion &region) const
{
    QImage image(ruler->size(), QImage::Format_RGB32);
    // A colour that appears in no expected image, so a pixel the ruler leaves unpainted does not
    // pass for the base colour.
    image.fill(Qt::magenta);
    // The region's top-left lands at the offset.
    ruler->render(&image, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
    return image;
}

void TestRuler::tickStep_data()
{
    // Units travel as int, which QtTest can store without registering the enum as a metatype; the
    // test casts them back.
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("subdivision");
    QTest::newRow("mm 100 %") << int(Ve::UnitMM) << 100.0 << 1.0 << 10;
    QTest::newRow("mm 200 %") << int(Ve::UnitMM) << 200.0 << 0.5 << 2;
    QTest::newRow("mm 5000 %") << int(Ve::UnitMM) << 5000.0 << 0.1 << 10;
    QTest::newRow("mm 10 %") << int(Ve::UnitMM) << 10.0 << 10.0 << 10;
    QTest::newRow("px 100 %") << int(Ve::UnitPixel) << 100.0 << 10.0 << 10;
    QTest::newRow("cm 100 %") << int(Ve::UnitCM) << 100.0 << 0.1 << 10;
    QTest::newRow("in 100 %") << int(Ve::UnitInch) << 100.0 << 0.1 << 10;
    // Steps are not only powers of ten. At 4 pixels per mm for 100 %, 60 % gives 2.4 pixels per
    // mm, so a 2 mm step puts ticks 4.8 pixels apart.
    QTest::newRow("mm 60 %") << int(Ve::UnitMM) << 60.0 << 2.0 << 5;
}

void TestRuler::tickStep()
{
    QFETCH(int, unit);
    QFETCH(double, percent);
    QFETCH(double, step);
    QFETCH(int, subdivision);
    int f = 0;
    // Calls the static function directly, so neither a view nor a document page is involved. The
    // second result, the subdivision, comes back through the pointer.
    const double got = VeRuler::tickStep(static_cast<Ve::Unit>(unit), Ve::DPI_100 * percent / 100, &f);
    QVERIFY2(qAbs(got - step) < 1e-9, qPrintable(QString::number(got)));
    QCOMPARE(f, subdivision);
    // Labels stand at least one whole unit apart.
    QVERIFY(10 * got >= 0.9999);
}

void TestRuler::ticks_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("labelDistance");
    QTest::addColumn<int>("tickDistance");
    QTest::addColumn<bool>("medium");
    // At 100 % a label every 10 mm (40 pixels), short ticks every 4 pixels, no medium ticks.
    QTest::newRow("100 %") << 100.0 << 40 << 4 << false;
    // At 200 % a tick every 0.5 mm, a label every 5 mm, every second tick medium.
    QTest::newRow("200 %") << 200.0 << 40 << 4 << true;
}

// Works in tick indices: i * step is the value of tick i, and every tenth tick carries a label.
// Both rows give the same pixel distances, as half the step at twice the zoom is again 4 pixels.
void TestRuler::ticks()
{
    QFETCH(double, percent);
    QFETCH(int, labelDistance);
    QFETCH(int, tickDistance);
    QFETCH(bool, medium);
    showView(Ve::DPI_100 * percent / 100);
    VeRuler *r = ruler(VeRuler::Horizontal, 1600);
    const QImage image = grab(r);
    const int h = r->height();
    // Must agree with the steps tickStep_data() expects for mm at these two zooms.
    const double step = percent == 100 ? 1.0 : 0.5;
    const int origin = r->xPos(0);
    // The tick at index -10 is 40 pixels left of the origin and index 20 is 80 pixels right of it,
    // so these bounds keep the checked ticks inside the 1600 pixel image.
    QVERIFY(origin > 60 && origin < 1400);
    QCOMPARE(r->xPos(10 * step) - origin, labelDistance);
    QCOMPARE(r->xPos(step) - origin, tickDistance);
    // Label ticks cross the ruler.
    for (int i : {-10, 0, 10, 20}) {
        const int t = r->xPos(i * step);
        for (int y = 0; y < h; ++y)
            QVERIFY2(image.pixelColor(t, y) == text(), qPrintable(QStringLiteral("%1 %2").arg(t).arg(y)));
    }
    // Between them medium ticks of 4 and short ticks of 2 pixels, from the outer edge.
    for (int i = 1; i < 10; ++i) {
        const int t = r->xPos(i * step);
        // Lengths count from row 0 inclusive: a short tick fills rows 0 to 2 and a medium one rows
        // 0 to 4. With medium set, even indices such as 2 and 4 are the medium ones.
        const int length = (medium && i % 2 == 0) ? 4 : 2;
        for (int y = 0; y <= length; ++y)
            QVERIFY2(image.pixelColor(t, y) == text(), qPrintable(QStringLiteral("%1 %2").arg(i).arg(y)));
        QVERIFY2(image.pixelColor(t, length + 1) == base(), qPrintable(QString::number(i)));
        // Nothing between two ticks near the edge.
        QCOMPARE(image.pixelColor(t + 2, 1), base());
    }
    // The end lines, the right one placed between two ticks.
    QCOMPARE(image.pixelColor(0, h / 2), QColor(Qt::darkGray));
    // The last column falls on index 150.5, which is 602 pixels from the origin, midway between
    // the ticks at 600 and 604. No tick can then be mistaken for the end line.
    r->resize(r->xPos(150.5 * step) + 1, h);
    QCOMPARE(grab(r).pixelColor(r->width() - 1, 3), QColor(Qt::darkGray));
}

void TestRuler::labels_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("origin") << 100.0 << 0.0 << QStringLiteral("0");
    QTest::newRow("10 mm") << 100.0 << 10.0 << QStringLiteral("10");
    QTest::newRow("negative") << 100.0 << -10.0 << QStringLiteral("-10");
    QTest::newRow("far") << 100.0 << 200.0 << QStringLiteral("200");
    QTest::newRow("5 mm at 200 %") << 200.0 << 5.0 << QStringLiteral("5");
    QTest::newRow("15 mm at 200 %") << 200.0 << 15.0 << QStringLiteral("15");
}

// Paints the expected label on an empty image of the same size and compares only the box around
// it. Using the same position in both images keeps the glyph rasterising comparable.
void TestRuler::labels()
{
    QFETCH(double, percent);
    QFETCH(double, value);
    QFETCH(QString, label);
    showView(Ve::DPI_100 * percent / 100);
    VeRuler *r = ruler(VeRuler::Horizontal, 1600);
    const QImage image = grab(r);
    const int t = r->xPos(value);
    const int h = r->height();
    // Keeps the label's box, about its width plus 2 pixels past the tick, within the image, since
    // the loop below reads those columns without a further check.
    QVERIFY(t > 0 && t < r->width() - 30);

    // The label as it should stand: baseline at (t + 2, h - 1).
    QImage expected(image.size(), QImage::Format_RGB32);
    expected.fill(base());
    QPainter painter(&expected);
    painter.setFont(scaleFont());
    painter.setPen(text());
    painter.drawText(t + 2, h - 1, label);
    painter.end();
    // The comparison starts at row 5 because medium ticks reach row 4, and at column t + 1 because
    // the label's own tick runs the full height.
    const int width = QFontMetrics(scaleFont()).horizontalAdvance(label);
    // Below the tops of the ticks only the label is drawn.
    for (int y = 5; y < h; ++y)
        for (int x = t + 1; x <= t + width + 2; ++x)
            QVERIFY2(image.pixel(x, y) == expected.pixel(x, y), qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));
}

// Here xPos() gives a row instead of a column, and ticks grow from the left edge, so x and y swap
// roles compared with the horizontal tests.
void TestRuler::verticalLabel()
{
    showView(Ve::DPI_100);
    VeRuler *r = ruler(VeRuler::Vertical, 1100);
    const QImage image = grab(r);
    const int w = r->width();
    const int t = r->xPos(10);
    QVERIFY(t > 100 && t < 1000);
    for (int x = 0; x < w; ++x)
        QCOMPARE(image.pixelColor(x, t), text());
    // A short tick fills columns 0 to 2, the same length as on the horizontal ruler, so column 3
    // is already background.
    QCOMPARE(image.pixelColor(2, r->xPos(1)), text());
    QCOMPARE(image.pixelColor(3, r->xPos(1)), base());

    // Rotated, reading upwards, its baseline along the right edge 2 pixels above the tick.
    QImage expected(image.size(), QImage::Format_RGB32);
    expected.fill(base());
    QPainter painter(&expected);
    painter.setFont(scaleFont());
    painter.setPen(text());
    // Moving the origin first and rotating afterwards makes the text run upwards from this point.
    // The label therefore covers rows above its tick, from about t - 2 - width to t - 2.
    painter.translate(w - 1, t - 2);
    painter.rotate(-90);
    painter.drawText(0, 0, QStringLiteral("10"));
    painter.end();
    const int width = QFontMetrics(scaleFont()).horizontalAdvance(QStringLiteral("10"));
    for (int y = t - width - 2; y < t - 1; ++y)
        for (int x = 5; x < w; ++x)
            QVERIFY2(image.pixel(x, y) == expected.pixel(x, y), qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));
}

void TestRuler::mouseMark()
{
    showView(Ve::DPI_100);
    VeRuler *r = ruler(VeRuler::Horizontal);
    r->updateMousePos(5);
    // A positive position is marked one pixel further on: 5 gives 6, 101 gives 102. Zero and -1
    // are stored unchanged, as the loop below checks.
    QCOMPARE(r->mouseMark(), 6);
    r->updateMousePos(101);
    QCOMPARE(r->mouseMark(), 102);
    QImage image = grab(r);
    for (int y = 0; y < r->height(); ++y)
        QCOMPARE(image.pixelColor(102, y), QColor(Qt::red));
    // The neighbouring column shows that the mark is a single pixel wide.
    QVERIFY(image.pixelColor(101, r->height() / 2) != QColor(Qt::red));

    // 0 and -1 hide the mark.
    for (int pos : {0, -1}) {
        r->updateMousePos(pos);
        QCOMPARE(r->mouseMark(), pos);
        image = grab(r);
        for (int x = 0; x < image.width(); ++x)
            QVERIFY(image.pixelColor(x, 1) != QColor(Qt::red));
    }

    // The vertical ruler draws its mark across.
    VeRuler *v = ruler(VeRuler::Vertical);
    v->updateMousePos(300);
    image = grab(v);
    for (int x = 0; x < v->width(); ++x)
        QCOMPARE(image.pixelColor(x, 301), QColor(Qt::red));
}

// The offset is in pixels from the tick of the value. Horizontal labels start 2 pixels after their
// tick, so 6 and 12 reach into the text; vertical labels lie above theirs, hence -8. With ticks 4
// pixels apart, 3 falls between two of them.
void TestRuler::bandRepaintMatchesFull_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("offset");
    // One-pixel bands through a label, on a label tick and between ticks.
    QTest::newRow("through a label") << int(VeRuler::Horizontal) << 50.0 << 6;
    QTest::newRow("through a long label") << int(VeRuler::Horizontal) << 90.0 << 12;
    QTest::newRow("on a tick") << int(VeRuler::Horizontal) << 30.0 << 0;
    QTest::newRow("vertical, through a label") << int(VeRuler::Vertical) << 100.0 << -8;
    QTest::newRow("vertical, between ticks") << int(VeRuler::Vertical) << 20.0 << 3;
}

// Guards partial updates: painting a one-pixel band must also bring in a label whose tick lies
// outside that band, or the band would differ from the full image.
void TestRuler::bandRepaintMatchesFull()
{
    QFETCH(int, type);
    QFETCH(double, value);
    QFETCH(int, offset);
    showView(Ve::DPI_100);
    VeRuler *r = ruler(static_cast<VeRuler::RulerType>(type));
    const QImage full = grab(r);
    const int at = r->xPos(value) + offset;
    QVERIFY(at > 0 && at < (type == VeRuler::Vertical ? r->height() : r->width()));
    const bool vertical = type == VeRuler::Vertical;
    // A band is one pixel along the scale and spans the full thickness of the ruler. Outside it
    // the partial image stays magenta, so the loop compares the band alone.
    const QRect band = vertical ? QRect(0, at, r->width(), 1) : QRect(at, 0, 1, r->height());
    const QImage part = grab(r, QRegion(band));
    for (int i = 0; i < (vertical ? r->width() : r->height()); ++i) {
        const QPoint p = vertical ? QPoint(i, at) : QPoint(at, i);
        QVERIFY2(part.pixel(p) == full.pixel(p), qPrintable(QStringLiteral("%1 %2").arg(p.x()).arg(p.y())));
    }
}

void TestRuler::selectionStrip()
{
    showView(Ve::DPI_100);
    VeRuler *r = ruler(VeRuler::Horizontal);
    QColor strip = QApplication::palette().color(QPalette::Highlight);
    // The expected strip colour keeps the hue and saturation of the highlight colour and sets its
    // lightness to 200.
    strip.setHsl(strip.hslHue(), strip.hslSaturation(), 200);
    // Tells strip pixels from the rest: ticks, labels, end lines and background have equal red,
    // green and blue, while a strip pixel does not. It depends on a palette with grey text and
    // base and a coloured highlight.
    const auto grey = [](QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c); };

    // No selection: no strip, and only the greys of ticks and labels.
    r->adjustSelection();
    // An end before the start stands for no selection. Equal values are a real strip one
    // coordinate wide, as the last part of this test shows.
    QCOMPARE(r->selectionStart(), 0);
    QCOMPARE(r->selectionEnd(), -1);
    QImage image = grab(r);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            QVERIFY2(grey(image.pixel(x, y)), qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));

    // A selection from 25 mm to 37.5 mm: a strip laid over the ticks.
    ModelFixtures::TestItem item;
    m_View->m_Selection = {&item};
    // The rectangle is in the view's model units, 4 to a millimetre here: 100 / 4 = 25 mm for the
    // left side and (100 + 50) / 4 = 37.5 mm for the right.
    m_View->m_SelShapeRect = QRectF(100, 0, 50, 20);
    QVERIFY(m_View->hasSelection());
    r->updateSelection();
    QCOMPARE(r->selectionStart(), r->xPos(25));
    QCOMPARE(r->selectionEnd(), r->xPos(37.5));
    image = grab(r);
    // Lets QPainter do the blending on a single pixel, so the expected value is rounded the same
    // way as in the ruler's image.
    QImage blended(1, 1, QImage::Format_RGB32);
    blended.fill(base());
    QPainter painter(&blended);
    QColor translucent = strip;
    translucent.setAlpha(150);
    painter.fillRect(0, 0, 1, 1, translucent);
    painter.end();
    // Two pixels past the tick of 26 mm lies between ticks, so row 1 there shows the strip over
    // plain background. The same offset at 38 mm is beyond the strip's end.
    const int inside = r->xPos(26) + 2;
    QCOMPARE(image.pixel(inside, 1), blended.pixel(0, 0));
    QVERIFY(grey(image.pixel(r->xPos(38) + 2, 1)));

    // A strip of one coordinate is opaque.
    m_View->m_SelShapeRect = QRectF(100, 0, 0, 20);
    r->updateSelection();
    QCOMPARE(r->selectionStart(), r->selectionEnd());
    image = grab(r);
    QCOMPARE(image.pixel(r->selectionStart(), 1), strip.rgb());
    // The item lives on this function's stack while the view lasts until cleanup(), so the pointer
    // has to be out of the selection before the function returns.
    m_View->m_Selection.clear();
}

void TestRuler::blankWithoutPage()
{
    // No page shown: the view has no resolution and the rulers stay blank.
    m_View.reset(new VeViewEdit(nullptr));
    // Sets the resolution directly, to 0, so that rulers are painted with no usable scale. The
    // absence of the text colour shows that no tick, label or unit is drawn.
    m_View->m_Dpi = 0;
    for (auto type : {VeRuler::Horizontal, VeRuler::Vertical, VeRuler::Corner}) {
        VeRuler *r = ruler(type, 300);
        const QImage image = grab(r);
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                QVERIFY(image.pixelColor(x, y) != text());
    }
}

void TestRuler::cornerShowsUnit()
{
    showView(Ve::DPI_100);
    VeRuler *r = ruler(VeRuler::Corner);
    QCOMPARE(r->contextMenuPolicy(), Qt::CustomContextMenu);
    const QImage image = grab(r);
    QImage expected(image.size(), QImage::Format_RGB32);
    expected.fill(base());
    QPainter painter(&expected);
    QFont font;
    font.setPixelSize(9);
    font.setHintingPreference(QFont::PreferFullHinting);
    painter.setFont(font);
    painter.setPen(text());
    // QRect built from two points includes both corners, so the text is centred in columns 1 to
    // width - 1, leaving out column 0. That shifts the centre and matters because the whole images
    // are compared.
    painter.drawText(QRect(QPoint(1, 0), QPoint(image.width() - 1, image.height() - 1)), Qt::AlignCenter,
                     QStringLiteral("mm"));
    painter.end();
    QCOMPARE(image, expected);
}

void TestRuler::sizeHints()
{
    showView(Ve::DPI_100);
    QFont font;
    font.setPixelSize(11);
    const int a = QFontMetrics(font).ascent();
    // The thickness follows the font's ascent: with an ascent of 11 the horizontal ruler is 16
    // high and the vertical one 18 wide. The corner combines both, so it fits where the two meet.
    QCOMPARE(ruler(VeRuler::Horizontal)->sizeHint(), QSize(10000, a + 5));
    // Maximum lets a layout shrink the ruler below its hint but not grow it beyond, so the 10000
    // acts as an upper limit. m_Ruler is the ruler made in the line before.
    QCOMPARE(m_Ruler->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(ruler(VeRuler::Vertical)->sizeHint(), QSize(a + 7, 10000));
    QCOMPARE(m_Ruler->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(ruler(VeRuler::Corner)->sizeHint(), QSize(a + 7, a + 5));
}

// Walks one ruler through two complete drags. Counts accumulate in the spies, so the second drag
// is seen as a step from 1 to 2.
void TestRuler::dragOutCreates()
{
    showView(Ve::DPI_100);
    VeRuler *r = ruler(VeRuler::Horizontal, 400);
    DragSpies spies(r);
    QSignalSpy &init = spies.init;
    QSignalSpy &move = spies.move;
    QSignalSpy &done = spies.done;
    QSignalSpy &clicked = spies.clicked;

    sendMouse(r, QEvent::MouseButtonPress, QPoint(100, 5), Qt::LeftButton);
    sendMouse(r, QEvent::MouseMove, QPoint(110, 6), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(init.count(), 0);
    // Leaving the ruler starts the drag once, with the Shift flag.
    sendMouse(r, QEvent::MouseMove, QPoint(120, 40), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(init.count(), 1);
    QCOMPARE(init.at(0).at(0).toPoint(), r->mapToGlobal(QPoint(120, 40)));
    QCOMPARE(init.at(0).at(1).toBool(), true);
    // The move that leaves the ruler is reported by initDrag alone and does not count as a
    // moveDrag as well.
    QCOMPARE(move.count(), 0);
    sendMouse(r, QEvent::MouseMove, QPoint(130, 60), Qt::LeftButton);
    sendMouse(r, QEvent::MouseMove, QPoint(140, 80), Qt::LeftButton);
    // Back over the ruler the line keeps following; outside again starts nothing new.
    sendMouse(r, QEvent::MouseMove, QPoint(150, 5), Qt::LeftButton);
    sendMouse(r, QEvent::MouseMove, QPoint(160, 90), Qt::LeftButton);
    QCOMPARE(init.count(), 1);
    // The four moves are those to x = 130, 140, 150 and 160, including the one back over the
    // ruler.
    QCOMPARE(move.count(), 4);
    QCOMPARE(move.last().at(0).toPoint(), r->mapToGlobal(QPoint(160, 90)));
    // Moves without the left button are no part of the drag.
    sendMouse(r, QEvent::MouseMove, QPoint(170, 95), Qt::NoButton);
    QCOMPARE(move.count(), 4);
    sendMouse(r, QEvent::MouseButtonRelease, QPoint(170, 100), Qt::NoButton);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toPoint(), r->mapToGlobal(QPoint(170, 100)));
    QCOMPARE(clicked.count(), 0);

    // The next press starts afresh: without Shift the flag is false.
    sendMouse(r, QEvent::MouseButtonPress, QPoint(100, 5), Qt::LeftButton);
    // A negative y leaves over the top edge, which starts a drag just as leaving at the bottom
    // does.
    sendMouse(r, QEvent::MouseMove, QPoint(100, -20), Qt::LeftButton);
    QCOMPARE(init.count(), 2);
    QCOMPARE(init.at(1).at(1).toBool(), false);
    sendMouse(r, QEvent::MouseButtonRelease, QPoint(100, -20), Qt::NoButton);
    QCOMPARE(done.count(), 2);
}

// The counterpart of the drag test: a press and release that both stay on the ruler give clicked
// and none of the drag signals, even with a 50 pixel move along the scale between them.
void TestRuler::clickInside()
{
    showView(Ve::DPI_100);
    VeRuler *r = ruler(VeRuler::Vertical, 400);
    DragSpies spies(r);
    QSignalSpy &init = spies.init;
    QSignalSpy &move = spies.move;
    QSignalSpy &done = spies.done;
    QSignalSpy &clicked = spies.clicked;
    sendMouse(r, QEvent::MouseButtonPress, QPoint(5, 100), Qt::LeftButton);
    sendMouse(r, QEvent::MouseMove, QPoint(6, 150), Qt::LeftButton);
    sendMouse(r, QEvent::MouseButtonRelease, QPoint(6, 150), Qt::NoButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(init.count() + move.count() + done.count(), 0);
    // A release outside without a drag is no click.
    sendMouse(r, QEvent::MouseButtonPress, QPoint(5, 100), Qt::LeftButton);
    // The vertical ruler is only the font's ascent plus 7 wide, so x = 50 is outside. No move was
    // sent, hence no drag had started that this release could finish.
    sendMouse(r, QEvent::MouseButtonRelease, QPoint(50, 100), Qt::NoButton);
    QCOMPARE(clicked.count(), 1);
}

// The test environment is set up before the application object is constructed, and the widgets and
// palette lookups need that object. The exit code is qExec's result, which is 0 when nothing
// failed.
int main(int argc, char **argv)
{
    TestEnvironment::init();
    VeApplication app(argc, argv);
    app.setStarted(true);
    TestRuler test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ruler.moc"
