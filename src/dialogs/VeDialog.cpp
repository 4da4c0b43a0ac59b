#include "dialogs/VeDialog.h"

#include <QLayout>

VeDialog::VeDialog(QWidget *parent)
    : QDialog(parent, Qt::WindowFlags())
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
}

void VeDialog::setAcceptableSize()
{
    QLayout *lay = layout();
    if (!lay)
        return;
    setMinimumSize(0, 0);
    const QSize size = QLayout::closestAcceptableSize(this, QSize());
    resize(size);
    // A few pixels of slack keep the last column from touching the frame.
    setMinimumSize(size.width() + 8, size.height());
    lay->update();
}
