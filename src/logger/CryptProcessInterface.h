#ifndef CRYPTPROCESSINTERFACE_H
#define CRYPTPROCESSINTERFACE_H

#include <QByteArray>
#include <QString>

// Turns the bytes of a log line into the bytes of a record and back.
class CryptProcessInterface
{
public:
    virtual ~CryptProcessInterface() = default;

    virtual QByteArray encrypt(const QByteArray &data, const QString &password) = 0;
    virtual QByteArray decrypt(const QByteArray &data, const QString &password) = 0;
    virtual QByteArray defaultBehaviour(const QByteArray &data, const QString &password) = 0;
};

#endif
