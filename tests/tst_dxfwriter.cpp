/*
 * Checks the DXF output of VeDxfStreamWriter and DxfExporter by building small drawings and
 * comparing what is written with expected values. Most tests write one page into a memory buffer
 * through written(), cut the bytes into code and value pairs with groups(), and narrow these with
 * entities(), values() or variable(). Others call the writer's conversion functions directly, or
 * save real files into a temporary directory to check names and errors. Item coordinates count
 * quarter millimetres with y downward, while the expected DXF values are millimetres with y upward
 * from the lower page edge. The test class has no fields, so no test depends on another having
 * run.
 */
#include "ExportFixtures.h"
#include "ModelFixtures.h"

#include "exchange/dxf/VeDxfStreamWriter.h"
#include "export/DxfExporter.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemRoundRect.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using ModelFixtures::Drawing;
using ModelFixtures::TestItem;

namespace {

using Group = QPair<int, QString>;

// The group pairs of a file.
QList<Group> groups(const QByteArray &data)
{
    // A DXF file alternates between a line with the group code and a line with its value.
    // Splitting at the line feed leaves an empty piece after the last one, so the loop needs i + 1
    // to exist and drops a line without a partner. Empty input gives an empty list.
    const QList<QByteArray> lines = data.split('\n');
    QList<Group> result;
    for (int i = 0; i + 1 < lines.size(); i += 2)
        result.append({lines.at(i).trimmed().toInt(), QString::fromLatin1(lines.at(i + 1))});
    return result;
}

// The groups of every entity of the ENTITIES section, each starting with its 0 group.
QList<QList<Group>> entities(const QList<Group> &all)
{
    QList<QList<Group>> result;
    bool inside = false;
    for (int i = 0; i < all.size(); ++i) {
        const Group &g = all.at(i);
        // The section name is a 2 group that follows "0 SECTION", so collecting starts behind it
        // and the section's own 0 group never counts as an entity.
        if (g == Group(2, "ENTITIES")) {
            inside = true;
            continue;
        }
        if (!inside)
            continue;
        // Each 0 group opens a new entity and the groups after it are added to that one. The first
        // ENDSEC ends the search, so objects in later sections are not picked up.
        if (g.first == 0) {
            if (g.second == "ENDSEC")
                break;
            result.append({g});
        } else if (!result.isEmpty()) {
            result.last().append(g);
        }
    }
    return result;
}

// The values of one group code within a list, in order.
QStringList values(const QList<Group> &list, int code)
{
    // A code may occur many times in one entity, for example once per vertex, so the result keeps
    // file order and duplicates. A missing code gives an empty list, which the tests use to check
    // that a group was not written.
    QStringList result;
    for (const Group &g : list) {
        if (g.first == code)
            result.append(g.second);
    }
    return result;
}

// The groups after "9 name" up to the next variable.
QList<Group> variable(const QList<Group> &all, const QString &name)
{
    QList<Group> result;
    const int at = all.indexOf(Group(9, name));
    // A variable may hold several groups, such as 10 and 20 of a point. The next 9 group starts
    // another variable and a 0 group ends the section, so both stop the loop. An unknown name
    // gives index -1 and an empty list.
    for (int i = at + 1; at >= 0 && i < all.size() && all.at(i).first != 9 && all.at(i).first != 0; ++i)
        result.append(all.at(i));
    return result;
}

// A path item with a free outline, painted like the test item.
class PathItem : public TestItem
{
public:
    // The base gets the bounding rectangle of the path as it is at construction. Changing m_Path
    // later changes what itemPath() returns, but not that rectangle.
    explicit PathItem(const QPainterPath &path) : TestItem(VeItem::TypePolygon, 0, path.boundingRect()), m_Path(path)
    {
    }
    QPainterPath itemPath() const override { return m_Path; }
    QPainterPath m_Path;
};

// The width is in item units of a quarter millimetre: 4 means 1 mm and is expected as line weight
// 100.
VePen pen(double width, QColor color, VePen::PenStyle style = VePen::SolidLine)
{
    return VePen(style, width, color, QColor(2, 0, 0), VePen::RoundCap, VePen::RoundJoin, VePen::AntialiasingAlways);
}

// Writes one page into memory instead of a file. A failed write returns an empty array, from which
// groups() makes an empty list.
QByteArray written(VePage *page, bool swap)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    VeDxfStreamWriter writer(QStringLiteral("/tmp/plan"), swap);
    if (!writer.write(page, &buffer))
        return QByteArray();
    return buffer.data();
}

} // namespace

