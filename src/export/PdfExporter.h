#ifndef PDFEXPORTER_H
#define PDFEXPORTER_H

#include "export/AbstractDocumentExporter.h"

#include <QString>

class QPainter;
class QPdfWriter;
class QSaveFile;

// All pages into one PDF file, each PDF page with the paper of its drawing page. The file
// is written beside the target and replaces it only when complete.
class PdfExporter : public AbstractDocumentExporter
{
public:
    explicit PdfExporter(double dpi);

    bool execute(QString fileName, VeDocument *document) override;

    // Screen resolution below 1200 dpi, high resolution from 1200 on.
    static int writerResolution(double dpi);

private:
    bool checkFile(QSaveFile &file);
    QPdfWriter *createPrinter(const QString &fileName, QSaveFile &file);
    bool processPage(QPdfWriter *printer, QPainter *painter, VeDocument *document, int index);
    bool processPages(VeDocument *document, QPdfWriter *printer, QPainter *painter);
    void checkPrinter(QSaveFile &file);

    double m_Dpi;
};

#endif
