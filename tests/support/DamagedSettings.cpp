/*
 * Supplies damaged settings values as raw stored text and writes such text to a file unchanged,
 * without going through the toolkit's settings writer.
 */
#include "DamagedSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DamagedSettings {

QByteArray damagedDate()
{
    // 2026-01-01 01:02 in the zone "Europe/Berlin", its first letter replaced.
    return QByteArrayLiteral("@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0%\\x8dr\\0\\x38\\xc3@\\x3\\0\\0\\0\\x1a\\0X"
                             "\\0u\\0r\\0o\\0p\\0\\x65\\0/\\0\\x42\\0\\x65\\0r\\0l\\0i\\0n)");
}

QByteArray hugeList()
{
    return QByteArrayLiteral("@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff\\0\\0\\0\\n\\0\\0\\0\\x2\\0\\x61)");
}

bool writeStoreFile(const QString &fileName, const QByteArray &text)
{
    // Opening a file for writing does not create its folder.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    // A short write counts as a failure too.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

}