// QtTest runs the private slots as test functions, and a slot ending in _data supplies the rows
// for the slot of the same name without that ending. A new test must therefore be declared here as
// a private slot, or it is not run.
class TestDxfWriter : public QObject
{
    Q_OBJECT

private slots:
    void headerAndTables();
    void auditedByReader();
    void filledRectangle();
    void pathEntities();
    void ellipses_data();
    void ellipses();
    void texts_data();
    void texts();
    void textPlacement();
    void hatchPatterns_data();
    void hatchPatterns();
    void colors_data();
    void colors();
    void lineWidths_data();
    void lineWidths();
    void lineTypes();
    void targetNames();
    void pageTargetNames();
    void unwritableTarget();
    void failingDevice();
    void layoutLimits();
};

void TestDxfWriter::headerAndTables()
{
    Drawing d;
    const QList<Group> all = groups(written(d.page, false));
    QCOMPARE(all.first().first, 999);
    QCOMPARE(variable(all, "$ACADVER"), QList<Group>({{1, "AC1015"}}));
    QCOMPARE(variable(all, "$HANDSEED"), QList<Group>({{5, "FFFF"}}));
    // Extents and limits must both equal the page size in millimetres, here 297 by 210.
    QCOMPARE(variable(all, "$EXTMAX"), QList<Group>({{10, "297.0"}, {20, "210.0"}}));
    QCOMPARE(variable(all, "$LIMMAX"), QList<Group>({{10, "297.0"}, {20, "210.0"}}));
    QCOMPARE(variable(all, "$INSBASE"), QList<Group>({{10, "0.0"}, {20, "0.0"}}));
    QCOMPARE(variable(all, "$SNAPUNIT"), QList<Group>({{10, "0.025"}, {20, "0.025"}}));
    QCOMPARE(variable(all, "$INSUNITS"), QList<Group>({{70, "4"}}));
    QCOMPARE(variable(all, "$LWDISPLAY"), QList<Group>({{290, "1"}}));

    const int active = all.indexOf(Group(2, "*Active"));
    QVERIFY(active > 0);
    // The view must show the whole page: its centre is half the page size, 297 / 2 = 148.5 and 210
    // / 2 = 105, and its height is the page height. The window of 40 groups keeps the search near
    // the viewport entry, because the same codes occur all over the file.
    const QList<Group> vport = all.mid(active, 40);
    QVERIFY(vport.contains(Group(12, "148.5")) && vport.contains(Group(22, "105.0")));
    QVERIFY(vport.contains(Group(40, "210.0")));
    // The ratio of width to height is compared as text, so it has to agree to the 16th decimal.
    QVERIFY(vport.contains(Group(41, QString::number(297.0 / 210.0, 'f', 16).left(18))));
    for (const char *type : {"BYBLOCK", "BYLAYER", "CONTINUOUS", "DASHED2", "DOT", "DOT2", "DOTX2", "DASHDOT2",
                             "DIVIDE2"})
        QVERIFY2(all.contains(Group(2, type)), type);
    const int dashdot = all.indexOf(Group(2, "DASHDOT2"));
    // In a line type a positive length is a dash, a negative one a gap and zero a dot, so this
    // reads dash, gap, dot, gap. The window of 16 groups has to end before the lengths of another
    // line type begin, or they would be counted too.
    QCOMPARE(values(all.mid(dashdot, 16), 49), QStringList({"6.35", "-3.175", "0.0", "-3.175"}));
    const int style = all.indexOf(Group(2, "STANDARD"));
    QVERIFY(all.mid(style, 12).contains(Group(3, "arial.ttf")));
    QVERIFY(all.mid(style, 12).contains(Group(41, "0.75")));
    QCOMPARE(all.last(), Group(0, "EOF"));
}

