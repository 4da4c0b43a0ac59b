// Fills of the paper's colour. A white hatch is drawn and printed by CAD programs in their
// foreground colour, which turned the symbols' white bodies into black blobs; a WIPEOUT masks
// what lies beneath with the paper, and programs that do not know it show the paper anyway.

#include "exchange/dxf/VeDxfStreamWriter.h"

#include "exchange/dxf/VeDxfDeviceWriter.h"

namespace {

// The paper of a page is white.
constexpr QRgb PAPER = 0xFFFFFF;

} // namespace

bool VeDxfStreamWriter::isPaperFill(const VeBrush &brush)
{
    return brush.style() == VeBrush::BrushStyle(2) && (brush.color().rgb() & 0xFFFFFF) == PAPER;
}

void VeDxfStreamWriter::writeClasses() const
{
    VeDxfDeviceWriter &w = *m_Writer;
    w.dxfString(0, "SECTION");
    w.dxfString(2, "CLASSES");
    w.dxfString(0, "CLASS");
    w.dxfString(1, "WIPEOUT");
    w.dxfString(2, "AcDbWipeout");
    w.dxfString(3, "WipeOut");
    w.dxfInt(90, 127);
    w.dxfInt(280, 0);
    w.dxfInt(281, 1);
    w.sectionEnd();
}

void VeDxfStreamWriter::writeWipeout(const QPolygonF &polygon)
{
    QPolygonF mm;
    for (const QPointF &p : polygon)
        mm.append(QPointF(wcx(p.x()), wcy(p.y())));
    const QRectF box = mm.boundingRect();
    if (mm.size() < 3 || box.width() <= 0 || box.height() <= 0)
        return;
    if (mm.first() != mm.last())
        mm.append(mm.first());
    VeDxfDeviceWriter &w = *m_Writer;
    w.entity("WIPEOUT");
    w.dxfString(100, "AcDbEntity");
    w.entityAttributes(DL_Attributes(m_Layer, 256, -1, -1, "BYLAYER"));
    w.dxfString(100, "AcDbWipeout");
    w.dxfInt(90, 0);
    // An image of one pixel over the outline's box; the outline in that pixel's coordinates,
    // which run from -0.5 to 0.5 with v downward.
    w.coord(10, box.left(), box.top());
    w.coord(11, box.width(), 0);
    w.coord(12, 0, box.height());
    w.dxfReal(13, 1);
    w.dxfReal(23, 1);
    w.dxfHex(340, 0);
    w.dxfInt(70, 7);
    w.dxfInt(280, 1);
    w.dxfInt(281, 50);
    w.dxfInt(282, 50);
    w.dxfInt(283, 0);
    w.dxfHex(360, 0);
    w.dxfInt(71, 2);
    w.dxfInt(91, mm.size());
    for (const QPointF &p : mm) {
        w.dxfReal(14, (p.x() - box.left()) / box.width() - 0.5);
        w.dxfReal(24, 0.5 - (p.y() - box.top()) / box.height());
    }
}
