#include "items/VeDrawnPieces.h"

#include <QPainter>
#ifndef VELIN_PUBLIC_QT
#include <private/qpaintengineex_p.h>
#include <private/qpainter_p.h>
#include <private/qpainterpath_p.h>
#include <private/qvectorpath_p.h>

static_assert(QT_VERSION >= QT_VERSION_CHECK(5, 15, 0) && QT_VERSION < QT_VERSION_CHECK(5, 16, 0),
              "VeDrawnPieces hands QVectorPath to the raster engine (QPainterPrivate::extended), "
              "takes path hints from qtVectorPathForPath and takes a QPainterPath for one pointer to "
              "its data: re-check these in this Qt, or "
              "configure with -DVELIN_PUBLIC_QT=ON");
#endif

#include <algorithm>
#include <cstring>

namespace {

#ifndef VELIN_PUBLIC_QT
constexpr uint WINDING_FILL = QVectorPath::WindingFill;
#else
constexpr uint WINDING_FILL = 1;
#endif

// The pixel grids in use. A full table starts again: the pieces built on the grids it forgets
// no longer match and are built anew.
constexpr int GRID_TABLE_SIZE = 16;
std::array<VeDrawnPieces::Grid, GRID_TABLE_SIZE> gridTable;
int gridCount = 0;
quint32 gridGeneration = 1;

} // namespace

int VeDrawnPieces::gridIndex(const Grid &grid)
{
    for (int i = gridCount - 1; i >= 0; --i) {
        if (std::memcmp(gridTable[size_t(i)].data(), grid.data(), sizeof(Grid)) == 0)
            return i;
    }
    if (gridCount == GRID_TABLE_SIZE) {
        gridCount = 0;
        ++gridGeneration;
    }
    gridTable[size_t(gridCount)] = grid;
    return gridCount++;
}

bool VeDrawnPieces::affineOf(const QTransform &transform, std::array<qreal, 6> &values)
{
    values = {transform.m11(), transform.m12(), transform.m21(), transform.m22(), transform.m31(), transform.m32()};
    return transform.m13() == 0 && transform.m23() == 0 && transform.m33() == 1;
}

bool VeDrawnPieces::use(const QPainterPath &outline, const QTransform &toScene, const Grid &grid)
{
    if (matches(outline, toScene, grid))
        return true;
    m_Outline = outline;
    m_Valid = affineOf(toScene, m_ToScene);
    m_GridIndex = gridIndex(grid);
    m_GridGeneration = gridGeneration;
    hasSnapped[0] = hasSnapped[1] = false;
    pieces.clear();
    m_Elements.clear();
    hasPieces = false;
    return false;
}

VeDrawnPieces::Piece VeDrawnPieces::keep(const QPainterPath &path, bool smooth, bool joint)
{
    Piece piece;
    piece.first = int(m_Elements.size());
    piece.count = path.elementCount();
#ifndef VELIN_PUBLIC_QT
    // Only the shape and fill hints: the others record what an engine did with a path.
    const uint kept = QVectorPath::ShapeMask | QVectorPath::OddEvenFill | QVectorPath::WindingFill
        | QVectorPath::ImplicitClose | QVectorPath::ExplicitOpen;
    // An empty path may have no data to ask; it is never handed to the engine.
    piece.hints = path.isEmpty() ? 0 : qtVectorPathForPath(path).hints() & kept;
#else
    piece.hints = path.fillRule() == Qt::WindingFill ? WINDING_FILL : 0;
#endif
    piece.smooth = smooth;
    piece.joint = joint;
    // Kept for as long as the item is shown: the first piece takes no room to spare.
    const size_t needed = m_Elements.size() + bytesOf(piece.count);
    if (needed > m_Elements.capacity())
        m_Elements.reserve(m_Elements.capacity() == 0 ? needed : std::max(needed, 2 * m_Elements.capacity()));
    m_Elements.resize(needed);
    unsigned char *points = m_Elements.data() + piece.first;
    unsigned char *types = points + 2 * sizeof(qreal) * size_t(piece.count);
    for (int i = 0; i < piece.count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const qreal xy[2] = {e.x, e.y};
        std::memcpy(points + sizeof(xy) * size_t(i), xy, sizeof(xy));
        std::memcpy(types + sizeof(e.type) * size_t(i), &e.type, sizeof(e.type));
    }
    return piece;
}

