// Pen and font values: setter ranges, markers, selection operations and toolkit conversion.
#include "TestEnvironment.h"
#include "core/VeColors.h"
#include "core/VeFont.h"
#include "core/VePen.h"
#include "core/VeUnits.h"

#include <QFontDatabase>
#include <QtTest>

#include <cstring>

// The data columns of the pen comparison keep their values in QVariant, which needs the type
// declared.
Q_DECLARE_METATYPE(VePen)
Q_DECLARE_METATYPE(VeFont)

namespace {

// The undefined rgb with an alpha of its own. Rgb and alpha of a colour can be undefined
// separately: 255 here means an unknown colour that is opaque, ALPHA_UNDEF means that neither part
// is known.
QColor undefRgb(int alpha)
{
    return QColor(Ve::COLOR_UNDEF.red(), Ve::COLOR_UNDEF.green(), Ve::COLOR_UNDEF.blue(), alpha);
}

// Goes through the full constructor, which stores what it gets, so tests can build pens with
// values that the setters would refuse.
VePen makePen(int style, double width, QColor color, QColor bk = Ve::COLOR_TRANSPARENT,
              int cap = 3, int join = 3, int aa = 1)
{
    return VePen(VePen::PenStyle(style), width, color, bk, VePen::PenCapStyle(cap),
                 VePen::PenJoinStyle(join), VePen::PenAntialiasing(aa));
}

// Every field of a pen undefined.
VePen undefinedPen()
{
    return makePen(0, Ve::LINE_WIDTH_UNDEF, undefRgb(Ve::ALPHA_UNDEF), undefRgb(Ve::ALPHA_UNDEF),
                   0, 0, 0);
}

// QCOMPARE allows a small difference between floats. Comparing the bits shows that the value is
// exactly the expected one. The copy with memcpy avoids reading a float through a pointer of
// another type.
quint32 floatBits(float f)
{
    quint32 bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

} // namespace

class TestAttributes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // pen
    void penSetterRanges_data();
    void penSetterRanges();
    void penColorMarkers();
    void penDefaults();
    void penDashPatternsDoNotLeak();
    void penBackground_data();
    void penBackground();
    void penEquality_data();
    void penEquality();
    void penTranslateCapJoin();
    void penSharedStaticPens();
    void penAdjustWidth();
    void penCombine();
    void penModifyAndValidate();

    // font
    void fontDefaults();
    void fontEqualityOnRoundedSize_data();
    void fontEqualityOnRoundedSize();
    void fontConstructor();
    void fontAlignmentMasks();
    void fontSelectionOperations();
    void fontColors();
    void fontToQFont();
    void fontDefaultFamily();
};

void TestAttributes::initTestCase()
{
    TestEnvironment::init();
}

// ---- pen ----

void TestAttributes::penSetterRanges_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("expected");

    QTest::newRow("style 12") << "style" << 12 << 2;
    QTest::newRow("style 11") << "style" << 11 << 11;
    QTest::newRow("style 8") << "style" << 8 << 8;
    QTest::newRow("style 0") << "style" << 0 << 0;
    QTest::newRow("style -1") << "style" << -1 << 2;
    QTest::newRow("cap 4") << "cap" << 4 << 3;
    QTest::newRow("cap 1") << "cap" << 1 << 1;
    QTest::newRow("cap -2") << "cap" << -2 << 3;
    QTest::newRow("join 7") << "join" << 7 << 3;
    QTest::newRow("join 2") << "join" << 2 << 2;
    QTest::newRow("antialiasing 4") << "aa" << 4 << 1;
    QTest::newRow("antialiasing 3") << "aa" << 3 << 3;
    QTest::newRow("antialiasing -1") << "aa" << -1 << 1;
}

// The row names the setter to try. The cast brings numbers outside the enum to the setter, as a
// damaged file could. The width checks at the end do not depend on the row and run with each one.
void TestAttributes::penSetterRanges()
{
    QFETCH(QString, field);
    QFETCH(int, input);
    QFETCH(int, expected);
    VePen pen;
    if (field == "style") {
        pen.setStyle(VePen::PenStyle(input));
        QCOMPARE(int(pen.style()), expected);
    } else if (field == "cap") {
        pen.setCapStyle(VePen::PenCapStyle(input));
        QCOMPARE(int(pen.capStyle()), expected);
    } else if (field == "join") {
        pen.setJoinStyle(VePen::PenJoinStyle(input));
        QCOMPARE(int(pen.joinStyle()), expected);
    } else {
        pen.setAntialiasing(VePen::PenAntialiasing(input));
        QCOMPARE(int(pen.antialiasing()), expected);
    }

    // Widths: clamped to 0 .. 20 scene units; the minimum line width plays no part.
    VePen w;
    w.setWidth(-1.0);
    QCOMPARE(w.width(), 0.0);
    w.setWidth(25.0);
    QCOMPARE(w.width(), 20.0);
    w.setWidth(0.3);
    QCOMPARE(w.width(), 0.3);
}

