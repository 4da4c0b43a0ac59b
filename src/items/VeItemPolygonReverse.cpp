/*
 * Flips the item's path end for end, refusing polygons with false.
 */
#include "items/VeItemPolygon.h"

bool VeItemPolygon::reverseDirection()
{
    if (isPolygon())
        return false;
    return applyPath(m_Path.reversed(), true);
}
