/*
 * Keeps a document's password as a salted digest string next to its prohibit flags and carries
 * both through the XML form. setPassword() makes the string; checkPassword() parses it, derives a
 * key from the entry with the stored salt and iteration count, and compares the two keys. load()
 * sorts the stored text into a valid digest, a damaged one or clear text. Digest strings are taken
 * apart in parseDigest() alone, so its limits hold for loading and checking alike.
 */
#include "format/VeEncryptProperties.h"

#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QCryptographicHash>
#include <QObject>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QVector>

namespace {

const QLatin1String DIGEST_ID("pbkdf2-sha256");
// What every digest of this kind begins with, whatever its hash.
const QLatin1String DIGEST_PREFIX("pbkdf2-");

// Three times what this program writes, still well under a second per check; a damaged or
// crafted string with more work in it would make every password check hang.
constexpr int MAX_ITERATIONS = 3 * VeEncryptProperties::ITERATIONS;
// A shorter salt or key would let wrong passwords pass by chance (one in 256 for one byte).
constexpr int MIN_SALT_SIZE = VeEncryptProperties::SALT_SIZE;
constexpr int MIN_KEY_SIZE = VeEncryptProperties::KEY_SIZE;
// Longer salts and keys than this program writes are accepted up to these sizes; checkPassword()
// derives as many key bytes as the stored key has.
constexpr int MAX_SALT_SIZE = 64;
constexpr int MAX_KEY_SIZE = 64;

struct Digest {
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

bool isBase64Unpadded(const QStringRef &text)
{
    // Four characters carry three bytes, so a remainder of one holds just six bits and cannot form
    // a byte. A 16-byte salt takes 22 characters (remainder 2), a 32-byte key 43 (remainder 3).
    if (text.isEmpty() || text.size() % 4 == 1)
        return false;
    // fromBase64() skips characters it does not know, so without this test a damaged text would
    // decode to other bytes instead of being refused.
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')
                        || u == '+' || u == '/';
        if (!ok)
            return false;
    }
    return true;
}

bool parseDigest(const QString &text, Digest *digest)
{
    // "$pbkdf2-sha256$i=N$salt$key" splits into an empty first part and four more.
    const QVector<QStringRef> parts = text.splitRef(QLatin1Char('$'));
    if (parts.size() != 5 || !parts.at(0).isEmpty() || parts.at(1) != DIGEST_ID)
        return false;
    const QStringRef count = parts.at(2);
    if (!count.startsWith(QLatin1String("i=")) || count.size() < 3)
        return false;
    for (int i = 2; i < count.size(); ++i) {
        // isDigit() also accepts digits of other scripts, hence the second test. Checking each
        // character also keeps out a sign, which toInt() would take.
        if (!count.at(i).isDigit() || count.at(i).unicode() > '9')
            return false;
    }
    bool ok = false;
    const int iterations = count.mid(2).toInt(&ok);
    // toInt() reports overflow through ok; the upper limit works out at 300000 iterations.
    if (!ok || iterations <= 0 || iterations > MAX_ITERATIONS)
        return false;
    if (!isBase64Unpadded(parts.at(3)) || !isBase64Unpadded(parts.at(4)))
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts.at(3).toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts.at(4).toLatin1());
    if (salt.size() < MIN_SALT_SIZE || salt.size() > MAX_SALT_SIZE || key.size() < MIN_KEY_SIZE
        || key.size() > MAX_KEY_SIZE)
        return false;
    // A null pointer asks for the check alone, as isDigestString() does. The target is written
    // only after every test has passed, so a failure leaves it untouched.
    if (digest) {
        digest->iterations = iterations;
        digest->salt = salt;
        digest->key = key;
    }
    return true;
}

