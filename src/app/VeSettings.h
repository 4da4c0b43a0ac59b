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
};

#endif
