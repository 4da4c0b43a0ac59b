// A page with 10 000 top-level items on three layers: how long the layer re-application
// after a layer command, the rectangle update and a layer toggle with undo take.

#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "items/VeItem.h"
#include "model/VeLayer.h"
#include "model/commands/VeLayerPropertiesCommand.h"
#include "model/VeLayers.h"
#include "model/commands/VeLayersOrderCommand.h"
#include "model/VePage.h"
#include "ModelFixtures.h"

#include "BenchTiming.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <cstdio>

namespace {

const int N = 10000;
const int ROUNDS = 20;

} // namespace

int main(int argc, char **argv)
{
    // Has to precede QApplication, which picks its platform plugin on construction; this one needs
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VeLayers *layers = page->layers();
    // With the layer the page already has, these make the three that the indexes 0 to 2 below rely
    // on.
    layers->add(0);
    layers->add(0);

    QElapsedTimer timer;
    timer.start();
    // Fills a grid of 100 columns and 100 rows whose steps are smaller than the items, so
    // neighbours overlap. Item 1234 lands at (408, 96) on layer 1.
    for (int i = 0; i < N; ++i) {
        auto *item = new ModelFixtures::TestItem(VeItem::TypeRect, 0, QRectF(0, 0, 20, 10));
        page->scene()->addItem(item);
        item->setPos((i % 100) * 12, (i / 100) * 8);
        item->setZValue(i);
        item->setLayer(i % 3);
    }
    std::printf("insert %d items on 3 layers: %.1f ms\n", N, timer.nsecsElapsed() / 1e6);

    std::printf("updateLayer: %.2f ms\n", msPerRound(ROUNDS, [&] { page->updateLayer(); }));
    std::printf("updateBoundsRect: %.2f ms\n", msPerRound(ROUNDS, [&] { page->updateBoundsRect(); }));

    VeLayer *middle = layers->at(1);
    // The command is fetched before the flag flips, and the explicit updateLayer() is timed along
    // with push and undo.
    std::printf("layer toggle, push and undo: %.2f ms\n", msPerRound(ROUNDS, [&] {
        ++VeCommand::sm_CmdId;
        VeLayerPropertiesCommand *command = middle->visibleCommand();
        middle->setVisible(!middle->m_Props.visible);
        page->updateLayer();
        document.pushCommand(command, false);
        document.undoCommand();
    }));

    // Puts the last layer first: 0, 1, 2 becomes 2, 0, 1. The layers are looked up anew in each
    // round, so the rounds repeat the same move only because the undo puts the order back.
    std::printf("layer reorder and undo: %.2f ms\n", msPerRound(ROUNDS, [&] {
        VeLayersOrderCommand *command = layers->orderCommand();
        command->init({layers->at(2), layers->at(0), layers->at(1)});
        document.pushCommand(command, false);
        document.undoCommand();
    }));
    std::printf("items counted: %d\n", page->itemTypeCount(0));
    return 0;
}
