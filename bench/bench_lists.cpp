// The drawing's lists: opening Extras → Listen... on a drawing of 10 000 items over five pages
// with 2 000 tagged symbols and 2 000 pipes between them (within 200 ms): gathering the four
// lists, and the dialog built, filled and shown; 2 000 texts make up the rest with plain items. Set against a bare walk over the same items
// with their scene rectangles, which any list must take. Also one step of the search through
// the same drawing's texts (one in ten holds the word), tags and attribute values, which
// runs anew at every step.

#include "dialogs/VeListsDialog.h"
#include "items/VeDocumentSearch.h"
#include "items/VeItemGroup.h"
#include "items/VeItemList.h"
#include "items/VeItemPolygon.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "ModelFixtures.h"
#include "TagFixture.h"

#include "BenchTiming.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

const int ROUNDS = 9;
const int PAGES = 5;
const int SYMBOLS_PER_PAGE = 400;
const int TEXTS_PER_PAGE = 400;
const int FILLERS_PER_PAGE = 400;

const int KINDS[] = {VeItemProps::EquipmentSymbol, VeItemProps::ValveSymbol, VeItemProps::InstrumentSymbol};
const char *PREFIXES[] = {"P-", "V-", "TI-"};

std::unique_ptr<VeDocument> drawing()
{
    auto document = std::make_unique<VeDocument>(nullptr);
    int number = 100;
    for (int p = 0; p < PAGES; ++p) {
        VePage *page = p == 0 ? document->at(0) : static_cast<VePage *>(document->add(0));
        VeItemGroup *previous = nullptr;
        for (int i = 0; i < SYMBOLS_PER_PAGE; ++i) {
            const int kind = i % 3;
            const QPointF pos(100 + (i % 20) * 80, 100 + (i / 20) * 60);
            VeItemGroup *symbol = TagFixture::addSymbol(
                page, pos, KINDS[kind], QString::fromLatin1(PREFIXES[kind]) + QString::number(++number),
                {{QStringLiteral("Fördermedium"), QStringLiteral("Kühlwasser"), QString()},
                 {QStringLiteral("DN"), QString::number(25 + i % 8 * 25), QString()},
                 {QStringLiteral("Werkstoff"), QStringLiteral("1.4571"), QString()}},
                QStringLiteral("Symbol %1").arg(i));
            if (previous) {
                VeItemAttributes attributes;
                if (i % 4 == 0)
                    attributes = {{VeItemList::lineNumberName(), QStringLiteral("50-KW-%1").arg(number), QString()},
                                  {QStringLiteral("Nennweite DN"), QStringLiteral("50"), QString()}};
                TagFixture::addPipe(page, previous, 1, symbol, 0, attributes);
            }
            previous = symbol;
        }
        // The last symbol's pipe makes 400 on the page.
        TagFixture::addStroke(page, QPointF(0, 0), QPointF(10, 10))->setLinks({{VeLineLink::Start, previous->id(), 1}});
        for (int i = 0; i < TEXTS_PER_PAGE; ++i)
            TagFixture::addText(page, QPointF(100 + (i % 20) * 80, 1400 + (i / 20) * 30),
                                i % 10 == 0 ? QStringLiteral("Zulauf Kühlwasser %1").arg(i)
                                            : QStringLiteral("Zulauf Pumpe %1").arg(i));
        for (int i = 0; i < FILLERS_PER_PAGE; ++i) {
            auto *item = new ModelFixtures::TestItem(VeItem::TypeRect, 0, QRectF(0, 0, 10, 6));
            page->scene()->addItem(item);
            item->setPos(2000 + (i % 40) * 12, (i / 40) * 8);
            item->setLayerZValue(10000 + i);
        }
        // As read from a file: the texts keep their HTML, no editor.
        page->donePage();
    }
    return document;
}

int countItems(const VeDocument &document)
{
    int count = 0;
    for (int p = 0; p < document.count(); ++p)
        count += document.at(p)->scene()->items().size();
    return count;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::unique_ptr<VeDocument> document = drawing();
    const auto lists = VeItemList::collect(*document);
    int tags = 0;
    for (int kind = 0; kind < VeItemList::Lines; ++kind)
        tags += lists[kind].rows().size();
    std::printf("%d items, %d tagged symbols, %d lines\n", countItems(*document), tags,
                int(lists[VeItemList::Lines].rows().size()));

    double sink = 0;
    const auto walk = [&document, &sink] {
        for (int p = 0; p < document->count(); ++p) {
            for (QGraphicsItem *item : document->at(p)->scene()->items())
                sink += item->sceneBoundingRect().left();
        }
    };
    const auto gather = [&document] { VeItemList::collect(*document); };
    const std::pair<double, double> times = inTurns(ROUNDS, gather, walk);
    std::printf("gathering the four lists: %.1f ms (bare walk over the items %.1f ms, ratio %.2f)\n", times.first,
                times.second, times.first / times.second);

    const double open = medianMs(ROUNDS, [&document] {
        VeListsDialog dialog(nullptr);
        dialog.setLists(VeItemList::collect(*document));
        dialog.show();
        QCoreApplication::processEvents();
    });
    std::printf("opening the lists (gathered, dialog built, filled and shown): %.1f ms; within 200 ms: %s\n", open,
                open < 200 ? "yes" : "no");

    const VeDocumentSearch search(QStringLiteral("kühlwasser"), VeDocumentSearch::WholeWord);
    int found = 0;
    const double step = medianMs(ROUNDS, [&] { found = search.find(*document).size(); });
    std::printf("one search step over all pages (%d matches): %.1f ms (bare walk %.1f ms, ratio %.2f)\n", found, step,
                times.second, step / times.second);
    return sink < 0 ? 1 : 0;
}
