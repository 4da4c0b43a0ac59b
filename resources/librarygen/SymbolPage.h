#ifndef SYMBOLPAGE_H
#define SYMBOLPAGE_H

#include "Symbol.h"

#include <QList>
#include <QString>

// One group of the library: its symbols, shown on one library page under the German name.
struct SymbolPage {
    QString name;
    QString englishName;
    QList<Symbol> symbols;
};

// The groups, one function each, in the order of the library's pages.
namespace SymbolFamilies {

SymbolPage valves();
SymbolPage controlValves();
SymbolPage safetyDevices();
SymbolPage pumps();
SymbolPage compressors();
SymbolPage vessels();
SymbolPage columns();
SymbolPage heatExchangers();
SymbolPage filters();
SymbolPage agitators();
SymbolPage dryers();
SymbolPage piping();
SymbolPage drives();
SymbolPage instruments();
SymbolPage lines();
SymbolPage miscellaneous();

} // namespace SymbolFamilies

#endif
