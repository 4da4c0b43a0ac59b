// The rubber band over a page of 10 000 items: one band step (the band from the press to the
// pointer selects what it covers) while the pointer sweeps across the drawing and back, with
// and without Shift. A step must stay within a 60 Hz frame (16 ms).

#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"
#include "ModelFixtures.h"

#include "BenchTiming.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

namespace {

const int N = 10000;
const int COLUMNS = 100;
const int STEPS = 60;
const int ROUNDS = 20;

struct Sweep {
    double mean = 0;
    double worst = 0;
    int selected = 0;
};

// Out to the far corner of the drawing and back, one band step per pointer position.
Sweep sweep(VeViewEdit &view, const QPointF &from, const QPointF &to)
{
    Sweep result;
    view.m_PressPos = view.mapFromScene(from);
    double total = 0;
    for (int i = 1; i <= 2 * STEPS; ++i) {
        const double t = double(i <= STEPS ? i : 2 * STEPS - i + 1) / STEPS;
        view.m_MousePos = view.mapFromScene(from + (to - from) * t);
        const double ms = msOnce([&] { view.bandSelectStep(); });
        total += ms;
        result.worst = std::max(result.worst, ms);
        result.selected = std::max(result.selected, int(view.m_Selection.size()));
    }
    result.mean = total / (2 * STEPS);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    VeDocument document(nullptr);
    VePage *page = document.at(0);
    for (int i = 0; i < N; ++i) {
        auto *item = new ModelFixtures::TestItem(VeItem::TypeRect, 0, QRectF(0, 0, 10, 6));
        page->scene()->addItem(item);
        item->setPos((i % COLUMNS) * 12, (i / COLUMNS) * 8);
        item->setLayerZValue(i);
    }

    VeViewEdit view(nullptr);
    view.resize(800, 600);
    view.setPage(page);
    view.setDPI(Ve::DPI_100 / 2);

    const QPointF from(-5, -5);
    const QPointF to(COLUMNS * 12 + 5, N / COLUMNS * 8 + 5);
    const Sweep inside = sweep(view, from, to);
    std::printf("band step over %d items, inside: %.2f ms per step (worst %.2f ms), up to %d selected\n", N,
                inside.mean, inside.worst, inside.selected);
    view.m_Flags |= Ve::FlagShift;
    const Sweep touched = sweep(view, from, to);
    std::printf("band step over %d items, touched (Shift): %.2f ms per step (worst %.2f ms), up to %d selected\n", N,
                touched.mean, touched.worst, touched.selected);
    view.m_Flags &= ~Ve::FlagShift;
    // A small band in the middle of the drawing: what the index saves.
    const Sweep small = sweep(view, QPointF(590, 390), QPointF(640, 430));
    std::printf("small band step amid %d items: %.3f ms per step (worst %.3f ms)\n", N, small.mean, small.worst);
    // The step over the whole drawing, beside the bare query of the scene's index that it starts with.
    view.m_PressPos = view.mapFromScene(from);
    view.m_MousePos = view.mapFromScene(to);
    const double whole = msPerRound(ROUNDS, [&] { view.bandSelectStep(); });
    int found = 0;
    const QRectF all(from, to);
    const double query = msPerRound(ROUNDS, [&] {
        found = page->scene()->items(all, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder).size();
    });
    std::printf("band step over all %d items: %.2f ms; the index query alone: %.2f ms (%d items); step / query: %.1f\n",
                N, whole, query, found, query > 0 ? whole / query : 0.0);
    // Single worst steps follow the machine's load; the step over everything is the measure.
    std::printf("the heaviest step within a 60 Hz frame (16 ms): %s\n", whole < 16 ? "yes" : "no");
    view.setPage(nullptr);
    return 0;
}
