#ifndef VEITEMLISTMODEL_H
#define VEITEMLISTMODEL_H

#include "items/VeItemList.h"

#include <QAbstractTableModel>
#include <QList>

// One of the drawing's lists as a table: sortable by any column, tags and numbers in their
// natural order ("P-9" before "P-10"), pages by their number; a repeated tag is marked.
class VeItemListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The row's items and whether its tag is repeated, for the views and the tests.
    enum Role { ItemIdsRole = Qt::UserRole + 1, DuplicateRole };

    explicit VeItemListModel(QObject *parent = nullptr);

    void setList(const VeItemList &list);
    const VeItemList &list() const { return m_List; }
    // The rows in the order shown.
    const VeItemList::Row &row(int row) const { return m_List.rows().at(m_Order.at(row)); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The German mark of a repeated tag, also in the exported HTML.
    static QString duplicateText();

private:
    VeItemList m_List;
    QStringList m_Headers;
    QVector<int> m_Order;
};

#endif
