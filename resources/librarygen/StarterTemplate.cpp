#include "StarterTemplate.h"

#include "core/VeUnits.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

namespace StarterTemplate {

const QString FILE_NAME = QStringLiteral("Fliessbild-A3.vln");

void build(VeDocument *document)
{
    VePage *page = document->at(0);
    page->setPaperSize(QPagedPaintDevice::A3, QSizeF());
    page->setPaperOrientation(QPrinter::Landscape);

    // A filing margin of 20 mm on the left, 10 mm elsewhere; zones of 50 mm in a 5 mm band.
    VeFrameProps &frame = page->m_Props.frame;
    frame.type = 2;
    frame.borderLeft = Ve::PIXEL_MM * 20;
    frame.borderTop = Ve::PIXEL_MM * 10;
    frame.borderRight = Ve::PIXEL_MM * 10;
    frame.borderBottom = Ve::PIXEL_MM * 10;
    frame.frameWidth = Ve::PIXEL_MM * 5;
    frame.sectorSize = Ve::PIXEL_MM * 50;
    frame.lineColor = Qt::black;
    frame.lineWidth = Ve::PIXEL_MM * 0.5;

    // Crossing pipes and signal lines jump, so that no crossing reads as a connection.
    page->m_Props.crossing.setStyle(VeCrossingProps::Jump);

    // The title block below the frame: company, title, file, date and sheet number.
    VeHeaderFooterProps &footer = document->m_Footer;
    footer.entireLeft = VeHeaderFooterProps::Company;
    footer.left = VeHeaderFooterProps::Title;
    footer.center = VeHeaderFooterProps::FileName;
    footer.right = VeHeaderFooterProps::Date;
    footer.entireRight = VeHeaderFooterProps::PageNumber;
    footer.fontSize = 10.0;
    footer.fontColor = Qt::black;
}

} // namespace StarterTemplate
