// Copy and paste of 1 000 real items through the platform clipboard: the time of each
// flavour that copy makes (exchange document, SVG, bitmap), of the whole copy, and of the
// paste that reads the document back as one undo step; a bare QXmlStreamReader pass over the
// same bytes is the toolkit's baseline for the read.

#include "model/VeSelectionExchange.h"
#include "model/VeSelectionPictures.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemRoundRect.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include "BenchTiming.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

const int N = 1000;
const int ROUNDS = 5;

// Cycles through three kinds of item by i % 3 and lays them out 40 to a row: item 999 stands in
// column 39 of row 24, at (936, 768). The item belongs to no scene yet; the caller adds it to one.
VeItem *makeItem(int i)
{
    VeItem *item = nullptr;
    switch (i % 3) {
    case 0:
        // Only multiples of 3 come here, so the second argument alternates: 0.0 for i = 0, 2.0 for
        // i = 3.
        item = new VeItemRoundRect(QSizeF(20, 10), i % 2 ? 2.0 : 0.0);
        // The remainder keeps the red part within QColor's range of 0 to 255: item 300 gets 44.
        item->setBrush(VeBrush(QColor(i % 256, 40, 200)));
        break;
    case 1:
        item = new VeItemEllipse(QSizeF(12, 12), 0, 0, true);
        item->setBrush(VeBrush(QColor(200, i % 256, 40)));
        break;
    default:
        item = new VeItemText(QStringLiteral("P-%1").arg(i), nullptr);
        break;
    }
    // A block of about 960 × 800 scene units: inside the size limit of both pictures.
    item->setPos((i % 40) * 24, (i / 40) * 32);
    return item;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while the application object is constructed, so this has to be
    // set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    VeDocument document(nullptr);
    VePage *page = document.at(0);
    // Declared after the document and so destroyed before it.
    VeViewEdit view(nullptr);
    view.resize(800, 600);
    view.setPage(page);
    for (int i = 0; i < N; ++i) {
        VeItem *item = makeItem(i);
        page->scene()->addItem(item);
        item->setLayer(0);
        item->setLayerZValue(i);
        // Qt ignores setSelected(true) on an item without this flag.
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->initPage();
    }
    // Every flavour below is made from this selection, so the items must all be on the page by
    // now.
    view.selectAll();
    std::printf("%lld items selected, shape union %.0f x %.0f scene units\n",
                static_cast<long long>(view.m_Selection.size()), view.selectionRect().width(),
                view.selectionRect().height());

    // Outlives the timed rounds because the bare reader pass below parses the same bytes.
    QByteArray native;
    const double nativeMs = msPerRound(ROUNDS, [&] {
        native = VeSelectionExchange::write(view.selectionRect().topLeft(), view.m_Selection, nullptr);
    });
    std::printf("native \"text/ve-lin\": %.2f ms, %d bytes\n", nativeMs, int(native.size()));
    QByteArray svg;
    const double svgMs =
        msPerRound(ROUNDS, [&] { svg = VeSelectionPictures::svg(page, view.selectionRect(), QString()); });
    std::printf("SVG \"image/svg+xml\": %.2f ms, %d bytes\n", svgMs, int(svg.size()));
    QImage image;
    const double bitmapMs = msPerRound(ROUNDS, [&] {
        // Export mode is switched on and off again within each round: both switches count in the
        // bitmap's time, and the view is out of export mode when the whole copy is timed.
        view.setExportMode(true, VeItem::PaintScreen, VeSelectionPictures::DPI);
        image = VeSelectionPictures::bitmap(page, view.m_SelBoundRect);
        view.setExportMode(false, VeItem::PaintScreen, VeSelectionPictures::DPI);
    });
    std::printf("bitmap: %.2f ms, %d x %d pixels\n", bitmapMs, image.width(), image.height());
    // The last round leaves the clipboard filled for the paste below.
    const double copyMs = msPerRound(ROUNDS, [&] { view.copy(); });
    std::printf("copy (all three flavours onto the clipboard): %.2f ms\n", copyMs);

    const int before = page->itemCount();
    // Timed once, since each further paste would add its items again and the single undo below
    // takes back one step. The target lies outside the block of originals.
    const double pasteMs = msOnce([&] { view.paste(QPointF(2000, 2000)); });
    std::printf("paste of the native flavour: %.2f ms, %d items inserted in one step\n", pasteMs,
                page->itemCount() - before);
    const double bareMs = msPerRound(ROUNDS, [&] {
        QXmlStreamReader reader(native);
        while (!reader.atEnd())
            reader.readNext();
    });
    std::printf("bare QXmlStreamReader pass over the document: %.2f ms; paste / bare read: %.1f\n", bareMs,
                bareMs > 0 ? pasteMs / bareMs : 0.0);
    // Has to come straight after the paste, the step it takes back; the count printed next should
    // then equal the one taken before the paste.
    const double undoMs = msOnce([&] { view.undoCommand(); });
    std::printf("undo of the paste: %.2f ms, %d items left\n", undoMs, page->itemCount());
    return 0;
}
