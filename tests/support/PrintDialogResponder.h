#ifndef PRINTDIALOGRESPONDER_H
#define PRINTDIALOGRESPONDER_H

#include "export/VePrintDialogs.h"

#include <QAbstractPrintDialog>
#include <QList>
#include <QPageLayout>
#include <QPrinter>
#include <QString>

// Answers the print and print preview dialogs of VePrintDialogs while it lives and records
// what they showed. An accepting print answer sends the output into a PDF file with the
// chosen range, as a user printing to a file does; once the answers run out, every print
// dialog is cancelled. The preview is rendered into a PDF file of its own and closed.
// The previous responders come back when this one is destroyed.
class PrintDialogResponder
{
public:
    struct Answer {
        bool accept = false;
        QString outputFile;
        QPrinter::PrintRange range = QPrinter::AllPages;
        int from = 0;
        int to = 0;
    };
    struct Dialog {
        QAbstractPrintDialog::PrintDialogOptions options;
        QString docName;
        QPageSize::PageSizeId paperSize = QPageSize::Custom;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        bool hasParent = false;
    };
    struct Preview {
        bool hasParent = false;
        bool isWindow = false;
        bool toolBarsFixed = true;  // no toolbar floatable or movable
        QString docName;
    };

    explicit PrintDialogResponder(const QList<Answer> &answers = {}, const QString &previewFile = QString());
    ~PrintDialogResponder();
    PrintDialogResponder(const PrintDialogResponder &) = delete;
    PrintDialogResponder &operator=(const PrintDialogResponder &) = delete;

    static Answer print(const QString &outputFile, QPrinter::PrintRange range = QPrinter::AllPages, int from = 0,
                        int to = 0);

    const QList<Dialog> &dialogs() const { return m_Dialogs; }
    const QList<Preview> &previews() const { return m_Previews; }

private:
    QList<Answer> m_Answers;
    QString m_PreviewFile;
    QList<Dialog> m_Dialogs;
    QList<Preview> m_Previews;
    VePrintDialogs::PrintResponder m_PreviousPrint;
    VePrintDialogs::PreviewResponder m_PreviousPreview;
};

#endif
