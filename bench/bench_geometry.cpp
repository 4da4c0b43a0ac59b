// Times the geometry helpers that grow with the drawing: the convex hull of a group's
// points and the snap to segment intersections, which runs on every snapped mouse move.
#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QRandomGenerator>

#include <chrono>
#include <cstdio>

#include "core/VeGeometry.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

QList<QLineF> randomSegments(QRandomGenerator &rng, int count, double area, double maxLength)
{
    QList<QLineF> lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QPointF a(rng.bounded(area), rng.bounded(area));
        const QPointF d(rng.bounded(2 * maxLength) - maxLength, rng.bounded(2 * maxLength) - maxLength);
        lines << QLineF(a, a + d);
    }
    return lines;
}

void benchHull()
{
    QRandomGenerator rng(1);
    QPolygonF points;
    points.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        points << QPointF(rng.bounded(4000.0), rng.bounded(4000.0));
    // Whole-number coordinates give many duplicates, the case the sort must survive.
    QPolygonF grid;
    grid.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        grid << QPointF(rng.bounded(100), rng.bounded(100));

    const int runs = 20;
    for (const auto &[name, input] : {std::make_pair("random", points), std::make_pair("duplicates", grid)}) {
        double total = 0;
        int corners = 0;
        for (int r = 0; r < runs; ++r) {
            QPolygonF copy = input; // sorted in place, so every run starts unsorted
            const auto start = Clock::now();
            corners = chainHull2D(copy, true).size();
            total += millisecondsSince(start);
        }
        std::printf("chainHull2D, 100000 points (%s): %.3f ms per call (%d hull points)\n", name, total / runs,
                    corners);
    }
}

void benchIntersection()
{
    QRandomGenerator rng(2);
    struct Case {
        const char *name;
        QList<QLineF> lines;
    };
    // A drawing spread over an A3 page (scene units), and the worst case of every
    // segment lying within the search radius of the pointer.
    const Case cases[] = {
        {"spread over an A3 page", randomSegments(rng, 2000, 1680, 60)},
        {"all within the search radius", randomSegments(rng, 2000, 1000, 500)},
    };
    for (const Case &c : cases) {
        const int runs = 50;
        double total = 0;
        int found = 0;
        for (int r = 0; r < runs; ++r) {
            const QPointF p(rng.bounded(1000.0), rng.bounded(1000.0));
            bool hit = false;
            const auto start = Clock::now();
            Ve::catchIntersection(c.lines, p, &hit);
            total += millisecondsSince(start);
            found += hit ? 1 : 0;
        }
        std::printf("catchIntersection, 2000 segments (%s): %.3f ms per call (%d of %d found)\n", c.name,
                    total / runs, found, runs);
    }
}

} // namespace

int main()
{
    benchHull();
    benchIntersection();
    return 0;
}
