#include "app/VeSettings.h"

#include "app/VeSettingsVariables.h"

#include <QCoreApplication>
#include <QDateTime>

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

void VeSettings::dropDamagedValues()
{
    const QStringList keys = allKeys();
    for (const QString &key : keys) {
        if (!isDecoded(value(key)))
            remove(key);
    }
}

bool VeSettings::isDecoded(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QDateTime:
        return value.toDateTime().isValid();
    case QMetaType::QVariantList:
        for (const QVariant &entry : value.toList()) {
            if (!isDecoded(entry))
                return false;
        }
        return true;
    case QMetaType::QVariantMap:
        for (const QVariant &entry : value.toMap()) {
            if (!isDecoded(entry))
                return false;
        }
        return true;
    case QMetaType::QVariantHash:
        for (const QVariant &entry : value.toHash()) {
            if (!isDecoded(entry))
                return false;
        }
        return true;
    default:
        // A stored form the toolkit could not read at all gives no value.
        return value.isValid();
    }
}
