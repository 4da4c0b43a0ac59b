/*
 * Equality that scales with the operands, and rounding by floor after adding a half.
 */
#include "core/VeNumbers.h"

#include <QtGlobal>

#include <cmath>

namespace Ve {

bool fuzzyEqual(double a, double b)
{
    return qAbs(a - b) * 1e12 <= qMin(qAbs(a), qAbs(b));
}

double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

} // namespace Ve
