/*
 * Translates pen styles, brush pattern styles and palette colours between the program's numbers
 * and their DXF forms. hatchPattern holds the hatches for both directions: patternStyle searches
 * its results, so a pattern changed there is also read back in its changed form. Line-type names
 * go through an exact table first and a substring guess second. The functions keep no state
 * between calls.
 */
#include "exchange/dxf/VeDxfTables.h"

#include <dxflib/dl_codes.h>

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace VeDxf {

namespace {

// Both components of an offset 3.175 long at 45 degrees, so diagonal lines stand 3.175 apart.
constexpr double DIAG = 2.245064030267288; // 3.175 / sqrt(2)

constexpr int PATTERN_FIRST = 1;
constexpr int PATTERN_LAST = 14;

struct LineTypeName {
    const char *name;
    int style;
};

const LineTypeName LINE_TYPE_NAMES[] = {
    {"CONTINUOUS", 2},
    {"DASHED", 3}, {"DASHED2", 3}, {"DASHEDX2", 3}, {"HIDDEN", 3}, {"DASH2", 3},
    {"ACAD_ISO02W100", 3}, {"ACAD_ISO03W100", 3},
    {"DOT2", 4},
    {"DOT", 5}, {"DOTTED", 5},
    {"DOTX2", 6},
    {"BORDER", 7}, {"BORDER2", 7}, {"BORDERX2", 7}, {"CENTER", 7}, {"CENTER2", 7}, {"CENTERX2", 7},
    {"DASHDOT", 7}, {"DASHDOT2", 7}, {"DASHDOTX2", 7}, {"ACAD_ISO04W100", 7},
    {"DIVIDE", 8}, {"DIVIDE2", 8}, {"DIVIDEX2", 8}, {"DASH2DOT", 8}, {"PHANTOM", 8},
    {"ACAD_ISO05W100", 8},
};

} // namespace

HatchPattern hatchPattern(int style)
{
    switch (style) {
    case 1:
        return {"LINE", 0, 1, {{0, 0, 3.25, 0}, {}}};
    case 2:
        return {"LINE", 90, 1, {{90, 3.25, 0, 0}, {}}};
    case 3:
        return {"NET", 0, 2, {{0, 0, 3.25, 0}, {90, 3.25, 0, 0}}};
    case 5:
        return {"ANSI31", 135, 1, {{135, -DIAG, -DIAG, 0}, {}}};
    case 6:
        return {"NET", 45, 2, {{45, -DIAG, DIAG, 0}, {135, -DIAG, -DIAG, 0}}};
    default:
        break;
    }
    if (style >= 7 && style <= 14) {
        // Style 7 gives 4.0 and style 14 gives 0.5; v is the dot spacing and also the value that
        // tells the densities apart on reading.
        const double v = 4.0 - (style - 7) * 0.5;
        return {"DOTS", v, 1, {{0, 0, v, v}, {}}};
    }
    // Style 4 and every number without a pattern of its own end here.
    return {"ANSI31", 45, 1, {{45, -DIAG, DIAG, 0}, {}}};
}

int patternStyle(const std::string &name, double angle)
{
    for (int style = PATTERN_FIRST; style <= PATTERN_LAST; ++style) {
        const HatchPattern pattern = hatchPattern(style);
        if (name == pattern.name && sameValue(angle, pattern.value))
            return style;
    }
    if (name == "ANSI31")
        return 5;
    if (name == "NET")
        return 6;
    if (name == "DOTS")
        return 8;
    return 4;
}

VePen::PenStyle lineStyle(const std::string &name)
{
    for (const LineTypeName &type : LINE_TYPE_NAMES) {
        if (name == type.name)
            return VePen::PenStyle(type.style);
    }
    // The combined case has to be tested first, or an unlisted name such as DASHDOT3 would come
    // out as plain dashes.
    const bool dash = name.find("DASH") != std::string::npos;
    const bool dot = name.find("DOT") != std::string::npos;
    if (dash && dot)
        return VePen::DashDotLine;
    if (dash)
        return VePen::DashLine;
    if (dot)
        return VePen::WideDotsLine;
    return VePen::SolidLine;
}

QColor paletteColor(int aci)
{
    if (aci == 7 || aci < 1 || aci > 255)
        return QColor(Qt::black);
    return QColor(qRound(dxfColors[aci][0] * 255), qRound(dxfColors[aci][1] * 255),
                  qRound(dxfColors[aci][2] * 255));
}

bool sameValue(double a, double b)
{
    // The relative test below would demand exact equality against 0, because the smaller magnitude
    // is then 0.
    if (std::abs(a) <= 1e-12 || std::abs(b) <= 1e-12)
        return std::abs(a) <= 1e-12 && std::abs(b) <= 1e-12;
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

}