void TestAttributes::penColorMarkers()
{
    VePen pen;
    pen.setColor(QColor(255, 0, 0));
    // The marker means that nothing is drawn, which a line colour cannot say, so the setter
    // ignores it and the red stays.
    pen.setColor(Ve::COLOR_TRANSPARENT);
    QCOMPARE(pen.color(), QColor(255, 0, 0));

    // Only the marker as a whole is refused; with another alpha it is an ordinary colour.
    const QColor markerAlpha(2, 0, 0, 0);
    pen.setColor(markerAlpha);
    QCOMPARE(pen.color(), markerAlpha);

    // For the background the same marker is an ordinary value, since it stands for no background.
    pen.setBkColor(Ve::COLOR_TRANSPARENT);
    QCOMPARE(pen.bkColor(), Ve::COLOR_TRANSPARENT);

    // The full constructor stores without clamping.
    const VePen raw = makePen(12, 30.0, Ve::COLOR_TRANSPARENT, Qt::red, 9, 9, 9);
    QCOMPARE(int(raw.style()), 12);
    QCOMPARE(raw.width(), 30.0);
    QCOMPARE(raw.color(), Ve::COLOR_TRANSPARENT);
    QCOMPARE(int(raw.capStyle()), 9);
}

// A new pen has no line, while setDefaults() gives a solid one. The other fields are the same in
// both.
void TestAttributes::penDefaults()
{
    VePen pen;
    QCOMPARE(int(pen.style()), int(VePen::NoLine));
    QCOMPARE(pen.width(), 1.0);
    QCOMPARE(pen.color(), QColor(Qt::black));
    QCOMPARE(pen.bkColor(), Ve::COLOR_TRANSPARENT);
    QCOMPARE(int(pen.capStyle()), 3);
    QCOMPARE(int(pen.joinStyle()), 3);
    QCOMPARE(int(pen.antialiasing()), 1);
    // Without a line, or with an undefined style, there is no foreground pen, so callers have to
    // check for null before they use it. pen() returns a value and reports the same case as
    // Qt::NoPen.
    QVERIFY(pen.foregroundPen() == nullptr);
    QCOMPARE(pen.pen().style(), Qt::NoPen);

    VePen undef = pen;
    undef.setStyle(VePen::StyleUndef);
    QVERIFY(undef.foregroundPen() == nullptr);

    pen.setDefaults();
    QCOMPARE(int(pen.style()), int(VePen::SolidLine));
    const QPen qpen = pen.pen();
    QCOMPARE(qpen.style(), Qt::SolidLine);
    QCOMPARE(qpen.widthF(), 1.0);
    QCOMPARE(qpen.color(), QColor(Qt::black));
    QCOMPARE(qpen.capStyle(), Qt::RoundCap);
    QCOMPARE(qpen.joinStyle(), Qt::RoundJoin);
}

// foregroundPen() fills one shared QPen and returns its address, so the result holds only until
// the next call for any pen. The styles are mixed here to show that each call replaces what the
// last one left.
void TestAttributes::penDashPatternsDoNotLeak()
{
    VePen dots = makePen(5, 2.0, Qt::blue);
    VePen wide = makePen(6, 2.0, Qt::blue);
    VePen solid = makePen(2, 3.0, Qt::red, Ve::COLOR_TRANSPARENT, 1, 2);
    VePen dashed = makePen(3, 1.0, Qt::green);

    QPen *p = dots.foregroundPen();
    QVERIFY(p);
    QCOMPARE(p->style(), Qt::CustomDashLine);
    // Dash lengths count in pen widths: at width 2 this is a dot of 2 units and a gap of 6.
    QCOMPARE(p->dashPattern(), (QVector<qreal>{1.0, 3.0}));
    // Has to be a copy, because p points to the shared pen that the next call refills.
    const QPen keptDots = *p;

    p = wide.foregroundPen();
    QCOMPARE(p->style(), Qt::CustomDashLine);
    QCOMPARE(p->dashPattern(), (QVector<qreal>{1.0, 5.0}));

    // The same shared pen: the next user must not inherit the custom pattern.
    QCOMPARE(solid.foregroundPen(), p);
    QCOMPARE(p->style(), Qt::SolidLine);
    QVERIFY(p->dashPattern().isEmpty());
    QCOMPARE(p->widthF(), 3.0);
    QCOMPARE(p->color(), QColor(Qt::red));
    QCOMPARE(p->capStyle(), Qt::FlatCap);
    QCOMPARE(p->joinStyle(), Qt::BevelJoin);

    p = dashed.foregroundPen();
    QCOMPARE(p->style(), Qt::DashLine);
    p = dots.foregroundPen();
    QCOMPARE(p->dashPattern(), (QVector<qreal>{1.0, 3.0}));
    // The temporary pen is gone after this line, but p stays valid because it points to the shared
    // pen and not into the temporary.
    p = makePen(8, 1.0, Qt::black).foregroundPen();
    QCOMPARE(p->style(), Qt::DashDotDotLine);

    // A copy taken earlier is a value of its own.
    QCOMPARE(keptDots.dashPattern(), (QVector<qreal>{1.0, 3.0}));

    // Styles out of the list (only the constructor stores them) draw nothing.
    QCOMPARE(makePen(12, 1.0, Qt::black).foregroundPen()->style(), Qt::NoPen);

    // Properties other than the ones filled stay as the last user left them.
    p->setCosmetic(true);
    QVERIFY(solid.foregroundPen()->isCosmetic());
    // Has to be put back: the flag is on the shared pen and would otherwise stay for later tests
    // and every pen drawn after them.
    p->setCosmetic(false);
}

