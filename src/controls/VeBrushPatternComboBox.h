/*
 * Declares a combo box that deals in hatch patterns instead of row numbers, both when set and when
 * asked.
 */
#ifndef VEBRUSHPATTERNCOMBOBOX_H
#define VEBRUSHPATTERNCOMBOBOX_H

#include "controls/VeComboBox.h"
#include "core/VeBrush.h"

// Picker of a hatch pattern, each row a painted sample.
class VeBrushPatternComboBox : public VeComboBox
{
    Q_OBJECT

public:
    explicit VeBrushPatternComboBox(QWidget *parent);

    void addBrushPattern(VeBrush::PatternStyle pattern);
    void insertBrushPattern(int index, VeBrush::PatternStyle pattern);
    VeBrush::PatternStyle brushPattern(int index) const;
    VeBrush::PatternStyle currentBrushPattern() const;
    int setCurrentBrushPattern(VeBrush::PatternStyle pattern);

signals:
    // Follows QComboBox::activated, so it reports a choice by the user, even of the row already
    // current.
    void activatedBrushPattern(VeBrush::PatternStyle pattern);

private slots:
    void emitActivatedBrushPattern(int index);
};

#endif
