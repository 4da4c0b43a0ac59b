// The program at the screen scales of high-density desktops: ctest runs this program at 1x, 1.5x
// and 2x (QT_SCALE_FACTOR). What is painted on screen uses the screen's pixels; drawings,
// exports and prints do not change with it.
#include "ExportFixtures.h"
#include "TestEnvironment.h"

#include "app/VeApplication.h"
#include "app/VeIcons.h"
#include "app/VeSettingsVariables.h"
#include "core/VeUnits.h"
#include "export/BitmapExporter.h"
#include "export/DocumentExportHelper.h"
#include "export/PagePrinter.h"
#include "export/PdfExporter.h"
#include "export/SvgExporter.h"
#include "items/VeItemPixmap.h"
#include "items/VeItemProps.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "splash/TaSplashScreen.h"
#include "views/VeViewEdit.h"

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Cells of two picture pixels: blurred or misplaced, the picture shows at once.
QImage checker(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, (x / 2 + y / 2) % 2 ? qRgb(20, 40, 160) : qRgb(250, 250, 240));
    return image;
}

void fillDrawing(VePage *page)
{
    ExportFixtures::fillPage(page);
    page->insertItem(new VeItemPixmap(checker(120, 80)), nullptr, 0, 0, QPointF(560, 120), true, false);
    // No grid: its lines are one device pixel wide on purpose, at every scale.
    page->m_Props.grid.gridLayer = 0;
}

// The share of pixels of a for which no pixel of b within one pixel lies within the tolerance
// in every channel: antialiased edges that fall a pixel apart still match. At a fractional
// ratio an edge may also fall into the middle of a pixel, which then only has to lie between
// the darkest and the lightest of those neighbours.
double mismatch(const QImage &a, const QImage &b, bool betweenNeighbours, int tolerance = 48)
{
    const auto near = [tolerance](int v, int o) { return qAbs(v - o) <= tolerance; };
    int bad = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            bool found = false;
            int lo[3] = { 255, 255, 255 };
            int hi[3] = { 0, 0, 0 };
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const QPoint q(x + dx, y + dy);
                    if (!b.rect().contains(q))
                        continue;
                    const QRgb o = b.pixel(q);
                    found = near(qRed(p), qRed(o)) && near(qGreen(p), qGreen(o)) && near(qBlue(p), qBlue(o));
                    const int channels[3] = { qRed(o), qGreen(o), qBlue(o) };
                    for (int i = 0; i < 3; ++i) {
                        lo[i] = qMin(lo[i], channels[i]);
                        hi[i] = qMax(hi[i], channels[i]);
                    }
                }
            if (!found && betweenNeighbours) {
                const int own[3] = { qRed(p), qGreen(p), qBlue(p) };
                found = true;
                for (int i = 0; i < 3; ++i)
                    found = found && own[i] >= lo[i] - tolerance && own[i] <= hi[i] + tolerance;
            }
            bad += found ? 0 : 1;
        }
    return double(bad) / (a.width() * a.height());
}

// The drawing exported as PDF, SVG and PNG the way the main window does it, with an edit view
// showing the page on this screen, and printed to a PDF file: "plan.*" and "print.pdf" in dir.
bool writeExports(const QString &dir)
{
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    fillDrawing(page);
    VeViewEdit view(nullptr);
    view.resize(600, 400);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return false;
    view.setPage(page);
    const QString base = QDir(dir).filePath(QStringLiteral("plan"));
    struct Export {
        VeItem::PaintMode mode;
        double dpi;
        IDocumentExporter *exporter;
    };
    QString png = QStringLiteral("png");
    const Export exports[] = { { VeItem::PaintPrint, Ve::DPI_100, new PdfExporter(300) },
                               { VeItem::PaintPrint, 96.0, new SvgExporter() },
                               { VeItem::PaintScreen, 150.0, new BitmapExporter(png, 150.0, QColor(Qt::white)) } };
    bool ok = true;
    for (const Export &e : exports) {
        QString name = base;
        view.setExportMode(true, e.mode, e.dpi);
        const QString error = DocumentExportHelper::executeExport(name, &doc, e.exporter);
        if (!error.isEmpty())
            qWarning("%s: %s", qPrintable(name), qPrintable(error));
        ok = error.isEmpty() && ok;
        view.setExportMode(false, VeItem::PaintScreen, 96.0);
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir(dir).filePath(QStringLiteral("print.pdf")));
    printer.setFullPage(true);
    QPainter painter;
    ok = painter.begin(&printer) && ok;
    if (painter.isActive()) {
        PagePrinter::print(page, &painter, nullptr);
        painter.end();
    }
    view.setPage(nullptr);
    return ok;
}

// A file's bytes without what changes from run to run (the PDF's creation time).
QByteArray comparable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray data = file.readAll();
    const int at = data.indexOf("/CreationDate");
    if (at >= 0)
        data.remove(at, data.indexOf(')', at) + 1 - at);
    return data;
}

} // namespace

