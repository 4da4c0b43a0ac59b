/*
 * Describes a fill as a solid colour, hatch pattern, gradient or texture and turns it into a
 * QBrush. Style, colours and numbers are plain values; foregroundBrush() picks the builder for the
 * style, which looks in a cache shared by all objects and builds and stores the brush on a miss.
 * modify() and combine() work with undefined values: combine() marks where brushes differ, and
 * modify() skips those fields when applying a change. Pointers handed out belong to the cache and
 * end with resetCache().
 */
#include "core/VeBrush.h"

#include "core/VeColors.h"
#include "core/VeUnits.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

// In all six tables the same position means the same variant: the four variants follow one
// another, each as plain number and then with swapped colours (plus 100). setGradientDirection()
// relies on this.
const int VeBrush::HorGradients[8] = {1, 101, 2, 102, 3, 103, 4, 104};
const int VeBrush::VerGradients[8] = {5, 105, 6, 106, 7, 107, 8, 108};
const int VeBrush::FDiagGradients[8] = {9, 109, 10, 110, 11, 111, 12, 112};
const int VeBrush::BDiagGradients[8] = {13, 113, 14, 114, 15, 115, 16, 116};
const int VeBrush::RadialGradients[8] = {17, 117, 18, 118, 19, 119, 20, 120};
const int VeBrush::ConicalGradients[8] = {21, 121, 22, 122, 23, 123, 24, 124};

// One table each for colours, patterns, gradients and textures, in this order; the number passed
// to cached() and store() selects it.
QHash<VeBrush::CacheKey, QSharedPointer<QBrush>> VeBrush::sm_BrushCache[4];

namespace {

// Ordered by direction: the table for direction d stands at d - 1.
const int *const GRADIENT_TABLES[6] = {VeBrush::HorGradients,    VeBrush::VerGradients,
                                       VeBrush::FDiagGradients,  VeBrush::BDiagGradients,
                                       VeBrush::RadialGradients, VeBrush::ConicalGradients};

bool isGradientNumber(int g)
{
    return (g >= 1 && g <= 24) || (g >= 101 && g <= 124);
}

// A grey with alpha 128 in place of the second gradient colour means "one colour only".
bool isSingleColorMarker(const QColor &c)
{
    // The red value, equal to green and blue, then holds a lightness and not a colour.
    return c.alpha() == 128 && c.red() == c.green() && c.red() == c.blue();
}

// Scales every pixel's opacity by alpha / 255; fully transparent pixels stay so.
void multiplyOpacity(QImage &image, int alpha)
{
    QImage mask(image.size(), QImage::Format_Alpha8);
    mask.fill(alpha);
    // setAlphaChannel() multiplies the mask with the alpha already there, which keeps the gaps of
    // a pattern transparent.
    image.setAlphaChannel(mask);
}

} // namespace

VeBrush::VeBrush()
    : m_Style(NoBrush),
      m_PatternStyle(FDiag),
      m_GradientStyle(GradientFirst),
      m_TextureStyle(WhiteMarble),
      m_Color(Qt::black),
      m_BkColor(Ve::COLOR_TRANSPARENT)
{
}

VeBrush::VeBrush(QColor color)
    : VeBrush()
{
    m_Style = ColorBrush;
    m_Color = color;
}

// Compares the fields the current style does not use as well, so two brushes that paint alike can
// still be unequal.
bool VeBrush::operator==(const VeBrush &other) const
{
    return m_Style == other.m_Style && m_PatternStyle == other.m_PatternStyle
           && m_GradientStyle == other.m_GradientStyle && m_TextureStyle == other.m_TextureStyle
           && m_Color == other.m_Color && m_BkColor == other.m_BkColor;
}

void VeBrush::setDefaults()
{
    *this = VeBrush();
    m_BkColor = QColor(Qt::white);
}

void VeBrush::setStyle(BrushStyle style)
{
    // The unsigned cast turns a negative number into a huge one, so a single comparison catches
    // both ends of the range. The two setters below do the same.
    m_Style = static_cast<unsigned>(style) > TextureBrush ? ColorBrush : style;
}

void VeBrush::setPatternStyle(PatternStyle pattern)
{
    m_PatternStyle = static_cast<unsigned>(pattern) > Dense1 ? BDiag : pattern;
}

void VeBrush::setGradientStyle(GradientStyle gradient)
{
    m_GradientStyle =
        (gradient == GradientUndef || isGradientNumber(gradient)) ? gradient : GradientFirst;
}

