/*
 * Exports the drawing to the format that the chosen file name's suffix stands for. Native drawings
 * go through saveFile(), while the other known formats get an exporter object that
 * DocumentExportHelper runs over the document. For PDF, SVG and bitmaps the view is put into
 * export mode first and taken out of it afterwards; DXF does without.
 */
#include "mainwindow/VeMainWindow.h"

#include "app/VeApplication.h"
#include "core/VeUnits.h"
#include "export/BitmapExporter.h"
#include "export/DocumentExportHelper.h"
#include "export/DxfExporter.h"
#include "export/PdfExporter.h"
#include "export/SvgExporter.h"
#include "export/VeExportDialog.h"
#include "model/VeDocument.h"
#include "views/VeViewEdit.h"
#include "widgets/TaWidgets.h"

#include <QFileInfo>

namespace {

// Compared whole with the lower-case suffix: "JPG" matches, "jpeg" does not.
const QStringList &rasterFormats()
{
    static const QStringList formats = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("tiff"),
                                        QStringLiteral("bmp"), QStringLiteral("xpm")};
    return formats;
}

} // namespace

void VeMainWindow::fileExport()
{
    if (!m_Document->canBeExported()) {
        Ta::Widgets::critical(this, tr("Die Zeichnung kann nicht exportiert werden, weil sie verschlüsselt ist!"));
        return;
    }

    // The dialog is given the first page's size, so the document must have at least one page.
    const VePaperProps &paper = m_Document->at(0)->m_Props;
    VeExportDialog dialog(this, m_Document->m_FileName, QSize(qRound(paper.paperWidth), qRound(paper.paperHeight)),
                          recentFolder());
    if (dialog.exec() != QDialog::Accepted)
        return;

    veApp->setWaitCursor();
    const QFileInfo chosen(dialog.fileName());
    const QString suffix = chosen.suffix().toLower();
    // Drops the last suffix alone: Plan.v2.PDF gives the base name Plan.v2 and the suffix pdf.
    QString baseName = chosen.absolutePath() + QLatin1Char('/') + chosen.completeBaseName();

    if (suffix == QLatin1String("vln")) {
        // Released first, since saving may put up questions that should not appear under a wait
        // cursor. The false below saves a copy without making it the current file.
        veApp->releaseWaitCursor(false);
        saveFile(baseName + QStringLiteral(".vln"), false);
        return;
    }

    QString error;
    IDocumentExporter *exporter = nullptr;
    // Cleared in the branches that do not switch the view, so that the reset after the export runs
    // just where a mode was set.
    bool exportMode = true;
    if (suffix == QLatin1String("dxf")) {
        exporter = new DxfExporter(dialog.dxfWhiteOrBlack());
        exportMode = false;
    } else if (suffix == QLatin1String("pdf")) {
        m_ViewEdit->setExportMode(true, VeItem::PaintPrint, Ve::DPI_100);
        exporter = new PdfExporter(dialog.pdfDpi());
    } else if (suffix == QLatin1String("svg")) {
        m_ViewEdit->setExportMode(true, VeItem::PaintPrint, 96.0);
        exporter = new SvgExporter();
    } else if (rasterFormats().contains(suffix)) {
        QString format = suffix;
        m_ViewEdit->setExportMode(true, VeItem::PaintScreen, dialog.bmpDpi());
        exporter = new BitmapExporter(format, dialog.bmpDpi(), dialog.bmpBackground());
    } else {
        error = tr("Unbekanntes Bildformat!");
        exportMode = false;
    }

    // An unknown format has no exporter, and its error text set above survives to the message.
    if (exporter)
        error = DocumentExportHelper::executeExport(baseName, m_Document, exporter);
    if (exportMode)
        m_ViewEdit->setExportMode(false, VeItem::PaintScreen, 96.0);

    veApp->releaseWaitCursor(false);
    if (!error.isEmpty())
        Ta::Widgets::critical(this, error);
}
