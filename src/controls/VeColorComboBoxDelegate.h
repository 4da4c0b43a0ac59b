#ifndef VECOLORCOMBOBOXDELEGATE_H
#define VECOLORCOMBOBOXDELEGATE_H

#include "controls/VeComboBoxDelegate.h"

// Rows of a colour picker: a swatch of the row's colour, an empty picture for the edit row.
class VeColorComboBoxDelegate : public VeComboBoxDelegate
{
    Q_OBJECT

public:
    VeColorComboBoxDelegate(QObject *box, int iconWidth, const QString &text);

    QPixmap paintPixmap(int index) const override;
};

#endif
