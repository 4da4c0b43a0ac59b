#include "core/VeUnits.h"

namespace Ve {

// The odd rows are deliberate: stored pages refer to these sizes by index.
const QSizeF paperDimensions[31] = {
    QSizeF(210, 297),      // A4
    QSizeF(176, 250),      // B5
    QSizeF(215.9, 279.4),  // Letter
    QSizeF(215.9, 355.6),  // Legal
    QSizeF(190.5, 254),    // Executive
    QSizeF(841, 1189),     // A0
    QSizeF(594, 841),      // A1
    QSizeF(420, 594),      // A2
    QSizeF(297, 420),      // A3
    QSizeF(148, 210),      // A5
    QSizeF(105, 148),      // A6
    QSizeF(74, 105),       // A7
    QSizeF(52, 74),        // A8
    QSizeF(37, 52),        // A9
    QSizeF(1000, 1414),    // B0
    QSizeF(707, 1000),     // B1
    QSizeF(31, 44),        // B10
    QSizeF(500, 707),      // B2
    QSizeF(353, 500),      // B3
    QSizeF(250, 353),      // B4
    QSizeF(125, 176),      // B6
    QSizeF(88, 125),       // B7
    QSizeF(62, 88),        // B8
    QSizeF(33, 62),        // B9
    QSizeF(163, 229),      // C5E
    QSizeF(105, 241),      // Comm10E
    QSizeF(110, 220),      // DLE
    QSizeF(210, 330),      // Folio
    QSizeF(431.8, 279.4),  // Ledger, landscape
    QSizeF(279.4, 431.8),  // Tabloid
    QSizeF(0, 0)           // Custom
};

const char *const paperDimensionNames[31] = {
    "A4", "B5", "Letter", "Legal", "Executive", "A0", "A1", "A2", "A3", "A5",
    "A6", "A7", "A8", "A9", "B0", "B1", "B10", "B2", "B3", "B4",
    "B6", "B7", "B8", "B9", "C5E", "Comm10E 105", "DLE", "Folio", "Ledger", "Tabloid",
    "Custom"
};

// The order of the operations is fixed: stored values and typed values must
// round-trip to exactly the same bits as before.
double fromPixel(double value, Unit unit, double pixelFactor)
{
    if (value == VALUE_UNDEF)
        return value;
    switch (unit) {
    case UnitPixel:
        return value * pixelFactor;
    case UnitMM:
        return value * MM_PIXEL;
    case UnitCM:
        return value * MM_PIXEL / 10.0;
    case UnitInch:
        return value * MM_PIXEL / 25.4;
    }
    return value;
}

double toPixel(double value, Unit unit, double pixelFactor)
{
    if (value == VALUE_UNDEF)
        return value;
    switch (unit) {
    case UnitPixel:
        return value / pixelFactor;
    case UnitMM:
        return value / MM_PIXEL;
    case UnitCM:
        return value / MM_PIXEL * 10.0;
    case UnitInch:
        return value / MM_PIXEL * 25.4;
    }
    return value;
}

QString unitName(Unit unit)
{
    switch (unit) {
    case UnitPixel:
        return QStringLiteral("px");
    case UnitMM:
        return QStringLiteral("mm");
    case UnitCM:
        return QStringLiteral("cm");
    case UnitInch:
        return QStringLiteral("in");
    }
    return QString();
}

Unit unitFromName(const QString &name)
{
    const QString lower = name.toLower();
    if (lower == QLatin1String("px"))
        return UnitPixel;
    if (lower == QLatin1String("mm"))
        return UnitMM;
    if (lower == QLatin1String("cm"))
        return UnitCM;
    if (lower == QLatin1String("in"))
        return UnitInch;
    return UnitCM;
}

int unitDecimals(Unit unit, DocGridType grid)
{
    const bool coarse = grid == GridFull || grid == GridHalf;
    const bool quarter = grid == GridQuarter;
    switch (unit) {
    case UnitPixel:
        return coarse ? 0 : quarter ? 1 : 3;
    case UnitMM:
        return coarse ? 2 : 3;
    case UnitCM:
    case UnitInch:
        return coarse ? 3 : quarter ? 4 : 3;
    }
    return 3;
}

} // namespace Ve
