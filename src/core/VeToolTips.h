#ifndef VETOOLTIPS_H
#define VETOOLTIPS_H

#include <QString>

namespace Ve {

// A tool tip that shows the text as it stands. Tips are rich text when they look like it:
// a name or description from a drawing would otherwise be laid out as HTML, and the pictures
// it names read from local files.
QString plainToolTip(const QString &text);

} // namespace Ve

#endif
