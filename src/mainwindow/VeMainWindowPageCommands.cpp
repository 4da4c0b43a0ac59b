/*
 * Connects the layer and page actions and the controls beside the scroll bar, and runs the page
 * commands. The page selector and the previous and next buttons all end in setPage(), which gives
 * the view its page and then refreshes the controls. Editing and ordering fetch a command before
 * the dialog and afterwards pass it to the view or drop it. A new page is created first, edited in
 * the dialog and handed to the view only when accepted. The actions, the controls and m_ViewEdit
 * must exist before connectLayerPageCommands() runs.
 */
#include "mainwindow/VeMainWindow.h"

#include "app/VeIcons.h"
#include "controls/VeAction.h"
#include "controls/VeOnOffToolButton.h"
#include "core/VeUnits.h"
#include "dialogs/VePagePropertiesDialog.h"
#include "dialogs/VePagesOrderDialog.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "model/commands/VePagePropertiesCommand.h"
#include "model/commands/VePagesOrderCommand.h"
#include "views/VeViewEdit.h"
#include "widgets/TaWidgets.h"

#include <QComboBox>
#include <QDebug>
#include <QPushButton>

void VeMainWindow::connectLayerPageCommands()
{
    connect(m_ActLayerAdd, &QAction::triggered, this, &VeMainWindow::layerAdd);
    connect(m_ActLayerInsert, &QAction::triggered, this, &VeMainWindow::layerInsert);
    connect(m_ActLayerDelete, &QAction::triggered, this, &VeMainWindow::layerDelete);
    // Queued slots run after the click has been handled, when the menu is closed. Adding,
    // inserting and deleting are called directly.
    connect(m_ActLayersOrder, &QAction::triggered, this, &VeMainWindow::layersOrder, Qt::QueuedConnection);
    connect(m_ActLayersMoveSelection, &QAction::triggered, this, &VeMainWindow::layersMoveSelection,
            Qt::QueuedConnection);
    // layerProperties() is overloaded; qOverload<>() picks the one without parameters, and the
    // checked flag of triggered() is dropped.
    connect(m_ActLayerProperties, &QAction::triggered, this, qOverload<>(&VeMainWindow::layerProperties),
            Qt::QueuedConnection);
    connect(m_ActPageAdd, &QAction::triggered, this, &VeMainWindow::pageAdd);
    connect(m_ActPageInsert, &QAction::triggered, this, &VeMainWindow::pageInsert);
    connect(m_ActPageDelete, &QAction::triggered, this, &VeMainWindow::pageDelete);
    connect(m_ActPagesOrder, &QAction::triggered, this, &VeMainWindow::pagesOrder, Qt::QueuedConnection);
    // The lambda supplies the area, which the signal does not carry. With this as context the
    // connection ends with the window.
    connect(m_ActPageProperties, &QAction::triggered, this, [this] { pageProperties(Ve::AreaOutside); },
            Qt::QueuedConnection);
    connect(m_ActPaperProperties, &QAction::triggered, this, &VeMainWindow::paperProperties, Qt::QueuedConnection);
    connect(m_ActHeaderProperties, &QAction::triggered, this, &VeMainWindow::headerProperties,
            Qt::QueuedConnection);
    connect(m_ActFooterProperties, &QAction::triggered, this, &VeMainWindow::footerProperties,
            Qt::QueuedConnection);
    connect(m_ActFrameProperties, &QAction::triggered, this, &VeMainWindow::frameProperties, Qt::QueuedConnection);

    // The selectors and buttons beside the horizontal scroll bar.
    connect(m_PageCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &VeMainWindow::setPage);
    connect(m_PrevPageButton, &QPushButton::clicked, this, &VeMainWindow::prevPage);
    connect(m_NextPageButton, &QPushButton::clicked, this, &VeMainWindow::nextPage);
    // A pointer to setLayer() would not carry its default argument, and the signal delivers only
    // the index; the lambda fills the gap.
    connect(m_LayerCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) { setLayer(index); });
    connect(m_LayerLockedButton, &QAbstractButton::clicked, this, &VeMainWindow::layerToggleLocked);
    connect(m_LayerVisibleButton, &QAbstractButton::clicked, this, &VeMainWindow::layerToggleVisible);
    connect(m_LayerPrintableButton, &QAbstractButton::clicked, this, &VeMainWindow::layerTogglePrintable);
    connect(m_ViewEdit, &VeViewEdit::editPageProperties, this, qOverload<Ve::PageArea>(&VeMainWindow::pageProperties));
}

void VeMainWindow::setPage(int index)
{
    // A disabled page selector changes no page, whatever the program sets in it.
    auto *widget = qobject_cast<QWidget *>(sender());
    if (widget && !widget->isEnabled())
        return;
    // Also catches the -1 of an emptied selector.
    if (index < 0 || index >= m_Document->count())
        return;
    m_ViewEdit->setPage(m_Document->at(index));
    // The set of pages stays the same, hence false. Another page brings its own layers, so the
    // layer controls are rebuilt with true.
    updatePageButtons(false);
    updateLayerButtons(true);
    updateUi();
}

