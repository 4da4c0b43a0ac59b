/*
 * Answers each draw, render or size request for the icon by forwarding it to an inner QIcon, which
 * icon() builds on the first such call and keeps for later ones.
 */
#include "files/VeDocumentPreviewIconEngine.h"

#include "core/VeUnits.h"
#include "files/VeDocumentPreviewCache.h"

#include <QPixmap>

VeDocumentPreviewIconEngine::VeDocumentPreviewIconEngine(const QString &fileName, int page)
    : m_FileName(fileName)
    , m_Page(page)
{
}

void VeDocumentPreviewIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap VeDocumentPreviewIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, mode, state);
}

QSize VeDocumentPreviewIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QIconEngine *VeDocumentPreviewIconEngine::clone() const
{
    // The copy takes over the loaded flag and icon; one made before first use loads its own.
    return new VeDocumentPreviewIconEngine(*this);
}

const QIcon &VeDocumentPreviewIconEngine::icon()
{
    if (!m_Loaded) {
        // Set before the lookup, so a file without preview is not looked up again.
        m_Loaded = true;
        const QPixmap preview = VeDocumentPreviewCache::pixmap(m_FileName, m_Page, false);
        if (!preview.isNull())
            m_Icon.addPixmap(preview.scaledToWidth(Ve::MENU_PREVIEW_SIZE, Qt::SmoothTransformation), QIcon::Normal);
    }
    return m_Icon;
}
