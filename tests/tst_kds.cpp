/*
 * Checks the import of KDS drawings: a writer builds a file's bytes in memory, load() puts them on
 * disk, VeDocument reads them, and the resulting pages and items are compared with expected
 * values. After the header and a table of record types come the records: file info with the page
 * count, then for a page its own record, its items and an end-of-items record, which also closes a
 * group. A few tests call KdsStreamReader directly. Expected coordinates are the file's times 4,
 * and file angles are tenths of a degree. Bad input has three outcomes: the load fails, the part
 * before a cut is kept, or one item is dropped.
 */
#include "KdsFileWriter.h"
#include "TestEnvironment.h"

#include "core/VeColors.h"
#include "exchange/kds/KdsDib.h"
#include "exchange/kds/KdsStreamReader.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPixmap.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

using Writer = KdsFileWriter;
using Field = KdsFileWriter::Field;

// QTest::addColumn<QList<Field>> in fieldNames_data needs a metatype for the list, which Qt
// derives once the element type is declared. The macro specialises a Qt template, so it has to
// stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(KdsFileWriter::Field)

namespace {

// Overwrites the bytes at the offset with the value, little-endian.
template <typename T>
void patchLittleEndian(QByteArray &data, int offset, T value)
{
    // Callers name T explicitly, because its size decides how many bytes are overwritten:
    // patchLittleEndian<quint16> touches two bytes, <qint32> four.
    const T bytes = qToLittleEndian(value);
    // As many bytes are put in as are taken out, so the array keeps its length and the offsets
    // behind the patch stay valid.
    data.replace(offset, int(sizeof(T)), reinterpret_cast<const char *>(&bytes), int(sizeof(T)));
}

// Style 1 is a solid line and width code 4 gives a width of 4.0, as penCodes checks. Colours hold
// red in the lowest byte, so 0x0000ff is red.
const QByteArray SOLID = Writer::pen(1, 4, 0x0000ff);
// Style 0 means no brush; brushCodes checks that such an item reports hasBrush() as false.
const QByteArray NO_FILL = Writer::brush(0, 0);

// A file of one page holding what add writes, with its end-of-items record.
QByteArray onePage(const std::function<void(Writer &)> &add)
{
    // The order is fixed: headerLimits shows that a file whose first record is a page is rejected.
    // The closing endItems() belongs to the page, so add has to write one of its own for a group
    // it opens.
    Writer w;
    w.fileInfo(1);
    w.page("Blatt");
    add(w);
    w.endItems();
    return w.data();
}

// Ascending order lists the bottom item first, which the tests rely on as the order of the records
// in the file. Only top-level items are returned; members of a group have to be fetched through
// groupItems().
QList<VeItem *> items(const VeDocument &document, int page = 0)
{
    return document.at(page)->topLevelItems(Qt::AscendingOrder);
}

// An absolute tolerance per axis, for positions that went through a rotation and carry rounding
// errors. A relative comparison such as qFuzzyCompare would not do here, as it breaks down when
// one value is 0.
bool fuzzyPoint(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot named X_data fills the
// table for X, which then runs once per row; initTestCase() and init() are names the framework
// itself looks for. A helper such as load() must stay outside the slots section, or it could be
// taken for a test.
class TestKds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void sizeEncoding_data();
    void sizeEncoding();
    void headerLimits_data();
    void headerLimits();
    void fieldNames_data();
    void fieldNames();
    void fieldsOutOfOrder();
    void fieldLargerThanDataIsAbsent();
    void pageCounts_data();
    void pageCounts();
    void pageRecord();
    void truncatedFilesKeepWhatWasRead();
    void invalidItemRecords_data();
    void invalidItemRecords();

    void polylineInSceneUnits();
    void curveNodes();
    void curveWithMissingTangent();
    void pathPointsClamped();
    void polygonIsClosedWithBrush();
    void rectangle();
    void ellipseAngles_data();
    void ellipseAngles();
    void arcFlag_data();
    void arcFlag();
    void textPlacement_data();
    void textPlacement();
    void textWithoutContent_data();
    void textWithoutContent();
    void penCodes_data();
    void penCodes();
    void brushCodes_data();
    void brushCodes();
    void fontCodes();
    void bitmap();
    void bitmapSizes_data();
    void bitmapSizes();
    void alternativeGroupChoice_data();
    void alternativeGroupChoice();
    void groups();
    void groupNestingBounded();

    void everyKindSavesNatively();
    void controlCharactersDropped();
    void loaderMessages();
    void bufferVariant();

private:
    // Loads the data as a .kds file into the document.
    bool load(const QByteArray &data, VeDocument &document);

    // Owned here and replaced by init(), so a file written by one test or data row is gone before
    // the next one runs.
    std::unique_ptr<QTemporaryDir> m_Dir;
};

// The tests hand VeDocument a file or a buffer but no reader, so the KDS reader has to be
// registered before the first load.
void TestKds::initTestCase()
{
    TestEnvironment::init();
    KdsStreamReader::registerReader();
}

// Runs before each test function and, for a table-driven one, before each row. Assigning the new
// directory destroys the previous one, and QTemporaryDir removes its files as it goes.
void TestKds::init()
{
    m_Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Dir->isValid());
}

// Goes through a real file because the loader is given a path with its suffix. The name is the
// same on each call, so a test that loads several times overwrites its own file; a document
// therefore has to be checked by its content, not by the file left behind.
bool TestKds::load(const QByteArray &data, VeDocument &document)
{
    const QString path = m_Dir->filePath(QStringLiteral("plan.kds"));
    QFile file(path);
    // Plain return instead of QVERIFY: that macro leaves the function with a bare return, which
    // only compiles in a void function. The caller's own QVERIFY reports the failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(data);
    // Closing flushes the buffered bytes to disk; without it the loader could see a shorter file.
    file.close();
    return document.load(path, false, nullptr);
}

// ---- container ----

void TestKds::sizeEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<int>("length");
    QTest::newRow("one byte") << QByteArray::fromHex("05") << 5u << 1;
    QTest::newRow("largest byte") << QByteArray::fromHex("fe") << 254u << 1;
    // The bytes 34 12 behind the 0xff are the word 0x1234. The value 255 needs this form as well,
    // because a single 0xff is the marker.
    QTest::newRow("word") << QByteArray::fromHex("ff3412") << 0x1234u << 3;
    QTest::newRow("255 as word") << QByteArray::fromHex("ffff00") << 255u << 3;
    QTest::newRow("largest word") << QByteArray::fromHex("ffff7f") << 0x7fffu << 3;
    // The first word is 0x8001: the top bit asks for a second word and the remaining 1 becomes the
    // high half. With 0x0002 as the low half the value is 0x00010002. The largest value follows
    // the same way, 0x7fff and 0xffff giving 0x7fffffff.
    QTest::newRow("two words") << QByteArray::fromHex("ff01800200") << 0x00010002u << 5;
    QTest::newRow("largest") << QByteArray::fromHex("ffffffffff") << 0x7fffffffu << 5;
}

void TestKds::sizeEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint32, value);
    QFETCH(int, length);
    // The 0x42 behind the value is a sentinel: if readSize() took a byte too many or too few, the
    // readByte() below would return something else.
    QByteArray data = bytes + QByteArray(1, '\x42');
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    KdsStreamReader reader(&buffer);
    QCOMPARE(reader.readSize(), value);
    // The value takes exactly its bytes.
    QCOMPARE(bytes.size(), length);
    QCOMPARE(reader.readByte(), quint8(0x42));
}

