/*
 * Computes contrast ratios and moves a colour towards white or black until it reaches a wanted
 * ratio. legibleOn measures the colour, both extremes and each blend with contrastRatio, which
 * ignores alpha.
 */
#include "core/VeContrast.h"

#include <algorithm>
#include <cmath>

namespace {

double luminance(const QColor &color)
{
    // Undoes the sRGB transfer curve, because the weights below hold for linear light only.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

QColor blend(const QColor &from, const QColor &to, double share)
{
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            from.alphaF());
}

}

namespace Ve {

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleOn(const QColor &color, const QColor &ground, double ratio)
{
    if (contrastRatio(color, ground) >= ratio)
        return color;
    const QColor end = contrastRatio(Qt::white, ground) >= contrastRatio(Qt::black, ground) ? QColor(Qt::white)
                                                                                           : QColor(Qt::black);
    // The least blend that reaches the ratio keeps most of the colour's hue.
    for (int step = 1; step < 20; ++step) {
        // The share grows by 0.05 per step up to 0.95; a share of 1 would be the end colour
        // itself.
        const QColor mixed = blend(color.toRgb(), end, step / 20.0);
        if (contrastRatio(mixed, ground) >= ratio)
            return mixed;
    }
    // Returned even if it misses the ratio, as it must for a ratio above 21.
    return end;
}

}
