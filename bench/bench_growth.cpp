// How the editor's work grows with the drawing: the same kind of drawing (a third each of
// 12-point polylines, filled rectangles and filled ellipses on an A4 sheet) at 1 000, 10 000 and
// 100 000 items, through load, first paint (with the heap after it), repaint with nothing and
// with everything selected, select all + move + undo + redo in the main window, save and close.
// Every figure is the median of rounds in which ours and the baseline take turns; the paints
// are compared with a toolkit view of a toolkit scene holding the same shapes, the save with
// the document's own save; the preview the save leaves to idle time is timed after it. The
// last column is the growth from 10 000 to 100 000 items (10 is linear).
//
// "bench_growth 10000 [rounds [group [passes]]]" runs one size only, "bench_growth all …" every
// size.

#include "BenchTiming.h"

#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "core/VeBrush.h"
#include "core/VePen.h"
#include "core/VeUnits.h"
#include "files/VeDocumentPreviewJob.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "mainwindow/VeMainWindow.h"
#include "mainwindow/VeProgram.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include <QDir>
#include <QFile>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

int ROUNDS = 5;
// The sizes run one after the other this many times: a slow spell of a shared machine then
// falls on every size alike, and the growth compares like with like.
int PASSES = 3;
// With a third argument only the steps of that group run (for profiling): "load", "paint"
// or "window".
QByteArray ONLY;
const QSize WINDOW(1600, 1000);
// The zoom of the paints: the whole sheet in the window.
const double ZOOM = 0.25;
// A4 in scene units.
const QSizeF SHEET(840, 1188);

// The bytes the allocator hands out now.
double heapMB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// Starts the peak resident size over from the present size, after the allocator has handed
// back what it keeps from earlier sizes.
void resetPeakRss()
{
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The peak resident size of the process since resetPeakRss.
double peakRssMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// Where item i stands and how large it is: a grid over the sheet.
struct Layout
{
    int columns;
    double dx;
    double dy;

    explicit Layout(int n)
    {
        columns = int(std::ceil(std::sqrt(n * SHEET.width() / SHEET.height())));
        const int rows = (n + columns - 1) / columns;
        dx = (SHEET.width() - 40) / columns;
        dy = (SHEET.height() - 40) / rows;
    }
    QPointF at(int i) const { return QPointF(20 + (i % columns) * dx, 20 + (i / columns) * dy); }
    QSizeF size() const { return QSizeF(dx * 0.8, dy * 0.8); }
};

QPainterPath polyline(const QSizeF &size)
{
    QPainterPath path(QPointF(0, 0));
    for (int k = 1; k < 12; ++k)
        path.lineTo(size.width() * k / 11, k % 2 ? size.height() : size.height() * 0.2);
    return path;
}

// The drawing written once per size as a native file.
void writeDrawing(const QString &fileName, int n)
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    page->setPaperSize(QPagedPaintDevice::A4, QSizeF());
    const Layout layout(n);
    const VePen pen(VePen::SolidLine, 1.0, QColor(Qt::black), QColor(2, 0, 0), VePen::RoundCap, VePen::RoundJoin,
                    VePen::AntialiasingAlways);
    for (int i = 0; i < n; ++i) {
        VeItem *item = nullptr;
        switch (i % 3) {
        case 0:
            item = new VeItemPolygon(polyline(layout.size()), false);
            break;
        case 1:
            item = new VeItemRoundRect(layout.size(), 0);
            break;
        default:
            item = new VeItemEllipse(layout.size(), 0, 0, true);
            break;
        }
        item->setPen(pen);
        if (i % 3)
            item->setBrush(VeBrush(QColor(Qt::yellow)));
        page->insertItem(item, nullptr, 0, i, layout.at(i), true, false);
    }
    document.save(fileName, false, nullptr);
}

// The toolkit's scene of the same shapes.
void fillToolkitScene(QGraphicsScene &scene, int n)
{
    scene.setSceneRect(QRectF(QPointF(0, 0), SHEET));
    const Layout layout(n);
    const QPen pen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QRectF rect(QPointF(0, 0), layout.size());
    for (int i = 0; i < n; ++i) {
        QAbstractGraphicsShapeItem *item = nullptr;
        switch (i % 3) {
        case 0:
            item = new QGraphicsPathItem(polyline(layout.size()));
            break;
        case 1:
            item = new QGraphicsRectItem(rect);
            item->setBrush(QColor(Qt::yellow));
            break;
        default:
            item = new QGraphicsEllipseItem(rect);
            item->setBrush(QColor(Qt::yellow));
            break;
        }
        item->setPen(pen);
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        scene.addItem(item);
        item->setPos(layout.at(i));
        item->setZValue(i);
    }
}

