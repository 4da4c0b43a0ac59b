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
// Writes the text as the whole store file.
bool writeStoreFile(const QString &fileName, const QByteArray &text);

}

#endif
