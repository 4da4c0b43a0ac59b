/*
 * Presents a list of items as a table and sorts it without moving the list's own rows. m_Order
 * maps each shown row to its row in the list; the cell data go through that mapping, and sort()
 * rearranges only the mapping. setList() must bring in a list before there is anything to show,
 * and it drops any earlier sorting.
 */
#include "dialogs/VeItemListModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include <algorithm>
#include <numeric>

namespace {

// Runs of digits compared by their value, the rest without regard to case in the user's
// language: "P-9" before "P-10" before "p-11". The toolkit's collator does not count in the C
// locale.
int naturalCompare(const QString &a, const QString &b)
{
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        // Each round takes one run of digits or of other characters from both strings: "P-10a"
        // falls into "P-", "10" and "a".
        const bool digitA = a.at(i).isDigit();
        const bool digitB = b.at(j).isDigit();
        int endA = i;
        while (endA < a.size() && a.at(endA).isDigit() == digitA)
            ++endA;
        int endB = j;
        while (endB < b.size() && b.at(endB).isDigit() == digitB)
            ++endB;
        const QStringRef partA = a.midRef(i, endA - i);
        const QStringRef partB = b.midRef(j, endB - j);
        int order = 0;
        if (digitA && digitB) {
            // Leading zeros do not count; a longer number is the larger one.
            int zerosA = 0;
            // Stopping before the last digit keeps "000" as "0" instead of nothing.
            while (zerosA < partA.size() - 1 && partA.at(zerosA) == QLatin1Char('0'))
                ++zerosA;
            int zerosB = 0;
            while (zerosB < partB.size() - 1 && partB.at(zerosB) == QLatin1Char('0'))
                ++zerosB;
            const QStringRef valueA = partA.mid(zerosA);
            const QStringRef valueB = partB.mid(zerosB);
            // The digits are compared as text, so a long number cannot overflow. "007" against
            // "12" becomes "7" against "12", and one digit is less than two.
            order = valueA.size() != valueB.size() ? (valueA.size() < valueB.size() ? -1 : 1)
                                                     : valueA.compare(valueB);
        } else {
            order = partA.toString().toCaseFolded().localeAwareCompare(partB.toString().toCaseFolded());
        }
        if (order != 0)
            return order;
        i = endA;
        j = endB;
    }
    // All shared runs were equal, so the string that ended first comes first: "P" before "P-1".
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    // "P-07" and "P-7" are equal up to here, as are "p-7" and "P-7"; the plain comparison settles
    // their order, so that only identical strings give 0.
    return a.compare(b);
}

} // namespace

VeItemListModel::VeItemListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void VeItemListModel::setList(const VeItemList &list)
{
    beginResetModel();
    m_List = list;
    m_Headers = m_List.headers();
    m_Order.resize(m_List.rows().size());
    // The mapping starts as 0, 1, 2 and so on, the order of the list itself. It must stay a
    // permutation of the list's rows, since row() uses its entries as indexes without a check.
    std::iota(m_Order.begin(), m_Order.end(), 0);
    endResetModel();
}

int VeItemListModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_Order.size();
}

int VeItemListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_List.columnCount();
}

QVariant VeItemListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_Order.size())
        return QVariant();
    const VeItemList::Row &entry = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return m_List.text(entry, index.column());
    case ItemIdsRole:
        return QVariant::fromValue(entry.itemIds);
    case DuplicateRole:
        return entry.duplicate;
    case Qt::ToolTipRole:
        return entry.duplicate && index.column() == 0 ? duplicateText() : QVariant();
    case Qt::BackgroundRole:
        return entry.duplicate ? QBrush(QColor(255, 205, 205)) : QVariant();
    case Qt::FontRole:
        if (entry.duplicate && index.column() == 0) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant VeItemListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_Headers.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void VeItemListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_List.columnCount())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QVector<int> rowsBefore;
    // Selections and other persistent indexes know only the shown row. The list row behind each
    // one is noted before sorting, so that it can be found again afterwards.
    for (const QModelIndex &index : before)
        rowsBefore << m_Order.at(index.row());

    const QVector<VeItemList::Row> &rows = m_List.rows();
    // Pages are ordered by their index, not by the text shown in the column.
    if (column == m_List.pageColumn()) {
        std::stable_sort(m_Order.begin(), m_Order.end(), [&rows](int a, int b) {
            return rows.at(a).pageIndex < rows.at(b).pageIndex;
        });
    } else {
        // The texts are fetched once per row instead of at each comparison. They are stored by
        // list row, because the entries of m_Order that the sort compares are list rows.
        QVector<QString> keys;
        keys.reserve(rows.size());
        for (const VeItemList::Row &entry : rows)
            keys << m_List.text(entry, column);
        // The sort is stable and starts from the present order, so sorting by tag and then by page
        // leaves the tags in order within each page.
        std::stable_sort(m_Order.begin(), m_Order.end(),
                         [&keys](int a, int b) { return naturalCompare(keys.at(a), keys.at(b)) < 0; });
    }
    // Reversing the whole order also reverses rows that compare equal.
    if (order == Qt::DescendingOrder)
        std::reverse(m_Order.begin(), m_Order.end());

    // This inverts the mapping: an m_Order of 2, 0, 1 gives the positions 1, 2, 0, so an index on
    // list row 2 moves to shown row 0.
    QVector<int> position(m_Order.size());
    for (int i = 0; i < m_Order.size(); ++i)
        position[m_Order.at(i)] = i;
    QModelIndexList after;
    for (int i = 0; i < before.size(); ++i)
        after << index(position.at(rowsBefore.at(i)), before.at(i).column());
    // The two lists match entry by entry, and the change must come before layoutChanged, when
    // views pick up their indexes again.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QString VeItemListModel::duplicateText()
{
    return tr("Kennzeichen mehrfach vergeben");
}
