/*
 * Builds small DXF files in memory, imports them and checks the items that come out: their number,
 * place in the scene, pens, brushes and texts. The Dxf builder and its helpers put the group text
 * together, the fixture's import() turns it into a document, and scenePolygon() and near() compare
 * outlines with places worked out by hand. A few tests call the filter's callbacks, the reader or
 * the writer directly, others take files made by ezdxf or kept with the test data. Without a
 * header, and while the drawing fits, a drawing point (x, y) lands at scene (100x, 900 - 100y), so
 * (1, 1) becomes (100, 800); many expected numbers rest on this. Where a header is given or the
 * drawing is too large, scale and origin follow from the extents, the limits and the page.
 */
#include "DxfImportFixture.h"
#include "ExportFixtures.h"

#include "core/VeColors.h"
#include "exchange/dxf/VeDxfBlock.h"
#include "exchange/dxf/VeDxfEntity.h"
#include "exchange/dxf/VeDxfFilter.h"
#include "exchange/dxf/VeDxfStreamReader.h"
#include "exchange/dxf/VeDxfStreamWriter.h"
#include "exchange/dxf/VeDxfText.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <cmath>

using DxfImportFixture::Import;
using DxfImportFixture::hasEzdxf;
using DxfImportFixture::import;
using DxfImportFixture::plainText;

namespace {

// A DXF file written by hand: groups in order, sections as asked.
class Dxf
{
public:
    // Appends one group and returns the builder, so that calls chain in file order. The order
    // counts: a group belongs to the entity whose code 0 came last before it.
    Dxf &group(int code, const QByteArray &value)
    {
        // A group is two lines, the code and then the value. Neither is checked or escaped, which
        // lets the tests write values no proper file would hold.
        m_Data += QByteArray::number(code) + '\n' + value + '\n';
        return *this;
    }
    // Seventeen significant digits bring any double back unchanged after parsing, so a difference
    // in a test does not stem from the text. Whole numbers come out without a decimal point, 90.0
    // as "90".
    Dxf &group(int code, double value) { return group(code, QByteArray::number(value, 'g', 17)); }
    Dxf &section(const char *name) { return group(0, "SECTION").group(2, name); }
    Dxf &end() { return group(0, "ENDSEC"); }
    // The y coordinate has the x code plus ten: point(10, ...) writes 10 and 20, point(11, ...)
    // writes 11 and 21. No z is written.
    Dxf &point(int code, double x, double y) { return group(code, x).group(code + 10, y); }
    Dxf &variable(const char *name, double x, double y) { return group(9, name).point(10, x, y); }
    // Writes one entry of the LAYER table. A weight of -3 and an empty line type stand for "leave
    // the group out", so a test can tell a missing attribute from one that is set. The caller
    // opens and closes the table around it.
    Dxf &layer(const QByteArray &name, int color, int weight = -3, const QByteArray &lineType = QByteArray())
    {
        group(0, "LAYER").group(2, name).group(70, "0").group(62, QByteArray::number(color));
        if (!lineType.isEmpty())
            group(6, lineType);
        if (weight != -3)
            group(370, QByteArray::number(weight));
        return *this;
    }
    Dxf &line(double x1, double y1, double x2, double y2, const QByteArray &layer = "0")
    {
        return group(0, "LINE").group(8, layer).point(10, x1, y1).point(11, x2, y2);
    }
    // data() closes the file with its EOF marker, raw() gives the bare groups. Pieces that are to
    // be joined come from raw(), since an EOF in the middle would end the file there.
    QByteArray data() const { return m_Data + "0\nEOF\n"; }
    QByteArray raw() const { return m_Data; }

private:
    QByteArray m_Data;
};

// Ascending order is the stacking order, lowest item first. The tests use it as the order of the
// entities in the file, so items.at(0) is what the first drawn entity became.
QList<VeItem *> itemsOf(VePage *page)
{
    return page->topLevelItems(Qt::AscendingOrder);
}

// Wraps entity groups in an ENTITIES section and ends the file. HEADER, TABLES or BLOCKS sections
// go in front of the result; nothing can follow it, because it already holds the EOF.
QByteArray entities(const QByteArray &body)
{
    return Dxf().section("ENTITIES").raw() + body + "0\nENDSEC\n0\nEOF\n";
}

QByteArray entities(const Dxf &body)
{
    return entities(body.raw());
}

// The scene outline of a path item.
QPolygonF scenePolygon(const VeItem *item)
{
    // toFillPolygon() flattens curves into points and closes an open path by repeating its first
    // point. A single line therefore has its ends at index 0 and 1, and a triangle gives four
    // points.
    return item->sceneTransform().map(item->itemPath()).toFillPolygon();
}

// Compares each axis by itself, in scene units. The default of 1e-3 takes up rounding only;
// callers pass more where curves are approximated or fonts are measured.
bool near(const QPointF &a, const QPointF &b, double tolerance = 1e-3)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// ezdxf writes the file that the script's last line names; null when the module is missing.
QByteArray ezdxf(const QString &script, const QString &dir)
{
    // A second call with the same directory overwrites the file of the first, so the bytes have to
    // be read before the next script runs, as the return line does.
    const QString path = dir + QStringLiteral("/ezdxf.dxf");
    QProcess python;
    // The script has to leave its drawing in a variable named doc, as the appended line saves
    // that. arg() applies to the appended line alone, so a percent sign in the script stays
    // untouched.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import ezdxf, math\n") + script
                                            + QStringLiteral("\ndoc.saveas(%1)").arg(QLatin1Char('"') + path + '"')});
    // waitForFinished() also returns false when the program did not start, so a missing
    // interpreter, a script that ends with an error and one that runs over a minute all give the
    // null array.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot X_data() fills the
// table that X() then goes through row by row. Each test builds its own document, so they do not
// depend on one another, apart from the reader's registration.
class TestDxfReader : public QObject
{
    Q_OBJECT

private slots:
    // Called by Qt Test once, ahead of the other slots.
    void initTestCase();
    void fileWithoutHeader();
    void pageFromHeader_data();
    void pageFromHeader();
    void limitsWrittenByEzdxf();
    void drawingOnItsPage_data();
    void drawingOnItsPage();
    void pageFitsArcsAndInsertions();
    void colors_data();
    void colors();
    void neighbouringEntitiesKeepTheirPens();
    void lineStylesAndWidths_data();
    void lineStylesAndWidths();
    void closedPolylineWithBulges();
    void polylineWithoutEndMarker();
    void hatchPatterns_data();
    void hatchPatterns();
    void hatchArcEdge();
    void hatchArcEdgeIncomplete_data();
    void hatchArcEdgeIncomplete();
    void drawingTooSmallToScale();
    void traceOutline_data();
    void traceOutline();
    void arcAcrossZero();
    void objectCoordinates();
    void splineControlPolygon();
    void linesOffThePageAreKept();
    void circleUnderScale();
    void insertion();
    void blockAttributes();
    void selfInsertingBlocks();
    void nestingAndFanOut();
    void mirroredInsertion();
    void polyfaceMesh();
    void polygonMesh();
    void texts();
    void mtextCodes_data();
    void mtextCodes();
    void mtextAttachmentAndRotation();
    void mtextChunks();
    void decoding_data();
    void decoding();
    void codePageOfTheFile();
    void ownExportReadsBack();
    void roundTripJudgedByEzdxf();
    void damagedFiles_data();
    void damagedFiles();
    void lineEndsConvertedTwice();
    void loadBySuffix();
};

void TestDxfReader::initTestCase()
{
    // Done once for the whole run, since the imports below count on the DXF reader being known.
    VeDxfStreamReader::registerReader();
}

void TestDxfReader::fileWithoutHeader()
{
    // The line starts at (0, 9), the point that falls on the page's top-left corner when no header
    // says otherwise. Both ends lie at y 9, so the drawing has no height and nothing to derive a
    // scale from.
    const Import in = import(entities(Dxf().line(0, 9, 1, 9)));
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(in.document->count(), 1);
    VePage *page = in.page();
    // The default page, A4 landscape at four units per millimetre: 297 x 4 = 1188 and 210 x 4 =
    // 840.
    QCOMPARE(page->m_Props.paperWidth, 1188.0);
    QCOMPARE(page->m_Props.paperHeight, 840.0);
    QCOMPARE(page->m_Props.grid.gridLayer, 0);
    QCOMPARE(page->m_Props.snap.snapPoints, 0);
    // A freshly imported document counts as unchanged, although reading it filled it with items.
    QVERIFY(!in.document->m_Modified);
    const QList<VeItem *> items = in.items();
    QCOMPARE(items.size(), 1);
    // Scale 100, the drawing point (0, 9) at the page's top-left corner.
    const QPolygonF outline = scenePolygon(items.first());
    QVERIFY(near(outline.first(), QPointF(0, 0)));
    QVERIFY(near(outline.at(1), QPointF(100, 0)));
}

// Each row gives the header variables and the page, scale and origin they lead to. The limits
// choose the paper, the extents choose which part of the drawing goes on it, and the scale is the
// smaller of the two ratios of paper to extents.
void TestDxfReader::pageFromHeader_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("origin"); // the drawing point at the page's top-left corner
    // A diagonal across the extents, so that the drawing fills them; none when they are empty.
    QTest::addColumn<QLineF>("diagonal");

    // Reduces the builder to its bare groups; pageFromHeader() puts the section around them.
    const auto header = [](const Dxf &vars) { return vars.raw(); };
    // Limits of 420 x 297 give paper of 1680 x 1188, four units per millimetre. The extents of 400
    // x 280 could be scaled by 1680 / 400 = 4.2 or 1188 / 280 = 4.24; the smaller factor holds,
    // and their top-left point (0, 280) goes to the page's corner.
    QTest::newRow("A3 from the limits")
        << header(Dxf().variable("$EXTMIN", 0, 0).variable("$EXTMAX", 400, 280).variable("$LIMMIN", 0, 0)
                      .variable("$LIMMAX", 420, 297))
        << QSizeF(1680, 1188) << 4.2 << QPointF(0, 280) << QLineF(0, 0, 400, 280);
    // Extents of width 0 would call for a division by zero. The limits stand in for them, giving
    // 1188 / 297 = 4 and the origin (0, 297).
    QTest::newRow("extents without width take the limits")
        << header(Dxf().variable("$EXTMIN", 0, 0).variable("$EXTMAX", 0, 280).variable("$LIMMIN", 0, 0)
                      .variable("$LIMMAX", 420, 297))
        << QSizeF(1680, 1188) << 1188.0 / 297 << QPointF(0, 297) << QLineF();
    // The variables come in the opposite order, which makes no difference. The extents of 12 x 9
    // start at (10, 10): 1188 / 12 = 99 and 840 / 9 = 93.3, so the height decides, and (10, 19)
    // becomes the top-left corner.
    QTest::newRow("limits before the extents")
        << header(Dxf().variable("$LIMMIN", 0, 0).variable("$LIMMAX", 12, 9).variable("$EXTMIN", 10, 10)
                      .variable("$EXTMAX", 22, 19))
        << QSizeF(1188, 840) << 840.0 / 9 << QPointF(10, 19) << QLineF(10, 10, 22, 19);
    // Without limits the scale stays at 100, although 1188 / 10 and 840 / 8 would both allow more.
    // The origin still follows the extents.
    QTest::newRow("no limits keep the default page")
        << header(Dxf().variable("$EXTMIN", 0, 0).variable("$EXTMAX", 10, 8)) << QSizeF(1188, 840) << 100.0
        << QPointF(0, 8) << QLineF(0, 0, 10, 8);
    // Neither rectangle has an area, so page and scale are the defaults. The origin is (3, 3), the
    // corner of the limits and not that of the extents.
    QTest::newRow("degenerate limits and extents keep the default page")
        << header(Dxf().variable("$EXTMIN", 5, 5).variable("$EXTMAX", 5, 5).variable("$LIMMIN", 3, 3)
                      .variable("$LIMMAX", 3, 3))
        << QSizeF(1188, 840) << 100.0 << QPointF(3, 3) << QLineF();
}

