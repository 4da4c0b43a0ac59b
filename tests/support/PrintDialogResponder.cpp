/*
 * Stands in for the user at the print and preview dialogs through two callbacks set in
 * VePrintDialogs. Each records the dialog's state first and then acts: one sets up the dialog's
 * own printer from the next answer, the other has the preview painted into a PDF file if a path
 * was given. Both capture this, so the destructor has to put the previous ones back.
 */
#include "PrintDialogResponder.h"

#include <QDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QToolBar>

PrintDialogResponder::PrintDialogResponder(const QList<Answer> &answers, const QString &previewFile)
    : m_Answers(answers)
    , m_PreviewFile(previewFile)
    , m_PreviousPrint(VePrintDialogs::printResponder())
    , m_PreviousPreview(VePrintDialogs::previewResponder())
{
    VePrintDialogs::setPrintResponder([this](QPrintDialog &dialog) {
        QPrinter *printer = dialog.printer();
        Dialog seen;
        seen.options = dialog.options();
        seen.docName = printer->docName();
        seen.paperSize = printer->pageLayout().pageSize().id();
        seen.orientation = printer->pageLayout().orientation();
        seen.hasParent = dialog.parentWidget() != nullptr;
        m_Dialogs.append(seen);
        // The dialog is already recorded here, so cancelled ones are listed too.
        if (m_Answers.isEmpty())
            return int(QDialog::Rejected);
        const Answer answer = m_Answers.takeFirst();
        if (!answer.accept)
            return int(QDialog::Rejected);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(answer.outputFile);
        printer->setPrintRange(answer.range);
        // The page numbers count only for this range: print(file, QPrinter::PageRange, 2, 3) ends
        // in setFromTo(2, 3).
        if (answer.range == QPrinter::PageRange)
            printer->setFromTo(answer.from, answer.to);
        return int(QDialog::Accepted);
    });
    VePrintDialogs::setPreviewResponder([this](QPrintPreviewDialog &dialog) {
        Preview seen;
        seen.hasParent = dialog.parentWidget() != nullptr;
        seen.isWindow = dialog.windowFlags().testFlag(Qt::Window);
        // A single floatable or movable toolbar turns the flag false for good; without toolbars it
        // stays true.
        for (const QToolBar *bar : dialog.findChildren<QToolBar *>())
            seen.toolBarsFixed = seen.toolBarsFixed && !bar->isFloatable() && !bar->isMovable();
        seen.docName = dialog.printer()->docName();
        m_Previews.append(seen);
        if (!m_PreviewFile.isEmpty()) {
            QPrinter pdf(QPrinter::ScreenResolution);
            pdf.setOutputFormat(QPrinter::PdfFormat);
            pdf.setOutputFileName(m_PreviewFile);
            // Emitting the signal by hand runs the connected painting code on this printer. The
            // printer is local, so the painting must be done when emit returns.
            emit dialog.paintRequested(&pdf);
        }
        return int(QDialog::Rejected);
    });
}

PrintDialogResponder::~PrintDialogResponder()
{
    VePrintDialogs::setPrintResponder(m_PreviousPrint);
    VePrintDialogs::setPreviewResponder(m_PreviousPreview);
}

PrintDialogResponder::Answer PrintDialogResponder::print(const QString &outputFile, QPrinter::PrintRange range,
                                                         int from, int to)
{
    Answer answer;
    answer.accept = true;
    answer.outputFile = outputFile;
    answer.range = range;
    answer.from = from;
    answer.to = to;
    return answer;
}
