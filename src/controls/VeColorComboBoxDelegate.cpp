/*
 * Draws one row's swatch on a transparent 20 by 20 pixmap, asking the parent box for the colour on
 * every call; an invalid colour leaves the pixmap empty.
 */
#include "controls/VeColorComboBoxDelegate.h"

#include "controls/VeColorComboBox.h"
#include "core/VeColors.h"

#include <QPainter>

VeColorComboBoxDelegate::VeColorComboBoxDelegate(QObject *box, int iconWidth, const QString &text)
    : VeComboBoxDelegate(box, iconWidth, text)
{
}

QPixmap VeColorComboBoxDelegate::paintPixmap(int index) const
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    const auto *box = qobject_cast<const VeColorComboBox *>(parent());
    if (!box)
        return pixmap;
    const QColor color = box->color(index);
    if (!Ve::isValidColor(color))
        return pixmap;
    QPainter painter(&pixmap);
    if (Ve::isTransparentColor(color)) {
        painter.setPen(QColor(Qt::lightGray));
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setPen(QColor(Qt::darkGray));
        painter.setBrush(color);
    }
    // The one-pixel outline covers pixels 2 to 16 both ways, leaving two free before it and three
    // after.
    painter.drawRect(2, 2, 14, 14);
    return pixmap;
}