void VeBrush::setTextureStyle(TextureStyle texture)
{
    m_TextureStyle = static_cast<unsigned>(texture) > CorrugatetIron ? Sand : texture;
}

// The transparent colour is ignored and the previous fill colour stays.
void VeBrush::setColor(QColor color)
{
    if (color != Ve::COLOR_TRANSPARENT)
        m_Color = color;
}

// Each direction owns four consecutive numbers: 7 gives (7 - 1) / 4 + 1 = 2, and its swapped form
// 107 gives (107 - 101) / 4 + 1 = 2 as well.
VeBrush::GradientDirection VeBrush::gradientDirection() const
{
    const int g = m_GradientStyle;
    if (g >= 1 && g <= 24)
        return static_cast<GradientDirection>((g - 1) / 4 + 1);
    if (g >= 101 && g <= 124)
        return static_cast<GradientDirection>((g - 101) / 4 + 1);
    return DirectionNone;
}

int VeBrush::gradientIndex() const
{
    for (const int *table : GRADIENT_TABLES) {
        for (int i = 0; i < 8; ++i) {
            if (table[i] == m_GradientStyle)
                return i;
        }
    }
    // An undefined gradient counts as the first variant, so choosing a direction for it yields a
    // usable number.
    return 0;
}

// Keeps variant and colour order while changing the direction: 107 stands at position 5 of the
// vertical table, and position 5 of the radial table gives 119.
void VeBrush::setGradientDirection(GradientDirection direction)
{
    if (direction == gradientDirection())
        return;
    const unsigned d = static_cast<unsigned>(direction);
    if (d > Conical)
        return;
    if (d == DirectionNone) {
        m_GradientStyle = GradientUndef;
        return;
    }
    m_GradientStyle = static_cast<GradientStyle>(GRADIENT_TABLES[d - 1][gradientIndex()]);
}

bool VeBrush::singleGradientColor() const
{
    return isSingleColorMarker(m_BkColor);
}

// Switching on keeps only the average of the second colour, so (30, 60, 90) becomes grey 60 with
// alpha 128. Switching off derives a new colour from that lightness; the old hue does not come
// back. A real second colour is left alone when switching off.
void VeBrush::setSingleGradientColor(bool single)
{
    if (single) {
        const int grey = (m_BkColor.red() + m_BkColor.green() + m_BkColor.blue()) / 3;
        m_BkColor.setRgb(grey, grey, grey, 128);
    } else if (isSingleColorMarker(m_BkColor)) {
        m_BkColor = Ve::defaultColorFromLightness(m_BkColor.red());
    }
}

// Every grey second colour of a gradient is converted, black and white included, so this suits
// only data stored in the old form.
void VeBrush::checkSingleGradientColor()
{
    // Older files stored one-colour gradients as a plain grey, without the alpha marker.
    if (m_Style == GradientBrush && m_BkColor.red() == m_BkColor.green()
        && m_BkColor.red() == m_BkColor.blue())
        m_BkColor.setAlpha(128);
}

// Replaces undefined or invalid values so that the brush can be painted.
void VeBrush::validate()
{
    if (m_Style == StyleUndef)
        m_Style = ColorBrush;
    if (m_PatternStyle == PatternUndef)
        m_PatternStyle = Hor;
    if (m_GradientStyle == GradientUndef)
        m_GradientStyle = GradientFirst;
    if (m_TextureStyle == TextureUndef)
        m_TextureStyle = WhiteMarble;
    if (!Ve::isValidColor(m_Color))
        m_Color.setRgb(255, 255, 255, m_Color.alpha());
    if (m_Color.alpha() == Ve::ALPHA_UNDEF)
        m_Color.setAlpha(255);
    // Has to precede the gradient step, which tests the colour set here.
    if (!Ve::isValidColor(m_BkColor))
        m_BkColor = Ve::COLOR_TRANSPARENT;
    // A gradient needs a second colour: fade the fill colour towards white.
    if (m_Style == GradientBrush && Ve::isTransparentColor(m_BkColor))
        m_BkColor.setRgb(255, 255, 255, 128);
}