void TestDxfReader::pageFromHeader()
{
    QFETCH(QByteArray, header);
    QFETCH(QSizeF, paper);
    QFETCH(double, scale);
    QFETCH(QPointF, origin);
    QFETCH(QLineF, diagonal);
    Dxf body;
    // A probe line, one drawing unit long, starting at the expected origin. Its first point has to
    // land on (0, 0), and the x of its second point is then the scale itself.
    body.line(origin.x(), origin.y(), origin.x() + 1, origin.y());
    if (!diagonal.isNull())
        body.line(diagonal.x1(), diagonal.y1(), diagonal.x2(), diagonal.y2());
    // The header is spliced in front of the ENTITIES section by hand, because entities() already
    // ends the file.
    const QByteArray data = Dxf().section("HEADER").raw() + header + "0\nENDSEC\n" + entities(body);
    const Import in = import(data);
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(QSizeF(in.page()->m_Props.paperWidth, in.page()->m_Props.paperHeight), paper);
    // The probe is written first, so it is the first item whether the row has a diagonal or not.
    QCOMPARE(in.items().size(), diagonal.isNull() ? 1 : 2);
    const QPolygonF outline = scenePolygon(in.items().first());
    QVERIFY2(near(outline.first(), QPointF(0, 0)), qPrintable(QString::number(outline.first().y())));
    QVERIFY(std::abs(outline.at(1).x() - scale) < 1e-3);
}

void TestDxfReader::limitsWrittenByEzdxf()
{
    // A missing module skips the test and does not fail it; the check comes before any script
    // runs.
    if (!hasEzdxf())
        QSKIP("/usr/bin/python3 lacks ezdxf (scripts/install-deps.sh installs python3-ezdxf)");
    QTemporaryDir dir;
    const QByteArray data = ezdxf(QStringLiteral("doc = ezdxf.new('R2000')\n"
                                                 "doc.header['$LIMMIN'] = (0, 0)\n"
                                                 "doc.header['$LIMMAX'] = (420, 297)\n"
                                                 "doc.header['$EXTMIN'] = (0, 0, 0)\n"
                                                 "doc.header['$EXTMAX'] = (400, 280, 0)\n"
                                                 "doc.modelspace().add_line((0, 280), (10, 280))\n"
                                                 "doc.modelspace().add_line((0, 0), (400, 280))"),
                                  dir.path());
    // An empty result means that the script itself failed, which is told apart here from a file
    // the reader refuses.
    QVERIFY(!data.isEmpty());
    const Import in = import(data);
    QVERIFY2(in.ok, qPrintable(in.error));
    // The limits of 420 x 297 choose the same paper as in the first row of pageFromHeader_data().
    QCOMPARE(in.page()->m_Props.paperWidth, 1680.0);
    QCOMPARE(in.page()->m_Props.paperHeight, 1188.0);
    QCOMPARE(in.items().size(), 2);
    const QPolygonF outline = scenePolygon(in.items().first());
    // ezdxf writes extents of its own that hold nothing: the limits serve as extents.
    QVERIFY(near(outline.first(), QPointF(0, 68)));
    // With the limits as extents the scale is 1680 / 420 = 4 and the top edge lies at y 297. The
    // line at y 280 is thus (297 - 280) x 4 = 68 units down, and its ten drawing units are 40
    // wide.
    QVERIFY(near(outline.at(1), QPointF(40, 68)));
}

void TestDxfReader::drawingOnItsPage_data()
{
    // Each file holds a rectangle of four LINEs, 100 x 50, and a circle of radius 20 at its centre.
    QTest::addColumn<QString>("file");
    // The first three files end on the default page with 1188 / 100 = 11.88, since 840 / 50 = 16.8
    // would make the drawing too wide. The last one has the larger paper of 1680 x 1188, where
    // 1680 / 100 = 16.8 is the smaller ratio.
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<double>("scale");
    QTest::newRow("extents unset") << "unsetextents.dxf" << QSizeF(1188, 840) << 11.88;
    QTest::newRow("no limits") << "nolimmax.dxf" << QSizeF(1188, 840) << 11.88;
    QTest::newRow("extents over half the drawing") << "staleextents.dxf" << QSizeF(1188, 840) << 11.88;
    QTest::newRow("right extents as ever") << "rightextents.dxf" << QSizeF(1680, 1188) << 16.8;
}

void TestDxfReader::drawingOnItsPage()
{
    QFETCH(QString, file);
    QFETCH(QSizeF, paper);
    QFETCH(double, scale);
    // VELIN_TEST_DATA has to be a string literal, as it is joined with the next literal when the
    // code is compiled.
    QFile source(QStringLiteral(VELIN_TEST_DATA "/") + file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const Import in = import(source.readAll());
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(QSizeF(in.page()->m_Props.paperWidth, in.page()->m_Props.paperHeight), paper);
    const QList<VeItem *> items = in.items();
    // Four lines and the circle, in the order of the file: item 0 is the bottom edge, item 2 the
    // top edge, item 4 the circle.
    QCOMPARE(items.size(), 5);
    // The rectangle's lower left corner and its diagonal, the drawing's top-left at the page's.
    const QPolygonF bottom = scenePolygon(items.at(0));
    QVERIFY2(near(bottom.at(0), QPointF(0, 50 * scale), 1e-3),
             qPrintable(QStringLiteral("%1 %2").arg(bottom.at(0).x()).arg(bottom.at(0).y())));
    QVERIFY(near(bottom.at(1), QPointF(100 * scale, 50 * scale), 1e-3));
    // The top edge runs from right to left, so its second point is the rectangle's upper left
    // corner.
    QVERIFY(near(scenePolygon(items.at(2)).at(1), QPointF(0, 0), 1e-3));
    auto *circle = dynamic_cast<VeItemEllipse *>(items.at(4));
    QVERIFY(circle);
    // The circle's diameter is 40 drawing units, and its centre (50, 25) is the middle of the
    // rectangle. Half a unit of slack is allowed here, against a thousandth for the lines.
    QVERIFY2(std::abs(circle->rectWidth() - 40 * scale) < 0.5, qPrintable(QString::number(circle->rectWidth())));
    QVERIFY(near(circle->sceneOrigin(), QPointF(50 * scale, 25 * scale), 0.5));
}

// Each row holds raw groups that go between the LINE's start and its coordinates. Without a group
// 8 the line names no layer.
void TestDxfReader::colors_data()
{
    QTest::addColumn<QByteArray>("attributes"); // groups of the LINE
    QTest::addColumn<QColor>("color");
    QTest::newRow("7 is black") << QByteArray("62\n7\n") << QColor(Qt::black);
    QTest::newRow("1 is red") << QByteArray("62\n1\n") << QColor(255, 0, 0);
    // Group 420 packs red, green and blue into one number: 3368601 is 0x336699, that is 51, 102
    // and 153. It wins over the colour number 5 given beside it.
    QTest::newRow("true colour wins") << QByteArray("62\n5\n420\n3368601\n") << QColor(51, 102, 153);
    QTest::newRow("by layer") << QByteArray("8\nGRUEN\n62\n256\n") << QColor(0, 255, 0);
    QTest::newRow("by layer is the default") << QByteArray("8\nGRUEN\n") << QColor(0, 255, 0);
    // Colour 0 means "by block". In the model space there is no block to ask, and the layer's
    // colour is taken as for 256.
    QTest::newRow("by block in the model space") << QByteArray("8\nGRUEN\n62\n0\n") << QColor(0, 255, 0);
    QTest::newRow("unknown layer") << QByteArray("8\nFEHLT\n") << QColor(Qt::black);
    // The layer AUS is entered with colour -1. The line is still drawn, and in black, not in the
    // red of colour 1.
    QTest::newRow("switched-off layer") << QByteArray("8\nAUS\n") << QColor(Qt::black);
}

void TestDxfReader::colors()
{
    QFETCH(QByteArray, attributes);
    QFETCH(QColor, color);
    // The later of two entries of one name holds.
    const QByteArray data = Dxf().section("TABLES").group(0, "TABLE").group(2, "LAYER").layer("GRUEN", 1)
                                .layer("GRUEN", 3).layer("AUS", -1).group(0, "ENDTAB").end().raw()
                            + entities(Dxf().group(0, "LINE").raw() + attributes + Dxf().point(10, 1, 1).point(11, 2, 2).raw());
    // The layer table stands ahead of the entities, so the layer's colour is known by the time a
    // line refers to it.
    const Import in = import(data);
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(in.items().size(), 1);
    QCOMPARE(in.items().first()->pen().color(), color);
}

// Entities one after the other, alike and different in one attribute at a time: each has the
// pen of its own attributes.
void TestDxfReader::neighbouringEntitiesKeepTheirPens()
{
    // Equal neighbours, a changed layer, an added true colour and the return to a plain colour
    // follow one another. A pen carried over from the entity before would show as a wrong colour
    // at the next index.
    const QList<QPair<QByteArray, QColor>> lines = {
        {"62\n1\n", QColor(255, 0, 0)},          {"62\n1\n", QColor(255, 0, 0)},
        {"8\nGRUEN\n", QColor(0, 255, 0)},       {"62\n1\n420\n3368601\n", QColor(51, 102, 153)},
        {"62\n1\n", QColor(255, 0, 0)},          {"8\nGRUEN\n62\n1\n", QColor(255, 0, 0)},
        {"8\nGRUEN\n6\nDASHED\n", QColor(0, 255, 0)}, {"8\nGRUEN\n370\n50\n", QColor(0, 255, 0)}};
    QByteArray body;
    for (const auto &line : lines)
        body += Dxf().group(0, "LINE").raw() + line.first + Dxf().point(10, 1, 1).point(11, 2, 2).raw();
    const QByteArray data = Dxf().section("TABLES").group(0, "TABLE").group(2, "LAYER").layer("GRUEN", 3)
                                .group(0, "ENDTAB").end().raw()
                            + entities(body);
    const Import in = import(data);
    QVERIFY2(in.ok, qPrintable(in.error));
    const QList<VeItem *> items = in.items();
    QCOMPARE(items.size(), lines.size());
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(items.at(i)->pen().color(), lines.at(i).second);
    // Item 5 follows lines without a line type and has the continuous style 2; item 6 names DASHED
    // and has style 3.
    QCOMPARE(int(items.at(5)->pen().style()), 2);
    QCOMPARE(int(items.at(6)->pen().style()), 3);
    // Weight 50 gives width 2.0 for item 7, while item 6 without a weight keeps 1.0. The two
    // together show that neither the dashes nor the width pass to a neighbour.
    QVERIFY(std::abs(items.at(7)->pen().width() - 2.0) < 1e-9);
    QVERIFY(std::abs(items.at(6)->pen().width() - 1.0) < 1e-9);
}

// Style and width are compared as plain numbers. Weights are hundredths of a millimetre at four
// units per millimetre: 25 gives 0.25 x 4 = 1.0 and 50 gives 2.0.
void TestDxfReader::lineStylesAndWidths_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("width");
    QTest::newRow("continuous, 0.25 mm") << QByteArray("6\nCONTINUOUS\n370\n25\n") << 2 << 1.0;
    // Weight 5 would come to 0.05 x 4 = 0.2, but the width is held at 0.52, the thinnest used
    // here. Weight 0 in the next row gives 1.0 instead, not this minimum.
    QTest::newRow("dashed, thinnest") << QByteArray("6\nDASHED\n370\n5\n") << 3 << 0.52;
    QTest::newRow("close dots, weight 0") << QByteArray("6\nDOT2\n370\n0\n") << 4 << 1.0;
    QTest::newRow("dots") << QByteArray("6\nDOTTED\n") << 5 << 1.0;
    QTest::newRow("wide dots") << QByteArray("6\nDOTX2\n") << 6 << 1.0;
    QTest::newRow("dash-dot from the table") << QByteArray("6\nDASHDOTX2\n") << 7 << 1.0;
    QTest::newRow("dash-dot-dot") << QByteArray("6\nPHANTOM\n") << 8 << 1.0;
    // Names outside the known ones are judged by what they contain: DASH and DOT together give 7,
    // DASH alone 3, DOT alone 6, neither of them 2. The test for both has to come ahead of those
    // for one, or this row would end as 3 or 6.
    QTest::newRow("unknown name with dash and dot") << QByteArray("6\nMYDASHDOT\n") << 7 << 1.0;
    QTest::newRow("unknown name with dash") << QByteArray("6\nXDASH\n") << 3 << 1.0;
    QTest::newRow("unknown name with dot") << QByteArray("6\nXDOTY\n") << 6 << 1.0;
    QTest::newRow("unknown name") << QByteArray("6\nFENCELINE1\n") << 2 << 1.0;
    // In capitals this name gives style 3. In small letters it matches neither the known names nor
    // the search for DASH, and the line is continuous.
    QTest::newRow("names are case-sensitive") << QByteArray("6\ndashed\n") << 2 << 1.0;
    // The layer STRICH carries weight 50 and DASHED, hence width 2.0 and style 3. Weight -1 stands
    // for "by layer", -2 in the next row for "by block"; both end at the layer in the model space.
    QTest::newRow("by layer") << QByteArray("8\nSTRICH\n6\nBYLAYER\n370\n-1\n") << 3 << 2.0;
    QTest::newRow("by block in the model space") << QByteArray("8\nSTRICH\n6\nBYBLOCK\n370\n-2\n") << 3 << 2.0;
    // A layer that the table lacks has nothing to pass on, so the defaults remain: continuous and
    // 1.0 wide.
    QTest::newRow("by layer of an unknown layer") << QByteArray("8\nFEHLT\n370\n-1\n") << 2 << 1.0;
}

