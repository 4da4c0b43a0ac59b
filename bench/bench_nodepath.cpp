// Node path hot spots: finishing a freehand line, deleting nodes on a long curve, and the hit
// tests and snapping queries that run on every mouse press or move.
#include "core/VePainterPath.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

// Runs `work` at least `minRuns` times and for at least 200 ms; prints the time per run.
void measure(const char *name, int minRuns, const std::function<int()> &work)
{
    QElapsedTimer timer;
    timer.start();
    int runs = 0;
    long long check = 0;
    while (runs < minRuns || timer.elapsed() < 200) {
        check += work();
        ++runs;
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6 / runs;
    std::printf("%-52s %10.3f ms/run  (%d runs, check %lld)\n", name, ms, runs, check);
}

VePainterPath freehandLine(int points)
{
    VePainterPath path;
    path.moveTo(0, 0);
    for (int i = 1; i < points; ++i)
        path.lineTo(i * 0.8, 40.0 * qSin(i / 60.0) + 3.0 * qSin(i / 3.0));
    return path;
}

// A wavy open path of `count` cubics, every node selected when `selectEvery` divides its number.
VePainterPath curvePath(int count, int selectEvery)
{
    VePainterPath path;
    path.moveTo(0, 0);
    for (int i = 0; i < count; ++i) {
        const double x = i * 30.0;
        const double dy = (i % 2 ? -1.0 : 1.0) * 25.0;
        const bool selected = selectEvery > 0 && (i + 1) % selectEvery == 0 && i + 1 < count;
        path.cubicTo(x + 10, dy, x + 20, dy, x + 30, 0, selected ? char(VePainterPath::NodeSelected) : char(0));
    }
    return path;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    const VePainterPath freehand = freehandLine(10000);
    measure("simplifyPath(10), freehand line of 10000 points", 3,
            [&]() { return freehand.simplifyPath(10).elementCount(); });

    const VePainterPath everyOther = curvePath(1000, 2);
    measure("deleteNodes, 1000 cubics, every other node", 3,
            [&]() { return everyOther.deleteNodes().elementCount(); });
    const VePainterPath allInner = curvePath(1000, 1);
    measure("deleteNodes, 1000 cubics, all inner nodes (one fit)", 3,
            [&]() { return allInner.deleteNodes().elementCount(); });

    const VePainterPath cubics = curvePath(1000, 0);
    const QPointF atEnd(29985, -18.5); // on the last cubic
    const QPointF nowhere(15000, 500);
    measure("hitTest, 1000 cubics, hit on the last one", 10, [&]() { return cubics.hitTest(atEnd, 7.0); });
    measure("hitTest, 1000 cubics, no hit", 10, [&]() { return cubics.hitTest(nowhere, 7.0); });
    measure("percentAtPoint, 1000 cubics, last one", 10, [&]() { return int(cubics.percentAtPoint(atEnd, 7.0) * 1000); });
    QList<QLineF> lines;
    measure("catchPath, 1000 cubics, point near the end", 10, [&]() {
        lines.clear();
        bool found = false;
        cubics.catchPath(atEnd, false, -1, &lines, 9.0, &found);
        return lines.size() + (found ? 1 : 0);
    });
    measure("catchPath, 1000 cubics, point far away", 10, [&]() {
        bool found = false;
        cubics.catchPath(nowhere, false, -1, nullptr, 0.0, &found);
        return found ? 1 : 0;
    });
    measure("catchNode, 1000 cubics", 10, [&]() {
        bool found = false;
        cubics.catchNode(atEnd, false, -1, &found);
        return found ? 1 : 0;
    });
    measure("curveSmooth(true), 1000 cubics", 10, [&]() { return cubics.curveSmooth(true).elementCount(); });
    return 0;
}
