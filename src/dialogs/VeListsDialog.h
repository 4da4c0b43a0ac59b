#ifndef VELISTSDIALOG_H
#define VELISTSDIALOG_H

#include "dialogs/VeDialog.h"
#include "items/VeItemList.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>

class QTableView;
class Ui_VeListsDialog;
class VeItemListModel;

// The drawing's equipment, valves, instruments and lines, a tab each. It stays open beside
// the drawing: a double click on a row asks the window to show the row's items. Each list
// is exported as CSV or as an HTML page in the order shown.
class VeListsDialog : public VeDialog
{
    Q_OBJECT

public:
    explicit VeListsDialog(QWidget *parent);
    ~VeListsDialog() override;

    void setLists(const std::array<VeItemList, VeItemList::KindCount> &lists);
    // Where the export's file chooser starts.
    void setExportFolder(const QString &folder) { m_ExportFolder = folder; }

    QTableView *view(VeItemList::Kind kind) const;
    VeItemListModel *model(VeItemList::Kind kind) const { return m_Models.at(kind); }
    VeItemList::Kind currentKind() const;

public slots:
    void exportCsv();
    void exportHtml();

signals:
    void showItems(const QList<int> &itemIds);

private:
    void exportList(bool csv);
    void activateRow(VeItemList::Kind kind, int row);

    std::unique_ptr<Ui_VeListsDialog> ui;
    std::array<VeItemListModel *, VeItemList::KindCount> m_Models {};
    QString m_ExportFolder;
};

#endif
