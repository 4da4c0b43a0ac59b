#ifndef TAGFIXTURE_H
#define TAGFIXTURE_H

#include "items/VeItemAttribute.h"

#include <QPointF>
#include <QString>

class VeItemGroup;
class VeItemPolygon;
class VeItemText;
class VePage;

// Tagged symbols, pipes and texts for the tests of the lists and of find and replace, set
// straight onto a page's current layer, on top of what is there.
namespace TagFixture {

// A 40 x 20 symbol with a connection point in the middle of each short side; kind is one of
// the symbol flags of VeItemProps.
VeItemGroup *addSymbol(VePage *page, const QPointF &pos, int kind, const QString &tag,
                       const VeItemAttributes &attributes = {}, const QString &name = QString());
// A straight pipe from a point of one symbol to a point of another, glued at both ends.
VeItemPolygon *addPipe(VePage *page, VeItemGroup *from, int fromPoint, VeItemGroup *to, int toPoint,
                       const VeItemAttributes &attributes = {});
// A loose line, glued to nothing.
VeItemPolygon *addStroke(VePage *page, const QPointF &from, const QPointF &to);
VeItemText *addText(VePage *page, const QPointF &pos, const QString &text);

} // namespace TagFixture

#endif
