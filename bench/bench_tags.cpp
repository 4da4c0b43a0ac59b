// Tags in a drawing of 10 000 items, 2 000 of them tagged over two pages: the numbering of
// one symbol dropped from the library (the whole drop through the edit view's events, and the
// numbering alone), a typed tag checked against the drawing, and the renumbering of every
// series. A bare walk over the same items, asking each for its tag, is the baseline.

#include "items/VeItemRoundRect.h"
#include "items/VeTagNumbering.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "model/VeSelectionExchange.h"
#include "model/VeUndoStack.h"
#include "views/VeViewEdit.h"

#include "BenchTiming.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUndoStack>

#include <cstdio>

namespace {

// The step between tagged items is N / TAGGED in integers, here 5. TAGGED must divide N for the
// printed count to be true, and must not exceed it, or fill() would take a modulo by zero.
const int N = 10000;
const int TAGGED = 2000;
const int ROUNDS = 9;
const char *const PREFIXES[] = {"P", "B", "W", "A", "TI"};

// Spreads the tags by the item's index over the whole drawing, so the series run on from page to
// page. Item 35 is the seventh tagged one: 7 % 5 picks "W" and 101 + 7 / 5 gives the tag W-102.
// The second page starts at item 5000 with P-301.
void fill(VePage *page, int first, int count)
{
    for (int i = first; i < first + count; ++i) {
        auto *item = new VeItemRoundRect(QSizeF(20, 10), 0.0);
        item->setPos((i % 100) * 30, (i / 100 % 50) * 30);
        if (i % (N / TAGGED) == 0) {
            const int tag = i / (N / TAGGED);
            item->m_Props.name = QString::fromLatin1(PREFIXES[tag % 5]);
            item->m_Props.tag = QStringLiteral("%1-%2").arg(item->m_Props.name).arg(101 + tag / 5);
            if (tag % 5 == 4)
                item->m_Props.flags = VeItemProps::InstrumentSymbol;
        }
        page->scene()->addItem(item);
        item->setLayer(0);
        item->setLayerZValue(i);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->initPage();
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen while QApplication is constructed, so the variable has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    VeDocument document(nullptr);
    document.add(0);
    fill(document.at(0), 0, N / 2);
    fill(document.at(1), N / 2, N / 2);

    VeDocument library(nullptr);
    auto *symbol = new VeItemRoundRect(QSizeF(40, 40), 0.0);
    symbol->m_Props.flags = VeItemProps::LibraryItem | VeItemProps::EquipmentSymbol;
    symbol->m_Props.name = QStringLiteral("P");
    library.at(0)->scene()->addItem(symbol);
    symbol->setLayer(-1);
    // Declared ahead of the view and outside the timed rounds: the events keep only a pointer to
    // it.
    QMimeData data;
    data.setData(VeSelectionExchange::mimeType(), VeSelectionExchange::write(QPointF(20, 20), {symbol}, nullptr));

    VeViewEdit view(nullptr);
    view.resize(800, 600);
    view.show();
    view.setPage(document.at(1));
    std::printf("%d items on 2 pages, %d of them tagged\n", N, TAGGED);

    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    const QPoint at(300, 300);
    QString last;
    // Every round sends its own enter before the drop, as a real drag does. No round takes its
    // drop back, so each works on the page its predecessors left.
    const double dropMs = medianMs(ROUNDS, [&] {
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &enter);
        QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &drop);
        last = document.at(1)->topLevelItems(Qt::AscendingOrder).last()->m_Props.tag;
    });
    std::printf("drop of a pump through the edit view, numbered: %.2f ms (last %s)\n", dropMs, qPrintable(last));

    VeItem *dropped = document.at(1)->topLevelItems(Qt::AscendingOrder).last();
    // Clearing the tag first gives every round the same start, an item that has none.
    const double numberMs = medianMs(ROUNDS, [&] {
        dropped->m_Props.tag.clear();
        VeTagNumbering::numberItems({dropped}, true);
    });
    std::printf("numbering alone: %.2f ms\n", numberMs);

    // The filled series end at 500, so no filled item holds W-999 and the check cannot end early
    // on a match with one.
    const double checkMs = medianMs(ROUNDS, [&] { VeTagNumbering::refusal(dropped, QStringLiteral("W-999")); });
    std::printf("typed tag checked against the drawing: %.2f ms\n", checkMs);

    int changes = 0;
    const double renumberMs =
        medianMs(ROUNDS, [&] { changes = VeTagNumbering::renumbering(&document).size(); });
    std::printf("renumbering worked out: %.2f ms, %d tags to change\n", renumberMs, changes);

    int tagged = 0;
    // The count starts again in each round and so stands for one walk. Tagged items left by the
    // drops are counted too, which can lift it above TAGGED.
    const double bareMs = medianMs(ROUNDS, [&] {
        tagged = 0;
        for (int i = 0; i < document.count(); ++i) {
            for (QGraphicsItem *item : document.at(i)->scene()->items()) {
                if (auto *veItem = dynamic_cast<VeItem *>(item))
                    tagged += veItem->m_Props.tag.isEmpty() ? 0 : 1;
            }
        }
    });
    std::printf("bare walk over the scenes' items: %.2f ms (%d tags); numbering / bare walk: %.1f\n", bareMs,
                tagged, bareMs > 0 ? numberMs / bareMs : 0.0);
    // The limit is held against the median drop and only reported; the exit code stays 0 either
    // way.
    std::printf("limit 200 ms per drop: %s\n", dropMs <= 200.0 ? "kept" : "EXCEEDED");
    view.setPage(nullptr);
    return 0;
}