void TestKds::headerLimits_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("valid");

    // Builds the smallest usable file: types 1, 2 and 3 are file info, page and end of items. With
    // types above 3, fillers numbered from 203 are added. The declared count is set separately, so
    // the header can disagree with the table.
    const auto minimal = [](quint16 version, int declared, int types) {
        Writer w;
        w.clearTypes();
        w.addType(1, {{"PgCnt", 2}});
        w.addType(2, {{"PgNme", Writer::VARIABLE}});
        w.addType(3, {});
        for (int i = 3; i < types; ++i)
            w.addType(quint16(200 + i), {{"X", 1}});
        w.m_Version = version;
        w.m_DeclaredTypes = declared;
        w.fileInfo(1);
        w.page("A");
        w.endItems();
        return w.data();
    };
    QTest::newRow("version 0x00ff") << minimal(0x00ff, -1, 3) << false;
    // The table still holds three types here; only the count in the header says 2. One less than
    // the three basic types is refused.
    QTest::newRow("version 0x0100, two types") << minimal(0x0100, 2, 3) << false;
    QTest::newRow("version 0x0100, three types") << minimal(0x0100, 3, 3) << true;
    QTest::newRow("later version, more types") << minimal(0x0321, -1, 9) << true;

    Writer longHeader;
    // Extra bytes at the end of the header must be skipped by its stated length, not read as the
    // start of the type table.
    longHeader.m_HeaderRest = QByteArray(40, '\x7f');
    longHeader.fileInfo(1);
    longHeader.page();
    longHeader.endItems();
    QTest::newRow("longer header skipped") << longHeader.data() << true;

    QByteArray magic = minimal(0x0100, 3, 3);
    // Turns the last byte of SVGF into G, leaving the rest of an otherwise valid file untouched.
    magic[3] = 'G';
    QTest::newRow("wrong magic") << magic << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("magic only") << QByteArray("SVGF") << false;

    Writer tooManyFields;
    QList<Field> fields;
    // Names run from 0 to 512, which makes 513 fields. No record uses type 300, so the limit has
    // to be enforced while the table is read. Removing the last field below gives the 512 that are
    // still accepted.
    for (int i = 0; i < 513; ++i)
        fields.append({QByteArray::number(i), 1});
    tooManyFields.addType(300, fields);
    tooManyFields.fileInfo(1);
    tooManyFields.page();
    tooManyFields.endItems();
    QTest::newRow("513 fields") << tooManyFields.data() << false;
    fields.removeLast();
    Writer mostFields;
    mostFields.addType(300, fields);
    mostFields.fileInfo(1);
    mostFields.page();
    mostFields.endItems();
    QTest::newRow("512 fields") << mostFields.data() << true;

    Writer notFileInfo;
    notFileInfo.page();
    notFileInfo.endItems();
    QTest::newRow("first record a page") << notFileInfo.data() << false;
    // One page does follow in both files, so it is the number in the file info record that causes
    // the refusal.
    for (int count : {0, 513}) {
        Writer w;
        w.fileInfo(count);
        w.page();
        w.endItems();
        QTest::addRow("page count %d", count) << w.data() << false;
    }
    Writer index;
    // rawRecord() takes a position in the type table, not a type number as record() does. Position
    // 40 lies behind the end of the table.
    index.rawRecord(40, Writer::word(1));
    QTest::newRow("first record outside the table") << index.data() << false;
}

void TestKds::headerLimits()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, valid);
    VeDocument document(nullptr);
    QCOMPARE(load(data, document), valid);
    // The same count holds for both outcomes: the valid files contain one page, and after a failed
    // load the document still has a single page.
    QCOMPARE(document.count(), 1);
}

void TestKds::fieldNames_data()
{
    QTest::addColumn<QList<Field>>("fields");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("valid");

    const QByteArray two = Writer::word(2);
    QTest::newRow("lower case") << QList<Field>{{"pgcnt", 2}} << two << true;
    QTest::newRow("upper case") << QList<Field>{{"PGCNT", 2}} << two << true;
    // 15 bytes are taken, the 15th is dropped: the name ends at the first zero byte.
    QTest::newRow("15 bytes, matched on 14") << QList<Field>{{QByteArray("PgCnt") + QByteArray(9, '\0') + "X", 2}}
                                             << two << true;
    // A name that fills its 15 bytes without a zero must not disturb the entry behind it. The body
    // starts with 4 filler bytes for that first field, so the page count is found only if the
    // field's size is taken into account.
    QTest::newRow("15 bytes before the field")
        << QList<Field>{{"ABCDEFGHIJKLMNO", 4}, {"PgCnt", 2}} << (QByteArray(4, '\x11') + two) << true;
    // One byte more than the limit, and the whole file is refused, although a proper PgCnt field
    // follows.
    QTest::newRow("16 bytes") << QList<Field>{{"ABCDEFGHIJKLMNOP", 4}, {"PgCnt", 2}}
                              << (QByteArray(4, '\x11') + two) << false;
    // The name has to match as a whole apart from case; sharing the beginning PgC is not enough.
    // Without a page count the load fails.
    QTest::newRow("other name") << QList<Field>{{"PgCount", 2}} << two << false;
}

void TestKds::fieldNames()
{
    QFETCH(QList<Field>, fields);
    QFETCH(QByteArray, body);
    QFETCH(bool, valid);
    Writer w;
    w.clearTypes();
    w.addType(1, fields);
    // addType() returns the position of the type in the table, which is what rawRecord() expects
    // below.
    const int page = w.addType(2, {{"PgNme", Writer::VARIABLE}});
    w.addType(3, {});
    // Position 0 is the file info type added first. The body is written raw so that the bytes come
    // from the data row and not from the writer's own idea of the fields.
    w.rawRecord(0, body);
    for (int i = 0; i < 2; ++i) {
        // A variable field carries its size in front, here 1 for the single letter of the page
        // name.
        w.rawRecord(quint32(page), Writer::sizeCode(1) + QByteArray("P"));
        w.endItems();
    }
    VeDocument document(nullptr);
    QCOMPARE(load(w.data(), document), valid);
    // The page count of 2 read from the field reads both pages.
    QCOMPARE(document.count(), valid ? 2 : 1);
}

// Fields are found by name, so their position in the table is free and an unknown one in between
// is stepped over. The name comes last here and is right only if the sizes of the fields before it
// were followed exactly.
void TestKds::fieldsOutOfOrder()
{
    Writer w;
    w.clearTypes();
    w.addType(1, {{"PgCnt", 2}});
    w.addType(2, {{"PgFmt", 1}, {"PgOri", 1}, {"Extra", Writer::VARIABLE}, {"PgNme", Writer::VARIABLE}});
    w.addType(3, {});
    w.fileInfo(1);
    // The 300 bytes of the unknown field exceed the 254 that a one-byte size can express, so
    // skipping it also exercises the longer size form. Format 0 stands for A3 and orientation 1
    // for portrait.
    w.record(2, {{"PgNme", "Verfahrensfließbild"}, {"PgOri", QByteArray(1, '\1')}, {"PgFmt", QByteArray(1, '\0')},
                 {"Extra", QByteArray(300, 'x')}});
    w.endItems();
    VeDocument document(nullptr);
    QVERIFY(load(w.data(), document));
    VePage *page = document.at(0);
    QCOMPARE(page->name(), QStringLiteral("Verfahrensfließbild"));
    QCOMPARE(page->m_Props.paperSize, int(QPagedPaintDevice::A3));
    QCOMPARE(page->m_Props.paperOrientation, int(QPrinter::Portrait));
    // The paper table is in millimetres and the page keeps scene units, hence the factor.
    QCOMPARE(page->m_Props.paperWidth, Ve::paperDimensions[QPagedPaintDevice::A3].width() * Ve::PIXEL_MM);
}

