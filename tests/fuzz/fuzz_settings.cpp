// The user's settings store as the main window reads it at start: the input is the store's
// file. Whatever it holds, reading ends, the options stay within what their dialogs allow,
// the lists within what they hold, and the store can be written back.

#include "FuzzHarness.h"

#include "app/VeSettings.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeColorComboBox.h"
#include "mainwindow/VeMainWindow.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace VeFuzz {

namespace {

VeMainWindow &window()
{
    static VeMainWindow *shared = [] {
        QCoreApplication::setOrganizationName(QStringLiteral("Tarvo Brek"));
        Ve::hasSplashScreen = false;
        return new VeMainWindow;
    }();
    return *shared;
}

void writeStore(const QByteArray &data)
{
    static int count = 0;
    const QString path = VeSettings().fileName();
    // In a fresh folder nothing has been stored yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "settings file");
    file.write(data);
    // The toolkit keeps stores it has read and reads one again only when its size or its
    // time has changed: every input gets a time of its own.
    file.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(++count), QFileDevice::FileModificationTime);
}

}

void runInput(const QByteArray &data)
{
    VeMainWindow &main = window();
    writeStore(data);
    main.recentList().clear();
    const int colours = VeColorComboBox::userColorCount();
    main.readSettings();

    check(Ve::autoBackupInterval >= 1 && Ve::autoBackupInterval <= 60, "backup interval out of range");
    check(Ve::updateCheckInterval >= 1 && Ve::updateCheckInterval <= 30, "update interval out of range");
    check(Ve::updateAutoCheck >= -1 && Ve::updateAutoCheck <= 1, "update switch out of range");
    for (const double dpi : {Ve::exportBmpDpi, Ve::exportPdfDpi})
        check(dpi == 0.0 || (dpi >= 1.0 && dpi <= 1200.0), "export resolution out of range");
    check(main.recentList().count() <= 10, "more recent files than the menu holds");
    check(VeColorComboBox::userColorCount() - colours <= 16, "more user colours than the pickers hold");
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    check(main.normalRect().width() <= desktop.width() && main.normalRect().height() <= desktop.height(),
          "window larger than the desktop");
    // What was read can be written again.
    main.writeSettings();
}

QList<QByteArray> seeds()
{
    VeMainWindow &main = window();
    const QString path = VeSettings().fileName();
    QList<QByteArray> list;
    const auto stored = [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        list << file.readAll();
    };
    QFile::remove(path);
    main.writeSettings();
    stored();
    {
        VeSettings settings;
        settings.setValue(QStringLiteral("Options/Update/LastCheck"), QDateTime(QDate(2026, 1, 1), QTime(1, 2)));
        settings.beginWriteArray(QStringLiteral("UserColors"));
        for (int i = 0; i < 3; ++i) {
            settings.setArrayIndex(i);
            settings.setValue(QStringLiteral("Color"), QColor(40 * i + 10, 100, 200));
        }
        settings.endArray();
        settings.beginWriteArray(QStringLiteral("RecentFiles"));
        for (int i = 0; i < 3; ++i) {
            settings.setArrayIndex(i);
            settings.setValue(QStringLiteral("File"), QStringLiteral("/tmp/anlage-%1.vln").arg(i));
        }
        settings.endArray();
        settings.setValue(QStringLiteral("MainWindow/State"), 2);
        settings.setValue(QStringLiteral("Export/BmpDpi"), 300.0);
    }
    stored();
    return list;
}

QStringList dictionary()
{
    return {QStringLiteral("[General]"), QStringLiteral("Version=8448"), QStringLiteral("Status="),
            QStringLiteral("[MainWindow]"), QStringLiteral("State="), QStringLiteral("Pos=@Point("),
            QStringLiteral("Size=@Size("), QStringLiteral("[ToolWindows]"), QStringLiteral("UserState="),
            QStringLiteral("@ByteArray("), QStringLiteral("@Variant("), QStringLiteral("@DateTime("),
            QStringLiteral("@Invalid()"), QStringLiteral("[Options]"), QStringLiteral("Update\\LastCheck="),
            QStringLiteral("Save\\AutoBackupInterval="), QStringLiteral("[RecentFiles]"), QStringLiteral("size="),
            QStringLiteral("\\File="), QStringLiteral("[UserColors]"), QStringLiteral("\\Color="),
            QStringLiteral("[Export]"), QStringLiteral("BmpDpi="), QStringLiteral("[Library]"),
            QStringLiteral("PageIndex="), QStringLiteral("\\0\\0\\0\\xff"), QStringLiteral("\\xfd"),
            QStringLiteral("\\xfc"), QStringLiteral("\\xfb"), QStringLiteral("nan"), QStringLiteral("1e308"),
            QStringLiteral("2147483647"), QStringLiteral("-1")};
}

}
