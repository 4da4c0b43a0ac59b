/*
 * Qt Test program for VeEncryptProperties, the password and prohibit record of a drawing. Texts go
 * through the real stream reader and writer: load() parses one "encrypted" element into a record,
 * saved() gives back the XML the record writes, and savedPassword() cuts the password attribute
 * out of that. The tests compare these texts with the record's fields and with checkPassword().
 * Digest strings are also put to the static checks: hasDigestForm() tells whether a text claims to
 * be a digest, isDigestString() whether it is a usable one.
 */
#include "TestEnvironment.h"
#include "format/VeEncryptProperties.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The parts are the identifier, the iteration count, the salt and the key, each led by a dollar
// sign. Salt and key are Base64 without padding, so 16 bytes take 22 characters and 32 bytes take
// 43. Fixed texts show a change in the hashing that a set-then-check round trip would miss, since
// there both sides would change alike.
const char *const KNOWN_GEHEIM = "$pbkdf2-sha256$i=100000$AAECAwQFBgcICQoLDA0ODw$+MrkTQegw8ORjP8n4xyq03QpOtakEwvHZAc/bgtH3SY";
// Fewer iterations than new digests use: a check must take the count from the string.
const char *const KNOWN_GRUESSE = "$pbkdf2-sha256$i=1000$AAECAwQFBgcICQoLDA0ODw$SxFDmYeEH98qmZeB5Rdwoq89NtCdaTjMmb31C2VG6FU";

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Makes a value fit for a quoted XML attribute. It also gives the expected text when a value is
// compared with savedPassword(), which does not undo the escaping.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Reads the one "encrypted" element of a small document into the record and returns the
// reader's error text (empty without error); the sibling after the element must follow.
QString load(VeEncryptProperties &record, const QByteArray &element)
{
    // The buffer works on this array through a pointer, so the array must outlive both buffer and
    // reader; declaring it first ensures that.
    QByteArray bytes = "<ve-lin version=\"2.0\">" + element + "<after/></ve-lin>";
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    VeXmlStreamReader reader(&buffer, QString());
    if (!reader.readStartVeLIN(true) || !reader.readNextToken())
        return QStringLiteral("no element");
    if (reader.token() != VeXmlTokens::Encrypted)
        return QStringLiteral("wrong element");
    record.load(reader);
    // Checked before the sibling, so after a reader error the position in the document is not
    // tested. The record keeps whatever load() gave it, and callers inspect it afterwards.
    if (reader.hasError())
        return reader.errorString();
    // Proves that load() consumed the element up to its end tag and nothing beyond: stopping early
    // or reading too far would give another token here.
    if (!reader.readNextToken() || reader.name() != QLatin1String("after"))
        return QStringLiteral("element not finished");
    return QString();
}

// What save writes inside an open root.
QString saved(const VeEncryptProperties &record)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    VeXmlStreamWriter writer(&buffer);
    writer.writeStartElement(QStringLiteral("r"));
    record.save(writer);
    writer.writeEndElement();
    const QString text = QString::fromUtf8(bytes);
    // A record that writes nothing leaves the root empty, and the writer closes it in the short
    // form. Without this case the cut below would work on a text of only four characters.
    if (text == QLatin1String("<r/>"))
        return QString();
    // Drops the three characters of the opening root tag and the four of the closing one, seven in
    // all: an 11-character text with a 4-character element inside yields mid(3, 4), the element
    // alone.
    return text.mid(3, text.size() - 7);
}

// The value is returned as it stands in the XML, still escaped. The fallback text contains a raw
// angle bracket, which an escaped attribute cannot, so a missing attribute stays distinct from an
// empty one.
QString savedPassword(const VeEncryptProperties &record)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("password=\"([^\"]*)\"")).match(saved(record));
    return match.hasMatch() ? match.captured(1) : QStringLiteral("<none>");
}

}

// Qt Test runs the private slots in the order declared here. A slot ending in _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once per row.
class TestEncrypt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pbkdf2Vectors_data();
    void pbkdf2Vectors();
    void freshRecord();
    void knownDigest();
    void clearTextOfOlderFile();
    void setPasswordMakesNewSalt();
    void nonAsciiPassword();
    void flagsWithoutPassword();
    void digestAtTheBounds();
    void clearTextLikeDigest_data();
    void clearTextLikeDigest();
    void damagedDigest_data();
    void damagedDigest();
    void loadDetails();
};

