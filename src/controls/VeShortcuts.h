#ifndef VESHORTCUTS_H
#define VESHORTCUTS_H

#include <QKeySequence>
#include <QList>

// The keys of the window's actions.
namespace Ve {

// The platform's bindings of the standard key; where the platform binds nothing (Save As in
// the toolkit's generic X11 scheme), the key the other platforms' menus show, so that every
// command named with a standard key has a key.
QList<QKeySequence> standardShortcuts(QKeySequence::StandardKey key);

}

#endif
