// Which area of the sheet lies under a point: the edit view chooses cursors, double-click
// dialogs and context menus by it.
#include "model/VePage.h"

#include "model/VeGraphicsScene.h"

namespace {

// The frame line and its surroundings are grabbed within this many units.
constexpr double FRAME_MARGIN = 2.0;

} // namespace

Ve::PageArea VePage::hitTest(const QPointF &point, bool exact) const
{
    const VeGraphicsScene *sheet = scene();
    if (!sheet)
        return Ve::AreaOutside;
    if (sheet->headerRect(nullptr).contains(point))
        return Ve::AreaHeader;
    if (sheet->footerRect(nullptr).contains(point))
        return Ve::AreaFooter;
    if (sheet->logoRect().contains(point))
        return Ve::AreaLogo;

    const QRectF outer = sheet->outerFrameRect(false);
    const QRectF grown = outer.adjusted(-FRAME_MARGIN, -FRAME_MARGIN, FRAME_MARGIN, FRAME_MARGIN);
    if (grown.contains(point) && !sheet->innerFrameRect(false).contains(point))
        return Ve::AreaFrame;
    if (!exact) {
        const QRectF shrunk = outer.adjusted(FRAME_MARGIN, FRAME_MARGIN, -FRAME_MARGIN, -FRAME_MARGIN);
        if (grown.contains(point) && !shrunk.contains(point))
            return Ve::AreaFrame;
        if (point.y() > 0 && point.y() < outer.top())
            return Ve::AreaHeader;
        if (point.y() < m_Props.paperHeight && point.y() > outer.bottom())
            return Ve::AreaFooter;
    }
    const QRectF paper(0, 0, m_Props.paperWidth, m_Props.paperHeight);
    return paper.contains(point) ? Ve::AreaPage : Ve::AreaOutside;
}
