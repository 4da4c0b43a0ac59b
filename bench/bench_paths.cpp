// Node edits on long paths through the item commands: inserting nodes, deleting them and
// dragging them, each one undo step in an edit view. Two sizes show that the cost grows
// linearly with the number of nodes.
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "items/VeItemPolygon.h"
#include "model/VeDocument.h"
#include "views/VeViewEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

// An open polyline of `count` nodes, two of every three nodes selected: insertion finds
// segments between selected nodes, deletion and drags find selected nodes.
VePainterPath wavyPath(int count)
{
    VePainterPath path;
    path.moveTo(0, 0, VePainterPath::NodeSelected);
    for (int i = 1; i < count; ++i)
        path.lineTo(i * 8.0, 40.0 * qSin(i / 30.0), i % 3 ? char(VePainterPath::NodeSelected) : char(0));
    return path;
}

// Runs `work` on a fresh item of `count` nodes `runs` times; prints the time per run.
double measure(const char *name, int count, int runs, const std::function<void(VeItemPolygon *)> &work)
{
    double total = 0;
    for (int r = 0; r < runs; ++r) {
        ModelFixtures::EditDrawing d;
        auto *item = d.place(new VeItemPolygon(wavyPath(count)), QPointF(10, 10));
        QElapsedTimer timer;
        timer.start();
        work(item);
        total += double(timer.nsecsElapsed()) / 1e6;
    }
    const double ms = total / runs;
    std::printf("%-40s %6d nodes %10.3f ms/run\n", name, count, ms);
    std::fflush(stdout);
    return ms;
}

void compare(const char *name, const std::function<void(VeItemPolygon *)> &work)
{
    const double small = measure(name, 10000, 5, work);
    const double large = measure(name, 20000, 5, work);
    std::printf("%-40s ratio 20000/10000 nodes: %.2f (linear: 2)\n", name, large / qMax(small, 1e-6));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestEnvironment::init();

    compare("insertNodes (PathCommand)", [](VeItemPolygon *item) { item->insertNodes(); });
    compare("deleteNodes (PathCommand)", [](VeItemPolygon *item) { item->deleteNodes(); });
    compare("drag selected nodes (PolygonNodeCommand)", [](VeItemPolygon *item) {
        VeItem::sm_ViewEdit->m_Flags |= Ve::FlagNodeDrag;
        VeItem::sm_ViewEdit->m_NodeItem = item;
        item->moveNodesInit(QPoint(-1000, -1000));
        for (int step = 1; step <= 10; ++step)
            item->moveNodesDo(QPointF(step, step));
        item->moveNodesDone();
    });
    compare("undo and redo of a node drag", [](VeItemPolygon *item) {
        VeItem::sm_ViewEdit->m_NodeItem = item;
        item->moveNodesInit(QPoint(-1000, -1000));
        item->moveNodesDo(QPointF(5, 5));
        item->moveNodesDone();
        for (int i = 0; i < 5; ++i) {
            item->page()->document()->undoCommand();
            item->page()->document()->redoCommand();
        }
    });
    return 0;
}
