/*
 * Lets the user edit a map of property names to types as table rows. The constructor turns the map
 * into rows, the buttons change only the table, and namesTypes() builds a new map from it when the
 * caller asks. The caller's map is therefore untouched until it takes the result, even after a
 * reset.
 */
#include "docprops/EditNamesDialog.h"

#include "app/VeContextHelp.h"
#include "widgets/TaWidgets.h"

int EditNamesDialog::sm_LastWidth = 0;
int EditNamesDialog::sm_LastHeight = 0;

EditNamesDialog::EditNamesDialog(const QMap<QString, CustomProperty::Type> &nameTypes,
                                 const QMap<QString, CustomProperty::Type> &defaultNameTypes, QWidget *parent)
    : QDialog(parent)
    , m_DefaultNameTypes(defaultNameTypes)
{
    setupUi(this);
    Ve::setContextHelp(this, QStringLiteral("formats.html#properties"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    connect(addRowButton, &QPushButton::clicked, nameTypeTable, &NameTypeTable::addRowLater);
    connect(deleteRowButton, &QPushButton::clicked, nameTypeTable, &NameTypeTable::deleteRow);
    connect(resetButton, &QPushButton::clicked, this, &EditNamesDialog::resetTypes);
    addRows(nameTypes);
    if (sm_LastWidth > 0 && sm_LastHeight > 0)
        resize(sm_LastWidth, sm_LastHeight);
}

void EditNamesDialog::addRows(const QMap<QString, CustomProperty::Type> &nameTypes)
{
    // Goes straight to the table's addRow(), which does not check NAMES_MAX, so a longer map is
    // shown in full.
    for (auto it = nameTypes.cbegin(); it != nameTypes.cend(); ++it) {
        if (!it.key().isEmpty())
            nameTypeTable->addRow(it.key(), it.value());
    }
}

QMap<QString, CustomProperty::Type> EditNamesDialog::namesTypes() const
{
    QMap<QString, CustomProperty::Type> result;
    for (int row = 0; row < nameTypeTable->rowCount(); ++row) {
        const QTableWidgetItem *name = nameTypeTable->item(row, 0);
        if (!name || name->text().isEmpty())
            continue;
        const QTableWidgetItem *type = nameTypeTable->item(row, 1);
        // The type column holds the type's name as text, so typeFromName() has to turn it back
        // into the enumerator.
        result.insert(name->text(), CustomProperty::typeFromName(type ? type->text() : QString()));
    }
    return result;
}

void EditNamesDialog::resetTypes()
{
    const auto answer = Ta::Widgets::warning(this, windowTitle(), tr("Auf Standardnamen zurücksetzen?"),
                                             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    // Without emptying the table first, the defaults would be appended below the rows already
    // there.
    nameTypeTable->setRowCount(0);
    addRows(m_DefaultNameTypes);
}

void EditNamesDialog::done(int r)
{
    // Stored on acceptance and on cancelling alike.
    sm_LastWidth = width();
    sm_LastHeight = height();
    QDialog::done(r);
}