void TestKds::fieldLargerThanDataIsAbsent()
{
    // A polyline whose point field claims 2^31 - 1 bytes: nothing is taken, no item.
    Writer w;
    w.fileInfo(1);
    w.page();
    // The length is given explicitly because a string literal of zero bytes would otherwise count
    // as empty.
    const QByteArray flags("\0\0", 2);
    // Written raw so that the size can contradict the data. The pen has a fixed length and no size
    // in front; the flags and the points are variable. No end-of-items record follows, and the
    // load still has to succeed.
    w.rawRecord(quint32(w.typeIndex(101)), SOLID + Writer::sizeCode(2) + flags + Writer::sizeCode(0x7fffffff)
                                               + Writer::points({{1, 1}, {5, 5}}));
    VeDocument document(nullptr);
    QVERIFY(load(w.data(), document));
    QCOMPARE(items(document).size(), 0);
}

// The expected number is the smaller of the two: reading stops after the declared pages even if
// more follow, and a file that ends early gives the pages it has.
void TestKds::pageCounts_data()
{
    QTest::addColumn<int>("declared");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("expected");
    QTest::newRow("2 of 3") << 2 << 3 << 2;
    QTest::newRow("3 of 3") << 3 << 3 << 3;
    QTest::newRow("3 announced, 1 there") << 3 << 1 << 1;
    QTest::newRow("1 of 1") << 1 << 1 << 1;
}

void TestKds::pageCounts()
{
    QFETCH(int, declared);
    QFETCH(int, records);
    QFETCH(int, expected);
    Writer w;
    // The reader has no use for type 50, but the table tells it that the field takes 4 bytes. That
    // size is what lets it step over the record and find the page behind it.
    w.addType(50, {{"Any", 4}});
    w.fileInfo(declared);
    for (int i = 0; i < records; ++i) {
        // A record of a type the reader does not know stands between the pages.
        w.record(50, {{"Any", Writer::dword(7)}});
        w.page(QByteArray("Seite ") + QByteArray::number(i + 1));
        w.rectangle(SOLID, NO_FILL, QRectF(i, 0, 10, 10), 0, 0);
        w.endItems();
    }
    VeDocument document(nullptr);
    QVERIFY(load(w.data(), document));
    QCOMPARE(document.count(), expected);
    for (int i = 0; i < expected; ++i) {
        QCOMPARE(document.at(i)->name(), QStringLiteral("Seite %1").arg(i + 1));
        QCOMPARE(items(document, i).size(), 1);
    }
}

// Covers the codes of the page record: format 2 is A5, 3 is B5 and the unknown 9 falls back to A4;
// orientation 1 is portrait and 0 landscape. An empty name is replaced by a default, so the test
// only asks that it is not empty.
void TestKds::pageRecord()
{
    Writer w;
    w.fileInfo(3);
    w.page("", 1, 2);   // portrait A5, default name
    w.endItems();
    w.page("Zwei", 0, 9); // landscape, unknown format: A4
    w.endItems();
    w.page("Drei", 1, 3);
    w.endItems();
    VeDocument document(nullptr);
    QVERIFY(load(w.data(), document));
    QCOMPARE(document.count(), 3);
    QVERIFY(!document.at(0)->name().isEmpty());
    QCOMPARE(document.at(0)->m_Props.paperSize, int(QPagedPaintDevice::A5));
    QCOMPARE(document.at(0)->m_Props.paperOrientation, int(QPrinter::Portrait));
    QVERIFY(document.at(0)->m_Props.paperHeight > document.at(0)->m_Props.paperWidth);
    QCOMPARE(document.at(1)->name(), QStringLiteral("Zwei"));
    QCOMPARE(document.at(1)->m_Props.paperSize, int(QPagedPaintDevice::A4));
    QCOMPARE(document.at(1)->m_Props.paperOrientation, int(QPrinter::Landscape));
    QCOMPARE(document.at(2)->m_Props.paperSize, int(QPagedPaintDevice::B5));
}

// A file that ends too early is not an error once its pages are being read: the load succeeds with
// the items that were complete. This differs from a record of an invalid type, which makes the
// load fail in invalidItemRecords().
void TestKds::truncatedFilesKeepWhatWasRead()
{
    Writer w;
    w.fileInfo(2);
    w.page("Eins");
    for (int i = 0; i < 200; ++i)
        w.rectangle(SOLID, NO_FILL, QRectF(i, i, 20, 10), 0, 1);
    w.endItems();
    // The size at this moment is the offset at which the record of the second page will begin.
    const int secondPage = w.data().size();
    w.page("Zwei");
    for (int i = 0; i < 200; ++i)
        w.polyline(SOLID, QByteArray(3, '\0'), {{0, 0}, {double(i), 5}, {double(i), 9}});
    w.endItems();
    const QByteArray full = w.data();

    QElapsedTimer timer;
    timer.start();
    // Cut at every position inside the second page's records, and a few before it.
    int checked = 0;
    // Starting 50 bytes early puts the first cuts into the tail of the first page, which costs it
    // only a few of its 200 rectangles; hence the bound of 190 below. Steps of 7 sample the
    // positions and keep the number of loads manageable.
    for (int cut = secondPage - 50; cut < full.size(); cut += 7, ++checked) {
        VeDocument document(nullptr);
        QVERIFY2(load(full.left(cut), document), qPrintable(QString::number(cut)));
        QCOMPARE(document.at(0)->name(), QStringLiteral("Eins"));
        QVERIFY(items(document).size() >= 190);
        QVERIFY(document.count() <= 2);
    }
    // Guards the test itself: if the second page became too short, the loop would run a few times
    // and prove little.
    QVERIFY(checked > 100);
    // Cut inside the first page's items: that page keeps the items before the cut.
    VeDocument document(nullptr);
    QVERIFY(load(full.left(secondPage / 2), document));
    QCOMPARE(document.count(), 1);
    // Half the bytes hold roughly half of the 200 rectangles. The bounds are wide because the
    // header and the type table take part of those bytes.
    QVERIFY(items(document).size() > 50 && items(document).size() < 150);
    // The allowance is one second per cut on average, enough for slow machines but not for a
    // reader that keeps looping at the end of the data.
    QVERIFY2(timer.elapsed() < 1000 * checked, "a truncated file took its time");

    QElapsedTimer single;
    single.start();
    VeDocument once(nullptr);
    load(full.left(full.size() - 3), once);
    QVERIFY(single.elapsed() < 1000);
}

void TestKds::invalidItemRecords_data()
{
    QTest::addColumn<QByteArray>("data");

    Writer marked;
    marked.addType(65535, {});
    marked.fileInfo(1);
    marked.page();
    marked.rectangle(SOLID, NO_FILL, QRectF(0, 0, 10, 10), 0, 0);
    marked.record(65535, {});
    marked.endItems();
    QTest::newRow("type 65535") << marked.data();

    Writer outside;
    outside.fileInfo(1);
    outside.page();
    outside.rawRecord(500, QByteArray());
    outside.endItems();
    QTest::newRow("type index outside the table") << outside.data();
}

