// Repaints of a page scene into a window-sized image at 25 %, 100 % and 400 %: the sheet alone
// (zone frame with zone lines, header, footer, logo), then with 10 000 plain items on it, then
// with 10 000 items of the real kinds mixed (rectangles, rounded rectangles, ellipses, polylines,
// texts), then each kind alone. Every kind alone and the mix are compared with a toolkit scene of
// the same shapes, pens and brushes. Every figure is the median frame.
// At 400 % the window shows the page's top-left corner, where frame, header and logo meet.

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
#include "ModelFixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int N = 10000;
// Frames per figure; fewer when a profiler runs the program (see main).
int ROUNDS = 20;

// The median of the frames' times: other work on a shared machine stretches single frames.
template <typename F>
double medianMs(F &&frame)
{
    std::vector<double> times;
    for (int i = 0; i < ROUNDS; ++i) {
        QElapsedTimer timer;
        timer.start();
        frame();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return (times[(ROUNDS - 1) / 2] + times[ROUNDS / 2]) / 2;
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

const char *const KIND_NAMES[] = {"rectangles", "rounded rectangles", "ellipses", "polylines", "texts"};

// kind -1 mixes the five kinds in turn.
int kindOf(int i, int kind)
{
    return kind < 0 ? i % 5 : kind;
}

VeItem *mixedItem(int i, int kind)
{
    switch (kindOf(i, kind)) {
    case 0:
        return new VeItemRoundRect(QSizeF(8, 5), 0);
    case 1:
        return new VeItemRoundRect(QSizeF(8, 5), 2);
    case 2:
        return new VeItemEllipse(QSizeF(8, 5), 0, 0, true);
    case 3: {
        QPainterPath path(QPointF(0, 0));
        path.lineTo(4, 5);
        path.lineTo(8, 0);
        return new VeItemPolygon(path, false);
    }
    default:
        return new VeItemText(QStringLiteral("<html><body>P<b>%1</b></body></html>").arg(i % 100), nullptr);
    }
}

// The toolkit's own items of the same shapes, pens and brushes: what a plain graphics scene costs.
QGraphicsItem *toolkitItem(int i, int kind)
{
    const QRectF rect(0, 0, 8, 5);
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
    case 3: {
        QPainterPath path(QPointF(0, 0));
        path.lineTo(4, 5);
        path.lineTo(8, 0);
        return new QGraphicsPathItem(path);
    }
    default: {
        auto *text = new QGraphicsTextItem;
        text->setHtml(QStringLiteral("<html><body>P<b>%1</b></body></html>").arg(i % 100));
        return text;
    }
    }
}

double toolkitBaseline(const QPen &pen, QImage &image, int kind, double zoom)
{
    QGraphicsScene scene(0, 0, 1189, 841);
    scene.setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    for (int i = 0; i < N; ++i) {
        QGraphicsItem *item = toolkitItem(i, kind);
        if (auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(item)) {
            shape->setPen(pen);
            if (kindOf(i, kind) != 3)
                shape->setBrush(QColor(Qt::yellow));
        }
        scene.addItem(item);
        item->setPos(45 + (i % 100) * 11, 45 + (i / 100) * 7.5);
        item->setZValue(i);
    }
    const QRectF source(0, 0, WINDOW.width() / zoom, WINDOW.height() / zoom);
    const auto frame = [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        scene.render(&painter, QRectF(QPointF(0, 0), WINDOW), source);
    };
    frame();
    return medianMs(frame);
}

// A page of 10 000 items of one kind (or mixed) in the page scene of a fresh document.
void fillPage(VePage *page, const VeFrameProps &frame, const VePen &pen, int kind)
{
    page->m_Props.frame = frame;
    for (int i = 0; i < N; ++i) {
        VeItem *item = mixedItem(i, kind);
        item->setPen(pen);
        item->setBrush(VeBrush(QColor(Qt::yellow)));
        page->insertItem(item, nullptr, 0, i, QPointF(45 + (i % 100) * 11, 45 + (i / 100) * 7.5), true, false);
    }
}

void compare(const char *what, VePage *page, const QPen &toolkitPen, QImage &image, int kind)
{
    for (double zoom : {0.25, 1.0, 4.0}) {
        const double ours = msPerFrame(page->scene(), zoom, image);
        const double baseline = toolkitBaseline(toolkitPen, image, kind, zoom);
        std::printf("%s at %3.0f %%: ours %.2f ms per frame, toolkit scene %.2f ms (ratio %.2f)\n", what, zoom * 100,
                    ours, baseline, ours / baseline);
    }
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
    const VePen pen(VePen::SolidLine, 1.0, QColor(Qt::black), QColor(2, 0, 0), VePen::RoundCap, VePen::RoundJoin,
                    VePen::AntialiasingAuto);
    // With a kind number 0..4 as argument only that kind is measured (for profiling), optionally
    // at one zoom in percent and with a number of frames: "bench_pagescene 4 100 3".
    const int onlyKind = argc > 1 ? QByteArray(argv[1]).toInt() : -1;
    if (onlyKind >= 0 && onlyKind < 5) {
        const int onlyZoom = argc > 2 ? QByteArray(argv[2]).toInt() : 0;
        if (argc > 3)
            ROUNDS = qMax(1, QByteArray(argv[3]).toInt());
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
    report("sheet and 10 000 items", scene, image, fill);

    VeDocument mixedDocument(nullptr);
    VePage *mixedPage = mixedDocument.at(0);
    fillPage(mixedPage, frame, pen, -1);
    report("sheet and 10 000 mixed items", mixedPage->scene(), image, fill);

    const QPen toolkitPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    compare("10 000 mixed items", mixedPage, toolkitPen, image, -1);
    for (int kind = 0; kind < 5; ++kind) {
        VeDocument kindDocument(nullptr);
        VePage *kindPage = kindDocument.at(0);
        fillPage(kindPage, frame, pen, kind);
        compare(QByteArray("10 000 ").append(KIND_NAMES[kind]).constData(), kindPage, toolkitPen, image, kind);
    }
    return 0;
}
