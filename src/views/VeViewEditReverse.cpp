/*
 * Reverses the selected polygon lines inside one macro and passes over other items.
 */
#include "views/VeViewEdit.h"

#include "items/VeItemPolygon.h"

void VeViewEdit::reverseLineDirection()
{
    selectionCommand(tr("Linienrichtung umkehren"), false, CloseOnly, [](VeItem *item) {
        if (auto *line = dynamic_cast<VeItemPolygon *>(item))
            line->reverseDirection();
    });
}
