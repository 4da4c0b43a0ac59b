#ifndef VEITEMPROPERTIESDIALOG_H
#define VEITEMPROPERTIESDIALOG_H

#include "dialogs/VeDialog.h"
#include "ui_VeItemPropertiesDialog.h"

class QShowEvent;
class VeItem;

// Name, description and library flags of one item. Writes into the item only when
// accepted; the undo step is the opener's. Size and tab of the last closing are kept for the
// rest of the run.
class VeItemPropertiesDialog : public VeDialog, private Ui::VeItemPropertiesDialog
{
    Q_OBJECT

public:
    VeItemPropertiesDialog(QWidget *parent, VeItem *item);

    void setItem(VeItem *item);
    VeItem *item() const { return m_Item; }

public slots:
    void updateUi();
    void accept() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    VeItem *m_Item = nullptr;

    static int sm_LastWidth;
    static int sm_LastHeight;
    static int sm_LastTabIndex;
};

#endif
