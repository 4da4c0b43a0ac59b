#ifndef TAWIDGETS_H
#define TAWIDGETS_H

#include <QMessageBox>
#include <QString>

#include <functional>

class TaMessageBox;

// The message boxes through which the program talks to the user. Every box is window-modal,
// titled with the application name unless a title is given, and returns the button clicked.
namespace Ta {
namespace Widgets {

// Answers a box in place of the user. A responder gets the fully built box (title, icon,
// text, buttons, default button, detailed text are set) after the box's event of type 2002
// has been posted, and returns the button the "user" pressed; the box is not shown.
// A null responder (the default) runs the box modally.
using Responder = std::function<QMessageBox::StandardButton(TaMessageBox &box)>;
void setResponder(const Responder &responder);
Responder responder();

QMessageBox::StandardButton messageBox(QWidget *parent, const QString &title, QMessageBox::Icon icon,
                                       const QString &text, QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton,
                                       const QString &detailedText = QString());

QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text);
QMessageBox::StandardButton critical(QWidget *parent, const QString &text);
QMessageBox::StandardButton criticalWithErrorText(QWidget *parent, const QString &text, const QString &errorText);
QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);
QMessageBox::StandardButton warning(QWidget *parent, const QString &text);
QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text);
QMessageBox::StandardButton information(QWidget *parent, const QString &text);
QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);
QMessageBox::StandardButton question(QWidget *parent, const QString &text);

} // namespace Widgets
} // namespace Ta

#endif
