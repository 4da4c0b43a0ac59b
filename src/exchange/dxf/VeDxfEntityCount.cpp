// How many items the records will make, known before any is made.

#include "exchange/dxf/VeDxfEntity.h"

#include "exchange/dxf/VeDxfBlock.h"
#include "exchange/dxf/VeDxfFilter.h"

qint64 VeDxfEntity::itemsToDraw(qint64 &inserted, int depth) const
{
    switch (m_Kind) {
    // Parts of the record before them, which makes the item.
    case KindVertex:
    case KindControlPoint:
    case KindEnd:
    case KindHatchPart:
        return 0;
    case KindInsert:
        break;
    default:
        return 1;
    }
    // As drawBlock() draws it: its group, and what the block makes within the budget.
    // A block being counted that inserts itself never recurses, as in drawing.
    VeDxfBlock *target = insertTarget();
    if (!target || target->isCounting() || depth >= VeDxfFilter::INSERT_DEPTH_MAX || inserted + target->count() > VeDxfFilter::sm_InsertedRecordsMax)
        return 0;
    inserted += target->count();
    return 1 + target->itemsToDraw(inserted, depth + 1);
}
