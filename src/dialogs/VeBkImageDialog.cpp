/*
 * Sends the state of checkbox and spin box out as one signal on each change, and on rejection
 * sends the pair remembered from KdsClSv at construction.
 */
#include "dialogs/VeBkImageDialog.h"

#include "app/KdsClSv.h"

VeBkImageDialog::VeBkImageDialog(QWidget *parent)
    : VeDialog(parent)
{
    setupUi(this);
    setAcceptableSize();
    // setChecked() does not raise clicked, so setting the box below reports nothing.
    connect(bkImageCheckBox, &QCheckBox::clicked, this, &VeBkImageDialog::setBkImageProperties);
    connect(opacitySpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &VeBkImageDialog::setBkImageProperties);
    m_BkImageVisible = KdsClSv::bkImageVisible;
    m_BkImageOpacity = KdsClSv::bkImageOpacity;
    bkImageCheckBox->setChecked(m_BkImageVisible);
    // The spin box clamps a stored value outside its range; Cancel still restores the stored
    // one.
    opacitySpinBox->setValue(m_BkImageOpacity);
}

void VeBkImageDialog::setBkImageProperties()
{
    emit updateBkImage(bkImageCheckBox->isChecked(), opacitySpinBox->value());
}

void VeBkImageDialog::reject()
{
    // Sent before closing, whether or not anything was changed.
    emit updateBkImage(m_BkImageVisible, m_BkImageOpacity);
    VeDialog::reject();
}
