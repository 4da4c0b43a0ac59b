/*
 * Builds the fixed palette and handles colours whose RGB triple and alpha can each be undefined on
 * their own. initDefaultColors copies the two constant tables into DEFAULT_COLORS and must run
 * before defaultColorFromLightness searches it. modifyColor, combineColor and validateColor work
 * in place and treat RGB and alpha as separate parts, so a change of one keeps the other. The
 * brush conversions map the COLOR_TRANSPARENT marker to a brush without fill and back.
 */
#include "core/VeColors.h"

#include "core/VeUnits.h"

#include <QCoreApplication>

#include <cstdlib>
#include <iterator>

namespace Ve {

VeColorName DEFAULT_COLORS[92];

namespace {

struct GlobalEntry {
    Qt::GlobalColor color;
    const char *name;
};

struct RgbEntry {
    int red;
    int green;
    int blue;
    const char *name;
};

// The position in this table is the palette index, so a new or moved entry shifts the ones behind
// it.
const GlobalEntry globalColors[] = {
    {Qt::black, QT_TRANSLATE_NOOP("QObject", "Schwarz")},
    {Qt::white, QT_TRANSLATE_NOOP("QObject", "Weiß")},
    {Qt::red, QT_TRANSLATE_NOOP("QObject", "Rot")},
    {Qt::green, QT_TRANSLATE_NOOP("QObject", "Grün")},
    {Qt::blue, QT_TRANSLATE_NOOP("QObject", "Blau")},
    {Qt::cyan, QT_TRANSLATE_NOOP("QObject", "Türkis")},
    {Qt::magenta, QT_TRANSLATE_NOOP("QObject", "Magenta")},
    {Qt::yellow, QT_TRANSLATE_NOOP("QObject", "Gelb")},
    {Qt::darkGray, QT_TRANSLATE_NOOP("QObject", "Dunkelgrau")},
    {Qt::gray, QT_TRANSLATE_NOOP("QObject", "Grau")},
    {Qt::lightGray, QT_TRANSLATE_NOOP("QObject", "Hellgrau")},
    {Qt::darkRed, QT_TRANSLATE_NOOP("QObject", "Dunkelrot")},
    {Qt::darkGreen, QT_TRANSLATE_NOOP("QObject", "Dunkelgrün")},
    {Qt::darkBlue, QT_TRANSLATE_NOOP("QObject", "Dunkelblau")},
    {Qt::darkCyan, QT_TRANSLATE_NOOP("QObject", "Zyan")},
    {Qt::darkMagenta, QT_TRANSLATE_NOOP("QObject", "Lila")},
    {Qt::darkYellow, QT_TRANSLATE_NOOP("QObject", "Braun")},
};

// The values stand as they are, odd ones included (a red of 2 instead of 0, the toolkit's
// bluish grey): stored drawings and user colours refer to them.
const RgbEntry rgbColors[] = {
    {31, 31, 31, QT_TRANSLATE_NOOP("QObject", "Grau 90%")},
    {51, 51, 51, QT_TRANSLATE_NOOP("QObject", "Grau 80%")},
    {76, 76, 76, QT_TRANSLATE_NOOP("QObject", "Grau 70%")},
    {102, 102, 102, QT_TRANSLATE_NOOP("QObject", "Grau 60%")},
    {127, 127, 127, QT_TRANSLATE_NOOP("QObject", "Grau 50%")},
    {153, 153, 153, QT_TRANSLATE_NOOP("QObject", "Grau 40%")},
    {179, 179, 179, QT_TRANSLATE_NOOP("QObject", "Grau 30%")},
    {204, 204, 204, QT_TRANSLATE_NOOP("QObject", "Grau 20%")},
    {230, 230, 230, QT_TRANSLATE_NOOP("QObject", "Grau 10%")},
    {240, 240, 240, QT_TRANSLATE_NOOP("QObject", "Grau  5%")},
    {230, 230, 255, QT_TRANSLATE_NOOP("QObject", "Blaugrau")},
    {255, 51, 102, QT_TRANSLATE_NOOP("QObject", "Rot 1")},
    {220, 35, 102, QT_TRANSLATE_NOOP("QObject", "Rot 2")},
    {184, 71, 102, QT_TRANSLATE_NOOP("QObject", "Rot 3")},
    {255, 51, 51, QT_TRANSLATE_NOOP("QObject", "Rot 4")},
    {235, 97, 61, QT_TRANSLATE_NOOP("QObject", "Rot 5")},
    {184, 71, 71, QT_TRANSLATE_NOOP("QObject", "Rot 6")},
    {184, 8, 71, QT_TRANSLATE_NOOP("QObject", "Rot 7")},
    {153, 40, 76, QT_TRANSLATE_NOOP("QObject", "Rot 8")},
    {148, 8, 107, QT_TRANSLATE_NOOP("QObject", "Magenta 1")},
    {148, 71, 107, QT_TRANSLATE_NOOP("QObject", "Magenta 2")},
    {148, 71, 148, QT_TRANSLATE_NOOP("QObject", "Magenta 3")},
    {153, 102, 204, QT_TRANSLATE_NOOP("QObject", "Magenta 4")},
    {107, 71, 148, QT_TRANSLATE_NOOP("QObject", "Magenta 5")},
    {107, 35, 148, QT_TRANSLATE_NOOP("QObject", "Magenta 6")},
    {107, 8, 148, QT_TRANSLATE_NOOP("QObject", "Magenta 7")},
    {94, 17, 166, QT_TRANSLATE_NOOP("QObject", "Magenta 8")},
    {40, 8, 153, QT_TRANSLATE_NOOP("QObject", "Blau 1")},
    {71, 8, 184, QT_TRANSLATE_NOOP("QObject", "Blau 2")},
    {35, 8, 220, QT_TRANSLATE_NOOP("QObject", "Blau 3")},
    {35, 35, 220, QT_TRANSLATE_NOOP("QObject", "Blau 4")},
    {2, 71, 255, QT_TRANSLATE_NOOP("QObject", "Blau 5")},
    {2, 153, 255, QT_TRANSLATE_NOOP("QObject", "Blau 6")},
    {2, 184, 255, QT_TRANSLATE_NOOP("QObject", "Blau 7")},
    {153, 204, 255, QT_TRANSLATE_NOOP("QObject", "Blau 8")},
    {2, 220, 255, QT_TRANSLATE_NOOP("QObject", "Türkis 1")},
    {2, 204, 204, QT_TRANSLATE_NOOP("QObject", "Türkis 2")},
    {35, 184, 220, QT_TRANSLATE_NOOP("QObject", "Türkis 3")},
    {71, 184, 184, QT_TRANSLATE_NOOP("QObject", "Türkis 4")},
    {51, 163, 163, QT_TRANSLATE_NOOP("QObject", "Türkis 5")},
    {25, 138, 138, QT_TRANSLATE_NOOP("QObject", "Türkis 6")},
    {2, 107, 107, QT_TRANSLATE_NOOP("QObject", "Türkis 7")},
    {2, 74, 74, QT_TRANSLATE_NOOP("QObject", "Türkis 8")},
    {53, 94, 74, QT_TRANSLATE_NOOP("QObject", "Grün 1")},
    {92, 133, 38, QT_TRANSLATE_NOOP("QObject", "Grün 2")},
    {125, 166, 71, QT_TRANSLATE_NOOP("QObject", "Grün 3")},
    {148, 189, 94, QT_TRANSLATE_NOOP("QObject", "Grün 4")},
    {2, 174, 94, QT_TRANSLATE_NOOP("QObject", "Grün 5")},
    {51, 204, 102, QT_TRANSLATE_NOOP("QObject", "Grün 6")},
    {61, 235, 61, QT_TRANSLATE_NOOP("QObject", "Grün 7")},
    {35, 255, 35, QT_TRANSLATE_NOOP("QObject", "Grün 8")},
    {230, 255, 35, QT_TRANSLATE_NOOP("QObject", "Gelb 1")},
    {255, 255, 153, QT_TRANSLATE_NOOP("QObject", "Gelb 2")},
    {255, 255, 102, QT_TRANSLATE_NOOP("QObject", "Gelb 3")},
    {230, 230, 76, QT_TRANSLATE_NOOP("QObject", "Gelb 4")},
    {204, 204, 76, QT_TRANSLATE_NOOP("QObject", "Gelb 5")},
    {179, 179, 76, QT_TRANSLATE_NOOP("QObject", "Gelb 6")},
    {128, 128, 25, QT_TRANSLATE_NOOP("QObject", "Gelb 7")},
    {102, 102, 25, QT_TRANSLATE_NOOP("QObject", "Gelb 8")},
    {76, 25, 25, QT_TRANSLATE_NOOP("QObject", "Braun 1")},
    {102, 51, 25, QT_TRANSLATE_NOOP("QObject", "Braun 2")},
    {128, 76, 25, QT_TRANSLATE_NOOP("QObject", "Braun 3")},
    {153, 102, 51, QT_TRANSLATE_NOOP("QObject", "Braun 4")},
    {204, 102, 51, QT_TRANSLATE_NOOP("QObject", "Orange 1")},
    {255, 102, 51, QT_TRANSLATE_NOOP("QObject", "Orange 2")},
    {255, 153, 102, QT_TRANSLATE_NOOP("QObject", "Orange 3")},
    {255, 204, 153, QT_TRANSLATE_NOOP("QObject", "Orange 4")},
    {153, 51, 102, QT_TRANSLATE_NOOP("QObject", "Bordeaux")},
    {255, 255, 204, QT_TRANSLATE_NOOP("QObject", "Blassgelb")},
    {204, 255, 255, QT_TRANSLATE_NOOP("QObject", "Blassgrün")},
    {255, 204, 255, QT_TRANSLATE_NOOP("QObject", "Rosa")},
    {102, 8, 102, QT_TRANSLATE_NOOP("QObject", "Dunkellila")},
    {255, 128, 128, QT_TRANSLATE_NOOP("QObject", "Lachs")},
    {153, 153, 255, QT_TRANSLATE_NOOP("QObject", "Hellblau")},
    {2, 102, 204, QT_TRANSLATE_NOOP("QObject", "Seeblau")},
};

// The grey run begins with the first entry of rgbColors, so globalColors must hold exactly
// COLOR_IDX_GREYFIRST entries.
static_assert(std::size(globalColors) == COLOR_IDX_GREYFIRST);
// 17 and 75 entries fill the 92 places exactly, which lets initDefaultColors count up without a
// bounds check.
static_assert(std::size(globalColors) + std::size(rgbColors) == std::size(DEFAULT_COLORS));

} // namespace

// Overwrites the entries in place, so a call after a change of language renews the names while
// indexes and colours stay the same. The context must remain "QObject" as in the tables, or the
// lookup misses and yields the German source text.
void initDefaultColors()
{
    int index = 0;
    for (const GlobalEntry &entry : globalColors)
        DEFAULT_COLORS[index++] = VeColorName(QColor(entry.color), QCoreApplication::translate("QObject", entry.name));
    for (const RgbEntry &entry : rgbColors) {
        QColor color;
        color.setRgb(entry.red, entry.green, entry.blue, 255);
        DEFAULT_COLORS[index++] = VeColorName(color, QCoreApplication::translate("QObject", entry.name));
    }
}

// Takes 0xRRGGBB and ignores the bits above: 0xC9D3E2 gives 201, 211, 226. The alpha comes from
// the parameter alone and must lie in 0 to 255 for setRgb to accept it.
QColor makeColor(unsigned int rgb, int alpha)
{
    QColor color;
    color.setRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, alpha);
    return color;
}