void TestDxfWriter::auditedByReader()
{
    QTemporaryDir dir;
    Drawing d;
    ExportFixtures::fillPage(d.page);
    // The path is only its start point when the item is built, so the base gets an empty
    // rectangle. The line added next exists in the outline alone.
    auto *line = new PathItem(QPainterPath(QPointF(0, 0)));
    line->m_Path.lineTo(100, 50);
    line->m_Pen = pen(4, Qt::red);
    line->m_Brush = VeBrush();
    d.place(line, QPointF(20, 20));
    auto *hatched = d.add(QRectF(0, 0, 80, 80), QPointF(500, 100));
    hatched->m_Brush.setStyle(VeBrush::BrushStyle(3));
    hatched->m_Brush.setPatternStyle(VeBrush::PatternStyle(9));
    auto *arc = d.place(new VeItemEllipse(QSizeF(100, 50), 0, 90, false), QPointF(600, 300));
    arc->setPen(pen(2, Qt::black));
    auto *turned = d.place(new VeItemText(QStringLiteral("Ablauf"), nullptr), QPointF(900, 200));
    QVERIFY(turned->setItemTransform(QTransform().rotate(90)));
    Drawing empty;
    // The empty document comes first and must also produce a file the reader accepts, but with no
    // entities listed. Each has a single page, so the exporter writes to the name plus ".dxf".
    for (VeDocument *document : {empty.document.get(), d.document.get()}) {
        const QString name = dir.filePath(document == empty.document.get() ? "leer" : "voll");
        DxfExporter exporter(true);
        QVERIFY(exporter.execute(name, document));
        bool ok = false;
        const QByteArray out = ExportFixtures::run(QStringLiteral("/usr/bin/python3"),
                                                   {VELIN_TEST_DATA "/audit.py", name + ".dxf"}, &ok);
        QVERIFY2(ok, out.constData());
        // The script's output is compared as one list, so the order of the entities matters as
        // well as their kinds. The last four names, LINE, HATCH, ELLIPSE and TEXT, match the four
        // items placed above in the order of placing.
        if (document == d.document.get())
            QCOMPARE(out, QByteArray("HATCH\nLWPOLYLINE\nHATCH\nLWPOLYLINE\nHATCH\nELLIPSE\nARC\nTEXT\nTEXT\nTEXT\n"
                                     "TEXT\nLINE\nHATCH\nELLIPSE\nTEXT\n"));
        else
            QCOMPARE(out, QByteArray());
    }
}

void TestDxfWriter::filledRectangle()
{
    Drawing d;
    // With four units to the millimetre, x runs from 100 / 4 = 25 to 500 / 4 = 125. The top edge
    // lies 25 mm below the page top, at 210 - 25 = 185, and the bottom edge at 210 - 75 = 135.
    auto *rect = d.place(new VeItemRoundRect(QSizeF(400, 200), 0), QPointF(100, 100));
    rect->setPen(pen(4.0, Qt::blue, VePen::DashLine));
    rect->setBrush(VeBrush(QColor(Qt::red)));
    const QList<QList<Group>> list = entities(groups(written(d.page, false)));
    QCOMPARE(list.size(), 2);
    // The fill has to come before the outline, so that the outline is drawn on top of it.
    const QList<Group> &hatch = list.at(0);
    QCOMPARE(hatch.first(), Group(0, "HATCH"));
    QVERIFY(hatch.contains(Group(2, "SOLID")) && hatch.contains(Group(70, "1")));
    QCOMPARE(values(hatch, 93), QStringList{"4"});
    QCOMPARE(values(hatch, 62), QStringList{"1"});
    QCOMPARE(values(hatch, 370), QStringList{"25"});
    // These are the x values of the end points of the four boundary edges. The first edge runs
    // from 25 to 125 along the top, and the last one ends at 25 where the first began.
    QCOMPARE(values(hatch, 11), QStringList({"125.0", "125.0", "25.0", "25.0"}));
    const QList<Group> &outline = list.at(1);
    QCOMPARE(outline.first(), Group(0, "LWPOLYLINE"));
    // The polyline is closed by repeating its first point, not by the closed flag: a rectangle has
    // five vertices and flag 0. Setting the flag as well would change both expected values.
    QCOMPARE(values(outline, 90), QStringList{"5"});
    QCOMPARE(values(outline, 70), QStringList{"0"});
    QCOMPARE(values(outline, 30).size(), 5);
    QCOMPARE(values(outline, 10), QStringList({"25.0", "125.0", "125.0", "25.0", "25.0"}));
    QCOMPARE(values(outline, 20), QStringList({"185.0", "185.0", "135.0", "135.0", "185.0"}));
    QCOMPARE(values(outline, 62), QStringList{"5"});
    QCOMPARE(values(outline, 420), QStringList{QString::number(0x0000FF)});
    QCOMPARE(values(outline, 370), QStringList{"100"});
    QCOMPARE(values(outline, 6), QStringList{"DASHED2"});
    // On the layer of its item.
    QCOMPARE(values(outline, 8), QStringList{d.page->layers()->at(0)->name()});
}