// Qt Test calls this slot once, before the first test.
void TestEncrypt::initTestCase()
{
    TestEnvironment::init();
    QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
}

// Column names and types must match the QFETCH lines of pbkdf2Vectors(), because they are looked
// up by name at run time.
void TestEncrypt::pbkdf2Vectors_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    QTest::addColumn<QByteArray>("key");
    // RFC 7914, section 11.
    QTest::newRow("passwd/salt/1")
        << QByteArray("passwd") << QByteArray("salt") << 1
        << QByteArray::fromHex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                               "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    // The 64-byte keys need two SHA-256 blocks of 32 bytes, so joining the blocks is tested as
    // well.
    QTest::newRow("Password/NaCl/80000")
        << QByteArray("Password") << QByteArray("NaCl") << 80000
        << QByteArray::fromHex("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                               "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
    // A key shorter than one block.
    QTest::newRow("password/salt/4096/20")
        << QByteArray("password") << QByteArray("salt") << 4096
        << QByteArray::fromHex("c5e478d59288c841aa530db6845c4c8d962893a0");
}

void TestEncrypt::pbkdf2Vectors()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    QFETCH(QByteArray, key);
    // The wanted key length is taken from the expected value: 64 bytes for the first two rows, 20
    // for the last. Hex makes a mismatch readable in the test log.
    QCOMPARE(VeEncryptProperties::pbkdf2Sha256(password, salt, iterations, key.size()).toHex(), key.toHex());
}

void TestEncrypt::freshRecord()
{
    VeEncryptProperties record;
    QVERIFY(record.isEmpty());
    QVERIFY(!record.hasPassword());
    QVERIFY(!record.encrypted);
    QCOMPARE(record.prohibit, 0);
    QCOMPARE(saved(record), QString());
    // Without a password only the empty input passes. The single space below must fail, so input
    // is not trimmed.
    QVERIFY(record.checkPassword(QString()));
    QVERIFY(!record.checkPassword(QStringLiteral(" ")));
    QVERIFY(!record.checkPassword(QStringLiteral("x")));
}

void TestEncrypt::knownDigest()
{
    VeEncryptProperties record;
    QCOMPARE(load(record, "<encrypted password=\"" + QByteArray(KNOWN_GEHEIM) + "\" prohibit=\"15\"/>"), QString());
    QVERIFY(record.encrypted);
    QVERIFY(record.hasPassword());
    QVERIFY(!record.isEmpty());
    QCOMPARE(record.prohibit, 15);
    QVERIFY(record.checkPassword(QStringLiteral("Geheim")));
    QVERIFY(!record.checkPassword(QStringLiteral("geheim")));
    QVERIFY(!record.checkPassword(QStringLiteral("Geheim ")));
    QVERIFY(!record.checkPassword(QString()));
    // A stored digest is kept as it is.
    QCOMPARE(savedPassword(record), utf8(KNOWN_GEHEIM));
    // Pins the exact text, including the order of the attributes.
    QCOMPARE(saved(record), QStringLiteral("<encrypted password=\"%1\" prohibit=\"15\"/>").arg(utf8(KNOWN_GEHEIM)));

    // Copies carry the whole record.
    const VeEncryptProperties copy = record;
    QVERIFY(copy.encrypted);
    QCOMPARE(copy.prohibit, 15);
    QCOMPARE(saved(copy), saved(record));
}

// A password stored as clear text must still open the drawing after loading, and must leave the
// file as a digest on the next save. The ampersand also takes the value through XML unescaping.
void TestEncrypt::clearTextOfOlderFile()
{
    VeEncryptProperties record;
    QCOMPARE(load(record, "<encrypted password=\"Alt&amp;Gut\" prohibit=\"5\"/>"), QString());
    QVERIFY(record.encrypted);
    QCOMPARE(record.prohibit, 5);
    QVERIFY(record.checkPassword(QStringLiteral("Alt&Gut")));
    QVERIFY(!record.checkPassword(QStringLiteral("alt&gut")));
    QVERIFY(!record.checkPassword(QStringLiteral("Alt&Gut ")));

    // Saved, the clear text is gone and the digest takes its place.
    const QString stored = savedPassword(record);
    QVERIFY2(stored.startsWith(QLatin1String("$pbkdf2-sha256$i=100000$")), qPrintable(stored));
    QVERIFY(VeEncryptProperties::isDigestString(stored));
    QVERIFY(stored.length() > 32);
    QVERIFY(!saved(record).contains(QLatin1String("Alt")));
    // Saving twice writes the same text.
    QCOMPARE(saved(record), saved(record));

    VeEncryptProperties reloaded;
    QCOMPARE(load(reloaded, saved(record).toUtf8()), QString());
    QVERIFY(reloaded.encrypted);
    QCOMPARE(reloaded.prohibit, 5);
    // The second load meets a digest instead of clear text and must keep it, not hash it again;
    // otherwise the password would stop matching after one more save.
    QCOMPARE(savedPassword(reloaded), stored);
    QVERIFY(reloaded.checkPassword(QStringLiteral("Alt&Gut")));
}

