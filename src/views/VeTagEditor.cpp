/*
 * Reports Escape through its own signal instead of the base class; other keys keep QLineEdit's
 * handling, Enter included.
 */
#include "views/VeTagEditor.h"

#include <QKeyEvent>

VeTagEditor::VeTagEditor(int itemId, QWidget *parent)
    : QLineEdit(parent)
    , m_ItemId(itemId)
{
}

void VeTagEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        emit cancelled();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
