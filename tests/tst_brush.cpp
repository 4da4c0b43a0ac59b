// Brush values and their rendering into cached toolkit brushes.
#include "TestEnvironment.h"
#include "core/VeBrush.h"
#include "core/VeColors.h"
#include "core/VeUnits.h"

#include <QPainter>
#include <QtTest>

// Checks brush values and the toolkit brushes rendered from them, with expectations mostly written
// as plain numbers. Qt Test runs the private slots: each slot ending in _data fills rows, and the
// slot of the same name without the suffix runs once per row and fetches the columns by name. The
// first half covers setters, the gradient numbering and the merging of values through combine(),
// modify() and validate(); the second half asks for toolkit brushes and inspects pixels, stops and
// pointers. Those brushes come from a cache shared by all VeBrush objects, so it is emptied before
// every run of a test.
Q_DECLARE_METATYPE(VeBrush)

namespace {

// Keeps the rgb of the undefined marker and takes the alpha from the caller, because a fill colour
// can have an undefined rgb with a known alpha. Merging two fills that share alpha 50 but differ
// in rgb, for example, must give undefRgb(50).
QColor undefRgb(int alpha)
{
    return QColor(Ve::COLOR_UNDEF.red(), Ve::COLOR_UNDEF.green(), Ve::COLOR_UNDEF.blue(), alpha);
}

// Goes through the public setters, so their rules apply here too: an out-of-range number is
// replaced and a fill equal to COLOR_TRANSPARENT is ignored, which leaves the constructor's black.
// The default arguments equal the fields of a default-constructed brush, so a test needs to name
// just what it varies. Plain ints are cast to the enums, which lets tests pass values such as 0 or
// 104.
VeBrush makeBrush(int style, QColor color, QColor bk = Ve::COLOR_TRANSPARENT, int pattern = 5,
                  int gradient = 1, int texture = 1)
{
    VeBrush b;
    b.setStyle(VeBrush::BrushStyle(style));
    b.setColor(color);
    b.setBkColor(bk);
    b.setPatternStyle(VeBrush::PatternStyle(pattern));
    b.setGradientStyle(VeBrush::GradientStyle(gradient));
    b.setTextureStyle(VeBrush::TextureStyle(texture));
    return b;
}

// Every field holds its undefined value: 0 for the four numbers, the marker for the background,
// and both parts of the fill colour. As an argument to modify() it changes nothing, so tests start
// from it and set the one field they want applied.
VeBrush undefinedBrush()
{
    VeBrush b = makeBrush(0, undefRgb(Ve::ALPHA_UNDEF), Ve::COLOR_UNDEF, 0, 0, 0);
    return b;
}

// The hatch images as rows of bits, leftmost pixel in the most significant bit.
const unsigned char HATCH_ROWS[14][8] = {
    {0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},
    {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},
    {0x10, 0x20, 0x40, 0x80, 0x01, 0x02, 0x04, 0x08},
    {0x08, 0x04, 0x02, 0x01, 0x80, 0x40, 0x20, 0x10},
    {0x18, 0x24, 0x42, 0x81, 0x81, 0x42, 0x24, 0x18},
    {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x88, 0x00, 0x00, 0x00, 0x88, 0x00, 0x00, 0x00},
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},
    {0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00},
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},
    {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF},
    {0x77, 0xFF, 0xFF, 0xFF, 0x77, 0xFF, 0xFF, 0xFF},
    {0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
};

// Valid for patterns 1 to 14, since the table is indexed by pattern - 1. Shifting 0x80 right by x
// selects pixel x counted from the left: for pattern 4 at x = 3, y = 0 the mask is 0x10 and the
// row byte is 0x10, so the pixel belongs to the hatch. The modulo repeats the 8 x 8 tile for
// larger coordinates.
bool hatchBit(int pattern, int x, int y)
{
    return HATCH_ROWS[pattern - 1][y % 8] & (0x80 >> (x % 8));
}

// The brush must not be null. Converting to one fixed format lets the tests compare pixels as
// plain ARGB numbers whatever format the texture is held in.
QImage brushImage(const QBrush *brush)
{
    return brush->textureImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Qt Test finds the tests through the meta-object, so a new test must be a private slot, and a
// data slot must carry its test's name plus _data. initTestCase() and init() are names the
// framework knows and calls itself.
class TestBrush : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // values
    void defaults();
    void setterRanges_data();
    void setterRanges();
    void colorMarker();
    void equality();
    void gradientDirection_data();
    void gradientDirection();
    void gradientTables();
    void singleGradientColor();
    void checkSingleGradientColor();
    void validate();
    void combine();
    void modify();

    // rendering
    void hatchImages_data();
    void hatchImages();
    void hatchScaleAndAlpha();
    void hatchBackground();
    void cacheIdentity();
    void cacheKeys();
    void resetCache();
    void gradients_data();
    void gradients();
    void gradientGeometry();
    void singleColorGradient();
    void textures();
    void texturesAreSeamless();
    void textureAlphaAndScale();
    void nullBrushes();
    void oneColourSummaries();
};

void TestBrush::initTestCase()
{
    TestEnvironment::init();
    Ve::initDefaultColors(); // the palette greys give one-colour gradients their second colour
}

void TestBrush::init()
{
    // Runs before each test function and again before each data row. Without it a hatch cached at
    // one scale by an earlier test would be returned for a request at another scale, because the
    // scale is not part of the cache key.
    VeBrush::resetCache();
}

// ---- values ----

void TestBrush::defaults()
{
    const VeBrush b;
    QCOMPARE(int(b.style()), 1);
    QCOMPARE(int(b.patternStyle()), 5);
    QCOMPARE(int(b.gradientStyle()), 1);
    QCOMPARE(int(b.textureStyle()), 1);
    QCOMPARE(b.color(), QColor(Qt::black));
    QCOMPARE(b.bkColor(), Ve::COLOR_TRANSPARENT);

    // Constructing from a colour selects style 2, while the default constructor gives style 1. The
    // alpha of 99 must survive, and the other fields stay as in a default brush.
    const VeBrush red(QColor(255, 0, 0, 99));
    QCOMPARE(int(red.style()), 2);
    QCOMPARE(red.color(), QColor(255, 0, 0, 99));
    QCOMPARE(int(red.patternStyle()), 5);
    QCOMPARE(red.bkColor(), Ve::COLOR_TRANSPARENT);

    VeBrush d = red;
    // setDefaults() does not restore the constructor's state exactly: the background becomes white
    // instead of the transparent marker. Starting from the red brush shows that the style and fill
    // are overwritten as well.
    d.setDefaults();
    QCOMPARE(d, makeBrush(1, Qt::black, Qt::white));
}

