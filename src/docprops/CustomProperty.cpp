/*
 * Maps property types to names and back through one table. nameFromType() gives the translated
 * name for display, while typeFromName() compares with the German source text and the English
 * alias.
 */
#include "docprops/CustomProperty.h"

#include <QCoreApplication>

namespace {

struct TypeName {
    CustomProperty::Type type;
    const char *name;   // German source text
    const char *alias;  // English name accepted on reading, or null
};

const TypeName typeNames[] = {
    {CustomProperty::Text, QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Text"), nullptr},
    {CustomProperty::Number, QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Zahl"), "Number"},
    {CustomProperty::YesNo, QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Ja/Nein"), "Yes/No"},
    {CustomProperty::Date, QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Datum"), "Date"},
    {CustomProperty::DateTime, QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Termin"), "Date time"},
};

// A null name, as Text has for its alias, matches nothing.
bool sameText(const QString &text, const char *name)
{
    return name && text.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0;
}

}

QString CustomProperty::nameFromType(Type type)
{
    for (const TypeName &entry : typeNames) {
        if (entry.type == type)
            return QCoreApplication::translate("DocumentPropertiesDialog", entry.name);
    }
    // NoType has no entry and so gets an empty name, which typeFromName() turns back into NoType.
    return QString();
}

CustomProperty::Type CustomProperty::typeFromName(const QString &name)
{
    if (name.isEmpty())
        return NoType;
    for (const TypeName &entry : typeNames) {
        // Case does not matter: zahl and NUMBER both give Number.
        if (sameText(name, entry.name) || sameText(name, entry.alias))
            return entry.type;
    }
    return NoType;
}
