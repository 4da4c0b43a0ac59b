/*
 * Holds text attributes, each with an undefined value besides its real ones, and turns them into a
 * QFont. combine marks as undefined what differs between two fonts, modify takes over the defined
 * attributes of another font, and validate replaces what is undefined by defaults. font runs
 * validate on a copy, so it works on a partly undefined font without changing it.
 */
#include "core/VeFont.h"

#include "core/VeColors.h"
#include "core/VeUnits.h"

#include <QFontInfo>

#include <cmath>

namespace {

// The cast turns negative values into large ones, so one comparison accepts 0 and 1 and rejects
// everything else.
bool isFlag(char value)
{
    return static_cast<unsigned char>(value) <= 1;
}

} // namespace

VeFont::VeFont()
{
    setDefaults();
}

// A positive pixelSize takes precedence; otherwise the point size is converted at 96 dpi, so 12
// points give 16 pixels. The unnamed int has no effect.
VeFont::VeFont(const QString &family, float pixelSize, float pointSize, const QColor &foreground,
               const QColor &background, char bold, char italic, char underline, char strikeOut,
               int, Qt::Alignment hAlign, Qt::Alignment vAlign,
               QTextCharFormat::VerticalAlignment verticalAlign, char fixedSize)
    : m_Family(family),
      m_PixelSize(pixelSize > 0.0f ? pixelSize : pointSize * 96.0f / 72.0f),
      m_Foreground(foreground),
      m_Background(background == QColor(Qt::transparent) ? Ve::COLOR_TRANSPARENT : background),
      m_Bold(bold),
      m_Italic(italic),
      m_Underline(underline),
      m_StrikeOut(strikeOut),
      m_HAlign(hAlign & H_ALIGN_MASK),
      m_VAlign(vAlign & V_ALIGN_MASK),
      m_VerticalAlign(verticalAlign),
      m_FixedSize(fixedSize)
{
}

// Sizes are compared as whole pixels: 15.8 and 16.2 are equal here, while combine treats them as
// different.
bool VeFont::operator==(const VeFont &other) const
{
    return m_Family == other.m_Family && pixelSize() == other.pixelSize()
           && m_Foreground == other.m_Foreground && m_Background == other.m_Background
           && m_Bold == other.m_Bold && m_Italic == other.m_Italic
           && m_Underline == other.m_Underline && m_StrikeOut == other.m_StrikeOut
           && m_HAlign == other.m_HAlign && m_VAlign == other.m_VAlign
           && m_VerticalAlign == other.m_VerticalAlign && m_FixedSize == other.m_FixedSize;
}

void VeFont::setDefaults()
{
    m_Family = defaultFamily();
    m_PixelSize = DEFAULT_PIXEL_SIZE;
    m_Foreground = QColor(Qt::black);
    m_Background = Ve::COLOR_TRANSPARENT;
    m_Bold = 0;
    m_Italic = 0;
    m_Underline = 0;
    m_StrikeOut = 0;
    m_HAlign = Qt::AlignLeft;
    m_VAlign = Qt::AlignVCenter;
    m_VerticalAlign = QTextCharFormat::AlignNormal;
    m_FixedSize = 0;
}

// Combining further fonts into this state does not bring their values back, so a selection has to
// be folded starting from a real font.
void VeFont::setUndefined()
{
    m_Family.clear();
    m_PixelSize = 0.0f;
    m_Foreground = Ve::COLOR_UNDEF;
    m_Background = Ve::COLOR_UNDEF;
    m_Bold = FLAG_UNDEF;
    m_Italic = FLAG_UNDEF;
    m_Underline = FLAG_UNDEF;
    m_StrikeOut = FLAG_UNDEF;
    m_HAlign = Qt::Alignment();
    m_VAlign = Qt::Alignment();
    m_VerticalAlign = VERTICAL_ALIGN_UNDEF;
    m_FixedSize = FLAG_UNDEF;
}

// Rounds halves up: 13.5 becomes 14, and a size below 0.5 becomes 0 or less, for which font sets
// no pixel size.
int VeFont::pixelSize() const
{
    return static_cast<int>(std::floor(m_PixelSize + 0.5f));
}

void VeFont::setPointSize(float points)
{
    m_PixelSize = points * 96.0f / 72.0f;
}

// Colours, alignments and m_FixedSize do not enter the result.
QFont VeFont::font() const
{
    VeFont v(*this);
    v.validate();
    QFont f(v.m_Family);
    const int px = v.pixelSize();
    if (px > 0) // the toolkit refuses sizes below one pixel with a warning
        f.setPixelSize(px);
    f.setWeight(v.m_Bold ? QFont::Bold : QFont::Normal);
    f.setUnderline(v.m_Underline != 0);
    f.setStyle(v.m_Italic ? QFont::StyleItalic : QFont::StyleNormal);
    f.setStrikeOut(v.m_StrikeOut != 0);
    return f;
}

