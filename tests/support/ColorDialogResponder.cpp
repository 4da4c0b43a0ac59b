/*
 * Answers colour dialogs from a list while the object lives and records what each dialog showed.
 * The constructor keeps the previous responder and the destructor puts it back, so nested objects
 * must end in reverse order.
 */
#include "ColorDialogResponder.h"

#include <QColorDialog>

ColorDialogResponder::ColorDialogResponder(const QList<Answer> &answers)
    : m_Answers(answers), m_Previous(Ve::colorDialogResponder())
{
    // The lambda holds this, so the object must stay in place while it is installed.
    Ve::setColorDialogResponder([this](QColorDialog &dialog) {
        Dialog seen;
        seen.title = dialog.windowTitle();
        seen.initialColor = dialog.currentColor();
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            seen.customColors.append(QColorDialog::customColor(i));
        seen.nativeDialog = !dialog.testOption(QColorDialog::DontUseNativeDialog);
        seen.hasParent = dialog.parentWidget() != nullptr;
        // Recorded before the answer is applied, so the entry shows the dialog as it was opened.
        m_Dialogs.append(seen);

        // Once the answers run out, further dialogs are cancelled.
        const Answer answer = m_Answers.isEmpty() ? Answer() : m_Answers.takeFirst();
        if (!answer.accept)
            return int(QDialog::Rejected);
        for (int i = 0; i < answer.customColors.size(); ++i)
            QColorDialog::setCustomColor(i, answer.customColors.at(i));
        dialog.setCurrentColor(answer.color);
        return int(QDialog::Accepted);
    });
}

ColorDialogResponder::~ColorDialogResponder()
{
    Ve::setColorDialogResponder(m_Previous);
}

ColorDialogResponder::Answer ColorDialogResponder::accept(const QColor &color, const QList<QColor> &customColors)
{
    Answer answer;
    answer.accept = true;
    answer.color = color;
    answer.customColors = customColors;
    return answer;
}

ColorDialogResponder::Answer ColorDialogResponder::cancel()
{
    return Answer();
}
