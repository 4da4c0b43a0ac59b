/*
 * Tests the brush and lightness pickers: which value stands behind each row, what a value without
 * a row does, what the icons show and what an activation emits. The tests build their boxes
 * locally, so nothing passes between them but the default colours set once at the start.
 */
#include "PickerProbes.h"
#include "TestEnvironment.h"
#include "controls/VeBrushGradientComboBox.h"
#include "controls/VeBrushPatternComboBox.h"
#include "controls/VeBrushStyleComboBox.h"
#include "controls/VeBrushTextureComboBox.h"
#include "controls/VeLightnessComboBox.h"
#include "core/VeColors.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using PickerProbes::rowValues;

// Uses the box's own icon size, so the pixel positions in the tests fit it, and a format whose
// alpha can be read.
QImage sample(const QComboBox &box, int row)
{
    return box.itemIcon(row).pixmap(box.iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestBrushPickers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void styleRows();
    void styleNoBrushRow();
    void patterns();
    void gradientDirections();
    void gradientSamples();
    void textures();
    void lightness_data();
    void lightness();
    void lightnessColors();
    void activationEmitsValues();
};

void TestBrushPickers::initTestCase()
{
    TestEnvironment::init();
    Ve::initDefaultColors();
}

void TestBrushPickers::styleRows()
{
    VeBrushStyleComboBox box(nullptr, true);
    QCOMPARE(rowValues(box), (QList<int>{1, 2, 3, 4, 5}));
    QCOMPARE(box.itemText(0), QStringLiteral("Keine"));
    QCOMPARE(box.itemText(3), QStringLiteral("Farbverlauf"));
    QCOMPARE(box.height(), COMBO_HEIGHT);
    QVERIFY(box.itemIcon(1).isNull());
}

void TestBrushPickers::styleNoBrushRow()
{
    VeBrushStyleComboBox box(nullptr, false);
    QCOMPARE(rowValues(box), (QList<int>{2, 3, 4, 5}));
    // The row is absent already, so this must not take away another one.
    box.enableNoBrush(false);
    QCOMPARE(box.count(), 4);
    // Choosing the value whose row is missing brings that row back at index 0.
    QCOMPARE(box.setCurrentBrushStyle(VeBrush::NoBrush), 0);
    QVERIFY(box.hasNoBrush());
    QCOMPARE(int(box.currentBrushStyle()), 1);
    box.enableNoBrush(true);
    // The second call must not add a duplicate row, so the count stays at 5.
    box.enableNoBrush(true);
    QCOMPARE(box.count(), 5);
    box.enableNoBrush(false);
    QCOMPARE(rowValues(box), (QList<int>{2, 3, 4, 5}));
    // A value without a row clears the selection: the index is -1 and the current value reads 0.
    QCOMPARE(box.setCurrentBrushStyle(VeBrush::StyleUndef), -1);
    QCOMPARE(int(box.currentBrushStyle()), 0);
}

void TestBrushPickers::patterns()
{
    VeBrushPatternComboBox box(nullptr);
    QCOMPARE(box.count(), 14);
    QCOMPARE(box.iconSize(), QSize(40, 20));
    QCOMPARE(box.maxVisibleItems(), 15);
    QCOMPARE(box.setCurrentBrushPattern(VeBrush::PatternUndef), -1);
    QCOMPARE(int(box.currentBrushPattern()), 0);
    QCOMPARE(box.setCurrentBrushPattern(VeBrush::Ver), 1);

    // The hatch fills rows 1 to 18 only, on a transparent picture.
    const QImage horizontal = sample(box, 0);
    for (int x = 0; x < 40; ++x) {
        QCOMPARE(qAlpha(horizontal.pixel(x, 0)), 0);
        QCOMPARE(qAlpha(horizontal.pixel(x, 19)), 0);
    }
    // Counts the opaque pixels of one column. More than 0 shows that lines are drawn, fewer than
    // 18 that gaps remain between them.
    int ink = 0;
    for (int y = 1; y < 19; ++y)
        ink += qAlpha(horizontal.pixel(5, y)) == 255 ? 1 : 0;
    QVERIFY(ink > 0 && ink < 18);
    QVERIFY(!box.itemIcon(0).pixmap(QSize(40, 20), QIcon::Selected).isNull());
}

void TestBrushPickers::gradientDirections()
{
    VeBrushGradientComboBox box(nullptr);
    QCOMPARE(int(box.gradientDirection()), 1);
    // The values come in pairs, a style and the same plus 100, so 103 stands in row 5.
    QCOMPARE(rowValues(box), (QList<int>{1, 101, 2, 102, 3, 103, 4, 104}));
    QCOMPARE(box.maxVisibleItems(), 10);

    QCOMPARE(box.setCurrentBrushGradient(static_cast<VeBrush::GradientStyle>(103)), 5);
    QSignalSpy spy(&box, &VeBrushGradientComboBox::activatedBrushGradient);
    // The rows are refilled but the position is kept: row 5 held 103 and now holds 111.
    box.setGradientDirection(VeBrush::FDiagonal);
    QCOMPARE(rowValues(box), (QList<int>{9, 109, 10, 110, 11, 111, 12, 112}));
    QCOMPARE(box.currentIndex(), 5);
    QCOMPARE(int(box.currentBrushGradient()), 111);

    box.setCurrentIndex(2);
    box.setGradientDirection(VeBrush::FDiagonal); // unchanged: nothing happens
    QCOMPARE(box.currentIndex(), 2);

    box.setGradientDirection(VeBrush::Conical);
    QCOMPARE(rowValues(box), (QList<int>{21, 121, 22, 122, 23, 123, 24, 124}));
    box.setGradientDirection(VeBrush::DirectionNone);
    QCOMPARE(box.count(), 0);
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(int(box.currentBrushGradient()), 0);
    // Selections and refills made by code are no activation, so nothing above may have emitted.
    QCOMPARE(spy.count(), 0);
}

void TestBrushPickers::gradientSamples()
{
    VeBrushGradientComboBox box(nullptr);
    const QImage plain = sample(box, 0);   // style 1
    const QImage swapped = sample(box, 1); // style 101: the colours exchanged
    QCOMPARE(plain.size(), QSize(39, 39));
    QCOMPARE(qAlpha(plain.pixel(38, 20)), 0); // beyond the 37 x 37 fill
    QCOMPARE(qAlpha(plain.pixel(20, 0)), 0);
    const auto grey = [](const QImage &image, int x) { return qGray(image.pixel(x, 20)); };
    QVERIFY(grey(plain, 2) != grey(plain, 34));
    // Exchanged colours reverse the run, so the left of one picture matches the right of the
    // other. Less than 24 grey steps apart counts as equal.
    QVERIFY(qAbs(grey(plain, 2) - grey(swapped, 34)) < 24);
    QVERIFY(qAbs(grey(plain, 34) - grey(swapped, 2)) < 24);
}

void TestBrushPickers::textures()
{
    VeBrushTextureComboBox box(nullptr);
    QCOMPARE(box.count(), 32);
    QCOMPARE(box.itemText(0), QStringLiteral("Weißer Marmor"));
    QCOMPARE(box.itemText(11), QStringLiteral("Rosa Seidenpapier"));
    QCOMPARE(box.itemText(31), QStringLiteral("Wellblech"));
    QCOMPARE(box.brushTexture(31), VeBrush::CorrugatetIron);
    QCOMPARE(box.iconSize(), QSize(104, 52));
    const QImage marble = sample(box, 0);
    QCOMPARE(qAlpha(marble.pixel(50, 25)), 255);
    QCOMPARE(qAlpha(marble.pixel(103, 25)), 0);
    QCOMPARE(box.setCurrentBrushTexture(VeBrush::TextureUndef), -1);
}

void TestBrushPickers::lightness_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    // The nearest level wins: 100 is 6 away from 106 but 10 away from 90.
    QTest::newRow("100 lies nearest to 106") << 100 << "45 %";
    // Both distances are 8 here, and the tie goes to the lighter row.
    QTest::newRow("98 is as near to 106 as to 90") << 98 << "45 %";
    QTest::newRow("0 gives the darkest row") << 0 << "0 %";
    QTest::newRow("exact") << 170 << "60 %";
}

