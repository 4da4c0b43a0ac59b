#ifndef IDOCUMENTEXPORTER_H
#define IDOCUMENTEXPORTER_H

#include <QString>

class VeDocument;

// One export of a drawing into another format. The exporter adds its own suffix (and, for
// one file per page, the page name) to the name it is given and keeps its last error.
class IDocumentExporter
{
public:
    virtual ~IDocumentExporter() = default;

    // True when no error was recorded during the run.
    virtual bool execute(QString fileName, VeDocument *document) = 0;
    virtual bool hasError() = 0;
    virtual QString getErrorMessage() const = 0;
    virtual void setErrorMessage(const QString &message) = 0;
};

#endif
