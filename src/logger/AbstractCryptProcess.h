#ifndef ABSTRACTCRYPTPROCESS_H
#define ABSTRACTCRYPTPROCESS_H

#include "logger/CryptProcessInterface.h"

// Scrambling and unscrambling are one operation here: both run defaultBehaviour.
class AbstractCryptProcess : public CryptProcessInterface
{
public:
    QByteArray encrypt(const QByteArray &data, const QString &password) override;
    QByteArray decrypt(const QByteArray &data, const QString &password) override;
    QByteArray defaultBehaviour(const QByteArray &data, const QString &password) override;
};

#endif