void TestDxfReader::lineStylesAndWidths()
{
    QFETCH(QByteArray, attributes);
    QFETCH(int, style);
    QFETCH(double, width);
    const QByteArray data = Dxf().section("TABLES").group(0, "TABLE").group(2, "LAYER").layer("STRICH", 3, 50, "DASHED")
                                .group(0, "ENDTAB").end().raw()
                            + entities(Dxf().group(0, "LINE").raw() + attributes
                                       + Dxf().point(10, 1, 1).point(11, 2, 2).raw());
    const Import in = import(data);
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(in.items().size(), 1);
    const VePen pen = in.items().first()->pen();
    QCOMPARE(int(pen.style()), style);
    QVERIFY2(std::abs(pen.width() - width) < 1e-9, qPrintable(QString::number(pen.width())));
    // Cap and join are the same in each row, whatever line type and weight say.
    QCOMPARE(int(pen.capStyle()), 3);
    QCOMPARE(int(pen.joinStyle()), 3);
}

void TestDxfReader::closedPolylineWithBulges()
{
    // A bulge is the tangent of a quarter of the arc's angle, so 1.0 is a half circle. Group 70
    // closes the polyline, which makes the second bulge count for the way back from (2, 4) to (0,
    // 4); the two halves form a full circle.
    const Import in = import(entities(Dxf().group(0, "LWPOLYLINE").group(90, "2").group(70, "1")
                                          .point(10, 0, 4).group(42, 1.0).point(10, 2, 4).group(42, 1.0)));
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(in.items().size(), 1);
    auto *item = dynamic_cast<VeItemPolygon *>(in.items().first());
    QVERIFY(item);
    const VePainterPath &path = item->path();
    QVERIFY(path.isClosed());
    // moveTo, then two cubic segments of three elements each.
    QCOMPARE(path.elementCount(), 7);
    // The bounds are taken from the mapped path itself and not from a flattened polygon, so the
    // cubics are measured as they are stored.
    const QRectF bounds = item->sceneTransform().map(item->itemPath()).boundingRect();
    // A circle of diameter 2 drawing units at scale 100 (the cubics run close to it).
    QVERIFY2(std::abs(bounds.width() - 200) < 2 && std::abs(bounds.height() - 200) < 2,
             qPrintable(QStringLiteral("%1 x %2").arg(bounds.width()).arg(bounds.height())));
    // The first segment bulges towards negative y in the drawing: downward on the page.
    const QPointF start = item->scenePos();
    // Drawing point (0, 4) at scale 100: (9 - 4) x 100 = 500. The item's position is the
    // polyline's first vertex.
    QVERIFY(near(start, QPointF(0, 500)));
    // The lowest point of the circle lies near y 600, a radius of 100 below the start. With the
    // sense of the bulge turned round the first half would run upward.
    QVERIFY(bounds.bottom() > start.y() + 90);
}

void TestDxfReader::polylineWithoutEndMarker()
{
    // Calls the filter's callbacks by hand in the order a parser would, because the missing end
    // marker is easiest to make that way. addLine() arrives while the polyline still waits for its
    // end.
    VeDxfFilter filter;
    filter.addPolyline(DL_PolylineData(2, 0, 0, 0));
    filter.addVertex(DL_VertexData(0, 0));
    filter.addVertex(DL_VertexData(5, 5));
    filter.addLine(DL_LineData(1, 1, 0, 2, 2, 0));
    VeDocument document(nullptr);
    document.clear(0);
    // A result of 0 is success. The document needs its page before draw() runs, which clear(0)
    // sets up.
    QCOMPARE(filter.draw(&document, nullptr, DL_Codes::AC1015), 0);
    const QList<VeItem *> items = itemsOf(document.at(0));
    QCOMPARE(items.size(), 1);
    // Only the line: the vertices without their end marker made nothing.
    const QPolygonF outline = scenePolygon(items.first());
    QVERIFY(near(outline.first(), QPointF(100, 800)));
    QVERIFY(near(outline.at(1), QPointF(200, 700)));
}

namespace {

// A triangle with the corners (0, 1), (4, 1) and (4, 4) as a HATCH in colour 1. The boundary is
// announced ahead of its data: 91 is the number of loops, 93 the number of edges, and the three
// groups 72 that follow have to match it.
QByteArray hatch(const QByteArray &pattern, bool solid, double angle)
{
    Dxf d;
    d.group(0, "HATCH").group(8, "0").group(62, "1").point(10, 0, 0).group(2, pattern).group(70, solid ? "1" : "0")
        .group(71, "0").group(91, "1").group(92, "1").group(93, "3");
    // Kind 1 is a straight edge from point 10 to point 11. Each edge starts where the one before
    // ended, and the third returns to (0, 1), so the loop is closed.
    d.group(72, "1").point(10, 0, 1).point(11, 4, 1);
    d.group(72, "1").point(10, 4, 1).point(11, 4, 4);
    d.group(72, "1").point(10, 4, 4).point(11, 0, 1);
    d.group(97, "0").group(75, "0").group(76, "1");
    // Angle, scale and pattern lines belong to a patterned hatch only. Group 78 says 0: no pattern
    // lines are spelled out, so the name and the angle are all the reader has to choose by.
    if (!solid)
        d.group(52, angle).group(41, 1.0).group(77, "0").group(78, "0");
    d.group(98, "0");
    return d.raw();
}

} // namespace

// Brush style 2 goes with the solid fill and 3 with a pattern. For the solid row the pattern style
// is a filler, which hatchPatterns() does not compare.
void TestDxfReader::hatchPatterns_data()
{
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<bool>("solid");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("patternStyle");
    QTest::newRow("SOLID") << QByteArray("SOLID") << true << 0.0 << 2 << 0;
    QTest::newRow("LINE 0") << QByteArray("LINE") << false << 0.0 << 3 << 1;
    QTest::newRow("LINE 90") << QByteArray("LINE") << false << 90.0 << 3 << 2;
    // An angle that is neither level nor upright leads to a slanted pattern: 30 and 45 degrees
    // both give 4, and 135 degrees gives the opposite slant 5.
    QTest::newRow("LINE 30") << QByteArray("LINE") << false << 30.0 << 3 << 4;
    QTest::newRow("ANSI31 45") << QByteArray("ANSI31") << false << 45.0 << 3 << 4;
    QTest::newRow("ANSI31 135") << QByteArray("ANSI31") << false << 135.0 << 3 << 5;
    // NET crosses two sets of lines, so only two cases are seen here: 3 for the upright net and 6
    // for the one turned by 45 degrees.
    QTest::newRow("NET 0") << QByteArray("NET") << false << 0.0 << 3 << 3;
    QTest::newRow("NET 45") << QByteArray("NET") << false << 45.0 << 3 << 6;
    // For DOTS the angle is no direction but selects the pattern: 4, 3.7, 2.5 and 0.5 lead to 7,
    // 8, 10 and 14.
    QTest::newRow("DOTS 4") << QByteArray("DOTS") << false << 4.0 << 3 << 7;
    QTest::newRow("DOTS 2.5") << QByteArray("DOTS") << false << 2.5 << 3 << 10;
    QTest::newRow("DOTS 0.5") << QByteArray("DOTS") << false << 0.5 << 3 << 14;
    QTest::newRow("DOTS 3.7") << QByteArray("DOTS") << false << 3.7 << 3 << 8;
    // An unknown pattern name is not refused. It falls back to 4, the slanted lines, even at angle
    // 0.
    QTest::newRow("other name") << QByteArray("BRICK") << false << 0.0 << 3 << 4;
}

void TestDxfReader::hatchPatterns()
{
    QFETCH(QByteArray, pattern);
    QFETCH(bool, solid);
    QFETCH(double, angle);
    QFETCH(int, style);
    QFETCH(int, patternStyle);
    const Import in = import(entities(hatch(pattern, solid, angle)));
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(in.items().size(), 1);
    VeItem *item = in.items().first();
    const VeBrush brush = item->brush();
    QCOMPARE(int(brush.style()), style);
    QCOMPARE(brush.color(), QColor(255, 0, 0));
    if (!solid) {
        QCOMPARE(int(brush.patternStyle()), patternStyle);
        // The gaps of a pattern stay see-through, so items below a hatch remain visible between
        // its lines.
        QCOMPARE(brush.bkColor(), Ve::COLOR_TRANSPARENT);
    }
    // The pen has the same style for each pattern, as the hatch brings no outline of its own.
    QCOMPARE(int(item->pen().style()), 1);
    // The triangle's corners in scene units.
    const QPolygonF outline = scenePolygon(item);
    QVERIFY(outline.contains(QPointF(0, 800)) || near(outline.first(), QPointF(0, 800)));
    // The corner (4, 1) gives (400, 800), the right and lower end of the triangle.
    QVERIFY(near(item->sceneTransform().map(item->itemPath()).boundingRect().bottomRight(), QPointF(400, 800)));
}

void TestDxfReader::hatchArcEdge()
{
    // A quarter disc: an arc edge of radius 3 from 0 to 90 degrees and two lines.
    Dxf d;
    // 93 announces three edges: the arc and the two lines that lead back through its centre.
    d.group(0, "HATCH").group(8, "0").point(10, 0, 0).group(2, "SOLID").group(70, "1").group(71, "0")
        .group(91, "1").group(92, "1").group(93, "3");
    // The direction left out: counter-clockwise.
    d.group(72, "2").point(10, 1, 4.5).group(40, 3.0).group(50, 0.0).group(51, 90.0);
    // The lines go from the arc's end (1, 7.5) to the centre (1, 4.5) and on to the arc's start
    // (4, 4.5). They agree with the arc only if its ends are worked out rightly.
    d.group(72, "1").point(10, 1, 7.5).point(11, 1, 4.5);
    d.group(72, "1").point(10, 1, 4.5).point(11, 4, 4.5);
    d.group(97, "0").group(75, "0").group(76, "1").group(98, "0");
    const Import in = import(entities(d));
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(in.items().size(), 1);
    const QPolygonF outline = scenePolygon(in.items().first());
    // The arc's end points follow from its centre, radius and angles.
    QCOMPARE(outline.size(), 4);
    // Centre (1, 4.5) and radius 3 put the start at (4, 4.5), which is scene (400, 450), and the
    // end at (1, 7.5), which is (100, 150). The outline holds just these two points of the arc,
    // then the centre, then the start again.
    QVERIFY(near(outline.at(0), QPointF(400, 450)));
    QVERIFY(near(outline.at(1), QPointF(100, 150)));
    QVERIFY(near(outline.at(2), QPointF(100, 450)));
    QVERIFY(near(outline.at(3), QPointF(400, 450)));

    // A clockwise edge keeps its angles mirrored: from 0 to -90 degrees.
    QByteArray clockwise = entities(d);
    // The angle was written from 90.0 as "90", so this text occurs in the data and the replacement
    // takes hold. Group 73 with 0 marks the edge as clockwise.
    clockwise.replace("51\n90\n", "51\n90\n73\n0\n");
    const Import cw = import(clockwise);
    QVERIFY2(cw.ok, qPrintable(cw.error));
    QCOMPARE(cw.items().size(), 1);
    // At -90 degrees the arc ends at (1, 4.5 - 3) = (1, 1.5), which is scene (100, 750), below the
    // centre where the first run had its end above it.
    QVERIFY(near(scenePolygon(cw.items().first()).at(1), QPointF(100, 750)));
}

