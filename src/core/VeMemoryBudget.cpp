#include "core/VeMemoryBudget.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>

#include <algorithm>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A figure of the system's memory table ("MemAvailable:   123456 kB") in bytes, -1 when the
// table has none of that name.
qint64 memoryFigure(const QByteArray &table, const QByteArray &name)
{
    const QByteArray key = name + ':';
    for (const QByteArray &line : table.split('\n')) {
        if (!line.startsWith(key))
            continue;
        bool ok = false;
        const qint64 kilobytes = line.mid(key.size()).simplified().split(' ').value(0).toLongLong(&ok);
        return ok ? kilobytes * 1024 : -1;
    }
    return -1;
}

QByteArray readProcFile(const char *name)
{
    // The system's own tables: no size in the file system, read to their end.
    QFile file(QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(1024 * 1024);
}

// What the system can still give without taking it from others: the memory it calls
// available and the free swap.
qint64 systemAvailable()
{
    const QByteArray table = readProcFile("/proc/meminfo");
    const qint64 memory = memoryFigure(table, "MemAvailable");
    if (memory < 0)
        return -1;
    return memory + std::max<qint64>(0, memoryFigure(table, "SwapFree"));
}

// What a limit of the process leaves it, -1 without a limit: the address space against all
// it has mapped, the data segment against its private writable memory.
qint64 limitLeft(int resource, int statmField)
{
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    const QList<QByteArray> fields = readProcFile("/proc/self/statm").simplified().split(' ');
    bool ok = false;
    const qint64 pages = fields.value(statmField).toLongLong(&ok);
    if (!ok)
        return -1;
    const qint64 used = pages * ::sysconf(_SC_PAGESIZE);
    return std::max<qint64>(0, qint64(limit.rlim_cur) - used);
}

} // namespace

qint64 VeMemoryBudget::available()
{
    qint64 result = -1;
    for (const qint64 left : {systemAvailable(), limitLeft(RLIMIT_AS, 0), limitLeft(RLIMIT_DATA, 5)}) {
        if (left >= 0)
            result = result < 0 ? left : std::min(result, left);
    }
    return result;
}

qint64 VeMemoryBudget::estimate(qint64 items, qint64 dataBytes)
{
    return std::max<qint64>(0, items) * bytesPerItem + std::max<qint64>(0, dataBytes) * bytesPerDataByte;
}

QString VeMemoryBudget::refusal(qint64 items, qint64 dataBytes)
{
    const qint64 left = available();
    const qint64 needed = estimate(items, dataBytes);
    if (left < 0 || needed <= left)
        return QString();
    const qint64 megabyte = 1024 * 1024;
    return QCoreApplication::translate("VeMemoryBudget",
                                       "Die Zeichnung ist zu groß für den freien Arbeitsspeicher: ihre etwa %1 "
                                       "Elemente brauchen geschätzt %2 MB, verfügbar sind nur %3 MB. Schließen "
                                       "Sie andere Programme oder Zeichnungen und öffnen Sie sie erneut.")
        .arg(items)
        .arg((needed + megabyte - 1) / megabyte)
        .arg(left / megabyte);
}
