/*
 * Checks the pen picker combo boxes, which turn a chosen row into a transparency, cap, join,
 * antialiasing, line style or pen width value and back. Rows are read through the PickerProbes
 * helpers, and values are set through each box's setter, which must stay silent. A choice by the
 * user is imitated by emitting the combo box's own activated() or highlighted(), which the picker
 * has to answer with its typed signal. Drawn samples are judged by counting alpha in their pixels.
 * The boxes are local to each test, so no selection carries over from one test to the next.
 */
#include "PickerProbes.h"
#include "TestEnvironment.h"
#include "controls/VeAntialiasingComboBox.h"
#include "controls/VeComboBoxDelegate.h"
#include "controls/VePenCapComboBox.h"
#include "controls/VePenJoinComboBox.h"
#include "controls/VePenStyleComboBox.h"
#include "controls/VePenWidthComboBox.h"
#include "controls/VeTransparencyComboBox.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QtTest>

namespace {

using PickerProbes::rowTexts;
using PickerProbes::rowValues;



// Coverage of a pixmap column: the summed alpha of its pixels in units of one full pixel.
double columnInk(const QPixmap &pixmap, int x)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // Partly covered pixels count by their share, so antialiased strokes can be measured: three
    // opaque pixels and one of alpha 51 give 3.2. Counting pixels would give 4.
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        ink += qAlpha(image.pixel(x, y)) / 255.0;
    return ink;
}

} // namespace

// QtTest finds its work through the private slots: initTestCase() runs once before the others, and
// a slot ending in _data fills the table for the test of the same name, which then runs once per
// row. Renaming one of such a pair means renaming both.
class TestPenPickers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void transparencyRows();
    void transparencyNearest_data();
    void transparencyNearest();
    void undefinedDefaults();
    void userChoicesEmitValues();
    void antialiasingStatusTips();
    void penStyleNoPenRow();
    void penStyleSamples();
    void widthRows_data();
    void widthRows();
    void widthUnitChange();
    void widthNearest_data();
    void widthNearest();
    void widthSamples();
    void widthActivated();
};

void TestPenPickers::initTestCase()
{
    TestEnvironment::init();
}

void TestPenPickers::transparencyRows()
{
    VeTransparencyComboBox box(nullptr);
    // The exact alphas are pinned because no single rounding rule yields them: 90 % of 255 is
    // 229.5 and is listed as 229, while 50 % is 127.5 and is listed as 128.
    QCOMPARE(rowValues(box), (QList<int>{255, 229, 204, 178, 153, 128, 102, 76, 51, 26}));
    QCOMPARE(rowTexts(box).first(), QStringLiteral("0 %"));
    QCOMPARE(rowTexts(box).last(), QStringLiteral("90 %"));
    QCOMPARE(box.maxVisibleItems(), 20);
    QCOMPARE(box.height(), COMBO_HEIGHT);
    QCOMPARE(box.iconSize(), QSize(0, 0));
}

void TestPenPickers::transparencyNearest_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 gives the most transparent row") << 0 << "90 %";
    // 140 is 12 away from 128 but 13 from 153, so the match goes by distance and not to the next
    // higher row.
    QTest::newRow("140 lies nearer to 128") << 140 << "50 %";
    // Both distances are 13. The tie goes to the earlier row, which is the more opaque one.
    QTest::newRow("115 is as near to 128 as to 102") << 115 << "50 %";
    QTest::newRow("exact") << 204 << "20 %";
    QTest::newRow("opaque") << 255 << "0 %";
}

void TestPenPickers::transparencyNearest()
{
    QFETCH(int, alpha);
    QFETCH(QString, text);
    VeTransparencyComboBox box(nullptr);
    QSignalSpy spy(&box, &VeTransparencyComboBox::activatedTransparency);
    box.setCurrentTransparency(alpha);
    QCOMPARE(box.currentText(), text);
    // Setting a value from code must not look like a user's choice, or whoever listens would apply
    // it again.
    QCOMPARE(spy.count(), 0);
}

