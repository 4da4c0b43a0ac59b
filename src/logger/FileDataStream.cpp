/*
 * Lends the caller's device to a member stream for the length of one call. A three-byte record
 * comes out as seven bytes: 00 00 00 03, then the data.
 */
#include "logger/FileDataStream.h"

#include <QIODevice>

FileDataStream::FileDataStream(QDataStream::Version version)
    : m_Version(version)
{
}

void FileDataStream::write(QIODevice *device, const QByteArray &record)
{
    if (!device || !device->isOpen())
        return;
    m_Stream.setVersion(m_Version);
    m_Stream.setDevice(device);
    m_Stream << record;
    // The device may go before this writer does.
    m_Stream.setDevice(nullptr);
}

QDataStream::Version FileDataStream::version() const
{
    return m_Version;
}
