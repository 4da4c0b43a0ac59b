/*
 * Shows the grid properties of a page in the page's own unit and writes them back when accepted.
 * setPage() sets up the fields for the unit and then fills them, converting from pixels; accept()
 * converts back to pixels and stores the choices through the same page pointer. The radio buttons
 * stand for small numeric codes, which both methods must map alike.
 */
#include "dialogs/VeGridDialog.h"

#include "app/VeContextHelp.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

namespace {

struct SpinSetup {
    int decimals;
    double minimum;
    double maximum;
    double step;
};

// By unit px, mm, cm, in. The inch limits repeat the cm numbers.
const SpinSetup baseGridSetup[] = {
    {0, 1, 40, 1}, {2, 0.25, 10, 0.25}, {3, 0.025, 1, 0.025}, {3, 0.025, 1, 0.025}};
// The origin may be 0, whereas the base has a minimum above 0 in each unit.
const SpinSetup gridOriginSetup[] = {
    {0, 0, 40, 1}, {2, 0, 10, 0.25}, {3, 0, 1, 0.025}, {3, 0, 1, 0.05}};

void setupSpinBox(QDoubleSpinBox *box, const SpinSetup *table, Ve::Unit unit)
{
    // The unit serves as the row index, so the tables must keep the order of the enum. A unit
    // outside the range from pixel to inch takes the millimetre row.
    const SpinSetup &setup = table[unit >= Ve::UnitPixel && unit <= Ve::UnitInch ? unit : Ve::UnitMM];
    box->setDecimals(setup.decimals);
    box->setRange(setup.minimum, setup.maximum);
    box->setSingleStep(setup.step);
}

} // namespace

VeGridDialog::VeGridDialog(QWidget *parent, VePage *page)
    : VeDialog(parent)
{
    setupUi(this);
    Ve::setContextHelp(this, QStringLiteral("window.html#rulers"));
    setAcceptableSize();
    colorComboBox->setupGrey();
    // Unlike toggled, clicked is not emitted by setChecked(), so loading a page does not replace
    // its stored colour with the default of its grid type.
    for (QRadioButton *radio : {dotGridTypeRadio, crossGridTypeRadio, lineGridTypeRadio})
        connect(radio, &QRadioButton::clicked, this, &VeGridDialog::updateColor);
    setPage(page);
}

void VeGridDialog::setupBaseGridSpinBox(QDoubleSpinBox *box)
{
    setupSpinBox(box, baseGridSetup, m_Page->unit());
}

void VeGridDialog::setupGridOriginSpinBox(QDoubleSpinBox *box)
{
    setupSpinBox(box, gridOriginSetup, m_Page->unit());
}

void VeGridDialog::setPage(VePage *page)
{
    // Only the pointer is kept and accept() writes through it, so the page must outlive the
    // dialog's use of it.
    m_Page = page;
    if (!m_Page)
        return;
    // Decimals and ranges come before the values, because setValue() rounds and clamps to whatever
    // is set at that moment. With millimetres, a base of 12 would show as 10, the upper limit.
    setupBaseGridSpinBox(baseGridHorizSpinBox);
    setupBaseGridSpinBox(baseGridVertSpinBox);
    setupGridOriginSpinBox(gridOriginXSpinBox);
    setupGridOriginSpinBox(gridOriginYSpinBox);

    const QString unit = Ve::unitName(m_Page->unit());
    for (QLabel *label : {gridOriginXUnitLabel, gridOriginYUnitLabel, baseGridHorizUnitLabel, baseGridVertUnitLabel})
        label->setText(unit);

    const VeGridProps &grid = m_Page->m_Props.grid;
    baseGridHorizSpinBox->setValue(m_Page->fromPixel(grid.gridBase.width()));
    baseGridVertSpinBox->setValue(m_Page->fromPixel(grid.gridBase.height()));
    gridOriginXSpinBox->setValue(m_Page->fromPixel(grid.gridOrigin.x()));
    gridOriginYSpinBox->setValue(m_Page->fromPixel(grid.gridOrigin.y()));

    if (grid.docGrid == Ve::GridHalf)
        halfBaseGridRadio->setChecked(true);
    else if (grid.docGrid == Ve::GridQuarter)
        quarterBaseGridRadio->setChecked(true);
    else
        fullBaseGridRadio->setChecked(true);

    // gridLayer is 0 while the grid is hidden; gridVisibleLayer holds the layer to return to, so
    // the choice of foreground or background survives hiding.
    visibleGridPointsCheck->setChecked(grid.gridLayer != 0);
    if (grid.gridVisibleLayer == 2)
        foregroundGridPointsRadio->setChecked(true);
    else
        backgroundGridPointsRadio->setChecked(true);

    // Type 2 is crosses, 1 is dots and any other value shows as lines; accept() writes lines as 0.
    if (grid.gridType == 2)
        crossGridTypeRadio->setChecked(true);
    else if (grid.gridType == 1)
        dotGridTypeRadio->setChecked(true);
    else
        lineGridTypeRadio->setChecked(true);

    colorComboBox->setCurrentColor(grid.gridColor);

    const VeDocument *document = m_Page->document();
    infoGroup->setVisible(document && document->count() > 1);
    // The unit labels and the info group may have changed the layout since the constructor fitted
    // the dialog, so it is fitted again.
    setAcceptableSize();
}

void VeGridDialog::accept()
{
    if (m_Page) {
        m_Page->setGridBase(QSizeF(m_Page->toPixel(baseGridHorizSpinBox->value()),
                                   m_Page->toPixel(baseGridVertSpinBox->value())));
        m_Page->setGridOrigin(QPointF(m_Page->toPixel(gridOriginXSpinBox->value()),
                                      m_Page->toPixel(gridOriginYSpinBox->value())));
        if (quarterBaseGridRadio->isChecked())
            m_Page->setDocGrid(Ve::GridQuarter);
        else if (halfBaseGridRadio->isChecked())
            m_Page->setDocGrid(Ve::GridHalf);
        else
            m_Page->setDocGrid(Ve::GridFull);

        VeGridProps &grid = m_Page->m_Props.grid;
        // A hidden grid with the foreground chosen stores gridLayer 0 and gridVisibleLayer 2; once
        // made visible, both are 2.
        const int layer = foregroundGridPointsRadio->isChecked() ? 2 : 1;
        grid.gridLayer = visibleGridPointsCheck->isChecked() ? layer : 0;
        grid.gridVisibleLayer = layer;
        grid.gridType = dotGridTypeRadio->isChecked() ? 1 : crossGridTypeRadio->isChecked() ? 2 : 0;
        m_Page->setGridColor(colorComboBox->currentColor());
    }
    VeDialog::accept();
}

void VeGridDialog::updateColor()
{
    if (dotGridTypeRadio->isChecked())
        colorComboBox->setCurrentColor(QColor(Qt::darkGray));
    else if (crossGridTypeRadio->isChecked())
        colorComboBox->setCurrentColor(QColor(Qt::gray));
    else
        colorComboBox->setCurrentColor(QColor(230, 230, 230));
}