// A background is drawn only in the gaps of a broken line, so a solid line and no line have none,
// whatever the colour. The colour must be valid and must not have the transparent marker's rgb,
// here shown for alpha 255 and alpha 0.
void TestAttributes::penBackground_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QColor>("bkColor");
    QTest::addColumn<bool>("hasBk");

    QTest::newRow("solid with white") << 2 << QColor(Qt::white) << false;
    QTest::newRow("dashed with white") << 3 << QColor(Qt::white) << true;
    QTest::newRow("dots with half yellow") << 5 << QColor(255, 255, 0, 128) << true;
    QTest::newRow("dashed transparent") << 3 << Ve::COLOR_TRANSPARENT << false;
    QTest::newRow("dashed transparent alpha 0") << 3 << QColor(2, 0, 0, 0) << false;
    QTest::newRow("dashed invalid") << 3 << QColor() << false;
    QTest::newRow("no line with white") << 1 << QColor(Qt::white) << false;
}

void TestAttributes::penBackground()
{
    QFETCH(int, style);
    QFETCH(QColor, bkColor);
    QFETCH(bool, hasBk);

    const VePen pen = makePen(style, 2.0, Qt::black, bkColor, 1, 1);
    QCOMPARE(pen.hasBkPen(), hasBk);
    QPen *bk = pen.backgroundPen();
    QCOMPARE(bk != nullptr, hasBk);
    if (bk) {
        // The background runs solid beneath the dashes with the line's own width, cap and join, so
        // that it fills the gaps and ends where the line ends. The numbers 1 and 1 stand for flat
        // and miter.
        QCOMPARE(bk->style(), Qt::SolidLine);
        QCOMPARE(bk->widthF(), 2.0);
        QCOMPARE(bk->color(), bkColor);
        QCOMPARE(bk->capStyle(), Qt::FlatCap);
        QCOMPARE(bk->joinStyle(), Qt::MiterJoin);
    }
}

void TestAttributes::penEquality_data()
{
    QTest::addColumn<VePen>("a");
    QTest::addColumn<VePen>("b");
    QTest::addColumn<bool>("equal");

    const VePen base = makePen(2, 1.0, Qt::black);
    QTest::newRow("same") << base << base << true;
    // Widths are compared with a tolerance, so rounding in a calculation does not make two pens
    // differ, while one thousandth does.
    QTest::newRow("width 1e-13 apart") << base << makePen(2, 1.0 + 1e-13, Qt::black) << true;
    QTest::newRow("width 1.001") << base << makePen(2, 1.001, Qt::black) << false;
    QTest::newRow("zero widths") << makePen(2, 0.0, Qt::black) << makePen(2, 0.0, Qt::black)
                                 << true;
    QTest::newRow("alpha") << base << makePen(2, 1.0, QColor(0, 0, 0, 254)) << false;
    // QColor compares the colour model too: black as HSV looks the same as black as RGB but is not
    // equal to it.
    QTest::newRow("colour model") << base << makePen(2, 1.0, QColor(Qt::black).toHsv()) << false;
    QTest::newRow("bk colour") << base << makePen(2, 1.0, Qt::black, Qt::white) << false;
    QTest::newRow("style") << base << makePen(3, 1.0, Qt::black) << false;
    QTest::newRow("cap") << base << makePen(2, 1.0, Qt::black, Ve::COLOR_TRANSPARENT, 1) << false;
    QTest::newRow("join") << base << makePen(2, 1.0, Qt::black, Ve::COLOR_TRANSPARENT, 3, 2)
                          << false;
    QTest::newRow("antialiasing")
        << base << makePen(2, 1.0, Qt::black, Ve::COLOR_TRANSPARENT, 3, 3, 2) << false;
}

