#include "exchange/dxf/VeDxfDeviceWriter.h"

#include <QByteArray>
#include <QIODevice>
#include <QLocale>
#include <QString>

namespace {
constexpr int BUFFER_SIZE = 1 << 16;
} // namespace

// The base class opens no file for an empty name; everything goes to the device.
VeDxfDeviceWriter::VeDxfDeviceWriter(QIODevice *device, DL_Codes::version version)
    : DL_WriterA("", version), m_Device(device)
{
}

void VeDxfDeviceWriter::write(int gc, const char *value) const
{
    if (m_Failed)
        return;
    // Group codes stand right-aligned in three columns, as the library writes them.
    const QByteArray code = QByteArray::number(gc);
    m_Buffer.append(3 - qMin(3, code.size()), ' ').append(code).append('\n').append(value).append('\n');
    if (m_Owners)
        takeOwner(gc, value);
    if (m_Buffer.size() >= BUFFER_SIZE)
        flush();
}

void VeDxfDeviceWriter::takeOwner(int gc, const char *value) const
{
    // Dictionaries come before the objects they list.
    if (gc == 350) {
        if (!m_OwnerOf.contains(value))
            m_OwnerOf.insert(value, m_Object);
    } else if (gc == 5) {
        m_Object = value;
        const QByteArray owner = m_OwnerOf.value(m_Object, QByteArrayLiteral("0"));
        m_Buffer.append("330\n").append(owner).append('\n');
    }
}

void VeDxfDeviceWriter::setObjectOwners()
{
    m_Owners = true;
}

bool VeDxfDeviceWriter::flush() const
{
    if (!m_Failed && !m_Buffer.isEmpty() && m_Device->write(m_Buffer) != m_Buffer.size())
        m_Failed = true;
    m_Buffer.clear();
    return !m_Failed;
}

void VeDxfDeviceWriter::setLayoutLimits(double width, double height)
{
    m_Limits = true;
    m_LimitsWidth = width;
    m_LimitsHeight = height;
}

void VeDxfDeviceWriter::dxfReal(int gc, double value) const
{
    if (m_InLayout && gc == 11) {
        value = m_LimitsWidth;
    } else if (m_InLayout && gc == 21) {
        value = m_LimitsHeight;
        m_InLayout = false;
    }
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
    if (m_Limits && gc == 1)
        m_InLayout = qstrcmp(value, "Layout1") == 0 || qstrcmp(value, "Model") == 0;
    write(gc, value);
}

void VeDxfDeviceWriter::dxfString(int gc, const std::string &value) const
{
    dxfString(gc, value.c_str());
}
