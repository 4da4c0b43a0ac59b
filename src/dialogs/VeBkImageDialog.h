#ifndef VEBKIMAGEDIALOG_H
#define VEBKIMAGEDIALOG_H

#include "dialogs/VeDialog.h"
#include "ui_VeBkImageDialog.h"

// Shows or hides the Mirvoscan host's background image and sets its opacity. Every change
// is reported at once, so the receiver shows it while the dialog is open; Cancel reports
// the values found at opening. The dialog never stores the values itself.
class VeBkImageDialog : public VeDialog, private Ui::VeBkImageDialog
{
    Q_OBJECT

public:
    explicit VeBkImageDialog(QWidget *parent);

signals:
    void updateBkImage(bool visible, int opacity);

public slots:
    void setBkImageProperties();
    void reject() override;

private:
    bool m_BkImageVisible;
    int m_BkImageOpacity;
};

#endif
