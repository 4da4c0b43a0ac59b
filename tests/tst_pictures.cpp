/*
 * Checks the picture item from every side that touches its data: choosing a file, reading and
 * writing the base64 data element, painting through cached copies, undo and conversion to a path.
 * The helpers at the top build known pixels, answer the file dialog and feed XML fragments
 * straight into the item, so most tests need no file on disk. Tests that go through commands or
 * the view use an EditDrawing, the others a plain Drawing or a bare item. VeItem keeps its view,
 * outline mode and path factory in static members, which outlive a test and are therefore reset by
 * cleanup().
 */
#include "LocalFileTrap.h"
#include "MessageBoxResponder.h"
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "core/VeColors.h"
#include "core/VePictureReader.h"
#include "items/VeItemPixmap.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QtTest>

using ModelFixtures::Drawing;
using ModelFixtures::encoded;
using ModelFixtures::EditDrawing;
using ModelFixtures::FragmentReader;

namespace {

// A picture whose every pixel differs, so that any shift or rescaling shows.
QImage patternImage(int width, int height)
{
    // Alpha stays at 255, so painting on white gives back exactly these values. Pixel (3, 2), for
    // instance, has red 3, green 2 and blue 3 * 7 + 2 * 3 = 27.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x % 256, y % 256, (x * 7 + y * 3) % 256, 255));
    return image;
}

// Answers the picture file dialog while it lives and records the questions.
struct FileAnswer
{
    // The hook captures this, so the object has to stay where it is until its destructor has taken
    // the hook out again.
    explicit FileAnswer(const QString &answer)
    {
        VeItemPixmap::setOpenFileDialog([this, answer](QWidget *, const QString &caption, const QString &dir,
                                                       const QString &filter) {
            // Recorded before the answer is returned, so a cancelled dialog counts as a question
            // too.
            questions << QStringList{caption, dir, filter};
            return answer;
        });
    }
    // Left installed, the hook would write into the questions of a destroyed object at the next
    // dialog.
    ~FileAnswer() { VeItemPixmap::setOpenFileDialog(nullptr); }

