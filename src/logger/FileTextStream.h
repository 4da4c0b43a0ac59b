#ifndef FILETEXTSTREAM_H
#define FILETEXTSTREAM_H

#include "logger/StreamInterface.h"

#include <QTextStream>

// Writes a record's bytes as text (read as UTF-8, written in the local encoding).
class FileTextStream : public StreamInterface
{
public:
    FileTextStream() = default;

    void write(QIODevice *device, const QByteArray &record) override;

private:
    QTextStream m_Stream;
};

#endif
