/*
 * Keeps the defined names as rows, the name in column 0 and the type's translated name in column
 * 1, where a delegate supplies the editor. New rows go to the end; addRow() takes any number,
 * while addRowLater() stops at NAMES_MAX.
 */
#include "docprops/NameTypeTable.h"

#include "docprops/CustomPropertiesTable.h"
#include "docprops/NameTypeTable_TypeDelegate.h"
#include "widgets/TaWidgets.h"

#include <QHeaderView>

NameTypeTable::NameTypeTable(QWidget *parent)
    : QTableWidget(parent)
{
    setItemDelegateForColumn(1, new NameTypeTable_TypeDelegate(this));
    horizontalHeader()->setVisible(true);
    verticalHeader()->setVisible(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void NameTypeTable::addRow(const QString &name, CustomProperty::Type type)
{
    const int row = rowCount();
    insertRow(row);
    auto *nameItem = new QTableWidgetItem(name);
    setItem(row, 0, nameItem);
    setItem(row, 1, new QTableWidgetItem(CustomProperty::nameFromType(type)));
    // Row 0 is created again once the table has been emptied, by a reset for example, so this call
    // can run more than once.
    if (row == 0)
        CustomPropertiesTable::styleFirstRow(this, nameItem, 200, 100);
}

void NameTypeTable::addRowLater()
{
    if (rowCount() >= NAMES_MAX) {
        Ta::Widgets::critical(this, window()->windowTitle(), tr("Maximal %1 Namen!").arg(NAMES_MAX));
        return;
    }
    addRow(QString(), CustomProperty::Text);
    setCurrentCell(rowCount() - 1, 0);
}

void NameTypeTable::deleteRow()
{
    const int row = currentRow();
    if (row >= 0)
        removeRow(row);
}