void TestDxfWriter::pathEntities()
{
    Drawing d;
    QPainterPath two(QPointF(0, 0));
    two.lineTo(40, 0);
    // At 840 units the line lies 210 mm below the page top, which is y = 0 in DXF. Its length of
    // 40 units becomes 10 mm. A path of just two points is expected as a LINE and not as a
    // polyline.
    auto *line = d.place(new PathItem(two), QPointF(0, 840));
    line->m_Pen = pen(1, Qt::black);
    line->m_Brush = VeBrush();
    QPainterPath single(QPointF(5, 5));
    d.place(new PathItem(single), QPointF(0, 0));
    auto *unpainted = d.add();
    unpainted->m_Pen = VePen();
    unpainted->m_Pen.setStyle(VePen::NoLine);
    unpainted->m_Brush = VeBrush();
    const QList<QList<Group>> list = entities(groups(written(d.page, false)));
    // Only the line may appear. The path with a single point has nothing to draw, and the item
    // with neither pen nor brush must not leave an entity either.
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().first(), Group(0, "LINE"));
    QCOMPARE(values(list.first(), 10), QStringList{"0.0"});
    QCOMPARE(values(list.first(), 11), QStringList{"10.0"});
    QCOMPARE(values(list.first(), 21), QStringList{"0.0"});
}

void TestDxfWriter::ellipses_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("stop");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<bool>("outline");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QStringList>("kinds");
    // Groups of the last entity.
    QTest::addColumn<QList<Group>>("expected");
    const QSizeF circle(40, 40);
    const QSizeF wide(100, 50);
    const QSizeF tall(50, 100);
    const QTransform none;
    // The circle spans 100 to 140 units, so its centre is 120 / 4 = 30 from the left and 210 - 30
    // = 180 from the bottom, with radius 20 / 4 = 5. Equal start and stop angles mean the full
    // shape.
    QTest::newRow("filled circle") << circle << 0.0 << 0.0 << true << none << true << true
                                   << QStringList{"HATCH", "CIRCLE"}
                                   << QList<Group>{{10, "30.0"}, {20, "180.0"}, {40, "5.0"}, {370, "100"}};
    QTest::newRow("circle without pen") << circle << 0.0 << 0.0 << true << none << false << true
                                        << QStringList{"HATCH"} << QList<Group>{{2, "SOLID"}};
    // An open arc gets no HATCH even though the row sets a brush; the closed pie in the next row
    // becomes a polyline instead of an ARC.
    QTest::newRow("arc") << circle << 0.0 << 90.0 << false << none << true << true << QStringList{"ARC"}
                         << QList<Group>{{100, "AcDbArc"}, {40, "5.0"}, {50, "0.0"}, {51, "90.0"}};
    QTest::newRow("pie") << circle << 0.0 << 90.0 << true << none << true << false << QStringList{"LWPOLYLINE"}
                         << QList<Group>{{70, "0"}};
    // Group 11 and 21 hold the end of the major axis relative to the centre, here 50 / 4 = 12.5 to
    // the right, and group 40 the ratio of the short to the long axis. A full ellipse runs from 0
    // to two pi.
    QTest::newRow("full ellipse") << wide << 0.0 << 0.0 << true << none << true << true
                                  << QStringList{"HATCH", "ELLIPSE"}
                                  << QList<Group>{{10, "37.5"}, {20, "178.75"}, {11, "12.5"}, {21, "0.0"},
                                                  {40, "0.5"}, {41, "0.0"}, {42, "6.283185307179586"}};
    QTest::newRow("arc of a wide ellipse") << wide << 0.0 << 90.0 << false << none << true << true
                                           << QStringList{"ELLIPSE"}
                                           << QList<Group>{{11, "12.5"}, {21, "0.0"}, {40, "0.5"}, {41, "0.0"},
                                                           {42, "1.5707963267948966"}};
    // The major axis is now vertical and the parameters count from it. The arc from 0 to 90
    // degrees, which starts at the right, therefore runs from minus half pi to 0.
    QTest::newRow("arc of a tall ellipse") << tall << 0.0 << 90.0 << false << none << true << false
                                           << QStringList{"ELLIPSE"}
                                           << QList<Group>{{11, "0.0"}, {21, "12.5"}, {40, "0.5"},
                                                           {41, "-1.5707963267948966"}, {42, "0.0"}};
    // This and the next two rows carry a transform and expect a polyline for the outline, even
    // here, where 100 by 50 scaled by 2 in height is a true circle.
    QTest::newRow("scaled into a circle") << wide << 0.0 << 0.0 << true << QTransform::fromScale(1, 2) << true
                                          << false << QStringList{"LWPOLYLINE"} << QList<Group>();
    QTest::newRow("rotated ellipse") << wide << 0.0 << 0.0 << true << QTransform().rotate(30) << true << true
                                     << QStringList{"HATCH", "LWPOLYLINE"} << QList<Group>{{70, "0"}};
    QTest::newRow("mirrored arc") << wide << 0.0 << 90.0 << false << QTransform::fromScale(-1, 1) << true << false
                                  << QStringList{"LWPOLYLINE"} << QList<Group>();
}