QString makeDigestString(const QString &password)
{
    // The bytes may start uninitialized because generate() fills the whole range, here four 32-bit
    // words; the static_assert below keeps the size a multiple of a word.
    QByteArray salt(VeEncryptProperties::SALT_SIZE, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(salt.data()),
                                         reinterpret_cast<quint32 *>(salt.data() + salt.size()));
    const QByteArray key = VeEncryptProperties::pbkdf2Sha256(
        password.toUtf8(), salt, VeEncryptProperties::ITERATIONS, VeEncryptProperties::KEY_SIZE);
    const auto base64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;
    return QLatin1Char('$') + DIGEST_ID + QLatin1String("$i=")
           + QString::number(VeEncryptProperties::ITERATIONS) + QLatin1Char('$')
           + QString::fromLatin1(salt.toBase64(base64)) + QLatin1Char('$')
           + QString::fromLatin1(key.toBase64(base64));
}

bool equalConstantTime(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Differences are gathered with OR and judged after the loop; leaving at the first mismatch
    // would make the time depend on its place.
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

}

static_assert(VeEncryptProperties::SALT_SIZE % sizeof(quint32) == 0, "salt is made in 32-bit words");

QByteArray VeEncryptProperties::pbkdf2Sha256(const QByteArray &password, const QByteArray &salt,
                                             int iterations, int keyLength)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt, iterations,
                                              quint64(keyLength));
}

bool VeEncryptProperties::isDigestString(const QString &text)
{
    return parseDigest(text, nullptr);
}

bool VeEncryptProperties::hasDigestForm(const QString &text)
{
    return text.startsWith(QLatin1Char('$') + DIGEST_PREFIX);
}

void VeEncryptProperties::setPassword(const QString &password)
{
    if (password.isEmpty())
        m_password.clear();
    else
        m_password = makeDigestString(password);
}

bool VeEncryptProperties::checkPassword(const QString &entered) const
{
    if (m_password.isEmpty())
        return entered.isEmpty();
    Digest digest;
    // A stored string that does not parse refuses every entry, the empty one included.
    if (!parseDigest(m_password, &digest))
        return false;
    const QByteArray key = pbkdf2Sha256(entered.toUtf8(), digest.salt, digest.iterations, digest.key.size());
    return equalConstantTime(key, digest.key);
}

void VeEncryptProperties::load(VeXmlStreamReader &reader)
{
    // Tells a missing attribute from an empty one: missing leaves m_password as it was, empty
    // clears it through setPassword().
    bool passwordGiven = false;
    QString passwordRead;
    const int count = reader.attributesCount();
    for (int i = 0; i < count; ++i) {
        switch (reader.attributesToken(i)) {
        case VeXmlTokens::Prohibit:
            prohibit = reader.readIntAttribute(i);
            break;
        case VeXmlTokens::Password:
            passwordGiven = true;
            passwordRead = reader.readStringAttribute(i);
            break;
        default:
            break;
        }
    }
    reader.skipCurrentElement();

    if (passwordGiven) {
        // The order matters: a valid digest also has the digest form and would be reported as
        // damaged if that were tested first.
        if (isDigestString(passwordRead)) {
            m_password = passwordRead;
        } else if (hasDigestForm(passwordRead)) {
            // Never a password typed by a user: a damaged record that no entry may open.
            m_password = passwordRead;
            reader.raiseError(QObject::tr("Der Kennwortschutz der Zeichnung ist beschädigt."));
        } else {
            setPassword(passwordRead); // clear text of an older file, or empty
        }
    }
    // Follows from the password alone, so prohibit flags loaded without a password stay without
    // effect.
    encrypted = hasPassword();
}

void VeEncryptProperties::save(VeXmlStreamWriter &writer) const
{
    if (isEmpty())
        return;
    writer.writeStartToken(VeXmlTokens::Encrypted);
    // The digest goes out as it is, so the next load() keeps the same salt and key instead of
    // deriving new ones.
    writer.writeStringAttribute(VeXmlTokens::Password, m_password);
    writer.writeIntAttribute(VeXmlTokens::Prohibit, prohibit);
    writer.writeEndToken();
}
