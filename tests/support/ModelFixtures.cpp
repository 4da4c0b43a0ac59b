#include "ModelFixtures.h"

namespace ModelFixtures {

QString written(const std::function<void(VeXmlStreamWriter &)> &write)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        VeXmlStreamWriter writer(&buffer);
        writer.QXmlStreamWriter::writeStartElement(QStringLiteral("r"));
        write(writer);
        writer.writeEndElement();
    }
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QLatin1String("<r>")) && text.endsWith(QLatin1String("</r>")))
        return text.mid(3, text.size() - 7);
    return text == QLatin1String("<r/>") ? QString() : text;
}

FragmentReader::FragmentReader(const QString &children)
    : m_Data("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE ve-lin>\n"
             "<ve-lin version=\"2.0\" creater-version=\"2.1\">"
             + children.toUtf8() + "</ve-lin>\n")
    , m_Buffer(&m_Data)
    , m_Reader((m_Buffer.open(QIODevice::ReadOnly), &m_Buffer), QString())
{
    if (m_Reader.readStartVeLIN(true))
        m_Entered = m_Reader.readNextToken();
}

TestItem::TestItem(int kind, int id, const QRectF &rect)
    : VeItem(id)
    , m_Rect(rect)
{
    m_Kind = kind;
}

} // namespace ModelFixtures
