#ifndef VELAYOUTSTATE_H
#define VELAYOUTSTATE_H

#include <QByteArray>
#include <QStringList>

class QMainWindow;

namespace Ve {

// Whether a stored toolbar and dock layout (QMainWindow::saveState with the version) is one
// that this window could have written: header and version, counts, areas, nesting and size,
// and only the window's own toolbars and docks by name. QMainWindow::restoreState trusts the
// counts and areas it reads, so a damaged layout can crash it or keep it busy for minutes;
// whatever does not pass here is never handed to it.
bool layoutStateFits(const QByteArray &state, int version, const QStringList &toolBars, const QStringList &docks);
bool layoutStateFits(const QByteArray &state, int version, const QMainWindow &window);

}

#endif
