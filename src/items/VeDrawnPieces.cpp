#include "items/VeDrawnPieces.h"

#include <cstring>

bool VeDrawnPieces::use(const QPainterPath &outline, const QTransform &toScene, const Grid &grid)
{
    if (matches(outline, toScene, grid))
        return true;
    m_Outline = outline;
    m_ToScene = toScene;
    m_Grid = grid;
    m_Valid = true;
    snapped[0] = snapped[1] = QPainterPath();
    hasSnapped[0] = hasSnapped[1] = false;
    pieces.clear();
    hasPieces = false;
    return false;
}

// Items hand in their kept outline, which shares its data with the copy kept here until either
// changes: then the elements need no comparing, and their memory is not touched.
bool VeDrawnPieces::sharesData(const QPainterPath &a, const QPainterPath &b)
{
    static_assert(sizeof(QPainterPath) == sizeof(void *), "a path is a pointer to its shared data");
    return std::memcmp(&a, &b, sizeof(QPainterPath)) == 0;
}

bool VeDrawnPieces::matches(const QPainterPath &outline, const QTransform &toScene, const Grid &grid) const
{
    if (!m_Valid || std::memcmp(m_Grid.data(), grid.data(), sizeof(Grid)) != 0)
        return false;
    const qreal a[9] = {m_ToScene.m11(), m_ToScene.m12(), m_ToScene.m13(), m_ToScene.m21(), m_ToScene.m22(),
                        m_ToScene.m23(), m_ToScene.m31(), m_ToScene.m32(), m_ToScene.m33()};
    const qreal b[9] = {toScene.m11(), toScene.m12(), toScene.m13(), toScene.m21(), toScene.m22(),
                        toScene.m23(), toScene.m31(), toScene.m32(), toScene.m33()};
    if (std::memcmp(a, b, sizeof(a)) != 0)
        return false;
    if (sharesData(outline, m_Outline))
        return true;
    const int count = outline.elementCount();
    if (count != m_Outline.elementCount() || outline.fillRule() != m_Outline.fillRule())
        return false;
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        const QPainterPath::Element f = m_Outline.elementAt(i);
        if (e.type != f.type || std::memcmp(&e.x, &f.x, sizeof(qreal)) != 0
            || std::memcmp(&e.y, &f.y, sizeof(qreal)) != 0)
            return false;
    }
    return true;
}
