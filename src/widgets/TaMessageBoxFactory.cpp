#include "widgets/TaMessageBoxFactory.h"

TaMessageBox *TaMessageBoxFactory::getMessageBox(QWidget *parent, const QString &title, QMessageBox::Icon icon,
                                                 const QString &text, QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    auto *box = new TaMessageBox(parent);
    box->setWindowFlags(Qt::WindowStaysOnTopHint);
    // QMessageBox's own setter turns the box into a sheet of its parent (a dialog without
    // one) and so replaces the flags just set.
    box->setWindowModality(Qt::WindowModal);
    box->setWindowTitle(title);
    box->setIcon(icon);
    box->setText(text);
    box->setStandardButtons(buttons);
    box->setDefaultButton(defaultButton);
    return box;
}
