/*
 * Exports small drawings as SVG, raster images and PDF and checks the files' names, sizes, titles
 * and pixels, as well as the error messages. Most tests build a Drawing, set the static paint
 * state of VeItem, run an exporter into a temporary folder and read the result back, either with
 * Qt or through rsvg-convert, pdfinfo, pdftoppm and pdftotext. The pixel tests compare the outside
 * reader's picture with the page rendered directly. Since the paint state is static, it carries
 * over from one test to the next and has to be set before an export that depends on it.
 */
#include "ExportFixtures.h"
#include "ModelFixtures.h"

#include "core/VeBrush.h"
#include "core/VeColors.h"
#include "core/VePen.h"
#include "items/VeItemRoundRect.h"
#include "items/VeItemText.h"
#include "export/AbstractDocumentExporter.h"
#include "export/BitmapExporter.h"
#include "export/DocumentExportHelper.h"
#include "export/PagePrinter.h"
#include "export/PdfExporter.h"
#include "export/SvgExporter.h"
#include "items/VeItem.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using ModelFixtures::Drawing;
using namespace ExportFixtures;

namespace {

// Records what the helper sees: the result of execute and whether it was destroyed.
class FakeExporter : public AbstractDocumentExporter
{
public:
    // Keeps the address of the caller's flag and writes to it in the destructor, so the flag must
    // outlive the exporter. For an exporter on the stack the flag is declared first, as in
    // errorState.
    FakeExporter(bool result, bool *destroyed) : m_Result(result), m_Destroyed(destroyed) {}
    ~FakeExporter() override { *m_Destroyed = true; }
    // Sets the message even when the result is true. That lets helperResult show that the helper
    // goes by the return value and not by the presence of a message.
    bool execute(QString, VeDocument *) override
    {
        setErrorMessage(QStringLiteral("kaputt"));
        return m_Result;
    }

private:
    bool m_Result;
    bool *m_Destroyed;
};

// Prepares the static paint state for the vector formats. The scale is relative to 101.6 dpi,
// where one scene unit is one pixel and 4 units are 1 mm: 96 dpi gives 96 / 101.6 = 0.945. The
// values stay set after the test, so a test that paints differently, such as pngSizeAndDots, sets
// its own.
void setVectorPaint(double dpi)
{
    VeItem::sm_Outline = false;
    VeItem::sm_PaintMode = VeItem::PaintPrint;
    VeItem::sm_ScaleFactor = dpi / 101.6;
}

// Returns the text of the first title directly below the svg element, with XML entities resolved.
// Empty means that no such title was found and no error was met; a file that cannot be opened or
// parsed gives a text in angle brackets, so that a failed comparison shows the cause.
QString svgTitle(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<unreadable>");
    QXmlStreamReader reader(&file);
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("title"))
            return reader.readElementText();
        // The svg element is entered instead of skipped, so the next round reads its children.
        // Other elements are skipped whole, which keeps a title inside a group from being taken
        // for the document's.
        if (reader.name() != QLatin1String("svg"))
            reader.skipCurrentElement();
    }
    return reader.hasError() ? QStringLiteral("<invalid: %1>").arg(reader.errorString()) : QString();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills a
// table, and the slot of the same name then runs once per row. QVERIFY and QCOMPARE return from
// the slot when they fail, so the lines after them are not reached.
class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void errorState();
    void helperResult();
    void pageFileNames_data();
    void pageFileNames();
    void printerSource_data();
    void printerSource();
    void svgFiles();
    void svgRenderedByReader();
    void svgFillsItsPaper();
    void svgShowsHatchesAndTextures();
    void pngSizeAndDots_data();
    void pngSizeAndDots();
    void rasterTooLarge();
    void pdfPagesAndPixels();
    void pdfResolution();
    void unwritableTarget();
    void failedWriteKeepsOldFile();
    void failingPage();
    void pdfTextWithoutLigatures_data();
    void pdfTextWithoutLigatures();
};