    // One entry for each dialog, holding caption, start folder and filter in this order; the tests
    // read them by index.
    QList<QStringList> questions;
};

QString savedData(const VeItemPixmap &item)
{
    // Only the item's own properties are written, without a document around them, so two results
    // can be compared as text.
    return ModelFixtures::written([&](VeXmlStreamWriter &w) { item.saveProps(w); });
}

// Reads the written children into a new picture item through its element hook.
VeItemPixmap *loaded(const QString &children)
{
    FragmentReader fragment(children);
    // The caller owns the item. It has no scene that would delete it, hence the unique_ptr at the
    // callers.
    auto *item = new VeItemPixmap(0);
    // Every child through the chain, as the item's load walks them.
    for (bool more = fragment.entered(); more; more = fragment.reader().readNextToken()) {
        // False means the hook did not take the element. It must then be skipped whole, or the
        // loop would go on inside it instead of at its next sibling.
        if (!item->loadProps(fragment.reader()))
            fragment.reader().skipCurrentElement();
    }
    return item;
}

VePen solidPen(double width, QColor color = QColor(Qt::black))
{
    return VePen(VePen::SolidLine, width, color, Ve::COLOR_TRANSPARENT, VePen::RoundCap, VePen::RoundJoin,
                 VePen::AntialiasingAlways);
}

void paintItem(VeItemPixmap *item, QPainter &painter)
{
    // No scene and no view take part, so the transformation already set on the painter is the only
    // scale and offset the item sees.
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
}

// A GIF of one pixel on a logical screen of the given size.
QByteArray onePixelGif(quint16 screenWidth, quint16 screenHeight)
{
    QByteArray gif("GIF89a");
    // Both sizes go in as 16 bits with the low byte first: 2305 is 0x0901 and becomes 01 09.
    gif.append(char(screenWidth & 0xff)).append(char(screenWidth >> 8));
    gif.append(char(screenHeight & 0xff)).append(char(screenHeight >> 8));
    // The length is given because the data contains zero bytes, at the first of which a plain C
    // string would end.
    gif.append(QByteArray("\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                          ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                          25));
    return gif;
}

QString dataElement(const QByteArray &bytes)
{
    // Base64 has no characters that XML would need escaped, so the text can go into the element as
    // it is.
    return QStringLiteral("<data>%1</data>").arg(QString::fromLatin1(bytes.toBase64()));
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void insertedPictureTakesItsSize();
    void pictureCentredUnscaledInLargerFrame();
    void badFileShowsMessage();
    void cancelledDialogRemovesItem();
    void pngRoundTripByteExact();
    void undecodableDataIsReadingError();
    void drawingDataFormats_data();
    void drawingDataFormats();
    void gifScreenCheckedBeforeDecoding();
    void svgDataNeverReadsLocalFiles();
    void picturesBeyondBudgetAreReadingError();
    void oversizedPictureRefusedBeforeDecoding();
    void cacheKeptOnScrollRebuiltOncePerZoom();
    void largePictureDrawnDirectly();
    void dimmedPictureUsesGreyCopy();
    void createCommandRebuildsPicture();
    void hitShapeInsideEdgeWithoutStyle();
    void convertKeepsFrameAboveBarePicture();
};

void TestPictures::initTestCase()
{
    TestEnvironment::init();
}

void TestPictures::cleanup()
{
    // Qt Test calls this after failed tests as well. A QCOMPARE that returns early therefore
    // cannot leave outline mode or a path factory behind for the next test.
    VeItem::sm_View = nullptr;
    VeItem::sm_ViewEdit = nullptr;
    VeItem::sm_Outline = false;
    VeItem::sm_NewPathItem = nullptr;
}

void TestPictures::insertedPictureTakesItsSize()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bild.png"));
    QVERIFY(patternImage(200, 100).save(file));
    EditDrawing d;
    // A visible pen and brush are made current on purpose: the checks below show that a new
    // picture takes over neither.
    d.view->curPen() = solidPen(2.0, QColor(Qt::blue));
    d.view->curBrush() = VeBrush(QColor(Qt::red));
    FileAnswer answer(file);
    auto *item = new VeItemPixmap(0);
    item->newInit(QPointF(40, 30));
    QCOMPARE(answer.questions.size(), 1);
    QCOMPARE(answer.questions.at(0).at(0), QStringLiteral("Bild öffnen"));
    QCOMPARE(answer.questions.at(0).at(2),
             QStringLiteral("Bild Dateien  (*.png *.jpg *.jpeg *.bmp *.gif *.xpm *.xbm *.pbm *.pgm)"));
    // One unit per pixel: the 200 x 100 file gives a frame of 200 by 100.
    QCOMPARE(item->width(), 200.0);
    QCOMPARE(item->height(), 100.0);
    QVERIFY(!item->hasPen());
    QVERIFY(!item->hasBrush());
    QVERIFY(item->newDone());
    QCOMPARE(d.document->undoText(), QStringLiteral("Bitmap erzeugen"));

    // The next dialog starts in the folder of the last picture.
    auto *second = new VeItemPixmap(0);
    // This is a different item, so the folder has to be remembered outside the single item.
    second->newInit(QPointF(300, 30));
    QCOMPARE(answer.questions.at(1).at(1), dir.path());
    QVERIFY(second->newDone());
}

void TestPictures::pictureCentredUnscaledInLargerFrame()
{
    Drawing d;
    const QImage picture = patternImage(200, 100);
    auto *item = d.place(new VeItemPixmap(picture), QPointF(0, 0));
    QCOMPARE(item->minWidth(), 200.0);
    // Frames smaller than the picture are not accepted as valid, and the frame is drawn at least its size.
    item->setSize(QSizeF(150, 100));
    // 150 is below the minimum width of 200. The size is stored but counts as invalid, while
    // transformRect() still spans the full 200.
    QVERIFY(!item->isValid());
    QCOMPARE(item->transformRect(), QRectF(0, 0, 200, 100));
    item->setSize(QSizeF(300, 100));
    QVERIFY(item->isValid());

    QImage target(300, 100, QImage::Format_ARGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    paintItem(item, painter);
    painter.end();
    // The spare width is split evenly, (300 - 200) / 2 = 50, so the picture covers columns 50 to
    // 249. Exact equality also rules out any smoothing; columns 49 and 250 next to it must stay
    // white.
    QCOMPARE(target.copy(50, 0, 200, 100), picture);
    QCOMPARE(target.pixel(49, 50), qRgb(255, 255, 255));
    QCOMPARE(target.pixel(250, 50), qRgb(255, 255, 255));
}

void TestPictures::badFileShowsMessage()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kaputt.png"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // A PNG signature followed by plain text: name and first bytes promise a picture, and only
    // decoding shows that there is none.
    out.write("\x89PNG\r\n\x1a\nnot a picture");
    // Closed here so that the bytes are on disk before the item opens the file by its name.
    out.close();
    EditDrawing d;
    FileAnswer answer(file);
    // Has to exist before newInit(), because a real modal box would wait for a click.
    MessageBoxResponder boxes;
    auto *item = new VeItemPixmap(0);
    // Noted while the item is certainly alive. The check after newDone() looks the id up in
    // sm_Items instead of using the pointer.
    const int id = item->id();
    item->newInit(QPointF(10, 10));
    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes().at(0).title, QStringLiteral("Fehler"));
    QCOMPARE(boxes.boxes().at(0).text, QStringLiteral("Ungültiges Bild Format!\n'%1'").arg(file));
    QCOMPARE(boxes.boxes().at(0).icon, QMessageBox::Critical);
    QVERIFY(item->pixmap().isNull());
    // False means that nothing was created: the item has left sm_Items and no undo step exists.
    QVERIFY(!item->newDone());
    QVERIFY(!VeItem::sm_Items.contains(id));
    QCOMPARE(d.steps(), 0);
}

void TestPictures::cancelledDialogRemovesItem()
{
    EditDrawing d;
    // A null string is what QFileDialog returns on cancel. The braces matter, since with round
    // brackets this line would declare a function.
    FileAnswer answer{QString()};
    MessageBoxResponder boxes;
    auto *item = new VeItemPixmap(0);
    const int id = item->id();
    item->newInit(QPointF(10, 10));
    QVERIFY(boxes.boxes().isEmpty());
    QVERIFY(!item->newDone());
    QVERIFY(!VeItem::sm_Items.contains(id));
    QCOMPARE(d.steps(), 0);
}

void TestPictures::pngRoundTripByteExact()
{
    const QImage picture = patternImage(37, 23);
    VeItemPixmap item(picture);
    const QString written = savedData(item);
    QVERIFY(written.contains(QStringLiteral("<data>")));
    std::unique_ptr<VeItemPixmap> back(loaded(written));
    // The pixmap may hold its pixels in another format, and QImage compares equal only in the same
    // one.
    QCOMPARE(back->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), picture);
    // Saving what was loaded gives the same text again, so repeated loading and saving does not
    // alter a drawing.
    QCOMPARE(savedData(*back), written);

