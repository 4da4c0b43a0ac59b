// Find and replace over all pages of the drawing: Ctrl+F finds, Ctrl+H replaces.
#include "mainwindow/VeMainWindow.h"

#include "dialogs/VeFindDialog.h"
#include "items/VeDocumentSearch.h"
#include "items/VeItemProps.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"
#include "widgets/TaStatusBar.h"

namespace {

using Matches = QVector<VeDocumentSearch::Match>;

// A match is identified by item, field and occurrence, not by its list position, so a remembered
// match can be looked up in a freshly searched list where positions have shifted. Returns -1 when
// it is gone.
int indexOf(const Matches &matches, int itemId, int field, int occurrence)
{
    for (int i = 0; i < matches.size(); ++i) {
        const VeDocumentSearch::Match &match = matches.at(i);
        if (match.itemId == itemId && match.field == field && match.occurrence == occurrence)
            return i;
    }
    return -1;
}

} // namespace

void VeMainWindow::editFind()
{
    openFindDialog(false);
}

void VeMainWindow::editReplace()
{
    openFindDialog(true);
}

void VeMainWindow::openFindDialog(bool replace)
{
    if (!showsPage() || !m_Document->canBeDisplayed())
        return;
    // The dialog is created on first use and then reused, which also keeps each connection from
    // being made twice.
    if (!m_FindDialog) {
        m_FindDialog = new VeFindDialog(this);
        connect(m_FindDialog, &VeFindDialog::findNext, this, [this] { findStep(true); });
        connect(m_FindDialog, &VeFindDialog::findPrevious, this, [this] { findStep(false); });
        connect(m_FindDialog, &VeFindDialog::replaceOne, this, &VeMainWindow::replaceCurrent);
        connect(m_FindDialog, &VeFindDialog::replaceAll, this, &VeMainWindow::replaceEverything);
        // A changed search forgets the current match. An item id of 0 means "no current match",
        // and the next step then starts from the shown page.
        connect(m_FindDialog, &VeFindDialog::searchChanged, this, [this] {
            m_FindItemId = 0;
            m_FindDialog->setStatus(QString());
        });
    }
    m_FindDialog->setReplaceMode(replace);
    m_FindDialog->setReplaceAllowed(m_Document->isEditable() && m_ViewEdit->m_Editable);
    m_FindDialog->show();
    m_FindDialog->raise();
    m_FindDialog->activateWindow();
    m_FindDialog->focusText();
}

void VeMainWindow::findStep(bool forward)
{
    // The dialog stays open after show() returns, so the state of the window is tested again at
    // every step.
    if (!m_FindDialog || !showsPage() || !m_Document->canBeDisplayed())
        return;
    const VeDocumentSearch search(m_FindDialog->text(), m_FindDialog->options());
    // Searched anew at each step: the drawing may have changed in between.
    const Matches matches = search.find(*m_Document);
    const int count = matches.size();
    if (count == 0) {
        m_FindItemId = 0;
        m_FindDialog->setStatus(tr("„%1“ wurde nicht gefunden.").arg(m_FindDialog->text()));
        return;
    }
    int index = m_FindItemId ? indexOf(matches, m_FindItemId, m_FindField, m_FindOccurrence) : -1;
    if (index >= 0) {
        // Both directions wrap around. With 5 matches, forward from 4 gives 5 % 5 = 0 and back
        // from 0 gives (0 + 5 - 1) % 5 = 4; adding count keeps the remainder from going negative.
        index = forward ? (index + 1) % count : (index + count - 1) % count;
    } else {
        // A new search starts at the shown page.
        const int shown = m_ViewEdit->page()->index();
        if (forward) {
            // Relies on the matches coming in page order. With matches on pages 0, 0 and 3, shown
            // page 1 gives index 2; shown page 4 runs to 3, and the remainder wraps it to 0.
            index = 0;
            while (index < count && matches.at(index).pageIndex < shown)
                ++index;
            index %= count;
        } else {
            // The mirrored scan stops at the last match on or before the shown page. If there is
            // none, index ends at -1 and (-1 + count) % count picks the last match.
            index = count - 1;
            while (index >= 0 && matches.at(index).pageIndex > shown)
                --index;
            index = (index + count) % count;
        }
    }
    m_FindItemId = matches.at(index).itemId;
    m_FindField = matches.at(index).field;
    m_FindOccurrence = matches.at(index).occurrence;
    showFindMatch(index, count);
}

