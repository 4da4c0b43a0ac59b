/*
 * Plays the user at file dialogs: a callback installed by the constructor records each dialog it
 * is given, takes the next scripted answer and closes the dialog with it. The callback captures
 * this object's address, so it may only stay installed while the object lives. Responders that
 * overlap have to be destroyed in reverse order, because each puts back the one it found.
 */
#include "FileDialogResponder.h"

#include "files/VeFilePreview.h"

#include <QLineEdit>

namespace {

QLineEdit *nameField(QFileDialog &dialog)
{
    return dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

} // namespace

FileDialogResponder::FileDialogResponder(const QList<Answer> &answers)
    : m_Answers(answers), m_Previous(VeFileDialog::responder())
{
    VeFileDialog::setResponder([this](QFileDialog &dialog) {
        Dialog seen;
        auto *own = qobject_cast<VeFileDialog *>(&dialog);
        seen.ownDialog = own != nullptr;
        seen.hasPreview = own && own->previewPane();
        seen.title = dialog.windowTitle();
        seen.directory = dialog.directory().absolutePath();
        // Read before an answer touches the field, so this is the dialog's own proposal.
        if (QLineEdit *field = nameField(dialog))
            seen.proposedName = field->text();
        seen.nameFilters = dialog.nameFilters();
        seen.defaultSuffix = dialog.defaultSuffix();
        seen.fileMode = dialog.fileMode();
        seen.acceptMode = dialog.acceptMode();
        seen.options = dialog.options();
        seen.hasParent = dialog.parentWidget() != nullptr;
        m_Dialogs.append(seen);

        // A default Answer has accept false, so an exhausted list leads to the reject below.
        const Answer answer = m_Answers.isEmpty() ? Answer() : m_Answers.takeFirst();
        if (!answer.accept) {
            dialog.reject();
            return;
        }
        // A typed name wins over a path when an answer carries both.
        if (!answer.typed.isEmpty()) {
            if (QLineEdit *field = nameField(dialog))
                field->setText(answer.typed);
        } else {
            dialog.selectFile(answer.path);
        }
        // As the Ok button does: the file dialog's own checks run.
        static_cast<QDialog &>(dialog).accept();
    });
}

FileDialogResponder::~FileDialogResponder()
{
    VeFileDialog::setResponder(m_Previous);
}

FileDialogResponder::Answer FileDialogResponder::choose(const QString &path)
{
    Answer answer;
    answer.accept = true;
    answer.path = path;
    return answer;
}

FileDialogResponder::Answer FileDialogResponder::type(const QString &name)
{
    Answer answer;
    answer.accept = true;
    answer.typed = name;
    return answer;
}

FileDialogResponder::Answer FileDialogResponder::cancel()
{
    return Answer();
}
