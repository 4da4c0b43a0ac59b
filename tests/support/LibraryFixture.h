#ifndef LIBRARYFIXTURE_H
#define LIBRARYFIXTURE_H

#include <QList>
#include <QRectF>
#include <QString>

class VeDocument;
class VeItem;
class VePage;

// Symbol libraries for the tests: pages of rectangles, flagged as library items or not.
namespace LibraryFixture {

// A rectangle on the page's current layer, on top, selectable, with the given flags and description.
VeItem *addSymbol(VePage *page, const QRectF &rect, int flags, const QString &info = QString());
// A library document of `pages` pages named "Seite 1" ..., each with one symbol; saved to the path.
// With `hidden` the library is protected against display.
bool writeLibrary(const QString &path, int pages, bool hidden = false);

} // namespace LibraryFixture

#endif