class TestDensity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editViewAtScreenPixels_data();
    void editViewAtScreenPixels();
    void iconsAtScreenPixels_data();
    void iconsAtScreenPixels();
    void splashAtScreenPixels();
    void libraryThumbnailAtScreenPixels();
    void exportsIndependentOfScale();

private:
    // A view of the page at the zoom and of the size, centred on the scene point.
    std::unique_ptr<VeViewEdit> showPage(VePage *page, const QSize &size, double zoom, const QPointF &centre);
    qreal m_Ratio = 1.0;
};

void TestDensity::initTestCase()
{
    QWidget probe;
    probe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&probe));
    m_Ratio = probe.devicePixelRatioF();
    qInfo("screen pixel ratio %g", m_Ratio);
    QCOMPARE(m_Ratio, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
}

std::unique_ptr<VeViewEdit> TestDensity::showPage(VePage *page, const QSize &size, double zoom, const QPointF &centre)
{
    std::unique_ptr<VeViewEdit> view(new VeViewEdit(nullptr));
    view->resize(size);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        qWarning("view not exposed");
    view->setPage(page);
    view->zoomDpi(Ve::DPI_100 * zoom);
    view->centerOn(centre);
    return view;
}

void TestDensity::editViewAtScreenPixels_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

// The edit view on this screen against the same drawing painted at 1x and the screen's zoom:
// alike within antialiasing, under a light and a dark desktop palette. A picture scaled up from
// logical pixels, or placed at twice its place, differs at once.
void TestDensity::editViewAtScreenPixels()
{
    QFETCH(bool, dark);
    const QPalette saved = QApplication::palette();
    if (dark) {
        QPalette night = saved;
        for (QPalette::ColorRole role : { QPalette::Window, QPalette::Base, QPalette::Button })
            night.setColor(role, QColor(0x35, 0x35, 0x35));
        for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
            night.setColor(role, QColor(0xee, 0xee, 0xee));
        QApplication::setPalette(night);
    }
    const auto restore = qScopeGuard([&saved] { QApplication::setPalette(saved); });
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    fillDrawing(page);
    const QRectF scene(80, 80, 900, 700);
    const QSize logical(1100, 900);
    // Hinting moves straight edges onto whole view pixels, which are twice as coarse at 1x and
    // double zoom as at 2x: compared is the drawing itself.
    Ve::hintingMode = false;

    std::unique_ptr<VeViewEdit> view = showPage(page, logical, 1.0, scene.center());
    const QPixmap grabbed = view->viewport()->grab();
    QCOMPARE(grabbed.devicePixelRatioF(), m_Ratio);
    // Where the scene's corner falls in device pixels, unrounded in between.
    const QPointF onScreen = view->viewportTransform().map(scene.topLeft()) * m_Ratio;
    const QImage screen = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    const QRect screenArea(QPoint(qRound(onScreen.x()), qRound(onScreen.y())),
                           QSize(qRound(scene.width() * m_Ratio), qRound(scene.height() * m_Ratio)));
    view->setPage(nullptr);
    view.reset();

    // The reference: a plain image, so that the view paints for pixel ratio 1.
    std::unique_ptr<VeViewEdit> large = showPage(page, (QSizeF(logical) * m_Ratio).toSize(), m_Ratio, scene.center());
    QImage reference(large->viewport()->size(), QImage::Format_RGB32);
    reference.fill(Qt::black);
    large->viewport()->render(&reference);
    const QPointF atZoom = large->viewportTransform().map(scene.topLeft());
    const QRect referenceArea(QPoint(qRound(atZoom.x()), qRound(atZoom.y())), screenArea.size());
    large->setPage(nullptr);
    large.reset();

    QVERIFY2(screen.rect().contains(screenArea), "drawing outside the grabbed view");
    QVERIFY2(reference.rect().contains(referenceArea), "drawing outside the reference");
    const QImage a = screen.copy(screenArea);
    const QImage b = reference.copy(referenceArea);
    const double diff = mismatch(a, b, m_Ratio != std::floor(m_Ratio));
    if (diff >= 0.002) {
        a.save(QDir::temp().filePath(QStringLiteral("density-screen.png")));
        b.save(QDir::temp().filePath(QStringLiteral("density-reference.png")));
    }
    QVERIFY2(diff < 0.002, qPrintable(QStringLiteral("%1 % of the pixels differ").arg(diff * 100)));
}