// QColor::rgb() is always opaque, so these compare red, green and blue only.
bool isValidColor(QColor color)
{
    // COLOR_TRANSPARENT passes as valid, which lets modifyColor hand on "no colour" like any other
    // choice.
    return color.isValid() && color.rgb() != COLOR_UNDEF.rgb();
}

bool isTransparentColor(QColor color)
{
    return color.rgb() == COLOR_TRANSPARENT.rgb();
}

// Equality of QColor includes the alpha: Qt::transparent, which is black with alpha 0, turns into
// the marker, while opaque black and a red with alpha 0 are returned unchanged.
QColor toVeColor(QColor color)
{
    return color == QColor(Qt::transparent) ? COLOR_TRANSPARENT : color;
}

// Undoes brushFromColor: with transparentIfNone set, the NoBrush made from COLOR_TRANSPARENT comes
// back as the marker. Without it a missing fill reads as black.
QColor colorFromBrush(const QBrush &brush, bool transparentIfNone)
{
    if (brush.style() != Qt::NoBrush)
        return brush.color();
    return transparentIfNone ? COLOR_TRANSPARENT : QColor(Qt::black);
}

QBrush brushFromColor(const QColor &color)
{
    if (color.rgb() == COLOR_TRANSPARENT.rgb())
        return QBrush(Qt::NoBrush);
    return QBrush(color, Qt::SolidPattern);
}

