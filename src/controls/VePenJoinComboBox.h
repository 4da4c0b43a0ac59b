/*
 * Declares a combo box whose rows each stand for a VePen::PenJoinStyle.
 */
#ifndef VEPENJOINCOMBOBOX_H
#define VEPENJOINCOMBOBOX_H

#include "controls/VeComboBox.h"
#include "core/VePen.h"

// Picker of the corners of a line.
class VePenJoinComboBox : public VeComboBox
{
    Q_OBJECT

public:
    explicit VePenJoinComboBox(QWidget *parent);

    void addPenJoin(VePen::PenJoinStyle penJoin, const QString &text);
    void insertPenJoin(int index, VePen::PenJoinStyle penJoin, const QString &text);
    VePen::PenJoinStyle penJoin(int index) const;
    VePen::PenJoinStyle currentPenJoin() const;
    void setCurrentPenJoin(VePen::PenJoinStyle penJoin);

signals:
    // Follows QComboBox::activated, which Qt sends for a choice by the user, so selecting a style
    // from code does not raise it.
    void activatedPenJoin(VePen::PenJoinStyle penJoin);

private slots:
    void emitActivatedPenJoin(int index);
};

#endif
