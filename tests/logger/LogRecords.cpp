/*
 * Cuts a log file into its length-prefixed records and undoes the XOR on their bytes.
 */
#include "LogRecords.h"

#include <QFile>

namespace LogRecords {

QList<Record> split(const QByteArray &data, bool *ok)
{
    QList<Record> records;
    int pos = 0;
    bool whole = true;
    // Empty data gives no records and counts as whole. When the data breaks off, the records
    // before that point are still returned.
    while (pos < data.size()) {
        if (data.size() - pos < 4) {
            whole = false;
            break;
        }
        const auto *p = reinterpret_cast<const uchar *>(data.constData() + pos);
        Record record;
        // The bytes 0, 0, 1, 2 give 258.
        record.length = quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
        pos += 4;
        // Compared as unsigned before any cast, so the length is known to fit into int below.
        if (record.length > quint32(data.size() - pos)) {
            whole = false;
            break;
        }
        record.bytes = data.mid(pos, int(record.length));
        pos += int(record.length);
        records.append(record);
    }
    if (ok)
        *ok = whole;
    return records;
}

QList<Record> readFile(const QString &path, bool *ok)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return {};
    }
    return split(file.readAll(), ok);
}

QByteArray unscramble(const QByteArray &bytes, const QString &password)
{
    QByteArray out = bytes;
    for (int i = 0; i < out.size(); ++i) {
        const ushort unit = password.at(i % password.size()).unicode();
        // A password character above 0xFF leaves its byte unchanged.
        out[i] = char(out.at(i) ^ (unit <= 0xFF ? char(unit) : 0));
    }
    return out;
}

}
