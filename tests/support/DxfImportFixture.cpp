/*
 * Writes DXF data to a file in a temporary folder, loads it into a new document and returns both
 * together with the result. The folder lives as long as the returned Import.
 */
#include "DxfImportFixture.h"

#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QFile>
#include <QProcess>
#include <QTextDocument>

namespace DxfImportFixture {

// These are defined here because the header only declares VeDocument, and unique_ptr needs the
// complete type to delete it.
Import::Import() : dir(new QTemporaryDir), document(new VeDocument(nullptr)) {}
Import::Import(Import &&) noexcept = default;
Import::~Import() = default;

VePage *Import::page() const
{
    return document->count() ? document->at(0) : nullptr;
}

QList<VeItem *> Import::items() const
{
    return page() ? page()->topLevelItems(Qt::AscendingOrder) : QList<VeItem *>();
}

Import import(const QByteArray &data, const QString &name)
{
    Import result;
    const QString path = result.dir->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
    // Closing writes out buffered data before the document reads the file.
    file.close();
    result.ok = result.document->load(path, false, nullptr);
    result.error = result.document->m_ErrorText;
    return result;
}

QString plainText(VeItem *item)
{
    auto *text = dynamic_cast<VeItemText *>(item);
    if (!text)
        return QString();
    // The text is copied out before the document is released.
    const QString plain = text->document()->toPlainText();
    text->releaseDocument();
    return plain;
}

bool hasEzdxf()
{
    QProcess python;
    // A missing interpreter, a timeout after 60 seconds and a failed import all count as not
    // available.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    return python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

} // namespace DxfImportFixture
