#ifndef DAMAGEDSETTINGS_H
#define DAMAGEDSETTINGS_H

#include <QByteArray>
#include <QString>

// Settings stores as a damaged or hostile file would hold them, written as the store's own
// text, since the toolkit refuses to write most of them itself.
namespace DamagedSettings {

// The stored form of a date whose time zone does not decode ("Xurope/Berlin"); the toolkit
// crashes when it writes such a value back.
QByteArray damagedDate();
// A stored list that claims 0x7fffffff elements in a few bytes; the toolkit reserves them all.
QByteArray hugeList();
// Writes the text as the whole store file.
bool writeStoreFile(const QString &fileName, const QByteArray &text);

}

#endif