void TestEncrypt::setPasswordMakesNewSalt()
{
    VeEncryptProperties a;
    VeEncryptProperties b;
    a.setPassword(QStringLiteral("same"));
    b.setPassword(QStringLiteral("same"));
    // setPassword() leaves the encrypted flag and the prohibit value alone; in these tests the
    // flag is set by load() or by the caller.
    QVERIFY(!a.encrypted);
    QCOMPARE(a.prohibit, 0);
    QVERIFY(a.hasPassword());
    // Equal passwords must give different texts, which the random salt brings about.
    QVERIFY(savedPassword(a) != savedPassword(b));
    QVERIFY(a.checkPassword(QStringLiteral("same")));
    QVERIFY(b.checkPassword(QStringLiteral("same")));

    const QStringList parts = savedPassword(a).split(QLatin1Char('$'));
    // The leading dollar sign makes the first part empty, so the split gives five: empty,
    // identifier, count, salt at index 3 and key at index 4.
    QCOMPARE(parts.size(), 5);
    QCOMPARE(QByteArray::fromBase64(parts.at(3).toLatin1()).size(), 16);
    QCOMPARE(QByteArray::fromBase64(parts.at(4).toLatin1()).size(), 32);
    QVERIFY(!parts.at(3).contains(QLatin1Char('=')) && !parts.at(4).contains(QLatin1Char('=')));

    a.encrypted = true;
    a.prohibit = 3;
    // An empty password removes the stored one, while the two other fields keep the values set
    // just before.
    a.setPassword(QString());
    QVERIFY(!a.hasPassword());
    QVERIFY(a.encrypted);
    QCOMPARE(a.prohibit, 3);
    QVERIFY(a.checkPassword(QString()));
    QVERIFY(!a.checkPassword(QStringLiteral("same")));
}

void TestEncrypt::nonAsciiPassword()
{
    VeEncryptProperties known;
    QCOMPARE(load(known, "<encrypted password=\"" + QByteArray(KNOWN_GRUESSE) + "\" prohibit=\"1\"/>"), QString());
    QVERIFY(known.checkPassword(utf8("Grüße")));
    // These spellings rule out any folding: the sharp s becomes SS in upper case, so a comparison
    // that ignored case could accept them.
    QVERIFY(!known.checkPassword(utf8("Grüsse")));
    QVERIFY(!known.checkPassword(utf8("GRÜSSE")));

    VeEncryptProperties record;
    // The euro sign does not exist in Latin-1, so a conversion through that encoding would lose
    // it.
    record.setPassword(utf8("Päßwörd €"));
    record.prohibit = 1;
    VeEncryptProperties reloaded;
    QCOMPARE(load(reloaded, saved(record).toUtf8()), QString());
    QVERIFY(reloaded.checkPassword(utf8("Päßwörd €")));
    QVERIFY(!reloaded.checkPassword(utf8("Paßwörd €")));
}

void TestEncrypt::flagsWithoutPassword()
{
    VeEncryptProperties record;
    record.prohibit = 6;
    // The prohibit value alone makes the record worth saving; the password attribute is then
    // written empty, and loading it back must not set the encrypted flag.
    QVERIFY(!record.isEmpty());
    QCOMPARE(saved(record), QStringLiteral("<encrypted password=\"\" prohibit=\"6\"/>"));

    VeEncryptProperties reloaded;
    QCOMPARE(load(reloaded, saved(record).toUtf8()), QString());
    QCOMPARE(reloaded.prohibit, 6);
    QVERIFY(!reloaded.hasPassword());
    QVERIFY(!reloaded.encrypted);
}

// Passwords that resemble a digest but lack its form. They must be treated as clear text, or a
// user who chose one could no longer open the drawing.
void TestEncrypt::clearTextLikeDigest_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("no leading dollar")
        << QStringLiteral("pbkdf2-sha256$i=1000$AAECAwQFBgcICQoLDA0ODw$SxFDmYeEH98qmZeB5Rdwoq89NtCdaTjMmb31C2VG6FU");
    QTest::newRow("dollar password") << QStringLiteral("$geheim$");
    QTest::newRow("identifier without hash") << QStringLiteral("$pbkdf2");
}

