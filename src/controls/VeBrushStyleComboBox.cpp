/*
 * Offers the kinds of fill as text rows, each with its style as item data. The row for no fill is
 * optional: it can be requested at construction, switched on and off later, or brought in by
 * selecting that style. Its methods rely on it being row 0.
 */
#include "controls/VeBrushStyleComboBox.h"

VeBrushStyleComboBox::VeBrushStyleComboBox(QWidget *parent, bool noBrush)
    : VeComboBox(parent, QSize(0, 0), tr("Farbverlauf"), false, false)
{
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &VeBrushStyleComboBox::emitActivatedBrushStyle);
    // Added before the others because hasNoBrush() and enableNoBrush() look at row 0.
    if (noBrush)
        addBrushStyle(VeBrush::NoBrush, tr("Keine"));
    addBrushStyle(VeBrush::ColorBrush, tr("Farbe"));
    addBrushStyle(VeBrush::PatternBrush, tr("Schraffur"));
    addBrushStyle(VeBrush::GradientBrush, tr("Farbverlauf"));
    addBrushStyle(VeBrush::TextureBrush, tr("Textur"));
}

void VeBrushStyleComboBox::addBrushStyle(VeBrush::BrushStyle brushStyle, const QString &text)
{
    insertBrushStyle(count(), brushStyle, text);
}

void VeBrushStyleComboBox::insertBrushStyle(int index, VeBrush::BrushStyle brushStyle, const QString &text)
{
    insertItem(index, QIcon(), text, brushStyle);
}

VeBrush::BrushStyle VeBrushStyleComboBox::brushStyle(int index) const
{
    return static_cast<VeBrush::BrushStyle>(dataAt(this, index, VeBrush::StyleUndef));
}

VeBrush::BrushStyle VeBrushStyleComboBox::currentBrushStyle() const
{
    return brushStyle(currentIndex());
}

int VeBrushStyleComboBox::setCurrentBrushStyle(VeBrush::BrushStyle brushStyle)
{
    // The row has to exist before setData looks for the style.
    if (brushStyle == VeBrush::NoBrush)
        enableNoBrush(true);
    return setData(this, brushStyle);
}

void VeBrushStyleComboBox::enableNoBrush(bool on)
{
    // Testing hasNoBrush() both ways makes repeated calls harmless: no second row appears, and no
    // row of another style is removed.
    if (on && !hasNoBrush())
        insertBrushStyle(0, VeBrush::NoBrush, tr("Keine"));
    else if (!on && hasNoBrush())
        removeItem(0);
}

bool VeBrushStyleComboBox::hasNoBrush() const
{
    // A NoBrush row inserted at another position is not noticed here.
    return count() > 0 && dataAt(this, 0, VeBrush::StyleUndef) == VeBrush::NoBrush;
}

void VeBrushStyleComboBox::emitActivatedBrushStyle(int index)
{
    emit activatedBrushStyle(brushStyle(index));
}
