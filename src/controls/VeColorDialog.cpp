#include "controls/VeColorDialog.h"

#include <QColorDialog>

namespace Ve {

namespace {
ColorDialogResponder &currentResponder()
{
    static ColorDialogResponder responder;
    return responder;
}
} // namespace

void setColorDialogResponder(const ColorDialogResponder &responder)
{
    currentResponder() = responder;
}

ColorDialogResponder colorDialogResponder()
{
    return currentResponder();
}

int execColorDialog(QColorDialog &dialog)
{
    // Copy it: a responder may install another one while it answers.
    const ColorDialogResponder answer = currentResponder();
    if (!answer)
        return dialog.exec();
    const int result = answer(dialog);
    // Finishing the dialog sets its selected colour as a user's Ok or Cancel would.
    if (result == QDialog::Accepted)
        dialog.accept();
    else
        dialog.reject();
    return result;
}

} // namespace Ve
