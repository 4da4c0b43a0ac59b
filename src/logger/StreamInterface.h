#ifndef STREAMINTERFACE_H
#define STREAMINTERFACE_H

#include <QByteArray>

class QIODevice;

// Puts one log record into an open device; a device that is not open gets nothing.
class StreamInterface
{
public:
    virtual ~StreamInterface() = default;
    virtual void write(QIODevice *device, const QByteArray &record) = 0;
};

#endif
