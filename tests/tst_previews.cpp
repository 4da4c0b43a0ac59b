/*
 * Checks the way from a drawing file to its small picture: a page is rendered, stored as a PNG in
 * the preview folder under a hash of file and page, and then shown in the file dialog's pane or as
 * a menu icon. The second half covers the lists behind such menus, which are filled from a
 * config.xml or from the plain folder contents. The preview folder is shared by all tests, so
 * those that count its files empty it first. Each test gets a new temporary folder for its
 * drawings and starts in German. The check of an unused cache has to run before any other test
 * touches the cache.
 */
#include "ExportFixtures.h"
#include "KdsFileWriter.h"
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "app/VeFolders.h"
#include "app/VeIcons.h"
#include "app/VeSettingsVariables.h"
#include "core/VeUnits.h"
#include "exchange/kds/KdsStreamReader.h"
#include "files/VeDocumentPreviewCache.h"
#include "files/VeDocumentPreviewJob.h"
#include "files/VeDocumentPreviewList.h"
#include "files/VeFileDialog.h"
#include "files/VeFilePreview.h"
#include "files/VeIconMenuStyle.h"
#include "items/VeItem.h"
#include "items/VeItemRoundRect.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeHeaderFooterProps.h"
#include "model/VePage.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A filled rectangle over most of the page, so that the preview shows its colour.
void addRectangle(VePage *page, const QColor &color)
{
    // The rectangle spans 20 to 80 percent of the page in both directions. It thus covers the
    // middle, which centre() samples, and leaves a rim of bare paper.
    auto *item = new VeItemRoundRect(0);
    item->setSize(QSizeF(page->m_Props.paperWidth * 0.6, page->m_Props.paperHeight * 0.6));
    item->setBrush(VeBrush(color));
    page->insertItem(item, nullptr, 0, 0, QPointF(page->m_Props.paperWidth * 0.2, page->m_Props.paperHeight * 0.2),
                     true, false);
}

// A drawing whose pages are filled with the colours in turn.
bool saveDrawing(const QString &path, const QList<QColor> &colors)
{
    // A new document already has one page, so the first loop adds pages only from the second
    // colour on: two colours need one add().
    VeDocument document(nullptr);
    for (int i = 1; i < colors.size(); ++i)
        document.add(0);
    for (int i = 0; i < colors.size(); ++i)
        addRectangle(document.at(i), colors.at(i));
    return document.save(path, false, nullptr);
}

// The colour in the middle of the preview.
QColor centre(const QPixmap &pixmap)
{
    // For a preview of 256 pixels this is the pixel (128, 128). A null pixmap gives an invalid
    // colour, so a comparison fails instead of crashing.
    return pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2);
}

QStringList cacheFiles()
{
    // Bare names without the folder, sorted by name, so that lists can be compared directly. Files
    // of other kinds are not included.
    return QDir(Ve::previewDir()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

void clearCache()
{
    // The loop runs over a finished list of names, so removing files does not disturb it.
    for (const QString &name : cacheFiles())
        QFile::remove(Ve::previewDir() + QLatin1Char('/') + name);
}

QString cacheFile(const QString &path, int page)
{
    // File size and time are part of the key, and QFileInfo is created anew on each call. The
    // result therefore changes as soon as the drawing is saved differently; a test that needs the
    // earlier name has to keep it.
    return VeDocumentPreviewCache::fileName(VeDocumentPreviewCache::createHash(QFileInfo(path), page));
}

bool writeText(const QString &path, const QByteArray &text)
{
    // Also false when fewer bytes were written than given. The file is closed on return, so
    // callers can read it at once.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Old previews for the clean-up: count files, the last ones read the given days ago.
void fillCache(int count, const QList<int> &agesInDays)
{
    // Taken once, so that all ages count from the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    for (int i = 0; i < count; ++i) {
        // The letters o and l do not occur in hexadecimal numbers, so these names cannot collide
        // with those of real previews.
        const QString name = Ve::previewDir() + QStringLiteral("/old%1.png").arg(i);
        image.save(name, "PNG");
        // The ages go to the files in order of creation. With {10, 10, 10}, old0 to old2 get ten
        // days and all further files count as read today.
        const int age = i < agesInDays.size() ? agesInDays.at(i) : 0;
        QFile file(name);
        // setFileTime() works only on an open file. It comes after image.save(), since writing
        // would set the times again.
        file.open(QIODevice::ReadWrite);
        file.setFileTime(now.addDays(-age), QFileDevice::FileAccessTime);
    }
}

} // namespace

// Qt Test runs the slots in the order in which they are declared here, which the first test relies
// on. A slot whose name ends in _data supplies the rows for the test of the same name.
class TestPreviews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // First: the cache is not used yet in this process.
    void unusedCacheIsLeftAlone();

    void keyAndFileName();
    void firstRequestRendersAndStores();
    void secondRequestReadsTheStoredPreview();
    void changedDrawingGetsANewPreview();
    void pagesZeroAndOneSeparate();
    void pageBeyondTheLast();
    void noPreviewWithoutDrawing();
    void olderFormatDrawing();
    void previewStoredFromTheDocumentInMemory();
    void previewAsTheSceneRendersIt();
    void protectedDrawingShowsTheLock();
    void cleanUpByCountAndAge_data();
    void cleanUpByCountAndAge();

    void filePreviewOfPictures_data();
    void filePreviewOfPictures();
    void filePreviewShowsTheDrawing();
    void fileDialogPreviewOfADrawing();

    void configuredFolder();
    void configuredFileMissing();
    void configValues_data();
    void configValues();
    void configRootName_data();
    void configRootName();
    void folderWithoutConfig();
    void missingFolder();
    void prependMovesAnEntry();
    void clearNotExistKeepsTheIndex();
    void clearKeepsTheDefaultIndex();
    void displayNameByLanguage();
    void iconMenuStyle();

private:
    // Valid only within one test, because init() puts another folder in place.
    QString path(const QString &name) const { return m_Dir->filePath(name); }

    // Replacing the pointer deletes the previous test's folder together with its files.
    std::unique_ptr<QTemporaryDir> m_Dir;
};

