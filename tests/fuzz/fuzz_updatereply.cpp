// The update server's reply as the check flattens it, with the version comparison and the
// labels the dialog builds from it.

#include "FuzzHarness.h"

#include "widgets/TaUpdateDialog.h"

namespace VeFuzz {

// Takes the input through the dialog's whole handling of a reply: the XML is read into the reply's
// values, the versions found there are compared, and the labels are built. The reading has to come
// first, since the later steps use what it stored. No result is checked, so a run passes when each
// step returns.
void runInput(const QByteArray &data)
{
    TaUpdateDialog dialog;
    // The text ends at the first zero byte, or at the end of the data when indexOf gives -1: of
    // five bytes with a zero at index 2, two are read.
    const int zero = data.indexOf('\0');
    dialog.readXml(QString::fromUtf8(data.constData(), zero < 0 ? data.size() : zero));
    const QString version = dialog.reply().value(QStringLiteral("version"));
    TaUpdateDialog::isVersionGreater(QStringLiteral("2.2.0"), version, 0);
    TaUpdateDialog::isVersionGreater(dialog.reply().value(QStringLiteral("latestVersion")), version, 1);
    dialog.updateVersion();
    // Called by name through the meta-object. The dialog lives in this thread, so the call runs at
    // once, before the dialog is destroyed.
    QMetaObject::invokeMethod(&dialog, "updateLabels");
}

QList<QByteArray> seeds()
{
    // The server's own format: the program only reads it.
    return {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<velin><global><version>3.0.0</version>"
        "<label>3.0 (Frühjahr)</label><latestVersion>3.1.0</latestVersion>"
        "<downloadURL>https://updates.example/dl/</downloadURL><filename>VE-LIN-3.0.0.tar.gz</filename>"
        "<checksum>0123456789abcdef0123456789abcdef</checksum></global>"
        "<linux><changelog><de>https://updates.example/changes-de.html</de><en>https://updates.example/changes-en.html</en></changelog>"
        "<alternativeDownloadURL><de>https://updates.example/andere</de></alternativeDownloadURL>"
        "<announcement force=\"1\"><de>https://updates.example/news</de></announcement></linux></velin>\n",
        "<velin><version>2.2.0</version></velin>",
    };
}

// The announcement token lacks its closing bracket so that the force attribute can follow it.
QStringList dictionary()
{
    return {QStringLiteral("<velin>"), QStringLiteral("<global>"), QStringLiteral("<linux>"), QStringLiteral("<windows>"),
            QStringLiteral("<version>"), QStringLiteral("<label>"), QStringLiteral("<latestVersion>"),
            QStringLiteral("<downloadURL>"), QStringLiteral("<filename>"), QStringLiteral("<checksum>"),
            QStringLiteral("<changelog>"), QStringLiteral("<alternativeDownloadURL>"), QStringLiteral("<announcement"),
            QStringLiteral(" force=\"1\""), QStringLiteral("<de>"), QStringLiteral("<en>"), QStringLiteral("https://"),
            QStringLiteral("http://127.0.0.1/"), QStringLiteral("<![CDATA["), QStringLiteral("&amp;"),
            QStringLiteral("<!DOCTYPE"), QStringLiteral("<!ENTITY"), QStringLiteral("</")};
}

}
