/*
 * Presses a standard button in a dialog's button box.
 */
#include "DialogProbes.h"

namespace DialogProbes {

void press(QDialog &dialog, QDialogButtonBox::StandardButton button)
{
    // The box must hold that button, since button() returns null otherwise.
    child<QDialogButtonBox>(&dialog, "buttonBox")->button(button)->click();
}

} // namespace DialogProbes
