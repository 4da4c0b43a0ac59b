#ifndef VEPAPERPROPS_H
#define VEPAPERPROPS_H

// The paper of a page. For every size but Custom (30) the lengths follow from the size id
// and the orientation; the page keeps them so.
class VePaperProps
{
public:
    static constexpr int PAPER_CUSTOM = 30;

    bool operator==(const VePaperProps &other) const;
    bool operator!=(const VePaperProps &other) const { return !(*this == other); }

    double paperWidth = -1.0;  // scene units, as oriented; -1 until the page derives it
    double paperHeight = -1.0;
    int paperSize = 0;         // QPagedPaintDevice::PageSize, 0 A4
    int paperOrientation = 1;  // QPrinter::Orientation, 1 landscape
};

#endif