void TestDxfWriter::ellipses()
{
    QFETCH(QSizeF, size);
    QFETCH(double, start);
    QFETCH(double, stop);
    QFETCH(bool, closed);
    QFETCH(QTransform, transform);
    QFETCH(bool, outline);
    QFETCH(bool, filled);
    QFETCH(QStringList, kinds);
    QFETCH(QList<Group>, expected);
    Drawing d;
    auto *item = d.place(new VeItemEllipse(size, start, stop, closed), QPointF(100, 100));
    // The call may return false for the identity, which the rows without a transform pass, so only
    // a refused real transform fails the test.
    QVERIFY(item->setItemTransform(transform) || transform.isIdentity());
    item->setPen(outline ? pen(4.0, Qt::blue) : pen(4.0, Qt::blue, VePen::NoLine));
    item->setBrush(filled ? VeBrush(QColor(Qt::red)) : VeBrush());
    const QList<QList<Group>> list = entities(groups(written(d.page, false)));
    QStringList found;
    for (const QList<Group> &entity : list)
        found << entity.first().second;
    QCOMPARE(found, kinds);
    // Only the last entity is checked, which is the outline when there is one and otherwise the
    // hatch. The message lists the values found under the same code.
    for (const Group &g : expected)
        QVERIFY2(list.last().contains(g), qPrintable(QStringLiteral("%1 %2 in %3").arg(g.first).arg(g.second).arg(values(list.last(), g.first).join(" "))));
}

void TestDxfWriter::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("swap");
    QTest::addColumn<QStringList>("strings");
    QTest::addColumn<QStringList>("weights");
    QTest::addColumn<QStringList>("oblique");
    QTest::addColumn<QStringList>("angles");
    QTest::addColumn<QStringList>("colors");
    const QString html = QStringLiteral("<html><body>%1</body></html>");
    QTest::newRow("one run") << QStringLiteral("Ab") << 0.0 << false << QStringList{"Ab"} << QStringList{"25"}
                             << QStringList() << QStringList() << QStringList{"250"};
    // A change of font within a line splits it into separate TEXT entities, one per run, and bold
    // raises the weight from 25 to 35. With the swap on, black becomes colour 7 instead of 250.
    QTest::newRow("bold run") << html.arg("A<b>b</b>") << 0.0 << true << QStringList{"A", "b"}
                              << QStringList{"25", "35"} << QStringList() << QStringList() << QStringList{"7", "7"};
    QTest::newRow("italic") << html.arg("<i>Kessel</i>") << 0.0 << false << QStringList{"Kessel"}
                            << QStringList{"25"} << QStringList{"15.0"} << QStringList() << QStringList{"250"};
    QTest::newRow("tab dropped") << QStringLiteral("Ab\tcd") << 0.0 << false << QStringList{"Abcd"}
                                 << QStringList{"25"} << QStringList() << QStringList() << QStringList{"250"};
    // A character within Latin-1 is written as it is, while one beyond it becomes an escape with
    // its code point in hexadecimal.
    QTest::newRow("umlaut and beyond Latin-1") << QStringLiteral("Ö\u2192") << 0.0 << false
                                               << QStringList{QStringLiteral("Ö\\U+2192")} << QStringList{"25"}
                                               << QStringList() << QStringList() << QStringList{"250"};
    // Item angles turn clockwise because y points down, DXF angles turn counterclockwise, so 90
    // becomes 360 - 90 = 270. Unrotated text writes no angle group at all.
    QTest::newRow("rotated") << QStringLiteral("Ab") << 90.0 << false << QStringList{"Ab"} << QStringList{"25"}
                             << QStringList() << QStringList{"270.0"} << QStringList{"250"};
    QTest::newRow("two lines") << QStringLiteral("Ab\ncd") << 0.0 << false << QStringList{"Ab", "cd"}
                               << QStringList{"25", "25"} << QStringList() << QStringList()
                               << QStringList{"250", "250"};
    QTest::newRow("only line breaks") << QStringLiteral("\n\n") << 0.0 << false << QStringList() << QStringList()
                                      << QStringList() << QStringList() << QStringList();
}

