#ifndef VEBRUSH_H
#define VEBRUSH_H

#include <QBrush>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QSharedPointer>

// Fill attributes of a drawing item: no fill, a colour, a hatch pattern, a gradient or a
// texture. Like VePen every field has an undefined value for multi-selections.
class VeBrush
{
public:
    // Fixed underlying types: values read from files or pickers may lie outside the lists.
    enum BrushStyle : int {
        StyleUndef = 0,
        NoBrush = 1,
        ColorBrush = 2,
        PatternBrush = 3,
        GradientBrush = 4,
        TextureBrush = 5
    };
    enum PatternStyle : int {
        PatternUndef = 0,
        Hor, Ver, Cross, BDiag, FDiag, DiagCross,
        Dense8, Dense7, Dense6, Dense5, Dense4, Dense3, Dense2, Dense1
    };
    // A gradient number is (direction - 1) * 4 + variant, 1..24; plus 100 swaps the colours.
    enum GradientStyle : int { GradientUndef = 0, GradientFirst = 1, GradientLast = 24,
                               GradientSwapped = 100 };
    enum GradientDirection : int {
        DirectionNone = 0,
        Horizontal = 1,
        Vertical = 2,
        FDiagonal = 3, // top-left to bottom-right
        BDiagonal = 4, // top-right to bottom-left
        Radial = 5,
        Conical = 6
    };
    enum TextureStyle : int {
        TextureUndef = 0,
        WhiteMarble, GreenMarble, BrownMarble, BlackWalnut, Walnut, Oak, Cork, Tissue, Linen,
        BlueCotton, SilkPaper, PinkSilkPaper, ResyclingPaper, NewsPaper, LetterPaper, PaperBag,
        Pergament, Papyrus, Glas1, Glas2, Glas3, Sand, Granite, Bricking, NaturalBricking,
        WaterDrops, Gras, RedPlastic, PurpleMesh, FlowerBouqet, FishFossil, CorrugatetIron
    };

    // The order in which the gradient pickers list the gradients of one direction.
    static const int HorGradients[8];
    static const int VerGradients[8];
    static const int FDiagGradients[8];
    static const int BDiagGradients[8];
    static const int RadialGradients[8];
    static const int ConicalGradients[8];

    VeBrush();
    explicit VeBrush(QColor color);

    bool operator==(const VeBrush &other) const;
    bool operator!=(const VeBrush &other) const { return !(*this == other); }

    void setDefaults();

    BrushStyle style() const { return m_Style; }
    void setStyle(BrushStyle style);
    PatternStyle patternStyle() const { return m_PatternStyle; }
    void setPatternStyle(PatternStyle pattern);
    GradientStyle gradientStyle() const { return m_GradientStyle; }
    void setGradientStyle(GradientStyle gradient);
    TextureStyle textureStyle() const { return m_TextureStyle; }
    void setTextureStyle(TextureStyle texture);
    QColor color() const { return m_Color; }
    void setColor(QColor color);
    QColor bkColor() const { return m_BkColor; }
    void setBkColor(QColor color) { m_BkColor = color; }

    GradientDirection gradientDirection() const;
    int gradientIndex() const;
    void setGradientDirection(GradientDirection direction);
    bool singleGradientColor() const;
    void setSingleGradientColor(bool single);
    void checkSingleGradientColor();

    void validate();
    void modify(const VeBrush &other);
    void combine(const VeBrush &other);

    // Rendering. The brushes handed out live in the caches until resetCache; callers may
    // change their transform but never delete them.
    QBrush *foregroundBrush(int scale) const;
    QBrush brush() const;
    bool hasBkBrush() const;
    QBrush *backgroundBrush() const;
    QImage patternImage() const;
    QImage textureImage() const;
    QColor textureColor() const;
    QColor gradientColor() const;
    static void resetCache();

    struct CacheKey {
        quint32 number;
        quint32 first;
        quint32 second;
        bool operator==(const CacheKey &o) const
        {
            return number == o.number && first == o.first && second == o.second;
        }
    };

private:
    QBrush *colorBrush(const QColor &color) const;
    QBrush *patternBrush(int scale) const;
    QBrush *gradientBrush() const;
    QBrush *textureBrush(int scale) const;
    static QBrush *cached(int cache, const CacheKey &key);
    static QBrush *store(int cache, const CacheKey &key, const QBrush &brush);

    BrushStyle m_Style;
    PatternStyle m_PatternStyle;
    GradientStyle m_GradientStyle;
    TextureStyle m_TextureStyle;
    QColor m_Color;
    QColor m_BkColor;

    // 0 solid colours, 1 hatches, 2 gradients, 3 textures; valid for one rendering pass.
    // The caches own their brushes: resetCache frees them, and so does the end of the program.
    static QHash<CacheKey, QSharedPointer<QBrush>> sm_BrushCache[4];
};

inline uint qHash(const VeBrush::CacheKey &key, uint seed = 0)
{
    uint h = qHash(key.number, seed);
    h ^= qHash(key.first) + 0x9e3779b9u + (h << 6) + (h >> 2);
    h ^= qHash(key.second) + 0x9e3779b9u + (h << 6) + (h >> 2);
    return h;
}

#endif
