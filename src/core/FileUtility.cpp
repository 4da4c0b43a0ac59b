#include "core/FileUtility.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

bool FileUtility::removeDir(const QString &path)
{
    // "link/" would resolve to the link's target; the cleaned path names the link itself.
    const QString clean = QDir::cleanPath(path);
    QDir dir(clean);
    // A link to a folder is never walked into: remove the link itself.
    const QFileInfo self(clean);
    if (self.isSymLink())
        return QFile::remove(clean);
    if (!dir.exists())
        return true;
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        const bool removed = entry.isDir() && !entry.isSymLink() ? removeDir(entry.absoluteFilePath())
                                                                 : QFile::remove(entry.absoluteFilePath());
        if (!removed)
            return false;
    }
    return dir.rmdir(dir.absolutePath());
}

bool FileUtility::isValidFileName(const QString &name)
{
    // A name: none of \ / : * ? | < >, neither starting nor ending with a dot or a blank.
    // Folders are separated by backslashes; "." and ".." are allowed as folders.
    static const QRegularExpression pattern(QStringLiteral(
        "\\A(?:(?:[a-zA-Z]:|\\\\)\\\\)?"
        "(?:(?:\\.|\\.\\.|[^\\\\/:*?|<>. ](?:[^\\\\/:*?|<>. ]|[^\\\\/:*?|<>]*[^\\\\/:*?|<>. ])?)\\\\)*"
        "[^\\\\/:*?|<>. ](?:[^\\\\/:*?|<>. ]|[^\\\\/:*?|<>]*[^\\\\/:*?|<>. ])?\\z"));
    return pattern.match(name).hasMatch();
}

QString FileUtility::makeValidFileName(const QString &name)
{
    QString result = name;
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (QChar &c : result) {
        if (forbidden.contains(c))
            c = QLatin1Char('_');
    }
    if (isValidFileName(result))
        return result;
    return QLatin1Char('_') + result;
}

bool FileUtility::fileInUse(const QString &path)
{
    if (!QFileInfo::exists(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return true;
    file.close();
    return false;
}

QString FileUtility::absoluteFilePath(const QString &name)
{
    if (name.isEmpty())
        return name;
    return QDir::cleanPath(QFileInfo(name).absoluteFilePath());
}

QString FileUtility::writeFailureReason(const QString &path, const QString &systemText)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QCoreApplication::translate("FileUtility", "Das Verzeichnis <b>%1</b> gibt es nicht.")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()).toHtmlEscaped());
    if (file.isDir())
        return QCoreApplication::translate("FileUtility", "Unter diesem Namen gibt es bereits ein Verzeichnis.");
    if (file.exists() && !file.isWritable())
        return QCoreApplication::translate("FileUtility", "Die Datei ist schreibgeschützt.");
    if (!folder.isWritable())
        return QCoreApplication::translate("FileUtility", "In diesem Verzeichnis dürfen Sie keine Dateien anlegen.");
    return QCoreApplication::translate("FileUtility", "Das System meldet: %1").arg(systemText.toHtmlEscaped());
}

QString FileUtility::notSavedMessage(const QString &fileName)
{
    return QCoreApplication::translate("QObject", "Datei %1 konnte nicht gespeichert werden!").arg(fileName);
}

QString FileUtility::notWrittenMessage(const QString &fileName, const QString &systemText)
{
    return QCoreApplication::translate("QObject", "<p>Die Datei<br/><b>%1</b><br/>konnte nicht geschrieben werden.</p><p>%2</p>")
        .arg(QDir::toNativeSeparators(fileName).toHtmlEscaped(), writeFailureReason(fileName, systemText));
}
