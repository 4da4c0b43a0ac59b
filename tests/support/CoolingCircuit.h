#ifndef COOLINGCIRCUIT_H
#define COOLINGCIRCUIT_H

#include <QRectF>

class VeDocument;
class VePage;

// A small cooling circuit drawn onto a page from the starter library, as a user draws it:
// copies of the library's symbols placed by their connections, joined by pipes and labelled.
// The README's picture and the guide's pictures show it.
namespace CoolingCircuit {

// False when the library lacks one of its symbols. The labels are German or English.
bool draw(VeDocument *library, VePage *page, bool english = false);
// Where the circuit lies on the page, without the template's title block in the sheet's corner.
inline QRectF area()
{
    return QRectF(QPointF(190, 170), QPointF(780, 440));
}

} // namespace CoolingCircuit

#endif