// The rectangle in the first row is read before the invalid record appears, yet the document must
// end up without items: a failed load leaves nothing half imported.
void TestKds::invalidItemRecords()
{
    QFETCH(QByteArray, data);
    VeDocument document(nullptr);
    QVERIFY(!load(data, document));
    QVERIFY(document.m_ErrorText.contains(QStringLiteral("Invalid KDS - File")));
    QCOMPARE(document.count(), 1);
    QCOMPARE(items(document).size(), 0);
}

// ---- items ----

void TestKds::polylineInSceneUnits()
{
    VeDocument document(nullptr);
    // One flag byte belongs to each node; zero means a plain corner without tangents.
    QVERIFY(load(onePage([](Writer &w) { w.polyline(SOLID, QByteArray(3, '\0'), {{10, 10}, {20, 10}, {20, 30}}); }),
                 document));
    QCOMPARE(items(document).size(), 1);
    auto *item = dynamic_cast<VeItemPolygon *>(items(document).first());
    QVERIFY(item);
    // The item sits at the first point times 4, and the path is relative to it. The third point
    // (20, 30) thus becomes ((20 - 10) x 4, (30 - 10) x 4) = (40, 80).
    QCOMPARE(item->pos(), QPointF(40, 40));
    const VePainterPath &path = item->path();
    QVERIFY(!path.isClosed());
    QCOMPARE(path.elementCount(), 3);
    QCOMPARE(path.positionAt(0), QPointF(0, 0));
    QCOMPARE(path.positionAt(1), QPointF(40, 0));
    QCOMPARE(path.positionAt(2), QPointF(40, 80));
    QCOMPARE(item->pen().style(), VePen::SolidLine);
}

void TestKds::curveNodes()
{
    // Node 0 at (10, 10) with tangents out (30, 0) and in (0, 30); node 1 at (40, 40) with
    // out (3, 3) and in (0, 60).
    const QList<QPointF> points{{10, 10}, {30, 0}, {0, 30}, {40, 40}, {3, 3}, {0, 60}};
    // The bit 0x04 says that two tangent points follow the node, outgoing first, so two nodes use
    // six points. The low bits are the node's own flags and come back through nodeFlags() without
    // the 0x04.
    const char flags[] = {0x04 | 1, 0x04 | 2};
    QPointF pos;
    KdsPoint raw[6];
    for (int i = 0; i < 6; ++i)
        raw[i] = KdsPoint{float(points[i].x()), float(points[i].y())};
    const VePainterPath path = KdsStreamReader::convertToPath(raw, 6, flags, 2, true, pos);
    QCOMPARE(pos, QPointF(40, 40));
    // Only a lower bound, since the closing edge may add elements of its own. The first four are
    // the start, two control points and the end of the curve.
    QVERIFY(path.elementCount() >= 4);
    QCOMPARE(path.nodeFlags(0), char(1));
    QCOMPARE(path.elementAt(1).type, QPainterPath::CurveToElement);
    // Control points: node 0 plus a third of its outgoing tangent, node 1 minus a third of
    // its incoming tangent; all relative to node 0, in scene units.
    QCOMPARE(path.positionAt(1), QPointF(40, 0));
    // Node 1 less a third of (0, 60) is (40, 20). Relative to node 0 that is (30, 10), and times 4
    // it gives (120, 40).
    QCOMPARE(path.positionAt(2), QPointF(120, 40));
    QCOMPARE(path.positionAt(3), QPointF(120, 120));
    // A curve takes three elements, so node 1 is element 3 and carries its flag there, not at
    // element 1.
    QCOMPARE(path.nodeFlags(3), char(2));
    QVERIFY(path.isClosed());

    // The same through a polygon record.
    VeDocument document(nullptr);
    QVERIFY(load(onePage([&](Writer &w) {
                     w.polygon(SOLID, Writer::brush(1, 0x00ff00), QByteArray(flags, 2), points);
                 }),
                 document));
    QCOMPARE(items(document).size(), 1);
    auto *item = dynamic_cast<VeItemPolygon *>(items(document).first());
    QVERIFY(item);
    QCOMPARE(item->path().positionAt(2), QPointF(120, 40));
}

// The second node needs three points, itself and two tangents, but only two are left. The path has
// to stop before that node and not read past the array, which leaves just the starting point.
void TestKds::curveWithMissingTangent()
{
    const char flags[] = {0x04, 0x04};
    KdsPoint raw[5] = {{10, 10}, {30, 0}, {0, 30}, {40, 40}, {3, 3}};
    QPointF pos;
    const VePainterPath path = KdsStreamReader::convertToPath(raw, 5, flags, 2, false, pos);
    QCOMPARE(path.elementCount(), 1);
    QCOMPARE(path.elementAt(0).type, QPainterPath::MoveToElement);
}

void TestKds::pathPointsClamped()
{
    // The distance from the first point is limited to 4000 scene units per axis. The second point
    // would lie (1300 - 100) x 4 = 4800 to the right and ends at 4000; the third runs over in both
    // directions.
    KdsPoint raw[3] = {{100, 5}, {1300, 5}, {-5000, 1e30f}};
    const char flags[3] = {};
    QPointF pos;
    const VePainterPath path = KdsStreamReader::convertToPath(raw, 3, flags, 3, false, pos);
    QCOMPARE(pos, QPointF(400, 20));
    QCOMPARE(path.positionAt(1), QPointF(4000, 0));
    QCOMPARE(path.positionAt(2), QPointF(-4000, 4000));
    KdsPoint broken[2] = {{std::numeric_limits<float>::quiet_NaN(), 5}, {10, std::numeric_limits<float>::infinity()}};
    const VePainterPath other = KdsStreamReader::convertToPath(broken, 2, flags, 2, false, pos);
    // Only finiteness is required, not a particular value. A NaN or an infinity passed on to the
    // scene would spoil the geometry computed from it.
    QVERIFY(std::isfinite(pos.x()) && std::isfinite(other.positionAt(1).y()));
}

void TestKds::polygonIsClosedWithBrush()
{
    VeDocument document(nullptr);
    QVERIFY(load(onePage([](Writer &w) {
                     // Pen style 0 gives an item without an outline, so the shape is visible only
                     // by its fill.
                     w.polygon(Writer::pen(0, 0, 0), Writer::brush(1, 0x123456), QByteArray(3, '\0'),
                               {{0, 0}, {10, 0}, {10, 10}});
                     w.polyline(SOLID, QByteArray(1, '\0'), {{0, 0}});
                 }),
                 document));
    // The one-point polyline is no item.
    QCOMPARE(items(document).size(), 1);
    VeItem *item = items(document).first();
    QVERIFY(item->isPolygon());
    QCOMPARE(item->brush().style(), VeBrush::ColorBrush);
    // Red is in the lowest byte of 0x123456, so the components come out as 0x56, 0x34 and 0x12.
    QCOMPARE(item->brush().color(), QColor(0x56, 0x34, 0x12));
    QVERIFY(!item->hasPen());
}