// Applies the defined fields of the other brush and keeps its own where the other is undefined.
// The closing validate() fills what is undefined on both sides.
void VeBrush::modify(const VeBrush &other)
{
    if (other.m_Style != StyleUndef)
        m_Style = other.m_Style;
    if (other.m_PatternStyle != PatternUndef)
        m_PatternStyle = other.m_PatternStyle;
    if (other.m_GradientStyle != GradientUndef)
        m_GradientStyle = other.m_GradientStyle;
    if (other.m_TextureStyle != TextureUndef)
        m_TextureStyle = other.m_TextureStyle;
    Ve::modifyColor(m_Color, other.m_Color);
    if (Ve::isValidColor(other.m_BkColor))
        m_BkColor = other.m_BkColor;
    validate();
}

// Reduces two brushes to what they share; a field that differs becomes undefined. Called
// repeatedly, it condenses several brushes into one, which modify() can later apply without
// touching the differing fields.
void VeBrush::combine(const VeBrush &other)
{
    // The fields of a brush that paints nothing should not count as differences. No brush combined
    // with a red solid one therefore keeps red, and only the style becomes undefined.
    if (m_Style == NoBrush) {
        if (other.m_Style == NoBrush)
            return;
        *this = other;
        m_Style = StyleUndef;
        return;
    }
    if (other.m_Style == NoBrush) {
        m_Style = StyleUndef;
        return;
    }
    if (m_Style != other.m_Style)
        m_Style = StyleUndef;
    if (m_PatternStyle != other.m_PatternStyle)
        m_PatternStyle = PatternUndef;
    if (m_GradientStyle != other.m_GradientStyle)
        m_GradientStyle = GradientUndef;
    if (m_TextureStyle != other.m_TextureStyle)
        m_TextureStyle = TextureUndef;
    Ve::combineColor(m_Color, other.m_Color);
    if (m_BkColor != other.m_BkColor)
        m_BkColor = Ve::COLOR_UNDEF;
}

// ---- rendering ----

QBrush *VeBrush::foregroundBrush(int scale) const
{
    // The returned brush belongs to the cache: callers must not delete it or hold it beyond
    // resetCache(). No brush and an undefined style give null.
    switch (m_Style) {
    case ColorBrush:
        return colorBrush(m_Color);
    case PatternBrush:
        return patternBrush(scale);
    case GradientBrush:
        return gradientBrush();
    case TextureBrush:
        return textureBrush(scale);
    default:
        return nullptr;
    }
}

// Returns a copy, which stays valid after resetCache().
QBrush VeBrush::brush() const
{
    if (QBrush *b = foregroundBrush(1))
        return *b;
    return QBrush(Qt::NoBrush);
}

bool VeBrush::hasBkBrush() const
{
    return m_Style == PatternBrush && m_BkColor.isValid() && !Ve::isTransparentColor(m_BkColor);
}

QBrush *VeBrush::backgroundBrush() const
{
    if (!hasBkBrush())
        return nullptr;
    QColor color = m_BkColor;
    // The background takes its opacity from the fill colour, so both layers fade together; its own
    // alpha does not count.
    color.setAlpha(m_Color.alpha());
    return colorBrush(color);
}

QBrush *VeBrush::colorBrush(const QColor &color) const
{
    const CacheKey key{color.rgba(), 0, 0};
    if (QBrush *brush = cached(0, key))
        return brush;
    return store(0, key, QBrush(color, Qt::SolidPattern));
}

QBrush *VeBrush::patternBrush(int scale) const
{
    if (m_PatternStyle == PatternUndef)
        return nullptr;
    const CacheKey key{static_cast<quint32>(m_PatternStyle), m_Color.rgba(), m_BkColor.rgba()};
    if (QBrush *brush = cached(1, key))
        return brush;

    // The image is built opaque, or with transparent gaps, and gets its opacity only at the end.
    const QImage pattern = patternImage();
    QImage image(pattern.size(), QImage::Format_ARGB32_Premultiplied);
    if (Ve::isTransparentColor(m_BkColor))
        image.fill(Qt::transparent);
    else
        image.fill(qRgb(m_BkColor.red(), m_BkColor.green(), m_BkColor.blue()));
    const QRgb hatch = qRgb(m_Color.red(), m_Color.green(), m_Color.blue());
    for (int y = 0; y < pattern.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < pattern.width(); ++x) {
            // Only fully opaque black pixels of the pattern take the fill colour; all others show
            // the background.
            if (pattern.pixel(x, y) == 0xFF000000u)
                line[x] = hatch;
        }
    }
    if (scale >= 2)
        image = image.scaled(image.width() * scale, image.height() * scale, Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    // Applied to the finished image, so hatch and filled background fade by the same factor.
    if (m_Color.alpha() != 255)
        multiplyOpacity(image, m_Color.alpha());

    return store(1, key, QBrush(image));
}

