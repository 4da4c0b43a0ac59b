/*
 * Plugs a callback into Ta::Widgets that stands in for the user: it copies the state of each box,
 * then picks the button.
 */
#include "MessageBoxResponder.h"

#include "widgets/TaMessageBox.h"

#include <QPushButton>


// The callback captures this and is taken out by the destructor, so nested responders must be
// destroyed in reverse order of their creation.
MessageBoxResponder::MessageBoxResponder(const QList<QMessageBox::StandardButton> &answers)
    : m_Answers(answers)
    , m_Previous(Ta::Widgets::responder())
{
    Ta::Widgets::setResponder([this](TaMessageBox &box) {
        Box seen;
        seen.title = box.windowTitle();
        seen.text = box.text();
        seen.detailedText = box.detailedText();
        seen.icon = box.icon();
        seen.buttons = box.standardButtons();
        seen.defaultButton = box.standardButton(box.defaultButton());
        seen.modality = box.windowModality();
        seen.flags = box.windowFlags();
        m_Boxes.append(seen);
        if (!m_Answers.isEmpty())
            return m_Answers.takeFirst();
        return seen.defaultButton;
    });
}

MessageBoxResponder::~MessageBoxResponder()
{
    Ta::Widgets::setResponder(m_Previous);
}
