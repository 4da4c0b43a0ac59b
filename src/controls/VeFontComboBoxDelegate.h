#ifndef VEFONTCOMBOBOXDELEGATE_H
#define VEFONTCOMBOBOXDELEGATE_H

#include "controls/VeComboBoxDelegate.h"

// Rows of a family picker: the family's sample picture, rendered on first need together with
// the following rows; separator rows are the section headings.
class VeFontComboBoxDelegate : public VeComboBoxDelegate
{
    Q_OBJECT

public:
    VeFontComboBoxDelegate(QObject *box, int listWidth);

    QPixmap paintPixmap(int index) const override;
    void paintSeparator(QPainter *painter, const QRect &rect, int index) const override;
};

#endif
