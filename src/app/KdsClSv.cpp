/*
 * Holds two process-wide view values of a background image and moves them between memory and the
 * settings under one fixed key each.
 */
#include "app/KdsClSv.h"

#include <QSettings>

namespace {

const QString keyVisible = QStringLiteral("Mirvoscan/BkImageVisible");
const QString keyOpacity = QStringLiteral("Mirvoscan/BkImageOpacity");

} // namespace

namespace KdsClSv {

bool bkImageVisible = true;
int bkImageOpacity = 50;

void readSettings(const QSettings &settings)
{
    bkImageVisible = settings.value(keyVisible, bkImageVisible).toBool();
    // A stored text that is not a number reads as 0.
    bkImageOpacity = settings.value(keyOpacity, bkImageOpacity).toInt();
}

void writeSettings(QSettings &settings)
{
    settings.setValue(keyVisible, bkImageVisible);
    settings.setValue(keyOpacity, bkImageOpacity);
}

} // namespace KdsClSv
