/*
 * Drives the encrypt and decrypt dialogs through their widgets and compares the outcome with
 * expected records, dialog results and message boxes. One protected record, filled before the
 * first test, is handed to the dialogs and never changed afterwards; tests that need another take
 * a copy. An encryption test fills the fields, calls accept or the encrypt step, and then reads
 * the record back from the dialog. A responder is created before that call, so that it is in place
 * when a box comes up and can list its title, text and icon. The decryption tests repeat entry and
 * accept on one dialog, because the dialog counts the wrong tries.
 */
#include "MessageBoxResponder.h"
#include "ModelFixtures.h"
#include "TestEnvironment.h"
#include "dialogs/VeDecryptDialog.h"
#include "dialogs/VeEncryptDialog.h"
#include "format/VeEncryptProperties.h"
#include "format/VeXmlStreamWriter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QString MISMATCH = QStringLiteral("Passwort und bestätigtes Passwort stimmen nicht überein!");
const QString TOO_SHORT = QStringLiteral("Das Passwort muss mindestens 4 Zeichen lang sein!");
const QString TOO_LONG = QStringLiteral("Das Passwort darf maximal 32 Zeichen lang sein!");
const QString WRONG = QStringLiteral("Das Passwort ist falsch!");

// The "encrypted" element as the document writes it: equal texts mean an equal digest.
QString saved(const VeEncryptProperties &record)
{
    // Goes through the record's own save, so a comparison covers whatever is written without the
    // test having to read the digest.
    return ModelFixtures::written([&record](VeXmlStreamWriter &writer) { record.save(writer); });
}

template <typename T>
T *child(QWidget *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QLatin1String(name));
    // Stops the whole run instead of returning null, because the callers use the result unchecked.
    // QVERIFY is no choice here: on failure it returns without a value, which a function with a
    // result does not allow.
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

// Types as the user does, so that the dialog sees the fields edited.
void type(QWidget *dialog, const char *field, const QString &text)
{
    auto *edit = child<QLineEdit>(dialog, field);
    // Selecting everything first makes the new text replace the old one. With an empty text only
    // the Backspace acts, so the call clears the field. QLineEdit emits textEdited for key input
    // but not for setText, hence the simulated keys.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

class TestProtectionDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void encryptChecks_data();
    void encryptChecks();
    void encryptFieldsTakeAtMost32();
    void encryptShowsTheRecord();
    void encryptUntouchedOkKeepsTheDigest();
    void encryptClearedFieldsRemoveThePassword();
    void encryptNewPassword_data();
    void encryptNewPassword();
    void decryptThreeTries_data();
    void decryptThreeTries();
    void decryptWithoutPassword();

private:
    VeEncryptProperties m_Protected;   // password "Geheim", display and print forbidden
};

void TestProtectionDialogs::initTestCase()
{
    TestEnvironment::init();
    m_Protected.setPassword(QStringLiteral("Geheim"));
    // The edit bit goes together with the password: the dialog shows it ticked and locked, and
    // drops it when the password is removed.
    m_Protected.prohibit = VeEncryptProperties::ProhibitEdit | VeEncryptProperties::ProhibitDisplay
                           | VeEncryptProperties::ProhibitPrint;
    // Set to true so that a plain OK can be seen to turn it off.
    m_Protected.encrypted = true;
}

void TestProtectionDialogs::encryptChecks_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<bool>("encrypting");
    QTest::addColumn<QString>("message");   // empty: accepted

    // Both rules are broken here, 2 characters and two different texts, so the expected message
    // fixes the order of the checks.
    QTest::newRow("mismatch before length") << "ab" << "abc" << false << MISMATCH;
    // The texts differ only in the case of the last letter: the comparison is case-sensitive.
    QTest::newRow("mismatch when encrypting") << "abcdef" << "abcdeF" << true << MISMATCH;
    // Two empty fields mean "no password", which OK accepts. Encrypting needs a password, so the
    // next row gets the length message for the same input.
    QTest::newRow("empty ok") << "" << "" << false << QString();
    QTest::newRow("empty encrypt") << "" << "" << true << TOO_SHORT;
    QTest::newRow("3 characters") << "abc" << "abc" << false << TOO_SHORT;
    QTest::newRow("3 characters encrypt") << "abc" << "abc" << true << TOO_SHORT;
    QTest::newRow("4 characters") << "abcd" << "abcd" << true << QString();
    // The upper bound is inclusive: 32 characters still pass, as 4 do at the lower end.
    QTest::newRow("32 characters") << QString(32, QLatin1Char('x')) << QString(32, QLatin1Char('x')) << false
                                   << QString();
}