void TestAttributes::penEquality()
{
    QFETCH(VePen, a);
    QFETCH(VePen, b);
    QFETCH(bool, equal);
    // Both directions are checked because a tolerance could depend on which side is asked, and !=
    // has to be the exact opposite of ==.
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);
}

void TestAttributes::penTranslateCapJoin()
{
    // The number is also the index into both tables. Undefined (0) and a number past the end (4)
    // give round, the same as the default 3, so an unvalidated pen can still be drawn.
    const int caps[] = {0, 1, 2, 3, 4};
    const Qt::PenCapStyle qcaps[] = {Qt::RoundCap, Qt::FlatCap, Qt::SquareCap, Qt::RoundCap,
                                     Qt::RoundCap};
    const Qt::PenJoinStyle qjoins[] = {Qt::RoundJoin, Qt::MiterJoin, Qt::BevelJoin,
                                       Qt::RoundJoin, Qt::RoundJoin};
    for (int i : caps) {
        const VePen pen = makePen(2, 1.0, Qt::black, Ve::COLOR_TRANSPARENT, i, i);
        QCOMPARE(pen.translateCap(), qcaps[i]);
        QCOMPARE(pen.translateJoin(), qjoins[i]);
    }
}

// The helper pens exist once and are handed out by address, so a change made through one pointer
// is seen by every user. Both are cosmetic, which keeps their width the same at any zoom.
void TestAttributes::penSharedStaticPens()
{
    QPen *outline = VePen::outlinePen();
    QCOMPARE(outline, VePen::outlinePen());
    QCOMPARE(outline->style(), Qt::SolidLine);
    QVERIFY(outline->isCosmetic());
    QCOMPARE(outline->widthF(), 0.75);
    QCOMPARE(outline->color(), QColor(Qt::black));

    QPen *inactive = VePen::inactivePen();
    QVERIFY(inactive != outline);
    QVERIFY(inactive->isCosmetic());
    QCOMPARE(inactive->widthF(), 0.5);
    QCOMPARE(inactive->color(), QColor(Qt::black));

    // Foreground and background pens are two different shared objects.
    const VePen dashed = makePen(3, 1.0, Qt::black, Qt::white);
    // Drawing a broken line with a background needs both pens at a time. If they were one object,
    // the second call would overwrite the first.
    QVERIFY(dashed.foregroundPen() != dashed.backgroundPen());
    // Two unrelated pens give the same address, which is why a result must not be kept across
    // calls.
    QCOMPARE(dashed.foregroundPen(), makePen(2, 2.0, Qt::red).foregroundPen());
}

// Only the width 2.8, which is 0.7 mm, is replaced, by 3.2. It is no lower limit: 1.0 and 0.0 pass
// unchanged, and so does 2.81 just above it.
void TestAttributes::penAdjustWidth()
{
    QCOMPARE(VePen::adjustPenWidth(2.8), 3.2);
    QCOMPARE(VePen::adjustPenWidth(0.7 * Ve::PIXEL_MM), 3.2);
    QCOMPARE(VePen::adjustPenWidth(2.81), 2.81);
    QCOMPARE(VePen::adjustPenWidth(1.0), 1.0);
    QCOMPARE(VePen::adjustPenWidth(0.0), 0.0);
}

// combine() merges the pen of another selected item: fields that agree are kept, and fields that
// differ become undefined. Colours are merged in two parts, rgb and alpha.
void TestAttributes::penCombine()
{
    // Two dashed pens that differ in colour only.
    VePen sel = makePen(3, 2.0, Qt::black);
    sel.combine(makePen(3, 2.0, Qt::red));
    QCOMPARE(int(sel.style()), 3);
    QCOMPARE(sel.width(), 2.0);
    // Black and red differ in rgb but are both opaque, so the alpha of 255 survives.
    QCOMPARE(sel.color(), undefRgb(255));
    QCOMPARE(sel.bkColor(), Ve::COLOR_TRANSPARENT);

    // A third pen with another alpha makes the alpha undefined too.
    sel.combine(makePen(3, 2.0, QColor(255, 0, 0, 100)));
    // The rgb is already undefined and stays so, although this pen is red like the one before.
    QCOMPARE(sel.color(), undefRgb(Ve::ALPHA_UNDEF));

    // Same rgb, different alpha: only the alpha becomes undefined.
    VePen alphaOnly = makePen(2, 1.0, QColor(0, 0, 255, 200));
    alphaOnly.combine(makePen(2, 1.0, QColor(0, 0, 255, 100)));
    QCOMPARE(alphaOnly.color(), QColor(0, 0, 255, Ve::ALPHA_UNDEF));

    // No line first: the drawn pen's attributes with an undefined style.
    VePen none;
    const VePen blue = makePen(2, 4.0, Qt::blue, Qt::white, 1, 2, 3);
    // The width, colours and joins of a pen without a line mean nothing, so they are replaced by
    // those of the drawn pen and not compared with them. Only the style differs and becomes 0.
    none.combine(blue);
    QCOMPARE(int(none.style()), 0);
    QCOMPARE(none.width(), 4.0);
    QCOMPARE(none.color(), QColor(Qt::blue));
    QCOMPARE(none.bkColor(), QColor(Qt::white));
    QCOMPARE(int(none.capStyle()), 1);
    QCOMPARE(int(none.joinStyle()), 2);
    QCOMPARE(int(none.antialiasing()), 3);

    // No line second: only the style becomes undefined.
    VePen solid = blue;
    solid.combine(VePen());
    QCOMPARE(int(solid.style()), 0);
    QCOMPARE(solid.width(), 4.0);
    QCOMPARE(solid.color(), QColor(Qt::blue));

    // Two unlined pens stay an unlined pen.
    VePen n1;
    // The width of 7 and the red are ignored, because neither pen draws anything.
    n1.combine(makePen(1, 7.0, Qt::red));
    QCOMPARE(n1, VePen());

    // Every field differing.
    VePen all = makePen(2, 1.0, Qt::black, Qt::white, 1, 1, 1);
    all.combine(makePen(4, 3.0, QColor(0, 255, 0, 10), QColor(9, 9, 9, 20), 2, 2, 2));
    // Both colours differ in alpha as well, so no part of them stays defined.
    QCOMPARE(all, undefinedPen());
}