// An empty message neither sets an error nor clears one, and of several messages the last is kept.
// unwritableTarget builds on this when the raster export fails for two pages.
void TestExport::errorState()
{
    bool destroyed = false;
    FakeExporter exporter(true, &destroyed);
    exporter.setErrorMessage(QString());
    QVERIFY(!exporter.hasError());
    QVERIFY(exporter.getErrorMessage().isEmpty());
    exporter.setErrorMessage(QStringLiteral("eins"));
    exporter.setErrorMessage(QStringLiteral("zwei"));
    exporter.setErrorMessage(QString());
    QVERIFY(exporter.hasError());
    QCOMPARE(exporter.getErrorMessage(), QStringLiteral("zwei"));
}

// The helper turns the exporter's bool into a text: empty for success, the exporter's message for
// failure. It also deletes the exporter in both cases, so the exporter has to come from new and
// must not be used after the call.
void TestExport::helperResult()
{
    Drawing d;
    QString name = QStringLiteral("/tmp/plan");
    bool destroyed = false;
    QCOMPARE(DocumentExportHelper::executeExport(name, d.document.get(), new FakeExporter(true, &destroyed)),
             QString());
    QVERIFY(destroyed);
    // The first call left the flag true; without the reset the second check would pass even if
    // nothing were deleted.
    destroyed = false;
    QCOMPARE(DocumentExportHelper::executeExport(name, d.document.get(), new FakeExporter(false, &destroyed)),
             QStringLiteral("kaputt"));
    QVERIFY(destroyed);
}

// Characters such as / and ? become an underscore, so different pages can end up with the same
// file name. In the last row A/B and A_B both give A_B, and a?b gives a_b, which counts as the
// same name regardless of case; the repeats are numbered (2) and (3).
void TestExport::pageFileNames_data()
{
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("one page keeps no page name") << QStringList{"Seite 1"} << "." << QStringList{"/tmp/plan.svg"};
    QTest::newRow("svg") << QStringList{"A/B", "C"} << "."
                         << QStringList{"/tmp/plan.A_B.svg", "/tmp/plan.C.svg"};
    QTest::newRow("raster has no dot") << QStringList{"A/B", "C"} << ""
                                       << QStringList{"/tmp/planA_B.svg", "/tmp/planC.svg"};
    QTest::newRow("colliding names") << QStringList{"A/B", "A_B", "a?b"} << "."
                                     << QStringList{"/tmp/plan.A_B.svg", "/tmp/plan.A_B (2).svg",
                                                    "/tmp/plan.a_b (3).svg"};
}

// A new drawing already has one page, which takes the first name; the others are added in order.
// The list of a row must therefore not be empty.
void TestExport::pageFileNames()
{
    QFETCH(QStringList, pages);
    QFETCH(QString, separator);
    QFETCH(QStringList, expected);
    Drawing d;
    d.page->setName(pages.first());
    for (int i = 1; i < pages.size(); ++i)
        addPage(d.document.get(), pages.at(i));
    QCOMPARE(DocumentExportHelper::pageFileNames(QStringLiteral("/tmp/plan"), d.document.get(), separator,
                                                 QStringLiteral(".svg")),
             expected);
}

// Without a printable area, or with contents clear of the margins, the source is the page itself.
// The item at 200 to 300 is far inside margins of 14 units; the item filling the page reaches into
// them, and the source grows by 14 on each side.
void TestExport::printerSource_data()
{
    QTest::addColumn<QRectF>("item");
    QTest::addColumn<bool>("withPrintable");
    QTest::addColumn<QRect>("printable");
    QTest::addColumn<QRectF>("expected");
    // A4 landscape, 297 x 210 mm, at 4 scene units per mm.
    const QRectF page(0, 0, 1188, 840);
    QTest::newRow("no printable area") << QRectF(0, 0, 100, 100) << false << QRect() << page;
    QTest::newRow("contents far from the edges") << QRectF(200, 200, 100, 100) << true << QRect(10, 10, 1169, 821)
                                                 << page;
    // Margins: 10 device pixels of 1188 / 1169 scene units plus 1 mm, cut: 14.
    QTest::newRow("contents at the edges grow the source")
        << QRectF(0, 0, 1188, 840) << true << QRect(10, 10, 1169, 821) << QRectF(-14, -14, 1188 + 28, 840 + 28);
    QTest::newRow("one pixel wide area") << QRectF(200, 200, 100, 100) << true << QRect(0, 0, 1, 840)
                                         << QRectF(0, 0, 1188, 840 + 400 + 4 - 0) ;
}

