#ifndef DRAWINGFIXTURE_H
#define DRAWINGFIXTURE_H

#include <QByteArray>

class VeDocument;

// The same drawing every time: two pages, named and with guide lines and a second layer,
// document properties with a custom property, header, footer, protection flags, and the
// given number of rectangles on the first page with pens, brushes, radii, transforms, flags,
// names and descriptions in turn, and on the second page one path of each kind, the three
// ellipse forms and a text. Every record and every item kind that the native format stores
// at present is used.
namespace DrawingFixture {
void fill(VeDocument *document, int items);
// A drawing of so many plain rectangles of half a millimetre, a thousand to a row, written
// as text: made through the program, the large ones would take longer than a test.
QByteArray rectanglesText(int count);
}

#endif
