/*
 * Carries font family, size, colours, style flags and alignments as one value, reached through
 * plain accessors. The size is held once, in pixels, so a size in points has no field of its own
 * to be read back from. Style flags are char instead of bool because they need a third state,
 * FLAG_UNDEF.
 */
#ifndef VEFONT_H
#define VEFONT_H

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextCharFormat>

// Text attributes of a text item or text selection. Every field has an undefined value for
// multi-selections; colours, alignments and the fixed-width flag are applied by the text items.
class VeFont
{
public:
    VeFont();
    VeFont(const QString &family, float pixelSize, float pointSize, const QColor &foreground,
           const QColor &background, char bold, char italic, char underline, char strikeOut, int,
           Qt::Alignment hAlign, Qt::Alignment vAlign,
           QTextCharFormat::VerticalAlignment verticalAlign, char fixedSize);

    bool operator==(const VeFont &other) const;
    bool operator!=(const VeFont &other) const { return !(*this == other); }

    void setDefaults();
    void setUndefined();

    QString family() const { return m_Family; }
    void setFamily(const QString &family) { m_Family = family; }
    // Rounded to whole pixels, halves upward; the exact size is kept.
    int pixelSize() const;
    float pixelSizeF() const { return m_PixelSize; }
    void setPixelSize(float size) { m_PixelSize = size; }
    void setPointSize(float points);
    QColor foreground() const { return m_Foreground; }
    void setForeground(QColor color) { m_Foreground = color; }
    QColor background() const { return m_Background; }
    void setBackground(QColor color) { m_Background = color; }
    // An undefined flag is non-zero and so tests as true; compare with FLAG_UNDEF before using the
    // value as a yes or no.
    char bold() const { return m_Bold; }
    void setBold(char bold) { m_Bold = bold; }
    char italic() const { return m_Italic; }
    void setItalic(char italic) { m_Italic = italic; }
    char underline() const { return m_Underline; }
    void setUnderline(char underline) { m_Underline = underline; }
    char strikeOut() const { return m_StrikeOut; }
    // Only the low byte survives: 255 and -1 both become FLAG_UNDEF, while 256 becomes 0.
    void setStrikeOut(int strikeOut) { m_StrikeOut = static_cast<char>(strikeOut & 0xff); }
    Qt::Alignment hAlign() const { return m_HAlign; }
    // A combined value can be given to both alignment setters, as each keeps its own bits:
    // Qt::AlignCenter (0x84) leaves 0x04 here and 0x80 in setVAlign.
    void setHAlign(Qt::Alignment align) { m_HAlign = align & H_ALIGN_MASK; }
    Qt::Alignment vAlign() const { return m_VAlign; }
    void setVAlign(Qt::Alignment align) { m_VAlign = align & V_ALIGN_MASK; }
    // -1 while undefined.
    QTextCharFormat::VerticalAlignment verticalAlign() const
    {
        // Since -1 is no enumerator, test for the undefined state through verticalAlignValue() and
        // VERTICAL_ALIGN_UNDEF.
        return static_cast<QTextCharFormat::VerticalAlignment>(m_VerticalAlign);
    }
    int verticalAlignValue() const { return m_VerticalAlign; }
    void setVerticalAlign(QTextCharFormat::VerticalAlignment align) { m_VerticalAlign = align; }
    char fixedSize() const { return m_FixedSize; }
    void setFixedSize(char fixedSize) { m_FixedSize = fixedSize; }

    QFont font() const;
    static QString defaultFamily();
    static void clearCache();

    void validate();
    void modify(const VeFont &other);
    void combine(const VeFont &other);

    static constexpr float DEFAULT_PIXEL_SIZE = 13.333333f; // 10 pt on a 96-dpi screen
    static constexpr int H_ALIGN_MASK = 0x0f;
    static constexpr int V_ALIGN_MASK = 0xe0;
    // Where char is signed this is -1, so comparing a flag with the literal 255 fails after
    // promotion to int; compare with this constant.
    static constexpr char FLAG_UNDEF = static_cast<char>(255);
    static constexpr int VERTICAL_ALIGN_UNDEF = -1;

private:
    QString m_Family;
    float m_PixelSize;
    QColor m_Foreground;
    QColor m_Background;
    char m_Bold;
    char m_Italic;
    char m_Underline;
    char m_StrikeOut;
    Qt::Alignment m_HAlign;
    Qt::Alignment m_VAlign;
    // Kept as int: the undefined value -1 lies outside the toolkit's enumeration.
    int m_VerticalAlign;
    char m_FixedSize;
};

#endif
