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
    // Shrinking stops at what the content asks for: below the layout's size hint labels,
    // check boxes and tabs would show their texts cut.
    const QSize size = QLayout::closestAcceptableSize(this, QSize()).expandedTo(lay->totalSizeHint());
    resize(size);
    // A few pixels of slack keep the last column from touching the frame.
    setMinimumSize(size.width() + 8, size.height());
    lay->update();
}
