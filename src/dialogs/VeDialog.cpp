#include "dialogs/VeDialog.h"

#include <QLayout>
#include <QShowEvent>

VeDialog::VeDialog(QWidget *parent)
    : QDialog(parent, Qt::WindowFlags())
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
}

QSize VeDialog::leastSize(const QSize &layoutSize)
{
    return QSize(layoutSize.width() + 8, layoutSize.height());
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
    setMinimumSize(leastSize(size));
    lay->update();
    m_FitsLayout = true;
}

void VeDialog::showEvent(QShowEvent *event)
{
    // The dialog was fitted while being built, before its rows were filled in. A combo box
    // measures its rows only once it is shown, which it is now, just before the dialog: the
    // dialog grows to what its content asks for at last, or the box would cut its longest row.
    // The toolkit centres the dialog over its parent afterwards, at the size it has grown to.
    QLayout *lay = layout();
    if (m_FitsLayout && lay && !event->spontaneous()) {
        const QSize least = leastSize(lay->totalSizeHint()).expandedTo(minimumSize());
        if (least != minimumSize()) {
            setMinimumSize(least);
            resize(size().expandedTo(least));
        }
    }
    QDialog::showEvent(event);
}
