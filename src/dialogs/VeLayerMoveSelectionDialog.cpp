/*
 * Lets the user pick one layer from a table and hands the choice back as a row number. The opener
 * fills the table with setLayers or addLayer, may preselect a row and reads currentLayer
 * afterwards. Each change of the current cell runs updateOk, which ties the Ok button to the
 * selection.
 */
#include "dialogs/VeLayerMoveSelectionDialog.h"

#include "app/VeContextHelp.h"
#include "dialogs/VeObjectsTable.h"
#include "model/VeLayer.h"
#include "ui_VeLayerMoveSelectionDialog.h"

#include <QPushButton>

VeLayerMoveSelectionDialog::VeLayerMoveSelectionDialog(QWidget *parent)
    : VeDialog(parent)
    , ui(new Ui_VeLayerMoveSelectionDialog)
{
    ui->setupUi(this);
    Ve::setContextHelp(this, QStringLiteral("window.html#layers"));
    setAcceptableSize();
    if (isSizeGripEnabled())
        setWindowFlags(windowFlags() & ~Qt::MSWindowsFixedSizeDialogHint);
    VeObjectsTable::setup(ui->layersTable);
    connect(ui->layersTable, &QTableWidget::currentCellChanged, this, &VeLayerMoveSelectionDialog::updateOk);
    // No signal has come yet for the empty table, so Ok is disabled by hand.
    updateOk();
}

VeLayerMoveSelectionDialog::~VeLayerMoveSelectionDialog() = default;

void VeLayerMoveSelectionDialog::clear()
{
    ui->layersTable->setRowCount(0);
    updateOk();
}

// Appends to the rows already there; clear has to come first when the dialog is filled again.
// Objects that are not layers are skipped, which shifts the later rows against the list.
void VeLayerMoveSelectionDialog::setLayers(const QList<QObject *> &layers)
{
    for (QObject *object : layers) {
        if (auto *layer = qobject_cast<VeLayer *>(object))
            addLayer(layer);
    }
}

void VeLayerMoveSelectionDialog::addLayer(VeLayer *layer)
{
    qRegisterMetaType<VeLayer *>();
    VeObjectsTable::appendRow(ui->layersTable, layer->name(), QVariant::fromValue(layer));
}

void VeLayerMoveSelectionDialog::setCurrentLayer(int row)
{
    VeObjectsTable::setCurrentRow(ui->layersTable, row);
}

int VeLayerMoveSelectionDialog::currentLayer() const
{
    return ui->layersTable->currentRow();
}

void VeLayerMoveSelectionDialog::updateOk()
{
    if (QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(currentLayer() >= 0);
}
