/*
 * Picks the icon for a file dialog entry by the file's suffix first, then by its full path, and
 * falls back to the toolkit's provider when neither matches. The constructor fills the icon and
 * path members, and icon() only compares strings and returns copies of them.
 */
#include "files/VeFileIconProvider.h"

#include "app/VeFolders.h"
#include "app/VeIcons.h"
#include "files/VeFileDialog.h"

#include <QFileInfo>

namespace {

// A folder icon: the program's small icon for lists, the folder's own picture from 32 pixels.
QIcon folderIcon(const QString &largeImage)
{
    QIcon icon;
    icon.addFile(Ve::iconDir() + QStringLiteral("/VE-LIN16.png"), QSize(16, 16));
    icon.addFile(Ve::iconDir() + largeImage, QSize(32, 32));
    return icon;
}

} // namespace

VeFileIconProvider::VeFileIconProvider()
    : m_DrawingIcon(VeFileDialog::drawingFileIcon())
    , m_OldDrawingIcon(Ve::loadIcon(QStringLiteral("VE-Editor16")))
    , m_LibraryIcon(folderIcon(QStringLiteral("/VE-Library1.png")))
    , m_DemoIcon(folderIcon(QStringLiteral("/VE-Demos1.png")))
    , m_TemplateIcon(folderIcon(QStringLiteral("/VE-Templates1.png")))
    , m_LibraryDir(Ve::libraryDir())
    , m_DemoDir(Ve::demoDir())
    , m_TemplateDir(Ve::templateDir())
{
}

QIcon VeFileIconProvider::icon(const QFileInfo &info) const
{
    const QString suffix = info.suffix();
    // Case is ignored, so PLAN.VLN and plan.vln get the same icon.
    if (suffix.compare(QLatin1String("vln"), Qt::CaseInsensitive) == 0)
        return m_DrawingIcon;
    if (suffix.compare(QLatin1String("kds"), Qt::CaseInsensitive) == 0)
        return m_OldDrawingIcon;
    const QString path = info.absoluteFilePath();
    // The match is on exact text: a path that differs in case or by a trailing slash falls through
    // to the toolkit's icon.
    if (path == m_LibraryDir)
        return m_LibraryIcon;
    if (path == m_DemoDir)
        return m_DemoIcon;
    if (path == m_TemplateDir)
        return m_TemplateIcon;
    return QFileIconProvider::icon(info);
}
