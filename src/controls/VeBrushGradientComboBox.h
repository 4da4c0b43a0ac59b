/*
 * Declares a combo box whose rows stand for gradient styles, together with one gradient direction
 * kept as separate state. Callers add or insert rows by style and read a style back by row index.
 * The private slot takes a row index, while the signal carries a style.
 */
#ifndef VEBRUSHGRADIENTCOMBOBOX_H
#define VEBRUSHGRADIENTCOMBOBOX_H

#include "controls/VeComboBox.h"
#include "core/VeBrush.h"

// Picker of a gradient among the eight of one direction; switching the direction keeps the
// chosen variant.
class VeBrushGradientComboBox : public VeComboBox
{
    Q_OBJECT

public:
    explicit VeBrushGradientComboBox(QWidget *parent);

    VeBrush::GradientDirection gradientDirection() const { return m_Direction; }
    void setGradientDirection(VeBrush::GradientDirection direction);
    void addBrushGradient(VeBrush::GradientStyle gradient);
    void insertBrushGradient(int index, VeBrush::GradientStyle gradient);
    VeBrush::GradientStyle brushGradient(int index) const;
    VeBrush::GradientStyle currentBrushGradient() const;
    int setCurrentBrushGradient(VeBrush::GradientStyle gradient);

signals:
    void activatedBrushGradient(VeBrush::GradientStyle gradient);

private slots:
    void emitActivatedBrushGradient(int index);

private:
    // gradientDirection() returns this value as it stands, without looking at the rows.
    VeBrush::GradientDirection m_Direction = VeBrush::DirectionNone;
};

#endif
