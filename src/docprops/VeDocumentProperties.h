#ifndef VEDOCUMENTPROPERTIES_H
#define VEDOCUMENTPROPERTIES_H

#include "docprops/DocumentProperties.h"

class VeXmlStreamReader;
class VeXmlStreamWriter;

// The document's properties record as the "properties" element of the native format.
class VeDocumentProperties : public DocumentProperties
{
public:
    VeDocumentProperties() = default;
    VeDocumentProperties(const DocumentProperties &other) : DocumentProperties(other) {}

    NameTypeMap defaultNameTypes() const override;

    // Reads the children of "properties"; the reader stands on its start and is left at its
    // end. Fields without an element keep their values. False after a reader error.
    bool load(VeXmlStreamReader &reader);
    // Writes "properties" with what differs from an empty record; nothing when it is empty.
    void save(VeXmlStreamWriter &writer) const;
    // Author fields from the user settings, for a new drawing.
    void init();

private:
    void loadCustomProperties(VeXmlStreamReader &reader);
    void loadCustomNames(VeXmlStreamReader &reader);
};

#endif
