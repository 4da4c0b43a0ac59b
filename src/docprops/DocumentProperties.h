#ifndef DOCUMENTPROPERTIES_H
#define DOCUMENTPROPERTIES_H

#include "docprops/CustomProperty.h"
#include "docprops/VeTagScheme.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

// A document's descriptive metadata: ten texts, the user-defined properties in the order
// the user arranged them, and the defined property names with the type each one gets.
// The file information at the end is for display in the properties dialog only: it is never
// stored and takes no part in comparing records.
class DocumentProperties
{
public:
    using NameTypeMap = QMap<QString, CustomProperty::Type>;

    DocumentProperties();
    DocumentProperties(const DocumentProperties &) = default;
    DocumentProperties &operator=(const DocumentProperties &) = default;
    virtual ~DocumentProperties();

    bool operator==(const DocumentProperties &other) const;
    bool operator!=(const DocumentProperties &other) const { return !(*this == other); }

    // No texts, no custom properties and the default names.
    bool isEmpty() const;

    // The 16 default property names, translated anew on every call.
    virtual NameTypeMap defaultNameTypes() const;
    void setNameTypes(const NameTypeMap &map) { nameTypes = map; }

    QString title;
    QString keywords;
    QString author;
    QString initials;
    QString address;
    QString eMail;
    QString company;
    QString comment;
    // For the title block; saved after the comment, and only when set.
    QString drawingNumber;
    QString revision;
    QList<CustomProperty> customProperties;
    NameTypeMap nameTypes;
    VeTagScheme tagScheme;

    // Display only.
    QString iconFile;
    QString fileName;
    QString filePath;
    int fileSize = 0;
    QDateTime created;
    QDateTime lastModified;
    int docVersion = 0;         // negative for a file that is not in the native format
    QString fileType;
    QString templateName;
    QString creatorVersion;
    QString statistics;         // rich text
};

#endif