void TestExport::printerSource()
{
    QFETCH(QRectF, item);
    QFETCH(bool, withPrintable);
    QFETCH(QRect, printable);
    QFETCH(QRectF, expected);
    Drawing d;
    d.place(new ModelFixtures::TestItem(VeItem::TypeRect, 0, QRectF(QPointF(0, 0), item.size())), item.topLeft());
    // As large as the page in scene units, so one device pixel is one unit before any margin is
    // considered.
    QImage image(1188, 840, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const QRectF source =
        PagePrinter::sourceRect(d.page, &painter, image.size(), withPrintable ? &printable : nullptr);
    // The right margin comes to 1187 * 1188 = 1,410,156 units, above the bound of 1,188,000. The
    // contents begin at 200, clear of the left margin, so that edge stays at 0.
    if (QTest::currentDataTag() == QLatin1String("one pixel wide area")) {
        // The right margin covers the whole width (1187 device pixels of 1188 units each).
        QVERIFY(source.right() > 1188 * 1000);
        QCOMPARE(source.left(), 0.0);
        return;
    }
    QCOMPARE(source, expected);
    // After printing, the static paint state must hold scale 1.0 and print mode, whatever earlier
    // code had left there.
    PagePrinter::print(d.page, &painter, withPrintable ? &printable : nullptr);
    QCOMPARE(VeItem::sm_ScaleFactor, 1.0);
    QCOMPARE(int(VeItem::sm_PaintMode), int(VeItem::PaintPrint));
}

// A single page is written as plan.svg with the title plan; with a second page, file names and
// titles carry the page name. The title keeps the name as typed while the file name replaces < and
// >. Because svgTitle parses the XML, an unescaped & or < would show up as an invalid file.
void TestExport::svgFiles()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("plan"));
    Drawing d;
    fillPage(d.page);
    setVectorPaint(96);
    SvgExporter one;
    QVERIFY(one.execute(name, d.document.get()));
    QCOMPARE(svgTitle(name + ".svg"), QStringLiteral("plan"));
    QFile file(name + ".svg");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The physical size is derived from whole pixels: 1061 / 90 * 25.4 = 299.438 mm and 750 / 90 *
    // 25.4 = 211.667 mm.
    const QByteArray svg = file.readAll();
    // A4 landscape: 1188 × 840 units give 1061 × 750 pixels at 90 dpi, within 1 % of the paper.
    QVERIFY2(svg.contains("<svg width=\"299.438mm\" height=\"211.667mm\""), svg.left(300).constData());

    d.page->setName(QStringLiteral("R&I <1>"));
    addPage(d.document.get(), QStringLiteral("C"));
    SvgExporter two;
    QVERIFY(two.execute(name, d.document.get()));
    QCOMPARE(svgTitle(name + ".R&I _1_.svg"), QStringLiteral("plan R&I <1>"));
    QCOMPARE(svgTitle(name + ".C.svg"), QStringLiteral("plan C"));
}

// Has a separate renderer draw the file and compares the result with the page. Reading at 90 dpi,
// the resolution behind the size in the file, gives the same pixel grid as the generator's, so
// both pictures can be compared without scaling. The ampersand in the name must be escaped in the
// title, or the XML parser refuses the file.
void TestExport::svgRenderedByReader()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("R&I"));
    Drawing d;
    d.page->setName(QStringLiteral("R&I"));
    fillPage(d.page);
    setVectorPaint(96);
    SvgExporter exporter;
    QVERIFY(exporter.execute(name, d.document.get()));
    const QString png = dir.filePath(QStringLiteral("svg.png"));
    bool ok = false;
    run(QStringLiteral("rsvg-convert"),
        {"--dpi-x", "90", "--dpi-y", "90", "-b", "white", "-o", png, name + ".svg"}, &ok);
    // Checked before the picture is loaded: without output from the tool the image would be null,
    // and the difference would say nothing about the SVG.
    QVERIFY(ok);
    // The reader rounds the physical size up to whole pixels.
    const QImage reader = QImage(png).copy(0, 0, 1061, 750);
    const double diff = difference(reader, render(d.page, QSize(1061, 750)));
    QVERIFY2(diff < 0.01, qPrintable(QString::number(diff)));
}