QBrush *VeBrush::gradientBrush() const
{
    const int number = m_GradientStyle;
    if (number == GradientUndef)
        return nullptr;

    QColor first = m_Color;
    QColor second = m_BkColor;
    // The marker's grey is used as lightness for the hue and saturation of the fill colour: a red
    // fill with grey 192 runs to a light red, with 255 to white.
    if (isSingleColorMarker(second))
        second = QColor::fromHsl(first.hslHue(), first.hslSaturation(), second.red(), 255);
    // Must follow the marker test, which needs the stored alpha of 128.
    second.setAlpha(first.alpha());
    if (number >= GradientSwapped)
        std::swap(first, second);

    // The key holds the colours as resolved and swapped, so different settings with the same
    // result share one brush.
    const CacheKey key{static_cast<quint32>(number), first.rgba(), second.rgba()};
    if (QBrush *brush = cached(2, key))
        return brush;
    if (!isGradientNumber(number))
        return nullptr;

    // For 107, g is 7, the direction (7 - 1) / 4 + 1 = 2 and the variant (7 - 1) % 4 + 1 = 3:
    // vertical, with the middle colour at one third.
    const int g = number % GradientSwapped; // 1..24
    const int direction = (g - 1) / 4 + 1;
    const int variant = (g - 1) % 4 + 1;
    QGradientStops stops;
    QGradient gradient;
    switch (direction) {
    case Horizontal:
        gradient = QLinearGradient(0.0, 0.0, 1.0, 0.0);
        break;
    case Vertical:
        gradient = QLinearGradient(0.0, 0.0, 0.0, 1.0);
        break;
    case FDiagonal:
        gradient = QLinearGradient(0.0, 0.0, 1.0, 1.0);
        break;
    case BDiagonal:
        gradient = QLinearGradient(1.0, 0.0, 0.0, 1.0);
        break;
    case Radial: {
        // Radial variants differ in centre and radius and conical ones in the start angle; both
        // kinds run once from the first to the second colour.
        static const QPointF centres[4] = {{0.5, 0.5}, {0.5, 0.5}, {0.25, 0.25}, {0.75, 0.25}};
        static const double radii[4] = {0.5, 0.666, 1.0, 1.0};
        gradient = QRadialGradient(centres[variant - 1], radii[variant - 1]);
        break;
    }
    default: {
        static const double angles[4] = {0.0, 180.0, 45.0, 135.0};
        gradient = QConicalGradient(QPointF(0.5, 0.5), angles[variant - 1]);
        break;
    }
    }
    // Linear variants 2 to 4 run to the second colour and back again, with the turning point at
    // 1/2, 1/3 or 2/3.
    if (direction <= BDiagonal && variant > 1) {
        static const double middle[3] = {0.5, 1.0 / 3.0, 2.0 / 3.0};
        stops << QGradientStop(0.0, first) << QGradientStop(middle[variant - 2], second)
              << QGradientStop(1.0, first);
    } else {
        stops << QGradientStop(0.0, first) << QGradientStop(1.0, second);
    }
    // Coordinates from 0 to 1 refer to the bounding box of the painted shape, so one cached brush
    // fits shapes of every size.
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setStops(stops);

    return store(2, key, QBrush(gradient));
}

