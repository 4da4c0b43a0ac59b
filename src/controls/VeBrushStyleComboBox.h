#ifndef VEBRUSHSTYLECOMBOBOX_H
#define VEBRUSHSTYLECOMBOBOX_H

#include "controls/VeComboBox.h"
#include "core/VeBrush.h"

// Picker of the kind of fill: colour, hatch, gradient or texture, and optionally none.
class VeBrushStyleComboBox : public VeComboBox
{
    Q_OBJECT

public:
    VeBrushStyleComboBox(QWidget *parent, bool noBrush);

    void addBrushStyle(VeBrush::BrushStyle brushStyle, const QString &text);
    void insertBrushStyle(int index, VeBrush::BrushStyle brushStyle, const QString &text);
    VeBrush::BrushStyle brushStyle(int index) const;
    VeBrush::BrushStyle currentBrushStyle() const;
    // Style 1 (no fill) brings its row back when it is missing.
    int setCurrentBrushStyle(VeBrush::BrushStyle brushStyle);
    void enableNoBrush(bool on);
    bool hasNoBrush() const;

signals:
    void activatedBrushStyle(VeBrush::BrushStyle brushStyle);

private slots:
    void emitActivatedBrushStyle(int index);
};

#endif
