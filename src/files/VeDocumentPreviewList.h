#ifndef VEDOCUMENTPREVIEWLIST_H
#define VEDOCUMENTPREVIEWLIST_H

#include "files/VeDocumentPreview.h"

#include <QList>
#include <QStringList>

class QXmlStreamReader;

// An ordered list of drawing files with display names and preview icons, one of them the
// default: the recent files, the templates, the libraries. A folder is read through its
// optional "config.xml", which lists, orders and names its drawings, picks their preview
// pages and marks the default; without it the folder's drawings are listed by name.
class VeDocumentPreviewList
{
public:
    VeDocumentPreviewList() = default;

    void append(const QString &fileName, int page, const QString &nameDe, const QString &nameEn);
    // A file already listed (letter case ignored) moves to the front as it is, and its other
    // entries go; a new one is put in front.
    void prepend(const QString &fileName, int page, const QString &nameDe, const QString &nameEn);
    // The default index stays as it is.
    void clear() { m_List.clear(); }
    // Removes the entries whose files are gone; the default follows its file when it remains.
    void clearNotExist();
    // Refills the list from the folder.
    void setDir(const QString &dir, const QStringList &nameFilters);

    int count() const { return m_List.size(); }
    bool isEmpty() const { return m_List.isEmpty(); }
    int defaultIndex() const { return m_DefaultIndex; }
    // The index is the caller's to keep below count().
    QString fileNameAt(int index) const { return m_List.at(index).fileName(); }
    QString displayNameAt(int index) const { return m_List.at(index).displayName(); }
    QIcon iconAt(int index) const { return m_List.at(index).icon(); }
    int pageAt(int index) const { return m_List.at(index).page(); }
    // Of the first entry when the default index lies beyond the list; empty for an empty list.
    QString defaultFileName() const;
    QString defaultDisplayName() const;

private:
    // The entries of "config.xml"; false when there is no such file to read.
    bool readConfig(const QString &dir, QStringList &files, QList<int> &pages, QStringList &namesDe,
                    QStringList &namesEn, QString &defaultFile) const;
    const VeDocumentPreview *defaultEntry() const;

    QList<VeDocumentPreview> m_List;
    int m_DefaultIndex = 0;
};

#endif
