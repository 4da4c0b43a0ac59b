/*
 * Puts symbols straight into a page's scene and saves whole documents of them. writeLibrary names
 * each page, gives it one symbol through addSymbol and sets the protection last, but before save,
 * so that it is in force for the written file.
 */
#include "LibraryFixture.h"

#include "items/VeItemRoundRect.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <memory>

namespace LibraryFixture {

VeItem *addSymbol(VePage *page, const QRectF &rect, int flags, const QString &info)
{
    auto *item = new VeItemRoundRect(rect.size(), 0.0);
    // Filled, so that a point inside picks it.
    item->setBrush(VeBrush(Qt::blue));
    item->setPos(rect.topLeft());
    item->m_Props.flags = flags;
    item->m_Props.info = info;
    // Taken before the item joins the scene, so it counts only the items already there: on an
    // empty page the symbol gets Z value 0, with three items present it gets 3.
    const int count = page->topLevelItems(Qt::AscendingOrder).size();
    page->scene()->addItem(item);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setLayer(-1);
    item->setLayerZValue(count);
    page->updateItemsRect();
    return item;
}

bool writeLibrary(const QString &path, int pages, bool hidden)
{
    std::unique_ptr<VeDocument> doc(new VeDocument(nullptr));
    for (int i = 0; i < pages; ++i) {
        // The document brings its first page along, so only the further ones are added.
        VePage *page = i == 0 ? doc->at(0) : static_cast<VePage *>(doc->add(0));
        page->setName(QStringLiteral("Seite %1").arg(i + 1));
        addSymbol(page, QRectF(10 + 4 * i, 10, 40, 20), 1, QStringLiteral("Symbol %1").arg(i + 1));
    }
    if (hidden) {
        doc->m_EncryptProperties.setPassword(QStringLiteral("geheim"));
        doc->m_EncryptProperties.encrypted = true;
        doc->m_EncryptProperties.prohibit = VeEncryptProperties::ProhibitDisplay;
    }
    return doc->save(path, false, nullptr);
}

} // namespace LibraryFixture
