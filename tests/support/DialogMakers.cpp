/*
 * Keeps a table of functions that each build one dialog for a main window, looks them up by short
 * name, and runs a caller's check over the pages of a dialog. The makers take what they need from
 * the window's document, several of them its first page, so a document with a page has to be there
 * when a maker runs. A dialog is built only when its maker is called, not when the table is.
 */
#include "DialogMakers.h"

#include "dialogs/VeCharDialog.h"
#include "dialogs/PathInformationDialog.h"
#include "dialogs/VeBkImageDialog.h"
#include "dialogs/VeDecryptDialog.h"
#include "dialogs/VeEncryptDialog.h"
#include "dialogs/VeFindDialog.h"
#include "dialogs/VeGridDialog.h"
#include "dialogs/VeGuideLineDialog.h"
#include "dialogs/VeItemPropertiesDialog.h"
#include "dialogs/VeLayerMoveSelectionDialog.h"
#include "dialogs/VeLayerPropertiesDialog.h"
#include "dialogs/VeLayersOrderDialog.h"
#include "dialogs/VeListsDialog.h"
#include "dialogs/VeOptionsDialog.h"
#include "dialogs/VePagePropertiesDialog.h"
#include "dialogs/VePagesOrderDialog.h"
#include "dialogs/VeSnapToDialog.h"
#include "docprops/DocumentProperties.h"
#include "docprops/DocumentPropertiesDialog.h"
#include "docprops/EditNamesDialog.h"
#include "export/VeExportDialog.h"
#include "items/VeItem.h"
#include "mainwindow/VeMainWindow.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "widgets/TaUpdateDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QStackedWidget>
#include <QTabWidget>

namespace DialogMakers {

VeItem *firstItem(VePage *page)
{
    // QGraphicsScene lists the topmost item first by default. Scene items that are not a VeItem
    // fail the cast and are passed over.
    for (QGraphicsItem *item : page->scene()->items()) {
        if (auto *veItem = dynamic_cast<VeItem *>(item))
            return veItem;
    }
    return nullptr;
}

const QVector<QPair<const char *, DialogMaker>> &dialogs()
{
    // The table is built at the first call and lives until the program ends, so the returned
    // reference stays valid. Each call of a maker creates a new dialog.
    static const QVector<QPair<const char *, DialogMaker>> makers = {
        {"grid", [](VeMainWindow *w) { return new VeGridDialog(w, w->document()->at(0)); }},
        {"snapping", [](VeMainWindow *w) { return new VeSnapToDialog(w, w->document()->at(0)); }},
        {"item properties", [](VeMainWindow *w) { return new VeItemPropertiesDialog(w, firstItem(w->document()->at(0))); }},
        {"background image", [](VeMainWindow *w) { return new VeBkImageDialog(w); }},
        {"guide line", [](VeMainWindow *w) { return new VeGuideLineDialog(w); }},
        {"layer properties", [](VeMainWindow *w) { return new VeLayerPropertiesDialog(w); }},
        {"move to layer", [](VeMainWindow *w) { return new VeLayerMoveSelectionDialog(w); }},
        {"layer order", [](VeMainWindow *w) { return new VeLayersOrderDialog(w); }},
        {"page order", [](VeMainWindow *w) { return new VePagesOrderDialog(w); }},
        {"protection", [](VeMainWindow *w) { return new VeEncryptDialog(w); }},
        {"decryption", [](VeMainWindow *w) { return new VeDecryptDialog(w); }},
        {"options", [](VeMainWindow *w) { return new VeOptionsDialog(w); }},
        {"page properties", [](VeMainWindow *w) { return new VePagePropertiesDialog(w, w->document()->at(0), Ve::AreaPage); }},
        {"character map", [](VeMainWindow *w) { return new VeCharDialog(w); }},
        {"export", [](VeMainWindow *w) { return new VeExportDialog(w, QString(), QSize(1188, 840)); }},
        {"document properties", [](VeMainWindow *w) { return new DocumentPropertiesDialog(DocumentProperties(), w); }},
        {"property names", [](VeMainWindow *w) { return new EditNamesDialog({}, {}, w); }},
        {"lists", [](VeMainWindow *w) { return new VeListsDialog(w); }},
        {"find", [](VeMainWindow *w) { return new VeFindDialog(w); }},
        {"update", [](VeMainWindow *w) { return new TaUpdateDialog(w); }},
        {"diagnostics", [](VeMainWindow *w) { return new PathInformationDialog(w); }},
    };
    return makers;
}

DialogMaker byName(const QString &name)
{
    // The match is exact and case-sensitive. Calling the empty maker that an unknown name yields
    // throws std::bad_function_call, so callers test it first.
    for (const auto &made : dialogs()) {
        if (name == QLatin1String(made.first))
            return made.second;
    }
    return {};
}

QStringList onEveryPage(QDialog *dialog, const std::function<QStringList(QDialog *)> &check)
{
    // The first check covers the dialog as it stands, which is the only one for a dialog without
    // stacks. A single visible stack of three pages leads to four checks.
    QStringList found = check(dialog);
    // The search is recursive and also finds the stack that a QTabWidget uses inside for its
    // pages.
    for (QStackedWidget *stack : dialog->findChildren<QStackedWidget *>()) {
        // A widget is visible only when its ancestors are shown as well, so the dialog has to be
        // shown before the call, and a stack on a page not showing at this moment is passed over.
        if (!stack->isVisible())
            continue;
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            // Inside a tab widget the page is changed through the tab widget, which keeps its tab
            // bar in step with the page.
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                tabs->setCurrentIndex(i);
            else
                stack->setCurrentIndex(i);
            // Pending layout and show events have to run first, or the check would measure a page
            // not yet laid out.
            QCoreApplication::processEvents();
            for (const QString &entry : check(dialog)) {
                // Widgets outside the stack are checked again with every page, so their findings
                // come back each time.
                if (!found.contains(entry))
                    found << entry;
            }
        }
        stack->setCurrentIndex(shown);
    }
    return found;
}

} // namespace DialogMakers