QBrush *VeBrush::textureBrush(int scale) const
{
    if (m_TextureStyle == TextureUndef)
        return nullptr;
    // Of the fill colour only the alpha affects a texture, so the rest stays out of the key.
    const CacheKey key{static_cast<quint32>(m_TextureStyle), static_cast<quint32>(m_Color.alpha()),
                       0};
    if (QBrush *brush = cached(3, key))
        return brush;

    QImage image = textureImage();
    if (scale >= 2)
        image = image.scaled(image.width() * scale, image.height() * scale, Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    if (m_Color.alpha() != 255) {
        // A JPEG image has no alpha channel and needs a format with one before its opacity can
        // change.
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        multiplyOpacity(image, m_Color.alpha());
    }
    return store(3, key, QBrush(image));
}

QBrush *VeBrush::cached(int cache, const CacheKey &key)
{
    const QHash<CacheKey, QSharedPointer<QBrush>> &table = sm_BrushCache[cache];
    const auto it = table.constFind(key);
    return it == table.constEnd() ? nullptr : it.value().data();
}

// The cache shares ownership of a separately allocated brush, so later insertions do not move it
// and earlier pointers stay valid. Storing under an existing key would release the old brush; the
// builders store only after a failed lookup.
QBrush *VeBrush::store(int cache, const CacheKey &key, const QBrush &brush)
{
    const QSharedPointer<QBrush> owned = QSharedPointer<QBrush>::create(brush);
    sm_BrushCache[cache].insert(key, owned);
    return owned.data();
}

QImage VeBrush::patternImage() const
{
    // The position in the table is the number of the pattern style, so order and enumeration must
    // stay in step. Position 0 stands for no pattern and gives a null image.
    static const char *const BRUSH_PATTERNS[] = {
        "",
        ":/pattern/Hor.png",    ":/pattern/Ver.png",    ":/pattern/Cross.png",
        ":/pattern/BDiag.png",  ":/pattern/FDiag.png",  ":/pattern/DiagCross.png",
        ":/pattern/Dense8.png", ":/pattern/Dense7.png", ":/pattern/Dense6.png",
        ":/pattern/Dense5.png", ":/pattern/Dense4.png", ":/pattern/Dense3.png",
        ":/pattern/Dense2.png", ":/pattern/Dense1.png"};
    const unsigned n = static_cast<unsigned>(m_PatternStyle);
    if (n == 0 || n >= sizeof(BRUSH_PATTERNS) / sizeof(BRUSH_PATTERNS[0]))
        return QImage();
    return QImage(QString::fromLatin1(BRUSH_PATTERNS[n]));
}

QImage VeBrush::textureImage() const
{
    // Indexed by the texture style in the same way as the patterns.
    static const char *const BRUSH_TEXTURES[] = {
        "",
        ":/textures/WhiteMarble.jpg",     ":/textures/GreenMarble.jpg",
        ":/textures/BrownMarble.jpg",     ":/textures/BlackWalnut.jpg",
        ":/textures/Walnut.jpg",          ":/textures/Oak.jpg",
        ":/textures/Cork.jpg",            ":/textures/Tissue.jpg",
        ":/textures/Linen.jpg",           ":/textures/BlueCotton.jpg",
        ":/textures/SilkPaper.jpg",       ":/textures/PinkSilkPaper.jpg",
        ":/textures/ResyclingPaper.jpg",  ":/textures/NewsPaper.jpg",
        ":/textures/LetterPaper.jpg",     ":/textures/PaperBag.jpg",
        ":/textures/Pergament.jpg",       ":/textures/Papyrus.jpg",
        ":/textures/Glas1.jpg",           ":/textures/Glas2.jpg",
        ":/textures/Glas3.jpg",           ":/textures/Sand.jpg",
        ":/textures/Granite.jpg",         ":/textures/Bricking.jpg",
        ":/textures/NaturalBricking.jpg", ":/textures/WaterDrops.jpg",
        ":/textures/Gras.jpg",            ":/textures/RedPlastic.jpg",
        ":/textures/PurpleMesh.jpg",      ":/textures/FlowerBouqet.jpg",
        ":/textures/FishFossil.jpg",      ":/textures/CorrugatetIron.jpg"};
    const unsigned n = static_cast<unsigned>(m_TextureStyle);
    if (n == 0 || n >= sizeof(BRUSH_TEXTURES) / sizeof(BRUSH_TEXTURES[0]))
        return QImage();
    return QImage(QString::fromLatin1(BRUSH_TEXTURES[n]));
}

QColor VeBrush::textureColor() const
{
    const QImage image = textureImage();
    if (image.isNull())
        return QColor(Qt::black);
    // Unsmoothed scaling to one pixel takes a sample of the texture, not its average colour.
    const QRgb pixel =
        image.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::FastTransformation).pixel(0, 0);
    return QColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// Paints a small square with the brush and reads the pixel in its middle, 7 of 0 to 14. This works
// for any style; without a brush the pixel stays transparent and the result is black.
QColor VeBrush::gradientColor() const
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (QBrush *brush = foregroundBrush(1)) {
        QPainter painter(&image);
        painter.fillRect(QRect(0, 0, 15, 15), *brush);
    }
    const QRgb pixel = image.pixel(7, 7);
    return QColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// Releases the cached brushes, so pointers obtained earlier from foregroundBrush() or
// backgroundBrush() must not be used afterwards.
void VeBrush::resetCache()
{
    for (QHash<CacheKey, QSharedPointer<QBrush>> &cache : sm_BrushCache)
        cache.clear();
}