// A bare pass over the file that reads every attribute value: what reading costs at least.
void bareRead(const QString &fileName)
{
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    double sum = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            for (const QXmlStreamAttribute &attribute : xml.attributes())
                sum += attribute.value().size();
        }
    }
    if (sum < 0)
        std::printf("?");
}

// Every pass adds its figure; the summary shows the median of the passes.
struct Row
{
    std::map<int, std::vector<double>> ours;
    std::map<int, std::vector<double>> ratio;
};
std::vector<std::pair<std::string, Row>> rows;

Row &row(const std::string &name)
{
    for (auto &entry : rows) {
        if (entry.first == name)
            return entry.second;
    }
    rows.emplace_back(name, Row());
    return rows.back().second;
}

void record(const std::string &name, int n, double ours, double ratio = 0)
{
    Row &r = row(name);
    r.ours[n].push_back(ours);
    if (ratio > 0)
        r.ratio[n].push_back(ratio);
    if (ratio > 0)
        std::printf("  %-34s %10.2f ms  (ratio %.2f)\n", name.c_str(), ours, ratio);
    else
        std::printf("  %-34s %10.2f\n", name.c_str(), ours);
    std::fflush(stdout);
}

void showWholeSheet(VeViewEdit &view)
{
    view.zoom1_1();
    view.setDPI(ZOOM * Ve::DPI_100);
    view.updateSceneRect(false);
    view.horizontalScrollBar()->setValue(0);
    view.verticalScrollBar()->setValue(0);
}

void showWholeSheet(QGraphicsView &view)
{
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view.setTransform(QTransform::fromScale(ZOOM, ZOOM));
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->minimum());
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->minimum());
}

// Load and close of a document that never sees the event loop, as export and preview code
// use one.
void loadAndClose(const QString &fileName, int n)
{
    std::vector<double> load;
    std::vector<double> bare;
    std::vector<double> close;
    for (int i = 0; i < ROUNDS; ++i) {
        auto *document = new VeDocument(nullptr);
        load.push_back(msOnce([&] { document->load(fileName, false, nullptr); }));
        close.push_back(msOnce([&] { delete document; }));
        bare.push_back(msOnce([&] { bareRead(fileName); }));
    }
    record("load", n, medianOf(load), medianOf(load) / medianOf(bare));
    record("close", n, medianOf(close));
}

// The paints in an edit view of its own against the toolkit's view; the heap after loading
// and after the first paint.
void paints(const QString &fileName, int n)
{
    resetPeakRss();
    QImage image(WINDOW, QImage::Format_ARGB32_Premultiplied);
    const double before = heapMB();
    VeDocument document(nullptr);
    document.load(fileName, true, nullptr);
    QCoreApplication::processEvents();
    VeViewEdit view(nullptr);
    view.resize(WINDOW);
    view.setPage(document.at(0));
    const double loaded = heapMB();
    view.viewport()->render(&image);
    showWholeSheet(view);
    const double first = msOnce([&] { view.viewport()->render(&image); });
    const double painted = heapMB();
    record("first paint", n, first);
    record("heap after load (MB)", n, loaded);
    record("heap after first paint (MB)", n, painted);
    record("painted / loaded heap", n, painted / loaded);
    record("drawing's heap painted / loaded", n, (painted - before) / (loaded - before));
    record("peak RSS (MB)", n, peakRssMB());

    QGraphicsScene toolkit;
    fillToolkitScene(toolkit, n);
    QGraphicsView toolkitView(&toolkit);
    toolkitView.setRenderHint(QPainter::Antialiasing, true);
    toolkitView.resize(WINDOW);
    toolkitView.viewport()->render(&image);
    showWholeSheet(toolkitView);
    toolkitView.viewport()->render(&image);

    const auto ours = [&] { view.viewport()->render(&image); };
    const auto theirs = [&] { toolkitView.viewport()->render(&image); };
    auto [a, b] = inTurns(ROUNDS, ours, theirs);
    record("repaint, nothing selected", n, a, a / b);

    view.selectAll();
    for (QGraphicsItem *item : toolkit.items())
        item->setSelected(true);
    QCoreApplication::processEvents();
    ours();
    theirs();
    std::tie(a, b) = inTurns(ROUNDS, ours, theirs);
    record("repaint, all selected", n, a, a / b);
    view.clearSelection(true);
    view.setPage(nullptr);
}

