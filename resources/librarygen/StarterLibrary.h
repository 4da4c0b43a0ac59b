#ifndef STARTERLIBRARY_H
#define STARTERLIBRARY_H

#include <QString>

class VeDocument;

// The symbol library that comes with the program: the common symbols of a piping and
// instrumentation flow diagram, one page per group.
namespace StarterLibrary {

extern const QString FILE_NAME;

// Fills a new document with the library's pages.
void build(VeDocument *document);

} // namespace StarterLibrary

#endif
