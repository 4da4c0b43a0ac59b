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

    // The target of every page: one page gives name + suffix; several pages give name +
    // separator + the page name made valid + suffix. Pages whose names come out alike get
    // " (2)", " (3)" ... so that no file of the export overwrites another.
    static QStringList pageFileNames(const QString &name, const VeDocument *document, const QString &separator,
                                     const QString &suffix);
};

#endif
