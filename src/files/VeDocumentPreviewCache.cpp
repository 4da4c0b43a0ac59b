#include "files/VeDocumentPreviewCache.h"

#include "app/VeApplication.h"
#include "app/VeFolders.h"
#include "core/VeRegularFile.h"
#include "core/VeUnits.h"
#include "files/VeDocumentPreviewJob.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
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
    // The first page of a drawing just saved or opened may still be being painted.
    if (page <= 1)
        VeDocumentPreviewJob::finish(fileName);
    const QString cacheFile = VeDocumentPreviewCache::fileName(createHash(info, page));
    QImage stored;
    QByteArray storedData;
    if (VeRegularFile::read(cacheFile, VeRegularFile::smallFileBound, storedData) && stored.loadFromData(storedData, "PNG"))
        return QPixmap::fromImage(stored);

    VeDocument document(nullptr);
    if (waitCursor && veApp)
        veApp->setWaitCursor();
    QPixmap preview;
    // A native drawing is read only up to the page shown.
    if (document.load(fileName, false, nullptr, page)) {
        const int index = qBound(0, page - 1, document.count() - 1);
        preview = document.at(index)->pixmapOfPage(Ve::FILE_PREVIEW_SIZE);
        preview.save(cacheFile, "PNG", PNG_QUALITY);
    }
    if (waitCursor && veApp)
        veApp->releaseWaitCursor(false);
    return preview;
}

void VeDocumentPreviewCache::store(const QFileInfo &info, const QPixmap &preview)
{
    createDir();
    // Page 1 for the file dialog, page 0 for the document menus: a key they ask for and do
    // not find would load the whole file again for the same picture.
    const QByteArray png = encoded(preview);
    for (int page : {1, 0}) {
        QFile file(fileName(createHash(info, page)));
        if (png.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(png) != png.size()) {
            file.remove();
            return;
        }
    }
}

QByteArray VeDocumentPreviewCache::encoded(const QPixmap &preview)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Light compression: the default takes several times as long, and every save stores one.
    if (!preview.save(&buffer, "PNG", PNG_QUALITY))
        png.clear();
    return png;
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
