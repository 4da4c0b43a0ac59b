/*
 * Works out how many bytes the parts of a packed bitmap take from the fields of its header. header
 * reads both header layouts into one struct, on which the size functions build: header plus
 * palette is the info size, and the pixels complete the total. packedSize is the entry for data of
 * unknown content, because the other functions read the header without knowing how much data there
 * is. writeFileHeader takes the sizes so found to make a BMP file of the bitmap.
 */
#include "exchange/kds/KdsDib.h"

#include <QtEndian>

#include <limits>

namespace KdsDib {

namespace {

struct Header {
    bool core = false;
    qint64 headerSize = 0;
    qint64 width = 0;
    qint64 height = 0;
    qint64 bits = 0;
    quint32 compression = 0;
    qint64 imageSize = 0;
    qint64 colorsUsed = 0;
};

Header header(const char *dib)
{
    const auto *p = reinterpret_cast<const uchar *>(dib);
    Header h;
    h.headerSize = qFromLittleEndian<quint32>(p);
    h.core = h.headerSize == CORE_HEADER_SIZE;
    // The core layout has 16-bit dimensions and neither compression nor colour count; those fields
    // stay 0.
    if (h.core) {
        h.width = qFromLittleEndian<quint16>(p + 4);
        h.height = qFromLittleEndian<quint16>(p + 6);
        h.bits = qFromLittleEndian<quint16>(p + 10);
    } else {
        h.width = qFromLittleEndian<qint32>(p + 4);
        h.height = qFromLittleEndian<qint32>(p + 8);
        h.bits = qFromLittleEndian<quint16>(p + 14);
        h.compression = qFromLittleEndian<quint32>(p + 16);
        h.imageSize = qFromLittleEndian<quint32>(p + 20);
        h.colorsUsed = qFromLittleEndian<quint32>(p + 32);
    }
    return h;
}

qint64 entriesByDepth(qint64 bits)
{
    switch (bits) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

} // namespace

qint64 dibGetPalCount(const char *dib)
{
    if (!dib)
        return 0;
    const Header h = header(dib);
    if (!h.core && h.colorsUsed != 0)
        return h.colorsUsed;
    return entriesByDepth(h.bits);
}

qint64 dibGetPalSize(const char *dib)
{
    if (!dib)
        return 0;
    const Header h = header(dib);
    // Core palettes use three bytes a colour, the others four: at 8 bits that is 768 against 1024
    // bytes.
    if (h.core)
        return entriesByDepth(h.bits) * 3;
    if (h.compression == 3) // three colour masks
        return 12;
    if (h.colorsUsed != 0)
        return h.colorsUsed * 4;
    return entriesByDepth(h.bits) * 4;
}

qint64 dibGetInfoSize(const char *dib)
{
    if (!dib)
        return 0;
    return header(dib).headerSize + dibGetPalSize(dib);
}

qint64 dibGetLineSize(qint64 bits, qint64 width)
{
    // Rows are padded to four bytes: 5 pixels of 24 bits need 15 bytes and take 16. Deeper pixels
    // are padded to eight.
    if (bits <= 32)
        return ((bits * width + 31) >> 3) & ~qint64(3);
    return ((bits * width + 63) >> 3) & ~qint64(7);
}

qint64 dibGetBitsSize(const char *dib)
{
    if (!dib)
        return 0;
    const Header h = header(dib);
    // Compressed rows have no fixed length, so only the header's own figure can tell.
    if (!h.core && (h.compression == 1 || h.compression == 2)) // run-length encoded
        return h.imageSize;
    const qint64 line = dibGetLineSize(h.bits, h.width);
    // Saturates where the product would leave 64 bits.
    if (line != 0 && qAbs(h.height) > std::numeric_limits<qint64>::max() / qAbs(line))
        return std::numeric_limits<qint64>::max();
    return line * h.height;
}

qint64 packedSize(const char *dib, qint64 size)
{
    if (!dib || size < 4)
        return 0;
    const qint64 headerSize = qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(dib));
    // Past this test the fields that header reads lie inside the data.
    if (headerSize > size || (headerSize != CORE_HEADER_SIZE && headerSize < INFO_HEADER_MIN))
        return 0;
    const Header h = header(dib);
    if (h.width < 0 || h.height < 0)
        return 0;
    const qint64 line = dibGetLineSize(h.bits, h.width);
    // Dividing avoids an overflowing product: with 10 rows of 16 bytes, 160 bytes pass and 159
    // fail.
    if (line < 0 || (h.height > 0 && line > size / h.height))
        return 0;
    const qint64 total = dibGetInfoSize(dib) + dibGetBitsSize(dib);
    return total > 0 && total <= size ? total : 0;
}

void writeFileHeader(char *header, qint64 total, qint64 infoSize)
{
    auto *p = reinterpret_cast<uchar *>(header);
    p[0] = 'B';
    p[1] = 'M';
    // Both the file size and the pixel offset count the file header itself: an info size of 1064
    // gives an offset of 1078.
    qToLittleEndian<quint32>(quint32(total + FILE_HEADER_SIZE), p + 2);
    qToLittleEndian<quint16>(0, p + 6);
    qToLittleEndian<quint16>(0, p + 8);
    qToLittleEndian<quint32>(quint32(infoSize + FILE_HEADER_SIZE), p + 10);
}

}
