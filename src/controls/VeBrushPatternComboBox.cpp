/*
 * Fills a combo box with painted samples of hatch patterns and translates between row index and
 * pattern. The pattern travels as the item data of its row, so reading it back does not depend on
 * the order of the rows. A row picked by the user is announced again with its pattern instead of
 * its index.
 */
#include "controls/VeBrushPatternComboBox.h"

#include "core/VeColors.h"

VeBrushPatternComboBox::VeBrushPatternComboBox(QWidget *parent)
    : VeComboBox(parent, QSize(40, 20), QString(), true, false)
{
    setMaxVisibleItems(15);
    connect(this, QOverload<int>::of(&QComboBox::activated), this,
            &VeBrushPatternComboBox::emitActivatedBrushPattern);
    // Relies on the enumerators from Hor to Dense1 being consecutive; both ends get a row.
    for (int pattern = VeBrush::Hor; pattern <= VeBrush::Dense1; ++pattern)
        addBrushPattern(static_cast<VeBrush::PatternStyle>(pattern));
}

void VeBrushPatternComboBox::addBrushPattern(VeBrush::PatternStyle pattern)
{
    insertBrushPattern(count(), pattern);
}

void VeBrushPatternComboBox::insertBrushPattern(int index, VeBrush::PatternStyle pattern)
{
    VeBrush brush;
    brush.setStyle(VeBrush::PatternBrush);
    brush.setColor(QColor(Qt::black));
    brush.setPatternStyle(pattern);
    brush.setBkColor(Ve::COLOR_TRANSPARENT);
    insertItem(index, brushSampleIcon(QSize(40, 20), QRect(0, 1, 40, 18), brush, true), QString(), pattern);
}

VeBrush::PatternStyle VeBrushPatternComboBox::brushPattern(int index) const
{
    return static_cast<VeBrush::PatternStyle>(dataAt(this, index, VeBrush::PatternUndef));
}

VeBrush::PatternStyle VeBrushPatternComboBox::currentBrushPattern() const
{
    // Without a current row, index -1 goes to dataAt together with PatternUndef.
    return brushPattern(currentIndex());
}

int VeBrushPatternComboBox::setCurrentBrushPattern(VeBrush::PatternStyle pattern)
{
    return setData(this, pattern);
}

void VeBrushPatternComboBox::emitActivatedBrushPattern(int index)
{
    emit activatedBrushPattern(brushPattern(index));
}
