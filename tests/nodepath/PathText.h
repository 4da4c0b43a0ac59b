#ifndef PATHTEXT_H
#define PATHTEXT_H

#include "core/VePainterPath.h"

#include <QString>

// Small text form of node paths so fixtures and expected results read like the geometry:
//   "M 0 0 L 10 0 * C 12 0 18 0 20 0 ~ Z"
// M, L and C append a move, line or cubic; Z closes the subpath. Marks after a node set its
// flag byte: * selected, ~ smooth, = symmetric, r rubber band, or #n for a raw byte.
namespace PathText {

VePainterPath parse(const QString &text, bool closed = false);

// Element by element, numbers with up to 6 significant digits, flag bytes as "[n]" when not 0;
// control points show as "c" elements. A closed path ends in " closed".
QString describe(const VePainterPath &path);

}

#endif