// An icon asked for in points comes in the screen's pixels: at 2x the twin, at 1.5x the 24
// pixel picture of a pair for 16 points (the same drawing at 1.5), never a 1x picture enlarged.
void TestDensity::iconsAtScreenPixels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("at1x");
    QTest::addColumn<QString>("at15x");
    QTest::addColumn<QString>("at2x");
    QTest::newRow("pair at 16") << "fileOpen" << 16 << ":/icons/fileOpen16.png" << ":/icons/fileOpen24.png"
                                << ":/icons/fileOpen16@2x.png";
    QTest::newRow("pair at 24") << "fileOpen" << 24 << ":/icons/fileOpen24.png" << ":/icons/fileOpen24@2x.png"
                                << ":/icons/fileOpen24@2x.png";
    QTest::newRow("single") << "layerVisible" << 16 << ":/icons/layerVisible.png" << ":/icons/layerVisible@2x.png"
                            << ":/icons/layerVisible@2x.png";
}

void TestDensity::iconsAtScreenPixels()
{
    QFETCH(QString, name);
    QFETCH(int, points);
    QFETCH(QString, at1x);
    QFETCH(QString, at15x);
    QFETCH(QString, at2x);
    const QPixmap pixmap = Ve::loadIcon(name).pixmap(points, points);
    const QSize device = (QSizeF(points, points) * m_Ratio).toSize();
    QCOMPARE(pixmap.size(), device);
    QCOMPARE(Ve::logicalSize(pixmap), QSize(points, points));
    const QString source = m_Ratio == 1.0 ? at1x : (m_Ratio == 2.0 ? at2x : at15x);
    QImage picture(source);
    // Where no picture has the exact size, the next larger one is scaled down, never up.
    if (picture.size() != device)
        picture = picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage shown = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    shown.setDevicePixelRatio(1.0);
    picture.setDevicePixelRatio(1.0);
    QCOMPARE(shown, picture);
}

// The splash screen shows its picture at its size in points, from the twin on a dense screen.
void TestDensity::splashAtScreenPixels()
{
    const QPixmap picture = Ve::loadImagePixmap(QStringLiteral("splash-mac"), m_Ratio);
    TaSplashScreen splash(picture, QRect(0, 0, 1000, 800), {});
    splash.setSplashDuration(0);
    QCOMPARE(splash.size(), QSize(480, 280));
    QCOMPARE(splash.pos(), QPoint(260, 260));
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    const QImage shown = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), (QSizeF(480, 280) * m_Ratio).toSize());
    if (m_Ratio == 2.0)
        QCOMPARE(shown, QImage(QStringLiteral(":/images/splash-mac@2x.png")).convertToFormat(QImage::Format_RGB32));
}

// The library's page chooser shows a symbol of the page: drawn in the screen's pixels, not
// enlarged from 32 pixels.
void TestDensity::libraryThumbnailAtScreenPixels()
{
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    ExportFixtures::fillPage(page);
    VeItem *symbol = nullptr;
    for (QGraphicsItem *item : page->scene()->items())
        if (auto *found = dynamic_cast<VeItem *>(item); found && !item->parentItem())
            symbol = found;
    QVERIFY(symbol);
    symbol->m_Props.flags = VeItemProps::LibraryItem;
    const QPixmap shown = page->iconOfLibraryItem().pixmap(32, 32);
    QCOMPARE(shown.size(), (QSizeF(32, 32) * m_Ratio).toSize());
    QCOMPARE(Ve::logicalSize(shown), QSize(32, 32));
    const QImage image = shown.toImage().convertToFormat(QImage::Format_ARGB32);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    QVERIFY(drawn > image.width() * image.height() / 10);
}

// Exports and prints are files of the drawing, not of the screen: written here and by this
// program at 1x, they are the same byte for byte.
void TestDensity::exportsIndependentOfScale()
{
    QTemporaryDir here;
    QTemporaryDir plain;
    QVERIFY(writeExports(here.path()));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--write-exports"), plain.path() });
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QStringList files = QDir(plain.path()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files, QStringList({ "plan.pdf", "plan.png", "plan.svg", "print.pdf" }));
    QCOMPARE(QDir(here.path()).entryList(QDir::Files, QDir::Name), files);
    for (const QString &file : files) {
        const QByteArray own = comparable(QDir(here.path()).filePath(file));
        QVERIFY2(!own.isEmpty(), qPrintable(file));
        QVERIFY2(own == comparable(QDir(plain.path()).filePath(file)), qPrintable(file + " differs"));
    }
}

int main(int argc, char **argv)
{
    TestEnvironment::init();
    // The PDF writer orders its fonts by a hash: with the same seed in every process the files
    // of two runs can be compared byte for byte.
    qSetGlobalQHashSeed(0);
    VeApplication::enableHighDensityScaling();
    // The offscreen screen claims 100 dpi, which would add a factor of 1.04 of its own: the
    // scale is the one QT_SCALE_FACTOR gives, as a desktop's setting would.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, false);
    VeApplication app(argc, argv);
    app.setStarted(true);
    if (argc == 3 && qstrcmp(argv[1], "--write-exports") == 0)
        return writeExports(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    TestDensity test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_density.moc"
