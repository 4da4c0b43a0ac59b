// The drawing's lists (Extras menu) and the showing of the items a list or a search names.
#include "mainwindow/VeMainWindow.h"

#include "controls/VeAction.h"
#include "controls/VeShortcuts.h"
#include "dialogs/VeFindDialog.h"
#include "dialogs/VeListsDialog.h"
#include "items/VeItem.h"
#include "items/VeItemList.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include <QKeySequence>

// Must run before createMainMenu(), which puts these three actions into the Edit and Extras menus.
void VeMainWindow::createListActions()
{
    m_ActEditFind = new VeAction(tr("&Suchen..."), this);
    m_ActEditFind->setStatusTip(tr("Texte, Kennzeichen und Attributwerte auf allen Seiten suchen"));
    m_ActEditFind->setShortcuts(Ve::standardShortcuts(QKeySequence::Find));
    m_ActEditReplace = new VeAction(tr("Erset&zen..."), this);
    m_ActEditReplace->setStatusTip(tr("Texte, Kennzeichen und Attributwerte auf allen Seiten suchen und ersetzen"));
    m_ActEditReplace->setShortcuts(Ve::standardShortcuts(QKeySequence::Replace));
    m_ActExtrasLists = new VeAction(tr("&Listen..."), this);
    m_ActExtrasLists->setStatusTip(tr("Apparate, Armaturen, Messstellen und Rohrleitungen der Zeichnung auflisten"));
    connect(m_ActEditFind, &QAction::triggered, this, &VeMainWindow::editFind);
    connect(m_ActEditReplace, &QAction::triggered, this, &VeMainWindow::editReplace);
    // Queued, so the slot runs from the event loop after the click has been handled; find and
    // replace are called directly.
    connect(m_ActExtrasLists, &QAction::triggered, this, &VeMainWindow::extrasLists, Qt::QueuedConnection);
}

void VeMainWindow::updateListActions(bool displayable, bool editable)
{
    m_ActEditFind->setEnabled(displayable);
    m_ActEditReplace->setEnabled(displayable && editable);
    m_ActExtrasLists->setEnabled(displayable);
    // The find dialog may not exist yet. If it does, it follows the same condition as the replace
    // entry, so an open dialog cannot replace in a drawing that has become read-only.
    if (m_FindDialog)
        m_FindDialog->setReplaceAllowed(displayable && editable);
}

void VeMainWindow::extrasLists()
{
    // The queued call comes later than the click, so the state is tested again here instead of
    // relying on the enabled entry.
    if (!showsPage() || !m_Document->canBeDisplayed())
        return;
    // Created at the first call and kept. The connection is made in this branch too; outside it,
    // every call would add another one and showItems() would run several times for one signal.
    if (!m_ListsDialog) {
        m_ListsDialog = new VeListsDialog(this);
        m_ListsDialog->setExportFolder(recentFolder());
        connect(m_ListsDialog, &VeListsDialog::showItems, this, &VeMainWindow::showItems);
    }
    // Read anew each time: the drawing may have changed since.
    m_ListsDialog->setLists(VeItemList::collect(*m_Document));
    m_ListsDialog->show();
    m_ListsDialog->raise();
    m_ListsDialog->activateWindow();
}

void VeMainWindow::refreshLists()
{
    const bool displayable = m_Document->canBeDisplayed();
    if (m_FindDialog && !displayable)
        m_FindDialog->hide();
    // A hidden dialog is not refilled, since extrasLists() collects the lists again before showing
    // it.
    if (!m_ListsDialog || !m_ListsDialog->isVisible())
        return;
    if (displayable)
        m_ListsDialog->setLists(VeItemList::collect(*m_Document));
    else
        m_ListsDialog->hide();
}

void VeMainWindow::showItems(const QList<int> &itemIds)
{
    if (!showsPage())
        return;
    QList<VeItem *> items;
    for (int id : itemIds) {
        VeItem *item = VeItem::sm_Items.value(id, nullptr);
        // The lists hold ids, not pointers, so an item may be gone by the time it is asked for.
        // Unknown ids and items of other documents are skipped.
        if (item && item->page() && item->page()->document() == m_Document)
            items << item;
    }
    if (items.isEmpty())
        return;
    // The first item found decides the page. The page is changed before showItems(), so that the
    // view already stands on it when it gets the items.
    VePage *page = items.first()->page();
    if (page != m_ViewEdit->page())
        setPage(page->index());
    m_ViewEdit->showItems(items);
    updateUi();
}
