#ifndef VEDOCUMENTPREVIEW_H
#define VEDOCUMENTPREVIEW_H

#include <QIcon>
#include <QString>

// One drawing file of a document list: its path, the page whose preview is its icon, and a
// German and an English display name, each the file's base name when not given.
class VeDocumentPreview
{
public:
    VeDocumentPreview(const QString &fileName, int page, const QString &nameDe, const QString &nameEn);

    // Equal files, letter case ignored; page and names do not count.
    bool operator==(const VeDocumentPreview &other) const;
    bool operator!=(const VeDocumentPreview &other) const { return !(*this == other); }

    QString fileName() const { return m_FileName; }
    int page() const { return m_Page; }
    // German for the language "de", English for every other.
    QString displayName() const;
    // The page preview scaled to the width of a menu entry, read when the icon is first drawn;
    // empty without the file.
    QIcon icon() const;

private:
    QString m_FileName;
    int m_Page;
    QString m_NameDe;
    QString m_NameEn;
};

#endif
