/*
 * Runs the print and preview dialogs either modally or through an installed function that answers
 * for the user. Both exec() overloads set the help topic first and then return the responder's
 * answer, or the dialog's own result without one.
 */
#include "export/VePrintDialogs.h"

#include "app/VeContextHelp.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>

namespace {

const QString PRINT_HELP = QStringLiteral("formats.html#print");

// The static is created empty on first use, so a responder can be installed at any time during
// start-up. The reference lets the setter replace it in place.
VePrintDialogs::PrintResponder &currentPrintResponder()
{
    static VePrintDialogs::PrintResponder responder;
    return responder;
}

VePrintDialogs::PreviewResponder &currentPreviewResponder()
{
    static VePrintDialogs::PreviewResponder responder;
    return responder;
}

} // namespace

void VePrintDialogs::setPrintResponder(const PrintResponder &responder)
{
    currentPrintResponder() = responder;
}

VePrintDialogs::PrintResponder VePrintDialogs::printResponder()
{
    return currentPrintResponder();
}

void VePrintDialogs::setPreviewResponder(const PreviewResponder &responder)
{
    currentPreviewResponder() = responder;
}

VePrintDialogs::PreviewResponder VePrintDialogs::previewResponder()
{
    return currentPreviewResponder();
}

int VePrintDialogs::exec(QPrintDialog &dialog)
{
    Ve::setContextHelp(&dialog, PRINT_HELP);
    // Copied: a responder may install another one while it answers.
    const PrintResponder answer = currentPrintResponder();
    // An empty std::function tests as false, so installing one restores the real dialog.
    return answer ? answer(dialog) : dialog.exec();
}

int VePrintDialogs::exec(QPrintPreviewDialog &dialog)
{
    Ve::setContextHelp(&dialog, PRINT_HELP);
    const PreviewResponder answer = currentPreviewResponder();
    return answer ? answer(dialog) : dialog.exec();
}
