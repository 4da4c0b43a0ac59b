#ifndef VEHTML_H
#define VEHTML_H

#include <QString>

namespace Ve {

// Tables, lists and blocks nested deeper than this in the HTML of a text are flattened: the
// toolkit's layout doubles its work with every level of nested tables, and lists and blocks
// nested by the thousand take it minutes.
constexpr int HTML_NESTING_MAX = 8;

// The HTML with every table, list and block beyond HTML_NESTING_MAX levels taken apart: its
// tags go, its text stays in the level around it, rows and items on lines of their own.
QString flattenedHtml(const QString &html);

} // namespace Ve

#endif
