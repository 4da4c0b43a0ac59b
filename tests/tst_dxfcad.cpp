// DXF exchange with the files of CAD programs: what their drawings carry that ours read
// wrongly, and exported drawings as CAD readers see them.

#include "DxfImportFixture.h"
#include "ExportFixtures.h"

#include "exchange/dxf/VeDxfStreamReader.h"
#include "exchange/dxf/VeDxfStreamWriter.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRect.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <cmath>
#include <memory>

using DxfImportFixture::Import;
using DxfImportFixture::hasEzdxf;
using DxfImportFixture::plainText;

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

QSizeF paperOf(const Import &in)
{
    return QSizeF(in.page()->m_Props.paperWidth, in.page()->m_Props.paperHeight);
}

Import importData(const QByteArray &data)
{
    return DxfImportFixture::import(data);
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

QByteArray entities(const QByteArray &body, const QByteArray &header = QByteArray())
{
    return "0\nSECTION\n2\nHEADER\n" + header + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + body
           + "0\nENDSEC\n0\nEOF\n";
}


// ---- export ----

bool hasDxf2Pdf()
{
    return !QStandardPaths::findExecutable(QStringLiteral("librecad")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

QString writtenFile(const VePage *page, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    VeDxfStreamWriter writer(QStringLiteral("egal"), false);
    return writer.write(page, &file) ? path : QString();
}

// What ezdxf reads of the file (tests/dxfcad/judge.py).
QJsonObject judged(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(VELIN_TEST_DATA "/judge.py"), path});
    if (!python.waitForFinished(120000))
        return QJsonObject();
    const QByteArray out = python.readAllStandardOutput();
    if (python.exitCode() != 0)
        qWarning("%s", out.constData());
    return QJsonDocument::fromJson(out).object();
}

VePen blackPen(double width = 2.0)
{
    VePen pen;
    pen.setDefaults();
    pen.setColor(QColor(Qt::black));
    pen.setWidth(width);
    return pen;
}

VeItem *line(const QPointF &from, const QPointF &to)
{
    VePainterPath path(false);
    path.moveTo(0, 0);
    path.lineTo(to - from);
    auto *item = new VeItemPolygon(path);
    item->setPos(from);
    item->setPen(blackPen());
    return item;
}

// A pump as the library draws it: a white disc with its outline and a triangle inside; the
// disc's fill hides what runs beneath.
VeItemGroup *pump(VePage *page, const QString &name, const QPointF &at, double size)
{
    auto *group = new VeItemGroup(0);
    double z = 0.0;
    auto *body = new VeItemEllipse(QSizeF(size, size), 0, 0, true);
    body->setPen(blackPen());
    body->setBrush(VeBrush(QColor(Qt::white)));
    body->setPos(at);
    page->insertItem(body, group, z, nullptr, nullptr);
    page->insertItem(line(at + QPointF(size * 0.2, size * 0.8), at + QPointF(size * 0.5, size * 0.1)), group, z,
                     nullptr, nullptr);
    page->insertItem(line(at + QPointF(size * 0.5, size * 0.1), at + QPointF(size * 0.8, size * 0.8)), group, z,
                     nullptr, nullptr);
    group->m_Props.name = name;
    group->updateGeometry();
    return group;
}

// Puts a group into another one, as grouping does.
VeItemGroup *holding(VePage *page, const QString &name, const QList<VeItem *> &members)
{
    auto *group = new VeItemGroup(0);
    double z = 0.0;
    for (VeItem *member : members)
        page->insertItem(member, group, z, nullptr, nullptr);
    group->m_Props.name = name;
    group->updateGeometry();
    return group;
}

void place(VePage *page, VeItem *item, int layer)
{
    static double z = 0.0;
    page->insertItem(item, nullptr, layer, ++z, item->pos(), true, false);
}

// The group's members at the top level of the page, where they stand now.
void ungroup(VePage *page, VeItemGroup *group)
{
    for (VeItem *member : group->groupItems()) {
        const QPointF at = member->scenePos();
        member->setParentItem(nullptr);
        member->setPos(at);
        place(page, member, 0);
    }
    delete group;
}

// A sheet of pumps on a pipe that runs beneath them, with or without their white fills,
// as groups or loose.
void pumpSheet(VePage *page, bool fills, bool grouped)
{
    place(page, line(QPointF(40, 400), QPointF(1100, 400)), 0);
    for (int i = 0; i < 6; ++i) {
        VeItemGroup *p = pump(page, QStringLiteral("Pumpe P%1").arg(i + 1), QPointF(80 + 170 * i, 320), 160);
        if (!fills) {
            for (VeItem *member : p->groupItems())
                member->setBrush(VeBrush());
        }
        if (grouped)
            place(page, p, 0);
        else
            ungroup(page, p);
    }
}

// The share of dark pixels in which two pages as LibreCAD prints them differ.
double printedDifference(const QString &a, const QString &b, QString *error)
{
    QImage images[2];
    const QString files[2] = {a, b};
    for (int i = 0; i < 2; ++i) {
        QProcess librecad;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // LibreCAD keeps what it printed last among its settings: each print starts from none.
        const QTemporaryDir settings;
        env.insert(QStringLiteral("HOME"), settings.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.filePath(QStringLiteral("config")));
        librecad.setProcessEnvironment(env);
        librecad.setProcessChannelMode(QProcess::MergedChannels);
        // One file prints beside itself under its own name, whatever "-o" says.
        const QFileInfo dxf(files[i]);
        const QString pdf = dxf.path() + QLatin1Char('/') + dxf.completeBaseName() + QStringLiteral(".pdf");
        librecad.start(QStringLiteral("librecad"), {QStringLiteral("dxf2pdf"), QStringLiteral("-a"), files[i]});
        if (!librecad.waitForFinished(120000) || !QFile::exists(pdf)) {
            *error = QStringLiteral("librecad dxf2pdf failed: ") + QString::fromLocal8Bit(librecad.readAll());
            return 1.0;
        }
        bool ok = false;
        ExportFixtures::run(QStringLiteral("pdftoppm"),
                            {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"), QStringLiteral("-png"),
                             QStringLiteral("-singlefile"), pdf, files[i]},
                            &ok);
        images[i] = QImage(files[i] + QStringLiteral(".png"));
        if (!ok || images[i].isNull()) {
            *error = QStringLiteral("pdftoppm failed");
            return 1.0;
        }
    }
    // A print of nothing would show no difference either.
    QImage paper(images[0].size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    if (ExportFixtures::difference(images[0], paper) < 0.001) {
        *error = QStringLiteral("LibreCAD printed an empty page");
        return 1.0;
    }
    return ExportFixtures::difference(images[0], images[1]);
}

// A plant on four layers, one of them hidden and locked, with named and unnamed groups
// nested in each other, white discs and a text beyond Latin-1; what ezdxf reads of it.
QJsonObject judgedPlant()
{
    QTemporaryDir dir;
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VeLayers *layers = page->layers();
    layers->at(0)->setName(QStringLiteral("Rohrleitungen"));
    auto *notes = new VeLayer(layers, 0);
    notes->setName(QStringLiteral("Beschriftung: Entwurf – alt"));
    notes->setVisible(false);
    notes->setLocked(true);
    // A name as the first, another one that a DXF layer of its own already has.
    (new VeLayer(layers, 0))->setName(QStringLiteral("rohrleitungen"));
    (new VeLayer(layers, 0))->setName(QStringLiteral("0"));

    place(page, line(QPointF(40, 400), QPointF(600, 400)), 0);
    VeItemGroup *motor = holding(page, QStringLiteral("Motor"), {pump(page, QString(), QPointF(300, 200), 80)});
    place(page, holding(page, QStringLiteral("Pumpe P1"), {pump(page, QString(), QPointF(100, 320), 160), motor}), 0);
    place(page, pump(page, QStringLiteral("Pumpe P1"), QPointF(400, 320), 160), 2);
    auto *text = VeItemText::fromPlainText(QStringLiteral("Durchfluss – Ø 50 Ω"), VeFont());
    text->setPos(100, 600);
    place(page, text, 1);

    const QString path = writtenFile(page, dir.filePath(QStringLiteral("anlage.dxf")));
    if (path.isEmpty())
        return QJsonObject();
    return judged(path);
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
    void exportJudgedByEzdxf();
    void layersOfTheDrawing();
    void groupsAsBlocks();
    void textsBeyondLatin1();
    void ownExportReadsBackAsBefore();
    void paperFillsPrintAsPaper();

private:
    QJsonObject m_Plant; // what ezdxf reads of the exported plant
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

void TestDxfCad::exportJudgedByEzdxf()
{
    if (!hasEzdxf())
        QSKIP("/usr/bin/python3 lacks ezdxf (scripts/install-deps.sh installs python3-ezdxf)");
    m_Plant = judgedPlant();
    QVERIFY2(!m_Plant.isEmpty(), "ezdxf read nothing");
    const QJsonObject &seen = m_Plant;
    const QByteArray audit = QJsonDocument(QJsonObject{{"errors", seen.value("errors")}, {"fixes", seen.value("fixes")}}).toJson();
    QVERIFY2(seen.value("errors").toArray().isEmpty() && seen.value("fixes").toArray().isEmpty(), audit.constData());
}

void TestDxfCad::layersOfTheDrawing()
{
    if (m_Plant.isEmpty())
        QSKIP("ezdxf read nothing");
    const QJsonObject &seen = m_Plant;
    // ezdxf adds the layer "Defpoints" of its own.
    QStringList names;
    for (const QJsonValue &layer : seen.value("layers").toArray())
        names.append(layer.toObject().value("name").toString());
    names.removeAll(QStringLiteral("Defpoints"));
    QCOMPARE(names, QStringList({"0", "Rohrleitungen", "Beschriftung_ Entwurf _ alt", "rohrleitungen_2", "0_2"}));
    const QJsonObject hidden = seen.value("layers").toArray().at(2).toObject();
    QCOMPARE(hidden.value("on").toBool(), false);
    QCOMPARE(hidden.value("locked").toBool(), true);
    QCOMPARE(seen.value("layers").toArray().at(1).toObject().value("on").toBool(), true);

    // Each item on its own layer, the groups as insertions of blocks named after them; the
    // page stacks its items layer by layer.
    QStringList model;
    for (const QJsonValue &e : seen.value("modelspace").toArray()) {
        const QJsonObject o = e.toObject();
        model.append(QStringList({o.value("type").toString(), o.value("layer").toString(), o.value("name").toString()})
                         .join(QLatin1Char('|')));
    }
    QCOMPARE(model, QStringList({"LINE|Rohrleitungen|", "INSERT|Rohrleitungen|Pumpe P1",
                                 "TEXT|Beschriftung_ Entwurf _ alt|", "INSERT|rohrleitungen_2|Pumpe P1_2"}));
}

void TestDxfCad::textsBeyondLatin1()
{
    if (m_Plant.isEmpty())
        QSKIP("ezdxf read nothing");
    QStringList texts;
    for (const QJsonValue &e : m_Plant.value("modelspace").toArray()) {
        if (e.toObject().value("type") == "TEXT")
            texts.append(e.toObject().value("text").toString());
    }
    QCOMPARE(texts, QStringList{QStringLiteral("Durchfluss – Ø 50 Ω")});
}

void TestDxfCad::groupsAsBlocks()
{
    if (m_Plant.isEmpty())
        QSKIP("ezdxf read nothing");
    const QJsonObject &seen = m_Plant;
    // Nested groups as nested blocks: the unnamed pumps get names of their own.
    const QJsonObject blocks = seen.value("blocks").toObject();
    QCOMPARE(blocks.keys(), QStringList({"Motor", "Pumpe P1", "Pumpe P1_2", "VE_GROUP_2", "VE_GROUP_4"}));
    QStringList inner;
    for (const QJsonValue &e : blocks.value("Pumpe P1").toArray()) {
        const QJsonObject o = e.toObject();
        QCOMPARE(o.value("layer").toString(), QStringLiteral("Rohrleitungen"));
        if (o.value("type") == "INSERT")
            inner.append(o.value("name").toString());
    }
    QCOMPARE(inner, QStringList({"VE_GROUP_2", "Motor"}));
    QStringList pumpParts;
    for (const QJsonValue &e : blocks.value("VE_GROUP_2").toArray())
        pumpParts.append(e.toObject().value("type").toString());
    // The white disc masks what lies beneath, then its outline and the triangle.
    QCOMPARE(pumpParts, QStringList({"WIPEOUT", "CIRCLE", "LINE", "LINE"}));
}

void TestDxfCad::ownExportReadsBackAsBefore()
{
    // Groups written as blocks come back as the groups they were, every outline where it
    // stood within a hundredth of a millimetre, the white discs white.
    QTemporaryDir dir;
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    place(page, line(QPointF(40, 400), QPointF(600, 400)), 0);
    VeItemGroup *motor = holding(page, QStringLiteral("Motor"), {pump(page, QString(), QPointF(333.3, 212.7), 81.9)});
    place(page, holding(page, QStringLiteral("Aggregat"), {pump(page, QString(), QPointF(100, 320), 160), motor}), 0);
    QList<QRectF> before;
    for (VeItem *item : leaves(page->topLevelItems(Qt::AscendingOrder)))
        before.append(boxMm(item));
    const QString path = writtenFile(page, dir.filePath(QStringLiteral("aggregat.dxf")));
    QVERIFY(!path.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Import in = importData(file.readAll());
    QVERIFY2(in.ok, qPrintable(in.error));

    const QList<VeItem *> top = in.items();
    QCOMPARE(top.size(), 2);
    auto *aggregate = dynamic_cast<VeItemGroup *>(top.at(1));
    QVERIFY(aggregate);
    QCOMPARE(aggregate->m_Props.name, QStringLiteral("Aggregat"));
    const QList<VeItem *> after = leaves(top);
    for (const QRectF &box : before) {
        const bool found = std::any_of(after.begin(), after.end(), [&box](const VeItem *item) { return sameBox(boxMm(item), box); });
        QVERIFY2(found, qPrintable(QStringLiteral("%1 %2 %3 %4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    }
    const auto white = std::count_if(after.begin(), after.end(), [](const VeItem *item) {
        return item->hasBrush() && item->brush().color() == QColor(Qt::white);
    });
    QCOMPARE(int(white), 2);
}

void TestDxfCad::paperFillsPrintAsPaper()
{
    if (!hasDxf2Pdf())
        QSKIP("librecad (dxf2pdf) or pdftoppm missing (scripts/install-deps.sh installs them)");
    // The pumps' white fills print as paper: as the same sheet without them. Their blocks
    // print where the loose items would.
    QTemporaryDir dir;
    const auto sheet = [&dir](bool fills, bool grouped) {
        VeDocument document(nullptr);
        pumpSheet(document.at(0), fills, grouped);
        return writtenFile(document.at(0), dir.filePath(QStringLiteral("pumpen_%1_%2.dxf").arg(fills).arg(grouped)));
    };
    const QString filled = sheet(true, true);
    const QString plain = sheet(false, true);
    const QString loose = sheet(false, false);
    QVERIFY(!filled.isEmpty() && !plain.isEmpty() && !loose.isEmpty());
    QString error;
    const double fills = printedDifference(filled, plain, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(fills <= 0.001, qPrintable(QString::number(fills)));
    const double blocks = printedDifference(plain, loose, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(blocks <= 0.001, qPrintable(QString::number(blocks)));
}

QTEST_MAIN(TestDxfCad)
#include "tst_dxfcad.moc"
