/*
 * Pins down the unit conversions, unit names, decimal counts, paper table, file filters and enum
 * values that the headers in namespace Ve provide. The static_assert lines check enum values and
 * constant types at compile time, so a renumbered enum stops the build before any test runs. The
 * remaining checks run as QtTest slots: a slot whose name ends in _data fills a table, and the
 * slot of the same name without the suffix runs once for each row. The tests share no state, so
 * each can be run alone.
 */
#include <QtTest>
#include <QPagedPaintDevice>

#include <cmath>
#include <type_traits>

#include "TestEnvironment.h"
#include "core/VeFileFilters.h"
#include "core/VeTypes.h"
#include "core/VeUnits.h"

// The values of the shared enums are stored in files and settings and exchanged
// between views, pickers and the main window: they must never be renumbered.
static_assert(Ve::UnitPixel == 0 && Ve::UnitMM == 1 && Ve::UnitCM == 2 && Ve::UnitInch == 3);
static_assert(Ve::GridFull == 1 && Ve::GridHalf == 2 && Ve::GridQuarter == 4);
// Only selected members are pinned here and in the tool and area checks below. An enumerator
// inserted ahead of a pinned one without explicit numbering shifts it and fails the assert.
static_assert(Ve::OriginFree == 0 && Ve::OriginTopLeft == 1 && Ve::OriginCenter == 5
              && Ve::OriginBottomMiddle == 9);
static_assert(Ve::ZoomFixed == 0 && Ve::ZoomPage == 2 && Ve::ZoomAll == 6);
static_assert(Ve::ToolSelect == 0 && Ve::ToolNode == 1 && Ve::ToolLine == 3 && Ve::ToolText == 8
              && Ve::ToolPipette == 10 && Ve::ToolZoom == 11 && Ve::ToolDuplicate == 13);
static_assert(Ve::StylePen == 0 && Ve::StyleBrush == 1 && Ve::StyleFont == 2);
static_assert(Ve::AreaOutside == 0 && Ve::AreaLogo == 4 && Ve::AreaFrame == 5);
// Each value is a separate bit, so several snap kinds fit into one integer: SnapNodes with
// SnapGrid gives 129. A new kind needs an unused bit, not simply the next number.
static_assert(Ve::SnapNodes == 1 && Ve::SnapIntersections == 2 && Ve::SnapPath == 4
              && Ve::SnapCenters == 8 && Ve::SnapBoundingNodes == 16 && Ve::SnapBoundingEdges == 32
              && Ve::SnapGuideLines == 64 && Ve::SnapGrid == 128);
static_assert(Ve::SelectionMembership == 1 && Ve::SelectionGeometry == 2 && Ve::SelectionSize == 4);

// Types matter where callers do integer arithmetic on them.
static_assert(std::is_same_v<decltype(Ve::PAGE_MAX), const int>);
// The comparison is exact and includes const. If such a constant became a double, an integer
// division using it would silently keep its fraction.
static_assert(std::is_same_v<decltype(Ve::RADIUS_SNAP), const int>);
static_assert(std::is_same_v<decltype(Ve::ALPHA_UNDEF), const int>);
static_assert(std::is_same_v<decltype(Ve::PAGE_FRAME), const double>);
static_assert(std::is_same_v<decltype(Ve::VALUE_UNDEF), const double>);

// addColumn and QFETCH store values by metatype, so Ve::Unit has to be declared before the
// conversion table uses it. The other tables carry units as int and cast them or the result
// instead.
Q_DECLARE_METATYPE(Ve::Unit)

class TestUnits : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once, before the first test function.
    void initTestCase() { TestEnvironment::init(); }

    void constants();
    void conversion_data();
    void conversion();
    void conversionOrderOfOperations();
    void undefinedMarkerPassesThrough();
    void unknownUnitConvertsToItself();
    void unitNames();
    void unitFromName_data();
    void unitFromName();
    void unitDecimals_data();
    void unitDecimals();
    void paperTable();
    void fileFilters();
    void enumsAsMetaTypes();
};

