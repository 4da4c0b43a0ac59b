#include "app/VeSettings.h"

#include "app/VeSettingsVariables.h"

#include <QCoreApplication>

namespace {

QSettings::Scope storeScope()
{
    return Ve::deploymentMode == 1 ? QSettings::SystemScope : QSettings::UserScope;
}

QString storeOrganization()
{
    return Ve::deploymentMode == 1 ? QStringLiteral("Tarvo") : QCoreApplication::organizationName();
}

QString storeApplication()
{
    return Ve::deploymentMode == 1 ? QStringLiteral("VE-LIN-Mirvoscan") : QCoreApplication::applicationName();
}

}

VeSettings::VeSettings()
    : QSettings(storeScope(), storeOrganization(), storeApplication())
{
}