void TestPreviews::initTestCase()
{
    TestEnvironment::init();
    QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvo Brek"));
    // Needed by olderFormatDrawing(), whose .kds file is read by this reader.
    KdsStreamReader::registerReader();
}

void TestPreviews::init()
{
    m_Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Dir->isValid());
    // configValues() and displayNameByLanguage() leave another language behind, and the expected
    // names elsewhere are the German ones.
    Ve::language = QStringLiteral("de");
}

// ---- the cache ----

void TestPreviews::unusedCacheIsLeftAlone()
{
    clearCache();
    // One file over the limit and three of them old enough: in a cache already in use, cleanUp()
    // would go down to 98.
    fillCache(101, {10, 10, 10});
    VeDocumentPreviewCache::cleanUp();
    QCOMPARE(cacheFiles().size(), 101);
    // Nothing but this call removes the 101 files, which would spoil the counts of later tests.
    clearCache();
}

void TestPreviews::keyAndFileName()
{
    const QString file = path(QStringLiteral("Plan.vln"));
    QVERIFY(writeText(file, "12345"));
    const QFileInfo info(file);
    const QString text = VeDocumentPreviewCache::keyText(info, 1);
    // The parts follow each other without separators, starting with the path, the size of 5 bytes
    // and the time of the last change in whole seconds.
    QCOMPARE(text, info.absoluteFilePath() + QStringLiteral("5") + QString::number(info.lastModified().toSecsSinceEpoch())
                       + QStringLiteral("2561"));
    // The seed is fixed at 0. With a seed chosen per process, stored previews would not be found
    // again after a restart.
    QCOMPARE(VeDocumentPreviewCache::createHash(info, 1), quint32(qHash(text, 0)));
    // The page number goes into the hash, so each page has a file of its own.
    QVERIFY(VeDocumentPreviewCache::createHash(info, 0) != VeDocumentPreviewCache::createHash(info, 1));
    VeDocumentPreviewCache::createDir();
    // Lower-case hexadecimal without leading zeros: 0x00ab12cd becomes ab12cd, not 00ab12cd.
    QCOMPARE(VeDocumentPreviewCache::fileName(0x00ab12cdu), Ve::previewDir() + QStringLiteral("/ab12cd.png"));
    QCOMPARE(VeDocumentPreviewCache::fileName(0xFFFF0000u), Ve::previewDir() + QStringLiteral("/ffff0000.png"));
}

void TestPreviews::firstRequestRendersAndStores()
{
    clearCache();
    const QString file = path(QStringLiteral("rot.vln"));
    QVERIFY(saveDrawing(file, {Qt::red}));
    const QPixmap preview = VeDocumentPreviewCache::pixmap(file, 1, false);
    QCOMPARE(preview.size(), QSize(Ve::FILE_PREVIEW_SIZE, Ve::FILE_PREVIEW_SIZE));
    QCOMPARE(centre(preview), QColor(Qt::red));
    // A landscape sheet: transparent above it, white paper beside the rectangle.
    const QImage image = preview.toImage();
    // The sheet is wider than high and the preview square, so strips above and below stay
    // transparent. At 256 pixels the rectangle begins near x = 51, which leaves x = 20 on bare
    // paper.
    QCOMPARE(image.pixelColor(128, 2).alpha(), 0);
    QCOMPARE(image.pixelColor(20, 128), QColor(Qt::white));
    // Exactly one file: the request stores the page asked for and no others.
    QCOMPARE(cacheFiles().size(), 1);
    QVERIFY(QFileInfo::exists(cacheFile(file, 1)));
}

void TestPreviews::secondRequestReadsTheStoredPreview()
{
    clearCache();
    const QString file = path(QStringLiteral("rot.vln"));
    QVERIFY(saveDrawing(file, {Qt::red}));
    QVERIFY(!VeDocumentPreviewCache::pixmap(file, 1, false).isNull());
    // The stored file answers: a drawing loaded again would show red.
    QImage marked(Ve::FILE_PREVIEW_SIZE, Ve::FILE_PREVIEW_SIZE, QImage::Format_ARGB32);
    marked.fill(Qt::green);
    QVERIFY(marked.save(cacheFile(file, 1), "PNG"));
    QCOMPARE(centre(VeDocumentPreviewCache::pixmap(file, 1, true)), QColor(Qt::green));
    // A stored file that is no picture counts as missing and is written anew.
    QVERIFY(writeText(cacheFile(file, 1), "kaputt"));
    QCOMPARE(centre(VeDocumentPreviewCache::pixmap(file, 1, false)), QColor(Qt::red));
    // Read back from disk, because the pixmap returned above would be right even if the unusable
    // file had stayed.
    QVERIFY(QImage(cacheFile(file, 1)).width() == Ve::FILE_PREVIEW_SIZE);
}

