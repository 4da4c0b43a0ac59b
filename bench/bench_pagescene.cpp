// Repaints of a page scene into a window-sized image at 25 %, 100 % and 400 %: the sheet alone
// (zone frame with zone lines, header, footer, logo), then with 10 000 plain items on it, then
// with 10 000 items of the real kinds mixed (rectangles, rounded rectangles, ellipses, polylines,
// texts), then each kind alone. Every kind alone and the mix are compared with a toolkit scene of
// the same shapes, pens and brushes. Every figure is the median frame.
// At 400 % the window shows the page's top-left corner, where frame, header and logo meet.
// The spread A0 sheet is also repainted as the editor's window does it, through its edit view
// with grid, page shadow and pixel hinting, against a toolkit view of the toolkit's scene.

#include "BenchTiming.h"

#include "core/VeBrush.h"
#include "core/VePen.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeHeaderFooterProps.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"
#include "ModelFixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QScrollBar>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

const int N = 10000;
// Frames per figure; fewer when a profiler runs the program (see main).
int ROUNDS = 20;

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

// The median of the frames' times: other work on a shared machine stretches single frames.
template <typename F>
double medianMs(F &&frame)
{
    std::vector<double> times;
    for (int i = 0; i < ROUNDS; ++i)
        times.push_back(msOnce(frame));
    return median(times);
}
const QSize WINDOW(1600, 1000);

double msPerFrame(VeGraphicsScene *scene, double zoom, QImage &image)
{
    const QRectF source(0, 0, WINDOW.width() / zoom, WINDOW.height() / zoom);
    const auto frame = [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        scene->render(&painter, QRectF(QPointF(0, 0), WINDOW), source);
    };
    // The first frame at a zoom scales the logo and fills the font caches.
    frame();
    return medianMs(frame);
}

double msPerFill(QImage &image)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < ROUNDS; ++i) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(i, 255 - i, 128));
    }
    return timer.nsecsElapsed() / 1e6 / ROUNDS;
}

void report(const char *what, VeGraphicsScene *scene, QImage &image, double fill)
{
    for (double zoom : {0.25, 1.0, 4.0}) {
        const double ms = msPerFrame(scene, zoom, image);
        std::printf("%s at %3.0f %%: %.2f ms per frame (%.1f x a plain fill)\n", what, zoom * 100, ms, ms / fill);
    }
}

// Where the items stand: a grid of 100 x 100 places, and the items' size.
struct Layout
{
    double dx;
    double dy;
    QSizeF size;

    QPointF at(int i) const { return QPointF(45 + (i % 100) * dx, 45 + (i / 100) * dy); }
};
// Packed onto an A4 sheet, all visible at 100 %: the densest case.
const Layout DENSE{11, 7.5, QSizeF(8, 5)};
// Symbol-sized items spread over an A0 sheet, 11.5 by 8 mm apart: at 100 % the window shows a
// tenth of them.
const Layout SPREAD{46, 33, QSizeF(32, 20)};

const char *const KIND_NAMES[] = {"rectangles", "rounded rectangles", "ellipses", "polylines", "texts"};

// kind -1 mixes the five kinds in turn.
int kindOf(int i, int kind)
{
    return kind < 0 ? i % 5 : kind;
}

QPainterPath zigzag(const QSizeF &size)
{
    QPainterPath path(QPointF(0, 0));
    path.lineTo(size.width() / 2, size.height());
    path.lineTo(size.width(), 0);
    return path;
}

VeItem *mixedItem(int i, int kind, const QSizeF &size)
{
    switch (kindOf(i, kind)) {
    case 0:
        return new VeItemRoundRect(size, 0);
    case 1:
        return new VeItemRoundRect(size, 2);
    case 2:
        return new VeItemEllipse(size, 0, 0, true);
    case 3:
        return new VeItemPolygon(zigzag(size), false);
    default:
        return new VeItemText(QStringLiteral("<html><body>P<b>%1</b></body></html>").arg(i % 100), nullptr);
    }
}

