#ifndef VEMEMORYBUDGET_H
#define VEMEMORYBUDGET_H

#include <QString>

// Whether a drawing fits into the memory this process can still get, estimated from the size
// of its data and the number of its items before either is decoded: a drawing that does not
// fit is refused with a message instead of ending the program halfway through.
class VeMemoryBudget
{
public:
    VeMemoryBudget() = delete;

    // What an item in the scene takes with everything it holds, measured on rectangles with
    // pens, brushes and names and rounded up; the first paint adds its index and caches.
    static constexpr qint64 bytesPerItem = 2048;
    // What reading takes per byte of data beside the items it makes.
    static constexpr qint64 bytesPerDataByte = 2;

    // The bytes the process may still take: the smaller of what the system has available
    // (memory and swap) and what the process's address-space limit leaves it. -1 when
    // neither can be told.
    static qint64 available();
    static qint64 estimate(qint64 items, qint64 dataBytes);
    // Why a drawing of so many items read from so many bytes is not opened, in German;
    // empty when it fits.
    static QString refusal(qint64 items, qint64 dataBytes);
};

#endif
