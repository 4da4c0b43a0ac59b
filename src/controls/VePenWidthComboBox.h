#ifndef VEPENWIDTHCOMBOBOX_H
#define VEPENWIDTHCOMBOBOX_H

#include "controls/VeComboBox.h"
#include "core/VeUnits.h"

// Picker of a line width among eleven standard widths from 0.13 to 5 mm, each a sample line
// labelled in the page's unit. Rows carry the width in scene units as a double.
class VePenWidthComboBox : public VeComboBox
{
    Q_OBJECT

public:
    // The defaults serve forms, whose owner sets the unit next.
    explicit VePenWidthComboBox(QWidget *parent, Ve::Unit unit = Ve::UnitMM, float maxWidth = 5.0f);

    Ve::Unit unit() const { return m_Unit; }
    float maxWidth() const { return m_MaxWidth; }
    // Rebuilds the rows for a unit and a maximum width in mm; the chosen row stays.
    void setUnit(Ve::Unit unit, float maxWidth);
    void addPenWidth(double width, const QString &label);
    void insertPenWidth(int index, double width, const QString &label);
    double penWidth(int index) const;
    double currentPenWidth() const;
    void setCurrentPenWidth(double width);

signals:
    void activatedPenWidth(qreal width);

private slots:
    void emitActivatedPenWidth(int index);

private:
    Ve::Unit m_Unit;
    float m_MaxWidth = 0;
};

#endif
