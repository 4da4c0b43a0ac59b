#ifndef VEGRIDDIALOG_H
#define VEGRIDDIALOG_H

#include "dialogs/VeDialog.h"
#include "ui_VeGridDialog.h"

class QDoubleSpinBox;
class VePage;

// Edits the grid of one page. Only accept() writes the page; the opener takes the page's
// grid command before the dialog runs and pushes it when the grid changed.
class VeGridDialog : public VeDialog, private Ui::VeGridDialog
{
    Q_OBJECT

public:
    VeGridDialog(QWidget *parent, VePage *page);

    void setPage(VePage *page);

public slots:
    void accept() override;
    // The default colour of the grid type just clicked.
    void updateColor();

private:
    void setupBaseGridSpinBox(QDoubleSpinBox *box);
    void setupGridOriginSpinBox(QDoubleSpinBox *box);

    VePage *m_Page = nullptr;
};

#endif
