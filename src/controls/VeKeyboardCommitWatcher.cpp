/*
 * Keeps one flag for the latest input on the box, its line edit and its list, and lets every event
 * pass on. Line edit and view are fetched once, so the box must be editable before the watcher is
 * made.
 */
#include "controls/VeKeyboardCommitWatcher.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

VeKeyboardCommitWatcher::VeKeyboardCommitWatcher(QComboBox *box) : QObject(box)
{
    // A choice in the list arrives at the view (keys) or its viewport (mouse), not at the box.
    box->installEventFilter(this);
    if (QLineEdit *edit = box->lineEdit())
        edit->installEventFilter(this);
    box->view()->installEventFilter(this);
    box->view()->viewport()->installEventFilter(this);
}

bool VeKeyboardCommitWatcher::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyRelease:
        m_KeyboardCommit = true;
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return and Enter count on the press already, because the choice can be reported before
        // the key is released.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            m_KeyboardCommit = true;
        break;
    }
    case QEvent::MouseButtonPress:
        m_KeyboardCommit = false;
        break;
    default:
        break;
    }
    return false;
}
