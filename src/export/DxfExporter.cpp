/*
 * Leaves the whole export to the DXF writer and copies the writer's error, if there is one, into
 * the exporter's own state.
 */
#include "export/DxfExporter.h"

#include "exchange/dxf/VeDxfStreamWriter.h"

DxfExporter::DxfExporter(bool whiteOrBlack) : m_WhiteOrBlack(whiteOrBlack) {}

bool DxfExporter::execute(QString fileName, VeDocument *document)
{
    VeDxfStreamWriter writer(fileName, m_WhiteOrBlack);
    writer.save(document);
    if (writer.error() != VeDxfStreamWriter::NoError)
        setErrorMessage(writer.errorString());
    return !hasError();
}