void TestPreviews::changedDrawingGetsANewPreview()
{
    clearCache();
    const QString file = path(QStringLiteral("plan.vln"));
    QVERIFY(saveDrawing(file, {Qt::red}));
    // Has to be taken before the second save, after which the same call gives another name.
    const QString first = cacheFile(file, 1);
    QVERIFY(!VeDocumentPreviewCache::pixmap(file, 1, false).isNull());
    // The added page changes the file size. Time counts only in whole seconds, so a save of equal
    // size within the same second would keep the old key.
    QVERIFY(saveDrawing(file, {Qt::blue, Qt::red}));
    QVERIFY(cacheFile(file, 1) != first);
    QCOMPARE(centre(VeDocumentPreviewCache::pixmap(file, 1, false)), QColor(Qt::blue));
    // The outdated preview is not deleted along with the change; it remains until a clean-up finds
    // it old enough.
    QCOMPARE(cacheFiles().size(), 2);
    QVERIFY(QFileInfo::exists(first));
}

void TestPreviews::pagesZeroAndOneSeparate()
{
    clearCache();
    const QString file = path(QStringLiteral("zwei.vln"));
    QVERIFY(saveDrawing(file, {Qt::red, Qt::blue}));
    const QPixmap zero = VeDocumentPreviewCache::pixmap(file, 0, false);
    const QPixmap one = VeDocumentPreviewCache::pixmap(file, 1, false);
    QCOMPARE(centre(zero), QColor(Qt::red));
    // Page 0 and page 1 show the same sheet but have different keys, so the same picture is stored
    // twice.
    QCOMPARE(zero.toImage(), one.toImage());
    QCOMPARE(cacheFiles().size(), 2);
    QVERIFY(QFileInfo::exists(cacheFile(file, 0)));
    QVERIFY(QFileInfo::exists(cacheFile(file, 1)));
    // Asked only after the count, since this request stores a third file.
    QCOMPARE(centre(VeDocumentPreviewCache::pixmap(file, 2, false)), QColor(Qt::blue));
}

void TestPreviews::pageBeyondTheLast()
{
    clearCache();
    const QString file = path(QStringLiteral("zwei.vln"));
    QVERIFY(saveDrawing(file, {Qt::red, Qt::blue}));
    // Beyond the end the last page is shown, but it is stored under the number asked for, here 7
    // in a drawing of two pages.
    QCOMPARE(centre(VeDocumentPreviewCache::pixmap(file, 7, false)), QColor(Qt::blue));
    QVERIFY(QFileInfo::exists(cacheFile(file, 7)));
    QCOMPARE(cacheFiles().size(), 1);
}

void TestPreviews::noPreviewWithoutDrawing()
{
    clearCache();
    QVERIFY(VeDocumentPreviewCache::pixmap(QString(), 1, false).isNull());
    QVERIFY(VeDocumentPreviewCache::pixmap(path(QStringLiteral("fehlt.vln")), 1, false).isNull());
    const QString broken = path(QStringLiteral("kaputt.vln"));
    QVERIFY(writeText(broken, "<ve-lin"));
    QVERIFY(VeDocumentPreviewCache::pixmap(broken, 1, true).isNull());
    const QString brokenOld = path(QStringLiteral("kaputt.kds"));
    QVERIFY(writeText(brokenOld, "SVGF"));
    QVERIFY(VeDocumentPreviewCache::pixmap(brokenOld, 1, false).isNull());
    // None of the four failures may leave a file behind, or it would answer later requests with a
    // preview that never existed.
    QVERIFY(cacheFiles().isEmpty());
}

void TestPreviews::olderFormatDrawing()
{
    clearCache();
    KdsFileWriter w;
    w.fileInfo(1);
    w.page("Alt", 0, 1);
    // The rectangle lies over the middle of the page. Its brush colour 0xff0000 comes out blue,
    // because the highest byte of this format holds blue and not red as in QRgb.
    w.rectangle(KdsFileWriter::pen(0, 0, 0), KdsFileWriter::brush(1, 0xff0000), QRectF(40, 30, 220, 150), 0, 0);
    w.endItems();
    const QString file = path(QStringLiteral("alt.kds"));
    QVERIFY(writeText(file, w.data()));
    QCOMPARE(centre(VeDocumentPreviewCache::pixmap(file, 1, false)), QColor(Qt::blue));
}

void TestPreviews::previewStoredFromTheDocumentInMemory()
{
    clearCache();
    // Without a file name there is no key to store under, so no job may be left pending.
    VeDocument unnamed(nullptr);
    VeDocumentPreviewJob::start(&unnamed);
    QVERIFY(!VeDocumentPreviewJob::isPending());
    QVERIFY(cacheFiles().isEmpty());

    const QString file = path(QStringLiteral("offen.vln"));
    QVERIFY(saveDrawing(file, {Qt::red}));
    VeDocument document(nullptr);
    QVERIFY(document.load(file, false, nullptr));
    // Changed in memory only: the stored preview shows what the window holds.
    addRectangle(document.at(0), Qt::blue);
    VeDocumentPreviewJob::start(&document);
    // Has to come before the look into the folder, because the job may still be pending when
    // start() returns.
    QVERIFY(VeDocumentPreviewJob::finish(file));
    // Under the keys of the file dialog (page 1) and of the document menus (page 0).
    QStringList stored{QFileInfo(cacheFile(file, 1)).fileName(), QFileInfo(cacheFile(file, 0)).fileName()};
    // Which of the two hashes sorts first is not known beforehand, and cacheFiles() returns its
    // names sorted.
    stored.sort();
    QCOMPARE(cacheFiles(), stored);
    QCOMPARE(centre(VeDocumentPreviewCache::pixmap(file, 1, false)), QColor(Qt::blue));
    QCOMPARE(centre(VeDocumentPreviewCache::pixmap(file, 0, false)), QColor(Qt::blue));
    // The file dialog's pane finds it.
    VeFilePreview pane;
    pane.resize(264, 520);
    pane.updatePreview(file);
    QCOMPARE(centre(pane.image()), QColor(Qt::blue));
}

