#ifndef VECOLORDIALOG_H
#define VECOLORDIALOG_H

#include <functional>

class QColorDialog;

// Runs the colour dialogs of the program. A responder, when installed, answers the fully
// built dialog in place of the user: it may change the dialog's current colour and the
// shared custom colours and returns the dialog's result (QDialog::Accepted or Rejected);
// the dialog is then finished with that result without being shown.
namespace Ve {

using ColorDialogResponder = std::function<int(QColorDialog &dialog)>;
void setColorDialogResponder(const ColorDialogResponder &responder);
ColorDialogResponder colorDialogResponder();

int execColorDialog(QColorDialog &dialog);

} // namespace Ve

#endif