// An out-of-range number is not clamped to the nearest limit but replaced by a fixed one: 2 for
// the style, 4 for the pattern, 22 for the texture, 1 for the gradient. The pattern and texture
// replacements differ from the constructor's 5 and 1. Zero is in range because it means undefined.
void TestBrush::setterRanges_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("expected");

    QTest::newRow("style 6") << "style" << 6 << 2;
    QTest::newRow("style 5") << "style" << 5 << 5;
    QTest::newRow("style -1") << "style" << -1 << 2;
    QTest::newRow("pattern 15") << "pattern" << 15 << 4;
    QTest::newRow("pattern 14") << "pattern" << 14 << 14;
    QTest::newRow("pattern -3") << "pattern" << -3 << 4;
    QTest::newRow("texture 33") << "texture" << 33 << 22;
    QTest::newRow("texture 32") << "texture" << 32 << 32;
    QTest::newRow("texture 0") << "texture" << 0 << 0;
    QTest::newRow("gradient 0") << "gradient" << 0 << 0;
    // Gradients have two valid ranges, up to 24 and from 101 to 124. The rows probe both sides of
    // each limit, since 25 to 100 is a gap and a single upper bound would let it through.
    QTest::newRow("gradient 24") << "gradient" << 24 << 24;
    QTest::newRow("gradient 101") << "gradient" << 101 << 101;
    QTest::newRow("gradient 124") << "gradient" << 124 << 124;
    QTest::newRow("gradient 25") << "gradient" << 25 << 1;
    QTest::newRow("gradient 100") << "gradient" << 100 << 1;
    QTest::newRow("gradient 125") << "gradient" << 125 << 1;
    QTest::newRow("gradient -5") << "gradient" << -5 << 1;
}

void TestBrush::setterRanges()
{
    QFETCH(QString, field);
    QFETCH(int, input);
    QFETCH(int, expected);
    VeBrush b;
    // No row expects this value, so a result that was never assigned cannot pass by chance.
    int got = -1000;
    if (field == "style") {
        b.setStyle(VeBrush::BrushStyle(input));
        got = b.style();
    } else if (field == "pattern") {
        b.setPatternStyle(VeBrush::PatternStyle(input));
        got = b.patternStyle();
    } else if (field == "texture") {
        b.setTextureStyle(VeBrush::TextureStyle(input));
        got = b.textureStyle();
    } else {
        // Every field name other than the three above ends up here, so a new column value needs
        // its own branch or it will exercise the gradient setter.
        b.setGradientStyle(VeBrush::GradientStyle(input));
        got = b.gradientStyle();
    }
    QCOMPARE(got, expected);
}

void TestBrush::colorMarker()
{
    VeBrush b(Qt::red);
    // The marker is refused as a fill colour, so the red stays, while the background setter
    // further down accepts it as meaning no background.
    b.setColor(Ve::COLOR_TRANSPARENT);
    QCOMPARE(b.color(), QColor(Qt::red));
    // The refusal compares the whole value. This rgb counts as the marker in a gradient's
    // background, but with alpha 7 it is stored as an ordinary fill.
    b.setColor(QColor(2, 0, 0, 7));
    QCOMPARE(b.color(), QColor(2, 0, 0, 7));
    b.setBkColor(Ve::COLOR_TRANSPARENT);
    QCOMPARE(b.bkColor(), Ve::COLOR_TRANSPARENT);

    // Changing the style keeps the other three numbers.
    VeBrush s = makeBrush(3, Qt::black, Qt::white, 7, 13, 20);
    s.setStyle(VeBrush::TextureBrush);
    QCOMPARE(int(s.patternStyle()), 7);
    QCOMPARE(int(s.gradientStyle()), 13);
    QCOMPARE(int(s.textureStyle()), 20);
}

// Each unequal case changes one field of the first brush. Numbers the current style does not use
// still count: two hatches that differ just in gradient number are unequal. The last two cases
// change nothing but the alpha of a colour.
void TestBrush::equality()
{
    const VeBrush a = makeBrush(3, Qt::red, Qt::white, 4, 2, 3);
    QVERIFY(a == makeBrush(3, Qt::red, Qt::white, 4, 2, 3));
    QVERIFY(a != makeBrush(3, Qt::red, Qt::white, 5, 2, 3));
    QVERIFY(a != makeBrush(3, Qt::red, Qt::white, 4, 3, 3));
    QVERIFY(a != makeBrush(3, Qt::red, Qt::white, 4, 2, 4));
    QVERIFY(a != makeBrush(2, Qt::red, Qt::white, 4, 2, 3));
    QVERIFY(a != makeBrush(3, QColor(255, 0, 0, 254), Qt::white, 4, 2, 3));
    QVERIFY(a != makeBrush(3, Qt::red, QColor(255, 255, 255, 128), 4, 2, 3));
}

// Numbers 1 to 24 form six directions of four variants, and adding 100 marks the twin with swapped
// colours. The index is twice the variant, plus one for a twin. So 104 is direction 1, variant 3,
// swapped, giving index 7; moved to direction 2, the same index gives 4 + 3 + 1 + 100 = 108.
void TestBrush::gradientDirection_data()
{
    QTest::addColumn<int>("gradient");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("setDirection");
    QTest::addColumn<int>("result");

    QTest::newRow("3 to vertical") << 3 << 1 << 4 << 2 << 7;
    QTest::newRow("104 to vertical") << 104 << 1 << 7 << 2 << 108;
    QTest::newRow("101 to vertical") << 101 << 1 << 1 << 2 << 105;
    QTest::newRow("14 to radial") << 14 << 4 << 2 << 5 << 18;
    QTest::newRow("9 is diagonal") << 9 << 3 << 0 << 3 << 9;
    QTest::newRow("112 to conical") << 112 << 3 << 7 << 6 << 124;
    // Direction 0 discards the number altogether, so the index cannot be recovered by choosing a
    // direction again afterwards.
    QTest::newRow("to none") << 22 << 6 << 2 << 0 << 0;
    // A direction beyond 6 is ignored and the gradient keeps its number.
    QTest::newRow("direction 7") << 5 << 2 << 0 << 7 << 5;
    // An undefined gradient reports index 0, so choosing a direction yields the first gradient of
    // that direction.
    QTest::newRow("from none") << 0 << 0 << 0 << 1 << 1;
    QTest::newRow("none stays none") << 0 << 0 << 0 << 0 << 0;
}

