#include "app/VeSettings.h"

#include "app/VeSettingsFileCheck.h"
#include "app/VeSettingsVariables.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>

#include <cstring>
#include <type_traits>

namespace {

QSettings::Scope storeScope()
{
    return Ve::deploymentMode == 1 ? QSettings::SystemScope : QSettings::UserScope;
}

QString storeOrganization()
{
    return Ve::deploymentMode == 1 ? QStringLiteral("Tarvo") : QCoreApplication::organizationName();
}

// A stored colour carries its kind as a number that the toolkit takes as it is; one outside
// the kinds makes every later use of the colour undefined. The kind is the colour's first
// member, read here as plain bytes, since loading it as the enum is undefined already.
bool hasKnownKind(const QColor &colour)
{
#ifndef VELIN_PUBLIC_QT
    static_assert(QT_VERSION >= QT_VERSION_CHECK(5, 15, 0) && QT_VERSION < QT_VERSION_CHECK(5, 16, 0),
                  "hasKnownKind reads QColor's kind as its first member: re-check QColor's members in "
                  "this Qt, or configure with -DVELIN_PUBLIC_QT=ON");
    static_assert(std::is_standard_layout<QColor>::value, "the kind must be the colour's first member");
    std::underlying_type_t<decltype(QColor::Invalid)> kind;
    std::memcpy(&kind, &colour, sizeof kind);
#else
    // The kind as the toolkit hands it out; what compilers load for a kind outside the enum.
    const int kind = int(colour.spec());
#endif
    switch (kind) {
    case QColor::Invalid:
    case QColor::Rgb:
    case QColor::Hsv:
    case QColor::Cmyk:
    case QColor::Hsl:
    case QColor::ExtendedRgb:
        return true;
    default:
        return false;
    }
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

void VeSettings::checkStoreFiles()
{
    VeSettingsFileCheck::checkStore(storeScope(), storeOrganization(), storeApplication());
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
    case QMetaType::QDateTime: {
        // "Never" is stored as the null date, which writes back well; a date in a time zone
        // that did not decode does not.
        const QDateTime time = value.toDateTime();
        return time.isValid() || (time.isNull() && time.timeSpec() != Qt::TimeZone);
    }
    case QMetaType::QColor:
        return hasKnownKind(*static_cast<const QColor *>(value.constData()));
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
