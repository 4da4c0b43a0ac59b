#ifndef FOLDERCONFIG_H
#define FOLDERCONFIG_H

#include <QList>
#include <QString>

// The "config.xml" of a library or template folder: the display names of its drawings and
// the mark that makes one of them the folder's default.
namespace FolderConfig {

struct Entry {
    QString fileName;
    QString germanName;
    QString englishName;
    bool isDefault = false;
};

bool write(const QString &folder, const QList<Entry> &entries);
// A folder holding one drawing, which is its default.
bool write(const QString &folder, const QString &fileName, const QString &germanName, const QString &englishName);

} // namespace FolderConfig

#endif