void TestPenPickers::undefinedDefaults()
{
    VeTransparencyComboBox transparency(nullptr);
    transparency.setCurrentIndex(-1);
    // Without a current row this box answers 1, unlike the other pickers below, which answer 0.
    QCOMPARE(transparency.currentTransparency(), 1);

    VePenCapComboBox cap(nullptr);
    cap.setCurrentPenCap(VePen::CapUndef); // a mixed selection
    QCOMPARE(cap.currentIndex(), -1);
    QCOMPARE(int(cap.currentPenCap()), 0);

    VePenJoinComboBox join(nullptr);
    // 7 is not among the join rows, whose values are 2, 1 and 3. A value without a row clears the
    // selection instead of keeping the old one.
    join.setCurrentPenJoin(static_cast<VePen::PenJoinStyle>(7));
    QCOMPARE(join.currentIndex(), -1);
    QCOMPARE(int(join.currentPenJoin()), 0);

    VeAntialiasingComboBox antialiasing(nullptr);
    antialiasing.setCurrentAntialiasing(VePen::AntialiasingUndef);
    QCOMPARE(antialiasing.currentIndex(), -1);
    QCOMPARE(int(antialiasing.currentAntialiasing()), 0);

    VePenStyleComboBox style(nullptr, false);
    style.setCurrentPenStyle(VePen::StyleUndef);
    QCOMPARE(style.currentIndex(), -1);
    QCOMPARE(int(style.currentPenStyle()), 0);
}

void TestPenPickers::userChoicesEmitValues()
{
    VePenCapComboBox cap(nullptr);
    // Row order and enum value differ here: row 0 holds 2 and row 1 holds 1. An index passed on in
    // place of the row's value would therefore be noticed.
    QCOMPARE(rowValues(cap), (QList<int>{2, 1, 3}));
    QCOMPARE(rowTexts(cap), (QStringList{"Rechteckig", "Flach", "Rund"}));
    QList<int> caps;
    connect(&cap, &VePenCapComboBox::activatedPenCap, this, [&caps](VePen::PenCapStyle c) { caps.append(c); });
    cap.setCurrentPenCap(VePen::RoundCap);
    QCOMPARE(cap.currentIndex(), 2);
    QVERIFY(caps.isEmpty());
    // QComboBox emits activated() only for user interaction, not for setCurrentIndex(), so the
    // test emits it by hand.
    emit cap.activated(1); // "Flach", the second row
    QCOMPARE(caps, QList<int>{1});

    VePenJoinComboBox join(nullptr);
    QCOMPARE(rowValues(join), (QList<int>{2, 1, 3}));
    QCOMPARE(rowTexts(join), (QStringList{"Schräg", "Spitz", "Rund"}));
    QList<int> joins;
    connect(&join, &VePenJoinComboBox::activatedPenJoin, this, [&joins](VePen::PenJoinStyle j) { joins.append(j); });
    emit join.activated(0);
    QCOMPARE(joins, QList<int>{2});

    VeAntialiasingComboBox antialiasing(nullptr);
    QCOMPARE(rowValues(antialiasing), (QList<int>{1, 2, 3}));
    QCOMPARE(antialiasing.iconSize(), QSize(21, 21));
    QList<int> modes;
    connect(&antialiasing, &VeAntialiasingComboBox::activatedAntialiasing, this,
            [&modes](VePen::PenAntialiasing a) { modes.append(a); });
    emit antialiasing.activated(2);
    QCOMPARE(modes, QList<int>{3});

    VeTransparencyComboBox transparency(nullptr);
    QSignalSpy alphas(&transparency, &VeTransparencyComboBox::activatedTransparency);
    // Row 5 is the 50 % row, hence alpha 128.
    emit transparency.activated(5);
    QCOMPARE(alphas.count(), 1);
    QCOMPARE(alphas.at(0).at(0).toInt(), 128);

    VePenStyleComboBox style(nullptr, false);
    QList<int> styles;
    connect(&style, &VePenStyleComboBox::activatedPenStyle, this, [&styles](VePen::PenStyle s) { styles.append(s); });
    // The box was built without the "no pen" row, so the rows start at value 2 and row 1 holds 3.
    emit style.activated(1);
    QCOMPARE(styles, QList<int>{3});
}