QString VeFont::defaultFamily()
{
    // The family the platform really uses for "PT Sans": the font itself or its substitute.
    static QString df;
    // QFontInfo needs the application object, so the first call must come after its creation; the
    // answer is then kept for the rest of the run. The default constructor is bound by this too,
    // as it comes here through setDefaults.
    if (df.isEmpty())
        df = QFontInfo(QFont(QStringLiteral("PT Sans"))).family();
    return df;
}

void VeFont::clearCache()
{
    // Hook for the callers that change fonts in bulk; the toolkit manages its font cache itself.
}

void VeFont::validate()
{
    if (m_Family.isEmpty())
        m_Family = defaultFamily();
    if (std::fabs(m_PixelSize) <= 1e-5f)
        m_PixelSize = DEFAULT_PIXEL_SIZE;
    Ve::validateColor(m_Foreground, QColor(Qt::black));
    Ve::validateColor(m_Background, Ve::COLOR_TRANSPARENT);
    if (!isFlag(m_Bold))
        m_Bold = 0;
    if (!isFlag(m_Italic))
        m_Italic = 0;
    if (!isFlag(m_Underline))
        m_Underline = 0;
    if (!isFlag(m_StrikeOut))
        m_StrikeOut = 0;
    // An empty flag set is the undefined alignment.
    if (!m_HAlign)
        m_HAlign = Qt::AlignLeft;
    if (!m_VAlign)
        m_VAlign = Qt::AlignVCenter;
    if (m_VerticalAlign == VERTICAL_ALIGN_UNDEF)
        m_VerticalAlign = QTextCharFormat::AlignNormal;
    if (!isFlag(m_FixedSize))
        m_FixedSize = 0;
}

// Undefined attributes of other leave the present ones alone: an empty family and a size of 0 with
// m_Bold = 1 turn the text bold and keep its family and size.
void VeFont::modify(const VeFont &other)
{
    if (!other.m_Family.isEmpty())
        m_Family = other.m_Family;
    if (std::fabs(other.m_PixelSize) > 1e-5f)
        m_PixelSize = other.m_PixelSize;
    Ve::modifyColor(m_Foreground, other.m_Foreground);
    Ve::modifyColor(m_Background, other.m_Background);
    if (isFlag(other.m_Bold))
        m_Bold = other.m_Bold;
    if (isFlag(other.m_Italic))
        m_Italic = other.m_Italic;
    if (isFlag(other.m_Underline))
        m_Underline = other.m_Underline;
    if (isFlag(other.m_StrikeOut))
        m_StrikeOut = other.m_StrikeOut;
    if (other.m_HAlign)
        m_HAlign = other.m_HAlign;
    if (other.m_VAlign)
        m_VAlign = other.m_VAlign;
    if (other.m_VerticalAlign != VERTICAL_ALIGN_UNDEF)
        m_VerticalAlign = other.m_VerticalAlign;
    if (isFlag(other.m_FixedSize))
        m_FixedSize = other.m_FixedSize;
    // Fields undefined on both sides get their defaults here, so the result is complete.
    validate();
}

// Does not validate at the end, since the undefined marks are the very result.
void VeFont::combine(const VeFont &other)
{
    if (m_Family != other.m_Family)
        m_Family.clear();
    const float a = std::fabs(m_PixelSize);
    const float b = std::fabs(other.m_PixelSize);
    // The tolerance is relative, 1 in 100000: 16 and 16.0001 count as equal (0.0001 * 100000 = 10,
    // below 16), 16 and 16.5 do not. Once one size is 0 the minimum is 0 too, so any difference
    // leaves the size undefined.
    if (std::fabs(m_PixelSize - other.m_PixelSize) * 100000.0f > std::min(a, b))
        m_PixelSize = 0.0f;
    Ve::combineColor(m_Foreground, other.m_Foreground);
    Ve::combineColor(m_Background, other.m_Background);
    if (m_Bold != other.m_Bold)
        m_Bold = FLAG_UNDEF;
    if (m_Italic != other.m_Italic)
        m_Italic = FLAG_UNDEF;
    if (m_Underline != other.m_Underline)
        m_Underline = FLAG_UNDEF;
    if (m_StrikeOut != other.m_StrikeOut)
        m_StrikeOut = FLAG_UNDEF;
    if (m_FixedSize != other.m_FixedSize)
        m_FixedSize = FLAG_UNDEF;
    if (m_HAlign != other.m_HAlign)
        m_HAlign = Qt::Alignment();
    if (m_VAlign != other.m_VAlign)
        m_VAlign = Qt::Alignment();
    if (m_VerticalAlign != other.m_VerticalAlign)
        m_VerticalAlign = VERTICAL_ALIGN_UNDEF;
}
