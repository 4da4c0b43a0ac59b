#ifndef VEITEMTEXT_H
#define VEITEMTEXT_H

#include <QString>

// Text item. For now only the conventions of the native data being read: the reader sets
// them at the start of every read, and the document's text defaults overwrite them.
class VeItemText
{
public:
    // Left text margin of the data being read, scene units.
    static double sm_FileMarginLeft;
    // Top text margin of the data being read, scene units.
    static double sm_FileMarginTop;
    // Unit of the font sizes in the rich text being read ("pt" converts to pixels).
    static QString sm_FileUnit;
};

#endif