void TestExport::svgFillsItsPaper()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("plan"));
    Drawing d;
    fillPage(d.page);
    setVectorPaint(96);
    SvgExporter exporter;
    QVERIFY(exporter.execute(name, d.document.get()));
    // At the reader's own resolution, not the generator's.
    const QString png = dir.filePath(QStringLiteral("svg.png"));
    bool ok = false;
    run(QStringLiteral("rsvg-convert"), {"-b", "white", "-o", png, name + ".svg"}, &ok);
    QVERIFY(ok);
    const QImage reader(png);
    // 297 mm at 96 dpi.
    QVERIFY2(std::abs(reader.width() / 1122.5 - 1) < 0.01, qPrintable(QString::number(reader.width())));
    const double diff = difference(reader, render(d.page, reader.size()));
    QVERIFY2(diff < 0.01, qPrintable(QString::number(diff)));
}

// Counts pixels instead of comparing pictures. The hatched shape needs rows that are almost fully
// dark as well as rows that are almost empty, so both a lost fill and a solid one fail; the
// textured shape needs colour in more than half of the samples.
void TestExport::svgShowsHatchesAndTextures()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("muster"));
    Drawing d;
    // Black horizontal hatch lines on no background, and a brick texture, without outlines.
    VeBrush hatch;
    hatch.setStyle(VeBrush::PatternBrush);
    hatch.setPatternStyle(VeBrush::PatternStyle(1));
    hatch.setColor(QColor(Qt::black));
    hatch.setBkColor(Ve::COLOR_TRANSPARENT);
    VeBrush texture;
    texture.setStyle(VeBrush::TextureBrush);
    texture.setTextureStyle(VeBrush::Bricking);
    // The hatch spans 100 to 500 and the texture 600 to 1000 horizontally, both 100 to 400
    // vertically. The strip between them is what the last check expects to be white.
    for (const auto &fill : {std::make_pair(hatch, QPointF(100, 100)), std::make_pair(texture, QPointF(600, 100))}) {
        auto *rect = new VeItemRoundRect(QSizeF(400, 300), 0);
        // With NoLine, the dark or coloured pixels counted below can only come from the fill.
        rect->setPen(VePen(VePen::NoLine, 1.0, QColor(Qt::black), Ve::COLOR_TRANSPARENT, VePen::RoundCap,
                           VePen::RoundJoin, VePen::AntialiasingAlways));
        rect->setBrush(fill.first);
        d.page->insertItem(rect, nullptr, 0, 0, fill.second, true, false);
    }
    setVectorPaint(96);
    SvgExporter exporter;
    QVERIFY(exporter.execute(name, d.document.get()));
    const QString png = dir.filePath(QStringLiteral("muster.png"));
    bool ok = false;
    run(QStringLiteral("rsvg-convert"), {"--dpi-x", "90", "--dpi-y", "90", "-b", "white", "-o", png, name + ".svg"},
        &ok);
    QVERIFY(ok);
    // RGB32 pixels are read as fully opaque, so they can be compared directly with qRgb values.
    const QImage reader = QImage(png).convertToFormat(QImage::Format_RGB32);
    // The scene's units at the generator's pixels; a margin off each edge of the shapes.
    const double f = 1061.0 / 1188;
    const auto dark = [&reader](int x, int y) { return qGray(reader.pixel(x, y)) < 128; };
    int lineRows = 0;
    int gapRows = 0;
    // With f = 0.893 the scan covers rows 98 to 347 and 340 columns from 98 on. More than 306 dark
    // pixels make a row a line, fewer than 34 make it a gap; rows in between, such as softened
    // line edges, count as neither.
    for (int y = qRound(110 * f); y < qRound(390 * f); ++y) {
        int count = 0;
        const int x0 = qRound(110 * f), x1 = qRound(490 * f);
        for (int x = x0; x < x1; ++x)
            count += dark(x, y);
        if (count > (x1 - x0) * 9 / 10)
            ++lineRows;
        else if (count < (x1 - x0) / 10)
            ++gapRows;
    }
    QVERIFY2(lineRows > 10 && gapRows > 10, qPrintable(QStringLiteral("%1 lines, %2 gaps").arg(lineRows).arg(gapRows)));
    int coloured = 0;
    int all = 0;
    // Samples every third pixel both ways, 84 rows of 113. all is advanced together with x, so it
    // counts white samples too and serves as the total.
    for (int y = qRound(110 * f); y < qRound(390 * f); y += 3) {
        for (int x = qRound(610 * f); x < qRound(990 * f); x += 3, ++all)
            coloured += reader.pixel(x, y) != qRgb(255, 255, 255);
    }
    QVERIFY2(coloured > all / 2, qPrintable(QStringLiteral("%1 of %2").arg(coloured).arg(all)));
    // Nothing beside the shapes.
    QCOMPARE(reader.pixel(qRound(550 * f), qRound(250 * f)), qRgb(255, 255, 255));
}

