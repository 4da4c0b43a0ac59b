/*
 * Sets a page grid's defaults and decides when two grids count as equal.
 */
#include "model/VeGridProps.h"

#include "core/VeUnits.h"

#include <QtMath>

VeGridProps::VeGridProps()
    : gridBase(Ve::PIXEL_MM * 2.5, Ve::PIXEL_MM * 2.5)
    , gridOrigin(0.0, 0.0)
    , gridInterval(-1.0, -1.0)
    , gridColor(230, 230, 230)
{
}

bool VeGridProps::operator==(const VeGridProps &other) const
{
    // qFuzzyCompare() is relative and fails when one value is 0, which is an ordinary origin; the
    // origin is therefore compared with an absolute tolerance.
    return gridType == other.gridType && docGrid == other.docGrid && gridLayer == other.gridLayer
        && gridVisibleLayer == other.gridVisibleLayer && gridColor == other.gridColor
        && qFuzzyCompare(gridBase.width(), other.gridBase.width())
        && qFuzzyCompare(gridBase.height(), other.gridBase.height())
        && qAbs(gridOrigin.x() - other.gridOrigin.x()) <= 1e-12
        && qAbs(gridOrigin.y() - other.gridOrigin.y()) <= 1e-12;
}
