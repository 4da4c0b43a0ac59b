#ifndef VEITEMSHAPE_H
#define VEITEMSHAPE_H

#include "items/VeItem.h"

#include "items/VeDrawnPieces.h"

#include <memory>
#include <optional>

class QBrush;
class QPen;
class VeCrossingCache;

// Base of every item drawn with an optional pen and an optional brush. It decides how a new
// item takes the current style, how style changes of a mixed selection apply, what a pointer
// hits, and how pen and brush become the toolkit's pens and brushes for the paint target.
class VeItemShape : public VeItem
{
public:
    explicit VeItemShape(int id);
    ~VeItemShape() override;

    // Empty without a current view; the bounding rectangle during a snap query; else the
    // area of a filled item or the stroke of its outline, at least one view pixel wide.
    QPainterPath shape() const override;

    void initClone(const VeItem *source, VeItemGroup *group) override;
    void saveProps(VeXmlStreamWriter &writer) const override;
    bool loadProps(VeXmlStreamReader &reader) override;
    // Takes the current style of the edit view while the item lies on no page yet.
    void newInit(const QPointF &pos) override;

    VePen pen() const override;
    void setPen(const VePen &pen) override;
    bool hasPen() const override { return m_Pen.has_value(); }
    bool canHavePen() const override { return true; }
    VeBrush brush() const override;
    void setBrush(const VeBrush &brush) override;
    bool hasBrush() const override { return m_Brush.has_value(); }
    bool canHaveBrush() const override { return isPolygon(); }
    bool isFilled(bool outline) const override;

    // Puts copies of the given pen and brush in place of the item's own, null for none, with
    // no style rule applied (create commands restore what they recorded).
    void replaceStyle(const VePen *pen, const VeBrush *brush);

    // Width of the hit stroke in scene units. Needs a current view.
    double catchWidth() const;
    // Adjusts a toolkit pen to the current paint target: view, printer or raster image.
    static void setPenWidth(QPen *pen);

    // The toolkit pens and brushes to paint with, null for none. The pens are shared statics
    // of VePen and the brushes belong to the brush cache: use them at once, never delete them.
    QPen *foregroundPen() const;
    QPen *backgroundPen() const;
    QBrush *foregroundBrush(QPainter *painter) const;
    QBrush *backgroundBrush() const;

    // Draws a path in item coordinates with the pen and the brush, as the flags allow.
    void drawPath(QPainter *painter, const QPainterPath &path, bool withPen, bool withBrush) const;
    // Draws an open path in item coordinates with what its pen adds to the line: markers,
    // flow arrows, cross strokes.
    void drawMarkedLine(QPainter *painter, const QPainterPath &path) const;
    // The page's crossings changed the margin of the bounding rectangle.
    void marginChanged() { prepareGeometryChange(); }
    // The line in scene coordinates with its crossings.
    QPainterPath crossedLine(const QPainterPath &line) const;
    // Whether the item paints an open path through drawMarkedLine.
    bool hasLineMarks() const { return m_Pen && m_Pen->hasMarks() && !isPolygon(); }

protected:
    // Held in the item, not each in a heap block of its own: a large drawing closes faster.
    std::optional<VePen> m_Pen;
    std::optional<VeBrush> m_Brush;

private:
    bool inActiveGroup() const;
    // drawPath with the pens and brushes looked up.
    void drawPath(QPainter *painter, const QPainterPath &path, QPen *pen, QPen *bkPen, QBrush *brush,
                  QBrush *bkBrush) const;
    // Draws the line with its crossings as the scene's cache keeps them.
    void drawCrossedLine(QPainter *painter, VeCrossingCache &cache, const QPainterPath &path) const;
    void drawPrinted(QPainter *painter, const QPainterPath &path, QPen *pen, QPen *bkPen, QBrush *brush,
                     QBrush *bkBrush) const;
    void drawOnScreen(QPainter *painter, const QPainterPath &path, QPen *pen, QPen *bkPen, QBrush *brush,
                      QBrush *bkBrush) const;
    // The pieces the path is drawn in on screen, kept from the last paint when still valid.
    VeDrawnPieces &drawnPieces(const QPainterPath &path) const;
    // Draws the path snapped to device pixels, for a view that hints: kept with the pieces.
    void drawSnappedPath(QPainter *painter, VeDrawnPieces &drawn, const QPainterPath &path, bool centre) const;
    // Strokes the path aliased where it runs horizontally or vertically and antialiased
    // where it is slanted or curved.
    void drawAutoAntialiased(QPainter *painter, VeDrawnPieces &drawn, const QPainterPath &path,
                             const QPen &pen) const;
    void splitPieces(const QPainterPath &path, VeDrawnPieces &drawn) const;

    mutable std::unique_ptr<VeDrawnPieces> m_Drawn;
};

#endif
