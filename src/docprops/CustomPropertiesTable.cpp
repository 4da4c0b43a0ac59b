/*
 * Holds the properties as plain text cells, with the type kept as its name in a column of its own
 * that decides how the value is edited. addRow() fills the table, then setNameTypes() installs the
 * delegates for names and values. While a name is being chosen, updateType() adapts type and value
 * of the current row, and restoreRow() runs once the editor is gone. These two share the name
 * delegate's static saveName, saveType and saveValue, which its createEditor() sets first.
 */
#include "docprops/CustomPropertiesTable.h"

#include "docprops/CustomProperties_NameDelegate.h"
#include "docprops/CustomProperties_ValueDelegate.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>

CustomPropertiesTable::CustomPropertiesTable(QWidget *parent)
    : QTableWidget(parent)
{
}

// The map is not copied, so it has to outlive its use here. Each call makes two new delegates,
// owned by the table as their parent.
void CustomPropertiesTable::setNameTypes(const QMap<QString, CustomProperty::Type> *nameTypes)
{
    m_NameTypes = nameTypes;
    // Only hidden: rowType() still reads the type from this column.
    setColumnHidden(TypeColumn, true);
    setItemDelegateForColumn(NameColumn, new CustomProperties_NameDelegate(this));
    setItemDelegateForColumn(ValueColumn, new CustomProperties_ValueDelegate(this));
    horizontalHeader()->setVisible(true);
    verticalHeader()->setVisible(true);
    horizontalHeader()->setStretchLastSection(true);
}

QString CustomPropertiesTable::yesText()
{
    return QCoreApplication::translate("CustomPropertiesTable", "Ja");
}

QString CustomPropertiesTable::noText()
{
    return QCoreApplication::translate("CustomPropertiesTable", "Nein");
}

QString CustomPropertiesTable::valueAfterTypeChange(CustomProperty::Type type, const QString &oldValue,
                                                    const QLocale &numberLocale)
{
    // Numbers use the caller's locale, giving 0,00 in a German one and 0.00 in an English one.
    // Dates use the default locale, the one CustomProperties_ValueDelegate reads them back with.
    switch (type) {
    case CustomProperty::Text:
        return QString();
    case CustomProperty::Number:
        return numberLocale.toString(0.0, 'f', 2);
    case CustomProperty::YesNo:
        return noText();
    case CustomProperty::Date:
        return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    case CustomProperty::DateTime:
        return QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    case CustomProperty::NoType:
        break;
    }
    return oldValue;
}

void CustomPropertiesTable::styleFirstRow(QTableWidget *table, QTableWidgetItem *firstCell, int width0, int width1)
{
    // Without the focus the selected cell looks like any other: no highlight, and the text in
    // the ordinary text colour rather than the one meant for the highlight.
    QPalette palette = table->palette();
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, firstCell->background());
    palette.setBrush(QPalette::Inactive, QPalette::HighlightedText, palette.brush(QPalette::Inactive, QPalette::Text));
    table->setPalette(palette);
    table->setColumnWidth(0, width0);
    table->setColumnWidth(1, width1);
}

void CustomPropertiesTable::addRow(int row, const QString &name, CustomProperty::Type type, const QString &value)
{
    // With 3 rows, -1 and 7 both become 3, while 3 itself already means appending.
    if (row < 0 || row > rowCount())
        row = rowCount();
    insertRow(row);
    const Qt::ItemFlags editable = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    auto *nameItem = new QTableWidgetItem(name);
    nameItem->setFlags(editable);
    // An empty type cell reads as NoType, for which the value delegate offers no editor until a
    // chosen name has set a type.
    auto *typeItem = new QTableWidgetItem(name.isEmpty() ? QString() : CustomProperty::nameFromType(type));
    typeItem->setFlags(Qt::ItemIsSelectable);
    auto *valueItem = new QTableWidgetItem(name.isEmpty() ? QString() : value);
    valueItem->setFlags(editable);
    setItem(row, NameColumn, nameItem);
    setItem(row, TypeColumn, typeItem);
    setItem(row, ValueColumn, valueItem);
    setCurrentItem(nameItem);
    if (row == 0)
        styleFirstRow(this, nameItem, 120, 60);
}

QString CustomPropertiesTable::cellText(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

CustomProperty::Type CustomPropertiesTable::rowType(int row) const
{
    return CustomProperty::typeFromName(cellText(row, TypeColumn));
}

void CustomPropertiesTable::setCellText(int row, int column, const QString &text)
{
    if (QTableWidgetItem *cell = item(row, column))
        cell->setText(text);
}

void CustomPropertiesTable::swapRows(int row, int other)
{
    for (int column = 0; column < columnCount(); ++column) {
        // Both items are taken out first, because setItem() on an occupied cell would delete the
        // item it replaces.
        QTableWidgetItem *first = takeItem(row, column);
        QTableWidgetItem *second = takeItem(other, column);
        setItem(row, column, second);
        setItem(other, column, first);
    }
}

void CustomPropertiesTable::moveRowUp()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const int column = currentColumn();
    if (row > 0) {
        swapRows(row, row - 1);
        // The current cell is a position and does not move with the items, so it is set anew to
        // let the user move the same row again.
        setCurrentCell(row - 1, column);
    } else {
        setCurrentCell(0, column);
    }
}

void CustomPropertiesTable::moveRowDown()
{
    const int row = currentRow();
    if (row < 0 || row >= rowCount() - 1)
        return;
    const int column = currentColumn();
    swapRows(row, row + 1);
    setCurrentCell(row + 1, column);
}

// Runs on each change of the combo's text and again from setModelData(); the comparison with
// saveName makes a repeated call do nothing.
void CustomPropertiesTable::updateType(const QString &name)
{
    using Delegate = CustomProperties_NameDelegate;
    const int row = currentRow();
    if (name == Delegate::saveName || row < 0)
        return;
    Delegate::saveName = name;
    if (name.isEmpty()) {
        setCellText(row, TypeColumn, QString());
        setCellText(row, ValueColumn, QString());
        return;
    }
    // A name without a type in the map keeps the saved type, that of the row when editing began or
    // of the last type change.
    CustomProperty::Type type = m_NameTypes ? m_NameTypes->value(name, CustomProperty::NoType) : CustomProperty::NoType;
    if (type == CustomProperty::NoType)
        type = Delegate::saveType;
    // With the type unchanged the value still fits and is kept.
    if (type == rowType(row))
        return;
    setCellText(row, TypeColumn, CustomProperty::nameFromType(type));
    setCellText(row, ValueColumn, valueAfterTypeChange(type, cellText(row, ValueColumn), locale()));
    // Saved anew so that restoreRow() writes the value of the new type and not the former one.
    Delegate::saveType = type;
    Delegate::saveValue = cellText(row, ValueColumn);
}

void CustomPropertiesTable::restoreRow()
{
    using Delegate = CustomProperties_NameDelegate;
    const int row = currentRow();
    // A current row whose name is not the one last chosen is left alone.
    if (row < 0 || cellText(row, NameColumn) != Delegate::saveName)
        return;
    setCellText(row, TypeColumn, CustomProperty::nameFromType(Delegate::saveType));
    setCellText(row, ValueColumn, Delegate::saveValue);
}