// Scans the palette for the grey nearest to the lightness. For 89 the entries 76 and 102 are both
// 13 away, and 76 wins as the earlier one. Before initDefaultColors every entry is invalid, and so
// is the result.
QColor defaultColorFromLightness(int lightness)
{
    // Only the (almost) unsaturated entries are greys; the first of equally near wins.
    int best = 0;
    int bestDistance = 100000;
    for (int i = 0; i < int(std::size(DEFAULT_COLORS)); ++i) {
        const QColor &color = DEFAULT_COLORS[i].color;
        // The limit of 9 admits Qt::gray, whose blue is slightly raised (160, 160, 164, saturation
        // 6), and leaves out the entry 230, 230, 255 with its saturation of 25.
        if (color.saturation() > 9)
            continue;
        const int distance = std::abs(color.lightness() - lightness);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return DEFAULT_COLORS[best].color;
}

// The weights add up to 32, which the shift by 5 divides out, so white stays 255 and pure red
// becomes 2805 >> 5 = 87. The alpha is kept.
QColor toGreyColor(QColor color, int minimum, int maximum)
{
    int grey = (11 * color.red() + 16 * color.green() + 5 * color.blue()) >> 5;
    if (grey > maximum)
        grey = maximum;
    // The minimum is applied last and therefore wins if it exceeds the maximum.
    if (grey < minimum)
        grey = minimum;
    QColor result;
    result.setRgb(grey, grey, grey, color.alpha());
    return result;
}

// The two parts are taken over separately: red with ALPHA_UNDEF applied to (0, 0, 255, 128) gives
// (255, 0, 0, 128).
void modifyColor(QColor &color, const QColor &other)
{
    if (isValidColor(other))
        color.setRgb(other.red(), other.green(), other.blue(), color.alpha());
    if (other.alpha() != ALPHA_UNDEF)
        color.setAlpha(other.alpha());
}

// Can be folded over a selection: once a part is marked it stays marked, since a defined value
// differs from the marker and an undefined one equals it. Red and blue, both opaque, give the
// triple of COLOR_UNDEF with the alpha still 255.
void combineColor(QColor &color, const QColor &other)
{
    if (color.rgb() != other.rgb())
        color.setRgb(COLOR_UNDEF.red(), COLOR_UNDEF.green(), COLOR_UNDEF.blue(), color.alpha());
    if (color.alpha() != other.alpha())
        color.setAlpha(ALPHA_UNDEF);
}

// An undefined RGB with alpha 128 and a black fallback gives (0, 0, 0, 128); the fallback's own
// alpha is not used.
void validateColor(QColor &color, const QColor &fallback)
{
    if (!isValidColor(color))
        color.setRgb(fallback.red(), fallback.green(), fallback.blue(), color.alpha());
    if (color.alpha() == ALPHA_UNDEF)
        color.setAlpha(255);
}

} // namespace Ve
