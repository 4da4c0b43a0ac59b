#ifndef CUSTOMPROPERTY_H
#define CUSTOMPROPERTY_H

#include <QString>

// One user-defined property of a document. The value is kept as text whatever its type;
// nothing here checks or converts it.
class CustomProperty
{
public:
    enum Type : int {
        NoType = 0,
        Text = 1,
        Number = 2,
        YesNo = 3,
        Date = 4,
        DateTime = 5
    };

    CustomProperty(const QString &name = QString(), Type type = NoType, const QString &value = QString())
        : name(name), type(type), value(value)
    {
    }

    bool operator==(const CustomProperty &other) const
    {
        return name == other.name && type == other.type && value == other.value;
    }
    bool operator!=(const CustomProperty &other) const { return !(*this == other); }

    // The translated type name for 1 to 5, an empty text for anything else.
    static QString nameFromType(Type type);
    // German type names and their English aliases, in any case; 0 for anything else.
    static Type typeFromName(const QString &name);

    QString name;
    Type type;
    QString value;
};

#endif
