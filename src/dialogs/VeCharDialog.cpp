/*
 * Shows a scrollable character grid with a checkbox and passes the grid's insertChar signal on as
 * its own. Setting a character, or a font for which the grid returns true, leads to
 * setCharVisible(), which can scroll to the cell and shows the window. Accepting in the grid only
 * hides the dialog, so its state lasts until the next showing.
 */
#include "dialogs/VeCharDialog.h"

#include "app/VeContextHelp.h"
#include "app/VeIcons.h"
#include "controls/CharScrollArea.h"
#include "controls/VeCharWidget.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QVBoxLayout>

VeCharDialog::VeCharDialog(QWidget *parent)
    : VeDialog(parent), m_ScrollArea(new CharScrollArea(this)), m_CharWidget(new VeCharWidget(this)),
      m_NoFontMerging(new QCheckBox(tr("Nur Zeichen aus aktueller Schrift darstellen"), this))
{
    Ve::setContextHelp(this, QStringLiteral("tools.html#text"));
    // The scroll area keeps the grid at its own size.
    m_ScrollArea->setWidget(m_CharWidget);
    m_NoFontMerging->setChecked(false);
    connect(m_NoFontMerging, &QCheckBox::toggled, m_CharWidget, &VeCharWidget::setNoFontMerging);
    connect(m_CharWidget, &VeCharWidget::insertChar, this, &VeCharDialog::insertChar);
    connect(m_CharWidget, &VeCharWidget::accepted, this, &QWidget::hide);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_ScrollArea);
    layout->addWidget(m_NoFontMerging);
    setSizeGripEnabled(true);
    setWindowIcon(Ve::loadIcon(QStringLiteral("charMap")));
    setWindowTitle(tr("Zeichentabelle"));
}

void VeCharDialog::setCharVisible(QChar character)
{
    if (m_CharWidget->setSelChar(character)) {
        const QPoint cell = m_CharWidget->charPos(character);
        // Puts the cell's position at the middle of the area: y 500 in a height of 300 gives 350.
        // The scroll bar clamps values beyond its range, so cells near an edge stay off centre.
        m_ScrollArea->verticalScrollBar()->setValue(cell.y() - m_ScrollArea->height() / 2);
        m_ScrollArea->horizontalScrollBar()->setValue(cell.x() - m_ScrollArea->width() / 2);
    }
    if (!isVisible())
        show();
}

void VeCharDialog::setFont(const VeFont &font)
{
    // A true result scrolls to the selected character again and, through setCharVisible(), also
    // opens a hidden dialog.
    if (m_CharWidget->setFont(font))
        setCharVisible(m_CharWidget->selChar());
}

void VeCharDialog::setVisible(bool visible)
{
    // Marked as placed and sized by the user, so the toolkit never centres it again.
    if (!visible) {
        setAttribute(Qt::WA_Resized);
        setAttribute(Qt::WA_Moved);
    }
    QWidget::setVisible(visible);
}
