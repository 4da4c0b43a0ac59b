#ifndef VEGUIDELINEPROPS_H
#define VEGUIDELINEPROPS_H

#include <QColor>
#include <QString>

// The state of one guide line: a point it passes through and its angle in degrees
// (0 vertical, 90 horizontal, a positive angle turns the upper end towards +x).
class VeGuideLineProps
{
public:
    VeGuideLineProps();

    double x = 0.0;
    double y = 0.0;
    double angle = 0.0;
    QColor color;
    // Shown by the colour pickers only; never stored in files.
    QString colorName;
    bool onTop = false;
    bool fixed = false;
};

#endif