void TestProtectionDialogs::encryptChecks()
{
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(bool, encrypting);
    QFETCH(QString, message);

    VeEncryptDialog dialog;
    // Starts from a record without a password, so any password in the result must come from the
    // typed text.
    dialog.setProperties(VeEncryptProperties());
    type(&dialog, "passwordEdit", password);
    type(&dialog, "confirmationEdit", confirmation);
    MessageBoxResponder responder;
    if (encrypting)
        child<QPushButton>(&dialog, "encryptButton")->click();
    else
        dialog.accept();

    if (message.isEmpty()) {
        QVERIFY(responder.boxes().isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const VeEncryptProperties result = dialog.properties();
        QCOMPARE(result.encrypted, encrypting);
        // The empty case must leave no password at all, not the digest of an empty text.
        QCOMPARE(result.hasPassword(), !password.isEmpty());
        if (!password.isEmpty())
            QVERIFY(result.checkPassword(password));
    } else {
        QCOMPARE(responder.boxes().size(), 1);
        QCOMPARE(responder.boxes().at(0).text, message);
        QCOMPARE(responder.boxes().at(0).title, QStringLiteral("Datei verschlüsseln"));
        QCOMPARE(responder.boxes().at(0).icon, QMessageBox::Critical);
        // Rejected is 0 and also the value before the dialog is finished, so this shows that the
        // failed check kept accept from going through.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
}

void TestProtectionDialogs::encryptFieldsTakeAtMost32()
{
    VeEncryptDialog dialog;
    // Of the 40 typed characters the field takes the first 32 and ignores the rest, so a longer
    // password cannot be entered by keyboard.
    type(&dialog, "passwordEdit", QString(40, QLatin1Char('a')));
    auto *edit = child<QLineEdit>(&dialog, "passwordEdit");
    QCOMPARE(edit->text().size(), 32);
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    QCOMPARE(child<QLineEdit>(&dialog, "confirmationEdit")->maxLength(), 32);
}

void TestProtectionDialogs::encryptShowsTheRecord()
{
    VeEncryptDialog dialog;
    VeEncryptProperties record = m_Protected;
    // Only the export bit is left, without the edit bit. The edit box must still be ticked and
    // locked below, because the record has a password.
    record.prohibit = VeEncryptProperties::ProhibitExport;
    dialog.setProperties(record);

    // Nothing gives the password back: the fields start empty.
    QVERIFY(child<QLineEdit>(&dialog, "passwordEdit")->text().isEmpty());
    QVERIFY(child<QLineEdit>(&dialog, "confirmationEdit")->text().isEmpty());
    auto *edit = child<QCheckBox>(&dialog, "prohibitEditCheck");
    QVERIFY(edit->isChecked());
    QVERIFY(!edit->isEnabled());
    QVERIFY(!child<QCheckBox>(&dialog, "prohibitDisplayCheck")->isChecked());
    QVERIFY(!child<QCheckBox>(&dialog, "prohibitPrintCheck")->isChecked());
    QVERIFY(child<QCheckBox>(&dialog, "prohibitExportCheck")->isChecked());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Datei verschlüsseln"));
    QCOMPARE(child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok)->toolTip(),
             QStringLiteral("Übernehmen ohne zu verschlüsseln"));
}

void TestProtectionDialogs::encryptUntouchedOkKeepsTheDigest()
{
    VeEncryptDialog dialog;
    dialog.setProperties(m_Protected);
    // One changed check box must not count as an edit of the password fields: the digest has to
    // survive it.
    child<QCheckBox>(&dialog, "prohibitPrintCheck")->setChecked(false);
    MessageBoxResponder responder;
    dialog.accept();
    QVERIFY(responder.boxes().isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    const VeEncryptProperties result = dialog.properties();
    // The record went in with the flag set; accept turns it off, and only the encrypt button
    // leaves it on.
    QVERIFY(!result.encrypted);
    QCOMPARE(result.prohibit, VeEncryptProperties::ProhibitEdit | VeEncryptProperties::ProhibitDisplay);
    VeEncryptProperties expected = m_Protected;
    // Takes over the one intended change, so that a difference in the saved texts can only come
    // from the password data.
    expected.prohibit = result.prohibit;
    QCOMPARE(saved(result), saved(expected));

    // Encrypting keeps the stored password as well: it passed the checks when it was set.
    VeEncryptDialog again;
    again.setProperties(m_Protected);
    child<QPushButton>(&again, "encryptButton")->click();
    // The responder from above still watches, so an empty list covers both dialogs.
    QVERIFY(responder.boxes().isEmpty());
    QVERIFY(again.properties().encrypted);
    QCOMPARE(saved(again.properties()), saved(m_Protected));
}

void TestProtectionDialogs::encryptClearedFieldsRemoveThePassword()
{
    VeEncryptDialog dialog;
    dialog.setProperties(m_Protected);
    // Typing and deleting leaves the field empty but edited, and that is what separates "remove
    // the password" from the untouched case, which keeps it. The confirmation stays empty
    // throughout, so the two fields match.
    type(&dialog, "passwordEdit", QStringLiteral("neu"));
    type(&dialog, "passwordEdit", QString());
    MessageBoxResponder responder;
    dialog.accept();
    QVERIFY(responder.boxes().isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    const VeEncryptProperties result = dialog.properties();
    QVERIFY(!result.hasPassword());
    QVERIFY(!result.encrypted);
    // Only the edit bit goes with the password; display and print keep their state.
    QCOMPARE(result.prohibit & VeEncryptProperties::ProhibitEdit, 0);
    QCOMPARE(result.prohibit, VeEncryptProperties::ProhibitDisplay | VeEncryptProperties::ProhibitPrint);
}

void TestProtectionDialogs::encryptNewPassword_data()
{
    QTest::addColumn<bool>("encrypting");
    QTest::newRow("ok") << false;
    QTest::newRow("encrypt") << true;
}

void TestProtectionDialogs::encryptNewPassword()
{
    QFETCH(bool, encrypting);
    VeEncryptDialog dialog;
    dialog.setProperties(m_Protected);
    type(&dialog, "passwordEdit", QStringLiteral("Neues Passwort"));
    type(&dialog, "confirmationEdit", QStringLiteral("Neues Passwort"));
    child<QCheckBox>(&dialog, "prohibitExportCheck")->setChecked(true);
    MessageBoxResponder responder;
    if (encrypting)
        dialog.encrypt();
    else
        dialog.accept();
    QVERIFY(responder.boxes().isEmpty());

    const VeEncryptProperties result = dialog.properties();
    QCOMPARE(result.encrypted, encrypting);
    // All four bits together: edit, display and print from the record plus export, ticked above.
    QCOMPARE(result.prohibit, 15);
    QVERIFY(result.checkPassword(QStringLiteral("Neues Passwort")));
    QVERIFY(!result.checkPassword(QStringLiteral("Geheim")));
}

void TestProtectionDialogs::decryptThreeTries_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("result");   // -1: still open

    QTest::newRow("right at once") << QStringList{QStringLiteral("Geheim")} << 0 << int(QDialog::Accepted);
    // Both entries differ from "Geheim" only in case. Two failures give two messages and leave the
    // dialog open for the last try.
    QTest::newRow("two wrong stay open") << QStringList{QStringLiteral("geheim"), QStringLiteral("GEHEIM")} << 2
                                         << -1;
    // The trailing blank in "Geheim " counts, so the entry is not trimmed. The third try may still
    // succeed, after two messages.
    QTest::newRow("right at the third") << QStringList{QStringLiteral("x"), QStringLiteral("Geheim "),
                                                       QStringLiteral("Geheim")}
                                        << 2 << int(QDialog::Accepted);
    // The last failure shows its message too, hence 3, and then closes the dialog.
    QTest::newRow("third wrong rejects") << QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                                        QStringLiteral("geheim")}
                                         << 3 << int(QDialog::Rejected);
}

void TestProtectionDialogs::decryptThreeTries()
{
    QFETCH(QStringList, entries);
    QFETCH(int, messages);
    QFETCH(int, result);

    VeDecryptDialog dialog;
    dialog.setPassword(m_Protected);
    // The dialog has to be on screen, because result() is 0, the same as Rejected, while it is
    // still open. Only the visibility tells "open" from "rejected".
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    MessageBoxResponder responder;
    for (const QString &entry : entries) {
        type(&dialog, "passwordEdit", entry);
        dialog.accept();
    }
    QCOMPARE(responder.boxes().size(), messages);
    for (const MessageBoxResponder::Box &box : responder.boxes()) {
        QCOMPARE(box.text, WRONG);
        QCOMPARE(box.title, QStringLiteral("Entschlüsseln"));
    }
    if (result < 0) {
        QVERIFY(dialog.isVisible());
    } else {
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
    }
    // The field is not cleared after a wrong entry.
    QCOMPARE(child<QLineEdit>(&dialog, "passwordEdit")->text(), entries.last());
}

void TestProtectionDialogs::decryptWithoutPassword()
{
    // A new record starts the count anew; without a password only an empty entry passes.
    VeDecryptDialog dialog;
    dialog.setPassword(m_Protected);
    MessageBoxResponder responder;
    type(&dialog, "passwordEdit", QStringLiteral("a"));
    dialog.accept();
    type(&dialog, "passwordEdit", QStringLiteral("b"));
    dialog.accept();
    // Two of three tries are used up here. The field still holds "b", which the record without a
    // password refuses as well, so the next accept brings the third box.
    dialog.setPassword(VeEncryptProperties());
    dialog.accept();
    QCOMPARE(responder.boxes().size(), 3);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    type(&dialog, "passwordEdit", QString());
    dialog.accept();
    // Still three boxes: the empty entry was accepted silently, which also shows that the dialog
    // had not closed itself to further tries.
    QCOMPARE(responder.boxes().size(), 3);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Creates the application object that the widgets need and runs the slots in the order of their
// declaration. The moc file is included because the Q_OBJECT class is declared in this source
// file.
QTEST_MAIN(TestProtectionDialogs)
#include "tst_protectiondialogs.moc"
