/*
 * Builds the program's message boxes and gets the answer from the user or from an installed
 * responder. The functions named after a kind of message fill in icon, title and buttons and end
 * in messageBox, where the box is created, run and evaluated; the overloads without a title use
 * the application name. The responder is one value shared by the whole process, so code that
 * installs one for a while can save the result of responder() and put it back.
 */
#include "widgets/TaWidgets.h"

#include "widgets/TaMessageBox.h"
#include "widgets/TaMessageBoxFactory.h"

#include <QCoreApplication>

#include <memory>

namespace Ta {
namespace Widgets {

namespace {
// A local static is built on first use, so a responder can be installed even while other static
// objects are being initialised.
Responder &currentResponder()
{
    static Responder responder;
    return responder;
}
}

void setResponder(const Responder &responder)
{
    currentResponder() = responder;
}

Responder responder()
{
    return currentResponder();
}

QMessageBox::StandardButton messageBox(QWidget *parent, const QString &title, QMessageBox::Icon icon,
                                       const QString &text, QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton, const QString &detailedText)
{
    // The pointer owns the box on both paths and deletes it on return, so a responder must not
    // keep the reference it gets.
    std::unique_ptr<TaMessageBox> box(
        TaMessageBoxFactory::getMessageBox(parent, title, icon, text, buttons, defaultButton));
    if (!detailedText.isEmpty())
        box->setDetailedText(detailedText);

    // Copy it: a responder may install another one while it answers.
    const Responder answer = currentResponder();
    if (answer) {
        TaMessageBox::postShowEvent();
        return answer(*box);
    }

    box->activateWindow();
    box->raise();
    box->exec();
    return box->standardButton(box->clickedButton());
}

QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text)
{
    return messageBox(parent, title, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton critical(QWidget *parent, const QString &text)
{
    return critical(parent, QCoreApplication::applicationName(), text);
}

// Has a name of its own because a parent and two strings are already the signature of critical
// with a title. An empty errorText gives a box without details.
QMessageBox::StandardButton criticalWithErrorText(QWidget *parent, const QString &text, const QString &errorText)
{
    return messageBox(parent, QCoreApplication::applicationName(), QMessageBox::Critical, text, QMessageBox::Ok,
                      QMessageBox::Ok, errorText);
}

QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return messageBox(parent, title, QMessageBox::Warning, text, buttons, defaultButton);
}

QMessageBox::StandardButton warning(QWidget *parent, const QString &text)
{
    return warning(parent, QCoreApplication::applicationName(), text, QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text)
{
    return messageBox(parent, title, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton information(QWidget *parent, const QString &text)
{
    return information(parent, QCoreApplication::applicationName(), text);
}

QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return messageBox(parent, title, QMessageBox::Question, text, buttons, defaultButton);
}

// No is the default, so that pressing Enter by reflex does not agree.
QMessageBox::StandardButton question(QWidget *parent, const QString &text)
{
    return question(parent, QCoreApplication::applicationName(), text, QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::No);
}

} // namespace Widgets
} // namespace Ta
