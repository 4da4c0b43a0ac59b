/*
 * Writes the pages of a document into one PDF through a QSaveFile. execute() opens the file, puts
 * a QPdfWriter on it and lets one painter run through the pages in order. Only when each page was
 * painted is the file committed; a failure at any step ends in an error message, which decides the
 * result.
 */
#include "export/PdfExporter.h"

#include "core/VeUnits.h"
#include "export/PagePrinter.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <memory>

namespace {
constexpr int SCREEN_DPI = 96;
constexpr int HIGH_DPI = 1200;

QString notCreated(const QSaveFile &file)
{
    return QCoreApplication::translate("QObject", "<p>Datei<br/><br/><b>%1</b><br/><br/>konnte nicht erzeugt werden!")
        .arg(file.fileName().toHtmlEscaped());
}
} // namespace

PdfExporter::PdfExporter(double dpi) : m_Dpi(dpi) {}

int PdfExporter::writerResolution(double dpi)
{
    // There is nothing between the two values: a request for 600 dpi is written at 96.
    return dpi < HIGH_DPI ? SCREEN_DPI : HIGH_DPI;
}

bool PdfExporter::execute(QString fileName, VeDocument *document)
{
    QSaveFile file(fileName + QStringLiteral(".pdf"));
    if (!checkFile(file))
        return false;
    std::unique_ptr<QPdfWriter> printer(createPrinter(fileName, file));
    QPainter painter;
    const bool painted = processPages(document, printer.get(), &painter);
    // The order matters: the painter ends before its writer is destroyed, and the writer is gone
    // before the commit, since both still write to the open file. The painter is inactive here
    // when begin() failed.
    if (painter.isActive())
        painter.end();
    printer.reset();
    // Without a commit QSaveFile drops its temporary file, and an existing target stays as it was.
    if (painted)
        checkPrinter(file);
    else
        setErrorMessage(notCreated(file));
    return !hasError();
}

bool PdfExporter::checkFile(QSaveFile &file)
{
    if (file.open(QIODevice::WriteOnly))
        return true;
    setErrorMessage(notWrittenMessage(file.fileName(), file.errorString()));
    return false;
}

QPdfWriter *PdfExporter::createPrinter(const QString &fileName, QSaveFile &file)
{
    auto *printer = new QPdfWriter(&file);
    printer->setResolution(writerResolution(m_Dpi));
    printer->setTitle(QFileInfo(fileName).fileName());
    printer->setCreator(QCoreApplication::applicationName());
    return printer;
}

bool PdfExporter::processPage(QPdfWriter *printer, QPainter *painter, VeDocument *document, int index)
{
    VePage *page = document->at(index);
    // Set before begin() or newPage(), because a page starts with the layout in force at that
    // moment.
    printer->setPageLayout(page->pageLayout());
    // The painter begins once, on page 0, and stays active for the later pages, so index 0 has to
    // come first.
    if (index == 0) {
        if (!painter->begin(printer))
            return false;
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setRenderHint(QPainter::TextAntialiasing, true);
    } else if (!printer->newPage()) {
        return false;
    }
    PagePrinter::print(page, painter, nullptr);
    return true;
}

bool PdfExporter::processPages(VeDocument *document, QPdfWriter *printer, QPainter *painter)
{
    for (int i = 0; i < document->count(); ++i) {
        if (!processPage(printer, painter, document, i))
            return false;
    }
    return true;
}

void PdfExporter::checkPrinter(QSaveFile &file)
{
    if (file.commit())
        return;
    setErrorMessage(notCreated(file));
}
