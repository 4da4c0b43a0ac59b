#ifndef VEDXFTABLES_H
#define VEDXFTABLES_H

#include "core/VePen.h"

#include <QColor>

#include <string>

// The tables that the DXF writer and the DXF import share, so that what the program writes
// reads back as it was.
namespace VeDxf {

struct PatternLine {
    double angle, offsetX, offsetY, dash;
};

// A fill pattern as a DXF hatch: its name, the value written as the pattern angle (the DOTS
// density travels in it) and its lines.
struct HatchPattern {
    const char *name;
    double value;
    int lines;
    PatternLine line[2];
};

// The hatch written for a brush pattern style.
HatchPattern hatchPattern(int style);
// The brush pattern style of a hatch read from a file: the style whose hatch has this name
// and angle, else the fallback of the name.
int patternStyle(const std::string &name, double angle);

// The pen style of a line-type name; names are compared case-sensitively.
VePen::PenStyle lineStyle(const std::string &name);

// Entry n of the AutoCAD Color Index palette; 7 (white on a dark screen), numbers below 1
// (a switched-off layer) and above 255 give black.
QColor paletteColor(int aci);

// Equal in the manner of qFuzzyCompare; 0 compares with a tolerance of 1e-12.
bool sameValue(double a, double b);

}

#endif
