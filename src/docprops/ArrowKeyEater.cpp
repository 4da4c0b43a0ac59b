#include "docprops/ArrowKeyEater.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

ArrowKeyEater::ArrowKeyEater(QWidget *parent)
    : QObject(parent)
{
}

bool ArrowKeyEater::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)
        return false;
    // A copy sent directly counts as not spontaneous, as the table expects of forwarded keys.
    QKeyEvent forwarded(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                        ushort(key->count()));
    QCoreApplication::sendEvent(parent(), &forwarded);
    return true;
}
