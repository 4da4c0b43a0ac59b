/*
 * Declares the exporter whose public entry runs the private steps page by page and reports
 * failures through the inherited error state.
 */
#ifndef SVGEXPORTER_H
#define SVGEXPORTER_H

#include "export/AbstractDocumentExporter.h"

#include <QRectF>
#include <QString>

class QSaveFile;
class QSvgGenerator;
class VePage;

// One SVG file per page. Its physical size matches the paper within one percent.
class SvgExporter : public AbstractDocumentExporter
{
public:
    SvgExporter() = default;

    bool execute(QString fileName, VeDocument *document) override;

private:
    // The caller takes ownership of the generator, which only borrows the file; the file must
    // outlive it.
    QSvgGenerator *createGenerator(VePage *page, const QString &title, QSaveFile &file);
    bool paintPage(QSvgGenerator *generator, VePage *page, const QRectF &source, const QRectF &target);
    void processPage(VeDocument *document, int index, const QString &fileName, const QString &title);
    void processPages(VeDocument *document, const QString &fileName);
};

#endif