// A preview shows the page as the scene's own render draws it: sheet, zone
// frame, header and footer and every kind of item, on a tall and on a wide page.
void TestPreviews::previewAsTheSceneRendersIt()
{
    // Both orientations are needed because the sheet is centred along a different axis in each.
    for (const bool landscape : {false, true}) {
        VeDocument document(nullptr);
        VePage *page = document.at(0);
        page->setPaperSize(QPagedPaintDevice::A4, QSizeF());
        // Width and height of the A4 sheet are swapped, which gives the wide page the same area.
        if (landscape)
            page->setPaperSize(QPagedPaintDevice::Custom, QSizeF(page->m_Props.paperHeight, page->m_Props.paperWidth));
        page->m_Props.frame.type = 1;
        document.m_Header.entireLeft = VeHeaderFooterProps::PageNumber;
        ExportFixtures::fillPage(page);
        const int size = Ve::FILE_PREVIEW_SIZE;
        // With premultiplied colours every fully transparent pixel is zero, so invisible colour
        // values cannot count as differences.
        const QImage preview = page->pixmapOfPage(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);

        // The picture the page's preview had when the scene rendered it.
        QPixmap expected(size, size);
        expected.fill(Qt::transparent);
        {
            const double w = page->m_Props.paperWidth;
            const double h = page->m_Props.paperHeight;
            const double d = qAbs(h - w);
            const double s = size / qMax(w, h) * d;
            // The source is a square as long as the longer side, with the page centred in it. For
            // a page of 210 x 297, d is 87 and the square starts at x = -43.5. At 256 pixels s is
            // about 75, which leaves some 37 empty pixels on each side of the sheet.
            const QRectF source = h > w ? QRectF(-d / 2, 0, w + d, h) : QRectF(0, -d / 2, w, h + d);
            const QRectF sheet = h > w ? QRectF(s / 2 + 2, 4, size - s - 4, size - 4)
                                       : QRectF(4, s / 2 + 2, size - 4, size - s - 4);
            QPainter painter(&expected);
            // The sheet is drawn before smoothing is switched on, so that its straight edges stay
            // sharp.
            painter.setBrush(Qt::white);
            painter.setPen(Qt::darkGray);
            painter.drawRect(sheet);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            // The items read these static values while they paint, so they have to be set before
            // render().
            VeItem::sm_Outline = false;
            VeItem::sm_ScaleFactor = size / w;
            VeItem::sm_PaintMode = VeItem::PaintScreen;
            page->scene()->render(&painter, QRectF(0, 0, size, size), source, Qt::KeepAspectRatio);
        }
        // The block above has ended the painter by now, so the pixmap is complete when it is
        // converted.
        const QImage reference = expected.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Guards against two empty pictures, which would agree perfectly.
        QVERIFY(preview.pixel(size / 2, size / 2) != 0);
        // Edges may round a few steps apart; half a pixel of shift differs by some 200.
        int largest = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb a = preview.pixel(x, y);
                const QRgb b = reference.pixel(x, y);
                // Each channel is compared by itself, alpha included, and the largest step over
                // the whole picture decides. The failure message prints it.
                for (const int step : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b), qAlpha(a) - qAlpha(b)})
                    largest = qMax(largest, qAbs(step));
            }
        }
        QVERIFY2(largest <= 4, qPrintable(QString::number(largest)));
    }
}

void TestPreviews::protectedDrawingShowsTheLock()
{
    clearCache();
    const QString file = path(QStringLiteral("geheim.vln"));
    {
        VeDocument document(nullptr);
        addRectangle(document.at(0), Qt::red);
        document.m_EncryptProperties.setPassword(QStringLiteral("geheim"));
        document.m_EncryptProperties.encrypted = true;
        // With display prohibited, the red rectangle must not show up in the preview, nor in the
        // file the cache writes.
        document.m_EncryptProperties.prohibit = VeEncryptProperties::ProhibitDisplay;
        QVERIFY(document.save(file, false, nullptr));
    }
    const QImage lock = Ve::loadIconPixmap(QStringLiteral("fileEncrypt256")).toImage();
    // If the icon were missing, a null preview would match it and the test would prove nothing.
    QVERIFY(!lock.isNull());
    const QPixmap preview = VeDocumentPreviewCache::pixmap(file, 1, false);
    QCOMPARE(preview.toImage().convertToFormat(QImage::Format_ARGB32), lock.convertToFormat(QImage::Format_ARGB32));
    // The stored file is compared as well, since it lies unencrypted beside the other previews and
    // must hold only the lock.
    QCOMPARE(QImage(cacheFile(file, 1)).convertToFormat(QImage::Format_ARGB32),
             lock.convertToFormat(QImage::Format_ARGB32));
}

