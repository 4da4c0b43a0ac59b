#ifndef VEITEMATTRIBUTE_H
#define VEITEMATTRIBUTE_H

#include <QString>
#include <QVector>

// A named value an item carries for the lists ("Förderstrom", "12", "m³/h").
struct VeItemAttribute
{
    QString name;
    QString value;
    QString unit;

    bool operator==(const VeItemAttribute &other) const
    {
        return name == other.name && value == other.value && unit == other.unit;
    }
    bool operator!=(const VeItemAttribute &other) const { return !(*this == other); }
};

using VeItemAttributes = QVector<VeItemAttribute>;

#endif
