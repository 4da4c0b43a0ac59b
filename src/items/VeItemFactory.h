#ifndef VEITEMFACTORY_H
#define VEITEMFACTORY_H

#include <QString>

class VeItem;
class VeXmlStreamReader;

// Builds drawing items from their elements in the native format. Every kind is known here
// by the name of its element and its reading constructor, which reads the element to its end.
class VeItemFactory
{
public:
    using Reader = VeItem *(*)(VeXmlStreamReader &reader);

    // The item of the element the reader stands on; null, with the element still unread, for
    // a name of no kind.
    static VeItem *create(VeXmlStreamReader &reader);
    // Adds the kind stored under the element name, or replaces the one known under it.
    static void registerKind(const QString &elementName, Reader reader);
};

#endif
