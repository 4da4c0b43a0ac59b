/*
 * Shows the eight gradient variants of one direction as sample icons and reports the user's choice
 * as a gradient style. Changing the direction rebuilds the whole list from that direction's table
 * but keeps the selected position, so the selection moves to the matching variant. Each item
 * carries its style as data, through which index and style are translated.
 */
#include "controls/VeBrushGradientComboBox.h"

VeBrushGradientComboBox::VeBrushGradientComboBox(QWidget *parent)
    : VeComboBox(parent, QSize(39, 39), QString(), true, false)
{
    setMaxVisibleItems(10);
    connect(this, QOverload<int>::of(&QComboBox::activated), this,
            &VeBrushGradientComboBox::emitActivatedBrushGradient);
    setGradientDirection(VeBrush::Horizontal);
}

void VeBrushGradientComboBox::setGradientDirection(VeBrush::GradientDirection direction)
{
    // Indexed by direction - 1, so the order here must follow the values of GradientDirection from
    // Horizontal to Conical, and each table must hold at least eight entries.
    static const int *const tables[] = {VeBrush::HorGradients,    VeBrush::VerGradients,
                                        VeBrush::FDiagGradients,  VeBrush::BDiagGradients,
                                        VeBrush::RadialGradients, VeBrush::ConicalGradients};
    if (direction == m_Direction)
        return;
    m_Direction = direction;
    // Taken before clear(), which resets the index to -1. With position 3 selected, position 3 is
    // selected again after the rebuild; with nothing selected, setCurrentIndex(-1) undoes
    // QComboBox's own selection of the first item inserted.
    const int current = currentIndex();
    clear();
    // Any other direction leaves the list empty and the selection at -1, which then also stays
    // after the next valid direction.
    if (direction >= VeBrush::Horizontal && direction <= VeBrush::Conical) {
        for (int i = 0; i < 8; ++i)
            addBrushGradient(static_cast<VeBrush::GradientStyle>(tables[direction - 1][i]));
    }
    // The same place in the table: the same variant in the new direction.
    setCurrentIndex(count() > 0 ? current : -1);
}

void VeBrushGradientComboBox::addBrushGradient(VeBrush::GradientStyle gradient)
{
    insertBrushGradient(count(), gradient);
}

void VeBrushGradientComboBox::insertBrushGradient(int index, VeBrush::GradientStyle gradient)
{
    VeBrush brush;
    brush.setColor(QColor(Qt::black));
    brush.setBkColor(QColor(Qt::white));
    brush.setStyle(VeBrush::GradientBrush);
    brush.setGradientStyle(gradient);
    insertItem(index, brushSampleIcon(QSize(39, 39), QRect(0, 1, 37, 37), brush, false), QString(), gradient);
}

VeBrush::GradientStyle VeBrushGradientComboBox::brushGradient(int index) const
{
    return static_cast<VeBrush::GradientStyle>(dataAt(this, index, VeBrush::GradientUndef));
}

VeBrush::GradientStyle VeBrushGradientComboBox::currentBrushGradient() const
{
    return brushGradient(currentIndex());
}

int VeBrushGradientComboBox::setCurrentBrushGradient(VeBrush::GradientStyle gradient)
{
    return setData(this, gradient);
}

void VeBrushGradientComboBox::emitActivatedBrushGradient(int index)
{
    emit activatedBrushGradient(brushGradient(index));
}
