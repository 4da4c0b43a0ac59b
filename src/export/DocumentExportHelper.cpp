/*
 * Runs an exporter to its end and turns its outcome into a plain string, and passes page file
 * naming on to the shared function.
 */
#include "export/DocumentExportHelper.h"

#include "export/IDocumentExporter.h"
#include "model/VePageFileNames.h"

#include <memory>

QString DocumentExportHelper::executeExport(QString &fileName, VeDocument *document, IDocumentExporter *exporter)
{
    // Ownership is taken first, so the exporter is destroyed on both returns.
    std::unique_ptr<IDocumentExporter> owned(exporter);
    if (!owned->execute(fileName, document))
        return owned->getErrorMessage();
    return QString();
}

QStringList DocumentExportHelper::pageFileNames(const QString &name, const VeDocument *document,
                                                const QString &separator, const QString &suffix)
{
    return Ve::pageFileNames(name, document, separator, suffix);
}
