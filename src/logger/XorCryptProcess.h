#ifndef XORCRYPTPROCESS_H
#define XORCRYPTPROCESS_H

#include "logger/AbstractCryptProcess.h"

// XORs byte i with password character i modulo the password's length; a character above
// U+00FF leaves its bytes unchanged. Applying it twice gives the data back.
class XorCryptProcess : public AbstractCryptProcess
{
public:
    QByteArray defaultBehaviour(const QByteArray &data, const QString &password) override;
};

#endif
