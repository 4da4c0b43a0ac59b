#ifndef FLOWSHEETLIBRARY_H
#define FLOWSHEETLIBRARY_H

#include "SymbolPage.h"

#include <QList>
#include <QString>

class VeDocument;

// The symbol library that comes with the program, "Fließbild-Symbole": the symbols of
// piping and instrumentation flow diagrams, one page per group.
namespace FlowSheetLibrary {

extern const QString FILE_NAME;

// Every group with its symbols, in page order.
QList<SymbolPage> pages();
// Fills a new document with the library's pages.
void build(VeDocument *document);

} // namespace FlowSheetLibrary

#endif
