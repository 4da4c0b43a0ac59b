// Dragging a selection: one pointer move of a drag in the select tool (every selected item
// placed from its snapshot, the selection's rectangles recomputed) with 1 000 and 10 000
// selected items. A step with 1 000 items must stay within a 60 Hz frame (16 ms).

#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"
#include "ModelFixtures.h"

#include "BenchTiming.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <cstdio>

namespace {

const int COLUMNS = 100;
const int STEPS = 60;

void send(VeViewEdit &view, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, view.viewport()->mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &event);
}

struct Result {
    double mean = 0;
    double worst = 0;
    QPointF moved; // how far the first item went: the steps really moved the items
};

Result dragSteps(int count)
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    page->m_Props.snap.snapEnabled = false;
    QGraphicsItem *first = nullptr;
    for (int i = 0; i < count; ++i) {
        auto *item = new ModelFixtures::TestItem(VeItem::TypeRect, 0, QRectF(0, 0, 10, 6));
        page->scene()->addItem(item);
        item->setPos((i % COLUMNS) * 12, (i / COLUMNS) * 8);
        item->setLayerZValue(i);
        item->setSelected(true);
        if (!first)
            first = item;
    }
    const QPointF before = first->pos();

    VeViewEdit view(nullptr);
    view.resize(800, 600);
    view.setPage(page);
    view.setDPI(Ve::DPI_100 / 2);
    view.updateSelection(VeSelectionChangeFlags(Ve::SelectionMembership) | Ve::SelectionGeometry, false);

    // The press on the first item opens the move and takes every item's snapshot.
    const QPoint start = view.mapFromScene(QPointF(5, 3));
    send(view, QEvent::MouseMove, start, Qt::NoButton);
    send(view, QEvent::MouseButtonPress, start, Qt::LeftButton);

    Result result;
    double total = 0;
    for (int i = 1; i <= STEPS; ++i) {
        const QPoint p = start + QPoint(3 * i, 2 * i);
        const double ms = msOnce([&] { send(view, QEvent::MouseMove, p, Qt::LeftButton); });
        total += ms;
        result.worst = std::max(result.worst, ms);
    }
    result.mean = total / STEPS;
    result.moved = first->pos() - before;
    send(view, QEvent::MouseButtonRelease, start, Qt::NoButton);
    while (view.m_MacroDepth > 0)
        view.endMacro();
    view.setPage(nullptr);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const Result small = dragSteps(1000);
    std::printf("drag step with 1000 selected items: %.2f ms per step (worst %.2f ms), moved by (%.0f, %.0f)\n",
                small.mean, small.worst, small.moved.x(), small.moved.y());
    const Result large = dragSteps(10000);
    std::printf("drag step with 10000 selected items: %.2f ms per step (worst %.2f ms), moved by (%.0f, %.0f)\n",
                large.mean, large.worst, large.moved.x(), large.moved.y());
    std::printf("a step with 1000 items within a 60 Hz frame (16 ms): %s\n", small.mean < 16 ? "yes" : "no");
    return 0;
}
