#ifndef VEFRAMEPROPS_H
#define VEFRAMEPROPS_H

#include <QColor>
#include <QString>

class VeXmlStreamReader;
class VeXmlStreamWriter;

// The drawing frame of a page, its zones and the corner of the logo.
class VeFrameProps
{
public:
    VeFrameProps();

    // Colour names are not compared.
    bool operator==(const VeFrameProps &other) const;
    bool operator!=(const VeFrameProps &other) const { return !(*this == other); }

    void save(VeXmlStreamWriter &writer) const;
    // Attributes that are missing leave their field as it is.
    void load(VeXmlStreamReader &reader);

    int type = 0; // 0 none, 1 simple frame, 2 zone frame
    double borderLeft;
    double borderTop;
    double borderRight;
    double borderBottom;
    double frameWidth; // band of a zone frame
    double sectorSize; // zone size
    bool sectorLines = false;
    QColor lineColor;
    double lineWidth;
    QColor backgroundColor;
    int logoPos = 0; // 0 none, 1 top left, 2 top right, 3 bottom left, 4 bottom right
    // Shown by the colour pickers only; never stored.
    QString lineColorName;
    QString backgroundColorName;
};

#endif