// The pixel size is rounded but the dots per metre are cut off: 1188 * 102 / 101.6 = 1192.7 gives
// 1193, while 102 / 0.0254 = 4015.7 gives 4015.
void TestExport::pngSizeAndDots_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dots");
    QTest::newRow("101.6 dpi") << 101.6 << QSize(1188, 840) << 4000;
    QTest::newRow("102 dpi") << 102.0 << QSize(1193, 843) << 4015;
}

// Raster files join the base name and the page name without a dot, hence planA_B.png and
// planC.png. Scale factor and resolution have to match, so both are derived from the same dpi.
void TestExport::pngSizeAndDots()
{
    QFETCH(double, dpi);
    QFETCH(QSize, size);
    QFETCH(int, dots);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("plan"));
    Drawing d;
    d.page->setName(QStringLiteral("A/B"));
    fillPage(d.page);
    addPage(d.document.get(), QStringLiteral("C"));
    QString format = QStringLiteral("png");
    VeItem::sm_PaintMode = VeItem::PaintScreen;
    VeItem::sm_ScaleFactor = dpi / 101.6;
    BitmapExporter exporter(format, dpi, QColor(Qt::transparent));
    QVERIFY(exporter.execute(name, d.document.get()));
    for (const QString &page : {QStringLiteral("A_B"), QStringLiteral("C")}) {
        const QImage image(name + page + ".png");
        QCOMPARE(image.size(), size);
        QCOMPARE(image.dotsPerMeterX(), dots);
        QCOMPARE(image.dotsPerMeterY(), dots);
    }
    // Transparent background: the empty corner stays transparent, the fill does not.
    const QImage first(name + "A_B.png");
    QCOMPARE(qAlpha(first.pixel(5, 5)), 0);
    // The scene point (300, 200) lies in the red fill; at 102 dpi it is pixel (301, 201).
    QCOMPARE(QColor(first.pixel(qRound(300 * dpi / 101.6), qRound(200 * dpi / 101.6))), QColor(Qt::red));
}

// A sheet of 2 x 2 m at 1200 dpi needs 2000 / 25.4 * 1200 = 94488 pixels a side, about 35.7 GB at
// 4 bytes per pixel. The exporter has to report that as an error and must not leave a file behind.
void TestExport::rasterTooLarge()
{
    QTemporaryDir dir;
    Drawing d;
    d.page->setPaperSize(QPagedPaintDevice::Custom, QSizeF(2000, 2000));
    QString format = QStringLiteral("png");
    BitmapExporter exporter(format, 1200, QColor(Qt::white));
    QVERIFY(!exporter.execute(dir.filePath(QStringLiteral("plan")), d.document.get()));
    QVERIFY2(exporter.getErrorMessage().contains(QStringLiteral("zu groß")), qPrintable(exporter.getErrorMessage()));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("plan.png"))));
}