void TestPreviews::cleanUpByCountAndAge_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("ages");
    QTest::addColumn<int>("left");
    // Up to 100 files nothing is removed, whatever their age. Above that, every file last read
    // more than three days ago goes, even if fewer than 100 remain.
    QTest::newRow("100, all old") << 100 << QList<int>{9, 9, 9, 9, 9} << 100;
    QTest::newRow("101, one 4 days old") << 101 << QList<int>{4} << 100;
    // The file of 3 days stays, those of 4, 5 and 40 days go: 101 - 3 = 98.
    QTest::newRow("101, 3 and 4 days old") << 101 << QList<int>{3, 4, 5, 40} << 98;
    QTest::newRow("101, all read lately") << 101 << QList<int>{3, 1, 0} << 101;
    // Round brackets give 120 entries of the value 10; braces would give just the two numbers. The
    // clean-up does not stop at 100 but leaves the 30 recent files.
    QTest::newRow("150, most old") << 150 << QVector<int>(120, 10).toList() << 30;
}

void TestPreviews::cleanUpByCountAndAge()
{
    QFETCH(int, count);
    QFETCH(QList<int>, ages);
    QFETCH(int, left);
    // Marks the cache as used. If this test runs alone, nothing else has done so, and cleanUp()
    // leaves an unused cache as it is.
    VeDocumentPreviewCache::createDir();
    clearCache();
    fillCache(count, ages);
    // Files of other kinds do not count and stay.
    QVERIFY(writeText(Ve::previewDir() + QStringLiteral("/notes.txt"), "x"));
    VeDocumentPreviewCache::cleanUp();
    QCOMPARE(cacheFiles().size(), left);
    QVERIFY(QFileInfo::exists(Ve::previewDir() + QStringLiteral("/notes.txt")));
    clearCache();
}

// ---- the file dialog ----

void TestPreviews::filePreviewOfPictures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("shown");
    // Small enough for any limit on size, so that only the format decides in the first two rows.
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QByteArray png = ModelFixtures::encoded(picture, "PNG");
    const QByteArray icns = ModelFixtures::encoded(picture, "ICNS");
    QTest::newRow("png") << png << true;
    QTest::newRow("icns") << icns << false;
    // One pixel on a logical screen of 2305 × 63230: decoding would take the whole screen.
    QTest::newRow("gif of a huge screen")
        << QByteArray("GIF89a\x01\x09\xfe\xf6\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                      ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                      35)
        << false;
}

// Whatever the name says, a file shows as a picture only in a format the program takes in and
// within the size of a drawing's picture.
void TestPreviews::filePreviewOfPictures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, shown);
    // The name is the same in every row, so the outcome depends on the bytes alone.
    const QString file = path(QStringLiteral("bild.png"));
    QVERIFY(writeText(file, bytes));
    VeFilePreview pane;
    // The pane is never shown, so it gets its size here; the picture is fitted to it.
    pane.resize(264, 520);
    pane.updatePreview(file);
    QCOMPARE(!pane.image().isNull(), shown);
}

void TestPreviews::filePreviewShowsTheDrawing()
{
    clearCache();
    // The extension is in capitals here and must still be recognised as that of a drawing.
    const QString file = path(QStringLiteral("Zeichnung.VLN"));
    QVERIFY(saveDrawing(file, {Qt::red, Qt::blue}));
    VeFilePreview pane;
    pane.resize(264, 520);
    pane.updatePreview(file);
    // Page 1, fitted into the pane.
    QCOMPARE(pane.image().size(), QSize(256, 256));
    QCOMPARE(centre(pane.image()), QColor(Qt::red));
    QVERIFY(QFileInfo::exists(cacheFile(file, 1)));
    VeFilePreview small;
    // Half the width gives a picture of half the size, so the fitting follows the pane and not the
    // size of the stored preview.
    small.resize(132, 300);
    small.updatePreview(file);
    QCOMPARE(small.image().size(), QSize(128, 128));
}

void TestPreviews::fileDialogPreviewOfADrawing()
{
    clearCache();
    const QString first = path(QStringLiteral("eins.vln"));
    const QString second = path(QStringLiteral("zwei.vln"));
    QVERIFY(saveDrawing(first, {Qt::red}));
    QVERIFY(saveDrawing(second, {Qt::blue}));
    // Set before the dialog is built, since the checks need its preview pane.
    Ve::filePreviewVisible = true;
    VeFileDialog dialog(nullptr, 0, true);
    QVERIFY(dialog.previewPane());
    dialog.show();
    // Two entries directly after each other, as when someone moves quickly through the list. Only
    // the one on which the selection rests should cost any loading.
    dialog.updatePreview(first);
    dialog.updatePreview(second);
    // Nothing is loaded while the entry moves.
    QVERIFY(cacheFiles().isEmpty());
    // Runs the event loop until the delayed update arrives, and fails if it does not come in time.
    QTRY_COMPARE(dialog.previewPane()->path(), second);
    QCOMPARE(centre(dialog.previewPane()->image()), QColor(Qt::blue));
    // A single stored preview shows that the entry passed over was never rendered.
    QCOMPARE(cacheFiles().size(), 1);
    dialog.hide();
}

// ---- the lists ----