// Select all, one arrow-key move, undo and redo in the main window, then its save against
// the document's own.
void windowSteps(VeMainWindow &window, const QString &fileName, int n)
{
    window.loadFile(fileName, false);
    QCoreApplication::processEvents();
    VeViewEdit *view = window.viewEdit();
    const auto step = [&] {
        window.editSelectAll();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &press);
        window.editUndo();
        window.editRedo();
        // The window's refresh after the changes.
        QCoreApplication::processEvents();
        view->clearSelection(true);
        QCoreApplication::processEvents();
    };
    record("select all + move + undo + redo", n, medianMs(ROUNDS, step));

    const auto [a, b] = inTurns(ROUNDS, [&] { window.saveFile(fileName, true); },
                                [&] { window.document()->save(fileName, true, view); });
    record("save", n, a, a / b);

    // The recent-files preview of the saved drawing, painted in steps while the program is
    // idle: all of its steps and the longest one, which is how long the window may not answer.
    std::vector<double> total;
    std::vector<double> longest;
    for (int i = 0; i < ROUNDS; ++i) {
        window.saveFile(fileName, true);
        double most = 0;
        total.push_back(msOnce([&] {
            while (VeDocumentPreviewJob::isPending())
                most = std::max(most, msOnce([] { QCoreApplication::processEvents(); }));
        }));
        longest.push_back(most);
    }
    record("preview after save, all steps", n, medianOf(total));
    record("preview after save, longest step", n, medianOf(longest));
    // The next size starts without this drawing in the heap.
    window.fileNew();
    QCoreApplication::processEvents();
}

double medianAt(const std::map<int, std::vector<double>> &figures, int n)
{
    const auto it = figures.find(n);
    return it == figures.end() ? 0.0 : medianOf(it->second);
}

void printSummary(const std::vector<int> &sizes, int passes)
{
    std::printf("\n%-34s", passes > 1 ? "step (median of the passes)" : "step");
    for (int n : sizes)
        std::printf(" %12d", n);
    std::printf("   ratio to the baseline          growth\n");
    for (const auto &[name, r] : rows) {
        std::printf("%-34s", name.c_str());
        for (int n : sizes)
            std::printf(" %12.2f", medianAt(r.ours, n));
        std::printf("   ");
        for (int n : sizes) {
            if (r.ratio.count(n))
                std::printf(" %5.2f", medianAt(r.ratio, n));
            else
                std::printf("      ");
        }
        const double a = medianAt(r.ours, 10000);
        const double b = medianAt(r.ours, 100000);
        if (a > 0 && b > 0)
            std::printf("   %6.1f", b / a);
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // No templates, recent files, settings or previews of the user's own.
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    VeApplication app(argc, argv);
    VeProgram::setIdentity(app);
    Ve::customTemplateDir = dir.filePath(QStringLiteral("templates"));
    QDir().mkpath(Ve::customTemplateDir);
    Ve::customWorkspaceDir = dir.path();
    Ve::hasSplashScreen = false;
    // The first-start question of the update check would wait for an answer.
    Ve::updateAutoCheck = 0;
    Ve::autoBackup = false;

    std::vector<int> sizes = {1000, 10000, 100000};
    if (argc > 1 && QByteArray(argv[1]) != "all")
        sizes = {QByteArray(argv[1]).toInt()};
    if (argc > 2)
        ROUNDS = qMax(1, QByteArray(argv[2]).toInt());
    if (argc > 3)
        ONLY = argv[3];
    if (argc > 4)
        PASSES = qMax(1, QByteArray(argv[4]).toInt());

    const auto fileName = [&](int n) { return dir.filePath(QStringLiteral("growth%1.vln").arg(n)); };
    for (int n : sizes)
        writeDrawing(fileName(n), n);
    VeMainWindow window;
    QCoreApplication::processEvents();
    for (int pass = 1; pass <= PASSES; ++pass) {
        for (int n : sizes) {
            std::printf("%d items, pass %d of %d\n", n, pass, PASSES);
            if (ONLY.isEmpty() || ONLY == "load")
                loadAndClose(fileName(n), n);
            if (ONLY.isEmpty() || ONLY == "paint")
                paints(fileName(n), n);
            if (ONLY.isEmpty() || ONLY == "window")
                windowSteps(window, fileName(n), n);
        }
    }
    printSummary(sizes, PASSES);
    return 0;
}