// The toolkit's own items of the same shapes, pens and brushes: what a plain graphics scene costs.
QGraphicsItem *toolkitItem(int i, int kind, const QSizeF &size)
{
    const QRectF rect(QPointF(0, 0), size);
    switch (kindOf(i, kind)) {
    case 0:
        return new QGraphicsRectItem(rect);
    case 1: {
        QPainterPath path;
        path.addRoundedRect(rect, 2, 2);
        return new QGraphicsPathItem(path);
    }
    case 2:
        return new QGraphicsEllipseItem(rect);
    case 3:
        return new QGraphicsPathItem(zigzag(size));
    default: {
        auto *text = new QGraphicsTextItem;
        text->setHtml(QStringLiteral("<html><body>P<b>%1</b></body></html>").arg(i % 100));
        return text;
    }
    }
}

void fillToolkitScene(QGraphicsScene &scene, const QPen &pen, int kind, const Layout &layout)
{
    scene.setSceneRect(0, 0, 45 + 100 * layout.dx, 45 + 100 * layout.dy);
    scene.setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    for (int i = 0; i < N; ++i) {
        QGraphicsItem *item = toolkitItem(i, kind, layout.size);
        if (auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(item)) {
            shape->setPen(pen);
            if (kindOf(i, kind) != 3)
                shape->setBrush(QColor(Qt::yellow));
        }
        scene.addItem(item);
        item->setPos(layout.at(i));
        item->setZValue(i);
    }
}

// One frame of the window at the zoom; the toolkit's scene is drawn antialiased, as a view
// with that hint would.
std::function<void()> sceneFrame(QGraphicsScene *scene, double zoom, QImage &image, bool antialiased)
{
    const QRectF source(0, 0, WINDOW.width() / zoom, WINDOW.height() / zoom);
    return [scene, source, &image, antialiased] {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        scene->render(&painter, QRectF(QPointF(0, 0), WINDOW), source);
    };
}

double toolkitBaseline(const QPen &pen, QImage &image, int kind, double zoom, const Layout &layout = DENSE)
{
    QGraphicsScene scene;
    fillToolkitScene(scene, pen, kind, layout);
    const auto frame = sceneFrame(&scene, zoom, image, true);
    frame();
    return medianMs(frame);
}

// A page of 10 000 items of one kind (or mixed) in the page scene of a fresh document.
void fillPage(VePage *page, const VeFrameProps &frame, const VePen &pen, int kind, const Layout &layout = DENSE)
{
    page->m_Props.frame = frame;
    for (int i = 0; i < N; ++i) {
        VeItem *item = mixedItem(i, kind, layout.size);
        item->setPen(pen);
        item->setBrush(VeBrush(QColor(Qt::yellow)));
        page->insertItem(item, nullptr, 0, i, layout.at(i), true, false);
    }
    // The application's event loop runs before the first paint: the scene hands its grown
    // rectangle to its index there. Without it the index spans nothing and every paint visits
    // every item.
    QCoreApplication::processEvents();
}

// The mixed items spread over the first page of the document, turned into an A0 landscape sheet.
VePage *fillSpreadPage(VeDocument &document, const VeFrameProps &frame, const VePen &pen)
{
    VePage *page = document.at(0);
    page->setPaperSize(QPagedPaintDevice::A0, QSizeF());
    page->setPaperOrientation(QPrinter::Landscape);
    fillPage(page, frame, pen, -1, SPREAD);
    return page;
}

// Frames of ours and of the toolkit's take turns, so that a change of the machine's load falls
// on both; the medians of both. The first frame of each, not counted, scales the logo and fills
// the font caches.
template <typename Ours, typename Theirs>
std::pair<double, double> inTurns(Ours &&ours, Theirs &&theirs)
{
    ours();
    theirs();
    std::vector<double> oursMs;
    std::vector<double> theirsMs;
    for (int i = 0; i < ROUNDS; ++i) {
        oursMs.push_back(msOnce(ours));
        theirsMs.push_back(msOnce(theirs));
    }
    return {median(oursMs), median(theirsMs)};
}

