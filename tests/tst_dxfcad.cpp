// DXF exchange with the files of CAD programs: what their drawings carry that ours read
// wrongly, and exported drawings as CAD readers see them.

#include "exchange/dxf/VeDxfStreamReader.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The fixtures give limits of 420 × 297 and no extents: an A3 page on which one drawing unit
// is one millimetre, y upward from the page's lower edge.
constexpr double SHEET_HEIGHT = 297.0;
constexpr double TOLERANCE_MM = 0.01;
// The same header for files written here: extents unset, as CAD programs leave them.
const QByteArray A3_HEADER = "9\n$EXTMIN\n10\n1e+20\n20\n1e+20\n9\n$EXTMAX\n10\n-1e+20\n20\n-1e+20\n"
                             "9\n$LIMMIN\n10\n0\n20\n0\n9\n$LIMMAX\n10\n420\n20\n297\n";

QPointF toMm(const QPointF &scene)
{
    return QPointF(scene.x() / 4.0, SHEET_HEIGHT - scene.y() / 4.0);
}

bool nearMm(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) <= TOLERANCE_MM && std::abs(a.y() - b.y()) <= TOLERANCE_MM;
}

struct Import;
QSizeF paperOf(const Import &in);

struct Import {
    std::unique_ptr<QTemporaryDir> dir{new QTemporaryDir};
    std::unique_ptr<VeDocument> document{new VeDocument(nullptr)};
    bool ok = false;
    QString error;
    VePage *page() const { return document->count() ? document->at(0) : nullptr; }
    QList<VeItem *> items() const { return page() ? page()->topLevelItems(Qt::AscendingOrder) : QList<VeItem *>(); }
};

QSizeF paperOf(const Import &in)
{
    return QSizeF(in.page()->m_Props.paperWidth, in.page()->m_Props.paperHeight);
}

