/*
 * Puts into the DXF file what a plain polyline cannot carry: dash patterns for two signal pens,
 * the arcs where a line jumps another, and the markers, arrows and cross strokes of a pen. An
 * item's path first loses the stretch its marks cover, then is checked for crossings; linePieces()
 * returns the remaining polygons, and writeMarks() adds arcs, SOLIDs and strokes. Both must be
 * given the same path, or the arcs will not meet the cuts they bridge. The writing methods go
 * through m_Writer, so it must be set before they are called.
 */
#include "exchange/dxf/VeDxfStreamWriter.h"

#include "core/VePenMarks.h"
#include "exchange/dxf/VeDxfDeviceWriter.h"
#include "core/VeUnits.h"
#include "items/VeCrossingCache.h"
#include "items/VeItem.h"
#include "items/VeLineCrossings.h"

#include <cmath>

namespace {

struct SignalLineType {
    VePen::PenStyle style;
    const char *name;
    const char *description;
    int count;
    // Unused places are filled with 0.0, which also means a dot, so count alone tells how many
    // elements are valid.
    double elements[4];
    // The sum of the elements without their signs: 4.0 + 1.5 + 0.0 + 1.5 = 7.0 for the data line.
    // Change it together with them.
    double length;
};

// In millimetres, the proportions of the pens' dash patterns at a line of 0.5 mm. The
// pneumatic line is continuous: its cross strokes are written as lines.
const SignalLineType SIGNAL_LINE_TYPES[] = {
    {VePen::SignalElectricLine, "SIGNAL_ELECTRIC", "Electric signal ____ ____ ____ ____", 2, {4.0, -1.5}, 5.5},
    {VePen::SignalDataLine, "SIGNAL_DATA", "Data link ____ . ____ . ____ . ____", 4, {4.0, -1.5, 0.0, -1.5}, 7.0},
};

} // namespace

int VeDxfStreamWriter::signalLineTypeCount()
{
    return int(sizeof(SIGNAL_LINE_TYPES) / sizeof(SIGNAL_LINE_TYPES[0]));
}

// One entry of the line type table; negative elements are gaps, 0 a dot.
void VeDxfStreamWriter::writeLineTypeEntry(const char *name, const char *description, int count,
                                           const double *elements, double length) const
{
    VeDxfDeviceWriter &w = *m_Writer;
    w.tableLinetypeEntry();
    w.dxfString(2, name);
    w.dxfInt(70, 0);
    w.dxfString(3, description);
    w.dxfInt(72, 65);
    // Must equal the number of 49 groups that follow.
    w.dxfInt(73, count);
    w.dxfReal(40, length);
    for (int i = 0; i < count; ++i) {
        w.dxfReal(49, elements[i]);
        w.dxfInt(74, 0);
    }
}

void VeDxfStreamWriter::writeSignalLineTypes() const
{
    for (const SignalLineType &type : SIGNAL_LINE_TYPES)
        writeLineTypeEntry(type.name, type.description, type.count, type.elements, type.length);
}

const char *VeDxfStreamWriter::signalLineType(VePen::PenStyle style)
{
    for (const SignalLineType &type : SIGNAL_LINE_TYPES) {
        if (type.style == style)
            return type.name;
    }
    // Styles without an entry, the pneumatic line among them, end here, so the result is never
    // null.
    return "CONTINUOUS";
}

namespace {

bool hasMarks(const VeItem *item)
{
    return item->type() == VeItem::TypePolygon && !item->isPolygon() && item->hasPen() && item->pen().hasMarks();
}

QPainterPath markedLine(const VeItem *item, const QPainterPath &path)
{
    // Without marks the path comes back unchanged.
    return hasMarks(item) ? VePenMarks(item->pen(), path).line() : path;
}

// From the scene's cache where it may answer: the view has found most of them already, and
// the pieces and the jumps of a line ask for the same.
VeLineCrossings crossingsOf(const VeItem *item, const QPainterPath &line)
{
    // Both an unusable cache and an item without one give null, and the crossings are then
    // computed afresh.
    if (VeCrossingCache *cache = VeCrossingCache::usable() ? VeCrossingCache::of(item) : nullptr)
        return cache->crossings(item, line);
    return VeLineCrossings(item, line);
}

} // namespace