// modify() goes the other way from combine(): it writes the defined fields of a selection value
// into one item and leaves the item's own value where the field is undefined.
void TestAttributes::penModifyAndValidate()
{
    // Only the width defined: the target keeps everything else.
    VePen target = makePen(3, 2.0, QColor(255, 0, 0, 128), Qt::white, 1, 2, 3);
    VePen widthOnly = undefinedPen();
    widthOnly.setWidth(5.0);
    target.modify(widthOnly);
    QCOMPARE(target, makePen(3, 5.0, QColor(255, 0, 0, 128), Qt::white, 1, 2, 3));

    // A colour with undefined alpha takes the rgb and keeps the target's alpha ...
    VePen rgbOnly = undefinedPen();
    rgbOnly.setColor(QColor(0, 0, 255, Ve::ALPHA_UNDEF));
    target.modify(rgbOnly);
    // The blue comes from the change and the 128 from the target, so items of different
    // transparency can get one colour without losing it.
    QCOMPARE(target.color(), QColor(0, 0, 255, 128));
    // ... and an undefined rgb with a defined alpha takes only the alpha.
    VePen alphaOnly = undefinedPen();
    alphaOnly.setColor(undefRgb(50));
    target.modify(alphaOnly);
    QCOMPARE(target.color(), QColor(0, 0, 255, 50));

    // The style of an unlined selection value reaches the item.
    VePen styleOnly = undefinedPen();
    styleOnly.setStyle(VePen::NoLine);
    target.modify(styleOnly);
    QCOMPARE(int(target.style()), 1);

    // Validating an all-undefined pen gives a solid black pen.
    VePen v = undefinedPen();
    v.validate();
    // An undefined background becomes opaque black like the line colour, not the transparent
    // marker that a new pen has.
    QCOMPARE(v, makePen(2, 1.0, Qt::black, Qt::black, 3, 3, 1));

    // Defined fields stay; an undefined alpha becomes opaque.
    VePen partial = makePen(5, 3.0, QColor(0, 128, 0, Ve::ALPHA_UNDEF), QColor(9, 9, 9, 77), 1, 0, 2);
    // Undefined here are only the alpha, which becomes 255, and the join 0, which becomes 3. The
    // background's alpha of 77 is defined and stays.
    partial.validate();
    QCOMPARE(partial, makePen(5, 3.0, QColor(0, 128, 0), QColor(9, 9, 9, 77), 1, 3, 2));

    // modify of an all-undefined value only validates.
    VePen same = makePen(4, 2.0, Qt::red, Qt::white, 2, 2, 2);
    same.modify(undefinedPen());
    QCOMPARE(same, makePen(4, 2.0, Qt::red, Qt::white, 2, 2, 2));
}

// ---- font ----

namespace {

// The point size of -1 leaves the pixel size to decide. Underline, strikeout and the other flags
// are off, so two results differ only in the arguments given.
VeFont makeFont(float px, char bold = 0, Qt::Alignment h = Qt::AlignLeft,
                QColor fg = Qt::black)
{
    return VeFont(VeFont::defaultFamily(), px, -1, fg, Ve::COLOR_TRANSPARENT, bold, 0, 0, 0, 100,
                  h, Qt::AlignVCenter, QTextCharFormat::AlignNormal, 0);
}

} // namespace

