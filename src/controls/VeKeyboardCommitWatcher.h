#ifndef VEKEYBOARDCOMMITWATCHER_H
#define VEKEYBOARDCOMMITWATCHER_H

#include <QObject>

class QComboBox;

// Tells whether the last choice in an editable box came from the keyboard: true after a key
// release or Return, false after a mouse press on the box or its list. The main window reads
// it to decide where the focus goes after a choice.
class VeKeyboardCommitWatcher : public QObject
{
    Q_OBJECT

public:
    explicit VeKeyboardCommitWatcher(QComboBox *box);

    bool isKeyboardCommit() const { return m_KeyboardCommit; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_KeyboardCommit = false;
};

#endif
