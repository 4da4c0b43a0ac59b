#ifndef VESETTINGSFILECHECK_H
#define VESETTINGSFILECHECK_H

#include <QSettings>

// Checks a settings store's file before the toolkit reads it. The toolkit takes a stored
// variant ("@Variant(...)", "@DateTime(...)") apart as it is: a list that claims more
// elements than its bytes could hold makes it reserve gigabytes while reading any key, and
// the start aborts before a damaged value could be dropped. Such lines are removed from the
// file; every other line stays as it is.
class VeSettingsFileCheck
{
public:
    // Checks every file the store of these names reads: its own and its organisation's, for
    // a user store the system's two as well.
    static void checkStore(QSettings::Scope scope, const QString &organization, const QString &application);
    // Removes the lines whose stored variants would not read. Returns false when the file
    // holds such a line and could not be written.
    static bool dropDamagedLines(const QString &fileName);
};

#endif
