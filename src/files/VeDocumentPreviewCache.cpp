#include "files/VeDocumentPreviewCache.h"

#include "app/VeApplication.h"
#include "app/VeFolders.h"
#include "app/VeIcons.h"
#include "core/VeBrush.h"
#include "core/VeUnits.h"
#include "items/VeItem.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QtDebug>

QString VeDocumentPreviewCache::m_CacheDir;

void cleanup_DocumentPreviewCache()
{
    VeDocumentPreviewCache::cleanUp();
}

void VeDocumentPreviewCache::createDir()
{
    if (!m_CacheDir.isEmpty())
        return;
    m_CacheDir = Ve::previewDir();
    qDebug() << "Preview cache" << m_CacheDir;
    qAddPostRoutine(cleanup_DocumentPreviewCache);
}

QString VeDocumentPreviewCache::keyText(const QFileInfo &info, int page)
{
    return info.absoluteFilePath() + QString::number(info.size())
        + QString::number(info.lastModified().toSecsSinceEpoch()) + QString::number(Ve::FILE_PREVIEW_SIZE)
        + QString::number(page);
}

quint32 VeDocumentPreviewCache::createHash(const QFileInfo &info, int page)
{
    // Seed 0: the same text gives the same key in every run, as the stored files need.
    return qHash(keyText(info, page), 0);
}

QString VeDocumentPreviewCache::fileName(quint32 key)
{
    return m_CacheDir + QStringLiteral("/%1.png").arg(key, 0, 16);
}

QPixmap VeDocumentPreviewCache::pixmap(const QString &fileName, int page, bool waitCursor)
{
    createDir();
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.exists())
        return QPixmap();
    const QString cacheFile = VeDocumentPreviewCache::fileName(createHash(info, page));
    QImage stored;
    if (stored.load(cacheFile, "PNG"))
        return QPixmap::fromImage(stored);

    VeDocument document(nullptr);
    if (waitCursor && veApp)
        veApp->setWaitCursor();
    QPixmap preview;
    // A native drawing is read only up to the page shown.
    if (document.load(fileName, false, nullptr, page)) {
        const int index = qBound(0, page - 1, document.count() - 1);
        preview = render(document.at(index));
        preview.save(cacheFile, "PNG");
    }
    if (waitCursor && veApp)
        veApp->releaseWaitCursor(false);
    return preview;
}

void VeDocumentPreviewCache::insert(VeDocument *document)
{
    createDir();
    if (!document || document->m_FileName.isEmpty())
        return;
    const QFileInfo info(document->m_FileName);
    if (!info.exists())
        return;
    render(document->at(0)).save(fileName(createHash(info, 1)), "PNG");
}

void VeDocumentPreviewCache::cleanUp()
{
    if (m_CacheDir.isEmpty())
        return;
    QDir dir(m_CacheDir);
    const QStringList names = dir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Unsorted);
    if (names.size() <= CLEANUP_COUNT)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString &name : names) {
        const QFileInfo info(dir.filePath(name));
        if (info.lastRead().daysTo(now) > CLEANUP_DAYS)
            QFile::remove(info.absoluteFilePath());
    }
}

QPixmap VeDocumentPreviewCache::render(VePage *page)
{
    const int size = Ve::FILE_PREVIEW_SIZE;
    if (!page->document()->canBeDisplayed())
        return Ve::loadIconPixmap(QStringLiteral("fileEncrypt256"));
    const bool blocked = page->blockSignals(true);
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // A square source around the paper, the sheet drawn into the matching part of the picture.
    const double width = page->m_Props.paperWidth;
    const double height = page->m_Props.paperHeight;
    QRectF source;
    QRectF sheet;
    if (height > width) {
        const double d = height - width;
        const double s = size / height * d;
        source = QRectF(-d / 2, 0, width + d, height);
        sheet = QRectF(s / 2 + 2, 4, size - s - 4, size - 4);
    } else {
        const double d = width - height;
        const double s = size / width * d;
        source = QRectF(0, -d / 2, width, height + d);
        sheet = QRectF(4, s / 2 + 2, size - 4, size - s - 4);
    }
    VeBrush::resetCache();
    painter.setBrush(Qt::white);
    painter.setPen(Qt::darkGray);
    painter.drawRect(sheet);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    VeItem::sm_Outline = false;
    VeItem::sm_ScaleFactor = size / width;
    VeItem::sm_PaintMode = VeItem::PaintMode(0);
    page->scene()->render(&painter, QRectF(0, 0, size, size), source, Qt::KeepAspectRatio);
    VeItem::sm_DrawSelectedOnly = false;
    VeItem::sm_ScaleFactor = 1.0;
    painter.end();
    VeBrush::resetCache();
    page->blockSignals(blocked);
    return pixmap;
}
