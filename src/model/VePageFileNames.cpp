/*
 * Builds one file name for each page, in page order, and keeps the names distinct.
 */
#include "model/VePageFileNames.h"

#include "core/FileUtility.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QSet>

QStringList Ve::pageFileNames(const QString &name, const VeDocument *document, const QString &separator,
                              const QString &suffix)
{
    QStringList names;
    const int count = document ? document->count() : 0;
    // A single page needs no page name to tell it apart.
    if (count == 1)
        return {name + suffix};
    QSet<QString> taken;
    for (int i = 0; i < count; ++i) {
        const QString page = FileUtility::makeValidFileName(document->at(i)->name());
        QString target = name + separator + page + suffix;
        // File systems may ignore case: compare in lower case.
        for (int n = 2; taken.contains(target.toLower()); ++n)
            target = name + separator + page + QStringLiteral(" (%1)").arg(n) + suffix;
        taken.insert(target.toLower());
        names.append(target);
    }
    return names;
}