// Takes a zero-based index and shows it counted from 1. The item to show comes from m_FindItemId,
// so callers must store the new match first.
void VeMainWindow::showFindMatch(int index, int count, const QString &prefix)
{
    const QString number = tr("Treffer %1 von %2").arg(index + 1).arg(count);
    m_FindDialog->setStatus(prefix.isEmpty() ? number : prefix + QLatin1Char(' ') + number);
    showItems({m_FindItemId});
}

// Frames one replacement run for both replace commands. The work runs inside this call, so it may
// capture local variables by reference. Its result decides only whether the drawing counts as
// modified; the unlocking and the refresh happen either way.
void VeMainWindow::runReplacement(const QString &title, const std::function<bool()> &work)
{
    m_ViewEdit->lockSelection(true);
    m_ViewEdit->beginMacro(title, false);
    const bool changed = work();
    m_ViewEdit->endMacro();
    m_ViewEdit->unlockSelection(true, true);
    m_ViewEdit->invalidate();
    if (changed)
        m_ViewEdit->setModified();
    updateUi();
}

void VeMainWindow::replaceCurrent()
{
    if (!m_FindDialog || !showsPage() || !m_ViewEdit->m_Editable)
        return;
    const VeDocumentSearch search(m_FindDialog->text(), m_FindDialog->options());
    const Matches before = search.find(*m_Document);
    const int index = m_FindItemId ? indexOf(before, m_FindItemId, m_FindField, m_FindOccurrence) : -1;
    // The first press finds the match that the next one replaces.
    if (index < 0) {
        findStep(true);
        return;
    }
    const VeDocumentSearch::Match current = before.at(index);
    const QString replacement = m_FindDialog->replacement();
    bool replaced = false;
    runReplacement(tr("Ersetzen"), [&] { return replaced = search.replace(current, replacement); });

    const Matches after = search.find(*m_Document);
    // What came before the match is unchanged; what the replacement brought is not found again.
    int next = replaced ? index : index + 1;
    // Skips matches inside the text just inserted. Replacing "a" at start 4 with "aba" leaves
    // matches at 4 and 6; both lie below 4 + 3 = 7, so the search moves on instead of replacing
    // its own result again.
    while (next < after.size() && after.at(next).itemId == current.itemId && after.at(next).field == current.field
           && after.at(next).start < current.start + replacement.size())
        ++next;
    const QString done = replaced ? tr("Ersetzt.")
                                  : tr("Nicht ersetzt: die Ebene ist gesperrt, oder der Wert würde länger als %1 Zeichen.")
                                        .arg(VeItemProps::TEXT_MAX);
    if (after.isEmpty()) {
        m_FindItemId = 0;
        m_FindDialog->setStatus(done + QLatin1Char(' ') + tr("Kein weiterer Treffer."));
        return;
    }
    // next equals the list size when the last match was replaced, and the remainder leads back to
    // the first one.
    next %= after.size();
    m_FindItemId = after.at(next).itemId;
    m_FindField = after.at(next).field;
    m_FindOccurrence = after.at(next).occurrence;
    showFindMatch(next, after.size(), done);
}

void VeMainWindow::replaceEverything()
{
    if (!m_FindDialog || !showsPage() || !m_ViewEdit->m_Editable)
        return;
    const VeDocumentSearch search(m_FindDialog->text(), m_FindDialog->options());
    // An invalid search leaves before the selection is locked and the macro opened.
    if (!search.isValid())
        return;
    const QString replacement = m_FindDialog->replacement();
    int replaced = 0;
    int skipped = 0;
    // One step over all pages: one undo takes every replacement back.
    runReplacement(tr("Alle ersetzen"), [&] {
        replaced = search.replaceAll(*m_Document, replacement, &skipped);
        return replaced > 0;
    });
    // Occurrence numbers from before the run no longer fit the changed texts, so the next step
    // searches afresh.
    m_FindItemId = 0;
    QString status = tr("%1 Treffer ersetzt.").arg(replaced);
    if (skipped > 0)
        status += QLatin1Char(' ')
                  + tr("%1 nicht ersetzt: ihre Ebene ist gesperrt, oder der Wert würde länger als %2 Zeichen.")
                        .arg(skipped)
                        .arg(VeItemProps::TEXT_MAX);
    m_FindDialog->setStatus(status);
    m_StatusBar->showMessage(status, 5000);
}