void TestDxfWriter::texts()
{
    QFETCH(QString, text);
    QFETCH(double, rotation);
    QFETCH(bool, swap);
    QFETCH(QStringList, strings);
    QFETCH(QStringList, weights);
    QFETCH(QStringList, oblique);
    QFETCH(QStringList, angles);
    QFETCH(QStringList, colors);
    Drawing d;
    auto *item = d.place(new VeItemText(text, nullptr), QPointF(100, 100));
    // Without pen and brush the frame of the text draws nothing, so every entity on the page must
    // be a TEXT.
    item->setPen(pen(1.0, Qt::black, VePen::NoLine));
    item->setBrush(VeBrush());
    if (rotation != 0.0)
        QVERIFY(item->setItemTransform(QTransform().rotate(rotation)));
    QList<Group> all;
    for (const QList<Group> &entity : entities(groups(written(d.page, swap)))) {
        QCOMPARE(entity.first(), Group(0, "TEXT"));
        all += entity;
    }
    // The groups of all entities are compared as one list. A group left out by an entity leaves no
    // gap, so an empty expected list means that no entity has it.
    QCOMPARE(values(all, 1), strings);
    QCOMPARE(values(all, 370), weights);
    QCOMPARE(values(all, 51), oblique);
    QCOMPARE(values(all, 50), angles);
    QCOMPARE(values(all, 62), colors);
    QCOMPARE(values(all, 7).size(), strings.size());
}

void TestDxfWriter::textPlacement()
{
    // Turned about the frame corner, the baseline start turns with it: the offset along the
    // text runs downward and the ascent to the left.
    const auto insertion = [](double rotation) {
        Drawing d;
        auto *item = d.place(new VeItemText(QStringLiteral("Ab"), nullptr), QPointF(100, 100));
        if (rotation != 0.0)
            item->setItemTransform(QTransform().rotate(rotation));
        const QList<QList<Group>> list = entities(groups(written(d.page, false)));
        return list.isEmpty() ? QPointF() : QPointF(values(list.last(), 10).value(0).toDouble(),
                                                    values(list.last(), 20).value(0).toDouble());
    };
    // The item sits at 100, 100, which is 25 mm from the left and 210 - 25 = 185 mm from the
    // bottom.
    const QPointF corner(25, 185);
    const QPointF upright = insertion(0) - corner;
    const QPointF turned = insertion(90) - corner;
    QVERIFY(upright.x() > 0 && upright.y() < 0);
    // A clockwise quarter turn with y upward maps an offset (x, y) to (y, -x): an upright offset
    // of (2, -5) would become (-5, -2). The test compares the two results with each other, so it
    // does not depend on the metrics of the installed font.
    QCOMPARE(turned.x(), upright.y());
    QCOMPARE(turned.y(), -upright.x());
}

void TestDxfWriter::hatchPatterns_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QStringList>("offsets");
    QTest::addColumn<QStringList>("dashes");
    // The step between diagonal lines is given as its x and y parts, both of this size. Together
    // they make a distance of 2.245 times the square root of 2, or 3.175, at right angles to the
    // lines.
    const QString d = QStringLiteral("2.245064030267288");
    QTest::newRow("horizontal") << 1 << "LINE" << "0.0" << QStringList{"0.0", "3.25"} << QStringList();
    QTest::newRow("vertical") << 2 << "LINE" << "90.0" << QStringList{"3.25", "0.0"} << QStringList();
    // A net is two families of parallel lines, so it lists two offset pairs, one for each
    // direction.
    QTest::newRow("cross") << 3 << "NET" << "0.0" << QStringList{"0.0", "3.25", "3.25", "0.0"} << QStringList();
    QTest::newRow("backward diagonal") << 4 << "ANSI31" << "45.0" << QStringList{"-" + d, d} << QStringList();
    QTest::newRow("forward diagonal") << 5 << "ANSI31" << "135.0" << QStringList{"-" + d, "-" + d} << QStringList();
    QTest::newRow("diagonal cross") << 6 << "NET" << "45.0" << QStringList{"-" + d, d, "-" + d, "-" + d}
                                    << QStringList();
    // Dots are lines made of a zero dash and a gap as long as the distance between the lines,
    // which gives a square grid. The rows check both ends of the range, 4 for pattern 7 and 0.5
    // for pattern 14.
    QTest::newRow("sparsest dots") << 7 << "DOTS" << "4.0" << QStringList{"0.0", "4.0"} << QStringList{"0.0", "-4.0"};
    QTest::newRow("densest dots") << 14 << "DOTS" << "0.5" << QStringList{"0.0", "0.5"} << QStringList{"0.0", "-0.5"};
}

