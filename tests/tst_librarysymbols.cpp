#include "FlowSheetLibrary.h"
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "app/VeApplication.h"
#include "core/VeUnits.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemProps.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "model/VeSelectionExchange.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

constexpr double GRID = 2.5 * Ve::PIXEL_MM;
// The reference pictures: 4 pixels per millimetre, one per scene unit.
constexpr double PICTURE_SCALE = 1.0;

QString libraryPath()
{
    return QStringLiteral(VELIN_SOURCE_DIR "/library/") + FlowSheetLibrary::FILE_NAME;
}

QString picturePath(int page)
{
    return QStringLiteral(VELIN_TEST_DATA "/page-%1.png").arg(page + 1, 2, 10, QLatin1Char('0'));
}

std::unique_ptr<VeDocument> loadLibrary()
{
    std::unique_ptr<VeDocument> document(new VeDocument(nullptr));
    if (!document->load(libraryPath(), false, nullptr, 0))
        return nullptr;
    return document;
}

// The library items of a page in the order the generator placed them.
QList<VeItemGroup *> symbolsOf(VePage *page)
{
    QList<VeItemGroup *> symbols;
    for (VeItem *item : page->topLevelItems(Qt::AscendingOrder)) {
        if (item->m_Props.flags & VeItemProps::LibraryItem)
            symbols << static_cast<VeItemGroup *>(item);
    }
    return symbols;
}

// A stub as drawn: where it leaves the outline, its free end and its pen.
struct Stub {
    QPointF start;
    QPointF end;
    double width = 0.0;
};

QList<Stub> stubsOf(VeItemGroup *group)
{
    QList<Stub> stubs;
    for (VeItem *member : group->groupItems()) {
        if (member->m_Props.name != Symbol::CONNECTION_NAME)
            continue;
        auto *line = static_cast<VeItemPolygon *>(member);
        const VePainterPath path = line->scenePath();
        stubs.append({path.elementAt(0), path.elementAt(path.elementCount() - 1), line->pen().width()});
    }
    return stubs;
}

// A quarter turn clockwise on the screen (y grows downwards), as the item's rotation by 90°.
QPointF turned(const QPointF &point, int quarters)
{
    QPointF p = point;
    for (int i = 0; i < quarters; ++i)
        p = QPointF(-p.y(), p.x());
    return p;
}

bool onGrid(const QPointF &point)
{
    const auto near = [](double v) { return qAbs(v / GRID - qRound(v / GRID)) < 1e-6; };
    return near(point.x()) && near(point.y());
}

QString pointText(const QPointF &point)
{
    return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y());
}

// Whether a ray from the free end outwards runs clear of the symbol's drawing.
bool pointsOutwards(VeItemGroup *group, const QPointF &end, const QPointF &unit)
{
    const QPointF from = end + unit * 0.5;
    const QPointF to = end + unit * 400;
    QPainterPath ray;
    ray.addRect(QRectF(from, to).normalized().adjusted(-0.1, -0.1, 0.1, 0.1));
    for (VeItem *member : group->groupItems()) {
        if (member->m_Props.name == Symbol::CONNECTION_NAME)
            continue;
        if (member->scenePath().painterPath().intersects(ray))
            return false;
    }
    return true;
}

QImage pagePicture(VePage *page)
{
    const QRectF source = page->itemsRect();
    QImage image((source.size() * PICTURE_SCALE).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    page->scene()->render(&painter, QRectF(QPointF(), image.size()), source, Qt::IgnoreAspectRatio);
    return image;
}

// Pixels whose grey value differs clearly; antialiasing may differ by a few steps.
int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64;
    }
    return count;
}

} // namespace

