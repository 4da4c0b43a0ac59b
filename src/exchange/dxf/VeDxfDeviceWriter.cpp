#include "exchange/dxf/VeDxfDeviceWriter.h"

#include <QByteArray>
#include <QIODevice>
#include <QLocale>
#include <QString>

// The base class opens no file for an empty name; everything goes to the device.
VeDxfDeviceWriter::VeDxfDeviceWriter(QIODevice *device, DL_Codes::version version)
    : DL_WriterA("", version), m_Device(device)
{
}

void VeDxfDeviceWriter::write(int gc, const char *value) const
{
    if (m_Failed)
        return;
    QByteArray line = QByteArray::number(gc);
    // Group codes stand right-aligned in three columns, as the library writes them.
    line = QByteArray(qMax(0, 3 - line.size()), ' ') + line + '\n' + value + '\n';
    if (m_Device->write(line) != line.size())
        m_Failed = true;
}

void VeDxfDeviceWriter::dxfReal(int gc, double value) const
{
    // Fixed notation, the shortest digits that read back the same value, and always one
    // digit after the point.
    QByteArray text = QString::number(value, 'f', QLocale::FloatingPointShortest).toLatin1();
    if (!text.contains('.'))
        text += ".0";
    if (text == "-0.0")
        text = "0.0";
    write(gc, text.constData());
}

void VeDxfDeviceWriter::dxfInt(int gc, int value) const
{
    write(gc, QByteArray::number(value).constData());
}

void VeDxfDeviceWriter::dxfHex(int gc, int value) const
{
    write(gc, QByteArray::number(value, 16).toUpper().constData());
}

void VeDxfDeviceWriter::dxfString(int gc, const char *value) const
{
    write(gc, value);
}

void VeDxfDeviceWriter::dxfString(int gc, const std::string &value) const
{
    write(gc, value.c_str());
}
