/*
 * Supplies the layer side of the order dialog: it fills the table with layers and returns them in
 * the order the user left. Moving rows and enabling the buttons is the base class's work, which it
 * does on the widgets passed to initTable.
 */
#include "dialogs/VeLayersOrderDialog.h"

#include "app/VeContextHelp.h"
#include "dialogs/VeObjectsTable.h"
#include "model/VeLayer.h"
#include "ui_VeLayersOrderDialog.h"

VeLayersOrderDialog::VeLayersOrderDialog(QWidget *parent)
    : VeObjectsOrderDialog(parent)
    , ui(new Ui_VeLayersOrderDialog)
{
    ui->setupUi(this);
    Ve::setContextHelp(this, QStringLiteral("window.html#layers"));
    // Needs the widgets that setupUi creates; the base class keeps these pointers and uses them
    // for every move.
    initTable(ui->layersTable, ui->upButton, ui->downButton);
}

VeLayersOrderDialog::~VeLayersOrderDialog() = default;

void VeLayersOrderDialog::setLayers(const QList<QObject *> &layers)
{
    for (QObject *object : layers)
        if (auto *member = qobject_cast<VeLayer *>(object))
            addLayer(member);
}

void VeLayersOrderDialog::addLayer(VeLayer *layer)
{
    qRegisterMetaType<VeLayer *>();
    VeObjectsTable::appendRow(ui->layersTable, layer->name(), QVariant::fromValue(layer));
}

void VeLayersOrderDialog::setCurrentLayer(int row)
{
    VeObjectsTable::setCurrentRow(ui->layersTable, row);
}

// Position in the list equals row in the table, top to bottom.
QList<QObject *> VeLayersOrderDialog::layers() const
{
    QList<QObject *> list;
    for (QObject *object : VeObjectsTable::objects(ui->layersTable))
        list.append(qobject_cast<VeLayer *>(object));
    return list;
}

void VeLayersOrderDialog::focusLayersTable()
{
    focusTable();
}
