/*
 * Routes both directions through the virtual defaultBehaviour(), so one override serves both and
 * must be its own inverse; the version here returns an empty array.
 */
#include "logger/AbstractCryptProcess.h"

QByteArray AbstractCryptProcess::encrypt(const QByteArray &data, const QString &password)
{
    return defaultBehaviour(data, password);
}

QByteArray AbstractCryptProcess::decrypt(const QByteArray &data, const QString &password)
{
    return defaultBehaviour(data, password);
}

QByteArray AbstractCryptProcess::defaultBehaviour(const QByteArray &, const QString &)
{
    return QByteArray();
}
