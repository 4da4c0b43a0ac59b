/*
 * Points Qt's standard paths and the settings of both formats and scopes to places meant for
 * tests. QSettings::setPath does not affect existing QSettings objects, so init has to run before
 * the first is created.
 */
#include "TestEnvironment.h"

#include <QSettings>
#include <QStandardPaths>

namespace TestEnvironment {

void init()
{
    QStandardPaths::setTestModeEnabled(true);
    const QString home = qEnvironmentVariable("HOME");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home + QStringLiteral("/settings-user"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, home + QStringLiteral("/settings-system"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home + QStringLiteral("/settings-user"));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, home + QStringLiteral("/settings-system"));
}

}
