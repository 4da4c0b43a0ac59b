#ifndef VECONTEXTHELP_H
#define VECONTEXTHELP_H

#include <QString>

#include <functional>

class QWidget;

// The help key on a dialog opens the dialog's place in the user guide. The dialogs name their
// place; the main window, which knows how to show the guide, installs the one function that
// shows it. Without that function the key does nothing.
namespace Ve {

// Shows the guide's page (a file name with an optional anchor: "formats.html#export") for the
// window the key was pressed in.
using HelpShower = std::function<void(QWidget *window, const QString &page)>;
void setHelpShower(const HelpShower &shower);
HelpShower helpShower();

// The help key (F1 where the platform binds nothing else) on the window and its children
// shows the page. A second call changes the page.
void setContextHelp(QWidget *window, const QString &page);
// The page set for the window; empty when none.
QString contextHelp(const QWidget *window);

}

#endif