void compare(const char *what, VePage *page, const QPen &toolkitPen, QImage &image, int kind,
             const Layout &layout = DENSE, int onlyZoom = 0)
{
    QGraphicsScene toolkit;
    fillToolkitScene(toolkit, toolkitPen, kind, layout);
    for (double zoom : {0.25, 1.0, 4.0}) {
        if (onlyZoom > 0 && qRound(zoom * 100) != onlyZoom)
            continue;
        // Both antialiased, as their pens ask: equal work.
        const auto ours = sceneFrame(page->scene(), zoom, image, true);
        const auto theirs = sceneFrame(&toolkit, zoom, image, true);
        const auto [a, b] = inTurns(ours, theirs);
        std::printf("%s at %3.0f %%: ours %.2f ms per frame, toolkit scene %.2f ms (ratio %.2f)\n", what, zoom * 100,
                    a, b, a / b);
    }
}

// The window's repaint as the editor does it: its edit view at a zoom, scrolled to the page's
// top-left corner, against a plain view of the toolkit's scene at the same scale.
void compareViews(const char *what, VePage *page, const QPen &toolkitPen, QImage &image, int kind,
                  const Layout &layout, int onlyZoom)
{
    QGraphicsScene toolkit;
    fillToolkitScene(toolkit, toolkitPen, kind, layout);
    VeViewEdit view(nullptr);
    view.resize(WINDOW);
    view.setPage(page);
    QGraphicsView toolkitView(&toolkit);
    toolkitView.setRenderHint(QPainter::Antialiasing, true);
    toolkitView.resize(WINDOW);
    // The first repaint delivers the pending resize, on which the edit view fits the page.
    view.viewport()->render(&image);
    toolkitView.viewport()->render(&image);
    for (double zoom : {0.25, 1.0, 4.0}) {
        if (onlyZoom > 0 && qRound(zoom * 100) != onlyZoom)
            continue;
        // Scroll value 0 shows the page's top-left corner, as the toolkit view's first value does.
        view.zoom1_1();
        view.setDPI(zoom * Ve::DPI_100);
        view.updateSceneRect(false);
        view.horizontalScrollBar()->setValue(0);
        view.verticalScrollBar()->setValue(0);
        toolkitView.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        toolkitView.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        toolkitView.setTransform(QTransform::fromScale(zoom, zoom));
        toolkitView.horizontalScrollBar()->setValue(toolkitView.horizontalScrollBar()->minimum());
        toolkitView.verticalScrollBar()->setValue(toolkitView.verticalScrollBar()->minimum());
        const auto ours = [&] { view.viewport()->render(&image); };
        const auto theirs = [&] { toolkitView.viewport()->render(&image); };
        const auto [a, b] = inTurns(ours, theirs);
        std::printf("%s in the window at %3.0f %%: ours %.2f ms per frame, toolkit view %.2f ms (ratio %.2f)\n", what,
                    zoom * 100, a, b, a / b);
    }
    view.setPage(nullptr);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VeFrameProps &frame = page->m_Props.frame;
    frame.type = 2;
    frame.sectorLines = true;
    frame.logoPos = 1;
    document.m_Header.center = VeHeaderFooterProps::Title;
    document.m_Header.right = VeHeaderFooterProps::PageNumber;
    document.m_Footer.entireLeft = VeHeaderFooterProps::ProductLine;
    document.m_Footer.right = VeHeaderFooterProps::DateTime;
    document.m_Properties.title = QStringLiteral("Anlage 1");
    VeGraphicsScene *scene = page->scene();

    QImage image(WINDOW, QImage::Format_ARGB32_Premultiplied);
    // Always antialiased, as the toolkit's antialiased painter draws its lines.
    const VePen pen(VePen::SolidLine, 1.0, QColor(Qt::black), QColor(2, 0, 0), VePen::RoundCap, VePen::RoundJoin,
                    VePen::AntialiasingAlways);
    // The toolkit's items get the same line, drawn as the toolkit draws it.
    const QPen toolkitPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // With a kind number 0..4 as argument only that kind is measured (for profiling), optionally
    // at one zoom in percent and with a number of frames: "bench_pagescene 4 100 3"; with "t"
    // before the number only the toolkit's scene of that kind; "a0" the spread sheet alone, "ta0"
    // the toolkit's, "ca0" both in turns, "va0" both through their views (zoom and frames as for
    // a kind).
    const QByteArray only = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const bool onlyToolkit = only.startsWith('t');
    const int onlyKind = only.isEmpty() ? -1 : only.mid(onlyToolkit ? 1 : 0).toInt();
    const int onlyZoom = argc > 2 ? QByteArray(argv[2]).toInt() : 0;
    if (argc > 3)
        ROUNDS = qMax(1, QByteArray(argv[3]).toInt());
    if (only == "ca0" || only == "va0") {
        VeDocument spreadDocument(nullptr);
        VePage *spreadPage = fillSpreadPage(spreadDocument, frame, pen);
        const auto run = only == "va0" ? compareViews : compare;
        run("10 000 mixed items over A0", spreadPage, toolkitPen, image, -1, SPREAD, onlyZoom);
        return 0;
    }
    if (only == "ta0") {
        for (double zoom : {0.25, 1.0, 4.0}) {
            if (onlyZoom <= 0 || qRound(zoom * 100) == onlyZoom)
                std::printf("toolkit, 10 000 mixed items over A0 at %3.0f %%: %.2f ms per frame\n", zoom * 100,
                            toolkitBaseline(toolkitPen, image, -1, zoom, SPREAD));
        }
        return 0;
    }
    if (only == "a0") {
        VeDocument spreadDocument(nullptr);
        VePage *spreadPage = fillSpreadPage(spreadDocument, frame, pen);
        for (double zoom : {0.25, 1.0, 4.0}) {
            if (onlyZoom <= 0 || qRound(zoom * 100) == onlyZoom)
                std::printf("10 000 mixed items over A0 at %3.0f %%: %.2f ms per frame\n", zoom * 100,
                            msPerFrame(spreadPage->scene(), zoom, image));
        }
        return 0;
    }
    if (onlyToolkit && onlyKind >= 0 && onlyKind < 5) {
        for (double zoom : {0.25, 1.0, 4.0}) {
            if (onlyZoom <= 0 || qRound(zoom * 100) == onlyZoom)
                std::printf("toolkit %s at %3.0f %%: %.2f ms per frame\n", KIND_NAMES[onlyKind], zoom * 100,
                            toolkitBaseline(toolkitPen, image, onlyKind, zoom));
        }
        return 0;
    }
    if (onlyKind >= 0 && onlyKind < 5) {
        VeDocument kindDocument(nullptr);
        fillPage(kindDocument.at(0), frame, pen, onlyKind);
        for (double zoom : {0.25, 1.0, 4.0}) {
            if (onlyZoom <= 0 || qRound(zoom * 100) == onlyZoom)
                std::printf("%s at %3.0f %%: %.2f ms per frame\n", KIND_NAMES[onlyKind], zoom * 100,
                            msPerFrame(kindDocument.at(0)->scene(), zoom, image));
        }
        return 0;
    }
    const double fill = msPerFill(image);
    std::printf("plain fill of %dx%d: %.3f ms\n", WINDOW.width(), WINDOW.height(), fill);
    report("sheet", scene, image, fill);

    for (int i = 0; i < N; ++i) {
        auto *item = new ModelFixtures::TestItem(VeItem::TypeRect, 0, QRectF(0, 0, 8, 5));
        scene->addItem(item);
        item->setPos(45 + (i % 100) * 11, 45 + (i / 100) * 7.5);
        item->setZValue(i);
    }
    QCoreApplication::processEvents();
    report("sheet and 10 000 items", scene, image, fill);

    VeDocument mixedDocument(nullptr);
    VePage *mixedPage = mixedDocument.at(0);
    fillPage(mixedPage, frame, pen, -1);
    report("sheet and 10 000 mixed items", mixedPage->scene(), image, fill);

    compare("10 000 mixed items", mixedPage, toolkitPen, image, -1);
    {
        VeDocument spreadDocument(nullptr);
        VePage *spreadPage = fillSpreadPage(spreadDocument, frame, pen);
        compare("10 000 mixed items over A0", spreadPage, toolkitPen, image, -1, SPREAD);
        compareViews("10 000 mixed items over A0", spreadPage, toolkitPen, image, -1, SPREAD, 0);
    }
    for (int kind = 0; kind < 5; ++kind) {
        VeDocument kindDocument(nullptr);
        VePage *kindPage = kindDocument.at(0);
        fillPage(kindPage, frame, pen, kind);
        compare(QByteArray("10 000 ").append(KIND_NAMES[kind]).constData(), kindPage, toolkitPen, image, kind);
    }
    return 0;
}
