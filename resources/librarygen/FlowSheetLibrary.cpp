#include "FlowSheetLibrary.h"

#include "SymbolSheet.h"

#include "edit/VeLibraryTexts.h"
#include "items/VeItemProps.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

namespace FlowSheetLibrary {

const QString FILE_NAME = QStringLiteral("Fliessbild-Symbole.vln");

namespace {

// Four columns of 30 mm fit the dock at its usual width.
constexpr int PER_ROW = 4;

// Valves are numbered in a series of their own, "A" for Armatur.
const QString VALVE_PREFIX = QStringLiteral("A");
const QString PUMP_PREFIX = QStringLiteral("P");

// The list of every numbered symbol, and the attributes the lists show for pumps and valves.
void classify(Symbol &symbol, bool instrument)
{
    if (symbol.tag().isEmpty())
        return;
    if (instrument) {
        symbol.setListKind(VeItemProps::InstrumentSymbol);
        return;
    }
    if (symbol.tag() == VALVE_PREFIX) {
        symbol.setListKind(VeItemProps::ValveSymbol);
        symbol.addAttribute(QStringLiteral("DN"));
        symbol.addAttribute(QStringLiteral("PN"));
        symbol.addAttribute(QStringLiteral("Werkstoff"));
        return;
    }
    symbol.setListKind(VeItemProps::EquipmentSymbol);
    if (symbol.tag() == PUMP_PREFIX) {
        symbol.addAttribute(QStringLiteral("Fördermedium"));
        symbol.addAttribute(QStringLiteral("Förderstrom"), QStringLiteral("m³/h"));
        symbol.addAttribute(QStringLiteral("Förderhöhe"), QStringLiteral("m"));
        symbol.addAttribute(QStringLiteral("Leistung"), QStringLiteral("kW"));
    }
}

} // namespace

QList<SymbolPage> pages()
{
    using namespace SymbolFamilies;
    QList<SymbolPage> result = {valves(),  controlValves(), safetyDevices(), pumps(),   compressors(), vessels(),
                                columns(), heatExchangers(), filters(),      agitators(), dryers(),    piping(),
                                drives(),  instruments(),   lines(),         miscellaneous()};
    const QString instrumentPage = instruments().name;
    for (SymbolPage &page : result) {
        for (Symbol &symbol : page.symbols)
            classify(symbol, page.name == instrumentPage);
    }
    return result;
}

void build(VeDocument *document)
{
    document->m_Properties.title = QStringLiteral("Fließbild-Symbole");
    // The English of the library rides in its properties, shown in an English interface. Names
    // go by the German text; caption lines and pages have keys of their own, and a name that
    // means two things stays German rather than read wrong.
    QHash<QString, QString> names;
    QHash<QString, QString> lines;
    QStringList ambiguous;
    const auto addTo = [&ambiguous](QHash<QString, QString> &table, const QString &german, const QString &english) {
        const auto known = table.constFind(german);
        if (ambiguous.contains(german) || english.isEmpty())
            return;
        if (known != table.constEnd() && known.value() != english) {
            table.remove(german);
            ambiguous << german;
            return;
        }
        table.insert(german, english);
    };
    for (const SymbolPage &group : pages()) {
        // The document's own first page takes the first group.
        VePage *page = document->count() == 1 && document->at(0)->isEmpty() ? document->at(0)
                                                                             : static_cast<VePage *>(document->add(0));
        SymbolSheet sheet(page, group.name);
        sheet.addSymbols(group.symbols, PER_ROW);
        sheet.fitPaper();
        for (const Symbol &symbol : group.symbols)
            addTo(names, symbol.name(), symbol.englishName());
        const QHash<QString, QString> captionLines = sheet.englishLines();
        for (auto line = captionLines.constBegin(); line != captionLines.constEnd(); ++line)
            addTo(lines, line.key(), line.value());
    }
    QHash<QString, QString> english = names;
    english.insert(document->m_Properties.title, QStringLiteral("Flow diagram symbols"));
    for (auto line = lines.constBegin(); line != lines.constEnd(); ++line) {
        if (!english.contains(line.key()))
            english.insert(line.key(), line.value());
    }
    for (const SymbolPage &group : pages())
        english.insert(VeLibraryTexts::pageKey(group.name), group.englishName);
    // In the order of the German texts, so that the file is the same at every run.
    QStringList germanTexts = english.keys();
    germanTexts.sort();
    for (const QString &german : germanTexts)
        VeLibraryTexts::add(document->m_Properties, QStringLiteral("en"), german, english.value(german));
}

} // namespace FlowSheetLibrary
