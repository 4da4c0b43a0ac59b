/*
 * Adapts the Fusion style for the pickers. Controls other than a VeComboBox without arrow pass
 * straight to the base style; for that one a plain button panel is drawn in place of the combo box
 * frame. The panel is rendered once per look into the global pixmap cache and copied from there,
 * so whatever changes its look has to be part of the key.
 */
#include "controls/VeComboBoxStyle.h"

#include "controls/VeComboBox.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Hexadecimal digits of a number, least significant nibble first (0x1234 gives "43210000").
QString reversedHex(quint64 value, int bytes)
{
    // At most 8 bytes may be asked for: the last shift is then 60, and a shift of 64 or more would
    // be undefined.
    static const char digits[] = "0123456789abcdef";
    QString result;
    result.reserve(bytes * 2);
    for (int i = 0; i < bytes * 2; ++i)
        result += QLatin1Char(digits[(value >> (4 * i)) & 0xf]);
    return result;
}

} // namespace

QString uniqueName(const QString &key, const QStyleOption *option, const QSize &size)
{
    const auto *complex = qstyleoption_cast<const QStyleOptionComplex *>(option);
    // Every number has a fixed count of digits, so neighbouring fields cannot run together into
    // the same key. The palette's cache key separates boxes with different colours.
    return key + reversedHex(quint32(option->state), 4) + reversedHex(quint32(option->direction), 4)
        + reversedHex(complex ? quint32(complex->activeSubControls) : 0u, 4)
        + reversedHex(quint64(option->palette.cacheKey()), 8) + reversedHex(quint32(size.width()), 4)
        + reversedHex(quint32(size.height()), 4);
}

// The proxy takes ownership of the base style and deletes it with itself.
VeComboBoxStyle::VeComboBoxStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int VeComboBoxStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                               QStyleHintReturn *returnData) const
{
    // Zero makes the list drop down from the box instead of opening over it with the current row
    // on top.
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void VeComboBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                         QPainter *painter, const QWidget *widget) const
{
    const auto *box = qobject_cast<const VeComboBox *>(widget);
    if (control != CC_ComboBox || !box || box->hasArrow()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    painter->save();
    if (const auto *comboOption = qstyleoption_cast<const QStyleOptionComboBox *>(option))
        paintPanel(painter, *comboOption, widget);
    painter->restore();
}

void VeComboBoxStyle::paintPanel(QPainter *painter, const QStyleOptionComboBox &option, const QWidget *widget) const
{
    // Only the size enters the key, not the position, so equal boxes at different places share one
    // pixmap.
    QString key = uniqueName(QStringLiteral("combobox"), &option, option.rect.size());
    if (option.state & State_On)
        key += QLatin1String("-sunken");
    if (option.editable)
        key += QLatin1String("-editable");
    if (option.state & State_Enabled)
        key += QLatin1String("-enabled");

    QPixmap cached;
    if (!QPixmapCache::find(key, &cached)) {
        cached = QPixmap(option.rect.size());
        cached.fill(Qt::transparent);
        QPainter cachePainter(&cached);

        QStyleOptionButton button;
        button.QStyleOption::operator=(option);
        // Moved to the origin, because the pixmap has its own coordinates; the real position
        // returns only in the final drawPixmap().
        button.rect = QRect(QPoint(0, 0), option.rect.size());
        // Only enabled and sunken are passed on, so hover and focus do not alter the button panel
        // itself.
        button.state = (option.state & State_Enabled) | ((option.state & State_On) ? State_Sunken : State_None);
        proxy()->drawPrimitive(PE_PanelButtonCommand, &button, &cachePainter, widget);

        const bool focusShown = (option.state & State_KeyboardFocusChange)
            || proxy()->styleHint(SH_UnderlineShortcut, &button, widget) != 0;
        if ((option.state & State_Enabled) && (option.state & State_HasFocus) && !option.editable && focusShown) {
            QStyleOptionComboBox moved = option;
            // The edit field must be computed from the moved rectangle too, or the focus frame
            // would be offset by the box's position.
            moved.rect = button.rect;
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(moved);
            focus.rect = proxy()->subControlRect(CC_ComboBox, &moved, SC_ComboBoxEditField, widget)
                             .adjusted(0, 2, option.direction == Qt::RightToLeft ? 1 : -1, -2);
            proxy()->drawPrimitive(PE_FrameFocusRect, &focus, &cachePainter, widget);
        }
        // Painting has to end before the cache takes its copy.
        cachePainter.end();
        QPixmapCache::insert(key, cached);
    }
    painter->drawPixmap(option.rect.topLeft(), cached);
}