    // A null picture writes no element.
    VeItemPixmap empty(0);
    QVERIFY(!savedData(empty).contains(QStringLiteral("<data")));
}

void TestPictures::undecodableDataIsReadingError()
{
    FragmentReader fragment(QStringLiteral("<data>bm90IGEgcGljdHVyZQ==</data>"));
    VeItemPixmap item(0);
    // True although decoding fails: the element belongs to the item and is used up. The failure is
    // reported through the reader's error instead.
    QVERIFY(item.loadProps(fragment.reader()));
    QVERIFY(item.pixmap().isNull());
    // Dropped without a word, the picture would be gone at the next save.
    QVERIFY(fragment.reader().hasError());
    QCOMPARE(fragment.reader().errorString(),
             QStringLiteral("Ungültiges Bild: Das Bildformat wird nicht unterstützt."));
}

void TestPictures::drawingDataFormats_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("decoded");
    // Encoded afresh for each row below, so the formats differ only in their container, not in the
    // picture.
    const QImage picture = patternImage(16, 16);
    QTest::newRow("png") << encoded(picture, "PNG") << true;
    QTest::newRow("bmp") << encoded(picture, "BMP") << true;
    QTest::newRow("jpeg") << encoded(picture, "JPEG") << true;
    QTest::newRow("svg") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"8\">"
                                       "<rect width=\"16\" height=\"8\" fill=\"blue\"/></svg>")
                         << true;
    // Formats that drawings never hold are not decoded at all.
    QTest::newRow("gif") << onePixelGif(1, 1) << false;
    QTest::newRow("icns") << encoded(picture, "ICNS") << false;
    QTest::newRow("webp") << encoded(picture, "WEBP") << false;
    QTest::newRow("ico") << encoded(picture, "ICO") << false;
}