void TestBrush::gradientDirection()
{
    QFETCH(int, gradient);
    QFETCH(int, direction);
    QFETCH(int, index);
    QFETCH(int, setDirection);
    QFETCH(int, result);

    VeBrush b = makeBrush(4, Qt::red, Qt::blue, 5, gradient);
    // Direction and index are read before the change because setGradientDirection() rewrites the
    // gradient number they are both derived from.
    QCOMPARE(int(b.gradientDirection()), direction);
    QCOMPARE(b.gradientIndex(), index);
    b.setGradientDirection(VeBrush::GradientDirection(setDirection));
    QCOMPARE(int(b.gradientStyle()), result);
}

void TestBrush::gradientTables()
{
    // Every gradient number appears once, at the index its position gives.
    const int *tables[6] = {VeBrush::HorGradients,   VeBrush::VerGradients,
                            VeBrush::FDiagGradients, VeBrush::BDiagGradients,
                            VeBrush::RadialGradients, VeBrush::ConicalGradients};
    for (int d = 0; d < 6; ++d) {
        for (int i = 0; i < 8; ++i) {
            const int g = tables[d][i];
            // Even places hold the plain number and odd places its twin. For d = 1 and i = 3 the
            // sum is 4 + 1 + 1 + 100 = 106.
            QCOMPARE(g, d * 4 + i / 2 + 1 + (i % 2 ? 100 : 0));
            // Looks the number up the other way round: the getters must return the same table and
            // place the number was read from. setGradientDirection() depends on this agreement to
            // carry an index from one direction to another.
            VeBrush b = makeBrush(4, Qt::red, Qt::blue, 5, g);
            QCOMPARE(int(b.gradientDirection()), d + 1);
            QCOMPARE(b.gradientIndex(), i);
        }
    }
}

// The one-colour mode has no field of its own. It is encoded in the background as a grey, with
// equal red, green and blue, whose alpha is exactly 128. Code that changes the background colour
// can therefore switch the mode on or off.
void TestBrush::singleGradientColor()
{
    VeBrush b = makeBrush(4, Qt::red, QColor(30, 60, 90));
    QVERIFY(!b.singleGradientColor());
    b.setSingleGradientColor(true);
    // The hue is dropped and the lightness kept: (30 + 90) / 2 = 60 in HSL terms.
    QCOMPARE(b.bkColor(), QColor(60, 60, 60, 128));
    QVERIFY(b.singleGradientColor());

    // Back to two colours: the palette grey nearest in lightness (60 lies nearest 51).
    b.setSingleGradientColor(false);
    QCOMPARE(b.bkColor(), QColor(51, 51, 51));
    QVERIFY(!b.singleGradientColor());

    // An opaque grey is an ordinary second colour and stays as it is.
    VeBrush grey = makeBrush(4, Qt::red, QColor(60, 60, 60));
    QVERIFY(!grey.singleGradientColor());
    // Switching the mode off when it is not on leaves the colour alone. Without that, an ordinary
    // grey would be moved to the nearest palette grey.
    grey.setSingleGradientColor(false);
    QCOMPARE(grey.bkColor(), QColor(60, 60, 60));
    // One channel off by a single step is enough to make this a normal second colour, even at
    // alpha 128.
    QVERIFY(!makeBrush(4, Qt::red, QColor(60, 61, 60, 128)).singleGradientColor());
}

// Turns an opaque grey background into the one-colour mark, but just for the gradient style and a
// pure grey. Elsewhere the background must keep its alpha, because there a grey is simply a
// colour.
void TestBrush::checkSingleGradientColor()
{
    VeBrush gradient = makeBrush(4, Qt::red, QColor(200, 200, 200));
    gradient.checkSingleGradientColor();
    QCOMPARE(gradient.bkColor(), QColor(200, 200, 200, 128));

    VeBrush colour = makeBrush(2, Qt::red, QColor(200, 200, 200));
    colour.checkSingleGradientColor();
    QCOMPARE(colour.bkColor(), QColor(200, 200, 200));

    VeBrush notGrey = makeBrush(4, Qt::red, QColor(200, 200, 201));
    notGrey.checkSingleGradientColor();
    QCOMPARE(notGrey.bkColor(), QColor(200, 200, 201));
}

void TestBrush::validate()
{
    // Each undefined field gets a usable value: style 2, white fill, transparent background and 1
    // for the three numbers. These are not the replacements the setters use for out-of-range
    // input, such as pattern 4.
    VeBrush u = undefinedBrush();
    u.validate();
    QCOMPARE(u, makeBrush(2, Qt::white, Ve::COLOR_TRANSPARENT, 1, 1, 1));

    // A gradient needs a second colour, so a transparent background becomes white at alpha 128,
    // which is also the mark of the one-colour mode.
    VeBrush gradient = makeBrush(4, Qt::red, Ve::COLOR_TRANSPARENT);
    gradient.validate();
    QCOMPARE(gradient.bkColor(), QColor(255, 255, 255, 128));
    QVERIFY(gradient.singleGradientColor());

    // The transparent marker with any alpha counts for a gradient.
    VeBrush gradient0 = makeBrush(4, Qt::red, QColor(2, 0, 0, 0));
    gradient0.validate();
    QCOMPARE(gradient0.bkColor(), QColor(255, 255, 255, 128));

    // A hatch may be drawn without a background, so validate() leaves the marker in place here.
    VeBrush hatch = makeBrush(3, Qt::red, Ve::COLOR_TRANSPARENT);
    hatch.validate();
    QCOMPARE(hatch.bkColor(), Ve::COLOR_TRANSPARENT);

    // Undefined rgb keeps its alpha; undefined alpha becomes opaque.
    VeBrush alpha = makeBrush(2, undefRgb(77));
    alpha.validate();
    QCOMPARE(alpha.color(), QColor(255, 255, 255, 77));
    VeBrush alpha1 = makeBrush(2, QColor(10, 20, 30, Ve::ALPHA_UNDEF));
    alpha1.validate();
    QCOMPARE(alpha1.color(), QColor(10, 20, 30));
}

