// 10 000 items on a page moved and transformed as one selection through their commands,
// the way a drag records them (one macro, one command per item), then undone and redone.

#include "ModelFixtures.h"

#include "items/commands/PosCommand.h"
#include "items/commands/TransformCommand.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "model/VeUndoStack.h"

#include "BenchTiming.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTransform>

#include <cstdio>
#include <functional>

namespace {

// The items form 100 columns and N / 100 rows, 100 each here. The undo check further down
// recomputes the start positions with the same arithmetic, so both places have to change together.
const int N = 10000;
const int DRAG_STEPS = 10;

using ModelFixtures::TestItem;

// The corners run clockwise from the top left. The scaling step passes two such polygons, and each
// source corner has to meet its counterpart at the same index.
QPolygonF corners(const QRectF &r)
{
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    VeDocument document(nullptr);
    VePage *page = document.at(0);
    QList<VeItem *> items;
    items.reserve(N);
    const double insert = msOnce([&] {
        for (int i = 0; i < N; ++i) {
            auto *item = new TestItem(VeItem::TypeRect, 0, QRectF(0, 0, 20, 10));
            page->scene()->addItem(item);
            // Cells of 25 x 15 keep the 20 x 10 items apart: item 250 lands in column 50, row 2,
            // at (1250, 30).
            item->setPos((i % 100) * 25, (i / 100) * 15);
            item->setLayer(-1);
            item->setLayerZValue(i);
            items.append(item);
        }
    });
    std::printf("insert %d items: %.1f ms\n", N, insert);

    // A drag of the whole selection: every mouse move changes every item from the gesture's
    // start; the release records one command per item in one macro.
    auto drag = [&](const QString &text, const std::function<void(VeItem *, int)> &step,
                    const std::function<VeCommand *(VeItem *)> &record) {
        return msOnce([&] {
            ++VeCommand::sm_CmdId;
            for (VeItem *item : items)
                item->transformInit();
            // Counting starts at 1 because step 0 would neither move nor scale. The offsets are
            // totals, not increments: the tenth move step passes (30, 20).
            for (int i = 1; i <= DRAG_STEPS; ++i) {
                for (VeItem *item : items)
                    step(item, i);
            }
            document.beginMacro(page, text, false);
            for (VeItem *item : items) {
                // The command is made before transformDone ends the item's gesture.
                document.pushCommand(record(item), false);
                item->transformDone(false);
            }
            document.endMacro();
        });
    };

    const double move = drag(
        QStringLiteral("Position ändern"),
        [](VeItem *item, int i) { item->moveItem(QPointF(i * 3.0, i * 2.0), false); },
        [](VeItem *item) -> VeCommand * { return new PosCommand(item); });
    std::printf("move %d items, %d drag steps, record: %.1f ms\n", N, DRAG_STEPS, move);

    // Scaling the selection about its top-left corner.
    const QRectF selection = page->scene()->itemsBoundingRect();
    // The bounds are taken once, after the move and outside the timing. Measured again at every
    // step, they would include the scaling already done and the factors would compound.
    const double transform = drag(
        QStringLiteral("Transformation ändern"),
        [&](VeItem *item, int i) {
            // The factor grows from 1.05 to 1.5 at the tenth step, while the top-left corner stays
            // put.
            item->transformItem(corners(selection), corners(QRectF(selection.topLeft(), selection.size() * (1.0 + i * 0.05))));
        },
        [](VeItem *item) -> VeCommand * { return new TransformCommand(item); });
    std::printf("scale %d items, %d drag steps, record: %.1f ms\n", N, DRAG_STEPS, transform);

    const double undo = msOnce([&] {
        // The scaling was recorded last, so it is undone first, then the move.
        document.undoCommand();
        document.undoCommand();
    });
    bool restored = true;
    for (int i = 0; i < N; ++i) {
        const VeItem *item = items.at(i);
        // This has to run before the redo, which moves the items away again.
        restored = restored && item->pos() == QPointF((i % 100) * 25, (i / 100) * 15) && item->transform().isIdentity();
    }
    std::printf("undo both steps: %.1f ms (start restored: %s)\n", undo, restored ? "yes" : "no");
    const double redo = msOnce([&] {
        document.redoCommand();
        document.redoCommand();
    });
    std::printf("redo both steps: %.1f ms\n", redo);

    // Arrow-key moves of one action merge into the step before, item by item.
    const double arrows = msOnce([&] {
        // The id is raised once for all five key presses, whereas a drag raises it for each
        // gesture.
        ++VeCommand::sm_CmdId;
        for (int key = 0; key < 5; ++key) {
            document.beginMacro(page, QStringLiteral("Position ändern"), true);
            for (VeItem *item : items) {
                item->transformInit();
                item->moveItem(QPointF(1, 0), false);
                document.pushCommand(new PosCommand(item), false);
                item->transformDone(false);
            }
            document.endMacro();
        }
    });
    // The step count shows whether merging happened: unmerged, the presses would add five steps to
    // the two drags.
    std::printf("5 merged arrow-key moves of %d items: %.1f ms (%d undo steps)\n", N, arrows,
                document.createUndoStack()->undoStack()->count());
    return 0;
}