void TestPictures::drawingDataFormats()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, decoded);
    // An empty array means that Qt could not write this format here. Without the check, the rows
    // expecting a refusal would pass with no data at all.
    QVERIFY(!bytes.isEmpty());
    FragmentReader fragment(dataElement(bytes));
    VeItemPixmap item(0);
    QVERIFY(item.loadProps(fragment.reader()));
    QCOMPARE(!item.pixmap().isNull(), decoded);
    // A refused format must also raise the reader's error, not merely leave the picture empty.
    QCOMPARE(fragment.reader().hasError(), !decoded);
}

void TestPictures::gifScreenCheckedBeforeDecoding()
{
    // The frame is one pixel; decoding would allocate the whole logical screen.
    VePictureReader huge(onePixelGif(2305, 63230), VePictureReader::fileFormats(),
                         VeXmlStreamReader::MAX_PICTURE_PIXELS);
    // 2305 * 63230 is about 146 million pixels. The refusal already shows in size(), before read()
    // is asked for anything.
    QVERIFY(!huge.size().isValid());
    QVERIFY(huge.read().isNull());
    QCOMPARE(huge.errorString(), QStringLiteral("Das Bild ist mit 2305 × 63230 Pixeln zu groß."));

    VePictureReader small(onePixelGif(3, 2), VePictureReader::fileFormats(), VeXmlStreamReader::MAX_PICTURE_PIXELS);
    // The size is that of the logical screen, 3 x 2, and not of the single-pixel frame, because
    // the screen is what decoding allocates.
    QCOMPARE(small.size(), QSize(3, 2));
    QVERIFY(!small.read().isNull());
}

// An SVG picture in a drawing is drawn without what it names outside itself: nothing local is
// opened while the drawing loads, and the next save cannot carry a local picture away.
void TestPictures::svgDataNeverReadsLocalFiles()
{
    LocalFileTrap trap;
    QVERIFY(trap.isValid());
    QImage green(4, 4, QImage::Format_ARGB32);
    green.fill(Qt::green);
    const QString embedded = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(encoded(green, "PNG").toBase64());
    // The left half is covered only by references to local files, as plain path, file URL and href
    // without prefix, while the right half holds the embedded green picture. All three values go
    // into one arg() call, so a percent sign in a path is not taken for a further placeholder.
    const QByteArray svg = QStringLiteral(
        "<?xml version=\"1.0\"?>\n"
        "<?xml-stylesheet type=\"text/css\" href=\"%1\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "width=\"40\" height=\"20\">"
        "<image x=\"0\" y=\"0\" width=\"20\" height=\"20\" xlink:href=\"%2\"/>"
        "<image x=\"0\" y=\"0\" width=\"20\" height=\"20\" xlink:href=\"file://%2\"/>"
        "<image x=\"0\" y=\"0\" width=\"20\" height=\"20\" href=\"%2\"/>"
        "<image x=\"0\" y=\"0\" width=\"20\" height=\"20\" xlink:href=\"%1\"/>"
        "<image x=\"20\" y=\"0\" width=\"20\" height=\"20\" xlink:href=\"%3\"/>"
        "</svg>")
                                .arg(trap.fifoPath(), trap.picturePath(), embedded)
                                .toUtf8();
    FragmentReader fragment(dataElement(svg));
    VeItemPixmap item(0);
    QVERIFY(item.loadProps(fragment.reader()));
    QVERIFY(!fragment.reader().hasError());
    QVERIFY(!trap.anyOpened());
    QCOMPARE(item.pixmap().size(), QSize(40, 20));

    // What the next save writes: the embedded picture, nothing of the local one.
    const QString saved = savedData(item);
    // The 6 is the length of the opening tag, so start points at the first base64 character.
    const int start = saved.indexOf(QLatin1String("<data>")) + 6;
    const QImage written = QImage::fromData(
        QByteArray::fromBase64(saved.mid(start, saved.indexOf(QLatin1String("</data>")) - start).toLatin1()), "PNG");
    QCOMPARE(written.size(), QSize(40, 20));
    QCOMPARE(written.pixel(30, 10), qRgb(0, 255, 0));
    // Full transparency shows that nothing was painted in the left half, neither a local picture
    // nor a substitute for it.
    QCOMPARE(qAlpha(written.pixel(10, 10)), 0);
    // Asked a second time because saving must not go back to the files either.
    QVERIFY(!trap.anyOpened());
}

