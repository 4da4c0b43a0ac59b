/*
 * Takes the user from the environment and the host from the system, both decoded as UTF-8; a
 * failed host lookup gives a null string.
 */
#include "logger/OsInformationInterface.h"

#include <QByteArray>

#include <unistd.h>

QString OsInformationInterface::userFromEnvironment()
{
    const QByteArray user = qgetenv("USER");
    return QString::fromUtf8(user.constData());
}

QString OsInformationInterface::hostName()
{
    char buffer[1024];
    if (gethostname(buffer, sizeof(buffer)) != 0)
        return QString();
    // A truncated name need not be terminated.
    buffer[sizeof(buffer) - 1] = '\0';
    return QString::fromUtf8(buffer);
}
