/*
 * Fills the crossing style list once, shows the page's style and size in millimetres, and on Ok
 * stores them only if they differ, so that the page is told of real changes alone.
 */
#include "dialogs/VePagePropertiesDialog.h"

#include "controls/VeComboBox.h"
#include "core/VeUnits.h"
#include "model/VePage.h"

#include "ui_VePagePropertiesDialog.h"

void VePagePropertiesDialog::setupCrossings()
{
    QComboBox *style = m_Ui->crossingStyleCombo;
    style->addItem(tr("Keine"), VeCrossingProps::NoCrossings);
    style->addItem(tr("Sprung"), VeCrossingProps::Jump);
    style->addItem(tr("Lücke"), VeCrossingProps::Gap);
    // The size means nothing without crossings.
    connect(style, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this]() {
        m_Ui->crossingSizeSpin->setEnabled(VeComboBox::data(m_Ui->crossingStyleCombo, 1)
                                           != VeCrossingProps::NoCrossings);
    });
}

void VePagePropertiesDialog::loadCrossings()
{
    // The spin box is enabled here as well, because selecting a style that is already current
    // emits no signal.
    const VeCrossingProps &crossing = m_Page->m_Props.crossing;
    VeComboBox::setData(m_Ui->crossingStyleCombo, crossing.style);
    m_Ui->crossingSizeSpin->setValue(crossing.size * Ve::MM_PIXEL);
    m_Ui->crossingSizeSpin->setEnabled(crossing.isOn());
}

void VePagePropertiesDialog::writeCrossings()
{
    VeCrossingProps crossing;
    crossing.setStyle(VeComboBox::data(m_Ui->crossingStyleCombo, VeCrossingProps::NoCrossings));
    // An unchanged spin box keeps the stored size, which may have more decimals than it shows.
    const VeCrossingProps &old = m_Page->m_Props.crossing;
    // A stored size of 2.1267 mm shows as 2.13; comparing with the same rounding recognises it as
    // untouched. The two decimals here must match those of the spin box.
    const double shown = m_Ui->crossingSizeSpin->value();
    crossing.setSize(qFuzzyCompare(shown, QString::number(old.size * Ve::MM_PIXEL, 'f', 2).toDouble())
                         ? old.size
                         : shown * Ve::PIXEL_MM);
    if (crossing == old)
        return;
    // Stored before the call, so that crossingsChanged() finds the new values on the page.
    m_Page->m_Props.crossing = crossing;
    m_Page->crossingsChanged();
}
