#ifndef VEPRINTDIALOGS_H
#define VEPRINTDIALOGS_H

#include <functional>

class QPrintDialog;
class QPrintPreviewDialog;

// The print and print preview dialogs of the program, run through one replaceable function
// each so that tests can answer them.
class VePrintDialogs
{
public:
    VePrintDialogs() = delete;

    // Answers a print dialog in place of the user. The responder gets the fully built dialog
    // (printer, options and paper set), chooses on its printer what a user would (output file,
    // print range, pages) and returns QDialog::Accepted or QDialog::Rejected; the dialog is
    // not shown. A null responder (the default) runs the dialog modally.
    using PrintResponder = std::function<int(QPrintDialog &dialog)>;
    // The same for the preview; the responder asks for the pages by emitting the dialog's
    // paintRequested() with a printer of its own.
    using PreviewResponder = std::function<int(QPrintPreviewDialog &dialog)>;

    static void setPrintResponder(const PrintResponder &responder);
    static PrintResponder printResponder();
    static void setPreviewResponder(const PreviewResponder &responder);
    static PreviewResponder previewResponder();

    static int exec(QPrintDialog &dialog);
    static int exec(QPrintPreviewDialog &dialog);
};

#endif