void TestUnits::constants()
{
    // The values that look like typing errors but are not.
    QCOMPARE(Ve::DPI_100, 101.6);
    QCOMPARE(Ve::LINE_WIDTH_MIN, 0.52);
    // Equals 101.6 / 72, the scene units in one point when an inch has 72 points.
    QCOMPARE(Ve::POINT_TO_PIXEL, 1.411111111111111);
    QCOMPARE(Ve::DPI_MIRVOSCAN, 81.28);
    QCOMPARE(Ve::VALUE_UNDEF, 0.000123);
    QCOMPARE(Ve::PAGE_SIZE_MAX, 2000.0);
    QCOMPARE(Ve::PIXEL_MM * Ve::MM_PIXEL, 1.0);
    // One scene unit is one screen pixel at 100 %.
    QCOMPARE(Ve::DPI_100 / 25.4, Ve::PIXEL_MM);
    // Both ends belong to the range, so a difference of 10 means eleven grey indexes.
    QCOMPARE(Ve::COLOR_IDX_GREYLAST - Ve::COLOR_IDX_GREYFIRST, 10);
}

void TestUnits::conversion_data()
{
    QTest::addColumn<double>("scene");
    QTest::addColumn<Ve::Unit>("unit");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("shown");

    // Four scene units make one millimetre: 4.0 * 0.25 = 1.0. The cm and inch rows divide that
    // result further by 10 or 25.4, so 101.6 * 0.25 / 25.4 = 1.0.
    QTest::newRow("mm") << 4.0 << Ve::UnitMM << 1.0 << 1.0;
    QTest::newRow("cm") << 40.0 << Ve::UnitCM << 1.0 << 1.0;
    QTest::newRow("cm quarter") << 10.0 << Ve::UnitCM << 1.0 << 0.25;
    QTest::newRow("in") << 101.6 << Ve::UnitInch << 1.0 << 1.0;
    QTest::newRow("px") << 10.0 << Ve::UnitPixel << 1.0 << 10.0;
    // For pixels the factor scales the value directly: 10 * 0.8 = 8 on the way out, and 8 / 0.8 =
    // 10 on the way back.
    QTest::newRow("px factor") << 10.0 << Ve::UnitPixel << 0.8 << 8.0;
    QTest::newRow("negative mm") << -8.0 << Ve::UnitMM << 1.0 << -2.0;
    QTest::newRow("zero") << 0.0 << Ve::UnitInch << 1.0 << 0.0;
}

void TestUnits::conversion()
{
    QFETCH(double, scene);
    QFETCH(Ve::Unit, unit);
    QFETCH(double, factor);
    QFETCH(double, shown);

    QCOMPARE(Ve::fromPixel(scene, unit, factor), shown);
    // The same row is run backwards, so every row must hold a pair that converts both ways.
    QCOMPARE(Ve::toPixel(shown, unit, factor), scene);
}

void TestUnits::conversionOrderOfOperations()
{
    // Divide by 0.25 first, then multiply (and multiply, then divide the other way):
    // "x * 40" or "x * 101.6" round differently for some values, and page sizes
    // that went through a dialog must come back with the same bits.
    const double values[] = {0.1, 0.3, 1.7, 3.3, 12.345, 29.7, 210.0 / 7.0, 1.0 / 3.0, 123456.789};
    bool differsSomewhere = false;
    for (double v : values) {
        QCOMPARE(Ve::toPixel(v, Ve::UnitCM, 1.0), (v / 0.25) * 10.0);
        QCOMPARE(Ve::toPixel(v, Ve::UnitInch, 1.0), (v / 0.25) * 25.4);
        QCOMPARE(Ve::fromPixel(v, Ve::UnitCM, 1.0), (v * 0.25) / 10.0);
        QCOMPARE(Ve::fromPixel(v, Ve::UnitInch, 1.0), (v * 0.25) / 25.4);
        // Uses plain != because the differences sought lie in the last bits, which the tolerant
        // QCOMPARE for doubles would accept as equal.
        if (Ve::toPixel(v, Ve::UnitCM, 1.0) != v * 40.0 || Ve::toPixel(v, Ve::UnitInch, 1.0) != v * 101.6
            || Ve::fromPixel(v, Ve::UnitCM, 1.0) != v * 0.025)
            differsSomewhere = true;
    }
    // Guards the test itself: the sample must contain values where the order shows.
    QVERIFY(differsSomewhere);
}

void TestUnits::undefinedMarkerPassesThrough()
{
    // Runs one past the last real unit, so the marker is also tried with an unknown one. With
    // pixels and factor 0.8, a marker treated as a number would come out as 0.0000984.
    for (int u = 0; u <= 4; ++u) {
        const auto unit = static_cast<Ve::Unit>(u);
        QCOMPARE(Ve::fromPixel(Ve::VALUE_UNDEF, unit, 0.8), Ve::VALUE_UNDEF);
        QCOMPARE(Ve::toPixel(Ve::VALUE_UNDEF, unit, 0.8), Ve::VALUE_UNDEF);
    }
    // Exact comparison: a neighbour one bit away is an ordinary number.
    const double near = std::nextafter(Ve::VALUE_UNDEF, 1.0);
    // Were the neighbour taken for the marker, it would come back unchanged instead of as a
    // quarter of its value.
    QCOMPARE(Ve::fromPixel(near, Ve::UnitMM, 1.0), near * 0.25);
    QCOMPARE(Ve::toPixel(near, Ve::UnitInch, 1.0), near / 0.25 * 25.4);
}

