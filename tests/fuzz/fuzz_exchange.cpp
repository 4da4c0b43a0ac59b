// The selection exchange document that paste, duplicate and drops read from other programs'
// clipboard and drag data: pasted into a page at a point, and read without a point as the
// library preview does. All or nothing: a document that fails leaves the page as it was.

#include "FuzzHarness.h"

#include "core/VeUnits.h"
#include "model/VeSelectionExchange.h"
#include "items/VeItem.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QPainterPath>

#include <memory>

namespace VeFuzz {

namespace {

// Gives one input to the selection exchange reader twice, first with a target point and then
// without, and compares the page with what the reader reports. The page belongs to a document that
// stays alive from one input to the next, so readInto has to leave it as it found it: after a
// successful read it deletes the reported items, after a failed one it demands that nothing was
// added. The seeds come from the writing side of the same class, which gets a group, a member of
// that group, a mixed selection, a single item and an empty list.
void readInto(VePage *page, const QByteArray &data, const QPointF *target)
{
    // Both counts are taken before the read, since the page and the static item registry outlive
    // this call and the checks can only be relative to them.
    const int before = page->itemCount();
    const int registered = VeItem::sm_Items.size();
    VeSelectionExchange exchange;
    const bool ok = exchange.read(data, page, nullptr, 0.0, target);
    if (!ok) {
        check(exchange.items().isEmpty(), "failed read reports items");
        check(!exchange.errorString().isEmpty(), "failed read without a message");
        check(page->itemCount() == before, "failed read left items on the page");
        check(VeItem::sm_Items.size() == registered, "failed read left items registered");
        return;
    }
    // Equality works in both directions: a top-level item that the reader does not report fails
    // here just like a reported one that is missing.
    check(page->topLevelItems(Qt::AscendingOrder).size() == before + exchange.items().size(),
          "inserted items differ from the reported ones");
    for (VeItem *item : exchange.items()) {
        check(item->scene() == page->scene(), "reported item not in the page");
        const QRectF rect = item->sceneBoundingRect();
        // Written as bounds that must hold, so a NaN edge fails too, because each comparison with
        // NaN is false.
        check(rect.left() >= -Ve::ITEM_SIZE_INF && rect.right() <= Ve::ITEM_SIZE_INF && rect.top() >= -Ve::ITEM_SIZE_INF
                  && rect.bottom() <= Ve::ITEM_SIZE_INF,
              "item read outside the drawing area");
        check(!target || item->isSelected(), "pasted item not selected");
    }
    // Deleting a graphics item takes it out of its scene and deletes its children as well, so this
    // relies on the list not holding a group together with its own members.
    for (VeItem *item : exchange.items())
        delete item;
}

} // namespace

void runInput(const QByteArray &data)
{
    static VeDocument *drawing = new VeDocument(nullptr);
    VePage *page = drawing->at(0);
    check(page, "document without a page");
    const QPointF target(1000, 500);
    readInto(page, data, &target);
    readInto(page, data, nullptr);
}

QList<QByteArray> seeds()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    QList<VeItem *> items;
    auto *rect = new VeItemRoundRect(QSizeF(40, 20), 4);
    rect->setPos(10, 10);
    items << rect;
    auto *ellipse = new VeItemEllipse(QSizeF(16, 16), 30, 300, false);
    ellipse->setPos(60, 20);
    items << ellipse;
    QPainterPath path(QPointF(0, 0));
    path.cubicTo(10, 0, 20, 10, 30, 30);
    auto *curve = new VeItemPolygon(path, false);
    curve->setPos(5, 50);
    items << curve;
    auto *text = new VeItemText(QStringLiteral("Pumpe P-101"), nullptr);
    text->setPos(80, 60);
    items << text;
    for (VeItem *item : items) {
        page->scene()->addItem(item);
        item->setLayer(0);
    }
    auto *first = new VeItemRoundRect(QSizeF(10, 10), 0);
    auto *second = new VeItemEllipse(QSizeF(8, 6), 0, 0, true);
    second->setPos(20, 5);
    auto *group = new VeItemGroup(0);
    page->scene()->addItem(group);
    group->setLayer(0);
    page->scene()->addItem(first);
    page->scene()->addItem(second);
    group->addToGroup({first, second});
    QList<QByteArray> list;
    list << VeSelectionExchange::write(QPointF(0, 0), {group}, nullptr);
    // A member of an open group, written in scene coordinates.
    list << VeSelectionExchange::write(QPointF(20, 5), {second}, group);
    // The point is the smallest x and y among the item positions: x 5 from the curve at (5, 50), y
    // 10 from the rectangle at (10, 10).
    list << VeSelectionExchange::write(QPointF(5, 10), items, nullptr);
    list << VeSelectionExchange::write(QPointF(10, 10), {rect}, nullptr);
    list << VeSelectionExchange::write(QPointF(0, 0), {}, nullptr);
    return list;
}

QStringList dictionary()
{
    return nativeNames();
}

}