void TestKds::rectangle()
{
    VeDocument document(nullptr);
    QVERIFY(load(onePage([](Writer &w) {
                     // The corners (10, 20) and (60, 40) give 50 x 20 in file units, so 200 x 80
                     // in the scene. The angle 900 is 90 degrees and the corner radius 5 becomes
                     // 20.
                     w.rectangle(SOLID, NO_FILL, QRectF(QPointF(10, 20), QPointF(60, 40)), 900, 5);
                     w.rectangle(SOLID, NO_FILL, QRectF(QPointF(10, 20), QPointF(60, 40)), -450, 0);
                     w.rectangle(SOLID, NO_FILL, QRectF(QPointF(-2000, 0), QPointF(3000, 1)), 0, 0);
                 }),
                 document));
    const QList<VeItem *> list = items(document);
    QCOMPARE(list.size(), 3);
    auto *turned = dynamic_cast<VeItemRoundRect *>(list.at(0));
    QVERIFY(turned);
    QCOMPARE(turned->width(), 200.0);
    QCOMPARE(turned->height(), 80.0);
    QCOMPARE(turned->radius(), 20.0);
    QCOMPARE(turned->sceneRotation(false), 90.0);
    // Turned about its centre: the centre stays where the file puts it.
    QVERIFY(fuzzyPoint(turned->mapToScene(QPointF(100, 40)), QPointF(40 + 100, 80 + 40)));
    // A negative angle counts as 0.
    QCOMPARE(list.at(1)->sceneRotation(false), 0.0);
    QCOMPARE(list.at(1)->pos(), QPointF(40, 80));
    auto *wide = dynamic_cast<VeItemRoundRect *>(list.at(2));
    // The left edge would be at -8000 and the width 20000; both are limited to 4000 in size.
    QCOMPARE(wide->pos().x(), -4000.0);
    QCOMPARE(wide->width(), 4000.0);
}

// Apart from the two rows that expect 0 and 0 for a turn of 360 degrees or more than two turns,
// the expected start is 90 - sp / 10 brought into 0..360, and the stop lies |sp - st| / 10 further
// on. For 900 to 0 that gives 90 and 180; for 0 to 1800 it gives -90, so 270, and 450, so 90.
void TestKds::ellipseAngles_data()
{
    QTest::addColumn<int>("st");
    QTest::addColumn<int>("sp");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("stop");
    QTest::newRow("0 to 900") << 0 << 900 << 0.0 << 90.0;
    QTest::newRow("900 to 0") << 900 << 0 << 90.0 << 180.0;
    QTest::newRow("equal") << 450 << 450 << 45.0 << 45.0;
    QTest::newRow("full turn") << 0 << 3600 << 0.0 << 0.0;
    QTest::newRow("beyond two turns") << -3600 << 3700 << 0.0 << 0.0;
    QTest::newRow("one and a half turns") << 0 << 5400 << 270.0 << 90.0;
    QTest::newRow("stop beyond 900") << 0 << 1800 << 270.0 << 90.0;
    // The start is brought into 0..360 with a true modulo, also for negative angles.
    QTest::newRow("negative stop") << -2000 << -2700 << 0.0 << 70.0;
    // The start is 90 - 3200 = -3110, which nine full turns bring to 130. The span of 200 degrees
    // puts the stop at 330.
    QTest::newRow("large stop") << 30000 << 32000 << 130.0 << 330.0;
}

void TestKds::ellipseAngles()
{
    QFETCH(int, st);
    QFETCH(int, sp);
    QFETCH(double, start);
    QFETCH(double, stop);
    VeDocument document(nullptr);
    QVERIFY(load(onePage([&](Writer &w) {
                     w.ellipse(SOLID, NO_FILL, QRectF(0, 0, 40, 20), 0, qint16(st), qint16(sp), true);
                 }),
                 document));
    QCOMPARE(items(document).size(), 1);
    auto *item = dynamic_cast<VeItemEllipse *>(items(document).first());
    QVERIFY(item);
    QCOMPARE(item->startAngle(), start);
    QCOMPARE(item->stopAngle(), stop);
    // 360 itself is excluded, so a full turn has one representation only.
    QVERIFY(item->startAngle() >= 0 && item->startAngle() < 360);
    QVERIFY(item->stopAngle() >= 0 && item->stopAngle() < 360);
}

void TestKds::arcFlag_data()
{
    QTest::addColumn<int>("sp");
    QTest::addColumn<bool>("arc");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("full");
    QTest::newRow("arc") << 900 << true << false << false;
    QTest::newRow("pie") << 900 << false << true << false;
    // Start and stop are equal, which makes a full ellipse. The arc flag still decides whether the
    // shape counts as closed, independently of that.
    QTest::newRow("circle with arc flag") << 0 << true << false << true;
    QTest::newRow("circle without") << 0 << false << true << true;
}

void TestKds::arcFlag()
{
    QFETCH(int, sp);
    QFETCH(bool, arc);
    QFETCH(bool, closed);
    QFETCH(bool, full);
    VeDocument document(nullptr);
    QVERIFY(load(onePage([&](Writer &w) {
                     w.ellipse(SOLID, Writer::brush(1, 0xff), QRectF(5, 5, 30, 30), 0, 0, qint16(sp), arc);
                 }),
                 document));
    // value(0) gives a null pointer when the list is empty, so a missing item ends in the QVERIFY
    // below and not in an access beyond the list.
    auto *item = dynamic_cast<VeItemEllipse *>(items(document).value(0));
    QVERIFY(item);
    QCOMPARE(item->isClosed(), closed);
    QCOMPARE(item->isEllipse(), full);
    QCOMPARE(item->pos(), QPointF(20, 20));
    QCOMPARE(item->width(), 120.0);
}

void TestKds::textPlacement_data()
{
    QTest::addColumn<int>("jh");
    QTest::addColumn<int>("jv");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QPointF>("corner"); // fraction of the frame that lies on the point
    QTest::addColumn<QPointF>("offset"); // where that point lies relative to PO x 4
    QTest::newRow("centred") << 3 << 3 << 0 << QPointF(0.5, 0.5) << QPointF(0, 0);
    // Left-aligned text starts 2 scene units to the left of its point, while centred and
    // right-aligned text lies exactly on it.
    QTest::newRow("left top") << 1 << 1 << 0 << QPointF(0, 0) << QPointF(-2, 0);
    QTest::newRow("right bottom") << 2 << 2 << 0 << QPointF(1, 1) << QPointF(0, 0);
    // An unknown horizontal code is treated as left and an unknown vertical one as top.
    QTest::newRow("unknown codes") << 7 << 0 << 0 << QPointF(0, 0) << QPointF(-2, 0);
    // The shift of 2 follows the direction of the text: (-2, 0) turned by 90 degrees is (0, -2),
    // as y points downwards.
    QTest::newRow("left top turned 90") << 1 << 1 << 900 << QPointF(0, 0) << QPointF(0, -2);
}

void TestKds::textPlacement()
{
    QFETCH(int, jh);
    QFETCH(int, jv);
    QFETCH(int, angle);
    QFETCH(QPointF, corner);
    QFETCH(QPointF, offset);
    VeDocument document(nullptr);
    const QByteArray font = Writer::font(0x0000ff, 12, 700, false, false, false, "DejaVu Sans");
    QVERIFY(load(onePage([&](Writer &w) {
                     // The byte 0xe4 is the Latin-1 code of the umlaut. The literal is split
                     // because the digit 1 would otherwise be read as part of the hex escape.
                     w.text(font, quint8(jh), quint8(jv), QPointF(50, 30), qint16(angle), "Pumpe P\xe4" "1");
                 }),
                 document));
    QCOMPARE(items(document).size(), 1);
    auto *item = dynamic_cast<VeItemText *>(items(document).first());
    QVERIFY(item);
    QVERIFY(item->toHtml().contains(QStringLiteral("Pumpe Pä1")));
    const QRectF frame = item->transformRect();
    // Picks the reference point inside the frame by fraction, so the test does not depend on the
    // text's actual size, which varies with the installed fonts.
    const QPointF local(frame.left() + corner.x() * frame.width(), frame.top() + corner.y() * frame.height());
    const QPointF expected = QPointF(200, 120) + offset;
    QVERIFY2(fuzzyPoint(item->mapToScene(local), expected),
             qPrintable(QStringLiteral("%1, %2").arg(item->mapToScene(local).x()).arg(item->mapToScene(local).y())));
    QCOMPARE(item->sceneRotation(false), angle / 10.0);
}

