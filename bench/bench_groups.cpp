// Groups of many members on a full page: 1 000 rectangles grouped, the group deleted and the
// deletion undone and redone, the group dissolved and formed again, among 9 000 other items.
// Prints the time of each step and, as the yardstick, one outline rebuild of the group.

#include "BenchTiming.h"
#include "ModelFixtures.h"

#include "items/VeItemGroup.h"
#include "items/VeItemRoundRect.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include <QApplication>

#include <cstdio>

namespace {

// Runs one group through its whole life on a single document, each step starting from the state
// the step before it left, so the steps cannot be reordered. The group is looked up by its id
// after undo and redo instead of through an old pointer. Besides the times, the program checks
// that undoing the deletion brings back all members and the same outline, and its exit code
// reports that.
const int MEMBERS = 1000;
const int OTHERS = 9000;

VeItemRoundRect *newRect(int i)
{
    auto *item = new VeItemRoundRect(QSizeF(8 + i % 5, 6 + i % 7), 0);
    VePen pen;
    pen.setStyle(VePen::SolidLine);
    VeBrush brush;
    brush.setStyle(VeBrush::ColorBrush);
    item->replaceStyle(&pen, &brush);
    // Every third item is turned, by a multiple of 3 degrees below 90: item 33 by 33 degrees, item
    // 93 by 3, item 90 not at all.
    if (i % 3 == 0)
        item->setTransform(QTransform().rotate(i % 90));
    return item;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ModelFixtures::EditDrawing d;
    QList<VeItem *> members;
    // The others fill x from 1200 and the members start no further right than 975, so the two sets
    // stay apart on the page.
    for (int i = 0; i < OTHERS; ++i)
        d.place(newRect(i), QPointF(1200 + (i % 100) * 12, (i / 100) * 12));
    for (int i = 0; i < MEMBERS; ++i)
        members.append(d.place(newRect(i), QPointF((i % 40) * 25, (i / 40) * 25)));

    // The view keeps its selection locked while a command changes it, as here.
    const double select = msOnce([&]() {
        d.view->lockSelection(false);
        for (VeItem *member : members)
            member->setSelected(true);
        d.view->unlockSelection(true, true);
    });
    const double group = msOnce([&]() {
        d.view->lockSelection(false);
        // Groups what the step before selected.
        d.page->createGroup(nullptr);
        d.view->unlockSelection(true, true);
    });
    // The new group is reached through a member; the check then makes sure that all of them
    // joined, as the later figures would otherwise describe a smaller group.
    VeItemGroup *made = members.first()->parentGroup();
    if (!made || made->groupItems().size() != MEMBERS) {
        std::printf("grouping failed\n");
        return 1;
    }
    // Kept because the pointer is not used across the undo and redo below.
    const int id = made->id();
    const double hull = msPerRound(10, [&]() { made->updateShape(); });
    const double ungroupUndo = msOnce([&]() { d.document->undoCommand(); });
    const double groupRedo = msOnce([&]() { d.document->redoCommand(); });

    made = dynamic_cast<VeItemGroup *>(VeItem::sm_Items.value(id));
    // Taken before the deletion, as the reference for the comparison after its undo.
    const QRectF outline = made->sceneShapeRect(false);
    const double remove = msOnce([&]() {
        ++VeCommand::sm_CmdId;
        // The macro makes the deletion one step, which the single undoCommand below takes back.
        d.view->beginMacro(QStringLiteral("Elemente löschen"), false);
        made->deleteCommand();
        d.view->endMacro();
    });
    const double removeUndo = msOnce([&]() { d.document->undoCommand(); });
    made = dynamic_cast<VeItemGroup *>(VeItem::sm_Items.value(id));
    const bool same = made && made->groupItems().size() == MEMBERS && made->sceneShapeRect(false) == outline;
    const double removeRedo = msOnce([&]() { d.document->redoCommand(); });
    // Leaves the group in place again, which the dissolving below needs.
    const double removeUndoAgain = msOnce([&]() { d.document->undoCommand(); });

    made = dynamic_cast<VeItemGroup *>(VeItem::sm_Items.value(id));
    const double dissolve = msOnce([&]() { d.page->destroyGroup(made); });
    const double dissolveUndo = msOnce([&]() { d.document->undoCommand(); });

    std::printf("page of %d items, group of %d members\n", OTHERS + MEMBERS, MEMBERS);
    std::printf("one outline rebuild      %8.2f ms\n", hull);
    std::printf("select the members       %8.2f ms\n", select);
    std::printf("group the selection      %8.2f ms\n", group);
    std::printf("undo grouping            %8.2f ms\n", ungroupUndo);
    std::printf("redo grouping            %8.2f ms\n", groupRedo);
    std::printf("delete the group         %8.2f ms\n", remove);
    // Given in rebuilds to show how the undo scales: 10 ms at 2 ms per rebuild prints 5.0, while
    // one rebuild for each returning member would come to about 1000.
    std::printf("undo the deletion        %8.2f ms (%.1f outline rebuilds)\n", removeUndo, removeUndo / hull);
    std::printf("redo the deletion        %8.2f ms\n", removeRedo);
    std::printf("undo the deletion again  %8.2f ms\n", removeUndoAgain);
    std::printf("dissolve the group       %8.2f ms\n", dissolve);
    std::printf("undo dissolving          %8.2f ms\n", dissolveUndo);
    std::printf("outline after undo %s\n", same ? "as before" : "DIFFERS");
    return same ? 0 : 1;
}
