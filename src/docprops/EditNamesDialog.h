#ifndef EDITNAMESDIALOG_H
#define EDITNAMESDIALOG_H

#include "docprops/CustomProperty.h"
#include "ui_EditNamesDialog.h"

#include <QDialog>
#include <QMap>

// Defines the names that custom properties may carry and the value type of each.
class EditNamesDialog : public QDialog, public Ui_EditNamesDialog
{
    Q_OBJECT

public:
    EditNamesDialog(const QMap<QString, CustomProperty::Type> &nameTypes,
                    const QMap<QString, CustomProperty::Type> &defaultNameTypes, QWidget *parent = nullptr);

    // Rows without a name are dropped; of equal names the lowest row counts.
    QMap<QString, CustomProperty::Type> namesTypes() const;

public slots:
    void resetTypes();
    void done(int r) override;

private:
    void addRows(const QMap<QString, CustomProperty::Type> &nameTypes);

    QMap<QString, CustomProperty::Type> m_DefaultNameTypes;

    // The size of the last closed dialog, for the next one in this run.
    static int sm_LastWidth;
    static int sm_LastHeight;
};

#endif