void TestKds::textWithoutContent_data()
{
    QTest::addColumn<bool>("withField");
    QTest::newRow("empty text") << true;
    QTest::newRow("no text field") << false;
}

// A text record without usable text gives no item, but the file still loads. One row keeps the
// text field in the table, the other uses a table that lacks it, so the reader must cope with
// both.
void TestKds::textWithoutContent()
{
    QFETCH(bool, withField);
    Writer w;
    if (!withField) {
        w.clearTypes();
        w.addType(1, {{"PgCnt", 2}});
        w.addType(2, {{"PgNme", Writer::VARIABLE}});
        w.addType(3, {});
        // The 8 bytes of PO are two 4-byte floats, matching the pair written into the record
        // below.
        w.addType(105, {{"TF", 58}, {"PO", 8}});
    }
    w.fileInfo(1);
    w.page();
    w.record(105, {{"PO", Writer::floats({10, 10})}});
    w.endItems();
    VeDocument document(nullptr);
    QVERIFY(load(w.data(), document));
    QCOMPARE(items(document).size(), 0);
}

// Width codes 0 to 6 stand for 0.4, 1, 2, 3, 4, 6 and 8; the codes 9 and 255 fall back to 1. Flat
// caps are expected for the broken lines, where other caps would lengthen the dashes, and not for
// the solid ones.
void TestKds::penCodes_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("widthCode");
    QTest::addColumn<int>("expectedStyle");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("flat");
    QTest::newRow("solid") << 1 << 0 << int(VePen::SolidLine) << 0.4 << false;
    QTest::newRow("close dots") << 2 << 1 << int(VePen::DotLine) << 1.0 << true;
    QTest::newRow("dashed") << 3 << 2 << int(VePen::DashLine) << 2.0 << true;
    QTest::newRow("dash-dot") << 4 << 3 << int(VePen::DashDotLine) << 3.0 << true;
    QTest::newRow("dash-dot-dot") << 5 << 4 << int(VePen::DashDotDotLine) << 4.0 << true;
    QTest::newRow("dots") << 6 << 5 << int(VePen::DotsLine) << 6.0 << true;
    QTest::newRow("wide dots 7") << 7 << 6 << int(VePen::WideDotsLine) << 8.0 << true;
    QTest::newRow("wide dots 8") << 8 << 9 << int(VePen::WideDotsLine) << 1.0 << true;
    QTest::newRow("9 is solid") << 9 << 255 << int(VePen::SolidLine) << 1.0 << false;
}

void TestKds::penCodes()
{
    QFETCH(int, style);
    QFETCH(int, widthCode);
    QFETCH(int, expectedStyle);
    QFETCH(double, width);
    QFETCH(bool, flat);
    VeDocument document(nullptr);
    QVERIFY(load(onePage([&](Writer &w) {
                     w.rectangle(Writer::pen(quint8(style), quint8(widthCode), 0x00c08040), NO_FILL,
                                 QRectF(0, 0, 20, 20), 0, 0);
                 }),
                 document));
    const VePen pen = items(document).value(0)->pen();
    QCOMPARE(int(pen.style()), expectedStyle);
    QCOMPARE(pen.width(), width);
    QCOMPARE(pen.color(), QColor(0x40, 0x80, 0xc0));
    QCOMPARE(pen.capStyle() == VePen::FlatCap, flat);
    QVERIFY(Ve::isTransparentColor(pen.bkColor()));
}

// A pattern of -1 marks a plain colour, for which the test skips the pattern checks. The colour
// 0x302010 in the record is (0x10, 0x20, 0x30) with red in the lowest byte.
void TestKds::brushCodes_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("expectedStyle");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QColor>("color");
    const QColor field(0x10, 0x20, 0x30);
    QTest::newRow("colour") << 1 << int(VeBrush::ColorBrush) << -1 << field;
    QTest::newRow("10 is colour") << 10 << int(VeBrush::ColorBrush) << -1 << field;
    // The two dotted fills ignore the colour of the record and are drawn in black.
    QTest::newRow("dots 2") << 2 << int(VeBrush::PatternBrush) << 8 << QColor(Qt::black);
    QTest::newRow("dots 3") << 3 << int(VeBrush::PatternBrush) << 8 << QColor(Qt::black);
    QTest::newRow("horizontal") << 4 << int(VeBrush::PatternBrush) << 1 << field;
    QTest::newRow("vertical") << 5 << int(VeBrush::PatternBrush) << 2 << field;
    // The codes do not map to the patterns in ascending order: 6, 7 and 8 become 5, 4 and 3. A
    // simple offset would mix up the diagonals and the cross.
    QTest::newRow("forward") << 6 << int(VeBrush::PatternBrush) << 5 << field;
    QTest::newRow("backward") << 7 << int(VeBrush::PatternBrush) << 4 << field;
    QTest::newRow("cross") << 8 << int(VeBrush::PatternBrush) << 3 << field;
    QTest::newRow("diagonal cross") << 9 << int(VeBrush::PatternBrush) << 6 << field;
}

void TestKds::brushCodes()
{
    QFETCH(int, style);
    QFETCH(int, expectedStyle);
    QFETCH(int, pattern);
    QFETCH(QColor, color);
    VeDocument document(nullptr);
    QVERIFY(load(onePage([&](Writer &w) {
                     w.rectangle(SOLID, Writer::brush(quint8(style), 0x302010), QRectF(0, 0, 20, 20), 0, 0);
                 }),
                 document));
    const VeBrush brush = items(document).value(0)->brush();
    QCOMPARE(int(brush.style()), expectedStyle);
    QCOMPARE(brush.color(), color);
    if (pattern >= 0) {
        QCOMPARE(int(brush.patternStyle()), pattern);
        // A hatch lets what lies beneath show through between its lines, so its background must be
        // transparent.
        QVERIFY(Ve::isTransparentColor(brush.bkColor()));
    }
    QVERIFY(!items(document).isEmpty());

    VeDocument empty(nullptr);
    QVERIFY(load(onePage([](Writer &w) { w.rectangle(SOLID, NO_FILL, QRectF(0, 0, 20, 20), 0, 0); }), empty));
    QVERIFY(!items(empty).value(0)->hasBrush());
}

