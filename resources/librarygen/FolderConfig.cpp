/*
 * Writes a folder's config.xml through a QSaveFile, so a run that fails leaves an earlier
 * config.xml as it was; the overload for a single drawing only hands on a list of one entry.
 */
#include "FolderConfig.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

namespace FolderConfig {

bool write(const QString &folder, const QList<Entry> &entries)
{
    QSaveFile file(folder + QStringLiteral("/config.xml"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("files"));
    for (const Entry &entry : entries) {
        xml.writeStartElement(QStringLiteral("file"));
        xml.writeTextElement(QStringLiteral("filename"), entry.fileName);
        xml.writeStartElement(QStringLiteral("displayname"));
        xml.writeTextElement(QStringLiteral("de"), entry.germanName);
        xml.writeTextElement(QStringLiteral("en"), entry.englishName);
        xml.writeEndElement();
        // The element is left out for other entries rather than written as 0. Nothing here keeps
        // two entries from both being marked.
        if (entry.isDefault)
            xml.writeTextElement(QStringLiteral("default"), QStringLiteral("1"));
        xml.writeTextElement(QStringLiteral("previewpage"), QStringLiteral("1"));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // A write error ends the test before commit(), and a QSaveFile that is not committed discards
    // what it holds.
    return !xml.hasError() && file.commit();
}

bool write(const QString &folder, const QString &fileName, const QString &germanName, const QString &englishName)
{
    return write(folder, {Entry{fileName, germanName, englishName, true}});
}

} // namespace FolderConfig