// Puts three pages of different size and orientation into one file and checks that each keeps its
// own. PDF points are 1/72 inch: the custom page of 300 x 200 mm becomes 850 x 567.
void TestExport::pdfPagesAndPixels()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("plan"));
    Drawing d;
    fillPage(d.page);
    VePage *portrait = addPage(d.document.get(), QStringLiteral("Hoch"));
    // A named paper brings its own size, so the size argument stays empty; for Custom it is given
    // in millimetres.
    portrait->setPaperSize(QPagedPaintDevice::A3, QSizeF());
    portrait->setPaperOrientation(QPrinter::Portrait);
    VePage *custom = addPage(d.document.get(), QStringLiteral("Frei"));
    custom->setPaperSize(QPagedPaintDevice::Custom, QSizeF(300, 200));
    setVectorPaint(101.6);
    PdfExporter exporter(96);
    QVERIFY2(exporter.execute(name, d.document.get()), qPrintable(exporter.getErrorMessage()));
    bool ok = false;
    const QString info =
        QString::fromLatin1(run(QStringLiteral("pdfinfo"), {"-f", "1", "-l", "3", name + ".pdf"}, &ok));
    QVERIFY(ok);
    QVERIFY2(info.contains(QRegularExpression("Page +1 size: +842 x 595 pts \\(A4\\)")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Page +2 size: +842 x 1191 pts \\(A3\\)")), qPrintable(info));
    // The line break right after pts makes sure that no paper name follows, unlike for the A4 and
    // A3 pages.
    QVERIFY2(info.contains(QRegularExpression("Page +3 size: +850 x 567 pts\\n")), qPrintable(info));

    // Scales the page to one pixel per scene unit to match the direct rendering. With -singlefile
    // the page number is left out of the file name, which makes it page.png.
    run(QStringLiteral("pdftoppm"), {"-f", "1", "-l", "1", "-scale-to-x", "1188", "-scale-to-y", "840", "-png",
                                     "-singlefile", name + ".pdf", dir.filePath("page")},
        &ok);
    QVERIFY(ok);
    const QImage reader(dir.filePath(QStringLiteral("page.png")));
    QCOMPARE(reader.size(), QSize(1188, 840));
    const double diff = difference(reader, render(d.page, QSize(1188, 840)));
    QVERIFY2(diff < 0.01, qPrintable(QString::number(diff)));
}

// Pins the threshold: 1199.9 still gives 96 and only 1200 gives 1200, so a value in between is not
// passed on as it is.
void TestExport::pdfResolution()
{
    QCOMPARE(PdfExporter::writerResolution(96), 96);
    QCOMPARE(PdfExporter::writerResolution(1199.9), 96);
    QCOMPARE(PdfExporter::writerResolution(1200), 1200);
}

// With two pages the messages show where each exporter ended. SVG stops at the first failure and
// names Seite 1; raster goes on, so its last message names Zwei. The PDF is a single file and has
// no page name in it.
void TestExport::unwritableTarget()
{
    const QString name = QStringLiteral("/nonexistent-velin/R&I/plan");
    Drawing d;
    addPage(d.document.get(), QStringLiteral("Zwei"));
    setVectorPaint(101.6);
    PdfExporter pdf(96);
    QVERIFY(!pdf.execute(name, d.document.get()));
    // Each names the file, escaped for the message box, and why in German.
    const QString reason = QStringLiteral("Das Verzeichnis <b>/nonexistent-velin/R&amp;I</b> gibt es nicht.");
    QCOMPARE(pdf.getErrorMessage(), QStringLiteral("<p>Die Datei<br/><b>/nonexistent-velin/R&amp;I/plan.pdf</b><br/>"
                                                   "konnte nicht geschrieben werden.</p><p>%1</p>")
                                        .arg(reason));
    SvgExporter svg;
    QVERIFY(!svg.execute(name, d.document.get()));
    QVERIFY2(svg.getErrorMessage().contains(QStringLiteral("<b>/nonexistent-velin/R&amp;I/plan.Seite 1.svg</b>")),
             qPrintable(svg.getErrorMessage()));
    QVERIFY(svg.getErrorMessage().contains(reason));
    QString format = QStringLiteral("png");
    BitmapExporter bitmap(format, 101.6, QColor(Qt::white));
    QVERIFY(!bitmap.execute(name, d.document.get()));
    QVERIFY2(bitmap.getErrorMessage().contains(QStringLiteral("<b>/nonexistent-velin/R&amp;I/planZwei.png</b>")),
             qPrintable(bitmap.getErrorMessage()));
    QVERIFY(bitmap.getErrorMessage().contains(reason));
}

void TestExport::failedWriteKeepsOldFile()
{
    // A directory where the exporter's temporary file would go cannot take it: the old
    // file stays as it was and the failure is reported.
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("plan"));
    QFile old(name + ".svg");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    // Without write permission no file can be created in the folder, while reading the old one
    // stays possible.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    Drawing d;
    fillPage(d.page);
    setVectorPaint(96);
    SvgExporter svg;
    // Kept in a variable and not checked at once: a failing check would return before the
    // permissions are restored, and QTemporaryDir could not remove the folder's contents.
    const bool written = svg.execute(name, d.document.get());
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (written)
        QSKIP("the folder stays writable for this user (root)");
    QVERIFY(!svg.getErrorMessage().isEmpty());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("alt"));
}

