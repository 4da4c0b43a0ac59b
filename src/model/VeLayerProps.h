#ifndef VELAYERPROPS_H
#define VELAYERPROPS_H

#include <QString>

// The switches and the description of one layer. The automatic switches act only while
// the layer is not the current one.
class VeLayerProps
{
public:
    bool operator==(const VeLayerProps &other) const
    {
        return description == other.description && visible == other.visible && locked == other.locked
            && printable == other.printable && autoInvisible == other.autoInvisible
            && autoLocked == other.autoLocked && autoGray == other.autoGray;
    }
    bool operator!=(const VeLayerProps &other) const { return !(*this == other); }

    QString description;
    bool visible = true;
    bool locked = false;
    bool printable = true;
    bool autoInvisible = false;
    bool autoLocked = false;
    bool autoGray = false;
};

#endif