void TestEncrypt::clearTextLikeDigest()
{
    QFETCH(QString, value);
    QVERIFY(!VeEncryptProperties::isDigestString(value));
    QVERIFY(!VeEncryptProperties::hasDigestForm(value));
    VeEncryptProperties record;
    // No prohibit attribute here: the password alone sets the encrypted flag.
    QCOMPARE(load(record, "<encrypted password=\"" + escaped(value).toUtf8() + "\"/>"), QString());
    QVERIFY(record.encrypted);
    QVERIFY(record.checkPassword(value));
    QVERIFY(savedPassword(record) != value);
}

// Each value has the digest's form but breaks one of its rules, so hasDigestForm() accepts it and
// isDigestString() refuses it. The salt and key are those of KNOWN_GRUESSE.
void TestEncrypt::damagedDigest_data()
{
    QTest::addColumn<QString>("value");
    const QString salt = QStringLiteral("AAECAwQFBgcICQoLDA0ODw");
    const QString key = QStringLiteral("SxFDmYeEH98qmZeB5Rdwoq89NtCdaTjMmb31C2VG6FU");
    QTest::newRow("other identifier") << QStringLiteral("$pbkdf2-sha1$i=1000$%1$%2").arg(salt, key);
    QTest::newRow("zero iterations") << QStringLiteral("$pbkdf2-sha256$i=0$%1$%2").arg(salt, key);
    QTest::newRow("negative iterations") << QStringLiteral("$pbkdf2-sha256$i=-5$%1$%2").arg(salt, key);
    QTest::newRow("count not decimal") << QStringLiteral("$pbkdf2-sha256$i=1e3$%1$%2").arg(salt, key);
    QTest::newRow("key missing") << QStringLiteral("$pbkdf2-sha256$i=1000$%1").arg(salt);
    QTest::newRow("key empty") << QStringLiteral("$pbkdf2-sha256$i=1000$%1$").arg(salt);
    QTest::newRow("bad Base64") << QStringLiteral("$pbkdf2-sha256$i=1000$AAEC!wQF$%1").arg(key);
    // Qt decodes padded Base64 to the same bytes, so the refusal must come from the text and not
    // from the decoded size.
    QTest::newRow("padded Base64") << QStringLiteral("$pbkdf2-sha256$i=1000$%1==$%2").arg(salt, key);
    QTest::newRow("extra part") << QStringLiteral("$pbkdf2-sha256$i=1000$%1$%2$x").arg(salt, key);
    // Work no digest of this program needs: a check would hang on it.
    QTest::newRow("iteration count too high") << QStringLiteral("$pbkdf2-sha256$i=300001$%1$%2").arg(salt, key);
    QTest::newRow("ten million iterations") << QStringLiteral("$pbkdf2-sha256$i=10000000$%1$%2").arg(salt, key);
    // Larger than 2147483647, the highest 32-bit int, so the count cannot be converted and must
    // not wrap round to an acceptable number.
    QTest::newRow("iteration count beyond int") << QStringLiteral("$pbkdf2-sha256$i=99999999999$%1$%2").arg(salt, key);
    QTest::newRow("key too long")
        << QStringLiteral("$pbkdf2-sha256$i=1000$%1$%2").arg(salt, QString(QByteArray(65, 'k').toBase64(
                                                                        QByteArray::OmitTrailingEquals)));
    QTest::newRow("key of a megabyte")
        << QStringLiteral("$pbkdf2-sha256$i=1000$%1$%2").arg(salt, QString(QByteArray(1 << 20, 'k').toBase64(
                                                                        QByteArray::OmitTrailingEquals)));
    QTest::newRow("salt too long")
        << QStringLiteral("$pbkdf2-sha256$i=1000$%1$%2").arg(QString(QByteArray(65, 's').toBase64(
                                                                  QByteArray::OmitTrailingEquals)), key);
    // Short salts and keys would let wrong passwords pass by chance.
    QTest::newRow("one-byte key") << QStringLiteral("$pbkdf2-sha256$i=4$cg$3A");
    // One byte below the shortest key accepted in digestAtTheBounds(); the salt of 15 bytes below
    // is likewise one short of 16.
    QTest::newRow("key of 31 bytes")
        << QStringLiteral("$pbkdf2-sha256$i=1000$%1$%2").arg(salt, QString(QByteArray(31, 'k').toBase64(
                                                                        QByteArray::OmitTrailingEquals)));
    QTest::newRow("salt of 15 bytes")
        << QStringLiteral("$pbkdf2-sha256$i=1000$%1$%2").arg(QString(QByteArray(15, 's').toBase64(
                                                                  QByteArray::OmitTrailingEquals)), key);
}