void TestAttributes::fontDefaults()
{
    VeFont f;
    VeFont d;
    // Marking all fields undefined first shows that setDefaults() sets every one of them and
    // relies on nothing from the constructor.
    d.setUndefined();
    d.setDefaults();
    QCOMPARE(f, d);
    QCOMPARE(f.family(), VeFont::defaultFamily());
    // These are the bits of 13.333333, the float nearest to 10 * 96 / 72. Rounding it gives the
    // pixel size 13 in the next line.
    QCOMPARE(floatBits(f.pixelSizeF()), 0x41555555u);
    QCOMPARE(f.pixelSize(), 13);
    QCOMPARE(f.foreground(), QColor(Qt::black));
    QCOMPARE(f.background(), Ve::COLOR_TRANSPARENT);
    QCOMPARE(int(f.bold()), 0);
    QCOMPARE(f.hAlign(), Qt::Alignment(Qt::AlignLeft));
    QCOMPARE(f.vAlign(), Qt::Alignment(Qt::AlignVCenter));
    QCOMPARE(f.verticalAlignValue(), 0);
    QCOMPARE(int(f.fixedSize()), 0);

    // 10 points at 96 dpi.
    VeFont pt;
    pt.setPointSize(10.0f);
    QCOMPARE(pt.pixelSizeF(), 10.0f * 96.0f / 72.0f);
    QCOMPARE(pt, f);

    VeFont u;
    u.setUndefined();
    QVERIFY(u.family().isEmpty());
    QCOMPARE(u.pixelSizeF(), 0.0f);
    QCOMPARE(u.foreground(), Ve::COLOR_UNDEF);
    QCOMPARE(u.background(), Ve::COLOR_UNDEF);
    // The flags are stored in a char, whose sign depends on the platform. Without the cast the
    // marker 255 could read as -1.
    QCOMPARE(int(static_cast<unsigned char>(u.bold())), 255);
    QCOMPARE(int(static_cast<unsigned char>(u.strikeOut())), 255);
    QCOMPARE(int(static_cast<unsigned char>(u.fixedSize())), 255);
    // No real alignment has the value 0, so it can mark an undefined one. The size uses 0 in the
    // same way, and the vertical text alignment uses -1 because 0 is its normal value.
    QCOMPARE(int(u.hAlign()), 0);
    QCOMPARE(int(u.vAlign()), 0);
    QCOMPARE(u.verticalAlignValue(), -1);
}

// Fonts compare by whole pixels, halves rounded up: 13.4 and 12.6 both give 13, 13.5 and 14.4 both
// give 14. So 13.5 and 13.4 differ although they are closer to each other.
void TestAttributes::fontEqualityOnRoundedSize_data()
{
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<bool>("equal");

    QTest::newRow("13.4 and 12.6") << 13.4f << 12.6f << true;
    QTest::newRow("13.5 and 13.4") << 13.5f << 13.4f << false;
    QTest::newRow("13.5 and 14.4") << 13.5f << 14.4f << true;
    QTest::newRow("12.5 and 13") << 12.5f << 13.0f << true;
    QTest::newRow("default and 13") << VeFont::DEFAULT_PIXEL_SIZE << 13.0f << true;
}

void TestAttributes::fontEqualityOnRoundedSize()
{
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(bool, equal);
    QCOMPARE(makeFont(a) == makeFont(b), equal);
    // The exact size is kept, whatever the comparison says.
    QCOMPARE(makeFont(a).pixelSizeF(), a);
}

