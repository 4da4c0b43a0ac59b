#ifndef VETEXTFIELDS_H
#define VETEXTFIELDS_H

#include <QRegularExpression>
#include <QString>

class VePage;

// Fields in texts: "{Titel}", "{Seite}" or the name of any custom document property, which a
// page shows with the value it has for the drawing.
namespace Ve {

// A field as typed: a name in braces on one line, without braces inside.
const QRegularExpression &fieldPattern();

// Whether the text holds anything that looks like a field; cheap, for a test per paint.
bool mayHoldFields(const QString &text);

// The value of the named field on the page; known false (and the text empty) where neither
// the document nor a custom property has the name, or there is no page.
QString fieldValue(const VePage *page, const QString &name, bool *known);

// The text with every known field replaced by its value; unknown ones stay as typed.
QString withFieldValues(const VePage *page, const QString &text);

} // namespace Ve

#endif
