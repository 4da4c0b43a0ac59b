/*
 * Wraps the application's style to change a single metric, the small icon size, and shares one
 * instance.
 */
#include "files/VeIconMenuStyle.h"

#include "core/VeUnits.h"

#include <QApplication>
#include <QPointer>

VeIconMenuStyle::VeIconMenuStyle()
    : QProxyStyle(static_cast<QStyle *>(nullptr))
{
}

int VeIconMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_SmallIconSize)
        return Ve::MENU_PREVIEW_SIZE + 2;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

VeIconMenuStyle *VeIconMenuStyle::style()
{
    // The guarded pointer turns null when the application object deletes the style, so a later
    // call makes a new one.
    static QPointer<VeIconMenuStyle> instance;
    if (!instance) {
        instance = new VeIconMenuStyle;
        // Goes with the application object, which outlives every menu.
        instance->setParent(qApp);
    }
    return instance;
}
