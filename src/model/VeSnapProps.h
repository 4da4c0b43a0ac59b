#ifndef VESNAPPROPS_H
#define VESNAPPROPS_H

#include "core/VeTypes.h"

// Snapping of a page: on or off, and the targets as Ve::SnapPoint bits.
class VeSnapProps
{
public:
    bool operator==(const VeSnapProps &other) const
    {
        return snapEnabled == other.snapEnabled && snapPoints == other.snapPoints;
    }
    bool operator!=(const VeSnapProps &other) const { return !(*this == other); }

    bool snapEnabled = true;
    int snapPoints = Ve::SnapGuideLines | Ve::SnapGrid;
};

#endif
