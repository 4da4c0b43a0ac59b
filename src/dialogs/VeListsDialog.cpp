/*
 * Shows four item lists as tables on tabs and exports the one in front to a file. setLists hands
 * every list to its own model, the view sorts through that model, and both the double click and
 * the export read rows back from it, so they follow the order on screen. The enum value of a list
 * also serves as index of its model and of its tab; the tabs in the form must keep that order.
 */
#include "dialogs/VeListsDialog.h"

#include "app/VeContextHelp.h"
#include "core/FileUtility.h"
#include "dialogs/VeItemListModel.h"
#include "files/VeFileDialog.h"
#include "files/VeTableFile.h"
#include "ui_VeListsDialog.h"
#include "widgets/TaWidgets.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace {

// Column widths follow the first rows only: measuring thousands of rows costs the opening.
constexpr int MEASURED_ROWS = 50;
// A long value (a tag of 200 characters) would push the other columns out of sight.
constexpr int COLUMN_WIDTH_MAX = 320;

} // namespace

VeListsDialog::VeListsDialog(QWidget *parent)
    : VeDialog(parent)
    , ui(new Ui_VeListsDialog)
{
    ui->setupUi(this);
    Ve::setContextHelp(this, QStringLiteral("flowsheet.html#lists"));
    for (int kind = 0; kind < VeItemList::KindCount; ++kind) {
        QTableView *table = view(VeItemList::Kind(kind));
        m_Models[kind] = new VeItemListModel(this);
        table->setModel(m_Models[kind]);
        table->verticalHeader()->hide();
        // With fixed heights the rows need not be measured, which matters for long lists.
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->horizontalHeader()->setResizeContentsPrecision(MEASURED_ROWS);
        table->horizontalHeader()->setStretchLastSection(true);
        // No sort until the user asks: the rows come in the order of the drawing.
        table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        table->setSortingEnabled(true);
        // kind is captured by value; the loop variable is gone when the click arrives.
        connect(table, &QTableView::doubleClicked, this,
                [this, kind](const QModelIndex &index) { activateRow(VeItemList::Kind(kind), index.row()); });
    }
    connect(ui->csvButton, &QPushButton::clicked, this, &VeListsDialog::exportCsv);
    connect(ui->htmlButton, &QPushButton::clicked, this, &VeListsDialog::exportHtml);
}

VeListsDialog::~VeListsDialog() = default;

// Lines have no case of their own and take the default branch.
QTableView *VeListsDialog::view(VeItemList::Kind kind) const
{
    switch (kind) {
    case VeItemList::Equipment:
        return ui->equipmentView;
    case VeItemList::Valves:
        return ui->valvesView;
    case VeItemList::Instruments:
        return ui->instrumentsView;
    default:
        return ui->linesView;
    }
}

// A tab widget without a current tab reports -1, which the bound turns into 0, so the result can
// be used as an index into m_Models.
VeItemList::Kind VeListsDialog::currentKind() const
{
    return VeItemList::Kind(qBound(0, ui->tabs->currentIndex(), VeItemList::KindCount - 1));
}

// May be called again while the dialog is open: it replaces the contents and drops the sort the
// user had chosen, so the new rows start in the order of the drawing.
void VeListsDialog::setLists(const std::array<VeItemList, VeItemList::KindCount> &lists)
{
    for (int kind = 0; kind < VeItemList::KindCount; ++kind) {
        const VeItemList &list = lists[kind];
        QTableView *table = view(VeItemList::Kind(kind));
        table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        m_Models[kind]->setList(list);
        table->resizeColumnsToContents();
        // Caps the widths just measured: a column of 500 pixels shrinks to 320, one of 120 stays.
        for (int column = 0; column < list.columnCount(); ++column)
            table->setColumnWidth(column, qMin(table->columnWidth(column), COLUMN_WIDTH_MAX));
        ui->tabs->setTabText(kind, tr("%1 (%2)").arg(list.title()).arg(list.rows().size()));
    }
}

void VeListsDialog::activateRow(VeItemList::Kind kind, int row)
{
    // The row must exist in the model, as it is used to look up the item ids.
    if (row < 0 || row >= m_Models[kind]->rowCount())
        return;
    emit showItems(m_Models[kind]->row(row).itemIds);
}

void VeListsDialog::exportCsv()
{
    exportList(true);
}

void VeListsDialog::exportHtml()
{
    exportList(false);
}

// Exports the list of the current tab. It proposes the list's title as file name, in the export
// folder or, while none is set, in the home directory.
void VeListsDialog::exportList(bool csv)
{
    const VeItemListModel *model = m_Models[currentKind()];
    const VeItemList &list = model->list();
    const QString suffix = csv ? QStringLiteral(".csv") : QStringLiteral(".html");
    const QString proposed = QDir(m_ExportFolder.isEmpty() ? QDir::homePath() : m_ExportFolder)
                                 .filePath(FileUtility::makeValidFileName(list.title()) + suffix);
    const QString filter = csv ? tr("CSV-Datei (*.csv)") : tr("HTML-Datei (*.html *.htm)");
    QString fileName = VeFileDialog::getSaveFileName(this, tr("Liste exportieren"), proposed, filter);
    if (fileName.isEmpty())
        return;
    // A typed "Liste" becomes "Liste.csv" or "Liste.html"; a name that already ends in ".htm"
    // keeps it.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += suffix;

    VeTableFile table;
    table.title = list.title();
    table.headers = list.headers();
    table.markText = VeItemListModel::duplicateText();
    // Read from the model and not from list.rows(), as the model has the sorted order. rows and
    // marked grow together, so an index means the same row in both.
    for (int row = 0; row < model->rowCount(); ++row) {
        table.rows << list.texts(model->row(row));
        table.marked << model->row(row).duplicate;
    }
    const bool written = csv ? table.writeCsv(fileName) : table.writeHtml(fileName);
    // The folder is remembered only after a successful write, so a failed attempt does not become
    // the next proposal.
    if (!written)
        Ta::Widgets::critical(this, windowTitle(), table.errorString());
    else
        m_ExportFolder = QFileInfo(fileName).absolutePath();
}