void TestKds::fontCodes()
{
    VeDocument document(nullptr);
    QVERIFY(load(onePage([](Writer &w) {
                     // The arguments after the colour are size, weight, italic, underline and
                     // strike-out. Sizes are scaled by 4/3, so 12 gives 16 pixels.
                     w.text(Writer::font(0x0000ff, 12, 400, true, false, true, "DejaVu Serif"), 1, 1, QPointF(0, 0), 0,
                            "normal");
                     // Weight 401 is the first that counts as bold, 400 in the text above being
                     // still normal. The name of 40 letters is longer than the field for it.
                     w.text(Writer::font(0x00ff00, 18, 401, false, true, false, QByteArray(40, 'F')), 1, 1,
                            QPointF(0, 20), 0, "fett");
                     // The sign of the size is dropped: -15 gives 15 x 4/3 = 20 pixels.
                     w.text(Writer::font(0, -15, 0, false, false, false, ""), 1, 1, QPointF(0, 40), 0, "klein");
                 }),
                 document));
    const QList<VeItem *> list = items(document);
    QCOMPARE(list.size(), 3);
    const VeFont normal = list.at(0)->font();
    QCOMPARE(normal.foreground(), QColor(Qt::red));
    QCOMPARE(normal.pixelSizeF(), 16.0f);
    QCOMPARE(int(normal.bold()), 0);
    QCOMPARE(int(normal.italic()), 1);
    QCOMPARE(int(normal.underline()), 0);
    QCOMPARE(int(normal.strikeOut()), 1);
    QCOMPARE(normal.family(), QStringLiteral("DejaVu Serif"));
    const VeFont bold = list.at(1)->font();
    QCOMPARE(int(bold.bold()), 1);
    QCOMPARE(int(bold.underline()), 1);
    QCOMPARE(bold.pixelSizeF(), 24.0f);
    // The face name ends after 32 bytes.
    QCOMPARE(bold.family(), QString(32, QLatin1Char('F')));
    QCOMPARE(list.at(2)->font().pixelSizeF(), 20.0f);
}

void TestKds::bitmap()
{
    VeDocument document(nullptr);
    QVERIFY(load(onePage([](Writer &w) {
                     // The picture has 5 x 3 pixels but is placed on 25 x 15 file units. The
                     // pixmap must keep its own size, while the item takes 100 x 60 from the
                     // record.
                     w.bitmap(Writer::dib(5, 3, 0x0000ff), QPointF(10, 20), QSizeF(25, 15));
                 }),
                 document));
    QCOMPARE(items(document).size(), 1);
    auto *item = dynamic_cast<VeItemPixmap *>(items(document).first());
    QVERIFY(item);
    QCOMPARE(item->pixmap().size(), QSize(5, 3));
    QCOMPARE(item->pixmap().toImage().pixelColor(2, 1), QColor(Qt::red));
    QCOMPARE(item->pos(), QPointF(40, 80));
    QCOMPARE(item->width(), 100.0);
    QCOMPARE(item->height(), 60.0);
}

void TestKds::bitmapSizes_data()
{
    QTest::addColumn<QByteArray>("dib");
    QTest::addColumn<bool>("item");
    const QByteArray good = Writer::dib(4, 4, 0x00ff00);
    QTest::newRow("good") << good << true;
    QTest::newRow("too short") << good.left(good.size() - 1) << false;
    // 40 bytes are exactly the DIB header, with no pixels behind it; the next row cuts into the
    // header itself.
    QTest::newRow("header only") << good.left(40) << false;
    QTest::newRow("header cut") << good.left(20) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QByteArray negative = good;
    // Offset 8 of the DIB header is the height. The format uses a negative height for pictures
    // stored from the top down, and this import gives no item for them.
    patchLittleEndian<qint32>(negative, 8, -4);
    QTest::newRow("negative height") << negative << false;
    QByteArray huge = good;
    // Offsets 4, 8 and 14 are width, height and bits per pixel. Their product is close to 2^68
    // bits, which overflows even 64-bit arithmetic, so a size computed naively could appear small
    // enough to fit the data.
    patchLittleEndian<qint32>(huge, 4, 0x7fffffff);
    patchLittleEndian<qint32>(huge, 8, 0x7fffffff);
    patchLittleEndian<quint16>(huge, 14, 64);
    QTest::newRow("overflowing") << huge << false;
    QByteArray palette = good;
    // Offset 32 is the number of palette entries. At 4 bytes each they would reach far beyond the
    // data, so the pixels cannot start behind them.
    patchLittleEndian<quint32>(palette, 32, 0xffffffff);
    QTest::newRow("palette beyond the data") << palette << false;
    QByteArray garbage = good;
    // The 48 bytes are 4 rows of 4 pixels at 3 bytes. Pixel values have no invalid combinations,
    // so only the header and the sizes decide about the item.
    garbage.replace(40, 48, QByteArray(48, '\xff'));
    QTest::newRow("any pixels") << garbage << true;
}

void TestKds::bitmapSizes()
{
    QFETCH(QByteArray, dib);
    QFETCH(bool, item);
    VeDocument document(nullptr);
    QVERIFY(load(onePage([&](Writer &w) {
                     w.bitmap(dib, QPointF(0, 0), QSizeF(10, 10));
                     w.rectangle(SOLID, NO_FILL, QRectF(0, 0, 10, 10), 0, 0);
                 }),
                 document));
    // Reading goes on after a picture that gives no item.
    QCOMPARE(items(document).size(), item ? 2 : 1);
}

// The choice counts from 0 and is limited to the three members, so 7 selects the last one and -3
// the first.
void TestKds::alternativeGroupChoice_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("kept");
    QTest::newRow("second") << 1 << 1;
    QTest::newRow("beyond the end") << 7 << 2;
    QTest::newRow("negative") << -3 << 0;
}

void TestKds::alternativeGroupChoice()
{
    QFETCH(int, choice);
    QFETCH(int, kept);
    VeDocument document(nullptr);
    QVERIFY(load(onePage([&](Writer &w) {
                     w.altGroup(1, "Ventil", "Varianten", qint16(choice));
                     for (int i = 0; i < 3; ++i)
                         w.rectangle(SOLID, NO_FILL, QRectF(0, 0, 10 + i, 10), 0, 0);
                     w.endItems();
                     w.polyline(SOLID, QByteArray(2, '\0'), {{0, 0}, {5, 5}});
                 }),
                 document));
    // The group with its chosen member, then the polyline after the group.
    const QList<VeItem *> list = items(document);
    QCOMPARE(list.size(), 2);
    auto *group = dynamic_cast<VeItemGroup *>(list.at(0));
    QVERIFY(group);
    QCOMPARE(group->m_Props.flags, int(VeItemProps::LibraryItem));
    QCOMPARE(group->m_Props.name, QStringLiteral("Ventil"));
    QCOMPARE(group->m_Props.info, QStringLiteral("Varianten"));
    const QList<VeItem *> members = group->groupItems();
    QCOMPARE(members.size(), 1);
    auto *rect = dynamic_cast<VeItemRoundRect *>(members.first());
    QVERIFY(rect);
    QCOMPARE(rect->width(), (10.0 + kept) * 4);
    QCOMPARE(list.at(1)->type(), int(VeItem::TypePolygon));
    // The rectangles not chosen must be gone from the page altogether, not just be left out of the
    // group.
    QCOMPARE(document.at(0)->itemTypeCount(VeItem::TypeRect), 1);
}

