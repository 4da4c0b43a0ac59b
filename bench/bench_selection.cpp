// The edit view with 10 000 items on its page: how long selecting all of them, rebuilding
// the selection (membership, unions, origin, style) and clearing it take, beside the bare
// query of the scene's selected items that every rebuild starts with.

#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"
#include "ModelFixtures.h"

#include "BenchTiming.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

const int N = 10000;
const int ROUNDS = 20;

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    VeDocument document(nullptr);
    VePage *page = document.at(0);
    for (int i = 0; i < N; ++i) {
        auto *item = new ModelFixtures::TestItem(VeItem::TypeRect, 0, QRectF(0, 0, 20, 10));
        page->scene()->addItem(item);
        item->setPos((i % 100) * 12, (i / 100) * 8);
        // Every tenth item shares its z value with the one before: the order must stay stable.
        item->setLayerZValue(i - (i % 10 == 9 ? 1 : 0));
    }

    VeViewEdit view(nullptr);
    view.resize(800, 600);
    view.setPage(page);

    int selected = 0;
    const double selectAll = msPerRound(ROUNDS, [&] {
        view.clearSelection(false);
        view.selectAll();
    });
    std::printf("selectAll of %d items (with clearing): %.2f ms, %lld selected\n", N, selectAll,
                static_cast<long long>(view.m_Selection.size()));
    const double rebuild = msPerRound(ROUNDS, [&] { view.updateSelection(); });
    const double baselineFull = msPerRound(ROUNDS, [&] { selected = page->scene()->selectedItems().size(); });
    std::printf("selection rebuild: %.2f ms\n", rebuild);
    std::printf("scene's selected items alone: %.2f ms (%d items); rebuild / query: %.1f\n", baselineFull, selected,
                baselineFull > 0 ? rebuild / baselineFull : 0.0);
    const double geometry =
        msPerRound(ROUNDS, [&] { view.updateSelection(VeSelectionChangeFlags(Ve::SelectionGeometry), true); });
    std::printf("geometry-only rebuild: %.2f ms\n", geometry);
    QElapsedTimer timer;
    qint64 clearing = 0;
    for (int i = 0; i < ROUNDS; ++i) {
        view.selectAll();
        timer.start();
        view.clearSelection(true);
        clearing += timer.nsecsElapsed();
    }
    std::printf("clearSelection: %.2f ms\n", clearing / 1e6 / ROUNDS);
    view.setPage(nullptr);
    return 0;
}
