#include "dialogs/VeObjectsOrderDialog.h"

#include "dialogs/VeObjectsTable.h"

#include <QAbstractButton>
#include <QTableWidget>

VeObjectsOrderDialog::VeObjectsOrderDialog(QWidget *parent)
    : VeDialog(parent)
{
}

void VeObjectsOrderDialog::initTable(QTableWidget *table, QAbstractButton *up, QAbstractButton *down)
{
    m_Table = table;
    m_Up = up;
    m_Down = down;
    setAcceptableSize();
    if (isSizeGripEnabled())
        setWindowFlags(windowFlags() & ~Qt::MSWindowsFixedSizeDialogHint);
    VeObjectsTable::setup(table);
    connect(up, &QAbstractButton::clicked, this, &VeObjectsOrderDialog::moveUp);
    connect(down, &QAbstractButton::clicked, this, &VeObjectsOrderDialog::moveDown);
    // The arrow keys go on working in the list after a button was clicked. A click does not
    // take the focus from the list (the form gives the buttons tab focus only): losing it
    // would end the button's auto-repeat at its first step.
    connect(up, &QAbstractButton::released, this, &VeObjectsOrderDialog::focusTable);
    connect(down, &QAbstractButton::released, this, &VeObjectsOrderDialog::focusTable);
    connect(table, &QTableWidget::currentCellChanged, this, &VeObjectsOrderDialog::updateUi);
}

void VeObjectsOrderDialog::clear()
{
    m_Table->setRowCount(0);
}

void VeObjectsOrderDialog::updateUi()
{
    VeObjectsTable::updateButtons(m_Table, m_Up, m_Down);
}

void VeObjectsOrderDialog::moveUp()
{
    VeObjectsTable::moveUp(m_Table);
}

void VeObjectsOrderDialog::moveDown()
{
    VeObjectsTable::moveDown(m_Table);
}

void VeObjectsOrderDialog::focusTable()
{
    m_Table->setFocus(Qt::OtherFocusReason);
}

void VeObjectsOrderDialog::showEvent(QShowEvent *event)
{
    updateUi();
    VeDialog::showEvent(event);
}