void TestPictures::picturesBeyondBudgetAreReadingError()
{
    QByteArray xml;
    {
        // The block ends the source drawing first, so the loads below share nothing with it but
        // the written bytes.
        Drawing d;
        for (int i = 0; i < 3; ++i)
            d.place(new VeItemPixmap(patternImage(20, 20)), QPointF(30 * i, 0));
        QBuffer out(&xml);
        QVERIFY(d.document->save(&out));
    }
    // Three pictures of 20 x 20 make 1200 pixels. A budget of 1200 is just enough; with 1199 the
    // first two reach 800 and the third goes over.
    for (const qint64 budget : {qint64(1200), qint64(1199)}) {
        QBuffer buffer;
        buffer.setData(xml);
        QVERIFY(buffer.open(QIODevice::ReadOnly | QIODevice::Text));
        VeXmlStreamReader reader(&buffer, QString());
        // Set before load(), and on a new reader each time, so that both runs start with the full
        // budget.
        reader.setPictureBudget(budget);
        VeDocument document(nullptr);
        const bool loaded = document.load(reader, 0);
        QCOMPARE(loaded, budget == 1200);
        if (loaded)
            QCOMPARE(document.at(document.count() - 1)->scene()->items().size(), 3);
        else
            QCOMPARE(reader.errorString(), QStringLiteral("Ungültiges Bild: Die Bilder sind zusammen größer als 1199 Pixel."));
    }
}

void TestPictures::oversizedPictureRefusedBeforeDecoding()
{
    // 8193 x 8193 one-bit pixels: a few kilobytes of PNG, just above 64 megapixels.
    QByteArray png;
    {
        // 8193 squared is 67125249, only 16385 more than 8192 squared. One bit per pixel keeps the
        // test's own image at about 8 MB.
        QImage huge(8193, 8193, QImage::Format_Mono);
        huge.fill(0);
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(huge.save(&buffer, "PNG"));
    }
    QBuffer device(&png);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QVERIFY(VeItemPixmap::readPicture(&device).isNull());

    // The same bytes now come in through the data element, where the limit has to hold as well.
    std::unique_ptr<VeItemPixmap> item(
        loaded(QStringLiteral("<data>%1</data>").arg(QString::fromLatin1(png.toBase64()))));
    QVERIFY(item->pixmap().isNull());
}

void TestPictures::cacheKeptOnScrollRebuiltOncePerZoom()
{
    EditDrawing d;
    auto *item = d.place(new VeItemPixmap(patternImage(60, 40)), QPointF(0, 0));
    QImage target(400, 300, QImage::Format_ARGB32);
    QPainter painter(&target);
    paintItem(item, painter);
    QVERIFY(!item->cachedPixmap().isNull());
    // The key changes whenever the pixmap is replaced, so equal keys prove that the copy was
    // reused.
    const qint64 first = item->cachedPixmap().cacheKey();

    painter.translate(17, 9); // scrolling
    paintItem(item, painter);
    QCOMPARE(item->cachedPixmap().cacheKey(), first);

    painter.scale(2, 2); // zooming to 200 %
    paintItem(item, painter);
    const qint64 zoomed = item->cachedPixmap().cacheKey();
    QVERIFY(zoomed != first);
    // The copy is made in device pixels: 60 x 40 at scale 2 gives 120 x 80.
    QCOMPARE(item->cachedPixmap().size(), QSize(120, 80));
    painter.translate(-5, 3);
    paintItem(item, painter);
    QCOMPARE(item->cachedPixmap().cacheKey(), zoomed);
    QVERIFY(item->cachedGrayPixmap().isNull());

    // A page that is no longer shown drops its copies.
    item->donePage();
    QVERIFY(item->cachedPixmap().isNull());
}

void TestPictures::largePictureDrawnDirectly()
{
    EditDrawing d;
    auto *item = d.place(new VeItemPixmap(patternImage(100, 50)), QPointF(0, 0));
    QImage target(200, 100, QImage::Format_ARGB32);
    QPainter painter(&target);
    paintItem(item, painter);
    QVERIFY(!item->cachedPixmap().isNull());
    // Tenfold, the copy would need 1000 x 500 pixels for a target of 200 x 100. The item then
    // paints without one and also lets go of the copy from scale 1.
    painter.scale(10, 10);
    paintItem(item, painter);
    QVERIFY(item->cachedPixmap().isNull());
}

