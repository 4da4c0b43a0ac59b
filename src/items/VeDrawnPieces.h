#ifndef VEDRAWNPIECES_H
#define VEDRAWNPIECES_H

#include <QPainterPath>
#include <QTransform>
#include <QtGlobal>

#include <array>
#include <vector>

class QPainter;

// What an outline becomes on screen: the outline with its points snapped to device pixels, and
// its stroke split into aliased and antialiased pieces. Building them maps every point through
// the scene and the view; painting the same item again at the same place and zoom reuses them.
// They are kept while the outline (bit for bit), the item's scene transform and the view's
// pixel grid stay the same, so no change of any of them can leave them stale.
class VeDrawnPieces
{
public:
    // The view's pixel grid: its matrix and pixel offset, all zero without pixel hinting.
    using Grid = std::array<double, 7>;

    // A run of the stroke or a snapped outline, its elements kept with those of all other
    // pieces: one path of its own per piece would be several blocks of memory read cold on
    // every repaint.
    struct Piece
    {
        // Where its points and then its element types start among the kept bytes.
        int first = 0;
        int count = 0;
        // How the raster engine is to treat the elements, as a path of them would tell it.
        uint hints = 0;
        bool smooth = false;
        // Ends where an antialiased piece meets an aliased one: flat caps and a round joint.
        bool joint = false;
    };

    // Forgets everything unless it was built from these; true when it was.
    bool use(const QPainterPath &outline, const QTransform &toScene, const Grid &grid);

    // The outline snapped to pixel centres (index 1) or pixel corners (index 0).
    Piece snapped[2];
    bool hasSnapped[2] = {false, false};
    bool hasPieces = false;
    std::vector<Piece> pieces;
    // Keeps the path's elements with the others and returns the piece that draws them.
    Piece keep(const QPainterPath &path, bool smooth = false, bool joint = false);
    void addPiece(const QPainterPath &path, bool smooth, bool joint) { pieces.push_back(keep(path, smooth, joint)); }
    // Where the piece ends, as the current position of a path of its elements.
    QPointF end(const Piece &piece) const;
    // Strokes or fills the piece as drawPath would, with the painter's pen and brush.
    void drawPiece(QPainter *painter, const Piece &piece) const;
    // drawPath of an outline that is kept: the engine hangs its conversion of the path (a few
    // kilobytes) on the path's shared data, where it would stay as long as the outline.
    static void drawOutline(QPainter *painter, const QPainterPath &outline);

private:
    QPainterPath pathOf(const Piece &piece) const;
    const qreal *pointsOf(const Piece &piece) const;
    const QPainterPath::ElementType *typesOf(const Piece &piece) const;
    // The bytes of a piece's points and types, a multiple of a point coordinate's size.
    static size_t bytesOf(int count);

    static bool sharesData(const QPainterPath &a, const QPainterPath &b);
    bool matches(const QPainterPath &outline, const QTransform &toScene, const Grid &grid) const;
    // The place of the grid in the table of grids in use, entered there when new.
    static int gridIndex(const Grid &grid);
    // The six values of an affine transform; false for any other, whose pieces are not kept.
    static bool affineOf(const QTransform &transform, std::array<qreal, 6> &values);

    QPainterPath m_Outline;
    // The item's scene transform and the view's grid the pieces were built with; the grid as
    // its place in a table, for the items of one view share it.
    std::array<qreal, 6> m_ToScene{};
    int m_GridIndex = -1;
    quint32 m_GridGeneration = 0;
    bool m_Valid = false;
    // The points of every piece, each followed by its element types: one block for all.
    std::vector<unsigned char> m_Elements;
};

#endif
