// Arranging on a page of 10 000 items: the bottom item goes to the front, which renumbers
// every sibling as one undo step, then undo and redo; beside the bare toolkit pass that
// gives every item a new z value.

#include "items/VeItemRoundRect.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "model/VeUndoStack.h"
#include "views/VeViewEdit.h"

#include "BenchTiming.h"

#include <QApplication>
#include <QUndoStack>

#include <cstdio>

namespace {

const int N = 10000;

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    VeDocument document(nullptr);
    VePage *page = document.at(0);
    QList<VeItem *> items;
    for (int i = 0; i < N; ++i) {
        auto *item = new VeItemRoundRect(QSizeF(20, 10), 0.0);
        page->scene()->addItem(item);
        item->setPos((i % 100) * 12, (i / 100) * 8);
        item->setLayer(-1);
        item->setLayerZValue(i);
        items << item;
    }

    VeViewEdit view(nullptr);
    view.resize(800, 600);
    view.setPage(page);
    items.first()->setSelected(true);

    const double toFront = msOnce([&] { view.arrangeToFront(); });
    QUndoStack *stack = document.createUndoStack()->createUndoStack();
    const bool onTop = page->topLevelItems(Qt::AscendingOrder).last() == items.first();
    std::printf("arrangeToFront of 1 of %d items: %.2f ms, %d undo step(s), on top: %s\n", N, toFront,
                stack->count(), onTop ? "yes" : "no");
    const double undo = msOnce([&] { document.undoCommand(); });
    const bool back = page->topLevelItems(Qt::AscendingOrder).first() == items.first();
    std::printf("undo: %.2f ms, back at the bottom: %s\n", undo, back ? "yes" : "no");
    const double redo = msOnce([&] { document.redoCommand(); });
    std::printf("redo: %.2f ms\n", redo);

    // Half of the items selected, every other one: each run moves past one neighbour.
    // Selected as a command selects, the view's selection locked: unlocked, every change would
    // rebuild it.
    view.clearSelection(false);
    view.lockSelection(false);
    for (int i = 0; i < N; i += 2)
        items.at(i)->setSelected(true);
    view.unlockSelection(true, false);
    const double forward = msOnce([&] { view.arrangeForward(); });
    std::printf("arrangeForward of %lld of %d items: %.2f ms, %d undo step(s)\n",
                static_cast<long long>(view.m_Selection.size()), N, forward, stack->count());

    const double bare = msOnce([&] {
        for (int i = 0; i < N; ++i)
            items.at(i)->setZValue(N - i);
    });
    std::printf("toolkit alone, %d new z values: %.2f ms; arrangeToFront / toolkit: %.1f\n", N, bare,
                bare > 0 ? toFront / bare : 0.0);
    view.setPage(nullptr);
    return 0;
}