void TestPictures::dimmedPictureUsesGreyCopy()
{
    EditDrawing d;
    auto *item = d.place(new VeItemPixmap(patternImage(30, 30)), QPointF(0, 0));
    QImage target(100, 100, QImage::Format_ARGB32);
    QPainter painter(&target);
    VeItem::sm_Outline = true;
    paintItem(item, painter);
    QVERIFY(!item->cachedGrayPixmap().isNull());
    // Items share one painter, so dimming that is not undone would carry over to whatever is
    // painted next.
    QCOMPARE(painter.opacity(), 1.0);
    VeItem::sm_Outline = false;
    paintItem(item, painter);
    // The grey copy lasts only as long as the mode; the first normal paint releases it.
    QVERIFY(item->cachedGrayPixmap().isNull());
}

void TestPictures::createCommandRebuildsPicture()
{
    EditDrawing d;
    const QImage picture = patternImage(20, 10);
    auto *item = d.place(new VeItemPixmap(picture), QPointF(30, 40));
    item->setSize(QSizeF(40, 30));
    item->setRadius(5);
    item->setPen(solidPen(1.0));
    const int id = item->id();
    item->deleteCommand();
    QVERIFY(!VeItem::sm_Items.contains(id));
    QCOMPARE(d.document->undoText(), QStringLiteral("Bitmap löschen"));
    QVERIFY(d.document->undoCommand());
    // Undo builds a new object under the old id. The old pointer is dead by now, so the item has
    // to be looked up again.
    auto *rebuilt = dynamic_cast<VeItemPixmap *>(VeItem::sm_Items.value(id));
    QVERIFY(rebuilt);
    QCOMPARE(rebuilt->type(), 65542);
    QCOMPARE(rebuilt->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), picture);
    QCOMPARE(rebuilt->width(), 40.0);
    QCOMPARE(rebuilt->height(), 30.0);
    QCOMPARE(rebuilt->radius(), 5.0);
    QVERIFY(rebuilt->hasPen());
    QCOMPARE(rebuilt->pos(), QPointF(30, 40));
}

void TestPictures::hitShapeInsideEdgeWithoutStyle()
{
    VeItemPixmap item(patternImage(40, 20));
    // Without pen and brush the hit area lies 2 units inside on each side: 40 - 4 = 36 and 20 - 4
    // = 16. With a pen it is the whole frame.
    QCOMPARE(item.itemShapePath(true).boundingRect(), QRectF(2, 2, 36, 16));
    item.setPen(solidPen(1.0));
    QCOMPARE(item.itemShapePath(true).boundingRect(), QRectF(0, 0, 40, 20));
}

void TestPictures::convertKeepsFrameAboveBarePicture()
{
    EditDrawing d;
    VeItem::sm_NewPathItem = [](const QPainterPath &path, bool) -> VeItem * {
        return new ModelFixtures::TestItem(VeItem::TypePolygon, 0, path.boundingRect());
    };
    const QImage picture = patternImage(20, 10);
    auto *item = d.place(new VeItemPixmap(picture), QPointF(30, 40));
    item->setTransform(QTransform().rotate(30));
    item->setLayerZValue(5);
    const int id = item->id();

    // Without pen and brush there is no frame to convert.
    QVERIFY(!item->convertToPath());
    item->setPen(solidPen(1.0));
    QVERIFY(item->convertToPath());
    QVERIFY(!VeItem::sm_Items.contains(id));
    VeItem *frame = nullptr;
    VeItemPixmap *bare = nullptr;
    for (QGraphicsItem *i : d.page->scene()->items()) {
        if (auto *p = dynamic_cast<VeItemPixmap *>(i))
            bare = p;
        else if (auto *v = dynamic_cast<VeItem *>(i); v && v->type() == VeItem::TypePolygon)
            frame = v;
    }
    QVERIFY(frame && bare);
    QVERIFY(!bare->hasPen() && !bare->hasBrush());
    QCOMPARE(bare->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), picture);
    QCOMPARE(bare->transform(), QTransform().rotate(30));
    QCOMPARE(frame->transform(), QTransform().rotate(30));
    // The picture goes just below the frame, by 0.001, so that it does not cover the outline that
    // was split off. The difference is compared with a tolerance because 0.001 has no exact binary
    // value.
    QVERIFY(bare->zValue() < frame->zValue());
    QVERIFY(qAbs(frame->zValue() - bare->zValue() - 0.001) < 1e-6);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
