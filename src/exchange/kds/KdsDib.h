#ifndef KDSDIB_H
#define KDSDIB_H

#include <QtGlobal>

// Sizes of a packed device-independent bitmap (a BMP file without its file header), as the
// older format stores pictures. Everything is computed in 64 bits from the header at dib;
// each function gives 0 for a null pointer. The header must lie in the data: packedSize
// checks that first.
namespace KdsDib {

constexpr int FILE_HEADER_SIZE = 14;
constexpr int CORE_HEADER_SIZE = 12;
// The info header up to and with the colours-used field.
constexpr int INFO_HEADER_MIN = 36;

qint64 dibGetPalCount(const char *dib);
qint64 dibGetPalSize(const char *dib);
qint64 dibGetInfoSize(const char *dib);
qint64 dibGetLineSize(qint64 bits, qint64 width);
qint64 dibGetBitsSize(const char *dib);

// Header, palette and pixels of the bitmap in size bytes of data; 0 when the header does not
// lie in the data, a dimension is negative, or the bitmap is larger than the data.
qint64 packedSize(const char *dib, qint64 size);
// The BMP file header in front of a packed bitmap of that total and info size.
void writeFileHeader(char *header, qint64 total, qint64 infoSize);

}

#endif
