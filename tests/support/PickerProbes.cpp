/*
 * Reads the rows of a combo box and the picture of a widget into plain values that tests can
 * compare.
 */
#include "PickerProbes.h"

#include <QComboBox>
#include <QPixmap>
#include <QWidget>

namespace PickerProbes {

QList<int> rowValues(const QComboBox &box)
{
    QList<int> values;
    for (int i = 0; i < box.count(); ++i)
        values.append(box.itemData(i).toInt());
    return values;
}

QStringList rowTexts(const QComboBox &box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts.append(box.itemText(i));
    return texts;
}

QImage face(QWidget &widget, QImage::Format format)
{
    // Fits the widget to its size hint, so the picture does not depend on an earlier size.
    widget.adjustSize();
    return widget.grab().toImage().convertToFormat(format);
}

} // namespace PickerProbes
