#ifndef VEITEMGROUP_H
#define VEITEMGROUP_H

#include "items/VeItem.h"

// Group item: binds its members into one item. The item core only needs to recognise a
// group among an item's ancestors; the kind itself is built on this declaration.
class VeItemGroup : public VeItem
{
public:
    using VeItem::VeItem;
};

#endif
