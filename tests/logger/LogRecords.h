#ifndef LOGRECORDS_H
#define LOGRECORDS_H

#include <QByteArray>
#include <QList>
#include <QString>

// Reading a scrambled log file back, done by hand (not through QDataStream) so that the
// tests check the byte layout itself.
namespace LogRecords {

struct Record {
    quint32 length = 0;
    QByteArray bytes;
};

// Splits a file into big-endian length-prefixed records; ok is false if the data does not
// divide into whole records.
QList<Record> split(const QByteArray &data, bool *ok = nullptr);
QList<Record> readFile(const QString &path, bool *ok = nullptr);
// XOR with the password, restarting at its first character.
QByteArray unscramble(const QByteArray &bytes, const QString &password);

}

#endif
