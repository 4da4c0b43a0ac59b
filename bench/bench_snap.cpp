// Snapping on a page of 5 000 paths with every snap target on: the mean time of one
// snapPoint call at random points of the page, beside the bare scene query at the point that
// every call starts with.

#include "items/VeItemPolygon.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeGuideLine.h"
#include "model/VeGuideLines.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include "BenchTiming.h"

#include <QApplication>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QVector>

#include <cstdio>

namespace {

const int PATHS = 5000;
const int POINTS = 20000;

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    VeDocument document(nullptr);
    VePage *page = document.at(0);
    const double width = page->m_Props.paperWidth;
    const double height = page->m_Props.paperHeight;
    QRandomGenerator random(20261226);
    const auto uniform = [&random](double from, double to) { return from + random.generateDouble() * (to - from); };

    // Open and closed paths of three to six nodes, some with a curve, all over the sheet.
    for (int i = 0; i < PATHS; ++i) {
        QPainterPath path;
        // Items keep their origin at their first node, as drawn ones do.
        const QPointF start(uniform(0, width), uniform(0, height));
        path.moveTo(0, 0);
        const int nodes = 3 + i % 4;
        QPointF last(0, 0);
        for (int n = 1; n < nodes; ++n) {
            const QPointF next = last + QPointF(uniform(-40, 40), uniform(-40, 40));
            if (n == 2 && i % 3 == 0)
                path.cubicTo(last + QPointF(10, -10), next + QPointF(-10, 10), next);
            else
                path.lineTo(next);
            last = next;
        }
        const bool closed = i % 2 == 0;
        if (closed)
            path.closeSubpath();
        auto *item = new VeItemPolygon(path, closed);
        page->scene()->addItem(item);
        item->setPos(start);
        item->setLayer(0);
        item->setLayerZValue(i);
    }
    for (int i = 0; i < 10; ++i) {
        VeGuideLine *line = page->guideLines()->add(0);
        line->setAngle(i * 36.0);
        line->setPosition(QPointF(uniform(0, width), uniform(0, height)));
    }
    page->m_Props.snap.snapEnabled = true;
    page->m_Props.snap.snapPoints = 255;

    VeViewEdit view(nullptr);
    view.resize(1200, 900);
    view.setPage(page);
    view.setDPI(Ve::DPI_100);

    QVector<QPointF> points;
    points.reserve(POINTS);
    for (int i = 0; i < POINTS; ++i)
        points.append(QPointF(uniform(0, width), uniform(0, height)));

    // The first query builds the scene's index; it is not what a pointer move pays.
    view.snapPoint(points.first());

    double checksum = 0.0;
    int index = 0;
    const double snap = msPerRound(POINTS, [&] {
        const QPointF q = view.snapPoint(points.at(index++ % POINTS));
        checksum += q.x() + q.y();
    });
    index = 0;
    int candidates = 0;
    view.m_Flags |= Ve::FlagSnapQuery;
    view.setView();
    const double query = msPerRound(POINTS, [&] {
        candidates += page->scene()->items(points.at(index++ % POINTS), Qt::IntersectsItemShape, Qt::DescendingOrder,
                                           QTransform()).size();
    });
    view.clearView();
    view.m_Flags &= ~Ve::FlagSnapQuery;

    std::printf("snapPoint over %d paths, every target, %d random points: %.1f us per call (checksum %.0f)\n", PATHS,
                POINTS, snap * 1000.0, checksum);
    std::printf("scene query at the point alone: %.1f us per call, %.1f candidates on average; snap / query: %.1f\n",
                query * 1000.0, double(candidates) / POINTS, query > 0 ? snap / query : 0.0);
    view.setPage(nullptr);
    return 0;
}
