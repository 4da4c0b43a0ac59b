#ifndef DIALOGPROBES_H
#define DIALOGPROBES_H

#include "model/VeDocument.h"
#include "model/commands/VeCommand.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QWidget>

// Reaches into the property dialogs the way a user and their opener do.
namespace DialogProbes {

// The dialog's widget of that object name; a missing one ends the test program.
template <typename T>
T *child(QWidget *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("the dialog has no %s", name);
    return widget;
}

// Clicks Ok or Cancel of the dialog's "buttonBox".
void press(QDialog &dialog, QDialogButtonBox::StandardButton button);

// The opener's part: the command was taken before the dialog was built; after the press it
// is pushed only when the dialog was accepted and the command reports a change, else
// deleted. Returns whether it was pushed.
template <typename Command>
bool runDialog(VeDocument &document, Command *command, QDialog &dialog, QDialogButtonBox::StandardButton button)
{
    press(dialog, button);
    if (dialog.result() == QDialog::Accepted && command->changed()) {
        ++VeCommand::sm_CmdId;
        document.pushCommand(command, true);
        return true;
    }
    delete command;
    return false;
}

} // namespace DialogProbes

#endif