void TestKds::groups()
{
    VeDocument document(nullptr);
    QVERIFY(load(onePage([](Writer &w) {
                     // The 3 combines two flags, library item and library description; the 1 in
                     // alternativeGroupChoice() sets the first alone.
                     w.group(3, "Pumpe", "Kreiselpumpe");
                     w.rectangle(SOLID, NO_FILL, QRectF(10, 20, 30, 10), 0, 0);
                     w.group(0, "", "");
                     w.polyline(SOLID, QByteArray(2, '\0'), {{50, 40}, {60, 45}});
                     // The first endItems() closes the inner group and the second the outer one.
                     // If the reader took one for the end of the page, the rectangle at the end
                     // would be missing.
                     w.endItems();
                     w.endItems();
                     w.group(0, "leer", "");
                     w.endItems();
                     w.rectangle(SOLID, NO_FILL, QRectF(0, 0, 5, 5), 0, 0);
                 }),
                 document));
    const QList<VeItem *> list = items(document);
    // The empty group is no item.
    QCOMPARE(list.size(), 2);
    auto *group = dynamic_cast<VeItemGroup *>(list.at(0));
    QVERIFY(group);
    QCOMPARE(group->m_Props.flags, int(VeItemProps::LibraryItem | VeItemProps::LibraryDescription));
    QCOMPARE(group->m_Props.name, QStringLiteral("Pumpe"));
    // The group's origin on its frame's top-left corner; the members stay where the file
    // puts them.
    QCOMPARE(group->pos(), QPointF(40, 80));
    const QList<VeItem *> members = group->groupItems();
    QCOMPARE(members.size(), 2);
    QCOMPARE(members.at(0)->scenePos(), QPointF(40, 80));
    auto *inner = dynamic_cast<VeItemGroup *>(members.at(1));
    QVERIFY(inner);
    // The inner polyline starts at (50, 40) in the file, so at (200, 160) in the scene.
    // Coordinates in the file are absolute also within nested groups, and the scene position has
    // to undo both group origins.
    QCOMPARE(inner->groupItems().value(0)->scenePos(), QPointF(200, 160));
    QVERIFY(!members.at(0)->flags().testFlag(QGraphicsItem::ItemIsSelectable));
    // The outer and the inner group; the empty one must not remain on the page either.
    QCOMPARE(document.at(0)->itemTypeCount(VeItem::TypeGroup), 2);
}

void TestKds::groupNestingBounded()
{
    // Opens depth groups inside one another, puts a rectangle into the innermost and closes them
    // again. The records are well formed, so the depth alone decides whether the file loads.
    const auto nested = [](int depth) {
        return onePage([depth](Writer &w) {
            for (int i = 0; i < depth; ++i)
                w.group(0, "G", "");
            w.rectangle(SOLID, NO_FILL, QRectF(0, 0, 10, 10), 0, 0);
            for (int i = 0; i < depth; ++i)
                w.endItems();
        });
    };
    // The limit itself is still allowed and one more is refused, which pins down the exact
    // boundary.
    VeDocument deep(nullptr);
    QVERIFY(load(nested(KdsStreamReader::GROUP_DEPTH_MAX), deep));
    VeDocument tooDeep(nullptr);
    QVERIFY(!load(nested(KdsStreamReader::GROUP_DEPTH_MAX + 1), tooDeep));
    QVERIFY(tooDeep.m_ErrorText.contains(QStringLiteral("Invalid KDS - File")));
    // A hostile depth fails the same way, without exhausting the stack.
    VeDocument hostile(nullptr);
    QVERIFY(!load(nested(100000), hostile));
}

// ---- the loader ----

void TestKds::everyKindSavesNatively()
{
    VeDocument document(nullptr);
    QVERIFY(load(Writer::everyKind(), document));
    QCOMPARE(document.count(), 2);
    VePage *page = document.at(0);
    QCOMPARE(page->name(), QStringLiteral("Anlage"));
    for (int type : {VeItem::TypePolygon, VeItem::TypeRect, VeItem::TypeEllipse, VeItem::TypeText,
                     VeItem::TypePixmap})
        QVERIFY2(page->itemTypeCount(type) > 0, qPrintable(QString::number(type)));
    // Compared after the round trip, so that an item lost in saving or loading is noticed.
    const int itemCount = page->itemCount();
    // The imported drawing is one of the program's own: it saves and loads natively.
    QBuffer saved;
    // The buffer is handed over unopened, so save() has to open it for writing.
    QVERIFY(document.save(&saved));
    QByteArray native = saved.data();
    // QBuffer only refers to the byte array, which therefore has to outlive it.
    QBuffer again(&native);
    VeDocument reread(nullptr);
    QVERIFY(reread.load(&again));
    QCOMPARE(reread.count(), 2);
    QCOMPARE(reread.at(0)->itemCount(), itemCount);
    QCOMPARE(reread.at(1)->name(), QStringLiteral("Zwei"));
}

void TestKds::controlCharactersDropped()
{
    VeDocument document(nullptr);
    Writer w;
    w.fileInfo(1);
    w.page("Seite\x03 1\x1f");
    // The text is split after the escape because B is a hex digit and would otherwise become part
    // of it. The font name needs no split, as s is not one.
    w.text(Writer::font(0, 10, 400, false, false, false, "San\x02s"), 1, 1, QPointF(10, 10), 0, "A\x01" "B\tC");
    w.endItems();
    QVERIFY(load(w.data(), document));
    QCOMPARE(document.at(0)->name(), QStringLiteral("Seite 1"));
    auto *text = dynamic_cast<VeItemText *>(items(document).value(0));
    QVERIFY(text);
    // Checks only that the control character between A and B is gone; how the tab comes out in the
    // HTML is left open.
    QVERIFY(text->toHtml().contains(QStringLiteral("AB")));
    QCOMPARE(text->font().family(), QStringLiteral("Sans"));
    // Such a drawing saves in the native format and loads again.
    QBuffer saved;
    QVERIFY(document.save(&saved));
    QByteArray native = saved.data();
    QBuffer again(&native);
    VeDocument reread(nullptr);
    QVERIFY(reread.load(&again));
}

void TestKds::loaderMessages()
{
    VeDocument document(nullptr);
    // The magic is right but everything behind it is zero, so the version is below the lowest
    // accepted one and the failure comes from the KDS reader.
    QVERIFY(!load(QByteArray("SVGF") + QByteArray(200, '\0'), document));
    // The German frame of the loader around the reader's text.
    QVERIFY(document.m_ErrorText.contains(QStringLiteral("Beim Laden der Datei")));
    QVERIFY(document.m_ErrorText.contains(QStringLiteral("Invalid KDS - File")));
    QCOMPARE(document.count(), 1);

    // Upper-case suffix, a page that holds nothing: fine.
    const QString upper = m_Dir->filePath(QStringLiteral("ALT.KDS"));
    QFile file(upper);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The page record and its end are still written, only without items in between. A drawing
    // without content is valid.
    file.write(onePage([](Writer &) {}));
    file.close();
    VeDocument loaded(nullptr);
    QVERIFY(loaded.load(upper, false, nullptr));
    QCOMPARE(loaded.m_FileName, upper);
    QCOMPARE(loaded.at(0)->name(), QStringLiteral("Blatt"));
}

// A buffer has no file name, so the format has to be recognised by its content and not by the
// suffix.
void TestKds::bufferVariant()
{
    QByteArray data = onePage([](Writer &w) { w.rectangle(SOLID, NO_FILL, QRectF(0, 0, 10, 10), 0, 0); });
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    VeDocument document(nullptr);
    QVERIFY(document.load(&buffer));
    QCOMPARE(items(document).size(), 1);

    // The cut at 140 bytes makes the load fail, in contrast to the later cuts in
    // truncatedFilesKeepWhatWasRead(), which fall among the items.
    QByteArray broken = data.left(140);
    QBuffer brokenBuffer(&broken);
    brokenBuffer.open(QIODevice::ReadOnly);
    VeDocument failed(nullptr);
    QVERIFY(!failed.load(&brokenBuffer));
    QVERIFY(failed.m_ErrorText.contains(QStringLiteral("Invalid KDS - File")));
}

// Supplies main() with the application object that pixmaps and fonts need. The moc file is
// included after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestKds)
#include "tst_kds.moc"
