/*
 * Lists search matches and starts drags for them through the library's page view. A row carries
 * its page index and a bare pointer to the library item, which the document owns, so the list must
 * be cleared before that document goes.
 */
#include "edit/VeLibraryMatchList.h"

#include "items/VeItem.h"
#include "model/VeSelectionExchange.h"
#include "views/VeViewLibrary.h"

namespace {

constexpr int ITEM_ROLE = Qt::UserRole;
constexpr int PAGE_ROLE = Qt::UserRole + 1;

} // namespace

VeLibraryMatchList::VeLibraryMatchList(VeViewLibrary *view, QWidget *parent)
    : QListWidget(parent)
    , m_View(view)
{
    setIconSize(QSize(32, 32));
    setWordWrap(true);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
}

VeItem *VeLibraryMatchList::itemOf(const QListWidgetItem *row)
{
    return row ? static_cast<VeItem *>(row->data(ITEM_ROLE).value<void *>()) : nullptr;
}

int VeLibraryMatchList::pageOf(const QListWidgetItem *row)
{
    return row ? row->data(PAGE_ROLE).toInt() : -1;
}

void VeLibraryMatchList::addMatch(const QIcon &icon, const QString &text, const QString &toolTip, int page,
                                  VeItem *item)
{
    auto *row = new QListWidgetItem(icon, text, this);
    row->setToolTip(toolTip);
    // Stored as a void pointer made from a VeItem pointer; itemOf() has to cast back to exactly
    // that type.
    row->setData(ITEM_ROLE, QVariant::fromValue(static_cast<void *>(item)));
    row->setData(PAGE_ROLE, page);
}

QStringList VeLibraryMatchList::mimeTypes() const
{
    return {VeSelectionExchange::mimeType()};
}

QMimeData *VeLibraryMatchList::mimeData(const QList<QListWidgetItem *> items) const
{
    // Without data Qt starts no drag.
    if (items.size() != 1 || !itemOf(items.first()))
        return nullptr;
    // The page view shows the symbol's page, and the drag leaves as it would leave there,
    // held at the symbol's middle.
    emit const_cast<VeLibraryMatchList *>(this)->dragStarting(pageOf(items.first()));
    // The signal comes first, so that the page is in the view before the view is asked for the
    // drag data.
    VeItem *item = itemOf(items.first());
    return m_View->dragDataOf(item, item->sceneBoundingRect().center());
}
