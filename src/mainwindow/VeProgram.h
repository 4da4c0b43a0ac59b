#ifndef VEPROGRAM_H
#define VEPROGRAM_H

#include <QString>

class VeApplication;
class VeMainWindow;

// Everything the program's entry does once the application object exists: its identity, the
// log, the settings of the previous version, the language and the command line, the catalogue,
// the main window and the event loop, and the report of an exception that ended the loop.
class VeProgram
{
public:
    // Returns the event loop's exit code, or -1 when an exception ended it.
    static int run(VeApplication &app);

    // The first reading of the settings store: its files checked, the language read. Before
    // this nothing may read the store.
    static void readStore();

    // Name, version, version hint, organisation and its domain of the application object.
    static void setIdentity(VeApplication &app);

    // The apology after an exception left the event loop. Saves the drawing of the window (if
    // one was built) as a recovery copy first and then says whether one exists.
    static QString crashMessage(VeMainWindow *window);

    // Set in the environment, the running program throws once its window is shown: proves
    // that an exception ends the program with its message instead of crashing it. Never a
    // command-line argument, since every unknown argument names a drawing.
    static const char *const FORCE_EXCEPTION_VARIABLE;
};

#endif
