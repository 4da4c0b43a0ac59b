#ifndef FOLDERCONFIG_H
#define FOLDERCONFIG_H

#include <QString>

// The "config.xml" of a library or template folder holding one drawing: its display names
// and the mark that makes it the folder's default.
namespace FolderConfig {

bool write(const QString &folder, const QString &fileName, const QString &germanName, const QString &englishName);

} // namespace FolderConfig

#endif
