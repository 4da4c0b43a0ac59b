/*
 * Builds and reorders a one-column table whose rows stand for objects. The order of the rows is
 * the data: appendRow adds at the end, moveUp and moveDown swap neighbours, and objects reads the
 * result from top to bottom. No state is kept outside the table.
 */
#include "dialogs/VeObjectsTable.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace {

// Swaps whole items, so name and object pointer stay together. Both are taken out first because
// setItem deletes an item still in the cell. With rows A, B, C and row 2 moved up, the table reads
// A, C, B and row 1 is current, so the next step moves C again.
void exchangeWith(QTableWidget *table, int row, int other)
{
    QTableWidgetItem *item = table->takeItem(row, 0);
    QTableWidgetItem *otherItem = table->takeItem(other, 0);
    table->setItem(row, 0, otherItem);
    table->setItem(other, 0, item);
    table->setCurrentCell(other, 0);
}

} // namespace

namespace VeObjectsTable {

void setup(QTableWidget *table)
{
    table->setColumnCount(1);
    table->setRowCount(0);
    table->setHorizontalHeaderLabels({QCoreApplication::translate("VeObjectsTable", "Name")});
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);
    // Sorting would rearrange the rows and destroy the order the user sets.
    table->setSortingEnabled(false);
    table->setCornerButtonEnabled(false);
    QHeaderView *horizontal = table->horizontalHeader();
    horizontal->setSortIndicatorShown(false);
    horizontal->setStretchLastSection(true);
    horizontal->setSectionsClickable(false);
    QHeaderView *vertical = table->verticalHeader();
    vertical->setSectionsClickable(false);
    vertical->setSectionsMovable(false);
}

void appendRow(QTableWidget *table, const QString &name, const QVariant &object)
{
    auto *item = new QTableWidgetItem(name);
    item->setData(Qt::UserRole, object);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    const int row = table->rowCount();
    // The row has to exist first; setItem does nothing for a row outside the table.
    table->setRowCount(row + 1);
    table->setItem(row, 0, item);
}

void setCurrentRow(QTableWidget *table, int row)
{
    table->setCurrentCell(row, 0);
}

QList<QObject *> objects(const QTableWidget *table)
{
    QList<QObject *> list;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *item = table->item(row, 0);
        // A cell without an item gives null instead of being skipped, so list index and row stay
        // equal.
        list.append(item ? qvariant_cast<QObject *>(item->data(Qt::UserRole)) : nullptr);
    }
    return list;
}

void moveUp(QTableWidget *table)
{
    const int row = table->currentRow();
    if (row <= 0)
        return;
    exchangeWith(table, row, row - 1);
}

void moveDown(QTableWidget *table)
{
    const int row = table->currentRow();
    if (row < 0 || row >= table->rowCount() - 1)
        return;
    exchangeWith(table, row, row + 1);
}

// Uses the same limits as moveUp and moveDown. Of three rows, row 0 enables down, row 1 both and
// row 2 up; a single row or no current row enables neither.
void updateButtons(const QTableWidget *table, QAbstractButton *up, QAbstractButton *down)
{
    const int row = table->currentRow();
    up->setEnabled(row > 0);
    down->setEnabled(row >= 0 && row < table->rowCount() - 1);
}

} // namespace VeObjectsTable