// Raster must still report failure although page B succeeds, which means the message from page A
// has to survive to the end of the export.
void TestExport::failingPage()
{
    // A folder in the way of the first page's file: SVG stops there, raster goes on.
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("plan"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("plan.A.svg")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("planA.png")));
    Drawing d;
    d.page->setName(QStringLiteral("A"));
    addPage(d.document.get(), QStringLiteral("B"));
    setVectorPaint(96);
    SvgExporter svg;
    QVERIFY(!svg.execute(name, d.document.get()));
    QVERIFY(!svg.getErrorMessage().isEmpty());
    QVERIFY(!QFile::exists(name + ".B.svg"));
    QString format = QStringLiteral("png");
    BitmapExporter bitmap(format, 50, QColor(Qt::white));
    QVERIFY(!bitmap.execute(name, d.document.get()));
    QVERIFY(!bitmap.getErrorMessage().isEmpty());
    QVERIFY(!QImage(name + "B.png").isNull());
}

// An empty family leaves the font as VeFont creates it, so only the last row names one.
void TestExport::pdfTextWithoutLigatures_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::newRow("standard font") << QString() << false;
    QTest::newRow("standard font, bold") << QString() << true;
    QTest::newRow("Liberation Serif") << QStringLiteral("Liberation Serif") << false;
}

void TestExport::pdfTextWithoutLigatures()
{
    // Searching the PDF finds the words that fonts set with ligatures (fi, fl, ff, ffl).
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("text"));
    Drawing d;
    VeFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    font.setBold(bold ? 1 : 0);
    font.setPointSize(14);
    // Durchfluss contains fl, Musterfirma fi, and Stoffe and Schiffslaufrad ff. If the PDF mapped
    // a ligature to anything but its letters, the extracted words would differ.
    const QString words = QStringLiteral("Durchfluss Musterfirma Stoffe Schiffslaufrad");
    d.place(VeItemText::fromPlainText(words, font), QPointF(40, 40));
    setVectorPaint(101.6);
    PdfExporter exporter(96);
    QVERIFY2(exporter.execute(name, d.document.get()), qPrintable(exporter.getErrorMessage()));
    bool ok = false;
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {name + ".pdf", "-"}, &ok));
    QVERIFY(ok);
    // simplified() drops the line and page breaks that pdftotext adds, and reduces other white
    // space to single blanks.
    QCOMPARE(text.simplified(), words);
}

// Supplies main() with the application object that fonts need. Because the Q_OBJECT class is
// declared in a .cpp, its moc output has to be included below it.
QTEST_MAIN(TestExport)
#include "tst_export.moc"
