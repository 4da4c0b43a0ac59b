#ifndef TAMESSAGEBOXFACTORY_H
#define TAMESSAGEBOXFACTORY_H

#include "widgets/TaMessageBox.h"

// Builds the program's message boxes with their common look.
class TaMessageBoxFactory
{
public:
    TaMessageBoxFactory() = delete;

    // A new window-modal box (a sheet of its parent window, if any); the caller owns it.
    static TaMessageBox *getMessageBox(QWidget *parent, const QString &title, QMessageBox::Icon icon,
                                       const QString &text, QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton);
};

#endif
