#ifndef VEUNITS_H
#define VEUNITS_H

#include <QSizeF>
#include <QString>

// The scene unit is a quarter millimetre: every length of the model, pen widths and
// snapping distances included, is held in it. x grows to the right, y downward.
namespace Ve {

// Unit in which a length is shown to the user and stored in a page's properties.
// Fixed underlying type: values outside 0..3 must survive (they convert to themselves).
enum Unit : int {
    UnitPixel = 0, // scene units times a pixel factor given by the caller
    UnitMM = 1,
    UnitCM = 2,
    UnitInch = 3
};

// Density of a page's document grid: the interval is the base grid divided by the value.
enum DocGridType : int {
    GridFull = 1,
    GridHalf = 2,
    GridQuarter = 4
};

// Units, resolutions and sizes in millimetres or scene units.
inline constexpr double PIXEL_MM = 4.0;
inline constexpr double MM_PIXEL = 0.25;
inline constexpr double DPI_100 = 101.6; // one scene unit is one screen pixel at 100 %
inline constexpr double DPI_MIN = 10.16;
inline constexpr double DPI_MAX = 5080.0;
inline constexpr double DPI_EXPORTMIN = 1.0;
inline constexpr double DPI_EXPORTMAX = 1200.0;
inline constexpr double POINT_TO_PIXEL = 25.4 / 72.0 * 4.0;
inline constexpr double SCALE_MIRVOSCAN = 0.8;
inline constexpr double DPI_MIRVOSCAN = 81.28;
inline constexpr double PAGE_SIZE_MIN = 10.0;
inline constexpr double PAGE_SIZE_MAX = 2000.0; // also the search radius of catching
inline constexpr double PAGE_FRAME = 4.0;
inline constexpr double ITEM_SIZE_EPS = 0.001;
inline constexpr double ITEM_SIZE_MAX = 4000.0;
inline constexpr double ITEM_SIZE_INF = 100000.0;
inline constexpr double PIXEL_OFS = 0.4;

// Markers of undefined values, pen widths and palette indexes.
inline constexpr double VALUE_UNDEF = 0.000123; // compared by exact equality
inline constexpr double LINE_WIDTH_UNDEF = 0.0;
inline constexpr double LINE_WIDTH_MIN = 0.52;
inline constexpr double LINE_WIDTH_MAX = 20.0;
inline constexpr double LINE_WIDTH_DEFAULT = 1.0;
inline constexpr int ALPHA_UNDEF = 1;
inline constexpr int COLOR_IDX_GREYFIRST = 17;
inline constexpr int COLOR_IDX_GREYLAST = 27;

// Counts and limits.
inline constexpr int PAGE_MAX = 100;
inline constexpr int LAYER_MAX = 100;
inline constexpr int GUIDELINE_MAX = 100;
inline constexpr int UNDO_LIMIT = 1000;
inline constexpr int ZVALUE_MAX = 1000000;

// Sizes in view pixels, independent of the zoom.
inline constexpr int SIZE_NODERECT = 3;
inline constexpr int DELTA_NODERECT = 8;
inline constexpr int SIZE_NODECIRCLE = 3;
inline constexpr int SIZE_SELRECT = 2;
inline constexpr int RADIUS_CATCH = 3;
inline constexpr int RADIUS_SNAP = 8;
inline constexpr int SIZE_SCALERECT = 6;
inline constexpr int DELTA_SCALERECT = 8;
inline constexpr int SIZE_SHEARRECT = 8;
inline constexpr int DELTA_SHEARRECT = 20;
inline constexpr int SIZE_ORIGIN = 5;
inline constexpr int SIZE_TEXTFRAME = 7;
inline constexpr int ITEM_VISIBLEMARGIN = 10;
inline constexpr int ICON_WIDTH = 24;
inline constexpr int ICON_HEIGHT = 24;
inline constexpr int ICON_SMALL_WIDTH = 16;
inline constexpr int ICON_SMALL_HEIGHT = 16;
inline constexpr int MENU_PREVIEW_SIZE = 96;
inline constexpr int FILE_PREVIEW_SIZE = 256;

// Paper sizes in mm (width x height, portrait except "Ledger"), indexed by the toolkit's
// paper size id (QPagedPaintDevice::PageSize). "Custom" is 0 x 0: the page keeps its own size.
extern const QSizeF paperDimensions[31];
extern const char *const paperDimensionNames[31];

// A length in scene units expressed in `unit`; VALUE_UNDEF passes unchanged.
double fromPixel(double value, Unit unit, double pixelFactor);
// A length given in `unit` expressed in scene units; VALUE_UNDEF passes unchanged.
double toPixel(double value, Unit unit, double pixelFactor);

QString unitName(Unit unit);
Unit unitFromName(const QString &name);
int unitDecimals(Unit unit, DocGridType grid);

} // namespace Ve

#endif