void TestPreviews::configuredFolder()
{
    clearCache();
    QVERIFY(saveDrawing(path(QStringLiteral("a.vln")), {Qt::red}));
    QVERIFY(saveDrawing(path(QStringLiteral("b.vln")), {Qt::red, Qt::blue}));
    QVERIFY(saveDrawing(path(QStringLiteral("c.vln")), {Qt::green}));
    // Matches the name filter but is missing from config.xml, and so must not turn up in the list.
    QVERIFY(saveDrawing(path(QStringLiteral("nicht-gelistet.vln")), {Qt::green}));
    // The entries keep the order written here, c, b, a, and spaces around a file name are dropped.
    // The file element inside another element does not count, and an unknown element such as
    // comment is passed over.
    QVERIFY(writeText(path(QStringLiteral("config.xml")), R"(<?xml version="1.0"?>
<files>
  <file><filename>c.vln</filename><displayname><de>Cäsar</de><en>Caesar</en></displayname></file>
  <file><filename> b.vln </filename><default>1</default><previewpage>2</previewpage>
        <displayname><de>Berta</de><en>Bertha</en><fr>Berthe</fr></displayname></file>
  <other><file><filename>x.vln</filename></file></other>
  <file><filename>a.vln</filename><comment>egal</comment></file>
</files>)"));
    VeDocumentPreviewList list;
    list.setDir(m_Dir->path(), {QStringLiteral("*.vln")});
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.fileNameAt(0), path(QStringLiteral("c.vln")));
    QCOMPARE(list.fileNameAt(1), path(QStringLiteral("b.vln")));
    QCOMPARE(list.fileNameAt(2), path(QStringLiteral("a.vln")));
    QCOMPARE(list.defaultIndex(), 1);
    QCOMPARE(list.defaultFileName(), path(QStringLiteral("b.vln")));
    QCOMPARE(list.defaultDisplayName(), QStringLiteral("Berta"));
    QCOMPARE(list.displayNameAt(0), QStringLiteral("Cäsar"));
    // Without a display name the file name serves, cut before the extension.
    QCOMPARE(list.displayNameAt(2), QStringLiteral("a"));
    // An entry without a page element shows page 1.
    QCOMPARE(list.pageAt(0), 1);
    QCOMPARE(list.pageAt(1), 2);
    // The second entry's icon shows its page 2, 96 pixels wide.
    const QIcon icon = list.iconAt(1);
    QVERIFY(!icon.isNull());
    const QPixmap shown = icon.pixmap(QSize(Ve::MENU_PREVIEW_SIZE, Ve::MENU_PREVIEW_SIZE));
    QCOMPARE(shown.width(), Ve::MENU_PREVIEW_SIZE);
    // Blue is the second page. Red would mean that the page number did not reach the preview.
    QCOMPARE(centre(shown), QColor(Qt::blue));
}

void TestPreviews::configuredFileMissing()
{
    QVERIFY(saveDrawing(path(QStringLiteral("b.vln")), {Qt::red}));
    QVERIFY(saveDrawing(path(QStringLiteral("c.vln")), {Qt::red}));
    // The first entry names a file that does not exist. It is left out, and the default index
    // counts only the entries taken: b.vln stands second in the file but ends up at index 0.
    QVERIFY(writeText(path(QStringLiteral("config.xml")),
                      "<files><file><filename>a.vln</filename></file>"
                      "<file><filename>b.vln</filename><default>1</default></file>"
                      "<file><filename>c.vln</filename></file></files>"));
    VeDocumentPreviewList list;
    list.setDir(m_Dir->path(), {QStringLiteral("*.vln")});
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.fileNameAt(0), path(QStringLiteral("b.vln")));
    QCOMPARE(list.defaultIndex(), 0);
}

void TestPreviews::configValues_data()
{
    QTest::addColumn<QByteArray>("files");
    QTest::addColumn<int>("defaultIndex");
    QTest::addColumn<QStringList>("namesEn");
    QTest::addColumn<QList<int>>("pages");

    // Only a German name is given but English is asked for: the file name steps in, not the other
    // language.
    QTest::newRow("only de") << QByteArray("<file><filename>a.vln</filename><displayname><de>Anton</de></displayname>"
                                           "</file>")
                             << 0 << QStringList{"a"} << QList<int>{1};
    // Zero, a word and an empty value do not mark an entry, so the default index stays at 0.
    QTest::newRow("default 0, no number, empty")
        << QByteArray("<file><filename>a.vln</filename></file>"
                      "<file><filename>b.vln</filename><default>0</default></file>"
                      "<file><filename>c.vln</filename><default>ja</default></file>"
                      "<file><filename>d.vln</filename><default></default></file>")
        << 0 << QStringList{"a", "b", "c", "d"} << QList<int>{1, 1, 1, 1};
    // Any number other than zero marks an entry. When several are marked the last one wins, here
    // index 2.
    QTest::newRow("two marked") << QByteArray("<file><filename>a.vln</filename><default>1</default></file>"
                                              "<file><filename>b.vln</filename></file>"
                                              "<file><filename>c.vln</filename><default>2</default></file>")
                                << 2 << QStringList{"a", "b", "c"} << QList<int>{1, 1, 1};
    // The entry without a file name is not added, but its mark still counts and falls on the last
    // entry taken, b.vln at index 1.
    QTest::newRow("marked without file name") << QByteArray("<file><filename>a.vln</filename></file>"
                                                            "<file><filename>b.vln</filename></file>"
                                                            "<file><default>1</default></file>")
                                              << 1 << QStringList{"a", "b"} << QList<int>{1, 1};
    // Text that is no number becomes page 0, unlike a missing element, which gives page 1.
    QTest::newRow("page no number") << QByteArray("<file><filename>a.vln</filename><previewpage>x</previewpage></file>")
                                    << 0 << QStringList{"a"} << QList<int>{0};
    // Element names are compared without regard to case, down to the language elements.
    QTest::newRow("upper-case elements")
        << QByteArray("<FILE><FileName>a.vln</FileName></FILE><File><FILENAME>b.vln</FILENAME><DEFAULT>1</DEFAULT>"
                      "<PreviewPage>3</PreviewPage><DisplayName><EN>Bert</EN></DisplayName></File>")
        << 1 << QStringList{"a", "Bert"} << QList<int>{1, 3};
    // An empty value element ends where it stands: what follows in the file element counts.
    QTest::newRow("empty elements") << QByteArray("<file><filename>a.vln</filename><default/><previewpage>4</previewpage>"
                                                  "<displayname><de/><en>Ada</en></displayname></file>"
                                                  "<file><filename>b.vln</filename><default>1</default></file>")
                                    << 1 << QStringList{"Ada", "b"} << QList<int>{4, 1};
    // The parser stops at the stray brackets. Both complete entries before them remain, and the
    // unfinished third one is not added.
    QTest::newRow("broken xml keeps what was read")
        << QByteArray("<file><filename>a.vln</filename></file><file><filename>b.vln</filename></file><file><<")
        << 0 << QStringList{"a", "b"} << QList<int>{1, 1};
}

