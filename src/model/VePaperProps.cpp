/*
 * Compares two papers by size id, orientation and both lengths, the lengths with qFuzzyCompare's
 * relative tolerance.
 */
#include "model/VePaperProps.h"

#include <QtGlobal>

bool VePaperProps::operator==(const VePaperProps &other) const
{
    return paperSize == other.paperSize && paperOrientation == other.paperOrientation
        && qFuzzyCompare(paperWidth, other.paperWidth) && qFuzzyCompare(paperHeight, other.paperHeight);
}