void TestPenPickers::antialiasingStatusTips()
{
    VeAntialiasingComboBox box(nullptr);
    QSignalSpy tips(&box, &VeAntialiasingComboBox::highlightedStatusTip);
    for (int i = 0; i < box.count(); ++i)
        emit box.highlighted(i);
    // The added row gets index 3 and a value for which no tip exists. It must still send a
    // message, an empty one, so that the tip of the row before does not stay.
    box.addItem(QStringLiteral("unknown"), 9);
    emit box.highlighted(3);
    QCOMPARE(tips.count(), 4);
    QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("Linie immer mit Kantenglättung zeichnen"));
    QVERIFY(tips.at(1).at(0).toString().startsWith(QStringLiteral("Senkrechte und waagerechte Linien")));
    QCOMPARE(tips.at(2).at(0).toString(), QStringLiteral("Linie immer ohne Kantenglättung zeichnen"));
    QCOMPARE(tips.at(3).at(0).toString(), QString());

    // Closing the list clears the status bar message.
    box.showPopup();
    box.hidePopup();
    QCOMPARE(tips.last().at(0).toString(), QString());
    // QCOMPARE treats a null and an empty QString as equal, so the demand for an empty but
    // non-null string needs its own check.
    QVERIFY(!tips.last().at(0).toString().isNull());
}

