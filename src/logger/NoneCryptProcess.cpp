/*
 * Returns the input bytes unchanged; the password plays no part.
 */
#include "logger/NoneCryptProcess.h"

QByteArray NoneCryptProcess::defaultBehaviour(const QByteArray &data, const QString &)
{
    return data;
}
