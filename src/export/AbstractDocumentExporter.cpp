#include "export/AbstractDocumentExporter.h"

#include "core/FileUtility.h"

#include <QCoreApplication>
#include <QDir>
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
    setErrorMessage(notWrittenMessage(file.fileName(), file.errorString()));
    return false;
}

QString AbstractDocumentExporter::notSavedMessage(const QString &fileName)
{
    return QCoreApplication::translate("QObject", "Datei %1 konnte nicht gespeichert werden!").arg(fileName);
}

QString AbstractDocumentExporter::notWrittenMessage(const QString &fileName, const QString &systemText)
{
    return QCoreApplication::translate("QObject", "<p>Die Datei<br/><b>%1</b><br/>konnte nicht geschrieben werden.</p><p>%2</p>")
        .arg(QDir::toNativeSeparators(fileName).toHtmlEscaped(), FileUtility::writeFailureReason(fileName, systemText));
}
