// The program's own start and close with the user's settings store as the input: the store
// is checked and read as the program's entry reads it, the window reads it as its
// construction does and is shown, and it is closed again, which writes the store. Whatever
// the store held, neither step crashes nor hangs, and what the close wrote reads back as
// written. The window's widgets are built once: they do not depend on the store, and
// building them for every input would leave the fuzzer a run a second.

#include "FuzzHarness.h"

#include "app/VeSettings.h"
#include "app/VeSettingsFileCheck.h"
#include "app/VeSettingsVariables.h"
#include "mainwindow/VeMainWindow.h"
#include "mainwindow/VeProgram.h"
#include "widgets/TaMessageBox.h"
#include "widgets/TaWidgets.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

namespace VeFuzz {

namespace {

QString storeFile()
{
    return VeSettings().fileName();
}

QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeStore(const QByteArray &data)
{
    static int count = 0;
    const QString path = storeFile();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "settings file");
    file.write(data);
    // The toolkit reads a store again only when its size or its time has changed.
    file.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(++count), QFileDevice::FileModificationTime);
}

VeMainWindow &window()
{
    static VeMainWindow *shared = [] {
        QCoreApplication::setOrganizationName(QStringLiteral("Tarvo Brek"));
        Ve::hasSplashScreen = false;
        // Every box the start may show (the store that cannot be saved, a library that does
        // not load) is answered as the user would close it.
        Ta::Widgets::setResponder([](TaMessageBox &box) { return box.standardButton(box.defaultButton()); });
        auto *built = new VeMainWindow;
        built->show();
        // The deferred start.
        QCoreApplication::processEvents();
        return built;
    }();
    return *shared;
}

void startAndClose()
{
    VeMainWindow &main = window();
    VeProgram::readStore();
    main.readSettings();
    main.show();
    QCoreApplication::processEvents();
    check(main.close(), "window refused to close");
}

}

void runInput(const QByteArray &data)
{
    // As at a new start of the program.
    VeSettingsFileCheck::reset();
    writeStore(data);
    startAndClose();
    // What the close wrote is the store's own text: a second check finds nothing to drop.
    VeSettingsFileCheck::reset();
    const QString path = storeFile();
    const QByteArray written = fileText(path);
    check(VeSettingsFileCheck::dropDamagedLines(path), "written store does not read safely");
    check(fileText(path) == written, "the close wrote a value that does not read back");
}

QList<QByteArray> seeds()
{
    VeSettingsFileCheck::reset();
    QFile::remove(storeFile());
    QList<QByteArray> list;
    startAndClose();
    list << fileText(storeFile());
    {
        VeSettings settings;
        settings.setValue(QStringLiteral("Options/Update/LastCheck"), QDateTime(QDate(2026, 1, 1), QTime(1, 2)));
        settings.setValue(QStringLiteral("Export/BmpBackground"), QColor(10, 100, 200));
        settings.setValue(QStringLiteral("Export/Steps"), QVariantList{1.5, QStringLiteral("a")});
        settings.beginWriteArray(QStringLiteral("RecentFiles"));
        for (int i = 0; i < 2; ++i) {
            settings.setArrayIndex(i);
            settings.setValue(QStringLiteral("File"), QStringLiteral("/tmp/anlage-%1.vln").arg(i));
        }
        settings.endArray();
    }
    list << fileText(storeFile());
    return list;
}

QStringList dictionary()
{
    return {QStringLiteral("[General]"), QStringLiteral("[%General]"), QStringLiteral("Version=8448"),
            QStringLiteral("Status=1"), QStringLiteral("[MainWindow]"), QStringLiteral("Pos=@Point("),
            QStringLiteral("Size=@Size("), QStringLiteral("@Rect("), QStringLiteral("@ByteArray("),
            QStringLiteral("@Variant("), QStringLiteral("@DateTime("), QStringLiteral("@Invalid()"),
            QStringLiteral("@String("), QStringLiteral("@@"), QStringLiteral("[Options]"),
            QStringLiteral("Update\\LastCheck="), QStringLiteral("Update\\\\LastCheck="), QStringLiteral("\\"),
            QStringLiteral("\\\\"), QStringLiteral("%U"), QStringLiteral("%2F"), QStringLiteral("%00"),
            QStringLiteral("[RecentFiles]"), QStringLiteral("size="), QStringLiteral("\\File="),
            QStringLiteral("[UserColors]"), QStringLiteral("\\Color="), QStringLiteral("[Library]"),
            QStringLiteral("Path="), QStringLiteral("[ToolWindows]"), QStringLiteral("State="),
            QStringLiteral("\\0\\0\\0\\x10"), QStringLiteral("\\0\\0\\0\\t"), QStringLiteral("\\0\\0\\0\\x43"),
            QStringLiteral("\\0\\0\\0\\b"), QStringLiteral("\\xff\\xff\\xff\\xff"), QStringLiteral("\\x3"),
            QStringLiteral("\\x2"), QStringLiteral("\""), QStringLiteral(","), QStringLiteral(";")};
}

}
