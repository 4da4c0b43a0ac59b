/*
 * Keeps the ordered entries and the index of the default one. To fill them, setDir() takes file
 * names, pages and display names as parallel lists matched by position, from readConfig() or, when
 * the config cannot be opened, from a scan of the folder. While entries are read or removed the
 * default is carried as a file name, because positions shift, and is turned back into an index
 * afterwards.
 */
#include "files/VeDocumentPreviewList.h"

#include "core/VeRegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace {

bool isElement(const QXmlStreamReader &xml, const char *name)
{
    return xml.name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The trimmed text of a value element, which is then left behind. An empty element ends at
// once: skipping from its end would swallow the rest of the enclosing "file".
QString readValue(QXmlStreamReader &xml)
{
    xml.readNext();
    const QString text = xml.text().toString().trimmed();
    if (!xml.isEndElement())
        xml.skipCurrentElement();
    return text;
}

// Text that is no number gives 0, which leaves a "default" unset.
int readNumber(QXmlStreamReader &xml)
{
    return readValue(xml).toInt(nullptr, 10);
}

// Brings a value list to the length of the file list.
template <typename T>
void fitTo(QList<T> &list, int size, const T &missing)
{
    while (list.size() < size)
        list.append(missing);
    while (list.size() > size)
        list.removeLast();
}

} // namespace

void VeDocumentPreviewList::append(const QString &fileName, int page, const QString &nameDe, const QString &nameEn)
{
    m_List.append(VeDocumentPreview(fileName, page, nameDe, nameEn));
}

void VeDocumentPreviewList::prepend(const QString &fileName, int page, const QString &nameDe, const QString &nameEn)
{
    const VeDocumentPreview entry(fileName, page, nameDe, nameEn);
    const int found = m_List.indexOf(entry);
    if (found < 0) {
        m_List.prepend(entry);
        return;
    }
    m_List.move(found, 0);
    // Runs backwards so that a removal does not shift entries still to be checked. Putting B in
    // front of A, B, C, B gives B, A, C, B after the move, then B, A, C.
    for (int i = m_List.size() - 1; i > 0; --i) {
        if (m_List.at(i) == m_List.first())
            m_List.removeAt(i);
    }
}

const VeDocumentPreview *VeDocumentPreviewList::defaultEntry() const
{
    if (m_List.isEmpty())
        return nullptr;
    // The pointer leads into the list and holds only until the list changes.
    return &m_List.at(m_DefaultIndex >= 0 && m_DefaultIndex < m_List.size() ? m_DefaultIndex : 0);
}

QString VeDocumentPreviewList::defaultFileName() const
{
    const VeDocumentPreview *entry = defaultEntry();
    return entry ? entry->fileName() : QString();
}

QString VeDocumentPreviewList::defaultDisplayName() const
{
    const VeDocumentPreview *entry = defaultEntry();
    return entry ? entry->displayName() : QString();
}

void VeDocumentPreviewList::clearNotExist()
{
    // Taken before entries go: with A, B, C and default index 2, losing B leaves C at index 1,
    // where the second loop finds it.
    const QString defaultFile = defaultFileName();
    for (int i = m_List.size() - 1; i >= 0; --i) {
        if (!QFileInfo::exists(m_List.at(i).fileName()))
            m_List.removeAt(i);
    }
    for (int i = 0; i < m_List.size(); ++i) {
        if (m_List.at(i).fileName() == defaultFile) {
            m_DefaultIndex = i;
            return;
        }
    }
}

bool VeDocumentPreviewList::readConfig(const QString &dir, QStringList &files, QList<int> &pages,
                                       QStringList &namesDe, QStringList &namesEn, QString &defaultFile) const
{
    QFile file(dir + QStringLiteral("/config.xml"));
    // A template folder may be shared: what lies there is looked at before it is read.
    if (!VeRegularFile::open(file, QIODevice::ReadOnly, VeRegularFile::smallFileBound))
        return false;
    QXmlStreamReader xml(&file);
    // Another root element still counts as a config: the lists stay empty and setDir() does not
    // scan the folder.
    if (!xml.readNextStartElement() || !isElement(xml, "files"))
        return true;
    // Reading ends with "files", the document or the first error; what was read counts.
    while (xml.readNextStartElement()) {
        if (!isElement(xml, "file")) {
            xml.skipCurrentElement();
            continue;
        }
        bool isDefault = false;
        // Each branch has to consume its element to the end, or this loop would take the child's
        // end for that of "file".
        while (xml.readNextStartElement()) {
            if (isElement(xml, "filename")) {
                files.append(dir + QLatin1Char('/') + readValue(xml));
            } else if (isElement(xml, "displayname")) {
                while (xml.readNextStartElement()) {
                    if (isElement(xml, "de"))
                        namesDe.append(readValue(xml));
                    else if (isElement(xml, "en"))
                        namesEn.append(readValue(xml));
                    else
                        xml.skipCurrentElement();
                }
            } else if (isElement(xml, "default")) {
                if (readNumber(xml) > 0)
                    isDefault = true;
            } else if (isElement(xml, "previewpage")) {
                pages.append(readNumber(xml));
            } else {
                xml.skipCurrentElement();
            }
        }
        if (xml.hasError())
            break;
        // Decided after the whole entry is read, so "default" may stand before "filename". Of
        // several marked files the last one wins.
        if (isDefault && !files.isEmpty())
            defaultFile = files.last();
        // Keeps the positions matched for the next entry: a file without a German name gets an
        // empty one, and of two German names for one file the second is cut off.
        fitTo(pages, files.size(), 1);
        fitTo(namesDe, files.size(), QString());
        fitTo(namesEn, files.size(), QString());
    }
    // An error leaves the loop before its own fitting, with the last entry perhaps half read.
    fitTo(pages, files.size(), 1);
    fitTo(namesDe, files.size(), QString());
    fitTo(namesEn, files.size(), QString());
    return true;
}

void VeDocumentPreviewList::setDir(const QString &dir, const QStringList &nameFilters)
{
    m_DefaultIndex = 0;
    m_List.clear();
    if (!QFileInfo(dir).isDir())
        return;
    QStringList files;
    QList<int> pages;
    QStringList namesDe;
    QStringList namesEn;
    QString defaultFile;
    const bool configured = readConfig(dir, files, pages, namesDe, namesEn, defaultFile);
    if (!configured) {
        for (const QFileInfo &info : QDir(dir).entryInfoList(nameFilters, QDir::Files, QDir::Name)) {
            files.append(info.absoluteFilePath());
            pages.append(1);
            namesDe.append(QString());
            namesEn.append(QString());
        }
    }
    for (int i = 0; i < files.size(); ++i) {
        if (configured && !QFileInfo::exists(files.at(i)))
            continue;
        // The index counts kept entries, not i: if the first of three configured files is missing
        // and the third is the default, i is 2 but the index becomes 1.
        if (files.at(i) == defaultFile)
            m_DefaultIndex = m_List.size();
        append(files.at(i), pages.at(i), namesDe.at(i), namesEn.at(i));
    }
}
