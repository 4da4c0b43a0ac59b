#include "items/VeItemFactory.h"

#include "format/VeXmlStreamReader.h"
#include "format/VeXmlTokens.h"
#include "items/VeItem.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPixmap.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "items/VeItemText.h"

#include <QHash>
#include <QVector>

namespace {

template <class Kind>
VeItem *readKind(VeXmlStreamReader &reader)
{
    return new Kind(reader);
}

// One kind for both path elements: the name tells whether the path is closed.
template <bool closed>
VeItem *readPath(VeXmlStreamReader &reader)
{
    return new VeItemPolygon(reader, closed);
}

// The kinds of the native format, one line each.
struct BuiltIn {
    VeXmlTokens::Token element;
    VeItemFactory::Reader reader;
};
const BuiltIn builtInKinds[] = {
    {VeXmlTokens::Rectangle, &readKind<VeItemRoundRect>},
    {VeXmlTokens::Pixmap, &readKind<VeItemPixmap>},
    {VeXmlTokens::Polygon, &readPath<true>},
    {VeXmlTokens::Polyline, &readPath<false>},
    {VeXmlTokens::Ellipse, &readKind<VeItemEllipse>},
    {VeXmlTokens::Text, &readKind<VeItemText>},
    {VeXmlTokens::Group, &readKind<VeItemGroup>},
};

// Names of the token table are looked up by token, which the reader has already found;
// other names (kinds that tests add) by their text.
struct Registry {
    Registry()
        : byToken(VeXmlTokens::TokenCount, nullptr)
    {
        for (const BuiltIn &kind : builtInKinds) {
            byToken[kind.element] = kind.reader;
        }
    }

    QVector<VeItemFactory::Reader> byToken;
    QHash<QString, VeItemFactory::Reader> byName;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

} // namespace

VeItem *VeItemFactory::create(VeXmlStreamReader &reader)
{
    const Registry &known = registry();
    const VeXmlTokens::Token token = reader.token();
    Reader read = token != VeXmlTokens::Undef ? known.byToken.at(token) : nullptr;
    if (!read && !known.byName.isEmpty())
        read = known.byName.value(reader.name().toString());
    return read ? read(reader) : nullptr;
}

void VeItemFactory::registerKind(const QString &elementName, Reader reader)
{
    Registry &known = registry();
    const VeXmlTokens::Token token = xmlTokens.tokenOf(QStringRef(&elementName));
    if (token != VeXmlTokens::Undef)
        known.byToken[token] = reader;
    else
        known.byName.insert(elementName, reader);
}
