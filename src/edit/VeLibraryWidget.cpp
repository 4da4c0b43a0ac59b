/*
 * Asks for a width of 400 and leaves the height open.
 */
#include "edit/VeLibraryWidget.h"

VeLibraryWidget::VeLibraryWidget(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QSize VeLibraryWidget::sizeHint() const
{
    return QSize(400, 0);
}
