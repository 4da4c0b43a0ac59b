#ifndef DXFEXPORTER_H
#define DXFEXPORTER_H

#include "export/AbstractDocumentExporter.h"

// Every page as a DXF file, through the DXF writer.
class DxfExporter : public AbstractDocumentExporter
{
public:
    // whiteOrBlack: the automatic black/white swap of the export dialog.
    explicit DxfExporter(bool whiteOrBlack);

    bool execute(QString fileName, VeDocument *document) override;

private:
    bool m_WhiteOrBlack;
};

#endif
