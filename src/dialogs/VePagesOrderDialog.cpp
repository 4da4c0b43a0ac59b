/*
 * Lets the user reorder pages in a table: addPage() hands each page's pointer over with its row,
 * the base class gets the table and its two buttons, and pages() reads the pointers back in row
 * order.
 */
#include "dialogs/VePagesOrderDialog.h"

#include "app/VeContextHelp.h"
#include "dialogs/VeObjectsTable.h"
#include "model/VePage.h"
#include "ui_VePagesOrderDialog.h"

VePagesOrderDialog::VePagesOrderDialog(QWidget *parent)
    : VeObjectsOrderDialog(parent)
    , ui(new Ui_VePagesOrderDialog)
{
    ui->setupUi(this);
    Ve::setContextHelp(this, QStringLiteral("window.html#pages"));
    initTable(ui->pagesTable, ui->upButton, ui->downButton);
}

// Defined here, where Ui_VePagesOrderDialog is a complete type, as the unique_ptr needs for
// deleting it.
VePagesOrderDialog::~VePagesOrderDialog() = default;

// Appends to the rows already there; null entries and objects that are no VePage are skipped.
void VePagesOrderDialog::setPages(const QList<QObject *> &pages)
{
    for (QObject *object : pages)
        if (auto *member = qobject_cast<VePage *>(object))
            addPage(member);
}

void VePagesOrderDialog::addPage(VePage *page)
{
    qRegisterMetaType<VePage *>();
    VeObjectsTable::appendRow(ui->pagesTable, page->name(), QVariant::fromValue(page));
}

void VePagesOrderDialog::setCurPage(int row)
{
    VeObjectsTable::setCurrentRow(ui->pagesTable, row);
}

QList<QObject *> VePagesOrderDialog::pages() const
{
    QList<QObject *> list;
    for (QObject *object : VeObjectsTable::objects(ui->pagesTable))
        list.append(qobject_cast<VePage *>(object));
    return list;
}

void VePagesOrderDialog::focusPagesTable()
{
    focusTable();
}
