#ifndef VEPAGE_H
#define VEPAGE_H

#include "VeObject.h"

class VeDocument;

// One sheet of a drawing document, a member of the document's page collection.
class VePage : public VeObject
{
    Q_OBJECT

public:
    VePage(VeDocument *document, int id);

    VeDocument *document() const;
};

#endif
