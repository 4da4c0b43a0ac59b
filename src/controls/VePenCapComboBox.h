/*
 * Declares a combo box whose rows each stand for a VePen::PenCapStyle, so callers add, read and
 * select cap styles instead of row numbers and hear of a choice through activatedPenCap.
 */
#ifndef VEPENCAPCOMBOBOX_H
#define VEPENCAPCOMBOBOX_H

#include "controls/VeComboBox.h"
#include "core/VePen.h"

// Picker of the ends of a line.
class VePenCapComboBox : public VeComboBox
{
    Q_OBJECT

public:
    explicit VePenCapComboBox(QWidget *parent);

    void addPenCap(VePen::PenCapStyle penCap, const QString &text);
    void insertPenCap(int index, VePen::PenCapStyle penCap, const QString &text);
    VePen::PenCapStyle penCap(int index) const;
    VePen::PenCapStyle currentPenCap() const;
    void setCurrentPenCap(VePen::PenCapStyle penCap);

signals:
    void activatedPenCap(VePen::PenCapStyle penCap);

private slots:
    void emitActivatedPenCap(int index);
};

#endif
