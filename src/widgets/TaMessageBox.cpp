/*
 * Posts the announcement instead of sending it, so that the event loop started by the following
 * exec call can deliver it.
 */
#include "widgets/TaMessageBox.h"

#include <QCoreApplication>

TaMessageBox::TaMessageBox(QWidget *parent)
    : QMessageBox(parent)
{
}

int TaMessageBox::exec()
{
    postShowEvent();
    return QDialog::exec();
}

void TaMessageBox::postShowEvent()
{
    if (QCoreApplication::instance())
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(ShowEventType),
                                    Qt::NormalEventPriority);
}