namespace {

// A hatch with one boundary of the edges given.
QByteArray hatchWithEdges(const QByteArray &edges, int count)
{
    Dxf d;
    d.group(0, "HATCH").group(8, "0").point(10, 0, 0).group(2, "SOLID").group(70, "1").group(71, "0")
        .group(91, "1").group(92, "1").group(93, QByteArray::number(count));
    Dxf end;
    end.group(97, "0").group(75, "0").group(76, "1").group(98, "0");
    return entities(d.raw() + edges + end.raw());
}

} // namespace

void TestDxfReader::hatchArcEdgeIncomplete_data()
{
    // What the file leaves out of an arc edge is zero, not what the library's memory held.
    QTest::addColumn<QByteArray>("edge");
    // Each row pairs a shortened edge with one that spells out the zeros. The test compares the
    // two outlines and needs no coordinates of its own.
    QTest::addColumn<QByteArray>("complete");
    const QByteArray arc = "72\n2\n10\n1\n20\n4.5\n";
    // An arc of radius 0 with both angles 0 shrinks to its centre. Direction 1, counter-clockwise,
    // is what a missing group 73 means.
    const QByteArray pointArc = arc + "40\n0\n50\n0\n51\n0\n73\n1\n";
    QTest::newRow("arc of a centre only") << arc << pointArc;
    QTest::newRow("arc of its kind only") << QByteArray("72\n2\n") << QByteArray("72\n2\n10\n0\n20\n0\n40\n0\n50\n0\n51\n0\n73\n1\n");
    QTest::newRow("arc with an empty radius") << arc + "40\n\n50\n0\n51\n0\n" << pointArc;
    // A value of nothing but white space reads as 0, like the empty one in the row before.
    QTest::newRow("arc with a blank radius") << arc + "40\n \t\v\n50\n0\n51\n0\n" << pointArc;
    // QByteArrayLiteral keeps the zero byte inside the data, where a plain string literal would be
    // cut off at it. The 5 behind that byte is not read, so the radius is 0 here too.
    QTest::newRow("arc with a radius behind a zero byte") << arc + QByteArrayLiteral("40\n\0 5\n50\n0\n51\n0\n") << pointArc;
    // "+2" is read as the number 2, so the edge is still known as an arc. Comparing the value as
    // text would miss it.
    QTest::newRow("kind with a sign") << QByteArray("72\n+2\n10\n1\n20\n4.5\n") << pointArc;
    // Kind 3 is the elliptic arc. Its main axis in 11 and 21 and its ratio in 40 are zero as well
    // when left out.
    QTest::newRow("elliptic arc of a centre only") << QByteArray("72\n3\n10\n1\n20\n4.5\n")
        << QByteArray("72\n3\n10\n1\n20\n4.5\n11\n0\n21\n0\n40\n0\n50\n0\n51\n0\n73\n1\n");
}

void TestDxfReader::hatchArcEdgeIncomplete()
{
    QFETCH(QByteArray, edge);
    QFETCH(QByteArray, complete);
    // The arc's corner and two lines.
    Dxf lines;
    // The same two lines follow in both files, so that the hatch has an outline to compare even
    // though its arc is a mere point.
    lines.group(72, "1").point(10, 1, 7.5).point(11, 1, 4.5);
    lines.group(72, "1").point(10, 1, 4.5).point(11, 4, 4.5);
    const Import in = import(hatchWithEdges(edge + lines.raw(), 3));
    QVERIFY2(in.ok, qPrintable(in.error));
    const Import expected = import(hatchWithEdges(complete + lines.raw(), 3));
    QVERIFY2(expected.ok, qPrintable(expected.error));
    QCOMPARE(in.items().size(), 1);
    QCOMPARE(expected.items().size(), 1);
    // The whole polygons are compared, so a point too many or too few fails the test just as a
    // moved one does.
    QCOMPARE(scenePolygon(in.items().first()), scenePolygon(expected.items().first()));
}

// A drawing smaller than any number can scale up to a page keeps the standard page and
// scale: its items stood at infinite places, and the drawing saved from it did not load.
void TestDxfReader::drawingTooSmallToScale()
{
    // A radius of 1e-310 is a number above zero, yet 840 / 1e-310 goes past the largest double,
    // about 1.8e308, and becomes infinite. A check for zero extents alone would let it through.
    QByteArray data = hatchWithEdges("72\n2\n10\n0\n20\n0\n40\n1e-310\n50\n0\n51\n90\n73\n1\n", 1);
    // The text is put in front of the section's end, which the search finds by ENDSEC and EOF
    // together. With its height of 2.5 it is an item of ordinary size beside the tiny arc.
    data.insert(data.indexOf("0\nENDSEC\n0\nEOF"), Dxf().group(0, "TEXT").point(10, 0, 0).group(40, 2.5).group(1, "A").raw());
    const Import in = import(data);
    QVERIFY2(in.ok, qPrintable(in.error));
    QVERIFY(!in.items().isEmpty());
    for (const VeItem *item : in.items()) {
        const QRectF r = item->sceneBoundingRect();
        // An infinite or undefined edge of a bounding box shows that the scale got into an item's
        // place.
        QVERIFY2(std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) && std::isfinite(r.bottom()),
                 qPrintable(QStringLiteral("%1 %2").arg(r.left()).arg(r.top())));
    }
    QBuffer saved;
    QVERIFY(in.document->save(&saved));
    // Back to the start of the buffer, as load() would otherwise begin reading behind what was
    // just written.
    saved.seek(0);
    VeDocument again(nullptr);
    QVERIFY2(again.load(&saved), qPrintable(again.m_ErrorText));
}

void TestDxfReader::traceOutline_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QPolygonF>("corners");
    // TRACE and SOLID name their corners row by row: lower left, lower right, upper left, upper
    // right. Joined in this order they would cross like a bow tie, so the last two have to change
    // places. 3DFACE goes round the outline already.
    const QPolygonF zOrder({{0, 0}, {10, 0}, {0, 5}, {10, 5}});
    QTest::newRow("TRACE") << QByteArray("TRACE") << zOrder;
    QTest::newRow("SOLID") << QByteArray("SOLID") << zOrder;
    QTest::newRow("3DFACE") << QByteArray("3DFACE") << QPolygonF({{0, 0}, {10, 0}, {10, 5}, {0, 5}});
}

