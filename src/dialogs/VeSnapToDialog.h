#ifndef VESNAPTODIALOG_H
#define VESNAPTODIALOG_H

#include "dialogs/VeDialog.h"
#include "ui_VeSnapToDialog.h"

class VePage;

// Edits the snapping of one page. The form is public: the opener gives the eight check
// boxes the texts of its own snap actions. Only accept() writes the page.
class VeSnapToDialog : public VeDialog, public Ui::VeSnapToDialog
{
    Q_OBJECT

public:
    VeSnapToDialog(QWidget *parent, VePage *page);

    void setPage(VePage *page);

public slots:
    void accept() override;

private:
    VePage *m_Page = nullptr;
};

#endif
