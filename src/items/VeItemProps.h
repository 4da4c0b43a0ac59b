#ifndef VEITEMPROPS_H
#define VEITEMPROPS_H

#include <QString>

// The user properties of an item. Flag bits other than the named ones are kept as read.
class VeItemProps
{
public:
    enum Flag : int {
        LibraryItem = 1,        // the symbol library lets the user drag the item out
        LibraryDescription = 2, // the description is drawn under the item in the library
        PageIcon = 4            // the item stands for its page in the page selector
    };

    bool operator==(const VeItemProps &other) const
    {
        return flags == other.flags && name == other.name && info == other.info;
    }
    bool operator!=(const VeItemProps &other) const { return !(*this == other); }

    int flags = 0;
    QString name;
    QString info;
};

#endif