void TestDxfReader::traceOutline()
{
    QFETCH(QByteArray, kind);
    QFETCH(QPolygonF, corners);
    Dxf d;
    d.group(0, kind).group(8, "0").group(62, "3");
    // Corner i is written with the codes 10 + i and 20 + i. The tenth and the shift by 1 turn (10,
    // 5) into (1, 1.5), which lands at (100, 750).
    for (int i = 0; i < 4; ++i)
        d.point(10 + i, corners.at(i).x() / 10, corners.at(i).y() / 10 + 1);
    const Import in = import(entities(d));
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(in.items().size(), 1);
    VeItem *item = in.items().first();
    const QPolygonF outline = scenePolygon(item);
    // The same closed ring is expected for all three kinds, beginning at the first corner (0, 1).
    const QPolygonF expected({{0, 800}, {100, 800}, {100, 750}, {0, 750}, {0, 800}});
    QCOMPARE(outline.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(near(outline.at(i), expected.at(i)), qPrintable(QString::number(i)));
    // The two filled kinds take colour 3 for the brush as well. For the face the brush is left
    // open.
    if (kind != "3DFACE")
        QCOMPARE(item->brush().color(), QColor(0, 255, 0));

    // A first corner off the page is drawn all the same.
    Dxf outside;
    outside.group(0, kind).group(8, "0").point(10, -5, 0).point(11, 1, 1).point(12, 1, 2).point(13, 2, 2);
    QCOMPARE(import(entities(outside)).items().size(), 1);
}

void TestDxfReader::arcAcrossZero()
{
    // From 350 to 10 degrees the arc runs 20 degrees across zero. Taking the end minus the start
    // as it stands would give -340 degrees and draw the rest of the circle.
    const Import in = import(entities(Dxf().group(0, "ARC").group(8, "0").point(10, 5, 4).group(40, 2.0)
                                          .group(50, 350.0).group(51, 10.0)));
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(in.items().size(), 1);
    VeItem *item = in.items().first();
    QVERIFY(dynamic_cast<VeItemPolygon *>(item));
    const QPainterPath path = item->sceneTransform().map(item->itemPath());
    const QPointF centre(500, 500);
    // Gives the point of the circle at an angle, counter-clockwise as in the drawing. The sine is
    // subtracted because y grows downward in the scene; the radius of 2 is 200 there.
    const auto at = [&centre](double degrees) {
        const double r = degrees * M_PI / 180;
        return centre + QPointF(200 * std::cos(r), -200 * std::sin(r));
    };
    QVERIFY(near(path.pointAtPercent(0), at(350), 0.1));
    QVERIFY(near(path.pointAtPercent(1), at(10), 0.1));
    // The middle of the path has to lie at 0 degrees. With the long way round it would be near 180
    // degrees, although both ends were right.
    QVERIFY(near(path.pointAtPercent(0.5), at(0), 0.5));
    // The origin moved to the item's centre.
    QVERIFY(near(item->sceneOrigin(), item->sceneTransform().mapRect(item->transformRect()).center(), 0.01));
}

void TestDxfReader::objectCoordinates()
{
    // The default direction needs no matrix; the opposite one mirrors x and z.
    QCOMPARE(get_ocs_wcs(0, 0, 1), QMatrix4x4());
    QCOMPARE(get_ocs_wcs(0, 0, -1).map(QVector3D(1, 2, 3)), QVector3D(-1, 2, -3));
    // Near the z axis the x axis comes from the world's y axis.
    const QMatrix4x4 tilted = get_ocs_wcs(0.01, 0.01, 1);
    const QVector3D az(0.01f, 0.01f, 1);
    const QVector3D ax = QVector3D::crossProduct(QVector3D(0, 1, 0), az).normalized();
    // The matrix works in single precision, hence a small tolerance and no exact comparison.
    QVERIFY((tilted.column(0).toVector3D() - ax).length() < 1e-6f);

    // The centre (-5, 4) is given in the object's own system, whose x axis is turned round by the
    // direction (0, 0, -1). In the world the arc sits about (5, 4) and runs from 180 to 90
    // degrees, so x goes from 3 to 5.
    const Import in = import(entities(Dxf().group(0, "ARC").group(8, "0").point(10, -5, 4).group(40, 2.0)
                                          .group(50, 0.0).group(51, 90.0).group(210, 0.0).group(220, 0.0)
                                          .group(230, -1.0)));
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(in.items().size(), 1);
    // The mirror becomes the item's transform; the arc lies at world x 5.
    const QTransform t = in.items().first()->transform();
    QCOMPARE(t.m11(), -1.0);
    QCOMPARE(t.m22(), 1.0);
    const QRectF bounds = in.items().first()->sceneTransform().map(in.items().first()->itemPath()).boundingRect();
    QVERIFY2(std::abs(bounds.left() - 300) < 1 && std::abs(bounds.right() - 500) < 1,
             qPrintable(QStringLiteral("%1 %2").arg(bounds.left()).arg(bounds.right())));
}

void TestDxfReader::splineControlPolygon()
{
    // 71 is the degree and 73 the number of control points; knots (72) and fit points (74) are
    // announced as none. All four points use the code 10, so each group 10 starts a new one.
    const Import in = import(entities(Dxf().group(0, "SPLINE").group(8, "0").group(71, "3").group(72, "0")
                                          .group(73, "4").group(74, "0").point(10, 1, 1).point(10, 2, 3)
                                          .point(10, 3, 3).point(10, 4, 1)));
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(in.items().size(), 1);
    auto *item = dynamic_cast<VeItemPolygon *>(in.items().first());
    QVERIFY(item);
    // Four elements are one move and three lines: the control points are joined straight.
    QCOMPARE(item->path().elementCount(), 4);
    QVERIFY(!item->path().isClosed());
    const QPolygonF outline = scenePolygon(item);
    QVERIFY(near(outline.at(0), QPointF(100, 800)));
    // The second control point (2, 3) is a corner of the outline. A smooth curve with these
    // control points would pass below it.
    QVERIFY(near(outline.at(1), QPointF(200, 600)));
    QVERIFY(near(outline.at(3), QPointF(400, 800)));
}

void TestDxfReader::linesOffThePageAreKept()
{
    // Without a header the default page would hold none of the three lines whole.
    const Import in = import(entities(Dxf().line(-5, 5, 1, 5).line(-5, 5, -1, 5).line(20, -3, 30, -4)));
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(in.items().size(), 3);
    // The drawing's own extents, 35 x 9, fit the page's width.
    const double s = 1188.0 / 35;
    QCOMPARE(in.page()->m_Props.paperWidth, 1188.0);
    // The top-left point of the extents is (-5, 5), which is where the first line begins.
    QVERIFY(near(scenePolygon(in.items().at(0)).at(0), QPointF(0, 0), 1e-3));
    // (30, -4) is 35 units to the right and 9 down. The height would have allowed 840 / 9 = 93, so
    // the width decides.
    QVERIFY(near(scenePolygon(in.items().at(2)).at(1), QPointF(1188, 9 * s), 1e-3));
}

void TestDxfReader::circleUnderScale()
{
    // The diagonal line fills the extents of the header. The circle alone would cover just a part
    // of them.
    const QByteArray data = Dxf().section("HEADER").variable("$EXTMIN", 0, 0).variable("$EXTMAX", 100, 100)
                                .variable("$LIMMIN", 0, 0).variable("$LIMMAX", 100, 100).end().raw()
                            + entities(Dxf().group(0, "CIRCLE").group(8, "0").point(10, 50, 50).group(40, 10.0)
                                           .line(0, 0, 100, 100));
    const Import in = import(data);
    QVERIFY2(in.ok, qPrintable(in.error));
    // 100 x 100 mm fit on A4 portrait: scale min(840, 1188) / 100.
    QCOMPARE(in.page()->m_Props.paperWidth, 840.0);
    QCOMPARE(in.items().size(), 2);
    auto *item = dynamic_cast<VeItemEllipse *>(in.items().first());
    QVERIFY(item);
    const double s = 8.4;
    // The diameter of 20 at scale 8.4 is 168 units.
    QCOMPARE(item->rectWidth(), 20 * s);
    QVERIFY(item->isEllipse() || item->isCircle());
    QVERIFY(near(item->sceneOrigin(), QPointF(50 * s, 50 * s), 1e-6));
    // The box begins at the centre less the radius, (50 - 10) x 8.4 = 336 on both axes. The y axis
    // is turned round, but the drawing is symmetric about 50, so the number is the same.
    QVERIFY(near(item->sceneTransform().mapRect(item->transformRect()).topLeft(), QPointF(40 * s, 40 * s), 1e-6));
}

namespace {

// Opens a block and leaves it open: the caller adds the entities and then ENDBLK. The base point
// is the one that lands on the insertion point.
Dxf &block(Dxf &d, const QByteArray &name, double baseX, double baseY)
{
    return d.group(0, "BLOCK").group(8, "0").group(2, name).group(70, "0").point(10, baseX, baseY);
}

// Leaves the INSERT open at its end, so that factors (41, 42), a rotation (50) or the mark for
// attributes (66) can be added to the returned builder.
Dxf &insert(Dxf &d, const QByteArray &name, double x, double y)
{
    return d.group(0, "INSERT").group(8, "0").group(2, name).point(10, x, y);
}

QByteArray withBlocks(const Dxf &blocks, const Dxf &body)
{
    // The blocks come ahead of the entities, as a file has them. The result ends with EOF, so
    // other sections such as TABLES go in front.
    return Dxf().section("BLOCKS").raw() + blocks.raw() + "0\nENDSEC\n" + entities(body);
}

// Counts the groups along the deepest branch: 0 for a plain item, 1 for a group of plain items, 2
// for a group that holds such a group.
int depth(const VeItem *item)
{
    int deepest = 0;
    // The cast relies on each child being a VeItem, which holds for the items an import makes.
    for (const QGraphicsItem *child : item->childItems())
        deepest = std::max(deepest, depth(static_cast<const VeItem *>(child)));
    return item->type() == VeItem::TypeGroup ? deepest + 1 : deepest;
}

// Counts the plain items below a group at any level. A group itself does not count, so an empty
// one gives 0.
int leaves(const VeItem *item)
{
    if (item->type() != VeItem::TypeGroup)
        return 1;
    int count = 0;
    for (const QGraphicsItem *child : item->childItems())
        count += leaves(static_cast<const VeItem *>(child));
    return count;
}

} // namespace

void TestDxfReader::pageFitsArcsAndInsertions()
{
    // A circle of two bulges across the diagonal of a square without a header: its arcs, not
    // its two vertices, give the drawing's extents.
    const Import circle = import(entities(Dxf().group(0, "LWPOLYLINE").group(90, "2").group(70, "1")
                                              .point(10, 100, 40).group(42, 1.0).point(10, 110, 50).group(42, 1.0)));
    QVERIFY2(circle.ok, qPrintable(circle.error));
    QCOMPARE(circle.page()->m_Props.paperWidth, 840.0);
    QCOMPARE(circle.items().size(), 1);
    const QRectF round = scenePolygon(circle.items().first()).boundingRect();
    // The cubics through the arcs run a little outside them.
    QVERIFY2(std::abs(round.left()) < 10 && std::abs(round.top()) < 10 && std::abs(round.right() - 840) < 10,
             qPrintable(QStringLiteral("%1 %2 %3").arg(round.left()).arg(round.top()).arg(round.right())));

    // A block of a 100 x 50 rectangle inserted twice as large and turned upright: 100 x 200.
    Dxf blocks;
    block(blocks, "R", 0, 0).line(0, 0, 100, 0).line(100, 0, 100, 50).line(100, 50, 0, 50).line(0, 50, 0, 0);
    blocks.group(0, "ENDBLK");
    Dxf body;
    // Far from the origin, so that the extents have to take in the insertion point. Doubled, the
    // rectangle is 200 x 100, and the quarter turn makes it 100 wide and 200 high.
    body.group(0, "INSERT").group(8, "0").group(2, "R").point(10, 5000, 5000).group(41, 2.0).group(42, 2.0)
        .group(50, 90.0);
    const Import inserted = import(withBlocks(blocks, body));
    QVERIFY2(inserted.ok, qPrintable(inserted.error));
    // Upright extents turn the page: 840 x 1188 and not 1188 x 840.
    QCOMPARE(QSizeF(inserted.page()->m_Props.paperWidth, inserted.page()->m_Props.paperHeight), QSizeF(840, 1188));
    QCOMPARE(inserted.items().size(), 1);
    // Starts as a null rectangle, which the union ignores, so the result is the box about the
    // members alone.
    QRectF outline;
    for (const VeItem *member : static_cast<VeItemGroup *>(inserted.items().first())->groupItems())
        outline |= scenePolygon(member).boundingRect();
    // The height decides, with 1188 / 200 = 5.94 against 840 / 100 = 8.4; the width then takes 594
    // units of the page.
    const double s = 1188.0 / 200;
    QVERIFY2(near(outline.topLeft(), QPointF(0, 0), 0.01) && near(outline.bottomRight(), QPointF(100 * s, 1188), 0.01),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(outline.left()).arg(outline.top()).arg(outline.right()).arg(outline.bottom())));
}

void TestDxfReader::insertion()
{
    Dxf blocks;
    // The base point (10, 10) is not the origin, so the test notices when it is not subtracted
    // before scaling and turning.
    block(blocks, "B", 10, 10).line(10, 10, 12, 10).group(0, "LINE").group(8, "0").group(62, "0")
        .point(10, 10, 10).point(11, 10, 11);
    // A text follows the y factor.
    blocks.line(10, 11, 11, 11).group(0, "TEXT").group(8, "0").point(10, 10, 10).group(40, 0.1)
        .group(1, "Im Block");
    blocks.group(0, "ENDBLK");
    Dxf body;
    // Two different factors and a turn show the order of the steps: subtract the base point,
    // scale, turn, then move to (5, 5).
    body.group(0, "INSERT").group(8, "ROT").group(2, "B").point(10, 5, 5).group(41, 2.0).group(42, 1.0)
        .group(50, 90.0);
    // An item outside the block, which has to stay a separate second item.
    body.line(1, 1, 2, 2);
    const QByteArray tables = Dxf().section("TABLES").group(0, "TABLE").group(2, "LAYER").layer("ROT", 1)
                                  .group(0, "ENDTAB").end().raw();
    const Import in = import(tables + withBlocks(blocks, body));
    QVERIFY2(in.ok, qPrintable(in.error));
    const QList<VeItem *> items = in.items();
    QCOMPARE(items.size(), 2);
    auto *group = dynamic_cast<VeItemGroup *>(items.first());
    QVERIFY(group);
    QCOMPARE(group->m_Props.name, QStringLiteral("B"));
    const QList<VeItem *> members = group->groupItems();
    QCOMPARE(members.size(), 4);
    // The block's point (12, 10) lands 400 units along the group's x, which the quarter
    // turn points up the page; the insertion point (5, 5) is the base point's place.
    const QPolygonF line = scenePolygon(members.at(0));
    QVERIFY2(near(line.at(0), QPointF(500, 400)) && near(line.at(1), QPointF(500, 0)),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(line.at(0).x()).arg(line.at(0).y()).arg(line.at(1).x()).arg(line.at(1).y())));
    // By block inside a block definition is black.
    QCOMPARE(members.at(1)->pen().color(), QColor(Qt::black));
    auto *text = dynamic_cast<VeItemText *>(members.at(3));
    QVERIFY(text);
    // The height of 0.1 is 10 units at scale 100 and y factor 1, taken as points at 96 dots per
    // inch: 13.3, rounded to 13. The x factor of 2 would have given 27.
    QCOMPARE(text->font().pixelSize(), qRound(10 * 96.0 / 72));
    // A group's origin is moved to the middle of its frame, as arcAcrossZero() expects of a single
    // item too.
    QVERIFY(near(group->sceneOrigin(), group->sceneTransform().mapRect(group->transformRect()).center(), 1e-6));
}

void TestDxfReader::blockAttributes()
{
    Dxf blocks;
    block(blocks, "V", 0, 0).line(0, 0, 1, 1).group(0, "ENDBLK");
    Dxf body;
    // Group 66 says that attributes follow. They run up to the SEQEND written below.
    insert(body, "V", 2, 2).group(66, "1");
    body.group(0, "ATTRIB").group(8, "0").point(10, 2, 3).group(40, 0.1).group(1, "Wert").group(2, "TAG")
        .group(70, "0");
    body.group(0, "SEQEND");
    // An insertion of a name that no block bears. It may neither make an empty group nor stop the
    // import.
    insert(body, "UNBEKANNT", 1, 1);
    const Import in = import(withBlocks(blocks, body));
    QVERIFY2(in.ok, qPrintable(in.error));
    const QList<VeItem *> items = in.items();
    // The group, the attribute's value as a text; the unknown block makes nothing.
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0)->type(), int(VeItem::TypeGroup));
    // The attribute is a text item of its own beside the group, not a member of it.
    QCOMPARE(plainText(items.at(1)), QStringLiteral("Wert"));
}

