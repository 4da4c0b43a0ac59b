/*
 * Connects the output actions, prints the drawing and paints the print preview. filePrint() runs
 * the dialog, lets pagesToPrint() turn the choice into a list of pages and printPages() paint
 * them. The preview hands its printer to a dialog, which asks for the pages through a signal; that
 * slot paints the whole document. Both ways end in PagePrinter::print() and reset the brush cache
 * before and after painting. Wait cursor and cache are shared with the rest of the program, so
 * each run has to put them back.
 */
#include "mainwindow/VeMainWindow.h"

#include "app/VeApplication.h"
#include "controls/VeAction.h"
#include "core/VeBrush.h"
#include "export/PagePrinter.h"
#include "export/VePrintDialogs.h"
#include "items/VeItem.h"
#include "model/VeDocument.h"
#include "views/VeViewEdit.h"
#include "widgets/TaWidgets.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace {

// The file name up to its first dot; empty for an unnamed drawing.
QString printDocumentName(const VeDocument *document)
{
    return document->m_FileName.isEmpty() ? QString() : QFileInfo(document->m_FileName).baseName();
}

// The area depends on paper, margins, mode and resolution, so it must be read again after the
// paper changes. With full page on, the margins do not count: A4 at 300 dpi gives about 2480 by
// 3508 pixels.
QRect pageRectPixels(const QPrinter &printer)
{
    return printer.pageLayout().paintRectPixels(printer.resolution());
}

} // namespace

void VeMainWindow::connectOutputActions()
{
    // Every one of them opens a dialog: queued, so that it opens after the menu has closed.
    connect(m_ActFilePrint, &QAction::triggered, this, &VeMainWindow::filePrint, Qt::QueuedConnection);
    // Picks the overload that opens the dialog; the one with a QPrinter paints for it.
    connect(m_ActFilePrintPreview, &QAction::triggered, this, qOverload<>(&VeMainWindow::filePrintPreview),
            Qt::QueuedConnection);
    connect(m_ActFileExport, &QAction::triggered, this, &VeMainWindow::fileExport, Qt::QueuedConnection);
    connect(m_ActFileEncrypt, &QAction::triggered, this, &VeMainWindow::fileEncrypt, Qt::QueuedConnection);
    connect(m_ActFileDecrypt, &QAction::triggered, this, &VeMainWindow::fileDecrypt, Qt::QueuedConnection);
    connect(m_ActFileProperties, &QAction::triggered, this, &VeMainWindow::fileProperties, Qt::QueuedConnection);
    connect(m_ActHelpAbout, &QAction::triggered, this, &VeMainWindow::helpAbout, Qt::QueuedConnection);
    // A click on the hidden drawing offers to unlock it.
    connect(m_ViewEdit, &VeView::hiddenViewMouseClick, this, &VeMainWindow::fileDecrypt, Qt::QueuedConnection);
    // These last three are connected directly, not queued.
    connect(m_ActExtrasOptions, &QAction::triggered, this, &VeMainWindow::extrasOptions);
    connect(m_ActHelpContext, &QAction::triggered, this, &VeMainWindow::helpContext);
    connect(m_ActHelpCheckUpdate, &QAction::triggered, this, &VeMainWindow::helpCheckUpdate);
}

// One text for both printing and preview.
QString VeMainWindow::printProhibitedText()
{
    return tr("Die Zeichnung kann nicht ausgedruckt werden, weil sie verschlüsselt ist!");
}

void VeMainWindow::filePrint()
{
    VePage *shown = m_ViewEdit->page();
    if (!shown)
        return;
    if (!m_Document->canBePrinted()) {
        Ta::Widgets::critical(this, printProhibitedText());
        return;
    }

    QPrinter printer(QPrinter::HighResolution);
    // The paper the printer starts with, read before the shown page or the dialog changes it.
    // printPages() passes it on for each page that sets its own paper.
    const auto fallback = static_cast<QPagedPaintDevice::PageSize>(printer.pageLayout().pageSize().id());
    printer.setDocName(printDocumentName(m_Document));

    // With a single page, a range or the current page would offer nothing beyond printing all, so
    // both options stay off.
    const bool morePages = m_Document->count() > 1;
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, morePages);
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, morePages);
    // Before the dialog opens, so that it starts with the shown page's paper; the user may still
    // change it.
    shown->setPrinterPaperSize(printer, fallback);
    if (VePrintDialogs::exec(dialog) != QDialog::Accepted)
        return;

    // The dialog writes its choice into the printer, so the range is read only now.
    const QList<VePage *> pages = pagesToPrint(printer);
    const bool selection = printer.printRange() == QPrinter::Selection;
    // Only a run of several pages gives every page its own paper; one page keeps the
    // paper of the dialog.
    const bool ownPaper = printer.printRange() == QPrinter::PageRange
                          || (printer.printRange() == QPrinter::AllPages && morePages);

    VeBrush::resetCache();
    VeItem::sm_PaintMode = VeItem::PaintPrint;
    veApp->setWaitCursor();
    if (selection)
        m_ViewEdit->setSelectedOnly(true);

    // A failure comes back as a result, not as an early return, so the selection mode, the cursor
    // and the cache are restored either way.
    const bool started = printPages(printer, pages, ownPaper, fallback);

    if (selection)
        m_ViewEdit->setSelectedOnly(false);
    veApp->releaseWaitCursor(false);
    VeBrush::resetCache();
    // The printing system reports nothing when it cannot begin (an output file that cannot
    // be written): say so rather than leave the user waiting for paper.
    if (!started)
        Ta::Widgets::critical(this, tr("Der Druck konnte nicht gestartet werden!"));
}