void TestAttributes::fontConstructor()
{
    const QString family = VeFont::defaultFamily();
    // A pixel size of -1 means that the points count: 12 * 96 / 72 = 16. In the next font both are
    // given and the 20 pixels win over the points.
    const VeFont byPoints(family, -1, 12, Qt::black, Qt::white, 0, 0, 0, 0, 100, Qt::AlignLeft,
                          Qt::AlignTop, QTextCharFormat::AlignNormal, 0);
    QCOMPARE(byPoints.pixelSizeF(), 16.0f);
    const VeFont byPixels(family, 20, 12, Qt::black, Qt::white, 0, 0, 0, 0, 100, Qt::AlignLeft,
                          Qt::AlignTop, QTextCharFormat::AlignNormal, 0);
    QCOMPARE(byPixels.pixelSizeF(), 20.0f);
    QCOMPARE(byPixels.background(), QColor(Qt::white));

    // The toolkit's transparent is black with alpha 0. The constructor turns it into the program's
    // own marker, so later checks for a missing background need to know one value only.
    const VeFont clear(family, 10, 0, Qt::black, QColor(Qt::transparent), 0, 0, 0, 0, 100,
                       Qt::AlignLeft, Qt::AlignTop, QTextCharFormat::AlignNormal, 0);
    QCOMPARE(clear.background(), Ve::COLOR_TRANSPARENT);
    const VeFont clear2(family, 10, 0, Qt::black, QColor(0, 0, 0, 0), 0, 0, 0, 0, 100,
                        Qt::AlignLeft, Qt::AlignTop, QTextCharFormat::AlignNormal, 0);
    QCOMPARE(clear2.background(), Ve::COLOR_TRANSPARENT);
    // Black with alpha 0 in another colour model is not the toolkit's transparent.
    const QColor hsvClear = QColor::fromHsv(0, 0, 0, 0);
    const VeFont notClear(family, 10, 0, Qt::black, hsvClear, 0, 0, 0, 0, 100, Qt::AlignLeft,
                          Qt::AlignTop, QTextCharFormat::AlignNormal, 0);
    QCOMPARE(notClear.background(), hsvClear);

    // Each alignment gets a flag of the other direction as well, and the constructor has to drop
    // it: only the centre stays for the horizontal one and only the top for the vertical one.
    const VeFont masked(family, 10, 0, Qt::black, Qt::white, 1, 1, 1, 1, 100,
                        Qt::AlignHCenter | Qt::AlignBottom, Qt::AlignRight | Qt::AlignTop,
                        QTextCharFormat::AlignSubScript, 1);
    QCOMPARE(masked.hAlign(), Qt::Alignment(Qt::AlignHCenter));
    QCOMPARE(masked.vAlign(), Qt::Alignment(Qt::AlignTop));
    QCOMPARE(masked.verticalAlign(), QTextCharFormat::AlignSubScript);
    QCOMPARE(int(masked.fixedSize()), 1);
}