void TestDxfReader::selfInsertingBlocks()
{
    Dxf blocks;
    // A inserts itself, while P and Q insert each other. A check of the direct name alone would
    // catch the first case but go round for ever in the second.
    block(blocks, "A", 0, 0).line(0, 0, 1, 1);
    insert(blocks, "A", 1, 1).group(0, "ENDBLK");
    block(blocks, "P", 0, 0).line(0, 0, 1, 0);
    insert(blocks, "Q", 1, 1).group(0, "ENDBLK");
    block(blocks, "Q", 0, 0).line(0, 0, 0, 1);
    insert(blocks, "P", 1, 1).group(0, "ENDBLK");
    Dxf body;
    insert(body, "A", 2, 2);
    insert(body, "P", 3, 3);
    const Import in = import(withBlocks(blocks, body));
    QVERIFY2(in.ok, qPrintable(in.error));
    const QList<VeItem *> items = in.items();
    QCOMPARE(items.size(), 2);
    // Only the line of A is left; the insertion within it adds neither a leaf nor an empty group.
    QCOMPARE(leaves(items.at(0)), 1);
    QCOMPARE(depth(items.at(0)), 1);
    // P holds Q, whose insertion of P draws nothing.
    QCOMPARE(leaves(items.at(1)), 2);
    QCOMPARE(depth(items.at(1)), 2);
}

void TestDxfReader::nestingAndFanOut()
{
    // A chain of blocks deeper than the program nests groups.
    const int chain = VeDxfFilter::INSERT_DEPTH_MAX + 20;
    Dxf blocks;
    for (int i = 0; i < chain; ++i) {
        block(blocks, "K" + QByteArray::number(i), 0, 0).line(0, 0, 1, 1);
        insert(blocks, "K" + QByteArray::number(i + 1), 0, 0).group(0, "ENDBLK");
    }
    Dxf body;
    insert(body, "K0", 1, 1);
    const Import deep = import(withBlocks(blocks, body));
    QVERIFY2(deep.ok, qPrintable(deep.error));
    QCOMPARE(deep.items().size(), 1);
    // The depth is compared for equality: the limit is used in full and not passed.
    QCOMPARE(depth(deep.items().first()), VeDxfFilter::INSERT_DEPTH_MAX);
    // The program reads back what it made of it.
    QBuffer saved;
    QVERIFY(deep.document->save(&saved));
    // data() gives the bytes from the start, whatever the write position is, so a second buffer
    // can read them without a seek.
    QByteArray data = saved.data();
    QBuffer reading(&data);
    VeDocument reloaded(nullptr);
    QVERIFY2(reloaded.load(&reading), qPrintable(reloaded.m_ErrorText));
    QCOMPARE(depth(itemsOf(reloaded.at(0)).first()), VeDxfFilter::INSERT_DEPTH_MAX);

    // Ten levels of ten insertions each: drawn up to the budget, never all 10^10.
    const int budget = VeDxfFilter::sm_InsertedRecordsMax;
    VeDxfFilter::sm_InsertedRecordsMax = 2000;
    Dxf fan;
    // Each block holds one line and ten insertions of the next level; the last level names a block
    // that does not exist. Without a budget the work would grow tenfold per level.
    for (int level = 0; level < 10; ++level) {
        block(fan, "F" + QByteArray::number(level), 0, 0).line(0, 0, 1, 1);
        for (int i = 0; i < 10; ++i)
            insert(fan, "F" + QByteArray::number(level + 1), i, 0);
        fan.group(0, "ENDBLK");
    }
    Dxf top;
    insert(top, "F0", 1, 1);
    const Import wide = import(withBlocks(fan, top));
    // Put back ahead of the checks, because a failing QVERIFY leaves the function at once and the
    // small budget would stay for the tests that follow.
    VeDxfFilter::sm_InsertedRecordsMax = budget;
    QVERIFY2(wide.ok, qPrintable(wide.error));
    QCOMPARE(wide.items().size(), 1);
    // An upper bound and no exact number: how the budget is shared among lines and insertions is
    // left open.
    QVERIFY(leaves(wide.items().first()) <= 2000);
}

void TestDxfReader::mirroredInsertion()
{
    // A block of a circle, a quarter arc, an ellipse and a text, inserted mirrored in x.
    Dxf blocks;
    block(blocks, "M", 0, 0).group(0, "CIRCLE").group(8, "0").point(10, 2, 0).group(40, 1.0);
    blocks.group(0, "ARC").group(8, "0").point(10, 2, 0).group(40, 1.0).group(50, 0.0).group(51, 90.0);
    // The main axis (1, 0) is given relative to the centre, and the ratio 0.5 makes the other half
    // axis 0.5. Groups 41 and 42 run once round, from 0 to two pi.
    blocks.group(0, "ELLIPSE").group(8, "0").point(10, 2, 0).point(11, 1, 0).group(40, 0.5).group(41, 0.0)
        .group(42, 2 * M_PI);
    blocks.group(0, "TEXT").group(8, "0").point(10, 1, 1).group(40, 0.2).group(1, "Spiegel");
    blocks.group(0, "ENDBLK");
    Dxf body;
    // Only the x factor is given; y factor and rotation are left to their defaults of 1 and 0.
    insert(body, "M", 5, 5).group(41, -1.0);
    const Import in = import(withBlocks(blocks, body));
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(in.items().size(), 1);
    auto *group = dynamic_cast<VeItemGroup *>(in.items().first());
    QVERIFY(group);
    const QList<VeItem *> members = group->groupItems();
    QCOMPARE(members.size(), 4);
    // Bounds come from the mapped path, so the mirror in the group's or the member's transform is
    // included.
    const auto bounds = [](const VeItem *item) { return item->sceneTransform().map(item->itemPath()).boundingRect(); };
    // The circle about world (3, 5): scene (300, 400), 200 across.
    QVERIFY(near(bounds(members.at(0)).center(), QPointF(300, 400), 0.5));
    QVERIFY(near(QPointF(bounds(members.at(0)).width(), bounds(members.at(0)).height()), QPointF(200, 200), 0.5));
    // The quarter arc from 0 to 90 degrees turns into the one from 90 to 180 degrees.
    const QRectF arc = bounds(members.at(1));
    QVERIFY2(near(arc.topLeft(), QPointF(200, 300), 0.5) && near(arc.bottomRight(), QPointF(300, 400), 0.5),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(arc.left()).arg(arc.top()).arg(arc.right()).arg(arc.bottom())));
    QVERIFY(near(bounds(members.at(2)).center(), QPointF(300, 400), 0.5));
    // Radius 1 along the main axis and 0.5 across it give 200 x 100 at scale 100; mirroring leaves
    // the size as it was.
    QVERIFY(near(QPointF(bounds(members.at(2)).width(), bounds(members.at(2)).height()), QPointF(200, 100), 0.5));
    // The text stays readable, at its mirrored place.
    VeItem *text = members.at(3);
    // A mirrored text would have -1 here.
    QCOMPARE(text->sceneTransform().m11(), 1.0);
    QCOMPARE(text->font().pixelSize(), qRound(20 * 96.0 / 72));
}

void TestDxfReader::polyfaceMesh()
{
    Dxf d;
    // Flag 64 marks a polyface mesh: 71 announces three corner points and 72 two faces. The
    // corners come first, then the records that join them by number.
    d.group(0, "POLYLINE").group(8, "0").group(66, "1").group(70, "64").group(71, "3").group(72, "2");
    // Flags 192 are 128 and 64 together, a corner with coordinates. The face records further down
    // have 128 alone, and their coordinates mean nothing.
    for (const QPointF &p : {QPointF(0, 1), QPointF(4, 1), QPointF(2, 4)})
        d.group(0, "VERTEX").group(8, "0").point(10, p.x(), p.y()).group(70, "192");
    // A triangle (fourth index 0, the negative one an invisible edge), then a face of two
    // corners, which draws nothing, then one more triangle, which still does.
    d.group(0, "VERTEX").group(8, "0").point(10, 0, 0).group(70, "128").group(71, "1").group(72, "-2")
        .group(73, "3").group(74, "0");
    // An index of 0 is no corner, so this record has only the corners 2 and 3 left.
    d.group(0, "VERTEX").group(8, "0").point(10, 0, 0).group(70, "128").group(71, "0").group(72, "2")
        .group(73, "3");
    d.group(0, "VERTEX").group(8, "0").point(10, 0, 0).group(70, "128").group(71, "1").group(72, "2")
        .group(73, "3");
    d.group(0, "SEQEND");
    // Shows that the reader is back to ordinary entities after the SEQEND.
    d.line(1, 1, 2, 2);
    const Import in = import(entities(d));
    QVERIFY2(in.ok, qPrintable(in.error));
    const QList<VeItem *> items = in.items();
    QCOMPARE(items.size(), 2);
    auto *group = dynamic_cast<VeItemGroup *>(items.first());
    QVERIFY(group);
    // Two triangles out of three face records.
    QCOMPARE(group->groupItems().size(), 2);
    const QPolygonF triangle = scenePolygon(group->groupItems().first());
    // Three corners and the first one again. Indices count from 1, so index 1 is (0, 1) and lands
    // at (0, 800); index 3 is (2, 4) and lands at (200, 500).
    QCOMPARE(triangle.size(), 4);
    QVERIFY(near(triangle.at(0), QPointF(0, 800)));
    QVERIFY(near(triangle.at(1), QPointF(400, 800)));
    QVERIFY(near(triangle.at(2), QPointF(200, 500)));
}

void TestDxfReader::polygonMesh()
{
    Dxf d;
    // Flag 16 marks a polygon mesh, with 71 rows of 72 points each: here 2 x 3 = 6 vertices,
    // written row after row.
    d.group(0, "POLYLINE").group(8, "0").group(66, "1").group(70, "16").group(71, "2").group(72, "3");
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j)
            d.group(0, "VERTEX").group(8, "0").point(10, j, 1 + i).group(70, "64");
    }
    d.group(0, "SEQEND");
    // Counts the run cannot back make nothing.
    d.group(0, "POLYLINE").group(8, "0").group(66, "1").group(70, "16").group(71, "65535").group(72, "65535");
    // One vertex against 65535 x 65535 announced ones. The product is over four thousand million
    // and past the range of a signed 32-bit number, so the vertices really present have to decide.
    d.group(0, "VERTEX").group(8, "0").point(10, 0, 1).group(70, "64").group(0, "SEQEND");
    const Import in = import(entities(d));
    QVERIFY2(in.ok, qPrintable(in.error));
    const QList<VeItem *> items = in.items();
    // Only the first mesh gives an item.
    QCOMPARE(items.size(), 1);
    auto *group = dynamic_cast<VeItemGroup *>(items.first());
    QVERIFY(group);
    // Two rows and three columns.
    QCOMPARE(group->groupItems().size(), 5);
}

void TestDxfReader::texts()
{
    Dxf d;
    // Centred on the second point, on the first point's baseline.
    d.group(0, "TEXT").group(8, "0").group(62, "1").point(10, 1, 5).group(40, 0.1).group(1, "Pumpe")
        .group(72, "1").point(11, 4, 6).group(73, "0");
    // Right and top on the second point, turned by 30 degrees.
    d.group(0, "TEXT").group(8, "0").group(370, "50").point(10, 1, 3).group(40, 0.1).group(1, "Ventil")
        .group(50, 30.0).group(72, "2").point(11, 6, 3).group(73, "3");
    // Empty texts make nothing.
    d.group(0, "TEXT").group(8, "0").point(10, 1, 1).group(40, 0.1).group(1, "");
    const Import in = import(entities(d));
    QVERIFY2(in.ok, qPrintable(in.error));
    const QList<VeItem *> items = in.items();
    QCOMPARE(items.size(), 2);

    auto *pump = dynamic_cast<VeItemText *>(items.at(0));
    QVERIFY(pump);
    QCOMPARE(plainText(pump), QStringLiteral("Pumpe"));
    const VeFont font = pump->font();
    QCOMPARE(font.foreground(), QColor(255, 0, 0));
    QCOMPARE(font.pixelSize(), qRound(10 * 96.0 / 72));
    // The item's position is the top of the text while the file gives the baseline, so the ascent
    // of the same font lies between the two.
    const double ascent = QFontMetricsF(font.font()).ascent();
    // Half the frame's width to the left of x 400 is where a centred text begins.
    QVERIFY(std::abs(pump->scenePos().x() + pump->rectWidth() / 2 - 400) < 1e-6);
    // The baseline is that of the first point: (9 - 5) x 100 = 400. The second point's y of 6
    // would give 300.
    QVERIFY(std::abs(pump->scenePos().y() - (400 - ascent)) < 1e-6);
    QCOMPARE(int(font.bold()), 0);

    auto *valve = dynamic_cast<VeItemText *>(items.at(1));
    QVERIFY(valve);
    // The first text without a weight is not bold, this one with weight 50 is.
    QCOMPARE(int(valve->font().bold()), 1);
    QVERIFY(std::abs(valve->sceneRotation(true) - 330) < 1e-6 || std::abs(valve->sceneRotation(true) - 30) < 1e-6);
    // The anchor, the frame's top-right corner, stays on the second point.
    const QPointF topRight = valve->sceneTransform().map(valve->transformRect().topRight());
    // (6, 3) is scene (600, 600). The corner has to be there after the turn, so the text is turned
    // about its anchor and not about its middle.
    QVERIFY2(near(topRight, QPointF(600, 600), 1e-3), qPrintable(QStringLiteral("%1 %2").arg(topRight.x()).arg(topRight.y())));
}

