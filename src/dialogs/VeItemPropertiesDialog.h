#ifndef VEITEMPROPERTIESDIALOG_H
#define VEITEMPROPERTIESDIALOG_H

#include "dialogs/VeDialog.h"
#include "items/VeItemAttribute.h"
#include "ui_VeItemPropertiesDialog.h"

class QShowEvent;
class VeItem;

// Name, tag, description, attributes and library flags of one item. Writes into the item only
// when accepted; a tag that another item has, or a text too long, is refused and the dialog
// stays open. The undo step is the opener's. Size and tab of the last closing are kept for the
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
    void addAttribute();
    void removeAttribute();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // offered: a row the dialog suggests, dropped again when the user leaves it empty.
    void appendAttributeRow(const VeItemAttribute &attribute, bool offered);
    QString cellText(int row, int column) const;
    // The table's attributes; false with the message shown when a row cannot be taken.
    bool readAttributes(VeItemAttributes &attributes);
    // False with the message shown when the tag cannot be taken.
    bool checkTag(const QString &tag);

    VeItem *m_Item = nullptr;

    static int sm_LastWidth;
    static int sm_LastHeight;
    static int sm_LastTabIndex;
};

#endif
