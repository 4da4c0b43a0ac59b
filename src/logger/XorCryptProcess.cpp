/*
 * Turns the password into a byte key and XORs the data with it cyclically; without a password
 * there is no output.
 */
#include "logger/XorCryptProcess.h"

QByteArray XorCryptProcess::defaultBehaviour(const QByteArray &data, const QString &password)
{
    if (password.isEmpty())
        return QByteArray();

    const int keyLength = password.size();
    QByteArray key(keyLength, '\0');
    for (int k = 0; k < keyLength; ++k) {
        const ushort unit = password.at(k).unicode();
        key[k] = unit <= 0xFF ? char(unit) : '\0';
    }

    QByteArray result(data.size(), Qt::Uninitialized);
    const char *in = data.constData();
    char *out = result.data();
    for (int i = 0, k = 0; i < data.size(); ++i) {
        out[i] = char(in[i] ^ key.at(k));
        // With a three-character password, byte 3 meets key byte 0 again.
        if (++k == keyLength)
            k = 0;
    }
    return result;
}