// Counterpart to the rows of damagedDigest_data() that lie just outside: 300001 iterations, and
// salts and keys of 65 bytes. Changing a limit means changing both places. The first text also has
// the shortest salt and key, 16 and 32 bytes, and the second the lowest count, 1.
void TestEncrypt::digestAtTheBounds()
{
    // The most work and the longest salt and key that still count as a digest.
    const auto base64 = [](int size) {
        return QString::fromLatin1(QByteArray(size, 'x').toBase64(QByteArray::OmitTrailingEquals));
    };
    QVERIFY(VeEncryptProperties::isDigestString(
        QStringLiteral("$pbkdf2-sha256$i=300000$%1$%2").arg(base64(16), base64(32))));
    QVERIFY(VeEncryptProperties::isDigestString(
        QStringLiteral("$pbkdf2-sha256$i=1$%1$%2").arg(base64(64), base64(64))));
}

void TestEncrypt::damagedDigest()
{
    // A text in the digest's form was written by the program, never typed by a user: taken
    // as clear text, the text in the file would open the drawing and the password would not.
    QFETCH(QString, value);
    QVERIFY(!VeEncryptProperties::isDigestString(value));
    QVERIFY(VeEncryptProperties::hasDigestForm(value));
    VeEncryptProperties record;
    // load() reports the damage through the reader, so it comes back as the reader's error text.
    QCOMPARE(load(record, "<encrypted password=\"" + escaped(value).toUtf8() + "\" prohibit=\"1\"/>"),
             QStringLiteral("Der Kennwortschutz der Zeichnung ist beschädigt."));
    // Despite the error the record stays protected: it counts as having a password, yet no input
    // tried here matches it.
    QVERIFY(record.encrypted);
    QVERIFY(record.hasPassword());
    QVERIFY(!record.checkPassword(value));
    QVERIFY(!record.checkPassword(QString()));
    // This password belongs to the key used in many of the rows, so even the right one must fail
    // once the digest is damaged.
    QVERIFY(!record.checkPassword(utf8("Grüße")));
    // The damaged text is kept as it was, not replaced by a digest of itself.
    QCOMPARE(savedPassword(record), escaped(value));
}

void TestEncrypt::loadDetails()
{
    // Unknown attributes and child content are passed over; absent ones keep the fields.
    VeEncryptProperties record;
    record.prohibit = 9;
    record.setPassword(QStringLiteral("vorher"));
    // The child carries a prohibit attribute of its own, which must not reach the record: 9 stays,
    // not 1. The encrypted flag becomes true although no password attribute is present, because
    // the record still holds the earlier password.
    QCOMPARE(load(record, "<encrypted option=\"x\"><child prohibit=\"1\"/></encrypted>"), QString());
    QCOMPARE(record.prohibit, 9);
    QVERIFY(record.encrypted);
    QVERIFY(record.checkPassword(QStringLiteral("vorher")));

    // An empty password attribute leaves no password.
    QCOMPARE(load(record, "<encrypted password=\"\" prohibit=\"2\"/>"), QString());
    QVERIFY(!record.hasPassword());
    // The flag was true after the load before, so an empty password attribute resets it.
    QVERIFY(!record.encrypted);
    QCOMPARE(record.prohibit, 2);

    // A prohibit value that is no integer is the reader's error and reads as 0; the
    // password is still taken.
    VeEncryptProperties broken;
    // The bad attribute stands before the password on purpose of order: the error it raises must
    // not keep load() from reading the one after it.
    QCOMPARE(load(broken, "<encrypted prohibit=\"alles\" password=\"" + QByteArray(KNOWN_GRUESSE) + "\"/>"),
             QStringLiteral("Fehler beim Konvertieren in eine Ganzzahl!"));
    QCOMPARE(broken.prohibit, 0);
    QVERIFY(broken.encrypted);
    QVERIFY(broken.checkPassword(utf8("Grüße")));
}

// Supplies main() and runs the slots. The moc output is included below because a class with
// Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestEncrypt)
#include "tst_encrypt.moc"
