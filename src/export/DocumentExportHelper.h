#ifndef DOCUMENTEXPORTHELPER_H
#define DOCUMENTEXPORTHELPER_H

#include <QString>
#include <QStringList>

class IDocumentExporter;
class VeDocument;

// Runs one exporter and forms the file names of exports that write one file per page.
class DocumentExportHelper
{
public:
    DocumentExportHelper() = delete;

    // Runs the exporter, destroys it and returns its error text (empty on success).
    static QString executeExport(QString &fileName, VeDocument *document, IDocumentExporter *exporter);

    // Ve::pageFileNames, under the name the exporters know.
    static QStringList pageFileNames(const QString &name, const VeDocument *document, const QString &separator,
                                     const QString &suffix);
};

#endif
