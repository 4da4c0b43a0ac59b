/*
 * Passes steps and confirmed typing on as editingApply; a step changes the value first, so a
 * receiver reads the new number. setValue hides the base method, which is not virtual, so the
 * undefined handling works only in calls made through this type.
 */
#include "controls/VeDoubleSpinBox.h"

#include "core/VeUnits.h"

#include <QKeyEvent>

VeDoubleSpinBox::VeDoubleSpinBox(QWidget *parent, bool undefinedMode)
    : QDoubleSpinBox(parent), m_UndefinedMode(undefinedMode)
{
}

void VeDoubleSpinBox::setValue(double value)
{
    if (!m_UndefinedMode) {
        QDoubleSpinBox::setValue(value);
    } else if (value == Ve::VALUE_UNDEF) {
        QDoubleSpinBox::setValue(0.0);
        setEnabled(false);
    } else {
        QDoubleSpinBox::setValue(value);
        // Every defined value enables the field again, even if something else had disabled it.
        setEnabled(true);
    }
}

void VeDoubleSpinBox::stepBy(int steps)
{
    QDoubleSpinBox::stepBy(steps);
    emit editingApply();
}

void VeDoubleSpinBox::keyPressEvent(QKeyEvent *event)
{
    // Applied before the toolkit ends the editing, so the refresh after editingFinished shows
    // the applied value.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit editingApply();
    QDoubleSpinBox::keyPressEvent(event);
}
