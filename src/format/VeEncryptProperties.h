#ifndef VEENCRYPTPROPERTIES_H
#define VEENCRYPTPROPERTIES_H

#include <QByteArray>
#include <QString>

class VeXmlStreamReader;
class VeXmlStreamWriter;

// Protection settings of a document. The password itself is never kept: only a salted
// PBKDF2-HMAC-SHA-256 digest in the PHC string form
// "$pbkdf2-sha256$i=<iterations>$<salt>$<key>" (Base64 without padding). Nothing gives the
// password back; entered texts are tested with checkPassword.
class VeEncryptProperties
{
public:
    enum Prohibit {
        ProhibitEdit = 1,
        ProhibitDisplay = 2,
        ProhibitPrint = 4,
        ProhibitExport = 8
    };

    static constexpr int ITERATIONS = 100000;
    static constexpr int SALT_SIZE = 16;
    static constexpr int KEY_SIZE = 32;

    VeEncryptProperties() = default;

    // An empty text clears the password; any other text is stored as a digest with a new
    // salt. Leaves encrypted and prohibit alone.
    void setPassword(const QString &password);
    bool hasPassword() const { return !m_password.isEmpty(); }
    // Without a password only an empty entry passes. The comparison of the keys takes
    // the same time wherever they differ.
    bool checkPassword(const QString &entered) const;

    // No password and no prohibit flags: nothing to save.
    bool isEmpty() const { return !hasPassword() && prohibit == 0; }

    // The reader stands on the start of "encrypted" and is left behind its end. A password
    // of an older file in clear text is accepted and kept only as a digest; a damaged digest
    // is the reader's error, and no entry opens the record.
    void load(VeXmlStreamReader &reader);
    void save(VeXmlStreamWriter &writer) const;

    // PBKDF2 (RFC 8018) with HMAC-SHA-256.
    static QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt,
                                   int iterations, int keyLength);
    // True for a complete, well-formed digest string.
    static bool isDigestString(const QString &text);
    // True for a text that begins like a digest: never a password in clear text, even when
    // the rest is damaged.
    static bool hasDigestForm(const QString &text);

    // The protection is active in the open document.
    bool encrypted = false;
    // Prohibit flags; only effective while encrypted.
    int prohibit = 0;

private:
    // The digest string, empty without a password.
    QString m_password;
};

#endif