bool VeMainWindow::printPages(QPrinter &printer, const QList<VePage *> &pages, bool ownPaper, int fallback)
{
    // Nothing to print is no failure. The pages 5 to 6 of a drawing with 3 pages give an empty
    // list, and the user gets no error message.
    if (pages.isEmpty())
        return true;
    // Full page comes before the area is read, so the area covers the whole sheet and not just the
    // part inside the margins.
    printer.setFullPage(true);
    QRect printable = pageRectPixels(printer);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);

    QPainter painter;
    for (int i = 0; i < pages.size(); ++i) {
        // Without own paper, all pages use the area read above. With it, the paper is set before
        // begin() or newPage(), because a new size takes effect with the next page that is
        // started.
        if (ownPaper) {
            // A page on larger paper than the first must not be fitted into the first's area.
            pages.at(i)->setPrinterPaperSize(printer, static_cast<QPagedPaintDevice::PageSize>(fallback));
            printable = pageRectPixels(printer);
        }
        // begin() opens the first sheet itself; calling newPage() for it as well would put out an
        // empty one.
        if (i == 0) {
            if (!painter.begin(&printer))
                return false;
        } else {
            printer.newPage();
        }
        PagePrinter::print(pages.at(i), &painter, &printable);
    }
    painter.end();
    return true;
}

QList<VePage *> VeMainWindow::pagesToPrint(const QPrinter &printer) const
{
    VePage *shown = m_ViewEdit->page();
    const int count = m_Document->count();
    QList<VePage *> pages;
    switch (printer.printRange()) {
    case QPrinter::AllPages:
        if (count == 1)
            return {shown};
        for (int i = 0; i < count; ++i)
            pages.append(m_Document->at(i));
        return pages;
    case QPrinter::PageRange:
        // The dialog counts from 1, the document from 0, and the range is cut to the pages that
        // exist. With 3 pages, 2 to 9 gives the numbers 2 and 3, which are the indexes 1 and 2.
        for (int number = qMax(1, printer.fromPage()); number <= qMin(count, printer.toPage()); ++number)
            pages.append(m_Document->at(number - 1));
        return pages;
    case QPrinter::CurrentPage:
    // A selection also prints the shown page; filePrint() has the view reduce it to the selected
    // items.
    case QPrinter::Selection:
        break;
    }
    return {shown};
}

void VeMainWindow::filePrintPreview()
{
    if (!m_Document->canBePrinted()) {
        Ta::Widgets::critical(this, printProhibitedText());
        return;
    }

    // Declared before the dialog, which only keeps a pointer to it: the printer must live longer
    // than the dialog.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(printDocumentName(m_Document));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setFullPage(true);

    QPrintPreviewDialog dialog(&printer, nullptr, Qt::Window);
    // Keeps the dialog's toolbars in place; they can be neither dragged nor detached.
    for (QToolBar *bar : dialog.findChildren<QToolBar *>()) {
        bar->setFloatable(false);
        bar->setMovable(false);
    }
    // The dialog sends this whenever it needs its pages painted, so the slot can run several times
    // while the dialog is open.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, qOverload<QPrinter *>(&VeMainWindow::filePrintPreview));
    VePrintDialogs::exec(dialog);
}

// Paints the whole document at each call, starting a painter of its own, and leaves the printer to
// the dialog.
void VeMainWindow::filePrintPreview(QPrinter *printer)
{
    VeBrush::resetCache();
    veApp->setWaitCursor();

    QPainter painter;
    for (int i = 0; i < m_Document->count(); ++i) {
        VePage *page = m_Document->at(i);
        // The page's own paper, whatever the preview dialog chose.
        page->setPrinterPaperSize(*printer, static_cast<QPagedPaintDevice::PageSize>(page->m_Props.paperSize));
        if (i == 0) {
            // A break and not a return, so that the cache and the wait cursor are still put back
            // below.
            if (!painter.begin(printer))
                break;
        } else {
            printer->newPage();
        }
        // Has to follow begin(), which sets the painter back to its defaults.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        // Read for each page after its paper is set, since the pages may differ in size.
        QRect rect = pageRectPixels(*printer);
        PagePrinter::print(page, &painter, &rect);
    }

    // Not active when begin() failed or the document has no page; end() would then print a
    // warning.
    if (painter.isActive())
        painter.end();
    VeBrush::resetCache();
    veApp->releaseWaitCursor(false);
}
