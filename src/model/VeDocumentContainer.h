#ifndef VEDOCUMENTCONTAINER_H
#define VEDOCUMENTCONTAINER_H

#include <QByteArray>

// The frame in which a drawing with a password is stored: a header line, a marker byte and
// the compressed document, whose first bytes are scrambled with one fixed byte so that the
// file does not read as plain text. The password record travels inside the document.
class VeDocumentContainer
{
public:
    enum Result {
        Plain,       // no container: the data is the document itself
        Unpacked,    // the document was taken out of the container
        Invalid,     // header without its end, wrong marker or a block too short
        Undecodable  // the block did not decompress to a document
    };

    // "EVLN": the first bytes of every container.
    static const char MAGIC[];
    // The header line up to, not including, its CR LF 0x1A end.
    static const char HEADER[];
    static constexpr char MARKER = 0x01;
    static constexpr int SCRAMBLED = 64;
    // Larger documents are refused, so that a small hostile file cannot claim all memory.
    static constexpr qint64 MAX_DOCUMENT = 256 * 1024 * 1024;

    // Header, marker and scrambled block; empty when the compressed block is shorter
    // than SCRAMBLED + 1 bytes.
    static QByteArray pack(const QByteArray &document, quint8 scramble);
    // A container's document in document; Plain leaves data's own bytes to the caller.
    static Result unpack(const QByteArray &data, QByteArray &document, quint8 scramble);

private:
    static void scrambleBlock(char *block, quint8 scramble);
    // The compressed-byte-array format (big-endian length, zlib stream), decoded in pieces up
    // to the declared length and never beyond MAX_DOCUMENT; empty on any fault.
    static QByteArray uncompress(const char *data, qint64 size);
};

#endif
