#ifndef VEPENSTYLECOMBOBOX_H
#define VEPENSTYLECOMBOBOX_H

#include "controls/VeComboBox.h"
#include "core/VePen.h"

// Picker of a line style, each row a drawn sample of the dash pattern; an optional first row
// "Keine" stands for no line.
class VePenStyleComboBox : public VeComboBox
{
    Q_OBJECT

public:
    VePenStyleComboBox(QWidget *parent, bool noPen);

    void addPenStyle(VePen::PenStyle penStyle);
    void insertPenStyle(int index, VePen::PenStyle penStyle);
    VePen::PenStyle penStyle(int index) const;
    VePen::PenStyle currentPenStyle() const;
    // Style 1 (no line) brings its row back when it is missing.
    void setCurrentPenStyle(VePen::PenStyle penStyle);
    void enableNoPen(bool on);
    bool hasNoPen() const;

signals:
    void activatedPenStyle(VePen::PenStyle penStyle);

private slots:
    void emitActivatedPenStyle(int index);
};

#endif
