/*
 * Converts the record to text and flushes it out before letting go of the device.
 */
#include "logger/FileTextStream.h"

#include <QIODevice>

void FileTextStream::write(QIODevice *device, const QByteArray &record)
{
    if (!device || !device->isOpen())
        return;
    m_Stream.setDevice(device);
    m_Stream << QString::fromUtf8(record);
    m_Stream.flush();
    m_Stream.setDevice(nullptr);
}
