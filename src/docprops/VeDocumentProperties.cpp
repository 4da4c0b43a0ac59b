/*
 * Moves the metadata record between memory and the XML of the native format. load() takes the
 * child elements in whatever order they come and hands the nested ones to loadCustomProperties(),
 * loadCustomNames() and the tag scheme; each of these has to consume its element so that the loop
 * can go on with the next sibling. save() writes the same elements in a fixed order. Types are
 * stored as the numbers of CustomProperty::Type, so those values are part of the file format.
 */
#include "docprops/VeDocumentProperties.h"

#include "app/VeSettingsVariables.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

// Returns the base names unchanged; isEmpty() and save() reach it through the virtual call.
DocumentProperties::NameTypeMap VeDocumentProperties::defaultNameTypes() const
{
    return DocumentProperties::defaultNameTypes();
}

bool VeDocumentProperties::load(VeXmlStreamReader &reader)
{
    while (reader.readNextToken()) {
        switch (reader.token()) {
        case VeXmlTokens::Title:
            title = reader.readString();
            break;
        case VeXmlTokens::Keywords:
            keywords = reader.readString();
            break;
        case VeXmlTokens::Author:
            author = reader.readString();
            break;
        case VeXmlTokens::Initials:
            initials = reader.readString();
            break;
        case VeXmlTokens::Address:
            address = reader.readString();
            break;
        case VeXmlTokens::EMail:
            eMail = reader.readString();
            break;
        case VeXmlTokens::Company:
            company = reader.readString();
            break;
        case VeXmlTokens::Comment:
            comment = reader.readString();
            break;
        case VeXmlTokens::DrawingNumber:
            drawingNumber = reader.readString();
            break;
        case VeXmlTokens::Revision:
            revision = reader.readString();
            break;
        case VeXmlTokens::CustomProperties:
            loadCustomProperties(reader);
            break;
        case VeXmlTokens::CustomNames:
            loadCustomNames(reader);
            break;
        case VeXmlTokens::TagScheme:
            tagScheme.load(reader);
            break;
        default:
            // An unknown element is skipped, so the remaining fields still load.
            reader.skipCurrentElement();
            break;
        }
    }
    // The loop ends on an error as well as at the end of the element, so this test tells the two
    // apart. Fields read before an error stay in the record.
    return !reader.hasError();
}

void VeDocumentProperties::loadCustomProperties(VeXmlStreamReader &reader)
{
    // Collected aside and assigned at the end, so the element replaces the list already in the
    // record instead of adding to it.
    QList<CustomProperty> list;
    while (reader.readNextToken()) {
        if (reader.token() != VeXmlTokens::CustomProperty) {
            reader.skipCurrentElement();
            continue;
        }
        QString name;
        QString value;
        int type = CustomProperty::Text;
        const int count = reader.attributesCount();
        for (int i = 0; i < count; ++i) {
            switch (reader.attributesToken(i)) {
            case VeXmlTokens::Type:
                type = reader.readIntAttribute(i);
                break;
            case VeXmlTokens::Value:
                value = reader.readStringAttribute(i);
                break;
            case VeXmlTokens::Name:
                name = reader.readStringAttribute(i);
                break;
            default:
                break;
            }
        }
        // The attributes belong to the start tag, so they are read before the reader moves on to
        // the end of the element.
        reader.skipCurrentElement();
        // Taken as read, even without a name or with type 0, unlike in loadCustomNames().
        list.append(CustomProperty(name, CustomProperty::Type(type), value));
    }
    customProperties = list;
}

void VeDocumentProperties::loadCustomNames(VeXmlStreamReader &reader)
{
    NameTypeMap map;
    while (reader.readNextToken()) {
        if (reader.token() != VeXmlTokens::CustomName) {
            reader.skipCurrentElement();
            continue;
        }
        QString name;
        int type = CustomProperty::Text;
        const int count = reader.attributesCount();
        for (int i = 0; i < count; ++i) {
            switch (reader.attributesToken(i)) {
            case VeXmlTokens::Type:
                type = reader.readIntAttribute(i);
                break;
            case VeXmlTokens::Name:
                name = reader.readStringAttribute(i);
                break;
            default:
                break;
            }
        }
        reader.skipCurrentElement();
        // Entries of type 0 or without a name are dropped; a repeated name takes the type of its
        // last entry.
        if (type != CustomProperty::NoType && !name.isEmpty())
            map.insert(name, CustomProperty::Type(type));
    }
    // Replaces the defaults entirely, so a default name that the user removed does not come back.
    // Without a CustomNames element this is not reached and the names stay as they were.
    setNameTypes(map);
}

void VeDocumentProperties::save(VeXmlStreamWriter &writer) const
{
    if (isEmpty())
        return;
    writer.writeStartToken(VeXmlTokens::Properties);
    writer.writeString(VeXmlTokens::Title, title, true);
    writer.writeString(VeXmlTokens::Keywords, keywords, true);
    writer.writeString(VeXmlTokens::Author, author, true);
    writer.writeString(VeXmlTokens::Initials, initials, true);
    writer.writeString(VeXmlTokens::Address, address, true);
    writer.writeString(VeXmlTokens::EMail, eMail, true);
    writer.writeString(VeXmlTokens::Company, company, true);
    writer.writeString(VeXmlTokens::Comment, comment, true);
    writer.writeString(VeXmlTokens::DrawingNumber, drawingNumber, true);
    writer.writeString(VeXmlTokens::Revision, revision, true);

    if (!customProperties.isEmpty()) {
        writer.writeStartToken(VeXmlTokens::CustomProperties);
        for (const CustomProperty &property : customProperties) {
            // The attributes attach to the element just written, so they follow it directly.
            writer.writeEmptyElement(xmlTokens.nameOf(VeXmlTokens::CustomProperty));
            writer.writeStringAttribute(VeXmlTokens::Name, property.name);
            writer.writeIntAttribute(VeXmlTokens::Type, property.type);
            writer.writeStringAttribute(VeXmlTokens::Value, property.value);
        }
        writer.writeEndToken();
    }

    // With custom properties the whole map goes along, so that their names keep their types.
    if (!customProperties.isEmpty() || nameTypes != defaultNameTypes()) {
        writer.writeStartToken(VeXmlTokens::CustomNames);
        for (auto it = nameTypes.cbegin(); it != nameTypes.cend(); ++it) {
            if (it.key().isEmpty())
                continue;
            writer.writeEmptyElement(xmlTokens.nameOf(VeXmlTokens::CustomName));
            writer.writeStringAttribute(VeXmlTokens::Name, it.key());
            writer.writeIntAttribute(VeXmlTokens::Type, it.value());
        }
        writer.writeEndToken();
    }
    // Has to come before the closing tag, since load() looks for the scheme among the children of
    // this element. A default scheme writes nothing.
    tagScheme.save(writer);
    writer.writeEndToken();
}

// Overwrites the five fields even where a setting is empty. Any text set here makes the record
// non-empty, so save() then writes it.
void VeDocumentProperties::init()
{
    author = Ve::userName;
    initials = Ve::userInitials;
    address = Ve::userAddress;
    eMail = Ve::userEMail;
    company = Ve::userCompany;
}