QList<QPolygonF> VeDxfStreamWriter::linePieces(const VeItem *item, const QPainterPath &path)
{
    const QPainterPath line = markedLine(item, path);
    if (VeLineCrossings::applies(item)) {
        const VeLineCrossings crossings = crossingsOf(item, line);
        if (!crossings.isEmpty())
            return crossings.pieces();
    }
    // One polygon per subpath, curves flattened to segments; the identity transform keeps scene
    // units.
    return line.toSubpathPolygons(QTransform());
}

void VeDxfStreamWriter::writeJumps(const VeItem *item, const QPainterPath &path)
{
    if (!VeLineCrossings::applies(item))
        return;
    // The crossings are sought on the shortened line, as in linePieces(), so that arcs and cuts
    // agree.
    const VeLineCrossings crossings = crossingsOf(item, markedLine(item, path));
    if (crossings.jumps().isEmpty())
        return;
    const VePen pen = item->pen();
    VeDxfDeviceWriter &w = *m_Writer;
    // Brings an angle into 0 to below 360: -90 becomes 270, and 360 becomes 0. The inner fmod
    // keeps the sign, hence the added turn and the second fmod.
    const auto degrees = [](double angle) { return std::fmod(std::fmod(angle, 360.0) + 360.0, 360.0); };
    for (const VeLineCrossings::Jump &jump : crossings.jumps()) {
        w.entity("ARC");
        w.dxfString(100, "AcDbEntity");
        writeAttributes(pen.color(), lineWidth(pen.width()), lineType(pen.style()));
        w.dxfString(100, "AcDbCircle");
        w.coord(10, wcx(jump.centre.x()), wcy(jump.centre.y()));
        w.dxfReal(40, jump.radius * Ve::MM_PIXEL);
        w.dxfString(100, "AcDbArc");
        w.dxfReal(50, degrees(jump.startAngle));
        w.dxfReal(51, degrees(jump.endAngle));
    }
}

void VeDxfStreamWriter::writeMarks(const VeItem *item, const QPainterPath &path)
{
    // Comes before the test for marks, since a line without marks can still jump others.
    writeJumps(item, path);
    if (!hasMarks(item))
        return;
    const VePen pen = item->pen();
    // Built from the full path, not from the line already shortened for the marks.
    const VePenMarks marks(pen, path);
    for (const QPolygonF &polygon : marks.filled())
        writeSolid(polygon, pen.color());
    // The marks' lines are solid whatever the line's style.
    VePen solid = pen;
    solid.setStyle(VePen::SolidLine);
    writePolyline(marks.stroked(), solid);
}

// A convex polygon as a fan of triangles: a SOLID has three or four corners.
void VeDxfStreamWriter::writeSolid(const QPolygonF &polygon, const QColor &color)
{
    VeDxfDeviceWriter &w = *m_Writer;
    // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4; fewer than three corners write
    // nothing.
    for (int i = 1; i + 1 < polygon.size(); ++i) {
        const QPointF &a = polygon.at(0);
        const QPointF &b = polygon.at(i);
        const QPointF &c = polygon.at(i + 1);
        w.entity("SOLID");
        w.dxfString(100, "AcDbEntity");
        writeAttributes(color, lineWidth(0.0), "CONTINUOUS");
        w.dxfString(100, "AcDbTrace");
        w.coord(10, wcx(a.x()), wcy(a.y()));
        w.coord(11, wcx(b.x()), wcy(b.y()));
        w.coord(12, wcx(c.x()), wcy(c.y()));
        // The fourth corner repeats the third, which makes the SOLID a triangle.
        w.coord(13, wcx(c.x()), wcy(c.y()));
    }
}
