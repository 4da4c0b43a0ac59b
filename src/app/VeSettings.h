#ifndef VESETTINGS_H
#define VESETTINGS_H

#include <QSettings>

// The program's settings store. Made on the stack for one step of reading or writing; pending
// changes reach the store when the object is destroyed.
class VeSettings : public QSettings
{
public:
    // Stand-alone editor: the user's store under the application object's organisation and
    // application names. Mirvoscan mode: the system store "Tarvo" / "VE-LIN-Mirvoscan".
    VeSettings();

    // Removes from the store's files the values that the toolkit itself could not read (a
    // stored list claiming more elements than it holds). Called before any object of the
    // store reads them: the toolkit takes them apart while reading the keys next to them.
    static void checkStoreFiles();
    // Removes every value that did not decode to a valid value of its type. The store writes
    // all of its values back with the first change, and the toolkit cannot write some damaged
    // ones (a date whose time zone did not decode) without crashing.
    void dropDamagedValues();
    // Whether a value read from a store decoded to a valid value of its type.
    static bool isDecoded(const QVariant &value);
};

#endif