void TestPreviews::configValues()
{
    QFETCH(QByteArray, files);
    QFETCH(int, defaultIndex);
    QFETCH(QStringList, namesEn);
    QFETCH(QList<int>, pages);
    // All four files must exist, since entries without a file are dropped. Their content is no
    // drawing, which shows that building the list does not open them.
    for (const char *name : {"a.vln", "b.vln", "c.vln", "d.vln"})
        QVERIFY(writeText(path(QLatin1String(name)), "x"));
    QVERIFY(writeText(path(QStringLiteral("config.xml")), "<files>" + files + "</files>"));
    VeDocumentPreviewList list;
    list.setDir(m_Dir->path(), {QStringLiteral("*.vln")});
    // Compared first, so that the loop below cannot run past the end of the expected lists.
    QCOMPARE(list.count(), namesEn.size());
    QCOMPARE(list.defaultIndex(), defaultIndex);
    // Switched only after the list has been filled: the name is chosen when it is asked for, not
    // when the file is read.
    Ve::language = QStringLiteral("en");
    for (int i = 0; i < list.count(); ++i) {
        QCOMPARE(list.displayNameAt(i), namesEn.at(i));
        QCOMPARE(list.pageAt(i), pages.at(i));
    }
}

void TestPreviews::configRootName_data()
{
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<int>("count");
    QTest::newRow("capitals") << QByteArray("FILES") << 1;
    // Under a foreign root the list stays empty although both files match the filter. A config.xml
    // that is present is not replaced by the folder's contents.
    QTest::newRow("other root") << QByteArray("dateien") << 0;
}

void TestPreviews::configRootName()
{
    QFETCH(QByteArray, root);
    QFETCH(int, count);
    QVERIFY(writeText(path(QStringLiteral("a.vln")), "x"));
    QVERIFY(writeText(path(QStringLiteral("b.vln")), "x"));
    // Lists only one of the two files, so a count of 2 would reveal that the folder was read
    // instead.
    QVERIFY(writeText(path(QStringLiteral("config.xml")),
                      "<" + root + "><file><filename>a.vln</filename></file></" + root + ">"));
    VeDocumentPreviewList list;
    list.setDir(m_Dir->path(), {QStringLiteral("*.vln")});
    QCOMPARE(list.count(), count);
}

void TestPreviews::folderWithoutConfig()
{
    for (const char *name : {"Zulauf.vln", "Abwasser.Plan.vln", "notiz.txt", "Mitte.vln"})
        QVERIFY(writeText(path(QLatin1String(name)), "x"));
    // A folder whose name fits the filter. Only files belong in the list, so the count stays at 3.
    QVERIFY(QDir(m_Dir->path()).mkdir(QStringLiteral("Ordner.vln")));
    VeDocumentPreviewList list;
    list.setDir(m_Dir->path(), {QStringLiteral("*.vln")});
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.fileNameAt(0), path(QStringLiteral("Abwasser.Plan.vln")));
    // The display name ends at the first dot, not at the extension: Abwasser.Plan.vln becomes
    // Abwasser.
    QCOMPARE(list.displayNameAt(0), QStringLiteral("Abwasser"));
    QCOMPARE(list.fileNameAt(1), path(QStringLiteral("Mitte.vln")));
    // Without config.xml the files are sorted by name, whatever the order in which they were
    // created.
    QCOMPARE(list.fileNameAt(2), path(QStringLiteral("Zulauf.vln")));
    QCOMPARE(list.pageAt(2), 1);
    QCOMPARE(list.defaultIndex(), 0);
    QCOMPARE(list.defaultFileName(), path(QStringLiteral("Abwasser.Plan.vln")));
}

void TestPreviews::missingFolder()
{
    VeDocumentPreviewList list;
    // Put in first, to show that setDir() drops earlier entries even when the new folder does not
    // exist.
    list.append(QStringLiteral("/x/a.vln"), 1, QString(), QString());
    list.setDir(path(QStringLiteral("fehlt")), {QStringLiteral("*.vln")});
    QVERIFY(list.isEmpty());
    QCOMPARE(list.defaultIndex(), 0);
    // On an empty list the default index is still 0, so both getters have to return an empty
    // string instead of reaching for a first entry.
    QCOMPARE(list.defaultFileName(), QString());
    QCOMPARE(list.defaultDisplayName(), QString());
}

