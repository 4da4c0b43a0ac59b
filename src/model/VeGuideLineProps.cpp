/*
 * Makes new guide lines blue and names the colour in German or English.
 */
#include "model/VeGuideLineProps.h"

#include "app/VeSettingsVariables.h"

VeGuideLineProps::VeGuideLineProps()
    : color(Qt::blue)
    , colorName(Ve::language == QLatin1String("de") ? QStringLiteral("Blau") : QStringLiteral("Blue"))
{
}
