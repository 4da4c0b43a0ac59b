// The protection record. A stored digest asks for bounded work and carries a salt and a key
// long enough that a wrong password does not pass by chance. Records whose password would be
// read as clear text are only parsed: deriving their digest costs the full work each time.

#include "FuzzHarness.h"

#include "format/VeEncryptProperties.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QBuffer>

namespace {

// The stored inputs guess this password against weak digests.
const QString PROBE = QStringLiteral("velin-fuzz");

// The last "password" attribute of the element, as the record reads it.
QString passwordAttribute(VeXmlStreamReader &reader, bool *given)
{
    QString value;
    *given = false;
    for (int i = 0; i < reader.attributesCount(); ++i) {
        if (reader.attributesToken(i) == VeXmlTokens::Password) {
            value = reader.readStringAttribute(i);
            *given = true;
        }
    }
    return value;
}

void checkDigest(const QString &digest)
{
    const QStringList parts = digest.split(QLatin1Char('$'));
    VeFuzz::check(parts.size() == 5, "digest of an unexpected shape accepted");
    const int iterations = parts.at(2).mid(2).toInt();
    const QByteArray salt = QByteArray::fromBase64(parts.at(3).toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts.at(4).toLatin1());
    VeFuzz::check(iterations > 0 && iterations <= 1000000, "digest with unbounded work accepted");
    VeFuzz::check(salt.size() >= 16 && key.size() >= 32, "digest with a short salt or key accepted");
}

}

namespace VeFuzz {

void runInput(const QByteArray &data)
{
    forEachChild(data, [](VeXmlStreamReader &reader) {
        if (reader.token() != VeXmlTokens::Encrypted) {
            reader.skipCurrentElement();
            return;
        }
        bool given = false;
        const QString password = passwordAttribute(reader, &given);
        const bool digest = VeEncryptProperties::isDigestString(password);
        if (given && !password.isEmpty() && !digest) {
            reader.skipCurrentElement();
            return;
        }
        VeEncryptProperties record;
        record.load(reader);
        if (!digest)
            return;
        checkDigest(password);
        check(record.encrypted && record.hasPassword(), "record with a digest is not protected");
        // Only cheap digests are derived here; the bound above covers the costly ones.
        if (password.section(QLatin1Char('$'), 2, 2).mid(2).toInt() <= 2000)
            check(!record.checkPassword(PROBE), "wrong password accepted");

        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        VeXmlStreamWriter writer(&buffer);
        record.save(writer);
    });
}

QList<QByteArray> seeds()
{
    QList<QByteArray> list;
    VeEncryptProperties record;
    record.prohibit = VeEncryptProperties::ProhibitEdit | VeEncryptProperties::ProhibitPrint;
    list << document([&](VeXmlStreamWriter &w) { record.save(w); });
    record.setPassword(QStringLiteral("Geheim!"));
    list << document([&](VeXmlStreamWriter &w) { record.save(w); });
    return list;
}

QStringList dictionary()
{
    return nativeNames() << QStringLiteral("$pbkdf2-sha256$i=") << QStringLiteral("$pbkdf2-sha256$i=1$")
                         << QStringLiteral("AAECAwQFBgcICQoLDA0ODw");
}

}