// combine() folds another brush into this one to describe a selection: a field on which both agree
// stays, and one on which they differ becomes undefined. Brushes of style 1 are special, since
// their colours and numbers are not compared.
void TestBrush::combine()
{
    // A red colour brush and a red hatch: style undefined, colour kept.
    VeBrush sel = makeBrush(2, Qt::red);
    sel.combine(makeBrush(3, Qt::red));
    QCOMPARE(int(sel.style()), 0);
    QCOMPARE(sel.color(), QColor(Qt::red));
    QCOMPARE(int(sel.patternStyle()), 5);

    // Background colours that differ only in alpha become undefined as a whole.
    VeBrush hatches = makeBrush(3, Qt::black, QColor(0, 0, 255, 200), 4);
    hatches.combine(makeBrush(3, Qt::black, QColor(0, 0, 255, 100), 6));
    QCOMPARE(hatches.bkColor(), Ve::COLOR_UNDEF);
    QCOMPARE(int(hatches.patternStyle()), 0);
    QCOMPARE(int(hatches.style()), 3);

    // Fill colours: rgb and alpha are tracked separately.
    VeBrush fill = makeBrush(2, QColor(0, 0, 255, 50));
    fill.combine(makeBrush(2, QColor(0, 255, 0, 50)));
    QCOMPARE(fill.color(), undefRgb(50));
    // A part that has become undefined stays so: the rgb is not filled in again by this third
    // colour. The alpha, 50 until now, meets 60 and goes undefined too.
    fill.combine(makeBrush(2, QColor(0, 255, 0, 60)));
    QCOMPARE(fill.color(), undefRgb(Ve::ALPHA_UNDEF));

    // No fill first: the texture brush's fields with an undefined style.
    const VeBrush texture = makeBrush(5, QColor(0, 0, 0, 128), Qt::green, 9, 17, 24);
    // The default brush has style 1, so its own black, pattern 5 and so on must not count as
    // differences. The fields of the texture brush are taken over whole, and just the style shows
    // that the selection is mixed.
    VeBrush none;
    none.combine(texture);
    VeBrush expected = texture;
    expected.setStyle(VeBrush::StyleUndef);
    QCOMPARE(none, expected);

    // No fill second: only the style.
    VeBrush t = texture;
    t.combine(VeBrush());
    QCOMPARE(t, expected);

    VeBrush n;
    // Both have style 1, so the style stays defined, and the red of the second brush is not taken
    // over because it fills nothing.
    n.combine(makeBrush(1, Qt::red));
    QCOMPARE(n, VeBrush());

    // Applying that selection value to a colour brush: the style stays.
    VeBrush item = makeBrush(2, QColor(255, 0, 0, 200), Qt::white, 1, 1, 1);
    item.modify(none);
    QCOMPARE(int(item.style()), 2);
    QCOMPARE(int(item.patternStyle()), 9);
    QCOMPARE(int(item.gradientStyle()), 17);
    QCOMPARE(int(item.textureStyle()), 24);
    QCOMPARE(item.color(), QColor(0, 0, 0, 128));
    QCOMPARE(item.bkColor(), QColor(Qt::green));
}

// modify() applies the defined fields of a change to an item and leaves the rest. The same item
// runs through the steps below, so each expectation includes the earlier changes: the green set
// first is still there when the alpha becomes 90.
void TestBrush::modify()
{
    VeBrush item = makeBrush(3, QColor(255, 0, 0, 200), QColor(0, 0, 255, 40), 6, 3, 4);

    // An all-undefined value changes nothing.
    VeBrush same = item;
    same.modify(undefinedBrush());
    QCOMPARE(same, item);

    // Only the fill rgb: alpha kept.
    VeBrush change = undefinedBrush();
    change.setColor(QColor(0, 255, 0, Ve::ALPHA_UNDEF));
    item.modify(change);
    QCOMPARE(item.color(), QColor(0, 255, 0, 200));

    // Only the fill alpha.
    change = undefinedBrush();
    change.setColor(undefRgb(90));
    item.modify(change);
    QCOMPARE(item.color(), QColor(0, 255, 0, 90));

    // A valid background colour is taken whole.
    change = undefinedBrush();
    change.setBkColor(QColor(9, 8, 7, 6));
    // Unlike the fill, the background is not split into rgb and alpha, so its alpha of 6 replaces
    // the item's 40.
    item.modify(change);
    QCOMPARE(item.bkColor(), QColor(9, 8, 7, 6));

    // A switch to a gradient over a transparent background gets the white fade.
    VeBrush hatch = makeBrush(3, Qt::red, Ve::COLOR_TRANSPARENT);
    change = undefinedBrush();
    change.setStyle(VeBrush::GradientBrush);
    // The change names just the style, yet the transparent background is replaced as well, with
    // the same value validate() gives a gradient. Otherwise the gradient would have no second
    // colour.
    hatch.modify(change);
    QCOMPARE(int(hatch.style()), 4);
    QCOMPARE(hatch.bkColor(), QColor(255, 255, 255, 128));
}

// ---- rendering ----

void TestBrush::hatchImages_data()
{
    QTest::addColumn<int>("pattern");
    const char *names[14] = {"Hor",    "Ver",    "Cross",  "BDiag",  "FDiag",
                             "DiagCross", "Dense8", "Dense7", "Dense6", "Dense5",
                             "Dense4", "Dense3", "Dense2", "Dense1"};
    // The names serve as row labels in the test output; what is tested is the number, which also
    // selects the row of HATCH_ROWS.
    for (int p = 1; p <= 14; ++p)
        QTest::newRow(names[p - 1]) << p;
}

