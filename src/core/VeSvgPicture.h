#ifndef VESVGPICTURE_H
#define VESVGPICTURE_H

#include <QString>

// What every SVG picture of the program shares, the exported pages and the clipboard's
// drawing alike.
class VeSvgPicture
{
public:
    // The generator's resolution: 96 × 96 / 101.6, cut to a whole number (90).
    static int resolution();
    // Scene units to the generator's pixels: (96 / 101.6)², applied as one factor.
    static double pixelFactor();
    // The description every picture carries: it names the application.
    static QString description();
};

#endif
