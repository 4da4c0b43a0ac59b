#ifndef DXFIMPORTFIXTURE_H
#define DXFIMPORTFIXTURE_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class VeDocument;
class VeItem;
class VePage;

// What the DXF tests share: a file imported into a new document, and whether the outside
// judge is there.
namespace DxfImportFixture {

struct Import {
    Import();
    Import(Import &&) noexcept;
    ~Import();

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<VeDocument> document;
    bool ok = false;
    QString error;
    VePage *page() const;
    // The page's top-level items, lowest first.
    QList<VeItem *> items() const;
};

// The data as a file of that name in a folder of its own, loaded as the document loads it.
Import import(const QByteArray &data, const QString &name = QStringLiteral("zeichnung.dxf"));

// The text of a text item; empty for any other item.
QString plainText(VeItem *item);

// /usr/bin/python3 has the module ezdxf.
bool hasEzdxf();

} // namespace DxfImportFixture

#endif
