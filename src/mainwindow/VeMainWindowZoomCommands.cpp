/*
 * Links the zoom combo box with the page view and the status bar. A changed choice runs through
 * zoomComboChanged(), which sets the view's zoom and then writes the percentage reached back into
 * the box. Moving over the rows only shows a tip and leaves the zoom alone. Neither slot does
 * anything while showsPage() is false.
 */
#include "mainwindow/VeMainWindow.h"

#include "controls/VeAction.h"
#include "controls/VeZoomComboBox.h"
#include "views/VeViewEdit.h"
#include "widgets/TaStatusBar.h"

void VeMainWindow::connectZoomCommands()
{
    connect(m_ZoomCombo, &VeZoomComboBox::changed, this, &VeMainWindow::zoomComboChanged);
    connect(m_ZoomCombo, &VeZoomComboBox::highlightedStatusTip, this, &VeMainWindow::zoomComboHighlighted);
}

void VeMainWindow::zoomComboChanged()
{
    if (!showsPage())
        return;
    switch (m_ZoomCombo->zoomState()) {
    case Ve::ZoomFixed:
        // Only this case takes its number from the combo box; the others leave the factor to the
        // view.
        m_ViewEdit->zoomDpi(m_ZoomCombo->dpi(), nullptr);
        break;
    case Ve::ZoomInitial:
        m_ViewEdit->zoom1_1();
        break;
    case Ve::ZoomPage:
        m_ViewEdit->zoomPage();
        break;
    case Ve::ZoomPageWidth:
        m_ViewEdit->zoomPageWidth();
        break;
    case Ve::ZoomPageHeight:
        m_ViewEdit->zoomPageHeight();
        break;
    case Ve::ZoomSelection:
        m_ViewEdit->zoomSelection();
        break;
    case Ve::ZoomAll:
        m_ViewEdit->zoomAll();
        break;
    // An unknown state changes no zoom, but the steps after the switch still run, so the box shows
    // the view's present value again.
    default:
        break;
    }
    // After typing a percentage the user may go on typing; a choice from the list is done.
    if (!m_ZoomCombo->m_LineEditPressed)
        m_ViewEdit->setFocus(Qt::OtherFocusReason);
    // The percentage reached, not the row chosen.
    m_ZoomCombo->setDpi(m_ViewEdit->dpi());
}

void VeMainWindow::zoomComboHighlighted(Ve::ZoomState state, QString text)
{
    if (!showsPage())
        return;
    QString message;
    switch (state) {
    case Ve::ZoomFixed:
        // With the text "150 %" the tip reads "Zoomfaktor auf 150 % einstellen".
        message = tr("Zoomfaktor auf %1 einstellen").arg(text);
        break;
    case Ve::ZoomInitial:
        message = m_ActZoom1_1->statusTip();
        break;
    // There is no page-height action; the whole page comes closest.
    case Ve::ZoomPage:
    case Ve::ZoomPageHeight:
        message = m_ActZoomPage->statusTip();
        break;
    case Ve::ZoomPageWidth:
        message = m_ActZoomPageWidth->statusTip();
        break;
    case Ve::ZoomSelection:
        message = m_ActZoomSelection->statusTip();
        break;
    case Ve::ZoomAll:
        message = m_ActZoomAll->statusTip();
        break;
    default:
        // Clears the tip of the row highlighted before, which would otherwise stay and describe
        // the wrong choice.
        m_StatusBar->clearMessage();
        return;
    }
    m_StatusBar->showMessage(message, 0);
}