void TestBrushPickers::lightness()
{
    QFETCH(int, level);
    QFETCH(QString, text);
    VeLightnessComboBox box(nullptr);
    QCOMPARE(box.count(), 21);
    box.setCurrentLightness(level);
    QCOMPARE(box.currentText(), text);
}

void TestBrushPickers::lightnessColors()
{
    VeLightnessComboBox box(nullptr);
    // Level 128 snaps to the 50 % row, whose own level is 122. The colour read back is therefore
    // the row's, and its alpha is 128 whatever alpha was put in.
    box.setCurrentColor(QColor(128, 128, 128, 7));
    QCOMPARE(box.currentText(), QStringLiteral("50 %"));
    QCOMPARE(box.currentColor(), QColor(122, 122, 122, 128));
    box.setCurrentIndex(0);
    QCOMPARE(box.currentColor(), QColor(255, 255, 255, 128));
    // With no row selected the level falls back to 1, so the colour stays valid and almost black.
    box.setCurrentIndex(-1);
    QCOMPARE(box.currentLightness(), 1);
    QCOMPARE(box.currentColor(), QColor(1, 1, 1, 128));
}

void TestBrushPickers::activationEmitsValues()
{
    VeLightnessComboBox lightness(nullptr);
    QSignalSpy levels(&lightness, &VeLightnessComboBox::activatedLightness);
    lightness.setCurrentIndex(3);
    // Setting the index emitted nothing, so the one recorded level comes from this signal, which
    // Qt sends when a user picks a row.
    emit lightness.activated(3); // also when the row is current already
    QCOMPARE(levels.count(), 1);
    QCOMPARE(levels.at(0).at(0).toInt(), 240);

    VeBrushStyleComboBox style(nullptr, false);
    QList<int> styles;
    connect(&style, &VeBrushStyleComboBox::activatedBrushStyle, this,
            [&styles](VeBrush::BrushStyle s) { styles.append(s); });
    // Without the first style the rows hold 2, 3, 4 and 5, so row 2 reports 4.
    emit style.activated(2);
    QCOMPARE(styles, QList<int>{4});

    VeBrushTextureComboBox texture(nullptr);
    QList<int> textures;
    connect(&texture, &VeBrushTextureComboBox::activatedBrushTexture, this,
            [&textures](VeBrush::TextureStyle t) { textures.append(t); });
    // Texture values start at 1, so row 6 reports 7.
    emit texture.activated(6);
    QCOMPARE(textures, QList<int>{7});
}

QTEST_MAIN(TestBrushPickers)
#include "tst_brushpickers.moc"