void TestDxfWriter::hatchPatterns()
{
    QFETCH(int, pattern);
    QFETCH(QString, name);
    QFETCH(QString, angle);
    QFETCH(QStringList, offsets);
    QFETCH(QStringList, dashes);
    Drawing d;
    auto *item = d.add();
    item->m_Pen.setStyle(VePen::NoLine);
    item->m_Brush = VeBrush(QColor(Qt::white));
    item->m_Brush.setStyle(VeBrush::BrushStyle(3));
    item->m_Brush.setPatternStyle(VeBrush::PatternStyle(pattern));
    // A white pattern is still written with the swap on.
    const QList<QList<Group>> list = entities(groups(written(d.page, true)));
    QCOMPARE(list.size(), 1);
    const QList<Group> &hatch = list.first();
    QCOMPARE(values(hatch, 2), QStringList{name});
    QCOMPARE(values(hatch, 70), QStringList{"0"});
    QCOMPARE(values(hatch, 52), QStringList{angle});
    // Each family of lines has one offset pair, so the count is half the number of expected
    // values: four values for the net give 2.
    QCOMPARE(values(hatch, 78), QStringList{QString::number(offsets.size() / 2)});
    QStringList found;
    for (int i = 0; i < hatch.size(); ++i) {
        // The y part is taken from the group right after the x part without a look at its code, so
        // the writer has to keep the two next to each other.
        if (hatch.at(i).first == 45)
            found << hatch.at(i).second << hatch.at(i + 1).second;
    }
    QCOMPARE(found, offsets);
    QCOMPARE(values(hatch, 49), dashes);
    QCOMPARE(values(hatch, 98), QStringList{"0"});
}

void TestDxfWriter::colors_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("swap");
    QTest::addColumn<int>("aci");
    QTest::addColumn<int>("rgb24");
    // The swap concerns black: it becomes 7 and has -1 in place of an RGB value. White stays 255
    // with its RGB value although the swap is on in its row.
    QTest::newRow("black swapped") << QColor(Qt::black) << true << 7 << -1;
    QTest::newRow("black") << QColor(Qt::black) << false << 250 << 0;
    QTest::newRow("white") << QColor(Qt::white) << true << 255 << 0xFFFFFF;
    QTest::newRow("teal") << QColor(0, 128, 128) << false << 134 << 0x008080;
    QTest::newRow("dark grey by lightness") << QColor(64, 64, 64) << false << 250 << 0x404040;
    QTest::newRow("light grey by lightness") << QColor(230, 230, 230) << false << 254 << 0xE6E6E6;
    QTest::newRow("alpha ignored") << QColor(255, 0, 0, 10) << false << 1 << 0xFF0000;
}

void TestDxfWriter::colors()
{
    QFETCH(QColor, color);
    QFETCH(bool, swap);
    QFETCH(int, aci);
    QFETCH(int, rgb24);
    const VeDxfStreamWriter writer(QStringLiteral("/tmp/plan"), swap);
    QCOMPARE(writer.color(color), aci);
    QCOMPARE(writer.color24(color), rgb24);
}

void TestDxfWriter::lineWidths_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("weight");
    // A width times 25 gives hundredths of a millimetre, which must then land on a fixed step. 26
    // still drops to 25 but 27 already rises to 35, so neither the nearest step nor plain rounding
    // up would pass. 105 becomes 140, 5 is raised to 13, and 300 is held at 211.
    QTest::newRow("1 mm") << 4.0 << 100;
    QTest::newRow("1.05 mm") << 4.2 << 140;
    QTest::newRow("0.05 mm") << 0.2 << 13;
    QTest::newRow("0.26 mm") << 1.04 << 25;
    QTest::newRow("0.27 mm") << 1.08 << 35;
    QTest::newRow("3 mm") << 12.0 << 211;
}

void TestDxfWriter::lineWidths()
{
    QFETCH(double, width);
    QFETCH(int, weight);
    QCOMPARE(VeDxfStreamWriter::lineWidth(width), weight);
}

void TestDxfWriter::lineTypes()
{
    // The position in the array is the pen style, and the first three styles share the continuous
    // line. An entity refers to its line type by name, so each name used here also needs its entry
    // in the table that headerAndTables() checks.
    const char *expected[] = {"CONTINUOUS", "CONTINUOUS", "CONTINUOUS", "DASHED2", "DOT2",
                              "DOT",        "DOTX2",      "DASHDOT2",   "DIVIDE2"};
    for (int style = 0; style <= 8; ++style)
        QCOMPARE(VeDxfStreamWriter::lineType(VePen::PenStyle(style)), expected[style]);
}

