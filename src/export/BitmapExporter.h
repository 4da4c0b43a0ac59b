#ifndef BITMAPEXPORTER_H
#define BITMAPEXPORTER_H

#include "export/AbstractDocumentExporter.h"

#include <QColor>
#include <QRectF>
#include <QString>

class QImage;
class VePage;

// One raster image per page (png, jpg, tiff, bmp, xpm) at a resolution on a background.
// A failing page does not stop the others; the message of the last one remains.
class BitmapExporter : public AbstractDocumentExporter
{
public:
    BitmapExporter(QString &format, double dpi, QColor background);

    bool execute(QString fileName, VeDocument *document) override;

    // Null when the toolkit cannot allocate an image of that size.
    QImage *createImage(const QRectF &rect);

private:
    void paintPage(QImage *image, const QRectF &source, const QRectF &target, VePage *page);
    void processPage(VePage *page, const QString &fileName);

    QString m_Format;
    QColor m_Background;
    double m_Dpi;
};

#endif