void TestPenPickers::penStyleNoPenRow()
{
    VePenStyleComboBox box(nullptr, false);
    QCOMPARE(rowValues(box), (QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    QVERIFY(!box.hasNoPen());
    QVERIFY(rowTexts(box).join(QString()).isEmpty());

    // Selecting NoLine in a box that lacks its row adds that row at the front, so the count goes
    // from 10 to 11 and the other rows move down by one.
    box.setCurrentPenStyle(VePen::NoLine);
    QCOMPARE(box.count(), 11);
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(int(box.currentPenStyle()), 1);
    QVERIFY(box.hasNoPen());
    // Enabling a row that is already there must not add a second one.
    box.enableNoPen(true);
    QCOMPARE(box.count(), 11);

    box.enableNoPen(false);
    QCOMPARE(rowValues(box), (QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    QVERIFY(!box.hasNoPen());

    VePenStyleComboBox withNoPen(nullptr, true);
    QCOMPARE(rowValues(withNoPen).first(), 1);
    // The list paints pictures only, each row the sample's size.
    QStyleOptionViewItem option;
    QCOMPARE(withNoPen.itemDelegate()->sizeHint(option, withNoPen.model()->index(3, 0)), QSize(40, 20));
}

void TestPenPickers::penStyleSamples()
{
    // With the "no pen" row in front, row n holds style value n + 1, so row 1 is the solid line
    // and rows 8 to 10 are the signal lines.
    VePenStyleComboBox box(nullptr, true);
    const auto sample = [&box](int row) {
        return box.itemIcon(row).pixmap(QSize(40, 20)).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    // Counts the fully opaque pixels in pixel row 10, where the 20 pixel high sample has its line.
    // An unbroken line gives 40.
    const auto inkOnLine = [](const QImage &image) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, 10)) == 255 ? 1 : 0;
        return n;
    };
    QCOMPARE(inkOnLine(sample(1)), 40); // solid
    const int dashed = inkOnLine(sample(2));
    QVERIFY(dashed > 10 && dashed < 40);
    QVERIFY(inkOnLine(sample(4)) < dashed); // dots 1, 3
    // The signal lines: long dashes with short gaps, a solid line with cross strokes beside
    // it, and long dash and dot.
    const int electric = inkOnLine(sample(8));
    QVERIFY2(electric > dashed && electric < 40, qPrintable(QString::number(electric)));
    QCOMPARE(inkOnLine(sample(9)), 40);
    int strokes = 0;
    const QImage pneumatic = sample(9);
    // Pixel row 8 lies two above the line, which is one pixel thin, so ink found there comes from
    // the cross strokes. Faint pixels count too.
    for (int x = 0; x < 40; ++x)
        strokes += qAlpha(pneumatic.pixel(x, 8)) > 0 ? 1 : 0;
    QVERIFY(strokes >= 2);
    const int data = inkOnLine(sample(10));
    QVERIFY(data > 10 && data < electric);
    // The samples are one pixel thin.
    const QImage solid = sample(1);
    QCOMPARE(qAlpha(solid.pixel(20, 9)), 0);
    QCOMPARE(qAlpha(solid.pixel(20, 11)), 0);
    // "Keine" is written, not drawn as a line.
    const QImage none = sample(0);
    int written = 0;
    for (int y = 0; y < none.height(); ++y)
        for (int x = 0; x < none.width(); ++x)
            written += qAlpha(none.pixel(x, y)) > 0 ? 1 : 0;
    QVERIFY(written > 20);
    // The writing may cross the middle row, but it must not fill it as a solid line would.
    QVERIFY(inkOnLine(none) < 40);
}

void TestPenPickers::widthRows_data()
{
    QTest::addColumn<int>("unit");
    // QtTest checks the type of each value streamed into a row against its column, so the widths
    // need the f suffix and the shortened lists are wrapped in QStringList.
    QTest::addColumn<float>("maxWidth");
    QTest::addColumn<QStringList>("texts");

    const QStringList mm{"0.13 mm", "0.25 mm", "0.35 mm", "0.50 mm", "0.70 mm", "1.00 mm",
                         "1.40 mm", "2.00 mm", "3.00 mm", "4.00 mm", "5.00 mm"};
    QTest::newRow("mm up to 5") << 1 << 5.0f << mm;
    QTest::newRow("mm up to 1") << 1 << 1.0f << QStringList(mm.mid(0, 6));
    // The maximum has a small tolerance: 0.999 still admits the 1.00 mm row, while 0.9 in the next
    // case does not.
    QTest::newRow("mm up to a thousandth below 1") << 1 << 0.999f << QStringList(mm.mid(0, 6));
    QTest::newRow("mm up to 0.9") << 1 << 0.9f << QStringList(mm.mid(0, 5));
    QTest::newRow("none") << 1 << 0.0f << QStringList();
    QTest::newRow("px") << 0 << 5.0f
                        << QStringList{"0.5 px", "1.0 px", "1.5 px", "2.0 px", "3.0 px", "4.0 px",
                                       "6.0 px", "8.0 px", "12.0 px", "16.0 px", "20.0 px"};
    // The maximum counts in millimetres whatever the unit shown: 0.5 ends the list at 0.050 cm,
    // which is 0.5 mm. In the inch case, 2.0 likewise keeps eight rows, as many as there are
    // millimetre rows up to 2.00.
    QTest::newRow("cm") << 2 << 0.5f << QStringList{"0.013 cm", "0.025 cm", "0.035 cm", "0.050 cm"};
    QTest::newRow("in") << 3 << 2.0f
                        << QStringList{"0.005 in", "0.010 in", "0.015 in", "0.020 in",
                                       "0.030 in", "0.040 in", "0.050 in", "0.100 in"};
    QTest::newRow("unknown unit") << 7 << 5.0f << QStringList();
}

void TestPenPickers::widthRows()
{
    QFETCH(int, unit);
    QFETCH(float, maxWidth);
    QFETCH(QStringList, texts);

    VePenWidthComboBox box(nullptr, static_cast<Ve::Unit>(unit), maxWidth);
    QCOMPARE(rowTexts(box), texts);
    // The pen width behind a row does not depend on the unit shown: row 0 is 0.52 and row 3 is 2.0
    // in px, mm, cm and in alike. A non-empty list in the table needs at least four rows for this.
    if (!texts.isEmpty()) {
        QCOMPARE(box.penWidth(0), 0.52);
        QCOMPARE(box.penWidth(3), 2.0);
    }
    // One past the last row, or row 0 of an empty list, gives 0.
    QCOMPARE(box.penWidth(texts.size()), 0.0);
    // Setting the same unit and maximum keeps the rows as they are.
    box.setUnit(static_cast<Ve::Unit>(unit), maxWidth);
    QCOMPARE(rowTexts(box), texts);
}

void TestPenPickers::widthUnitChange()
{
    VePenWidthComboBox box(nullptr, Ve::UnitMM, 5.0f);
    QSignalSpy spy(&box, &VePenWidthComboBox::activatedPenWidth);
    box.setCurrentPenWidth(2.0);
    QCOMPARE(box.currentText(), QStringLiteral("0.50 mm"));

    box.setUnit(Ve::UnitCM, 5.0f);
    // The rebuild selects by pen width: 2.0 was shown as 0.50 mm and is now found again as 0.050
    // cm.
    QCOMPARE(box.currentText(), QStringLiteral("0.050 cm"));
    QCOMPARE(box.currentPenWidth(), 2.0);

    // Unchanged unit and maximum: not even a rebuild, so a row added by hand stays.
    box.insertPenWidth(0, 0.1, QStringLiteral("extra"));
    box.setUnit(Ve::UnitCM, 5.0f);
    // The box appends the unit to the given text itself.
    QCOMPARE(box.itemText(0), QStringLiteral("extra cm"));

    box.setUnit(Ve::UnitMM, 5.0f);
    // Index 8 is 3.00 mm only if the rebuild dropped the extra row. Had it stayed in front, 2.00
    // mm would be here.
    box.setCurrentIndex(8);
    QCOMPARE(box.currentText(), QStringLiteral("3.00 mm"));
    box.setUnit(Ve::UnitMM, 1.0f);
    QCOMPARE(box.count(), 6);
    // The 3.00 mm row is gone under the new maximum, and the selection is cleared rather than
    // moved to the widest row left.
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(box.currentPenWidth(), 0.0);
    QCOMPARE(spy.count(), 0);
}

void TestPenPickers::widthNearest_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("row");
    QTest::newRow("undefined") << 0.0 << -1;
    QTest::newRow("exact 0.25 mm") << 1.0 << 1;
    // 1.2 lies 0.2 from both 1.0 and 1.4, and the earlier row wins.
    QTest::newRow("first of equally near") << 1.2 << 1;
    QTest::newRow("nearest 0.70 mm") << 3.0 << 4;
    // Tiny errors from floating point arithmetic must not keep a width from matching its row.
    QTest::newRow("exact within 1e-12") << 5.6 * (1 + 1e-13) << 6;
    QTest::newRow("too far away") << 200.0 << -1;
    // There is no lower limit: 0.1 takes the 0.52 row, whereas 200 is too far above the widest row
    // and selects nothing.
    QTest::newRow("below the thinnest") << 0.1 << 0;
}

void TestPenPickers::widthNearest()
{
    QFETCH(double, width);
    QFETCH(int, row);
    VePenWidthComboBox box(nullptr, Ve::UnitMM, 5.0f);
    // Row 3 is expected by no case, so a setter that leaves the selection alone fails, also where
    // -1 is expected.
    box.setCurrentIndex(3);
    box.setCurrentPenWidth(width);
    QCOMPARE(box.currentIndex(), row);
    if (row < 0)
        QCOMPARE(box.currentPenWidth(), Ve::LINE_WIDTH_UNDEF);
}

void TestPenPickers::widthSamples()
{
    VePenWidthComboBox box(nullptr, Ve::UnitMM, 5.0f);
    QCOMPARE(box.iconSize(), QSize(30, 20));
    // Column 15 is the middle of the 30 pixel wide sample, away from the ends of the stroke.
    const auto ink = [&box](int row) { return columnInk(box.itemIcon(row).pixmap(QSize(30, 20)), 15); };
    QVERIFY(qAbs(ink(4) - 3.2) < 0.15);  // 0.70 mm drawn 3.2 pixels wide
    QVERIFY(qAbs(ink(0) - 0.52) < 0.15); // 0.13 mm, antialiased
    // A stroke 20 wide centred at 10.4 reaches from 0.4 to 20.4. The picture ends at 20, which
    // leaves 19.6.
    QVERIFY(qAbs(ink(10) - 19.6) < 0.15); // 5 mm: centred at 10.4, cut off at the bottom edge
}

void TestPenPickers::widthActivated()
{
    VePenWidthComboBox box(nullptr, Ve::UnitMM, 5.0f);
    QSignalSpy spy(&box, &VePenWidthComboBox::activatedPenWidth);
    box.setCurrentPenWidth(1.0);
    QCOMPARE(spy.count(), 0);
    emit box.activated(6); // 1.40 mm
    QCOMPARE(spy.count(), 1);
    // The signal carries the pen width, not the millimetres shown: 1.40 mm is 5.6, four units to
    // the millimetre, just as 0.13 mm is 0.52.
    QCOMPARE(spy.at(0).at(0).toDouble(), 5.6);
}

// Supplies main() with the application object that must exist before a widget is built. The moc
// file is included after it because a class with Q_OBJECT is defined in this .cpp and not in a
// header.
QTEST_MAIN(TestPenPickers)
#include "tst_penpickers.moc"
