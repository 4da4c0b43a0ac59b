/*
 * Paints family rows from the entry their user data points at and turns separator rows into
 * headings. A missing sample is requested from the parent box, which stores it as PNG; the decoded
 * pixmap then goes into the application-wide cache under the family name, so several boxes can
 * share it.
 */
#include "controls/VeFontComboBoxDelegate.h"

#include "controls/VeFontComboBox.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmapCache>

VeFontComboBoxDelegate::VeFontComboBoxDelegate(QObject *box, int listWidth) : VeComboBoxDelegate(box, listWidth, QString())
{
}

QPixmap VeFontComboBoxDelegate::paintPixmap(int index) const
{
    auto *box = qobject_cast<VeFontComboBox *>(parent());
    if (!box)
        return QPixmap();
    auto *item = box->itemData(index, Qt::UserRole).value<VeFontComboBoxItem *>();
    if (!item)
        return QPixmap();
    // Covers the rows likely to be painted next: row 40 prepares rows 40 to 49.
    if (!item->hasImage())
        box->drawList(index, 10);
    // The list repaints its rows often; decode each sample once.
    const QString key = QStringLiteral("VeFontComboBox:") + item->family();
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap.loadFromData(item->image(), "PNG");
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

void VeFontComboBoxDelegate::paintSeparator(QPainter *painter, const QRect &rect, int index) const
{
    QFont font = painter->font();
    font.setItalic(true);
    painter->setFont(font);
    const QString heading = index == 0 ? QCoreApplication::translate("VeFontComboBox", "VE-LIN Schriften")
                                       : QCoreApplication::translate("VeFontComboBox", "System Schriften");
    const int y = (rect.top() + rect.bottom()) / 2;
    // For a row starting at 0 and a heading 100 wide, the text spans 4 to 104 and the line begins
    // at 106. It is drawn before the pen gets darker.
    painter->drawLine(painter->fontMetrics().horizontalAdvance(heading) + 6, y, rect.right(), y);
    painter->setPen(painter->pen().color().darker(200));
    painter->drawText(QRect(QPoint(rect.left() + 4, rect.top()), QPoint(rect.right(), rect.bottom() - 4)),
                      Qt::AlignLeft | Qt::AlignVCenter, heading);
}