void TestBrush::hatchImages()
{
    QFETCH(int, pattern);

    // The compiled-in image: opaque black hatch pixels on full transparency.
    const VeBrush plain = makeBrush(3, Qt::red, Ve::COLOR_TRANSPARENT, pattern);
    // patternImage() gives the uncoloured source, so the red fill must not show in it. The
    // recoloured copies checked below come from foregroundBrush().
    const QImage source = plain.patternImage();
    QCOMPARE(source.size(), QSize(8, 8));
    QVERIFY(source.hasAlphaChannel());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            QCOMPARE(source.pixel(x, y) == 0xFF000000u, hatchBit(pattern, x, y));

    // Recoloured: hatch in the fill colour, transparent elsewhere.
    const QBrush *brush = plain.foregroundBrush(1);
    QVERIFY(brush);
    QCOMPARE(brush->style(), Qt::TexturePattern);
    const QImage image = brushImage(brush);
    QCOMPARE(image.size(), QSize(8, 8));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            QCOMPARE(image.pixel(x, y), hatchBit(pattern, x, y) ? 0xFFFF0000u : 0x00000000u);

    // With a background colour: opaque background whatever its alpha.
    const VeBrush withBk = makeBrush(3, QColor(0, 128, 0), QColor(0, 0, 255, 40), pattern);
    const QImage bkImage = brushImage(withBk.foregroundBrush(1));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            QCOMPARE(bkImage.pixel(x, y), hatchBit(pattern, x, y) ? 0xFF008000u : 0xFF0000FFu);
}

void TestBrush::hatchScaleAndAlpha()
{
    // Scale 3 of Hor: 24 x 24, the top rows red, the middle transparent.
    const VeBrush hor = makeBrush(3, Qt::red, Ve::COLOR_TRANSPARENT, 1);
    const QImage big = brushImage(hor.foregroundBrush(3));
    QCOMPARE(big.size(), QSize(24, 24));
    // Pattern 1 sets just the top row of the tile, which covers rows 0 to 2 after scaling by 3.
    // Row 1 lies in the middle of that band, while rows 12 and 18 come from source rows 4 and 6,
    // which are empty.
    QCOMPARE(big.pixel(5, 1), 0xFFFF0000u);
    QCOMPARE(qAlpha(big.pixel(5, 12)), 0);
    QCOMPARE(qAlpha(big.pixel(12, 18)), 0);
    VeBrush::resetCache();

    // Fill alpha 128: the hatch pixels half transparent, the rest stays transparent.
    const VeBrush half = makeBrush(3, QColor(255, 0, 0, 128), Ve::COLOR_TRANSPARENT, 1);
    const QImage h = brushImage(half.foregroundBrush(1));
    for (int x = 0; x < 8; ++x) {
        QCOMPARE(qAlpha(h.pixel(x, 0)), 128);
        QCOMPARE(qRed(h.pixel(x, 0)), 255);
        QCOMPARE(qGreen(h.pixel(x, 0)), 0);
        for (int y = 1; y < 8; ++y)
            QCOMPARE(h.pixel(x, y), 0x00000000u);
    }

    // The alpha scales the opaque background too.
    const VeBrush halfBk = makeBrush(3, QColor(255, 0, 0, 64), QColor(0, 0, 255), 1);
    const QImage hb = brushImage(halfBk.foregroundBrush(1));
    // Pixel (3, 4) is background, since pattern 1 marks row 0 alone. Its alpha comes from the
    // fill's 64 and not from the opaque blue; one unit is allowed for rounding.
    QVERIFY(qAbs(qAlpha(hb.pixel(3, 4)) - 64) <= 1);
    QCOMPARE(qBlue(hb.pixel(3, 4)), 255);
}

void TestBrush::hatchBackground()
{
    // The background brush: background rgb with the fill colour's alpha.
    const VeBrush hatch = makeBrush(3, QColor(255, 0, 0, 100), QColor(0, 0, 255, 40), 3);
    QVERIFY(hatch.hasBkBrush());
    // A hatch with a background offers a second, solid brush besides the hatch itself. The
    // background's own alpha of 40 plays no part: the fill's 100 is used.
    const QBrush *bk = hatch.backgroundBrush();
    QVERIFY(bk);
    QCOMPARE(bk->style(), Qt::SolidPattern);
    QCOMPARE(bk->color(), QColor(0, 0, 255, 100));

    // There is no background brush for the marker, for the marker's rgb at alpha 0 or for an
    // invalid colour. Other styles have none either, whatever their background, and
    // backgroundBrush() then returns null, so callers need to ask first or check the pointer.
    QVERIFY(!makeBrush(3, Qt::red, Ve::COLOR_TRANSPARENT).hasBkBrush());
    QVERIFY(!makeBrush(3, Qt::red, QColor(2, 0, 0, 0)).hasBkBrush());
    QVERIFY(!makeBrush(3, Qt::red, QColor()).hasBkBrush());
    QVERIFY(!makeBrush(2, Qt::red, Qt::blue).hasBkBrush());
    QVERIFY(!makeBrush(4, Qt::red, Qt::blue).hasBkBrush());
    QVERIFY(makeBrush(2, Qt::red, Qt::blue).backgroundBrush() == nullptr);
}

// The pointers belong to the cache and are shared by all brushes with the same key, so callers do
// not delete them, and a change made through one pointer is seen by everyone else using it.
void TestBrush::cacheIdentity()
{
    // The same ARGB gives the same object: colour fills and hatch backgrounds share.
    const VeBrush blue(QColor(0, 0, 255, 100));
    QBrush *fill = blue.foregroundBrush(1);
    QVERIFY(fill);
    QCOMPARE(fill->color(), QColor(0, 0, 255, 100));
    QCOMPARE(blue.foregroundBrush(1), fill);
    QCOMPARE(VeBrush(QColor(0, 0, 255, 100)).foregroundBrush(1), fill);
    // The opaque blue background takes the fill's alpha of 100, which gives the same ARGB as the
    // plain blue fill above and therefore the same cached object.
    const VeBrush hatch = makeBrush(3, QColor(9, 9, 9, 100), QColor(0, 0, 255, 255), 2);
    QCOMPARE(hatch.backgroundBrush(), fill);

    QBrush *h = hatch.foregroundBrush(1);
    QCOMPARE(makeBrush(3, QColor(9, 9, 9, 100), QColor(0, 0, 255, 255), 2).foregroundBrush(1), h);
    QBrush *g = makeBrush(4, Qt::red, Qt::blue, 5, 7).foregroundBrush(1);
    QCOMPARE(makeBrush(4, Qt::red, Qt::blue, 5, 7).foregroundBrush(1), g);
    QBrush *t = makeBrush(5, QColor(1, 2, 3, 200), Qt::blue, 5, 1, 9).foregroundBrush(1);
    // Textures use only the alpha of the fill colour.
    QCOMPARE(makeBrush(5, QColor(50, 60, 70, 200), Qt::red, 5, 1, 9).foregroundBrush(1), t);

    // Within one pass the scale is not part of the key.
    QCOMPARE(hatch.foregroundBrush(4), h);

    // brush() hands out a copy of the cached brush.
    QCOMPARE(blue.brush(), *fill);
}

