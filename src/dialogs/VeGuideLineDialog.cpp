/*
 * Shows the properties of a guide line and writes them back when accepted. Positions are held in
 * pixels and pass through one pair of helpers on the way in and out, which use the unit of the
 * page or, without a page, millimetres. The page also decides the decimals and the range of the
 * position fields.
 */
#include "dialogs/VeGuideLineDialog.h"

#include "app/VeContextHelp.h"
#include "core/VeUnits.h"
#include "model/VeGuideLine.h"
#include "model/VePage.h"

namespace {

// Lengths of a guide line without a page are shown in millimetres.
double fromPixel(const VePage *page, double value)
{
    return page ? page->fromPixel(value) : Ve::fromPixel(value, Ve::UnitMM, 1.0);
}

double toPixel(const VePage *page, double value)
{
    return page ? page->toPixel(value) : Ve::toPixel(value, Ve::UnitMM, 1.0);
}

} // namespace

VeGuideLineDialog::VeGuideLineDialog(QWidget *parent)
    : VeDialog(parent)
{
    setupUi(this);
    Ve::setContextHelp(this, QStringLiteral("window.html#rulers"));
    setAcceptableSize();
    colorComboBox->setup();
}

void VeGuideLineDialog::setGuideLine(VeGuideLine *guideLine)
{
    // Kept even when null: accept() then closes the dialog without writing anything.
    m_GuideLine = guideLine;
    if (!guideLine)
        return;
    const VePage *page = guideLine->cmdPage(VeCommand::CmdGuideLineProperties);
    const Ve::Unit unit = page ? page->unit() : Ve::UnitMM;
    const int decimals =
        Ve::unitDecimals(unit, page ? static_cast<Ve::DocGridType>(page->m_Props.grid.docGrid) : Ve::GridFull);
    // Decimals before range and value: the spin boxes round both to them.
    xPosEdit->setDecimals(decimals);
    yPosEdit->setDecimals(decimals);
    // On a page the position runs from 0 to the paper's size, and setValue() below moves a point
    // outside it to the nearest edge. Without a page there is no paper to bound it, so the limit
    // applies on both sides of 0.
    if (page) {
        xPosEdit->setRange(0.0, fromPixel(page, page->m_Props.paperWidth));
        yPosEdit->setRange(0.0, fromPixel(page, page->m_Props.paperHeight));
    } else {
        const double max = fromPixel(nullptr, VeGuideLine::POSITION_MAX);
        xPosEdit->setRange(-max, max);
        yPosEdit->setRange(-max, max);
    }
    xPosUnitLabel->setText(Ve::unitName(unit));
    yPosUnitLabel->setText(Ve::unitName(unit));

    const VeGuideLineProps &props = guideLine->m_Props;
    xPosEdit->setValue(fromPixel(page, props.x));
    yPosEdit->setValue(fromPixel(page, props.y));
    angleEdit->setValue(props.angle);
    fixedCheck->setChecked(props.fixed);
    if (props.onTop)
        foregroundRadio->setChecked(true);
    else
        backgroundRadio->setChecked(true);
    colorComboBox->setCurrentColor(props.color);
}

void VeGuideLineDialog::accept()
{
    if (m_GuideLine) {
        // The page is looked up with the same command as in setGuideLine(), so that the values are
        // converted back in the unit they were shown in.
        const VePage *page = m_GuideLine->cmdPage(VeCommand::CmdGuideLineProperties);
        m_GuideLine->setPosition(toPixel(page, xPosEdit->value()), toPixel(page, yPosEdit->value()));
        m_GuideLine->setAngle(angleEdit->value());
        m_GuideLine->setFixed(fixedCheck->isChecked());
        m_GuideLine->setOnTop(foregroundRadio->isChecked());
        m_GuideLine->setColor(colorComboBox->currentColor());
    }
    VeDialog::accept();
}
