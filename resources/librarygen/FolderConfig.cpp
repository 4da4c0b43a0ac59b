#include "FolderConfig.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

namespace FolderConfig {

bool write(const QString &folder, const QString &fileName, const QString &germanName, const QString &englishName)
{
    QSaveFile file(folder + QStringLiteral("/config.xml"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("files"));
    xml.writeStartElement(QStringLiteral("file"));
    xml.writeTextElement(QStringLiteral("filename"), fileName);
    xml.writeStartElement(QStringLiteral("displayname"));
    xml.writeTextElement(QStringLiteral("de"), germanName);
    xml.writeTextElement(QStringLiteral("en"), englishName);
    xml.writeEndElement();
    xml.writeTextElement(QStringLiteral("default"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("previewpage"), QStringLiteral("1"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError() && file.commit();
}

} // namespace FolderConfig
