/*
 * Describes one drawing file in a list by path, page and two names, and creates its icon on
 * request through an icon engine.
 */
#include "files/VeDocumentPreview.h"

#include "app/VeSettingsVariables.h"
#include "core/VeUnits.h"
#include "files/VeDocumentPreviewIconEngine.h"

#include <QFileInfo>

namespace {

QString baseName(const QString &fileName)
{
    return QFileInfo(fileName).baseName();
}

} // namespace

VeDocumentPreview::VeDocumentPreview(const QString &fileName, int page, const QString &nameDe, const QString &nameEn)
    : m_FileName(fileName)
    , m_Page(page)
    , m_NameDe(nameDe.isEmpty() ? baseName(fileName) : nameDe)
    , m_NameEn(nameEn.isEmpty() ? baseName(fileName) : nameEn)
{
}

bool VeDocumentPreview::operator==(const VeDocumentPreview &other) const
{
    // The paths are compared as text, so a relative and an absolute path to the same file are not
    // equal.
    return m_FileName.compare(other.m_FileName, Qt::CaseInsensitive) == 0;
}

QString VeDocumentPreview::displayName() const
{
    return Ve::language == QLatin1String("de") ? m_NameDe : m_NameEn;
}

QIcon VeDocumentPreview::icon() const
{
    if (!QFileInfo::exists(m_FileName))
        return QIcon();
    // QIcon takes ownership of the engine.
    return QIcon(new VeDocumentPreviewIconEngine(m_FileName, m_Page));
}