Import importData(const QByteArray &data)
{
    Import result;
    const QString path = result.dir->filePath(QStringLiteral("zeichnung.dxf"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
    file.close();
    result.ok = result.document->load(path, false, nullptr);
    result.error = result.document->m_ErrorText;
    return result;
}

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(VELIN_TEST_DATA "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Import importFixture(const QString &name)
{
    const QByteArray data = fixture(name);
    if (data.isEmpty())
        qWarning("fixture %s missing", qPrintable(name));
    return importData(data);
}

// Every item that is no group, at any depth.
QList<VeItem *> leaves(const QList<VeItem *> &items)
{
    QList<VeItem *> found;
    for (VeItem *item : items) {
        if (auto *group = dynamic_cast<VeItemGroup *>(item))
            found += leaves(group->groupItems());
        else
            found.append(item);
    }
    return found;
}

// The outline of a path item in millimetres of the sheet.
QPolygonF outlineMm(const VeItem *item)
{
    QPolygonF mm;
    for (const QPointF &p : item->sceneTransform().map(item->itemPath()).toFillPolygon())
        mm.append(toMm(p));
    return mm;
}

QRectF boxMm(const VeItem *item)
{
    return outlineMm(item).boundingRect();
}

bool sameBox(const QRectF &a, const QRectF &b)
{
    return nearMm(a.topLeft(), b.topLeft()) && nearMm(a.bottomRight(), b.bottomRight());
}

QString plainText(VeItem *item)
{
    auto *text = dynamic_cast<VeItemText *>(item);
    if (!text)
        return QString();
    const QString plain = text->document()->toPlainText();
    text->releaseDocument();
    return plain;
}

QByteArray entities(const QByteArray &body, const QByteArray &header = QByteArray())
{
    return "0\nSECTION\n2\nHEADER\n" + header + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + body
           + "0\nENDSEC\n0\nEOF\n";
}

} // namespace

class TestDxfCad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hatchOfPolylinePaths();
    void hatchPolylinePathWithBulges();
    void arcAngles_data();
    void arcAngles();
    void mtextWithEmbeddedObject();
    void nestedInsertionScale_data();
    void nestedInsertionScale();
    void headerExtentsFarLarger();
    void textEscapes();
    void textsCountWhenThePageIsFitted();
    void binaryDxf();
};

void TestDxfCad::initTestCase()
{
    VeDxfStreamReader::registerReader();
}

void TestDxfCad::hatchOfPolylinePaths()
{
    const Import in = importFixture(QStringLiteral("hatch-two-polyline-paths.dxf"));
    QVERIFY2(in.ok, qPrintable(in.error));
    // The seed points far off do not size the page: it stays the A3 sheet of the limits.
    QCOMPARE(paperOf(in), QSizeF(1680, 1188));
    const QList<VeItem *> items = in.items();
    QCOMPARE(items.size(), 1);
    const QPolygonF outline = outlineMm(items.first());
    QVERIFY(sameBox(outline.boundingRect(), QRectF(QPointF(0, 0), QPointF(100, 50))));
    // Both paths with all their corners: the rectangle's and the hole's.
    for (const QPointF &corner : {QPointF(0, 0), QPointF(100, 0), QPointF(100, 50), QPointF(0, 50), QPointF(20, 10),
                                  QPointF(40, 10), QPointF(40, 30), QPointF(20, 30)}) {
        const bool found = std::any_of(outline.begin(), outline.end(),
                                       [&corner](const QPointF &p) { return nearMm(p, corner); });
        QVERIFY2(found, qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
    }
}

void TestDxfCad::hatchPolylinePathWithBulges()
{
    // A disc of radius 10 about (50, 50) as two vertices with bulge 1 each, the form that CAD
    // programs give round holes; a first vertex without its second edge coordinates is
    // damage, which leaves out only that hatch.
    const QByteArray disc = "0\nHATCH\n8\n0\n10\n0\n20\n0\n30\n0\n2\nSOLID\n70\n1\n71\n0\n91\n1\n"
                            "92\n2\n72\n1\n73\n1\n93\n2\n10\n40\n20\n50\n42\n1\n10\n60\n20\n50\n42\n1\n"
                            "97\n0\n75\n0\n76\n1\n98\n1\n10\n-500\n20\n-500\n";
    const Import in = importData(entities(disc, A3_HEADER));
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(in.items().size(), 1);
    const QPolygonF outline = outlineMm(in.items().first());
    QVERIFY(sameBox(outline.boundingRect(), QRectF(QPointF(40, 40), QPointF(60, 60))));
    // The lines of the arcs lie within a hundredth of a millimetre of the circle.
    for (int i = 1; i < outline.size(); ++i) {
        const QPointF middle = (outline.at(i - 1) + outline.at(i)) / 2;
        QVERIFY(std::abs(std::hypot(middle.x() - 50, middle.y() - 50) - 10) <= TOLERANCE_MM);
    }

    QByteArray cut = disc;
    cut.replace("10\n60\n20\n50\n42\n1\n", "");
    const Import damaged = importData(entities(cut + "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n5\n21\n5\n", A3_HEADER));
    QVERIFY2(damaged.ok, qPrintable(damaged.error));
    QCOMPARE(damaged.items().size(), 1);
    QVERIFY(!damaged.items().first()->hasBrush());
}

void TestDxfCad::arcAngles_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("sweep");
    QTest::newRow("-90 to 0") << QPointF(25, 25) << 270.0 << 90.0;
    QTest::newRow("359.69 to 450") << QPointF(75, 75) << 359.69 << 90.31;
    QTest::newRow("98.25 to 441.75") << QPointF(75, 25) << 98.25 << 343.5;
}

void TestDxfCad::arcAngles()
{
    QFETCH(QPointF, centre);
    QFETCH(double, start);
    QFETCH(double, sweep);
    const Import in = importFixture(QStringLiteral("arc-angles.dxf"));
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(paperOf(in), QSizeF(1680, 1188));
    const QList<VeItem *> items = in.items();
    const auto arc = std::find_if(items.begin(), items.end(), [&centre](const VeItem *item) {
        return std::abs(boxMm(item).center().x() - centre.x()) < 20 && std::abs(boxMm(item).center().y() - centre.y()) < 20
               && boxMm(item).width() < 41;
    });
    QVERIFY(arc != items.end());
    const QPainterPath path = (*arc)->sceneTransform().map((*arc)->itemPath());
    const auto at = [&centre](double degrees) {
        const double r = degrees * M_PI / 180;
        return centre + QPointF(20 * std::cos(r), 20 * std::sin(r));
    };
    QVERIFY(nearMm(toMm(path.pointAtPercent(0)), at(start)));
    QVERIFY(nearMm(toMm(path.pointAtPercent(1)), at(start + sweep)));
    // Counter-clockwise all the way, on the circle.
    double turned = 0.0;
    for (int i = 1; i < 20; ++i) {
        const QPointF p = toMm(path.pointAtPercent(i / 20.0));
        QVERIFY(std::abs(std::hypot(p.x() - centre.x(), p.y() - centre.y()) - 20) <= TOLERANCE_MM);
        double angle = std::atan2(p.y() - centre.y(), p.x() - centre.x()) * 180 / M_PI - start;
        while (angle < turned - 1e-9)
            angle += 360;
        QVERIFY(angle < sweep);
        turned = angle;
    }
    QVERIFY(turned > sweep * 0.9);
}

void TestDxfCad::mtextWithEmbeddedObject()
{
    const Import in = importFixture(QStringLiteral("mtext-embedded-object.dxf"));
    QVERIFY2(in.ok, qPrintable(in.error));
    QList<VeItem *> texts;
    for (VeItem *item : in.items()) {
        if (dynamic_cast<VeItemText *>(item))
            texts.append(item);
    }
    QCOMPARE(texts.size(), 2);
    VeItem *plain = texts.at(0);
    VeItem *embedded = texts.at(1);
    QCOMPARE(plainText(embedded), QStringLiteral("Embedded object MTEXT 5 high"));
    // As high and as level as its neighbour, and at its own insertion point 20 mm lower.
    QCOMPARE(embedded->font().pixelSize(), plain->font().pixelSize());
    QCOMPARE(embedded->sceneRotation(false), 0.0);
    const QPointF a = toMm(plain->sceneTransform().map(plain->transformRect().topLeft()));
    const QPointF b = toMm(embedded->sceneTransform().map(embedded->transformRect().topLeft()));
    QVERIFY(nearMm(a, QPointF(5, 50)));
    QVERIFY(nearMm(b, QPointF(5, 30)));
}

void TestDxfCad::nestedInsertionScale_data()
{
    // The block OUTER holds a 10 × 10 square with an arrow along +x and an insertion of the
    // block SQ (the same) at (15, 0); OUTER is inserted three times.
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<double>("sx");
    QTest::addColumn<double>("sy");
    QTest::newRow("scale 1") << QPointF(0, 0) << 1.0 << 1.0;
    QTest::newRow("scale 2") << QPointF(0, 20) << 2.0 << 2.0;
    QTest::newRow("mirrored, scale 2") << QPointF(110, 60) << -2.0 << 2.0;
}

void TestDxfCad::nestedInsertionScale()
{
    QFETCH(QPointF, at);
    QFETCH(double, sx);
    QFETCH(double, sy);
    const Import in = importFixture(QStringLiteral("nested-insert-scale.dxf"));
    QVERIFY2(in.ok, qPrintable(in.error));
    const QList<VeItem *> all = leaves(in.items());
    const auto place = [&](double x, double y) { return at + QPointF(sx * x, sy * y); };
    const auto hasBox = [&all](const QRectF &box) {
        return std::any_of(all.begin(), all.end(), [&box](const VeItem *item) { return sameBox(boxMm(item), box); });
    };
    // The outer square and the inner one, each with its arrow's tip, as the file places them.
    for (double dx : {0.0, 15.0}) {
        const QRectF square = QRectF(place(dx, 0), place(dx + 10, 10)).normalized();
        QVERIFY2(hasBox(square), qPrintable(QStringLiteral("square at %1").arg(dx)));
        const QRectF shaft = QRectF(place(dx + 2, 5), place(dx + 8, 5)).normalized();
        QVERIFY2(hasBox(shaft), qPrintable(QStringLiteral("shaft at %1").arg(dx)));
        const QRectF barb = QRectF(place(dx + 8, 5), place(dx + 6, 7)).normalized();
        QVERIFY2(hasBox(barb), qPrintable(QStringLiteral("barb at %1").arg(dx)));
    }
}

void TestDxfCad::headerExtentsFarLarger()
{
    const Import in = importFixture(QStringLiteral("extents-far-larger.dxf"));
    QVERIFY2(in.ok, qPrintable(in.error));
    // The 50 × 100 rectangle frames the page: it fills the page in one direction.
    QRectF drawn;
    for (VeItem *item : in.items())
        drawn |= item->sceneTransform().map(item->itemPath()).boundingRect();
    const QSizeF paper = paperOf(in);
    QVERIFY(QRectF(QPointF(0, 0), paper).adjusted(-0.04, -0.04, 0.04, 0.04).contains(drawn));
    QVERIFY(std::abs(drawn.width() - paper.width()) <= 0.04 || std::abs(drawn.height() - paper.height()) <= 0.04);
    QVERIFY(std::abs(drawn.width() * 2 - drawn.height()) <= 0.04);
}

void TestDxfCad::textEscapes()
{
    const Import in = importFixture(QStringLiteral("text-escapes.dxf"));
    QVERIFY2(in.ok, qPrintable(in.error));
    QStringList texts;
    for (VeItem *item : in.items()) {
        if (dynamic_cast<VeItemText *>(item))
            texts.append(plainText(item));
    }
    QCOMPARE(texts, QStringList({QStringLiteral("Šola"), QStringLiteral("Änderung"), QStringLiteral("Ø50 ±0,1 90°")}));

    // Names carry the escapes as well; %%% is a per cent sign, and an unknown code keeps
    // what follows it.
    const QByteArray body = "0\nBLOCK\n2\nPUMPE_\\U+00DC1\n70\n0\n10\n0\n20\n0\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n"
                            "1\n21\n1\n0\nENDBLK\n";
    const QByteArray blocks = "0\nSECTION\n2\nBLOCKS\n" + body + "0\nENDSEC\n";
    const QByteArray drawing = "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nPUMPE_\\U+00DC1\n10\n5\n20\n5\n"
                               "0\nTEXT\n8\n0\n10\n1\n20\n1\n40\n1\n1\n100%%% %%x\n"
                               "0\nMTEXT\n8\n0\n10\n1\n20\n3\n40\n1\n1\nZ\\Zeile \\U+03A9\n0\nENDSEC\n0\nEOF\n";
    const Import named = importData(blocks + drawing);
    QVERIFY2(named.ok, qPrintable(named.error));
    const QList<VeItem *> items = named.items();
    QCOMPARE(items.size(), 3);
    QCOMPARE(static_cast<VeItemGroup *>(items.at(0))->m_Props.name, QStringLiteral("PUMPE_Ü1"));
    QCOMPARE(plainText(items.at(1)), QStringLiteral("100% %%x"));
    QCOMPARE(plainText(items.at(2)), QStringLiteral("Zeile Ω"));
}

void TestDxfCad::textsCountWhenThePageIsFitted()
{
    // A drawing off its limits gets a page from what it draws: a text that runs right far
    // past its frame's lines, and one that hangs down-left from its right-aligned point.
    const QByteArray limits = "9\n$LIMMIN\n10\n0\n20\n0\n9\n$LIMMAX\n10\n1\n20\n1\n";
    const QByteArray body = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n100\n21\n100\n"
                            "0\nTEXT\n8\n0\n10\n90\n20\n50\n40\n10\n1\nDurchflussmessung der Anlage\n"
                            "0\nTEXT\n8\n0\n10\n5\n20\n5\n40\n10\n1\nMusterfirma\n72\n2\n73\n3\n11\n5\n21\n5\n";
    const Import in = importData(entities(body, limits));
    QVERIFY2(in.ok, qPrintable(in.error));
    const QRectF page(QPointF(0, 0), paperOf(in));
    QCOMPARE(in.items().size(), 3);
    for (VeItem *item : in.items()) {
        const QRectF box = item->sceneTransform().mapRect(item->transformRect());
        // A millimetre for the margins of a text's frame, which the file knows nothing of.
        QVERIFY2(page.adjusted(-4, -4, 4, 4).contains(box),
                 qPrintable(QStringLiteral("%1 outside the page").arg(item->typeName())));
    }
}

void TestDxfCad::binaryDxf()
{
    const Import in = importData(QByteArray("AutoCAD Binary DXF\r\n\x1a\0", 22) + QByteArray(64, '\x01'));
    QVERIFY(!in.ok);
    QVERIFY2(in.error.contains(QStringLiteral("binäre DXF-Datei")), qPrintable(in.error));
    QVERIFY2(!in.error.contains(QStringLiteral("!.")), qPrintable(in.error));
    // No message of the reader ends in "!.".
    const Import empty = importData(QByteArray());
    QVERIFY(!empty.ok);
    QVERIFY2(!empty.error.contains(QStringLiteral("!.")), qPrintable(empty.error));
}

QTEST_MAIN(TestDxfCad)
#include "tst_dxfcad.moc"
