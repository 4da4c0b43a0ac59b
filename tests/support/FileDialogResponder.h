#ifndef FILEDIALOGRESPONDER_H
#define FILEDIALOGRESPONDER_H

#include "files/VeFileDialog.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// Answers the choosers of VeFileDialog while it lives and records what their dialogs showed.
// An accepting answer either selects a path or types a name into the name field, then
// accepts as the Ok button does; once the answers run out, every dialog is cancelled.
// The previous responder comes back when this one is destroyed.
class FileDialogResponder
{
public:
    struct Answer {
        bool accept = false;
        QString path;   // selected when not empty
        QString typed;  // typed into the name field when not empty
    };
    struct Dialog {
        bool ownDialog = false;        // the program's dialog rather than the platform's
        bool hasPreview = false;
        QString title;
        QString directory;
        QString proposedName;          // the name field when the dialog came up
        QStringList nameFilters;
        QString defaultSuffix;
        QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
        QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
        QFileDialog::Options options;
        bool hasParent = false;
    };

    explicit FileDialogResponder(const QList<Answer> &answers = {});
    ~FileDialogResponder();
    FileDialogResponder(const FileDialogResponder &) = delete;
    FileDialogResponder &operator=(const FileDialogResponder &) = delete;

    static Answer choose(const QString &path);
    static Answer type(const QString &name);
    static Answer cancel();

    const QList<Dialog> &dialogs() const { return m_Dialogs; }

private:
    QList<Answer> m_Answers;
    QList<Dialog> m_Dialogs;
    VeFileDialog::Responder m_Previous;
};

#endif