void TestDxfWriter::targetNames()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("plan"));
    Drawing d;
    d.page->setName(QStringLiteral("Seite 1"));
    // A document with a single page gets no page name in its file name; with more pages each file
    // carries the name of its page.
    QVERIFY(VeDxfStreamWriter(name, false).save(d.document.get()));
    QVERIFY(QFile::exists(name + ".dxf"));
    ExportFixtures::addPage(d.document.get(), QStringLiteral("R&I/2"));
    ExportFixtures::addPage(d.document.get(), QStringLiteral("R&I_2"));
    ExportFixtures::addPage(d.document.get(), QStringLiteral("Überblick"));
    QVERIFY(VeDxfStreamWriter(name, false).save(d.document.get()));
    // The slash cannot stand in a file name and becomes an underscore. "R&I/2" then has the same
    // name as the page really called "R&I_2", so the later page gets " (2)" and does not overwrite
    // the earlier file.
    for (const char *page : {"Seite 1", "R&I_2", "R&I_2 (2)", "Überblick"})
        QVERIFY2(QFile::exists(name + "." + QString::fromUtf8(page) + ".dxf"), page);
}

// One page alone goes to the file the document's export gives it, not to a sibling's.
void TestDxfWriter::pageTargetNames()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("plan"));
    Drawing d;
    d.page->setName(QStringLiteral("R&I/2"));
    QVERIFY(VeDxfStreamWriter(name, false).save(d.page));
    QVERIFY(QFile::exists(name + ".dxf"));
    VePage *second = ExportFixtures::addPage(d.document.get(), QStringLiteral("R&I_2"));
    QVERIFY(VeDxfStreamWriter(name, false).save(second));
    // No file of the first page's name exists here, yet the second page still gets its number. The
    // suffix has to come from the names of the document's pages and not from what is on disk.
    QVERIFY(QFile::exists(name + ".R&I_2 (2).dxf"));
    QVERIFY(!QFile::exists(name + ".R&I_2.dxf"));
}

void TestDxfWriter::unwritableTarget()
{
    Drawing d;
    ExportFixtures::addPage(d.document.get(), QStringLiteral("Zwei"));
    VeDxfStreamWriter writer(QStringLiteral("/nonexistent-velin/plan"), false);
    QVERIFY(!writer.save(d.document.get()));
    QCOMPARE(writer.error(), int(VeDxfStreamWriter::OpenError));
    // The message names the file of the first page, since nothing can be written in a directory
    // that does not exist.
    QVERIFY2(writer.errorString().contains(QStringLiteral("<b>/nonexistent-velin/plan.Seite 1.dxf</b><br/>konnte nicht "
                                                          "geschrieben werden.")),
             qPrintable(writer.errorString()));
    QVERIFY(writer.errorString().contains(QStringLiteral("Das Verzeichnis <b>/nonexistent-velin</b> gibt es nicht.")));
    DxfExporter exporter(false);
    QVERIFY(!exporter.execute(QStringLiteral("/nonexistent-velin/plan"), d.document.get()));
    // The exporter must hand on the writer's message unchanged, so both are run on the same target
    // and compared.
    QCOMPARE(exporter.getErrorMessage(), writer.errorString());
}

void TestDxfWriter::failingDevice()
{
    // A device that takes nothing (a full disk) makes the page fail.
    Drawing d;
    QBuffer buffer;
    buffer.open(QIODevice::ReadOnly);
    VeDxfStreamWriter writer(QStringLiteral("/tmp/plan"), false);
    // The expected warning has to be announced before the write. QtTest also fails the test if it
    // never arrives, which shows that the writer really tried to write to the device.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
    QVERIFY(!writer.write(d.page, &buffer));
}

void TestDxfWriter::layoutLimits()
{
    Drawing d;
    // A size different from the 297 by 210 of the other tests shows that the limits follow the
    // page and are not fixed.
    d.page->setPaperSize(QPagedPaintDevice::Custom, QSizeF(300, 200));
    const QList<Group> all = groups(written(d.page, false));
    const auto limits = [&all](const QString &layout) {
        // Reading starts at the layout's name and takes the first value of each code after it. A
        // missing value becomes an empty string and fails the comparison.
        const QList<Group> rest = all.mid(all.indexOf(Group(1, layout)));
        return QStringList{values(rest, 10).value(0), values(rest, 20).value(0), values(rest, 11).value(0),
                           values(rest, 21).value(0)};
    };
    QCOMPARE(limits("Layout1"), QStringList({"0.0", "0.0", "300.0", "200.0"}));
    QCOMPARE(limits("Model"), QStringList({"0.0", "0.0", "300.0", "200.0"}));
    // The second layout keeps its own limits of 12 by 9 whatever the page size.
    QCOMPARE(limits("Layout2"), QStringList({"0.0", "0.0", "12.0", "9.0"}));
}

// The class with Q_OBJECT is declared in a source file, so its generated meta-object code has to
// be included after it; QtTest finds the test slots through that code.
QTEST_MAIN(TestDxfWriter)
#include "tst_dxfwriter.moc"
