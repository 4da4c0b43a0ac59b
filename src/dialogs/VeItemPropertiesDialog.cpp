#include "dialogs/VeItemPropertiesDialog.h"

#include "app/VeContextHelp.h"
#include "items/VeItem.h"
#include "model/VePage.h"

#include <QIcon>

int VeItemPropertiesDialog::sm_LastWidth = -1;
int VeItemPropertiesDialog::sm_LastHeight = -1;
int VeItemPropertiesDialog::sm_LastTabIndex = -1;

namespace {

void setFlag(int &flags, int flag, bool on)
{
    if (on)
        flags |= flag;
    else
        flags &= ~flag;
}

} // namespace

VeItemPropertiesDialog::VeItemPropertiesDialog(QWidget *parent, VeItem *item)
    : VeDialog(parent)
{
    setupUi(this);
    Ve::setContextHelp(this, QStringLiteral("library.html#own"));
    setAcceptableSize();
    // The size grip lets the user widen the editors.
    setWindowFlags(windowFlags() & ~Qt::MSWindowsFixedSizeDialogHint);
    QIcon icon;
    for (const int size : {16, 20, 22, 24})
        icon.addFile(QStringLiteral(":/dp_images/properties%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    connect(isLibraryItemCheck, &QCheckBox::clicked, this, &VeItemPropertiesDialog::updateUi);
    setItem(item);
    if (sm_LastWidth > 0 && sm_LastHeight > 0)
        resize(sm_LastWidth, sm_LastHeight);
    tabWidget->setCurrentIndex(sm_LastTabIndex < 0 ? 0 : sm_LastTabIndex);
}

void VeItemPropertiesDialog::setItem(VeItem *item)
{
    m_Item = item;
    if (!item)
        return;
    const VeItemProps &props = item->m_Props;
    nameEdit->setText(props.name);
    descriptionEdit->setPlainText(props.info);
    isLibraryItemCheck->setChecked(props.flags & VeItemProps::LibraryItem);
    isIconItemCheck->setChecked(props.flags & VeItemProps::PageIcon);
    if (props.flags & VeItemProps::LibraryDescription)
        showInfoRadio->setChecked(true);
    else
        showHintRadio->setChecked(true);
}

void VeItemPropertiesDialog::updateUi()
{
    const bool library = isLibraryItemCheck->isChecked();
    // Only a library item can give its page an icon.
    if (!library)
        isIconItemCheck->setChecked(false);
    isIconItemCheck->setVisible(library);
    showHintRadio->setVisible(library);
    showInfoRadio->setVisible(library);
}

void VeItemPropertiesDialog::showEvent(QShowEvent *event)
{
    updateUi();
    VeDialog::showEvent(event);
}

void VeItemPropertiesDialog::done(int result)
{
    sm_LastTabIndex = tabWidget->currentIndex();
    sm_LastWidth = width();
    sm_LastHeight = height();
    VeDialog::done(result);
}

void VeItemPropertiesDialog::accept()
{
    if (m_Item) {
        VeItemProps &props = m_Item->m_Props;
        props.name = nameEdit->text();
        props.info = descriptionEdit->toPlainText();
        setFlag(props.flags, VeItemProps::LibraryItem, isLibraryItemCheck->isChecked());
        // One icon item per page: the bit leaves every other item first. That change is not
        // part of the opener's undo step.
        if (isIconItemCheck->isChecked()) {
            if (VePage *page = m_Item->page())
                page->clearLibraryIconItem();
        }
        setFlag(props.flags, VeItemProps::PageIcon, isIconItemCheck->isChecked());
        setFlag(props.flags, VeItemProps::LibraryDescription, showInfoRadio->isChecked());
    }
    VeDialog::accept();
}