// All brushes here are requested without a reset in between, so different pointers mean different
// cache entries. Leaving a distinguishing field out of a key would let one brush be drawn with the
// look of another.
void TestBrush::cacheKeys()
{
    // Hatches differing only in the background colour's alpha.
    QBrush *a = makeBrush(3, Qt::red, QColor(0, 0, 255, 255), 4).foregroundBrush(1);
    QBrush *b = makeBrush(3, Qt::red, QColor(0, 0, 255, 40), 4).foregroundBrush(1);
    QVERIFY(a != b);
    // Gradients differing only in number, or only in the fill colour's alpha.
    QBrush *g1 = makeBrush(4, Qt::red, Qt::blue, 5, 1).foregroundBrush(1);
    QBrush *g2 = makeBrush(4, Qt::red, Qt::blue, 5, 2).foregroundBrush(1);
    QBrush *g3 = makeBrush(4, QColor(255, 0, 0, 100), Qt::blue, 5, 1).foregroundBrush(1);
    QVERIFY(g1 != g2 && g1 != g3 && g2 != g3);
    // The background's own alpha does not enter a gradient: it takes the fill alpha.
    QCOMPARE(makeBrush(4, Qt::red, QColor(0, 0, 255, 77), 5, 1).foregroundBrush(1), g1);
    // Textures differing in number or alpha.
    QBrush *t1 = makeBrush(5, Qt::black, Qt::blue, 5, 1, 3).foregroundBrush(1);
    QVERIFY(t1 != makeBrush(5, Qt::black, Qt::blue, 5, 1, 4).foregroundBrush(1));
    QVERIFY(t1 != makeBrush(5, QColor(0, 0, 0, 99), Qt::blue, 5, 1, 3).foregroundBrush(1));
}

void TestBrush::resetCache()
{
    // Callers may change a cached brush's transform; after the reset a fresh brush is built.
    const VeBrush hatch = makeBrush(3, Qt::red, Ve::COLOR_TRANSPARENT, 1);
    QBrush *before = hatch.foregroundBrush(1);
    // The transform sticks to the cached object, so the next request for the same hatch returns it
    // already transformed.
    before->setTransform(QTransform::fromScale(2, 2));
    QCOMPARE(hatch.foregroundBrush(1)->transform(), QTransform::fromScale(2, 2));
    VeBrush::resetCache();
    // The brush has to be requested again after a reset; the old pointer is not used any more. The
    // identity transform shows that a new object was built, which comparing addresses could not,
    // as memory may be reused.
    QBrush *after = hatch.foregroundBrush(1);
    QVERIFY(after);
    QVERIFY(after->transform().isIdentity());
    QCOMPARE(brushImage(after).size(), QSize(8, 8));

    // And a reset between passes lets another scale take effect.
    VeBrush::resetCache();
    // 8 x 6 = 48. Without the reset the 8 x 8 brush built just before would be returned.
    QCOMPARE(brushImage(hatch.foregroundBrush(6)).size(), QSize(48, 48));
    VeBrush::resetCache();
    VeBrush::resetCache(); // empty caches are fine
}

void TestBrush::gradients_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<double>>("positions");
    QTest::addColumn<QVector<int>>("second"); // stops that take the second colour

    const QVector<double> two{0.0, 1.0};
    // Each of the four linear directions has the same variants: two stops, then three stops with
    // the second colour at a half, a third and two thirds. For d = 2 the base is 8 and the rows
    // cover gradients 9 to 12.
    for (int d = 0; d < 4; ++d) {
        const int base = d * 4;
        QTest::addRow("%d", base + 1) << base + 1 << int(QGradient::LinearGradient) << two
                                      << QVector<int>{1};
        QTest::addRow("%d", base + 2) << base + 2 << int(QGradient::LinearGradient)
                                      << QVector<double>{0.0, 0.5, 1.0} << QVector<int>{1};
        QTest::addRow("%d", base + 3) << base + 3 << int(QGradient::LinearGradient)
                                      << QVector<double>{0.0, 1.0 / 3.0, 1.0} << QVector<int>{1};
        QTest::addRow("%d", base + 4) << base + 4 << int(QGradient::LinearGradient)
                                      << QVector<double>{0.0, 2.0 / 3.0, 1.0} << QVector<int>{1};
    }
    // The four radial and four conical gradients differ in geometry and not in their stops, so
    // they share one expectation here and gradientGeometry() tells them apart.
    for (int g = 17; g <= 20; ++g)
        QTest::addRow("%d", g) << g << int(QGradient::RadialGradient) << two << QVector<int>{1};
    for (int g = 21; g <= 24; ++g)
        QTest::addRow("%d", g) << g << int(QGradient::ConicalGradient) << two << QVector<int>{1};
}

void TestBrush::gradients()
{
    QFETCH(int, number);
    QFETCH(int, type);
    QFETCH(QVector<double>, positions);
    QFETCH(QVector<int>, second);

    // Red (alpha 200) to blue: both ends take the fill colour's alpha.
    const QColor first(255, 0, 0, 200);
    const QColor other(0, 0, 255, 200);
    // Runs every row twice, for the plain number and for its twin 100 higher. The positions must
    // be the same in both; just the colours trade places.
    for (int swapped = 0; swapped <= 1; ++swapped) {
        const int g = number + 100 * swapped;
        const QBrush *brush = makeBrush(4, first, QColor(0, 0, 255), 5, g).foregroundBrush(1);
        QVERIFY(brush);
        const QGradient *gradient = brush->gradient();
        QVERIFY(gradient);
        QCOMPARE(int(gradient->type()), type);
        // Coordinates run from 0 to 1 across the bounding box of the painted shape, so one cached
        // brush fits items of any size.
        QCOMPARE(gradient->coordinateMode(), QGradient::ObjectBoundingMode);
        QCOMPARE(gradient->spread(), QGradient::PadSpread);
        const QGradientStops stops = gradient->stops();
        // A failed comparison leaves the function, so the loop below cannot read past the end of
        // positions.
        QCOMPARE(stops.size(), positions.size());
        for (int i = 0; i < stops.size(); ++i) {
            // QCOMPARE compares floating-point values with a small relative tolerance, so
            // positions such as a third need not match bit for bit.
            QCOMPARE(stops[i].first, positions[i]);
            // Comparing with != flips the expectation for a twin. Gradient 2 has the second colour
            // at stop 1; for 102 that stop takes the first colour and both ends take the second.
            const bool takesSecond = second.contains(i) != bool(swapped);
            QCOMPARE(stops[i].second, takesSecond ? other : first);
        }
    }
}

