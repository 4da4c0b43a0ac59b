/*
 * Turns a list of items into a small XML document and back. Writing puts the placement point
 * before the items, and reading relies on that order, since the offset must be known when the
 * first item is inserted. VePage::loadItems() inserts the items straight into the page, so the
 * check of their position comes afterwards and a failure is undone by deleting what m_Items
 * collected. That list and the error text describe the latest read() and are reset by the next.
 */
#include "model/VeSelectionExchange.h"

#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"
#include "items/VeItem.h"
#include "items/VeLinks.h"
#include "model/VePage.h"

#include "core/VeUnits.h"

#include <QBuffer>
#include <QCoreApplication>

#include <algorithm>
#include <exception>

QString VeSelectionExchange::mimeType()
{
    return QStringLiteral("text/ve-lin");
}

void VeSelectionExchange::write(QIODevice *device, const QPointF &pos, const QList<VeItem *> &items,
                                VeItemGroup *context)
{
    VeXmlStreamWriter writer(device);
    writer.setParentItem(context);
    writer.writeStartVeLIN(0);
    writer.writePoint(VeXmlTokens::SelectionPos, pos);
    writer.writeStartToken(VeXmlTokens::Items);
    for (const VeItem *item : items)
        item->save(writer);
    writer.writeEndToken();
    writer.writeEndVeLIN();
}

QByteArray VeSelectionExchange::write(const QPointF &pos, const QList<VeItem *> &items, VeItemGroup *context)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite | QIODevice::Text);
    write(&buffer, pos, items, context);
    buffer.close();
    // QBuffer keeps its bytes after close(), so they can still be fetched here.
    return buffer.data();
}

bool VeSelectionExchange::read(QIODevice *device, VePage *page, VeItemGroup *group, double z, const QPointF *target)
{
    // Only the list is emptied: items of an earlier successful read belong to their scene or group
    // and must not be deleted.
    m_Items.clear();
    m_ErrorString.clear();
    if (!page)
        return false;
    VeXmlStreamReader reader(device, QString());
    try {
        if (reader.readStartVeLIN(false) && reader.readStartToken(VeXmlTokens::SelectionPos)) {
            const QPointF pos = reader.readPos();
            // A placement point (10, 20) and a target (50, 50) give the offset (40, 30), so an
            // item stored at (12, 25) lands at (52, 55). Whether the items count as pasted depends
            // on the pointer passed below, not on the value: a target equal to the placement point
            // still selects them.
            QPointF offset = target ? *target - pos : QPointF();
            if (reader.readStartToken(VeXmlTokens::Items))
                page->loadItems(reader, group, z, target ? &offset : nullptr, &m_Items);
        }
    } catch (const std::exception &) {
        // Recorded as a reader error, so that an exception takes the same way through the cleanup
        // below as malformed input.
        reader.raiseError(QStringLiteral("Exception"));
    }
    // Also after an error, so that no key of this read is left for the next. Links to items
    // that were not copied are dropped without a word.
    VeLinks::resolveRead();
    // Checked only after a clean read, since after an error the items are discarded anyway.
    if (!reader.hasError() && !insideDrawingArea())
        reader.raiseError(QCoreApplication::translate("VeSelectionExchange",
                                                      "Die Elemente liegen außerhalb des zulässigen Bereiches!"));
    if (!reader.hasError())
        return true;
    m_ErrorString = reader.errorString();
    discardItems();
    return false;
}

bool VeSelectionExchange::read(const QByteArray &data, VePage *page, VeItemGroup *group, double z,
                               const QPointF *target)
{
    QBuffer buffer;
    // Must come before open(): QBuffer ignores setData() while it is open.
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    return read(&buffer, page, group, z, target);
}

bool VeSelectionExchange::insideDrawingArea() const
{
    // Written so that a NaN fails as well.
    const auto inside = [](double v) { return v >= -Ve::ITEM_SIZE_INF && v <= Ve::ITEM_SIZE_INF; };
    for (const VeItem *item : m_Items) {
        // The origin as well: geometry too large to compute gives an empty rectangle.
        const QRectF rect = item->sceneBoundingRect();
        const QPointF origin = item->scenePos();
        if (!inside(rect.left()) || !inside(rect.right()) || !inside(rect.top()) || !inside(rect.bottom())
            || !inside(origin.x()) || !inside(origin.y()))
            return false;
    }
    // An empty list gets here too, so a document without items is not rejected.
    return true;
}

// Deleting a graphics item also takes it out of its scene and its parent, which is all that
// undoing the insertion needs.
void VeSelectionExchange::discardItems()
{
    // Newest first: nothing is left pointing to an item already gone.
    std::for_each(m_Items.rbegin(), m_Items.rend(), [](VeItem *item) { delete item; });
    m_Items.clear();
}