void TestUnits::unknownUnitConvertsToItself()
{
    const auto unit = static_cast<Ve::Unit>(4);
    // The factor must be ignored too: handling the unknown unit as pixels would give 12.5 * 0.8 =
    // 10 here and 12.5 / 0.8 = 15.625 in the next check.
    QCOMPARE(Ve::fromPixel(12.5, unit, 0.8), 12.5);
    QCOMPARE(Ve::toPixel(12.5, static_cast<Ve::Unit>(-1), 0.8), 12.5);
}

void TestUnits::unitNames()
{
    QCOMPARE(Ve::unitName(Ve::UnitPixel), QStringLiteral("px"));
    QCOMPARE(Ve::unitName(Ve::UnitMM), QStringLiteral("mm"));
    QCOMPARE(Ve::unitName(Ve::UnitCM), QStringLiteral("cm"));
    QCOMPARE(Ve::unitName(Ve::UnitInch), QStringLiteral("in"));
    QVERIFY(Ve::unitName(static_cast<Ve::Unit>(4)).isEmpty());
    QVERIFY(Ve::unitName(static_cast<Ve::Unit>(-1)).isEmpty());
    // Names round-trip, as the page stores its unit by name.
    for (int u = 0; u <= 3; ++u)
        QCOMPARE(int(Ve::unitFromName(Ve::unitName(static_cast<Ve::Unit>(u)))), u);
}

void TestUnits::unitFromName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("unit");

    // Upper and lower case are treated alike, as the next three rows show.
    QTest::newRow("px") << "px" << 0;
    QTest::newRow("MM") << "MM" << 1;
    QTest::newRow("Cm") << "Cm" << 2;
    QTest::newRow("In") << "In" << 3;
    QTest::newRow("empty") << "" << 2;
    // Unrecognised text falls back to centimetres (2). Names are neither trimmed nor matched by
    // prefix, so the rows below with an extra blank or letter end there as well.
    QTest::newRow("pt") << "pt" << 2;
    QTest::newRow("blank before") << " mm" << 2;
    QTest::newRow("blank after") << "in " << 2;
    QTest::newRow("longer") << "mmm" << 2;
}

void TestUnits::unitFromName()
{
    QFETCH(QString, name);
    QFETCH(int, unit);
    QCOMPARE(int(Ve::unitFromName(name)), unit);
}

void TestUnits::unitDecimals_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("decimals");

    // Rows are indexed by unit, columns by position in grids rather than by the grid value itself.
    // Unit 1 with grid 4 reads expected[1][2], which is 3. Reordering grids means reordering these
    // columns.
    const int expected[5][4] = {
        // grid 1, 2, 4, other (3)
        {0, 0, 1, 3}, // px
        {2, 2, 3, 3}, // mm
        {3, 3, 4, 3}, // cm
        {3, 3, 4, 3}, // in
        {3, 3, 3, 3}, // unknown unit 4
    };
    const int grids[4] = {1, 2, 4, 3};
    for (int u = 0; u < 5; ++u)
        for (int g = 0; g < 4; ++g)
            QTest::addRow("unit %d grid %d", u, grids[g]) << u << grids[g] << expected[u][g];
    // Grid values outside 1, 2 and 4 give 3 decimals for known units too, even for pixels, which
    // show none on a full grid.
    QTest::newRow("px grid 0") << 0 << 0 << 3;
    QTest::newRow("mm grid 8") << 1 << 8 << 3;
}

void TestUnits::unitDecimals()
{
    QFETCH(int, unit);
    QFETCH(int, grid);
    QFETCH(int, decimals);
    QCOMPARE(Ve::unitDecimals(static_cast<Ve::Unit>(unit), static_cast<Ve::DocGridType>(grid)), decimals);
}

