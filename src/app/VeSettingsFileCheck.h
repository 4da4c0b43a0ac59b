#ifndef VESETTINGSFILECHECK_H
#define VESETTINGSFILECHECK_H

#include <QSettings>

// Checks a settings store's file before the toolkit reads it. The toolkit takes a stored
// variant ("@Variant(...)", "@DateTime(...)") apart as it is: a list that claims more
// elements than its bytes could hold makes it reserve gigabytes while reading any key, and
// the start aborts before a damaged value could be dropped. A value that decodes to nothing
// it could write back, or a key that no lookup finds as read ("a\\b", "\\a"), stays in the
// store for good and crashes its writing. Such lines are removed from the file; every other
// line stays as it is.
//
// A file that is not a regular file, a link, or a damaged file that cannot be rewritten is
// never read or written by the toolkit: its scope is read from cleaned copies in a folder of
// this process instead, and what the program stores there is lost at its end.
class VeSettingsFileCheck
{
public:
    // Checks every file the store of these names reads: its own and its organisation's, for
    // a user store the system's two as well.
    static void checkStore(QSettings::Scope scope, const QString &organization, const QString &application);
    // Removes the lines whose stored variants would not read. Returns false when the file
    // holds such a line and could not be written, or could not be read safely at all.
    static bool dropDamagedLines(const QString &fileName);
    // Why the store written cannot be saved, in German and naming the file; empty when it can.
    static QString storeProblem();
    // Lets the toolkit read the store's own files again, as at a new start.
    static void reset();
};

#endif