void TestBrush::gradientGeometry()
{
    // The three helpers return copies, so the results do not depend on the cached brush. The casts
    // are unchecked: linear() is for numbers 1 to 16, radial() for 17 to 20 and conical() for 21
    // to 24, or their twins 100 higher.
    auto linear = [](int g) {
        return *static_cast<const QLinearGradient *>(
            makeBrush(4, Qt::red, Qt::blue, 5, g).foregroundBrush(1)->gradient());
    };
    auto radial = [](int g) {
        return *static_cast<const QRadialGradient *>(
            makeBrush(4, Qt::red, Qt::blue, 5, g).foregroundBrush(1)->gradient());
    };
    auto conical = [](int g) {
        return *static_cast<const QConicalGradient *>(
            makeBrush(4, Qt::red, Qt::blue, 5, g).foregroundBrush(1)->gradient());
    };
    QCOMPARE(linear(1).start(), QPointF(0, 0));
    QCOMPARE(linear(1).finalStop(), QPointF(1, 0));
    // A twin keeps the geometry of its plain number; it swaps colours instead of reversing the
    // line. The radii of the radial twins are checked for the same reason.
    QCOMPARE(linear(104).finalStop(), QPointF(1, 0));
    QCOMPARE(linear(6).finalStop(), QPointF(0, 1));
    QCOMPARE(linear(11).finalStop(), QPointF(1, 1));
    // Direction 4 runs from the top right corner to the bottom left. The two lines check its start
    // and its end on different variants, 13 and 16.
    QCOMPARE(linear(13).start(), QPointF(1, 0));
    QCOMPARE(linear(16).finalStop(), QPointF(0, 1));

    const QPointF centres[4] = {{0.5, 0.5}, {0.5, 0.5}, {0.25, 0.25}, {0.75, 0.25}};
    const double radii[4] = {0.5, 0.666, 1.0, 1.0};
    for (int i = 0; i < 4; ++i) {
        const QRadialGradient r = radial(17 + i);
        QCOMPARE(r.center(), centres[i]);
        QCOMPARE(r.focalPoint(), centres[i]);
        QCOMPARE(r.radius(), radii[i]);
        QCOMPARE(radial(117 + i).radius(), radii[i]);
    }
    const double angles[4] = {0.0, 180.0, 45.0, 135.0};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(conical(21 + i).center(), QPointF(0.5, 0.5));
        QCOMPARE(conical(21 + i).angle(), angles[i]);
    }
}

void TestBrush::singleColorGradient()
{
    // Gradient 17 from red at the centre to the red of lightness 100.
    const QBrush *brush =
        makeBrush(4, Qt::red, QColor(100, 100, 100, 128), 5, 17).foregroundBrush(1);
    const QGradientStops stops = brush->gradient()->stops();
    QCOMPARE(stops.size(), 2);
    QCOMPARE(stops[0].second, QColor(Qt::red));
    // The second colour takes its hue from the fill and its lightness from the grey. At full
    // saturation, a red of lightness 100 is (200, 0, 0), since (200 + 0) / 2 = 100, so green must
    // be 0.
    const QColor end = stops[1].second;
    QCOMPARE(end.hslHue(), 0);
    QCOMPARE(end.lightness(), 100);
    // The grey's alpha of 128 merely marks the one-colour mode. The alpha actually drawn is that
    // of the fill, here opaque.
    QCOMPARE(end.alpha(), 255);
    QCOMPARE(end.toRgb().green(), 0);

    // With a half transparent fill both ends are half transparent; swapped twins reverse.
    const QBrush *swapped =
        makeBrush(4, QColor(0, 0, 255, 128), QColor(200, 200, 200, 128), 5, 117).foregroundBrush(1);
    // Number 117 is the twin of 17, so the fill colour moves to the last stop and the derived
    // colour to the first.
    const QGradientStops s = swapped->gradient()->stops();
    QCOMPARE(s[1].second, QColor(0, 0, 255, 128));
    QCOMPARE(s[0].second.lightness(), 200);
    QCOMPARE(s[0].second.alpha(), 128);
}

void TestBrush::textures()
{
    struct Size {
        int number;
        QSize size;
    };
    // Most textures are 128 x 128; those listed here are not. A texture of another size needs an
    // entry, or the loop below expects 128 x 128.
    const Size special[] = {{32, {70, 70}},   {27, {70, 70}},   {28, {70, 70}},
                            {19, {120, 117}}, {20, {120, 117}}, {21, {120, 117}},
                            {24, {320, 240}}, {25, {315, 247}}};
    for (int n = 1; n <= 32; ++n) {
        const VeBrush b = makeBrush(5, Qt::black, Ve::COLOR_TRANSPARENT, 5, 1, n);
        const QImage image = b.textureImage();
        // The loop is not split into data rows, so the message carries the texture number to show
        // which one failed.
        QVERIFY2(!image.isNull(), qPrintable(QString::number(n)));
        QSize expected(128, 128);
        for (const Size &s : special) {
            if (s.number == n)
                expected = s.size;
        }
        QCOMPARE(image.size(), expected);
        const QBrush *brush = b.foregroundBrush(1);
        QVERIFY(brush);
        QCOMPARE(brush->style(), Qt::TexturePattern);
        QCOMPARE(brush->textureImage().size(), expected);
    }
}

