#ifndef VETEXTGLYPHCACHE_H
#define VETEXTGLYPHCACHE_H

#include <QGlyphRun>
#include <QPainterPath>
#include <QPen>
#include <QVector>

class QColor;
class QPainter;
class QTextBlock;
class QTextDocument;
class QTextFragment;

// What the layout of a text document draws, kept as placed glyph runs with their pens, so that
// a repaint only draws glyphs: no frame and block walk, no format and font lookups, and for
// glyphs too big for the paint engine's glyph cache no outline loading and, at an unchanged
// zoom, no curve flattening. It holds only documents
// whose layout draws nothing but glyphs (no underline, strike-out, backgrounds, lists, tables,
// pictures or right-to-left text); draw() then gives the layout's pixels on raster devices.
class VeTextGlyphCache
{
public:
    // Takes the glyphs of the laid-out document; false (and unusable) when its layout draws
    // more than glyphs.
    bool build(QTextDocument *doc);
    void clear();
    bool isBuilt() const { return m_State == Usable || m_State == Unusable; }
    bool isUsable() const { return m_State == Usable; }
    // A text painted once only, as in printing and export, gains nothing from kept glyphs:
    // the first paint after a change only asks for them, the second builds them.
    bool isWanted() const { return m_State == Wanted; }
    void want() { m_State = Wanted; }
    // Whether the cached glyphs can stand in for the layout on this painter.
    static bool canDraw(const QPainter *painter);
    // Draws in document coordinates; text is the colour of characters without their own.
    void draw(QPainter *painter, const QColor &text) const;

private:
    // Colour glyphs are never filled as outlines.
    enum OutlineState { OutlineUnknown, OutlineMade, OutlineNever };
    struct Run
    {
        QGlyphRun glyphs;
        QPen pen;
        bool ownPen = false;
        bool antialiased = true;
        double pixelSize = 0;
        // The outline the engine would fill for glyphs too big for its glyph cache, made once.
        mutable QPainterPath outline;
        mutable OutlineState outlineState = OutlineUnknown;
        // The outline in straight lines at the last zoom, and the flatness they were made with.
        mutable QPainterPath flatOutline;
        mutable double flatness = -1;
    };

    bool addBlock(const QTextBlock &block);
    bool addFragment(const QTextFragment &fragment, const QPointF &origin);
    // Makes the outline once; false for colour glyphs.
    bool hasOutline(const Run &run) const;
    void fillOutline(QPainter *painter, const Run &run, double flatness) const;

    enum State { Unknown, Wanted, Usable, Unusable };
    State m_State = Unknown;
    QVector<Run> m_Runs;
};

#endif