void TestAttributes::fontAlignmentMasks()
{
    VeFont f;
    f.setHAlign(Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(f.hAlign(), Qt::Alignment(Qt::AlignHCenter));
    f.setVAlign(Qt::AlignHCenter | Qt::AlignBottom);
    QCOMPARE(f.vAlign(), Qt::Alignment(Qt::AlignBottom));
    f.setVAlign(Qt::AlignBaseline);
    // The baseline is not among the vertical alignments a font keeps. What remains is 0, which is
    // the same as undefined.
    QCOMPARE(int(f.vAlign()), 0);
    // The flag is a char, so only the low byte of 0x101 is kept, which is 1.
    f.setStrikeOut(0x101);
    QCOMPARE(int(f.strikeOut()), 1);
}

void TestAttributes::fontSelectionOperations()
{
    // Bold against not bold.
    VeFont sel = makeFont(13.333333f, 1);
    sel.combine(makeFont(13.333333f, 0));
    // The sizes agree and stay, while bold differs and becomes undefined. Validating the copy
    // turns that into off.
    QCOMPARE(int(static_cast<unsigned char>(sel.bold())), 255);
    QCOMPARE(sel.pixelSizeF(), 13.333333f);
    VeFont validated = sel;
    validated.validate();
    QCOMPARE(int(validated.bold()), 0);

    // modify with bold undefined leaves the target's bold.
    VeFont target = makeFont(20, 1);
    target.modify(sel);
    QCOMPARE(int(target.bold()), 1);
    // The selection's size is defined, so it replaces the target's 20, while its undefined bold
    // leaves the target bold.
    QCOMPARE(target.pixelSizeF(), 13.333333f);

    // 10 pt and 12 pt: size undefined; font() then uses the default size.
    VeFont sizes;
    sizes.setPointSize(10);
    VeFont twelve;
    twelve.setPointSize(12);
    sizes.combine(twelve);
    // The sizes are 13.33 and 16 pixels, so the result is the undefined 0. A QFont cannot have
    // that size, hence the default of 13 when it is converted.
    QCOMPARE(sizes.pixelSizeF(), 0.0f);
    QCOMPARE(sizes.font().pixelSize(), 13);

    // Sizes within the relative tolerance count as the same.
    VeFont close = makeFont(100.0f);
    close.combine(makeFont(100.0005f));
    QCOMPARE(close.pixelSizeF(), 100.0f);

    // Every field differing, then the toolbar's way of changing one field.
    VeFont a = makeFont(10, 0, Qt::AlignLeft, Qt::black);
    // Only the spacing of 100 agrees with the first font. The backgrounds differ in rgb but are
    // both opaque, so the result keeps the undefined marker with its alpha of 255.
    VeFont b(QStringLiteral("Other"), 30, 0, QColor(255, 0, 0, 100), Qt::white, 1, 1, 1, 1, 100,
             Qt::AlignRight, Qt::AlignTop, QTextCharFormat::AlignSuperScript, 1);
    a.combine(b);
    VeFont allUndef;
    allUndef.setUndefined();
    allUndef.setForeground(undefRgb(Ve::ALPHA_UNDEF)); // both rgb and alpha differ
    QCOMPARE(a, allUndef);

    // Starting from an undefined font and setting one field gives a change that touches this field
    // only in every selected item.
    VeFont change;
    change.setUndefined();
    change.setItalic(1);
    VeFont item = b;
    item.modify(change);
    VeFont expected = b;
    expected.setItalic(1);
    // The undefined marker carries alpha 255, which modify takes as a defined alpha.
    expected.setForeground(QColor(255, 0, 0, 255));
    QCOMPARE(item, expected);
    // Off is the defined value 0 and not the undefined 255, so it has to clear the flag.
    change.setItalic(0);
    item.modify(change);
    QCOMPARE(int(item.italic()), 0);
    QCOMPARE(item.family(), QStringLiteral("Other"));
    QCOMPARE(item.verticalAlign(), QTextCharFormat::AlignSuperScript);

    // Validation of an undefined value gives the defaults, background transparent.
    VeFont v;
    v.setUndefined();
    v.validate();
    QCOMPARE(v, VeFont());
}

void TestAttributes::fontColors()
{
    // rgb differs: undefined rgb with own alpha; alpha differs: undefined alpha.
    VeFont a = makeFont(10, 0, Qt::AlignLeft, QColor(0, 0, 255, 200));
    a.combine(makeFont(10, 0, Qt::AlignLeft, QColor(0, 255, 0, 200)));
    // Blue and green differ in rgb and agree in the alpha of 200, which is kept.
    QCOMPARE(a.foreground(), undefRgb(200));
    a.combine(makeFont(10, 0, Qt::AlignLeft, QColor(0, 255, 0, 100)));
    QCOMPARE(a.foreground(), undefRgb(Ve::ALPHA_UNDEF));

    // modify: only the alpha of the change reaches the target.
    VeFont target = makeFont(10, 0, Qt::AlignLeft, QColor(10, 20, 30));
    // The undefined rgb with alpha 60 changes the transparency and leaves each item its own
    // colour.
    VeFont change;
    change.setUndefined();
    change.setForeground(undefRgb(60));
    target.modify(change);
    QCOMPARE(target.foreground(), QColor(10, 20, 30, 60));

    // An invalid background validates to the transparent marker, alpha kept.
    VeFont v;
    v.setBackground(undefRgb(40));
    v.validate();
    // The rgb 2, 0, 0 is that of the transparent marker, combined here with the alpha of 40 that
    // was set.
    QCOMPARE(v.background(), QColor(2, 0, 0, 40));
}

// A QFont carries only part of the fields: colours, alignment and superscript are not in it and
// have to be applied where the text is drawn.
void TestAttributes::fontToQFont()
{
    VeFont f(VeFont::defaultFamily(), 20.6f, 0, Qt::red, Qt::white, 1, 1, 1, 1, 100,
             Qt::AlignRight, Qt::AlignBottom, QTextCharFormat::AlignSuperScript, 1);
    const QFont q = f.font();
    QCOMPARE(q.family(), VeFont::defaultFamily());
    // The toolkit takes whole pixels, so 20.6 is rounded to 21.
    QCOMPARE(q.pixelSize(), 21);
    QCOMPARE(q.weight(), int(QFont::Bold));
    QCOMPARE(q.style(), QFont::StyleItalic);
    QVERIFY(q.underline());
    QVERIFY(q.strikeOut());

    VeFont plain;
    const QFont p = plain.font();
    QCOMPARE(p.weight(), int(QFont::Normal));
    QCOMPARE(p.style(), QFont::StyleNormal);
    QVERIFY(!p.underline());
    QVERIFY(!p.strikeOut());
    QCOMPARE(p.pixelSize(), 13);

    // Undefined flags draw as off, an undefined family as the default family.
    VeFont u;
    u.setUndefined();
    const QFont uq = u.font();
    QCOMPARE(uq.family(), VeFont::defaultFamily());
    QCOMPARE(uq.weight(), int(QFont::Normal));
    QVERIFY(!uq.underline());
}

void TestAttributes::fontDefaultFamily()
{
    const QString family = VeFont::defaultFamily();
    QVERIFY(!family.isEmpty());
    // Fonts with undefined family are compared and converted through this name, so repeated calls
    // have to give the same one.
    QCOMPARE(VeFont::defaultFamily(), family);
    // The build machines install the font; elsewhere the platform's substitute is used.
    if (QFontDatabase().families().contains(QStringLiteral("PT Sans")))
        QCOMPARE(family, QStringLiteral("PT Sans"));
    // QFontInfo names the family that is really used, which is the requested one when installed
    // and the platform's choice otherwise, so the test holds on either kind of machine.
    QCOMPARE(family, QFontInfo(QFont(QStringLiteral("PT Sans"))).family());
}

QTEST_MAIN(TestAttributes)
#include "tst_attributes.moc"