void TestBrush::texturesAreSeamless()
{
    // The step across a tile's edge is no larger than the steps inside it.
    for (int n = 1; n <= 32; ++n) {
        // Converting to RGB32 fixes the pixel format, so the differences below measure colour
        // alone.
        const QImage image =
            makeBrush(5, Qt::black, Ve::COLOR_TRANSPARENT, 5, 1, n).textureImage().convertToFormat(
                QImage::Format_RGB32);
        const int w = image.width(), h = image.height();
        auto diff = [&](int x1, int y1, int x2, int y2) {
            const QRgb a = image.pixel(x1, y1), b = image.pixel(x2, y2);
            return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        };
        // The mean step across an edge against the largest mean step between two columns
        // (rows) inside the tile: joints of bricks or stones are steps as large as any seam.
        double edgeX = 0, insideX = 0, edgeY = 0, insideY = 0;
        // Compares the last column with the first, which lie side by side when the tile repeats.
        // The same is done further down for the last and first rows.
        for (int y = 0; y < h; ++y)
            edgeX += diff(w - 1, y, 0, y);
        for (int x = 1; x < w; ++x) {
            double step = 0;
            for (int y = 0; y < h; ++y)
                step += diff(x - 1, y, x, y);
            // Keeps the largest step between neighbouring columns, not the average, so a tile with
            // strong vertical joints allows an equally strong step at its edge.
            insideX = std::max(insideX, step);
        }
        for (int x = 0; x < w; ++x)
            edgeY += diff(x, h - 1, x, 0);
        for (int y = 1; y < h; ++y) {
            double step = 0;
            for (int x = 0; x < w; ++x)
                step += diff(x, y - 1, x, y);
            insideY = std::max(insideY, step);
        }
        // Column steps were summed over h rows and row steps over w columns, so each sum is
        // divided by its own count. This makes the limits below independent of the tile's size.
        edgeX /= h;
        insideX /= h;
        edgeY /= w;
        insideY /= w;
        // With a largest inner step of 10 the edge may reach 1.2 x 10 + 2 = 14. The added 2
        // matters for nearly flat tiles, where a purely relative limit would fail on tiny
        // differences.
        QVERIFY2(edgeX <= 1.2 * insideX + 2.0, qPrintable(QString::number(n)));
        QVERIFY2(edgeY <= 1.2 * insideY + 2.0, qPrintable(QString::number(n)));
    }
}

void TestBrush::textureAlphaAndScale()
{
    const VeBrush opaque = makeBrush(5, Qt::black, Ve::COLOR_TRANSPARENT, 5, 1, 22);
    const QImage plain = opaque.textureImage().convertToFormat(QImage::Format_ARGB32);
    const VeBrush half = makeBrush(5, QColor(0, 0, 0, 128), Ve::COLOR_TRANSPARENT, 5, 1, 22);
    const QImage h = brushImage(half.foregroundBrush(1));
    QCOMPARE(h.size(), plain.size());
    // Samples two opposite corners and one inner pixel. The fill's alpha must become the alpha of
    // the image while its colour stays that of the texture; the tolerances allow for rounding.
    for (const QPoint p : {QPoint(0, 0), QPoint(64, 17), QPoint(127, 127)}) {
        QVERIFY(qAbs(qAlpha(h.pixel(p)) - 128) <= 1);
        QVERIFY(qAbs(qRed(h.pixel(p)) - qRed(plain.pixel(p))) <= 2);
    }
    VeBrush::resetCache();
    QCOMPARE(opaque.foregroundBrush(2)->textureImage().size(), QSize(256, 256));
}

void TestBrush::nullBrushes()
{
    // foregroundBrush() returns null when there is nothing to draw, so its callers must check.
    // brush() returns a value and gives Qt::NoBrush in the same cases.
    QVERIFY(VeBrush().foregroundBrush(1) == nullptr);
    QCOMPARE(VeBrush().brush().style(), Qt::NoBrush);
    QVERIFY(undefinedBrush().foregroundBrush(1) == nullptr);
    // The style alone is not enough: a hatch, gradient or texture whose number is 0 draws nothing,
    // although its colours are valid. The image getters then return a null image.
    const VeBrush noPattern = makeBrush(3, Qt::red, Ve::COLOR_TRANSPARENT, 0);
    QVERIFY(noPattern.foregroundBrush(1) == nullptr);
    QVERIFY(noPattern.patternImage().isNull());
    QCOMPARE(noPattern.brush().style(), Qt::NoBrush);
    const VeBrush noGradient = makeBrush(4, Qt::red, Qt::blue, 5, 0);
    QVERIFY(noGradient.foregroundBrush(1) == nullptr);
    QCOMPARE(noGradient.brush().style(), Qt::NoBrush);
    const VeBrush noTexture = makeBrush(5, Qt::red, Qt::blue, 5, 1, 0);
    QVERIFY(noTexture.foregroundBrush(1) == nullptr);
    QVERIFY(noTexture.textureImage().isNull());
    QCOMPARE(noTexture.brush().style(), Qt::NoBrush);
}

void TestBrush::oneColourSummaries()
{
    // A texture's colour is one opaque pixel of its image.
    const VeBrush texture = makeBrush(5, QColor(0, 0, 0, 10), Ve::COLOR_TRANSPARENT, 5, 1, 24);
    // Fast scaling to 1 x 1 picks one existing pixel instead of averaging the texture, and the
    // test repeats that step to find the expected colour. The fill's alpha of 10 must not show in
    // the result.
    const QRgb pixel = texture.textureImage()
                           .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                           .pixel(0, 0);
    QCOMPARE(texture.textureColor(), QColor(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    QCOMPARE(texture.textureColor().alpha(), 255);

    // A horizontal gradient red to blue is about half way at the middle pixel.
    const QColor mid = makeBrush(4, Qt::red, Qt::blue, 5, 1).gradientColor();
    QCOMPARE(mid.alpha(), 255);
    // The tolerance accepts 109 to 147, so the middle pixel need not fall exactly at the half.
    // Green must be exactly 0 because neither end colour contains any.
    QVERIFY(qAbs(mid.red() - 128) < 20);
    QVERIFY(qAbs(mid.blue() - 128) < 20);
    QCOMPARE(mid.green(), 0);
    // Variant 2 has its second colour at the middle.
    const QColor mid2 = makeBrush(4, Qt::red, Qt::blue, 5, 2).gradientColor();
    // Gradient 2 is almost pure blue at its middle, where gradient 1 is only half blue, so this
    // shows that the stops of the chosen variant are used.
    QVERIFY(mid2.blue() > 200);
}

// Generates main() with the application object and runs the class. The moc file included after it
// is needed because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestBrush)
#include "tst_brush.moc"
