// The document properties record with its custom properties and names: read, compared,
// written and read back to the same record.

#include "FuzzHarness.h"

#include "docprops/VeDocumentProperties.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

namespace VeFuzz {

void runInput(const QByteArray &data)
{
    VeDocumentProperties properties;
    bool read = false;
    const bool ok = forEachChild(data, [&](VeXmlStreamReader &reader) {
        if (reader.token() != VeXmlTokens::Properties) {
            reader.skipCurrentElement();
            return;
        }
        read = properties.load(reader);
    });
    if (!ok || !read)
        return;
    for (const CustomProperty &property : properties.customProperties)
        CustomProperty::nameFromType(property.type);

    const QByteArray saved = document([&](VeXmlStreamWriter &w) { properties.save(w); });
    VeDocumentProperties reread;
    const bool rereadOk = forEachChild(saved, [&](VeXmlStreamReader &reader) {
        if (reader.token() == VeXmlTokens::Properties)
            reread.load(reader);
        else
            reader.skipCurrentElement();
    });
    check(rereadOk, "saved properties do not read back");
    // Characters that XML cannot carry are saved as U+FFFD, so a record read from a file
    // in another encoding may come back changed there; saved again, it must not change.
    if (!(reread == properties)) {
        const QByteArray again = document([&](VeXmlStreamWriter &w) { reread.save(w); });
        check(again == saved, "saved properties read back differently");
    }
}

QList<QByteArray> seeds()
{
    VeDocumentProperties properties;
    properties.title = QStringLiteral("Fließbild Destillation");
    properties.author = QStringLiteral("A. Müller");
    properties.initials = QStringLiteral("AM");
    properties.company = QStringLiteral("Anlagenbau & Co.");
    properties.comment = QStringLiteral("Revision 3\nfreigegeben");
    properties.customProperties << CustomProperty(QStringLiteral("Projekt"), CustomProperty::Text, QStringLiteral("P-17"))
                                << CustomProperty(QStringLiteral("Druck"), CustomProperty::Number, QStringLiteral("2.5"))
                                << CustomProperty(QStringLiteral("Geprüft"), CustomProperty::YesNo, QStringLiteral("1"))
                                << CustomProperty(QStringLiteral("Datum"), CustomProperty::Date, QStringLiteral("2024-05-17"));
    VeDocumentProperties::NameTypeMap names = properties.defaultNameTypes();
    names.insert(QStringLiteral("Projekt"), CustomProperty::Text);
    properties.setNameTypes(names);
    return {document([&](VeXmlStreamWriter &w) { properties.save(w); })};
}

QStringList dictionary()
{
    return nativeNames();
}

}
