#ifndef ABSTRACTDOCUMENTEXPORTER_H
#define ABSTRACTDOCUMENTEXPORTER_H

#include "export/IDocumentExporter.h"

class QSaveFile;
class VeDocument;

// The error bookkeeping of every exporter: the last non-empty message wins, and once set
// the error flag stays.
class AbstractDocumentExporter : public IDocumentExporter
{
public:
    bool hasError() override { return m_Error; }
    QString getErrorMessage() const override { return m_ErrorMessage; }
    void setErrorMessage(const QString &message) override;

    // "The file could not be saved", for every writer of export files.
    static QString notSavedMessage(const QString &fileName);
    // "The file could not be written", with the file's full name and the reason.
    static QString notWrittenMessage(const QString &fileName, const QString &systemText);

protected:
    // Commits a finished file; a failed write leaves the old file (or none) and records
    // the file's error text.
    bool commitFile(QSaveFile &file);

private:
    QString m_ErrorMessage;
    bool m_Error = false;
};

#endif
