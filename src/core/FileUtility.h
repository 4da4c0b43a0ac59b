#ifndef FILEUTILITY_H
#define FILEUTILITY_H

#include <QString>

// File functions shared by the exporters, the export dialog and the main window.
class FileUtility
{
public:
    FileUtility() = delete;

    // Deletes the folder with everything in it; symbolic links are removed as links and never
    // followed. True when the folder is gone or never existed; false at the first entry that
    // could not be deleted (what was deleted before stays deleted).
    static bool removeDir(const QString &path);
    // True when the whole text is a valid file name, optionally with folders separated by
    // backslashes and a drive or server start.
    static bool isValidFileName(const QString &name);
    // A file name made from the text: forbidden characters become "_".
    static QString makeValidFileName(const QString &name);
    // The stem with the suffix as a file name of at most so many bytes: a stem too long for it
    // is cut and marked with a hash of the whole, so that the name stays the same for the same
    // stem and differs for others that begin alike.
    static QString fittingFileName(const QString &stem, const QString &suffix, int maxBytes);
    // True when the file exists and cannot be opened for reading and writing.
    static bool fileInUse(const QString &path);
    // The name as an absolute, cleaned path against the current folder; empty stays empty.
    // A document's name must not depend on the folder the program happens to run in.
    static QString absoluteFilePath(const QString &name);
    // Why the file could not be written, in the user's words: a missing folder, a folder in
    // the way, missing rights; else the system's text.
    static QString writeFailureReason(const QString &path, const QString &systemText);
    // "The file could not be saved", for every writer of files.
    static QString notSavedMessage(const QString &fileName);
    // "The file could not be written", with the file's full name and the reason.
    static QString notWrittenMessage(const QString &fileName, const QString &systemText);
    // The system's error number as the user reads it, in the interface language; never the
    // toolkit's English text, never a path.
    static QString systemErrorText(int error);
};

#endif
