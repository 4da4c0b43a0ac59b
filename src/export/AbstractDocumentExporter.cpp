/*
 * Keeps the error state for exporters: a failed commit is put into words by FileUtility and stored
 * through setErrorMessage, which sets text and flag together.
 */
#include "export/AbstractDocumentExporter.h"

#include "core/FileUtility.h"

#include <QSaveFile>

void AbstractDocumentExporter::setErrorMessage(const QString &message)
{
    // An empty text is no error and leaves an earlier message standing.
    if (message.isEmpty())
        return;
    m_ErrorMessage = message;
    m_Error = true;
}

bool AbstractDocumentExporter::commitFile(QSaveFile &file)
{
    if (file.commit())
        return true;
    setErrorMessage(notWrittenMessage(file.fileName(), file.errorString()));
    return false;
}

QString AbstractDocumentExporter::notSavedMessage(const QString &fileName)
{
    return FileUtility::notSavedMessage(fileName);
}

QString AbstractDocumentExporter::notWrittenMessage(const QString &fileName, const QString &systemText)
{
    return FileUtility::notWrittenMessage(fileName, systemText);
}
