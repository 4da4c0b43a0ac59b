#include "FlowSheetLibrary.h"

#include "SymbolSheet.h"

#include "model/VeDocument.h"
#include "model/VePage.h"

namespace FlowSheetLibrary {

const QString FILE_NAME = QStringLiteral("Fliessbild-Symbole.vln");

namespace {

// Four columns of 30 mm fit the dock at its usual width.
constexpr int PER_ROW = 4;

} // namespace

QList<SymbolPage> pages()
{
    using namespace SymbolFamilies;
    return {valves(),  controlValves(), safetyDevices(), pumps(),   compressors(), vessels(),
            columns(), heatExchangers(), filters(),      agitators(), dryers(),    piping(),
            drives(),  instruments(),   lines(),         miscellaneous()};
}

void build(VeDocument *document)
{
    document->m_Properties.title = QStringLiteral("Fließbild-Symbole");
    for (const SymbolPage &group : pages()) {
        // The document's own first page takes the first group.
        VePage *page = document->count() == 1 && document->at(0)->isEmpty() ? document->at(0)
                                                                             : static_cast<VePage *>(document->add(0));
        SymbolSheet sheet(page, group.name);
        sheet.addSymbols(group.symbols, PER_ROW);
        sheet.fitPaper();
    }
}

} // namespace FlowSheetLibrary