size_t VeDrawnPieces::bytesOf(int count)
{
    const size_t bytes = size_t(count) * (2 * sizeof(qreal) + sizeof(QPainterPath::ElementType));
    // The next piece's points start on a boundary of their own.
    return (bytes + sizeof(qreal) - 1) / sizeof(qreal) * sizeof(qreal);
}

const qreal *VeDrawnPieces::pointsOf(const Piece &piece) const
{
    return reinterpret_cast<const qreal *>(m_Elements.data() + piece.first);
}

const QPainterPath::ElementType *VeDrawnPieces::typesOf(const Piece &piece) const
{
    return reinterpret_cast<const QPainterPath::ElementType *>(m_Elements.data() + piece.first
                                                               + 2 * sizeof(qreal) * size_t(piece.count));
}

QPointF VeDrawnPieces::end(const Piece &piece) const
{
    if (piece.count == 0)
        return QPointF();
    const qreal *last = pointsOf(piece) + 2 * (piece.count - 1);
    return QPointF(last[0], last[1]);
}

void VeDrawnPieces::drawPiece(QPainter *painter, const Piece &piece) const
{
#ifndef VELIN_PUBLIC_QT
    // The engine drawPath hands a path to: the raster engine, or the engine in front of it that
    // draws an opaque background or a gradient of the item's bounds.
    QPaintEngineEx *engine = QPainterPrivate::get(painter)->extended;
    if (engine && engine->type() == QPaintEngine::Raster) {
        // drawPath skips a path without elements or with a lone move.
        if (piece.count == 0 || (piece.count == 1 && typesOf(piece)[0] == QPainterPath::MoveToElement))
            return;
        // What drawPath hands it for a path of these elements.
        const QVectorPath vector(pointsOf(piece), piece.count, typesOf(piece), piece.hints);
        engine->draw(vector);
        return;
    }
#endif
    painter->drawPath(pathOf(piece));
}

// The engine keeps its converted copy of a path on the path's data: drawn from a copy with data
// of its own, that copy goes with it.
void VeDrawnPieces::drawOutline(QPainter *painter, const QPainterPath &outline)
{
    QPainterPath own = outline;
    if (own.elementCount() > 0) {
        const QPainterPath::Element first = own.elementAt(0);
        own.setElementPositionAt(0, first.x, first.y);
    }
    painter->drawPath(own);
}

QPainterPath VeDrawnPieces::pathOf(const Piece &piece) const
{
    QPainterPath path;
    path.setFillRule(piece.hints & WINDING_FILL ? Qt::WindingFill : Qt::OddEvenFill);
    const qreal *points = pointsOf(piece);
    const QPainterPath::ElementType *types = typesOf(piece);
    for (int i = 0; i < piece.count; ++i) {
        const QPointF point(points[2 * i], points[2 * i + 1]);
        switch (types[i]) {
        case QPainterPath::MoveToElement:
            path.moveTo(point);
            break;
        case QPainterPath::LineToElement:
            path.lineTo(point);
            break;
        case QPainterPath::CurveToElement: {
            const QPointF c2(points[2 * i + 2], points[2 * i + 3]);
            const QPointF end(points[2 * i + 4], points[2 * i + 5]);
            path.cubicTo(point, c2, end);
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return path;
}

// Items hand in their kept outline, which shares its data with the copy kept here until either
// changes: then the elements need no comparing, and their memory is not touched.
bool VeDrawnPieces::sharesData(const QPainterPath &a, const QPainterPath &b)
{
#ifndef VELIN_PUBLIC_QT
    static_assert(sizeof(QPainterPath) == sizeof(void *), "a path is a pointer to its shared data");
    return std::memcmp(&a, &b, sizeof(QPainterPath)) == 0;
#else
    // Without the shared data to compare, the elements are compared.
    Q_UNUSED(a)
    Q_UNUSED(b)
    return false;
#endif
}

bool VeDrawnPieces::matches(const QPainterPath &outline, const QTransform &toScene, const Grid &grid) const
{
    if (!m_Valid || m_GridGeneration != gridGeneration
        || std::memcmp(gridTable[size_t(m_GridIndex)].data(), grid.data(), sizeof(Grid)) != 0)
        return false;
    std::array<qreal, 6> transform;
    if (!affineOf(toScene, transform) || std::memcmp(transform.data(), m_ToScene.data(), sizeof(transform)) != 0)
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
