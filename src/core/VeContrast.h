#ifndef VECONTRAST_H
#define VECONTRAST_H

#include <QColor>

// How well a text colour stands out from its background, for fixed colours that must stay
// legible on a dark desktop as on a light one.
namespace Ve {

// The contrast ratio of two colours by their relative luminance: 1 (alike) to 21.
double contrastRatio(const QColor &a, const QColor &b);
// The colour itself where it stands out from the ground by `ratio` or more; else the colour
// blended towards white or black, whichever stands out more from the ground, until it does.
QColor legibleOn(const QColor &color, const QColor &ground, double ratio = 4.5);

}

#endif
