#ifndef NONECRYPTPROCESS_H
#define NONECRYPTPROCESS_H

#include "logger/AbstractCryptProcess.h"

// Leaves the data as it is (plain-text log).
class NoneCryptProcess : public AbstractCryptProcess
{
public:
    QByteArray defaultBehaviour(const QByteArray &data, const QString &password) override;
};

#endif
