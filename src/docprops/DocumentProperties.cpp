/*
 * Builds and compares a document's metadata record. The constructor fills the name map from a
 * fixed table of German source names, and isEmpty() builds that map anew to see whether the names
 * were changed. Names are stored translated, so both tests depend on the interface language in
 * force when each map was built.
 */
#include "docprops/DocumentProperties.h"

#include <QCoreApplication>

namespace {

struct DefaultName {
    const char *name;
    CustomProperty::Type type;
};

// QT_TRANSLATE_NOOP only marks the texts for the translation tools; defaultNameTypes() does the
// lookup. The context here must equal the one passed to translate(), or the names stay German. The
// order of the entries has no effect, as the map sorts by key.
const DefaultName defaultNames[] = {
    {QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Bearbeiter"), CustomProperty::Text},
    {QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Eigentümer"), CustomProperty::Text},
    {QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Erstellt von"), CustomProperty::Text},
    {QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Erstellt am"), CustomProperty::DateTime},
    {QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Abteilung"), CustomProperty::Text},
    {QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Gegenstand"), CustomProperty::Text},
    {QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Gruppe"), CustomProperty::Text},
    {QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Kunde"), CustomProperty::Text},
    {QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Projekt"), CustomProperty::Text},
    {QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Status"), CustomProperty::Text},
    {QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Ziel"), CustomProperty::Text},
    {QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Zweck"), CustomProperty::Text},
    {QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Geprüft am"), CustomProperty::DateTime},
    {QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Geprüft von"), CustomProperty::Text},
    {QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Telefon"), CustomProperty::Text},
    {QT_TRANSLATE_NOOP("DocumentPropertiesDialog", "Url"), CustomProperty::Text},
};

}

// Virtual dispatch does not reach a derived override during base construction, so the map starts
// from this class's names in any case.
DocumentProperties::DocumentProperties()
    : nameTypes(DocumentProperties::defaultNameTypes())
{
}

DocumentProperties::~DocumentProperties() = default;

// Custom properties compare by position: the same ones in another order make two records differ.
bool DocumentProperties::operator==(const DocumentProperties &other) const
{
    return title == other.title && keywords == other.keywords && author == other.author
        && initials == other.initials && address == other.address && eMail == other.eMail
        && company == other.company && comment == other.comment
        && drawingNumber == other.drawingNumber && revision == other.revision
        && customProperties == other.customProperties && nameTypes == other.nameTypes
        && tagScheme == other.tagScheme;
}

bool DocumentProperties::isEmpty() const
{
    // defaultNameTypes() is a virtual call here, so a derived class's defaults decide whether its
    // record counts as empty.
    return title.isEmpty() && keywords.isEmpty() && author.isEmpty() && initials.isEmpty()
        && address.isEmpty() && eMail.isEmpty() && company.isEmpty() && comment.isEmpty()
        && drawingNumber.isEmpty() && revision.isEmpty()
        && customProperties.isEmpty() && nameTypes == defaultNameTypes() && tagScheme.isDefault();
}

DocumentProperties::NameTypeMap DocumentProperties::defaultNameTypes() const
{
    NameTypeMap map;
    for (const DefaultName &entry : defaultNames)
        map.insert(QCoreApplication::translate("DocumentPropertiesDialog", entry.name), entry.type);
    return map;
}
