#include "export/AbstractDocumentExporter.h"

#include <QCoreApplication>
#include <QSaveFile>

void AbstractDocumentExporter::setErrorMessage(const QString &message)
{
    if (message.isEmpty())
        return;
    m_ErrorMessage = message;
    m_Error = true;
}

bool AbstractDocumentExporter::commitFile(QSaveFile &file)
{
    if (file.commit())
        return true;
    setErrorMessage(file.errorString());
    return false;
}

QString AbstractDocumentExporter::notSavedMessage(const QString &fileName)
{
    return QCoreApplication::translate("QObject", "Datei %1 konnte nicht gespeichert werden!").arg(fileName);
}