void TestUnits::paperTable()
{
    // Sizes and names are parallel arrays joined only by index, so an entry added to one needs its
    // partner at the same position in the other.
    QCOMPARE(int(std::size(Ve::paperDimensions)), 31);
    QCOMPARE(int(std::size(Ve::paperDimensionNames)), 31);

    QCOMPARE(Ve::paperDimensions[0], QSizeF(210, 297));
    QCOMPARE(QString::fromLatin1(Ve::paperDimensionNames[0]), QStringLiteral("A4"));
    // Custom has no size of its own. It is the last row, which is why the loop below stops at 29.
    QCOMPARE(Ve::paperDimensions[30], QSizeF(0, 0));
    QCOMPARE(QString::fromLatin1(Ve::paperDimensionNames[30]), QStringLiteral("Custom"));
    QCOMPARE(QString::fromLatin1(Ve::paperDimensionNames[25]), QStringLiteral("Comm10E 105"));
    QCOMPARE(Ve::paperDimensions[25], QSizeF(105, 241));

    // The odd rows, kept as they are because stored pages refer to them by index.
    QCOMPARE(QString::fromLatin1(Ve::paperDimensionNames[16]), QStringLiteral("B10"));
    QCOMPARE(Ve::paperDimensions[16], QSizeF(31, 44));
    QCOMPARE(QString::fromLatin1(Ve::paperDimensionNames[23]), QStringLiteral("B9"));
    QCOMPARE(Ve::paperDimensions[23], QSizeF(33, 62));
    QCOMPARE(QString::fromLatin1(Ve::paperDimensionNames[28]), QStringLiteral("Ledger"));
    // Ledger and the row after it are the same sheet, 17 by 11 inches, with the sides swapped.
    QCOMPARE(Ve::paperDimensions[28], QSizeF(431.8, 279.4));
    QCOMPARE(Ve::paperDimensions[29], QSizeF(279.4, 431.8));
    QCOMPARE(Ve::paperDimensions[2], QSizeF(215.9, 279.4));
    QCOMPARE(Ve::paperDimensions[5], QSizeF(841, 1189));
    QCOMPARE(Ve::paperDimensions[14], QSizeF(1000, 1414));

    // Every named paper but Custom lies within the custom size limits, and all but
    // Ledger are portrait.
    for (int i = 0; i < 30; ++i) {
        const QSizeF s = Ve::paperDimensions[i];
        // For a portrait sheet the width is the shorter side and the height the longer, so these
        // two comparisons bound both.
        QVERIFY2(s.width() >= Ve::PAGE_SIZE_MIN && s.height() <= Ve::PAGE_SIZE_MAX, Ve::paperDimensionNames[i]);
        if (i != 28)
            QVERIFY2(s.width() < s.height(), Ve::paperDimensionNames[i]);
    }

    // The toolkit's numbering, which the table follows.
    QCOMPARE(int(QPagedPaintDevice::A4), 0);
    // Because the numbers agree, a page size id of the toolkit can serve directly as a table
    // index.
    QCOMPARE(int(QPagedPaintDevice::B10), 16);
    QCOMPARE(int(QPagedPaintDevice::Comm10E), 25);
    QCOMPARE(int(QPagedPaintDevice::Tabloid), 29);
    QCOMPARE(int(QPagedPaintDevice::Custom), 30);
}

void TestUnits::fileFilters()
{
    // Lists the patterns of the three single filters below, so a changed extension has to be
    // edited in both places.
    QCOMPARE(Ve::ALL_FILTER, QStringLiteral("VE-LIN, AutoCAD (*.vln *.kds *.dxf)"));
    QCOMPARE(Ve::DXF_FILTER, QStringLiteral("AutoCAD (*.dxf)"));
    QCOMPARE(Ve::VLN_FILTER, QStringLiteral("VE-LIN 2 (*.vln)"));
    QCOMPARE(Ve::KDS_FILTER, QStringLiteral("VE-LIN 1 (*.kds)"));
}

void TestUnits::enumsAsMetaTypes()
{
    // Queued signals of the edit view carry these two by value.
    QVERIFY(qRegisterMetaType<Ve::ToolState>("Ve::ToolState") != QMetaType::UnknownType);
    QVERIFY(qRegisterMetaType<Ve::StyleState>("Ve::StyleState") != QMetaType::UnknownType);
    // ToolZoom is 11, so a default value of 0 could not pass for a successful round trip.
    QCOMPARE(QVariant::fromValue(Ve::ToolZoom).value<Ve::ToolState>(), Ve::ToolZoom);
    // The lookup by text finds only names already registered, so it has to follow the
    // qRegisterMetaType calls above.
    QCOMPARE(QMetaType::type("Ve::StyleState"), qMetaTypeId<Ve::StyleState>());
}

// Supplies a main with a QCoreApplication, so no display is needed. The moc include must follow
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestUnits)
#include "tst_units.moc"