void VeMainWindow::prevPage()
{
    if (!showsPage())
        return;
    const int index = m_ViewEdit->page()->index();
    // Stops at the first page instead of going round to the last.
    if (index > 0)
        setPage(index - 1);
}

void VeMainWindow::nextPage()
{
    if (!showsPage())
        return;
    const int index = m_ViewEdit->page()->index();
    // With 3 pages the last index is 2: from 1 it goes on to 2, and from 2 it stays.
    if (index < m_Document->count() - 1)
        setPage(index + 1);
}

// True only for an accepted dialog; with no page shown the result is the same as for Cancel.
bool VeMainWindow::pageProperties(VePage *page, Ve::PageArea area, QString iconName, QString windowTitle)
{
    qDebug() << "page properties of" << page;
    qDebug() << "shown page" << (m_ViewEdit ? m_ViewEdit->page() : nullptr);
    if (!showsPage())
        return false;
    VePagePropertiesDialog dialog(this, page, area);
    dialog.setWindowIcon(Ve::loadIcon(iconName));
    dialog.setWindowTitle(windowTitle);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The paper may have changed its size.
    m_ViewEdit->updateZoom();
    return true;
}

void VeMainWindow::pageAdd()
{
    newPage(false);
}

void VeMainWindow::pageInsert()
{
    newPage(true);
}

// The new page exists while its dialog runs; Cancel takes it away again.
void VeMainWindow::newPage(bool insert)
{
    if (!showsPage())
        return;
    // Tested before anything is created, so at the limit there is no page to remove.
    if (m_Document->count() >= Ve::PAGE_MAX) {
        Ta::Widgets::critical(this, tr("Maximal %1 Seiten!").arg(Ve::PAGE_MAX));
        return;
    }
    // The shown page keeps its zoom and scroll position for when the user comes back.
    m_ViewEdit->saveZoomProps();
    // An inserted page gets the index of the shown one. The result of add() is cast without a
    // check, so the document must hand out a VePage there.
    VePage *page = insert ? m_Document->insert(m_ViewEdit->page()->index(), 0)
                          : static_cast<VePage *>(m_Document->add(0));
    const bool accepted =
        insert ? pageProperties(page, Ve::AreaPage, QStringLiteral("pageInsert"), tr("Neue Seite einfügen"))
               : pageProperties(page, Ve::AreaPage, QStringLiteral("pageAdd"), tr("Neue Seite hinzufügen"));
    if (!accepted) {
        delete page;
        return;
    }
    // A cancelled page never gets this far, so the view is told only of pages that stay.
    if (insert)
        m_ViewEdit->insertPage(page);
    else
        m_ViewEdit->addPage(page);
    updateUi();
}

void VeMainWindow::pageDelete()
{
    // The last page cannot be deleted; with a count of 1 there is not even a question.
    if (!showsPage() || m_Document->count() < 2)
        return;
    const QString text = tr("Seite <b>'%1'</b> mit allen Elementen löschen?").arg(m_ViewEdit->page()->name());
    if (Ta::Widgets::question(this, text) != QMessageBox::Yes)
        return;
    m_ViewEdit->deletePage();
    updateUi();
}

void VeMainWindow::pagesOrder()
{
    if (!showsPage())
        return;
    VePagesOrderDialog dialog(this);
    dialog.clear();
    dialog.setPages(m_Document->children());
    dialog.setCurPage(m_ViewEdit->page()->index());
    // From here on the command must end up in the view or in dropCommand(), so a new early return
    // has to drop it too.
    VePagesOrderCommand *command = m_Document->orderCommand();
    // A single page has no order for the view to take.
    if (dialog.exec() != QDialog::Accepted || m_Document->count() < 2) {
        dropCommand(command);
        return;
    }
    command->init(dialog.pages());
    ++VeCommand::sm_CmdId;
    m_ViewEdit->setPagesOrder(command);
    updateUi();
}

void VeMainWindow::pageProperties(Ve::PageArea area)
{
    // A drawing that may not be edited keeps its page, however the dialog was asked for.
    if (!showsPage() || !m_Document->isEditable())
        return;
    VePage *page = m_ViewEdit->page();
    // Fetched before the dialog changes the page, so that changed() can tell afterwards whether
    // there is a step to push.
    VePagePropertiesCommand *command = page->pageCommand();
    // Accepted without a change goes to the else branch like Cancel: no step and the same counter.
    if (pageProperties(page, area, QStringLiteral("pageProperties"), tr("Eigenschaften von Seite"))
        && command->changed()) {
        ++VeCommand::sm_CmdId;
        m_ViewEdit->setPageProperties(command);
        updateUi();
    } else {
        dropCommand(command);
    }
}

// These four differ only in the area the dialog is opened for. They share the test for an editable
// drawing in pageProperties().
void VeMainWindow::paperProperties() { pageProperties(Ve::AreaPage); }
void VeMainWindow::headerProperties() { pageProperties(Ve::AreaHeader); }
void VeMainWindow::footerProperties() { pageProperties(Ve::AreaFooter); }
void VeMainWindow::frameProperties() { pageProperties(Ve::AreaFrame); }
