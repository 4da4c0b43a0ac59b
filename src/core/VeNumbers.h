#ifndef VENUMBERS_H
#define VENUMBERS_H

// Comparing and rounding plain numbers the way the views do.
namespace Ve {

// Equal in the relative sense |a - b| x 10^12 <= min(|a|, |b|); zero equals only zero.
bool fuzzyEqual(double a, double b);
// Rounds halves upward, also below zero: -3.5 gives -3.
double roundHalfUp(double value);

} // namespace Ve

#endif
