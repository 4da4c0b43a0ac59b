#ifndef MESSAGEBOXRESPONDER_H
#define MESSAGEBOXRESPONDER_H

#include "widgets/TaWidgets.h"

#include <QList>
#include <QMessageBox>
#include <QString>

// Answers the boxes of Ta::Widgets while it lives and records what they showed.
// The answers are given in order; once they run out, each box gets its default button.
// The previous responder comes back when this one is destroyed.
class MessageBoxResponder
{
public:
    struct Box {
        QString title;
        QString text;
        QString detailedText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        Qt::WindowModality modality = Qt::NonModal;
        Qt::WindowFlags flags;
    };

    explicit MessageBoxResponder(const QList<QMessageBox::StandardButton> &answers = {});
    ~MessageBoxResponder();
    MessageBoxResponder(const MessageBoxResponder &) = delete;
    MessageBoxResponder &operator=(const MessageBoxResponder &) = delete;

    const QList<Box> &boxes() const { return m_Boxes; }

private:
    QList<QMessageBox::StandardButton> m_Answers;
    QList<Box> m_Boxes;
    Ta::Widgets::Responder m_Previous;
};

#endif