// The library that comes with the program against the generator's table: groups, names in
// both languages, tags, connections on the grid in every quarter turn, and each page as it
// looks.
class TestLibrarySymbols : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnvironment::init();
        m_Pages = FlowSheetLibrary::pages();
        m_Library = loadLibrary();
        QVERIFY2(m_Library, qPrintable(libraryPath()));
    }

    void cleanupTestCase() { m_Library.reset(); }

    void groups_data()
    {
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::addColumn<int>("count");
        const struct {
            const char *german;
            const char *english;
            int count;
        } rows[] = {
            {"Armaturen", "Valves", 17},
            {"Stellarmaturen und Antriebe", "Control valves and actuators", 20},
            {"Sicherheitsarmaturen", "Safety devices", 7},
            {"Pumpen", "Pumps", 10},
            {"Verdichter und Gebläse", "Compressors and blowers", 8},
            {"Behälter und Tanks", "Vessels and tanks", 13},
            {"Kolonnen und Reaktoren", "Columns and reactors", 8},
            {"Wärmeübertrager", "Heat exchangers and furnaces", 10},
            {"Filter und Abscheider", "Filters and separators", 12},
            {"Rührwerke und Mischer", "Agitators and mixers", 8},
            {"Trockner, Zerkleinerer, Fördergeräte", "Dryers, size reduction, conveying", 13},
            {"Rohrleitungsteile", "Piping components", 23},
            {"Antriebe", "Drives", 5},
            {"PLT-Stellen", "Instrumentation", 19},
            {"Leitungen und Verbinder", "Lines and connectors", 14},
            {"Sonstiges", "Miscellaneous", 6},
        };
        for (const auto &row : rows)
            QTest::newRow(row.english) << QString::fromUtf8(row.german) << QString::fromUtf8(row.english) << row.count;
    }

    // Page by page, the file holds the generator's symbols in its order, each with its
    // description and tag prefix.
    void groups()
    {
        QFETCH(QString, german);
        QFETCH(QString, english);
        QFETCH(int, count);
        const int index = QTest::currentDataTag() ? indexOf(english) : -1;
        QVERIFY2(index >= 0, qPrintable(english));
        QCOMPARE(m_Pages.size(), 16);
        QCOMPARE(m_Library->count(), 16);
        const SymbolPage &group = m_Pages.at(index);
        QCOMPARE(group.name, german);
        QCOMPARE(m_Library->at(index)->name(), german);
        QCOMPARE(group.symbols.size(), count);
        const QList<VeItemGroup *> placed = symbolsOf(m_Library->at(index));
        QCOMPARE(placed.size(), count);
        for (int i = 0; i < count; ++i) {
            const Symbol &symbol = group.symbols.at(i);
            QVERIFY2(!symbol.name().isEmpty() && !symbol.englishName().isEmpty(), qPrintable(symbol.name()));
            QCOMPARE(placed.at(i)->m_Props.info, symbol.name());
            QCOMPARE(placed.at(i)->m_Props.name, symbol.tag());
        }
    }

    // 193 symbols, no name twice in either language; a few rows as the list has them.
    void names()
    {
        QSet<QString> german;
        QSet<QString> english;
        QHash<QString, const Symbol *> byName;
        for (const SymbolPage &page : qAsConst(m_Pages)) {
            for (const Symbol &symbol : page.symbols) {
                QVERIFY2(!german.contains(symbol.name()), qPrintable(symbol.name()));
                QVERIFY2(!english.contains(symbol.englishName()), qPrintable(symbol.englishName()));
                german.insert(symbol.name());
                english.insert(symbol.englishName());
                byName.insert(symbol.name(), &symbol);
            }
        }
        QCOMPARE(german.size(), 193);
        const struct {
            const char *german;
            const char *english;
            const char *tag;
        } rows[] = {
            {"Absperrschieber", "Gate valve", "A"},
            {"Kreiselpumpe (Pumpe allgemein)", "Centrifugal pump (pump, general)", "P"},
            {"Wärmeübertrager allgemein", "Heat exchanger, general", "W"},
            {"Über-/Unterdruckventil (Atmungsventil)", "Pressure/vacuum relief valve (breather)", "A"},
            {"Rührkesselreaktor mit Mantel", "Jacketed stirred-tank reactor", "C"},
            {"Durchflussregelung, Messwarte", "Flow controller, control room", "FIC"},
            {"Turbine", "Turbine", "Y"},
            {"Fließrichtungspfeil", "Flow arrow", ""},
        };
        for (const auto &row : rows) {
            const Symbol *symbol = byName.value(QString::fromUtf8(row.german));
            QVERIFY2(symbol, row.german);
            QCOMPARE(symbol->englishName(), QString::fromUtf8(row.english));
            QCOMPARE(symbol->tag(), QString::fromUtf8(row.tag));
        }
    }

    // Every symbol dropped with its reference point on a grid node and turned four times by
    // 90°: each stub's free end stays on the grid, leads the way the record says, away from
    // the drawing, and its weight tells process from signal.
    void connectionsOnGrid()
    {
        ModelFixtures::Drawing drawing;
        const QPointF node(100 * GRID, 80 * GRID);
        int checked = 0;
        for (int p = 0; p < m_Pages.size(); ++p) {
            const QList<VeItemGroup *> placed = symbolsOf(m_Library->at(p));
            for (int i = 0; i < placed.size(); ++i) {
                const Symbol &symbol = m_Pages.at(p).symbols.at(i);
                const QList<Symbol::Connection> &records = symbol.connections();
                const QList<Stub> stubs = stubsOf(placed.at(i));
                QCOMPARE(stubs.size(), records.size());
                if (records.isEmpty())
                    continue;
                // Where the library has the reference point, found from the first connection.
                const QPointF reference = stubs.first().end - records.first().point * Ve::PIXEL_MM;
                // Dropped as a library drag drops it: the reference point lands on the node.
                VeSelectionExchange exchange;
                QVERIFY(exchange.read(VeSelectionExchange::write(reference, {placed.at(i)}, nullptr), drawing.page,
                                      nullptr, 0, &node));
                QCOMPARE(exchange.items().size(), 1);
                auto *copy = static_cast<VeItemGroup *>(exchange.items().first());
                for (int quarter = 0; quarter < 4; ++quarter) {
                    const QList<Stub> turnedStubs = stubsOf(copy);
                    QCOMPARE(turnedStubs.size(), records.size());
                    for (int c = 0; c < records.size(); ++c) {
                        const Symbol::Connection &record = records.at(c);
                        const Stub &stub = turnedStubs.at(c);
                        const QString where = QStringLiteral("%1, connection %2, %3°: %4")
                                                  .arg(symbol.name())
                                                  .arg(c)
                                                  .arg(90 * quarter)
                                                  .arg(pointText(stub.end));
                        QVERIFY2(onGrid(stub.end), qPrintable(where));
                        const QPointF expected = node + turned(record.point * Ve::PIXEL_MM, quarter);
                        QVERIFY2(QLineF(stub.end, expected).length() < 1e-6, qPrintable(where));
                        const QPointF unit = turned(Symbol::outward(record.direction), quarter);
                        const QPointF along = stub.end - stub.start;
                        QVERIFY2(QLineF(QPointF(), along).length() > 0.5
                                     && QLineF(along / QLineF(QPointF(), along).length(), unit).length() < 1e-6,
                                 qPrintable(where));
                        QVERIFY2(pointsOutwards(copy, stub.end, unit), qPrintable(where));
                        QCOMPARE(stub.width, record.kind == Symbol::Process ? 2.0 : 1.0);
                        ++checked;
                    }
                    QVERIFY(copy->rotateItem(copy->sceneBoundingRect(), node, 90));
                }
            }
        }
        QVERIFY(checked > 4 * 300);
    }

    void pagePictures_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < 16; ++i)
            QTest::newRow(qPrintable(QStringLiteral("page %1").arg(i + 1))) << i;
    }

    // Each page as drawn against its committed picture, so that a changed symbol shows as a
    // changed picture in review. VELIN_WRITE_REFERENCES=1 writes the pictures anew.
    void pagePictures()
    {
        QFETCH(int, index);
        QVERIFY(index < m_Library->count());
        const QImage picture = pagePicture(m_Library->at(index));
        const QString path = picturePath(index);
        if (qEnvironmentVariableIntValue("VELIN_WRITE_REFERENCES")) {
            QVERIFY2(picture.save(path), qPrintable(path));
            return;
        }
        QImage reference(path);
        QVERIFY2(!reference.isNull(), qPrintable(path));
        reference = reference.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), reference.size());
        // A stub moved by one grid step changes a dozen pixels; allow a few for antialiasing.
        const int differing = differingPixels(picture, reference);
        QVERIFY2(differing <= 4,
                 qPrintable(QStringLiteral("%1: %2 pixels differ").arg(path).arg(differing)));
    }

private:
    int indexOf(const QString &english) const
    {
        for (int i = 0; i < m_Pages.size(); ++i) {
            if (m_Pages.at(i).englishName == english)
                return i;
        }
        return -1;
    }

    QList<SymbolPage> m_Pages;
    std::unique_ptr<VeDocument> m_Library;
};

int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestLibrarySymbols test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_librarysymbols.moc"
