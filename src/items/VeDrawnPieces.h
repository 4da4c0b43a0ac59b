#ifndef VEDRAWNPIECES_H
#define VEDRAWNPIECES_H

#include <QPainterPath>
#include <QTransform>

#include <array>
#include <vector>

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

    struct Piece
    {
        QPainterPath path;
        bool smooth = false;
        // Ends where an antialiased piece meets an aliased one: flat caps and a round joint.
        bool joint = false;
    };

    // Forgets everything unless it was built from these; true when it was.
    bool use(const QPainterPath &outline, const QTransform &toScene, const Grid &grid);

    // The outline snapped to pixel centres (index 1) or pixel corners (index 0).
    QPainterPath snapped[2];
    bool hasSnapped[2] = {false, false};
    std::vector<Piece> pieces;
    bool hasPieces = false;

private:
    static bool sharesData(const QPainterPath &a, const QPainterPath &b);
    bool matches(const QPainterPath &outline, const QTransform &toScene, const Grid &grid) const;

    QPainterPath m_Outline;
    QTransform m_ToScene;
    Grid m_Grid{};
    bool m_Valid = false;
};

#endif
