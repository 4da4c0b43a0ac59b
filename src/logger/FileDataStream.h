#ifndef FILEDATASTREAM_H
#define FILEDATASTREAM_H

#include "logger/StreamInterface.h"

#include <QDataStream>

// Writes a record as a binary byte array: a big-endian 32-bit length, then the bytes.
class FileDataStream : public StreamInterface
{
public:
    explicit FileDataStream(QDataStream::Version version);

    void write(QIODevice *device, const QByteArray &record) override;
    QDataStream::Version version() const;

private:
    QDataStream m_Stream;
    QDataStream::Version m_Version;
};

#endif