void TestDxfReader::mtextCodes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("plain");
    // The code \A1; goes up to its semicolon, \P becomes a line break, and the blanks at the start
    // of the new line are dropped.
    QTest::newRow("alignment and paragraph") << QByteArray("\\A1;Hello\\P  World") << QStringLiteral("Hello\nWorld");
    // A backslash in front of a backslash or a brace stands for that character itself, so the
    // braces are kept here and not taken as a group.
    QTest::newRow("escaped characters") << QByteArray("a\\\\b\\{c\\}d") << QStringLiteral("a\\b{c}d");
    QTest::newRow("braces and switches") << QByteArray("{\\LUnter\\l}strichen\\~!") << QStringLiteral("Unterstrichen!");
    // Everything from \f to the semicolon belongs to the code, the font's name included.
    QTest::newRow("font code") << QByteArray("\\fArial|b1;Fett") << QStringLiteral("Fett");
    // A code without its end loses nothing of the text after it.
    QTest::newRow("code without end") << QByteArray("Rest\\H2.5x") << QStringLiteral("Rest2.5x");
    // A paragraph mark with nothing behind it leaves no empty last line.
    QTest::newRow("paragraph at the end") << QByteArray("Ende\\P") << QStringLiteral("Ende");
    QTest::newRow("backslash at the end") << QByteArray("Ende\\") << QStringLiteral("Ende");
    // Nothing to show remains, and mtextCodes() then expects no item at all.
    QTest::newRow("only codes") << QByteArray("\\A1;{}") << QString();
}

void TestDxfReader::mtextCodes()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, plain);
    // The function is checked by itself first, then the same text through a whole import. A
    // failure here lies in the codes, one further down in the way from file to item.
    QCOMPARE(VeDxf::mtextPlainText(QString::fromLatin1(text)), plain);
    const Import in = import(entities(Dxf().group(0, "MTEXT").group(8, "0").point(10, 1, 5).group(40, 0.1)
                                          .group(71, "1").group(1, text)));
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(in.items().size(), plain.isEmpty() ? 0 : 1);
    if (!plain.isEmpty())
        QCOMPARE(plainText(in.items().first()), plain);
}

void TestDxfReader::mtextAttachmentAndRotation()
{
    Dxf d;
    // Attachment 5 is the middle of the frame, 1 its top-left corner. Group 7 names the style.
    d.group(0, "MTEXT").group(8, "0").point(10, 5, 5).group(40, 0.1).group(71, "5").group(7, "Standard")
        .group(1, "Zeile eins\\PZwei");
    d.group(0, "MTEXT").group(8, "0").point(10, 3, 3).group(40, 0.1).group(71, "1").group(50, 90.0)
        .group(1, "Hoch");
    // Without a rotation the direction vector gives it.
    d.group(0, "MTEXT").group(8, "0").point(10, 3, 3).group(40, 0.1).group(71, "1").point(11, 0, 1)
        .group(1, "Auch hoch");
    // The same lines attached at the top left keep the box that follows the text.
    d.group(0, "MTEXT").group(8, "0").point(10, 5, 5).group(40, 0.1).group(71, "1").group(7, "Standard")
        .group(1, "Zeile eins\\PZwei");
    const Import in = import(entities(d));
    QVERIFY2(in.ok, qPrintable(in.error));
    const QList<VeItem *> items = in.items();
    QCOMPARE(items.size(), 4);
    auto *centred = dynamic_cast<VeItemText *>(items.at(0));
    QVERIFY(centred);
    QCOMPARE(plainText(centred), QStringLiteral("Zeile eins\nZwei"));
    // The insertion point (5, 5) is scene (500, 400).
    QVERIFY(near(centred->sceneTransform().mapRect(centred->transformRect()).center(), QPointF(500, 400), 1e-3));
    QCOMPARE(centred->font().hAlign(), Qt::Alignment(Qt::AlignHCenter));
    QCOMPARE(centred->font().family(), QStringLiteral("Standard"));
    // Its lines are centred in a box of fixed width: the width of the longer line.
    auto *left = dynamic_cast<VeItemText *>(items.at(3));
    QVERIFY(left);
    // -1 means that no width is set and the box follows the text.
    QCOMPARE(left->textWidth(), -1.0);
    QVERIFY2(centred->textWidth() > 0, qPrintable(QString::number(centred->textWidth())));
    QVERIFY(std::abs(centred->rectWidth() - left->rectWidth()) < 1e-9);
    // The frame is 4 units wider than the text width set inside it; the small tolerance allows for
    // how text is measured.
    QVERIFY(std::abs(centred->textWidth() + 4 - centred->rectWidth()) < 0.2);
    // Asking for the text document must leave the fixed size and the alignment as the import set
    // them. It is released again after the two checks.
    centred->document();
    QVERIFY(centred->fixedSize());
    QCOMPARE(centred->font().hAlign(), Qt::Alignment(Qt::AlignHCenter));
    centred->releaseDocument();
    // Items 1 and 2 name the same direction in two ways, as an angle of 90 degrees and as the
    // vector (0, 1), and have to come out alike.
    for (int i = 1; i < 3; ++i) {
        VeItem *up = items.at(i);
        // 90 degrees counter-clockwise in the drawing is 270 in the scene, where angles grow
        // clockwise.
        QVERIFY2(std::abs(up->sceneRotation(false) - 270) < 1e-6, qPrintable(QString::number(up->sceneRotation(false))));
        // Turned about the insertion point, the frame's top-left corner.
        QVERIFY(near(up->sceneTransform().map(up->transformRect().topLeft()), QPointF(300, 600), 1e-3));
    }
}

void TestDxfReader::mtextChunks()
{
    // A long MTEXT comes as chunks ahead of the call that carries its last part. The filter has to
    // collect them in order and join them in front of that part.
    VeDxfFilter filter;
    filter.addMTextChunk("Eins ");
    filter.addMTextChunk("zwei ");
    filter.addMTextChunk("drei ");
    filter.addMText(DL_MTextData(1, 5, 0, 0, 0, 0, 0.1, 10, 1, 1, 1, 1, "vier", "STANDARD", 0));
    // No chunk belongs to this text. It would begin with "Eins" if the collected parts were not
    // emptied by the text before.
    filter.addMText(DL_MTextData(1, 3, 0, 0, 0, 0, 0.1, 10, 1, 1, 1, 1, "allein", "STANDARD", 0));
    VeDocument document(nullptr);
    document.clear(0);
    QCOMPARE(filter.draw(&document, nullptr, DL_Codes::AC1015), 0);
    const QList<VeItem *> items = itemsOf(document.at(0));
    QCOMPARE(items.size(), 2);
    QCOMPARE(plainText(items.at(0)), QStringLiteral("Eins zwei drei vier"));
    QCOMPARE(plainText(items.at(1)), QStringLiteral("allein"));
}

void TestDxfReader::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // The literal is split in front of the e, which is a hexadecimal digit and would otherwise
    // become part of the escape before it. The bytes are not valid UTF-8, so they are read as
    // Latin-1.
    QTest::newRow("Latin-1") << QByteArray("Gr\xf6\xdf" "e") << QStringLiteral("Größe");
    // The same word as valid UTF-8. Read as Latin-1 it would have two characters for each of the
    // two special letters.
    QTest::newRow("UTF-8") << QByteArray("Gr\xc3\xb6\xc3\x9f" "e") << QStringLiteral("Größe");
    QTest::newRow("ASCII") << QByteArray("Pumpe 1") << QStringLiteral("Pumpe 1");
    // Control characters cannot be stored in a drawing file.
    QTest::newRow("control characters") << QByteArray("P\x15um\x7fpe\x01") << QStringLiteral("Pumpe");
}

void TestDxfReader::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(VeDxf::fromDxfString(bytes.toStdString()), text);
    // A layer of that name gives its colour; a text reads the same.
    const QByteArray data = Dxf().section("TABLES").group(0, "TABLE").group(2, "LAYER").layer(bytes, 1)
                                .group(0, "ENDTAB").end().raw()
                            + entities(Dxf().line(1, 1, 2, 2, bytes).group(0, "TEXT").group(8, bytes).point(10, 1, 5)
                                           .group(40, 0.1).group(1, bytes));
    const Import in = import(data);
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(in.items().size(), 2);
    QCOMPARE(in.items().at(0)->pen().color(), QColor(255, 0, 0));
    QCOMPARE(plainText(in.items().at(1)), text);
}

void TestDxfReader::codePageOfTheFile()
{
    if (!hasEzdxf())
        QSKIP("/usr/bin/python3 lacks ezdxf (scripts/install-deps.sh installs python3-ezdxf)");
    QTemporaryDir dir;
    // R2000 in the file's code page, R2018 always in UTF-8.
    for (const char *version : {"R2000", "R2018"}) {
        const QByteArray data = ezdxf(QStringLiteral("doc = ezdxf.new('%1')\n"
                                                     "doc.layers.add('Größe', color=1)\n"
                                                     "msp = doc.modelspace()\n"
                                                     "msp.add_line((1, 1), (2, 2), dxfattribs={'layer': 'Größe'})\n"
                                                     "msp.add_text('Größe', dxfattribs={'height': 0.1, 'layer': 'Größe'}).set_placement((1, 5))")
                                          .arg(QLatin1String(version)),
                                      dir.path());
        QVERIFY(!data.isEmpty());
        const Import in = import(data);
        QVERIFY2(in.ok, qPrintable(in.error));
        QCOMPARE(in.items().size(), 2);
        // Red is the colour of the layer alone, so it also shows that the layer's name was
        // matched.
        QCOMPARE(in.items().at(0)->pen().color(), QColor(255, 0, 0));
        QCOMPARE(plainText(in.items().at(1)), QStringLiteral("Größe"));
    }
}

