#ifndef VECOLORS_H
#define VECOLORS_H

#include <QBrush>
#include <QColor>
#include <QString>

namespace Ve {

// A palette entry: the colour and its display name, already translated.
struct VeColorName {
    VeColorName() = default;
    VeColorName(const QColor &color, const QString &name) : color(color), name(name) {}

    QColor color;
    QString name;
};

// The fixed palette of every colour picker: the toolkit's 17 global colours, then 75 RGB
// values; entries COLOR_IDX_GREYFIRST to COLOR_IDX_GREYLAST are the grey run. Default
// entries (invalid colour, empty name) until initDefaultColors has run.
extern VeColorName DEFAULT_COLORS[92];

// Reserved colours. The two markers are ordinary opaque colours, recognised by their
// RGB triple alone, so a marker with any alpha is still the marker.
inline constexpr QColor COLOR_UNDEF{1, 0, 0};       // differs within a multi-selection
inline constexpr QColor COLOR_TRANSPARENT{2, 0, 0}; // no colour
inline constexpr QColor COLOR_VIEWBACKGROUND{201, 211, 226};
inline constexpr QColor COLOR_VIEWSHADOW{121, 127, 136};

// Fills DEFAULT_COLORS with the names in the language installed at that moment.
void initDefaultColors();

QColor makeColor(unsigned int rgb, int alpha);
bool isValidColor(QColor color);
bool isTransparentColor(QColor color);
QColor toVeColor(QColor color);
QColor colorFromBrush(const QBrush &brush, bool transparentIfNone);
QBrush brushFromColor(const QColor &color);
QColor defaultColorFromLightness(int lightness);
QColor toGreyColor(QColor color, int minimum, int maximum);

// Selection colours of pens, brushes and fonts. modifyColor takes the defined parts of
// other: its rgb when valid, its alpha when not undefined. combineColor marks the parts in
// which the two colours differ as undefined. validateColor replaces undefined parts: the rgb
// by the fallback's, the alpha by 255.
void modifyColor(QColor &color, const QColor &other);
void combineColor(QColor &color, const QColor &other);
void validateColor(QColor &color, const QColor &fallback);

} // namespace Ve

#endif
