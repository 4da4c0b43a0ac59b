/*
 * Wraps a document in the container for protected drawings and takes it out again. pack()
 * compresses, scrambles the start of the block and puts header, end bytes and marker in front.
 * unpack() goes the other way, checking the frame before it touches the block, and hands
 * decompression to uncompress(), which trusts neither the declared length nor the stream until
 * both agree.
 */
#include "model/VeDocumentContainer.h"

#include <QtEndian>

#include <zlib.h>

#include <cstring>

const char VeDocumentContainer::MAGIC[] = "EVLN";
// Must begin with MAGIC, the only part of the line's text that unpack() compares.
const char VeDocumentContainer::HEADER[] = "EVLN Encrypted VE-LIN File Version 2.1";

namespace {

const char HEADER_END[] = "\r\n\x1a";
// Given as a number because the array also holds a terminating null that does not belong in the
// file.
constexpr int HEADER_END_SIZE = 3;
constexpr int MAGIC_SIZE = 4;
constexpr int LENGTH_SIZE = 4; // the big-endian length before the zlib stream

} // namespace

void VeDocumentContainer::scrambleBlock(char *block, quint8 scramble)
{
    // XOR with the same byte undoes itself, so packing and unpacking share this loop. The block
    // must hold at least SCRAMBLED bytes.
    for (int i = 0; i < SCRAMBLED; ++i)
        block[i] = char(quint8(block[i]) ^ scramble);
}

QByteArray VeDocumentContainer::pack(const QByteArray &document, quint8 scramble)
{
    QByteArray block = qCompress(document);
    if (block.size() < SCRAMBLED + 1)
        return QByteArray();
    scrambleBlock(block.data(), scramble);
    QByteArray data(HEADER);
    data.append(HEADER_END, HEADER_END_SIZE);
    data.append(MARKER);
    data.append(block);
    return data;
}

VeDocumentContainer::Result VeDocumentContainer::unpack(const QByteArray &data, QByteArray &document,
                                                        quint8 scramble)
{
    document.clear();
    if (data.size() < MAGIC_SIZE + 1 || !data.startsWith(MAGIC))
        return Plain;
    // For a file from pack() the header has 38 bytes, so end is 38, the marker stands at 41 and
    // the block starts at 42. Anything below 42 + 64 = 106 bytes is Invalid.
    const int end = data.indexOf(QByteArray::fromRawData(HEADER_END, HEADER_END_SIZE), MAGIC_SIZE);
    if (end < 0)
        return Invalid;
    // The marker must follow the header line, and a block of at least SCRAMBLED bytes.
    const qint64 start = qint64(end) + HEADER_END_SIZE + 1;
    if (data.size() < start + SCRAMBLED || data.at(end + HEADER_END_SIZE) != MARKER)
        return Invalid;
    // mid() makes a copy, so unscrambling leaves the caller's data as it was.
    QByteArray block = data.mid(int(start));
    scrambleBlock(block.data(), scramble);
    document = uncompress(block.constData(), block.size());
    return document.isEmpty() ? Undecodable : Unpacked;
}

QByteArray VeDocumentContainer::uncompress(const char *data, qint64 size)
{
    if (size <= LENGTH_SIZE)
        return QByteArray();
    const quint32 declared = qFromBigEndian<quint32>(data);
    if (declared == 0 || declared > MAX_DOCUMENT)
        return QByteArray();

    z_stream stream;
    // Zeroed allocator fields make zlib use its own default functions.
    std::memset(&stream, 0, sizeof(stream));
    if (inflateInit(&stream) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data + LENGTH_SIZE));
    stream.avail_in = uInt(size - LENGTH_SIZE);

    // The buffer grows with what really comes out, not with what the header claims.
    QByteArray out;
    constexpr int CHUNK = 256 * 1024;
    int status = Z_OK;
    while (status == Z_OK) {
        const qint64 used = out.size();
        // With 300000 bytes declared, the rounds offer at most 262144 and then 37856 bytes. A
        // stream that holds more finds no room left, leaves the loop with Z_OK and fails the final
        // test.
        const qint64 room = qMin<qint64>(CHUNK, qint64(declared) - used);
        if (room <= 0)
            break;
        out.resize(int(used + room));
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + used);
        stream.avail_out = uInt(room);
        status = inflate(&stream, Z_NO_FLUSH);
        // Cuts off what inflate() did not fill, so that out.size() counts real output only and the
        // next round continues right behind it.
        out.resize(int(used + room - stream.avail_out));
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break; // truncated stream
    }
    inflateEnd(&stream);
    // Only a complete stream of exactly the declared length is a document.
    if (status != Z_STREAM_END || out.size() != qint64(declared))
        return QByteArray();
    return out;
}
