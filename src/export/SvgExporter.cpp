/*
 * Writes each page of a document as an SVG file of its own. processPages() pairs the target names
 * with the pages by index, and processPage() takes one page from the opened file through generator
 * and painting to the commit. The first error ends the loop; files committed before it remain.
 */
#include "export/SvgExporter.h"

#include "core/VeBrush.h"
#include "core/VeSvgPicture.h"
#include "export/DocumentExportHelper.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <memory>

bool SvgExporter::execute(QString fileName, VeDocument *document)
{
    processPages(document, fileName);
    return !hasError();
}

void SvgExporter::processPages(VeDocument *document, const QString &fileName)
{
    const QStringList targets =
        DocumentExportHelper::pageFileNames(fileName, document, QStringLiteral("."), QStringLiteral(".svg"));
    const QString base = QFileInfo(fileName).fileName();
    for (int i = 0; i < targets.size(); ++i) {
        // A single target is titled with the base name alone; with several, "plant" and a page
        // "Pumps" give "plant Pumps".
        const QString title = targets.size() == 1 ? base : base + QLatin1Char(' ') + document->at(i)->name();
        processPage(document, i, targets.at(i), title);
        if (hasError())
            break;
    }
}

void SvgExporter::processPage(VeDocument *document, int index, const QString &fileName, const QString &title)
{
    VePage *page = document->at(index);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        setErrorMessage(notWrittenMessage(fileName, file.errorString()));
        return;
    }
    // Declared after the file it writes to, so the generator is destroyed first on any way out.
    std::unique_ptr<QSvgGenerator> generator(createGenerator(page, title, file));
    const double w = page->m_Props.paperWidth;
    const double h = page->m_Props.paperHeight;
    VeBrush::resetCache();
    // The source is in scene units, the target is the same area times the pixel factor: with a
    // factor of 0.5 a width of 1000 becomes 500.
    const bool painted =
        paintPage(generator.get(), page, QRectF(0, 0, w, h), QRectF(0, 0, w * VeSvgPicture::pixelFactor(), h * VeSvgPicture::pixelFactor()));
    // Comes before the check of the result, so the cache is also reset after a failed painting.
    VeBrush::resetCache();
    generator.reset();
    if (!painted) {
        file.cancelWriting();
        setErrorMessage(AbstractDocumentExporter::notSavedMessage(file.fileName()));
        return;
    }
    commitFile(file);
}

// The caller owns the generator. Size, view box and device have to be set before a painter begins
// on it, as QSvgGenerator refuses to change them while it is painted on.
QSvgGenerator *SvgExporter::createGenerator(VePage *page, const QString &title, QSaveFile &file)
{
    auto *generator = new QSvgGenerator;
    generator->setResolution(VeSvgPicture::resolution());
    generator->setOutputDevice(&file);
    // The generator writes both texts as they stand; a page named "R&I" must still give
    // valid XML.
    generator->setTitle(title.toHtmlEscaped());
    generator->setDescription(VeSvgPicture::description().toHtmlEscaped());
    const QSizeF content = QSizeF(page->m_Props.paperWidth, page->m_Props.paperHeight) * VeSvgPicture::pixelFactor();
    // The size is rounded to whole units while the view box keeps the fraction: a content width of
    // 793.7 gives size 794 and view box 793.7.
    generator->setSize(content.toSize());
    // The page is painted in these units; without the view box a reader takes them at its own
    // resolution, not at the generator's, and the drawing misses its paper.
    generator->setViewBox(QRectF(QPointF(0, 0), content));
    return generator;
}

bool SvgExporter::paintPage(QSvgGenerator *generator, VePage *page, const QRectF &source, const QRectF &target)
{
    QPainter painter;
    if (!painter.begin(generator))
        return false;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    page->scene()->render(&painter, target, source, Qt::KeepAspectRatio);
    // Ending the painter completes the SVG output, so its result counts as the result of the
    // painting.
    return painter.end();
}