void TestDxfReader::ownExportReadsBack()
{
    // A new document already has a page at index 0, which takes the items.
    VeDocument original(nullptr);
    VePage *page = original.at(0);
    VePen pen;
    pen.setDefaults();
    pen.setColor(QColor(255, 0, 0));
    QList<VeItem *> items;
    VePainterPath open(false);
    open.moveTo(0, 0);
    open.lineTo(90, 0);
    open.lineTo(90, 50);
    items << new VeItemPolygon(open);
    VePainterPath closed(false);
    closed.moveTo(0, 0);
    closed.lineTo(120, 0);
    closed.lineTo(60, 80);
    auto *triangle = new VeItemPolygon(closed);
    // Without closing, the triangle would be three points with two lines; the fill and the way
    // back to the start need a closed path.
    triangle->closeSubpath();
    triangle->setBrush(VeBrush(QColor(0, 0, 255)));
    items << triangle;
    items << new VeItemEllipse(QSizeF(80, 80), 0, 0, true);
    // A quarter only, from 0 to 90 degrees, beside a full circle and a full ellipse.
    items << new VeItemEllipse(QSizeF(60, 60), 0, 90, false);
    items << new VeItemEllipse(QSizeF(100, 50), 0, 0, true);
    const QList<QPointF> places{{10, 10}, {200, 40}, {200, 200}, {300, 100}, {400, 300}};
    QList<QRectF> expected;
    for (int i = 0; i < items.size(); ++i) {
        items.at(i)->setPen(pen);
        // The box is noted after the insertion, because the item's place in the scene is settled
        // only then.
        QVERIFY(page->insertItem(items.at(i), nullptr, 0, i, places.at(i), true, false));
        expected << items.at(i)->sceneTransform().map(items.at(i)->itemPath()).boundingRect();
    }
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    VeDxfStreamWriter writer(QStringLiteral("egal"), true);
    QVERIFY(writer.write(page, &buffer));

    const Import in = import(buffer.data());
    QVERIFY2(in.ok, qPrintable(in.error));
    // The paper has to survive the way through the file, since it sets the scale at which the
    // items come back.
    QCOMPARE(in.page()->m_Props.paperWidth, page->m_Props.paperWidth);
    QCOMPARE(in.page()->m_Props.paperHeight, page->m_Props.paperHeight);
    QList<QRectF> read;
    for (VeItem *item : in.items())
        read << item->sceneTransform().map(item->itemPath()).boundingRect();
    // The fill comes back as a hatch beside the outline.
    QCOMPARE(read.size(), items.size() + 1);
    // Half a unit is allowed per corner, as curves are approximated on the way out and in.
    const auto same = [](const QRectF &a, const QRectF &b) {
        return near(a.topLeft(), b.topLeft(), 0.5) && near(a.bottomRight(), b.bottomRight(), 0.5);
    };
    // Each original is looked for among all that was read. An added fill shifts the indices, so
    // comparing place by place would not do.
    for (const QRectF &rect : expected) {
        const bool found = std::any_of(read.begin(), read.end(), [&](const QRectF &r) { return same(r, rect); });
        QVERIFY2(found, qPrintable(QStringLiteral("%1 %2 %3 %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())));
    }
    for (VeItem *item : in.items()) {
        // The hatch is known by its solid brush and carries the fill's colour; the other items are
        // judged by their red pen.
        if (item->brush().style() == VeBrush::ColorBrush)
            QCOMPARE(item->brush().color(), QColor(0, 0, 255));
        else
            QCOMPARE(item->pen().color(), QColor(255, 0, 0));
    }
}

void TestDxfReader::roundTripJudgedByEzdxf()
{
    if (!hasEzdxf())
        QSKIP("/usr/bin/python3 lacks ezdxf (scripts/install-deps.sh installs python3-ezdxf)");
    // An A4 landscape drawing in millimetres: imported at 4 scene units per millimetre,
    // exported in millimetres again.
    QTemporaryDir dir;
    const QByteArray original = ezdxf(QStringLiteral("doc = ezdxf.new('R2000')\n"
                                                     "doc.header['$LIMMIN'] = (0, 0)\n"
                                                     "doc.header['$LIMMAX'] = (297, 210)\n"
                                                     "doc.header['$EXTMIN'] = (0, 0, 0)\n"
                                                     "doc.header['$EXTMAX'] = (297, 210, 0)\n"
                                                     "msp = doc.modelspace()\n"
                                                     "msp.add_line((10, 20), (110, 70))\n"
                                                     "msp.add_line((150, 10), (150, 190), dxfattribs={'color': 1})\n"
                                                     "msp.add_circle((200, 100), 25)\n"
                                                     "msp.add_lwpolyline([(20, 150), (60, 180), (100, 150)])\n"
                                                     "msp.add_lwpolyline([(200, 20), (260, 20), (260, 60)], close=True)"),
                                      dir.path());
    QVERIFY(!original.isEmpty());
    const QString originalPath = dir.filePath(QStringLiteral("original.dxf"));
    const QString copyPath = dir.filePath(QStringLiteral("copy.dxf"));
    QFile file(originalPath);
    // Written out because the judging script compares two files on disk, not data in memory.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(original) == original.size());
    file.close();
    const Import in = import(original);
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(in.items().size(), 5);
    QFile copy(copyPath);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    // The scale on import is 1188 / 297 = 4, the same in both directions as 840 / 210 is 4 too.
    // Dividing by four again on export gives back the original coordinates.
    QVERIFY(VeDxfStreamWriter(QStringLiteral("egal"), true).write(in.page(), &copy));
    // Closing flushes the file; the script would otherwise read an incomplete copy.
    copy.close();
    bool ok = false;
    const QByteArray verdict = ExportFixtures::run(QStringLiteral("/usr/bin/python3"),
                                                   {VELIN_TEST_DATA "/judge.py", originalPath, copyPath}, &ok);
    // The script has to end well and say "ok"; anything else it prints becomes the message of the
    // failure.
    QVERIFY2(ok && verdict.trimmed() == "ok", verdict.constData());
}

void TestDxfReader::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<int>("items"); // drawn of what was whole

    // Two whole lines, the second of which is cut in the row below.
    const QByteArray whole = entities(Dxf().line(1, 1, 2, 2).line(2, 2, 3, 3));
    QTest::newRow("empty") << QByteArray() << false << 0;
    // The length is given, since the data contains zero bytes at which a plain literal would end.
    QTest::newRow("not a DXF file") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false << 0;
    // The second search starts one character behind the first find and so gets the second LINE.
    // Twenty bytes on, the data ends within the code of the end point, which leaves that line
    // without an end, and only the first is drawn.
    QTest::newRow("cut off in the second line") << whole.left(whole.indexOf("LINE", whole.indexOf("LINE") + 1) + 20)
                                                << true << 1;
    // The first 60 bytes hold the whole line and stop within the word EOF, so neither the
    // section's end nor the file's end is ever seen.
    QTest::newRow("garbage after a line") << entities(Dxf().line(1, 1, 2, 2)).replace("ENDSEC", "x").left(60) + "\nnonsense\n\x01\x02"
                                          << true << 1;
    // The count is the largest signed 32-bit number, while two vertices follow. What is there is
    // drawn, and so is the line behind it.
    QTest::newRow("huge vertex count") << entities(Dxf().group(0, "LWPOLYLINE").group(90, "2147483647")
                                                       .point(10, 1, 1).point(10, 2, 2).line(0, 0, 1, 1))
                                       << true << 2;
    // Twenty digits are more than a 64-bit integer can hold, so this count cannot even be read as
    // a number.
    QTest::newRow("count past every limit") << entities(Dxf().group(0, "LWPOLYLINE").group(90, "99999999999999999999")
                                                            .point(10, 1, 1).point(10, 2, 2))
                                            << true << 1;
    // Three counts of a thousand million with two control points behind them. Memory may not be
    // set aside by the announced numbers.
    QTest::newRow("huge spline counts") << entities(Dxf().group(0, "SPLINE").group(72, "1000000000").group(73, "1000000000")
                                                        .group(74, "1000000000").point(10, 1, 1).point(10, 2, 2))
                                        << true << 1;
    // One edge is present out of the two thousand million announced. The hatch adds nothing, and
    // the line behind it is still read.
    QTest::newRow("huge hatch counts") << entities(Dxf().group(0, "HATCH").point(10, 0, 0).group(2, "SOLID").group(70, "1")
                                                       .group(91, "2000000000").group(92, "1").group(93, "2000000000")
                                                       .group(72, "1").point(10, 0, 0).point(11, 1, 1)
                                                       .group(98, "0").line(1, 1, 2, 2))
                                       << true << 1;
    // Infinities, an undefined value and numbers past the range of a double, in three kinds of
    // entity. Three of the four entities give an item.
    QTest::newRow("numbers out of range")
        << entities(Dxf().group(0, "LINE").group(10, "inf").group(20, "nan").group(11, "1e400").group(21, "-1e999")
                        .group(0, "CIRCLE").group(10, "1").group(20, "1").group(40, "1e308")
                        .group(0, "TEXT").group(10, "1").group(20, "5").group(40, "1e300").group(1, "Riesig")
                        .line(1, 1, 2, 2))
        << true << 3;
    // One corner exists, but the face names 7 and 99999 as well, the 7 with the sign of an
    // invisible edge. The indices have to be checked before use; the mesh makes nothing and the
    // line stays.
    QTest::newRow("face indices out of range")
        << entities(Dxf().group(0, "POLYLINE").group(66, "1").group(70, "64").group(71, "1").group(72, "1")
                        .group(0, "VERTEX").point(10, 1, 1).group(70, "192")
                        .group(0, "VERTEX").point(10, 0, 0).group(70, "128").group(71, "1").group(72, "-7").group(73, "99999")
                        .group(0, "SEQEND").line(1, 1, 2, 2))
        << true << 1;
    // A value of 100000 characters and a comment group (999) of 5000, so neither may depend on a
    // line buffer of fixed size.
    QTest::newRow("long lines") << entities(Dxf().group(0, "TEXT").point(10, 1, 5).group(40, 0.1)
                                                .group(1, QByteArray(100000, 'x')).group(999, QByteArray(5000, 'y')))
                                << true << 1;
}

void TestDxfReader::damagedFiles()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, loads);
    QFETCH(int, items);
    const Import in = import(data, QStringLiteral("kaputt.dxf"));
    QCOMPARE(in.ok, loads);
    // The document has its one page even when the file is refused.
    QCOMPARE(in.document->count(), 1);
    if (!loads) {
        // The message names the file, which is why import() is given a name of its own here.
        QVERIFY2(in.error.contains(QStringLiteral("konnte nicht geöffnet werden!")), qPrintable(in.error));
        QVERIFY(in.error.contains(QStringLiteral("kaputt.dxf")));
        return;
    }
    QCOMPARE(in.items().size(), items);
}

void TestDxfReader::lineEndsConvertedTwice()
{
    // "\r\r\n" after every line and a blank after the final EOF.
    QFile file(QStringLiteral(VELIN_TEST_DATA "/lineends.dxf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The reader is used directly, as its state and its warnings are what the test is about.
    VeDxfStreamReader reader(&file);
    VeDocument document(nullptr);
    document.clear(0);
    QVERIFY(reader.load(&document, nullptr));
    // Odd line ends alone are no damage: neither the mark nor a warning may appear.
    QVERIFY(!reader.isDamaged());
    QVERIFY2(reader.warningString().isEmpty(), qPrintable(reader.warningString()));
    const QList<VeItem *> items = itemsOf(document.at(0));
    QCOMPARE(items.size(), 2);
    auto *text = dynamic_cast<VeItemText *>(items.at(0));
    QVERIFY(text);
    QCOMPARE(plainText(text), QStringLiteral("Schief"));
    // 30 degrees counter-clockwise in the drawing.
    QVERIFY2(std::abs(text->sceneRotation(false) - 330) < 1e-6, qPrintable(QString::number(text->sceneRotation(false))));
    QVERIFY(near(scenePolygon(items.at(1)).at(1), QPointF(300, 700)));
}

void TestDxfReader::loadBySuffix()
{
    const QByteArray data = entities(Dxf().line(1, 1, 2, 2));
    // The suffix is matched without regard to upper and lower case.
    for (const QString &name : {QStringLiteral("plan.dxf"), QStringLiteral("PLAN.DXF")}) {
        const Import in = import(data, name);
        QVERIFY2(in.ok, qPrintable(in.error));
        QCOMPARE(in.items().size(), 1);
        QVERIFY(in.error.isEmpty());
        QVERIFY(!in.document->m_Modified);
    }
    // The reader's own texts.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("leer.dxf")));
    // Opening for reading and writing creates the file, which stays empty.
    QVERIFY(file.open(QIODevice::ReadWrite));
    VeDxfStreamReader reader(&file);
    VeDocument document(nullptr);
    QVERIFY(!reader.load(&document, nullptr));
    // An empty file is an error, and the number and the text belong to the same failure.
    QCOMPARE(reader.error(), 1);
    QCOMPARE(reader.errorString(), QStringLiteral("Datei %1 konnte nicht geöffnet werden!").arg(file.fileName()));
}

// Supplies main() with the application object that fonts and items need. The moc output is
// included behind it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestDxfReader)
#include "tst_dxfreader.moc"