void TestPreviews::prependMovesAnEntry()
{
    VeDocumentPreviewList list;
    for (const char *name : {"/x/1.vln", "/x/2.vln", "/x/3.vln"})
        list.append(QLatin1String(name), 0, QString(), QString());
    list.append(QStringLiteral("/A/plan.vln"), 3, QStringLiteral("Plan drei"), QString());
    list.append(QStringLiteral("/x/5.vln"), 0, QString(), QString());
    list.append(QStringLiteral("/A/PLAN.vln"), 5, QStringLiteral("Plan fünf"), QString());
    // Paths are compared without regard to case, so this one matches entries already there. One of
    // them moves to the front with its own page 3 and name; the page and name passed here are
    // dropped. The two spellings end up as a single entry, hence 5.
    list.prepend(QStringLiteral("/a/Plan.vln"), 1, QStringLiteral("Neu"), QString());
    QCOMPARE(list.count(), 5);
    QCOMPARE(list.fileNameAt(0), QStringLiteral("/A/plan.vln"));
    QCOMPARE(list.pageAt(0), 3);
    QCOMPARE(list.displayNameAt(0), QStringLiteral("Plan drei"));
    QCOMPARE(list.fileNameAt(4), QStringLiteral("/x/5.vln"));
    // An unknown path is inserted as a new entry at the front and the others move back by one.
    list.prepend(QStringLiteral("/b/neu.vln"), 0, QString(), QString());
    QCOMPARE(list.count(), 6);
    QCOMPARE(list.fileNameAt(0), QStringLiteral("/b/neu.vln"));
    QCOMPARE(list.displayNameAt(0), QStringLiteral("neu"));
}

void TestPreviews::clearNotExistKeepsTheIndex()
{
    QStringList files;
    for (const char *name : {"a.vln", "b.vln", "c.vln", "d.vln"}) {
        files << path(QLatin1String(name));
        QVERIFY(writeText(files.last(), "x"));
    }
    QVERIFY(writeText(path(QStringLiteral("config.xml")),
                      "<files><file><filename>a.vln</filename></file><file><filename>b.vln</filename></file>"
                      "<file><filename>c.vln</filename></file>"
                      "<file><filename>d.vln</filename><default>1</default></file></files>"));
    VeDocumentPreviewList list;
    list.setDir(m_Dir->path(), {QStringLiteral("*.vln")});
    // The starting point is a, b, c, d with d as default. Removing b leaves a, c, d, so the same
    // file has to be found at index 2.
    QCOMPARE(list.defaultIndex(), 3);
    // The default file stays and moves up.
    QFile::remove(files.at(1));
    list.clearNotExist();
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.defaultIndex(), 2);
    QCOMPARE(list.defaultFileName(), files.at(3));
    // The default file goes: the index stays and now lies beyond the end.
    QFile::remove(files.at(3));
    list.clearNotExist();
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.defaultIndex(), 2);
    // With the index beyond the last entry, the first one stands in as the default.
    QCOMPARE(list.defaultFileName(), files.at(0));
}

void TestPreviews::clearKeepsTheDefaultIndex()
{
    for (const char *name : {"a.vln", "b.vln"})
        QVERIFY(writeText(path(QLatin1String(name)), "x"));
    QVERIFY(writeText(path(QStringLiteral("config.xml")),
                      "<files><file><filename>a.vln</filename></file>"
                      "<file><filename>b.vln</filename><default>1</default></file></files>"));
    VeDocumentPreviewList list;
    list.setDir(m_Dir->path(), {QStringLiteral("*.vln")});
    // Removes the entries but not the index 1 read from config.xml.
    list.clear();
    QVERIFY(list.isEmpty());
    list.append(QStringLiteral("/x/1.vln"), 0, QString(), QString());
    list.append(QStringLiteral("/x/2.vln"), 0, QString(), QString());
    // The index applies to whatever is added afterwards, so the second new entry becomes the
    // default.
    QCOMPARE(list.defaultIndex(), 1);
    QCOMPARE(list.defaultFileName(), QStringLiteral("/x/2.vln"));
}

void TestPreviews::displayNameByLanguage()
{
    VeDocumentPreviewList list;
    list.append(QStringLiteral("/x/plan.vln"), 1, QStringLiteral("Plan"), QStringLiteral("Drawing"));
    list.append(QStringLiteral("/x/leer.vln"), 1, QString(), QString());
    // Only the exact lower-case code selects the German name. French has no name of its own and
    // gets the English one, and so does DE in capitals.
    for (const char *language : {"de", "en", "fr", "DE"}) {
        Ve::language = QLatin1String(language);
        const bool german = Ve::language == QLatin1String("de");
        QCOMPARE(list.displayNameAt(0), german ? QStringLiteral("Plan") : QStringLiteral("Drawing"));
        // With neither name given, the file name is used in every language.
        QCOMPARE(list.displayNameAt(1), QStringLiteral("leer"));
    }
    // A file without preview has an empty icon.
    QVERIFY(list.iconAt(1).isNull());
}

void TestPreviews::iconMenuStyle()
{
    VeIconMenuStyle *style = VeIconMenuStyle::style();
    // The same object comes back on each call, so it is shared and must not be deleted by a menu
    // that uses it.
    QCOMPARE(VeIconMenuStyle::style(), style);
    // The small icon size is enlarged to hold a preview with one pixel to spare on each side.
    // Other metrics, such as the button margin, still come from the application's style.
    QCOMPARE(style->pixelMetric(QStyle::PM_SmallIconSize), Ve::MENU_PREVIEW_SIZE + 2);
    QCOMPARE(style->pixelMetric(QStyle::PM_ButtonMargin), qApp->style()->pixelMetric(QStyle::PM_ButtonMargin));
}

QTEST_MAIN(TestPreviews)
#include "tst_previews.moc"
