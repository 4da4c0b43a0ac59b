#ifndef VEITEMPROPS_H
#define VEITEMPROPS_H

#include "items/VeItemAttribute.h"

#include <QPointF>
#include <QString>

// The user properties of an item. Flag bits other than the named ones are kept as read.
class VeItemProps
{
public:
    enum Flag : int {
        LibraryItem = 1,        // the symbol library lets the user drag the item out
        LibraryDescription = 2, // the description is drawn under the item in the library
        PageIcon = 4,           // the item stands for its page in the page selector
        // What a library symbol stands for, so that the lists can sort the drawing's tags.
        EquipmentSymbol = 8,
        ValveSymbol = 16,
        InstrumentSymbol = 32
    };

    bool operator==(const VeItemProps &other) const
    {
        return flags == other.flags && name == other.name && info == other.info && tag == other.tag
            && attributes == other.attributes && tagPlaced == other.tagPlaced && tagPos == other.tagPos;
    }
    bool operator!=(const VeItemProps &other) const { return !(*this == other); }

    int flags = 0;
    QString name;
    QString info;
    QString tag;                 // "P-101"; empty for an item without one
    VeItemAttributes attributes; // in the order the user gave them
    // Where the user put the tag's text, in item coordinates; under the item until then.
    bool tagPlaced = false;
    QPointF tagPos;

    // The longest tag, attribute name, value or unit.
    static constexpr int TEXT_MAX = 200;
};

#endif
