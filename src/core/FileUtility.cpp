/*
 * Helpers for file names, for deleting folders and for explaining failed writes to the user. The
 * name functions work on text alone, while removeDir(), fileInUse() and writeFailureReason() ask
 * the file system. For a failed write, notWrittenMessage() wraps the reason found by
 * writeFailureReason(), which falls back to the system text handed in; systemErrorText() can turn
 * an errno value into such a text.
 */
#include "core/FileUtility.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

bool FileUtility::removeDir(const QString &path)
{
    // "link/" would resolve to the link's target; the cleaned path names the link itself.
    const QString clean = QDir::cleanPath(path);
    QDir dir(clean);
    // A link to a folder is never walked into: remove the link itself.
    const QFileInfo self(clean);
    // Must come before exists(), which follows links: a link to a missing target would count as
    // already gone and stay behind.
    if (self.isSymLink())
        return QFile::remove(clean);
    if (!dir.exists())
        return true;
    // Hidden and system entries are listed too, since one left behind would make the final rmdir()
    // fail.
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        // isDir() is also true for a link to a folder, so the link test decides whether to descend
        // or to delete just the entry.
        const bool removed = entry.isDir() && !entry.isSymLink() ? removeDir(entry.absoluteFilePath())
                                                                 : QFile::remove(entry.absoluteFilePath());
        if (!removed)
            return false;
    }
    return dir.rmdir(dir.absolutePath());
}

// One expression checks the start, the folders and the name in turn. "C:\a\b.txt" and "..\b"
// match; "b." fails on its last dot, and a text ending in a backslash fails for want of a name.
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
    // The underscore helps where the start is at fault: an empty text becomes "_", and ".cfg"
    // becomes "_.cfg".
    return QLatin1Char('_') + result;
}

// Lengths are counted in encoded bytes, not characters, as an umlaut takes two bytes in UTF-8. The
// mark takes 13 bytes, so with 255 allowed and the suffix ".svg" 238 remain for the stem. maxBytes
// must leave room for mark and suffix, because the loop ends at an empty stem.
QString FileUtility::fittingFileName(const QString &stem, const QString &suffix, int maxBytes)
{
    if (QFile::encodeName(stem + suffix).size() <= maxBytes)
        return stem + suffix;
    const QString mark = QLatin1Char('~')
                         + QString::fromLatin1(QCryptographicHash::hash(stem.toUtf8(), QCryptographicHash::Sha1)
                                                   .toHex()
                                                   .left(12));
    QString cut = stem;
    while (!cut.isEmpty() && QFile::encodeName(cut + mark + suffix).size() > maxBytes) {
        cut.chop(1);
        // Never half a surrogate pair.
        if (!cut.isEmpty() && cut.at(cut.size() - 1).isHighSurrogate())
            cut.chop(1);
    }
    return cut + mark + suffix;
}

bool FileUtility::fileInUse(const QString &path)
{
    // Opening for reading and writing would create a missing file, so existence is tested first.
    // Existing content is kept, as this mode does not truncate.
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

// Tests the causes from the folder down to the file's rights, and the first that applies is the
// answer. The result is rich text: path and system text are escaped here.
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
    // The reason goes in unescaped because it already is markup. Passing both texts to one arg()
    // call keeps a "%2" inside a file name from being taken for a placeholder.
    return QCoreApplication::translate("QObject", "<p>Die Datei<br/><b>%1</b><br/>konnte nicht geschrieben werden.</p><p>%2</p>")
        .arg(QDir::toNativeSeparators(fileName).toHtmlEscaped(), writeFailureReason(fileName, systemText));
}

// The cases only mark their texts for translation; the lookup at the end runs at each call and so
// follows the current language.
QString FileUtility::systemErrorText(int error)
{
    const char *text = nullptr;
    switch (error) {
    case EACCES:
    case EPERM:
        text = QT_TRANSLATE_NOOP("FileUtility", "Zugriff verweigert");
        break;
    case EROFS:
        text = QT_TRANSLATE_NOOP("FileUtility", "Der Datenträger ist schreibgeschützt");
        break;
    case ENOSPC:
    case EDQUOT:
        text = QT_TRANSLATE_NOOP("FileUtility", "Kein Platz mehr auf dem Datenträger");
        break;
    case EFBIG:
        text = QT_TRANSLATE_NOOP("FileUtility", "Die Datei ist zu groß");
        break;
    case ENOENT:
        text = QT_TRANSLATE_NOOP("FileUtility", "Datei oder Verzeichnis nicht gefunden");
        break;
    case ENOTDIR:
        text = QT_TRANSLATE_NOOP("FileUtility", "Ein Teil des Pfades ist kein Verzeichnis");
        break;
    case EISDIR:
        text = QT_TRANSLATE_NOOP("FileUtility", "Unter diesem Namen gibt es bereits ein Verzeichnis");
        break;
    case ENAMETOOLONG:
        text = QT_TRANSLATE_NOOP("FileUtility", "Der Name ist zu lang");
        break;
    case EBUSY:
    case ETXTBSY:
        text = QT_TRANSLATE_NOOP("FileUtility", "Die Datei wird von einem anderen Programm benutzt");
        break;
    case EMFILE:
    case ENFILE:
        text = QT_TRANSLATE_NOOP("FileUtility", "Zu viele offene Dateien");
        break;
    case EIO:
        text = QT_TRANSLATE_NOOP("FileUtility", "Ein- oder Ausgabefehler des Datenträgers");
        break;
    // No error number was recorded, so there is nothing to name.
    case 0:
        return QCoreApplication::translate("FileUtility", "Unbekannter Fehler");
    // A number without a text of its own is shown as it is: 999 gives "Systemfehler 999".
    default:
        return QCoreApplication::translate("FileUtility", "Systemfehler %1").arg(error);
    }
    return QCoreApplication::translate("FileUtility", text);
}
