#ifndef TAMESSAGEBOX_H
#define TAMESSAGEBOX_H

#include <QEvent>
#include <QMessageBox>

// A QMessageBox that tells the application when it is about to run modally: it posts a
// plain event of type 2002 to the application object, which the splash screen watches so
// that it never covers a box shown during start-up.
class TaMessageBox : public QMessageBox
{
public:
    // The event that every box posts before it runs.
    static constexpr QEvent::Type ShowEventType = static_cast<QEvent::Type>(2002);

    explicit TaMessageBox(QWidget *parent = nullptr);

    int exec() override;

    // Posts the event of type 2002 to the application object (exec does this itself).
    static void postShowEvent();
};

#endif
